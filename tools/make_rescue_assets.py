#!/usr/bin/env python3
"""Writes what a rescue level adds to a zone: the hostage (body, animator graph, template) and the
safe place's beacon ring.

The hostage reads as a civilian at a glance: a bright yellow shirt, blue jeans and hands raised
above the head, with a green diamond floating over it, unlike the teal soldier the player steers
and the dark, armoured creatures. Its health bar is green and sits above the diamond.
Material slots of the body: 0 shirt, 1 trousers, 2 skin, 3 hair and shoes.
Run from anywhere: tools/make_rescue_assets.py"""
from uikit import finish, write

SHIRT, JEANS, SKIN, HAIR = 0, 1, 2, 3
HOSTAGE_LAYER = 15  # no creature looks or aims at this layer until the hostage joins the player
PLAYER_LAYER_MASK = 1 << 8
SAFE_RADIUS = 5  # the hostage is safe inside this ring


def part(mesh, position, scale, slot, rotation=None):
    p = {"mesh": mesh, "position": list(position), "scale": list(scale), "slot": slot}
    if rotation:
        p["rotation"] = list(rotation)
    return p


def pair(mesh, position, scale, slot, rotation=None):
    x, y, z = position
    mirrored = [rotation[0], -rotation[1], -rotation[2]] if rotation else None
    return [part(mesh, (x, y, z), scale, slot, rotation), part(mesh, (-x, y, z), scale, slot, mirrored)]


def hostage_body():
    return [
        *pair("capsule", (0.12, 0.42, 0), (0.2, 0.3, 0.2), JEANS),
        *pair("cube", (0.12, 0.06, 0.05), (0.17, 0.12, 0.3), HAIR),
        part("cube", (0, 0.8, 0), (0.42, 0.16, 0.26), JEANS),
        part("cube", (0, 1.1, 0), (0.46, 0.48, 0.26), SHIRT),
        part("cube", (0, 1.3, 0.135), (0.14, 0.08, 0.02), SKIN),  # the open collar
        part("sphere", (0, 1.52, 0), (0.3, 0.32, 0.3), SKIN),
        part("sphere", (0, 1.6, -0.02), (0.31, 0.2, 0.31), HAIR),
        # Both arms straight up, hands open above the head: the pose of a captive.
        *pair("capsule", (0.3, 1.58, 0), (0.13, 0.28, 0.13), SHIRT, (0, 0, -12)),
        *pair("sphere", (0.35, 1.95, 0), (0.12, 0.14, 0.1), SKIN),
    ]


def hostage_animator():
    return {
        "parameters": [{"name": "IsIdle", "type": "bool", "default": True}],
        "layers": [{
            "name": "Base Layer",
            "defaultState": "Idle",
            "states": [
                # A captive trembles where it stands.
                {"name": "Idle", "length": 0.5, "loop": True,
                 "pose": {"type": "bob", "amplitude": 0.02, "frequency": 3}},
                {"name": "Walk", "length": 0.5, "loop": True, "pose": "run"},
            ],
            "transitions": [
                {"from": "Idle", "to": "Walk", "duration": 0.1,
                 "conditions": [{"parameter": "IsIdle", "mode": "IfNot"}]},
                {"from": "Walk", "to": "Idle", "duration": 0.15,
                 "conditions": [{"parameter": "IsIdle", "mode": "If"}]},
            ],
        }],
    }


def glow(color, emission, alpha=None):
    m = {"color": color, "emission": emission}
    if alpha is not None:
        m["renderMode"] = "Transparent"
    return m


def health_bar(height):
    return {
        "name": "HealthBar",
        "position": [0, height, 0],
        "components": [{"type": "HealthBar", "imageFill": "HealthBar/Fill"}],
        "children": [
            {"name": "Back", "components": [
                {"type": "SpriteRenderer", "color": "#1A1A1ACC", "size": [1.0, 0.15], "billboard": False}]},
            {"name": "Fill", "position": [-0.47, 0, -0.01], "components": [
                {"type": "SpriteRenderer", "color": "#3BE070", "size": [0.94, 0.09], "pivot": [0, 0.5],
                 "billboard": False, "sortingOrder": 1}]},
        ],
    }


def hostage_template():
    outline = {"outlineColor": "#0A0A12", "outlineWidth": 0.35, "rimColor": "#FFFFFFE6", "rimPower": 2.0}
    return {
        "name": "Hostage",
        "tag": "RescueObject",
        "layer": HOSTAGE_LAYER,
        "components": [
            {"type": "BoxCollider", "size": [0.7, 1.8, 0.6], "center": [0, 0.9, 0]},
            {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
            # A little faster than the player, so the hostage keeps up when the player runs.
            {"type": "NavMeshAgent", "speed": 6.5, "angularSpeed": 720, "acceleration": 20,
             "stoppingDistance": 0.3, "radius": 0.35, "height": 1.8, "obstacleAvoidance": "Medium"},
            {"type": "Animator", "controller": "animators/Hostage.json"},
            {"type": "RescueObject", "maxHealth": 60, "_detectRadius": 3, "followDistance": 2,
             "_agent": ".", "_Animator": ".", "targetLayerMask": PLAYER_LAYER_MASK,
             "shieldObject": "Shield", "healthBar": "HealthBar", "detectSound": "HostageFound"},
            {"type": "MinimapMarker", "kind": "Hostage", "color": "#3BE070", "size": 8},
        ],
        "children": [
            {"name": "Body", "components": [{
                "type": "MeshRenderer", "mesh": "models/rescue/Hostage.json",
                "materials": [dict(color="#F6C431", **outline), dict(color="#3D5E94", **outline),
                              dict(color="#E2B48C", **outline), dict(color="#3E2A1C", **outline)]}]},
            # A green diamond over the head: whom to rescue, seen from across the zone.
            {"name": "Marker", "position": [0, 2.55, 0], "rotation": [0, 45, 0], "scale": [0.22, 0.34, 0.22],
             "components": [{"type": "MeshRenderer", "mesh": "cone", "castShadows": False,
                             "materials": [glow("#5CFF8A", "#2FD860FF")]},
                            # Turns and hovers as a pick-up does, catching the eye.
                            {"type": "Animator", "controller": "animators/Pickup.json"}],
             "children": [{"name": "Tip", "position": [0, -1.0, 0], "rotation": [180, 0, 0],
                           "components": [{"type": "MeshRenderer", "mesh": "cone", "castShadows": False,
                                           "materials": [glow("#5CFF8A", "#2FD860FF")]}]}]},
            {"template": "templates/enemies/ContactShadow.json", "name": "ContactShadow", "scale": [1.0, 1, 1.0],
             "components": [{"type": "ContactShadow", "body": "Body"}]},
            health_bar(2.95),
            {"name": "Shield", "active": False, "position": [0, 1.0, 0], "scale": [2.0, 2.3, 2.0],
             "components": [{"type": "MeshRenderer", "mesh": "sphere", "castShadows": False,
                             "materials": [{"color": [0.35, 0.95, 1.0, 0.22], "emission": [0.15, 0.55, 0.7, 1],
                                            "renderMode": "Transparent"}]}]},
        ],
    }


def safe_place_template():
    d = SAFE_RADIUS * 2
    ring = {"color": [0.3, 1.0, 0.55, 0.28], "emission": [0.2, 0.9, 0.45, 1], "renderMode": "Transparent"}
    edge = {"color": "#6BFF9C", "emission": "#3CF07AFF"}
    posts = []
    for i, (x, z) in enumerate([(1, 0), (0, 1), (-1, 0), (0, -1)]):
        posts.append({"name": f"Flare_{i + 1}", "position": [x * SAFE_RADIUS, 0.4, z * SAFE_RADIUS],
                      "scale": [0.18, 0.4, 0.18],
                      "components": [{"type": "MeshRenderer", "mesh": "cylinder", "castShadows": False,
                                      "materials": [{"color": "#FF5A3C", "emission": "#FF6A30FF"}]}]})
    return {
        "name": "SafePlace",
        "components": [{"type": "MinimapMarker", "kind": "SafePlace", "color": "#3BE070", "size": 14}],
        "children": [
            {"name": "Ring", "position": [0, 0.02, 0], "scale": [d, 0.01, d],
             "components": [{"type": "MeshRenderer", "mesh": "cylinder", "castShadows": False,
                             "materials": [ring]}]},
            {"name": "Edge", "position": [0, 0.03, 0], "scale": [d + 0.4, 0.012, d + 0.4],
             "components": [{"type": "MeshRenderer", "mesh": "cylinder", "castShadows": False,
                             "materials": [dict(edge, color=[0.42, 1.0, 0.6, 0.5], renderMode="Transparent")]}]},
            {"name": "Beacon", "position": [0, 6, 0], "scale": [0.7, 6, 0.7],
             "components": [{"type": "MeshRenderer", "mesh": "cylinder", "castShadows": False,
                             "materials": [{"color": [0.45, 1.0, 0.6, 0.22], "emission": [0.3, 1.0, 0.5, 1],
                                            "renderMode": "Transparent"}]}]},
            {"name": "Sparks", "position": [0, 0.2, 0], "components": [{
                "type": "ParticleSystem",
                "main": {"duration": 2, "looping": True, "startLifetime": 2.2, "startSpeed": 2.2,
                         "startSize": 0.16, "startColor": "#8CFFB0", "gravityModifier": -0.1,
                         "maxParticles": 60, "playOnAwake": True},
                "emission": {"rateOverTime": 18},
                "shape": {"shapeType": "Cone", "radius": 1.2, "angle": 8},
                "colorOverLifetime": {"enabled": True, "startColor": "#B0FFC8FF", "endColor": "#3CF07A00"},
                "sizeOverLifetime": {"enabled": True, "startMultiplier": 1, "endMultiplier": 0.2}}]},
            *posts,
        ],
    }


if __name__ == "__main__":
    write("models/rescue/Hostage.json", {"parts": hostage_body()})
    write("animators/Hostage.json", hostage_animator())
    write("templates/rescue/Hostage.json", hostage_template())
    write("templates/rescue/SafePlace.json", safe_place_template())
    finish()
