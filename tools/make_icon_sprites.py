#!/usr/bin/env python3
"""Adds the weapon and item pictures (a coloured one for owned, a grey one for locked) and the zone
emblems of tools/selection_sprites.json to assets/sprites/shapes.json, and the soft shapes of the
menu's backdrops (see backdrop_sprites). Silhouettes are drawn on a
256 x 128 canvas for the guns and 128 x 128 for the items, facing right.
Run from anywhere: tools/make_icon_sprites.py"""
import json
import math
import os

from uikit import ROOT, finish, read, write

SHAPES = "sprites/shapes.json"


def rr(x0, y0, x1, y1, r, c):
    return {"type": "roundRect", "rect": [x0, y0, x1, y1], "radius": r, "color": c}


def poly(points, c):
    return {"type": "polygon", "points": points, "color": c}


def circ(cx, cy, r, c):
    return {"type": "circle", "center": [cx, cy], "radius": r, "color": c}


def line(a, b, w, c):
    return {"type": "line", "from": a, "to": b, "width": w, "color": c}


# Each drawing takes (body, dark, accent) colours.
GUNS = {
    "pistol": lambda b, d, a: [rr(40, 40, 190, 70, 8, b), poly([[60, 66], [96, 66], [90, 118], [58, 118]], d),
                               rr(180, 44, 204, 60, 4, d), rr(96, 66, 120, 84, 6, d), rr(50, 46, 150, 52, 3, a)],
    "shotgun": lambda b, d, a: [rr(10, 48, 246, 62, 5, d), rr(10, 64, 200, 74, 4, d), rr(120, 62, 170, 80, 6, b),
                                poly([[10, 58], [70, 58], [60, 104], [18, 110]], b), rr(200, 44, 210, 50, 2, a)],
    "ak47": lambda b, d, a: [rr(60, 44, 238, 60, 4, d), poly([[8, 56], [70, 50], [64, 96], [14, 92]], b),
                             poly([[120, 58], [150, 58], [168, 112], [140, 116]], d), rr(160, 40, 200, 52, 4, b),
                             rr(90, 58, 112, 90, 5, d), rr(226, 36, 232, 46, 2, a)],
    "carbine": lambda b, d, a: [rr(50, 48, 240, 64, 4, d), poly([[6, 52], [60, 50], [56, 92], [10, 88]], b),
                                rr(110, 30, 190, 44, 7, d), circ(112, 37, 9, a), rr(120, 62, 144, 108, 5, d),
                                rr(80, 62, 100, 88, 5, d)],
    "crossbow": lambda b, d, a: [rr(30, 58, 220, 72, 5, b), line([150, 20], [190, 65], 10, d),
                                 line([150, 110], [190, 65], 10, d), line([150, 20], [150, 110], 2, a),
                                 rr(40, 70, 70, 110, 6, d), poly([[200, 60], [244, 65], [200, 70]], a)],
    "flamethrower": lambda b, d, a: [rr(40, 60, 210, 76, 6, d), circ(80, 46, 26, b), rr(60, 72, 100, 114, 8, b),
                                     poly([[210, 56], [248, 50], [248, 86], [210, 80]], d), circ(248, 68, 8, a),
                                     rr(120, 76, 140, 106, 5, d)],
    "knife": lambda b, d, a: [poly([[96, 54], [236, 58], [210, 74], [96, 74]], b), rr(40, 56, 96, 74, 8, d),
                              rr(90, 44, 102, 86, 4, a), line([110, 60], [220, 62], 2, "#FFFFFF80")],
}
ITEMS = {
    "grenade": lambda b, d, a: [circ(62, 78, 42, b), line([30, 78], [94, 78], 4, d), line([62, 46], [62, 110], 4, d),
                                rr(48, 18, 76, 42, 4, a), line([72, 22], [104, 40], 8, a)],
    "npccharacter": lambda b, d, a: [circ(64, 36, 22, b), rr(30, 62, 98, 120, 18, b), rr(40, 30, 88, 40, 5, d),
                                     rr(52, 76, 76, 100, 4, a)],
    "healthkit": lambda b, d, a: [rr(14, 28, 114, 112, 14, b), rr(48, 14, 80, 30, 6, d), rr(54, 44, 74, 98, 3, a),
                                  rr(38, 60, 90, 82, 3, a)],
    "armour": lambda b, d, a: [poly([[64, 8], [112, 24], [108, 70], [64, 120], [20, 70], [16, 24]], b),
                               poly([[64, 24], [96, 34], [93, 68], [64, 102]], d), rr(56, 44, 72, 84, 3, a)],
}
def hill_cap(w, h, k=0.6, steps=48):
    """The top of an ellipse above the line at `k` of its height: a dune or a hill rising from the ground."""
    t0 = math.asin(k)
    points = []
    for i in range(steps + 1):
        t = t0 + (math.pi - 2 * t0) * i / steps
        points.append([round((1 + math.cos(t) / math.cos(t0)) * w / 2, 2), round(h - (math.sin(t) - k) / (1 - k) * (h - 2), 2)])
    return points


def backdrop_sprites():
    """White shapes the backdrops tint: a shade that fades out upwards, a band that fades out both
    ways (rows of rising alpha, smooth once stretched), and a mountain range whose slopes are drawn
    anti-aliased inside the picture, so a scaled one has no stair-stepped edges."""
    rows = 64

    def rows_of(alpha):
        # Wider than the picture, and sliced with side borders: stretched across the screen, its
        # ends never blend with the atlas's empty margin.
        return [{"type": "roundRect", "rect": [-2, y, 10, y + 1], "radius": 0,
                 "color": "#FFFFFF%02X" % round(255 * alpha((y + 0.5) / rows))} for y in range(rows)]

    # Shoulders between the summits keep the line from zigzagging; drawn at twice the size the
    # backdrops need at 720 rows, so a slope is never magnified into steps.
    ridge = [[0, 252], [36, 196], [70, 150], [96, 140], [120, 150], [168, 76], [196, 92], [214, 104],
             [256, 12], [290, 64], [320, 84], [340, 70], [392, 132], [420, 124], [446, 150], [480, 196],
             [512, 252]]
    return {
        "fade_up": {"size": [8, rows], "border": [3, 0, 3, 0], "shapes": rows_of(lambda t: t * t * (3 - 2 * t))},
        "glow_band": {"size": [8, rows], "border": [3, 0, 3, 0],
                      "shapes": rows_of(lambda t: 1 - abs(2 * t - 1) ** 1.6)},
        "mountains": {"size": [512, 256], "shapes": [poly(ridge + [[512, 256], [0, 256]], "#FFFFFF")]},
        # Many faint discs, one inside the other: a glow that is brightest in the middle and has no rim.
        "soft_disc": {"size": [64, 64], "shapes": [circ(32, 32, 31 * (1 - k / 32), "#FFFFFF12") for k in range(32)]},
        "hill": {"size": [512, 128], "shapes": [poly(hill_cap(512, 128) + [[512, 128], [0, 128]], "#FFFFFF")]},
        "peak": {"size": [256, 128], "shapes": [poly([[4, 127], [116, 10], [128, 4], [140, 10], [252, 127]],
                                                     "#FFFFFF")]},
    }


def spin_wheel_sprites():
    """The spin wheel's pointer and the icons of its prizes that no other screen has: another spin
    (a looped arrow) and a clip of bullets."""
    ring = [line([64 + 44 * math.cos(math.radians(a)), 64 - 44 * math.sin(math.radians(a))],
                 [64 + 44 * math.cos(math.radians(a + 12)), 64 - 44 * math.sin(math.radians(a + 12))], 14, "#FFFFFF")
            for a in range(40, 352, 12)]
    bullet = lambda x: [rr(x, 44, x + 22, 112, 4, "#D9A441"), poly([[x, 46], [x + 11, 14], [x + 22, 46]], "#E8E2D0")]
    return {
        "wheel_pointer": {"size": [64, 80], "shapes": [poly([[4, 4], [60, 4], [32, 76]], "#FFFFFF")]},
        "icon_spin": {"size": [128, 128], "shapes": ring + [poly([[86, 6], [120, 36], [78, 50]], "#FFFFFF")]},
        "icon_ammo": {"size": [128, 128], "shapes": bullet(22) + bullet(53) + bullet(84)},
    }


def shop_sprites():
    """The shop's ammunition icons for the guns that fire no bullets: a crossbow bolt and a flame."""
    bolt = [line([18, 110], [96, 32], 10, "#E8E2D0"), poly([[84, 20], [112, 16], [108, 44]], "#D9A441"),
            poly([[14, 96], [30, 112], [10, 118]], "#FF8A3D"), poly([[24, 86], [40, 102], [18, 104]], "#FF8A3D")]
    flame = [poly([[64, 6], [100, 56], [104, 88], [86, 114], [42, 114], [24, 88], [30, 58], [46, 74]], "#FF8A3D"),
             poly([[64, 48], [84, 80], [80, 104], [48, 104], [44, 82]], "#FFD166")]
    return {"icon_bolt": {"size": [128, 128], "shapes": bolt},
            "icon_flame": {"size": [128, 128], "shapes": flame}}


OWNED = ("#D9DEE5", "#3C4654", "#FF8A3D")
LOCKED = ("#5A6270", "#3A404A", "#6E7683")


def main():
    from tutorial_menus import tutorial_sprites  # it draws with this file's shapes
    doc = read(SHAPES)
    sprites = doc["sprites"]
    for name, draw in GUNS.items():
        sprites["weapon_" + name] = {"size": [256, 128], "shapes": draw(*OWNED)}
        sprites["weapon_" + name + "_locked"] = {"size": [256, 128], "shapes": draw(*LOCKED)}
    for name, draw in ITEMS.items():
        sprites["item_" + name] = {"size": [128, 128], "shapes": draw(*OWNED)}
        sprites["item_" + name + "_locked"] = {"size": [128, 128], "shapes": draw(*LOCKED)}
    with open(os.path.join(ROOT, "tools", "selection_sprites.json")) as f:
        sprites.update(json.load(f))
    sprites.update(backdrop_sprites())
    sprites.update(spin_wheel_sprites())
    sprites.update(shop_sprites())
    sprites.update(tutorial_sprites())
    write(SHAPES, doc)
    finish()


if __name__ == "__main__":
    main()
