#!/usr/bin/env python3
"""Writes the settings popup (music, sound, joysticks, more options, clear data) and the desktop
options screen with its four pages (sound, display, game, keys).
Run from anywhere: tools/make_settings_views.py"""
from uikit import *
from make_mainmenu import call, close_button, popup, title

DARK = "#2E3E52"
RED = "#C0392B"

# The options screen's pages: (tab caption, rows); a row is (option as in settings.json, caption).
PAGES = [
    ("SOUND", [("audio.masterVolume", "Master volume"), ("audio.musicVolume", "Music volume"),
               ("audio.effectsVolume", "Effects volume"), ("audio.muteWhenUnfocused", "Mute in the background")]),
    ("DISPLAY", [("display.fullscreen", "Fullscreen"), ("display.resolution", "Window size"),
                 ("display.vsync", "Vertical sync"), ("display.frameRateCap", "Frame-rate cap"),
                 ("interface.scale", "Interface scale"), ("interface.language", "Language")]),
    ("GAME", [("gameplay.screenShake", "Screen shake"), ("gameplay.pauseWhenUnfocused", "Pause in the background"),
              ("controller.moveDeadZone", "Walk stick dead zone"), ("controller.aimDeadZone", "Aim stick dead zone")]),
    ("KEYS", []),
]
LEVELS = {"audio.masterVolume", "audio.musicVolume", "audio.effectsVolume", "interface.scale",
          "gameplay.screenShake", "controller.moveDeadZone", "controller.aimDeadZone"}
# The actions of play, in the order of the key page's two columns (as settings.json's "keys").
KEY_ACTIONS = ["moveUp", "moveDown", "moveLeft", "moveRight", "pause", "weaponWheel",
               "reload", "grenade", "healthKit", "nextGun", "previousGun"]


def highlight():
    """The lit face of the chosen button of a pair: under the caption, above the button's own face."""
    return node("Selected", [stretch(), image(ACCENT, "button", "Sliced", raycastTarget=False)], active=False)


def pair_button(name, caption, x, handler=None):
    b = button(name, caption, rect((0, 0.5), pos=(x, 0), size=(170, 60)), DARK, handler, caption_size=22)
    b["children"] = [highlight()] + b["children"]
    return b


def switch_row(name, caption, y, first, second):
    return node(name, [rect((0.5, 1), pivot=(0.5, 1), pos=(0, y), size=(560, 64))], [
        label("Caption", caption, rect((0, 0.5), pivot=(0, 0.5), size=(200, 60)), size=24, color=TEXT, bold=True,
              align="MiddleLeft"),
        pair_button(first[0], first[1], 300),
        pair_button(second[0], second[1], 476)])


def settings_view():
    v = "SettingsView"
    edit = button("EditStaticJoystickButton", "EDIT", rect((1, 0.5), pivot=(1, 0.5), pos=(0, 0), size=(90, 50)), DARK,
                  call(v, "OnStaticJoystickEditClick"), caption_size=18)
    edit["active"] = False
    joystick = switch_row("Joystick", "Joysticks", -236, ("JoystickStaticButton", "FIXED"),
                          ("JoystickDynamicButton", "FLOATING"))
    joystick["children"].append(edit)
    children = title("Settings", 26) + [
        switch_row("Music", "Music", -96, ("MusicOnButton", "ON"), ("MusicOffButton", "OFF")),
        switch_row("Sound", "Sound", -166, ("SoundOnButton", "ON"), ("SoundOffButton", "OFF")),
        joystick,
        label("JoystickHint", "On a touch screen: sticks that stay put, or that start where you touch.",
              rect((0.5, 1), pivot=(0.5, 1), pos=(0, -308), size=(560, 30)), size=18, color=MUTED),
        button("OptionsButton", "MORE OPTIONS", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 30), size=(250, 70)),
               ACCENT, call(v, "OnOptionsButtonClick"), caption_size=24),
        # Development builds only; out of the way of the options.
        button("ClearDataButton", "CLEAR DATA", rect((0, 0), pivot=(0, 0), pos=(24, 30), size=(150, 56)), RED,
               call(v, "ClearData"), caption_size=18),
        close_button(v, "OnClose")]
    p = "Panel/"
    view = {"type": v, "goMusicOn": p + "Music/MusicOnButton/Selected", "goMusicOff": p + "Music/MusicOffButton/Selected",
            "goSoundOn": p + "Sound/SoundOnButton/Selected", "goSoundOff": p + "Sound/SoundOffButton/Selected",
            "goJoystickStatic": p + "Joystick/JoystickStaticButton/Selected",
            "goJoystickDynamic": p + "Joystick/JoystickDynamicButton/Selected",
            "goEditStaticJoystick": p + "Joystick/EditStaticJoystickButton", "buttonClearData": p + "ClearDataButton"}
    return popup(v, view, (640, 470), children)


# ---------------------------------------------------------------- the options screen
ROW_H = 62


def row_name(option):
    leaf = option.split(".")[1]
    return leaf[0].upper() + leaf[1:] + "Row"


def step_button(row_path, name, caption, x, handler):
    return button(name, caption, rect((0, 0.5), pos=(x, 0), size=(56, 50)), DARK,
                  [{"target": row_path, "method": "OptionRow." + handler}], caption_size=28)


def option_row(page_path, option, caption, i):
    """Caption, then - bar + value for a level, or < value > for a switch or a choice."""
    name = row_name(option)
    path = page_path + "/" + name
    level = option in LEVELS
    component = {"type": "OptionRow", "option": option, "textValue": path + "/Value"}
    children = [label("Caption", caption, rect((0, 0.5), pivot=(0, 0.5), pos=(30, 0), size=(340, 50)), size=24,
                      color=TEXT, align="MiddleLeft"),
                step_button(path, "LessButton", "-" if level else "<", 400, "OnLessButtonClick")]
    if level:
        fill = node("Fill", [stretch(2), image(ACCENT, None, "Filled", fillMethod="Horizontal", fillAmount=1,
                                               raycastTarget=False)])
        children.append(node("Bar", [rect((0, 0.5), pos=(560, 0), size=(230, 16)),
                                     image("#26323F", "bar_bg", "Sliced", raycastTarget=False)], [fill]))
        children.append(label("Value", "", rect((0, 0.5), pos=(800, 0), size=(100, 50)), size=24, color=GOLD,
                              bold=True))
        component["imageFill"] = path + "/Bar/Fill"
    else:
        children.append(label("Value", "", rect((0, 0.5), pos=(560, 0), size=(260, 50)), size=24, color=GOLD,
                              bold=True))
    children.append(step_button(path, "MoreButton", "+" if level else ">", 720, "OnMoreButtonClick"))
    shade = "#FFFFFF0A" if i % 2 == 0 else "#00000000"
    return node(name, [rect((0, 1), (1, 1), (0.5, 1), (0, -i * ROW_H), (0, ROW_H - 6)),
                       image(shade, "rounded_rect", "Sliced", raycastTarget=False), component], children)


def key_row(page_path, action, i):
    column, index = divmod(i, 6)
    name = action[0].upper() + action[1:] + "Row"
    path = page_path + "/" + name
    key = button("KeyButton", "", rect((1, 0.5), pivot=(1, 0.5), pos=(-10, 0), size=(160, 48)), DARK,
                 [{"target": path, "method": "KeyBindingRow.OnKeyButtonClick"}], caption_size=22)
    key["children"][0]["name"] = "Key"
    return node(name, [rect((0, 1), pivot=(0, 1), pos=(20 + column * 430, -index * 58), size=(410, 52)),
                       image("#FFFFFF08", "rounded_rect", "Sliced", raycastTarget=False),
                       {"type": "KeyBindingRow", "action": action, "textCaption": path + "/Caption",
                        "textKey": path + "/KeyButton/Key"}],
                [label("Caption", "", rect((0, 0.5), pivot=(0, 0.5), pos=(20, 0), size=(220, 48)), size=22,
                       color=TEXT, align="MiddleLeft"), key])


def page(index, rows):
    name = "Page_%d" % (index + 1)
    path = "Panel/" + name
    if rows:
        children = [option_row(path, option, caption, i) for i, (option, caption) in enumerate(rows)]
    else:
        children = [key_row(path, action, i) for i, action in enumerate(KEY_ACTIONS)]
        children.append(button("ResetKeysButton", "RESET KEYS", rect((1, 0), pivot=(1, 0), pos=(-30, 10),
                                                                     size=(220, 56)), DARK,
                               call("OptionsView", "OnResetKeysButtonClick"), caption_size=22))
    return node(name, [rect((0, 0), (1, 1), (0.5, 0.5), (0, -40), (-40, -250))], children, active=index == 0)


def tab(index, caption):
    b = button("Tab_%d" % (index + 1), caption, rect((0, 1), pivot=(0, 1), pos=(30 + index * 215, -92),
                                                     size=(200, 56)), DARK, None, caption_size=22)
    b["children"] = [highlight()] + b["children"]
    return b


def options_view():
    v = "OptionsView"
    children = title("Options", 26) + [tab(i, caption) for i, (caption, _) in enumerate(PAGES)]
    children += [page(i, rows) for i, (_, rows) in enumerate(PAGES)]
    children += [label("Status", "", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 22), size=(820, 34)), size=20,
                       color=GOLD),
                 close_button(v, "OnCloseButtonClick")]
    # The title rule spans the panel here.
    for c in children[:2]:
        c["components"][0] = rect((0.5, 1), pivot=(0.5, 1), pos=c["components"][0]["anchoredPosition"],
                                  size=(860, c["components"][0]["sizeDelta"][1]))
    view = {"type": v, "pages": ["Panel/Page_%d" % (i + 1) for i in range(len(PAGES))],
            "tabHighlights": ["Panel/Tab_%d/Selected" % (i + 1) for i in range(len(PAGES))],
            "textStatus": "Panel/Status"}
    view_node = popup(v, view, (900, 660), children)
    # The options open over the settings popup; an opaque panel keeps its rows from showing through.
    panel = view_node["children"][0]
    for c in panel["components"]:
        if c.get("type") == "Image":
            c["color"] = "#1B2838FF"
    return view_node


if __name__ == "__main__":
    write("templates/ui/SettingsView.json", settings_view())
    write("templates/ui/OptionsView.json", options_view())
    finish()
