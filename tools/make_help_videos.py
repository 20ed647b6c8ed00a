#!/usr/bin/env python3
"""Writes the help-video view (assets/templates/ui/EnemyKillVideoView.json): the list of videos,
one per first-zone level that has one, with each video's title, the enemy name its analytics
report carries, its address on the video site and the recorded demonstration this desktop build
plays instead (assets/demos/Level_<n>.json, made by tools/record_demo.py), whose length becomes the
video's. Run from anywhere: tools/make_help_videos.py [--check]"""
import json
import os

from uikit import *

# (one-based level of the first zone, title, enemy name for analytics)
VIDEOS = [
    (3, "Level 3: the Minion joins the pack", "Minion"),
    (10, "Level 10: breaking a crowd of eight", "Bug"),
    (12, "Level 12: leading the hostages past the Garoo", "Garoo"),
]
SITE = "https://www.youtube.com/results?search_query="
FULL_SHADE = "#05080CF0"
PANEL_FADE = {"type": "UIAnimation", "isUnscaledTime": True,
              "inAnimation": {"canFade": True, "targetAlpha": 1, "fadeAnimateTime": 0.2},
              "outAnimation": {"canFade": True, "targetAlpha": 0, "fadeAnimateTime": 0.15}}
SCREEN = (768, 432)  # 16:9, like the render target
SCREEN_TOP = -66
# Below the top bar, which stays over the game-over screen (84 of the 720 canvas units).
PANEL_SIZE, PANEL_Y = (900, 620), -42


def demo_path(level):
    return "demos/Level_%d.json" % level


def demo_length(level):
    path = os.path.join(ROOT, "assets", demo_path(level))
    if not os.path.exists(path):  # not recorded yet: tools/record_demo.py
        return 0
    with open(path) as f:
        demo = json.load(f)
    return round(max(demo["samples"] - 1, 0) / demo["rate"], 2)


def video_url(level):
    return SITE + "Zintra+zone+1+level+%d+walkthrough" % level


def call(method):
    return {"target": ".", "method": "EnemyKillVideoView." + method}


def video_button(name, caption, x, color, method, sprite):
    b = button(name, "", rect((0.5, 0), pivot=(0.5, 0), pos=(x, 18), size=(230, 60)), color, [call(method)])
    b["children"] = [node("Icon", [rect((0, 0.5), pos=(34, 0), size=(28, 28)), image(TEXT, sprite,
                                                                                      raycastTarget=False)]),
                     label("Text", caption, rect((0, 0), (1, 1), (0.5, 0.5), (18, 0), (-50, 0)), size=22, bold=True)]
    return b


def screen():
    frame = node("Screen", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, SCREEN_TOP), size=SCREEN), image("#000000")], [
        node("Picture", [stretch(), {"type": "RawImage", "raycastTarget": False}]),
        node("LoadingCircle", [rect(size=(90, 90)), image(ACCENT, "ring", raycastTarget=False)],
             [label("Text", "LOADING", rect((0.5, 0), pivot=(0.5, 1), pos=(0, -8), size=(200, 30)), size=18,
                    color=MUTED, bold=True)]),
    ])
    progress = node("Progress", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, SCREEN_TOP - SCREEN[1] - 12), size=(SCREEN[0], 10)),
                                 image("#26323F", "bar_bg", "Sliced")],
                    [node("Fill", [stretch(), image(ACCENT, None, "Filled", fillMethod="Horizontal", fillAmount=0)])])
    return [frame, progress]


def buttons():
    return node("Buttons", [rect((0, 0), (1, 0), (0.5, 0), (0, 0), (0, 90))], [
        video_button("CloseButton", "CLOSE", -250, "#2E3E52", "OnCloseButtonClick", "icon_close"),
        video_button("ReplayButton", "REPLAY", 0, ACCENT, "OnReplayButtonCLick", "icon_spin"),
        video_button("GotoYoutubeButton", "WATCH ONLINE", 250, "#C4302B", "OnGotoYoutubeButtonClick", "icon_play"),
    ], active=False)


def enemy_kill_video_view():
    comp = {"type": "EnemyKillVideoView",
            "listVideoURL": [video_url(level) for level, _, _ in VIDEOS],
            "videoLength": [demo_length(level) for level, _, _ in VIDEOS],
            "listLevel": [level for level, _, _ in VIDEOS],
            "listVideoTitle": [title for _, title, _ in VIDEOS],
            "listAnalyticsName": [name for _, _, name in VIDEOS],
            "listDemonstration": [demo_path(level) for level, _, _ in VIDEOS],
            "imageFill": "Panel/Progress/Fill", "textVideoTitle": "Panel/Title",
            "objectLoadingCirlce": "Panel/Screen/LoadingCircle", "objectParentButtons": "Panel/Buttons",
            "rawImage": "Panel/Screen/Picture", "textureWidth": 960, "textureHeight": 540}
    panel = node("Panel", [rect(pos=(0, PANEL_Y), size=PANEL_SIZE), image("#1B2838F5", "panel", "Sliced")], [
        label("Title", "", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -12), size=(840, 50)), size=30, color=GOLD,
              bold=True)] + screen() + [buttons()])
    return node("EnemyKillVideoView", [stretch(), image(FULL_SHADE), comp, {"type": "CanvasGroup", "alpha": 0},
                                       PANEL_FADE, {"type": "UIAnimationGroup",
                                                    "group": [{"uiAnimation": ".", "groupWaitime": 0}]}],
                [panel], active=False)


if __name__ == "__main__":
    write("templates/ui/EnemyKillVideoView.json", enemy_kill_video_view())
    finish()
