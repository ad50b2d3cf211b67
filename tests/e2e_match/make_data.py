#!/usr/bin/env python3
"""Draws the flat pictures of the match and jigsaw end-to-end test.

    make_data.py OUT_DIR"""

import os
import sys

from PIL import Image

PICTURES = {
    "back.png": ((80, 80), (0xC0, 0x00, 0xC0)),
    "face.png": ((80, 80), (0x00, 0xC0, 0xC0)),
    "ok.png": ((100, 40), (0xE0, 0xE0, 0x00)),
    "clue.png": ((520, 520), (0x40, 0x40, 0x40)),
    "small.png": ((100, 80), (0x80, 0x60, 0x40)),
    "piece_small.png": ((40, 30), (0x20, 0xD0, 0x20)),
    "piece_large.png": ((80, 60), (0x20, 0xD0, 0x20)),
}


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    os.makedirs(argv[1], exist_ok=True)
    for name, (size, colour) in PICTURES.items():
        img = Image.new("RGBA", size, colour + (255,))
        if name.startswith("piece_"):
            # A transparent corner: a press there does not lift the piece.
            img.paste((0, 0, 0, 0), (0, 0, size[0] // 4, size[1] // 4))
        img.save(os.path.join(argv[1], name))


if __name__ == "__main__":
    main(sys.argv)
