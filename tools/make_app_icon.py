#!/usr/bin/env python3
"""Draws the game's window icon (assets/icons/zintra.png, 128 x 128 RGBA): a gold Z in an orange
crosshair on the menus' dark ink, the colours of the title screen. Pure Python: shapes are sampled
4 x 4 per pixel for smooth edges and the PNG is written with zlib.
Run from anywhere: tools/make_app_icon.py [--check]"""
import os
import struct
import sys
import zlib

from uikit import ACCENT, CHECK, GOLD, INK, ROOT

SIZE = 128
SAMPLES = 4
ICON = "icons/zintra.png"
PLATE_TOP, PLATE_BOTTOM = "#1F3047", INK


def rgb(hex_color):
    return tuple(int(hex_color[i:i + 2], 16) / 255 for i in (1, 3, 5))


def rounded_square(x, y, inset, radius):
    lo, hi = inset + radius, SIZE - inset - radius
    dx = max(lo - x, 0, x - hi)
    dy = max(lo - y, 0, y - hi)
    return dx * dx + dy * dy <= radius * radius


def ring(x, y, cx, cy, outer, width):
    d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
    return outer - width <= d <= outer


def box(x, y, x0, y0, x1, y1):
    return x0 <= x <= x1 and y0 <= y <= y1


def polygon(x, y, points):
    inside = False
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


# The letter, stroke 13 px, centred on the crosshair.
Z = [(39, 35), (89, 35), (89, 47), (57, 81), (89, 81), (89, 93), (39, 93), (39, 81), (71, 47), (39, 47)]


def shapes():
    """(test, colour) pairs, drawn in order; the plate's colour runs from top to bottom."""
    def shifted(points, d):
        return [(px + d, py + d) for px, py in points]

    ticks = [(60.5, 4, 67.5, 26), (60.5, 102, 67.5, 124), (4, 60.5, 26, 67.5), (102, 60.5, 124, 67.5)]
    return ([(lambda x, y: rounded_square(x, y, 2, 26), None),
             (lambda x, y: ring(x, y, 64, 64, 52, 8), rgb(ACCENT))] +
            [(lambda x, y, t=t: box(x, y, *t) and rounded_square(x, y, 2, 26), rgb(ACCENT)) for t in ticks] +
            [(lambda x, y: polygon(x, y, shifted(Z, 3)), rgb("#05080C")),
             (lambda x, y: polygon(x, y, Z), rgb(GOLD))])


def plate(y):
    t = y / SIZE
    top, bottom = rgb(PLATE_TOP), rgb(PLATE_BOTTOM)
    return tuple(a + (b - a) * t for a, b in zip(top, bottom))


def top_layer(x, y, layers):
    """The index of the last shape covering (x, y), -1 on the transparent corners."""
    top = -1
    for i, (test, _) in enumerate(layers):
        if test(x, y):
            top = i
    return top


def colour_at(x, y, layers):
    top = top_layer(x, y, layers)
    return None if top < 0 else layers[top][1] or plate(y)


def pixel(px, py, layers):
    # Where one shape covers all four corners (most pixels) a single sample does; edges take them all.
    corners = {top_layer(px + dx, py + dy, layers) for dx in (0, 1) for dy in (0, 1)}
    if len(corners) == 1:
        colour = colour_at(px + 0.5, py + 0.5, layers)
        return bytes([round(v * 255) for v in colour] + [255]) if colour else b"\0\0\0\0"
    r = g = b = a = 0.0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            colour = colour_at(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES, layers)
            if colour:
                r, g, b, a = r + colour[0], g + colour[1], b + colour[2], a + 1
    if not a:
        return b"\0\0\0\0"
    return bytes([round(r / a * 255), round(g / a * 255), round(b / a * 255), round(a / SAMPLES ** 2 * 255)])


def scanlines():
    layers = shapes()
    return b"".join(b"\0" + b"".join(pixel(x, y, layers) for x in range(SIZE)) for y in range(SIZE))


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(raw):
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def committed_scanlines(path):
    """The unfiltered rows of a PNG this tool wrote, or None when the file is missing or other."""
    if not os.path.exists(path):
        return None
    data = open(path, "rb").read()
    pos, idat = 8, b""
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IDAT":
            idat += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    try:
        return zlib.decompress(idat)
    except zlib.error:
        return None


def main():
    path = os.path.join(ROOT, "assets", ICON)
    raw = scanlines()
    tool = os.path.basename(sys.argv[0])
    if CHECK:
        # Pixels are compared rather than bytes, so another zlib's compression does not count.
        if committed_scanlines(path) != raw:
            print(f"{tool}: assets/{ICON} is not what the generator draws", file=sys.stderr)
            print(f"{tool}: run python3 tools/{tool} and commit the result", file=sys.stderr)
            sys.exit(1)
        print(f"{tool}: 1 file up to date")
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png(raw))
    print("wrote", ICON)


if __name__ == "__main__":
    main()
