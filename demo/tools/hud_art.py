#!/usr/bin/env python3
"""Draws the side panel's pictures and synthesises its sounds.

    hud_art.py LIBRARY_DIR

Pictures: the panel's backdrop, its button faces, the key bar (empty and
full, 111 pixels), the small key, the key and rank animations (frame strips),
the match-game picture shown beside the match help texts and the pause
screen's panel. Sounds: rank up, key bonus, padlock, the miss penalty and
the three time-warning specials."""

import math
import os
import sys

from PIL import Image, ImageDraw

import art
import make_sounds as ms

PANEL = (200, 600)
BUTTON = (180, 28)
BAR = (111, 12)


def pda_bg():
    """A leather-bound notebook standing at the left of the screen."""
    w, h = PANEL
    img = art.vertical_gradient(PANEL, [(0.0, (70, 44, 40)), (0.5, (52, 32, 30)),
                                        (1.0, (36, 22, 22))]).convert("RGBA")
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, w - 1, h - 1), outline=(180, 140, 90), width=3)
    d.rectangle((8, 8, w - 9, h - 9), outline=(120, 90, 60), width=1)
    # Page areas for the clock, the score and the help text.
    for box in ((12, 12, w - 13, 74), (12, 430, w - 13, 522)):
        d.rounded_rectangle(box, 8, fill=(92, 64, 54, 255), outline=(200, 170, 120), width=1)
    for y in range(101, 300, 22):
        d.line((18, y, w - 19, y), fill=(110, 80, 56, 255))
    return img


def pda_button(state):
    """One face of the panel's buttons."""
    top, bottom, border = {
        "normal": ((122, 84, 60), (78, 50, 38), (220, 180, 120)),
        "hover": ((160, 116, 80), (104, 70, 50), (255, 220, 150)),
        "pushed": ((78, 50, 38), (122, 84, 60), (220, 180, 120)),
        "disabled": ((90, 84, 80), (64, 60, 58), (130, 124, 120)),
    }[state]
    return art.rounded_panel(BUTTON, 8, top, bottom, border=border, border_width=2)


def key_bar(full):
    """The key bar: an empty groove, or filled with gold."""
    if full:
        return art.rounded_panel(BAR, 5, (255, 226, 120), (196, 140, 40), border=(120, 80, 20),
                                 border_width=1)
    return art.rounded_panel(BAR, 5, (30, 22, 20), (60, 44, 36), border=(150, 120, 80),
                             border_width=1)


def draw_key(d, cx, cy, scale, colour, angle=0.0):
    """A key lying on its side: a ring, a shaft and two teeth."""
    ca, sa = math.cos(angle), math.sin(angle)

    def p(x, y):
        return (cx + (x * ca - y * sa) * scale, cy + (x * sa + y * ca) * scale)

    r = 4.0 * scale
    ring = p(-5, 0)
    d.ellipse((ring[0] - r, ring[1] - r, ring[0] + r, ring[1] + r), outline=colour,
              width=max(1, int(2 * scale)))
    d.line([p(-1, 0), p(8, 0)], fill=colour, width=max(1, int(2 * scale)))
    d.line([p(6, 0), p(6, 3)], fill=colour, width=max(1, int(2 * scale)))
    d.line([p(8, 0), p(8, 3)], fill=colour, width=max(1, int(2 * scale)))


def small_key():
    img = Image.new("RGBA", (24, 24), (0, 0, 0, 0))
    draw_key(ImageDraw.Draw(img), 12, 12, 1.1, (250, 210, 90, 255))
    return img


def key_animation(frames=8, size=48):
    """The picked key spinning and glowing, one frame per cell."""
    strip = Image.new("RGBA", (size * frames, size), (0, 0, 0, 0))
    for i in range(frames):
        cell = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        t = i / (frames - 1)
        glow = art.radial_glow((size, size), (size // 2, size // 2), size // 2,
                               (255, 230, 140), 0.3 + 0.5 * math.sin(t * math.pi))
        cell.alpha_composite(glow)
        draw_key(ImageDraw.Draw(cell), size / 2, size / 2, 2.0, (250, 210, 90, 255),
                 angle=t * math.tau)
        strip.alpha_composite(cell, (i * size, 0))
    return strip


def rank_animation(frames=6, size=64):
    """A rosette that unfolds; the last frame is the whole badge."""
    strip = Image.new("RGBA", (size * frames, size), (0, 0, 0, 0))
    c = size / 2
    for i in range(frames):
        cell = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        d = ImageDraw.Draw(cell)
        t = (i + 1) / frames
        petals = 12
        for k in range(petals):
            a = k / petals * math.tau
            r = 26 * t
            x, y = c + math.cos(a) * r * 0.7, c + math.sin(a) * r * 0.7
            d.ellipse((x - 7 * t, y - 7 * t, x + 7 * t, y + 7 * t), fill=(200, 60, 60, 230))
        d.ellipse((c - 14 * t, c - 14 * t, c + 14 * t, c + 14 * t), fill=(250, 210, 90, 255),
                  outline=(140, 90, 30, 255), width=2)
        strip.alpha_composite(cell, (i * size, 0))
    return strip


def match_empty():
    """Two small face-down tiles, shown with the match-game help texts."""
    img = Image.new("RGBA", (170, 40), (0, 0, 0, 0))
    for x in (48, 92):
        tile = art.rounded_panel((30, 38), 5, (96, 120, 170), (54, 70, 110),
                                 border=(236, 200, 120), border_width=2)
        ImageDraw.Draw(tile).text((9, 8), "?", fill=(250, 240, 220, 255),
                                  font=art.font("DejaVuSans-Bold", 16))
        img.alpha_composite(tile, (x, 1))
    return img


def pause_panel():
    """The pause screen's card: a paused clock face."""
    img = art.rounded_panel((360, 160), 16, (62, 48, 86), (34, 26, 50), border=(236, 200, 120),
                            border_width=3)
    d = ImageDraw.Draw(img)
    d.ellipse((24, 36, 112, 124), outline=(236, 200, 120), width=4)
    d.rectangle((52, 60, 62, 100), fill=(250, 240, 222))
    d.rectangle((74, 60, 84, 100), fill=(250, 240, 222))
    return img


def sfx_rankup():
    buf = ms.silence(1.1)
    for i, n in enumerate(["G5", "C6", "E6", "G6", "C7"]):
        ms.add_tone(buf, i * 0.09, 1.0 - i * 0.09, ms.note(n), 0.3, partials=ms.BELL,
                    attack=0.003, decay=0.25, release=0.12)
    return buf


def sfx_keybonus():
    buf = ms.silence(0.6)
    for i, n in enumerate(["E6", "B6"]):
        ms.add_tone(buf, i * 0.1, 0.5, ms.note(n), 0.35, partials=ms.BELL, attack=0.002,
                    decay=0.15, release=0.1)
    return buf


def sfx_padlock():
    buf = ms.silence(0.5)
    ms.add_noise(buf, 0.0, 0.05, 0.6, seed=7, decay=0.01)
    ms.add_tone(buf, 0.0, 0.12, 420, 0.4, partials=ms.PLUCK, attack=0.001, decay=0.03,
                release=0.02)
    ms.add_noise(buf, 0.18, 0.05, 0.7, seed=8, decay=0.008)
    ms.add_tone(buf, 0.18, 0.3, 880, 0.35, partials=ms.BELL, attack=0.001, decay=0.08,
                release=0.05)
    return buf


def sfx_penalty():
    buf = ms.silence(0.45)
    odd = tuple((k, 1.0 / k) for k in (1, 3, 5))
    for i, f in enumerate((330, 247)):
        ms.add_tone(buf, i * 0.15, 0.28, f, 0.45, partials=odd, attack=0.004, decay=0.12,
                    release=0.06)
    return buf


def sfx_warning(beeps, freq):
    buf = ms.silence(0.25 * beeps + 0.2)
    for i in range(beeps):
        ms.add_tone(buf, i * 0.25, 0.16, freq, 0.4, partials=ms.WARM, attack=0.003,
                    decay=0.08, release=0.04)
    return buf


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    out = argv[1]
    art.save(pda_bg(), os.path.join(out, "pda_bg.png"))
    for state in ("normal", "hover", "pushed", "disabled"):
        art.save(pda_button(state), os.path.join(out, "pda_btn_%s.png" % state))
    art.save(key_bar(False), os.path.join(out, "pda_keybar.png"))
    art.save(key_bar(True), os.path.join(out, "pda_keyfull.png"))
    art.save(small_key(), os.path.join(out, "pda_smallkey.png"))
    art.save(key_animation(), os.path.join(out, "pda_animkey.png"))
    art.save(rank_animation(), os.path.join(out, "pda_animrank.png"))
    art.save(match_empty(), os.path.join(out, "pda_matchempty.png"))
    art.save(pause_panel(), os.path.join(out, "pause_panel.png"))
    sounds = {
        "sfx_rankup.wav": sfx_rankup(),
        "sfx_keybonus.wav": sfx_keybonus(),
        "sfx_padlock.wav": sfx_padlock(),
        "sfx_penalty.wav": sfx_penalty(),
        "sfx_warn1.wav": sfx_warning(1, 880),
        "sfx_warn2.wav": sfx_warning(2, 988),
        "sfx_warn4.wav": sfx_warning(4, 1175),
    }
    for name, buf in sounds.items():
        ms.write(os.path.join(out, name), buf)


if __name__ == "__main__":
    main(sys.argv)
