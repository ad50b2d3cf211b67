"""The bar: dark panelling, shelves of bottles behind the counter."""

from PIL import ImageDraw

from . import shapes

W, H = 650, 600


def room(img, rng):
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, W, 360), fill=(52, 34, 44, 255))
    for x in range(0, W, 90):
        d.rectangle((x + 8, 20, x + 82, 330), outline=(70, 46, 56, 255), width=4)
    for y in (110, 200, 290):
        d.rectangle((20, y, 630, y + 8), fill=(92, 60, 40, 255))
        for x in range(30, 620, 22):
            if rng.random() < 0.5:
                hgt = rng.randrange(24, 50)
                shade = (rng.randrange(30, 90), rng.randrange(40, 110), rng.randrange(30, 80), 255)
                d.rectangle((x, y - hgt, x + 10, y - 1), fill=shade)
    d.rectangle((0, 360, W, H), fill=(40, 24, 20, 255))
    d.rectangle((0, 400, W, 470), fill=(70, 40, 26, 255))
    d.rectangle((0, 392, W, 404), fill=(120, 80, 48, 255))
    for x in range(40, W, 120):
        d.ellipse((x, 480, x + 60, 500), fill=(60, 36, 24, 255))
        d.rectangle((x + 26, 500, x + 34, H), fill=(60, 36, 24, 255))


SCENE = {
    "room": room,
    "key": (230, 300, 24),
    "sets": [
        ("IDS_BAR_BOTTLEGLASS", [("bar_bottle", shapes.bottle, (40, 140, 70, 255), 260, 140, 30, 70),
                                 ("bar_glass", shapes.wineglass, (200, 220, 240, 255), 600, 420, 34, 50)]),
        ("IDS_BAR_LEMON", [("bar_lemon", shapes.coin, (240, 220, 60, 255), 420, 470, 32, 32)]),
        ("IDS_BAR_DARTBOARD", [("bar_dartboard", shapes.dartboard, (40, 130, 60, 255), 700, 70, 60, 60)]),
        ("IDS_BAR_BOWTIE", [("bar_bowtie", shapes.bowtie, (190, 30, 40, 255), 340, 340, 50, 28)]),
        ("IDS_BAR_HORSESHOE", [("bar_horseshoe", shapes.horseshoe, (170, 170, 180, 255), 520, 230, 44, 44)]),
        ("IDS_BAR_MOON", [("bar_moon", shapes.moon, (240, 230, 170, 255), 230, 40, 40, 40)]),
        ("IDS_BAR_FISH", [("bar_fish", shapes.fish, (230, 130, 40, 255), 460, 120, 56, 30)]),
        ("IDS_BAR_BELL", [("bar_bell", shapes.bell, (214, 178, 80, 255), 740, 300, 40, 44)]),
        ("IDS_BAR_COIN", [("bar_coin", shapes.coin, (214, 178, 96, 255), 270, 540, 26, 26)]),
        ("IDS_BAR_STAR", [("bar_star", shapes.star, (120, 200, 250, 255), 640, 520, 36, 36)]),
    ],
}
