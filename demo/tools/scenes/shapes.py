"""The outlines the scenes' objects are drawn with. Each painter draws into
a clear w x h picture with colour c and keeps to the inside of a one-pixel
margin, so the picture's corners stay clear; what a painter leaves clear is
no part of the object (a click there misses)."""

import math

from PIL import Image, ImageDraw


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


def dark(c):
    return outline(c)


def light(c, by=60):
    return tuple(min(255, v + by) for v in c[:3]) + (255,)


def wrench(d, w, h, c):
    d.line((w // 4, 3 * h // 4, 3 * w // 4, h // 4), fill=c, width=max(4, w // 6))
    r = w // 4
    d.ellipse((w - 2 * r - 2, 1, w - 2, 2 * r + 1), fill=c, outline=dark(c))
    d.rectangle((w - r - 4, 1, w - r + 1, r), fill=(0, 0, 0, 0))
    d.ellipse((1, h - 2 * r - 2, 2 * r + 1, h - 2), fill=c, outline=dark(c))


def screwdriver(d, w, h, c):
    d.rounded_rectangle((w // 4, 1, 3 * w // 4, h // 2), 4, fill=c, outline=dark(c), width=2)
    d.rectangle((w // 2 - 2, h // 2, w // 2 + 2, h - 6), fill=(180, 180, 190, 255))
    d.polygon([(w // 2 - 3, h - 6), (w // 2 + 3, h - 6), (w // 2, h - 2)], fill=(150, 150, 160, 255))


def hammer(d, w, h, c):
    d.rectangle((w // 2 - 3, h // 4, w // 2 + 3, h - 2), fill=(150, 100, 50, 255),
                outline=(90, 60, 30, 255))
    d.rectangle((2, 2, w - 3, h // 4 + 4), fill=c, outline=dark(c), width=2)


def tyre(d, w, h, c):
    d.ellipse((1, 1, w - 2, h - 2), fill=c, outline=dark(c), width=3)
    d.ellipse((w // 4, h // 4, 3 * w // 4, 3 * h // 4), fill=(180, 180, 190, 255),
              outline=dark(c), width=2)
    d.ellipse((w // 2 - 3, h // 2 - 3, w // 2 + 3, h // 2 + 3), fill=dark(c))


def oilcan(d, w, h, c):
    d.rounded_rectangle((2, h // 3, 2 * w // 3, h - 2), 4, fill=c, outline=dark(c), width=2)
    d.polygon([(2 * w // 3, h // 2), (w - 2, 4), (w - 2, 9), (2 * w // 3, h // 2 + 8)],
              fill=c, outline=dark(c))
    d.rectangle((w // 6, h // 3 - 6, w // 2, h // 3), fill=dark(c))


def lightbulb(d, w, h, c):
    d.ellipse((2, 1, w - 3, 2 * h // 3), fill=c, outline=dark(c), width=2)
    d.rectangle((w // 3, 2 * h // 3 - 4, 2 * w // 3, h - 3), fill=(170, 170, 180, 255),
                outline=(100, 100, 110, 255))


def saw(d, w, h, c):
    teeth = [(w // 4 + i * 6, h - 2 if i % 2 else h - 8) for i in range(0, (3 * w // 4 - 2) // 6)]
    d.polygon([(w // 4, 4), (w - 2, h // 3), (w - 2, h - 8)] + teeth[::-1] + [(w // 4, h - 8)],
              fill=(200, 205, 215, 255), outline=(110, 110, 120, 255))
    d.rounded_rectangle((1, 2, w // 4 + 4, h - 6), 5, fill=c, outline=dark(c), width=2)
    d.ellipse((6, h // 3, w // 4 - 2, 2 * h // 3), fill=(0, 0, 0, 0))


def bucket(d, w, h, c):
    d.polygon([(2, h // 4), (w - 3, h // 4), (w - 7, h - 2), (6, h - 2)], fill=c, outline=dark(c))
    d.arc((4, 1, w - 5, h // 2), 180, 360, fill=dark(c), width=3)
    d.ellipse((2, h // 4 - 3, w - 3, h // 4 + 3), fill=dark(c))


def shovel(d, w, h, c):
    d.rectangle((w // 2 - 2, 1, w // 2 + 2, h // 2), fill=(150, 100, 50, 255))
    d.rectangle((w // 2 - 7, 1, w // 2 + 7, 5), fill=(150, 100, 50, 255))
    d.polygon([(2, h // 2), (w - 3, h // 2), (w - 3, 3 * h // 4), (w // 2, h - 2), (2, 3 * h // 4)],
              fill=c, outline=dark(c))


def quill(d, w, h, c):
    d.polygon([(w - 2, 1), (w // 2, h // 2), (3, h - 3), (w // 3, h // 2 + 4), (w - 8, 3)],
              fill=c, outline=dark(c))
    d.line((3, h - 3, w - 4, 3), fill=dark(c), width=2)


def inkpot(d, w, h, c):
    d.rounded_rectangle((2, h // 3, w - 3, h - 2), 6, fill=c, outline=dark(c), width=2)
    d.rectangle((w // 3, 2, 2 * w // 3, h // 3), fill=dark(c))


def globe(d, w, h, c):
    d.ellipse((2, 1, w - 3, h - 10), fill=c, outline=dark(c), width=2)
    d.ellipse((w // 4, h // 5, w // 2, h // 2), fill=(90, 160, 70, 255))
    d.ellipse((w // 2, h // 3, 3 * w // 4, 3 * h // 5), fill=(90, 160, 70, 255))
    d.rectangle((w // 2 - 2, h - 11, w // 2 + 2, h - 6), fill=(120, 80, 40, 255))
    d.rectangle((w // 4, h - 6, 3 * w // 4, h - 2), fill=(120, 80, 40, 255))


def scroll(d, w, h, c):
    d.rectangle((5, 4, w - 6, h - 5), fill=c, outline=dark(c), width=2)
    d.ellipse((1, 1, 9, h - 2), fill=dark(c))
    d.ellipse((w - 10, 1, w - 2, h - 2), fill=dark(c))
    for y in range(h // 3, h - 6, 5):
        d.line((12, y, w - 14, y), fill=(120, 90, 50, 255), width=1)


def lamp(d, w, h, c):
    d.polygon([(w // 4, 2), (3 * w // 4, 2), (w - 3, h // 3), (2, h // 3)], fill=c, outline=dark(c))
    d.rectangle((w // 2 - 2, h // 3, w // 2 + 2, h - 6), fill=(90, 80, 70, 255))
    d.ellipse((w // 5, h - 8, 4 * w // 5, h - 2), fill=(90, 80, 70, 255))


def hourglass(d, w, h, c):
    d.rectangle((2, 1, w - 3, 5), fill=(120, 80, 40, 255))
    d.rectangle((2, h - 6, w - 3, h - 2), fill=(120, 80, 40, 255))
    d.polygon([(5, 6), (w - 6, 6), (w // 2 + 2, h // 2), (w - 6, h - 7), (5, h - 7),
               (w // 2 - 2, h // 2)], fill=(210, 230, 240, 255), outline=dark(c))
    d.polygon([(w // 2 - 1, h // 2), (w // 2 + 1, h // 2), (w - 8, h - 8), (7, h - 8)], fill=c)


def magnifier(d, w, h, c):
    r = 2 * w // 5
    d.line((2 * r - 2, 2 * r - 2, w - 4, h - 4), fill=(90, 60, 30, 255), width=6)
    d.ellipse((1, 1, 2 * r, 2 * r), fill=(190, 220, 240, 255), outline=c, width=4)


def pencil(d, w, h, c):
    d.polygon([(1, h - 2), (6, h - 10), (w - 8, 3), (w - 2, 8), (10, h - 5)], fill=c, outline=dark(c))
    d.polygon([(1, h - 2), (6, h - 10), (10, h - 5)], fill=(240, 210, 160, 255))


def envelope(d, w, h, c):
    d.rectangle((1, 2, w - 2, h - 3), fill=c, outline=dark(c), width=2)
    d.line((1, 2, w // 2, h // 2 + 2, w - 2, 2), fill=dark(c), width=2)
    d.ellipse((w // 2 - 4, h // 2 - 2, w // 2 + 4, h // 2 + 6), fill=(190, 30, 30, 255))


def flower(d, w, h, c):
    d.line((w // 2, h // 2, w // 2, h - 2), fill=(50, 130, 40, 255), width=3)
    r = w // 5
    cx, cy = w // 2, h // 3 + 1
    for i in range(6):
        a = i * math.pi / 3
        px, py = cx + int(r * 1.2 * math.cos(a)), cy + int(r * 1.2 * math.sin(a))
        d.ellipse((px - r, py - r, px + r, py + r), fill=c)
    d.ellipse((cx - r + 2, cy - r + 2, cx + r - 2, cy + r - 2), fill=(250, 210, 40, 255))


def wateringcan(d, w, h, c):
    d.rounded_rectangle((w // 4, h // 3, 3 * w // 4, h - 2), 5, fill=c, outline=dark(c), width=2)
    d.polygon([(3 * w // 4, h // 2), (w - 2, h // 5), (w - 2, h // 5 + 6), (3 * w // 4, h // 2 + 8)],
              fill=c, outline=dark(c))
    d.arc((2, h // 4, w // 4 + 8, 3 * h // 4), 90, 270, fill=dark(c), width=4)


def bird(d, w, h, c):
    d.ellipse((2, h // 4, 3 * w // 4, h - 3), fill=c, outline=dark(c), width=2)
    d.ellipse((w // 2, 2, w - 6, h // 2 + 2), fill=c, outline=dark(c), width=2)
    d.polygon([(w - 7, h // 4), (w - 2, h // 4 + 3), (w - 7, h // 4 + 6)], fill=(240, 170, 30, 255))
    d.ellipse((3 * w // 4 - 2, h // 4 - 1, 3 * w // 4 + 2, h // 4 + 3), fill=(20, 20, 20, 255))


def butterfly(d, w, h, c):
    d.ellipse((1, 1, w // 2, h // 2 + 2), fill=c, outline=dark(c), width=2)
    d.ellipse((w // 2 - 1, 1, w - 2, h // 2 + 2), fill=c, outline=dark(c), width=2)
    d.ellipse((4, h // 2 - 2, w // 2, h - 2), fill=light(c), outline=dark(c), width=2)
    d.ellipse((w // 2 - 1, h // 2 - 2, w - 5, h - 2), fill=light(c), outline=dark(c), width=2)
    d.rectangle((w // 2 - 2, 3, w // 2 + 1, h - 3), fill=(40, 30, 30, 255))


def ball(d, w, h, c):
    d.ellipse((1, 1, w - 2, h - 2), fill=c, outline=dark(c), width=2)
    d.arc((-w // 3, 2, w // 2, h - 3), -60, 60, fill=(250, 250, 250, 255), width=3)
    d.arc((w // 2, 2, w + w // 3, h - 3), 120, 240, fill=(250, 250, 250, 255), width=3)


def leaf(d, w, h, c):
    d.polygon([(2, h - 2), (w // 5, h // 3), (w // 2, 3), (w - 2, 2), (w - 4, h // 2),
               (2 * w // 3, 4 * h // 5)], fill=c, outline=dark(c))
    d.line((2, h - 2, w - 5, 4), fill=dark(c), width=2)


def mushroom(d, w, h, c):
    d.rectangle((w // 3, h // 2 - 2, 2 * w // 3, h - 2), fill=(240, 230, 210, 255),
                outline=(160, 150, 130, 255))
    d.pieslice((1, 2, w - 2, h), 180, 360, fill=c, outline=dark(c), width=2)
    for fx, fy in ((w // 4, h // 4), (w // 2, h // 6), (2 * w // 3, h // 3)):
        d.ellipse((fx - 3, fy - 2, fx + 3, fy + 3), fill=(250, 250, 250, 255))


def kite(d, w, h, c):
    d.polygon([(w // 2, 1), (w - 2, h // 3), (w // 2, 3 * h // 4), (1, h // 3)],
              fill=c, outline=dark(c))
    d.line((w // 2, 1, w // 2, 3 * h // 4), fill=dark(c), width=2)
    d.line((1, h // 3, w - 2, h // 3), fill=dark(c), width=2)
    d.line((w // 2, 3 * h // 4, w // 2 - 4, h - 2), fill=dark(c), width=2)


def snail(d, w, h, c):
    d.rounded_rectangle((1, h - 10, w - 2, h - 2), 4, fill=(170, 150, 110, 255),
                        outline=(110, 95, 70, 255))
    d.ellipse((w // 5, 1, 4 * w // 5, h - 6), fill=c, outline=dark(c), width=2)
    d.arc((w // 5 + 6, 7, 4 * w // 5 - 6, h - 12), 0, 300, fill=dark(c), width=2)
    d.line((w - 6, h - 10, w - 4, h // 3), fill=(110, 95, 70, 255), width=2)


def bone(d, w, h, c):
    d.rectangle((h // 3, h // 3, w - h // 3, 2 * h // 3), fill=c, outline=dark(c))
    r = h // 4
    for cx in (r + 2, w - r - 3):
        for cy in (r + 1, h - r - 2):
            d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=c, outline=dark(c))
