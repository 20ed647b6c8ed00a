#!/usr/bin/env python3
"""The level generator refuses a table whose creature levels the game could not build or would
introduce badly: a variant without a template row, or two new variants in one level."""
import copy
import json
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import make_levels  # noqa: E402


class CreatureChecksTest(unittest.TestCase):
    def setUp(self):
        self.table = json.loads(make_levels.TABLE.read_text())
        self.known = make_levels.creature_table()

    def failure(self, table, known=None):
        with self.assertRaises(SystemExit) as raised:
            make_levels.check_creatures(table, self.known if known is None else known)
        return str(raised.exception)

    def test_the_shipped_table_passes_against_the_scene_table(self):
        make_levels.check_creatures(self.table, self.known)
        self.assertIn("Garoo", self.known)

    def test_a_variant_without_a_template_row_fails_naming_it_and_the_scene(self):
        # The scene's table as it would be without the row of a variant only one zone names.
        zones = [[r[0] for r in z["creatures"]["roster"]] for z in self.table["zones"]]
        zone, missing = next((i, v) for i, names in enumerate(zones) for v in names
                             if sum(v in other for other in zones) == 1)
        message = self.failure(self.table, self.known - {missing})
        self.assertIn("zone %d" % (zone + 1), message)
        self.assertIn(missing, message)
        self.assertIn("Gameplay Scene.json", message)

    def test_an_unknown_variant_name_fails(self):
        table = copy.deepcopy(self.table)
        table["zones"][0]["creatures"]["roster"].append(["Garoo_Giant", 12, 1, 1])
        self.assertIn("Garoo_Giant", self.failure(table))

    def test_two_new_variants_in_one_level_fail_naming_the_level(self):
        table = copy.deepcopy(self.table)
        roster = table["zones"][0]["creatures"]["roster"]
        roster[1][1] = roster[0][1]  # the second variant joins with the first
        message = self.failure(table)
        self.assertIn("zone 1 level %d" % roster[0][1], message)
        self.assertIn("one at a time", message)

    def test_a_variant_met_in_an_earlier_zone_is_not_new(self):
        table = copy.deepcopy(self.table)
        first = table["zones"][0]["creatures"]["roster"][0][0]
        later = table["zones"][1]["creatures"]["roster"]
        later.insert(0, [first, later[0][1], 1, 1])  # joins with that zone's first, already met
        make_levels.check_creatures(table, self.known)


if __name__ == "__main__":
    unittest.main()
