#!/usr/bin/env python3
"""Reads an SVG file with the xml module and prints one line per drawn element:
   circle FILL R, polyline STROKE WIDTH NPOINTS, rect FILL, text CONTENT."""
import sys
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/2000/svg}"
root = ET.parse(sys.argv[1]).getroot()
if root.tag != NS + "svg":
    sys.exit("not an svg root: " + root.tag)
print("size", root.get("width"), root.get("height"))
for e in root.iter():
    tag = e.tag[len(NS):] if e.tag.startswith(NS) else e.tag
    if tag == "circle":
        print("circle", e.get("fill"), e.get("r"))
    elif tag == "polyline":
        print("polyline", e.get("stroke"), e.get("stroke-width"), len(e.get("points").split()))
    elif tag == "rect":
        print("rect", e.get("fill"))
    elif tag == "text":
        print("text", e.text)
