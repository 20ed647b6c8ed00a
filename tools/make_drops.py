#!/usr/bin/env python3
"""Writes the reward sources of the levels: the wooden crate and the banded sturdy crate (models and
templates), the item pick-up they and the houses drop, and the houses of each zone template (see
drops_houses.py). Crates are put into the levels by tools/levels_crates.py (run by make_levels.py).
Run from anywhere: tools/make_drops.py [--check]"""
import drops_houses
import drops_pictures
from uikit import finish, material, node, write

ITEM_PICTURES = ["coins", "healthkit", "grenade", "energy", "ally"]  # in DroppedItemType order
CRATE_LAYER = 14  # solid for the player and bullets, outside the bot's line-of-sight mask
WOOD = "#9A6A3A"
WOOD_DARK = "#6B4424"
WOOD_LIGHT = "#B98A52"
IRON = "#4A4F55"


def cube(position, scale, slot, rotation=None):
    part = {"mesh": "cube", "position": position, "scale": scale, "slot": slot}
    if rotation:
        part["rotation"] = rotation
    return part


def crate_model(bands):
    """A 1-unit box of planks: the body, a frame on every edge and a diagonal brace on the sides."""
    s = 1.0
    h = s / 2
    parts = [cube([0, h, 0], [s * 0.96, s * 0.96, s * 0.96], 0)]
    frame = 0.12
    for x in (-h + frame / 2, h - frame / 2):  # uprights
        for z in (-h + frame / 2, h - frame / 2):
            parts.append(cube([x, h, z], [frame, s, frame], 1))
    for y in (frame / 2, s - frame / 2):  # rims, top and bottom
        for z in (-h + frame / 2, h - frame / 2):
            parts.append(cube([0, y, z], [s, frame, frame], 1))
        for x in (-h + frame / 2, h - frame / 2):
            parts.append(cube([x, y, 0], [frame, frame, s], 1))
    for z in (-h, h):  # braces on the front and back
        parts.append(cube([0, h, z], [s * 1.2, frame * 0.9, 0.04], 2, [0, 0, 45]))
    for x in (-h, h):
        parts.append(cube([x, h, 0], [0.04, frame * 0.9, s * 1.2], 2, [45, 0, 0]))
    if bands:  # iron straps of the sturdy crate
        for y in (0.3, 0.7):
            parts.append(cube([0, y, 0], [s + 0.03, 0.07, s + 0.03], 3))
    return {"parts": parts}


def splinters():
    """Planks and chips bursting out and falling back: the break of a crate."""
    return node("BreakEffect", [{
        "type": "ParticleSystem",
        "main": {"duration": 0.4, "looping": False, "startLifetime": 1.1, "startSpeed": 5.5, "startSize": 0.16,
                 "startColor": WOOD_LIGHT + "FF", "gravityModifier": 1.4, "maxParticles": 48, "playOnAwake": False},
        "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 26}, {"time": 0.02, "count": 14}]},
        "shape": {"shapeType": "Sphere", "radius": 0.45},
        "colorOverLifetime": {"enabled": True, "startColor": WOOD_LIGHT + "FF", "endColor": WOOD_DARK + "00"},
        "sizeOverLifetime": {"enabled": True, "startMultiplier": 1.2, "endMultiplier": 0.5},
    }], position=[0, 0.5, 0])


def health_bar():
    return node("HealthBar", [{"type": "HealthBar", "imageFill": "HealthBar/Fill"}], [
        node("Back", [{"type": "SpriteRenderer", "color": "#1A1A1ACC", "size": [1.0, 0.14], "billboard": False}]),
        node("Fill", [{"type": "SpriteRenderer", "color": "#E0A030", "size": [0.94, 0.09], "pivot": [0, 0.5],
                       "billboard": False, "sortingOrder": 1}], position=[-0.47, 0, -0.01]),
    ], position=[0, 1.7, 0])


def pickups():
    return [{"template": "templates/weapons/DroppedWeaponAmmo.json", "name": "DroppedWeaponAmmo", "active": False},
            {"template": "templates/props/CrateDroppedItem.json", "name": "CrateDroppedItem", "active": False}]


def crate_template(name, model, max_health, table, bar):
    crate = {"type": "Crate", "maxHealth": max_health, "rewardProbability": table,
             "droppedWeaponAmmo": "DroppedWeaponAmmo", "crateDroppedItem": "CrateDroppedItem",
             "breakEffect": "BreakEffect", "breakSound": "CrateBreak"}
    children = [node("Model", [{"type": "MeshRenderer", "mesh": model, "materials": [
        material(WOOD), material(WOOD_DARK), material(WOOD_LIGHT), material(IRON)]}], scale=[1.2, 1.2, 1.2]),
        splinters()]
    if bar:
        crate["healthBar"] = "HealthBar"
        children.append(health_bar())
    # The box reaches above the planks to the height guns are held at, so a level shot hits it.
    return node(name, [crate, {"type": "BoxCollider", "center": [0, 0.9, 0], "size": [1.2, 1.8, 1.2]}],
                children + pickups(), layer=CRATE_LAYER)


def dropped_item(pictures):
    sprites = [pictures[name] for name in ITEM_PICTURES]
    sparkle = {
        "type": "ParticleSystem",
        "main": {"duration": 0.3, "looping": False, "startLifetime": 0.7, "startSpeed": 3, "startSize": 0.16,
                 "startColor": "#FFF0A0FF", "gravityModifier": -0.4, "maxParticles": 30, "playOnAwake": False},
        "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 22}]},
        "shape": {"shapeType": "Sphere", "radius": 0.4},
        "colorOverLifetime": {"enabled": True, "startColor": "#FFFFFFFF", "endColor": "#60D0FF00"},
        "sizeOverLifetime": {"enabled": True, "startMultiplier": 1, "endMultiplier": 0.3},
    }
    return node("CrateDroppedItem", [
        {"type": "CrateDroppedItem", "spriteItem": "Sprite", "effectCollectAmmo": "CollectEffect",
         "textMesh": "Text", "rewardItemSprite": sprites, "collectSound": "ItemCollect"},
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.7, 0], "size": [1.2, 1.4, 1.2]},
    ], [
        # A soft glow on the ground marks the item among the props.
        node("Glow", [{"type": "SpriteRenderer", "sprite": pictures["glow"], "color": "#FFE08AB0", "size": [1.4, 1.4],
                       "billboard": False}], position=[0, 0.03, 0], rotation=[90, 0, 0]),
        node("Sprite", [{"type": "SpriteRenderer", "sprite": sprites[0], "size": [0.9, 0.9], "billboard": False,
                         "sortingOrder": 2}], position=[0, 1.0, 0]),
        node("Text", [{"type": "TextMesh", "text": "+1", "size": 0.6, "color": "#FFE040FF", "alignment": "Center"}],
             active=False),
        node("CollectEffect", [sparkle], position=[0, 0.7, 0]),
    ], active=False)


# Cumulative percentages by reward index: ammunition, coins, health kit, grenade, energy, ally.
CRATE_TABLE = [40, 60, 75, 90, 95, 100]
STURDY_TABLE = [30, 55, 72, 88, 94, 100]


def main():
    pictures = drops_pictures.write_all(drops_houses.write_binary)
    write("models/props/Crate.json", crate_model(False))
    write("models/props/CrateSturdy.json", crate_model(True))
    write("templates/props/Crate.json", crate_template("Crate", "models/props/Crate.json", 1, CRATE_TABLE, False))
    write("templates/props/CrateSturdy.json",
          crate_template("CrateSturdy", "models/props/CrateSturdy.json", 60, STURDY_TABLE, True))
    write("templates/props/CrateDroppedItem.json", dropped_item(pictures))
    drops_houses.write_all()
    finish()


if __name__ == "__main__":
    main()
