"""Drawing helpers shared by the picture generators: gradients, glows,
shapes and text in the DejaVu faces. Everything is deterministic, so the
same sources always give the same files."""

import math
import os
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu"


def font(name, size):
    """A DejaVu face by file name (without .ttf) at a pixel size."""
    return ImageFont.truetype(os.path.join(FONT_DIR, name + ".ttf"), size)


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    return tuple(int(round(lerp(x, y, t))) for x, y in zip(c1, c2))


def vertical_gradient(size, stops, mode="RGB"):
    """An image shaded from top to bottom through (position, colour) stops."""
    w, h = size
    column = Image.new(mode, (1, h))
    px = column.load()
    for y in range(h):
        t = y / max(1, h - 1)
        for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
            if p0 <= t <= p1:
                px[0, y] = mix(c0, c1, (t - p0) / max(1e-9, p1 - p0))
                break
    return column.resize((w, h))


def radial_glow(size, centre, radius, colour, strength=1.0):
    """An RGBA layer: colour fading out from centre over radius."""
    w, h = size
    mask = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(mask)
    steps = 48
    for i in range(steps, 0, -1):
        r = radius * i / steps
        a = int(255 * strength * (1 - i / steps) ** 1.6)
        d.ellipse([centre[0] - r, centre[1] - r, centre[0] + r, centre[1] + r], fill=a)
    mask = mask.filter(ImageFilter.GaussianBlur(radius / 12))
    layer = Image.new("RGBA", (w, h), colour + (0,))
    layer.putalpha(mask)
    return layer


def stars(img, count, seed, area=None, colour=(255, 250, 235)):
    """Small soft points of light, placed by a fixed seed."""
    rng = random.Random(seed)
    w, h = img.size
    x0, y0, x1, y1 = area or (0, 0, w, h)
    layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    for _ in range(count):
        x = rng.uniform(x0, x1)
        y = rng.uniform(y0, y1)
        r = rng.choice([0.6, 0.8, 1.0, 1.3, 1.8])
        a = rng.randint(90, 230)
        d.ellipse([x - r, y - r, x + r, y + r], fill=colour + (a,))
    img.alpha_composite(layer)


def text_size(fnt, text):
    x0, y0, x1, y1 = fnt.getbbox(text)
    return x1 - x0, y1 - y0, x0, y0


def draw_text(img, xy, text, fnt, fill, anchor="mm", shadow=None, glow=None, stroke=0,
              stroke_fill=None, spacing=0):
    """Text with an optional soft shadow (offset, colour, blur) and glow
    (colour, blur) drawn under it. anchor as in PIL; spacing adds pixels
    between letters."""
    layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    if spacing:
        _spaced_text(d, xy, text, fnt, fill, anchor, stroke, stroke_fill, spacing)
    else:
        d.text(xy, text, font=fnt, fill=fill, anchor=anchor, stroke_width=stroke,
               stroke_fill=stroke_fill)
    if glow:
        colour, blur = glow
        g = _tinted(layer, colour).filter(ImageFilter.GaussianBlur(blur))
        img.alpha_composite(g)
        img.alpha_composite(g)
    if shadow:
        (dx, dy), colour, blur = shadow
        s = _tinted(layer, colour).filter(ImageFilter.GaussianBlur(blur))
        img.alpha_composite(s, (dx, dy))
    img.alpha_composite(layer)


def _spaced_text(d, xy, text, fnt, fill, anchor, stroke, stroke_fill, spacing):
    widths = [fnt.getlength(ch) for ch in text]
    total = sum(widths) + spacing * (len(text) - 1)
    x, y = xy
    if anchor[0] == "m":
        x -= total / 2
    elif anchor[0] == "r":
        x -= total
    for ch, w in zip(text, widths):
        d.text((x, y), ch, font=fnt, fill=fill, anchor="l" + anchor[1], stroke_width=stroke,
               stroke_fill=stroke_fill)
        x += w + spacing


def _tinted(layer, colour):
    alpha = layer.getchannel("A")
    out = Image.new("RGBA", layer.size, colour[:3] + (0,))
    if len(colour) == 4:
        alpha = alpha.point(lambda v: v * colour[3] // 255)
    out.putalpha(alpha)
    return out


def rounded_panel(size, radius, top, bottom, border=None, border_width=2):
    """An RGBA panel: rounded rectangle shaded top to bottom, with a border."""
    w, h = size
    shade = vertical_gradient(size, [(0.0, top), (1.0, bottom)]).convert("RGBA")
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, w - 1, h - 1], radius, fill=255)
    panel = Image.new("RGBA", size, (0, 0, 0, 0))
    panel.paste(shade, (0, 0), mask)
    if border:
        ImageDraw.Draw(panel).rounded_rectangle([0, 0, w - 1, h - 1], radius, outline=border,
                                                width=border_width)
    return panel


def magnifier(img, centre, radius, rim=(214, 178, 96), glass=(170, 210, 235, 70), angle=-40):
    """A magnifying glass: ring, tinted lens with a highlight, and handle."""
    cx, cy = centre
    d = ImageDraw.Draw(img)
    a = math.radians(angle + 180)
    hx0 = cx + math.cos(-a) * radius * 0.95
    hy0 = cy - math.sin(-a) * radius * 0.95
    hx1 = cx + math.cos(-a) * radius * 2.1
    hy1 = cy - math.sin(-a) * radius * 2.1
    d.line([hx0, hy0, hx1, hy1], fill=(70, 42, 26, 255), width=int(radius * 0.34))
    d.line([hx0, hy0, hx1, hy1], fill=(122, 78, 44, 255), width=int(radius * 0.22))
    lens = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ld = ImageDraw.Draw(lens)
    ld.ellipse([cx - radius, cy - radius, cx + radius, cy + radius], fill=glass)
    r2 = radius * 0.55
    ld.arc([cx - r2 - radius * 0.2, cy - r2 - radius * 0.2, cx + r2 - radius * 0.2,
            cy + r2 - radius * 0.2], 190, 260, fill=(255, 255, 255, 150), width=max(2, radius // 9))
    img.alpha_composite(lens)
    w = max(3, radius // 6)
    d.ellipse([cx - radius, cy - radius, cx + radius, cy + radius], outline=(90, 64, 30, 255),
              width=w + 2)
    d.ellipse([cx - radius + 1, cy - radius + 1, cx + radius - 1, cy + radius - 1],
              outline=rim + (255,), width=w)


def vignette(img, strength=0.55):
    """Darkens the corners of an RGBA image."""
    w, h = img.size
    mask = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(mask)
    steps = 40
    for i in range(steps):
        t = i / steps
        inset_x = w * 0.5 * t
        inset_y = h * 0.5 * t
        d.ellipse([-w * 0.25 + inset_x, -h * 0.25 + inset_y, w * 1.25 - inset_x,
                   h * 1.25 - inset_y], fill=int(255 * t))
    mask = mask.filter(ImageFilter.GaussianBlur(min(w, h) / 10))
    dark = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    dark.putalpha(ImageChops.invert(mask).point(lambda v: int(v * strength)))
    img.alpha_composite(dark)


def silhouette_hills(img, base_y, amplitude, colour, seed, waves=3):
    """A band of hills (sum of sines) filled to the bottom edge."""
    rng = random.Random(seed)
    w, h = img.size
    parts = [(rng.uniform(0.5, 3.5), rng.uniform(0, math.tau), rng.uniform(0.3, 1.0))
             for _ in range(waves)]
    points = [(0, h)]
    for x in range(0, w + 1, 4):
        y = base_y
        for f, p, a in parts:
            y -= amplitude * a * math.sin(f * math.tau * x / w + p) / waves
        points.append((x, y))
    points.append((w, h))
    ImageDraw.Draw(img).polygon(points, fill=colour)


def save(img, path, quality=90):
    """PNG keeps alpha; JPEG is written opaque."""
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    if path.lower().endswith((".jpg", ".jpeg")):
        img.convert("RGB").save(path, "JPEG", quality=quality, optimize=True)
    else:
        img.save(path, "PNG", optimize=True)
