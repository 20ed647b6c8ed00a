"""The "RestArea" scene for tools/make_scenes.py: a warm lounge with a bar, tables and guests in
the west, a shooting range with lanes and gun pads in the east, the exit door in the south wall.
The room spans x -14..14 and z -10..10; the camera looks north."""
import math

from play_scene import follow_camera, input_manager, play_managers
from restarea_content import MUSICS, ball, box, cyl, group, trigger
from tutorial_restarea import restarea_tutorial
from uikit import button, canvas, node, rect

BORDER_LAYER = 13
GROUND_LAYER = 16
WOOD = "#7A5234"
BRICK = "#6E3B2E"
WARM = "#FFC27A"
WEAPONS = ["Pistol", "Shotgun", "Ak47", "Carbine", "Crossbow", "Flamethrower"]
PAD_COLORS = ["#4FC3F7", "#FF8A3D", "#E53935", "#7CB342", "#AB47BC", "#FFB300"]
# Tables of the lounge (centre x, z) and the directions (degrees, 0 = south of the table) of their chairs.
TABLES = [((-10.5, -0.5), (0, 120, 240)), ((-5.5, -0.5), (90, 270)), ((-10.5, -5.5), (90, 270)),
          ((-5.5, -5.5), (60, 180, 300))]


def wall(name, pos, size, color=BRICK):
    n = box(name, pos, size, color, solid=True)
    n["tag"] = "Border"
    n["layer"] = BORDER_LAYER
    return n


def room():
    floor = {"name": "Floor", "layer": GROUND_LAYER, "scale": [2.8, 1, 2.0],
             "components": [{"type": "MeshRenderer", "mesh": "plane", "castShadows": False,
                             "materials": [{"color": WOOD}]},
                            {"type": "GroundCollider", "size": [10, 1, 10]}]}
    planks = [box("Plank_%d" % (i + 1), (-5.75, 0.004, -9.4 + i * 1.2), (16.5, 0.006, 0.05), "#5E3E27")
              for i in range(16)]
    walls = [wall("Wall_North", (0, 1.6, 10.25), (28.5, 3.2, 0.5)),
             wall("Wall_West", (-14.25, 1.6, 0), (0.5, 3.2, 20.5)),
             wall("Wall_East", (14.25, 1.6, 0), (0.5, 3.2, 20.5), "#4A5058"),
             # Low in front, so the camera sees over it.
             wall("Wall_South_West", (-8.1, 0.45, -10.25), (12.3, 0.9, 0.5)),
             wall("Wall_South_East", (7.1, 0.45, -10.25), (14.3, 0.9, 0.5))]
    trim = [box("Skirting_North", (0, 0.1, 9.98), (28, 0.2, 0.06), "#3B2016")]
    # The street in front of the door, which the camera sees from the doorway.
    street = [box("Pavement", (0, -0.01, -12.5), (30, 0.02, 4), "#4A4F57"),
              box("Curb", (0, 0.04, -14.6), (30, 0.1, 0.25), "#8A8F96"),
              box("Road", (0, -0.02, -18.5), (30, 0.02, 7.6), "#24272C")] + \
             [box("RoadLine_%d" % (i + 1), (-13 + i * 4, -0.005, -17.5), (2, 0.01, 0.15), "#D9C36A")
              for i in range(8)] + \
             [group("StreetLamp_%d" % (i + 1), (x, 0, -14.2), [
                 cyl("Pole", (0, 1.6, 0), 0.12, 3.2, "#2B2B2B"),
                 ball("Lamp", (0, 3.25, 0), 0.34, "#FFE3A0", "#FFC25AFF")]) for i, x in enumerate((-9, 7))]
    # The dark yard round the building, so a wide screen sees ground past the walls.
    yard = {"name": "Yard", "position": [0, -0.04, 0], "scale": [8, 1, 8],
            "components": [{"type": "MeshRenderer", "mesh": "plane", "castShadows": False,
                            "materials": [{"color": "#1E2126"}]}]}
    return group("Room", (0, 0, 0), [yard, floor] + planks + walls + trim + street)


def sconce(name, x, z, rot=0):
    return group(name, (x, 2.3, z), [box("Plate", (0, 0, 0), (0.3, 0.4, 0.06), "#3B2016"),
                                     ball("Glow", (0, 0, -0.1), 0.22, WARM, "#FFB35CFF")], rotation=[0, rot, 0])


def bottles():
    colors = ["#2E7D32", "#8D2A1B", "#C9A227", "#3E6E8E", "#6A1B9A", "#D7CCC8"]
    out = []
    for row, y in enumerate((1.22, 1.82, 2.42)):
        for i in range(12):
            x = -12.1 + i * 0.72 + (0.2 if row % 2 else 0)
            c = colors[(i + row * 2) % len(colors)]
            h = 0.34 + 0.08 * ((i * 7 + row) % 3)
            out.append(cyl("Bottle_%d_%d" % (row + 1, i + 1), (x, y + h / 2, 9.62), 0.13, h, c, c + "30"))
    return out


def bar():
    counter = [box("Body", (-8, 0.55, 6.8), (9, 1.1, 1.0), "#5A3420", solid=True),
               box("Top", (-8, 1.14, 6.75), (9.3, 0.08, 1.25), "#C8A46A"),
               box("Rail", (-8, 0.22, 6.22), (9, 0.06, 0.06), "#D4A13A", "#5A3A00FF"),
               box("Glow", (-8, 1.06, 6.16), (9, 0.03, 0.03), "#FF8A3D", "#FF6A00FF"),
               {"name": "ServePoint", "position": [-6.6, 1.18, 6.55]}]
    back = [box("BackBar", (-8, 1.5, 9.75), (9.2, 2.6, 0.5), "#3A2418"),
            box("Mirror", (-8, 1.9, 9.49), (8.6, 1.6, 0.02), "#7E97AA", "#1E2A33FF")] + \
           [box("Shelf_%d" % (i + 1), (-8, y, 9.55), (9, 0.05, 0.32), "#8B5E3C") for i, y in
            enumerate((1.2, 1.8, 2.4))] + bottles()
    stools = []
    for i, x in enumerate((-11, -9, -7, -5)):
        stools += [cyl("Stool_%d_Seat" % (i + 1), (x, 0.78, 5.7), 0.46, 0.08, "#8E3B46"),
                   cyl("Stool_%d_Leg" % (i + 1), (x, 0.38, 5.7), 0.08, 0.76, "#2B2B2B"),
                   cyl("Stool_%d_Foot" % (i + 1), (x, 0.02, 5.7), 0.4, 0.04, "#2B2B2B")]
    sign = {"name": "Sign", "position": [-8, 3.05, 9.6],
            "components": [{"type": "TextMesh", "text": "ZINTRA BAR", "size": 0.7, "color": "#FF8A3D",
                            "alignment": "Center"}]}
    zone = {"name": "Zone", "position": [-8, 1, 5.0], "components": [trigger((8.6, 2, 2.2)),
                                                                      {"type": "InteractionTrigger",
                                                                       "baseInteraction": "Interactions/Bar"}]}
    mat = box("Mat", (-8, 0.006, 5.0), (8.6, 0.01, 2.2), "#3A1E1A")
    return group("Bar", (0, 0, 0), counter + back + stools + [sign, zone, mat])


def bar_keeper():
    mats = [{"color": c} for c in ("#1E1E24", "#F2EEE6", "#121212", "#C68B62")] + [
        {"color": "#FFD166", "emission": "#FFD16640"}]
    body = node("Body", [{"type": "MeshRenderer", "mesh": "models/player/Soldier.json", "materials": mats}])
    keeper = node("Animation", [{"type": "Animator", "controller": "animators/RestAreaBarKeeper.json"}], [body])
    n = node("BarMan", [{"type": "BarMan", "foodsData": "config/RestAreaFoodsData.json",
                         "foodServePoint": "Bar/ServePoint"}], [keeper])
    n["position"] = [-7.2, 0, 8.2]
    n["rotation"] = [0, 180, 0]
    return n


def chair(name, cx, cz, angle):
    """A chair `angle` degrees round its table, facing the table's centre. A guest's body stands at
    its sit point, sunk to the seat; the player's sinks there through its own sitting pose."""
    a = math.radians(angle)
    path = "Lounge/" + name
    x, z = cx + math.sin(a) * 1.25, cz - math.cos(a) * 1.25
    legs = [box("Leg_%d" % (i + 1), (sx * 0.2, 0.22, sz * 0.2), (0.05, 0.44, 0.05), "#3B2016")
            for i, (sx, sz) in enumerate(((1, 1), (1, -1), (-1, 1), (-1, -1)))]
    parts = [box("Seat", (0, 0.46, 0), (0.5, 0.07, 0.5), "#9C6B43"), box("Back", (0, 0.82, -0.23), (0.5, 0.66, 0.06),
                                                                         "#9C6B43"),
             {"name": "SitPointForNpc", "position": [0, -0.45, 0.02]}, {"name": "SitPointForPlayer", "position": [0, 0, 0.02]},
             {"name": "StandPointForPlayer", "position": [0, 0, -1.35]},
             {"name": "FoodServePoint", "position": [0, 0.82, 0.78]},
             {"name": "Trigger", "position": [0, 1, -0.1],
              "components": [trigger((0.9, 2, 0.9)), {"type": "ChairInteractionTrigger",
                                                       "baseInteraction": "Interactions/Chair",
                                                       "chair": path}]}] + legs
    return group(name, (x, 0, z), parts, rotation=[0, round(-angle, 2), 0],
                 components=[{"type": "RestAreaChair", "sitPointForNpc": path + "/SitPointForNpc",
                              "sitPointForPlayer": path + "/SitPointForPlayer",
                              "standPointForPlayer": path + "/StandPointForPlayer",
                              "foodServePoint": path + "/FoodServePoint"}])


def table(i, cx, cz):
    t = group("Table_%d" % i, (cx, 0, cz), [
        cyl("Top", (0, 0.78, 0), 1.5, 0.06, "#B07A4A"), cyl("Leg", (0, 0.38, 0), 0.14, 0.76, "#2B2B2B"),
        cyl("Foot", (0, 0.02, 0), 0.7, 0.04, "#2B2B2B"), cyl("Candle", (0.25, 0.87, -0.2), 0.07, 0.12, "#FFF3D6"),
        ball("Flame", (0.25, 0.96, -0.2), 0.06, "#FFB35C", "#FF9A2EFF"),
        cyl("Lamp", (-0.2, 0.9, 0.15), 0.22, 0.2, WARM, "#FFB35CFF")],
        components=[{"type": "BoxCollider", "size": [1.1, 0.8, 1.1], "center": [0, 0.4, 0]}])
    return t


def lounge():
    tables, chairs = [], []
    n = 0
    for i, ((cx, cz), angles) in enumerate(TABLES):
        tables.append(table(i + 1, cx, cz))
        for angle in angles:
            n += 1
            chairs.append(chair("Chair_%d" % n, cx, cz, angle))
    rug = box("Rug", (-8, 0.008, -3), (10, 0.01, 9), "#6E2F3A")
    rug_edge = box("RugEdge", (-8, 0.006, -3), (10.4, 0.01, 9.4), "#C9A227")
    jukebox = group("Jukebox", (-13.2, 0, 3.5), [
        box("Cabinet", (0, 0.8, 0), (0.9, 1.6, 0.7), "#4A1F2E", solid=True),
        ball("Dome", (0, 1.6, 0), (0.9, 0.5, 0.7), "#FF8A3D", "#7A3000FF"),
        box("Band_1", (0.46, 0.7, 0), (0.02, 1.1, 0.5), "#4FC3F7", "#0E5A80FF"),
        box("Band_2", (0.46, 1.0, 0), (0.02, 0.2, 0.6), "#FFD166", "#806000FF")])
    plants = [group("Plant_%d" % (i + 1), (x, 0, z), [cyl("Pot", (0, 0.3, 0), 0.6, 0.6, "#8D5B3C"),
                                                      ball("Leaves", (0, 0.95, 0), (1.0, 0.9, 1.0), "#3F7D3A"),
                                                      ball("Leaves_Top", (0.1, 1.35, 0.05), 0.6, "#4F9A47")])
              for i, (x, z) in enumerate(((-13.2, 9.2), (-13.2, -9.2), (1.6, 9.2), (1.6, -9.2)))]
    sconces = [sconce("Sconce_%d" % (i + 1), -13.95, z, 90) for i, z in enumerate((-6, -1, 6.5))]
    return group("Lounge", (0, 0, 0), [rug_edge, rug] + tables + chairs + [jukebox] + plants + sconces)


def gun_pad(i, weapon):
    z = -6 + i * 2.4
    color = PAD_COLORS[i]
    return group("GunPad_%s" % weapon, (6.6, 0, z), [
        cyl("Ring", (0, 0.012, 0), 1.2, 0.02, "#1E252D"), cyl("Disc", (0, 0.03, 0), 1.0, 0.02, color),
        {"name": "Label", "position": [0, 0.35, -0.75],
         "components": [{"type": "TextMesh", "text": weapon.upper() if weapon != "Ak47" else "AK-47", "size": 0.3,
                         "color": "#FFFFFF", "alignment": "Center"}]}],
        components=[trigger((0.9, 2, 0.9), (0, 1, 0)), {"type": "GunChangeTrigger", "weaponType": weapon}])


def shooting_range():
    slab = box("Concrete", (8.25, 0.005, 0), (11.5, 0.008, 20), "#56606B")
    partition = [wall("Partition_South", (2.5, 0.7, -6.1), (0.3, 1.4, 7.8), "#3C4654"),
                 wall("Partition_North", (2.5, 0.7, 7.1), (0.3, 1.4, 5.8), "#3C4654"),
                 box("Glass_South", (2.5, 1.9, -6.1), (0.08, 1.0, 7.8), "#9FD3F0", "#0A2A3AFF"),
                 box("Glass_North", (2.5, 1.9, 7.1), (0.08, 1.0, 5.8), "#9FD3F0", "#0A2A3AFF")]
    # Waist-high: the shots pass over it.
    barrier = [wall("FiringLine", (8.3, 0.35, 0), (0.4, 0.7, 17), "#3C4654"),
               box("FiringLine_Stripe", (8.3, 0.72, 0), (0.42, 0.04, 17), "#F2C230", "#403000FF")]
    lanes = [box("Lane_%d" % (i + 1), (x, 0.012, 0), (0.06, 0.01, 17), "#E8E2D0") for i, x in
             enumerate((9.0, 10.1, 11.2, 12.3, 13.4))]
    berm = [ball("Sandbag_%d" % (i + 1), (13.6, 0.3 + 0.35 * (i % 2), -8.5 + i * 0.95), (0.9, 0.4, 1.0), "#A08A5C")
            for i in range(19)]
    # Lamps along the back wall light the lanes without standing between them and the camera.
    lamps = [box("LaneLamp_%d" % (i + 1), (13.98, 2.2, z), (0.05, 0.16, 0.7), "#FFD9A0", "#C08A3AFF")
             for i, z in enumerate((-6, -2, 2, 6))]
    sign = {"name": "Sign", "position": [8, 2.8, 9.7],
            "components": [{"type": "TextMesh", "text": "SHOOTING RANGE", "size": 0.6, "color": "#F2C230",
                            "alignment": "Center"}]}
    zone = {"name": "Zone", "position": [5.5, 1, 0.5],
            "components": [trigger((5.6, 2, 17)), {"type": "InteractionTrigger",
                                                   "baseInteraction": "Interactions/Training"}]}
    pads = [gun_pad(i, w) for i, w in enumerate(WEAPONS)]
    return group("ShootingRange", (0, 0, 0), [slab] + partition + barrier + lanes + berm + lamps + [sign, zone] + pads)


def exit_door():
    door = [box("Post_West", (-2.4, 1.2, -10.2), (0.3, 2.4, 0.5), "#2B2B2B", solid=True),
            box("Post_East", (0.4, 1.2, -10.2), (0.3, 2.4, 0.5), "#2B2B2B", solid=True),
            box("Lintel", (-1, 2.5, -10.2), (3.1, 0.3, 0.5), "#2B2B2B"),
            box("Light", (-1, 2.3, -10.0), (1.2, 0.12, 0.05), "#4CFF7A", "#1EC24AFF"),
            box("Doormat", (-1, 0.008, -9.3), (2.6, 0.01, 1.2), "#2E5E3A"),
            {"name": "Sign", "position": [-1, 2.95, -10.1],
             "components": [{"type": "TextMesh", "text": "EXIT", "size": 0.5, "color": "#4CFF7A",
                             "alignment": "Center"}]}]
    zone = {"name": "Zone", "position": [-1, 1, -9.75],
            "components": [trigger((2.6, 2, 0.9)), {"type": "LeaveRestAreaTrigger"}]}
    return group("Exit", (0, 0, 0), door + [zone])


def interactions():
    lane = lambda name, x, z: {"name": name, "position": [x, 0, z]}
    training = node("Training", [{"type": "TrainingInteraction", "maxEnemy": 4, "interval": 2,
                                  "transformStartMin": "Interactions/Training/StartMin",
                                  "transformStartMax": "Interactions/Training/StartMax",
                                  "transformEndMin": "Interactions/Training/EndMin",
                                  "transformEndMax": "Interactions/Training/EndMax"}],
                    [lane("StartMin", 9.5, 8.0), lane("StartMax", 12.9, 8.0), lane("EndMin", 9.5, -8.0),
                     lane("EndMax", 12.9, -8.0)])
    return node("Interactions", [], [node("Bar", [{"type": "BarInteraction"}]),
                                     node("Chair", [{"type": "ChairInteraction"}]), training])


def hud():
    hidden = ["LevelInfo", "MinimapFrame", "ChangeGunButton", "GunReloadButton", "GrenadeButton", "HealthKitButton",
              "PlayerHealthbar", "ArmourHealthbar"]
    return {"name": "GameplayView", "template": "templates/ui/GameplayView.json",
            "overrides": {h: {"active": False} for h in hidden}}


def restarea_canvas():
    leave = button("Leave", "LEAVE", rect((0, 1), pivot=(0, 1), pos=(24, -24), size=(170, 64)), "#4A5A70",
                   [{"target": "RestAreaCanvas", "method": "RestAreaUIManager.OnLeave"}], caption_size=26)
    # Drawn in this order: the menu covers the credit line and the chair panel it was opened from.
    views = ["MusicCreditView", "ChairInteractionView", "FoodSelectionView"]
    manager = {"type": "RestAreaUIManager", "views": ["RestAreaCanvas/" + v for v in views],
               "buttonLeave": "RestAreaCanvas/Leave", "restAreaTutorial": "TutorialManager/Restarea",
               "musics": [{"musicId": m, "url": u} for m, u in MUSICS]}
    return canvas("RestAreaCanvas", 10, [manager],
                  [leave] + [{"name": v, "template": "templates/ui/%s.json" % v} for v in views])


def restarea_scene():
    chairs = ["Lounge/Chair_%d" % (i + 1) for i in range(sum(len(a) for _, a in TABLES))]
    host = node("RestArea", [{"type": "RestArea", "transformPlayerSwawn": "RestArea/PlayerSpawn",
                              "colliderBoundVolume": "RestArea/BoundVolume", "chairs": chairs,
                              "prefebRestAreaNpcs": ["templates/restarea/Guest_%d.json" % (i + 1) for i in range(4)],
                              "barInteraction": "Interactions/Bar", "chairInteraction": "Interactions/Chair",
                              "trainingInteraction": "Interactions/Training"}],
                [{"name": "PlayerSpawn", "position": [-1, 0, -6.8]},
                 # The camera's own room: it stands some 6 m south of the character, so the volume
                 # reaches that far past the south wall for the door to stay in sight.
                 {"name": "BoundVolume", "layer": 2, "position": [0, 8, -3.5],
                  "components": [trigger((28, 16, 27))]}])
    return {"objects": [
        follow_camera((0, 12, -12), (56, 0, 0), 200, (0.07, 0.05, 0.04, 1), 11.5),
        {"name": "Lighting", "rotation": [58, -25, 0],
         "components": [{"type": "Light", "color": "#FFD9A8", "intensity": 0.8, "shadows": True},
                        {"type": "RenderSettings", "ambientLight": "#5E4A3A", "fog": True, "fogMode": "Linear",
                         "fogColor": "#1A1210", "fogStartDistance": 30, "fogEndDistance": 75}]},
        input_manager(),
    ] + play_managers() + [
        # Runs the rest area's tutorial, which holds back the leave button and the food menu.
        node("TutorialManager", [{"type": "TutorialManager"}], [restarea_tutorial()]),
        room(), bar(), bar_keeper(), lounge(), shooting_range(), exit_door(), interactions(), host,
        canvas("Canvas", 0, [{"type": "GameplayUIManager", "doPlayGamePlayMusic": False,
                              "views": ["Canvas/GameplayView"]}], [hud()]),
        restarea_canvas(),
    ]}
