"""The tutorials: the overlay view they teach through and the tutorials each scene and view holds
(their keys, progress thresholds, steps and texts). Imported by the generators of the scenes and
views that hold tutorials; tools/make_tutorials.py writes the overlay's template."""
import os

from uikit import *

VIEW = "templates/ui/TutorialView.json"
TAP = [{"method": "SoundManager.PlayButtonSFX"}]


def view_call(method):
    return {"target": ".", "method": "TutorialView." + method}


def tutorial_view():
    """Full screen, over every other view but the loading view. The message box stands at the
    bottom or the centre (two anchors); the ring, hand and arrow are moved onto their targets by
    the view itself each frame, so their places here are only where they rest."""
    ring = node("Circle", [rect(size=(160, 160)), image(ACCENT, "ring"),
                           {"type": "Button", "transition": "None", "onClick": TAP + [view_call("OnCircleClick")]}],
                [node("Glow", [stretch(-14), image("#FF8A3D40", "ring", raycastTarget=False)])])
    hand = node("Hand", [rect(size=(0, 0))], [
        # A finger pressing down onto the point from the lower right.
        node("Finger", [rect(pos=(34, -44), size=(64, 64)), image(GOLD, "arrow", raycastTarget=False)],
             rotation=[0, 0, 125])], active=False)
    arrow = node("Arrow", [rect(size=(0, 0))], [
        node("Shape", [rect(pos=(0, -112), size=(96, 96)), image(GOLD, "arrow", raycastTarget=False)],
             rotation=[0, 0, 90])], active=False)
    # The label takes the taps through a clear image behind it (a label alone lets them through).
    prompt = node("TapHereToContinue", [rect((1, 0), pivot=(1, 0), pos=(-24, 14), size=(360, 44)),
                                        image("#00000000"),
                                        text("", size=22, color=GOLD, align="MiddleRight", bold=True),
                                        {"type": "Button", "transition": "None",
                                         "onClick": TAP + [view_call("OnTapHereToContinueClick")]}])
    from tutorial_menus import guide_node
    box = node("Msg", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 36), size=(920, 176)),
                       image("#141E2AF5", "panel", "Sliced", raycastTarget=False)], [
        guide_node(),
        node("Name", [rect((0, 0), pivot=(0.5, 0), pos=(86, 10), size=(140, 28)),
                      text("SGT. VALE", size=18, color=ACCENT, bold=True)]),
        node("Text", [rect((0, 0), (1, 1), pivot=(0, 1), pos=(172, -22), size=(-200, -70)),
                      text("", size=26, color=TEXT, align="UpperLeft")]),
        prompt])
    view = {"type": "TutorialView", "imageBg": "Bg", "animChar": "Msg/Guide", "goMsg": "Msg", "textMsg": "Msg/Text",
            "textTapHereTapToContinue": "Msg/TapHereToContinue", "msgPosBottom": "MsgPosBottom",
            "msgPosCenter": "MsgPosCenter", "goCircle": "Circle", "goArrow": "Arrow", "goHand": "Hand",
            "curveBlink": {"keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0.15},
                                    {"time": 1, "value": 1}]}}
    return node("TutorialView", [stretch(), view], [
        node("Bg", [stretch(), image("#05080CA6")]),
        node("MsgPosBottom", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 36), size=(920, 176))]),
        node("MsgPosCenter", [rect((0.5, 0.5), pivot=(0.5, 0.5), pos=(0, 0), size=(920, 176))]),
        ring, arrow, hand, box], active=False)


def constant_text(name):
    """A step text the game's code also holds (src/core/Constants.h), read from there."""
    import re
    with open(os.path.join(ROOT, "src", "core", "Constants.h")) as f:
        source = f.read()
    match = re.search(r'\b%s\s*=\s*((?:\s*"(?:[^"\\]|\\.)*")+);' % name, source)
    if not match:
        raise SystemExit("tutorial_content: no %s in src/core/Constants.h" % name)
    return "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', match.group(1)))


def view_data(msg, target=None, tap=True, bg=True, circle=None, hand=False, arrow=None, arrow_dir="Up",
              center=False, scale=None):
    """An overlay step's view data: `target` is what the ring (and the hand) sit on."""
    d = {"showBg": bg, "showMsg": True, "msgTerm": msg, "showTapToContinue": tap,
         "msgPosition": "Center" if center else "Bottom",
         "showCircle": bool(target) if circle is None else circle, "showHand": hand,
         "showArrow": bool(arrow), "arrowDirection": arrow_dir}
    if target:
        d["transformCircleTarget"] = target
    if arrow:
        d["transformArrowTarget"] = arrow
    if scale:
        d["circleScale"] = [scale, scale, 1]
    return d


def step(name, kind, wait=1.0, active=False, position=None, **fields):
    comp = {"type": kind, "activeWaitTime": wait}
    comp.update(fields)
    n = node(name, [comp], active=active)
    if position is not None:
        n["position"] = list(position)
    return n


def tutorial(name, key, steps, zone=0, level=0, active=False):
    """A tutorial object whose steps are its children, in order (Step_01 ...)."""
    named = []
    for i, s in enumerate(steps):
        s = dict(s)
        s["name"] = "Step_%02d_%s" % (i + 1, s["name"])
        named.append(s)
    return {"name": name, "active": active, "children": named,
            "components": [{"type": "BaseTutorial", "prefsKey": key, "zoneNumber": zone, "levelNumber": level,
                            "steps": None}]}


def resolve_steps(tree, path):
    """Fills each tutorial's step list with its children's paths (under `path`, the tree's own)."""
    for comp in tree.get("components", []):
        if comp.get("type") == "BaseTutorial":
            comp["steps"] = [path + "/" + c["name"] for c in tree["children"]]
    for c in tree.get("children", []):
        resolve_steps(c, path + "/" + c["name"])
    return tree


def basic_tutorial(hud, hints, arena, enemies, marker):
    """The first-run drill, from the welcome to the way out to the main menu."""
    steps = [
        step("Welcome", "WaitForTapStep", wait=0.6, viewData=view_data(
            "Welcome, recruit. I am Sergeant Vale. Before your first mission, a short drill: walk, "
            "shoot, throw a grenade and read the map.", center=True)),
        step("MoveStick", "WaitForTapStep", viewData=view_data(
            constant_text("TUTORIAL_2_STEP_1") + ". On a keyboard: W A S D.",
            hints + "/MoveKeys", hand=True, center=True)),
        step("Move", "MovementTutorialStep", wait=0.3, content=hints + "/MoveHint"),
        step("Marker", "EnableGameobjectStep", targetObject=arena + "/WalkMarker", viewData=view_data(
            "Good. Now walk onto the glowing marker ahead of you.", arena + "/WalkMarker", bg=False)),
        step("GoToMarker", "GoToTargetStep", wait=0.2, position=marker),
        step("AimStick", "WaitForTapStep", viewData=view_data(
            constant_text("TUTORIAL_2_STEP_2") + ". With a mouse: point and hold the left button.",
            hints + "/AimMouse", hand=True, center=True)),
        step("Aim", "AimTutorialStep", wait=0.3, content=hints + "/AimHint"),
        step("MoveAndShootText", "WaitForTapStep", viewData=view_data(constant_text("TUTORIAL_2_STEP_3"), circle=False)),
        step("MoveAndShoot", "MovementAndAimTutorialStep", wait=0.3, content=hints + "/MoveAimHint"),
        step("HealthBar", "WaitForTapStep", viewData=view_data(
            "This is your health. Enemies wear it down and at zero the mission is lost, so keep out "
            "of their reach.", hud + "/PlayerHealthbar", arrow=hud + "/PlayerHealthbar", arrow_dir="Up")),
        step("Enemies", "EnableGameobjectStep", targetObject=arena + "/Enemies", viewData=view_data(
            constant_text("TUTORIAL_2_STEP_4") + ". Three of them wait up ahead.", enemies[0], bg=False)),
        step("Eliminate", "HitEnemyStep", wait=0.2, _listEnemy=enemies, canShowMovementJoystick=True),
        step("Grenade", "SelectButtonStep", button=hud + "/GrenadeButton",
             stepEvent=[{"target": hud, "method": "GameplayView.OnGrenadeButtonClick"}],
             viewData=view_data("Grenades hit everything around where they land. Tap the grenade button, "
                                "then aim and let go to throw. Throw three.", hud + "/GrenadeButton",
                                tap=False, hand=True)),
        step("Throw", "GrenadeThrowStep", wait=0.2, grenadeThrowCount=3),
        step("Minimap", "WaitForTapStep", viewData=view_data(constant_text("TUTORIAL_2_STEP_5"),
                                                             hud + "/MinimapFrame", scale=1.1)),
        step("Report", "TutorialAnalyticsStep", wait=0, tutorialName="Basic"),
        step("Done", "GoHomeStep", wait=0.3,
             stepEvent=[{"target": "BasicTutorialManager", "method": "BasicTutorialManager.GoMainScreen"}],
             viewData=view_data("Drill complete. Your first mission is waiting: clear every enemy of a level "
                                "to win it. Good luck, recruit.", center=True)),
    ]
    return resolve_steps(tutorial("BasicTutorial", "BasicTutorial", steps), "TutorialManager/BasicTutorial")


def unlock_at(config, list_key, type_key, name):
    """The (zone, level) at which the shop offers an item, from its configuration table."""
    import json
    with open(os.path.join(ROOT, "assets", "config", config)) as f:
        rows = json.load(f)[list_key]
    row = next(r for r in rows if r[type_key] == name)
    return row["unlockZone"], row["unlockLevel"]


def shop_tutorials(shop):
    """Run the first time the shop opens once the Shotgun (or the grenade) is on sale: they lead
    to the tab that sells it. `shop` is the shop view's path in the start-up scene."""
    shotgun = unlock_at("WeaponData.json", "_weaponDataConfigs", "weaponType", "Shotgun")
    grenade = unlock_at("ExtraWeaponData.json", "_weaponDataConfigs", "extraWeaponType", "Grenade")

    def visit(name, tab, handler, list_view, open_text, buy_text, where):
        steps = [
            step("OpenTab", "SelectButtonStep", wait=0.3, button=shop + "/Tabs/" + tab,
                 stepEvent=[{"target": shop, "method": "ShopView." + handler}],
                 viewData=view_data(open_text, shop + "/Tabs/" + tab, tap=False, hand=True, center=True)),
            step("Buy", "WaitForTapStep", wait=0.4, viewData=view_data(buy_text, shop + "/" + list_view + "/Scroll",
                                                                      circle=False, bg=False,
                                                                      arrow=shop + "/Tabs/" + tab, arrow_dir="Up")),
            step("Report", "TutorialAnalyticsStep", wait=0, tutorialName=name),
        ]
        return resolve_steps(tutorial(name, name, steps, zone=where[0], level=where[1]), shop + "/Tutorials/" + name)

    return node("Tutorials", [], [
        visit("VisitShopForShotgun", "WeaponsTab", "OnWeaponsTabClick", "WeaponsTabView",
              "The Shotgun is on sale now. Open the weapons tab.",
              "Unlock the Shotgun with your coins, then buy shells for it. In a level, E and Q (or the "
              "weapon wheel, Tab) switch guns.", shotgun),
        visit("VisitShopForGrenade", "ExtraWeaponsTab", "OnExtraWeaponsTabClick", "ExtraWeaponsTabView",
              "Grenades are on sale now. Open the items tab.",
              "Unlock the grenade, then stock up. In a level, G takes a grenade: aim, then let go to throw.",
              grenade),
    ])


def view_extras(view, path):
    """What the scenes add to a view's node for its tutorials (its tutorial list and their objects)."""
    if view == "MainView":
        return {"components": [{"type": "MainView", "tutorials": ["TutorialManager/" + t["name"]
                                                                  for t in main_menu_tutorials(path)]}]}
    if view == "LevelSelectionView":
        from tutorial_menus import level_selection_extras
        return level_selection_extras(path)
    if view == "ShopView":
        tutorials = shop_tutorials(path)
        return {"children": [tutorials],
                "components": [{"type": "ShopView",
                                "listTutorial": [path + "/Tutorials/" + t["name"] for t in tutorials["children"]]}]}
    return {}


def main_menu_tutorials(view):
    """The main view's tutorials (`view` is its path in "Main Scene"): the way to the first mission,
    then, after the first win, what a mission start costs. Held by the scene's tutorial manager."""
    play = view + "/StartButton"

    def on_play(name, text, level):
        steps = [step("Play", "SelectButtonStep", button=play,
                      stepEvent=[{"target": view, "method": "MainView.OnStartButtonClick"}],
                      # The dimmed background takes every tap but the ring's, so no other screen
                      # opens under the tutorial.
                      viewData=view_data(text, play, tap=False, bg=True, hand=True, center=True)),
                 step("Report", "TutorialAnalyticsStep", wait=0, tutorialName=name)]
        return resolve_steps(tutorial(name, name, steps, level=level), "TutorialManager/" + name)

    return [on_play("Play", "Your first mission is ready. Tap PLAY to open the mission map.", 0),
            on_play("MainScreenEnergy", "Each mission start costs one energy point: the top bar shows how many "
                    "you have. They come back over time, and food in the rest area refills them. Tap PLAY when "
                    "you are ready.", 1)]

