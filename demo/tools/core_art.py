#!/usr/bin/env python3
"""Draws the environment's shared pictures.

    core_art.py LIBRARY_DIR"""

import os
import sys

from PIL import Image, ImageDraw

import art

W, H = 800, 600


def mainmenu_bg():
    """The main menu's backdrop: a dusk sky over a row of roofs."""
    img = art.vertical_gradient((W, H), [(0.0, (28, 40, 78)), (0.55, (96, 70, 110)),
                                         (1.0, (40, 26, 34))]).convert("RGBA")
    img.alpha_composite(art.radial_glow((W, H), (560, 200), 260, (250, 200, 140), 0.5))
    art.stars(img, 90, seed=11, area=(0, 0, W, 260))
    art.silhouette_hills(img, 470, 40, (30, 22, 30), seed=5)
    return img.convert("RGB")


def btn_windowed():
    """A small window frame: back to windowed mode."""
    img = Image.new("RGBA", (24, 24), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((1, 1, 22, 22), 4, fill=(30, 34, 52, 230), outline=(236, 200, 120, 255),
                        width=2)
    d.rectangle((6, 7, 17, 16), outline=(248, 240, 222, 255), width=2)
    d.line((6, 9, 17, 9), fill=(248, 240, 222, 255), width=2)
    return img


FRAME_NAMES = ["tleft", "tmid", "tright", "left", "mid", "right", "bleft", "bmid", "bright"]
EDGE = 16


def dialog_frame():
    """The nine pieces of the dialog background, cut from one panel."""
    size = EDGE * 3
    panel = art.rounded_panel((size, size), 12, (62, 48, 86), (34, 26, 50),
                              border=(236, 200, 120), border_width=3)
    pieces = {}
    for row in range(3):
        for col in range(3):
            box = (col * EDGE, row * EDGE, (col + 1) * EDGE, (row + 1) * EDGE)
            pieces[FRAME_NAMES[row * 3 + col]] = panel.crop(box)
    return pieces


BUTTON = (150, 36)


def button(top, bottom, border):
    """One state of the shared dialog button."""
    return art.rounded_panel(BUTTON, 10, top, bottom, border=border, border_width=2)


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    out = argv[1]
    art.save(mainmenu_bg(), os.path.join(out, "mainmenu_bg.jpg"))
    art.save(btn_windowed(), os.path.join(out, "btn_windowed.png"))
    for name, piece in dialog_frame().items():
        art.save(piece, os.path.join(out, "diag_%s.png" % name))
    art.save(button((120, 92, 150), (70, 52, 96), (236, 200, 120)), os.path.join(out, "btn_normal.png"))
    art.save(button((160, 124, 190), (96, 72, 130), (255, 226, 160)), os.path.join(out, "btn_hover.png"))
    art.save(button((70, 52, 96), (120, 92, 150), (236, 200, 120)), os.path.join(out, "btn_pushed.png"))
    art.save(button((90, 90, 96), (60, 60, 66), (130, 130, 136)), os.path.join(out, "btn_disabled.png"))


if __name__ == "__main__":
    main(sys.argv)
