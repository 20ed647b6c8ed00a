"""Turns a generated elimination level into the zone table's rescue or defence level.

make_levels.py builds every level as an elimination level first, then hands it here. Each kind
lives in its own module (levels_rescue.py, levels_defence.py) and rewrites the level's template
and record in place; a kind's module refuses a level it cannot author by raising SystemExit.
"""
from dataclasses import dataclass


@dataclass
class Level:
    zone_index: int      # 0-based
    number: int          # 1-based within the zone
    t: float             # 0 at the zone's first level, 1 at its last
    milestone: bool
    behaviour: bool      # the level's enemies are behaviour-tree creatures
    layout: object       # make_levels.ZoneLayout of the zone template
    active: list         # the sub-parts the level switches on
    player: tuple        # the player's spawn place (x, z)
    zone: dict           # the zone's row of tools/level_table.json
    table: dict          # the whole table
    rng: object          # the level's seeded random
    document: dict       # the level template, written to assets/templates/levels/
    record: dict         # the level's row of assets/config/LevelData.json


def kind_of(zone, number):
    if number in zone.get("rescueLevels", []):
        return "Rescue"
    if number in zone.get("defenceLevels", []):
        return "DefenceStructure"
    return "Elimination"


def apply(level):
    kind = kind_of(level.zone, level.number)
    if kind == "Rescue":
        import levels_rescue
        levels_rescue.apply(level)
    elif kind == "DefenceStructure":
        import levels_defence
        levels_defence.apply(level)
