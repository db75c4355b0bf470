#!/usr/bin/env python3
"""Which of the first N items of an open popup menu carries a check mark.

Reads a screenshot of the popup window (a PPM on standard input) and prints
the index of the item whose check box holds the most near-black pixels: a
checked box holds the black mark, an unchecked one only its gray frame (and
a highlighted item its blue). Items are ITEM_HEIGHT pixels tall from the top
of the popup; the box sits in the columns BOX_LEFT..BOX_RIGHT.
"""
import sys

from ppm import read_ppm

ITEM_HEIGHT = int(sys.argv[1])
ITEMS = int(sys.argv[2])
BOX_LEFT, BOX_RIGHT = 9, 19


def darkness(pixels, width, row_top):
    total = 0
    for y in range(row_top + 2, row_top + ITEM_HEIGHT - 2):
        for x in range(BOX_LEFT, BOX_RIGHT):
            i = 3 * (y * width + x)
            total += sum(pixels[i:i + 3]) < 250
    return total


width, height, pixels = read_ppm(sys.stdin.buffer.read())
scores = [darkness(pixels, width, k * ITEM_HEIGHT) for k in range(ITEMS)]
best = max(range(ITEMS), key=lambda k: scores[k])
others = [s for k, s in enumerate(scores) if k != best]
# A mark must stand out clearly from the plain boxes.
print(best if scores[best] >= 8 and max(others) == 0 else -1)
