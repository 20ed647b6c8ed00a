"""Puts breakable crates into a generated level (run by make_levels.py once the level has its kind).

A level gets a few crates on open ground, more in later levels and zones: clear of every prop the
level switches on, away from the player's start and from whatever the level already places (enemy
spawn points, structures, hostages). From the second half of a zone one of them is a sturdy,
iron-banded crate that takes several hits and pays out better. The layout is seeded per level.
"""
import math
import random

CRATE = "templates/props/Crate.json"
STURDY = "templates/props/CrateSturdy.json"
CLEARANCE = 1.8        # from prop footprints
FROM_PLAYER = 10.0     # from the player's start
FROM_OTHERS = 4.0      # from anything else the level places
BETWEEN = 6.0          # between two crates


def crate_count(level):
    return 2 + round(2 * level.t) + (1 if level.zone_index >= 2 else 0)


def placed_points(node, origin=(0.0, 0.0)):
    """World (x, z) of every node under `node` that has a position (levels sit at the origin)."""
    points = []
    for child in node.get("children", []):
        x, _, z = child.get("position", [0, 0, 0])
        at = (origin[0] + x, origin[1] + z)
        if "position" in child:
            points.append(at)
        points += placed_points(child, at)
    return points


def open_spots(level, count, rng):
    rects = level.layout.blockers(level.active)
    limit = level.layout.half - 4.0
    taken = placed_points(level.document)
    crates = []
    for _ in range(3000):
        if len(crates) == count:
            break
        x, z = rng.uniform(-limit, limit), rng.uniform(-limit, limit)
        if math.hypot(x - level.player[0], z - level.player[1]) < FROM_PLAYER:
            continue
        if not all(r[2] + CLEARANCE < x or r[0] - CLEARANCE > x or r[3] + CLEARANCE < z or r[1] - CLEARANCE > z
                   for r in rects):
            continue
        if all(math.hypot(x - a, z - b) >= FROM_OTHERS for a, b in taken) and \
                all(math.hypot(x - a, z - b) >= BETWEEN for a, b in crates):
            crates.append((x, z))
    return crates


def apply(level):
    rng = random.Random(f"{level.table['seed']}:crates:{level.zone_index + 1}:{level.number}")
    spots = open_spots(level, crate_count(level), rng)
    if not spots:
        raise SystemExit(f"levels_crates: zone {level.zone_index + 1} level {level.number} has no open ground "
                         "for a crate")
    sturdy = level.number > 10
    nodes = []
    for i, (x, z) in enumerate(spots):
        template = STURDY if sturdy and i == 0 else CRATE
        nodes.append({"name": f"Crate_{i + 1}", "template": template,
                      "position": [round(x, 2), 0, round(z, 2)], "rotation": [0, rng.choice([0, 15, 30, 45, 60, 75]), 0]})
    level.document.setdefault("children", []).append({"name": "Crates", "children": nodes})
