#!/usr/bin/env python3
"""Writes the local store's full-screen checkout (assets/templates/store/LocalCheckoutView.json),
shown in place of the platform's purchase sheet: a stack of coins, the pack's name and what it
holds, Buy with the price, and Cancel. The store fills the texts from the pack being bought.
Run from anywhere: tools/make_checkout_view.py"""
from uikit import *

SHEET = "#1B2838"


def shape(name, sprite, pos, size, color, **extra):
    return node(name, [rect((0.5, 0.5), pos=pos, size=size), image(color, sprite, **extra)])


def coins():
    """A heap of coins under a soft glow, the pack's picture."""
    heap = [((-70, -30), 70), ((0, -40), 84), ((70, -30), 70), ((-36, 22), 70), ((36, 22), 70), ((0, 70), 76)]
    return node("Picture", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -84), size=(300, 190))],
                [shape("Glow", "circle", (0, 10), (250, 190), GOLD + "1A")] +
                [shape("Coin_%d" % (i + 1), "icon_coin", pos, (size, size), GOLD) for i, (pos, size) in enumerate(heap)])


def buy_button():
    on_click = [CLICK_SOUND, {"target": ".", "method": "LocalCheckoutView.OnBuyButtonClick"}]
    return node("BuyButton", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 118), size=(420, 84)),
                              image(ACCENT, "button", "Sliced"), {"type": "Button", "onClick": on_click},
                              {"type": "ButtonAnimation", "data": "config/ButtonClickAnimationData.json"}],
                [label("Text", "BUY", stretch(), size=32, bold=True)])


def cancel_button():
    on_click = [CLICK_SOUND, {"target": ".", "method": "LocalCheckoutView.OnCancelButtonClick"}]
    return node("CancelButton", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 36), size=(420, 64)),
                                 image("#FFFFFF14", "button", "Sliced"), {"type": "Button", "onClick": on_click},
                                 {"type": "ButtonAnimation", "data": "config/ButtonClickAnimationData.json"}],
                [label("Text", "CANCEL", stretch(), size=26, bold=True, color=MUTED)])


def sheet():
    return node("Sheet", [rect((0.5, 0.5), size=(560, 620)), image(SHEET, "panel", "Sliced")], [
        label("Header", "CONFIRM PURCHASE", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -24), size=(520, 36)), size=22,
              bold=True, color=MUTED),
        coins(),
        label("Title", "Pouch of Coins", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -276), size=(520, 56)), size=40,
              bold=True),
        label("Description", "1200 coins", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -334), size=(520, 40)), size=28,
              color=GOLD, bold=True),
        label("Note", "Test store: no money is charged.", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 212), size=(520, 30)),
              size=18, color=MUTED),
        buy_button(),
        cancel_button(),
    ])


def view():
    comps = [stretch(), {"type": "Canvas", "sortingOrder": 1000},
             {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
              "matchWidthOrHeight": 1},
             image(INK + "E6"),  # takes every press, so nothing behind the checkout can be used
             {"type": "LocalCheckoutView", "textTitle": "Sheet/Title", "textDescription": "Sheet/Description",
              "textPrice": "Sheet/BuyButton/Text", "buyButton": "Sheet/BuyButton",
              "cancelButton": "Sheet/CancelButton"}]
    return node("LocalCheckoutView", comps, [sheet()])


if __name__ == "__main__":
    write("templates/store/LocalCheckoutView.json", view())
    finish()
