#!/usr/bin/env python3
"""Writes the behaviour-tree creatures' bodies (assets/models/creatures/<variant>.json): one
silhouette per family (bull, serpent, horror, humanoid, garoo, sicklus), and within a family each
tier larger and more marked (horns, plates, stripes, spikes) than the one before.
Material slots: 0 hide, 1 dark parts (hooves, claws, weapon), 2 glowing eyes, 3 markings.
Run from anywhere: tools/make_creature_models.py"""
import math

from uikit import finish, write

HIDE, DARK, GLOW, MARK = 0, 1, 2, 3


def part(mesh, position, scale, slot, rotation=None):
    p = {"mesh": mesh, "position": list(position), "scale": list(scale), "slot": slot}
    if rotation:
        p["rotation"] = list(rotation)
    return p


def pair(mesh, position, scale, slot, rotation=None):
    """A part and its mirror image across the creature's midline."""
    x, y, z = position
    mirrored = None
    if rotation:
        mirrored = [rotation[0], -rotation[1], -rotation[2]]
    return [part(mesh, (x, y, z), scale, slot, rotation), part(mesh, (-x, y, z), scale, slot, mirrored)]


def sized(parts, factor):
    """The whole body grown from its feet by `factor`."""
    out = []
    for p in parts:
        q = dict(p)
        q["position"] = [round(c * factor, 3) for c in p["position"]]
        q["scale"] = [round(c * factor, 3) for c in p["scale"]]
        out.append(q)
    return out


def bull(tier):
    """An upright horned brute with a two-handed axe; the bison (tier 3) carries a shaggy hump."""
    horn = 0.32 + 0.1 * tier
    parts = [part("capsule", (0, 1.15, 0), (0.95, 0.6, 0.75), HIDE),
             part("sphere", (0, 1.85, 0.35), (0.55, 0.5, 0.6), HIDE),
             part("cube", (0, 1.72, 0.68), (0.36, 0.24, 0.22), DARK),
             *pair("sphere", (0.13, 1.95, 0.62), (0.09, 0.09, 0.09), GLOW),
             *pair("cone", (0.38, 2.05, 0.35), (0.12, horn, 0.12), MARK, (0, 0, -70)),
             *pair("capsule", (0.62, 1.2, 0.2), (0.28, 0.5, 0.28), HIDE, (30, 0, 0)),
             *pair("cylinder", (0.25, 0.35, 0), (0.3, 0.35, 0.3), HIDE),
             *pair("cylinder", (0.25, 0.06, 0.04), (0.32, 0.06, 0.38), DARK),
             # The axe in the right hand: haft, and a broad blade at its head.
             part("cylinder", (0.72, 1.2, 0.55), (0.08, 0.75, 0.08), DARK, (20, 0, 0)),
             part("cube", (0.72, 1.85, 0.78), (0.08, 0.5, 0.42), MARK, (20, 0, 0))]
    if tier >= 2:
        # Iron plates on the shoulders and a band across the chest.
        parts += pair("cube", (0.55, 1.6, 0.05), (0.4, 0.14, 0.5), MARK, (0, 0, -18))
        parts.append(part("cube", (0, 1.3, 0.36), (0.9, 0.14, 0.12), MARK))
    if tier >= 3:
        parts += [part("sphere", (0, 1.75, -0.25), (1.15, 0.8, 0.85), MARK),
                  part("sphere", (0, 2.05, 0.1), (0.7, 0.45, 0.6), MARK),
                  *pair("cone", (0.2, 2.25, 0.2), (0.08, 0.22, 0.08), DARK, (0, 0, -25))]
    return sized(parts, {1: 1.0, 2: 1.12, 3: 1.3}[tier])


def bison(tier):
    """What a bull turns into: a low, massive beast on four legs, longer and broader than the bull,
    head slung below a shaggy hump, with wide hooked horns of pale bone and a dark, matted coat."""
    parts = [part("capsule", (0, 1.05, -0.1), (1.2, 0.75, 1.1), HIDE, (90, 0, 0)),
             part("sphere", (0, 1.55, 0.35), (1.35, 1.0, 1.1), MARK),
             part("sphere", (0, 1.2, 0.95), (1.05, 1.0, 0.8), MARK),
             part("sphere", (0, 0.95, 1.45), (0.6, 0.6, 0.65), HIDE),
             part("cube", (0, 0.8, 1.75), (0.36, 0.3, 0.2), HIDE),
             part("sphere", (0, 0.55, 1.5), (0.35, 0.3, 0.3), MARK),
             *pair("sphere", (0.2, 1.05, 1.72), (0.1, 0.1, 0.1), GLOW),
             # Horns: out sideways from the brow, then hooked up and in.
             *pair("capsule", (0.45, 1.22, 1.45), (0.17, 0.32, 0.17), DARK, (0, 0, -80)),
             *pair("cone", (0.74, 1.52, 1.45), (0.17, 0.42, 0.17), DARK, (0, 0, -15)),
             *pair("cylinder", (0.42, 0.42, 0.75), (0.3, 0.42, 0.3), HIDE),
             *pair("cylinder", (0.38, 0.42, -0.85), (0.28, 0.42, 0.28), HIDE),
             *pair("cylinder", (0.42, 0.05, 0.78), (0.32, 0.05, 0.34), DARK),
             *pair("cylinder", (0.38, 0.05, -0.82), (0.3, 0.05, 0.32), DARK),
             part("capsule", (0, 0.85, -1.3), (0.08, 0.35, 0.08), HIDE, (25, 0, 0))]
    if tier >= 2:
        # A beard of matted fur under the jaw and iron rings on the horns.
        parts.append(part("cone", (0, 0.45, 1.55), (0.3, 0.35, 0.25), MARK, (180, 0, 0)))
        parts += pair("cylinder", (0.62, 1.35, 1.45), (0.17, 0.06, 0.17), GLOW, (0, 0, -50))
    if tier >= 3:
        # A ridge of spikes along the hump.
        for i in range(4):
            parts.append(part("cone", (0, 2.05 - 0.1 * i, 0.65 - 0.3 * i), (0.1, 0.28, 0.1), DARK, (-20, 0, 0)))
    return sized(parts, {1: 1.05, 2: 1.18, 3: 1.35}[tier])


def serpent(tier):
    """A coiled body rising into a hooded neck; more stripes and a crest of spines with each tier."""
    parts = []
    # One body wound upward in a tightening spiral, drawn as overlapping segments.
    segments = 10 + 3 * tier
    for i in range(segments):
        angle = i * 0.75
        radius = 0.5 - 0.025 * i
        x, z = radius * math.cos(angle), radius * math.sin(angle) - 0.1
        y = 0.2 + 0.07 * i
        width = 0.5 - 0.012 * i
        parts.append(part("sphere", (round(x, 3), round(y, 3), round(z, 3)), (round(width, 3), 0.36, round(width, 3)),
                          HIDE))
        if tier >= 2 and i % 3 == 1:
            parts.append(part("sphere", (round(x, 3), round(y + 0.04, 3), round(z, 3)),
                              (round(width * 1.04, 3), 0.14, round(width * 1.04, 3)), MARK))
    coils = segments * 0.07 / 0.22
    top = 0.22 + 0.22 * coils
    parts += [part("capsule", (0, top + 0.25, 0.1), (0.3, 0.45, 0.3), HIDE, (15, 0, 0)),
              part("sphere", (0, top + 0.75, 0.3), (0.42, 0.3, 0.55), HIDE),
              part("sphere", (0, top + 0.55, 0.08), (0.75, 0.65, 0.2), MARK),
              *pair("sphere", (0.13, top + 0.82, 0.5), (0.08, 0.08, 0.08), GLOW),
              *pair("cone", (0.08, top + 0.6, 0.55), (0.04, 0.12, 0.04), DARK, (180, 0, 0))]
    if tier >= 3:
        for i in range(5):
            parts.append(part("cone", (round(-0.24 + 0.12 * i, 3), top + 1.0 - abs(i - 2) * 0.05, 0.25),
                              (0.08, 0.28 - abs(i - 2) * 0.05, 0.08), MARK))
    return sized(parts, {1: 0.95, 2: 1.1, 3: 1.3}[tier])


def horror(tier):
    """A floating mass of eyes over a ring of tentacles, with a flat rim it can fold into."""
    parts = [part("sphere", (0, 1.35, 0), (1.1, 1.0, 1.1), HIDE),
             part("cylinder", (0, 1.05, 0), (1.2, 0.12, 1.2), MARK),
             part("sphere", (0, 1.45, 0.48), (0.36, 0.36, 0.2), GLOW)]
    for i in range(6 + 2 * (tier - 1)):
        angle = 2 * math.pi * i / (6 + 2 * (tier - 1))
        x, z = 0.45 * math.sin(angle), 0.45 * math.cos(angle)
        tilt = 25
        parts.append(part("capsule", (round(x, 3), 0.55, round(z, 3)), (0.16, 0.45, 0.16), HIDE,
                          (round(tilt * math.cos(angle), 1), 0, round(-tilt * math.sin(angle), 1))))
    if tier >= 2:
        parts += pair("sphere", (0.32, 1.7, 0.36), (0.16, 0.16, 0.12), GLOW)
        parts += pair("sphere", (0.48, 1.3, 0.2), (0.22, 0.3, 0.22), MARK)
    if tier >= 3:
        for i in range(5):
            angle = 2 * math.pi * i / 5
            parts.append(part("cone", (round(0.3 * math.sin(angle), 3), 1.85, round(0.3 * math.cos(angle), 3)),
                              (0.14, 0.4, 0.14), MARK, (round(20 * math.cos(angle), 1), 0,
                                                        round(-20 * math.sin(angle), 1))))
    return sized(parts, {1: 0.9, 2: 1.05, 3: 1.25}[tier])


def humanoid():
    """A soldier in armour with a rifle held at the ready and a pack on the back."""
    return [part("cube", (0, 1.25, 0), (0.6, 0.7, 0.35), HIDE),
            part("cube", (0, 1.32, 0.02), (0.66, 0.4, 0.4), DARK),
            part("sphere", (0, 1.85, 0.02), (0.36, 0.38, 0.36), HIDE),
            part("cube", (0, 1.88, 0.17), (0.3, 0.1, 0.08), GLOW),
            part("cube", (0, 1.3, -0.28), (0.45, 0.5, 0.22), MARK),
            *pair("cylinder", (0.15, 0.45, 0), (0.2, 0.45, 0.2), DARK),
            *pair("cube", (0.34, 1.5, 0.02), (0.22, 0.14, 0.3), MARK),
            *pair("capsule", (0.34, 1.28, 0.22), (0.16, 0.32, 0.16), HIDE, (70, 0, 0)),
            # The rifle at the shoulder: receiver, barrel out to the muzzle, magazine, stock, sight.
            part("cube", (0.12, 1.3, 0.5), (0.1, 0.14, 0.6), DARK),
            part("cylinder", (0.12, 1.33, 0.92), (0.05, 0.16, 0.05), DARK, (90, 0, 0)),
            part("cube", (0.12, 1.16, 0.5), (0.07, 0.2, 0.1), DARK, (-12, 0, 0)),
            part("cube", (0.12, 1.26, 0.12), (0.08, 0.12, 0.22), MARK),
            part("cube", (0.12, 1.41, 0.45), (0.05, 0.05, 0.16), GLOW)]


def garoo(variant):
    """The hunched pack hunter; the spitter has a swollen throat, the leaper long hind legs."""
    parts = [part("capsule", (0, 0.95, 0), (0.8, 0.55, 0.7), HIDE),
             part("sphere", (0, 1.55, 0.25), (0.6, 0.5, 0.6), HIDE),
             *pair("cone", (0.22, 1.9, 0.25), (0.12, 0.3, 0.12), DARK, (0, 0, -20)),
             part("cube", (0, 1.45, 0.55), (0.35, 0.12, 0.12), DARK),
             *pair("sphere", (0.14, 1.62, 0.5), (0.1, 0.1, 0.1), GLOW),
             *pair("capsule", (0.5, 0.95, 0.15), (0.22, 0.45, 0.22), HIDE, (20, 0, 0)),
             *pair("cone", (0.55, 0.5, 0.3), (0.08, 0.18, 0.08), DARK, (150, 0, 0))]
    if variant == "Garoo_Jump":
        parts += [*pair("capsule", (0.3, 0.45, -0.15), (0.3, 0.45, 0.45), HIDE, (-35, 0, 0)),
                  *pair("cube", (0.3, 0.06, 0.05), (0.22, 0.08, 0.5), DARK),
                  part("capsule", (0, 0.7, -0.65), (0.12, 0.5, 0.12), HIDE, (-60, 0, 0)),
                  *pair("cube", (0.42, 1.1, -0.05), (0.06, 0.35, 0.35), MARK),
                  part("cube", (0, 1.25, -0.3), (0.08, 0.4, 0.3), MARK)]
    else:
        parts += pair("cylinder", (0.2, 0.3, 0), (0.25, 0.3, 0.25), DARK)
    if variant == "Garoo_Range":
        parts += [part("sphere", (0, 1.25, 0.45), (0.45, 0.4, 0.35), MARK),
                  part("cylinder", (0, 1.48, 0.72), (0.14, 0.14, 0.14), DARK, (90, 0, 0)),
                  part("sphere", (0, 1.5, -0.3), (0.4, 0.35, 0.35), MARK)]
    if variant == "Garoo":
        parts += [part("cube", (0, 1.2, -0.33), (0.5, 0.08, 0.08), MARK),
                  part("cube", (0, 1.0, -0.36), (0.55, 0.08, 0.08), MARK)]
    return parts


def sicklus(variant):
    """Upright with two sickle arms; the bomber's belly glows and a fuse stands on its back."""
    parts = [part("capsule", (0, 1.05, 0), (0.45, 0.6, 0.4), HIDE, (15, 0, 0)),
             part("sphere", (0, 1.75, 0.25), (0.35, 0.4, 0.42), HIDE),
             part("cone", (0, 1.8, 0.5), (0.12, 0.3, 0.12), DARK, (90, 0, 0)),
             *pair("sphere", (0.1, 1.85, 0.38), (0.07, 0.07, 0.07), GLOW),
             *pair("cylinder", (0.16, 0.35, 0), (0.12, 0.38, 0.12), HIDE)]
    if variant == "Sicklus_SelfExplosive":
        parts += [part("sphere", (0, 1.0, 0.18), (0.62, 0.62, 0.55), GLOW),
                  *pair("cube", (0.36, 1.2, 0.35), (0.06, 0.08, 0.6), MARK, (20, 10, 0)),
                  part("cylinder", (0, 1.6, -0.22), (0.06, 0.2, 0.06), DARK, (-25, 0, 0)),
                  part("sphere", (0, 1.85, -0.32), (0.12, 0.12, 0.12), GLOW)]
    else:
        parts += [*pair("cube", (0.45, 1.15, 0.45), (0.06, 0.08, 1.0), MARK, (20, 10, 0)),
                  *pair("cone", (0.45, 1.4, 0.95), (0.06, 0.25, 0.06), MARK, (110, 0, 0)),
                  *pair("cone", (0.18, 1.45, -0.2), (0.07, 0.25, 0.07), DARK, (-40, 0, 0))]
    return parts


MODELS = {
    "Humanoid": humanoid(),
    "Bull1": bull(1), "Bull2": bull(2), "Bull3": bull(3),
    "Bison1": bison(1), "Bison2": bison(2), "Bison3": bison(3),
    "Serpent1": serpent(1), "Serpent2": serpent(2), "Serpent3": serpent(3),
    "Horror1": horror(1), "Horror2": horror(2), "Horror3": horror(3),
    "Garoo": garoo("Garoo"), "Garoo_Range": garoo("Garoo_Range"), "Garoo_Jump": garoo("Garoo_Jump"),
    "Sicklus": sicklus("Sicklus"), "Sicklus_SelfExplosive": sicklus("Sicklus_SelfExplosive"),
}

if __name__ == "__main__":
    for variant, parts in MODELS.items():
        write("models/creatures/%s.json" % variant, {"parts": parts})
    finish()
