#!/usr/bin/env python3
"""Writes assets/scenes/Showcase.json: the engine's showcase scene, a lit ground with 200
primitives, particle fountains, a laser line, 3D text and a canvas with every widget kind.
Run from anywhere: tools/make_showcase.py"""
import math
import random

from uikit import finish, material, node, rect, write
from uikit import text as ui_text

random.seed(7)

MESHES = ["cube", "sphere", "capsule", "cylinder", "cone"]
PALETTE = ["#E4572E", "#F3A712", "#A8C686", "#669BBC", "#29335C", "#DB2B39", "#8F3985", "#2E86AB"]


def primitive(i):
    ring = 4 + (i % 10) * 2.2
    angle = i * 2.399963  # golden angle: an even spread without a grid look
    x, z = math.cos(angle) * ring, math.sin(angle) * ring
    mesh = MESHES[i % len(MESHES)]
    s = 0.6 + random.random() * 0.9
    height = s * (1.0 if mesh in ("sphere", "cube") else 1.6)
    color = PALETTE[i % len(PALETTE)]
    glow = "#FF6A00" if i % 23 == 0 else None
    return {
        "name": f"Prop_{i + 1}",
        "position": [round(x, 3), round(height / 2, 3), round(z, 3)],
        "rotation": [0, round(random.random() * 360, 1), 0],
        "scale": [round(s, 3), round(height if mesh != "sphere" else s, 3), round(s, 3)],
        "components": [{"type": "MeshRenderer", "mesh": mesh, "materials": [material(color, glow)]}],
    }


def fountain(name, pos, color_a, color_b):
    return {
        "name": name,
        "position": pos,
        "rotation": [-90, 0, 0],
        "components": [{
            "type": "ParticleSystem",
            "main": {"duration": 5, "looping": True, "startLifetime": 2.4, "startSpeed": 5.5, "startSize": 0.22,
                     "startColor": color_a, "gravityModifier": 0.6, "maxParticles": 400, "playOnAwake": True},
            "emission": {"rateOverTime": 60, "bursts": [{"time": 0, "count": 40}]},
            "shape": {"shapeType": "Cone", "angle": 18, "radius": 0.3},
            "colorOverLifetime": {"enabled": True, "startColor": color_a, "endColor": color_b},
            "sizeOverLifetime": {"enabled": True, "startMultiplier": 1, "endMultiplier": 0.2},
        }],
    }


def world_objects():
    objects = [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 17, -26], "rotation": [32, 0, 0],
         "components": [{"type": "Camera", "fieldOfView": 55, "farClipPlane": 200, "backgroundColor": "#1B2838"}]},
        {"name": "Sun", "rotation": [50, -30, 0],
         "components": [{"type": "Light", "color": "#FFF4E0", "intensity": 1.1, "shadows": True}]},
        {"name": "Lighting", "components": [{"type": "RenderSettings", "ambientLight": "#4A5670", "fog": True,
                                             "fogMode": "Linear", "fogColor": "#1B2838",
                                             "fogStartDistance": 35, "fogEndDistance": 90}]},
        {"name": "Ground", "scale": [6, 1, 6],
         "components": [{"type": "MeshRenderer", "mesh": "plane", "materials": [material("#5B7553")]}]},
    ]
    objects += [primitive(i) for i in range(200)]
    objects += [
        fountain("Fountain_1", [-6, 0, 6], "#FFD166", "#EF476F"),
        fountain("Fountain_2", [6, 0, 6], "#06D6A0", "#118AB2"),
        fountain("Fountain_3", [0, 0, -3], "#F8F9FA", "#FF6B35"),
        {"name": "Laser", "components": [{"type": "LineRenderer", "positions": [[-10, 1.2, -4], [10, 1.2, 14]],
                                          "startWidth": 0.12, "endWidth": 0.04,
                                          "startColor": "#FF2020", "endColor": "#FF202040"}]},
        {"name": "MinimapCamera", "components": [{"type": "Minimap", "resolution": 256,
                                                  "backgroundColor": "#1B2838"}]},
        {"name": "Title", "position": [0, 6.5, 4],
         "components": [{"type": "TextMesh", "text": "ZINTRA", "size": 3, "color": "#FFFFFF",
                         "alignment": "Center"}]},
    ]
    return objects


ROOT = "ShowcaseCanvas"


def fill_parent():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


# The showcase's texts are smaller and white.
def text(value, size=20, color="#FFFFFF", align="MiddleCenter"):
    return ui_text(value, size, color, align)


def label(value, size=20, color="#FFFFFF", align="MiddleCenter"):
    return node("Label", [fill_parent(), text(value, size, color, align)])


def button(name, caption, y, color="#2E86AB", interactable=True):
    return node(name, [rect((0.5, 1), pos=(0, y), size=(300, 46)),
                       {"type": "Image", "sprite": "button", "imageType": "Sliced", "color": color},
                       {"type": "Button", "interactable": interactable}], [label(caption, 22)])


def toggle(name, caption, x, on, group):
    path = f"{ROOT}/LeftPanel/Toggles/{name}"
    return node(name, [rect((0, 0.5), pos=(x, 0), size=(140, 36), pivot=(0, 0.5)),
                       {"type": "Toggle", "isOn": on, "graphic": f"{path}/Box/Check", "group": group}],
                [node("Box", [rect((0, 0.5), pos=(0, 0), size=(32, 32), pivot=(0, 0.5)),
                              {"type": "Image", "sprite": "panel", "imageType": "Sliced", "color": "#FFFFFF"}],
                      [node("Check", [rect((0.5, 0.5), size=(26, 26)),
                                      {"type": "Image", "sprite": "check", "color": "#2E7D32"}])]),
                 node("Label", [rect((0, 0.5), pos=(40, 0), size=(100, 32), pivot=(0, 0.5)),
                                text(caption, 20, align="MiddleLeft")])])


def left_panel():
    panel = f"{ROOT}/LeftPanel"
    return node("LeftPanel", [rect((0, 1), pos=(20, -20), size=(340, 560), pivot=(0, 1)),
                              {"type": "Image", "sprite": "panel", "imageType": "Sliced", "color": "#101822D8"}], [
        node("Title", [rect((0.5, 1), pos=(0, -30), size=(320, 40)),
                       text("<b>Widget</b> <color=#FFD166>kit</color> <color=red>live</color>", 28)]),
        node("HealthBack", [rect((0.5, 1), pos=(0, -75), size=(300, 22)),
                            {"type": "Image", "sprite": "bar_bg", "imageType": "Sliced", "color": "#303841"}], [
            node("HealthFill", [fill_parent(), {"type": "Image", "sprite": "bar_fill", "imageType": "Filled",
                                                "fillMethod": "Horizontal", "fillAmount": 0.72, "color": "#E53935"}])]),
        node("Timer", [rect((0, 1), pos=(30, -110), size=(70, 70), pivot=(0, 1)),
                       {"type": "Image", "sprite": "circle", "imageType": "Filled", "fillMethod": "Radial360",
                        "fillAmount": 0.65, "color": "#F3A712"}], [label("65", 22, "#101822")]),
        node("Tank", [rect((0, 1), pos=(120, -110), size=(30, 70), pivot=(0, 1)),
                      {"type": "Image", "sprite": "bar_fill", "imageType": "Filled", "fillMethod": "Vertical",
                       "fillAmount": 0.4, "color": "#06D6A0"}]),
        node("Coins", [rect((0, 1), pos=(170, -118), size=(150, 54), pivot=(0, 1))], [
            node("Icon", [rect((0, 0.5), pos=(0, 0), size=(40, 40), pivot=(0, 0.5)),
                          {"type": "Image", "sprite": "icon_coin"}]),
            node("Amount", [rect((0, 0.5), pos=(48, 0), size=(100, 40), pivot=(0, 0.5)),
                            text("1,250", 24, "#FFD166", "MiddleLeft")])]),
        button("PlayButton", "Play", -215),
        button("LockedButton", "Locked", -270, "#6C757D", interactable=False),
        node("Toggles", [rect((0.5, 1), pos=(0, -325), size=(300, 40)), {"type": "ToggleGroup"}], [
            toggle("Toggle_1", "Music", 0, True, f"{panel}/Toggles"),
            toggle("Toggle_2", "Sound", 160, False, f"{panel}/Toggles")]),
        node("NameField", [rect((0.5, 1), pos=(0, -380), size=(300, 44)),
                           {"type": "Image", "sprite": "panel", "imageType": "Sliced", "color": "#F8F9FA"},
                           {"type": "InputField", "characterLimit": 16, "textComponent": f"{panel}/NameField/Text",
                            "placeholder": f"{panel}/NameField/Placeholder"}], [
            node("Placeholder", [fill_parent(), text("Your name...", 20, "#8A9099", "MiddleLeft")]),
            node("Text", [fill_parent(), text("", 20, "#101822", "MiddleLeft")])]),
        node("Difficulty", [rect((0.5, 1), pos=(0, -435), size=(300, 44)),
                            {"type": "Image", "sprite": "button", "imageType": "Sliced", "color": "#8F3985"},
                            {"type": "Dropdown", "options": [{"text": "Easy"}, {"text": "Normal"}, {"text": "Hard"}],
                             "value": 1, "captionText": f"{panel}/Difficulty/Label"}], [label("Normal", 22)]),
        node("Hint", [rect((0.5, 1), pos=(0, -500), size=(300, 60)),
                      text("Tap <color=#06D6A0>Play</color> to start. Drag the sticks to move and aim.", 17,
                           "#C9D1D9")]),
    ])


def right_panel():
    items = [node(f"Item_{i}", [rect((0.5, 1), pos=(0, -20 - i * 40), size=(240, 36)),
                               {"type": "Image", "sprite": "panel", "imageType": "Sliced",
                                "color": "#2E86AB" if i % 2 else "#29335C"}],
                  [label(f"Level {i}", 20)]) for i in range(1, 13)]
    panel = f"{ROOT}/RightPanel"
    return node("RightPanel", [rect((1, 1), pos=(-20, -20), size=(280, 560), pivot=(1, 1))], [
        node("Map", [rect((0.5, 1), pos=(0, -10), size=(200, 200), pivot=(0.5, 1)),
                     {"type": "RawImage"},
                     {"type": "MinimapImage", "minimap": "MinimapCamera", "center": [0, 0, 4], "size": [60, 60]}]),
        node("Levels", [rect((0.5, 1), pos=(0, -225), size=(260, 220), pivot=(0.5, 1)),
                        {"type": "Image", "sprite": "panel", "imageType": "Sliced", "color": "#101822D8"},
                        {"type": "ScrollRect", "content": f"{panel}/Levels/Viewport/Content",
                         "viewport": f"{panel}/Levels/Viewport", "horizontal": False, "vertical": True}], [
            node("Viewport", [rect((0, 0), (1, 1), size=(-10, -10)), {"type": "RectMask"},
                              {"type": "Image", "color": "#00000001"}], [
                node("Content", [rect((0.5, 1), pos=(0, 0), size=(250, 500), pivot=(0.5, 1))], items)])]),
        node("Faded", [rect((0.5, 1), pos=(0, -460), size=(260, 80), pivot=(0.5, 1)),
                       {"type": "Image", "sprite": "panel", "imageType": "Sliced", "color": "#DB2B39"},
                       {"type": "CanvasGroup", "alpha": 0.55, "interactable": False}], [
            label("<b>Paused</b> group", 22)]),
    ])


def joystick(name, x):
    path = f"{ROOT}/{name}"
    return node(name, [rect((0.5, 0.5), pos=(x, -283), size=(150, 150)),
                       {"type": "Joystick", "mode": "Fixed", "deadZone": 0.1, "handleRange": 0.8,
                        "background": f"{path}/Background", "handle": f"{path}/Background/Handle"}], [
        node("Background", [fill_parent(), {"type": "Image", "sprite": "joystick_base", "raycastTarget": False}], [
            node("Handle", [rect((0.5, 0.5), size=(64, 64)),
                            {"type": "Image", "sprite": "joystick_handle", "raycastTarget": False}])])])


def canvas():
    return node(ROOT, [fill_parent(), {"type": "Canvas", "sortingOrder": 1},
                       {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                        "referenceResolution": [1280, 720], "matchWidthOrHeight": 1}],
                [left_panel(), right_panel(), joystick("MoveJoystick", -255), joystick("AimJoystick", 255)])


def main():
    write("scenes/Showcase.json", {"objects": world_objects() + [canvas()]})
    finish()


if __name__ == "__main__":
    main()
