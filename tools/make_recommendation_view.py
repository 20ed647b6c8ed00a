#!/usr/bin/env python3
"""Writes the weapon recommendation popup shown before a level in the first zone from its fourth
level on, and the template of its low-ammunition rows. The popup's four sections (a gun newly in
the shop, guns short of ammunition, two guns to take along, a hint) live in its body; the view
stacks the ones it shows and centres them there. Of its three button rows exactly one shows.
Run from anywhere: tools/make_recommendation_view.py"""
from make_mainmenu import call, icon, popup, title
from uikit import *

VIEW = "WeaponRecommendationView"
PANEL_SIZE = (900, 560)
BODY = "Panel/Body"
BODY_SIZE = (860, 360)
SECTION_GAP = 12
ROW_SPACING = 150
CARD = "#0E1621CC"
LOW = "#FF6B5B"
SHOP_GREEN = "#2E9E4F"
CONTINUE = ACCENT  # going on is the main way out, as NEXT is on the level-end views
# The sprites the template shows before the view fills them in: the configured weapon pictures.
DEFAULT_UNLOCK = "weapon_shotgun"
DEFAULT_SLOTS = [("weapon_shotgun", "Shotgun"), ("item_healthkit", "Health Kit")]


def card(name, r, children, color=CARD, active=True):
    return node(name, [r, image(color, "rounded_rect", "Sliced", raycastTarget=False)], children, active=active)


def section(name, height, children, active=False):
    """A body section: the view moves it; its height is what the stacking counts."""
    return node(name, [rect((0.5, 0.5), pivot=(0.5, 1), size=(BODY_SIZE[0], height))], children, active=active)


def heading(value, color=ACCENT):
    return label("Heading", value, rect((0.5, 1), pivot=(0.5, 1), pos=(0, 0), size=(BODY_SIZE[0], 32)), size=22,
                 bold=True, color=color)


def weapon_unlock():
    picture = card("Picture", rect((0, 0.5), pivot=(0, 0.5), pos=(40, 0), size=(320, 166)), [
        node("Glow", [rect(size=(300, 156)), image("#FFD16630", "soft_disc", raycastTarget=False)]),
        icon("Image", DEFAULT_UNLOCK, rect(size=(250, 125))),
        node("Tag", [rect((0, 1), pivot=(0, 1), pos=(10, -10), size=(70, 28)),
                     image(GOLD, "rounded_rect", "Sliced", raycastTarget=False)],
             [label("Text", "NEW", stretch(), size=16, bold=True, color=INK)])], color="#24364AE6")
    words = [label("Title", "You have Unlocked the Shotgun",
                   rect((0, 0.5), pivot=(0, 0.5), pos=(390, 30), size=(440, 80)), size=30, bold=True, color=GOLD,
                   align="MiddleLeft"),
             label("Message", "It is waiting for you in the shop.\nBuy it before the next fight.",
                   rect((0, 0.5), pivot=(0, 0.5), pos=(390, -40), size=(440, 60)), size=20, color=TEXT,
                   align="MiddleLeft")]
    return section("WeaponUnlock", 170, [picture] + words)


def low_ammo_item():
    """One row of the low-ammunition list: a card with the gun and its spare rounds."""
    return node("WeaponLowAmmoItem", [rect(size=(136, 120)), image(CARD, "rounded_rect", "Sliced", raycastTarget=False),
                                      {"type": "WeaponLowAmmoItem", "imageGun": "Gun", "textAmmoCount": "Count/Text"}],
                [icon("Gun", "weapon_shotgun", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -10), size=(116, 58))),
                 node("Count", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 10), size=(110, 36)),
                                image("#3A1A1ACC", "rounded_rect", "Sliced", raycastTarget=False)],
                      [icon("Ammo", "icon_ammo", rect((0, 0.5), pos=(24, 0), size=(24, 24)), LOW),
                       label("Text", "0", rect((0, 0.5), pivot=(0, 0.5), pos=(42, 0), size=(60, 34)), size=24,
                             bold=True, color=LOW, align="MiddleLeft")])], active=False)


def low_ammo():
    content = node("Content", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 0), size=(BODY_SIZE[0], 124))])
    return section("LowAmmo", 160, [heading("RUNNING LOW ON AMMO", LOW), content])


def slot(i):
    sprite, name = DEFAULT_SLOTS[i]
    x = -175 + 350 * i
    return card("Slot_%d" % (i + 1), rect((0.5, 0), pivot=(0.5, 0), pos=(x, 0), size=(320, 140)), [
        node("Glow", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -4), size=(220, 100)),
                      image("#8FB3D922", "soft_disc", raycastTarget=False)]),
        icon("Image", sprite, rect((0.5, 1), pivot=(0.5, 1), pos=(0, -10), size=(180, 90))),
        label("Name", name, rect((0, 0), (1, 0), (0.5, 0), (0, 8), (0, 36)), size=22, bold=True)])


def weapon_recommendation():
    return section("WeaponRecommendation", 180, [heading("RECOMMENDED FOR YOU", "#8FB3D9"), slot(0), slot(1)])


def hint(name, sprite, color, words, active):
    return card(name, stretch(), [
        node("Badge", [rect((0, 0.5), pos=(52, 0), size=(60, 60)), image(color, "circle", raycastTarget=False)],
             [icon("Icon", sprite, stretch(12))]),
        label("Text", words, rect((0, 0.5), (1, 0.5), pivot=(0, 0.5), pos=(96, 0), size=(-120, 70)), size=20,
              color=TEXT, align="MiddleLeft")], color="#24364AE6", active=active)


def recommendation():
    return section("Recommendation", 80, [
        hint("SpinWheel", "icon_spin", "#17A589",
             "Short of coins? Spin the wheel in the main menu: one free spin every day.", True),
        hint("RestArea", "icon_home", ACCENT,
             "Not sure yet? Try the guns at the rest area's shooting range first.", False)])


def buttons(name, shop_caption, continue_caption, active):
    shop = button("YesButton", shop_caption, rect((0.5, 0.5), pos=(-160, 0), size=(290, 72)), SHOP_GREEN,
                  call(VIEW, "OnYesButtonClick"), caption_size=24)
    shop["children"].insert(0, icon("Icon", "icon_coin", rect((0, 0.5), pos=(34, 0), size=(36, 36))))
    shop["children"][1]["components"][0] = rect((0, 0), (1, 1), pos=(20, 0), size=(-40, 0))
    go = button("NoButton", continue_caption, rect((0.5, 0.5), pos=(160, 0), size=(290, 72)), CONTINUE,
                call(VIEW, "OnNoButtonClick"), caption_size=24)
    return node(name, [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 20), size=(BODY_SIZE[0], 76))], [shop, go],
                active=active)


def recommendation_view():
    body = node("Body", [rect((0.5, 0.5), pos=(0, 12), size=BODY_SIZE)],
                [weapon_unlock(), low_ammo(), weapon_recommendation(), recommendation()])
    children = title("Before You Go", 22, GOLD) + [
        body,
        buttons("WeaponUnlockButtons", "GET IT", "No | Continue", False),
        buttons("LowAmmoButtons", "BUY AMMO", "No | Continue", False),
        buttons("Buttons", "SHOP", "Continue", True)]
    b = BODY
    view = {"type": VIEW,
            "objectWeaponUnlock": b + "/WeaponUnlock", "imageWeaponUnlock": b + "/WeaponUnlock/Picture/Image",
            "textTitle": b + "/WeaponUnlock/Title",
            "objectLowAmmo": b + "/LowAmmo", "prefebItem": "templates/ui/WeaponLowAmmoItem.json",
            "content": b + "/LowAmmo/Content",
            "objectWeaponRecommendation": b + "/WeaponRecommendation",
            "imageWeaponRecommendation": [b + "/WeaponRecommendation/Slot_%d/Image" % (i + 1) for i in range(2)],
            "textWeaponName": [b + "/WeaponRecommendation/Slot_%d/Name" % (i + 1) for i in range(2)],
            "objectRecommendation": b + "/Recommendation",
            "objectSpinWheelRecommendation": b + "/Recommendation/SpinWheel",
            "objectRestAreaRecommendation": b + "/Recommendation/RestArea",
            "buttonShop": "Panel/Buttons/YesButton", "textButtonNo": "Panel/Buttons/NoButton/Text",
            "objectWeaponUnlockButtonParent": "Panel/WeaponUnlockButtons",
            "objectLowAmmoButtonParent": "Panel/LowAmmoButtons", "objectButtonParent": "Panel/Buttons",
            "itemSpacing": ROW_SPACING, "sectionSpacing": SECTION_GAP}
    return popup(VIEW, view, PANEL_SIZE, children)


if __name__ == "__main__":
    write("templates/ui/WeaponLowAmmoItem.json", low_ammo_item())
    write("templates/ui/WeaponRecommendationView.json", recommendation_view())
    finish()
