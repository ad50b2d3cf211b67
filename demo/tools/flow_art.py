#!/usr/bin/env python3
"""Draws the check box of the leave-scene dialog in its four states.

    flow_art.py LIBRARY_DIR"""

import os
import sys

from PIL import Image, ImageDraw

import art

SIZE = 24


def check_box(ticked, over):
    """A rounded box, lighter under the pointer, with a tick when on."""
    img = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    fill = (70, 56, 100, 255) if not over else (104, 84, 140, 255)
    border = (236, 200, 120, 255) if not over else (255, 226, 160, 255)
    d.rounded_rectangle((1, 1, SIZE - 2, SIZE - 2), 5, fill=fill, outline=border, width=2)
    if ticked:
        d.line((6, 12, 10, 17, 18, 6), fill=(248, 240, 222, 255), width=3, joint="curve")
    return img


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    out = argv[1]
    for name, ticked, over in (("check_off", False, False), ("check_off_over", False, True),
                               ("check_on", True, False), ("check_on_over", True, True)):
        art.save(check_box(ticked, over), os.path.join(out, name + ".png"))


if __name__ == "__main__":
    main(sys.argv)
