#!/usr/bin/env python3
"""The defence-level generator refuses a structure that is not on clear ground and spawn points the
enemies could not come from (off the ground, too near the structure or the player's post)."""
import json
import os
import random
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import level_kinds  # noqa: E402
import levels_defence  # noqa: E402
import make_levels  # noqa: E402


def zone_level(zone_index=0, number=4):
    table = json.loads(make_levels.TABLE.read_text())
    zone = table["zones"][zone_index]
    layout = make_levels.ZoneLayout(zone["template"])
    return level_kinds.Level(zone_index=zone_index, number=number, t=0.2, milestone=False, behaviour=False,
                             layout=layout, active=zone["subParts"][number - 1], player=(0, 0), zone=zone,
                             table=table, rng=random.Random(1), document={}, record={})


class DefencePlacementTest(unittest.TestCase):
    def setUp(self):
        self.level = zone_level()
        self.centre = levels_defence.place_structure(self.level)
        self.points = levels_defence.spawn_points(self.level, self.centre)

    def test_the_chosen_layout_passes_its_own_check(self):
        levels_defence.check_layout(self.level, self.centre, self.points)
        self.assertEqual(len(self.points), levels_defence.SPAWN_POINTS)

    def test_a_structure_on_a_prop_is_refused(self):
        rects = self.level.layout.blockers(self.level.active)
        r = rects[0]
        on_prop = ((r[0] + r[2]) / 2, (r[1] + r[3]) / 2)
        with self.assertRaises(SystemExit) as raised:
            levels_defence.check_layout(self.level, on_prop, self.points)
        self.assertIn("not on clear ground", str(raised.exception))

    def test_spawn_points_off_the_ground_or_too_near_are_refused(self):
        half = self.level.layout.half
        cx, cz = self.centre
        for bad in [(half + 5, cz), (cx + 3, cz + 3), (cx, cz - levels_defence.PLAYER_POST - 2)]:
            with self.assertRaises(SystemExit) as raised:
                levels_defence.check_layout(self.level, self.centre, self.points + [bad])
            self.assertIn("is not valid", str(raised.exception))


if __name__ == "__main__":
    unittest.main()
