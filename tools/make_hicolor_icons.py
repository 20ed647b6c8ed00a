#!/usr/bin/env python3
"""Scales the game's icon (assets/icons/zintra.png, 128 x 128, from make_app_icon.py) down to the
desktop's hicolor sizes: packaging/icons/hicolor/NxN/apps/com.zintra.shooter.png. Each target
pixel is the area-weighted mean of the source pixels it covers, with alpha premultiplied so the
transparent corners do not darken the edges. Nothing larger than the source is made.
Run from anywhere: tools/make_hicolor_icons.py [--check]"""
import os
import sys

from make_app_icon import ICON, SIZE, chunk, committed_scanlines
from uikit import CHECK, ROOT

import struct
import zlib

SIZES = (16, 22, 24, 32, 48, 64, 128)
APP_ID = "com.zintra.shooter"


def target(size):
    return os.path.join("packaging", "icons", "hicolor", f"{size}x{size}", "apps", APP_ID + ".png")


def source_pixels():
    raw = committed_scanlines(os.path.join(ROOT, "assets", ICON))
    stride = 1 + SIZE * 4
    if raw is None or len(raw) != stride * SIZE or any(raw[y * stride] for y in range(SIZE)):
        sys.exit(f"make_hicolor_icons.py: assets/{ICON} is not make_app_icon.py's output; run that first")
    return [[raw[y * stride + 1 + x * 4:y * stride + 5 + x * 4] for x in range(SIZE)] for y in range(SIZE)]


def weights(size):
    """For each target index, the (source index, overlap) pairs of its span of the source."""
    scale = SIZE / size
    spans = []
    for i in range(size):
        lo, hi = i * scale, (i + 1) * scale
        spans.append([(s, min(hi, s + 1) - max(lo, s)) for s in range(int(lo), min(SIZE, int(hi) + 1))
                      if min(hi, s + 1) > max(lo, s)])
    return spans


def scaled(pixels, size):
    spans = weights(size)
    rows = []
    for ys in spans:
        row = b"\0"
        for xs in spans:
            r = g = b = a = total = 0.0
            for sy, wy in ys:
                for sx, wx in xs:
                    w = wx * wy
                    pr, pg, pb, pa = pixels[sy][sx]
                    r, g, b, a, total = r + pr * pa * w, g + pg * pa * w, b + pb * pa * w, a + pa * w, total + w
            row += bytes([round(r / a), round(g / a), round(b / a), round(a / total)] if a else [0, 0, 0, 0])
        rows.append(row)
    return b"".join(rows)


def png(size, raw):
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    pixels = source_pixels()
    tool = os.path.basename(sys.argv[0])
    stale = []
    for size in SIZES:
        raw = scaled(pixels, size)
        path = os.path.join(ROOT, target(size))
        if CHECK:
            # Pixels are compared rather than bytes, so another zlib's compression does not count.
            if committed_scanlines(path) != raw:
                stale.append(target(size))
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png(size, raw))
        print("wrote", target(size))
    if stale:
        print(f"{tool}: not what the generator makes: {', '.join(stale)}", file=sys.stderr)
        print(f"{tool}: run python3 tools/{tool} and commit the result", file=sys.stderr)
        sys.exit(1)
    if CHECK:
        print(f"{tool}: {len(SIZES)} files up to date")


if __name__ == "__main__":
    main()
