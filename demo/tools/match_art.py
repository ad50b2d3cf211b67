#!/usr/bin/env python3
"""Draws the match game's and the jigsaw's pictures and makes their sounds.

    match_art.py LIBRARY_DIR

Match game: the screen's backdrop, the three face-down tile pictures, 18
tile faces (each its own flat colour at the centre, with a shape), 20 clue
pictures and 20 small clue pictures. Jigsaw: the screen's backdrop, the
board's faint picture and 6 pieces cut from one picture with real alpha
(a small tray picture and a large board picture each, every piece with its
own colour mark near one corner). Sounds: a tile turn, a match, the win."""

import math
import os
import struct
import sys
import wave

from PIL import Image, ImageDraw, ImageFilter

import art

W, H = 800, 600
TILE = 80
FACE_COLOURS = [
    (220, 60, 60), (240, 140, 40), (236, 210, 60), (120, 200, 70), (40, 170, 110),
    (40, 190, 200), (60, 120, 230), (110, 80, 220), (180, 70, 200), (230, 90, 160),
    (150, 100, 60), (240, 240, 240), (90, 90, 90), (200, 170, 120), (100, 150, 40),
    (30, 90, 140), (250, 180, 190), (170, 230, 240),
]
CLUES = 20
CLUE_SIZE = 510
SMALL_CLUE = (240, 180)

# The jigsaw picture: 3 columns by 2 rows of square cells, each piece's
# picture the cell with a margin on every side for the tabs.
CELL = 110
COLS, ROWS = 3, 2
MARGIN = 22
PIECE = CELL + 2 * MARGIN
SMALL_PIECE = 76
# The angle each piece must be turned to (counter-clockwise): its stored
# picture is turned the other way.
TARGET_ANGLES = [0, 90, 180, 270, 0, 90]
MARK_COLOURS = [(255, 40, 40), (40, 220, 40), (40, 80, 255), (255, 220, 0), (255, 0, 255),
                (0, 230, 230)]


def backdrop(top, bottom, glow):
    img = art.vertical_gradient((W, H), [(0.0, top), (1.0, bottom)]).convert("RGBA")
    img.alpha_composite(art.radial_glow((W, H), (475, 300), 380, glow, 0.45))
    art.stars(img, 40, seed=7, area=(200, 0, W, H))
    return img.convert("RGB")


def tile_back(fill, border):
    img = art.rounded_panel((TILE, TILE), 10, fill, tuple(max(0, c - 50) for c in fill),
                            border=border, border_width=3)
    d = ImageDraw.Draw(img)
    d.ellipse((28, 28, 52, 52), outline=border, width=3)
    d.text((40, 40), "?", fill=border, font=art.font("DejaVuSans-Bold", 18), anchor="mm")
    return img


def face(index):
    colour = FACE_COLOURS[index]
    img = art.rounded_panel((TILE, TILE), 10, (250, 246, 236), (214, 206, 190),
                            border=(90, 70, 50), border_width=2)
    d = ImageDraw.Draw(img)
    shape = index % 6
    box = (18, 18, 62, 62)
    if shape == 0:
        d.ellipse(box, fill=colour)
    elif shape == 1:
        d.rectangle(box, fill=colour)
    elif shape == 2:
        d.polygon([(40, 14), (66, 62), (14, 62)], fill=colour)
    elif shape == 3:
        d.polygon([(40, 14), (66, 40), (40, 66), (14, 40)], fill=colour)
    elif shape == 4:
        pts = []
        for k in range(10):
            r = 26 if k % 2 == 0 else 11
            a = math.pi / 2 + k * math.pi / 5
            pts.append((40 + r * math.cos(a), 40 - r * math.sin(a)))
        d.polygon(pts, fill=colour)
    else:
        d.rounded_rectangle((14, 26, 66, 54), 10, fill=colour)
    # The flat colour at the very centre, whatever the shape.
    d.rectangle((34, 34, 46, 46), fill=colour)
    d.text((72, 72), str(index + 1), fill=(90, 70, 50), font=art.font("DejaVuSans-Bold", 10),
           anchor="rb")
    return img


def clue(index, size):
    w, h = size
    hue = FACE_COLOURS[index % len(FACE_COLOURS)]
    img = art.vertical_gradient((w, h), [(0.0, art.mix(hue, (20, 20, 40), 0.6)),
                                         (1.0, art.mix(hue, (250, 240, 220), 0.3))]).convert("RGBA")
    img.alpha_composite(art.radial_glow((w, h), (w // 2, h // 2), min(w, h) // 2,
                                        (255, 240, 200), 0.6))
    d = ImageDraw.Draw(img)
    s = min(w, h)
    d.rounded_rectangle((w // 2 - s // 4, h // 2 - s // 5, w // 2 + s // 4, h // 2 + s // 5),
                        s // 20, fill=(248, 236, 200), outline=(110, 80, 40), width=max(2, s // 80))
    fnt = art.font("DejaVuSans-Bold", max(12, s // 7))
    art.draw_text(img, (w // 2, h // 2 - s // 30), "Clue %d" % (index + 1), fnt, (110, 60, 30))
    small = art.font("DejaVuSans", max(8, s // 18))
    art.draw_text(img, (w // 2, h // 2 + s // 8), "piece of the riddle", small, (110, 60, 30))
    return img


def jigsaw_picture():
    """The whole picture the pieces are cut from, with margins around it."""
    w, h = COLS * CELL, ROWS * CELL
    img = art.vertical_gradient((w, h), [(0.0, (90, 150, 220)), (0.6, (250, 210, 150)),
                                         (1.0, (90, 140, 70))]).convert("RGBA")
    img.alpha_composite(art.radial_glow((w, h), (250, 70), 90, (255, 250, 210), 0.9))
    art.silhouette_hills(img, 160, 25, (60, 110, 60), seed=3)
    d = ImageDraw.Draw(img)
    d.rectangle((40, 120, 110, 200), fill=(170, 60, 50))
    d.polygon([(30, 120), (75, 85), (120, 120)], fill=(110, 40, 40))
    d.rectangle((65, 160, 85, 200), fill=(70, 40, 30))
    art.draw_text(img, (w // 2 + 40, 40), "Quorvane", art.font("DejaVuSerif-Bold", 30),
                  (60, 40, 90))
    framed = Image.new("RGBA", (w + 2 * MARGIN, h + 2 * MARGIN), (0, 0, 0, 0))
    framed.paste(img, (MARGIN, MARGIN))
    return framed


def tab_sides(col, row):
    """+1 a tab out, -1 a blank in, 0 a flat edge; per side (top, right,
    bottom, left). Neighbours fit: one's tab is the other's blank."""
    def vertical(c, r):  # edge between (c, r) and (c + 1, r)
        return 1 if (c + r) % 2 == 0 else -1

    def horizontal(c, r):  # edge between (c, r) and (c, r + 1)
        return 1 if (c + r) % 2 == 1 else -1

    top = -horizontal(col, row - 1) if row > 0 else 0
    bottom = horizontal(col, row) if row < ROWS - 1 else 0
    left = -vertical(col - 1, row) if col > 0 else 0
    right = vertical(col, row) if col < COLS - 1 else 0
    return top, right, bottom, left


def piece_mask(col, row):
    mask = Image.new("L", (PIECE, PIECE), 0)
    d = ImageDraw.Draw(mask)
    x0, y0, x1, y1 = MARGIN, MARGIN, MARGIN + CELL, MARGIN + CELL
    d.rectangle((x0, y0, x1 - 1, y1 - 1), fill=255)
    top, right, bottom, left = tab_sides(col, row)
    r = MARGIN - 4
    cx, cy = (x0 + x1) // 2, (y0 + y1) // 2
    for side, (px, py) in ((top, (cx, y0)), (right, (x1, cy)), (bottom, (cx, y1)),
                           (left, (x0, cy))):
        if side == 0:
            continue
        box = (px - r, py - r, px + r, py + r)
        d.ellipse(box, fill=255 if side > 0 else 0)
    return mask


def pieces():
    picture = jigsaw_picture()
    out = []
    for index in range(COLS * ROWS):
        col, row = index % COLS, index // COLS
        crop = picture.crop((col * CELL, row * CELL, col * CELL + PIECE, row * CELL + PIECE))
        mask = piece_mask(col, row)
        piece = Image.new("RGBA", (PIECE, PIECE), (0, 0, 0, 0))
        piece.paste(crop, (0, 0), mask)
        # Its colour mark near the top-left corner of the cell.
        d = ImageDraw.Draw(piece)
        m = MARGIN + 8
        d.rectangle((m, m, m + 14, m + 14), fill=MARK_COLOURS[index] + (255,),
                    outline=(0, 0, 0, 255))
        edge = mask.filter(ImageFilter.FIND_EDGES)
        outline = Image.new("RGBA", piece.size, (40, 30, 20, 255))
        piece.paste(outline, (0, 0), edge)
        # Stored turned clockwise by the target angle: the game's turn by
        # that angle counter-clockwise sets it right.
        stored = piece.rotate(-TARGET_ANGLES[index], resample=Image.NEAREST)
        small = stored.resize((SMALL_PIECE, SMALL_PIECE), Image.LANCZOS)
        out.append((stored, small))
    return out, picture


def board_picture(picture):
    """The board: the picture faint under a grid, where the pieces go."""
    w, h = COLS * CELL, ROWS * CELL
    img = picture.crop((MARGIN, MARGIN, MARGIN + w, MARGIN + h)).convert("RGBA")
    veil = Image.new("RGBA", (w, h), (30, 24, 40, 190))
    img.alpha_composite(veil)
    d = ImageDraw.Draw(img)
    for c in range(COLS + 1):
        d.line((c * CELL, 0, c * CELL, h), fill=(200, 180, 140, 255), width=1)
    for r in range(ROWS + 1):
        d.line((0, r * CELL, w, r * CELL), fill=(200, 180, 140, 255), width=1)
    d.rectangle((0, 0, w - 1, h - 1), outline=(236, 200, 120, 255), width=3)
    return img


RATE = 44100  # the mixer's own rate: no resampling while playing


def tone(path, parts, volume=0.4):
    """Writes a mono 16-bit WAV of (frequency, seconds) parts with soft ends."""
    samples = []
    for freq, seconds in parts:
        n = int(RATE * seconds)
        for i in range(n):
            t = i / RATE
            env = min(1.0, i / 200.0) * min(1.0, (n - i) / 400.0)
            v = math.sin(math.tau * freq * t) + 0.3 * math.sin(math.tau * 2 * freq * t)
            samples.append(int(max(-1.0, min(1.0, v * volume * env)) * 32000))
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(struct.pack("<%dh" % len(samples), *samples))


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    out = argv[1]
    art.save(backdrop((40, 30, 70), (20, 40, 60), (200, 160, 240)), os.path.join(out, "match_bg.jpg"))
    art.save(tile_back((70, 90, 150), (236, 200, 120)), os.path.join(out, "tile_back.png"))
    art.save(tile_back((110, 140, 210), (255, 236, 170)), os.path.join(out, "tile_highlight.png"))
    art.save(tile_back((200, 120, 60), (255, 240, 200)), os.path.join(out, "tile_select.png"))
    for i in range(len(FACE_COLOURS)):
        art.save(face(i), os.path.join(out, "face_%02d.png" % i))
    for i in range(CLUES):
        art.save(clue(i, (CLUE_SIZE, CLUE_SIZE)).convert("RGB"), os.path.join(out, "clue_%02d.jpg" % i))
        art.save(clue(i, SMALL_CLUE).convert("RGB"), os.path.join(out, "smlclue_%02d.jpg" % i))
    art.save(backdrop((30, 50, 40), (50, 30, 30), (240, 220, 160)), os.path.join(out, "jsw_bg.jpg"))
    made, picture = pieces()
    for i, (large, small) in enumerate(made):
        art.save(large, os.path.join(out, "piece_%d_large.png" % i))
        art.save(small, os.path.join(out, "piece_%d_small.png" % i))
    art.save(board_picture(picture), os.path.join(out, "jsw_board.png"))
    tone(os.path.join(out, "sfx_tile.wav"), [(660, 0.06), (880, 0.05)])
    tone(os.path.join(out, "sfx_matched.wav"), [(523, 0.08), (659, 0.08), (784, 0.16)])
    tone(os.path.join(out, "sfx_levelwin.wav"),
         [(523, 0.12), (659, 0.12), (784, 0.12), (1047, 0.4)])


if __name__ == "__main__":
    main(sys.argv)
