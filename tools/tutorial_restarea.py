"""The rest area's tutorial: on the first visit it shows a newcomer the way out, walks them to a
free chair for a meal (food is what refills energy), takes them onto the shooting range and its
gun pads, and points out the bar keeper. Held by the "RestArea" scene's tutorial manager and
started by the rest area's UI manager (`restAreaTutorial`)."""
from restarea_content import cyl, group
from tutorial_content import resolve_steps, step, tutorial, view_data
from uikit import node, rect

PATH = "TutorialManager/Restarea"
HUD = "Canvas/GameplayView"
CHAIR_VIEW = "RestAreaCanvas/ChairInteractionView"
MENU = "RestAreaCanvas/FoodSelectionView"
# The seat by the door, the first one a newcomer passes: the tutorial keeps it free.
CHAIR = "Lounge/Chair_8"
# In the gap of the range's glass partition, just inside its zone.
RANGE_MARK = (3.7, 0, 1.0)
FIRST_DISH = "FirstDish"


def glow(name, color, core):
    """A lit disc on the floor, with a point at chest height for the overlay's ring."""
    n = group(name, (0, 0, 0), [cyl("Pad", (0, 0.03, 0), 1.5, 0.03, color, color + "FF"),
                                cyl("Core", (0, 0.05, 0), 0.65, 0.03, core, core + "FF"),
                                {"name": "Point", "position": [0, 0.8, 0]}])
    n["active"] = False
    return n


def mark(name, interaction, position=None, chair=None):
    comp = {"type": "RestAreaTutorialMark", "interaction": interaction, "glow": PATH + "/" + name + "/Glow"}
    if chair:
        comp["chair"] = chair
    n = node(name, [comp], [glow("Glow", "#FFD166", "#FF8A3D")])
    if position:
        n["position"] = list(position)
    return n


def steps():
    chair_mark = PATH + "/ChairMark/Glow"
    range_mark = PATH + "/RangeMark/Glow"

    def button_step(name, path, handler, view, msg, wait=0.5):
        return step(name, "SelectButtonStep", wait=wait, button=path,
                    stepEvent=[{"target": view, "method": handler}],
                    viewData=view_data(msg, path, tap=False, hand=True, center=True))

    return [
        step("Welcome", "WaitForTapStep", wait=0.8, viewData=view_data(
            "Welcome to the rest area! Come here between missions to refill your energy with a good meal "
            "and to try out every gun on the shooting range. Let me show you around.", center=True)),
        step("Exit", "WaitForTapStep", wait=0.4, viewData=view_data(
            "Whenever you want to go back to the menu, walk out through this EXIT door.",
            "Exit/Zone", bg=False, center=True)),
        step("Chair", "EnableGameobjectStep", targetObject=chair_mark, viewData=view_data(
            "First, a meal. Walk to the glowing chair: W A S D on a keyboard, or the stick on the left "
            "of the screen.", chair_mark + "/Point", bg=False)),
        step("GoToChair", "GoToChairStep", wait=0.2),
        # At once: the chair's buttons are up the moment the player reaches it.
        button_step("Sit", CHAIR_VIEW + "/BeforeSit/Sit", "ChairInteractionView.OnSit", CHAIR_VIEW,
                    "This seat is free. Tap SIT DOWN to take it.", wait=0),
        button_step("Order", CHAIR_VIEW + "/AfterSit/OrderFood", "ChairInteractionView.OnOrderFood", CHAIR_VIEW,
                    "Every mission start costs one energy point, and food gives energy back. Tap ORDER FOOD "
                    "to see the menu."),
        step("Buy", "SelectButtonStep", wait=0.6,
             stepEvent=[{"target": MENU, "method": "FoodSelectionView.OnBuyFoodFromTutorial"}],
             viewData=view_data("Each dish shows the energy it gives and its price in coins. Tap the price "
                                "of the first one to buy it: your first meal never costs more than the "
                                "coins you have.",
                                MENU + "/Panel/" + FIRST_DISH, tap=False, hand=True, bg=True)),
        step("Energy", "WaitForTapStep", wait=0.8, viewData=view_data(
            "Enjoy your meal! Its energy goes straight onto your meter (a full meter takes no more). "
            "Whenever you run low, come back here and eat.", circle=False, bg=False)),
        button_step("Stand", CHAIR_VIEW + "/AfterSit/Stand", "ChairInteractionView.OnStand", CHAIR_VIEW,
                    "Tap STAND UP to get back on your feet."),
        step("Range", "EnableGameobjectStep", targetObject=range_mark, viewData=view_data(
            "Now the shooting range, on the right. Walk onto the glowing mark to step in.",
            range_mark + "/Point", bg=False)),
        step("GoToRange", "GoToTrainingStep", wait=0.2),
        step("Shoot", "WaitForTapStep", wait=1.2, viewData=view_data(
            "Targets walk down the lanes. Shoot them with the stick on the right, or with a mouse: point "
            "and hold the left button. Ammunition never runs out here.",
            HUD + "/AimJoystick/Background", hand=True, bg=False, center=True)),
        step("Pads", "WaitForTapStep", wait=0.6, viewData=view_data(
            "Step on a coloured pad to take its gun and try it, even one you have not bought yet.",
            "ShootingRange/GunPad_Ak47/Label", bg=False)),
        # From the range the camera has the bar in sight.
        step("Bar", "WaitForTapStep", wait=0.6, viewData=view_data(
            "Hungry again later? The bar keeper serves food too: walk up to the bar counter and his menu "
            "opens.", "BarMan", bg=False)),
        step("Done", "WaitForTapStep", wait=0.6, viewData=view_data(
            "That's the tour. Stay as long as you like! The EXIT door, or LEAVE at the top left, takes you "
            "back to the menu.", center=True, bg=False)),
        step("Report", "TutorialAnalyticsStep", wait=0, tutorialName="Restarea"),
    ]


def restarea_tutorial():
    """The tutorial's object under the scene's tutorial manager: its steps, then its two marks
    (children too, so they are on exactly while it runs)."""
    # The menu's REST AREA button is open from the start, so the tour waits for no progress.
    tree = resolve_steps(tutorial("Restarea", "Restarea", steps(), zone=0, level=0), PATH)
    tree["children"] += [mark("ChairMark", "Interactions/Chair", chair=CHAIR),
                         mark("RangeMark", "Interactions/Training", position=RANGE_MARK)]
    return tree


def first_dish_spot(panel, view, card, count):
    """Where the menu's first card has its buy button, for the tutorial's ring: the menu lays its
    cards out at run time (`view`'s columns and spacing, centred on the panel's "Items"), so the
    ring needs a place of its own. `panel` is the menu panel's children, `card` the card's
    template, `count` the number of dishes."""
    items = next(c for c in panel if c["name"] == "Items")
    columns = view["columns"]
    spacing = view["itemSpacing"]
    lines = (count + columns - 1) // columns
    centre = (-(columns - 1) / 2.0 * spacing[0], (lines - 1) / 2.0 * spacing[1])
    size = rect_of(card)["sizeDelta"]
    buy = rect_of(next(c for c in card["children"] if c["name"] == "Buy"))
    # The button's centre from the card's centre, by its anchor and pivot on the card.
    at = [(buy["anchorMin"][i] - 0.5) * size[i] + buy["anchoredPosition"][i] +
          (0.5 - buy["pivot"][i]) * buy["sizeDelta"][i] for i in (0, 1)]
    pos = rect_of(items)["anchoredPosition"]
    return node(FIRST_DISH, [rect(pos=(pos[0] + centre[0] + at[0], pos[1] + centre[1] + at[1]),
                                  size=buy["sizeDelta"])])


def rect_of(n):
    return next(c for c in n["components"] if c["type"] == "RectTransform")
