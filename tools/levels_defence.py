"""Turns a laid-out level into a defence level: a structure rising stage by stage on clear ground,
turrets that come with its stages, a ring of walls around it, and waves of enemies from spawn
points at the edge of the fighting ground.

Called by level_kinds.apply for the levels a zone lists in "defenceLevels". The structure, walls
and spawn points are placed from the zone's layout; a position that is not clear ground, or a
spawn point off the ground or too near the structure, stops the generator (SystemExit).
"""
import math

LAYERS = 6               # building stages, bottom first; each stage is the tower one segment taller
SEGMENT = 1.35           # height of one stage's segment
TURRET_LAYERS = [1, 3, 5]
WALL_RING = 7.0          # radius of the walls' centre line around the structure
WALL_COUNT = 6
WALL_LENGTH = 4.4        # gaps between the walls let the player (and the enemies) through
CLEAR_RADIUS = WALL_RING + 2.5
PLAYER_POST = 10.5       # the player starts outside the walls, on the near side, with room to move
SPAWN_DISTANCE = (20.0, 28.0)
SPAWN_POINTS = 7
FROM_PLAYER = 16.0       # spawn points keep off the player's post
SPAWN_SPACING = 6.0
STRUCTURE_LAYER = 10
WALL_LAYER = 11
TURRET_MASK = (1 << 9) | (1 << WALL_LAYER) | (1 << 13)  # enemies; walls and borders hide them
ENEMY_TEMPLATES = 7      # EnemyManager.listEnemyPrefeb
NOT_IN_WAVES = "Bull"

# Per zone: stone, trim, glow.
PALETTES = [
    ("#A88A62", "#5E4A33", "#FFB347"),
    ("#9FB3C2", "#4D6273", "#7FE3FF"),
    ("#7A6A66", "#3B3131", "#FF6A3D"),
    ("#7E8C6A", "#414A35", "#B6FF6A"),
    ("#5E5A6E", "#2C2A36", "#C48BFF"),
]


def lerp(a, b, t):
    return a + (b - a) * t


def clear_of(rects, x, z, margin):
    return all(not (r[0] - margin <= x <= r[2] + margin and r[1] - margin <= z <= r[3] + margin) for r in rects)


def progress(level):
    """0 at the first zone's first level, 1 at the last zone's last level."""
    zones = len(level.table["zones"])
    per = level.table["levelsPerZone"]
    return (level.zone_index * per + level.number - 1) / max(1, zones * per - 1)


# ---- placement -----------------------------------------------------------------------------

def structure_is_clear(level, x, z):
    limit = level.layout.half - 4.0
    rects = level.layout.blockers(level.active)
    post_ok = abs(z - PLAYER_POST) <= limit - 2 and all(
        clear_of(rects, x + dx, z - PLAYER_POST + dz, 0.8) for dx in (-2, 0, 2) for dz in (-2, 0, 2))
    return post_ok and abs(x) + CLEAR_RADIUS <= limit and abs(z) + CLEAR_RADIUS <= limit and \
        all(clear_of(rects, x + math.cos(a) * r, z + math.sin(a) * r, 0.6)
            for r in (0.0, 2.5, WALL_RING - 1.0, WALL_RING, WALL_RING + 1.0)
            for a in [i * math.pi / 12 for i in range(24)])


def spawn_is_valid(level, centre, x, z):
    limit = level.layout.half - 3.0
    rects = level.layout.blockers(level.active)
    d = math.hypot(x - centre[0], z - centre[1])
    from_player = math.hypot(x - centre[0], z - (centre[1] - PLAYER_POST))
    return abs(x) <= limit and abs(z) <= limit and SPAWN_DISTANCE[0] <= d and FROM_PLAYER <= from_player and \
        clear_of(rects, x, z, level.table["spawnClearance"])


def place_structure(level):
    """The clear spot nearest to a point between the player's side and the middle of the zone."""
    half = level.layout.half
    anchor = (0.0, -half * 0.3)
    step = 2.0
    n = int(half // step)
    candidates = [(i * step, j * step) for i in range(-n, n + 1) for j in range(-n, n + 1)]
    candidates.sort(key=lambda p: (math.hypot(p[0] - anchor[0], p[1] - anchor[1]), p))
    for x, z in candidates:
        if structure_is_clear(level, x, z) and len(spawn_points(level, (x, z))) >= SPAWN_POINTS:
            return (x, z)
    raise SystemExit(f"levels_defence: zone {level.zone_index + 1} level {level.number} has no clear ground "
                     f"for the structure")


def spawn_points(level, centre):
    """Points spread around the structure, as far as the ground allows, in a fixed order."""
    points = []
    for k in range(48):
        a = k * 2 * math.pi / 48 * 7 % (2 * math.pi)  # visits the circle in a spread-out order
        for r in (SPAWN_DISTANCE[1], (SPAWN_DISTANCE[0] + SPAWN_DISTANCE[1]) / 2, SPAWN_DISTANCE[0]):
            x, z = round(centre[0] + math.sin(a) * r, 2), round(centre[1] + math.cos(a) * r, 2)
            if spawn_is_valid(level, centre, x, z) and \
                    all(math.hypot(x - px, z - pz) >= SPAWN_SPACING for px, pz in points):
                points.append((x, z))
                break
        if len(points) == SPAWN_POINTS:
            break
    return points


def check_layout(level, centre, points):
    if not structure_is_clear(level, *centre):
        raise SystemExit(f"levels_defence: zone {level.zone_index + 1} level {level.number}: the structure at "
                         f"{centre} is not on clear ground")
    for x, z in points:
        if not spawn_is_valid(level, centre, x, z):
            raise SystemExit(f"levels_defence: zone {level.zone_index + 1} level {level.number}: spawn point "
                             f"({x}, {z}) is not valid")


# ---- the structure -------------------------------------------------------------------------

def mat(color, emission=None):
    m = {"color": color}
    if emission:
        m["emission"] = emission
    return m


def box(name, pos, scale, color, mesh="cube", rotation=None, emission=None, shadows=True):
    node = {"name": name, "position": [round(v, 3) for v in pos], "scale": [round(v, 3) for v in scale],
            "components": [{"type": "MeshRenderer", "mesh": mesh, "materials": [mat(color, emission)]}]}
    if not shadows:
        node["components"][0]["castShadows"] = False
    if rotation:
        node["rotation"] = rotation
    return node


def segment_radius(i):
    return 2.1 - 0.16 * i


def stage(k, palette):
    """Stage k: the tower with k + 1 segments and a glowing crown on top."""
    stone, trim, glow = palette
    parts = [box("Plinth", (0, 0.15, 0), (5.2, 0.3, 5.2), trim)]
    for i in range(k + 1):
        r = segment_radius(i)
        y = i * SEGMENT
        parts.append(box(f"Segment_{i + 1}", (0, y + SEGMENT / 2, 0), (r * 2, SEGMENT / 2, r * 2),
                         stone if i % 2 == 0 else trim, mesh="cylinder"))
        parts.append(box(f"Band_{i + 1}", (0, y + SEGMENT - 0.08, 0), (r * 2 + 0.25, 0.08, r * 2 + 0.25), trim,
                         mesh="cylinder"))
        for side in range(4):
            a = math.radians(45 + side * 90 + i * 20)
            parts.append(box(f"Rib_{i + 1}_{side + 1}", (math.sin(a) * r * 0.97, y + SEGMENT / 2, math.cos(a) * r * 0.97),
                             (0.28, SEGMENT * 0.9, 0.28), trim, rotation=[0, round(math.degrees(a), 1), 0]))
    top = (k + 1) * SEGMENT
    r = segment_radius(k)
    parts.append(box("Crown", (0, top + 0.35, 0), (r * 1.1, 0.35, r * 1.1), glow, mesh="cylinder",
                     emission=glow))
    parts.append(box("Spire", (0, top + 1.0, 0), (0.35, 0.7, 0.35), glow, mesh="cone", emission=glow))
    node = {"name": f"Layer_{k + 1}", "children": parts}
    if k > 0:
        # Starts one segment down, inside the stage below, and rises into place.
        node["position"] = [0, -SEGMENT, 0]
        node["active"] = False
    return node


def turret(k, index, palette, zone_t):
    at = f"DefenceStructure/Turrets/Turret_{index + 1}/"  # references start at the level's root
    stone, trim, glow = palette
    a = index * 120 + 30
    rad = math.radians(a)
    r = segment_radius(k) + 1.25
    height = k * SEGMENT + SEGMENT * 0.6
    fire_points = []
    barrels = []
    for side, dx in (("L", -0.22), ("R", 0.22)):
        barrels.append(box(f"Barrel{side}", (dx, 0.0, 0.8), (0.15, 0.5, 0.15), "#2A2A2E", mesh="cylinder",
                           rotation=[90, 0, 0]))
        fire_points.append({"name": f"FirePoint{side}", "position": [dx, 0.0, 1.35], "children": [{
            "name": "Muzzle", "components": [{
                "type": "ParticleSystem",
                "main": {"duration": 0.08, "looping": False, "startLifetime": 0.08, "startSpeed": 2.0,
                         "startSize": 0.55, "startColor": "#FFE080FF", "maxParticles": 16, "playOnAwake": False},
                "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 7}]},
                "shape": {"shapeType": "Cone", "angle": 18, "radius": 0.03},
                "colorOverLifetime": {"enabled": True, "startColor": "#FFF4C0FF", "endColor": "#FF902000"},
                "sizeOverLifetime": {"enabled": True, "startMultiplier": 1, "endMultiplier": 0.3}}]}]})
    head = {"name": "Head", "position": [0, 0.6, 0], "children": [
        box("Housing", (0, 0, 0), (1.05, 0.56, 1.1), trim),
        box("Armour", (0, 0.3, -0.1), (0.8, 0.12, 0.8), stone),
        box("Visor", (0, 0.1, 0.54), (0.7, 0.14, 0.08), glow, emission=glow),
    ] + barrels + fire_points}
    muzzles = [f"{at}Head/FirePoint{s}/Muzzle" for s in ("L", "R")]
    return {
        "name": f"Turret_{index + 1}", "active": False,
        "position": [round(math.sin(rad) * r, 3), round(height, 3), round(math.cos(rad) * r, 3)],
        "rotation": [0, a, 0],
        "components": [
            {"type": "DefenceTurret", "turretRotateParent": at + "Head", "maxAngle": 75, "maxRadius": 17,
             "patrolMotionSpeed": 40, "enemyLayerMask": TURRET_MASK,
             "firePoints": [f"{at}Head/FirePoint{s}" for s in ("L", "R")], "bulletPool": at + "BulletPool",
             "fireRate": 0.7, "bulletDamage": round(lerp(6, 16, zone_t)), "bulletSpeed": 42,
             "muzzleEffects": muzzles, "sfx": at[:-1]},
            {"type": "WeaponSfx", "fire": "TurretFire"}],
        "children": [
            box("Balcony", (0, -0.12, -0.5), (1.9, 0.16, 2.1), stone),
            box("Strut", (0, -0.5, -0.9), (0.3, 0.7, 0.3), trim, rotation=[-30, 0, 0]),
            box("Mount", (0, 0.2, 0), (0.6, 0.25, 0.6), "#2A2A2E", mesh="cylinder"),
            head,
            {"name": "BulletPool", "components": [{"type": "BulletPool",
                                                   "_prefebs": "templates/weapons/bullets/TurretRound.json",
                                                   "ammountToPool": 16}]},
        ]}


def structure_node(level, centre, zone_t):
    at = "DefenceStructure/"
    palette = PALETTES[level.zone_index % len(PALETTES)]
    layers = [stage(k, palette) for k in range(LAYERS)]
    turrets = [turret(k, i, palette, zone_t) for i, k in enumerate(TURRET_LAYERS)]
    dust = {"name": "Dust", "position": [0, 0.3, 0], "components": [{
        "type": "ParticleSystem",
        "main": {"duration": 0.6, "looping": False, "startLifetime": 1.4, "startSpeed": 2.6, "startSize": 0.9,
                 "startColor": "#B89C7AB0", "gravityModifier": -0.05, "maxParticles": 80, "playOnAwake": False},
        "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 40}, {"time": 0.3, "count": 20}]},
        "shape": {"shapeType": "Sphere", "radius": 2.2},
        "colorOverLifetime": {"enabled": True, "startColor": "#C8AE8AC0", "endColor": "#8A745A00"},
        "sizeOverLifetime": {"enabled": True, "startMultiplier": 0.6, "endMultiplier": 1.8}}]}
    shield = {"name": "Shield", "active": False, "position": [0, 4.0, 0], "scale": [8.5, 10.5, 8.5],
              "components": [{"type": "MeshRenderer", "mesh": "sphere", "castShadows": False,
                              "materials": [{"color": [0.35, 0.95, 1.0, 0.2], "emission": [0.15, 0.55, 0.7, 1],
                                             "renderMode": "Transparent"}]}]}
    npc_points = [{"name": f"NpcPoint_{i + 1}", "position": [round(math.sin(math.radians(a)) * 4.2, 2), 0,
                                                             round(math.cos(math.radians(a)) * 4.2, 2)],
                   "rotation": [0, a, 0]} for i, a in enumerate((180, 120, 240, 60, 300, 0))]
    health = int(round(lerp(1000, 3400, zone_t), -2))
    return {
        "name": "DefenceStructure", "tag": "DefenceStructure", "layer": STRUCTURE_LAYER,
        "position": [centre[0], 0, centre[1]],
        "components": [
            {"type": "BoxCollider", "size": [4.2, LAYERS * SEGMENT + 1.5, 4.2],
             "center": [0, (LAYERS * SEGMENT + 1.5) / 2, 0]},
            {"type": "DefenceStructure", "maxHealth": health,
             "motionCurve": {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0},
                                      {"time": 0.7, "value": 1.06, "inTangent": 1.2, "outTangent": 1.2},
                                      {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}]},
             "structureLayers": [f"{at}Layers/Layer_{k + 1}" for k in range(LAYERS)],
             "defenceTurrets": [None if k not in TURRET_LAYERS else f"{at}Turrets/Turret_{TURRET_LAYERS.index(k) + 1}"
                                for k in range(LAYERS)],
             "effectDust": at + "Dust", "animationTime": 1.2,
             "npcSpawnPoints": [f"{at}NpcPoints/{p['name']}" for p in npc_points], "shieldObject": at + "Shield"}],
        "children": [{"name": "Layers", "children": layers}, {"name": "Turrets", "children": turrets}, dust, shield,
                     {"name": "NpcPoints", "children": npc_points}],
    }


def wall_node(i, centre, palette, health):
    stone, trim, _ = palette
    a = math.radians(i * 360 / WALL_COUNT)
    x, z = centre[0] + math.sin(a) * WALL_RING, centre[1] + math.cos(a) * WALL_RING
    intact = [box(f"Block_{j + 1}", (-WALL_LENGTH / 2 + 0.55 + j * 1.1, 0.6 + (j % 2) * 0.05, 0), (1.05, 1.2, 0.7),
                  stone if j % 2 == 0 else trim) for j in range(4)]
    intact += [box("Cap", (0, 1.3, 0), (WALL_LENGTH, 0.2, 0.8), trim)]
    damaged = [box(f"Rubble_{j + 1}", (-WALL_LENGTH / 2 + 0.6 + j * 1.05, 0.3 + 0.25 * (j % 3 == 1), 0.05 * (j - 2)),
                   (0.95, 0.6 + 0.5 * (j % 3 == 1), 0.65), stone if j % 2 else trim,
                   rotation=[0, 0, [8, -12, 5, -6][j]]) for j in range(4)]
    damaged += [box(f"Shard_{j + 1}", (-1.3 + j * 1.3, 0.1, 0.55 * (1 if j % 2 else -1)), (0.4, 0.2, 0.35), stone,
                    rotation=[15, 30 * j, 10]) for j in range(3)]
    return {"name": f"Wall_{i + 1}", "tag": "DefenceWall", "layer": WALL_LAYER,
            "position": [round(x, 3), 0, round(z, 3)], "rotation": [0, round(math.degrees(a), 1), 0],
            "components": [{"type": "BoxCollider", "size": [WALL_LENGTH, 1.5, 0.8], "center": [0, 0.75, 0]},
                           {"type": "DefenceWall", "maxHealth": health, "objectNewWall": f"DefenceWalls/Wall_{i + 1}/NewWall",
                            "objectDamagedWall": f"DefenceWalls/Wall_{i + 1}/DamagedWall"}],
            "children": [{"name": "NewWall", "children": intact},
                         {"name": "DamagedWall", "active": False, "children": damaged}]}


# ---- enemies -------------------------------------------------------------------------------

def bounds(weights):
    """Cumulative percent bounds for the pick (a draw of 1..100 takes the first bound above it)."""
    total = sum(weights)
    out, acc = [], 0.0
    for w in weights:
        acc += w
        out.append(0 if w <= 0 else int(round(100 * acc / total)))
    last = max(i for i, w in enumerate(weights) if w > 0)
    out[last] = 101
    return out


def simple_enemies(level, refs):
    zone = level.zone
    weights = [0.0] * ENEMY_TEMPLATES
    for i, w0, w1 in zip(zone["roster"], zone["weightsFirst"], zone["weightsLast"]):
        weights[i] = max(0.0, lerp(w0, w1, level.t))
    details = [{"_enemyIndex": zone["roster"][k % len(zone["roster"])], "_enemySpawnPoint": r}
               for k, r in enumerate(refs)]
    return details, bounds(weights)


def creature_entries(level, refs):
    creatures = level.zone["creatures"]
    n_levels = level.table["levelsPerZone"]
    ct = (level.number - creatures["from"]) / max(1, n_levels - creatures["from"])
    # Bulls stay out of the waves: they charge whoever stands nearest, which at a defence post is
    # the player hemmed in by the walls, not the structure the level is about.
    roster = [(v, max(0.0, lerp(w0, w1, ct))) for v, joins, w0, w1 in creatures["roster"]
              if joins <= level.number and not v.startswith(NOT_IN_WAVES)]
    # Each spawn point sends one kind; the kinds share the points by weight.
    total = sum(w for _, w in roster)
    raw = [len(refs) * w / total for _, w in roster]
    counts = [int(math.floor(r)) for r in raw]
    order = sorted(range(len(raw)), key=lambda i: (-(raw[i] - counts[i]), i))
    for i in order[: len(refs) - sum(counts)]:
        counts[i] += 1
    kinds = [roster[i][0] for i, c in enumerate(counts) for _ in range(c)]
    level.rng.shuffle(kinds)
    entries = [{"type": k, "transform": r} for k, r in zip(kinds, refs)]
    return entries, bounds([1.0] * len(entries))


# ---- the level -----------------------------------------------------------------------------

def apply(level):
    doc = level.document
    p = progress(level)
    zone_t = level.zone_index / max(1, len(level.table["zones"]) - 1)
    centre = place_structure(level)
    points = spawn_points(level, centre)
    check_layout(level, centre, points)

    point_nodes, refs = [], []
    for i, (x, z) in enumerate(points):
        name = f"Point_{i + 1:02d}"
        refs.append(f"EnemySpawnPoints/{name}")
        yaw = math.degrees(math.atan2(centre[0] - x, centre[1] - z))
        point_nodes.append({"name": name, "position": [x, 0, z], "rotation": [0, round(yaw, 1), 0]})

    base = doc["components"][0]
    fields = {k: base[k] for k in ("playerSpawnPlace", "levelBoundVolume", "enemySpeedReduction")}
    # Simple enemies all go for the structure (they do not look for the player), so fewer at once.
    limit = int(round(lerp(5, 6, p)))
    wave = (2, int(round(lerp(4, 5, p))))
    interval = round(lerp(5.5, 4.5, p), 1)
    if level.behaviour:
        limit = int(round(lerp(3, 6, p)))
        wave = (int(round(lerp(1, 2, p))), int(round(lerp(3, 4, p))))
        interval = round(lerp(5.0, 3.0, p), 1)
        entries, ranges = creature_entries(level, refs)
        details = []
        behaviour = next(c for c in doc["components"] if c["type"] == "BaseBehaviourLevel")
        behaviour["data"]["allClassEnemies"] = entries
    else:
        details, ranges = simple_enemies(level, refs)
    component = {
        "type": "LevelDefenceStructureChange",
        "_EnemyDetails": details,
        **fields,
        "gameplayType": "DefenceStructure",
        "points": refs if not level.behaviour else [],
        "numbersOfPointsToBeAssign": len(refs) if not level.behaviour else 0,
        "minEnemyIndex": base["minEnemyIndex"],
        "maxEnemyIndex": base["maxEnemyIndex"],
        "_defenceTower": "DefenceStructure",
        "minMaxEnemySpawnCountAtSameTime": list(wave),
        "enemySpawnInterval": interval,
        "enemyGenerateRange": ranges,
        "enemySpawnMaxLimit": limit,
    }
    doc["components"][0] = component

    palette = PALETTES[level.zone_index % len(PALETTES)]
    wall_health = int(round(lerp(120, 240, zone_t), -1))
    player = [centre[0], 0, round(centre[1] - PLAYER_POST, 2)]
    for child in doc["children"]:
        if child["name"] == "PlayerSpawnPlace":
            child["position"] = player
        elif child["name"] == "EnemySpawnPoints":
            child["children"] = point_nodes
    doc["children"].append(structure_node(level, centre, zone_t))
    doc["children"].append({"name": "DefenceWalls",
                            "children": [wall_node(i, centre, palette, wall_health) for i in range(WALL_COUNT)]})
    level.record["defenceStructureBuildTime"] = int(5 * round(lerp(60, 120, p) / 5))
