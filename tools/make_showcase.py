#!/usr/bin/env python3
"""Writes assets/scenes/Showcase.json: the engine's showcase scene, a lit ground with 200
primitives, particle fountains, a laser line, 3D text and a canvas with every widget kind.
Run from the repository root: tools/make_showcase.py"""
import json
import math
import os
import random

random.seed(7)

MESHES = ["cube", "sphere", "capsule", "cylinder", "cone"]
PALETTE = ["#E4572E", "#F3A712", "#A8C686", "#669BBC", "#29335C", "#DB2B39", "#8F3985", "#2E86AB"]


def material(color, emission=None, transparent=False):
    m = {"color": color}
    if emission:
        m["emission"] = emission
    if transparent:
        m["renderMode"] = "Transparent"
    return m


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
        {"name": "Title", "position": [0, 6.5, 4],
         "components": [{"type": "TextMesh", "text": "ZINTRA", "size": 3, "color": "#FFFFFF",
                         "alignment": "Center"}]},
    ]
    return objects


def main():
    scene = {"objects": world_objects()}
    canvas_file = os.path.join(os.path.dirname(__file__), "showcase_canvas.json")
    if os.path.exists(canvas_file):
        with open(canvas_file) as f:
            scene["objects"].append(json.load(f))
    out = os.path.join("assets", "scenes", "Showcase.json")
    with open(out, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")
    print("wrote", out, len(scene["objects"]), "root objects")


if __name__ == "__main__":
    main()
