#!/usr/bin/env python3
"""Draws the script wizard's picture: a wizard's hat beside a packet-radio mast
sending its signal, over a scroll of script lines, at night. Writes a 174 x 186
pixel, 8-bit palette, uncompressed BMP (the size the wizard's first page gives).

    python3 tools/wizard_picture.py resources/wizard.bmp
"""
import math
import struct
import sys

W, H = 174, 186


class Palette:
    def __init__(self):
        self.colours = []
        self.index = {}

    def __call__(self, rgb):
        rgb = tuple(max(0, min(255, int(round(c)))) for c in rgb)
        if rgb not in self.index:
            if len(self.colours) == 256:
                # Out of room: reuse the nearest colour already there.
                return min(range(256), key=lambda i: sum((a - b) ** 2 for a, b in
                                                         zip(self.colours[i], rgb)))
            self.index[rgb] = len(self.colours)
            self.colours.append(rgb)
        return self.index[rgb]


pal = Palette()
pix = [[0] * W for _ in range(H)]


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def put(x, y, rgb):
    if 0 <= x < W and 0 <= y < H:
        pix[y][x] = pal(rgb)


def rect(x0, y0, x1, y1, rgb):
    for y in range(y0, y1):
        for x in range(x0, x1):
            put(x, y, rgb)


def polygon(points, shade):
    """Fills a polygon; shade(x, y) gives the colour of each pixel."""
    ys = [p[1] for p in points]
    for y in range(max(0, int(min(ys))), min(H, int(max(ys)) + 1)):
        cy = y + 0.5
        xs = []
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay <= cy < by) or (by <= cy < ay):
                xs.append(ax + (cy - ay) * (bx - ax) / (by - ay))
        xs.sort()
        for a, b in zip(xs[0::2], xs[1::2]):
            for x in range(int(math.ceil(a - 0.5)), int(math.floor(b - 0.5)) + 1):
                put(x, y, shade(x, y))


def disc(cx, cy, r, rgb):
    for y in range(int(cy - r), int(cy + r) + 1):
        for x in range(int(cx - r), int(cx + r) + 1):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                put(x, y, rgb)


def line(x0, y0, x1, y1, rgb, width=1):
    steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
    for i in range(steps + 1):
        t = i / steps
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        if width == 1:
            put(int(round(x)), int(round(y)), rgb)
        else:
            disc(x, y, width / 2, rgb)


def arc(cx, cy, r, a0, a1, rgb, width=2):
    for i in range(int(r * abs(a1 - a0) * 2) + 2):
        a = a0 + (a1 - a0) * i / (r * abs(a1 - a0) * 2 + 1)
        disc(cx + r * math.cos(a), cy - r * math.sin(a), width / 2, rgb)


def star(cx, cy, r, rgb):
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy - rr * math.sin(a)))
    polygon(pts, lambda x, y: rgb)


# Night sky, deep blue at the top to teal at the horizon.
top, horizon = (8, 12, 48), (24, 96, 120)
for y in range(H):
    band = mix(top, horizon, (y // 3) * 3 / H)
    for x in range(W):
        pix[y][x] = pal(band)

# A fixed scatter of stars.
seed = 7
for _ in range(46):
    seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
    x = seed % W
    seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
    y = seed % 110
    put(x, y, (255, 255, 230) if seed % 3 else (255, 230, 120))

# The moon.
for y in range(10, 35):
    for x in range(16, 41):
        if (x - 28) ** 2 + (y - 22) ** 2 <= 121 and (x - 33) ** 2 + (y - 19) ** 2 > 100:
            put(x, y, (250, 240, 190))

# Rolling hill.
for x in range(W):
    ground = int(160 + 8 * math.sin(x / 30.0) - x / 20.0)
    for y in range(ground, H):
        put(x, y, mix((30, 90, 40), (10, 40, 20), (y - ground) / 30))

# Lattice mast with its guy lines and the red light on top.
mast_x, mast_top, mast_foot = 138, 46, 160
steel = (200, 205, 215)
line(mast_x - 9, mast_foot, mast_x - 2, mast_top, steel)
line(mast_x + 9, mast_foot, mast_x + 2, mast_top, steel)
for y in range(mast_foot, mast_top, -9):
    t = (mast_foot - y) / (mast_foot - mast_top)
    half = 9 - 7 * t
    t2 = (mast_foot - (y - 9)) / (mast_foot - mast_top)
    half2 = 9 - 7 * min(t2, 1)
    line(mast_x - half, y, mast_x + half2, max(y - 9, mast_top), steel)
    line(mast_x + half, y, mast_x - half2, max(y - 9, mast_top), steel)
    line(mast_x - half, y, mast_x + half, y, steel)
line(mast_x, mast_top, mast_x, mast_top - 16, (230, 230, 240), 2)
line(mast_x - 2, mast_top + 30, 104, 166, (120, 130, 140))
line(mast_x + 2, mast_top + 30, 172, 164, (120, 130, 140))
disc(mast_x, mast_top - 17, 2.5, (255, 40, 40))

# The signal going out, and packets riding on it.
for i, r in enumerate((12, 20, 28)):
    glow = mix((255, 240, 90), (255, 160, 40), i / 2)
    arc(mast_x, mast_top - 17, r, math.radians(25), math.radians(80), glow)
    arc(mast_x, mast_top - 17, r, math.radians(100), math.radians(155), glow)
for a, r in ((math.radians(160), 36), (math.radians(164), 46), (math.radians(168), 56)):
    px, py = mast_x + r * math.cos(a), mast_top - 17 - r * math.sin(a)
    rect(int(px) - 2, int(py) - 2, int(px) + 3, int(py) + 3, (120, 255, 160))

# The wizard's hat: a leaning cone with a brim, stars and a band.
hat_blue, hat_dark = (60, 70, 200), (30, 30, 120)
tip, left, right = (72, 30), (30, 112), (96, 108)
polygon([tip, right, left], lambda x, y: mix(hat_blue, hat_dark, (x - 30) / 70))
polygon([(14, 114), (24, 106), (104, 102), (114, 110), (100, 118), (24, 120)],
        lambda x, y: mix((70, 80, 210), (25, 25, 100), (x - 14) / 100))
polygon([(33, 104), (95, 100), (97, 108), (31, 112)], lambda x, y: (240, 200, 60))
star(60, 74, 7, (255, 225, 70))
star(78, 54, 4, (255, 240, 150))
star(48, 94, 3.5, (255, 240, 150))
disc(73, 30, 3, (255, 225, 70))

# A scroll of script lines unrolling in front of the hat.
paper, shade = (245, 235, 200), (200, 180, 130)
polygon([(18, 128), (102, 124), (104, 170), (20, 174)],
        lambda x, y: mix(paper, shade, (y - 124) / 80))
for cx, cy in ((18, 151), (103, 147)):
    for y in range(-24, 25):
        for x in range(-4, 5):
            if x * x / 16 <= 1:
                put(cx + x, cy + y, mix((190, 150, 90), (120, 80, 40), abs(x) / 4))
ink = (40, 40, 90)
for i, (indent, length) in enumerate(((0, 52), (6, 44), (6, 56), (0, 38), (6, 50), (6, 30))):
    y = 133 + i * 6
    x0 = 28 + indent
    line(x0, y, x0 + length, y, ink if i % 3 else (170, 40, 40))


def write_bmp(path):
    colours = pal.colours + [(0, 0, 0)] * (256 - len(pal.colours))
    row = (W + 3) & ~3
    image = bytearray()
    for y in range(H - 1, -1, -1):  # bottom-up rows
        image += bytes(pix[y]) + bytes(row - W)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in colours)
    offset = 14 + 40 + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(image), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 8, 0, len(image), 3780, 3780, 256, 0)
    with open(path, "wb") as f:
        f.write(header + info + table + image)


write_bmp(sys.argv[1] if len(sys.argv) > 1 else "wizard.bmp")
