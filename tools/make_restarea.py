#!/usr/bin/env python3
"""Writes the rest area's content except its scene (tools/restarea_scene.py, written by
make_scenes.py): the bar's menu (assets/config/RestAreaFoodsData.json) with a model and a picture
for every dish, the guests and their seated idle, and the rest area's views (food menu, menu row,
music credit, chair panel).
Run from anywhere: tools/make_restarea.py"""
from make_icon_sprites import circ, line, poly, rr
from make_mainmenu import call, close_button, icon, popup, title
from restarea_content import FOODS, ball, box, cyl, food_sprite, food_template, group
from tutorial_restarea import first_dish_spot
from uikit import *

SHAPES = "sprites/shapes.json"
PLATE = "#F2EEE6"


# ---------------------------------------------------------------- dishes (models)
def plate(children, d=0.34):
    return [cyl("Plate", (0, 0.01, 0), d, 0.02, PLATE)] + children


def dish(key):
    items = {
        "coffee": [cyl("Saucer", (0, 0.008, 0), 0.2, 0.016, PLATE), cyl("Cup", (0, 0.06, 0), 0.1, 0.1, "#FFFFFF"),
                   cyl("Coffee", (0, 0.106, 0), 0.086, 0.01, "#4B2A17"),
                   box("Handle", (0.065, 0.065, 0), (0.03, 0.05, 0.015), "#FFFFFF")],
        "milkshake": [cyl("Glass", (0, 0.1, 0), 0.1, 0.2, "#F48FB1"), ball("Cream", (0, 0.21, 0), (0.11, 0.07, 0.11),
                                                                           "#FFF8F0"),
                      ball("Cherry", (0, 0.255, 0), 0.035, "#D81B60", "#40001AFF"),
                      box("Straw", (0.025, 0.26, 0), (0.012, 0.16, 0.012), "#FFFFFF", rotation=[0, 0, -12])],
        "burger": plate([cyl("BunBottom", (0, 0.04, 0), 0.2, 0.04, "#D9A05B"), cyl("Patty", (0, 0.075, 0), 0.21, 0.035,
                                                                                     "#5D3A1F"),
                         box("Cheese", (0, 0.097, 0), (0.19, 0.01, 0.19), "#FFC83D", rotation=[0, 45, 0]),
                         cyl("Lettuce", (0, 0.107, 0), 0.22, 0.012, "#6DBB3C"),
                         ball("BunTop", (0, 0.13, 0), (0.2, 0.09, 0.2), "#E0A85E"),
                         ball("Fry_1", (0.12, 0.03, 0.08), (0.03, 0.03, 0.1), "#F5C542")]),
        "ramen": [cyl("Bowl", (0, 0.06, 0), 0.28, 0.12, "#B3261E"), cyl("Broth", (0, 0.118, 0), 0.25, 0.01, "#E8A24A"),
                  ball("Egg", (0.05, 0.125, 0.03), (0.06, 0.03, 0.06), "#FFF3D6"),
                  ball("Yolk", (0.05, 0.135, 0.03), 0.03, "#FFB300"),
                  box("Pork", (-0.05, 0.125, -0.02), (0.08, 0.012, 0.06), "#C98B6B"),
                  box("Chopstick_1", (0, 0.14, 0.09), (0.3, 0.01, 0.01), "#8D6E63", rotation=[0, 8, 0]),
                  box("Chopstick_2", (0, 0.14, 0.11), (0.3, 0.01, 0.01), "#8D6E63", rotation=[0, 3, 0])],
        "pizza": plate([cyl("Base", (0, 0.03, 0), 0.3, 0.02, "#E3B35F"), cyl("Sauce", (0, 0.042, 0), 0.27, 0.006,
                                                                           "#D84315"),
                        cyl("Cheese", (0, 0.047, 0), 0.25, 0.006, "#FFD54F")] +
                       [cyl("Pepperoni_%d" % (i + 1), (x, 0.052, z), 0.05, 0.006, "#A1281B")
                        for i, (x, z) in enumerate([(0.06, 0.03), (-0.05, 0.06), (-0.04, -0.06), (0.05, -0.06),
                                                    (0, 0)])], d=0.36),
        "steak": plate([ball("Steak", (-0.02, 0.04, 0), (0.2, 0.05, 0.14), "#6D3B22"),
                        box("Grill_1", (-0.02, 0.066, -0.03), (0.16, 0.004, 0.012), "#2B160B"),
                        box("Grill_2", (-0.02, 0.066, 0.02), (0.16, 0.004, 0.012), "#2B160B"),
                        ball("Greens", (0.1, 0.04, 0.06), (0.08, 0.05, 0.08), "#4CAF50"),
                        ball("Potato", (0.1, 0.04, -0.06), (0.08, 0.06, 0.08), "#F0D58C")], d=0.38),
    }[key]
    # Half as big again as life: the camera looks down from far above the tables.
    dish_root = group("Food_" + key, (0, 0, 0), items)
    dish_root["scale"] = [1.5, 1.5, 1.5]
    return dish_root


# ---------------------------------------------------------------- dishes (pictures, 128 x 128)
def food_pictures():
    return {
        "coffee": [rr(14, 98, 114, 110, 6, PLATE), rr(30, 44, 88, 102, 12, "#FFFFFF"), rr(34, 44, 84, 54, 4, "#4B2A17"),
                   circ(96, 70, 14, "#FFFFFF"), circ(96, 70, 7, "#16212E"),
                   line([46, 34], [42, 14], 5, "#FFFFFF80"), line([62, 34], [66, 12], 5, "#FFFFFF80")],
        "milkshake": [poly([[36, 40], [92, 40], [84, 118], [44, 118]], "#F48FB1"), circ(64, 40, 30, "#FFF8F0"),
                      circ(48, 34, 14, "#FFF8F0"), circ(80, 34, 14, "#FFF8F0"), circ(64, 12, 9, "#D81B60"),
                      line([74, 30], [92, 4], 6, "#FFFFFF"), rr(40, 62, 88, 70, 3, "#EC407A")],
        "burger": [rr(18, 34, 110, 64, 28, "#E0A85E"), rr(14, 60, 114, 72, 6, "#6DBB3C"),
                   poly([[18, 70], [110, 70], [92, 84], [64, 76], [36, 84]], "#FFC83D"),
                   rr(16, 74, 112, 92, 8, "#5D3A1F"), rr(20, 92, 108, 110, 8, "#D9A05B"),
                   circ(44, 44, 3, "#FFF3D6"), circ(64, 40, 3, "#FFF3D6"), circ(84, 46, 3, "#FFF3D6")],
        "ramen": [poly([[10, 62], [118, 62], [104, 104], [24, 104]], "#B3261E"), rr(40, 100, 88, 112, 4, "#8E1C15"),
                  rr(12, 54, 116, 68, 6, "#E8A24A"), circ(84, 56, 13, "#FFF3D6"), circ(84, 56, 6, "#FFB300"),
                  rr(30, 50, 60, 60, 3, "#C98B6B"), line([20, 12], [96, 52], 5, "#8D6E63"),
                  line([34, 6], [104, 50], 5, "#8D6E63")],
        "pizza": [poly([[64, 118], [12, 22], [116, 22]], "#FFD54F"), rr(8, 12, 120, 30, 9, "#D9A05B"),
                  circ(50, 44, 10, "#A1281B"), circ(80, 48, 10, "#A1281B"), circ(64, 76, 9, "#A1281B"),
                  circ(38, 36, 3, "#6DBB3C"), circ(72, 96, 3, "#6DBB3C")],
        "steak": [circ(64, 68, 54, PLATE), poly([[24, 60], [50, 38], [88, 42], [98, 70], [72, 94], [34, 88]], "#6D3B22"),
                  line([40, 56], [84, 50], 5, "#2B160B"), line([38, 72], [86, 66], 5, "#2B160B"),
                  circ(96, 92, 12, "#4CAF50"), circ(106, 80, 9, "#66BB6A"), rr(30, 92, 62, 104, 5, "#F5C542")],
    }


def foods_config():
    return {"foods": [{"name": name, "prefebFood": food_template(key), "sprite": food_sprite(key), "cost": cost,
                       "energy": energy} for name, key, cost, energy in FOODS]}


# ---------------------------------------------------------------- guests
# Outfit, trousers, boots, skin, visor glow: the player's body in other clothes.
GUESTS = [
    ("Guest_1", ["#8E5A9B", "#E8DCC8", "#2B2233", "#C98E6B", "#F7C6FF"]),
    ("Guest_2", ["#D9822B", "#3B4A5A", "#1E1A16", "#8D5B3C", "#FFE1A8"]),
    ("Guest_3", ["#3E7CB1", "#D7E3EC", "#1A2530", "#E8C1A0", "#BDE4FF"]),
    ("Guest_4", ["#5B8C4A", "#EFE6D2", "#2A2F22", "#B07A55", "#DDFFC8"]),
]


def guest(name, colors):
    mats = [{"color": c} for c in colors[:4]] + [{"color": colors[4], "emission": colors[4] + "40"}]
    body = node("Body", [{"type": "MeshRenderer", "mesh": "models/player/Soldier.json", "materials": mats}])
    return node(name, [{"type": "RestAreaNPC", "anim": "Animation"}],
                [node("Animation", [{"type": "Animator", "controller": "animators/RestAreaGuest.json"}], [body])])


def guest_animator():
    """One looping seated idle, a slow breath; each guest starts it at its own point. The seat's
    height comes from the chair's sit point."""
    return {"parameters": [],
            "layers": [{"name": "Base Layer", "defaultState": "New State",
                        "states": [{"name": "New State", "length": 3.2, "loop": True,
                                    "pose": {"type": "bob", "amplitude": 0.02}}]}]}


def bar_keeper_animator():
    """The bar keeper stands and breathes behind the counter."""
    return {"parameters": [],
            "layers": [{"name": "Base Layer", "defaultState": "Idle",
                        "states": [{"name": "Idle", "length": 2.4, "loop": True,
                                    "pose": {"type": "bob", "amplitude": 0.03}}]}]}


# ---------------------------------------------------------------- views
def food_item_view():
    """One card of the menu, 280 x 170."""
    energy = node("Energy", [rect((0, 0), pivot=(0, 0), pos=(124, 62), size=(140, 34))], [
        icon("Icon", "icon_energy", rect((0, 0.5), pivot=(0, 0.5), size=(30, 30)), "#FFD600"),
        label("EnergyText", "+0", rect((0, 0.5), pivot=(0, 0.5), pos=(34, 0), size=(100, 34)), size=24, bold=True,
              color="#FFD600", align="MiddleLeft")])
    buy = button("Buy", "", rect((0, 0), pivot=(0, 0), pos=(124, 12), size=(144, 46)), "#2E9E4F",
                 call("FoodItemView", "OnBuy"))
    buy["children"] = [icon("Coin", "icon_coin", rect((0, 0.5), pivot=(0, 0.5), pos=(14, 0), size=(28, 28))),
                       label("CostText", "0", rect((0, 0.5), pivot=(0, 0.5), pos=(48, 0), size=(90, 40)), size=24,
                             bold=True, align="MiddleLeft")]
    return node("FoodItemView", [rect((0.5, 0.5), size=(280, 170)), image("#223244F2", "panel", "Sliced"),
                                 {"type": "FoodItemView", "textName": "NameText", "textCost": "Buy/CostText",
                                  "textEnergy": "Energy/EnergyText", "image": "Picture"}], [
        node("Plate", [rect((0, 0), pivot=(0, 0), pos=(12, 26), size=(104, 104)),
                       image("#FFFFFF14", "circle", raycastTarget=False)]),
        node("Picture", [rect((0, 0), pivot=(0, 0), pos=(14, 28), size=(100, 100)),
                         image("#FFFFFF", None, raycastTarget=False)]),
        label("NameText", "", rect((0, 1), pivot=(0, 1), pos=(124, -14), size=(150, 60)), size=22, bold=True,
              align="UpperLeft"),
        energy, buy], active=False)


def food_selection_view():
    children = title("Bar Menu", 24, GOLD) + [
        label("Hint", "Every dish restores energy, up to your maximum.",
              rect((0.5, 1), pivot=(0.5, 1), pos=(0, -86), size=(800, 30)), size=20, color=MUTED),
        node("Items", [rect((0.5, 0.5), pos=(0, -40), size=(880, 360))]),
        close_button("FoodSelectionView", "OnClose")]
    view = {"type": "FoodSelectionView", "foodsData": "config/RestAreaFoodsData.json",
            "prefebFoodItemView": "templates/ui/FoodItemView.json", "parent": "Panel/Items", "columns": 3,
            "itemSpacing": [296, 186]}
    children.append(first_dish_spot(children, view, food_item_view(), len(FOODS)))
    return popup("FoodSelectionView", view, (960, 560), children)


def music_credit_view():
    pill = button("Credit", "", stretch(), "#0E1621D0", call("MusicCreditView", "OnClick"))
    pill["children"] = [icon("Note", "icon_music", rect((0, 0.5), pivot=(0, 0.5), pos=(14, 0), size=(30, 30)), GOLD),
                        label("CreditText", "", rect((0, 0), (1, 1), pos=(24, 0), size=(-64, 0)), size=20,
                              color=TEXT)]
    return node("MusicCreditView", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -100), size=(640, 46)),
                                    {"type": "MusicCreditView", "textCredit": "Credit/CreditText"}], [pill],
                active=False)


def chair_interaction_view():
    before = node("BeforeSit", [stretch()], [
        button("Sit", "SIT DOWN", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 0), size=(260, 76)), ACCENT,
               call("ChairInteractionView", "OnSit"), caption_size=28)])
    after = node("AfterSit", [stretch()], [
        button("OrderFood", "ORDER FOOD", rect((0.5, 0), pivot=(0.5, 0), pos=(-140, 0), size=(260, 76)), "#2E9E4F",
               call("ChairInteractionView", "OnOrderFood"), caption_size=28),
        button("Stand", "STAND UP", rect((0.5, 0), pivot=(0.5, 0), pos=(140, 0), size=(260, 76)), "#4A5A70",
               call("ChairInteractionView", "OnStand"), caption_size=28)], active=False)
    return node("ChairInteractionView", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 40), size=(560, 76)),
                                         {"type": "ChairInteractionView", "goBeforeSit": "BeforeSit",
                                          "goAfterSit": "AfterSit"}], [before, after], active=False)


def music_note_sprite():
    return {"size": [128, 128], "shapes": [circ(38, 96, 20, "#FFFFFF"), circ(94, 84, 20, "#FFFFFF"),
                                           rr(50, 20, 60, 96, 3, "#FFFFFF"), rr(106, 10, 116, 84, 3, "#FFFFFF"),
                                           poly([[50, 20], [116, 8], [116, 30], [50, 42]], "#FFFFFF")]}


def main():
    add_food_pictures_and_icons()
    write("config/RestAreaFoodsData.json", foods_config())
    for _, key, _, _ in FOODS:
        write(food_template(key), dish(key))
    for name, colors in GUESTS:
        write("templates/restarea/%s.json" % name, guest(name, colors))
    write("animators/RestAreaGuest.json", guest_animator())
    write("animators/RestAreaBarKeeper.json", bar_keeper_animator())
    write("templates/ui/FoodItemView.json", food_item_view())
    write("templates/ui/FoodSelectionView.json", food_selection_view())
    write("templates/ui/MusicCreditView.json", music_credit_view())
    write("templates/ui/ChairInteractionView.json", chair_interaction_view())
    finish()


def add_food_pictures_and_icons():
    doc = read(SHAPES)
    for key, shapes in food_pictures().items():
        doc["sprites"][food_sprite(key)] = {"size": [128, 128], "shapes": shapes}
    doc["sprites"]["icon_music"] = music_note_sprite()
    write(SHAPES, doc)


if __name__ == "__main__":
    main()
