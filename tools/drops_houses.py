"""The houses of the zone templates, written by make_drops.py: a one-room building with a doorway
facing the player's start, a roof that fades while the player is inside (the House component) and
two spots where its reward is put. Each zone gets two houses of its own look, placed on open ground
clear of every prop and sub-part, so the navigation mesh and the level layout both see their walls.
The roof pictures are small PNG tiles drawn here; the roof's material stays white so the fade only
changes its alpha."""
import math
import os
import random
import struct
import zlib

import make_levels
from uikit import CHECK, ROOT, _checked, _differing, read, write

ZONES = 5
HOUSES_NODE = "Houses"
WALL_LAYER = 13  # with the props: bullets stop at it and it blocks sight
HALF = 3.0       # half the outer width of a house
WALL_H = 2.8
WALL_T = 0.3
DOOR_HALF = 1.1
SEED = 20240611
# A zone whose first draw put a house where a level's play goes (a rescue's way home) draws again.
PLACEMENT_DRAW = {5: ":3"}

# Per zone: (name, wall, trim, floor, roof texture, roof design, reward table)
LOOKS = {
    1: ("Farmhouse", "#C9A27A", "#7A5634", "#8C6A48", "roof_terracotta", "gable", [35, 55, 75, 90, 97, 100]),
    2: ("Lodge", "#8E6B4E", "#E8EEF2", "#6E5440", "roof_snow", "gable", [30, 50, 72, 88, 96, 100]),
    3: ("Workshop", "#6B625C", "#B0512A", "#4A4440", "roof_iron", "flat", [40, 55, 75, 90, 96, 100]),
    4: ("Stilt Hut", "#6E7A4E", "#3F3A26", "#5A4A30", "roof_thatch", "gable", [30, 50, 70, 86, 95, 100]),
    5: ("Watch Post", "#4C4660", "#A890E0", "#2E2A3A", "roof_slate", "flat", [35, 50, 70, 86, 94, 100]),
}

# Roof tiles: (base colour, line colour, rows, stagger)
TILES = {
    "roof_terracotta": ((0xB5, 0x52, 0x32), (0x7A, 0x30, 0x1C), 8, True),
    "roof_snow": ((0xEE, 0xF3, 0xF8), (0xB8, 0xC6, 0xD4), 6, False),
    "roof_iron": ((0x7C, 0x80, 0x86), (0x4E, 0x52, 0x58), 10, False),
    "roof_thatch": ((0xA8, 0x8A, 0x4A), (0x70, 0x5A, 0x2C), 12, True),
    "roof_slate": ((0x4A, 0x4E, 0x66), (0x2C, 0x2E, 0x40), 8, True),
}


# ---- roof pictures ---------------------------------------------------------------------------

def tile_pixels(base, line, rows, stagger, size=64):
    rng = random.Random(f"{SEED}:{base}")
    pixels = []
    row_h = size // rows
    for y in range(size):
        row = y // row_h
        for x in range(size):
            cols = rows // 2 or 1
            col_w = size // cols
            offset = col_w // 2 if stagger and row % 2 else 0
            edge = y % row_h == 0 or (x + offset) % col_w == 0
            shade = 1.0 - 0.18 * (y % row_h) / row_h  # each course darker toward its lower edge
            c = line if edge else tuple(int(v * shade) for v in base)
            jitter = rng.randint(-6, 6)
            pixels.append(tuple(max(0, min(255, v + jitter)) for v in c))
    return pixels


def png_bytes(pixels, size=64):
    raw = b"".join(b"\x00" + bytes(v for p in pixels[y * size:(y + 1) * size] for v in p) for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def write_binary(relative_path, data):
    path = os.path.join(ROOT, "assets", relative_path)
    if CHECK:
        _checked.append(relative_path)
        if not os.path.exists(path) or open(path, "rb").read() != data:
            _differing.append(relative_path)
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# ---- one house -------------------------------------------------------------------------------

def box(name, position, scale, color, solid=True, rotation=None, transparent=False, texture=None):
    mat = {"color": color}
    if transparent:
        mat["renderMode"] = "Transparent"
    if texture:
        mat["texture"] = texture
        mat["mainTextureScale"] = [3, 3]
    n = {"name": name, "position": [round(v, 3) for v in position], "scale": [round(v, 3) for v in scale],
         "components": [{"type": "MeshRenderer", "mesh": "cube", "materials": [mat]}]}
    if rotation:
        n["rotation"] = rotation
    if solid:
        n["layer"] = WALL_LAYER
        n["components"].append({"type": "BoxCollider", "size": [1, 1, 1]})
    return n


def walls(wall, trim):
    y = WALL_H / 2
    side = HALF - WALL_T / 2
    front_w = HALF - DOOR_HALF
    front_x = DOOR_HALF + front_w / 2
    nodes = [
        box("Wall_Back", [0, y, side], [2 * HALF, WALL_H, WALL_T], wall),
        box("Wall_Left", [-side, y, 0], [WALL_T, WALL_H, 2 * HALF - 2 * WALL_T], wall),
        box("Wall_Right", [side, y, 0], [WALL_T, WALL_H, 2 * HALF - 2 * WALL_T], wall),
        box("Wall_FrontLeft", [-front_x, y, -side], [front_w, WALL_H, WALL_T], wall),
        box("Wall_FrontRight", [front_x, y, -side], [front_w, WALL_H, WALL_T], wall),
        box("Lintel", [0, WALL_H - 0.35, -side], [2 * DOOR_HALF, 0.7, WALL_T], wall, solid=False),
        box("DoorFrame_L", [-DOOR_HALF, y - 0.35, -side - 0.05], [0.12, WALL_H - 0.7, WALL_T + 0.1], trim, solid=False),
        box("DoorFrame_R", [DOOR_HALF, y - 0.35, -side - 0.05], [0.12, WALL_H - 0.7, WALL_T + 0.1], trim, solid=False),
        box("Window_L", [-side - 0.02, 1.6, 0.6], [WALL_T + 0.06, 0.8, 1.1], "#1E2630", solid=False),
        box("Window_R", [side + 0.02, 1.6, 0.6], [WALL_T + 0.06, 0.8, 1.1], "#1E2630", solid=False),
        box("Window_Back", [-1.2, 1.6, side + 0.02], [1.1, 0.8, WALL_T + 0.06], "#1E2630", solid=False),
    ]
    # A band along the top of the walls (the room stays open to the faded roof).
    for name, pos, scale in (("Trim_Back", [0, WALL_H + 0.05, side], [2 * HALF + 0.1, 0.1, WALL_T + 0.1]),
                             ("Trim_Front", [0, WALL_H + 0.05, -side], [2 * HALF + 0.1, 0.1, WALL_T + 0.1]),
                             ("Trim_Left", [-side, WALL_H + 0.05, 0], [WALL_T + 0.1, 0.1, 2 * HALF + 0.1]),
                             ("Trim_Right", [side, WALL_H + 0.05, 0], [WALL_T + 0.1, 0.1, 2 * HALF + 0.1])):
        nodes.append(box(name, pos, scale, trim, solid=False))
    return nodes


def roof(design, texture):
    tex = f"textures/{texture}.png"
    white = "#FFFFFFFF"
    if design == "gable":
        pitch = 28
        run = HALF + 0.35
        slope = run / math.cos(math.radians(pitch))
        rise = run * math.tan(math.radians(pitch))
        parts = [
            box("Roof_Left", [-run / 2, WALL_H + 0.1 + rise / 2, 0], [slope, 0.16, 2 * HALF + 0.7], white,
                solid=False, rotation=[0, 0, -pitch], transparent=True, texture=tex),
            box("Roof_Right", [run / 2, WALL_H + 0.1 + rise / 2, 0], [slope, 0.16, 2 * HALF + 0.7], white,
                solid=False, rotation=[0, 0, pitch], transparent=True, texture=tex),
        ]
    else:
        parts = [box("Roof_Slab", [0, WALL_H + 0.2, 0], [2 * HALF + 0.5, 0.2, 2 * HALF + 0.5], white, solid=False,
                     transparent=True, texture=tex),
                 box("Roof_Vent", [1.1, WALL_H + 0.55, 0.9], [0.9, 0.5, 0.9], white, solid=False,
                     transparent=True, texture=tex)]
    return {"name": "Roof", "children": parts}


def house(zone, index, x, z):
    name, wall, trim, floor, texture, design, table = LOOKS[zone]
    roof_node = roof(design, texture)
    at = f"{HOUSES_NODE}/House_{index}/"  # references are paths from the zone's root
    roof_paths = [f"{at}Roof/{p['name']}" for p in roof_node["children"]]
    spots = [{"name": "Spot_1", "position": [-1.3, 0, 1.2]}, {"name": "Spot_2", "position": [1.3, 0, 1.2]}]
    return {
        "name": f"House_{index}", "position": [round(x, 2), 0, round(z, 2)],
        "components": [
            {"type": "House", "houseName": f"{name} {zone}-{index}", "roofMaterial": roof_paths, "targetAlpha": 0.15,
             "rewardSpawnPoint": [f"{at}RewardSpots/Spot_1", f"{at}RewardSpots/Spot_2"], "rewardProbability": table,
             "droppedWeaponAmmo": f"{at}DroppedWeaponAmmo", "crateDroppedItem": f"{at}CrateDroppedItem"},
            # The room inside the walls: entering it is entering the house.
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1.2, 0.1],
             "size": [2 * HALF - 2 * WALL_T - 0.2, 2.4, 2 * HALF - 2 * WALL_T - 0.4]},
        ],
        "children": [box("Floor", [0, 0.02, 0], [2 * HALF - 0.1, 0.04, 2 * HALF - 0.1], floor, solid=False)]
        + walls(wall, trim) + [roof_node, {"name": "RewardSpots", "children": spots},
                               {"template": "templates/weapons/DroppedWeaponAmmo.json", "name": "DroppedWeaponAmmo",
                                "active": False},
                               {"template": "templates/props/CrateDroppedItem.json", "name": "CrateDroppedItem",
                                "active": False}],
    }


# ---- placement -------------------------------------------------------------------------------

def zone_rects(doc):
    """Every prop footprint of the zone, all sub-parts included, the houses left out."""
    layout = make_levels.ZoneLayout.__new__(make_levels.ZoneLayout)
    layout.half, layout.base, layout.parts = None, [], {}
    sub_paths = next(c for c in doc["components"] if c["type"] == "ZoneDetails")["zoneSubParts"]
    stripped = dict(doc, children=[c for c in doc["children"] if c.get("name") != HOUSES_NODE])
    layout._walk(stripped, (0.0, 0.0, 0.0), "", sub_paths, None)
    return layout.half, layout.blockers(range(len(sub_paths)))


def place(zone, doc, count=2):
    half, rects = zone_rects(doc)
    player = (0.0, -(half - 8))  # where make_levels puts the player's start
    limit = half - HALF - 6
    rng = random.Random(f"{SEED}:houses:{zone}{PLACEMENT_DRAW.get(zone, '')}")
    chosen = []
    for _ in range(4000):
        if len(chosen) == count:
            break
        x, z = rng.uniform(-limit, limit), rng.uniform(-limit, limit)
        d = math.hypot(x - player[0], z - player[1])
        if d < 16 or d > 2 * half - 14:
            continue
        if abs(x - player[0]) < HALF + 7:
            continue  # the way straight ahead from the start stays open ground
        clear = all(r[2] < x - HALF - 2.5 or r[0] > x + HALF + 2.5 or r[3] < z - HALF - 2.5 or r[1] > z + HALF + 2.5
                    for r in rects)
        # The doorway (toward -z) needs room to walk in.
        door = all(not (r[0] - 1 < x < r[2] + 1 and r[1] - 1 < z - HALF - 3 < r[3] + 1) for r in rects)
        if clear and door and all(math.hypot(x - a, z - b) >= 24 for a, b in chosen):
            chosen.append((x, z))
    if len(chosen) < count:
        raise SystemExit(f"make_drops: zone {zone} has no open ground for {count} houses")
    return chosen


def write_all():
    for texture, (base, line, rows, stagger) in TILES.items():
        write_binary(f"textures/{texture}.png", png_bytes(tile_pixels(base, line, rows, stagger)))
    for zone in range(1, ZONES + 1):
        path = f"templates/zones/Zone_{zone}.json"
        doc = read(path)
        spots = place(zone, doc)
        houses = {"name": HOUSES_NODE, "children": [house(zone, i + 1, x, z) for i, (x, z) in enumerate(spots)]}
        doc["children"] = [c for c in doc["children"] if c.get("name") != HOUSES_NODE] + [houses]
        write(path, doc)
