#!/usr/bin/env python3
"""Writes the gameplay HUD, the level-end, revive and pause view templates and the gun picture
shown in the HUD's weapon slot. Run from anywhere: tools/make_hud_views.py"""
from uikit import *

RED = "#E84B4B"
BLUE = "#4BA3E8"
GREEN = "#5BD16A"
UNSCALED_FADE = {"type": "UIAnimation", "isUnscaledTime": True,
                 "inAnimation": {"canFade": True, "targetAlpha": 1, "fadeAnimateTime": 0.2},
                 "outAnimation": {"canFade": True, "targetAlpha": 0, "fadeAnimateTime": 0.15}}
PANEL_SLIDE = {"type": "UIAnimation", "isUnscaledTime": True,
               "inAnimation": {"canTranslate": True, "targetPos": [0, 0, 0], "motionAnimateTime": 0.25},
               "outAnimation": {"canTranslate": True, "targetPos": [0, -50, 0], "motionAnimateTime": 0.15}}
# Room kept free on each side of the mission panel: the bars on the left, the pause column on the right.
MISSION_INSET = 340
# The HUD keeps the bottom third of the screen (240 of the 720 canvas units) to the sticks, or to the
# fight when the sticks are hidden; a strip under the top edge (86 to 122 units down) is the message
# popup's. The left column holds the bars, the ally counter and the minimap, the right block the gun
# panel with its buttons above it.
LEFT_COLUMN = ((0, 1), None, (0, 1))
RIGHT_BLOCK = ((1, 0), None, (1, 0))
BLOCK_BOTTOM = 250
BUTTON_ROW = BLOCK_BOTTOM + 100 + 12
STICK = 150
# Dark enough that nothing of the HUD under a full-screen view shows beside the view's own title.
FULL_SHADE = "#05080CF0"
PRESS = {"type": "ButtonAnimation", "data": "config/ButtonClickAnimationData.json"}
# Weapon order: Pistol, Shotgun, Ak47, Carbine, Crossbow, Flamethrower, Knife.
GUN_SPRITES = ["weapon_pistol", "weapon_shotgun", "weapon_ak47", "weapon_carbine", "weapon_crossbow",
               "weapon_flamethrower", "weapon_knife"]


def call(view, method):
    return {"target": ".", "method": "%s.%s" % (view, method)}


def icon_button(name, icon, r, on_click, color="#1E2B3AE6", icon_color=TEXT, children=(), icon_size=48):
    b = {"type": "Button", "onClick": [CLICK_SOUND] + list(on_click)}
    kids = [node("Icon", [rect(size=(icon_size, icon_size)), image(icon_color, icon)])] + list(children)
    return node(name, [r, image(color, "circle"), b, PRESS], kids)


def badge(name, value, pos=(30, 30), active=True):
    return node(name, [rect(pos=pos, size=(40, 28)), image(ACCENT, "rounded_rect", "Sliced"),
                       text(value, 18, INK, bold=True)], active=active)


def bar(name, icon, icon_color, fill_color, r, label_name, active=True):
    """Icon, dark track, trailing fill, main fill and a "100/100" label."""
    return node(name, [r], [
        node("Icon", [rect((0, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(36, 36)), image(icon_color, icon)]),
        node("Track", [rect((0, 0), (1, 1), pos=(22, 0), size=(-44, -10)), image("#0B1119D0", "bar_bg", "Sliced")], [
            node("Trail", [stretch(3), image("#FFFFFFA0", None, "Filled", fillMethod="Horizontal")]),
            node("Fill", [stretch(3), image(fill_color, None, "Filled", fillMethod="Horizontal")]),
            label(label_name, "100/100", stretch(), size=16, bold=True),
        ]),
    ], active=active)


def joystick(name, zone_min, zone_max, centre_anchor, pos):
    return node(name, [rect(zone_min, zone_max, size=(0, 0)), image("#00000000"),
                       {"type": "Joystick", "mode": "Fixed", "handleRange": 1, "deadZone": 0.1,
                        "background": name + "/Background", "handle": name + "/Background/Handle"}], [
        node("Background", [rect(centre_anchor, pos=pos, size=(STICK, STICK)), image("#0E162150", "circle")], [
            node("Ring", [stretch(), image("#FFFFFF70", "joystick_base", raycastTarget=False)]),
            node("Handle", [rect(size=(STICK // 2, STICK // 2)), image("#FFFFFFD8", "joystick_handle")]),
        ]),
    ])


def crosshair():
    """The mouse's reticle over the battlefield: a bright ring on a dark one (seen on snow and on
    shadow alike), four ticks and a centre dot. Hidden until the mouse aims; catches no clicks."""
    bright, dark = "#FFFFFFF0", "#000000A0"
    quiet = {"raycastTarget": False}
    parts = [node("Shadow", [rect(size=(50, 50)), image(dark, "ring", **quiet)]),
             node("Ring", [rect(size=(42, 42)), image(bright, "ring", **quiet)])]
    for name, pos, size in [("TickUp", (0, 27), (4, 14)), ("TickDown", (0, -27), (4, 14)),
                            ("TickLeft", (-27, 0), (14, 4)), ("TickRight", (27, 0), (14, 4))]:
        parts.append(node(name, [rect(pos=pos, size=(size[0] + 2, size[1] + 2)), image(dark, **quiet)],
                          [node("Bar", [stretch(1), image(bright, **quiet)])]))
    parts.append(node("Dot", [rect(size=(6, 6)), image(ACCENT, "circle", **quiet)]))
    return node("Crosshair", [stretch(), {"type": "Crosshair", "reticle": "Crosshair/Reticle"}],
                [node("Reticle", [rect(size=(64, 64))], parts, active=False)])


# ---------------------------------------------------------------- keys of play
# One table for the keys and controller buttons of play (the GameplayKeys component) and the key
# captions on the HUD's buttons: binding, HUD button pressed, keys, controller buttons.
PLAY_KEYS = [
    ("reload", "GunReloadButton", ["R"], ["X"]),
    ("grenade", "GrenadeButton", ["G"], ["RightTrigger"]),
    ("healthKit", "HealthKitButton", ["H"], ["LeftTrigger"]),
    ("weaponWheel", "ChangeGunButton", ["Tab"], ["Y"]),
    ("pause", "PauseButton", ["P"], ["Start"]),
    ("nextGun", None, ["E"], ["RightShoulder"]),
    ("previousGun", None, ["Q"], ["LeftShoulder"]),
]


def key_bindings():
    keys = {"type": "GameplayKeys"}
    for binding, target, key_names, pad in PLAY_KEYS:
        keys[binding] = {"keys": key_names, "padButtons": pad}
        if target:
            keys[binding]["button"] = target
    return keys


def key_caption_text(target):
    by_target = {t: k for _, t, k, _ in PLAY_KEYS if t}
    by_binding = {b: k for b, _, k, _ in PLAY_KEYS}
    caption = "/".join(by_target[target])
    if target == "PauseButton":
        caption = "Esc/" + caption  # Escape pauses as the screens' back key
    if target == "ChangeGunButton":
        caption += "  " + "/".join(by_binding["previousGun"] + by_binding["nextGun"])
    return caption


def key_caption(target, size):
    """The key's caption, small and muted, at the bottom of a round button or the panel's corner."""
    if target == "ChangeGunButton":
        r = rect((0, 1), pivot=(0, 1), pos=(10, -6), size=(110, 18))
        return label("KeyCaption", key_caption_text(target), r, size=13, color=MUTED, align="MiddleLeft")
    r = rect(pos=(0, -size / 2 + 14), size=(size - 16, 18))
    return label("KeyCaption", key_caption_text(target), r, size=13 if size < 90 else 14, color=MUTED)


def add_key_captions(children):
    """Writes each bound button's keys on it (replacing a caption drawn by hand)."""
    for child in children:
        target = child.get("name")
        if target not in {t for _, t, _, _ in PLAY_KEYS if t}:
            continue
        size = child["components"][0]["sizeDelta"][1]
        kids = [k for k in child.get("children", []) if k.get("name") not in ("Caption", "KeyCaption")]
        child["children"] = kids + [key_caption(target, size)]
    return children


# Layers the map's picture leaves out: the player, enemies, shots and the zone previews' layer.
MINIMAP_SKIPPED_LAYERS = (8, 9, 12, 30)


def minimap_contents():
    """The zone's picture, taken once from above when the level is built, scrolling under the
    player's dot, with the markers of enemies and the like drawn over it."""
    mask = ~sum(1 << layer for layer in MINIMAP_SKIPPED_LAYERS)
    return [
        node("Map", [stretch(6), {"type": "RawImage", "color": "#FFFFFF"},
                     {"type": "Minimap", "cullingMask": mask},
                     {"type": "MinimapImage", "minimap": "MinimapFrame/Map", "captureOnStart": False,
                      "viewSize": 40, "playerDot": "MinimapFrame/Map/PlayerDot"}], [
            node("Markers", [stretch(), {"type": "MinimapMarkers", "image": "MinimapFrame/Map",
                                         "defaultIcon": "circle", "outlineColor": "#0B1119D0",
                                         "outlineWidth": 1.5}]),
            # A light and a dark ring keep the player's dot apart from any zone's ground.
            node("PlayerDot", [rect(size=(16, 16)), image("#FFFFFF", "circle")], [
                node("Ring", [stretch(1.5), image("#0B1119", "circle")], [
                    node("Fill", [stretch(2), image(ACCENT, "circle")]),
                ]),
            ]),
        ]),
    ]


def mission_banner():
    """Shrinks the mission panel to its progress line at the top edge once it has faded."""
    return {"type": "LevelInfoBanner", "compactHeight": 34, "shrinkTime": 0.25, "compactAlpha": 0.9,
            "title": "LevelInfo/MissionTitle", "details": "LevelInfo/MissionDetails"}


def gameplay_view():
    hud = "GameplayView"
    fit = {"resizeTextForBestFit": True, "resizeTextMinSize": 11}
    mission = node("LevelInfo", [rect((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -10), size=(-2 * MISSION_INSET, 70)),
                                 image(PANEL, "panel", "Sliced"), {"type": "CanvasGroup"}, mission_banner()], [
        label("MissionTitle", "Mission : Elimination", rect((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -4),
                                                              size=(-24, 30)),
              size=22, color=GOLD, bold=True, resizeTextMaxSize=22, **fit),
        label("MissionDetails", "Enemy Left : 0", rect((0, 0), (1, 0), pivot=(0.5, 0), pos=(0, 4), size=(-24, 34)),
              size=18, resizeTextMaxSize=18, **fit),
    ])
    top_left = [
        bar("PlayerHealthbar", "icon_heart", RED, GREEN, rect((0, 1), pivot=(0, 1), pos=(24, -14), size=(300, 36)),
            "HealthText"),
        bar("ArmourHealthbar", "icon_shield", BLUE, BLUE, rect((0, 1), pivot=(0, 1), pos=(24, -54), size=(260, 28)),
            "ArmourText"),
        node("HealthRestoreEffect", [rect((0, 1), pivot=(0, 1), pos=(14, -8), size=(320, 48)),
                                     image("#5BD16A40", "rounded_rect", "Sliced")], active=False),
    ]
    centre = [
        mission,
        bar("DefenceStructureHealthbar", "icon_star", GOLD, ACCENT,
            rect(*LEFT_COLUMN, pos=(24, -132), size=(300, 32)), "StructureText", active=False),
        node("DefenceRestoreEffect", [rect(*LEFT_COLUMN, pos=(14, -126), size=(320, 44)),
                                      image("#FFD16640", "rounded_rect", "Sliced")], active=False),
        bar("RescueObjectHealthbar", "icon_heart", GOLD, "#E8C14B",
            rect(*LEFT_COLUMN, pos=(24, -132), size=(300, 32)), "RescueText", active=False),
        node("RescueRestoreEffect", [rect(*LEFT_COLUMN, pos=(14, -126), size=(320, 44)),
                                     image("#E8C14B40", "rounded_rect", "Sliced")], active=False),
        node("RemainNpc", [rect(*LEFT_COLUMN, pos=(24, -172), size=(110, 36)),
                           image(PANEL, "rounded_rect", "Sliced")], [
            node("Icon", [rect((0, 0.5), pivot=(0, 0.5), pos=(6, 0), size=(28, 28)), image(BLUE, "icon_shield")]),
            label("Counter", "0", rect((0, 0), (1, 1), pos=(18, 0), size=(-36, 0)), size=20, bold=True),
        ], active=False),
    ]
    top_right = [
        icon_button("PauseButton", "icon_pause", rect((1, 1), pivot=(1, 1), pos=(-20, -12), size=(66, 66)),
                    [call(hud, "OnPauseButtonClick")], icon_size=32),
        node("MinimapFrame", [rect(*LEFT_COLUMN, pos=(24, -218), size=(160, 160)),
                              image("#0B1119E0", "rounded_rect", "Sliced")], minimap_contents()),
    ]
    reload_fill = node("ReloadFill", [stretch(), image("#FF8A3DB0", "circle", "Filled", fillMethod="Radial360",
                                                        fillOrigin=2, fillAmount=0)],
                       [label("ReloadTime", "", stretch(), size=22, bold=True)], active=False)
    bottom_right = [
        node("ChangeGunButton", [rect(*RIGHT_BLOCK, pos=(-24, BLOCK_BOTTOM), size=(230, 100)),
                                 image("#1E2B3AE6", "panel", "Sliced"),
                                 {"type": "Button", "onClick": [CLICK_SOUND, call(hud, "OnChangeGunButtonClick")]},
                                 PRESS], [
            node("Guns", [stretch(6)]),
            node("SwapIcon", [rect((1, 1), pivot=(1, 1), pos=(-8, -8), size=(24, 24)), image(MUTED, "arrow")]),
        ]),
        icon_button("GunReloadButton", "ring", rect(*RIGHT_BLOCK, pos=(-24, BUTTON_ROW), size=(84, 84)),
                    [call(hud, "OnGunReloadButtonClick")], icon_size=40,
                    children=[node("ReloadHint", [stretch(-6), image(GOLD, "ring")], active=False), reload_fill,
                              label("Caption", "R", rect(pos=(0, -30), size=(60, 18)), size=14, color=MUTED)]),
        icon_button("GrenadeButton", "icon_grenade", rect(*RIGHT_BLOCK, pos=(-120, BUTTON_ROW), size=(84, 84)),
                    [call(hud, "OnGrenadeButtonClick")], icon_color=GREEN, icon_size=40,
                    children=[badge("Count", "0", (26, 26))]),
        icon_button("HealthKitButton", "icon_heart", rect(*RIGHT_BLOCK, pos=(-216, BUTTON_ROW), size=(84, 84)),
                    [call(hud, "OnHealthKitButtonClick")], icon_color=RED, icon_size=40,
                    children=[badge("Count", "0", (26, 26))]),
    ]
    dev = [
        button("WonButton", "WIN", rect((0, 0.5), pivot=(0, 0.5), pos=(20, 40), size=(110, 48)), GREEN,
               [call(hud, "OnWonButtonClick")], 20),
        button("LossButton", "LOSE", rect((0, 0.5), pivot=(0, 0.5), pos=(20, -20), size=(110, 48)), RED,
               [call(hud, "OnLossButtonClick")], 20),
    ]
    for d in dev:
        d["active"] = False
    hit = node("PlayerHit", [stretch(), image("#D0202000", "rounded_rect", "Sliced", raycastTarget=False)],
               active=False)
    view = {"type": "GameplayView",
            "playerMovementJoyStick": "MovementJoystick", "aimJoyStick": "AimJoystick",
            "textMissionTitle": "LevelInfo/MissionTitle", "textMissionDetails": "LevelInfo/MissionDetails",
            "cgLevelInfo": "LevelInfo",
            "buttonReloadGun": "GunReloadButton", "effectBlinkReloadButton": "GunReloadButton/ReloadHint",
            "imageGunReloadFill": "GunReloadButton/ReloadFill",
            "textGunReloadTime": "GunReloadButton/ReloadFill/ReloadTime",
            "buttonGrenade": "GrenadeButton", "textGrenadeCount": "GrenadeButton/Count",
            "imagePlayerHealthFill": "PlayerHealthbar/Track/Fill",
            "imagePlayerHealthAnimationFill": "PlayerHealthbar/Track/Trail",
            "textPlayerHealth": "PlayerHealthbar/Track/HealthText",
            "effectPlayerHealthestore": "HealthRestoreEffect", "playerHealthbar": "PlayerHealthbar",
            "imageArmourHealthFill": "ArmourHealthbar/Track/Fill",
            "imageArmourHealthAnimationFill": "ArmourHealthbar/Track/Trail",
            "textArmourObjectHealth": "ArmourHealthbar/Track/ArmourText", "armourHealthbar": "ArmourHealthbar",
            "imageDefenceStructureHealthFill": "DefenceStructureHealthbar/Track/Fill",
            "imageDefenceStructureHealthAnimationFill": "DefenceStructureHealthbar/Track/Trail",
            "textDefenceStructureHealth": "DefenceStructureHealthbar/Track/StructureText",
            "effectDefeceHealthestore": "DefenceRestoreEffect",
            "defenceStructureHealthbar": "DefenceStructureHealthbar",
            "imageRescueObjectHealthFill": "RescueObjectHealthbar/Track/Fill",
            "imageRescueObjectHealthAnimationFill": "RescueObjectHealthbar/Track/Trail",
            "textRescueObjectHealth": "RescueObjectHealthbar/Track/RescueText",
            "effectRescueHealthestore": "RescueRestoreEffect", "rescueObjectHealthbar": "RescueObjectHealthbar",
            "objectRemainNpc": "RemainNpc", "textRemainNpcCounter": "RemainNpc/Counter",
            "textHealthKitCount": "HealthKitButton/Count",
            "gunsSprites": GUN_SPRITES, "contentParent": "ChangeGunButton/Guns",
            "prefebGunImages": "templates/ui/GunImage.json",
            "imagePlayerHit": "PlayerHit",
            "curve": {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 6},
                               {"time": 0.2, "value": 0.45, "inTangent": 0, "outTangent": 0},
                               {"time": 1, "value": 0, "inTangent": 0, "outTangent": 0}]},
            "buttonLevelSuccess": "WonButton", "buttonLevelFail": "LossButton"}
    children = [joystick("MovementJoystick", (0, 0), (0.5, 1), (1, 0.5), (-255, -283)),
                joystick("AimJoystick", (0.5, 0), (1, 1), (0, 0.5), (255, -283)), hit]
    children += top_left + centre + top_right + bottom_right + dev
    children = add_key_captions(children)
    children.append(crosshair())
    return node("GameplayView", [stretch(), view, {"type": "TouchJoysticks"}, key_bindings()], children,
                active=False)


def gun_image():
    return node("GunImage", [stretch(), image("#FFFFFF", "weapon_pistol", preserveAspect=True, raycastTarget=False)], [
        label("Ammo", "0", rect((0.5, 0), pivot=(0.5, 0), pos=(0, -2), size=(200, 30)), size=22, bold=True),
    ])


def popup(name, view_component, title, title_color, panel_children, size=(620, 470)):
    panel = node("Panel", [rect(size=size), image("#1B2838F5", "panel", "Sliced"), PANEL_SLIDE],
                 [label("Title", title, rect((0.5, 1), pivot=(0.5, 1), pos=(0, -22), size=(560, 56)), size=42,
                        color=title_color, bold=True)] + panel_children)
    group = {"type": "UIAnimationGroup", "group": [{"uiAnimation": ".", "groupWaitime": 0},
                                                   {"uiAnimation": "Panel", "groupWaitime": 0}]}
    return node(name, [stretch(), image(FULL_SHADE), view_component, {"type": "CanvasGroup", "alpha": 0},
                       UNSCALED_FADE, group], [panel], active=False)


def reward_row(name, caption, y):
    return node(name + "Row", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, y), size=(460, 44))], [
        label("Caption", caption, rect((0, 0.5), pivot=(0, 0.5), size=(300, 44)), size=24, color=MUTED,
              align="MiddleLeft"),
        node("Coin", [rect((1, 0.5), pivot=(1, 0.5), pos=(-116, 0), size=(30, 30)), image(GOLD, "icon_coin")]),
        label(name, "0", rect((1, 0.5), pivot=(1, 0.5), size=(110, 44)), size=28, color=TEXT, bold=True,
              align="MiddleRight"),
    ])


def shop_slot(view):
    """The shop's corner button with its red dot. The dot only means something on the button, so it
    lives inside it."""
    dot = node("Notification", [rect((1, 1), pivot=(0.5, 0.5), pos=(-8, -8), size=(22, 22)), image(RED, "circle")],
               active=False)
    press = {"type": "ButtonAnimation", "data": "config/ButtonClickAnimationData.json"}
    return node("ShopButton", [rect((0, 1), pivot=(0, 1), pos=(18, -18), size=(60, 60)), image("#2E3E52", "circle"),
                               {"type": "Button", "onClick": [CLICK_SOUND, call(view, "OnShopButtonClick")]}, press],
                [node("Icon", [rect(size=(30, 30)), image(GOLD, "icon_coin", raycastTarget=False)]), dot])


def double_button(view):
    b = button("DoubleCoinButton", "x2 COINS", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 108), size=(300, 62)), GOLD,
               [call(view, "OnDoubleCoinButtonClick")], 24)
    b["children"][0]["components"][1]["color"] = INK
    b["children"].append(node("AdMark", [rect((0, 0.5), pivot=(0, 0.5), pos=(14, 0), size=(34, 34)),
                                         image(INK, "icon_play")]))
    return b


def double_coin_claimed():
    """Stands where the x2 button stood once the doubled coins are paid, so the panel keeps no hole and
    says what the ad gave."""
    return node("DoubleCoinClaimed", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 108), size=(300, 62)),
                                      image(GOLD + "2E", "rounded_rect", "Sliced", raycastTarget=False)], [
        node("Check", [rect((0, 0.5), pivot=(0, 0.5), pos=(18, 0), size=(30, 30)), image(GOLD, "check")]),
        label("Text", "COINS DOUBLED", rect((0, 0), (1, 1), (0.5, 0.5), (18, 0), (-54, 0)), size=24, color=GOLD,
              bold=True),
    ], active=False)


def end_buttons(view, main_name, main_caption, main_method, home_method):
    return [
        double_button(view),
        double_coin_claimed(),
        button("HomeButton", "HOME", rect((0.5, 0), pivot=(0.5, 0), pos=(-130, 26), size=(230, 64)), "#2E3E52",
               [call(view, home_method)]),
        button(main_name, main_caption, rect((0.5, 0), pivot=(0.5, 0), pos=(130, 26), size=(230, 64)), ACCENT,
               [call(view, main_method)]),
    ]


def level_complete_view():
    comp = {"type": "LevelCompleteView", "textLevelDetails": "Panel/LevelDetails",
            "_enemyKillReward": "Panel/EnemyKillRewardRow/EnemyKillReward",
            "_levelCompleteReward": "Panel/LevelCompleteRewardRow/LevelCompleteReward",
            "textTotalReward": "Panel/TotalRewardRow/TotalReward",
            "objectNotification": "Panel/ShopButton/Notification", "buttonDoubleCoin": "Panel/DoubleCoinButton",
            "objectDoubleCoinClaimed": "Panel/DoubleCoinClaimed"}
    rows = [label("LevelDetails", "", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -80), size=(560, 34)), size=24,
                  color=TEXT),
            reward_row("EnemyKillReward", "Enemy kills", -130),
            reward_row("LevelCompleteReward", "Level reward", -178),
            node("Divider", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -228), size=(460, 2)), image("#FFFFFF30")]),
            reward_row("TotalReward", "Total", -238),
            shop_slot("LevelCompleteView")]
    return popup("LevelCompleteView", comp, "LEVEL COMPLETE", GOLD,
                 rows + end_buttons("LevelCompleteView", "NextButton", "NEXT", "OnNextButtonClick",
                                    "OnHomeButtonClick"))


def gameover_view():
    comp = {"type": "GameoverView", "textLevelDetails": "Panel/LevelDetails",
            "_enemyKillReward": "Panel/EnemyKillRewardRow/EnemyKillReward",
            "textTotalReward": "Panel/TotalRewardRow/TotalReward",
            "objectNotification": "Panel/ShopButton/Notification", "buttonDoubleCoin": "Panel/DoubleCoinButton",
            "objectDoubleCoinClaimed": "Panel/DoubleCoinClaimed"}
    rows = [label("LevelDetails", "", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -80), size=(560, 34)), size=24),
            reward_row("EnemyKillReward", "Enemy kills", -140),
            node("Divider", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -192), size=(460, 2)), image("#FFFFFF30")]),
            reward_row("TotalReward", "Total", -204),
            shop_slot("GameoverView")]
    return popup("GameoverView", comp, "MISSION FAILED", RED,
                 rows + end_buttons("GameoverView", "RetryButton", "RETRY", "OnRetryButtonClick", "HomeButtonClick"))


def revive_view():
    v = "ReviveView"
    close = {"type": "Button", "onClick": [CLICK_SOUND, call(v, "OnCloseButtonClick")]}
    coin = button("CoinButton", "", rect((0.5, 0), pivot=(0.5, 0), pos=(130, 40), size=(230, 70)), GOLD,
                  [call(v, "OnCoinButtonClick")])
    coin["children"] = [
        node("Coin", [rect((0, 0.5), pivot=(0, 0.5), pos=(40, 0), size=(40, 40)), image("#FFFFFF", "icon_coin")]),
        label("Coins", "100", rect((0, 0), (1, 1), pos=(24, 0), size=(-48, 0)), size=30, color=INK, bold=True)]
    watch = button("WatchADButton", "WATCH AD", rect((0.5, 0), pivot=(0.5, 0), pos=(-130, 40), size=(230, 70)),
                   ACCENT, [call(v, "OnWatchADButtonClick")], 24)
    children = [
        node("Heart", [rect(pos=(0, 40), size=(110, 110)), image(RED, "icon_heart")]),
        label("Message", "Revive and keep fighting with 5 s of shield",
              rect((0.5, 0.5), pivot=(0.5, 0.5), pos=(0, -44), size=(520, 36)), size=22, color=MUTED),
        watch, coin,
        node("CloseButton", [rect((1, 1), pivot=(1, 1), pos=(-14, -14), size=(52, 52)), image("#2E3E52", "circle"),
                             close, PRESS], [node("Icon", [rect(size=(24, 24)), image(TEXT, "icon_close")])]),
    ]
    return popup(v, {"type": "ReviveView", "textCoins": "Panel/CoinButton/Coins", "reviveCoin": 100},
                 "REVIVE?", GOLD, children, size=(600, 420))


def pause_view():
    v = "GamePauseView"
    children = [
        button("ResumeButton", "RESUME", rect(pos=(0, 54), size=(320, 70)), ACCENT, [call(v, "OnResumeButtonClick")]),
        button("SettingsButton", "SETTINGS", rect(pos=(0, -30), size=(320, 70)), "#2E3E52",
               [call(v, "OnSettingsButtonClick")]),
        button("HomeButton", "HOME", rect(pos=(0, -114), size=(320, 70)), "#2E3E52", [call(v, "OnHomeButtonClick")]),
    ]
    return popup(v, {"type": "GamePauseView"}, "PAUSED", TEXT, children, size=(480, 420))


if __name__ == "__main__":
    write("templates/ui/GameplayView.json", gameplay_view())
    write("templates/ui/GunImage.json", gun_image())
    write("templates/ui/LevelCompleteView.json", level_complete_view())
    write("templates/ui/GameoverView.json", gameover_view())
    write("templates/ui/ReviveView.json", revive_view())
    write("templates/ui/GamePauseView.json", pause_view())
    finish()
