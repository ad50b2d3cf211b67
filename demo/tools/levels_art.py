#!/usr/bin/env python3
"""Draws the pictures of the main menu's extras, the scene map, the final
level and the level-complete panel.

    levels_art.py LIBRARY_DIR"""

import math
import os
import sys

from PIL import Image, ImageDraw, ImageFilter

import art

W, H = 800, 600
GOLD = (236, 200, 120)
CREAM = (248, 240, 222)
INK = (40, 28, 34)


def glow_rect(size, colour=(255, 214, 130)):
    """A soft rounded highlight for a rectangular menu choice."""
    w, h = size
    mask = Image.new("L", size, 0)
    d = ImageDraw.Draw(mask)
    d.rounded_rectangle((8, 8, w - 9, h - 9), 14, fill=200)
    mask = mask.filter(ImageFilter.GaussianBlur(6))
    layer = Image.new("RGBA", size, colour + (0,))
    layer.putalpha(mask)
    return layer


def icon(kind):
    """A player icon: a head and shoulders in the player's colour."""
    colours = {"generic": (170, 170, 190), "male": (110, 150, 220), "female": (220, 120, 170)}
    img = Image.new("RGBA", (48, 48), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    c = colours[kind]
    d.ellipse((2, 2, 45, 45), fill=(30, 26, 44, 220), outline=GOLD + (255,), width=2)
    d.ellipse((16, 9, 31, 24), fill=c + (255,))
    d.pieslice((10, 24, 37, 50), 180, 360, fill=c + (255,))
    return img


def certified():
    img = Image.new("RGBA", (64, 64), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    points = []
    for i in range(24):
        r = 30 if i % 2 == 0 else 25
        a = math.tau * i / 24
        points.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
    d.polygon(points, fill=(200, 60, 50, 255))
    d.ellipse((12, 12, 51, 51), fill=(230, 90, 70, 255), outline=GOLD + (255,), width=2)
    art.draw_text(img, (32, 33), "QVX", art.font("DejaVuSans-Bold", 12), CREAM + (255,))
    return img


def padlock():
    img = Image.new("RGBA", (40, 48), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.arc((8, 2, 31, 28), 180, 360, fill=(200, 200, 210, 255), width=5)
    d.line((10, 15, 10, 22), fill=(200, 200, 210, 255), width=5)
    d.line((29, 15, 29, 22), fill=(200, 200, 210, 255), width=5)
    d.rounded_rectangle((3, 20, 36, 46), 5, fill=GOLD + (255,), outline=(120, 90, 40, 255), width=2)
    d.ellipse((16, 28, 23, 35), fill=INK + (255,))
    return img


def sliding():
    """The menu's sliding picture: a magnifier over a trail of sparkles."""
    img = Image.new("RGBA", (140, 90), (0, 0, 0, 0))
    art.stars(img, 14, seed=3, area=(0, 30, 80, 80), colour=(255, 236, 180))
    art.magnifier(img, (96, 40), 28)
    return img


def map_bg():
    img = art.vertical_gradient((W, H), [(0.0, (88, 120, 96)), (1.0, (48, 70, 56))]).convert("RGBA")
    d = ImageDraw.Draw(img)
    # Streets of a small town.
    for y in (150, 330, 500):
        d.line((0, y, W, y + 20), fill=(200, 186, 150, 255), width=22)
    for x in (210, 470, 690):
        d.line((x, 0, x - 30, H), fill=(200, 186, 150, 255), width=18)
    for bx, by in ((60, 40), (300, 200), (540, 60), (80, 380), (560, 380), (330, 520)):
        d.rectangle((bx, by, bx + 90, by + 60), fill=(150, 90, 70, 255), outline=INK + (255,))
    art.vignette(img, 0.5)
    return img.convert("RGB")


def pin(hover):
    """A scene button: a round sign with a magnifier."""
    img = Image.new("RGBA", (96, 72), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    fill = (120, 80, 150, 255) if not hover else (160, 110, 190, 255)
    d.rounded_rectangle((4, 4, 91, 67), 18, fill=fill, outline=GOLD + (255,), width=3)
    art.magnifier(img, (44, 34), 16)
    return img


def glow_ring(size, colour):
    w, h = size
    mask = Image.new("L", size, 0)
    d = ImageDraw.Draw(mask)
    d.rounded_rectangle((6, 6, w - 7, h - 7), 22, outline=230, width=8)
    mask = mask.filter(ImageFilter.GaussianBlur(4))
    layer = Image.new("RGBA", size, colour + (0,))
    layer.putalpha(mask)
    return layer


def label_back():
    return art.rounded_panel((110, 24), 10, (40, 30, 50), (24, 18, 30), border=GOLD, border_width=1)


def finale_scene1():
    """The study: a wall with the large clock whose face centre is 292, 203."""
    img = art.vertical_gradient((W, H), [(0.0, (96, 66, 50)), (1.0, (50, 34, 28))]).convert("RGBA")
    d = ImageDraw.Draw(img)
    d.rectangle((0, 430, W, H), fill=(70, 44, 30, 255))
    for x in range(0, W, 40):
        d.line((x, 430, x, H), fill=(58, 36, 24, 255), width=2)
    # The door to the dresser room (its hotspot covers it).
    d.rectangle((20, 200, 119, 419), fill=(90, 56, 36, 255), outline=GOLD + (255,), width=3)
    d.ellipse((96, 305, 106, 315), fill=GOLD + (255,))
    # Counter places of the four hidden marks.
    d.rectangle((520, 120, 720, 300), fill=(60, 40, 30, 255), outline=GOLD + (255,), width=3)
    art.vignette(img, 0.45)
    return img.convert("RGB")


def clock_face():
    """The clock face, 200 by 200 (placed at 192, 103)."""
    img = Image.new("RGBA", (200, 200), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((2, 2, 197, 197), fill=(232, 220, 190, 255), outline=(120, 86, 40, 255), width=6)
    f = art.font("DejaVuSerif-Bold", 16)
    for hour in range(1, 13):
        a = math.radians(90 - hour * 30)
        art.draw_text(img, (100 + 76 * math.cos(a), 100 - 76 * math.sin(a)), str(hour), f,
                      INK + (255,))
    d.ellipse((94, 94, 105, 105), fill=INK + (255,))
    return img


def large_hand():
    """The large hand pointing right at angle 0; its pivot at the left end."""
    img = Image.new("RGBA", (78, 20), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.polygon([(0, 7), (62, 8), (77, 10), (62, 12), (0, 13)], fill=(30, 24, 30, 255))
    d.ellipse((0, 4, 12, 16), fill=(30, 24, 30, 255))
    return img


def opened_drawer():
    """Shown when the clock is solved: a drawer opened below the clock."""
    img = Image.new("RGBA", (160, 70), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 10, 159, 69), fill=(110, 70, 40, 255), outline=GOLD + (255,), width=3)
    d.rectangle((10, 0, 149, 24), fill=(80, 50, 30, 255))
    art.draw_text(img, (80, 45), "?", art.font("DejaVuSans-Bold", 26), CREAM + (255,))
    return img


def mark(n):
    """One of the four marks found in order."""
    img = Image.new("RGBA", (40, 40), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((2, 2, 37, 37), outline=(240, 80, 60, 255), width=4)
    art.draw_text(img, (20, 21), str(n), art.font("DejaVuSans-Bold", 18), (240, 80, 60, 255))
    return img


def finale_scene2():
    """The dresser room."""
    img = art.vertical_gradient((W, H), [(0.0, (70, 60, 90)), (1.0, (36, 30, 46))]).convert("RGBA")
    d = ImageDraw.Draw(img)
    d.rectangle((240, 200, 560, 470), fill=(120, 80, 50, 255), outline=GOLD + (255,), width=4)
    for y in (260, 330, 400):
        d.line((260, y, 540, y), fill=(80, 50, 30, 255), width=4)
        d.ellipse((392, y + 20, 408, y + 36), fill=GOLD + (255,))
    art.vignette(img, 0.45)
    return img


def ticket():
    img = art.rounded_panel((180, 80), 8, (250, 224, 150), (220, 180, 100), border=(140, 60, 40),
                            border_width=3)
    art.draw_text(img, (90, 40), "TICKET", art.font("DejaVuSans-Bold", 24), (140, 60, 40, 255))
    return img


def newspaper():
    img = Image.new("RGBA", (420, 300), (236, 230, 214, 255))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, 419, 299), outline=INK + (255,), width=3)
    art.draw_text(img, (210, 36), "THE QUORVANE TIMES", art.font("DejaVuSerif-Bold", 26),
                  INK + (255,))
    d.line((20, 62, 400, 62), fill=INK + (255,), width=2)
    for y in range(84, 290, 14):
        d.line((24, y, 200, y), fill=(120, 110, 100, 255), width=4)
        d.line((220, y, 396, y), fill=(120, 110, 100, 255), width=4)
    return img


def splash():
    img = Image.new("RGBA", (200, 120), (0, 0, 0, 0))
    img.alpha_composite(art.radial_glow((200, 120), (100, 60), 60, (255, 220, 140), 0.9))
    art.draw_text(img, (100, 60), "\u2605", art.font("DejaVuSans-Bold", 64), GOLD + (255,))
    return img


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    out = argv[1]

    def put(img, name):
        art.save(img, os.path.join(out, name))

    put(glow_rect((220, 60)), "mm_glow_rect.png")
    for kind in ("generic", "male", "female"):
        put(icon(kind), "mm_icon_%s.png" % kind)
    put(certified(), "mm_certified.png")
    put(padlock(), "mm_lock.png")
    put(sliding(), "mm_anim.png")
    put(map_bg(), "map_bg.jpg")
    put(pin(False), "map_pin_normal.png")
    put(pin(True), "map_pin_hover.png")
    put(glow_ring((112, 88), (255, 220, 120)), "map_glow.png")
    put(glow_ring((112, 88), (255, 255, 255)), "map_glow2.png")
    put(label_back(), "map_labelback.png")
    put(finale_scene1(), "finale_scene1.jpg")
    put(clock_face(), "finale_clock.png")
    put(large_hand(), "finale_hand.png")
    put(opened_drawer(), "finale_drawer.png")
    for n in range(1, 5):
        put(mark(n), "finale_mark%d.png" % n)
    put(finale_scene2(), "finale_scene2.png")
    put(ticket(), "finale_ticket.png")
    put(newspaper(), "finale_newspaper.png")
    put(splash(), "win_splash.png")


if __name__ == "__main__":
    main(sys.argv)
