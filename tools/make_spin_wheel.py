#!/usr/bin/env python3
"""Writes the spin wheel's view template: the wheel with its prize sectors, the pointer, the free
spin and ad buttons and the countdown. The prize table below is the wheel's content: its order is
the wheel's order, and each chance is the cumulative upper bound of the sector's share of a 1..100
draw. Run from anywhere: tools/make_spin_wheel.py"""
import math

from make_mainmenu import call, close_button, icon, popup, title
from uikit import *

# (type, weapon, cumulative chance, amount, colour, icon, caption)
PRIZES = [
    ("Coins", "Pistol", 25, 50, "#E8A33D", "icon_coin", "50"),
    ("Healthkit", "Pistol", 35, 1, "#C0392B", "item_healthkit", "x1"),
    ("Coins", "Pistol", 50, 100, "#2E86C1", "icon_coin", "100"),
    ("Grenade", "Pistol", 62, 2, "#4E7D3A", "item_grenade", "x2"),
    ("EnergyLife", "Pistol", 74, 1, "#8E44AD", "icon_energy", "+1"),
    ("Ammo", "Shotgun", 84, 20, "#5D6D7E", "icon_ammo", "20"),
    ("Coins", "Pistol", 92, 250, "#D35400", "icon_coin", "250"),
    ("FreeSpin", "Pistol", 100, 0, "#17A589", "icon_spin", "SPIN"),
]
MAX_SPIN_TIME = 4  # seconds, and whole turns
WHEEL = 440
EASE_OUT = {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2.6},
                     {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}]}
EASE_OUT_SOFT = {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1.8},
                          {"time": 0.7, "value": 0.93, "inTangent": 0.45, "outTangent": 0.45},
                          {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}]}


def sector(i, count, prize):
    """Sector i is centred i * (360 / count) degrees clockwise from the top, so turning the wheel
    by that angle brings it under the pointer."""
    _, _, _, _, color, sprite, caption = prize
    step = 360 // count
    wedge = node("Sector_%d" % (i + 1), [stretch(), image(color, "circle", "Filled", fillMethod="Radial360",
                                                             fillOrigin=2, fillAmount=1 / count,
                                                             raycastTarget=False)])
    wedge["rotation"] = [0, 0, -(i * step - step / 2)]
    a = math.radians(i * step)
    radius = WHEEL * 0.33
    pos = (round(radius * math.sin(a), 2), round(radius * math.cos(a), 2))
    wide = sprite.startswith("weapon_")
    badge = node("Prize_%d" % (i + 1), [rect((0.5, 0.5), pos=pos, size=(96, 110))],
                 [icon("Icon", sprite, rect((0.5, 1), pivot=(0.5, 1), size=(84, 42) if wide else (56, 56))),
                  label("Amount", caption, rect((0.5, 0), pivot=(0.5, 0), size=(96, 34)), size=24, bold=True)])
    badge["rotation"] = [0, 0, -i * step]
    return wedge, badge


def wheel():
    parts = [sector(i, len(PRIZES), p) for i, p in enumerate(PRIZES)]
    rim = node("Rim", [rect(size=(WHEEL + 28, WHEEL + 28)), image("#F4F1EA", "circle", raycastTarget=False)])
    disc = node("Wheel", [rect(size=(WHEEL, WHEEL)), image(INK, "circle", raycastTarget=False)],
                [w for w, _ in parts] + [b for _, b in parts] +
                [node("Hub", [rect(size=(84, 84)), image("#F4F1EA", "circle", raycastTarget=False)],
                      [icon("Star", "icon_star", stretch(14), ACCENT)])])
    pointer = icon("Pointer", "wheel_pointer", rect(pivot=(0.5, 0), pos=(0, WHEEL / 2 - 30), size=(46, 58)), GOLD)
    component = {"type": "SpinWheel", "transformRotate": "Panel/WheelHolder/Wheel", "maxSpinTime": MAX_SPIN_TIME,
                 "listSpinWheelItemDetails": [{"spinWheelPrizeType": t, "weaponType": w, "prizeChance": c,
                                               "prizeAmount": n} for t, w, c, n, *_ in PRIZES],
                 "animationCurves": [EASE_OUT, EASE_OUT_SOFT]}
    return node("WheelHolder", [rect((0, 0.5), pivot=(0.5, 0.5), pos=(290, -28), size=(WHEEL, WHEEL)), component],
                [rim, disc, pointer])


def spin_buttons():
    spin = button("SpinButton", "SPIN FREE", rect((1, 0.5), pivot=(0.5, 0.5), pos=(-200, -30), size=(280, 90)),
                  "#2E9E4F", call("SpinWheelView", "OnSpinButtonClick"), caption_size=32)
    ad = button("WatchAdButton", "", rect((1, 0.5), pivot=(0.5, 0.5), pos=(-200, -30), size=(280, 90)), ACCENT,
                call("SpinWheelView", "OnWatchAdButtonClick"))
    ad["children"] = [label("Text", "SPIN AGAIN", rect((0, 0.5), (1, 0.5), pos=(0, 12), size=(0, 40)), size=30,
                            bold=True),
                      label("Tag", "WATCH AD", rect((0, 0.5), (1, 0.5), pos=(0, -22), size=(0, 26)), size=18,
                            color=INK, bold=True)]
    ad["active"] = False
    timer = node("NextSpinTimer", [rect((1, 0.5), pivot=(0.5, 0.5), pos=(-200, -120), size=(330, 56)),
                                   image("#0E1621C0", "rounded_rect", "Sliced", raycastTarget=False)],
                 [label("Text", "Next free spin in 24:0:0", stretch(8), size=20, color=MUTED)], active=False)
    hint = label("Hint", "One free spin every day.\nWatch an ad to spin again.",
                 rect((1, 0.5), pivot=(0.5, 0.5), pos=(-200, 80), size=(340, 70)), size=20, color=TEXT)
    return [hint, spin, ad, timer]


def spin_wheel_view():
    children = title("Spin the Wheel", 22, GOLD) + [wheel()] + spin_buttons() + \
        [close_button("SpinWheelView", "OnBackButtonClick")]
    # The title sits over the buttons' column, clear of the wheel.
    for n in children[:2]:
        n["components"][0]["anchoredPosition"][0] = 200
        n["components"][0]["sizeDelta"][0] = 380
    view = {"type": "SpinWheelView", "spinWheel": "Panel/WheelHolder", "textRemainingTime": "Panel/NextSpinTimer/Text",
            "buttonSpin": "Panel/SpinButton", "buttonWatchAd": "Panel/WatchAdButton",
            "buttonNextSpinTimer": "Panel/NextSpinTimer"}
    return popup("SpinWheelView", view, (940, 560), children)


if __name__ == "__main__":
    write("templates/ui/SpinWheelView.json", spin_wheel_view())
    finish()
