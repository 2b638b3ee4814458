#!/usr/bin/env python3
"""Draws every picture the game ships and writes them into the source tree.

Re-run after changing a drawing (from the repository root, takes under a minute):

    python3 scripts/make_pictures.py            # writes the files listed below
    python3 scripts/make_pictures.py --contact  # also build-pictures/contact.png to look at

Writes resources/builtin_pictures.cpp (packed DIBs 103, 106, 128, 133-141),
resources/builtin_icon.cpp (program icon 32 and 48 px as ARGB), resources/icons/kotari32-*.png,
resources/icons/kotari32.svg and the sample tile pictures media/tiles/*.bmp.
Standard library only; the output is the same on every run.
"""

import math
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


# ---------------------------------------------------------------------------------------------
# Images and colour helpers


class Image:
    """RGBA image, rows top to bottom, channels 0-255 as ints."""

    def __init__(self, w, h, fill=(0, 0, 0, 255)):
        self.w, self.h = w, h
        if len(fill) == 3:
            fill = (*fill, 255)
        self.px = [fill] * (w * h)

    def get(self, x, y):
        return self.px[y * self.w + x]

    def set(self, x, y, c):
        if len(c) == 3:
            c = (*c, 255)
        self.px[y * self.w + x] = c

    def blit(self, src, dx, dy):
        for y in range(src.h):
            row = src.px[y * src.w:(y + 1) * src.w]
            self.px[(dy + y) * self.w + dx:(dy + y) * self.w + dx + src.w] = row

    def crop(self, x0, y0, w, h):
        out = Image(w, h)
        for y in range(h):
            out.px[y * w:(y + 1) * w] = self.px[(y0 + y) * self.w + x0:(y0 + y) * self.w + x0 + w]
        return out

    def zoom(self, k):
        out = Image(self.w * k, self.h * k)
        for y in range(out.h):
            sy = y // k
            row = self.px[sy * self.w:(sy + 1) * self.w]
            out.px[y * out.w:(y + 1) * out.w] = [c for c in row for _ in range(k)]
        return out

    def shrink(self, f):
        """Area average by the whole factor f."""
        out = Image(self.w // f, self.h // f)
        n = f * f
        for y in range(out.h):
            for x in range(out.w):
                s = [0, 0, 0, 0]
                for yy in range(y * f, y * f + f):
                    for xx in range(x * f, x * f + f):
                        c = self.px[yy * self.w + xx]
                        for i in range(4):
                            s[i] += c[i]
                out.px[y * out.w + x] = tuple((v + n // 2) // n for v in s)
        return out


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def scale(c, k):
    return tuple(v * k for v in c)


def lighten(c, t):
    return mix(c, (255, 255, 255), t)


def darken(c, t):
    return mix(c, (0, 0, 0), t)


def smooth(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0))
    return t * t * (3 - 2 * t)


def render(w, h, shader, ss=4, alpha=False):
    """Supersampled rendering: shader(x, y) gives (r, g, b) or (r, g, b, a) in floats."""
    img = Image(w, h)
    inv = 1.0 / ss
    offs = [(i + 0.5) * inv for i in range(ss)]
    n = ss * ss
    for y in range(h):
        for x in range(w):
            r = g = b = a = 0.0
            for oy in offs:
                for ox in offs:
                    c = shader(x + ox, y + oy)
                    ca = c[3] if len(c) == 4 else 1.0
                    r += c[0] * ca
                    g += c[1] * ca
                    b += c[2] * ca
                    a += ca
            if alpha:
                if a > 0:
                    px = (r / a, g / a, b / a, a / n * 255)
                else:
                    px = (0, 0, 0, 0)
            else:
                px = (r / n, g / n, b / n, 255)
            img.px[y * w + x] = tuple(int(clamp(v, 0, 255) + 0.5) for v in px)
    return img


# Signed distances (negative inside).


def sd_box(x, y, cx, cy, hw, hh, r):
    qx = abs(x - cx) - (hw - r)
    qy = abs(y - cy) - (hh - r)
    ox, oy = max(qx, 0.0), max(qy, 0.0)
    return math.hypot(ox, oy) + min(max(qx, qy), 0.0) - r


def box_normal(x, y, cx, cy, hw, hh, r):
    """Outward unit normal of a rounded box near its edge."""
    qx = abs(x - cx) - (hw - r)
    qy = abs(y - cy) - (hh - r)
    sx = 1.0 if x >= cx else -1.0
    sy = 1.0 if y >= cy else -1.0
    if qx > 0 and qy > 0:
        d = math.hypot(qx, qy) or 1.0
        return sx * qx / d, sy * qy / d
    return (sx, 0.0) if qx > qy else (0.0, sy)


def sd_circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def sd_polygon(x, y, pts):
    d = float("inf")
    inside = False
    n = len(pts)
    for i in range(n):
        ax, ay = pts[i]
        bx, by = pts[(i + 1) % n]
        ex, ey = bx - ax, by - ay
        wx, wy = x - ax, y - ay
        t = clamp((wx * ex + wy * ey) / (ex * ex + ey * ey))
        d = min(d, math.hypot(wx - ex * t, wy - ey * t))
        if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
            inside = not inside
    return -d if inside else d


def star_points(cx, cy, ro, ri, n=5, rot=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = rot + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def ngon_points(cx, cy, r, n, rot=-math.pi / 2):
    return [(cx + r * math.cos(rot + 2 * math.pi * i / n), cy + r * math.sin(rot + 2 * math.pi * i / n))
            for i in range(n)]


# ---------------------------------------------------------------------------------------------
# File formats


def dib_rows(width, height, bits, index_at):
    """Pixel rows bottom-up, each padded to 4 bytes; index_at(x, y) gives an index or an (r,g,b)."""
    stride = ((bits * width + 31) // 32) * 4
    out = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        if bits == 24:
            for x in range(width):
                r, g, b = index_at(x, y)[:3]
                row += bytes((b, g, r))
        elif bits == 8:
            row += bytes(index_at(x, y) for x in range(width))
        elif bits == 4:
            for x in range(0, width, 2):
                hi = index_at(x, y)
                lo = index_at(x + 1, y) if x + 1 < width else 0
                row.append((hi << 4) | lo)
        row += bytes(stride - len(row))
        out += row
    return bytes(out)


def packed_dib(width, height, bits, palette, pixels):
    """Info header + colour table + pixels, as the program keeps its built-in pictures."""
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(pixels), 2835, 2835,
                         len(palette), 0)
    table = b"".join(bytes((b, g, r, 0)) for (r, g, b) in palette)
    return header + table + pixels


def bmp_file(dib, palette_len):
    offset = 14 + 40 + 4 * palette_len
    return struct.pack("<HIHHI", 0x4D42, 14 + len(dib), 0, 0, offset) + dib


def bmp24(img):
    pixels = dib_rows(img.w, img.h, 24, img.get)
    return bmp_file(packed_dib(img.w, img.h, 24, [], pixels), 0)


def png(img):
    raw = bytearray()
    for y in range(img.h):
        raw.append(0)
        for c in img.px[y * img.w:(y + 1) * img.w]:
            raw += bytes(c)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", img.w, img.h, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + \
        chunk(b"IEND", b"")


def median_cut(colours, count):
    """Deterministic median-cut palette of at most `count` entries from {(r,g,b): weight}."""
    boxes = [sorted(colours.items())]
    while len(boxes) < count:
        best, best_score = None, 0
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            spread = max(max(c[0][k] for c in box) - min(c[0][k] for c in box) for k in range(3))
            weight = sum(w for _, w in box)
            score = spread * math.sqrt(weight)
            if score > best_score:
                best, best_score = i, score
        if best is None:
            break
        box = boxes.pop(best)
        k = max(range(3), key=lambda k: max(c[0][k] for c in box) - min(c[0][k] for c in box))
        box.sort(key=lambda c: (c[0][k], c[0]))
        total = sum(w for _, w in box)
        acc, cut = 0, 1
        for j, (_, w) in enumerate(box):
            acc += w
            if acc * 2 >= total:
                cut = min(max(j + 1, 1), len(box) - 1)
                break
        boxes.insert(best, box[cut:])
        boxes.insert(best, box[:cut])
    palette = []
    for box in boxes:
        total = sum(w for _, w in box)
        palette.append(tuple((sum(c[k] * w for c, w in box) + total // 2) // total for k in range(3)))
    return palette


def quantize(img, count=256):
    colours = {}
    for c in img.px:
        colours[c[:3]] = colours.get(c[:3], 0) + 1
    if len(colours) <= count:
        palette = sorted(colours)
    else:
        palette = median_cut(colours, count)
    cache = {}

    def nearest(c):
        c = c[:3]
        if c not in cache:
            cache[c] = min(range(len(palette)),
                           key=lambda i: (2 * (palette[i][0] - c[0]) ** 2 + 4 * (palette[i][1] - c[1]) ** 2 +
                                          3 * (palette[i][2] - c[2]) ** 2, i))
        return cache[c]

    indices = [nearest(c) for c in img.px]
    palette = palette + [(0, 0, 0)] * (count - len(palette))
    return palette, indices


def dib8(img):
    palette, indices = quantize(img, 256)
    pixels = dib_rows(img.w, img.h, 8, lambda x, y: indices[y * img.w + x])
    return packed_dib(img.w, img.h, 8, palette, pixels)


# ---------------------------------------------------------------------------------------------
# Built-in cluster tiles (picture 103): glossy bevelled blocks.

GEM_COLOURS = [
    (222, 52, 52),    # 1 red
    (250, 206, 52),   # 2 yellow
    (64, 190, 84),    # 3 green
    (44, 86, 214),    # 4 blue
    (206, 86, 214),   # 5 orchid
]
BOARD_BG = (46, 50, 64)


def board_background(x, y):
    d = sd_box(x, y, 16, 16, 14.5, 14.5, 5)
    if -1.0 < d <= 0.0:
        # a faint recessed outline so an empty board still shows its grid
        return (36, 39, 51) if (x - 16) + (y - 16) < 0 else (58, 62, 78)
    return BOARD_BG


def symbol_sd(kind, x, y):
    """Small embossed mark per colour, for players who tell colours apart poorly."""
    if kind == 0:
        return sd_circle(x, y, 16, 17, 5.5)
    if kind == 1:
        return sd_polygon(x, y, ngon_points(16, 17.5, 7.5, 3))
    if kind == 2:
        return sd_polygon(x, y, [(16, 10.5), (22.5, 17), (16, 23.5), (9.5, 17)])
    if kind == 3:
        return sd_box(x, y, 16, 17, 5, 5, 1)
    return sd_polygon(x, y, star_points(16, 17.5, 8, 3.6))


def gem_shader(base, kind, selected, background=board_background):
    body = lighten(base, 0.32) if selected else base

    def f(x, y):
        d = sd_box(x, y, 16, 16, 15 if selected else 14.5, 15 if selected else 14.5, 6)
        if d > 0:
            return background(x, y)
        depth = -d
        top, bottom = lighten(body, 0.25), darken(body, 0.18)
        c = mix(top, bottom, clamp((y - 2) / 28))
        bevel = 3.2
        if depth < bevel:
            nx, ny = box_normal(x, y, 16, 16, 14.5, 14.5, 6)
            k = (nx + ny) * 0.7071  # >0 facing the shadow side
            t = (1 - depth / bevel) * 0.9
            c = darken(c, 0.45 * k * t) if k > 0 else lighten(c, -0.55 * k * t)
        sd = symbol_sd(kind, x, y) if kind is not None else 1.0
        if sd < 0:
            c = lighten(c, 0.22) if sd > -1.2 else mix(c, darken(body, 0.12), 0.55)
        elif sd < 1.0:
            c = darken(c, 0.25)
        # gloss across the upper half
        gx, gy = (x - 16) / 11.0, (y - 9.5) / 5.5
        g = gx * gx + gy * gy
        if g < 1.0:
            c = lighten(c, 0.32 * (1 - g) ** 0.5 * clamp((13 - y) / 6))
        if selected and depth < 1.8:
            c = (255, 255, 236)
        elif selected and depth < 2.6:
            c = darken(body, 0.35)
        elif not selected and depth < 0.9:
            c = darken(body, 0.5)
        return c

    return f


def builtin_tiles():
    img = Image(192, 64)
    img.blit(render(32, 32, board_background), 0, 0)
    sel_bg = render(32, 32, board_background)
    img.blit(sel_bg, 0, 32)
    for i, col in enumerate(GEM_COLOURS):
        img.blit(render(32, 32, gem_shader(col, i, False)), 32 * (i + 1), 0)
        img.blit(render(32, 32, gem_shader(col, i, True)), 32 * (i + 1), 32)
    return img


# ---------------------------------------------------------------------------------------------
# Sample pictures the player can pick: path pieces, marbles, animated orbs and jewels.

PATH_BG = (38, 44, 52)
ARM = 7.0  # half width of an arm; arms are centred on each edge so neighbours join


def path_background(selected):
    base = (60, 58, 44) if selected else PATH_BG

    def f(x, y):
        d = sd_box(x, y, 16, 16, 15.5, 15.5, 3)
        if d > -1.0:
            return darken(base, 0.25) if (x - 16) + (y - 16) < 0 else lighten(base, 0.08)
        return base

    return f


def path_shader(piece, selected):
    bg = path_background(selected)
    metal = (255, 196, 64) if selected else (96, 178, 214)
    up, down, right, left = piece & 1, piece & 2, piece & 4, piece & 8
    hub = 8.2 if bin(piece).count("1") == 1 else ARM

    def f(x, y):
        if piece == 0:
            return bg(x, y)
        parts = [(sd_circle(x, y, 16, 16, hub), "hub")]
        if up:
            parts.append((sd_box(x, y, 16, 8, ARM, 8.5, 0), "v"))
        if down:
            parts.append((sd_box(x, y, 16, 24, ARM, 8.5, 0), "v"))
        if left:
            parts.append((sd_box(x, y, 8, 16, 8.5, ARM, 0), "h"))
        if right:
            parts.append((sd_box(x, y, 24, 16, 8.5, ARM, 0), "h"))
        d, kind = min(parts)
        if d > 0:
            # a soft shadow down and right
            sd = min(p[0] for p in [(sd_circle(x - 1.5, y - 1.5, 16, 16, hub), 0)] +
                     [(sd_box(x - 1.5, y - 1.5, 16, 8, ARM, 8.5, 0), 0)] * bool(up) +
                     [(sd_box(x - 1.5, y - 1.5, 16, 24, ARM, 8.5, 0), 0)] * bool(down) +
                     [(sd_box(x - 1.5, y - 1.5, 8, 16, 8.5, ARM, 0), 0)] * bool(left) +
                     [(sd_box(x - 1.5, y - 1.5, 24, 16, 8.5, ARM, 0), 0)] * bool(right))
            c = bg(x, y)
            return darken(c, 0.35) if sd < 0 else c
        if kind == "hub":
            t = math.hypot(x - 16, y - 16) / hub
            lx = ((x - 16) + (y - 16)) / (2 * hub)
        elif kind == "v":
            t = abs(x - 16) / ARM
            lx = (x - 16) / ARM
        else:
            t = abs(y - 16) / ARM
            lx = (y - 16) / ARM
        c = mix(lighten(metal, 0.55), darken(metal, 0.45), clamp(0.5 + 0.5 * lx))
        c = lighten(c, 0.35 * max(0.0, 1 - abs(lx + 0.35) * 3))
        if d > -1.0:
            c = darken(metal, 0.6)
        if kind == "hub" and sd_circle(x, y, 16, 16, 3.2) < 0:
            c = lighten(metal, 0.7) if selected else darken(metal, 0.2)
        return c

    return f


def path_picture():
    img = Image(256, 128)
    for p in range(16):
        img.blit(render(32, 32, path_shader(p, False)), 32 * (p % 8), 32 * (p // 8))
        img.blit(render(32, 32, path_shader(p, True)), 32 * (p % 8), 32 * (2 + p // 8))
    return img


MARBLE_COLOURS = [
    (244, 128, 36),   # orange
    (36, 164, 176),   # teal
    (120, 64, 196),   # violet
    (164, 218, 48),   # lime
]


def marble_background(selected):
    base = (226, 218, 200)

    def f(x, y):
        if selected:
            # a warm glow behind the marble, strong enough to read at 4-pixel cells
            r = math.hypot(x - 16, y - 16)
            return mix((255, 246, 176), (240, 184, 64), clamp((r - 8) / 14))
        d = sd_box(x, y, 16, 16, 15.5, 15.5, 2)
        return (206, 196, 176) if d > -1 else base

    return f


def marble_shader(base, selected, radius=12.5, background=None, cx=16.0, cy=16.0, glint=0.0):
    bg = background or marble_background(selected)
    body = lighten(base, 0.22) if selected else base

    def f(x, y):
        r = math.hypot(x - cx, y - cy)
        if r > radius:
            c = bg(x, y)
            sr = math.hypot(x - cx - 2, y - cy - 2.5)
            if sr < radius:
                c = darken(c, 0.3 * smooth(radius, radius - 3, sr))
            if selected and r < radius + 1.6:
                c = (255, 255, 240)
            return c
        nx, ny = (x - cx) / radius, (y - cy) / radius
        nz = math.sqrt(max(0.0, 1 - nx * nx - ny * ny))
        diffuse = clamp(0.35 + 0.65 * (-0.45 * nx - 0.55 * ny + 0.7 * nz))
        c = mix(darken(body, 0.55), body, diffuse)
        # light passing through the glass gathers at the far side
        c = lighten(c, 0.25 * smooth(0.3, 1.0, 0.6 * nx + 0.6 * ny) * nz)
        hx, hy = x - (cx - radius * 0.38), y - (cy - radius * 0.42)
        h = math.hypot(hx * 1.0, hy * 1.3)
        c = lighten(c, 0.85 * (1 - smooth(0.0, radius * 0.3, h)))
        if glint > 0:
            c = lighten(c, glint * 0.6)
        if r > radius - 0.8:
            c = darken(body, 0.55)
        return c

    return f


def marble_picture(n):
    img = Image(32 * (n + 1), 64)
    img.blit(render(32, 32, marble_background(False)), 0, 0)
    img.blit(render(32, 32, marble_background(False)), 0, 32)
    for i in range(n):
        img.blit(render(32, 32, marble_shader(MARBLE_COLOURS[i], False)), 32 * (i + 1), 0)
        img.blit(render(32, 32, marble_shader(MARBLE_COLOURS[i], True)), 32 * (i + 1), 32)
    return img


ORB_COLOURS = [
    (230, 56, 70),    # crimson
    (255, 196, 40),   # amber
    (70, 200, 110),   # emerald
    (60, 150, 240),   # azure
    (170, 90, 230),   # violet
]
FRAMES = 8


def velvet(size):
    base = (34, 28, 50)

    def f(x, y):
        d = sd_box(x, y, size / 2, size / 2, size / 2 - 0.5, size / 2 - 0.5, size / 10)
        if d > -1.0:
            return (24, 20, 36) if (x - size / 2) + (y - size / 2) < 0 else (48, 40, 68)
        return base

    return f


def sparkle(x, y, cx, cy, size):
    """Four-pointed glint; 0 outside, up to 1 at its heart."""
    dx, dy = abs(x - cx), abs(y - cy)
    if dx * dy > size * 0.35 or dx > size or dy > size:
        return 0.0
    core = 1 - clamp(math.hypot(dx, dy) / size)
    arms = 1 - clamp(min(dx, dy) / (0.18 * size + 0.35))
    return clamp(max(core * core * 1.5, arms * core))


def orb_selection(base, f):
    a = math.sin(math.pi * f / FRAMES)
    radius = 12.5 + 1.5 * a * a
    bg = velvet(32)
    ang = 2 * math.pi * f / FRAMES - math.pi * 0.75
    sx, sy = 16 + 8.5 * math.cos(ang), 16 + 8.5 * math.sin(ang)

    def halo(x, y):
        c = bg(x, y)
        r = math.hypot(x - 16, y - 16)
        return lighten(c, 0.45 * a * (1 - smooth(radius, 16, r))) if r > radius else c

    shader = marble_shader(base, False, radius=radius, background=halo, glint=0.25 * a * a)

    def g(x, y):
        c = shader(x, y)
        k = sparkle(x, y, sx, sy, 4.5 + 2 * a) * a
        return lighten(c, k) if k > 0 else c

    return g


def orb_removal(base, f):
    bg = velvet(32)
    t = f / (FRAMES - 1)
    radius = 12.5 * (1 - t) ** 1.2 + (0.8 if f == 0 else 0)
    shader = marble_shader(base, False, radius=max(radius, 0.01), background=bg, glint=0.45 if f == 0 else 0.0)
    dist = 5 + 11 * t
    bits = [(16 + dist * math.cos(i * math.pi / 4 + 0.4), 16 + dist * math.sin(i * math.pi / 4 + 0.4))
            for i in range(8)]
    bit_r = 2.6 * (1 - t) + 0.3

    def g(x, y):
        c = shader(x, y) if radius > 0.2 else bg(x, y)
        if 0 < f < FRAMES - 1:
            for (bx, by) in bits:
                if math.hypot(x - bx, y - by) < bit_r:
                    return mix(lighten(base, 0.4), bg(x, y), t * 0.7)
        return c

    return g


def anim32_picture():
    """32-pixel frames: background row, then per colour a selection band and a removal band."""
    img = Image(32 * FRAMES, 352)
    bg = render(32, 32, velvet(32))
    for f in range(FRAMES):
        img.blit(bg, 32 * f, 0)
    for c, base in enumerate(ORB_COLOURS):
        y = 32 + 64 * c
        for f in range(FRAMES):
            img.blit(render(32, 32, orb_selection(base, f), ss=3), 32 * f, y)
            img.blit(render(32, 32, orb_removal(base, f), ss=3), 32 * f, y + 32)
    return img


JEWEL_COLOURS = [
    (236, 40, 90),    # ruby
    (250, 220, 70),   # citrine
    (40, 190, 140),   # jade
    (70, 120, 250),   # sapphire
    (230, 120, 250),  # amethyst
]


def jewel_shader(base, bg, cx=12.0, cy=12.5, size=9.0, squash=1.0, fade=0.0, flash=0.0):
    outer = [(cx + size * math.cos(a) / squash ** 0.5, cy + size * math.sin(a) * squash)
             for a in (math.pi / 8 + i * math.pi / 4 for i in range(8))]
    table = size * 0.5

    def f(x, y):
        d = sd_polygon(x, y, outer)
        back = bg(x, y)
        if d > 0:
            return back
        dx, dy = (x - cx) * squash ** 0.5, (y - cy) / squash
        if max(abs(dx), abs(dy), (abs(dx) + abs(dy)) * 0.7071) < table:
            c = lighten(base, 0.35 - 0.2 * (dy / table))
        else:
            sector = int(((math.atan2(dy, dx) + math.pi) / (math.pi / 4)) % 8)
            angle = -math.pi + (sector + 0.5) * math.pi / 4
            k = -math.cos(angle + 2.2)  # light from the upper left
            c = lighten(base, 0.45 * k) if k > 0 else darken(base, -0.45 * k)
        if d > -0.9:
            c = darken(base, 0.55)
        if flash:
            c = lighten(c, flash)
        return mix(c, back, fade)

    return f


def jewel_selection(base, f):
    bg = velvet(24)
    h = abs(math.sin(math.pi * f / FRAMES))
    # bounce: up and down, squashed a little when it lands
    lift = 3.5 * h
    squash = {1: 0.86, FRAMES - 1: 0.86}.get(f, 1.0 + 0.05 * h)

    def shadow_bg(x, y):
        c = bg(x, y)
        sr = math.hypot((x - 12) / 8.0, (y - 21.5) / 1.6)
        return darken(c, 0.5 * (1 - h * 0.6)) if sr < 1 else c

    shader = jewel_shader(base, shadow_bg if f else bg, cy=12.5 - lift + 9 * (1 - squash), squash=squash,
                          flash=0.12 * h)

    def g(x, y):
        c = shader(x, y)
        k = sparkle(x, y, 8.5, 7.5 - lift, 3.5) * h
        return lighten(c, k) if k > 0 else c

    return g


def jewel_removal(base, f):
    bg = velvet(24)
    t = f / (FRAMES - 1)
    shader = jewel_shader(base, bg, size=9.0 * (1 - 0.6 * t), fade=t, flash=0.5 * (1 - t) if f < 3 else 0)
    rays = [(12 + (3 + 7 * t) * math.cos(i * math.pi / 2 + math.pi / 4),
             12.5 + (3 + 7 * t) * math.sin(i * math.pi / 2 + math.pi / 4)) for i in range(4)]

    def g(x, y):
        c = shader(x, y)
        if 0 < f < FRAMES - 1:
            for (rx, ry) in rays:
                k = sparkle(x, y, rx, ry, 5.0 * (1 - t) + 1.5) * (1 - 0.7 * t)
                if k > 0:
                    c = mix(c, lighten(base, 0.7), k)
        return c

    return g


def anim24_picture():
    """24-pixel frames: row 0 background, then per colour a still row, a selection row, a removal row."""
    img = Image(24 * FRAMES, 384)
    bg = render(24, 24, velvet(24))
    for f in range(FRAMES):
        img.blit(bg, 24 * f, 0)
    for c, base in enumerate(JEWEL_COLOURS):
        row = 3 * (c + 1) - 2
        still = render(24, 24, jewel_shader(base, velvet(24)))
        img.blit(still, 0, 24 * row)
        for f in range(1, FRAMES):
            img.blit(bg, 24 * f, 24 * row)
        for f in range(FRAMES):
            sel = still if f == 0 else render(24, 24, jewel_selection(base, f), ss=3)
            img.blit(sel, 24 * f, 24 * (row + 1))
            img.blit(render(24, 24, jewel_removal(base, f), ss=3), 24 * f, 24 * (row + 2))
    return img


# ---------------------------------------------------------------------------------------------
# Program icon: four tiles of the board, two by two.

ICON_TILES = [(1, 1, 0), (9, 1, 1), (1, 9, 3), (9, 9, 2)]  # 16-grid corner, colour
ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]


def icon_shader(size):
    k = size / 16.0
    shaders = [gem_shader(GEM_COLOURS[c], None, False, background=lambda x, y: (0, 0, 0))
               for (_, _, c) in ICON_TILES]

    def f(x, y):
        gx, gy = x / k, y / k
        for (tx, ty, _), sh in zip(ICON_TILES, shaders):
            if tx <= gx < tx + 6 and ty <= gy < ty + 6:
                u, v = (gx - tx) / 6 * 32, (gy - ty) / 6 * 32
                if sd_box(u, v, 16, 16, 14.5, 14.5, 6) <= 0:
                    return (*sh(u, v), 1.0)
        # soft shadow below the tiles
        for (tx, ty, _) in ICON_TILES:
            d = sd_box(gx - 0.4, gy - 0.6, tx + 3, ty + 3, 2.9, 2.9, 1.2)
            if d < 0.8:
                return (0, 0, 0, 0.35 * (1 - clamp(d / 0.8)))
        return (0, 0, 0, 0.0)

    return f


def icon_images():
    return {n: render(n, n, icon_shader(n), ss=4 if n <= 64 else 2, alpha=True) for n in ICON_SIZES}


def icon_svg():
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 16 16">', "<defs>"]
    for i, (_, _, c) in enumerate(ICON_TILES):
        top = "#%02x%02x%02x" % tuple(int(v) for v in lighten(GEM_COLOURS[c], 0.3))
        bottom = "#%02x%02x%02x" % tuple(int(v) for v in darken(GEM_COLOURS[c], 0.2))
        parts.append(f'<linearGradient id="g{i}" x1="0" y1="0" x2="0" y2="1">'
                     f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
                     "</linearGradient>")
    parts.append("</defs>")
    for i, (tx, ty, c) in enumerate(ICON_TILES):
        edge = "#%02x%02x%02x" % tuple(int(v) for v in darken(GEM_COLOURS[c], 0.5))
        parts.append(f'<rect x="{tx + 0.4}" y="{ty + 0.6}" width="6" height="6" rx="1.2" fill="#000" '
                     'fill-opacity="0.3"/>')
        parts.append(f'<rect x="{tx + 0.1}" y="{ty + 0.1}" width="5.8" height="5.8" rx="1.1" fill="url(#g{i})" '
                     f'stroke="{edge}" stroke-width="0.2"/>')
        parts.append(f'<ellipse cx="{tx + 3}" cy="{ty + 1.9}" rx="2.1" ry="1.0" fill="#fff" fill-opacity="0.3"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def builtin_icon_cpp(icons):
    out = [
        "// Generated by scripts/make_pictures.py; edit the script and re-run it instead of this file.",
        "",
        '#include "resources/builtin_icon.h"',
        "",
        "#include <array>",
        "",
        "namespace kotari {",
        "namespace {",
        "",
        "// clang-format off",
    ]
    for size in (32, 48):
        img = icons[size]
        out.append(f"const std::uint32_t kIcon{size}[{size * size}] = {{")
        line = " "
        for (r, g, b, a) in img.px:
            item = "0x%02x%02x%02x%02x," % (a, r, g, b)
            if len(line) + len(item) > 108:
                out.append(line)
                line = " "
            line += item
        out.append(line)
        out.append("};")
    out += [
        "// clang-format on",
        "",
        "const std::array<IconImage, 2> kIcons = {{{32, kIcon32}, {48, kIcon48}}};",
        "",
        "}  // namespace",
        "",
        "std::span<const IconImage> ProgramIcon() { return kIcons; }",
        "",
        "}  // namespace kotari",
        "",
    ]
    return "\n".join(out)


# ---------------------------------------------------------------------------------------------
# 16-colour pixel art: tool bar, score-bar label, drive and folder images.

PALETTE16 = [
    (0, 0, 0),        # 0 k black
    (255, 255, 255),  # 1 w white
    (192, 192, 192),  # 2 . light grey: tool bar background, swapped for the button face
    (128, 128, 128),  # 3 g grey
    (72, 72, 80),     # 4 d dark grey
    (226, 44, 40),    # 5 r red
    (130, 18, 22),    # 6 R dark red
    (52, 184, 72),    # 7 e green
    (18, 104, 40),    # 8 E dark green
    (56, 110, 232),   # 9 b blue
    (20, 44, 140),    # 10 B dark blue
    (252, 214, 60),   # 11 y yellow
    (190, 130, 20),   # 12 Y ochre
    (160, 224, 255),  # 13 c light cyan
    (226, 226, 232),  # 14 l pale grey
    (250, 150, 40),   # 15 o orange
]
PIXEL_KEYS = "kw.gdrReEbByYclo"


class Sprite:
    """A grid of indices into PALETTE16."""

    def __init__(self, w, h, fill=2):
        self.w, self.h = w, h
        self.px = [fill] * (w * h)

    def put(self, x, y, idx):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = idx

    def get(self, x, y):
        return self.px[y * self.w + x]

    def text(self, rows, x0=0, y0=0, transparent=" "):
        for y, row in enumerate(rows):
            for x, ch in enumerate(row):
                if ch != transparent:
                    self.put(x0 + x, y0 + y, PIXEL_KEYS.index(ch))

    def shape(self, inside, fill, outline=None, light=None, shade=None):
        """Fills the pixels whose centre lies inside; optional outline, top-left light, bottom-right shade."""
        mask = {(x, y) for y in range(self.h) for x in range(self.w) if inside(x + 0.5, y + 0.5)}
        for (x, y) in mask:
            edge = any(n not in mask for n in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))
            if edge and outline is not None:
                self.put(x, y, outline)
            elif light is not None and ((x, y - 1) not in mask or (x - 1, y) not in mask or
                                         (outline is not None and ((x, y - 2) not in mask or
                                                                   (x - 2, y) not in mask))):
                self.put(x, y, light if (x, y - 1) not in mask or (x, y - 2) not in mask or
                         (x - 1, y) not in mask or (x - 2, y) not in mask else fill)
            elif shade is not None and ((x, y + 2) not in mask or (x + 2, y) not in mask):
                self.put(x, y, shade)
            else:
                self.put(x, y, fill)
        return mask

    def image(self, palette=PALETTE16):
        img = Image(self.w, self.h)
        img.px = [(*palette[i], 255) for i in self.px]
        return img


def sprite_strip(sprites):
    w = sum(s.w for s in sprites)
    h = sprites[0].h
    out = Sprite(w, h)
    x0 = 0
    for s in sprites:
        for y in range(h):
            for x in range(s.w):
                out.put(x0 + x, y, s.get(x, y))
        x0 += s.w
    return out


def dib4(sprite):
    pixels = dib_rows(sprite.w, sprite.h, 4, sprite.get)
    return packed_dib(sprite.w, sprite.h, 4, PALETTE16, pixels)


K, W, LG, G, D, R, RD, GR, GD, B, BD, Y, YD, C, L, O = range(16)


BALL = [
    "  DDDD  ",
    " DWWFFD ",
    "DWWFFFFD",
    "DWFFFFFD",
    "DFFFFFFD",
    "DFFFFFSD",
    " DFFFSD ",
    "  DDDD  ",
]


def ball(s, x0, y0, fill, dark):
    for y, row in enumerate(BALL):
        for x, ch in enumerate(row):
            if ch != " ":
                s.put(x0 + x, y0 + y, {"D": dark, "W": W, "F": fill, "S": dark}[ch])


def arrow_mask(direction, double=False):
    def single(tip, x, y):
        # head: triangle 6 wide with its tip at `tip`; shaft 3 high to the right of it
        hx = x - tip
        dy = abs(y - 8)
        if 0 <= hx <= 6 and dy <= hx + 0.6:
            return True
        return not double and 6 <= hx <= 13 and dy <= 2.1

    def inside(x, y):
        if direction > 0:
            x = 16 - x
        if double:
            return single(1.2, x, y) or single(7.8, x, y)
        return single(1.2, x, y)

    return inside


def toolbar_images():
    new = Sprite(16, 16)
    ball(new, 4, 1, R, RD)
    ball(new, 0, 7, B, BD)
    ball(new, 8, 7, GR, GD)

    flag = Sprite(16, 16)
    flag.shape(lambda x, y: 2 <= x < 14 and 2 <= y < 11 and y > 2 + 1.2 * math.sin((x - 2) / 12 * 6.28) - 1.2,
               R, outline=RD)
    flag.text([
        "       w    ",
        "      ww    ",
        "       w    ",
        "       w    ",
        "       w    ",
        "      www   ",
    ], 0, 4)
    for y in range(1, 15):
        flag.put(2, y, D)
    flag.put(2, 0, Y)
    flag.text(["dddd", " dd "], 1, 14)
    flag.put(1, 14, D)
    flag.put(0, 15, D)
    flag.text(["ddddd"], 0, 15)

    again = Sprite(16, 16)
    again.shape(arrow_mask(-1, True), GR, outline=GD)
    undo = Sprite(16, 16)
    undo.shape(arrow_mask(-1), B, outline=BD)
    redo = Sprite(16, 16)
    redo.shape(arrow_mask(1), B, outline=BD)

    hint = Sprite(16, 16)  # a question mark in a yellow disc: help
    hint.shape(lambda x, y: math.hypot(x - 8, y - 8) < 7.2, Y, outline=YD)
    hint.text([
        " BBB ",
        "B   B",
        "    B",
        "   B ",
        "  B  ",
        "     ",
        "  B  ",
    ], 6, 4)
    return sprite_strip([new, flag, again, undo, redo, hint])


SCORE_FONT = {
    "S": [" ####", "##  #", "##   ", " ### ", "   ##", "#  ##", "#### "],
    "C": [" ####", "##  #", "##   ", "##   ", "##   ", "##  #", " ####"],
    "O": [" ### ", "## ##", "## ##", "## ##", "## ##", "## ##", " ### "],
    "R": ["#### ", "##  #", "##  #", "#### ", "## # ", "##  #", "##  #"],
    "E": ["#####", "##   ", "##   ", "#### ", "##   ", "##   ", "#####"],
}


def score_label():
    s = Sprite(60, 20)
    # pointing hand, finger to the right
    s.text([
        "                    ",
        "                    ",
        "                    ",
        "                    ",
        "      kkkk          ",
        "     kwwwwkkkkkkkk  ",
        "    kwwwwwwwwwwwwwk ",
        "   kwwwwwwkkkkkkkkk ",
        " kkwwwwwwwwk        ",
        " kwwwwwwkkkk        ",
        " kwwwwwwwwwk        ",
        " kwwwwwwkkkk        ",
        " kwwwwwwwwwk        ",
        " kkwwwwwwkk         ",
        "   kkkkkk           ",
        "                    ",
    ], 0, 2)
    # a little shade along the knuckles
    for (x, y) in ((3, 14), (4, 14), (5, 14), (6, 14), (7, 14)):
        if s.get(x, y) == W:
            s.put(x, y, L)
    x = 21
    for ch in "SCORE":
        glyph = SCORE_FONT[ch]
        for gy, row in enumerate(glyph):
            for gx, c in enumerate(row):
                if c == "#":
                    # letters 5 wide, drawn 10 high by doubling rows 1, 3, 5
                    for yy in {0: [0], 1: [1, 2], 2: [3], 3: [4, 5], 4: [6], 5: [7, 8], 6: [9]}[gy]:
                        s.put(x + gx + 1, 5 + yy + 1, G)
                        s.put(x + gx, 5 + yy, BD)
        x += 8
    return s


DRIVE = [
    " kkkkkkkkkkkkkk ",
    "kwwwwwwwwwwwwwwk",
    "kwllllllllllllgk",
    "kwllllllllllllgk",
    "kwllllllllllllgk",
    "kwllllllllllllgk",
    "kggggggggggggggk",
    " kkkkkkkkkkkkkk ",
]


def drive_body(s, top=5):
    s.text(DRIVE, 0, top)


def drive_images():
    out = {}
    # 133 compact disc
    cd = Sprite(16, 16, W)
    cd.shape(lambda x, y: math.hypot(x - 8, y - 8) < 7.3, L, outline=G)
    for (x, y) in ((4, 4), (5, 4), (4, 5), (3, 6), (10, 11), (11, 10), (11, 11), (12, 9)):
        cd.put(x, y, C)
    for (x, y) in ((6, 3), (7, 3), (3, 8), (12, 7), (9, 12), (8, 12)):
        cd.put(x, y, Y)
    cd.put(5, 3, O)
    cd.put(13, 8, O)
    cd.shape(lambda x, y: math.hypot(x - 8, y - 8) < 2.6, W, outline=G)
    cd.put(7, 7, W)
    out[133] = cd

    def drive(lamp, slot):
        s = Sprite(16, 16, W)
        drive_body(s)
        if slot:
            for x in range(3, 10):
                s.put(x, 8, K)
                s.put(x, 9, W)
        else:
            for x in range(3, 9):
                s.put(x, 9, G)
        if lamp is not None:
            s.put(11, 9, lamp)
            s.put(12, 9, lamp)
        return s

    out[134] = drive(B, True)
    out[135] = drive(None, False)
    out[138] = drive(R, True)
    out[139] = drive(GR, False)

    def folder(open_):
        s = Sprite(16, 16, W)
        if not open_:
            s.text([
                " kkkk           ",
                "kyyyyk          ",
                "kyyyyykkkkkkkkk ",
                "kwwwwwwwwwwwwwyk",
                "kwyyyyyyyyyyyyYk",
                "kwyyyyyyyyyyyyYk",
                "kwyyyyyyyyyyyyYk",
                "kwyyyyyyyyyyyyYk",
                "kwyyyyyyyyyyyyYk",
                "kYYYYYYYYYYYYYYk",
                " kkkkkkkkkkkkkk ",
            ], 0, 3)
        else:
            s.text([
                " kkkk           ",
                "kYYYYk          ",
                "kYYYYYkkkkkkk   ",
                "kYYYYYYYYYYYYk  ",
                "kYYkkkkkkkkkkkkk",
                "kYkwwwwwwwwwwwwk",
                "kYkyyyyyyyyyyyk ",
                "kkyyyyyyyyyyyyk ",
                "kkyyyyyyyyyyyk  ",
                "kyyyyyyyyyyyyk  ",
                "kkkkkkkkkkkkkk  ",
            ], 0, 3)
        return s

    out[136] = folder(False)
    out[141] = folder(True)

    chip = Sprite(16, 16, W)
    for x in range(3, 13, 2):
        chip.put(x, 3, G)
        chip.put(x, 4, G)
        chip.put(x, 11, G)
        chip.put(x, 12, G)
    chip.shape(lambda x, y: 1 <= x < 15 and 5 <= y < 11, D, outline=K)
    chip.put(2, 6, LG)
    chip.text(["eeee"], 5, 8)
    out[137] = chip

    # 140 network drive: a drive on a cable
    net = Sprite(16, 16, W)
    drive_body(net, 2)
    net.put(11, 6, GR)
    net.put(12, 6, GR)
    for y in range(10, 13):
        net.put(7, y, K)
        net.put(8, y, K)
    for x in range(2, 14):
        net.put(x, 13, K)
    net.put(7, 12, B)
    net.put(8, 12, B)
    out[140] = net
    return out


# ---------------------------------------------------------------------------------------------
# Main


def decode_dib(dib):
    """Reads a packed 4- or 8-bit DIB back, so the contact sheet shows the bytes we ship."""
    _, w, h, _, bits, _, _, _, _, n, _ = struct.unpack_from("<IiiHHIIiiII", dib)
    table = [(dib[40 + 4 * i + 2], dib[40 + 4 * i + 1], dib[40 + 4 * i]) for i in range(n)]
    stride = ((bits * w + 31) // 32) * 4
    start = 40 + 4 * n
    img = Image(w, h)
    for y in range(h):
        row = start + stride * (h - 1 - y)
        for x in range(w):
            if bits == 8:
                i = dib[row + x]
            else:
                b = dib[row + x // 2]
                i = b >> 4 if x % 2 == 0 else b & 15
            img.set(x, y, table[i])
    return img


class ContactSheet:
    """Lays zoomed pictures out in rows for a look by eye."""

    def __init__(self):
        self.rows = [[]]

    def add(self, img, zoom):
        self.rows[-1].append(img.zoom(zoom))

    def row(self):
        self.rows.append([])

    def image(self):
        rows = [r for r in self.rows if r]
        w = max(sum(i.w + 8 for i in r) for r in rows) + 8
        h = sum(max(i.h for i in r) + 8 for r in rows) + 8
        out = Image(w, h, (96, 104, 120))
        y = 8
        for r in rows:
            x = 8
            for i in r:
                out.blit(i, x, y)
                x += i.w + 8
            y += max(i.h for i in r) + 8
        return out


def write(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = "w" if isinstance(data, str) else "wb"
    with open(path, mode, newline="\n" if mode == "w" else None) as f:
        f.write(data)


def cpp_bytes(name, data):
    lines = [f"alignas(4) const std::uint8_t {name}[{len(data)}] = {{"]
    line = " "
    for b in data:
        item = f"{b},"
        if len(line) + len(item) > 108:
            lines.append(line)
            line = " "
        line += item
    lines.append(line)
    lines.append("};")
    return "\n".join(lines)


def builtin_pictures_cpp(pictures):
    parts = [
        "// Generated by scripts/make_pictures.py; edit the script and re-run it instead of this file.",
        "// Packed device-independent bitmaps: info header, colour table, bottom-up pixel rows.",
        "",
        '#include "resources/builtin_pictures.h"',
        "",
        "namespace kotari {",
        "namespace {",
        "",
        "// clang-format off",
    ]
    for number, data in pictures:
        parts.append(cpp_bytes(f"kPicture{number}", data))
    parts += [
        "// clang-format on",
        "",
        "}  // namespace",
        "",
        "std::span<const std::uint8_t> BuiltinPicture(int number) {",
        "  switch (number) {",
    ]
    for number, _ in pictures:
        parts.append(f"    case {number}:")
        parts.append(f"      return kPicture{number};")
    parts += [
        "    default:",
        "      return {};",
        "  }",
        "}",
        "",
        "}  // namespace kotari",
        "",
    ]
    return "\n".join(parts)


def main():
    contact = "--contact" in sys.argv
    tiles = builtin_tiles()
    toolbar = toolbar_images()
    label = score_label()
    drives = drive_images()
    paths = path_picture()
    write("media/tiles/paths.bmp", bmp24(paths))
    three, four = marble_picture(3), marble_picture(4)
    write("media/tiles/three.bmp", bmp24(three))
    write("media/tiles/four.bmp", bmp24(four))
    icons = icon_images()
    for n, img in icons.items():
        write(f"resources/icons/kotari32-{n}.png", png(img))
    write("resources/icons/kotari32.svg", icon_svg())
    write("resources/builtin_icon.cpp", builtin_icon_cpp(icons))
    anim32, anim24 = anim32_picture(), anim24_picture()
    write("media/tiles/anim32.bmp", bmp24(anim32))
    write("media/tiles/anim24.bmp", bmp24(anim24))
    pictures = [(103, dib8(tiles)), (106, dib4(label)), (128, dib4(toolbar))]
    pictures += [(n, dib4(drives[n])) for n in sorted(drives)]
    write("resources/builtin_pictures.cpp", builtin_pictures_cpp(pictures))
    if contact:
        sheet = ContactSheet()
        row = Image(sum(icons) + 8 * len(icons), 256, (96, 104, 120, 255))
        x = 0
        for n, img in icons.items():
            over = Image(n, n)
            over.px = [tuple(int(a * c[3] / 255 + b * (255 - c[3]) / 255) for a, b in zip(c[:3], (96, 104, 120)))
                       + (255,) for c in img.px]
            row.blit(over, x, 0)
            x += n + 8
        sheet.add(row, 1)
        sheet.row()
        shipped = dict(pictures)
        sheet.add(decode_dib(shipped[103]), 3)
        sheet.add(paths, 2)
        sheet.row()
        sheet.add(three, 3)
        sheet.add(four, 3)
        sheet.row()
        sheet.add(anim32, 2)
        sheet.add(anim24, 2)
        sheet.row()
        sheet.add(decode_dib(shipped[106]), 4)
        sheet.add(decode_dib(shipped[128]), 4)
        sheet.row()
        strip = Image(16 * 9, 16)
        for i, n in enumerate(range(133, 142)):
            strip.blit(decode_dib(shipped[n]), 16 * i, 0)
        sheet.add(strip, 6)
        write("build-pictures/contact.png", png(sheet.image()))
        # the same tiles shrunk to 16, 8 and 4 pixel cells (area average), shown enlarged
        small = ContactSheet()
        for img in (tiles, paths, three, four):
            for f in (2, 4, 8):
                small.add(img.shrink(f), 2 * f)
            small.row()
        write("build-pictures/contact-small.png", png(small.image()))


if __name__ == "__main__":
    main()
