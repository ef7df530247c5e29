#!/usr/bin/env python3
"""Makes the launcher's icons from the picture of the icon portrait scene.

The background the scene clears to becomes transparent, and the picture is scaled down to each
size the desktop's icon theme asks for, averaging the pixels each icon pixel covers (weighted by
how opaque they are, so the edge takes the pig's colour, not the background's).
Usage: scale_icons.py PORTRAIT.png FOLDER
"""
import os
import sys

from cut_cards import is_background, read_png, write_png

SIZES = [16, 24, 32, 48, 64, 128, 256, 512]


def with_alpha(rows):
    return [[p + ((0,) if is_background(p) else (255,)) for p in row] for row in rows]


def scaled(pixels, size):
    height, width = len(pixels), len(pixels[0])
    result = []
    for y in range(size):
        top, bottom = y * height // size, max((y + 1) * height // size, y * height // size + 1)
        row = []
        for x in range(size):
            left, right = x * width // size, max((x + 1) * width // size, x * width // size + 1)
            total, colour = 0, [0, 0, 0]
            for line in pixels[top:bottom]:
                for r, g, b, a in line[left:right]:
                    total += a
                    colour[0] += r * a
                    colour[1] += g * a
                    colour[2] += b * a
            count = (bottom - top) * (right - left)
            row.append(tuple(c // total if total else 0 for c in colour) + (total // count,))
        result.append(row)
    return result


def main(picture, folder):
    pixels = with_alpha(read_png(picture))
    os.makedirs(folder, exist_ok=True)
    for size in SIZES:
        write_png(os.path.join(folder, "%d.png" % size), scaled(pixels, size))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
