"""The rest area's content shared by its generators: the bar's menu, the tracks and their credits,
and small builders of primitive-made props. Sizes in metres; a cylinder primitive is 1 across and
2 high, a cube 1 on each side, a sphere 1 across."""
from uikit import material

# name, template, sprite, cost (coins), energy (points)
FOODS = [
    ("Hot Coffee", "coffee", 30, 1),
    ("Strawberry Shake", "milkshake", 50, 2),
    ("Double Burger", "burger", 70, 3),
    ("Spicy Ramen", "ramen", 90, 4),
    ("Pepperoni Pizza", "pizza", 120, 5),
    ("Steak Dinner", "steak", 150, 8),
]

# The synthesized tracks of assets/audio/music.json and where their credit line leads.
MUSICS = [
    ("RestArea1", "https://shooter.zintra.com/music/late-shift"),
    ("RestArea2", "https://shooter.zintra.com/music/neon-lounge"),
    ("RestArea3", "https://shooter.zintra.com/music/last-round"),
]


def food_template(key):
    return "templates/restarea/food/%s.json" % key


def food_sprite(key):
    return "food_" + key


def mesh(name, kind, pos, scale, color, emission=None, rotation=None, children=None, extra=None):
    n = {"name": name, "position": [round(v, 3) for v in pos], "scale": [round(v, 3) for v in scale],
         "components": [{"type": "MeshRenderer", "mesh": kind, "materials": [material(color, emission)]}]}
    if rotation:
        n["rotation"] = rotation
    if extra:
        n["components"] += extra
    if children:
        n["children"] = children
    return n


def cyl(name, pos, diameter, height, color, emission=None, rotation=None):
    """An upright cylinder standing with its centre at pos."""
    return mesh(name, "cylinder", pos, (diameter, height / 2, diameter), color, emission, rotation)


def box(name, pos, size, color, emission=None, rotation=None, solid=False):
    extra = [{"type": "BoxCollider", "size": [1, 1, 1]}] if solid else None
    return mesh(name, "cube", pos, size, color, emission, rotation, extra=extra)


def ball(name, pos, size, color, emission=None):
    s = size if isinstance(size, (list, tuple)) else (size, size, size)
    return mesh(name, "sphere", pos, s, color, emission)


def group(name, pos, children, rotation=None, components=None):
    n = {"name": name, "position": [round(v, 3) for v in pos], "components": components or [], "children": children}
    if rotation:
        n["rotation"] = rotation
    return n


def trigger(size, center=(0, 0, 0)):
    return {"type": "BoxCollider", "isTrigger": True, "size": list(size), "center": list(center)}
