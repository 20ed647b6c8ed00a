"""The level selection's tutorials (the first look at the mission map, and the first defence and
rescue missions of the first zone), the markers of a level's kind on its button, and the guide
who speaks in every tutorial: Sergeant Vale's portrait and the little animation it plays while a
message shows. Used by make_selection_views.py, make_icon_sprites.py, make_tutorials.py and
tutorial_content.py (the overlay's template and the views' tutorials)."""
import json
import os

from level_kinds import kind_of
from make_icon_sprites import circ, line, poly, rr
from tutorial_content import resolve_steps, step, tutorial, view_data
from uikit import ROOT, image, node, rect

GUIDE_ANIMATOR = "animators/TutorialGuide.json"
GUIDE_SPRITE, GUIDE_BLINK = "guide_vale", "guide_vale_blink"
KIND_SPRITES = {"Elimination": "level_elimination", "Rescue": "level_rescue",
                "DefenceStructure": "level_defence"}


# ---- the level kinds --------------------------------------------------------------------------

def _zone_rows():
    with open(os.path.join(ROOT, "tools", "level_table.json")) as f:
        return json.load(f)["zones"]


def kind_markers(zone_index, levels):
    """The kind marker of each level of a zone, for its block's level pictures."""
    rows = _zone_rows()
    zone = rows[zone_index] if zone_index < len(rows) else {}
    return [KIND_SPRITES[kind_of(zone, n + 1)] for n in range(levels)]


def first_level_of(kind, zone_index=0):
    """The index of the first level of that kind in a zone."""
    zone = _zone_rows()[zone_index]
    key = {"Rescue": "rescueLevels", "DefenceStructure": "defenceLevels"}[kind]
    return min(zone[key]) - 1


# ---- sprites ------------------------------------------------------------------------------------

def _ring(cx, cy, r, w, c):
    return {"type": "ring", "center": [cx, cy], "radius": r, "width": w, "color": c}


SKIN, SKIN_DARK, OLIVE, OLIVE_DARK, HAIR = "#D9A276", "#B98258", "#4B6340", "#2F4229", "#4A3222"


def _vale(eyes_open):
    """A veteran in an olive beret with a radio headset, seen from the chest up, on a round plate."""
    face = [
        circ(64, 64, 63, "#22344A"), _ring(64, 64, 61, 3, "#FF8A3D"),
        # Shoulders and the collar of the uniform, two chevrons on the left sleeve.
        poly([[12, 128], [18, 104], [44, 92], [84, 92], [110, 104], [116, 128]], OLIVE),
        poly([[48, 92], [64, 112], [80, 92]], SKIN_DARK),
        poly([[44, 92], [56, 92], [64, 112], [52, 106]], OLIVE_DARK),
        poly([[84, 92], [72, 92], [64, 112], [76, 106]], OLIVE_DARK),
        line([22, 110], [29, 116], 3, "#FFD166"), line([29, 116], [36, 110], 3, "#FFD166"),
        line([22, 117], [29, 123], 3, "#FFD166"), line([29, 123], [36, 117], 3, "#FFD166"),
        rr(54, 76, 74, 96, 6, SKIN_DARK),
        # The head: ears, face, the short hair at the temples.
        circ(38, 60, 6, SKIN_DARK), circ(90, 60, 6, SKIN_DARK),
        rr(38, 34, 90, 86, 22, SKIN),
        rr(38, 44, 44, 62, 3, HAIR), rr(84, 44, 90, 62, 3, HAIR),
        # Brows and a straight mouth: stern but not unkind; a scar over the right brow.
        line([48, 53], [58, 51], 3, HAIR), line([70, 51], [80, 53], 3, HAIR),
        line([74, 44], [77, 50], 2, "#B06A50"),
        line([64, 58], [61, 68], 2.5, SKIN_DARK), line([61, 68], [66, 68], 2, SKIN_DARK),
        line([57, 75], [71, 74], 2.5, "#8E4E3E"),
        # Beret with its badge, and the headset's microphone.
        poly([[34, 46], [36, 32], [52, 22], [76, 20], [96, 28], [98, 42], [90, 40], [40, 46]], OLIVE),
        rr(36, 40, 92, 47, 3, OLIVE_DARK), circ(82, 33, 5, "#FFD166"), circ(82, 33, 2, "#FF8A3D"),
        rr(86, 52, 95, 70, 4, "#2A2F36"), line([90, 68], [76, 80], 2.5, "#2A2F36"), circ(75, 80, 3, "#2A2F36"),
    ]
    if eyes_open:
        face += [circ(53, 60, 3.4, "#FFFFFF"), circ(75, 60, 3.4, "#FFFFFF"),
                 circ(53.5, 60.5, 2.2, "#1B2430"), circ(75.5, 60.5, 2.2, "#1B2430")]
    else:
        face += [line([49, 61], [57, 61], 2.5, "#5A3A22"), line([71, 61], [79, 61], 2.5, "#5A3A22")]
    return {"size": [128, 128], "shapes": face}


def _kind_icon(shapes):
    # The same dark disc under each, so the marker reads on a locked, a current and a won button.
    return {"size": [64, 64], "shapes": [circ(32, 32, 31, "#0B121BE0")] + shapes}


def kind_sprites():
    crosshair = [_ring(32, 32, 17, 5, "#F4F1EA"), line([32, 6], [32, 22], 5, "#F4F1EA"),
                 line([32, 42], [32, 58], 5, "#F4F1EA"), line([6, 32], [22, 32], 5, "#F4F1EA"),
                 line([42, 32], [58, 32], 5, "#F4F1EA"), circ(32, 32, 4, "#FF5A4E")]
    shield = [poly([[32, 8], [52, 16], [50, 36], [32, 56], [14, 36], [12, 16]], "#6EC1FF"),
              poly([[32, 16], [44, 21], [43, 35], [32, 48]], "#2F7FBF")]
    # A figure running towards a flag: lead them home.
    runner = [circ(24, 15, 6, "#FFD166"), line([24, 22], [20, 38], 6, "#FFD166"),
              line([20, 38], [12, 52], 5, "#FFD166"), line([20, 38], [30, 50], 5, "#FFD166"),
              line([22, 27], [12, 34], 4, "#FFD166"), line([22, 27], [32, 30], 4, "#FFD166"),
              line([44, 14], [44, 54], 3, "#F4F1EA"), poly([[45, 14], [58, 20], [45, 26]], "#46B07A")]
    return {KIND_SPRITES["Elimination"]: _kind_icon(crosshair),
            KIND_SPRITES["DefenceStructure"]: _kind_icon(shield),
            KIND_SPRITES["Rescue"]: _kind_icon(runner)}


def tutorial_sprites():
    """The sprites this module adds to the shared sheet."""
    sprites = {GUIDE_SPRITE: _vale(True), GUIDE_BLINK: _vale(False)}
    sprites.update(kind_sprites())
    return sprites


# ---- the guide on the overlay ------------------------------------------------------------------

def guide_animator():
    """A slow sway from the shoulders, with a blink near the end of each pass."""
    return {"parameters": [], "layers": [{
        "name": "Base Layer", "defaultState": "TutorialChar",
        "states": [{"name": "TutorialChar", "length": 3.4, "loop": True,
                    "pose": {"type": "swing", "angle": 3.5, "peak": 0.5, "axis": [0, 0, 1]},
                    "events": [{"time": 0.82, "function": "AnimEventBlink"}]}]}]}


def guide_node():
    """The portrait in the message box (its paths are the overlay template's); it sways about its
    lower edge, like someone breathing."""
    return node("Guide", [rect((0, 0.5), pivot=(0.5, 0), pos=(86, -46), size=(128, 128)),
                          image("#FFFFFF", GUIDE_SPRITE, raycastTarget=False),
                          {"type": "Animator", "controller": GUIDE_ANIMATOR, "updateMode": "UnscaledTime"},
                          {"type": "TutorialGuide", "imageGuide": "Msg/Guide", "spriteOpen": GUIDE_SPRITE,
                           "spriteBlink": GUIDE_BLINK, "blinkTime": 0.14}])


# ---- the level selection's tutorials -----------------------------------------------------------

def _spot(name, view, zone=-1, level=0, part=""):
    """A spot the tutorials ring on a level button (the buttons are made when the screen shows)."""
    comp = {"type": "LevelItemAnchor", "levelSelection": view, "zoneIndex": zone, "levelNumber": level}
    if part:
        comp["part"] = part
    return node(name, [rect((0.5, 0.5), size=(0, 0)), comp])


def _on(view, spot):
    return view + "/" + spot


def level_selection_tutorials(view):
    """`view` is the level selection's path in "Main Scene"."""
    defence, rescue = first_level_of("DefenceStructure"), first_level_of("Rescue")
    first_look = [
        step("Zones", "WaitForTapStep", wait=0.6, viewData=view_data(
            "This is the mission map. Each zone is a block of 20 missions; scroll down with the mouse wheel "
            "or by dragging to see the zones ahead.", view + "/Scroll/Viewport/Content/ZoneItem_1/Picture")),
        step("Locked", "WaitForTapStep", viewData=view_data(
            "A lock means a mission still to come: they open one at a time, in order. Missions you win "
            "turn green with a tick.", _on(view, "Spot_1_2"))),
        step("Kinds", "WaitForTapStep", viewData=view_data(
            "The badge in the corner tells the job. Crosshair: eliminate every enemy. Shield: defend a "
            "structure while it is built. Running figure: lead the hostages to safety.",
            _on(view, "Spot_1_1_Kind"))),
        step("Start", "SelectButtonStep", button=_on(view, "Spot_Current"),
             stepEvent=[{"target": _on(view, "Spot_Current"), "method": "LevelItemAnchor.OnLevelButtonClick"}],
             viewData=view_data("The orange mission is the one to play next, and each start costs one energy "
                                "point. Tap it to begin.", _on(view, "Spot_Current"), tap=False, hand=True)),
    ]
    defence_steps = [
        step("Defence", "WaitForTapStep", wait=0.6, viewData=view_data(
            "Mission %d is a defence mission, marked with a shield. Engineers build a structure there: keep the "
            "enemies off it until the build is done. If it falls, the mission is lost." % (defence + 1),
            _on(view, "Spot_Defence_Kind"))),
        step("Allies", "WaitForTapStep", viewData=view_data(
            "Allies you own can fight beside you there: before a defence mission starts you choose how many "
            "to bring. The shop sells them.", _on(view, "Spot_Defence"))),
    ]
    rescue_steps = [
        step("Rescue", "WaitForTapStep", wait=0.6, viewData=view_data(
            "Mission %d is a rescue mission, marked with a running figure. Find the hostages: once you reach "
            "them they follow you. Lead every one to the safe place on your minimap; the enemies hunt them "
            "too, so keep them covered." % (rescue + 1), _on(view, "Spot_Rescue_Kind"), center=True)),
        step("Reward", "WaitForTapStep", viewData=view_data(
            "Hostages you bring home join you as allies for the missions ahead.", _on(view, "Spot_Rescue"),
            center=True)),
    ]
    base = view + "/Tutorials/"
    return [resolve_steps(tutorial("LevelSelection", "LevelSelection", first_look), base + "LevelSelection"),
            resolve_steps(tutorial("DefenceLevels", "DefenceLevels", defence_steps, level=defence),
                          base + "DefenceLevels"),
            resolve_steps(tutorial("RescueLevels", "RescueLevels", rescue_steps, level=rescue),
                          base + "RescueLevels")]


def level_selection_extras(view):
    """What "Main Scene" adds to the level selection's node: its tutorials and the spots they ring."""
    defence, rescue = first_level_of("DefenceStructure"), first_level_of("Rescue")
    spots = [_spot("Spot_Current", view), _spot("Spot_1_2", view, 0, 1), _spot("Spot_1_1_Kind", view, 0, 0, "Picture"),
             _spot("Spot_Defence", view, 0, defence), _spot("Spot_Defence_Kind", view, 0, defence, "Picture"),
             _spot("Spot_Rescue", view, 0, rescue), _spot("Spot_Rescue_Kind", view, 0, rescue, "Picture")]
    tutorials = level_selection_tutorials(view)
    # Later tutorials first: a player who reaches the rescue missions before ever opening this
    # screen (an older record) is told about the mission at hand.
    order = [tutorials[2], tutorials[1], tutorials[0]]
    return {"children": spots + [node("Tutorials", [], tutorials)],
            "components": [{"type": "LevelSelectionView",
                            "tutorials": [view + "/Tutorials/" + t["name"] for t in order]}]}


# Done in every seeded record of tests and tools that are not about these tutorials.
KEYS = ("LevelSelection", "DefenceLevels", "RescueLevels")
