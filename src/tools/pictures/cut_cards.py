#!/usr/bin/env python3
"""Cuts the picture of the skin portraits scene into the shop's card pictures.

The scene draws the sixteen skins in a four by four grid, in catalogue order, on the card colour.
Each cell becomes sprites/skins/<record>.png with the background made transparent, and
sprites/skins/<record>-locked.png, the same shape as a dark silhouette, for a skin not yet bought.
Usage: cut_cards.py PORTRAITS.png CONTENT_DIR
"""
import os
import struct
import sys
import zlib

BACKGROUND = (51, 43, 69)  # the card colour the scene clears to
TOLERANCE = 6
SILHOUETTE = (24, 20, 34)
GRID = 4


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + " is not a PNG")
    pos, chunks, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(path + ": only 8-bit RGB or RGBA, not interlaced")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[i:i + 3]) for i in range(0, stride, channels)])
        previous = line
    return rows


def write_png(path, pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in pixels)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def is_background(pixel):
    return all(abs(a - b) <= TOLERANCE for a, b in zip(pixel, BACKGROUND))


def main(picture, content):
    records = ["voviv", "chick", "chicken", "cow"]
    styles = ["tradicional", "break", "zumbi", "ninja"]
    rows = read_png(picture)
    cell = len(rows) // GRID
    folder = os.path.join(content, "sprites", "skins")
    os.makedirs(folder, exist_ok=True)
    for index in range(GRID * GRID):
        top, left = (index // GRID) * cell, (index % GRID) * cell
        shown, locked = [], []
        for y in range(top, top + cell):
            shown.append([]), locked.append([])
            for x in range(left, left + cell):
                pixel = rows[y][x]
                clear = is_background(pixel)
                shown[-1].append(pixel + ((0,) if clear else (255,)))
                locked[-1].append(SILHOUETTE + ((0,) if clear else (235,)))
        name = records[index // GRID] + "-" + styles[index % GRID]
        write_png(os.path.join(folder, name + ".png"), shown)
        write_png(os.path.join(folder, name + "-locked.png"), locked)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
