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
    body = lighten(base, 0.38) if selected else base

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
        sd = symbol_sd(kind, x, y)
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
# Main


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
    pictures = [(103, dib8(tiles))]
    write("resources/builtin_pictures.cpp", builtin_pictures_cpp(pictures))
    if contact:
        write("build-pictures/contact.png", png(tiles.zoom(4)))


if __name__ == "__main__":
    main()
