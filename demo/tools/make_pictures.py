#!/usr/bin/env python3
"""Draws the demo's start-up pictures.

    make_pictures.py LIBRARY_DIR LOOSE_DIR

LIBRARY_DIR receives the pictures packed into the resource library, LOOSE_DIR
the two distributor pictures that lie beside the program."""

import math
import sys

from PIL import Image, ImageDraw

import art

W, H = 800, 600
GOLD = (236, 200, 120)
CREAM = (248, 240, 222)


def outline_polygon(d, centre, radius, sides, rotation, colour, width):
    a0 = math.radians(rotation) - math.pi / 2
    points = [(centre[0] + math.cos(a0 + math.tau * k / sides) * radius,
               centre[1] + math.sin(a0 + math.tau * k / sides) * radius) for k in range(sides)]
    d.line(points + points[:1], fill=colour, width=width, joint="curve")


def intro_notice():
    """Shown third, with the version drawn into its lower right corner."""
    img = art.vertical_gradient((W, H), [(0.0, (18, 22, 44)), (0.6, (34, 28, 58)),
                                         (1.0, (12, 10, 20))]).convert("RGBA")
    img.alpha_composite(art.radial_glow((W, H), (400, 250), 330, (110, 80, 160), 0.55))
    art.stars(img, 140, seed=7, area=(0, 0, W, 330))
    # A ring of small shapes: the kind of objects a player looks for.
    d = ImageDraw.Draw(img)
    for i in range(12):
        a = math.tau * i / 12 - math.pi / 2
        x, y = 400 + math.cos(a) * 150, 250 + math.sin(a) * 150
        c = art.mix((214, 170, 90), (150, 190, 220), (i % 4) / 3)
        s = 13
        kind = i % 4
        if kind == 0:
            d.ellipse([x - s, y - s, x + s, y + s], outline=c + (255,), width=3)
        elif kind == 1:
            outline_polygon(d, (x, y), s + 2, 3, i * 11, c + (255,), 3)
        elif kind == 2:
            d.rounded_rectangle([x - s, y - s, x + s, y + s], 4, outline=c + (255,), width=3)
        else:
            outline_polygon(d, (x, y), s + 2, 5, i * 7, c + (255,), 3)
    art.magnifier(img, (392, 240), 62)
    art.draw_text(img, (400, 440), "A Brimoth Games production", art.font("DejaVuSerif", 30),
                  CREAM + (255,), shadow=((2, 3), (0, 0, 0, 200), 3))
    art.draw_text(img, (400, 482), "Demo data generated for this build of Quorvane",
                  art.font("DejaVuSans", 17), (200, 196, 220, 255))
    d = ImageDraw.Draw(img)
    d.line([250, 462, 550, 462], fill=GOLD + (160,), width=1)
    # The version label is written here at run time: keep the corner calm.
    panel = art.rounded_panel((190, 34), 10, (40, 34, 66), (26, 22, 44), border=GOLD + (120,),
                              border_width=1)
    panel.putalpha(panel.getchannel("A").point(lambda v: v * 3 // 4))
    img.alpha_composite(panel, (600, 552))
    art.vignette(img, 0.5)
    return img


def intro_brimoth():
    """The studio emblem, centred on black; alpha keeps its edge soft."""
    w, h = 440, 300
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    img.alpha_composite(art.radial_glow((w, h), (w // 2, 118), 150, (200, 150, 70), 0.45))
    d = ImageDraw.Draw(img)
    cx, cy = w // 2, 112
    # A moth of two pairs of wings over a diamond.
    for side in (-1, 1):
        upper = [(cx, cy - 6), (cx + side * 96, cy - 62), (cx + side * 118, cy - 8),
                 (cx + side * 70, cy + 16)]
        lower = [(cx, cy + 4), (cx + side * 74, cy + 22), (cx + side * 62, cy + 70),
                 (cx + side * 18, cy + 52)]
        d.polygon(upper, fill=(176, 120, 52, 255), outline=GOLD + (255,))
        d.polygon(lower, fill=(128, 82, 40, 255), outline=GOLD + (255,))
        d.ellipse([cx + side * 72 - 12, cy - 32 - 12, cx + side * 72 + 12, cy - 32 + 12],
                  fill=(250, 226, 160, 255), outline=(90, 56, 24, 255), width=2)
        d.line([cx + side * 4, cy - 30, cx + side * 26, cy - 66], fill=GOLD + (255,), width=3)
    d.ellipse([cx - 9, cy - 34, cx + 9, cy + 58], fill=(64, 40, 22, 255), outline=GOLD + (255,),
              width=2)
    art.draw_text(img, (cx, 222), "BRIMOTH", art.font("DejaVuSerif-Bold", 44), CREAM + (255,),
                  spacing=6, shadow=((2, 3), (0, 0, 0, 220), 3))
    art.draw_text(img, (cx, 266), "G A M E S", art.font("DejaVuSans", 20), GOLD + (255,))
    return img


def intro_title():
    """The title picture, last before the main menu."""
    img = art.vertical_gradient((W, H), [(0.0, (10, 18, 48)), (0.45, (62, 44, 92)),
                                         (0.7, (176, 92, 74)), (1.0, (40, 20, 32))]
                                ).convert("RGBA")
    art.stars(img, 220, seed=11, area=(0, 0, W, 300))
    img.alpha_composite(art.radial_glow((W, H), (560, 390), 210, (255, 190, 110), 0.7))
    art.silhouette_hills(img, 430, 70, (46, 30, 52, 255), seed=3)
    art.silhouette_hills(img, 480, 50, (28, 18, 34, 255), seed=5)
    d = ImageDraw.Draw(img)
    # A manor on the near hill, lit windows.
    d.polygon([(150, 470), (150, 392), (214, 352), (278, 392), (278, 470)], fill=(20, 12, 24))
    d.rectangle([236, 340, 252, 380], fill=(20, 12, 24))
    for wx, wy in [(170, 410), (200, 410), (230, 410), (170, 440), (230, 440)]:
        d.rectangle([wx, wy, wx + 12, wy + 16], fill=(255, 206, 120))
    d.rectangle([200, 440, 214, 470], fill=(90, 54, 30))
    art.draw_text(img, (400, 170), "Quorvane", art.font("DejaVuSerif-Bold", 112), CREAM + (255,),
                  stroke=2, stroke_fill=(92, 52, 30, 255),
                  glow=((255, 200, 120, 200), 14), shadow=((4, 6), (0, 0, 0, 200), 5))
    art.draw_text(img, (400, 262), "Velmarch", art.font("DejaVuSerif-Italic", 38),
                  GOLD + (255,), spacing=4, shadow=((2, 3), (0, 0, 0, 200), 3))
    art.magnifier(img, (640, 300), 34)
    art.vignette(img, 0.45)
    return img


def distributor():
    """The distributor's picture, shown first and centred."""
    w, h = 480, 300
    img = art.vertical_gradient((w, h), [(0.0, (20, 52, 66)), (1.0, (8, 22, 30))]
                                ).convert("RGBA")
    img.alpha_composite(art.radial_glow((w, h), (w // 2, 120), 170, (60, 170, 170), 0.5))
    d = ImageDraw.Draw(img)
    # A parcel with a ribbon: the demo is handed out.
    bx, by, bs = w // 2 - 48, 58, 96
    d.rectangle([bx, by, bx + bs, by + bs], fill=(196, 150, 92), outline=(96, 64, 30), width=3)
    d.rectangle([bx + bs // 2 - 8, by, bx + bs // 2 + 8, by + bs], fill=(176, 40, 48))
    d.rectangle([bx, by + bs // 2 - 8, bx + bs, by + bs // 2 + 8], fill=(176, 40, 48))
    d.ellipse([bx + bs // 2 - 26, by - 22, bx + bs // 2 - 2, by + 4], outline=(176, 40, 48),
              width=6)
    d.ellipse([bx + bs // 2 + 2, by - 22, bx + bs // 2 + 26, by + 4], outline=(176, 40, 48),
              width=6)
    art.draw_text(img, (w // 2, 206), "Demo Edition", art.font("DejaVuSans-Bold", 36),
                  CREAM + (255,), shadow=((2, 2), (0, 0, 0, 200), 3))
    art.draw_text(img, (w // 2, 246), "free to share, made to be replaced",
                  art.font("DejaVuSans-Oblique", 16), (170, 220, 220, 255))
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, w - 1, h - 1], outline=(120, 200, 200), width=2)
    return img


def distributor_link():
    """The main menu's link badge."""
    w, h = 180, 56
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    img.alpha_composite(art.rounded_panel((w, h), 14, (60, 140, 150), (20, 66, 80),
                                          border=(190, 240, 240, 255)))
    d = ImageDraw.Draw(img)
    d.ellipse([12, 14, 40, 42], outline=CREAM + (255,), width=3)
    d.line([20, 28, 34, 28], fill=CREAM + (255,), width=3)
    d.polygon([(30, 22), (37, 28), (30, 34)], fill=CREAM + (255,))
    art.draw_text(img, (110, 22), "More games", art.font("DejaVuSans-Bold", 17),
                  CREAM + (255,), shadow=((1, 1), (0, 0, 0, 200), 1))
    art.draw_text(img, (110, 40), "from our friends", art.font("DejaVuSans", 11),
                  (200, 240, 240, 255))
    return img


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    library, loose = argv[1], argv[2]
    art.save(intro_notice(), f"{library}/intro_notice.jpg")
    art.save(intro_brimoth(), f"{library}/intro_brimoth.png")
    art.save(intro_title(), f"{library}/intro_title.jpg")
    art.save(distributor(), f"{loose}/distributor.jpg")
    art.save(distributor_link(), f"{loose}/distributormm.png")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
