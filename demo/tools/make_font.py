#!/usr/bin/env python3
"""Draws a bitmap font strip from a DejaVu face.

    make_font.py FACE SIZE CHARSET_FILE OUT_PNG OUT_CHARS [--colour R,G,B]
                 [--outline R,G,B,A]

The strip is one row of glyph cells in the order of the character set (a
UTF-8 text file), each cell as wide as the character's advance (widened
where its ink reaches past it; an outline is cut at the cell's edge), with one fully transparent column after
every cell. The font class finds the cells by those columns, so every
column inside a cell carries a pixel of alpha above 4: a faint guide row at
the top of the cell keeps cells whole where the ink has gaps (the quote
marks) or where a side bearing is blank.

OUT_CHARS receives the character set as it was drawn, for the documents
and the data check. The cell height, baseline and space width are printed."""

import math
import sys

from PIL import Image, ImageDraw

import art

GUIDE_ALPHA = 6  # above the font scan's threshold of 4, invisible on screen
TOP_PAD = 2      # room above the ascent for the guide row and accents


def parse_colour(text, count):
    parts = [int(p) for p in text.split(",")]
    if len(parts) != count:
        raise SystemExit(f"colour needs {count} numbers: {text}")
    return tuple(parts)


def main(argv):
    args = argv[1:]
    colour = (255, 255, 255)
    outline = None
    while len(args) > 5:
        flag, value = args[-2], args[-1]
        args = args[:-2]
        if flag == "--colour":
            colour = parse_colour(value, 3)
        elif flag == "--outline":
            outline = parse_colour(value, 4)
        else:
            raise SystemExit(f"unknown option {flag}")
    if len(args) != 5:
        sys.stderr.write(__doc__)
        return 2
    face, size, charset_file, out_png, out_chars = args
    with open(charset_file, encoding="utf-8") as f:
        charset = f.read().rstrip("\n")
    if not charset or len(charset.encode("utf-16-le")) // 2 > 255:
        raise SystemExit("a character set holds 1 to 255 UTF-16 units")
    if len(set(charset)) != len(charset):
        raise SystemExit("a character is listed twice in the character set")

    fnt = art.font(face, int(size))
    ascent, descent = fnt.getmetrics()
    stroke = 1 if outline else 0
    height = TOP_PAD + ascent + descent + stroke * 2 + 1
    baseline_y = TOP_PAD + stroke + ascent  # the baseline's row in the cell

    cells = []
    for ch in charset:
        # The cell follows the glyph's own ink; an outline reaching past the
        # advance is cut there, so outlined text keeps the face's spacing.
        x0, _, x1, _ = fnt.getbbox(ch, anchor="ls")
        advance = int(math.ceil(fnt.getlength(ch)))
        left = min(0, x0)
        right = max(advance, x1)
        w = max(1, right - left)
        cell = Image.new("RGBA", (w, height), colour + (0,))
        d = ImageDraw.Draw(cell)
        d.text((-left, baseline_y), ch, font=fnt, fill=colour + (255,), anchor="ls",
               stroke_width=stroke, stroke_fill=outline)
        guide = Image.new("RGBA", (w, 1), colour + (GUIDE_ALPHA,))
        row = cell.crop((0, 0, w, 1))
        cell.paste(Image.alpha_composite(guide, row), (0, 0))
        cells.append(cell)

    width = sum(c.width + 1 for c in cells)
    strip = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    x = 0
    for cell in cells:
        strip.paste(cell, (x, 0))
        x += cell.width + 1
    art.save(strip, out_png)
    with open(out_chars, "w", encoding="utf-8") as f:
        f.write(charset)
    space = int(round(fnt.getlength(" ")))
    print(f"{out_png}: {len(cells)} glyphs, height {height}, baseline {height - baseline_y}, "
          f"space width {space}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
