#!/usr/bin/env python3
"""The points of an edit-mode plot, from left to right.

Reads a screenshot of the main window (a PPM on standard input) and prints a
line "x y colour" for every group of touching pure red (edit point) or pure
green (current point) pixels, ordered by x; colour is "red" or "green".
"""
import sys

from ppm import read_ppm

COLOURS = {(255, 0, 0): "red", (0, 255, 0): "green"}

width, height, pixels = read_ppm(sys.stdin.buffer.read())


def colour_at(x, y):
    i = 3 * (y * width + x)
    return COLOURS.get(tuple(pixels[i:i + 3]))


seen = set()
groups = []
for y in range(height):
    for x in range(width):
        name = colour_at(x, y)
        if name is None or (x, y) in seen:
            continue
        members, todo = [], [(x, y)]
        seen.add((x, y))
        while todo:
            px, py = todo.pop()
            members.append((px, py))
            for nx in range(px - 1, px + 2):
                for ny in range(py - 1, py + 2):
                    if 0 <= nx < width and 0 <= ny < height and (nx, ny) not in seen and colour_at(nx, ny) == name:
                        seen.add((nx, ny))
                        todo.append((nx, ny))
        cx = sum(p[0] for p in members) // len(members)
        cy = sum(p[1] for p in members) // len(members)
        groups.append((cx, cy, name))
for cx, cy, name in sorted(groups):
    print(cx, cy, name)
