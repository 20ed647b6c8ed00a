#!/usr/bin/env python3
"""Writes the main menu's view templates: the main view (with its five background pictures), the
top bar, the no-energy popup, the coin-claim popup and the rating prompt.
Run from anywhere: tools/make_mainmenu.py"""
from uikit import *

FADE_IN = {"canFade": True, "targetAlpha": 1, "fadeAnimateTime": 0.2}
FADE_OUT = {"canFade": True, "targetAlpha": 0, "fadeAnimateTime": 0.15}
EASE = {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2},
                 {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}]}


def fade(unscaled=True):
    return {"type": "UIAnimation", "isUnscaledTime": unscaled, "inAnimation": FADE_IN, "outAnimation": FADE_OUT}


def slide_in():
    return {"type": "UIAnimation", "isUnscaledTime": True,
            "inAnimation": {"canTranslate": True, "targetPos": [0, 0, 0], "motionAnimateTime": 0.25,
                            "motionCurve": EASE},
            "outAnimation": {"canTranslate": True, "targetPos": [0, -50, 0], "motionAnimateTime": 0.15}}


def group(*paths):
    return {"type": "UIAnimationGroup", "group": [{"uiAnimation": p, "groupWaitime": 0} for p in paths]}


def call(view, method):
    return [{"target": ".", "method": "%s.%s" % (view, method)}]


def icon(name, sprite, r, color="#FFFFFF"):
    return node(name, [r, image(color, sprite, raycastTarget=False)])


def shape(name, sprite, anchor, pos, size, color, rotation=None, kind=None):
    n = node(name, [rect(anchor, pos=pos, size=size), image(color, sprite, kind, raycastTarget=False)])
    if rotation:
        n["rotation"] = [0, 0, rotation]
    return n


def band(name, y0, y1, color):
    return node(name, [rect((0, y0), (1, y1), size=(0, 0)), image(color, raycastTarget=False)])


def hidden(n):
    n["active"] = False
    return n


# ---------------------------------------------------------------- backgrounds
# One picture per zone, in zone order: the main view shows the one of the zone the player is in.
# Haze, glow and shade are soft sprites that fade out at their edges, and mountains are drawn in
# their own picture, so no translucent band ends in a hard line and no slope is stair-stepped.
def soft_band(name, y0, y1, color):
    return node(name, [rect((0, y0), (1, y1), size=(0, 0)), image(color, "glow_band", "Sliced", raycastTarget=False)])


def shade_up(name, y1, color):
    """Darkest at the bottom of the screen, gone by `y1`."""
    return node(name, [rect((0, 0), (1, y1), size=(0, 0)), image(color, "fade_up", "Sliced", raycastTarget=False)])


def range_of(name, x0, x1, base, height, color):
    """A mountain range from x0 to x1 (parts of the width) standing on `base`, `height` units tall."""
    return node(name, [rect((x0, base), (x1, base), pivot=(0.5, 0), size=(0, height)),
                       image(color, "mountains", raycastTarget=False)])


def hill(name, x, width, height, color):
    """A dune or a hill standing on the bottom edge, centred at `x` (a part of the width)."""
    return node(name, [rect((x, 0), pivot=(0.5, 0), size=(width, height)), image(color, "hill", raycastTarget=False)])


def peak(name, x, base, width, height, color):
    return node(name, [rect((x, base), pivot=(0.5, 0), size=(width, height)),
                       image(color, "peak", raycastTarget=False)])


def bg_dustwood():
    return [band("Sky", 0, 1, "#E8965A"), soft_band("Haze", 0.2, 0.6, "#F6C48C"),
            shape("Sun", "circle", (0.3, 0.62), (0, 0), (220, 220), "#FFF1C9"),
            shape("Mesa_1", "rounded_rect", (0.78, 0.3), (0, 40), (320, 160), "#B0643A", kind="Sliced"),
            shape("Mesa_2", "rounded_rect", (0.9, 0.3), (0, 20), (200, 110), "#9C5432", kind="Sliced"),
            hill("Dune_1", 0.2, 1000, 130, "#C9793F"), hill("Dune_2", 0.8, 800, 70, "#B3672F"),
            hill("Dune_3", 0.45, 1500, 36, "#9A5428")]


def bg_frostveil():
    return [band("Sky", 0, 1, "#10304A"), soft_band("Aurora", 0.58, 0.78, "#2DD4BF40"),
            soft_band("Aurora2", 0.66, 0.84, "#A78BFA30"),
            range_of("FarRange", -0.1, 1.1, 0.2, 380, "#2C5877"),
            range_of("Range", -0.2, 0.75, 0.18, 300, "#DCEBF5"),
            range_of("Range2", 0.45, 1.25, 0.18, 250, "#C4DAEA"),
            band("Ice", 0, 0.2, "#9FC3DB"), band("IceEdge", 0.19, 0.21, "#E9F4FB")]


def bg_foundry():
    embers = [shape("Ember_%d" % i, "circle", (0.3 + (i * 0.137) % 0.5, 0.55 + (i * 0.071) % 0.35), (0, 0),
                    (10 + i % 3 * 4, 10 + i % 3 * 4), "#FFB347CC") for i in range(12)]
    return ([band("Sky", 0, 1, "#2A0E10"), soft_band("Smoke", 0.45, 0.95, "#4A2220"),
             shape("Glow", "soft_disc", (0.5, 0.52), (0, 0), (620, 440), "#FF5A1FB0"),
             range_of("Ridge", -0.1, 1.1, 0.06, 260, "#24100C"),
             peak("Cone", 0.5, 0.06, 760, 330, "#3A1A14"),
             shape("Crater", "circle", (0.5, 0.52), (0, -14), (120, 40), "#FF7A2A"),
             band("Lava", 0, 0.08, "#C2410C"), band("LavaCrust", 0.07, 0.09, "#3A1A14")] + embers)


def bg_swamp():
    parts = [band("Sky", 0, 1, "#173A30"), soft_band("Mist", 0.14, 0.5, "#2E5E4C"),
             shape("Moon", "circle", (0.2, 0.7), (0, 0), (150, 150), "#E3F0D2"),
             hill("Hill_1", 0.15, 900, 110, "#143027"), hill("Hill_2", 0.85, 800, 70, "#112A22")]
    for i in range(16):
        x = 0.03 + i * 0.064
        h = 150 + (i * 37) % 90
        parts.append(node("Tree_%d" % (i + 1), [rect((x, 0), pivot=(0.5, 0), pos=(0, 40), size=(18, h)),
                                                 image("#0B1A14", raycastTarget=False)],
                          [shape("Crown", "circle", (0.5, 1), (0, 0), (110, 130), "#0E241B")]))
    parts += [band("Water", 0, 0.08, "#0E2219"),
              shape("Ripple_1", "circle", (0.3, 0.04), (0, 0), (180, 10), "#3F6B5A80"),
              shape("Ripple_2", "circle", (0.7, 0.03), (0, 0), (240, 10), "#3F6B5A80")]
    return parts


def bg_citadel():
    towers = [(0.04, 120, 300), (0.11, 90, 220), (0.17, 140, 380), (0.25, 100, 260), (0.33, 130, 420),
              (0.42, 80, 240), (0.50, 150, 330), (0.58, 110, 460), (0.67, 90, 280), (0.75, 140, 360),
              (0.84, 100, 250), (0.92, 130, 400), (0.99, 90, 300)]
    parts = [band("Sky", 0, 1, "#241A3A"), soft_band("Glow", 0.1, 0.62, "#5A2E6A"),
             shape("Moon", "circle", (0.72, 0.56), (0, 0), (260, 260), "#C9A7FFD0")]
    for i, (x, w, h) in enumerate(towers):
        parts.append(node("Tower_%d" % (i + 1), [rect((x, 0), pivot=(0.5, 0), pos=(0, 60), size=(w, h)),
                                                  image("#140F24", "rounded_rect", "Sliced", raycastTarget=False)],
                          [node("Window_%d" % k, [rect((0.5, 0), pivot=(0.5, 0), pos=((k % 2) * 30 - 15, 40 + k * 55),
                                                       size=(14, 20)), image("#7D6999", raycastTarget=False)])
                           for k in range(h // 70)]))
    parts.append(band("Street", 0, 0.09, "#0C0916"))
    return parts


BACKGROUNDS = [("Dustwood", bg_dustwood), ("Frostveil", bg_frostveil), ("Foundry", bg_foundry),
               ("Swamp", bg_swamp), ("Citadel", bg_citadel)]


def bottom_shade():
    return [shade_up("BottomShade", 0.4, "#00000066")]


# ---------------------------------------------------------------- main view
def main_button(name, caption, r, handler, sprite, color="#1B2838F0"):
    b = button(name, "", r, color, call("MainView", handler))
    b["children"] = [icon("Icon", sprite, rect((0.5, 1), pivot=(0.5, 1), pos=(0, -12), size=(44, 44))),
                     label("Text", caption, rect((0, 0), (1, 0), (0.5, 0), (0, 10), (0, 30)), size=18, bold=True)]
    return b


def play_button():
    b = button("StartButton", "", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 70), size=(460, 150)), ACCENT,
               call("MainView", "OnStartButtonClick"))
    b["children"] = [icon("Icon", "icon_play", rect((0, 0.5), pos=(70, 0), size=(70, 70))),
                     label("Text", "PLAY", rect((0, 0.5), (1, 0.5), pos=(40, 22), size=(-120, 70)), size=58, bold=True),
                     label("LevelDetails", "", rect((0, 0.5), (1, 0.5), pos=(40, -36), size=(-120, 36)), size=24,
                           color="#2A1405", bold=True)]
    return b


def side_button(name, caption, r, handler, sprite, color="#1B2838F0", active=True, children=()):
    b = main_button(name, caption, r, handler, sprite, color)
    b["children"] += list(children)
    if not active:
        b["active"] = False
    return b


def ad_button():
    # 210 wide at 24 from the edge: on a 4:3 screen it keeps clear of the centred play button.
    b = button("AdButton", "", rect((1, 0), pivot=(1, 0), pos=(-24, 90), size=(210, 110)), "#2E9E4F",
               call("MainView", "OnAdButtonClick"))
    b["children"] = [icon("Coin", "icon_coin", rect((0, 0.5), pos=(44, 8), size=(56, 56))),
                     label("Amount", "+100", rect((0, 0.5), pos=(138, 14), size=(120, 40)), size=32, bold=True,
                           color=GOLD),
                     label("Text", "FREE COINS", rect((0, 0), (1, 0), (0.5, 0), (0, 10), (0, 28)), size=18,
                           bold=True),
                     node("Tag", [rect((0.5, 1), pos=(0, 0), size=(120, 26)),
                                  image(GOLD, "rounded_rect", "Sliced", raycastTarget=False)],
                          [label("Text", "WATCH AD", stretch(), size=14, color=INK, bold=True)])]
    return b


def dropdown(name, r):
    return node(name, [r, image("#F4F1EA", "rounded_rect", "Sliced"),
                       {"type": "Dropdown", "captionText": "CustomLevelLoad/" + name + "/Label", "itemHeight": 34, "itemFontSize": 18}],
                [label("Label", "", stretch(8), size=18, color=INK, align="MiddleLeft")])


def development_controls():
    load = button("SetCustomLevelData", "LOAD", rect((0, 0.5), pos=(430, 0), size=(110, 44)), "#6B7A8F",
                  call("MainView", "SetCustomLevelData"), caption_size=18)
    return node("CustomLevelLoad", [rect((0, 0), pivot=(0, 0), pos=(20, 20), size=(560, 60)),
                                    image("#00000080", "rounded_rect", "Sliced")],
                [label("Caption", "DEV", rect((0, 0.5), pos=(30, 0), size=(50, 30)), size=16, color=MUTED, bold=True),
                 dropdown("DropdownZone", rect((0, 0.5), pos=(170, 0), size=(200, 44))),
                 dropdown("DropdownLevel", rect((0, 0.5), pos=(325, 0), size=(100, 44))),
                 load], active=False)


def quit_button():
    """Leaving the game, in the corner under the top bar's right end (it asks first)."""
    return button("QuitButton", "QUIT", rect((1, 1), pivot=(1, 1), pos=(-40, -104), size=(120, 52)), "#4A5A70E6",
                  call("MainView", "OnQuitButtonClick"), caption_size=22)


def main_view():
    pictures = [node(n, [stretch()], build(), active=False) for n, build in BACKGROUNDS]
    background = node("Background", [stretch(), image(INK, raycastTarget=False)], pictures)
    shade = bottom_shade()
    title = [label("TitleShadow", "ZINTRA", rect((0.5, 1), pivot=(0.5, 1), pos=(5, -125), size=(900, 130)),
                   size=112, bold=True, color="#00000080"),
             label("Title", "ZINTRA", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -120), size=(900, 130)), size=112,
                   bold=True),
             node("SubtitlePlate", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -252), size=(300, 44)),
                                    image("#0E1621C0", "rounded_rect", "Sliced", raycastTarget=False)],
                  [label("Subtitle", "HOLD THE LINE", stretch(), size=26, color=GOLD, bold=True)])]
    dot = node("Notification", [rect((1, 1), pos=(-8, -8), size=(26, 26)), image("#E53935", "circle",
                                                                                raycastTarget=False)], active=False)
    left = [side_button("ZoneScreenButton", "ZONES", rect((0.5, 0), pivot=(1, 0), pos=(-250, 90), size=(130, 110)),
                        "OnZoneScreenButtonClick", "icon_star"),
            side_button("ShopButton", "SHOP", rect((0, 0.5), pivot=(0, 0.5), pos=(40, 170), size=(120, 110)),
                        "OnShopButtonClcik", "icon_coin", children=[dot]),
            side_button("WeaponButton", "WEAPONS", rect((0, 0.5), pivot=(0, 0.5), pos=(40, -90), size=(120, 110)),
                        "OnWeaponButtonClcik", "icon_ammo"),
            side_button("SpinWheelButton", "SPIN", rect((0, 0.5), pivot=(0, 0.5), pos=(40, 40), size=(120, 110)),
                        "OnSpinWheelButtonClick", "icon_spin"),
            # On the right with the other places to go: beside the play button it would run into the
            # ad button on a 4:3 screen.
            side_button("RestArea", "REST AREA", rect((1, 0.5), pivot=(1, 0.5), pos=(-40, -20), size=(120, 110)),
                        "OnRestArea", "icon_heart"),
            side_button("SettingButton", "SETTINGS", rect((1, 0.5), pivot=(1, 0.5), pos=(-40, 110), size=(120, 110)),
                        "OnSettingButtonClick", "icon_settings"),
            # Beside REST AREA: the right column has no room left between the quit and free-coins
            # buttons, and this row stays clear of the title and the play button on a 4:3 screen.
            side_button("ShareButton", "SHARE", rect((1, 0.5), pivot=(1, 0.5), pos=(-176, -20), size=(120, 110)),
                        "OnShareButtonClick", "arrow"),
            # A slim one between the rest area and the free coins: the left column is full on a 4:3
            # screen. The survey hides the container for 30 days after it was sent.
            node("FeedbackParent", [rect((1, 0.5), pivot=(1, 0.5), pos=(-40, -112), size=(120, 52))],
                 [button("Feedback", "FEEDBACK", stretch(), "#1B2838F0", call("MainView", "OnFeedback"),
                         caption_size=18)])]
    view = {"type": "MainView", "textLevelDetails": "StartButton/LevelDetails",
            "objectNotification": "ShopButton/Notification", "objectFeedbackParent": "FeedbackParent",
            "zoneSprites": [n for n, _ in BACKGROUNDS], "imageZone": "Background",
            "_dropDownZone": "CustomLevelLoad/DropdownZone", "_DropdownLevel": "CustomLevelLoad/DropdownLevel",
            "customLevelLoadObjects": ["CustomLevelLoad"], "goStartButton": "StartButton"}
    comps = [stretch(), view, {"type": "CanvasGroup", "alpha": 0}, fade(), group(".")]
    return node("MainView", comps, [background] + shade + title + [play_button(), ad_button()] + left +
                [development_controls(), quit_button()], active=False)


# ---------------------------------------------------------------- top bar
SLOTS = 8


def energy_slot(i):
    return node("EnergySlot_%d" % (i + 1), [rect((0, 0.5), pos=(i * 34, 0), size=(28, 40)),
                                             image("#FFFFFF1F", "rounded_rect", "Sliced", raycastTarget=False)],
                [node("Filled", [stretch(3), image("#FFD600", "rounded_rect", "Sliced", raycastTarget=False)])])


def particles(name, color, pos):
    return node(name, [{"type": "ParticleSystem",
                        "main": {"duration": 1, "looping": False, "startLifetime": 0.8, "startSpeed": 3,
                                 "startSize": 0.35, "startColor": color, "playOnAwake": False,
                                 "simulationSpace": "World"},
                        "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 20}]},
                        "shape": {"shapeType": "Sphere", "radius": 0.3},
                        "colorOverLifetime": {"enabled": True, "startColor": "#FFFFFFFF", "endColor": "#FFFFFF00"},
                        "sizeOverLifetime": {"enabled": True, "startMultiplier": 1, "endMultiplier": 0.2}}],
                position=list(pos))


# The spent point drops out of the middle of the energy meter (270 + 520 / 2 from the left) and fades
# before it leaves the bar, so it never crosses the title of the view below.
FLY_START = [530, -24, 0]
FLY_END = [530, -62, 0]
FLY_SIZE = 44


def topbar_view():
    coins = node("Coins", [rect((0, 0.5), pivot=(0, 0.5), pos=(24, 0), size=(230, 56)),
                           image("#00000066", "rounded_rect", "Sliced", raycastTarget=False)],
                 [icon("CoinIcon", "icon_coin", rect((0, 0.5), pos=(30, 0), size=(46, 46))),
                  label("CoinText", "0", rect((0, 0.5), pivot=(0, 0.5), pos=(64, 0), size=(160, 44)), size=32,
                        bold=True, color=GOLD, align="MiddleLeft")])
    slots = node("Slots", [rect((0, 0.5), pivot=(0, 0.5), pos=(92, 0), size=(SLOTS * 34, 44))],
                 [energy_slot(i) for i in range(SLOTS)])
    # The slots are laid out from their left edge, so place each at its own left plus half a width.
    for child in slots["children"]:
        child["components"][0]["anchoredPosition"][0] += 14
    # Beside the coins rather than centred: on a 4:3 screen the centred meter ran into them.
    energy = node("Energy", [rect((0, 0.5), pivot=(0, 0.5), pos=(270, 0), size=(520, 62)),
                             image("#00000066", "rounded_rect", "Sliced", raycastTarget=False),
                             {"type": "LivesSystemListner", "numLivesText": "Energy/EnergyCount",
                              "timeToNextLifeText": "Energy/EnergyTimer"}],
                  [icon("EnergyIcon", "icon_energy", rect((0, 0.5), pos=(30, 0), size=(44, 44))),
                   label("EnergyCount", "", rect((0, 0.5), pos=(70, 0), size=(40, 40)), size=26, bold=True),
                   slots,
                   label("EnergyTimer", "", rect((1, 0.5), pivot=(1, 0.5), pos=(-14, 0), size=(150, 40)), size=17,
                         color=MUTED, align="MiddleRight")])
    flying = node("FlyingEnergy", [rect((0, 1), pos=FLY_START[:2], size=(FLY_SIZE, FLY_SIZE)),
                                   {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}],
                  [icon("Icon", "icon_energy", stretch(), "#FFD600"),
                   label("Minus", "-1", rect((1, 0.5), pos=(24, 0), size=(60, 40)), size=30, bold=True,
                         color="#FF6B6B")], active=False)
    shop = button("ShopButton", "SHOP", rect((1, 0.5), pivot=(1, 0.5), pos=(-24, 0), size=(140, 56)), ACCENT,
                  call("TopbarView", "OnShopButtonClcik"), caption_size=22)
    view = {"type": "TopbarView", "textCoin": "Coins/CoinText", "effectCoins": "EffectCoins",
            "effectEnergy": "EffectEnergy", "goEnergySlots": ["Energy/Slots/EnergySlot_%d" % (i + 1)
                                                               for i in range(SLOTS)],
            "energyIcon": "Energy/EnergyIcon", "cgEnergy": "FlyingEnergy",
            "fadeOutCurve": {"keys": [{"time": 0, "value": 1, "inTangent": 0, "outTangent": 0},
                                      {"time": 0.6, "value": 0.9, "inTangent": -0.5, "outTangent": -0.5},
                                      {"time": 1, "value": 0, "inTangent": -3, "outTangent": 0}]},
            "startPos": FLY_START, "endPos": FLY_END}
    comps = [rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 84)), image("#0B121BE6", raycastTarget=False), view]
    return node("TopbarView", comps, [coins, energy, shop, flying, particles("EffectCoins", "#FFD166", (0, 0, 0)),
                                      particles("EffectEnergy", "#FFD600", (0, 0, 0))], active=False)


# ---------------------------------------------------------------- popups
def popup(name, view_component, size, children):
    panel = node("Panel", [rect((0.5, 0.5), size=size), image("#1B2838F5", "panel", "Sliced"), slide_in()], children)
    comps = [stretch(), image("#05080CB0"), view_component, {"type": "CanvasGroup", "alpha": 0}, fade(),
             group(".", "Panel")]
    return node(name, comps, [panel], active=False)


def title(value, y, color="#8FB3D9"):
    return [label("Title", value, rect((0.5, 1), pivot=(0.5, 1), pos=(0, -y), size=(560, 44)), size=30, bold=True,
                  color=color),
            node("Divider", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -y - 52), size=(560, 4)),
                             image("#FFFFFF22", "rounded_rect", "Sliced", raycastTarget=False)])]


def close_button(view, handler):
    b = button("Close", "", rect((1, 1), pos=(-34, -34), size=(56, 56)), "#C0392B", call(view, handler))
    b["children"] = [icon("Icon", "icon_close", stretch(12))]
    return b


def no_energy_view():
    children = title("Out of Energy", 26, GOLD) + [
        icon("EnergyIcon", "icon_energy", rect((0.5, 0.5), pos=(0, 50), size=(110, 110)), "#FFD600"),
        label("Message", "Every level costs one energy point.\nWatch an ad for 2 free points, or rest for a while.",
              rect((0.5, 0.5), pos=(0, -40), size=(580, 70)), size=22, color=TEXT),
        button("Ad", "WATCH AD  +2", rect((0.5, 0), pivot=(0.5, 0), pos=(-140, 32), size=(250, 78)), "#2E9E4F",
               call("NoEnergyView", "OnAd"), caption_size=26),
        button("RestArea", "REST AREA", rect((0.5, 0), pivot=(0.5, 0), pos=(140, 32), size=(250, 78)), ACCENT,
               call("NoEnergyView", "OnRestArea"), caption_size=26),
        close_button("NoEnergyView", "OnClose")]
    return popup("NoEnergyView", {"type": "NoEnergyView"}, (660, 400), children)


def claim_coin_view():
    children = [label("Title", "", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -26), size=(560, 50)), size=36, bold=True,
                      color=GOLD),
                node("Divider", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -84), size=(560, 4)),
                                 image("#FFFFFF22", "rounded_rect", "Sliced", raycastTarget=False)]),
                node("Glow", [rect((0.5, 0.5), pos=(-60, 30), size=(150, 150)),
                              image("#FFD16633", "circle", raycastTarget=False)]),
                icon("CoinIcon", "icon_coin", rect((0.5, 0.5), pos=(-60, 30), size=(100, 100))),
                label("Coin", "0", rect((0.5, 0.5), pivot=(0, 0.5), pos=(0, 30), size=(200, 70)), size=56, bold=True,
                      color=GOLD, align="MiddleLeft"),
                label("Message", "", rect((0.5, 0.5), pos=(0, -55), size=(580, 60)), size=24, color=TEXT),
                button("ClaimButton", "CLAIM", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 30), size=(260, 78)),
                       "#2E9E4F", call("ClaimCoinView", "OnClaimButtonClick"), caption_size=30)]
    view = {"type": "ClaimCoinView", "textTitle": "Panel/Title", "textMessage": "Panel/Message",
            "textCoin": "Panel/Coin"}
    return popup("ClaimCoinView", view, (640, 400), children)


def rateus_view():
    stars = [icon("Star_%d" % (i + 1), "icon_star", rect((0.5, 0.5), pos=(-120 + i * 60, 45), size=(52, 52)), GOLD)
             for i in range(5)]
    children = title("Enjoying Zintra?", 26) + stars + [
        label("Message", "If you like the game, please rate it.\nIt helps us bring you more zones.",
              rect((0.5, 0.5), pos=(0, -30), size=(580, 70)), size=22, color=TEXT),
        button("RateNowButton", "RATE NOW", rect((0.5, 0), pivot=(0.5, 0), pos=(-135, 30), size=(230, 78)),
               "#2E9E4F", call("RateusView", "OnRateNowButtonClick"), caption_size=26),
        button("LaterButton", "LATER", rect((0.5, 0), pivot=(0.5, 0), pos=(135, 30), size=(230, 78)), "#4A5A70",
               call("RateusView", "OnLaterButtonClick"), caption_size=26)]
    return popup("RateusView", {"type": "RateusView"}, (640, 380), children)


if __name__ == "__main__":
    write("templates/ui/MainView.json", main_view())
    write("templates/ui/TopbarView.json", topbar_view())
    write("templates/ui/NoEnergyView.json", no_energy_view())
    write("templates/ui/ClaimCoinView.json", claim_coin_view())
    write("templates/ui/RateusView.json", rateus_view())
    finish()
