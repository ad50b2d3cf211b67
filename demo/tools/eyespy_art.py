#!/usr/bin/env python3
"""Draws the eye-spy scenes' pictures: each scene's backdrop with its hidden
objects painted in, every object again as its own picture cut with real
alpha (a clear pixel is no hit), the key, the effect strips and the
tutorial arrow.

    eyespy_art.py LIBRARY_DIR

SCENES holds where every object lies, in screen coordinates; the scene
documents (documents/scene_*.qvl) place their pictures at the same points."""

import math
import os
import random
import sys

from PIL import Image, ImageDraw

import art

# The backdrop fills the screen right of the side panel.
BG_X, BG_Y, BG_W, BG_H = 150, 0, 650, 600


def outline(c):
    return tuple(max(0, v - 70) for v in c[:3]) + (255,)


def cup(d, w, h, c):
    d.ellipse((2, h - 8, w - 2, h - 1), fill=outline(c))
    d.rectangle((6, 6, w - 14, h - 6), fill=c, outline=outline(c), width=2)
    d.arc((w - 20, 10, w - 2, h - 12), -90, 90, fill=outline(c), width=4)


def saucer(d, w, h, c):
    d.ellipse((1, 1, w - 2, h - 2), fill=c, outline=outline(c), width=2)
    d.ellipse((w // 4, h // 4, 3 * w // 4, 3 * h // 4), outline=outline(c), width=2)


def bottle(d, w, h, c):
    d.rectangle((w // 3, 1, 2 * w // 3, h // 3), fill=c, outline=outline(c), width=2)
    d.rounded_rectangle((3, h // 3 - 4, w - 4, h - 2), 6, fill=c, outline=outline(c), width=2)
    d.rectangle((6, h // 2, w - 7, h // 2 + 10), fill=(240, 230, 200, 255))


def wineglass(d, w, h, c):
    d.pieslice((2, -h // 3, w - 3, h // 2), 0, 180, fill=c, outline=outline(c), width=2)
    d.rectangle((w // 2 - 2, h // 2 - 2, w // 2 + 2, h - 6), fill=outline(c))
    d.ellipse((4, h - 8, w - 5, h - 1), fill=outline(c))


def apple(d, w, h, c):
    d.ellipse((2, 6, w - 3, h - 2), fill=c, outline=outline(c), width=2)
    d.line((w // 2, 8, w // 2 + 3, 0), fill=(90, 60, 30, 255), width=3)
    d.ellipse((w // 2 + 2, 0, w // 2 + 12, 7), fill=(60, 150, 50, 255))


def clock(d, w, h, c):
    d.ellipse((1, 1, w - 2, h - 2), fill=(245, 240, 225, 255), outline=c, width=4)
    d.line((w // 2, h // 2, w // 2, 7), fill=(30, 30, 30, 255), width=3)
    d.line((w // 2, h // 2, w - 9, h // 2), fill=(30, 30, 30, 255), width=2)


def umbrella(d, w, h, c):
    d.pieslice((1, 1, w - 2, h - 4), 180, 360, fill=c, outline=outline(c), width=2)
    d.line((w // 2, h // 2, w // 2, h - 6), fill=(60, 50, 40, 255), width=3)
    d.arc((w // 2 - 9, h - 13, w // 2 + 1, h - 1), 0, 180, fill=(60, 50, 40, 255), width=3)


def book(d, w, h, c):
    d.rectangle((1, 1, w - 2, h - 2), fill=c, outline=outline(c), width=2)
    d.rectangle((1, 1, 7, h - 2), fill=outline(c))
    d.line((12, h // 3, w - 6, h // 3), fill=(240, 220, 160, 255), width=2)


def hat(d, w, h, c):
    d.ellipse((1, h - 12, w - 2, h - 1), fill=outline(c))
    d.rectangle((w // 5, 2, 4 * w // 5, h - 7), fill=c, outline=outline(c), width=2)
    d.rectangle((w // 5 + 2, h - 16, 4 * w // 5 - 2, h - 11), fill=(200, 40, 40, 255))


def glasses(d, w, h, c):
    r = h // 2 - 2
    d.ellipse((1, 2, 2 * r + 1, 2 * r + 2), outline=c, width=4)
    d.ellipse((w - 2 * r - 2, 2, w - 2, 2 * r + 2), outline=c, width=4)
    d.line((2 * r + 1, r, w - 2 * r - 2, r), fill=c, width=3)


def star(d, w, h, c):
    cx, cy = w / 2, h / 2
    points = []
    for i in range(10):
        r = (w / 2 - 1) if i % 2 == 0 else (w / 5)
        a = -math.pi / 2 + i * math.pi / 5
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d.polygon(points, fill=c, outline=outline(c))


def candle(d, w, h, c):
    d.rectangle((w // 4, h // 3, 3 * w // 4, h - 2), fill=c, outline=outline(c), width=2)
    d.ellipse((w // 2 - 5, 2, w // 2 + 5, h // 3 - 2), fill=(255, 200, 60, 255))


def heart(d, w, h, c):
    r = w // 4
    d.ellipse((1, 1, 2 * r + 1, 2 * r + 1), fill=c)
    d.ellipse((w - 2 * r - 2, 1, w - 2, 2 * r + 1), fill=c)
    d.polygon([(1, r + 2), (w - 2, r + 2), (w // 2, h - 2)], fill=c)


def coin(d, w, h, c):
    d.ellipse((1, 1, w - 2, h - 2), fill=c, outline=outline(c), width=3)
    d.ellipse((w // 3, h // 3, 2 * w // 3, 2 * h // 3), outline=outline(c), width=2)


def dartboard(d, w, h, c):
    for i, col in enumerate([(30, 30, 30, 255), c, (240, 230, 210, 255), c, (200, 30, 30, 255)]):
        m = i * w // 10
        d.ellipse((m + 1, m + 1, w - 2 - m, h - 2 - m), fill=col)


def bowtie(d, w, h, c):
    d.polygon([(1, 1), (w // 2, h // 2), (1, h - 2)], fill=c, outline=outline(c))
    d.polygon([(w - 2, 1), (w // 2, h // 2), (w - 2, h - 2)], fill=c, outline=outline(c))
    d.ellipse((w // 2 - 5, h // 2 - 5, w // 2 + 5, h // 2 + 5), fill=outline(c))


def horseshoe(d, w, h, c):
    d.arc((3, 3, w - 4, h + h // 2), 180, 360, fill=c, width=8)
    d.line((6, h // 2 + 4, 6, h - 2), fill=c, width=8)
    d.line((w - 7, h // 2 + 4, w - 7, h - 2), fill=c, width=8)


def moon(d, w, h, c):
    mask = Image.new("L", (w, h), 0)
    m = ImageDraw.Draw(mask)
    m.ellipse((1, 1, w - 2, h - 2), fill=255)
    m.ellipse((w // 3, -h // 8, w + w // 3, h - h // 8), fill=0)
    d.bitmap((0, 0), mask, fill=c)


def fish(d, w, h, c):
    d.ellipse((1, 2, 3 * w // 4, h - 3), fill=c, outline=outline(c), width=2)
    d.polygon([(3 * w // 4 - 4, h // 2), (w - 2, 1), (w - 2, h - 2)], fill=c, outline=outline(c))
    d.ellipse((w // 6, h // 3, w // 6 + 6, h // 3 + 6), fill=(20, 20, 20, 255))


def bell(d, w, h, c):
    d.pieslice((2, 2, w - 3, h + h // 3), 180, 360, fill=c, outline=outline(c), width=2)
    d.rectangle((2, h // 2 + 4, w - 3, h - 8), fill=c, outline=outline(c), width=2)
    d.ellipse((w // 2 - 5, h - 10, w // 2 + 5, h - 1), fill=outline(c))


# Each scene: backdrop colours, then (picture id, painter, colour, x, y, w, h).
SCENES = {
    "cafe": {
        "bg": [(0.0, (118, 82, 56)), (0.55, (170, 124, 86)), (1.0, (92, 60, 40))],
        "counter": (96, 62, 40),
        "objects": [
            ("cafe_cup", cup, (240, 240, 235, 255), 230, 420, 44, 40),
            ("cafe_saucer", saucer, (214, 226, 240, 255), 640, 500, 56, 22),
            ("cafe_apple", apple, (200, 40, 40, 255), 400, 330, 34, 36),
            ("cafe_clock", clock, (120, 70, 30, 255), 560, 60, 54, 54),
            ("cafe_umbrella", umbrella, (60, 90, 190, 255), 720, 260, 56, 48),
            ("cafe_book", book, (40, 120, 80, 255), 300, 200, 40, 52),
            ("cafe_hat", hat, (40, 40, 50, 255), 470, 470, 52, 46),
            ("cafe_glasses", glasses, (60, 40, 30, 255), 650, 380, 60, 24),
            ("cafe_star", star, (250, 210, 40, 255), 200, 90, 40, 40),
            ("cafe_candle", candle, (240, 236, 220, 255), 380, 80, 26, 52),
            ("cafe_heart", heart, (220, 60, 120, 255), 740, 560, 34, 32),
        ],
    },
    "bar": {
        "bg": [(0.0, (30, 24, 40)), (0.5, (72, 46, 50)), (1.0, (36, 22, 20))],
        "counter": (70, 40, 26),
        "objects": [
            ("bar_bottle", bottle, (40, 140, 70, 255), 260, 140, 30, 70),
            ("bar_glass", wineglass, (200, 220, 240, 255), 600, 420, 34, 50),
            ("bar_lemon", coin, (240, 220, 60, 255), 420, 470, 32, 32),
            ("bar_dartboard", dartboard, (40, 130, 60, 255), 700, 70, 60, 60),
            ("bar_bowtie", bowtie, (190, 30, 40, 255), 340, 340, 50, 28),
            ("bar_horseshoe", horseshoe, (170, 170, 180, 255), 520, 230, 44, 44),
            ("bar_moon", moon, (240, 230, 170, 255), 200, 40, 40, 40),
            ("bar_fish", fish, (230, 130, 40, 255), 460, 120, 56, 30),
            ("bar_bell", bell, (214, 178, 80, 255), 740, 300, 40, 44),
            ("bar_coin", coin, (214, 178, 96, 255), 270, 540, 26, 26),
            ("bar_star", star, (120, 200, 250, 255), 640, 520, 36, 36),
        ],
    },
}

# Where each scene's key lies.
KEYS = {"cafe": (520, 560), "bar": (180, 300)}


def sprite(painter, colour, w, h):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    painter(ImageDraw.Draw(img), w, h, colour)
    return img


def backdrop(scene, seed):
    """The scene's room: a wall, a window, a counter and some clutter, then
    every hidden object painted in its place."""
    spec = SCENES[scene]
    img = art.vertical_gradient((BG_W, BG_H), spec["bg"]).convert("RGBA")
    d = ImageDraw.Draw(img)
    rng = random.Random(seed)
    d.rectangle((60, 40, 300, 220), fill=(150, 190, 220, 255), outline=(60, 40, 30, 255), width=8)
    d.line((180, 40, 180, 220), fill=(60, 40, 30, 255), width=6)
    d.rectangle((0, 380, BG_W, 440), fill=spec["counter"] + (255,))
    for _ in range(40):
        x, y = rng.randrange(BG_W), rng.randrange(BG_H)
        r = rng.randrange(4, 14)
        shade = tuple(min(255, max(0, v + rng.randrange(-40, 40))) for v in spec["counter"])
        d.ellipse((x - r, y - r, x + r, y + r), fill=shade + (255,))
    for name, painter, colour, x, y, w, h in spec["objects"]:
        piece = sprite(painter, colour, w, h)
        img.alpha_composite(piece, (x - BG_X, y - BG_Y))
    kx, ky = KEYS[scene]
    img.alpha_composite(key_picture(), (kx - BG_X, ky - BG_Y))
    return img


def key_picture():
    """A golden key, 40 by 20, its corners clear."""
    img = Image.new("RGBA", (40, 20), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    gold, dark = (236, 196, 70, 255), (150, 110, 30, 255)
    d.ellipse((1, 2, 16, 17), fill=gold, outline=dark, width=2)
    d.ellipse((6, 7, 11, 12), fill=(0, 0, 0, 0))
    d.rectangle((15, 8, 38, 12), fill=gold, outline=dark)
    d.rectangle((28, 12, 31, 17), fill=gold)
    d.rectangle((34, 12, 37, 16), fill=gold)
    return img


def strip(frames, size, painter):
    """An animation: frames cells of size side by side."""
    w, h = size
    img = Image.new("RGBA", (w * frames, h), (0, 0, 0, 0))
    for i in range(frames):
        cell = Image.new("RGBA", size, (0, 0, 0, 0))
        painter(ImageDraw.Draw(cell), w, h, i / max(1, frames - 1))
        img.alpha_composite(cell, (i * w, 0))
    return img


def hint_ring(d, w, h, t):
    r = 6 + t * (w / 2 - 8)
    a = int(255 * (1 - 0.6 * t))
    d.ellipse((w / 2 - r, h / 2 - r, w / 2 + r, h / 2 + r), outline=(255, 240, 120, a), width=4)


def sparkle(d, w, h, t):
    r = 4 + t * (w / 2 - 6)
    a = int(255 * (1 - t * 0.8))
    for i in range(8):
        ang = i * math.pi / 4
        d.line((w / 2, h / 2, w / 2 + r * math.cos(ang), h / 2 + r * math.sin(ang)),
               fill=(255, 255, 210, a), width=3)


def puff(d, w, h, t):
    a = int(230 * (1 - t * 0.8))
    m = 4 + t * 4
    d.line((m, m, w - m, h - m), fill=(230, 60, 50, a), width=5)
    d.line((w - m, m, m, h - m), fill=(230, 60, 50, a), width=5)


def name_glow(d, w, h, t):
    a = int(200 * (1 - t))
    d.rounded_rectangle((1, 1, w - 2, h - 2), 10, outline=(255, 230, 140, a), width=3)
    x = int(t * (w - 20))
    d.rectangle((x, 4, x + 16, h - 5), fill=(255, 250, 220, a // 2))


def arrow():
    """The tutorial arrow, pointing left at the item list."""
    img = Image.new("RGBA", (44, 30), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.polygon([(1, 15), (18, 1), (18, 9), (42, 9), (42, 21), (18, 21), (18, 29)],
              fill=(255, 210, 60, 255), outline=(140, 90, 20, 255))
    return img


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    out = argv[1]
    for seed, scene in enumerate(sorted(SCENES)):
        art.save(backdrop(scene, seed + 3), os.path.join(out, "scene_%s_bg.jpg" % scene))
        for name, painter, colour, x, y, w, h in SCENES[scene]["objects"]:
            art.save(sprite(painter, colour, w, h), os.path.join(out, name + ".png"))
    art.save(key_picture(), os.path.join(out, "es_key.png"))
    art.save(strip(6, (64, 64), hint_ring), os.path.join(out, "es_hint.png"))
    art.save(strip(6, (64, 64), sparkle), os.path.join(out, "es_found.png"))
    art.save(strip(6, (32, 32), puff), os.path.join(out, "es_miss.png"))
    art.save(strip(6, (146, 34), name_glow), os.path.join(out, "es_name.png"))
    art.save(arrow(), os.path.join(out, "es_arrow.png"))


if __name__ == "__main__":
    main(sys.argv)
