#!/usr/bin/env python3
"""Adds a portrait of each behaviour-tree creature ("creature_<variant>") to
assets/sprites/shapes.json for the enemy introduction: its body from tools/make_creature_models.py
in its own colours, seen from the front and a little to the side, each part drawn as its outline
with a dark rim, far parts first.
Run from anywhere: tools/make_creature_portraits.py"""
import math

from make_creature_models import MODELS
from make_creatures import VARIANTS
from uikit import finish, read, write

SHAPES = "sprites/shapes.json"
SIZE = 128
MARGIN = 10
TURN = -30  # degrees about the vertical: a three-quarter view shows horns, tails and weapons
RIM = "#0A0A12"


def ring(radius, y, count=16):
    return [(radius * math.cos(2 * math.pi * i / count), y, radius * math.sin(2 * math.pi * i / count))
            for i in range(count)]


# Points on each primitive's surface in its own unit space, enough for its outline from any side.
UNIT = {
    "sphere": [p for lat in range(-3, 4) for p in ring(0.5 * math.cos(lat * math.pi / 8), 0.5 * math.sin(lat * math.pi / 8))],
    "capsule": [p for lat in range(-3, 4) for end in (-0.5, 0.5)
                for p in ring(0.5 * math.cos(lat * math.pi / 8), end + 0.5 * math.sin(lat * math.pi / 8))
                if (end > 0) == (lat >= 0)],
    "cylinder": ring(0.5, 1) + ring(0.5, -1),
    "cone": ring(0.5, -0.5) + [(0, 0.5, 0)],
    "cube": [(x, y, z) for x in (-0.5, 0.5) for y in (-0.5, 0.5) for z in (-0.5, 0.5)],
}


def rotate(p, degrees):
    """Rotation about Z, then X, then Y, as the engine's Euler angles."""
    x, y, z = p
    ax, ay, az = (math.radians(a) for a in degrees)
    x, y = x * math.cos(az) - y * math.sin(az), x * math.sin(az) + y * math.cos(az)
    y, z = y * math.cos(ax) - z * math.sin(ax), y * math.sin(ax) + z * math.cos(ax)
    x, z = x * math.cos(ay) + z * math.sin(ay), -x * math.sin(ay) + z * math.cos(ay)
    return x, y, z


def hull(points):
    pts = sorted(set(points))
    if len(pts) < 3:
        return pts

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def grown(points, by):
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    out = []
    for x, y in points:
        d = math.hypot(x - cx, y - cy) or 1
        out.append([round(x + (x - cx) / d * by, 1), round(y + (y - cy) / d * by, 1)])
    return out


def portrait(parts, colours):
    """The body's parts as outlined polygons on a SIZE x SIZE canvas, the body fitted inside."""
    projected = []
    for p in parts:
        world = [rotate(tuple(c * s for c, s in zip(q, p["scale"])), p.get("rotation", [0, 0, 0])) for q in UNIT[p["mesh"]]]
        world = [rotate((x + p["position"][0], y + p["position"][1], z + p["position"][2]), [0, TURN, 0])
                 for x, y, z in world]
        depth = sum(w[2] for w in world) / len(world)
        # The viewer stands in front of the creature (on +z), so its right is the creature's left.
        projected.append((depth, [(-x, -y) for x, y, _ in world], colours[p["slot"]]))
    xs = [x for _, pts, _ in projected for x, _ in pts]
    ys = [y for _, pts, _ in projected for _, y in pts]
    scale = (SIZE - 2 * MARGIN) / max(max(xs) - min(xs), max(ys) - min(ys))
    ox = (SIZE - (max(xs) - min(xs)) * scale) / 2 - min(xs) * scale
    oy = (SIZE - (max(ys) - min(ys)) * scale) / 2 - min(ys) * scale
    shapes = []
    for _, pts, colour in sorted(projected, key=lambda t: t[0]):
        outline = hull([(x * scale + ox, y * scale + oy) for x, y in pts])
        if len(outline) < 3:
            continue
        shapes.append({"type": "polygon", "points": grown(outline, 2.5), "color": RIM})
        shapes.append({"type": "polygon", "points": grown(outline, 0), "color": colour})
    return {"size": [SIZE, SIZE], "shapes": shapes}


def main():
    doc = read(SHAPES)
    for v in VARIANTS:
        colours = [m["color"] for m in v["palette"]]
        doc["sprites"]["creature_" + v["variant"]] = portrait(MODELS[v["variant"]], colours)
    write(SHAPES, doc)
    finish()


if __name__ == "__main__":
    main()
