#!/usr/bin/env python3
"""No zone leaves a slot narrower than a walkway between two solid things, or between a solid
thing and the border wall: the navigation mesh does not reach into such a slot, yet a character
pushed by a crowd squeezes into it and stands there where the creatures' paths cannot follow."""
import json
import math
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import make_levels  # noqa: E402

FLUSH = 0.05  # closer than this counts as touching
WALKWAY = 1.2  # two agent radii and a little room


def border_walls(path):
    """The footprints of the zone's border walls (make_levels leaves them out of its blockers)."""
    walls = []

    def walk(node, parent_pose, name):
        pose = make_levels.compose(parent_pose, node) if name else (0.0, 0.0, 0.0)
        for comp in node.get("components", []):
            if comp["type"] == "BoxCollider" and not comp.get("isTrigger") and node.get("tag") == "Border":
                walls.append(make_levels.footprint(pose, node, comp))
        for child in node.get("children", []):
            walk(child, pose, name + "/" + child["name"])

    walk(json.loads((make_levels.ASSETS / path).read_text()), (0.0, 0.0, 0.0), "")
    return walls


def gap(a, b):
    """The clear width between two footprints, or None when they touch, overlap or do not face."""
    gx, gz = max(b[0] - a[2], a[0] - b[2]), max(b[1] - a[3], a[1] - b[3])
    if gx > 0 and gz > 0:
        return math.hypot(gx, gz)  # corner to corner
    facing_z = min(a[3], b[3]) - max(a[1], b[1]) > 0
    facing_x = min(a[2], b[2]) - max(a[0], b[0]) > 0
    if gx > 0 and facing_z:
        return gx
    if gz > 0 and facing_x:
        return gz
    return None


def narrow_slots(path):
    layout = make_levels.ZoneLayout(path)
    solids = layout.base + [r for part in layout.parts.values() for r in part]
    walls = border_walls(path)
    pairs = [(a, b) for i, a in enumerate(solids) for b in solids[i + 1:]] + [(a, w) for a in solids for w in walls]
    return [(a, b, g) for a, b in pairs if (g := gap(a, b)) is not None and FLUSH < g < WALKWAY]


class ZoneGapsTest(unittest.TestCase):
    def test_the_gap_rule(self):
        rows = [  # (second footprint, gap) against a unit square at the origin
            ((1.0, 0.0, 2.0, 1.0), None),      # touching
            ((1.5, 0.0, 2.5, 1.0), 0.5),       # side by side
            ((0.2, 1.7, 0.8, 2.0), 0.7),       # one above the other
            ((1.3, 1.4, 2.0, 2.0), 0.5),       # corner to corner
            ((0.5, 0.5, 2.0, 2.0), None),      # overlapping
        ]
        for other, expected in rows:
            got = gap((0.0, 0.0, 1.0, 1.0), other)
            if expected is None:
                self.assertIsNone(got, other)
            else:
                self.assertAlmostEqual(got, expected, places=6, msg=other)

    def test_every_zone_is_free_of_narrow_slots(self):
        for zone in range(1, 6):
            path = "templates/zones/Zone_%d.json" % zone
            slots = narrow_slots(path)
            self.assertEqual(slots, [], "%s: %s" % (path, ["%s|%s %.2f m" % s for s in slots]))


if __name__ == "__main__":
    unittest.main()
