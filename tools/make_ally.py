#!/usr/bin/env python3
"""Writes the ally soldier the defence levels place: its body (the player's soldier in the ally
colours with a wide helmet, and a glowing ring at its feet so it reads at a glance from the game's
high camera), its animator (idle, aim, a recoil on "Shoot"), its shot sound and its template; and
the ally-count popup shown before a defence level.
Run from anywhere: tools/make_ally.py"""
from make_mainmenu import call, popup, title
from uikit import *

TEMPLATE = "templates/allies/NPCCharacterAI.json"
MODEL = "models/allies/AllySoldier.json"
ANIMATOR = "animators/Ally.json"
SOUND = "audio/ally.json"
VIEW = "NpcComfirmationView"

# Slots of the ally body: suit, vest, boots and straps, skin, visor, helmet.
SUIT = "#2D6CF0"
VEST = "#17284D"
DARK = "#1C2420"
SKIN = "#C98D64"
VISOR = {"color": "#B9FF9E", "emission": "#5CFF4AFF"}
HELMET = "#FFD23F"
RING = "#4DFF6A"
HELMET_SLOT = 5


def ally_model():
    """The soldier's parts with its helmet moved to a slot of its own and made wider, plus a brim
    and a crest stripe that stand out from above."""
    parts = read("models/player/Soldier.json")["parts"]
    body = []
    for p in parts:
        p = dict(p)
        if p["mesh"] == "sphere" and p["position"] == [0, 1.62, -0.01]:
            p["slot"] = HELMET_SLOT
            p["scale"] = [0.42, 0.32, 0.44]
        body.append(p)
    body += [
        {"mesh": "cylinder", "position": [0, 1.6, 0.0], "scale": [0.5, 0.03, 0.52], "slot": HELMET_SLOT},
        {"mesh": "cube", "position": [0, 1.74, -0.01], "scale": [0.08, 0.05, 0.4], "slot": 1},
    ]
    return {"parts": body}


def animator():
    return {
        "parameters": [{"name": "Aim", "type": "bool", "default": False},
                       {"name": "Shoot", "type": "trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            {"name": "Idle", "length": 2.0, "loop": True, "pose": {"type": "bob", "amplitude": 0.03}},
            {"name": "Aim", "length": 1.2, "loop": True, "pose": {"type": "bob", "amplitude": 0.01}},
            {"name": "Shoot", "length": 0.22, "pose": {"type": "hit", "amplitude": 0.07, "angle": 4}}],
            "transitions": [
                {"from": "Idle", "to": "Aim", "duration": 0.1, "conditions": [{"parameter": "Aim", "mode": "If"}]},
                {"from": "Aim", "to": "Idle", "duration": 0.25,
                 "conditions": [{"parameter": "Aim", "mode": "IfNot"}]},
                {"from": "Any State", "to": "Shoot", "duration": 0.02, "canTransitionToSelf": True,
                 "conditions": [{"parameter": "Shoot", "mode": "If"}]},
                {"from": "Shoot", "to": "Aim", "hasExitTime": True, "exitTime": 1, "duration": 0.05}]}]}


def shot_sound():
    """A short, dry rifle crack, lighter than the player's so the two are told apart in a fight."""
    return {"items": [{"name": "AllyRifleFire", "volume": 0.55, "layers": [
        {"instrument": "gunshot", "duration": 0.08, "gain": 0.7,
         "filter": {"type": "bandpass", "cutoff": 4200, "cutoffEnd": 1600, "q": 1.1}},
        {"wave": "square", "freq": 260, "glideTo": 120, "duration": 0.05, "gain": 0.22,
         "adsr": [0.0005, 0.02, 0.2, 0.02]}]}]}


def mesh(name, model, materials, position=(0, 0, 0), scale=None, rotation=None, cast_shadows=True):
    n = {"name": name, "position": list(position),
         "components": [{"type": "MeshRenderer", "mesh": model, "materials": materials}]}
    if scale:
        n["scale"] = list(scale)
    if rotation:
        n["rotation"] = list(rotation)
    if not cast_shadows:
        n["components"][0]["castShadows"] = False
    return n


def muzzle():
    return {"name": "Muzzle", "components": [{"type": "ParticleSystem", "main": {
        "duration": 0.08, "looping": False, "startLifetime": 0.07, "startSpeed": 1.5, "startSize": 0.26,
        "startColor": "#FFE89AFF", "maxParticles": 12, "playOnAwake": False},
        "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 7}]},
        "shape": {"shapeType": "Cone", "angle": 20, "radius": 0.02},
        "colorOverLifetime": {"enabled": True, "startColor": "#FFF6C8FF", "endColor": "#FFA02000"},
        "sizeOverLifetime": {"enabled": True, "startMultiplier": 1, "endMultiplier": 0.3}}]}


def health_bar():
    return {"name": "HealthBar", "position": [0, 2.25, 0], "components": [{"type": "HealthBar", "imageFill": "HealthBar/Fill"}],
            "children": [
                {"name": "Back", "components": [{"type": "SpriteRenderer", "color": "#1A1A1ACC", "size": [1.0, 0.15],
                                                 "billboard": False}]},
                {"name": "Fill", "position": [-0.47, 0, -0.01],
                 "components": [{"type": "SpriteRenderer", "color": RING, "size": [0.94, 0.09], "pivot": [0, 0.5],
                                 "billboard": False, "sortingOrder": 1}]}]}


def marker_ring():
    """A flat glowing disc under the feet with a darker middle: a ring from above."""
    glow = material(RING + "90", RING + "FF", transparent=True)
    middle = material("#0B1A0ECC", transparent=True)
    return {"name": "Marker", "position": [0, 0.03, 0], "children": [
        mesh("Ring", "cylinder", [glow], scale=(1.25, 0.004, 1.25), cast_shadows=False),
        mesh("Middle", "cylinder", [middle], position=(0, 0.004, 0), scale=(1.0, 0.004, 1.0), cast_shadows=False)]}


def ally_template():
    body_materials = [{"color": SUIT}, {"color": VEST}, {"color": DARK}, {"color": SKIN}, VISOR, {"color": HELMET}]
    rifle = mesh("Rifle", "models/weapons/Ak47.json", [{"color": "#2A2D30"}, {"color": "#5B4A2E"}, {"color": "#1E2022"}],
                 position=(0.31, 1.05, 0.42))
    rifle["children"] = [{"name": "FirePoint", "position": [0, 0.05, 0.76], "children": [muzzle()]}]
    body = mesh("Body", MODEL, body_materials)
    body["children"] = [rifle]
    return {
        "name": "NPCCharacterAI", "tag": "Player", "layer": 8,
        "components": [
            {"type": "CapsuleCollider", "radius": 0.38, "height": 1.8, "center": [0, 0.9, 0]},
            {"type": "NPCCharacterAI", "characterController": ".", "animator": "Animation", "maxHealth": 300,
             "_detectRadius": 14, "_layerMask": 1 << 9 | 1 << 13, "sightHeight": 1.0, "healthBar": "HealthBar",
             "bulletDamage": 12, "bulletSpeed": 40, "fireRate": 0.5,
             "firePoint": "Animation/Body/Rifle/FirePoint",
             "muzzleEffect": "Animation/Body/Rifle/FirePoint/Muzzle", "bulletPool": "BulletPool", "sfx": "."},
            {"type": "WeaponSfx", "fire": "AllyRifleFire"}],
        "children": [
            {"name": "Animation", "components": [{"type": "Animator", "controller": ANIMATOR}], "children": [body]},
            marker_ring(),
            {"template": "templates/enemies/ContactShadow.json", "name": "ContactShadow",
             "components": [{"type": "ContactShadow", "body": "Animation/Body"}]},
            health_bar(),
            {"name": "BulletPool", "components": [{"type": "BulletPool", "_prefebs": "templates/weapons/bullets/Tracer.json",
                                                   "ammountToPool": 12}]}]}


def npc_confirmation_view():
    caption = label("Caption", "How many allies come along?",
                    rect((0.5, 1), pivot=(0.5, 1), pos=(0, -104), size=(520, 40)), size=22, color=TEXT)
    hint = label("Hint", "Allies stand by the structure and shoot at the creatures.\nAn ally that falls is lost.",
                 rect((0.5, 0.5), pos=(0, -34), size=(520, 60)), size=17, color=MUTED)
    drop = node("DropDown", [rect((0.5, 0.5), pos=(0, 34), size=(200, 56)),
                             image("#F4F1EA", "rounded_rect", "Sliced"),
                             {"type": "Dropdown", "captionText": "Panel/DropDown/Label", "itemHeight": 40,
                              "itemFontSize": 22}],
                [label("Label", "0", stretch(10), size=26, bold=True, color=INK),
                 dict(node("Arrow", [rect((1, 0.5), pos=(-26, 0), size=(22, 22)),
                                     image(INK, "arrow", raycastTarget=False)]), rotation=[0, 0, -90])])
    badge = node("Ally", [rect((0.5, 0.5), pos=(-170, 34), size=(84, 84)),
                          image("#FFFFFF", "item_npccharacter", raycastTarget=False)])
    shop = button("ShopButton", "SHOP", rect((0.5, 0), pivot=(0.5, 0), pos=(-130, 28), size=(220, 68)), "#2E9E4F",
                  call(VIEW, "OnShopButtonClick"), caption_size=24)
    ok = button("OkButtono", "OK", rect((0.5, 0), pivot=(0.5, 0), pos=(130, 28), size=(220, 68)), ACCENT,
                call(VIEW, "OnOkButtonoClick"), caption_size=24)
    children = title("Allies", 22, GOLD) + [caption, badge, drop, hint, shop, ok]
    return popup(VIEW, {"type": VIEW, "dropDown": "Panel/DropDown"}, (620, 400), children)


if __name__ == "__main__":
    write(MODEL, ally_model())
    write(ANIMATOR, animator())
    write(SOUND, shot_sound())
    write(TEMPLATE, ally_template())
    write("templates/ui/%s.json" % VIEW, npc_confirmation_view())
    finish()
