#!/usr/bin/env python3
"""Draws the pictures of the name entry, the players list and the
high-score table: the three gender icons (21 by 24), the table's up and
down arrow buttons in four states, the edit box's caret and the list's
selection highlight.

    textentry_art.py LIBRARY_DIR"""

import os
import sys

from PIL import Image, ImageDraw

import art

ICON = (21, 24)
ARROW = (40, 40)
STATES = {
    "normal": ((120, 92, 150), (70, 52, 96), (236, 200, 120), (248, 240, 222)),
    "hover": ((160, 124, 190), (96, 72, 130), (255, 226, 160), (255, 250, 235)),
    "pushed": ((70, 52, 96), (120, 92, 150), (236, 200, 120), (236, 224, 200)),
    "disabled": ((90, 90, 96), (60, 60, 66), (130, 130, 136), (150, 150, 156)),
}


def person(colour, skirt):
    """A small figure on a round badge: head, shoulders and, for the
    female icon, a skirt line."""
    img = Image.new("RGBA", ICON, (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((0, 1, 20, 22), fill=colour + (230,), outline=(248, 240, 222, 255))
    d.ellipse((7, 4, 13, 10), fill=(248, 240, 222, 255))
    if skirt:
        d.polygon([(10, 10), (4, 19), (16, 19)], fill=(248, 240, 222, 255))
    else:
        d.rounded_rectangle((5, 11, 15, 19), 3, fill=(248, 240, 222, 255))
    return img


def generic():
    img = Image.new("RGBA", ICON, (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((0, 1, 20, 22), fill=(96, 110, 120, 230), outline=(248, 240, 222, 255))
    d.ellipse((7, 5, 13, 11), fill=(248, 240, 222, 255))
    d.ellipse((5, 12, 15, 19), fill=(248, 240, 222, 255))
    return img


def arrow(state, up):
    top, bottom, border, ink = STATES[state]
    img = art.rounded_panel(ARROW, 8, top, bottom, border=border, border_width=2)
    d = ImageDraw.Draw(img)
    if up:
        d.polygon([(20, 11), (9, 27), (31, 27)], fill=ink + (255,))
    else:
        d.polygon([(20, 29), (9, 13), (31, 13)], fill=ink + (255,))
    return img


def caret():
    img = Image.new("RGBA", (2, 28), (0, 0, 0, 0))
    ImageDraw.Draw(img).rectangle((0, 3, 1, 24), fill=(255, 236, 180, 255))
    return img


def highlight():
    """A soft bar behind the selected row of the players list."""
    img = Image.new("RGBA", (260, 26), (0, 0, 0, 0))
    ImageDraw.Draw(img).rounded_rectangle((0, 1, 259, 24), 6, fill=(236, 200, 120, 90),
                                          outline=(236, 200, 120, 200))
    return img


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    out = argv[1]
    art.save(person((70, 110, 180), False), os.path.join(out, "hs_maleic.png"))
    art.save(person((190, 80, 130), True), os.path.join(out, "hs_femaleic.png"))
    art.save(generic(), os.path.join(out, "hs_genic.png"))
    for state in STATES:
        art.save(arrow(state, True), os.path.join(out, "hs_up_%s.png" % state))
        art.save(arrow(state, False), os.path.join(out, "hs_down_%s.png" % state))
    art.save(caret(), os.path.join(out, "te_caret.png"))
    art.save(highlight(), os.path.join(out, "te_highlight.png"))


if __name__ == "__main__":
    main(sys.argv)
