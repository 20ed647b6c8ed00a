#!/usr/bin/env python3
"""Writes the shop: the view with its three tabs (coin packs, guns, extra items) and back button,
and the row templates the two item tabs fill their lists with: assets/templates/ui/ShopView.json,
WeaponViewItem.json and ExtraWeaponsItem.json. The coin packs come from the store's pack table
(config/IAPData.json), which also gives the shop their coins and prices when it opens; the rows
show what the player's record and the weapon tables say.
Run from anywhere: tools/make_shop_views.py [--check]"""
from uikit import *

PACKS = read("config/IAPData.json")["products"]
TOP_BAR = 96        # the global top bar sits over this much of the screen
HEADER = 84         # the back button and the tabs
BOTTOM = 20
ROW_H, ROW_GAP = 120, 12
TAB_W, TAB_H, TAB_GAP = 190, 64, 14
CARD_W, CARD_H, CARD_GAP = 270, 390, 24
RED = "#E84B4B"
GREEN = "#2E9E4F"
PLATE = "#0B121BC8"
PRESS = {"type": "ButtonAnimation", "data": "config/ButtonClickAnimationData.json"}
UNSCALED_FADE = {"type": "UIAnimation", "isUnscaledTime": True,
                 "inAnimation": {"canFade": True, "targetAlpha": 1, "fadeAnimateTime": 0.2},
                 "outAnimation": {"canFade": True, "targetAlpha": 0, "fadeAnimateTime": 0.15}}
# The highlight of the tab shown; the shop snaps the others to their out-state when it closes.
TAB_HIGHLIGHT = {"type": "UIAnimation", "isUnscaledTime": True,
                 "inAnimation": {"canFade": True, "targetAlpha": 1, "fadeAnimateTime": 0.12},
                 "outAnimation": {"canFade": True, "targetAlpha": 0, "fadeAnimateTime": 0.12}}
# One badge per pack, in pack order: what sets it apart.
PACK_BADGES = ["", "POPULAR", "BEST VALUE"]
# The coins drawn on each pack's card grow with the pack.
PACK_HEAPS = [[((0, 0), 96)],
              [((-44, -12), 78), ((44, -12), 78), ((0, 26), 88)],
              [((-70, -34), 64), ((0, -40), 74), ((70, -34), 64), ((-36, 6), 66), ((36, 6), 66), ((0, 42), 70)]]


def call(target, method):
    return [CLICK_SOUND, {"target": target, "method": method}]


def icon(name, sprite, r, color="#FFFFFF", active=True):
    return node(name, [r, image(color, sprite, raycastTarget=False, preserveAspect=True)], active=active)


def plate(name, r, children, active=True):
    return node(name, [r, image(PLATE, "rounded_rect", "Sliced", raycastTarget=False)], children, active=active)


def dot(pos=(-8, -8), size=24):
    return node("Notification", [rect((1, 1), pos=pos, size=(size, size)), image(RED, "circle", raycastTarget=False)],
                active=False)


# The tints dim a little at rest so the button chosen with the keys, or under the mouse, stands out.
BUTTON_COLORS = {"normalColor": [0.86, 0.86, 0.86, 1], "highlightedColor": [1, 1, 1, 1],
                 "selectedColor": [1, 1, 1, 1], "pressedColor": [0.7, 0.7, 0.7, 1]}


def shop_button(name, r, color, on_click, children, active=True):
    return node(name, [r, image(color, "button", "Sliced"), {"type": "Button", "onClick": on_click,
                                                               "colors": BUTTON_COLORS}, PRESS], children,
                active=active)


# ---------------------------------------------------------------- rows
def right(pos_x, size):
    return rect((1, 0.5), pivot=(1, 0.5), pos=(pos_x, 0), size=size)


def price_line(name, y):
    """A coin and a price under a button's caption."""
    return [icon("Coin", "icon_coin", rect((0.5, 0.5), pos=(-44, y), size=(30, 30))),
            label(name, "0", rect((0.5, 0.5), pivot=(0, 0.5), pos=(-24, y), size=(120, 36)), size=28, bold=True,
                  align="MiddleLeft")]


def row_frame(picture_wide):
    size = (210, 100) if picture_wide else (120, 100)
    return node("Frame", [rect((0, 0.5), pivot=(0, 0.5), pos=(14, 0), size=size),
                          image("#0B121B", "rounded_rect", "Sliced", raycastTarget=False)],
                [icon("Picture", "", stretch(8))])


def lock_info():
    return plate("LockInfo", right(-18, (330, 64)), [
        icon("Lock", "icon_lock", rect((0, 0.5), pos=(32, 0), size=(28, 28)), MUTED),
        label("Text", "", rect((0, 0), (1, 1), pos=(26, 0), size=(-60, 0)), size=21, color=MUTED, bold=True)],
        active=False)


def unlock_button(row):
    return shop_button("WeaponUnlock", right(-18, (250, 80)), ACCENT, call(".", row + ".OnWeaponUnlock"),
                       [label("Caption", "UNLOCK", rect((0.5, 0.5), pos=(0, 20), size=(230, 26)), size=18,
                              color=INK, bold=True)] + price_line("Price", -14), active=False)


def buy_button(row, caption_name):
    return shop_button("BuyWeaponAmmo", right(-18, (250, 80)), GREEN, call(".", row + ".OnBuyWeaponAmmo"),
                       [label(caption_name, "", rect((0.5, 0.5), pos=(0, 20), size=(230, 26)), size=18, bold=True)] +
                       price_line("Price", -14) + [dot((-6, -6), 22)], active=False)


def row(name, picture_wide, ammo_children, buy_caption, extra_fields):
    x = 244 if picture_wide else 154
    fields = {"type": name, "imageWeapon": "Frame/Picture", "textWeaponName": "Name",
              "textWeaponAmmoCount": "Ammo/Count", "textLockInfo": "LockInfo/Text",
              "textUnlockPrice": "WeaponUnlock/Price", "textBuyAmmoPrice": "BuyWeaponAmmo/Price",
              "objectAmmo": "Ammo", "buttonUnlock": "WeaponUnlock", "buttonBuyAmmo": "BuyWeaponAmmo",
              "buttonLockInfo": "LockInfo", "butAmmoNotificationObject": "BuyWeaponAmmo/Notification"}
    fields.update(extra_fields)
    return node(name, [rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, ROW_H)), image(PANEL, "panel", "Sliced"), fields], [
        row_frame(picture_wide),
        label("Name", "", rect((0, 0.5), pivot=(0, 0.5), pos=(x, 22), size=(380, 40)), size=30, bold=True,
              align="MiddleLeft"),
        plate("Ammo", rect((0, 0.5), pivot=(0, 0.5), pos=(x, -24), size=(200, 40)), ammo_children, active=False),
        lock_info(),
        unlock_button(name),
        buy_button(name, buy_caption),
    ])


def ammo_count(x):
    return label("Count", "0", rect((0, 0.5), pivot=(0, 0.5), pos=(x, 0), size=(200 - x - 8, 36)), size=24,
                 bold=True, color=GOLD, align="MiddleLeft")


def weapon_view_item():
    """One gun: the picture, the name, the spare rounds with the icon of what the gun fires, and
    what can be done now: wait (when it becomes available), unlock it, or buy a clip."""
    ammo_icon = lambda name, sprite: icon(name, sprite, rect((0, 0.5), pos=(24, 0), size=(30, 30)))
    children = [ammo_icon("NormalAmmo", "icon_ammo"), ammo_icon("CrossbowAmmo", "icon_bolt"),
                ammo_icon("FlamethrowerAmmo", "icon_flame"), ammo_count(46)]
    return row("WeaponViewItem", True, children, "BuyCount",
               {"textBuyAmmoCount": "BuyWeaponAmmo/BuyCount", "objectNormalAmmo": "Ammo/NormalAmmo",
                "objectCrossbowAmmo": "Ammo/CrossbowAmmo", "objectFlamethrowerAmmo": "Ammo/FlamethrowerAmmo"})


def extra_weapons_item():
    """One extra item: as a gun's row, with how many the player holds and one more for sale."""
    children = [label("Caption", "OWNED", rect((0, 0.5), pivot=(0, 0.5), pos=(12, 0), size=(80, 36)), size=17,
                      color=MUTED, bold=True, align="MiddleLeft"), ammo_count(92)]
    return row("ExtraWeaponsItem", False, children, "BuyDetails", {"textBuyAmmoDetails": "BuyWeaponAmmo/BuyDetails"})


# ---------------------------------------------------------------- the view
def tab_button(i, name, caption, sprite, handler):
    x = (i - 1) * (TAB_W + TAB_GAP)
    highlight = node("Selected", [stretch(), image(ACCENT, "button", "Sliced", raycastTarget=False),
                                  {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}, TAB_HIGHLIGHT])
    return shop_button(name, rect((0.5, 0.5), pos=(x, 0), size=(TAB_W, TAB_H)), "#243242",
                       call(".", "ShopView." + handler), [
                           highlight,
                           icon("Icon", sprite, rect((0, 0.5), pos=(34, 0), size=(30, 30))),
                           label("Text", caption, rect((0, 0), (1, 1), pos=(20, 0), size=(-56, 0)), size=22,
                                 bold=True),
                           dot()])


TABS = [("CoinPackTab", "COINS", "icon_coin", "OnCoinPackTabClick"),
        ("WeaponsTab", "WEAPONS", "icon_ammo", "OnWeaponsTabClick"),
        ("ExtraWeaponsTab", "ITEMS", "icon_heart", "OnExtraWeaponsTabClick")]


def header():
    back = shop_button("BackButton", rect((0, 1), pivot=(0, 1), pos=(24, -TOP_BAR), size=(150, TAB_H)), "#243242",
                       call(".", "ShopView.Hide"), [
                           node("Arrow", [rect((0, 0.5), pos=(36, 0), size=(34, 34)), image(TEXT, "arrow")],
                                rotation=[0, 0, 180]),
                           label("Text", "BACK", rect((0, 0.5), pivot=(0, 0.5), pos=(60, 0), size=(80, 40)), size=24,
                                 bold=True, align="MiddleLeft")])
    tabs = node("Tabs", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -TOP_BAR), size=(3 * TAB_W + 2 * TAB_GAP, TAB_H))],
                [tab_button(i, *t) for i, t in enumerate(TABS)])
    return [back, tabs]


def tab_area(name, component, children):
    top = TOP_BAR + HEADER
    return node(name, [rect((0, 0), (1, 1), pos=(0, (BOTTOM - top) / 2), size=(-48, -(top + BOTTOM))), component],
                children, active=False)


def pack_card(i, pack):
    path = "CoinPackTabView/IAPItemView_%d" % (i + 1)
    x = (i - 1) * (CARD_W + CARD_GAP)
    heap = node("Coins", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -62), size=(240, 160))],
                [node("Glow", [rect((0.5, 0.5), size=(230, 160)), image(GOLD + "1A", "circle", raycastTarget=False)])] +
                [icon("Coin_%d" % (k + 1), "icon_coin", rect((0.5, 0.5), pos=p, size=(s, s)))
                 for k, (p, s) in enumerate(PACK_HEAPS[i])])
    children = [heap,
                label("Title", pack["title"], rect((0.5, 1), pivot=(0.5, 1), pos=(0, -24), size=(250, 34)), size=22,
                      bold=True),
                label("CoinReward", str(pack["coinReward"]), rect((0.5, 1), pivot=(0.5, 1), pos=(0, -222), size=(240, 52)),
                      size=44, bold=True, color=GOLD),
                label("Caption", "COINS", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -270), size=(240, 26)), size=18,
                      bold=True, color=MUTED),
                node("Price", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 22), size=(220, 64)),
                               image(GREEN, "button", "Sliced", raycastTarget=False)],
                     [label("Text", pack["priceText"], stretch(), size=30, bold=True)])]
    if PACK_BADGES[i]:
        children.append(node("Badge", [rect((0.5, 1), pos=(0, 0), size=(150, 30)),
                                       image(GOLD, "rounded_rect", "Sliced", raycastTarget=False)],
                             [label("Text", PACK_BADGES[i], stretch(), size=15, color=INK, bold=True)]))
    item = {"type": "IAPItemView", "productType": pack["type"], "coinReward": pack["coinReward"],
            "textCoinReward": path + "/CoinReward", "textPrice": path + "/Price/Text", "textTitle": path + "/Title"}
    return node("IAPItemView_%d" % (i + 1), [rect((0.5, 0.5), pos=(x, 16), size=(CARD_W, CARD_H)),
                                             image("#1B2838F5", "panel", "Sliced"),
                                             {"type": "Button", "onClick": call(path, "IAPItemView.OnClick"),
                                              "colors": BUTTON_COLORS}, PRESS,
                                             item], children)


def coin_pack_tab():
    cards = [pack_card(i, p) for i, p in enumerate(PACKS)]
    note = label("Note", "Coins are added as soon as the store confirms the purchase.",
                 rect((0.5, 0), pivot=(0.5, 0), pos=(0, 0), size=(900, 28)), size=18, color=MUTED)
    return tab_area("CoinPackTabView", {"type": "ShopTabView"}, cards + [note])


def list_tab(name, row_template):
    content = name + "/Scroll/Viewport/Content"
    scroll = node("Scroll", [stretch(), {"type": "ScrollRect", "content": content, "viewport": name + "/Scroll/Viewport",
                                         "horizontal": False, "vertical": True, "movementType": "Elastic",
                                         "scrollSensitivity": 60}], [
        node("Viewport", [stretch(), {"type": "RectMask"}, image("#00000001")], [
            node("Content", [rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, ROW_GAP))])])])
    tab = {"type": name, "itemPrefeb": "templates/ui/%s.json" % row_template, "parent": content,
           "scrollRect": name + "/Scroll", "rowHeight": ROW_H, "rowSpacing": ROW_GAP}
    return tab_area(name, tab, [scroll])


def shop_view():
    tabs = [coin_pack_tab(), list_tab("WeaponsTabView", "WeaponViewItem"),
            list_tab("ExtraWeaponsTabView", "ExtraWeaponsItem")]
    view = {"type": "ShopView", "listTabViews": [t["name"] for t in tabs],
            "listButtonTab": ["Tabs/%s/Selected" % t[0] for t in TABS],
            "listNotificationObjects": ["Tabs/%s/Notification" % t[0] for t in TABS]}
    comps = [stretch(), image("#0A1018"), view, {"type": "CanvasGroup", "alpha": 0}, UNSCALED_FADE,
             {"type": "UIAnimationGroup", "group": [{"uiAnimation": ".", "groupWaitime": 0}]}]
    return node("ShopView", comps, header() + tabs, active=False)


if __name__ == "__main__":
    write("templates/ui/ShopView.json", shop_view())
    write("templates/ui/WeaponViewItem.json", weapon_view_item())
    write("templates/ui/ExtraWeaponsItem.json", extra_weapons_item())
    finish()
