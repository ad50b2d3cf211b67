"""The library: tall shelves of books, a reading desk, a rug."""

from PIL import ImageDraw

from . import shapes

W, H = 650, 600


def room(img, rng):
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, W, H), fill=(70, 44, 32, 255))
    for sx in (20, 230, 440):
        d.rectangle((sx, 10, sx + 190, 420), fill=(96, 60, 38, 255), outline=(50, 30, 20, 255), width=5)
        for y in range(90, 421, 80):
            d.rectangle((sx + 5, y, sx + 185, y + 6), fill=(50, 30, 20, 255))
            x = sx + 8
            while x < sx + 178:
                bw = rng.randrange(8, 16)
                bh = rng.randrange(44, 70)
                shade = (rng.randrange(60, 170), rng.randrange(30, 110), rng.randrange(30, 110), 255)
                d.rectangle((x, y - bh, x + bw - 1, y - 1), fill=shade)
                x += bw + 1
    d.rectangle((0, 420, W, H), fill=(110, 74, 46, 255))
    d.ellipse((60, 460, 590, 600), fill=(130, 40, 40, 255), outline=(200, 160, 80, 255), width=6)


SCENE = {
    "room": room,
    "key": (600, 40, 20),
    "sets": [
        ("IDS_LIBRARY_QUILLINK", [("library_quill", shapes.quill, (240, 240, 230, 255), 260, 300, 30, 50),
                                  ("library_inkpot", shapes.inkpot, (30, 40, 90, 255), 700, 480, 30, 34)]),
        ("IDS_LIBRARY_GLOBE", [("library_globe", shapes.globe, (70, 130, 200, 255), 560, 300, 50, 60)]),
        ("IDS_LIBRARY_SCROLL", [("library_scroll", shapes.scroll, (236, 220, 170, 255), 300, 500, 70, 30)]),
        ("IDS_LIBRARY_LAMP", [("library_lamp", shapes.lamp, (60, 140, 80, 255), 430, 70, 50, 60)]),
        ("IDS_LIBRARY_HOURGLASS", [("library_hourglass", shapes.hourglass, (230, 200, 120, 255), 650, 150, 30, 48)]),
        ("IDS_LIBRARY_MAGNIFIER", [("library_magnifier", shapes.magnifier, (214, 178, 96, 255), 240, 60, 44, 44)]),
        ("IDS_LIBRARY_PENCIL", [("library_pencil", shapes.pencil, (240, 200, 40, 255), 500, 520, 50, 24)]),
        ("IDS_LIBRARY_LETTER", [("library_letter", shapes.envelope, (240, 236, 220, 255), 380, 400, 50, 32)]),
        ("IDS_LIBRARY_CANDLE", [("library_candle", shapes.candle, (250, 250, 245, 255), 740, 280, 24, 50)]),
        ("IDS_LIBRARY_BOOK", [("library_book", shapes.book, (190, 40, 40, 255), 470, 210, 36, 48)]),
    ],
}
