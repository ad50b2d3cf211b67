#!/usr/bin/env python3
"""Writes the solid pictures of the levels end-to-end test.

    make_data.py OUT_DIR NAME:WIDTHxHEIGHT:RRGGBB ..."""

import os
import sys

from PIL import Image


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    for spec in argv[2:]:
        name, size, colour = spec.split(":")
        w, h = (int(v) for v in size.split("x"))
        rgb = tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))
        Image.new("RGBA", (w, h), rgb + (255,)).save(os.path.join(out, name))


if __name__ == "__main__":
    main(sys.argv)
