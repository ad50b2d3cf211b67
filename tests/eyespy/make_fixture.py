#!/usr/bin/env python3
"""Writes the eye-spy test scene: pictures (PNG with real alpha), the scene
document, its string table, a scene without item list and the environment
that holds the scene area.

    make_fixture.py OUT_DIR"""

import os
import struct
import sys
import zlib


def png(path, width, height, pixel):
    """An RGBA PNG; pixel(x, y) answers (r, g, b, a)."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                  chunk(b"IDAT", zlib.compress(bytes(rows))) + chunk(b"IEND", b""))


CLEAR = (0, 0, 0, 0)


def margin_all(x, y):
    """20 by 20, painted only in the middle 10 by 10."""
    return (200, 60, 60, 255) if 5 <= x < 15 and 5 <= y < 15 else CLEAR


def margin_top_left(x, y):
    """20 by 20, clear in the first 5 rows and columns, painted to the edges."""
    return (60, 200, 60, 255) if x >= 5 and y >= 5 else CLEAR


def key(x, y):
    """16 by 16 with clear 4 by 4 corners."""
    corner = (x < 4 or x >= 12) and (y < 4 or y >= 12)
    return CLEAR if corner else (230, 200, 40, 255)


SCENE = """<?xml version="1.0" encoding="UTF-8"?>
<xui>
  <texture id="bg" uri="bg.png"/>
  <texture id="tpa" uri="pa.png"/>
  <texture id="tpb" uri="pb.png"/>
  <texture id="tpc" uri="pc.png"/>
  <texture id="tkey" uri="key.png"/>
  <qvx:eyespyobjects x="0" y="0">
    <image tex="bg" x="0" y="0"/>
    <qvx:eyespyimage id="pa" tex="tpa" x="10" y="10"/>
    <qvx:eyespyimage id="pb" tex="tpb" x="50" y="10"/>
    <qvx:eyespyimage id="pc" tex="tpc" x="90" y="10"/>
    <qvx:key tex="tkey" x="150" y="50" startangle="30"/>
  </qvx:eyespyobjects>
  <qvx:eyespyplaylist x="0" y="0">
    <qvx:eyespyset x="600" w="146" h="20" itemnamelist="@IDS_A" objects="pa"/>
    <qvx:eyespyset x="600" w="146" h="20" itemnamelist="@IDS_B" objects="pb"/>
    <qvx:eyespyset x="600" w="146" h="20" itemnamelist="@IDS_C" objects="pc"/>
  </qvx:eyespyplaylist>
</xui>
"""

TABLE = """IDS_A = "Alpha"
IDS_B = "Bravo"
IDS_C = "Charlie"
"""

BARE = """<?xml version="1.0" encoding="UTF-8"?>
<xui>
  <texture id="bg" uri="bg.png"/>
  <qvx:eyespyobjects x="0" y="0"><image tex="bg" x="0" y="0"/></qvx:eyespyobjects>
</xui>
"""

ENVIRONMENT = """<?xml version="1.0" encoding="UTF-8"?>
<xui>
  <texture id="tanim" uri="anim.png"/>
  <qvx:map id="map" x="0" y="0" flags="traverse">
    <qvx:scenebutton name="other" caption="Elsewhere" x="0" y="0" w="10" h="10"/>
    <qvx:scenebutton name="test" caption="Test room" x="20" y="0" w="10" h="10"/>
  </qvx:map>
  <qvx:eyespyarea id="area" x="0" y="0" w="800" h="600">
    <container id="scene" x="0" y="0" w="800" h="600">
      <container id="inner" x="0" y="0" w="800" h="600">
        <qvx:eyespyobjects id="objects" x="0" y="0"/>
        <container id="fx" x="0" y="0" w="800" h="600">
          <qvx:eyespyanimation id="found" tex="tanim" framew="8" frameh="8" w="8" h="8" flags="traverse"/>
        </container>
        <qvx:eyespyanimation id="name" tex="tanim" framew="8" frameh="8" w="8" h="8" flags="traverse"/>
      </container>
      <qvx:eyespyanimation id="hint" tex="tanim" framew="8" frameh="8" w="8" h="8" flags="traverse"/>
      <qvx:eyespyanimation id="miss" tex="tanim" framew="8" frameh="8" w="8" h="8" flags="traverse"/>
      <qvx:eyespyanimation id="spare" tex="tanim" framew="8" frameh="8" w="8" h="8" flags="traverse"/>
      <qvx:eyespyplaylist id="playlist" x="0" y="0"/>
    </container>
  </qvx:eyespyarea>
</xui>
"""


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    png(os.path.join(out, "bg.png"), 200, 100, lambda x, y: (40, 40, 90, 255))
    png(os.path.join(out, "pa.png"), 20, 20, margin_all)
    png(os.path.join(out, "pb.png"), 20, 20, margin_top_left)
    png(os.path.join(out, "pc.png"), 20, 20, margin_all)
    png(os.path.join(out, "key.png"), 16, 16, key)
    png(os.path.join(out, "anim.png"), 32, 8, lambda x, y: (255, 255, 255, 255))
    for name, text in (("scene_test.qvl", SCENE), ("scene_test.txt", TABLE),
                       ("scene_bare.qvl", BARE), ("envs.qve", ENVIRONMENT)):
        with open(os.path.join(out, name), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main(sys.argv)
