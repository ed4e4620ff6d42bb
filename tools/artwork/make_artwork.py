#!/usr/bin/env python3
"""Draws the launcher's artwork: the background, the six tool tiles and the
program icon. Everything is generated from code here, so the pictures can be
rebuilt and changed like any other source.

Output (resources/artwork/): background.bmp (750 x 510, 24-bit), tile_<id>.bmp
(200 x 200, 24-bit) for ORV PEL TRM QUO ZEN FAS, kestrune.ico (eight 32-bit
images: 128 96 72 64 48 32 24 16).
"""
import math
import os
import struct
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "resources", "artwork")

INK = (18, 24, 38)          # deep night blue
PAPER = (236, 240, 246)     # soft white
SS = 4                      # supersampling factor for smooth edges

TOOLS = [
    # id, name, tagline, accent, deep
    ("ORV", "Orvane", "orbits & schedules", (255, 159, 67), (196, 86, 20)),
    ("PEL", "Pelsic", "layers & signals", (72, 199, 232), (20, 110, 170)),
    ("TRM", "Tramby", "routes & transit", (122, 214, 120), (36, 130, 70)),
    ("QUO", "Quorrel", "compare & decide", (238, 90, 110), (150, 30, 70)),
    ("ZEN", "Zendle", "focus & notes", (170, 140, 255), (92, 60, 190)),
    ("FAS", "Faskin", "fast batch jobs", (255, 210, 70), (190, 130, 10)),
]


def font(size, bold=True):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    return ImageFont.truetype(os.path.join(FONT_DIR, name), size)


def lerp(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


def vertical_gradient(size, top, bottom):
    w, h = size
    img = Image.new("RGB", size)
    px = img.load()
    for y in range(h):
        c = lerp(top, bottom, y / max(1, h - 1))
        for x in range(w):
            px[x, y] = c
    return img


def background():
    w, h = 750, 510
    img = vertical_gradient((w, h), (30, 40, 64), (14, 18, 30))
    glow = Image.new("L", (w, h), 0)
    gd = ImageDraw.Draw(glow)
    gd.ellipse((-160, -260, 520, 240), fill=90)
    gd.ellipse((420, 280, 980, 760), fill=50)
    glow = glow.filter(ImageFilter.GaussianBlur(70))
    tint = Image.new("RGB", (w, h), (70, 110, 170))
    img = Image.composite(tint, img, glow)
    d = ImageDraw.Draw(img)
    # A fine dotted grid gives the dark field some texture without noise.
    for y in range(8, h, 16):
        for x in range(8, w, 16):
            d.point((x, y), fill=(52, 64, 92))
    # Wordmark: a small kestrel mark and the product name.
    mark = kestrel_mark(64, (255, 176, 72), (255, 120, 48))
    img.paste(mark, (18, 18), mark)
    d.text((94, 20), "Kestrune", font=font(40), fill=PAPER)
    d.text((97, 68), "six tools, one place to start them", font=font(15, False), fill=(150, 168, 200))
    # A thin accent rule under the header, in the six tool colours.
    seg = (w - 36) / len(TOOLS)
    for i, tool in enumerate(TOOLS):
        x0 = 18 + int(i * seg)
        d.rectangle((x0, 92, x0 + int(seg) - 4, 94), fill=tool[3])
    return img


def rounded_mask(size, radius, ss=SS):
    big = Image.new("L", (size[0] * ss, size[1] * ss), 0)
    ImageDraw.Draw(big).rounded_rectangle((0, 0, big.width - 1, big.height - 1), radius * ss, fill=255)
    return big.resize(size, Image.LANCZOS)


def glyph_layer(tool_id, size, color):
    """The tool's symbol, drawn supersampled in one colour on transparency."""
    s = size * SS
    layer = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    c = s / 2
    lw = int(s * 0.055)
    if tool_id == "ORV":  # a planet with two tilted orbits
        r = s * 0.16
        d.ellipse((c - r, c - r, c + r, c + r), fill=color)
        for k, (rx, ry) in enumerate(((0.42, 0.16), (0.34, 0.26))):
            box = (c - s * rx, c - s * ry, c + s * rx, c + s * ry)
            orbit = Image.new("RGBA", (s, s), (0, 0, 0, 0))
            ImageDraw.Draw(orbit).ellipse(box, outline=color, width=lw)
            layer = Image.alpha_composite(layer, orbit.rotate(-20 + 45 * k, resample=Image.BICUBIC))
        d = ImageDraw.Draw(layer)
        m = s * 0.05
        d.ellipse((c + s * 0.30 - m, c - s * 0.22 - m, c + s * 0.30 + m, c - s * 0.22 + m), fill=color)
    elif tool_id == "PEL":  # stacked waves
        for k in range(3):
            y0 = s * (0.32 + 0.16 * k)
            pts = [(x, y0 + math.sin(x / s * 2 * math.pi * 1.5 + k) * s * 0.05) for x in range(int(s * 0.12), int(s * 0.88), 4)]
            d.line(pts, fill=color, width=lw, joint="curve")
    elif tool_id == "TRM":  # rails converging to a horizon, with a route dot
        d.line((s * 0.22, s * 0.85, s * 0.44, s * 0.18), fill=color, width=lw)
        d.line((s * 0.78, s * 0.85, s * 0.56, s * 0.18), fill=color, width=lw)
        for k in range(5):
            t = k / 5
            y = s * (0.80 - 0.55 * t * (1.2 - 0.4 * t))
            half = s * (0.28 - 0.18 * t)
            d.line((c - half, y, c + half, y), fill=color, width=int(lw * 0.6))
        r = s * 0.06
        d.ellipse((c - r, s * 0.12 - r, c + r, s * 0.12 + r), fill=color)
    elif tool_id == "QUO":  # two opposed chevrons: weighing one against another
        for sign in (-1, 1):
            x0 = c + sign * s * 0.08
            d.line((x0 + sign * s * 0.24, s * 0.28, x0, s * 0.5, x0 + sign * s * 0.24, s * 0.72), fill=color, width=lw, joint="curve")
        d.line((c, s * 0.2, c, s * 0.8), fill=color, width=int(lw * 0.5))
    elif tool_id == "ZEN":  # an open brush circle
        # A brush circle: the stroke swells and thins as it goes round.
        for k in range(0, 300, 2):
            a = math.radians(120 + k)
            r = s * 0.30
            t = k / 300
            m = s * (0.018 + 0.05 * math.sin(math.pi * t) ** 0.7)
            px_, py_ = c + r * math.cos(a), c + r * math.sin(a)
            d.ellipse((px_ - m, py_ - m, px_ + m, py_ + m), fill=color)
    elif tool_id == "FAS":  # a lightning bolt
        pts = [(0.58, 0.12), (0.30, 0.54), (0.48, 0.54), (0.40, 0.88), (0.72, 0.42), (0.53, 0.42), (0.62, 0.12)]
        d.polygon([(x * s, y * s) for x, y in pts], fill=color)
    return layer.resize((size, size), Image.LANCZOS)


# Where each tile stands on the background (left, top): the rounded corners
# show the background behind them, so the tile pictures are made for their place.
TILE_PLACES = {"ORV": (534, 101), "PEL": (10, 101), "TRM": (277, 101),
               "QUO": (10, 301), "ZEN": (277, 301), "FAS": (534, 301)}


def tile(tool, back):
    tool_id, name, tagline, accent, deep = tool
    w = h = 200
    x, y = TILE_PLACES[tool_id]
    img = back.crop((x, y, x + w, y + h))
    card = vertical_gradient((w, h), lerp(accent, (255, 255, 255), 0.10), deep)
    img.paste(card, (0, 0), rounded_mask((w, h), 18))
    d = ImageDraw.Draw(img)
    # Light sheen across the top third.
    sheen = Image.new("L", (w, h), 0)
    ImageDraw.Draw(sheen).ellipse((-60, -150, 260, 70), fill=46)
    sheen = Image.composite(sheen, Image.new("L", (w, h), 0), rounded_mask((w, h), 18))
    img = Image.composite(Image.new("RGB", (w, h), (255, 255, 255)), img, sheen)
    # The symbol on a dark disc, then the name and a short line on what it is for.
    disc = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(disc).ellipse((50, 22, 150, 122), fill=INK + (200,))
    img.paste(disc, (0, 0), disc)
    g = glyph_layer(tool_id, 76, accent)
    img.paste(g, (62, 34), g)
    d = ImageDraw.Draw(img)
    f = font(26)
    tw = d.textlength(name, font=f)
    d.text(((w - tw) / 2 + 1, 133), name, font=f, fill=(0, 0, 0))
    d.text(((w - tw) / 2, 132), name, font=f, fill=PAPER)
    f2 = font(12, False)
    tw2 = d.textlength(tagline, font=f2)
    d.text(((w - tw2) / 2, 168), tagline, font=f2, fill=lerp(PAPER, accent, 0.3))
    return img


def kestrel_mark(size, wing, body):
    """The program's mark: a stylised bird of prey in a rounded square."""
    s = size * SS
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, s - 1, s - 1), int(s * 0.22), fill=(26, 36, 60, 255))
    d.rounded_rectangle((int(s * 0.04),) * 2 + (int(s * 0.96),) * 2, int(s * 0.19), outline=(70, 96, 140, 255), width=max(1, int(s * 0.02)))
    pts = [(0.50, 0.24), (0.90, 0.42), (0.62, 0.46), (0.58, 0.80), (0.50, 0.70), (0.42, 0.80), (0.38, 0.46), (0.10, 0.42)]
    d.polygon([(x * s, y * s) for x, y in pts], fill=wing + (255,))
    d.polygon([(x * s, y * s) for x, y in [(0.50, 0.24), (0.58, 0.46), (0.50, 0.70), (0.42, 0.46)]], fill=body + (255,))
    e = s * 0.035
    d.ellipse((s * 0.5 - e, s * 0.36 - e, s * 0.5 + e, s * 0.36 + e), fill=(26, 36, 60, 255))
    return img.resize((size, size), Image.LANCZOS)


def save_bmp24(img, path):
    img.convert("RGB").save(path, "BMP")


def ico_entry(img):
    """One icon image as a 32-bit device-independent bitmap with its mask."""
    w, h = img.size
    rgba = img.convert("RGBA")
    px = rgba.load()
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = bytearray()
    for y in range(h - 1, -1, -1):
        for x in range(w):
            r, g, b, a = px[x, y]
            rows += bytes((b, g, r, a))
    mask_stride = ((w + 31) // 32) * 4
    mask = bytearray()
    for y in range(h - 1, -1, -1):
        line = bytearray(mask_stride)
        for x in range(w):
            if px[x, y][3] == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    return header + bytes(rows) + bytes(mask)


def save_ico(images, path):
    entries = [ico_entry(i) for i in images]
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for img, data in zip(images, entries):
        w, h = img.size
        out += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for data in entries:
        out += data
    with open(path, "wb") as f:
        f.write(out)


def main():
    os.makedirs(OUT, exist_ok=True)
    back = background()
    save_bmp24(back, os.path.join(OUT, "background.bmp"))
    for tool in TOOLS:
        save_bmp24(tile(tool, back), os.path.join(OUT, "tile_%s.bmp" % tool[0].lower()))
    sizes = (128, 96, 72, 64, 48, 32, 24, 16)
    save_ico([kestrel_mark(n, (255, 176, 72), (255, 120, 48)) for n in sizes], os.path.join(OUT, "kestrune.ico"))
    # A contact sheet to look at the whole set at once (not shipped).
    preview = os.path.join(OUT, "..", "..", "build")
    if os.path.isdir(preview):
        sheet = back.copy()
        for tool in TOOLS:
            sheet.paste(tile(tool, back), TILE_PLACES[tool[0]])
        sheet.save(os.path.join(preview, "artwork-preview.png"))


if __name__ == "__main__":
    main()
