#!/usr/bin/env python3
"""Writes the local ad service's full-screen house ad (assets/templates/ads/LocalAdView.json):
a picture of a fight built from atlas shapes, the game's title and pitch, a real-time countdown
and the close button the service switches on when the countdown ends.
Run from anywhere: tools/make_ad_view.py"""
from uikit import *

ENEMY = "#E4572E"
ENEMY_DARK = "#9B2C1A"
GROUND = "#1F3B2F"


def shape(name, sprite, pos, size, color, **extra):
    return node(name, [rect((0.5, 0.5), pos=pos, size=size), image(color, sprite, **extra)])


def enemy(name, pos, radius):
    eye = radius * 0.22
    return node(name, [rect((0.5, 0.5), pos=pos, size=(2 * radius, 2 * radius)), image(ENEMY, "circle")], [
        shape("Shade", "circle", (0, -radius * 0.25), (1.6 * radius, 1.4 * radius), ENEMY_DARK + "80"),
        shape("EyeLeft", "circle", (-radius * 0.35, radius * 0.2), (2 * eye, 2 * eye), TEXT),
        shape("EyeRight", "circle", (radius * 0.35, radius * 0.2), (2 * eye, 2 * eye), TEXT),
        shape("PupilLeft", "circle", (-radius * 0.3, radius * 0.18), (eye, eye), INK),
        shape("PupilRight", "circle", (radius * 0.4, radius * 0.18), (eye, eye), INK),
    ])


def picture():
    """The hero in the middle of a crosshair, enemies closing in, coins and a star scattered."""
    hero = node("Hero", [rect((0.5, 0.5), pos=(-40, -40), size=(110, 110)), image(GOLD, "circle")], [
        shape("Gun", "rounded_rect", (80, 0), (90, 22), ACCENT, imageType="Sliced"),
        shape("Visor", "rounded_rect", (18, 14), (54, 18), INK, imageType="Sliced"),
        shape("Shield", "icon_shield", (-34, -30), (44, 44), "#4FC3F7"),
    ])
    shots = [shape("Shot_%d" % (i + 1), "circle", (90 + 70 * i, -40 + 18 * i), (18 - 4 * i, 18 - 4 * i), GOLD)
             for i in range(3)]
    sights = [
        shape("SightRing", "ring", (200, 10), (190, 190), ACCENT + "D0"),
        shape("SightH", "rounded_rect", (200, 10), (230, 6), ACCENT + "A0", imageType="Sliced"),
        shape("SightV", "rounded_rect", (200, 10), (6, 230), ACCENT + "A0", imageType="Sliced"),
    ]
    enemies = [enemy("Enemy_1", (205, 10), 54), enemy("Enemy_2", (-250, 120), 40), enemy("Enemy_3", (-270, -110), 32),
               enemy("Enemy_4", (60, 160), 28)]
    loot = [shape("Coin_1", "icon_coin", (-150, 20), (46, 46), GOLD), shape("Coin_2", "icon_coin", (-110, -150), (38, 38), GOLD),
            shape("Star", "icon_star", (290, -150), (56, 56), GOLD), shape("Heart", "icon_heart", (-300, 10), (36, 36), ENEMY)]
    ground = [node("Ground", [rect((0, 0), (1, 0), (0.5, 0), (0, 0), (0, 120)), image(GROUND + "C0")]),
              shape("Glow", "circle", (-40, -40), (300, 300), "#FFFFFF10")]
    return node("Picture", [rect((0.5, 0.5), pos=(-250, -10), size=(700, 480)), image("#18283A", "panel", "Sliced"),
                            {"type": "Button", "transition": "None",
                             "onClick": [{"target": ".", "method": "LocalAdView.OnAdClick"}]}],
                ground + sights + [hero] + shots + enemies + loot)


def pitch():
    cta = {"type": "Button", "onClick": [CLICK_SOUND, {"target": ".", "method": "LocalAdView.OnAdClick"}]}
    return node("Pitch", [rect((0.5, 0.5), pos=(370, -10), size=(440, 480))], [
        label("Title", "ZINTRA", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -40), size=(440, 110)), size=92, bold=True),
        label("Tagline", "HOLD THE LINE", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -150), size=(440, 40)), size=26,
              color=ACCENT, bold=True),
        label("Copy", "Walk with one stick, aim with the other. Clear the zone, defend the build, bring the "
                      "hostages home.", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -210), size=(420, 130)), size=24,
              color=MUTED),
        node("PlayButton", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 40), size=(320, 80)),
                            image(ACCENT, "button", "Sliced"), cta,
                            {"type": "ButtonAnimation", "data": "config/ButtonClickAnimationData.json"}],
             [label("Text", "PLAY FREE", stretch(), size=30, bold=True)]),
    ])


def countdown():
    return node("Countdown", [rect((1, 1), pivot=(1, 1), pos=(-120, -28), size=(260, 64)),
                              image(PANEL, "rounded_rect", "Sliced")], [
        shape("TimerBack", "ring", (-96, 0), (44, 44), "#FFFFFF30"),
        shape("Timer", "ring", (-96, 0), (44, 44), GOLD, imageType="Filled", fillMethod="Radial360", fillOrigin=2),
        label("Text", "Reward in 5", rect((0, 0), (1, 1), (0.5, 0.5), (30, 0), (-70, 0)), size=24, bold=True),
    ])


def close_button():
    on_click = [CLICK_SOUND, {"target": ".", "method": "LocalAdView.OnCloseButtonClick"}]
    return node("CloseButton", [rect((1, 1), pivot=(1, 1), pos=(-28, -28), size=(64, 64)),
                                image(PANEL, "circle"),
                                {"type": "Button", "interactable": False, "onClick": on_click},
                                {"type": "ButtonAnimation", "data": "config/ButtonClickAnimationData.json"}],
                [shape("Icon", "icon_close", (0, 0), (30, 30), TEXT)])


def view():
    comps = [stretch(), {"type": "Canvas", "sortingOrder": 1000},
             {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
              "matchWidthOrHeight": 1},
             image(INK),  # takes every press, so nothing behind the ad can be used
             {"type": "LocalAdView", "textBadge": "Badge/Text", "textCountdown": "Countdown/Text",
              "imageTimer": "Countdown/Timer", "closeButton": "CloseButton"}]
    band = node("Band", [rect((0, 0.5), (1, 0.5), pos=(0, -10), size=(0, 520)), image("#FFFFFF06")])
    badge = node("Badge", [rect((0, 1), pivot=(0, 1), pos=(28, -28), size=(190, 44)),
                           image(ACCENT, "rounded_rect", "Sliced")],
                 [label("Text", "REWARDED AD", stretch(), size=20, bold=True, color=INK)])
    return node("LocalAdView", comps, [band, picture(), pitch(), badge, countdown(), close_button()])


if __name__ == "__main__":
    write("templates/ads/LocalAdView.json", view())
    finish()
