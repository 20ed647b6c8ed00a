"""The pictures of the item pick-ups (coins, health kit, grenade, energy, ally) and the glow under
them, drawn here as small RGBA PNG files: the 3-D sprite renderer takes picture files, not the
interface's vector shapes. Written by make_drops.py."""
import math
import struct
import zlib

SIZE = 64
SAMPLES = 3  # per axis, for smooth edges


def png(pixels, size=SIZE, channels=4):
    rows = b"".join(b"\x00" + bytes(v for p in pixels[y * size:(y + 1) * size] for v in p) for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6 if channels == 4 else 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def render(shapes):
    """Paints (test(x, y), rgba) shapes in order over a clear square; x and y run -1..1, y up."""
    out = []
    n = SAMPLES * SAMPLES
    for py in range(SIZE):
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = ((px + (sx + 0.5) / SAMPLES) / SIZE) * 2 - 1
                    y = 1 - ((py + (sy + 0.5) / SAMPLES) / SIZE) * 2
                    c = (0, 0, 0, 0)
                    for test, rgba in shapes:
                        if test(x, y):
                            c = rgba
                    for i in range(4):
                        acc[i] += c[i] * (c[3] / 255 if i < 3 else 1)
            a = acc[3] / n
            rgb = [int(acc[i] / n * 255 / a) if a else 0 for i in range(3)]
            out.append(tuple(min(255, v) for v in rgb) + (int(a),))
    return out


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def rounded(x0, y0, x1, y1, r):
    def test(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx, cy = min(max(x, x0 + r), x1 - r), min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return test


def polygon(points):
    def test(x, y):
        inside = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                inside = not inside
            j = i
        return inside
    return test


INK = (24, 20, 16, 255)


def coins():
    # Three stacked gold coins, the top one with a star.
    star = [(0.46 * math.cos(math.radians(90 + k * 36)) * (1 if k % 2 == 0 else 0.45),
             0.12 + 0.46 * math.sin(math.radians(90 + k * 36)) * (1 if k % 2 == 0 else 0.45)) for k in range(10)]
    return render([
        (disc(0.12, -0.38, 0.55), INK), (disc(0.12, -0.38, 0.49), (214, 150, 30, 255)),
        (disc(-0.1, -0.12, 0.6), INK), (disc(-0.1, -0.12, 0.54), (236, 176, 42, 255)),
        (disc(0.0, 0.12, 0.78), INK), (disc(0.0, 0.12, 0.72), (255, 204, 64, 255)),
        (ring(0.0, 0.12, 0.56, 0.62), (214, 150, 30, 255)), (polygon(star), (255, 236, 150, 255)),
    ])


def healthkit():
    return render([
        (rounded(-0.32, 0.5, 0.32, 0.78, 0.1), INK), (rounded(-0.24, 0.56, 0.24, 0.8, 0.06), (0, 0, 0, 0)),
        (rounded(-0.86, -0.72, 0.86, 0.62, 0.2), INK), (rounded(-0.79, -0.65, 0.79, 0.55, 0.15), (246, 244, 238, 255)),
        (rect(-0.16, -0.5, 0.16, 0.4), (222, 40, 44, 255)), (rect(-0.46, -0.2, 0.46, 0.1), (222, 40, 44, 255)),
    ])


def grenade():
    body = lambda x, y: (x / 0.62) ** 2 + ((y + 0.18) / 0.72) ** 2 <= 1  # noqa: E731
    inner = lambda x, y: (x / 0.55) ** 2 + ((y + 0.18) / 0.65) ** 2 <= 1  # noqa: E731
    return render([
        (body, INK), (inner, (78, 104, 52, 255)),
        (rect(-0.56, -0.26, 0.56, -0.14), (52, 70, 34, 255)), (rect(-0.06, -0.82, 0.06, 0.44), (52, 70, 34, 255)),
        (rect(-0.24, 0.44, 0.24, 0.7), INK), (rect(-0.18, 0.48, 0.18, 0.66), (150, 154, 160, 255)),
        (polygon([(0.14, 0.66), (0.74, 0.36), (0.72, 0.26), (0.14, 0.52)]), (120, 124, 130, 255)),
        (ring(-0.36, 0.72, 0.12, 0.19), (200, 200, 206, 255)),
    ])


def energy():
    bolt = [(0.12, 0.82), (-0.46, -0.06), (-0.04, -0.06), (-0.16, -0.82), (0.46, 0.1), (0.04, 0.1)]
    return render([
        (disc(0, 0, 0.94), INK), (disc(0, 0, 0.86), (40, 120, 220, 255)), (ring(0, 0, 0.7, 0.76), (90, 170, 255, 255)),
        (polygon(bolt), (255, 222, 60, 255)),
    ])


def ally():
    # A soldier's head and shoulders in a green helmet.
    return render([
        (rounded(-0.8, -0.92, 0.8, -0.3, 0.3), INK), (rounded(-0.73, -0.92, 0.73, -0.37, 0.26), (60, 120, 80, 255)),
        (disc(0, 0.08, 0.46), INK), (disc(0, 0.08, 0.4), (226, 182, 140, 255)),
        (lambda x, y: y >= 0.16 and x * x + (y - 0.16) ** 2 <= 0.56 ** 2, INK),
        (lambda x, y: y >= 0.22 and x * x + (y - 0.16) ** 2 <= 0.5 ** 2, (70, 140, 90, 255)),
        (rect(-0.62, 0.14, 0.62, 0.24), INK), (rect(-0.2, -0.04, -0.1, 0.06), INK), (rect(0.1, -0.04, 0.2, 0.06), INK),
    ])


def glow():
    out = []
    for py in range(SIZE):
        for px in range(SIZE):
            x, y = (px + 0.5) / SIZE * 2 - 1, (py + 0.5) / SIZE * 2 - 1
            a = max(0.0, 1 - math.hypot(x, y)) ** 1.6
            out.append((255, 255, 255, int(a * 255)))
    return out


PICTURES = {"coins": coins, "healthkit": healthkit, "grenade": grenade, "energy": energy, "ally": ally, "glow": glow}


def write_all(write_binary):
    """Writes every picture; returns their asset paths by name."""
    paths = {}
    for name, draw in PICTURES.items():
        paths[name] = f"textures/drops/{name}.png"
        write_binary(paths[name], png(draw()))
    return paths
