"""The garage: a pegboard of tools over a workbench, a concrete floor."""

from PIL import ImageDraw

from . import shapes

W, H = 650, 600


def room(img, rng):
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, W, 380), fill=(120, 128, 120, 255))
    d.rectangle((40, 20, 610, 330), fill=(178, 146, 100, 255), outline=(110, 86, 56, 255), width=6)
    for y in range(40, 320, 20):
        for x in range(60, 600, 20):
            d.ellipse((x - 2, y - 2, x + 2, y + 2), fill=(130, 104, 70, 255))
    d.rectangle((0, 380, W, H), fill=(150, 150, 146, 255))
    for _ in range(40):
        x, y = rng.randrange(W), rng.randrange(440, H)
        r = rng.randrange(6, 22)
        d.ellipse((x - r, y - r // 2, x + r, y + r // 2), fill=(128, 128, 124, 255))
    d.rectangle((20, 350, 630, 372), fill=(110, 70, 40, 255))
    d.rectangle((40, 372, 60, 460), fill=(90, 56, 32, 255))
    d.rectangle((590, 372, 610, 460), fill=(90, 56, 32, 255))
    for x in range(0, W, 64):
        d.line((x, 0, x, 20), fill=(100, 108, 100, 255), width=2)


SCENE = {
    "room": room,
    "key": (620, 545, 30),
    "sets": [
        ("IDS_GARAGE_TOOLS", [("garage_wrench", shapes.wrench, (150, 160, 175, 255), 240, 110, 44, 44),
                              ("garage_screwdriver", shapes.screwdriver, (220, 60, 40, 255), 330, 60, 22, 60)]),
        ("IDS_GARAGE_HAMMER", [("garage_hammer", shapes.hammer, (90, 90, 100, 255), 600, 130, 40, 56)]),
        ("IDS_GARAGE_TYRE", [("garage_tyre", shapes.tyre, (40, 40, 44, 255), 690, 430, 70, 70)]),
        ("IDS_GARAGE_OILCAN", [("garage_oilcan", shapes.oilcan, (40, 120, 60, 255), 420, 290, 48, 40)]),
        ("IDS_GARAGE_BULB", [("garage_bulb", shapes.lightbulb, (250, 240, 150, 255), 520, 40, 28, 40)]),
        ("IDS_GARAGE_SAW", [("garage_saw", shapes.saw, (200, 110, 40, 255), 250, 480, 80, 36)]),
        ("IDS_GARAGE_HORSESHOE", [("garage_horseshoe", shapes.horseshoe, (150, 90, 50, 255), 560, 250, 44, 44)]),
        ("IDS_GARAGE_CLOCK", [("garage_clock", shapes.clock, (40, 80, 150, 255), 720, 60, 50, 50)]),
        ("IDS_GARAGE_BUCKET", [("garage_bucket", shapes.bucket, (60, 110, 200, 255), 400, 470, 44, 44)]),
        ("IDS_GARAGE_BELL", [("garage_bell", shapes.bell, (230, 200, 60, 255), 300, 330, 36, 40)]),
    ],
}
