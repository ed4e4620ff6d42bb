#!/usr/bin/env python3
"""Writes the form buttons' images (resources/forms/*.bmp): 16-colour
bitmaps, black glyphs on magenta, which the image list makes see-through."""
import os
import struct
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "resources", "forms")

# The 16 colours: index 0 black, 13 magenta (the see-through colour).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
INK, HOLE = 0, 13


def blank(size):
    return [[HOLE] * size for _ in range(size)]


def box(img, left, top, right, bottom, thick_top=1):
    for x in range(left, right + 1):
        for t in range(thick_top):
            img[top + t][x] = INK
        img[bottom][x] = INK
    for y in range(top, bottom + 1):
        img[y][left] = INK
        img[y][right] = INK


def close():
    img = blank(16)
    for i in range(4, 12):
        for d in (0, 1):
            img[i][i + d - 1 if i + d - 1 >= 4 else i] = INK
            img[i][15 - i - d] = INK
    return img


def minimize():
    img = blank(17)  # stored one pixel larger; the list uses 16 x 16
    for x in range(4, 11):
        img[11][x] = img[12][x] = INK
    return img


def maximize():
    img = blank(16)
    box(img, 3, 3, 12, 12, thick_top=2)
    return img


def restore():
    img = blank(16)
    box(img, 6, 2, 13, 8, thick_top=2)
    box(img, 2, 6, 9, 13, thick_top=2)
    for y in range(7, 13):
        for x in range(3, 9):
            img[y][x] = HOLE if y > 7 else img[y][x]
    return img


def rollup():
    img = blank(16)
    for row in range(4):
        for x in range(7 - row, 9 + row):
            img[6 + row][x] = INK
    return img


def tray():
    img = blank(16)
    for y in range(10, 13):
        for x in range(6, 10):
            img[y][x] = INK
    return img


def move():
    img = blank(16)
    for i in range(2, 14):
        img[7][i] = img[i][7] = INK
    for d in range(1, 3):
        for c in (2 + d, 13 - d):
            img[7 - d][c] = img[7 + d][c] = INK
            img[c][7 - d] = img[c][7 + d] = INK
    return img


def size():
    img = blank(16)
    for i in range(3, 13):
        img[i][i] = INK
    for d in range(3, 7):
        img[3][d] = img[d][3] = img[12][15 - d] = img[15 - d][12] = INK
    return img


def bmp(img):
    h, w = len(img), len(img[0])
    stride = ((w * 4 + 31) // 32) * 4
    rows = b""
    for row in reversed(img):
        data = bytearray(stride)
        for x, v in enumerate(row):
            data[x // 2] |= v << (4 if x % 2 == 0 else 0)
        rows += bytes(data)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    header = b"BM" + struct.pack("<IHHI", offset + len(rows), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 4, 0, len(rows), 2835, 2835, 16, 0)
    return header + info + palette + rows


IMAGES = {
    "te_form_close.bmp": close, "te_form_minimize.bmp": minimize, "te_form_maximize.bmp": maximize,
    "te_form_restore.bmp": restore, "te_form_rollup.bmp": rollup, "te_form_tray.bmp": tray,
    "te_form_move.bmp": move, "te_form_size.bmp": size,
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, draw in IMAGES.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(bmp(draw()))


if __name__ == "__main__":
    main()
