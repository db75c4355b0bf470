#!/usr/bin/env python3
"""Where the pixels of one colour lie in a screenshot (a PPM on standard input).

clusters.py blobs R,G,B    "x y count" for each group of touching pixels of that
                           colour (its centre and size), ordered by x
clusters.py column R,G,B   the x and the top y of the longest vertical run of
                           that colour (an axis line)
clusters.py count R,G,B    how many pixels have that colour
"""
import sys


def read_ppm(data):
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            while data[pos:pos + 1] not in (b"\n", b""):
                pos += 1
            continue
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:]


def main():
    mode = sys.argv[1]
    colour = tuple(int(v) for v in sys.argv[-1].split(","))
    width, height, pixels = read_ppm(sys.stdin.buffer.read())
    hit = lambda x, y: tuple(pixels[3 * (y * width + x):3 * (y * width + x) + 3]) == colour
    if mode == "column":
        best = (0, 0, 0)
        for x in range(width):
            run, top = 0, 0
            for y in range(height):
                if hit(x, y):
                    run += 1
                    if run == 1:
                        top = y
                    if run > best[0]:
                        best = (run, x, top)
                else:
                    run = 0
        print(best[1], best[2])
        return
    seen, groups = set(), []
    for y in range(height):
        for x in range(width):
            if (x, y) in seen or not hit(x, y):
                continue
            stack, members = [(x, y)], []
            seen.add((x, y))
            while stack:
                px, py = stack.pop()
                members.append((px, py))
                for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                    if 0 <= nx < width and 0 <= ny < height and (nx, ny) not in seen and hit(nx, ny):
                        seen.add((nx, ny))
                        stack.append((nx, ny))
            groups.append((round(sum(p[0] for p in members) / len(members)), round(sum(p[1] for p in members) / len(members)), len(members)))
    if mode == "count":
        print(sum(g[2] for g in groups))
        return
    for g in sorted(groups):
        print(*g)


main()
