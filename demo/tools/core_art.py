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


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    out = argv[1]
    art.save(mainmenu_bg(), os.path.join(out, "mainmenu_bg.jpg"))
    art.save(btn_windowed(), os.path.join(out, "btn_windowed.png"))


if __name__ == "__main__":
    main(sys.argv)
