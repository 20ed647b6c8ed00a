"""The tutorials of a level ("Gameplay Scene"): the HUD's health bar and health kits early in the
game, changing guns once a second one is owned, taking hostages home in the first rescue level,
and the level-complete view after the first win. Their objects sit under the scene's tutorial
manager; the views name the ones they start. Used by tools/make_scenes.py."""
from tutorial_content import resolve_steps, step, tutorial, view_data
from uikit import node

MANAGER = "TutorialManager"
# The stored keys; the health-bar tutorial's is its analytics name.
HEALTH_BAR = "GameplayHealthBar"
WEAPON_WHEEL = "WeaponWheelTutorial"
RESCUE_TAKE_HOME = "RescueTakeHome"
FIRST_WIN = "LevelCompleteRewards"
KEYS = (HEALTH_BAR, WEAPON_WHEEL, RESCUE_TAKE_HOME, FIRST_WIN)


def _made(name, key, steps, **gate):
    return resolve_steps(tutorial(name, key, steps, **gate), MANAGER + "/" + name)


def health_bar_tutorial(hud):
    """At the start of the second level: the health bar, then the health kit. No dimmed background:
    the fight goes on while it is read."""
    bar, kit = hud + "/PlayerHealthbar", hud + "/HealthKitButton"
    steps = [
        step("HealthBar", "WaitForTapStep", wait=1.5, viewData=view_data(
            "This bar is your health. Every hit from a creature takes some of it away, and at zero the "
            "mission is lost.", bar, bg=False, arrow=bar, arrow_dir="Up")),
        step("HealthKit", "WaitForTapStep", wait=0.4, viewData=view_data(
            "Hurt? Use a health kit: tap this button or press H. It gives back part of your health; the "
            "number on it is how many kits you carry, and the shop sells more.", kit, bg=False, hand=True)),
        step("Report", "TutorialAnalyticsStep", wait=0, tutorialName=HEALTH_BAR),
    ]
    return _made(HEALTH_BAR, HEALTH_BAR, steps, level=1)


def weapon_wheel_tutorial(hud):
    """At the start of the first level played with a second gun owned (the HUD decides): how to
    change guns."""
    change = hud + "/ChangeGunButton"
    steps = [step("ChangeGun", "WaitForTapStep", wait=1.5, viewData=view_data(
        "You own a second weapon now. This button (or Tab) opens the weapon wheel: the fight pauses while "
        "you pick one. E and Q switch to the next or the previous weapon at once.", change, bg=False,
        hand=True))]
    return _made("WeaponWheel", WEAPON_WHEEL, steps)


def rescue_take_home_tutorial(hud):
    """Raised by a rescue level as it starts: where a hostage is, where the safe place is, and the
    line that counts those still out. Only rescue levels ask for it, so it has no progress gate of
    its own: the first rescue level a player reaches shows it."""
    minimap, details = hud + "/MinimapFrame", hud + "/LevelInfo"
    steps = [
        step("Hostages", "MinimapIconHighlightTutorial", wait=1.2, isHostagesIconHighlight=True,
             viewData=view_data("A rescue mission. Hostages are held in this zone: the big marker on the "
                                "minimap shows where one of them waits. Walk up to them and they follow you.",
                                minimap, bg=False, scale=1.1)),
        step("Home", "MinimapIconHighlightTutorial", wait=0.4, isHomeIconHighlight=True,
             viewData=view_data("Now the big marker is the safe place. Lead every hostage there to win, "
                                "and clear the creatures that guard it.", minimap, bg=False, scale=1.1)),
        step("GoHome", "GoHomeStep", wait=0.4, viewData=view_data(
            "This line counts the hostages still out. Keep them away from the creatures: their health shows "
            "over their heads, and if one falls the mission is lost. Go and get them!", details, bg=False)),
    ]
    return _made("RescueTakeHome", RESCUE_TAKE_HOME, steps)


def first_win_tutorial(view):
    """On the level-complete view of the first win (the record has moved on to the second level):
    what the coins are and where they go."""
    panel = view + "/Panel"
    steps = [
        step("Coins", "WaitForTapStep", wait=2.0, viewData=view_data(
            "Mission won! Every win pays coins: a bounty for each creature you killed and a reward for the "
            "mission. They go straight into your purse at the top.", panel + "/TotalRewardRow")),
        step("Shop", "WaitForTapStep", wait=0.4, viewData=view_data(
            "Spend them in the shop: new guns, ammunition, grenades and health kits. A dot on this button "
            "means something new is on sale.", panel + "/ShopButton", hand=True)),
        step("Next", "WaitForTapStep", wait=0.4, viewData=view_data(
            "NEXT starts the next mission; HOME takes you back to the main menu.",
            # In the middle: the buttons stand where the message box would.
            panel + "/NextButton", hand=True, center=True)),
    ]
    return _made("LevelCompleteRewards", FIRST_WIN, steps, level=1)


def _bind(view_nodes, name, fields):
    """Adds the tutorial fields to a view's node (the scene's override of its template)."""
    for n in view_nodes:
        if n["name"] == name:
            n.setdefault("components", []).append(dict({"type": name}, **fields))


def gameplay_tutorials(view_nodes, parent):
    """The scene's tutorial manager with its tutorials; binds them to the views in `view_nodes`
    (their scene nodes under `parent`, the canvas)."""
    hud, done = parent + "/GameplayView", parent + "/LevelCompleteView"
    hud_list = [health_bar_tutorial(hud)]
    wheel, rescue, win = weapon_wheel_tutorial(hud), rescue_take_home_tutorial(hud), first_win_tutorial(done)
    path = MANAGER + "/"
    _bind(view_nodes, "GameplayView", {"listTutorial": [path + t["name"] for t in hud_list],
                                       "tutorialWeaponWheel": path + wheel["name"],
                                       "tutorialRescueTakeHome": path + rescue["name"]})
    _bind(view_nodes, "LevelCompleteView", {"listTutorial": [path + win["name"]]})
    # The shop opened after a win runs its own tutorials through this manager too.
    return node(MANAGER, [{"type": "TutorialManager"}], hud_list + [wheel, rescue, win])
