"""Small builders for UI nodes in the engine's scene and template format, shared by the content
generators in this folder. Sizes are canvas units of the 1280x720 reference resolution.
Every generator takes --check: it then writes nothing and exits 1 when a committed file differs
from what it would write (see finish)."""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

INK = "#0E1621"
PANEL = "#16212ECC"
ACCENT = "#FF8A3D"
GOLD = "#FFD166"
TEXT = "#F4F1EA"
MUTED = "#9FB0C3"

CHECK = "--check" in sys.argv[1:]
_differing = []
_checked = []


def material(color, emission=None, transparent=False):
    """A mesh material: a base colour, optionally glowing or see-through."""
    m = {"color": color}
    if emission:
        m["emission"] = emission
    if transparent:
        m["renderMode"] = "Transparent"
    return m


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    anchor_max = anchor_max or anchor_min
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=0):
    return rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-2 * inset, -2 * inset))


def image(color="#FFFFFF", sprite=None, kind=None, **extra):
    c = {"type": "Image", "color": color}
    if sprite:
        c["sprite"] = sprite
    if kind:
        c["imageType"] = kind
    c.update(extra)
    return c


def text(value, size=24, color=TEXT, align="MiddleCenter", bold=False, **extra):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align}
    if bold:
        c["fontStyle"] = "Bold"
    c.update(extra)
    return c


def node(name, components, children=None, active=True, **extra):
    n = {"name": name, "components": components}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    n.update(extra)
    return n


def canvas(name, order, components=(), children=None):
    comps = [stretch(), {"type": "Canvas", "sortingOrder": order},
             {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
              "matchWidthOrHeight": 1}]
    return node(name, comps + list(components), children)


def label(name, value, r, **kw):
    return node(name, [r, text(value, **kw)])


CLICK_SOUND = {"method": "SoundManager.PlayButtonSFX"}


def button(name, caption, r, color=ACCENT, on_click=None, caption_size=26):
    b = {"type": "Button", "onClick": [CLICK_SOUND] + list(on_click or [])}
    press = {"type": "ButtonAnimation", "data": "config/ButtonClickAnimationData.json"}
    return node(name, [r, image(color, "button", "Sliced"), b, press],
                [label("Text", caption, stretch(), size=caption_size, bold=True)])


def read(relative_path):
    """A committed asset (path under assets/) as a document."""
    with open(os.path.join(ROOT, "assets", relative_path)) as f:
        return json.load(f)


def write(relative_path, document):
    """Writes an asset (path under assets/); with --check only compares it with the committed one."""
    path = os.path.join(ROOT, "assets", relative_path)
    content = json.dumps(document, indent=1) + "\n"
    if CHECK:
        _checked.append(relative_path)
        if not os.path.exists(path) or open(path).read() != content:
            _differing.append(relative_path)
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(content)
    print("wrote", relative_path)


def finish():
    """Ends a generator's run; with --check, exits 1 naming each committed file that differs."""
    if not CHECK:
        return
    tool = os.path.basename(sys.argv[0])
    for p in _differing:
        print(f"{tool}: assets/{p} is not what the generator writes", file=sys.stderr)
    if _differing:
        print(f"{tool}: run python3 tools/{tool} and commit the result", file=sys.stderr)
        sys.exit(1)
    print(f"{tool}: {len(_checked)} files up to date")
