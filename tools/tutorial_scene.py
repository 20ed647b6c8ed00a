"""The "BasicTutorialScene" for tools/make_scenes.py: a walled drill ground where a newcomer learns,
one step at a time over the HUD, to walk, aim and fire, read the health bar, clear the practice
enemies, throw grenades and read the minimap, and then goes on to the main menu. The ground spans
x -15..15 and z -15..15; the character starts in the south, the enemies wait in the north."""
from play_scene import follow_camera, input_manager, play_managers
from restarea_content import box, cyl, group, trigger
from tutorial_content import basic_tutorial
from uikit import *

BORDER_LAYER = 13
GROUND_LAYER = 16
# In a loose file up the middle lane, so a newcomer clears them aiming straight ahead.
ENEMIES = [("Garoo_1", (-0.25, 0, 8)), ("Garoo_2", (0.25, 0, 10.5)), ("Garoo_3", (0, 0, 13))]
MARKER = (0, 0, -2)
SPAWN = (0, 0, -9)
HUD_HIDDEN = ["LevelInfo", "HealthKitButton", "ArmourHealthbar", "DefenceStructureHealthbar",
              "RescueObjectHealthbar", "RemainNpc"]


def border(name, pos, size):
    n = box(name, pos, size, "#39424E", solid=True)
    n["tag"] = "Border"
    n["layer"] = BORDER_LAYER
    return n


def ground():
    floor = {"name": "Floor", "layer": GROUND_LAYER, "scale": [3, 1, 3],
             "components": [{"type": "MeshRenderer", "mesh": "plane", "castShadows": False,
                             "materials": [{"color": "#56633F"}]},
                            {"type": "GroundCollider", "size": [10, 1, 10]}]}
    stripes = [box("Lane_%d" % (i + 1), (-10 + i * 5, 0.004, 0), (0.12, 0.006, 28), "#6E7B55") for i in range(5)]
    walls = [border("Wall_North", (0, 0.8, 15.25), (31, 1.6, 0.5)), border("Wall_South", (0, 0.6, -15.25), (31, 1.2, 0.5)),
             border("Wall_West", (-15.25, 0.8, 0), (0.5, 1.6, 31)), border("Wall_East", (15.25, 0.8, 0), (0.5, 1.6, 31))]
    cover = [box("Sandbags_West", (-7, 0.45, 4), (3.2, 0.9, 0.9), "#9C8A62", solid=True),
             box("Sandbags_East", (7, 0.45, 5), (3.2, 0.9, 0.9), "#9C8A62", solid=True),
             box("Crate_1", (-11, 0.6, -6), (1.2, 1.2, 1.2), "#8A5A32", solid=True),
             box("Crate_2", (11.5, 0.6, -4), (1.2, 1.2, 1.2), "#8A5A32", solid=True)]
    posts = [cyl("FlagPole", (-12.5, 2, 12.5), 0.08, 4, "#C9CDD2"),
             box("Flag", (-12, 3.6, 12.5), (1, 0.6, 0.04), "#FF8A3D")]
    return group("Ground", (0, 0, 0), [floor] + stripes + walls + cover + posts)


def walk_marker():
    """The place the walking step sends the player to, revealed by the step before it."""
    return group("WalkMarker", MARKER, [
        cyl("Pad", (0, 0.02, 0), 1.6, 0.03, "#FFD166", "#FFB300FF"),
        cyl("Core", (0, 0.04, 0), 0.7, 0.03, "#FF8A3D", "#FF6A00FF")], components=[])


def arrival():
    """The dust the practice enemies come out of when their step reveals them."""
    return {"name": "Arrival", "position": [0, 0.4, 10.5], "components": [{"type": "ParticleSystem", "main": {
        "duration": 1, "looping": False, "startLifetime": 1.1, "startSpeed": 1.6, "startSize": 0.6,
        "startColor": "#B8A888", "gravityModifier": -0.15, "maxParticles": 60, "simulationSpace": "World",
        "playOnAwake": False}, "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 48}]},
        "shape": {"shapeType": "Sphere", "radius": 2.6},
        "colorOverLifetime": {"enabled": True, "startColor": [1, 1, 1, 0.8], "endColor": [1, 1, 1, 0]},
        "sizeOverLifetime": {"enabled": True, "startMultiplier": 0.6, "endMultiplier": 1.6},
        "material": {"color": "#FFFFFF", "renderMode": "Transparent"}}]}


def enemies():
    """Out of play until their step: standing there from the start, they would take the aiming
    step's shots and come for the player while the later steps are still being read."""
    return {"name": "Enemies", "active": False, "children": [arrival()] + [
        {"name": name, "template": "templates/enemies/Garoo.json", "position": list(pos), "rotation": [0, 180, 0]}
        for name, pos in ENEMIES]}


def arena():
    spawn = {"name": "PlayerSpawn", "position": list(SPAWN)}
    volume = {"name": "BoundVolume", "layer": 2, "position": [0, 8, -3],
              "components": [trigger((32, 16, 38))]}
    marker = walk_marker()
    marker["active"] = False
    return node("Arena", [{"type": "TutorialArena", "transformPlayerSpawn": "Arena/PlayerSpawn",
                           "colliderBoundVolume": "Arena/BoundVolume", "ground": "Arena/Ground",
                           "minimapSize": [32, 32]}],
                [ground(), spawn, volume, marker, enemies()])


def hint(name, value, r):
    return node(name, [r, text(value, size=24, color=GOLD, bold=True)], active=False)


KEY_EDGE, KEY_FACE = "#E6ECF2", "#243244F0"
QUIET = {"raycastTarget": False}


def keycap(label, pos):
    return node("Key_" + label, [rect(pos=pos, size=(42, 42)), image(KEY_EDGE, "rounded_rect", "Sliced", **QUIET)], [
        node("Face", [stretch(3), image(KEY_FACE, "rounded_rect", "Sliced", **QUIET)]),
        node("Label", [stretch(), text(label, size=22, color=TEXT, bold=True)])])


def mouse():
    """A mouse seen from above, its left button lit."""
    return node("Mouse", [rect(size=(62, 92)), image(KEY_EDGE, "rounded_rect", "Sliced", **QUIET)], [
        node("Body", [stretch(3), image(KEY_FACE, "rounded_rect", "Sliced", **QUIET)]),
        node("LeftButton", [rect((0, 1), pivot=(0, 1), pos=(5, -5), size=(24, 36)), image(GOLD, "rounded_rect", "Sliced", **QUIET)]),
        node("Wheel", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -12), size=(6, 16)), image(KEY_EDGE, "rounded_rect", "Sliced", **QUIET)])])


def stick_keys(name, stick, keys, show_while):
    """Where a stick stands: on the desktop, whose sticks are put away, the keys that do its job."""
    return node(name, [rect(size=(150, 150)), {"type": "StickKeyHint", "stick": stick,
                                               "keys": "HudCanvas/Hints/%s/Keys" % name,
                                               "showWhile": "HudCanvas/Hints/" + show_while}],
                [node("Keys", [stretch()], keys, active=False)])


def hints():
    """What the gesture steps show while the player is not yet doing what they ask."""
    sticks = "HudCanvas/GameplayView/%s/Background"
    return node("Hints", [stretch()], [
        stick_keys("MoveKeys", sticks % "MovementJoystick",
                   [keycap("W", (0, 24)), keycap("A", (-46, -22)), keycap("S", (0, -22)), keycap("D", (46, -22))],
                   "MoveHint"),
        stick_keys("AimMouse", sticks % "AimJoystick", [mouse()], "AimHint"),
        hint("MoveHint", "Hold W A S D (or the left stick) to walk",
             rect((0, 0), pivot=(0, 0), pos=(120, 190), size=(560, 40))),
        hint("AimHint", "Hold the left mouse button (or the right stick) to fire",
             rect((1, 0), pivot=(1, 0), pos=(-120, 190), size=(640, 40))),
        hint("MoveAimHint", "Walk and fire at the same time",
             rect((0.5, 0), pivot=(0.5, 0), pos=(0, 240), size=(640, 40)))])


def hud():
    return {"name": "GameplayView", "template": "templates/ui/GameplayView.json",
            "overrides": {h: {"active": False} for h in HUD_HIDDEN}}


def popup():
    """The reminder shown after a hit until the player moves again."""
    return {"name": "MessagePopupView", "template": "templates/ui/MessagePopupView.json",
            "overrides": {"Background/Label": {"components": [
                {"type": "Text", "text": "Keep moving: a target that stands still is easy to hit"}]}}}


def skip_corner():
    skip = [{"target": "BasicTutorialManager", "method": "BasicTutorialManager.SkipTutorial"}]
    # Over the overlay too, so the drill can be skipped at any step.
    return canvas("Canvas", 60, [], [node("WelcomePanel", [rect((1, 1), pivot=(1, 1), pos=(-24, -150), size=(250, 56))], [
        button("SkipTutorialButton", "SKIP TUTORIAL", stretch(), "#4A5A70", on_click=skip, caption_size=22)])])


def basic_tutorial_scene():
    tutorial = basic_tutorial(hud="HudCanvas/GameplayView", hints="HudCanvas/Hints", arena="Arena",
                              enemies=["Arena/Enemies/" + name for name, _ in ENEMIES], marker=MARKER)
    return {"objects": [
        follow_camera((0, 14, -14), (55, 0, 0), 200, (0.05, 0.08, 0.12, 1), 10.5),
        {"name": "Lighting", "rotation": [52, -30, 0],
         "components": [{"type": "Light", "color": "#FFF1DC", "intensity": 0.95, "shadows": True},
                        {"type": "RenderSettings", "ambientLight": "#55606E", "fog": True, "fogMode": "Linear",
                         "fogColor": "#0D141C", "fogStartDistance": 35, "fogEndDistance": 80}]},
        input_manager(),
    ] + play_managers() + [
        arena(),
        node("BasicTutorialManager", [{"type": "BasicTutorialManager", "baseTutorial": "TutorialManager/BasicTutorial"}]),
        node("TutorialManager", [{"type": "TutorialManager"}], [tutorial]),
        canvas("HudCanvas", 0, [{"type": "GameplayUIManager", "doPlayGamePlayMusic": True,
                                 "views": ["HudCanvas/GameplayView", "HudCanvas/EnemyIntroView",
                                           "HudCanvas/MessagePopupView"]}],
               [hud(), hints(), {"name": "EnemyIntroView", "template": "templates/ui/EnemyIntroView.json"}, popup()]),
        skip_corner(),
    ]}
