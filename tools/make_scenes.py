#!/usr/bin/env python3
"""Writes the game's scenes and the loading view: the start-up scene with the persistent managers
in the order they must wake (GameManager last), the loading view, "Main Scene" and
"BasicTutorialScene".
Run from anywhere: tools/make_scenes.py"""
import os

from play_scene import follow_camera, input_manager, play_managers
from restarea_scene import restarea_scene
from tutorial_content import main_menu_tutorials, view_extras
from tutorial_gameplay import gameplay_tutorials
from tutorial_scene import basic_tutorial_scene
from uikit import *

HINTS = [
    "Keep moving: enemies hit hard when you stand still.",
    "Hold the aim stick to fire; release it to stop.",
    "The shotgun spreads its pellets: get close before you pull the trigger.",
    "A health kit restores part of your health. Save it for the tough fights.",
    "Armour soaks up damage before your health does.",
    "Grenades bounce. Throw them into a crowd.",
    "Energy refills by itself over time, or faster in the rest area.",
    "Every cleared level pays coins. Spend them in the shop.",
    "Out of ammo? Enemies sometimes drop it when they fall.",
    "Hurt an enemy and its friends nearby come for you too.",
]


def loading_view():
    bar = node("ProgressBar", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 120), size=(760, 26)),
                               image("#26323F", "bar_bg", "Sliced")],
               [node("Fill", [stretch(3), image(ACCENT, None, "Filled", fillMethod="Horizontal",
                                                fillAmount=0)])])
    return node("LoadingView", [stretch(), image(INK),
                                {"type": "LoadingView", "imageProgressFill": "ProgressBar/Fill",
                                 "textProgress": "ProgressText", "textHints": "HintText",
                                 "textLevelInfo": "LevelInfoText", "listHints": HINTS}],
                [
                    node("Band", [rect((0, 0.5), (1, 0.5), pos=(0, 70), size=(0, 220)), image("#FFFFFF08")]),
                    label("Title", "ZINTRA", rect((0.5, 0.5), pos=(0, 110), size=(900, 120)), size=96, bold=True,
                          color=TEXT),
                    label("Subtitle", "HOLD THE LINE", rect((0.5, 0.5), pos=(0, 30), size=(900, 40)), size=24,
                          color=ACCENT, bold=True),
                    label("LevelInfoText", "", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 190), size=(900, 40)),
                          size=28, color=GOLD, bold=True),
                    bar,
                    label("ProgressText", "Loading 0 %", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 80),
                                                             size=(400, 32)), size=22, color=MUTED),
                    label("HintText", "", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 24), size=(1100, 40)),
                          size=22, color=TEXT),
                ], active=False)


def persistent(name, components, children=None):
    return node(name, components + [{"type": "DontDestroyOnLoad"}], children)


# Drawn in this order: the weapon recommendation, then the shop it opens over it, both under the
# top bar (its coins stay in sight while buying); the top bar under the popups, the loading view
# over everything.
GLOBAL_VIEWS = ["WeaponRecommendationView", "NpcComfirmationView", "ShopView", "TopbarView", "GamePauseView", "NoEnergyView",
                "ClaimCoinView", "RateusView", "SettingsView", "OptionsView", "SpinWheelView", "MessagePopupView", "ConfirmationView",
                "ClaimPopupView", "TutorialView", "LoadingView"]
MENU_VIEWS = ["MainView", "LevelSelectionView", "ZoneSelectionView", "FeedbackView"]
GAMEPLAY_VIEWS = ["GameplayView", "WeaponWheelView", "LevelCompleteView", "GameoverView", "EnemyKillVideoView", "ReviveView",
                  "EnemyIntroView", "MessagePopupView"]


def has_template(view):
    return os.path.exists(os.path.join(ROOT, "assets", "templates", "ui", view + ".json"))


def view_nodes(views, parent):
    """Template nodes and the manager's view paths for the views whose templates exist."""
    present = [v for v in views if has_template(v) or v == "LoadingView"]
    nodes = [{"name": v, "template": "templates/ui/%s.json" % v} for v in present]
    for n in nodes:
        n.update(view_extras(n["name"], parent + "/" + n["name"]))
    return nodes, [parent + "/" + v for v in present]


def notification_manager():
    return persistent("NotificationManager", [{"type": "NotificationManager", "isSetNotification": True,
                                               "iconPath": "icons/zintra.png"}])


def startup_scene():
    nodes, paths = view_nodes(GLOBAL_VIEWS, "GlobalCanvas")
    # The typewriter runs for the whole game: the tutorial overlay types its messages in every scene.
    global_canvas = canvas("GlobalCanvas", 50, [{"type": "GlobalUIManager", "views": paths},
                                                {"type": "DontDestroyOnLoad"}, {"type": "TextWriterManager"}], nodes)
    return {"objects": [
        persistent("DataManager", [{"type": "DataManager", "gameData": "config/GameData.json",
                                    "levelData": "config/LevelData.json"}]),
        persistent("SceneLoader", [{"type": "SceneLoader"}]),
        global_canvas,
        persistent("LivesSystem", [{"type": "LivesSystem", "maxLives": 8, "timeToNextLife": 1800,
                                    "livesRefillCost": 0}]),
        persistent("AnalyticsManager", [{"type": "AnalyticsManager"}, {"type": "CrashlyticsManager"}]),
        persistent("SoundManager", [{"type": "SoundManager", "audioListener": "SoundManager"},
                                    {"type": "AudioListener"}]),
        persistent("DesktopOptions", [{"type": "DesktopOptions"}]),
        persistent("AdManager", [{"type": "AdManager", "googleAdNetwork": "AdManager/GoogleMobileAdNetwork",
                                  "fbAdNetwork": "AdManager/FbAudienceAdNetwork"}], [
            node("GoogleMobileAdNetwork", [{"type": "GoogleMobileAdNetwork",
                                            "androidAdData": "config/AdDataGoogle.json",
                                            "androidTestAdData": "config/AdDataGoogleTest.json"}]),
            node("FbAudienceAdNetwork", [{"type": "FbAudienceAdNetwork",
                                          "androidAdData": "config/AdDataFacebook.json",
                                          "androidTestAdData": "config/AdDataFacebookTest.json",
                                          "testDeviceId": "zintra-dev-7f3a9c"}])]),
        persistent("IAPManager", [{"type": "IAPManager", "iapData": "config/IAPData.json"}]),
        notification_manager(),
        persistent("RestAreaManager", [{"type": "RestAreaManager"}]),
        persistent("GameManager", [{"type": "GameManager", "isLogOn": True,
                                    "prefebPlayer": "templates/player/Player.json"}]),
    ]}


def backdrop():
    return [node("Background", [stretch(), image(INK)]),
            # Soft-edged: it shows through while the views fade in and out.
            node("Band", [rect((0, 0.5), (1, 0.5), pos=(0, 60), size=(0, 220)), image("#FFFFFF0C", "glow_band", "Sliced")])]


def main_scene():
    nodes, paths = view_nodes(MENU_VIEWS, "Canvas")
    if not nodes:  # until the main view exists: the title and the top bar's place
        top_bar = node("TopbarArea", [rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 84)), image("#0B121BE6")])
        title = label("Title", "ZINTRA", rect((0.5, 0.5), pos=(0, 60), size=(900, 120)), size=96, bold=True)
        nodes = [title, top_bar]
    canvas_node = canvas("Canvas", 0, [{"type": "UIManager", "views": paths}], backdrop() + nodes)
    return {"objects": [
        # Layer 30 holds the zone previews, which only their own cameras draw.
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 10, -10], "rotation": [45, 0, 0],
         "components": [{"type": "Camera", "cullingMask": -1073741825}]},
        # Runs the tutorials of the menu's views and of the shop opened over them.
        node("TutorialManager", [{"type": "TutorialManager"}], main_menu_tutorials("Canvas/MainView")),
        canvas_node,
        share_app(),
    ]}


def share_app():
    return {"name": "ShareApp", "components": [{"type": "ShareApp", "shareImage": "textures/share/shareImage.png"}]}


def help_video_nodes():
    """The help video's manager and player with the camera that draws it (shown only while the video
    view is open), and the recorder tools/record_demo.py uses."""
    camera = node("VideoCamera", [{"type": "Camera", "enabled": False, "cullingMask": 1 << 30,
                                   "farClipPlane": 300, "backgroundColor": [0.05, 0.08, 0.12, 1]}], active=False)
    return [node("YoutubeVideoManager", [{"type": "YoutubeVideoManager",
                                          "enemyKillVideoView": "Canvas/EnemyKillVideoView",
                                          "camera": "YoutubeVideoManager/VideoCamera"},
                                         {"type": "DemoVideoPlayer", "camera": "YoutubeVideoManager/VideoCamera"}],
                 [camera]),
            node("LevelDemoCapture", [{"type": "LevelDemoCapture"}])]


def tutorial_scene():
    return basic_tutorial_scene()


def gameplay_scene():
    """One level: the session and level managers, input, camera, weapons and enemies, and the
    HUD with the level's views. The zone, the level and the player are made when it starts."""
    view_list, view_paths = view_nodes(GAMEPLAY_VIEWS, "Canvas")
    return {"objects": [
        follow_camera((0, 14, -14), (55, 0, 0), 300, (0.05, 0.08, 0.12, 1), 10.5),
        # The zone brings its own light and atmosphere.
        {"name": "GameplayGameManager", "components": [
            {"type": "GameplayGameManager", "minimap": "Canvas/GameplayView/MinimapFrame/Map"},
            {"type": "LevelManager"}]},
        gameplay_tutorials(view_list, "Canvas"),
        input_manager(),
    ] + play_managers() + [
        # The creatures' templates, for levels that are behaviour-tree levels.
        {"name": "BehaviourLevelManager", "template": "templates/behaviour/BehaviourLevelManager.json"},
        # Plays the level through the test input only when the run asks for it (--autoplay).
        {"name": "Autoplay", "components": [{"type": "AutoplayBot"}]},
        # Developer builds: N places two allies beside the player.
        {"name": "AllyDevPlacer", "components": [{"type": "AllyDevPlacer"}]},
        canvas("Canvas", 0, [{"type": "GameplayUIManager", "doPlayGamePlayMusic": True, "views": view_paths}],
               view_list),
    ] + help_video_nodes()}


if __name__ == "__main__":
    write("templates/ui/LoadingView.json", loading_view())
    write("scenes/Startup.json", startup_scene())
    write("scenes/Main Scene.json", main_scene())
    write("scenes/BasicTutorialScene.json", tutorial_scene())
    write("scenes/Gameplay Scene.json", gameplay_scene())
    write("scenes/RestArea.json", restarea_scene())
    finish()
