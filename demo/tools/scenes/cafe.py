"""The cafe: a window over the street, a counter, shelves of cups."""

from PIL import ImageDraw

from . import shapes

W, H = 650, 600


def room(img, rng):
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, W, 300), fill=(176, 132, 92, 255))
    for x in range(0, W, 26):
        d.line((x, 0, x, 300), fill=(160, 118, 80, 255), width=2)
    d.rectangle((60, 40, 300, 220), fill=(150, 190, 220, 255), outline=(60, 40, 30, 255), width=8)
    d.line((180, 40, 180, 220), fill=(60, 40, 30, 255), width=6)
    d.line((60, 130, 300, 130), fill=(60, 40, 30, 255), width=6)
    d.rectangle((380, 150, 620, 160), fill=(90, 58, 36, 255))
    d.rectangle((380, 250, 620, 260), fill=(90, 58, 36, 255))
    d.rectangle((0, 300, W, H), fill=(120, 84, 58, 255))
    for y in range(300, H, 40):
        for x in range((y // 40 % 2) * 40, W, 80):
            d.rectangle((x, y, x + 39, y + 39), fill=(138, 98, 66, 255))
    d.rectangle((0, 380, W, 440), fill=(96, 62, 40, 255))
    d.rectangle((0, 372, W, 382), fill=(150, 104, 66, 255))
    for _ in range(30):
        x, y = rng.randrange(W), rng.randrange(300, H)
        r = rng.randrange(4, 12)
        d.ellipse((x - r, y - r, x + r, y + r), fill=(104, 70, 48, 255))


SCENE = {
    "room": room,
    "key": (520, 560, 24),
    "sets": [
        ("IDS_CAFE_CUPSAUCER", [("cafe_cup", shapes.cup, (240, 240, 235, 255), 230, 420, 44, 40),
                                ("cafe_saucer", shapes.saucer, (214, 226, 240, 255), 640, 500, 56, 22)]),
        ("IDS_CAFE_APPLE", [("cafe_apple", shapes.apple, (200, 40, 40, 255), 400, 330, 34, 36)]),
        ("IDS_CAFE_CLOCK", [("cafe_clock", shapes.clock, (120, 70, 30, 255), 560, 60, 54, 54)]),
        ("IDS_CAFE_UMBRELLA", [("cafe_umbrella", shapes.umbrella, (60, 90, 190, 255), 720, 260, 56, 48)]),
        ("IDS_CAFE_BOOK", [("cafe_book", shapes.book, (40, 120, 80, 255), 300, 200, 40, 52)]),
        ("IDS_CAFE_HAT", [("cafe_hat", shapes.hat, (40, 40, 50, 255), 470, 470, 52, 46)]),
        ("IDS_CAFE_GLASSES", [("cafe_glasses", shapes.glasses, (60, 40, 30, 255), 650, 380, 60, 24)]),
        ("IDS_CAFE_STAR", [("cafe_star", shapes.star, (250, 210, 40, 255), 240, 100, 40, 40)]),
        ("IDS_CAFE_CANDLE", [("cafe_candle", shapes.candle, (240, 236, 220, 255), 380, 80, 26, 52)]),
        ("IDS_CAFE_HEART", [("cafe_heart", shapes.heart, (220, 60, 120, 255), 740, 550, 34, 32)]),
    ],
}
