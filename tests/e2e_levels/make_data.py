#!/usr/bin/env python3
"""Writes the pictures of the levels end-to-end test: solid rectangles and
font strips.

    make_data.py OUT_DIR SPEC ...

A SPEC NAME:WIDTHxHEIGHT:RRGGBB is a solid picture; NAME:glyphsNxHEIGHT:RRGGBB
is a font strip of N solid glyphs, 5 pixels wide, with a clear column
before each."""

import os
import sys

from PIL import Image

GLYPH_WIDTH = 5


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    for spec in argv[2:]:
        name, size, colour = spec.split(":")
        rgb = tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))
        if size.startswith("glyphs"):
            count, h = (int(v) for v in size[len("glyphs"):].split("x"))
            picture = Image.new("RGBA", (count * (GLYPH_WIDTH + 1) + 1, h), (0, 0, 0, 0))
            for g in range(count):
                left = 1 + g * (GLYPH_WIDTH + 1)
                picture.paste(rgb + (255,), (left, 0, left + GLYPH_WIDTH, h))
        else:
            w, h = (int(v) for v in size.split("x"))
            picture = Image.new("RGBA", (w, h), rgb + (255,))
        picture.save(os.path.join(out, name))


if __name__ == "__main__":
    main(sys.argv)
