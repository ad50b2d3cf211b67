"""The backyard: sky, a fence, a tree and the lawn. Twelve sets, for the
unlimited mode, which lists ten and refills from the others."""

from PIL import ImageDraw

from . import shapes

W, H = 650, 600


def room(img, rng):
    d = ImageDraw.Draw(img)
    for y in range(0, 260):
        t = y / 260
        d.line((0, y, W, y), fill=(int(120 + 80 * t), int(180 + 50 * t), 240, 255))
    for cx, cy in ((120, 60), (420, 90), (560, 40)):
        for dx in (-30, 0, 30):
            d.ellipse((cx + dx - 28, cy - 18, cx + dx + 28, cy + 18), fill=(248, 248, 250, 255))
    d.rectangle((0, 200, W, 330), fill=(200, 170, 120, 255))
    for x in range(0, W, 34):
        d.polygon([(x + 2, 330), (x + 2, 210), (x + 16, 196), (x + 30, 210), (x + 30, 330)],
                  fill=(214, 186, 136, 255), outline=(150, 120, 80, 255))
    d.rectangle((0, 330, W, H), fill=(86, 150, 60, 255))
    for _ in range(300):
        x, y = rng.randrange(W), rng.randrange(335, H)
        d.line((x, y, x + rng.randrange(-3, 4), y - rng.randrange(4, 10)), fill=(60, 120, 40, 255), width=1)
    d.rectangle((20, 160, 60, 420), fill=(110, 74, 40, 255))
    d.ellipse((-40, 40, 120, 220), fill=(50, 120, 50, 255))


SCENE = {
    "room": room,
    "key": (700, 560, 28),
    "sets": [
        ("IDS_BACKYARD_BUCKETSHOVEL", [("backyard_bucket", shapes.bucket, (220, 60, 50, 255), 260, 470, 44, 44),
                                       ("backyard_shovel", shapes.shovel, (160, 160, 170, 255), 720, 400, 36, 60)]),
        ("IDS_BACKYARD_FLOWER", [("backyard_flower", shapes.flower, (230, 90, 160, 255), 340, 380, 36, 56)]),
        ("IDS_BACKYARD_CAN", [("backyard_can", shapes.wateringcan, (60, 150, 120, 255), 560, 470, 60, 46)]),
        ("IDS_BACKYARD_BIRD", [("backyard_bird", shapes.bird, (70, 110, 210, 255), 420, 60, 44, 36)]),
        ("IDS_BACKYARD_BUTTERFLY", [("backyard_butterfly", shapes.butterfly, (240, 150, 40, 255), 650, 130, 40, 34)]),
        ("IDS_BACKYARD_BALL", [("backyard_ball", shapes.ball, (210, 40, 40, 255), 470, 400, 40, 40)]),
        ("IDS_BACKYARD_LEAF", [("backyard_leaf", shapes.leaf, (200, 120, 30, 255), 250, 260, 40, 32)]),
        ("IDS_BACKYARD_MUSHROOM", [("backyard_mushroom", shapes.mushroom, (200, 40, 40, 255), 610, 330, 40, 36)]),
        ("IDS_BACKYARD_KITE", [("backyard_kite", shapes.kite, (250, 210, 40, 255), 280, 40, 44, 60)]),
        ("IDS_BACKYARD_SNAIL", [("backyard_snail", shapes.snail, (180, 110, 60, 255), 400, 300, 44, 32)]),
        ("IDS_BACKYARD_APPLE", [("backyard_apple", shapes.apple, (120, 190, 40, 255), 740, 200, 34, 36)]),
        ("IDS_BACKYARD_BONE", [("backyard_bone", shapes.bone, (240, 236, 220, 255), 500, 230, 56, 24)]),
    ],
}
