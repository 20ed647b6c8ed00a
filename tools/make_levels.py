#!/usr/bin/env python3
"""Writes the level templates and the zone/level table from tools/level_table.json.

    python3 tools/make_levels.py          write assets/templates/levels/ and assets/config/LevelData.json
    python3 tools/make_levels.py --check  exit 1 when the committed files differ from what the table gives

Enemy spawn points are laid out on open ground of the zone template: every prop collider of the
zone, with the sub-parts the level switches on, is kept clear, and the points stay inside the
level's bound volume and away from the player's spawn place. The layout is seeded per level, so a
run always gives the same files.
"""
import json
import math
import random
import sys
from pathlib import Path

import level_kinds
import levels_crates

REPO = Path(__file__).resolve().parent.parent
ASSETS = REPO / "assets"
TABLE = Path(__file__).resolve().parent / "level_table.json"
ENEMY_NAMES = ["Bug", "Garoo", "Minion", "Sicklus", "Alien", "Mutant_Cat", "Gargoyle"]
SWARM = {0}  # bugs come in packs
GAMEPLAY_SCENE = "scenes/Gameplay Scene.json"


def lerp(a, b, t):
    return a + (b - a) * t


def round_to(v, step):
    return int(step * round(v / step))


# ---- zone geometry -------------------------------------------------------------------------

def yaw_of(node):
    return float(node.get("rotation", [0, 0, 0])[1])


def compose(parent, node):
    """World (x, z, yaw) of a node under parent; zones keep props upright and unscaled above."""
    px, pz, pyaw = parent
    lx, _, lz = node.get("position", [0, 0, 0])
    a = math.radians(pyaw)
    # Rotation about y, as the engine turns a point by a yaw of `a` degrees.
    wx = px + lx * math.cos(a) + lz * math.sin(a)
    wz = pz - lx * math.sin(a) + lz * math.cos(a)
    return (wx, wz, pyaw + yaw_of(node))


def footprint(pose, node, box):
    """Axis-aligned XZ rectangle of a box collider on a node (its scale included)."""
    sx, _, sz = node.get("scale", [1, 1, 1])
    hx = box.get("size", [1, 1, 1])[0] * abs(sx) / 2
    hz = box.get("size", [1, 1, 1])[2] * abs(sz) / 2
    cx, _, cz = box.get("center", [0, 0, 0])
    x, z, yaw = pose
    a = math.radians(yaw)
    c, s = abs(math.cos(a)), abs(math.sin(a))
    ex, ez = hx * c + hz * s, hx * s + hz * c
    ox = x + cx * math.cos(a) + cz * math.sin(a)
    oz = z - cx * math.sin(a) + cz * math.cos(a)
    return (ox - ex, oz - ez, ox + ex, oz + ez)


class ZoneLayout:
    def __init__(self, template_path):
        root = json.loads((ASSETS / template_path).read_text())
        self.half = None
        self.base = []  # rectangles always present
        self.parts = {}  # sub-part index -> rectangles
        sub_paths = next(c for c in root["components"] if c["type"] == "ZoneDetails")["zoneSubParts"]
        self.part_count = len(sub_paths)
        self._walk(root, (0.0, 0.0, 0.0), "", sub_paths, None)
        if self.half is None:
            raise SystemExit(f"make_levels: {template_path} has no Ground with a GroundCollider")

    def _walk(self, node, parent_pose, path, sub_paths, part):
        pose = compose(parent_pose, node) if path else (0.0, 0.0, 0.0)
        if path in sub_paths:
            part = sub_paths.index(path)
        for comp in node.get("components", []):
            if comp["type"] == "GroundCollider":
                self.half = comp.get("size", [200, 1, 200])[0] * node.get("scale", [1, 1, 1])[0] / 2
            elif comp["type"] == "BoxCollider" and not comp.get("isTrigger", False):
                if node.get("tag") == "Border":
                    continue  # the bound volume keeps points off the walls
                self.parts.setdefault(part, []).append(footprint(pose, node, comp)) if part is not None \
                    else self.base.append(footprint(pose, node, comp))
        for child in node.get("children", []):
            self._walk(child, pose, f"{path}/{child['name']}" if path else child["name"], sub_paths, part)

    def blockers(self, active_parts):
        rects = list(self.base)
        for p in active_parts:
            rects += self.parts.get(p, [])
        return rects


def clear_of(rects, x, z, margin):
    return all(not (r[0] - margin <= x <= r[2] + margin and r[1] - margin <= z <= r[3] + margin) for r in rects)


# ---- one level -----------------------------------------------------------------------------

def enemy_mix(zone, t, count, milestone, rng):
    roster = zone["roster"]
    weights = [max(0.0, lerp(a, b, t)) for a, b in zip(zone["weightsFirst"], zone["weightsLast"])]
    total = sum(weights)
    raw = [count * w / total for w in weights]
    counts = [int(math.floor(r)) for r in raw]
    # Largest remainders first; ties go to the stronger kind.
    order = sorted(range(len(raw)), key=lambda i: (-(raw[i] - counts[i]), -i))
    for i in order[: count - sum(counts)]:
        counts[i] += 1
    if milestone and counts[-1] == 0:
        # A milestone always brings the zone's newest enemy, in place of one of the most common.
        counts[counts.index(max(counts))] -= 1
        counts[-1] += 1
    kinds = [roster[i] for i, c in enumerate(counts) for _ in range(c)]
    rng.shuffle(kinds)
    return kinds


def groups_of(kinds, rng):
    """Packs of bugs, and the others alone or in twos."""
    bugs = [k for k in kinds if k in SWARM]
    rest = [k for k in kinds if k not in SWARM]
    groups = []
    split_into(groups, bugs, [2, 3, 4], rng)
    split_into(groups, rest, [1, 1, 2], rng)
    rng.shuffle(groups)
    return groups


def split_into(groups, members, sizes, rng):
    """Appends `members` to `groups` in runs of a size drawn from `sizes` each."""
    while members:
        n = min(len(members), rng.choice(sizes))
        groups.append(members[:n])
        members = members[n:]


def place_enemies(layout, active, player, groups, table, rng):
    rects = layout.blockers(active)
    margin = table["spawnClearance"]
    limit = layout.half - 3.0
    far = table["minDistanceFromPlayer"]
    spacing = table["enemySpacing"]

    def open_ground(x, z, taken):
        return (abs(x) <= limit and abs(z) <= limit and clear_of(rects, x, z, margin)
                and math.hypot(x - player[0], z - player[1]) >= far - 4
                and all(math.hypot(x - a, z - b) >= spacing for a, b in taken))

    centres, points = [], []
    for group in groups:
        # The best of a handful of candidates: far from other groups and from the player.
        best, best_score = None, -1.0
        for _ in range(80):
            x, z = rng.uniform(-limit, limit), rng.uniform(-limit, limit)
            if math.hypot(x - player[0], z - player[1]) < far or not open_ground(x, z, points):
                continue
            score = min([math.hypot(x - a, z - b) for a, b in centres] + [30.0])
            score += 0.15 * math.hypot(x - player[0], z - player[1])
            if score > best_score:
                best, best_score = (x, z), score
        if best is None:
            raise SystemExit("make_levels: no open ground left for an enemy group")
        centres.append(best)
        for i, kind in enumerate(group):
            for attempt in range(200):
                if i == 0 and attempt == 0:
                    x, z = best
                else:
                    a, r = rng.uniform(0, 2 * math.pi), rng.uniform(spacing, spacing + 2.5)
                    x, z = best[0] + math.cos(a) * r, best[1] + math.sin(a) * r
                if open_ground(x, z, points):
                    points.append((x, z))
                    break
            else:
                raise SystemExit("make_levels: could not place an enemy next to its group")
    return points


def level_template(name, layout, table, zone, kinds_points, player, speed, creatures=False):
    details, point_nodes, refs = [], [], []
    for i, (kind, (x, z)) in enumerate(kinds_points):
        pname = f"Point_{i + 1:02d}"
        refs.append(f"EnemySpawnPoints/{pname}")
        if not creatures:
            details.append({"_enemyIndex": kind, "_enemySpawnPoint": refs[-1]})
        # Enemies face the player's side of the zone when they appear.
        yaw = math.degrees(math.atan2(player[0] - x, player[1] - z))
        point_nodes.append({"name": pname, "position": [round(x, 2), 0, round(z, 2)], "rotation": [0, round(yaw, 1), 0]})
    size = round(layout.half * 2, 2)
    height = table["boundHeight"]
    document = {
        "name": name,
        "components": [{
            "type": "LevelElimination",
            "_EnemyDetails": details,
            "playerSpawnPlace": "PlayerSpawnPlace",
            "levelBoundVolume": "LevelBoundVolume",
            "gameplayType": "Elimination",
            "enemySpeedReduction": speed,
            "points": refs,
            "numbersOfPointsToBeAssign": len(refs),
            "minEnemyIndex": min(zone["roster"]),
            "maxEnemyIndex": max(zone["roster"]) + 1,
        }],
        "children": [
            {"name": "PlayerSpawnPlace", "position": [player[0], 0, player[1]], "rotation": [0, 0, 0]},
            # Layer 2 keeps the camera's bounds out of every physics query.
            {"name": "LevelBoundVolume", "layer": 2, "position": [0, height / 2, 0],
             "components": [{"type": "BoxCollider", "isTrigger": True, "size": [size, height, size]}]},
            {"name": "EnemySpawnPoints", "children": point_nodes},
        ],
    }
    if creatures:
        # The creatures spawn from the behaviour half; the simple-enemy points and their authoring
        # aids stay empty.
        document["components"][0].update(points=[], numbersOfPointsToBeAssign=0)
        document["components"].append(behaviour_component(refs, [k for k, _ in kinds_points]))
    return document


# ---- behaviour levels ----------------------------------------------------------------------

def creature_table():
    """Variants with at least one template in the gameplay scene's BehaviourLevelManager table."""
    scene = json.loads((ASSETS / GAMEPLAY_SCENE).read_text())
    node = next((o for o in scene["objects"] if o.get("name") == "BehaviourLevelManager"), None)
    if node is None:
        raise SystemExit(f"make_levels: {GAMEPLAY_SCENE} has no BehaviourLevelManager")
    if "template" in node:
        node = json.loads((ASSETS / node["template"]).read_text())
    manager = next(c for c in node["components"] if c["type"] == "BehaviourLevelManager")
    return {row["type"] for row in manager.get("allClassEnemiesPrefebs", []) if row.get("prefabs")}


def is_behaviour_level(creatures, number):
    return number >= creatures["from"] and number not in creatures.get("simpleLevels", [])


def creature_mix(creatures, number, t, count, milestone, rng):
    """The creatures of one level: the variants that have joined by this level, weighted from the
    zone's first mix toward its last; a variant joining here always comes, and a milestone brings
    the zone's strongest joined variant."""
    roster = [(v, w0, w1) for v, joins, w0, w1 in creatures["roster"] if joins <= number]
    weights = [max(0.0, lerp(w0, w1, t)) for _, w0, w1 in roster]
    raw = [count * w / sum(weights) for w in weights]
    counts = [int(math.floor(r)) for r in raw]
    order = sorted(range(len(raw)), key=lambda i: (-(raw[i] - counts[i]), -i))
    for i in order[: count - sum(counts)]:
        counts[i] += 1
    must = [i for i, (v, _, _) in enumerate(roster)
            if any(r[0] == v and r[1] == number for r in creatures["roster"])]
    if milestone:
        must.append(len(roster) - 1)
    for i in must:
        if counts[i] == 0:
            counts[counts.index(max(counts))] -= 1
            counts[i] += 1
    kinds = [roster[i][0] for i, c in enumerate(counts) for _ in range(c)]
    rng.shuffle(kinds)
    return kinds


def creature_groups(kinds, packs, rng):
    """Pack hunters in packs of three to five (they call each other), the others alone or in twos."""
    groups = []
    for variant in sorted(set(kinds) & set(packs)):
        split_into(groups, [k for k in kinds if k == variant], [3, 4, 5], rng)
    split_into(groups, [k for k in kinds if k not in packs], [1, 1, 2], rng)
    rng.shuffle(groups)
    return groups


def check_creatures(table, known):
    """Every named variant has a template row; the campaign meets at most one new variant a level."""
    met = set()
    for zi, zone in enumerate(table["zones"]):
        creatures = zone["creatures"]
        for variant, joins, _, _ in creatures["roster"]:
            if variant not in known:
                raise SystemExit(f"make_levels: zone {zi + 1} names the creature {variant}, which has no "
                                 f"template row in the BehaviourLevelManager of assets/{GAMEPLAY_SCENE}")
        for number in range(1, table["levelsPerZone"] + 1):
            if not is_behaviour_level(creatures, number):
                continue
            new = {v for v, joins, _, _ in creatures["roster"] if joins <= number} - met
            if len(new) > 1:
                raise SystemExit(f"make_levels: zone {zi + 1} level {number} brings {len(new)} new creatures "
                                 f"({', '.join(sorted(new))}); the introductions must come one at a time")
            met |= new


def behaviour_component(refs, kinds):
    return {"type": "BaseBehaviourLevel",
            "data": {"structures": [], "allClassEnemies": [{"type": k, "transform": r} for k, r in zip(kinds, refs)]}}


def generate():
    table = json.loads(TABLE.read_text())
    files = {}
    zones_out = []
    n_levels = table["levelsPerZone"]
    check_creatures(table, creature_table())
    for zi, zone in enumerate(table["zones"]):
        layout = ZoneLayout(zone["template"])
        if len(zone["subParts"]) != n_levels:
            raise SystemExit(f"make_levels: zone {zi + 1} lists {len(zone['subParts'])} sub-part sets")
        player = (0.0, round(-(layout.half - 8), 2))
        levels, last_reward = [], 0
        for li in range(n_levels):
            t = li / (n_levels - 1)
            number = li + 1
            milestone = number in table["milestones"]
            rng = random.Random(f"{table['seed']}:{zi + 1}:{number}")
            count = int(round(lerp(*zone["enemies"], t))) + (table["milestoneExtraEnemies"] if milestone else 0)
            active = zone["subParts"][li]
            if any(p < 0 or p >= layout.part_count for p in active):
                raise SystemExit(f"make_levels: zone {zi + 1} level {number} names a missing sub-part")
            creatures = zone["creatures"]
            behaviour = is_behaviour_level(creatures, number)
            if behaviour:
                ct = (number - creatures["from"]) / max(1, n_levels - creatures["from"])
                count = int(round(lerp(*creatures["count"], ct))) + (table["milestoneExtraEnemies"] if milestone else 0)
                kinds = creature_mix(creatures, number, ct, count, milestone, rng)
                groups = creature_groups(kinds, creatures["packs"], rng)
            else:
                kinds = enemy_mix(zone, t, count, milestone, rng)
                groups = groups_of(kinds, rng)
            points = place_enemies(layout, active, player, groups, table, rng)
            ordered = [k for g in groups for k in g]
            speed = round(lerp(*zone["speedReduction"], t), 1)
            name = f"Level_{number:02d}"
            path = f"templates/levels/Zone_{zi + 1}/{name}.json"
            document = level_template(name, layout, table, zone, list(zip(ordered, points)), player, speed,
                                      behaviour)
            reward = round_to(lerp(*zone["reward"], t), 5) + (table["milestoneRewardBonus"] if milestone else 0)
            last_reward = max(last_reward, reward)  # a reward never drops within a zone
            record = {
                "prefebLevel": path,
                "defenceStructureBuildTime": 0,
                "levelCompleteReward": last_reward,
                "zoneSubPartIndex": active,
                "playerTotalHealth": round_to(lerp(*zone["health"], t), 5),
                "enemySpeedReduction": speed,
            }
            level = level_kinds.Level(zone_index=zi, number=number, t=t, milestone=milestone, behaviour=behaviour,
                                      layout=layout, active=active, player=player, zone=zone, table=table,
                                      rng=rng, document=document, record=record)
            level_kinds.apply(level)
            levels_crates.apply(level)
            files[path] = document
            levels.append(record)
        zones_out.append({
            "prefebZone": zone["template"],
            "minimapTexture": zone["minimapTexture"],
            "miniMapTextureSize": [round(layout.half * 2, 2)] * 2,
            "zoneName": zone["zoneName"],
            "_levelDataConfigs": levels,
        })
    files["config/LevelData.json"] = {"_zoneDataConfigs": zones_out}
    return {p: json.dumps(d, indent=2) + "\n" for p, d in files.items()}


def main(argv):
    check = "--check" in argv[1:]
    files = generate()
    stale = sorted(str(p.relative_to(ASSETS)) for p in (ASSETS / "templates/levels").glob("Zone_*/Level_*.json")
                   if str(p.relative_to(ASSETS)) not in files)
    if check:
        differ = [p for p, text in files.items()
                  if not (ASSETS / p).exists() or (ASSETS / p).read_text() != text]
        for p in differ + stale:
            print(f"make_levels: assets/{p} is not what tools/level_table.json gives", file=sys.stderr)
        if differ or stale:
            print("make_levels: run python3 tools/make_levels.py and commit the result", file=sys.stderr)
            return 1
        print(f"make_levels: {len(files)} files up to date")
        return 0
    for p in stale:
        (ASSETS / p).unlink()
    for p, text in files.items():
        target = ASSETS / p
        target.parent.mkdir(parents=True, exist_ok=True)
        if not target.exists() or target.read_text() != text:
            target.write_text(text)
    print(f"make_levels: wrote {len(files)} files")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
