#!/usr/bin/env python3
"""Checks that the metainfo's screenshots are the ones in packaging/screenshots/: every image it
names is there at the size it declares, and every PNG there is named.
  tests/packaging/check_screenshots.py METAINFO SCREENSHOT_DIR"""
import struct
import sys
import xml.etree.ElementTree as ET
from pathlib import Path


def png_size(path):
    header = path.read_bytes()[:24]
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", header[16:24])


def main():
    metainfo, folder = Path(sys.argv[1]), Path(sys.argv[2])
    problems, named = [], set()
    for image in ET.parse(metainfo).getroot().iter("image"):
        name = image.text.strip().rsplit("/", 1)[-1]
        named.add(name)
        path = folder / name
        declared = (int(image.get("width", 0)), int(image.get("height", 0)))
        if not path.is_file():
            problems.append(f"{name}: named by the metainfo, not in {folder}")
        elif png_size(path) != declared:
            problems.append(f"{name}: {png_size(path)} is not the declared {declared}")
    for path in sorted(folder.glob("*.png")):
        if path.name not in named:
            problems.append(f"{path.name}: in {folder}, not named by the metainfo")
    for problem in problems:
        print("check_screenshots:", problem, file=sys.stderr)
    print(f"check_screenshots: {len(named)} screenshots" + (" match" if not problems else ", problems above"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
