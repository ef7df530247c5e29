#!/usr/bin/env python3
"""Draws the menu's sound switch icons: white shapes on a clear ground, as the other icons are.

music.png a pair of beamed notes, music-off.png the same struck through, sound.png a speaker.
Each is 128 x 128, drawn at four times that and averaged down for smooth edges.
Usage: draw_sound_icons.py CONTENT_DIR
"""
import math
import os
import struct
import sys
import zlib

SIZE = 128
SAMPLES = 4


def write_png(path, size, alpha):
    rows = b"".join(b"\x00" + b"".join(bytes((255, 255, 255, a)) for a in alpha[y * size:(y + 1) * size])
                    for y in range(size))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
                  chunk(b"IEND", b""))


def render(inside):
    """inside(x, y) with x, y in 0..1 from the top left."""
    alpha = []
    for py in range(SIZE):
        for px in range(SIZE):
            hits = sum(inside((px + (sx + 0.5) / SAMPLES) / SIZE, (py + (sy + 0.5) / SAMPLES) / SIZE)
                       for sy in range(SAMPLES) for sx in range(SAMPLES))
            alpha.append(round(255 * hits / SAMPLES ** 2))
    return alpha


def ellipse(cx, cy, rx, ry, tilt):
    c, s = math.cos(tilt), math.sin(tilt)
    return lambda x, y: (((x - cx) * c + (y - cy) * s) / rx) ** 2 + ((-(x - cx) * s + (y - cy) * c) / ry) ** 2 <= 1


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def beam(x0, y0, x1, y1, thickness):
    def inside(x, y):
        if not x0 <= x <= x1:
            return False
        top = y0 + (y1 - y0) * (x - x0) / (x1 - x0)
        return top <= y <= top + thickness
    return inside


def line(x0, y0, x1, y1, width):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= width / 2
    return inside


def ring(cx, cy, radius, width, start, end):
    def inside(x, y):
        angle = math.atan2(y - cy, x - cx)
        return start <= angle <= end and abs(math.hypot(x - cx, y - cy) - radius) <= width / 2
    return inside


def union(*shapes):
    return lambda x, y: any(shape(x, y) for shape in shapes)


def minus(shape, cut):
    return lambda x, y: shape(x, y) and not cut(x, y)


NOTES = union(ellipse(0.30, 0.76, 0.12, 0.085, -0.35), ellipse(0.70, 0.68, 0.12, 0.085, -0.35),
              box(0.37, 0.22, 0.43, 0.74), box(0.77, 0.14, 0.83, 0.66), beam(0.37, 0.22, 0.83, 0.14, 0.11))
STRIKE = line(0.14, 0.12, 0.88, 0.88, 0.09)
MUSIC_OFF = union(minus(NOTES, line(0.14, 0.12, 0.88, 0.88, 0.19)), STRIKE)


def speaker_cone(x, y):
    if not 0.30 <= x <= 0.52:
        return False
    half = 0.12 + (0.30 - 0.12) * (x - 0.30) / 0.22
    return abs(y - 0.5) <= half


SPEAKER = union(box(0.12, 0.38, 0.32, 0.62), speaker_cone, ring(0.52, 0.5, 0.15, 0.07, -0.85, 0.85),
                ring(0.52, 0.5, 0.29, 0.07, -0.85, 0.85))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = os.path.join(sys.argv[1], "sprites", "icons")
    for name, shape in (("music", NOTES), ("music-off", MUSIC_OFF), ("sound", SPEAKER)):
        write_png(os.path.join(folder, name + ".png"), SIZE, render(shape))


if __name__ == "__main__":
    main()
