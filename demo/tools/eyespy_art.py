#!/usr/bin/env python3
"""Draws the eye-spy scenes and writes their documents and layout files.

    eyespy_art.py LIBRARY_DIR LAYOUT_DIR
    eyespy_art.py --list packed|layouts LIBRARY_DIR LAYOUT_DIR

Each scene comes from the one table in scenes/<name>.py: its room painter,
its key's place and turn, and its sets in playlist order, each with its
item-name key and its objects (id, outline painter, colour, place and size
in screen coordinates). From that table the scene is drawn whole, every
object is cut out of it with real alpha (opaque inside its outline, clear
outside, so a hit is pixel-exact) and the room without the objects is the
backdrop. Into LIBRARY_DIR (packed) go the pictures and scene_<name>.qvl;
into LAYOUT_DIR (not packed) goes scene_<name>.layout: every object's
rectangle and a click point opaque in that object and in nothing else of the
scene. The build fails when an object leaves the backdrop or lies under the
side panel, a corner of an object's rectangle is opaque, an object has no
such point, or a key is not in text/scene_<name>.txt (with one item name
per picture of its set). The key, effect strips and tutorial arrow are
shared by every scene. --list prints the files a run writes, one a line."""

import math
import os
import random
import sys

from PIL import Image, ImageDraw

import art
from scenes import backyard, bar, cafe, garage, library

HERE = os.path.dirname(os.path.abspath(__file__))
TEXT_DIR = os.path.join(HERE, "..", "text")
CHARSET = os.path.join(HERE, "..", "fonts", "latin.charset")

SCENES = {"cafe": cafe.SCENE, "bar": bar.SCENE, "garage": garage.SCENE,
          "library": library.SCENE, "backyard": backyard.SCENE}

# The backdrop fills the screen right of the side panel; the area takes
# clicks only on it.
BG_X, BG_Y, BG_W, BG_H = 150, 0, 650, 600
# The side panel (200 wide) stands over the backdrop's left edge: nothing to
# find lies under it.
PANEL_RIGHT = 200

# The item list's fonts, big to small, as parts/eyespy.cmake draws them
# (face, size, outlined); the set reader finds them by these ids.
FONTS = [("fnt_pdadobjects01", "DejaVuSans-Bold", 15, True),
         ("fnt_pdadobjects02", "DejaVuSans-Bold", 13, True),
         ("fnt_pdadobjects03", "DejaVuSans-Bold", 11, True)]

# Where a set stands in the item list; the playlist moves it down.
SET_BOX = 'x="2" y="0" w="146" h="34"'

SHARED = ["es_key.png", "es_hint.png", "es_found.png", "es_miss.png", "es_name.png",
          "es_arrow.png"]


def sprite(painter, colour, w, h):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    painter(ImageDraw.Draw(img), w, h, colour)
    return img


def key_picture():
    """A golden key, 40 by 20, its corners clear."""
    img = Image.new("RGBA", (40, 20), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    gold, dark = (236, 196, 70, 255), (150, 110, 30, 255)
    d.ellipse((1, 2, 16, 17), fill=gold, outline=dark, width=2)
    d.ellipse((6, 7, 11, 12), fill=(0, 0, 0, 0))
    d.rectangle((15, 8, 38, 12), fill=gold, outline=dark)
    d.rectangle((28, 12, 31, 17), fill=gold)
    d.rectangle((34, 12, 37, 16), fill=gold)
    return img


def strip(frames, size, painter):
    """An animation: frames cells of size side by side."""
    w, h = size
    img = Image.new("RGBA", (w * frames, h), (0, 0, 0, 0))
    for i in range(frames):
        cell = Image.new("RGBA", size, (0, 0, 0, 0))
        painter(ImageDraw.Draw(cell), w, h, i / max(1, frames - 1))
        img.alpha_composite(cell, (i * w, 0))
    return img


def hint_ring(d, w, h, t):
    r = 6 + t * (w / 2 - 8)
    a = int(255 * (1 - 0.6 * t))
    d.ellipse((w / 2 - r, h / 2 - r, w / 2 + r, h / 2 + r), outline=(255, 240, 120, a), width=4)


def sparkle(d, w, h, t):
    r = 4 + t * (w / 2 - 6)
    a = int(255 * (1 - t * 0.8))
    for i in range(8):
        ang = i * math.pi / 4
        d.line((w / 2, h / 2, w / 2 + r * math.cos(ang), h / 2 + r * math.sin(ang)),
               fill=(255, 255, 210, a), width=3)


def puff(d, w, h, t):
    a = int(230 * (1 - t * 0.8))
    m = 4 + t * 4
    d.line((m, m, w - m, h - m), fill=(230, 60, 50, a), width=5)
    d.line((w - m, m, m, h - m), fill=(230, 60, 50, a), width=5)


def name_glow(d, w, h, t):
    a = int(200 * (1 - t))
    d.rounded_rectangle((1, 1, w - 2, h - 2), 10, outline=(255, 230, 140, a), width=3)
    x = int(t * (w - 20))
    d.rectangle((x, 4, x + 16, h - 5), fill=(255, 250, 220, a // 2))


def arrow():
    """The tutorial arrow, pointing left at the item list."""
    img = Image.new("RGBA", (44, 30), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.polygon([(1, 15), (18, 1), (18, 9), (42, 9), (42, 21), (18, 21), (18, 29)],
              fill=(255, 210, 60, 255), outline=(140, 90, 20, 255))
    return img


def objects_of(scene):
    return [o for _, objs in SCENES[scene]["sets"] for o in objs]


def packed_files(scene):
    return (["scene_%s.qvl" % scene, "scene_%s_bg.jpg" % scene]
            + [o[0] + ".png" for o in objects_of(scene)])


def font_metrics(face, size, outlined):
    """Baseline and space width as tools/make_font.py draws the strip."""
    fnt = art.font(face, size)
    _, descent = fnt.getmetrics()
    stroke = 1 if outlined else 0
    return descent + stroke + 1, int(round(fnt.getlength(" ")))


def xml_escape(text):
    return (text.replace("&", "&amp;").replace('"', "&quot;").replace("<", "&lt;")
            .replace(">", "&gt;"))


def read_strings(scene):
    """The keys of the scene's own string table, with their texts."""
    table = {}
    path = os.path.join(TEXT_DIR, "scene_%s.txt" % scene)
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("//") or "=" not in line:
                continue
            key, text = line.split("=", 1)
            table[key.strip()] = text.strip().strip('"')
    return table


def cut(picture):
    """Alpha made 0 or 255: a pixel is part of the object or it is not."""
    alpha = picture.getchannel("A").point(lambda v: 255 if v > 0 else 0)
    out = Image.new("RGBA", picture.size, (0, 0, 0, 0))
    out.paste(picture.convert("RGB"), (0, 0), alpha)
    return out


def opaque_pixels(picture, x, y):
    """The screen points where the picture placed at x, y is opaque."""
    px = picture.getchannel("A").load()
    w, h = picture.size
    return {(x + i, y + j) for j in range(h) for i in range(w) if px[i, j] > 0}


def click_point(name, own, cover):
    """The point of own covered by nothing else nearest own's middle,
    preferring points whose eight neighbours are own as well."""
    alone = [p for p in own if cover[p] == 1]
    if not alone:
        sys.exit("%s: every opaque pixel is covered by another object" % name)
    inner = [p for p in alone
             if all((p[0] + dx, p[1] + dy) in own for dx in (-1, 0, 1) for dy in (-1, 0, 1))]
    pool = inner or alone
    cx = sum(p[0] for p in own) / len(own)
    cy = sum(p[1] for p in own) / len(own)
    return min(pool, key=lambda p: ((p[0] - cx) ** 2 + (p[1] - cy) ** 2, p[1], p[0]))


def check_rect(name, x, y, w, h, cover):
    if x < BG_X or y < BG_Y or x + w > BG_X + BG_W or y + h > BG_Y + BG_H:
        sys.exit("%s: %d,%d %dx%d leaves the backdrop" % (name, x, y, w, h))
    if x < PANEL_RIGHT:
        sys.exit("%s: %d,%d lies under the side panel" % (name, x, y))
    for corner in ((x, y), (x + w - 1, y), (x, y + h - 1), (x + w - 1, y + h - 1)):
        if cover.get(corner, 0):
            sys.exit("%s: the corner %d,%d of its rectangle is opaque" % ((name,) + corner))


def build(scene, library_dir, layout_dir):
    spec = SCENES[scene]
    strings = read_strings(scene)
    room = Image.new("RGBA", (BG_W, BG_H), (0, 0, 0, 255))
    spec["room"](room, random.Random("scene " + scene))
    whole = room.copy()
    objects = objects_of(scene)
    ids = [o[0] for o in objects]
    if len(set(ids)) != len(ids):
        sys.exit("%s: an object id is used twice" % scene)
    for name, painter, colour, x, y, w, h in objects:
        whole.alpha_composite(cut(sprite(painter, colour, w, h)), (x - BG_X, y - BG_Y))
    pictures = {}
    for name, painter, colour, x, y, w, h in objects:
        shape = cut(sprite(painter, colour, w, h)).getchannel("A")
        piece = whole.crop((x - BG_X, y - BG_Y, x - BG_X + w, y - BG_Y + h))
        piece.putalpha(shape)
        pictures[name] = (cut(piece), x, y)
    key = key_picture()
    kx, ky, angle = spec["key"]
    items = [(name, pictures[name][0], pictures[name][1], pictures[name][2]) for name in ids]
    items.append(("key", key, kx, ky))

    own = {name: opaque_pixels(p, x, y) for name, p, x, y in items}
    cover = {}
    for pixels in own.values():
        for p in pixels:
            cover[p] = cover.get(p, 0) + 1
    points = {}
    for name, p, x, y in items:
        if not own[name]:
            sys.exit("%s: %s is clear everywhere" % (scene, name))
        check_rect("%s: %s" % (scene, name), x, y, p.width, p.height, cover)
        points[name] = click_point("%s: %s" % (scene, name), own[name], cover)

    for key_name, objs in spec["sets"]:
        if key_name not in strings:
            sys.exit("%s: %s is not in scene_%s.txt" % (scene, key_name, scene))
        names = [n for n in strings[key_name].split(",") if n]
        if len(names) != len(objs):
            sys.exit("%s: %s names %d items for %d pictures" % (scene, key_name, len(names), len(objs)))

    art.save(room, os.path.join(library_dir, "scene_%s_bg.jpg" % scene))
    for name in ids:
        art.save(pictures[name][0], os.path.join(library_dir, name + ".png"))
    write_document(scene, spec, objects, library_dir)
    write_layout(scene, spec, items, points, layout_dir)


def write_document(scene, spec, objects, library_dir):
    with open(CHARSET, encoding="utf-8") as f:
        charset = xml_escape(f.read().rstrip("\n"))
    kx, ky, angle = spec["key"]
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           "<!-- The %s scene, written by tools/eyespy_art.py from its table in" % scene,
           "     tools/scenes/%s.py: the item list's fonts, the backdrop, the" % scene,
           "     pictures cut with real alpha, the key and the sets in list order; its",
           "     keys are in scene_%s.txt. -->" % scene,
           "<xui>"]
    for font_id, face, size, outlined in FONTS:
        baseline, space = font_metrics(face, size, outlined)
        out.append('  <texture id="%s_tex" uri="%s.png"/>' % (font_id, font_id))
        out.append('  <font id="%s" tex="%s_tex" baseline="%d" spacewidth="%d" characterset="%s"/>'
                   % (font_id, font_id, baseline, space, charset))
    out.append('  <texture id="%s_bg_tex" uri="scene_%s_bg.jpg"/>' % (scene, scene))
    for o in objects:
        out.append('  <texture id="%s_tex" uri="%s.png"/>' % (o[0], o[0]))
    out.append('  <texture id="%s_key_tex" uri="es_key.png"/>' % scene)
    out.append('  <qvx:eyespyobjects x="0" y="0">')
    out.append('    <image tex="%s_bg_tex" x="%d" y="%d"/>' % (scene, BG_X, BG_Y))
    for o in objects:
        out.append('    <qvx:eyespyimage id="%s" tex="%s_tex" x="%d" y="%d"/>' % (o[0], o[0], o[3], o[4]))
    out.append('    <qvx:key tex="%s_key_tex" x="%d" y="%d" startangle="%d"/>' % (scene, kx, ky, angle))
    out.append("  </qvx:eyespyobjects>")
    out.append('  <qvx:eyespyplaylist x="0" y="0">')
    for key_name, objs in spec["sets"]:
        out.append('    <qvx:eyespyset %s font="fnt_pdadobjects01" itemnamelist="@%s" objects="%s"/>'
                   % (SET_BOX, key_name, ",".join(o[0] for o in objs)))
    out.append("  </qvx:eyespyplaylist>")
    out.append("</xui>")
    write_text(os.path.join(library_dir, "scene_%s.qvl" % scene), "\n".join(out) + "\n")


def write_layout(scene, spec, items, points, layout_dir):
    out = ["# The %s scene as tools/eyespy_art.py laid it out; screen coordinates." % scene,
           "# background X Y W H: the picture that takes the clicks",
           "# key X Y W H CLICKX CLICKY",
           "# set INDEX KEY OBJECT[,OBJECT]: the sets in playlist order",
           "# object ID SET X Y W H CLICKX CLICKY: the click point is opaque in this",
           "#   object and in nothing else of the scene; the rectangle's corners are clear",
           "scene %s" % scene,
           "background %d %d %d %d" % (BG_X, BG_Y, BG_W, BG_H)]
    geometry = {name: (x, y, p.width, p.height) for name, p, x, y in items}
    out.append("key %d %d %d %d %d %d" % (geometry["key"] + points["key"]))
    for index, (key_name, objs) in enumerate(spec["sets"]):
        out.append("set %d %s %s" % (index, key_name, ",".join(o[0] for o in objs)))
    for index, (key_name, objs) in enumerate(spec["sets"]):
        for o in objs:
            out.append("object %s %d %d %d %d %d %d %d" % ((o[0], index) + geometry[o[0]] + points[o[0]]))
    write_text(os.path.join(layout_dir, "scene_%s.layout" % scene), "\n".join(out) + "\n")


def write_text(path, text):
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    args = argv[1:]
    listing = None
    if args[:1] == ["--list"] and len(args) == 4:
        listing, args = args[1], args[2:]
    if len(args) != 2 or listing not in (None, "packed", "layouts"):
        sys.exit(__doc__)
    library_dir, layout_dir = args
    if listing == "packed":
        names = [n for scene in sorted(SCENES) for n in packed_files(scene)] + SHARED
        print("\n".join(os.path.join(library_dir, n) for n in names))
        return
    if listing == "layouts":
        print("\n".join(os.path.join(layout_dir, "scene_%s.layout" % s) for s in sorted(SCENES)))
        return
    for scene in sorted(SCENES):
        build(scene, library_dir, layout_dir)
    art.save(key_picture(), os.path.join(library_dir, "es_key.png"))
    art.save(strip(6, (64, 64), hint_ring), os.path.join(library_dir, "es_hint.png"))
    art.save(strip(6, (64, 64), sparkle), os.path.join(library_dir, "es_found.png"))
    art.save(strip(6, (32, 32), puff), os.path.join(library_dir, "es_miss.png"))
    art.save(strip(6, (146, 34), name_glow), os.path.join(library_dir, "es_name.png"))
    art.save(arrow(), os.path.join(library_dir, "es_arrow.png"))


if __name__ == "__main__":
    main(sys.argv)
