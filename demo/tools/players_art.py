#!/usr/bin/env python3
"""Draws the pictures of the players, new-player and options dialogs: the
check box states, the volume slider's track and knob, the players list's
highlight and gender icons, the small scroll buttons and the edit box's
caret and field.

    players_art.py LIBRARY_DIR"""

import os
import sys

from PIL import Image, ImageDraw

import art

GOLD = (236, 200, 120, 255)
CREAM = (248, 240, 222, 255)
INK = (34, 26, 50, 255)


def check_box(on, hover):
    """One state of the dialogs' 24 by 24 check box."""
    img = Image.new("RGBA", (24, 24), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    fill = (96, 72, 130, 255) if hover else (62, 48, 86, 255)
    d.rounded_rectangle((1, 1, 22, 22), 5, fill=fill, outline=GOLD, width=2)
    if on:
        d.line((6, 12, 10, 17, 18, 6), fill=CREAM, width=3, joint="curve")
    return img


def slider_track():
    """The volume slider's track: a groove 200 by 24, louder to the right."""
    img = Image.new("RGBA", (200, 24), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 8, 199, 15), 4, fill=(30, 22, 40, 255), outline=GOLD, width=1)
    for x in range(10, 200, 20):
        h = 2 + x // 40
        d.line((x, 20, x, 20 + min(h, 3)), fill=(236, 200, 120, 160))
    return img


def slider_knob(state):
    """The knob: normal, under the pointer, dragged."""
    img = Image.new("RGBA", (16, 24), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    body = [(200, 160, 90, 255), (250, 214, 140, 255), (255, 236, 180, 255)][state]
    d.rounded_rectangle((1, 1, 14, 22), 4, fill=body, outline=INK, width=2)
    d.line((5, 8, 5, 16), fill=INK, width=1)
    d.line((10, 8, 10, 16), fill=INK, width=1)
    return img


def highlight():
    """The selected row of the players list."""
    img = art.rounded_panel((220, 22), 6, (236, 200, 120), (196, 150, 80))
    alpha = img.getchannel("A").point(lambda v: v * 110 // 255)
    img.putalpha(alpha)
    return img


def gender_icon(kind):
    """21 by 24 heads: generic, male, female."""
    img = Image.new("RGBA", (21, 24), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    colour = {"generic": (200, 200, 210, 255), "male": (120, 170, 240, 255),
              "female": (240, 140, 180, 255)}[kind]
    d.ellipse((5, 1, 15, 11), fill=colour, outline=INK)
    d.pieslice((1, 12, 19, 34), 180, 360, fill=colour, outline=INK)
    if kind == "female":
        d.polygon([(4, 6), (6, 14), (2, 14)], fill=colour)
        d.polygon([(16, 6), (18, 14), (14, 14)], fill=colour)
    elif kind == "male":
        d.rectangle((5, 1, 15, 3), fill=INK)
    return img


def arrow_button(up, state):
    """The players list's scroll buttons, 28 by 28, four states."""
    top, bottom = [((120, 92, 150), (70, 52, 96)), ((160, 124, 190), (96, 72, 130)),
                   ((70, 52, 96), (120, 92, 150)), ((90, 90, 96), (60, 60, 66))][state]
    img = art.rounded_panel((28, 28), 7, top, bottom, border=GOLD[:3], border_width=2)
    d = ImageDraw.Draw(img)
    pts = [(14, 8), (21, 19), (7, 19)] if up else [(14, 20), (21, 9), (7, 9)]
    d.polygon(pts, fill=CREAM if state != 3 else (150, 150, 150, 255))
    return img


def caret():
    img = Image.new("RGBA", (2, 18), CREAM)
    return img


def edit_field():
    """The name field behind the edit box."""
    return art.rounded_panel((220, 30), 6, (24, 18, 34), (40, 30, 56), border=GOLD[:3],
                             border_width=2)


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    out = argv[1]
    for name, on, hover in [("off", False, False), ("offover", False, True),
                            ("onover", True, True), ("on", True, False)]:
        art.save(check_box(on, hover), os.path.join(out, "players_check_%s.png" % name))
    art.save(slider_track(), os.path.join(out, "players_slider_back.png"))
    for i, name in enumerate(["nob", "nobover", "nobtrack"]):
        art.save(slider_knob(i), os.path.join(out, "players_slider_%s.png" % name))
    art.save(highlight(), os.path.join(out, "players_highlight.png"))
    for kind in ["generic", "male", "female"]:
        art.save(gender_icon(kind), os.path.join(out, "players_icon_%s.png" % kind))
    for up in (True, False):
        for i, state in enumerate(["normal", "hover", "pushed", "disabled"]):
            art.save(arrow_button(up, i),
                     os.path.join(out, "players_%s_%s.png" % ("up" if up else "down", state)))
    art.save(caret(), os.path.join(out, "players_caret.png"))
    art.save(edit_field(), os.path.join(out, "players_field.png"))


if __name__ == "__main__":
    main(sys.argv)
