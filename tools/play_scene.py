"""The parts every scene the character plays in is built from: its camera following the
character, the input sources, and the camera, weapons and enemy managers. Used by the gameplay
scene (tools/make_scenes.py), the first-run drill (tools/tutorial_scene.py) and the rest area
(tools/restarea_scene.py)."""
from uikit import node


def follow_camera(position, rotation, far, background, distance):
    """The main camera, behind and above the character, at `distance` along its follow angle."""
    return {"name": "Main Camera", "tag": "MainCamera", "position": list(position), "rotation": list(rotation),
            "components": [{"type": "Camera", "cullingMask": -1073741825, "farClipPlane": far,
                            "backgroundColor": list(background)},
                           {"type": "CameraRig", "cameraDistance": distance, "followAngle": [56, 0, 0],
                            "damping": [0.25, 0.25, 0.25]}]}


def input_manager():
    """The touch, desktop and script sources. Each source's own "type" field keeps the default its
    class gives it (MOBILE, PC, Test); a script steers with its vectors, or through the on-screen
    sticks with its pointer."""
    inputs = [node(kind, [{"type": kind}]) for kind in ("MobileInput", "PcInput", "TestInput")]
    inputs[2]["components"][0]["touchInput"] = "InputManager/MobileInput"
    return {"name": "InputManager", "components": [
        {"type": "InputManager", "inputs": ["InputManager/MobileInput", "InputManager/PcInput",
                                            "InputManager/TestInput"]}], "children": inputs}


def play_managers():
    """The camera's manager, the weapon tables and the enemies' templates (the rest area's range
    takes its targets from the enemy manager's training list)."""
    return [
        {"name": "CameraManager", "components": [{"type": "CameraManager", "_Camera": "Main Camera"}]},
        {"name": "WeaponsManager", "components": [{"type": "WeaponsManager", "_weaponData": "config/WeaponData.json",
                                                   "_extraWeaponData": "config/ExtraWeaponData.json"}]},
        {"name": "EnemyManager", "template": "templates/enemies/EnemyManager.json"},
    ]
