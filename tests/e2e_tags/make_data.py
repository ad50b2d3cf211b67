#!/usr/bin/env python3
"""Makes the images and sounds of the tag end-to-end test into a folder.

Solid textures have one colour each, so the test can tell on the screen
which texture was drawn where; the font strip holds white glyphs for "H"
and "I" on a transparent ground.
"""
import math
import os
import struct
import sys
import wave

from PIL import Image

SOLIDS = {
    # name: (width, height, colour)
    "button_normal.png": (80, 30, (200, 0, 0)),
    "button_hover.png": (80, 30, (0, 200, 0)),
    "button_pushed.png": (80, 30, (0, 0, 200)),
    "box_off.png": (20, 20, (0, 0, 255)),
    "box_on.png": (20, 20, (255, 255, 255)),
    "track.png": (120, 10, (255, 255, 0)),
    "knob.png": (10, 20, (255, 0, 255)),
    "picture.png": (40, 40, (0, 255, 255)),
    "pointer.png": (16, 16, (255, 128, 0)),
}

# Glyph runs of the font strip: (first column, width); the rest stays clear.
GLYPHS = [(1, 8), (11, 3)]
STRIP = (16, 16)


def write_wav(path, frames, rate=22050, hz=660.0):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(b"".join(
            struct.pack("<h", int(6000 * math.sin(2 * math.pi * hz * i / rate)))
            for i in range(frames)))


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, (w, h, colour) in SOLIDS.items():
        Image.new("RGB", (w, h), colour).save(os.path.join(folder, name))
    strip = Image.new("RGBA", STRIP, (0, 0, 0, 0))
    for first, width in GLYPHS:
        for x in range(first, first + width):
            for y in range(STRIP[1]):
                strip.putpixel((x, y), (255, 255, 255, 255))
    strip.save(os.path.join(folder, "font.png"))
    write_wav(os.path.join(folder, "click.wav"), 1100)
    write_wav(os.path.join(folder, "music.wav"), 22050, hz=220.0)


if __name__ == "__main__":
    main()
