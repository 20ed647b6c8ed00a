#!/usr/bin/env python3
"""Writes the level selection (a block per zone; each block makes its level buttons from the
LevelItem template, one per level of the zone's configuration), the zone overview and its row
template: assets/templates/ui/LevelSelectionView.json, LevelItem.json, ZoneSelectionView.json and
ZoneViewItem.json. The zones and their level counts come from the level configuration, the
weapon pictures on locked levels from the weapon and item tables.
Run from anywhere: tools/make_selection_views.py [--check]"""
from tutorial_menus import kind_markers
from uikit import *

LEVEL_COUNTS = [len(zone["_levelDataConfigs"]) for zone in read("config/LevelData.json")["_zoneDataConfigs"]]
ZONES = len(LEVEL_COUNTS)
COLUMNS = 5
ZONE_SPRITES = ["zone_dustwood", "zone_frostveil", "zone_foundry", "zone_swamp", "zone_citadel"]
ZONE_TINTS = ["#D9A066", "#9CC9E8", "#E0612A", "#6F9B6A", "#A455FF"]
CLEARED = "#46B07A"
LOCKED = "#2B3747"
TOP_BAR = 96        # the global top bar sits over this much of the screen
HEADER = 78

BUTTON_W, BUTTON_H, GAP_X, GAP_Y = 168, 84, 14, 12
GRID_W = COLUMNS * BUTTON_W + (COLUMNS - 1) * GAP_X
BLOCK_HEAD = 100
BLOCK_GAP = 20


def rows(levels):
    return (levels + COLUMNS - 1) // COLUMNS


def grid_height(levels):
    return rows(levels) * BUTTON_H + (rows(levels) - 1) * GAP_Y


def block_height(levels):
    return BLOCK_HEAD + grid_height(levels) + 26

# The button tints dim a little at rest so the selected or hovered one stands out.
BUTTON_COLORS = {"normalColor": [0.86, 0.86, 0.86, 1], "highlightedColor": [1, 1, 1, 1],
                 "selectedColor": [1, 1, 1, 1], "pressedColor": [0.7, 0.7, 0.7, 1]}
PRESS = {"type": "ButtonAnimation", "data": "config/ButtonClickAnimationData.json"}


def fade_in_out(extra_group=()):
    group = [{"uiAnimation": ".", "groupWaitime": 0}] + list(extra_group)
    return [{"type": "CanvasGroup", "alpha": 0},
            {"type": "UIAnimation", "isUnscaledTime": True,
             "inAnimation": {"canFade": True, "targetAlpha": 1, "fadeAnimateTime": 0.2},
             "outAnimation": {"canFade": True, "targetAlpha": 0, "fadeAnimateTime": 0.15}},
            {"type": "UIAnimationGroup", "group": group}]


def header(title, view):
    back = [CLICK_SOUND, {"target": ".", "method": view + ".OnBackButtonClick"}]
    return [
        node("BackButton", [rect((0, 1), pivot=(0, 1), pos=(24, -TOP_BAR), size=(150, 64)),
                            image("#243242", "button", "Sliced"),
                            {"type": "Button", "onClick": back, "colors": BUTTON_COLORS}, PRESS], [
            node("Arrow", [rect((0, 0.5), pos=(36, 0), size=(34, 34)), image(TEXT, "arrow")],
                 rotation=[0, 0, 180]),
            label("Text", "BACK", rect((0, 0.5), pivot=(0, 0.5), pos=(60, 0), size=(80, 40)), size=24,
                  bold=True, align="MiddleLeft"),
        ]),
        label("Title", title, rect((0.5, 1), pivot=(0.5, 1), pos=(0, -TOP_BAR), size=(700, 64)), size=40,
              bold=True),
    ]


def scroll_view(content_height, children):
    top, bottom = TOP_BAR + HEADER, 12
    return node("Scroll", [rect((0, 0), (1, 1), pos=(0, (bottom - top) / 2), size=(-48, -(top + bottom))),
                           {"type": "ScrollRect", "content": "Scroll/Viewport/Content", "viewport": "Scroll/Viewport",
                            "horizontal": False, "vertical": True, "movementType": "Elastic",
                            "scrollSensitivity": 60}], [
        node("Viewport", [stretch(), {"type": "RectMask"}, image("#00000001")], [
            node("Content", [rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, content_height))], children)])])


# ---- level selection -------------------------------------------------------------------------

def unlock_pictures():
    """Per zone, per level: the picture of what that level unlocks ("" for nothing)."""
    pictures = [[""] * levels for levels in LEVEL_COUNTS]
    for table in ("WeaponData.json", "ExtraWeaponData.json"):
        with open(os.path.join(ROOT, "assets", "config", table)) as f:
            rows = json.load(f)["_weaponDataConfigs"]
        for row in rows:
            z, l = row.get("unlockZone", 0), row.get("unlockLevel", 0)
            if row.get("isInitialUnlock") or (z == 0 and l == 0) or not row.get("unlockedSprite"):
                continue  # owned from the start: nothing to win
            if 0 <= z < ZONES and 0 <= l < LEVEL_COUNTS[z] and not pictures[z][l]:
                pictures[z][l] = row["unlockedSprite"]
    return pictures


def corner_badge(name, sprite, color, back, active=False):
    return node(name, [rect((1, 0), pivot=(1, 0), pos=(-8, 8), size=(28, 28)), image(back, "circle")],
                [node("Icon", [stretch(5), image(color, sprite)])], active=active)


def focus_frame():
    t = 4
    bars = [("Top", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, t))),
            ("Bottom", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(0, t))),
            ("Left", rect((0, 0), (0, 1), pivot=(0, 0.5), size=(t, 0))),
            ("Right", rect((1, 0), (1, 1), pivot=(1, 0.5), size=(t, 0)))]
    return node("Selected", [stretch(-5)], [node(n, [r, image(GOLD)]) for n, r in bars], active=False)


def level_item():
    """One level button; its zone block places it in the grid and names it LevelItem_<zone>_<level>."""
    click = [CLICK_SOUND, {"target": ".", "method": "LevelItem.OnLevelButtonClick"}]
    item = {"type": "LevelItem", "clearedColor": CLEARED, "currentColor": ACCENT, "lockedColor": LOCKED,
            "imageBg": ".", "imageLevel": "Picture", "textLevelNumber": "Number", "textLevelStatus": "Status",
            "objectCheckmark": "Checkmark", "objectLevelLock": "Lock", "imageGunUnlock": "GunUnlock",
            "objectSelected": "Selected"}
    return node("LevelItem", [rect((0, 1), pivot=(0, 1), size=(BUTTON_W, BUTTON_H)),
                       image(LOCKED, "button", "Sliced"),
                       {"type": "Button", "onClick": click, "colors": BUTTON_COLORS}, PRESS, item], [
        # The level's picture is the marker of its kind, in the corner across from the lock and tick.
        node("Picture", [rect((0, 0), pivot=(0, 0), pos=(8, 8), size=(28, 28)),
                         image("#FFFFFF00", preserveAspect=True, raycastTarget=False)]),
        label("Number", "Level 1", rect((0.5, 0.5), pos=(0, 13), size=(BUTTON_W - 44, 36)), size=26,
              bold=True),
        node("Status", [rect((0.5, 0.5), pos=(0, -19), size=(BUTTON_W - 16, 26)),
                        text("Continue", 19, INK, bold=True)], active=False),
        node("GunUnlock", [rect((0.5, 0.5), pos=(-6, -20), size=(76, 30)),
                           image("#FFFFFF", preserveAspect=True, raycastTarget=False)], active=False),
        corner_badge("Checkmark", "check", TEXT, "#FFFFFF30"),
        corner_badge("Lock", "icon_lock", MUTED, "#00000040", active=True),
        focus_frame(),
    ])


def zone_item(z, pictures):
    path = "Scroll/Viewport/Content/ZoneItem_%d" % (z + 1)
    levels = LEVEL_COUNTS[z]
    comp = {"type": "ZoneItem", "imageZone": path + "/Picture", "textZoneName": path + "/Name",
            "textProgress": path + "/Hint",
            "spritesLevel": kind_markers(z, levels), "spritesWeaponsUnlock": pictures[z], "zoneIndex": z,
            "levelItemPrefeb": "templates/ui/LevelItem.json", "levelParent": path + "/Levels",
            "levelColumns": COLUMNS, "levelItemStep": [BUTTON_W + GAP_X, BUTTON_H + GAP_Y]}
    y = -sum(block_height(n) + BLOCK_GAP for n in LEVEL_COUNTS[:z])
    return node("ZoneItem_%d" % (z + 1), [rect((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, y),
                                               size=(0, block_height(levels))),
                                          image(PANEL, "panel", "Sliced"), comp], [
        node("Accent", [rect((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, 0), size=(-40, 4)), image(ZONE_TINTS[z])]),
        node("Picture", [rect((0.5, 1), pivot=(0.5, 1), pos=(-GRID_W / 2 + 38, -16), size=(76, 76)),
                         image(ZONE_TINTS[z], "rounded_rect", "Sliced")]),
        label("Name", "Zone %d" % (z + 1), rect((0.5, 1), pivot=(0, 1), pos=(-GRID_W / 2 + 94, -18),
                                                size=(GRID_W - 94, 44)), size=32, bold=True, align="MiddleLeft"),
        label("Hint", "0/%d levels won" % levels, rect((0.5, 1), pivot=(0, 1), pos=(-GRID_W / 2 + 94, -60),
                                                size=(GRID_W - 94, 30)), size=20, color=MUTED, align="MiddleLeft"),
        node("Levels", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -BLOCK_HEAD), size=(GRID_W, grid_height(levels)))]),
    ])


def level_selection_view():
    pictures = unlock_pictures()
    zones = [zone_item(z, pictures) for z in range(ZONES)]
    content_h = sum(block_height(n) for n in LEVEL_COUNTS) + (ZONES - 1) * BLOCK_GAP + 12
    view = {"type": "LevelSelectionView", "scrollRect": "Scroll", "zoneSprites": ZONE_SPRITES,
            "listZoneItems": ["Scroll/Viewport/Content/" + z["name"] for z in zones]}
    return node("LevelSelectionView", [stretch(), image(INK), view] + fade_in_out(),
                header("SELECT LEVEL", "LevelSelectionView") + [scroll_view(content_h, zones)], active=False)


# ---- zone overview ---------------------------------------------------------------------------

ROW_H = 176
PREVIEW_W, PREVIEW_H = 400, 160


def locked_cover():
    """Dims the moving preview and says LOCKED on a dark plate of its own, so the word reads over
    snow as well as over night."""
    plate = node("Plate", [rect((0.5, 0.5), size=(200, 112)), image("#0B121BE8", "rounded_rect", "Sliced")], [
        node("Lock", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -14), size=(44, 44)), image(TEXT, "icon_lock")]),
        label("Text", "LOCKED", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 12), size=(180, 40)), size=30, bold=True,
              color=TEXT),
    ])
    return node("LockedImage", [stretch(), image("#0E1621A0")], [plate])


def zone_progress():
    """How much of the zone is won, in words and as a bar; the view fills both from the record."""
    bar = node("ProgressBar", [rect((0, 1), pivot=(0, 1), pos=(PREVIEW_W + 40, -150), size=(420, 14)),
                               image("#0B1119D0", "bar_bg", "Sliced")],
               [node("Fill", [stretch(2), image(GOLD, None, "Filled", fillMethod="Horizontal", fillAmount=0)])])
    text = label("Progress", "0/%d levels won" % LEVEL_COUNTS[0],
                 rect((0, 1), pivot=(0, 1), pos=(PREVIEW_W + 40, -114), size=(420, 30)), size=22, color=MUTED,
                 align="MiddleLeft")
    return [text, bar]


def zone_view_item():
    comp = {"type": "ZoneViewItem", "rawImage": "Preview", "videoPlayer": ".",
            "objectLockedImage": "Preview/LockedImage", "textZone": "Zone", "textZoneName": "ZoneName",
            "textProgress": "Progress", "imageProgress": "ProgressBar/Fill"}
    text_x = PREVIEW_W + 40
    return node("ZoneViewItem", [rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, ROW_H)), image(PANEL, "panel", "Sliced"),
                                 comp, {"type": "ZonePreviewPlayer"}], [
        node("Frame", [rect((0, 0.5), pivot=(0, 0.5), pos=(6, 0), size=(PREVIEW_W + 8, PREVIEW_H + 8)),
                       image("#0B121B", "rounded_rect", "Sliced")]),
        node("Preview", [rect((0, 0.5), pivot=(0, 0.5), pos=(10, 0), size=(PREVIEW_W, PREVIEW_H)),
                         # A render target's rows run bottom up: show it the other way round.
                         {"type": "RawImage", "color": "#FFFFFF", "uvRect": [0, 1, 1, -1]}], [locked_cover()]),
        label("Zone", "ZONE 1", rect((0, 1), pivot=(0, 1), pos=(text_x, -26), size=(420, 34)), size=26, bold=True,
              color=ACCENT, align="MiddleLeft"),
        label("ZoneName", "", rect((0, 1), pivot=(0, 1), pos=(text_x, -62), size=(460, 52)), size=40, bold=True,
              align="MiddleLeft"),
    ] + zone_progress(), active=False)


def zone_selection_view():
    view = {"type": "ZoneSelectionView", "zoneitemPrefeb": "templates/ui/ZoneViewItem.json",
            "contentParent": "Scroll/Viewport/Content", "rowHeight": ROW_H, "rowSpacing": 16,
            "textureWidth": 640, "textureHeight": 256,
            "listVideoClip": ["templates/zones/preview/ZonePreview_%d.json" % (z + 1) for z in range(ZONES)]}
    return node("ZoneSelectionView", [stretch(), image(INK), view] + fade_in_out(),
                header("ZONES", "ZoneSelectionView") + [scroll_view(ZONES * (ROW_H + 16) + 16, [])], active=False)


if __name__ == "__main__":
    write("templates/ui/LevelSelectionView.json", level_selection_view())
    write("templates/ui/LevelItem.json", level_item())
    write("templates/ui/ZoneViewItem.json", zone_view_item())
    write("templates/ui/ZoneSelectionView.json", zone_selection_view())
    finish()
