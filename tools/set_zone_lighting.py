#!/usr/bin/env python3
"""Gives each zone template its own light and atmosphere (a "Lighting" child with a directional
Light and RenderSettings), so a level is lit like its zone. Re-running replaces the child.
Run from anywhere: tools/set_zone_lighting.py"""
from uikit import finish, read, write

# zone: (sun colour, intensity, sun rotation, ambient, fog colour, fog start, fog end)
LIGHTING = {
    1: ("#FFE2B0", 0.95, [50, -35, 0], "#6E5E4C", "#D9B98A", 45, 120),
    2: ("#E8F0FF", 0.8, [48, 20, 0], "#76889C", "#DCE8F0", 35, 105),
    3: ("#FFB080", 0.8, [58, -60, 0], "#4A3C3A", "#2A1E1A", 30, 95),
    4: ("#C8D0A0", 0.7, [62, 40, 0], "#4A5840", "#4E5A44", 22, 75),
    5: ("#D4C0FF", 1.0, [55, 150, 0], "#54487A", "#1A1426", 35, 100),
}


def lighting_node(sun, intensity, rotation, ambient, fog, start, end):
    return {"name": "Lighting", "rotation": rotation, "components": [
        {"type": "Light", "color": sun, "intensity": intensity, "shadows": True},
        {"type": "RenderSettings", "ambientLight": ambient, "fog": True, "fogMode": "Linear", "fogColor": fog,
         "fogStartDistance": start, "fogEndDistance": end}]}


def main():
    for zone, values in LIGHTING.items():
        path = "templates/zones/Zone_%d.json" % zone
        doc = read(path)
        children = [c for c in doc.get("children", []) if c.get("name") != "Lighting"]
        doc["children"] = [lighting_node(*values)] + children
        write(path, doc)
    finish()


if __name__ == "__main__":
    main()
