#!/usr/bin/env python3
"""The rescue kind of the level generator: it refuses what it cannot author (a level without
creatures, ground with no room) and places what it authors where the kind needs it."""
import copy
import json
import math
import os
import random
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import level_kinds  # noqa: E402
import levels_rescue  # noqa: E402
import make_levels  # noqa: E402


class FakeLayout:
    def __init__(self, half, rects):
        self.half = half
        self.rects = rects

    def blockers(self, active):
        return list(self.rects)


def creature_level(layout, points):
    document = {"components": [{"type": "LevelElimination"}, {"type": "BaseBehaviourLevel"}],
                "children": [{"name": "EnemySpawnPoints", "children": [
                    {"name": f"Point_{i + 1:02d}", "position": [x, 0, z], "rotation": [0, 0, 0]}
                    for i, (x, z) in enumerate(points)]}]}
    return level_kinds.Level(zone_index=0, number=12, t=0.6, milestone=False, behaviour=True, layout=layout,
                             active=[], player=(0.0, -(layout.half - 8)), zone={}, table={},
                             rng=random.Random(3), document=document, record={})


class LevelsRescueTest(unittest.TestCase):
    def test_a_level_without_creatures_is_refused_through_the_generator(self):
        table = json.loads(make_levels.TABLE.read_text())
        table = copy.deepcopy(table)
        first_creature_level = table["zones"][0]["creatures"]["from"]
        table["zones"][0]["rescueLevels"] = [first_creature_level - 1]
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "level_table.json"
            path.write_text(json.dumps(table))
            saved, make_levels.TABLE = make_levels.TABLE, path
            try:
                with self.assertRaises(SystemExit) as raised:
                    make_levels.generate()
            finally:
                make_levels.TABLE = saved
        self.assertIn("zone 1 level %d" % (first_creature_level - 1), str(raised.exception))
        self.assertIn("behaviour-tree creatures", str(raised.exception))

    def test_ground_without_room_for_the_safe_place_is_refused(self):
        layout = FakeLayout(50, [(-60, -60, 60, 60)])  # one prop over the whole zone
        with self.assertRaises(SystemExit) as raised:
            levels_rescue.apply(creature_level(layout, [(0, 0), (5, 5)]))
        self.assertIn("safe place", str(raised.exception))

    def test_an_authored_level_guards_the_safe_place_across_the_zone_from_the_player(self):
        layout = FakeLayout(50, [])
        level = creature_level(layout, [(-30, -10), (30, -10), (0, 0), (-20, 20)])
        levels_rescue.apply(level)
        rescue = level.document["components"][0]
        self.assertEqual(rescue["type"], "LevelRescue")
        self.assertEqual(rescue["gameplayType"], "Rescue")
        children = {c["name"]: c for c in level.document["children"]}
        sx, _, sz = children["SafePlace"]["position"]
        px, pz = level.player
        self.assertGreater(math.hypot(sx - px, sz - pz), 60)
        hostages = children["Hostages"]["children"]
        self.assertEqual(len(hostages), levels_rescue.hostage_count(level.t))
        self.assertEqual(rescue["_rescueObject"], ["Hostages/" + h["name"] for h in hostages])
        for h in hostages:
            x, _, z = h["position"]
            self.assertGreaterEqual(math.hypot(x - px, z - pz), levels_rescue.MIN_FROM_PLAYER)
        guards = [p for p in children["EnemySpawnPoints"]["children"]
                  if math.hypot(p["position"][0] - sx, p["position"][2] - sz) < rescue["enemyNearbyRescuePointRadius"]]
        self.assertGreaterEqual(len(guards), levels_rescue.GUARDS)

    def test_two_hostages_early_in_a_zone_and_four_at_its_end(self):
        self.assertEqual([levels_rescue.hostage_count(t) for t in (0, 0.3, 0.6, 1)], [2, 2, 3, 4])


if __name__ == "__main__":
    unittest.main()
