#!/usr/bin/env python3
"""Writes the zone overview's live previews: one small diorama per zone
(assets/templates/zones/preview/ZonePreview_1.json .. _5.json) with ground, landmarks, cover and
weather in the zone's palette, a camera that draws it into the overview's picture and the flight
that camera loops along. Run from anywhere: tools/make_zone_previews.py"""
import math
import random

from uikit import finish, material, write


def prop(name, mesh, pos, scale, color, rot=(0, 0, 0), emission=None, transparent=False, shadows=True):
    return {"name": name, "position": [round(v, 3) for v in pos], "rotation": [round(v, 2) for v in rot],
            "scale": [round(v, 3) for v in scale],
            "components": [{"type": "MeshRenderer", "mesh": mesh, "castShadows": shadows,
                            "materials": [material(color, emission, transparent)]}]}


def group(name, pos, children, rot=(0, 0, 0)):
    return {"name": name, "position": list(pos), "rotation": list(rot), "children": children}


def particles(name, pos, color_a, color_b, rate, lifetime, speed, size, gravity, shape="Sphere", radius=12,
              angle=20, rot=(0, 0, 0)):
    return {"name": name, "position": list(pos), "rotation": list(rot), "components": [{
        "type": "ParticleSystem",
        "main": {"duration": 5, "looping": True, "startLifetime": lifetime, "startSpeed": speed, "startSize": size,
                 "startColor": color_a, "gravityModifier": gravity, "maxParticles": 300, "playOnAwake": True,
                 "simulationSpace": "World"},
        "emission": {"rateOverTime": rate, "bursts": [{"time": 0, "count": int(rate * lifetime * 0.8)}]},
        "shape": {"shapeType": shape, "angle": angle, "radius": radius},
        "colorOverLifetime": {"enabled": True, "startColor": color_a, "endColor": color_b},
        "sizeOverLifetime": {"enabled": True, "startMultiplier": 1, "endMultiplier": 0.3}}]}


def scatter(rng, count, inner, outer):
    """Points on a ring around the centre, so the camera's circle looks across them."""
    for i in range(count):
        a = rng.random() * math.tau
        r = inner + rng.random() * (outer - inner)
        yield i, math.cos(a) * r, math.sin(a) * r


def diorama(index, sky, ground, children, flight, fov=50):
    camera = {"name": "PreviewCamera", "components": [
        {"type": "Camera", "fieldOfView": fov, "nearClipPlane": 0.3, "farClipPlane": 160, "backgroundColor": sky}]}
    base = prop("Ground", "plane", (0, 0, 0), (6, 1, 6), ground, shadows=False)
    return {"name": "ZonePreview_%d" % index, "components": [dict({"type": "ZonePreviewFlight"}, **flight)],
            "children": [camera, base] + children}


# ---- Dustwood Outskirts: dusty desert edge of town, warm sand and rust ------------------------

def dustwood():
    rng = random.Random(11)
    sand, rust, wood, dark_rust = "#D8B07A", "#9C4A2A", "#8A5A3C", "#6E3320"
    kids = []
    for i, x, z in scatter(rng, 9, 14, 26):
        s = 3 + rng.random() * 4
        kids.append(prop("Dune_%d" % i, "sphere", (x, -s * 0.28, z), (s * 1.8, s * 0.6, s), "#C99A5E",
                         rot=(0, rng.random() * 180, 0), shadows=False))
    tower = group("WaterTower", (-6, 0, 5), [
        *[prop("Leg_%d" % i, "cylinder", (dx, 3, dz), (0.25, 3, 0.25), dark_rust)
          for i, (dx, dz) in enumerate([(-1.2, -1.2), (1.2, -1.2), (-1.2, 1.2), (1.2, 1.2)])],
        prop("Tank", "cylinder", (0, 7, 0), (3.4, 1.6, 3.4), rust),
        prop("Roof", "cone", (0, 9.2, 0), (3.8, 1.2, 3.8), dark_rust)])
    shacks = []
    for i, (x, z, r) in enumerate([(5, 4, 15), (8, -3, -20), (-3, -7, 40)]):
        shacks.append(group("Shack_%d" % i, (x, 0, z), [
            prop("Walls", "cube", (0, 1.4, 0), (4, 2.8, 3), wood),
            prop("Roof", "cube", (0, 3.0, 0), (4.6, 0.3, 3.6), rust, rot=(0, 0, 6)),
            prop("Door", "cube", (0, 1, 1.52), (1, 2, 0.06), "#4A2E1E")], rot=(0, r, 0)))
    car = group("RustedCar", (1, 0, -2), [
        prop("Body", "cube", (0, 0.8, 0), (4.2, 1.0, 2), "#8E3B22"),
        prop("Cab", "cube", (-0.4, 1.6, 0), (2, 0.8, 1.8), "#7A3420"),
        *[prop("Wheel_%d" % i, "cylinder", (dx, 0.45, dz), (0.9, 0.15, 0.9), "#2A2220", rot=(90, 0, 0))
          for i, (dx, dz) in enumerate([(-1.4, -1.05), (1.4, -1.05), (-1.4, 1.05), (1.4, 1.05)])]], rot=(0, 30, 0))
    cover = [prop("Sandbag_%d" % i, "capsule", (-1 + i * 1.1, 0.35, 3.2), (0.7, 0.5, 0.7), "#B89468",
                  rot=(0, 0, 90)) for i in range(4)]
    cover += [prop("Barrel_%d" % i, "cylinder", (x, 0.6, z), (0.8, 0.6, 0.8), "#A0432A")
              for i, (x, z) in enumerate([(3.5, -0.5), (4.3, 0.2), (-4, -2.5)])]
    cacti = []
    for i, x, z in scatter(rng, 6, 8, 13):
        h = 1.5 + rng.random() * 1.5
        cacti.append(group("Cactus_%d" % i, (x, 0, z), [
            prop("Stem", "capsule", (0, h / 2, 0), (0.5, h / 2, 0.5), "#5E7F3E"),
            prop("Arm", "capsule", (0.45, h * 0.6, 0), (0.3, 0.5, 0.3), "#5E7F3E", rot=(0, 0, -30))]))
    fence = [prop("Post_%d" % i, "cube", (-10 + i * 1.6, 0.6, -9 + i * 0.3), (0.2, 1.2, 0.2), wood)
             for i in range(9)]
    dust = particles("Dust", (0, 1.5, 0), "#F0D9A880", "#E8CFA000", 18, 6, 0.6, 0.5, -0.02, radius=14)
    return diorama(1, "#E9C38F", sand, [tower, car, dust] + shacks + cover + cacti + fence + kids[:9],
                   {"radius": 17, "height": 7, "heightSwing": 1.5, "radiusSwing": 2, "lookHeight": 1.5,
                    "loopSeconds": 36, "startAngle": 200, "arc": 360})


# ---- Frostveil Pass: snow, ice and pines --------------------------------------------------------

def pine(name, x, z, h):
    return group(name, (x, 0, z), [
        prop("Trunk", "cylinder", (0, h * 0.15, 0), (0.35, h * 0.15, 0.35), "#5B4032"),
        prop("Low", "cone", (0, h * 0.45, 0), (h * 0.55, h * 0.35, h * 0.55), "#2F5D4A"),
        prop("Mid", "cone", (0, h * 0.7, 0), (h * 0.42, h * 0.3, h * 0.42), "#356B54"),
        prop("Cap", "cone", (0, h * 0.92, 0), (h * 0.25, h * 0.18, h * 0.25), "#F2F7FA")])


def frostveil():
    rng = random.Random(23)
    kids = [pine("Pine_%d" % i, x, z, 3 + rng.random() * 3) for i, x, z in scatter(rng, 16, 7, 22)]
    for i, x, z in scatter(rng, 7, 3, 12):
        s = 0.8 + rng.random() * 1.4
        kids.append(prop("Ice_%d" % i, "cube", (x, s * 0.4, z), (s, s * 1.4, s * 0.8), "#9FD3F0",
                         rot=(rng.random() * 30, rng.random() * 90, rng.random() * 25), emission="#10283A"))
    for i, x, z in scatter(rng, 8, 10, 24):
        s = 3 + rng.random() * 3
        kids.append(prop("Drift_%d" % i, "sphere", (x, -s * 0.3, z), (s * 1.6, s * 0.7, s), "#F4F8FB",
                         shadows=False))
    peaks = [prop("Peak_%d" % i, "cone", (math.cos(a) * 28, 5, math.sin(a) * 28), (10, 11, 10), "#C9D8E4")
             for i, a in enumerate([0.4, 1.3, 2.2, 3.6, 4.5, 5.4])]
    lake = prop("FrozenLake", "cylinder", (2, 0.03, -3), (7, 0.03, 5), "#BFE6FFC0", transparent=True,
                emission="#0A2030", shadows=False)
    cabin = group("Cabin", (-5, 0, 3), [
        prop("Walls", "cube", (0, 1.3, 0), (4, 2.6, 3.2), "#6B4A36"),
        prop("Roof", "cone", (0, 3.3, 0), (3.4, 1.4, 3.0), "#F2F7FA", rot=(0, 45, 0)),
        prop("Window", "cube", (0, 1.4, 1.62), (0.9, 0.7, 0.05), "#FFD98A", emission="#C08A30")], rot=(0, -25, 0))
    crates = [prop("Crate_%d" % i, "cube", (x, 0.45 + y, z), (0.9, 0.9, 0.9), "#7E6A52", rot=(0, r, 0))
              for i, (x, y, z, r) in enumerate([(3, 0, 3, 10), (3.9, 0, 3.2, -8), (3.4, 0.9, 3.1, 25), (-1, 0, -6, 40)])]
    snow = particles("Snowfall", (0, 12, 0), "#FFFFFFE0", "#FFFFFF40", 40, 8, 0.3, 0.14, 0.06, radius=16)
    return diorama(2, "#B8D4EA", "#E8F0F6", [lake, cabin, snow] + kids + peaks + crates,
                   {"radius": 15, "height": 8, "heightSwing": 2, "radiusSwing": 3, "lookHeight": 1.5,
                    "loopSeconds": 30, "startAngle": 150, "arc": 210})


# ---- Ashen Foundry: dark industry, embers and steel ---------------------------------------------

def ashen_foundry():
    rng = random.Random(37)
    steel, dark, ember = "#5C6470", "#34363C", "#FF5A1A"
    stacks = []
    for i, (x, z, h) in enumerate([(-7, 6, 12), (-3, 8, 15), (2, 7, 11)]):
        stacks.append(group("Smokestack_%d" % i, (x, 0, z), [
            prop("Stack", "cylinder", (0, h / 2, 0), (1.6, h / 2, 1.6), dark),
            prop("Band", "cylinder", (0, h * 0.7, 0), (1.75, 0.15, 1.75), "#8A3A1E"),
            prop("Glow", "cylinder", (0, h + 0.05, 0), (1.3, 0.1, 1.3), "#FF7A2A", emission="#FF4A00")]))
    furnace = group("Furnace", (5, 0, 1), [
        prop("Body", "cube", (0, 2.5, 0), (5, 5, 4), "#3E4047"),
        prop("Mouth", "cube", (0, 1.6, 2.02), (2.4, 1.8, 0.05), "#FFB040", emission="#FF6A00"),
        prop("Hood", "cone", (0, 5.8, 0), (4, 1.6, 3.4), dark)], rot=(0, -30, 0))
    channel = prop("MoltenChannel", "cube", (-1, 0.06, -1), (14, 0.12, 1.2), "#FF8A2A", emission="#FF4A00",
                   rot=(0, 20, 0), shadows=False)
    pipes = [prop("Pipe_%d" % i, "cylinder", (-2 + i * 0.2, 3 + i * 1.1, 4 - i), (0.5, 7, 0.5), "#6E7681",
                  rot=(0, 70 + i * 10, 90)) for i in range(3)]
    plates = [prop("Plate_%d" % i, "cube", (x, 0.05, z), (3.6, 0.1, 3.6), "#44484F", rot=(0, rng.random() * 10, 0),
                   shadows=False) for i, x, z in scatter(rng, 10, 2, 14)]
    crates = [prop("SteelCrate_%d" % i, "cube", (x, 0.6 + y, z), (1.2, 1.2, 1.2), steel, rot=(0, r, 0))
              for i, (x, y, z, r) in enumerate([(-4, 0, -4, 5), (-2.8, 0, -4.3, -12), (-3.4, 1.2, -4.1, 30),
                                                (3, 0, -5, 18), (8, 0, -3, -25)])]
    girders = [prop("Girder_%d" % i, "cube", (-9 + i * 4, 4, -8), (0.4, 8, 0.4), "#4A4E55") for i in range(5)]
    girders.append(prop("Beam", "cube", (-1, 8, -8), (17, 0.5, 0.5), "#4A4E55"))
    embers = particles("Embers", (5, 1, 3), "#FFB040", "#FF300000", 30, 3.5, 2.5, 0.12, -0.15, shape="Cone",
                       radius=1.2, angle=35, rot=(-90, 0, 0))
    sparks = particles("StackSparks", (-3, 15.2, 8), "#FF8A3D", "#60202000", 14, 3, 1.5, 0.2, -0.05, shape="Cone",
                       radius=1, angle=25, rot=(-90, 0, 0))
    return diorama(3, "#1A1516", "#2A2A2E", [furnace, channel, embers, sparks] + stacks + pipes + plates + crates
                   + girders,
                   {"radius": 16, "height": 6, "heightSwing": 1, "radiusSwing": 2, "lookHeight": 2.5,
                    "loopSeconds": 34, "startAngle": 160, "arc": 200})


# ---- Marrow Swamp: murky greens, dead trees, fog -------------------------------------------------

def dead_tree(name, rng, x, z):
    h = 4 + rng.random() * 3
    lean = rng.random() * 14 - 7
    branches = [prop("Branch_%d" % b, "cylinder", (0, h * (0.55 + b * 0.15), 0), (0.16, h * 0.22, 0.16), "#3B3226",
                     rot=(0, b * 120 + rng.random() * 40, 50 + rng.random() * 20)) for b in range(3)]
    return group(name, (x, 0, z), [prop("Trunk", "cylinder", (0, h / 2, 0), (0.45, h / 2, 0.45), "#3B3226")]
                 + branches, rot=(lean, rng.random() * 360, 0))


def marrow_swamp():
    rng = random.Random(53)
    trees = [dead_tree("DeadTree_%d" % i, rng, x, z) for i, x, z in scatter(rng, 12, 5, 20)]
    pools = [prop("Pool_%d" % i, "cylinder", (x, 0.03, z), (3 + rng.random() * 3, 0.03, 2 + rng.random() * 2),
                  "#24362EE8", transparent=True, emission="#051008", shadows=False)
             for i, x, z in scatter(rng, 6, 1, 12)]
    reeds = [prop("Reed_%d" % i, "cylinder", (x, 0.6, z), (0.06, 0.6 + rng.random() * 0.4, 0.06), "#5E6B3A",
                  rot=(rng.random() * 20 - 10, 0, rng.random() * 20 - 10), shadows=False)
             for i, x, z in scatter(rng, 40, 2, 14)]
    ruins = group("Ruin", (-3, 0, -4), [
        prop("Wall", "cube", (0, 1.2, 0), (4, 2.4, 0.6), "#4E5548"),
        prop("Broken", "cube", (2.6, 0.6, 0.4), (1.2, 1.2, 0.6), "#474D42", rot=(0, 20, 12)),
        prop("Moss", "cube", (0, 2.45, 0), (4.1, 0.12, 0.7), "#3F5A32")], rot=(0, 35, 0))
    hut = group("StiltHut", (5, 0, 4), [
        *[prop("Stilt_%d" % i, "cylinder", (dx, 0.9, dz), (0.18, 0.9, 0.18), "#3B3226")
          for i, (dx, dz) in enumerate([(-1.3, -1), (1.3, -1), (-1.3, 1), (1.3, 1)])],
        prop("Floor", "cube", (0, 1.9, 0), (3.2, 0.2, 2.6), "#4A3C2C"),
        prop("Walls", "cube", (0, 2.9, 0), (2.8, 1.8, 2.2), "#5A4A36"),
        prop("Roof", "cone", (0, 4.3, 0), (2.6, 1.2, 2.2), "#3F4A2E"),
        prop("Lamp", "sphere", (1.5, 2.6, 1.2), (0.3, 0.3, 0.3), "#E8F27A", emission="#A0B030")])
    logs = [prop("Log_%d" % i, "capsule", (x, 0.3, z), (0.5, 1.4, 0.5), "#4A3C2C", rot=(90, rng.random() * 180, 0))
            for i, (x, z) in enumerate([(1, 2.5), (-6, 1), (2, -7)])]
    fog = [prop("Fog_%d" % i, "sphere", (x, 0.8, z), (9, 1.2, 7), "#A8BFA530", transparent=True, shadows=False)
           for i, x, z in scatter(rng, 8, 3, 16)]
    flies = particles("Fireflies", (0, 1.5, 0), "#D8F27AE0", "#90B03000", 10, 5, 0.4, 0.12, -0.01, radius=10)
    return diorama(4, "#3E4F45", "#33432F", [ruins, hut, flies] + trees + pools + reeds + logs + fog,
                   {"radius": 14, "height": 5, "heightSwing": 1, "radiusSwing": 2.5, "lookHeight": 1.5,
                    "loopSeconds": 40, "startAngle": 0, "arc": 360}, fov=55)


# ---- Obsidian Citadel: black glass, purple glow, ramparts ---------------------------------------

def obsidian_citadel():
    rng = random.Random(71)
    glass, dark, glow = "#15121C", "#0B0A10", "#B266FF"
    walls, merlons = [], []
    for i in range(8):
        a = i * math.tau / 8
        x, z = math.cos(a) * 11, math.sin(a) * 11
        walls.append(prop("Rampart_%d" % i, "cube", (x, 2, z), (8.6, 4, 1.4), dark, rot=(0, -math.degrees(a) + 90, 0)))
        for m in range(4):
            t = a + (m - 1.5) * 0.16
            merlons.append(prop("Merlon_%d_%d" % (i, m), "cube", (math.cos(t) * 11, 4.5, math.sin(t) * 11),
                                (0.9, 1, 1.4), dark, rot=(0, -math.degrees(t) + 90, 0)))
    towers = []
    for i in range(4):
        a = i * math.tau / 4 + math.tau / 16
        x, z = math.cos(a) * 11.5, math.sin(a) * 11.5
        towers.append(group("Tower_%d" % i, (x, 0, z), [
            prop("Body", "cylinder", (0, 4, 0), (2.4, 4, 2.4), "#1C1826"),
            prop("Roof", "cone", (0, 9, 0), (3, 2.2, 3), dark),
            prop("Window", "cube", (0, 6, 1.22), (0.4, 0.9, 0.05), glow, emission="#8A2BE2")]))
    spire = group("Spire", (0, 0, 0), [
        prop("Base", "cylinder", (0, 1, 0), (4, 1, 4), "#1C1826"),
        prop("Shaft", "cone", (0, 6, 0), (2.2, 5.5, 2.2), glass),
        prop("Core", "sphere", (0, 9.6, 0), (0.9, 0.9, 0.9), "#D9A8FF", emission="#9B30FF")])
    crystals = [prop("Crystal_%d" % i, "cube", (x, 0.8, z), (0.6, 1.8 + rng.random(), 0.6), "#6A2BB8",
                     rot=(rng.random() * 30, rng.random() * 90, rng.random() * 30), emission="#5A1A9A")
                for i, x, z in scatter(rng, 12, 4, 9)]
    runes = [prop("Rune_%d" % i, "cube", (math.cos(a) * 6.5, 0.03, math.sin(a) * 6.5), (3.2, 0.06, 0.25), glow,
                  emission="#8A2BE2", rot=(0, -math.degrees(a), 0), shadows=False)
             for i, a in enumerate([k * math.tau / 10 for k in range(10)])]
    shards = [prop("Shard_%d" % i, "cone", (x, 1.5, z), (1.4, 3 + rng.random() * 2, 1.4), glass,
                   rot=(rng.random() * 20, 0, rng.random() * 20)) for i, x, z in scatter(rng, 10, 16, 26)]
    sparks = particles("Wisps", (0, 1, 0), "#C080FFE0", "#6020A000", 24, 4, 0.9, 0.16, -0.12, radius=9)
    return diorama(5, "#1B1029", "#15121C", [spire, sparks] + walls + merlons + towers + crystals + runes + shards,
                   {"radius": 20, "height": 10, "heightSwing": 2, "radiusSwing": 2, "lookHeight": 3,
                    "loopSeconds": 44, "startAngle": 0, "arc": 360}, fov=48)


if __name__ == "__main__":
    builders = [dustwood, frostveil, ashen_foundry, marrow_swamp, obsidian_citadel]
    for i, build in enumerate(builders, 1):
        write("templates/zones/preview/ZonePreview_%d.json" % i, build())
    finish()
