#!/usr/bin/env python3
"""Draws the picture shared with the game's invitation (assets/textures/share/shareImage.png,
512 x 256 RGB): the window icon's crosshair emblem beside the title in block letters, gold on the
menus' dark ink with an orange rule, as on the title screen. Pure Python, like make_app_icon.py.
Run from anywhere: tools/make_share_image.py [--check]"""
import os
import sys
import zlib

import make_app_icon as icon
from uikit import ACCENT, GOLD, INK, ROOT

WIDTH, HEIGHT = 512, 256
PICTURE = "textures/share/shareImage.png"
EMBLEM = 1.5  # the 128 px icon drawn at 192 px
EMBLEM_AT = (28, 32)
# Block letters on a 5 x 7 grid: (column, row, width, height) cells.
LETTERS = {
    "Z": [(0, 0, 5, 1), (3, 1, 1, 2), (2, 3, 1, 1), (1, 4, 1, 2), (0, 6, 5, 1)],
    "I": [(0, 0, 5, 1), (2, 1, 1, 5), (0, 6, 5, 1)],
    "N": [(0, 0, 1, 7), (4, 0, 1, 7), (1, 1, 1, 2), (2, 3, 1, 1), (3, 4, 1, 2)],
    "T": [(0, 0, 5, 1), (2, 1, 1, 6)],
    "R": [(0, 0, 1, 7), (1, 0, 3, 1), (4, 1, 1, 2), (1, 3, 3, 1), (3, 4, 1, 1), (4, 5, 1, 2)],
    "A": [(1, 0, 3, 1), (0, 1, 1, 6), (4, 1, 1, 6), (1, 3, 3, 1)],
}
CELL = 8
TITLE_AT = (236, 72)
RULE = (236, 148, 486, 154)
TAGLINE_DOTS = 3


def title_boxes():
    x0, y0 = TITLE_AT
    for n, ch in enumerate("ZINTRA"):
        for cx, cy, w, h in LETTERS[ch]:
            left = x0 + n * 6 * CELL - (n * 3) + cx * CELL
            yield left, y0 + cy * CELL, left + w * CELL, y0 + (cy + h) * CELL


def background(x, y):
    t = y / HEIGHT
    top, bottom = icon.rgb("#1F3047"), icon.rgb(INK)
    glow = max(0.0, 1 - ((x - 124) ** 2 + (y - 128) ** 2) / 160 ** 2) * 0.12
    return tuple(min(1.0, a + (b - a) * t + glow) for a, b in zip(top, bottom))


def colour(px, py, layers, boxes):
    for x0, y0, x1, y1 in boxes:
        if x0 <= px < x1 and y0 <= py < y1:
            return icon.rgb(GOLD)
    x0, y0, x1, y1 = RULE
    if x0 <= px < x1 and y0 <= py < y1:
        return icon.rgb(ACCENT)
    for i in range(TAGLINE_DOTS):
        cx, cy = 248 + i * 22, 184
        if (px - cx) ** 2 + (py - cy) ** 2 <= 30:
            return icon.rgb(GOLD if i == 1 else ACCENT)
    ex, ey = (px - EMBLEM_AT[0]) / EMBLEM, (py - EMBLEM_AT[1]) / EMBLEM
    if 0 <= ex < icon.SIZE and 0 <= ey < icon.SIZE:
        sample = icon.pixel(int(ex), int(ey), layers)
        alpha = sample[3] / 255
        if alpha > 0:
            under = background(px, py)
            return tuple(s / 255 * alpha + u * (1 - alpha) for s, u in zip(sample[:3], under))
    return background(px, py)


def scanlines():
    layers = icon.shapes()
    boxes = list(title_boxes())
    rows = []
    for y in range(HEIGHT):
        row = bytearray(b"\0")
        for x in range(WIDTH):
            row += bytes(round(v * 255) for v in colour(x, y, layers, boxes))
        rows.append(bytes(row))
    return b"".join(rows)


def png(raw):
    header = icon.struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + icon.chunk(b"IHDR", header) + icon.chunk(b"IDAT", zlib.compress(raw, 9)) +
            icon.chunk(b"IEND", b""))


def main():
    path = os.path.join(ROOT, "assets", PICTURE)
    raw = scanlines()
    tool = os.path.basename(sys.argv[0])
    if "--check" in sys.argv[1:]:
        if icon.committed_scanlines(path) != raw:
            print(f"{tool}: assets/{PICTURE} is not what the generator draws", file=sys.stderr)
            print(f"{tool}: run python3 tools/{tool} and commit the result", file=sys.stderr)
            sys.exit(1)
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png(raw))
    print(f"{tool}: wrote assets/{PICTURE}")


if __name__ == "__main__":
    main()
