#!/usr/bin/env python3
"""Draws Kestrune's own skins and writes each one's editable source.

Every picture is drawn here from code; nothing is converted from elsewhere.
For each skin, resources/skins/<name>/ receives:

  skin.ini     the names, the image list in the skin's order, the colour set
               and system colour set as colour strings ("clBtnFace" or "$"
               and eight hex digits) and the font set as font texts
               ("face,size,charset,red,green,blue[,bold][,italic]...")
  objects.txt  the object tree in the text form of a description, children
               nested as "object Name: TClass ... end" inside their parent
  images/      one 32-bit PNG per image

The theme tool packs a source into the four stored variants ("themetool
pack"). Pictures never use pure magenta or the key colour (127, 0, 127) but
for the holes drawn on purpose, so keying on reading gives back exactly the
holes; the generator checks that before writing.
"""
import os
import sys

from PIL import Image, ImageDraw

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "resources", "skins")

KEY = (127, 0, 127)
KEY_ALPHA = 0  # the key pixel as reading leaves it: alpha 0
MAGENTA = (255, 0, 255)


# --- Values of the object text ----------------------------------------------

class Ident(str):
    """An enumeration value or identifier, written bare."""


class Col(int):
    """A platform colour (0x00BBGGRR), written as an identifier or $hex."""


NONE = Col(0x1FFFFFFF)


def rgb(c):
    return Col(c[0] | (c[1] << 8) | (c[2] << 16))


def fmt(v):
    if isinstance(v, bool):
        return "True" if v else "False"
    if isinstance(v, Col):
        return "clNone" if v == NONE else "$%08X" % v
    if isinstance(v, Ident):
        return str(v)
    if isinstance(v, int):
        return str(v)
    if isinstance(v, (list, tuple)):
        return "[" + ", ".join(v) + "]"
    return "'" + v.replace("'", "''") + "'"


class Obj:
    def __init__(self, cls, name, props, children=()):
        self.cls, self.name, self.props, self.children = cls, name, props, list(children)

    def text(self, indent=0):
        pad = "  " * indent
        lines = [f"{pad}object {self.name}: {self.cls}"]
        for k, v in self.props:
            lines.append(f"{pad}  {k} = {fmt(v)}")
        for c in self.children:
            lines.extend(c.text(indent + 1))
        lines.append(f"{pad}end")
        return lines

    def walk(self):
        yield self
        for c in self.children:
            yield from c.walk()


def font(prop, color, size=8, bold=False, italic=False):
    style = (["fsBold"] if bold else []) + (["fsItalic"] if italic else [])
    out = [(f"{prop}.Charset", 1), (f"{prop}.Color", rgb(color)),
           (f"{prop}.Height", -((size * 96 + 36) // 72)), (f"{prop}.Name", "Tahoma")]
    if style:
        out.append((f"{prop}.Style", style))
    return out


def link(prop, image, rect):
    return [(f"{prop}.Left", rect[0]), (f"{prop}.Top", rect[1]), (f"{prop}.Right", rect[2]),
            (f"{prop}.Bottom", rect[3]), (f"{prop}.Name", image)]


def bounds(l, t, w, h):
    return [("Left", l), ("Top", t), ("Width", w), ("Height", h)]


def margins(l, t, r, b):
    return [("MarginLeft", l), ("MarginTop", t), ("MarginRight", r), ("MarginBottom", b)]


def kind(k):
    return [("Kind", Ident(k))]


def align(a):
    return [("Align", Ident(a))]


# --- Drawing helpers ---------------------------------------------------------

def lerp(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def shade(c, f):
    return tuple(max(0, min(255, int(round(x * f)))) for x in c)


def inside_round(x, y, w, h, r, corners="tl tr bl br"):
    """Whether pixel (x, y) lies in a w x h rectangle with corners of radius r
    (crisp: the pixel centre decides)."""
    if r <= 0:
        return True
    cx = cy = None
    if x < r and y < r and "tl" in corners:
        cx, cy = r, r
    elif x >= w - r and y < r and "tr" in corners:
        cx, cy = w - r, r
    elif x < r and y >= h - r and "bl" in corners:
        cx, cy = r, h - r
    elif x >= w - r and y >= h - r and "br" in corners:
        cx, cy = w - r, h - r
    if cx is None:
        return True
    dx, dy = x + 0.5 - cx, y + 0.5 - cy
    return dx * dx + dy * dy <= r * r


def face(w, h, top, bottom, border, r=0, corners="tl tr bl br", light=None, horizontal=False):
    """A rounded, bordered face with a gradient; outside the corners the key
    colour (a deliberate hole)."""
    img = Image.new("RGBA", (w, h))
    px = img.load()
    for y in range(h):
        for x in range(w):
            if not inside_round(x, y, w, h, r, corners):
                px[x, y] = KEY + (KEY_ALPHA,)
                continue
            edge = (not inside_round(x - 1, y, w, h, r, corners) or not inside_round(x + 1, y, w, h, r, corners)
                    or not inside_round(x, y - 1, w, h, r, corners) or not inside_round(x, y + 1, w, h, r, corners)
                    or x in (0, w - 1) or y in (0, h - 1))
            if edge and border is not None:
                px[x, y] = border + (255,)
            else:
                t = (x / max(1, w - 1)) if horizontal else (y / max(1, h - 1))
                c = lerp(top, bottom, t)
                if light is not None and y == 1 and not horizontal:
                    c = light
                px[x, y] = c + (255,)
    return img


def strip(w, h, top, bottom, border, light=None):
    """A horizontal band: a vertical gradient between a top and bottom edge
    line, the same in every column."""
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        c = border if y in (0, h - 1) else (light if light is not None and y == 1 else lerp(top, bottom, y / (h - 1)))
        d.line((0, y, w - 1, y), fill=c)
    return img


def flat(w, h, color):
    return Image.new("RGBA", (w, h), color + (255,))


class Sheet:
    """An image built from cells placed left to right in rows; remembers each
    cell's rectangle by label."""

    def __init__(self, name):
        self.name, self.rows, self.rects = name, [], {}

    def row(self, cells):
        self.rows.append(cells)

    def build(self):
        w = max(sum(c[1].width for c in r) for r in self.rows)
        h = sum(max(c[1].height for c in r) for r in self.rows)
        img = Image.new("RGBA", (w, h), PAL["night"] + (255,))
        y = 0
        for r in self.rows:
            x = 0
            for label, cell in r:
                img.paste(cell, (x, y))
                self.rects[label] = (x, y, x + cell.width, y + cell.height)
                x += cell.width
            y += max(c[1].height for c in r)
        return img

    def link(self, prop, label):
        return link(prop, self.name, self.rects[label])


def draw_glyph(img, kind_, color, pressed=False):
    d = ImageDraw.Draw(img)
    w, h = img.size
    ox = 1 if pressed else 0
    cx, cy = w // 2 + ox, h // 2 + ox
    if kind_ == "close":
        for i in range(-3, 4):
            d.point((cx + i, cy + i), fill=color)
            d.point((cx + i - 1, cy + i), fill=color)
            d.point((cx - i, cy + i), fill=color)
            d.point((cx - i - 1, cy + i), fill=color)
    elif kind_ == "max":
        d.rectangle((cx - 4, cy - 4, cx + 4, cy + 3), outline=color)
        d.line((cx - 4, cy - 3, cx + 4, cy - 3), fill=color)
    elif kind_ == "restore":
        d.rectangle((cx - 2, cy - 5, cx + 4, cy + 0), outline=color)
        d.rectangle((cx - 4, cy - 2, cx + 2, cy + 4), outline=color, fill=None)
        d.line((cx - 4, cy - 1, cx + 2, cy - 1), fill=color)
    elif kind_ == "min":
        d.rectangle((cx - 4, cy + 2, cx + 3, cy + 3), fill=color)
    elif kind_ == "help":
        d.line((cx - 2, cy - 4, cx + 1, cy - 4), fill=color)
        d.line((cx + 2, cy - 3, cx + 2, cy - 2), fill=color)
        d.line((cx + 1, cy - 1, cx, cy - 1), fill=color)
        d.line((cx, cy, cx, cy + 1), fill=color)
        d.point((cx, cy + 3), fill=color)
        d.point((cx - 3, cy - 3), fill=color)
    elif kind_ in ("up", "down", "left", "right", "rollup", "rolldown"):
        arrow(d, cx, cy, {"rollup": "up", "rolldown": "down"}.get(kind_, kind_), color)
        if kind_ in ("rollup", "rolldown"):
            d.line((cx - 4, cy - 5 if kind_ == "rollup" else cy + 4, cx + 4, cy - 5 if kind_ == "rollup" else cy + 4),
                   fill=color)
    elif kind_ == "tray":
        d.rectangle((cx - 4, cy + 3, cx + 4, cy + 4), fill=color)
        arrow(d, cx, cy - 1, "down", color)
    elif kind_ == "check":
        pts = [(cx - 3, cy), (cx - 1, cy + 2), (cx + 3, cy - 2)]
        d.line(pts, fill=color, width=2)
    elif kind_ == "mixed":
        d.rectangle((cx - 3, cy - 1, cx + 2, cy), fill=color)
    elif kind_ == "dot":
        d.ellipse((cx - 3, cy - 3, cx + 2, cy + 2), fill=color)
    elif kind_ == "grip":
        for i in range(3):
            for j in range(3 - i):
                d.point((w - 3 - 3 * j, h - 3 - 3 * i), fill=color)
    elif kind_ == "chevron":
        for k in (0, 4):
            d.line((cx - 3 + k, cy - 3, cx + k, cy), fill=color)
            d.line((cx + k, cy, cx - 3 + k, cy + 3), fill=color)
    return img


def arrow(d, cx, cy, direction, color):
    for i in range(4):
        if direction == "up":
            d.line((cx - i, cy - 2 + i, cx + i - 1, cy - 2 + i), fill=color)
        elif direction == "down":
            d.line((cx - i, cy + 1 - i, cx + i - 1, cy + 1 - i), fill=color)
        elif direction == "left":
            d.line((cx - 2 + i, cy - i, cx - 2 + i, cy + i - 1), fill=color)
        else:
            d.line((cx + 1 - i, cy - i, cx + 1 - i, cy + i - 1), fill=color)


# --- Dusk ---------------------------------------------------------------------

PAL = {
    "night": (26, 22, 48),        # the deepest blue-violet
    "dusk": (44, 36, 84),
    "violet": (70, 56, 128),
    "lilac": (104, 88, 170),
    "haze": (140, 126, 198),
    "ink": (14, 11, 28),
    "amber": (255, 178, 66),
    "ember": (222, 124, 40),
    "glow": (255, 214, 140),
    "text": (238, 232, 250),
    "muted": (148, 138, 182),
    "rose": (214, 72, 88),
    "rosedeep": (150, 40, 58),
    "client": (34, 29, 62),
    "field": (20, 17, 38),
}
P = PAL

# A look per state: (top, bottom, border, glyph colour).
STATES = {
    "normal": (P["violet"], P["dusk"], P["ink"], P["text"]),
    "hot": (P["lilac"], P["violet"], P["amber"], P["glow"]),
    "pressed": (P["ember"], P["amber"], P["ink"], P["ink"]),
    "focused": (P["violet"], P["dusk"], P["glow"], P["glow"]),
    "disabled": (P["dusk"], P["dusk"], P["violet"], P["muted"]),
    "inactive": (P["dusk"], P["night"], P["ink"], P["muted"]),
}


def state_face(w, h, state, r=3, glyph=None, horizontal=False):
    top, bottom, border, ink = STATES[state]
    img = face(w, h, top, bottom, border, r, horizontal=horizontal)
    if glyph:
        draw_glyph(img, glyph, ink, pressed=(state == "pressed"))
    return img


def state_link_props(sheet, base, names):
    """Link properties for the states a class offers, from cells labelled
    base/state."""
    out = []
    for prop, state in names:
        out += sheet.link(prop, f"{base}/{state}")
    return out


def dusk():
    sheets = {}

    def sheet(name):
        sheets[name] = Sheet(name)
        return sheets[name]

    # Frame: caption band (active, inactive), borders, bottom with rounded corners.
    fr = sheet("frame")
    cap_a = face(48, 30, P["lilac"], P["dusk"], P["ink"], 9, "tl tr", light=P["haze"])
    ImageDraw.Draw(cap_a).line((1, 28, 46, 28), fill=P["amber"])  # the warm rule under the active caption
    cap_i = face(48, 30, P["violet"], P["night"], P["ink"], 9, "tl tr")
    fr.row([("caption/active", cap_a), ("caption/inactive", cap_i)])
    side = flat(5, 16, P["dusk"])
    ImageDraw.Draw(side).line((0, 0, 0, 15), fill=P["ink"])
    ImageDraw.Draw(side).line((1, 0, 1, 15), fill=P["violet"])
    rside = side.transpose(Image.FLIP_LEFT_RIGHT)
    bside = side.transpose(Image.ROTATE_90)  # a bottom edge for the tool window
    bottom = face(32, 8, P["dusk"], P["night"], P["ink"], 7, "bl br")
    fr.row([("left", side), ("right", rside), ("bottom", bottom), ("hside", bside)])
    buttons = []
    actions = ["close", "max", "restore", "min", "help", "rollup", "rolldown", "tray"]
    for action in actions:
        row = []
        for state in ("inactive", "normal", "hot", "pressed"):
            st = state
            if action == "close" and state in ("hot", "pressed"):
                img = face(22, 18, P["rose"] if state == "hot" else P["rosedeep"],
                           P["rosedeep"] if state == "hot" else P["rose"], P["ink"], 4)
                draw_glyph(img, "close", P["text"], pressed=(state == "pressed"))
            else:
                img = state_face(22, 18, st, 4, action)
            row.append((f"{action}/{state}", img))
        buttons.append(row)
    for row in buttons:
        fr.row(row)

    tw = sheet("toolwindow")
    # A bitmap skin object stretches the whole picture: rows only, no side
    # edges or corners that stretching would smear.
    tw.row([("caption/active", strip(32, 20, P["lilac"], P["dusk"], P["ink"], P["haze"])),
            ("caption/inactive", strip(32, 20, P["violet"], P["night"], P["ink"])),
            ("close/normal", state_face(16, 14, "normal", 3, "close")),
            ("close/hot", state_face(16, 14, "hot", 3, "close")),
            ("close/pressed", state_face(16, 14, "pressed", 3, "close"))])

    # Controls: one sheet each; cells labelled part/state.
    ctl = sheet("controls")
    five = ("normal", "hot", "pressed", "focused", "disabled")
    ctl.row([(f"button/{s}", state_face(40, 22, s, 4)) for s in five])
    # A disabled field is filled like the face around it: no longer a place to type.
    ctl.row([(f"edit/{s}", face(24, 20, P["dusk"] if s == "disabled" else P["field"],
                                P["dusk"] if s == "disabled" else P["field"],
                                STATES[s][2] if s not in ("normal", "disabled") else P["violet"], 2))
             for s in five])
    ctl.row([(f"editbutton/{s}", state_face(16, 18, s, 2, "down")) for s in five])
    ctl.row([(f"header/{s}", state_face(30, 20, s, 0)) for s in five])
    ctl.row([(f"speed/{s}", state_face(24, 22, s, 3)) for s in five]
            + [(f"flat/{s}", state_face(24, 22, s, 3) if s != "normal" else flat(24, 22, P["dusk"]))
               for s in five])
    ctl.row([(f"chevron/{s}", state_face(14, 22, s, 2, "chevron")) for s in five])
    tabs = {s: state_face(40, 22, s, 5) if s != "normal" else face(40, 22, P["dusk"], P["night"], P["ink"], 5)
            for s in five}
    ctl.row([(f"tab/{s}", tabs[s]) for s in five])
    # Tabs on the left and right sides: the top tab turned to face outwards.
    ctl.row([(f"tableft/{s}", tabs[s].transpose(Image.ROTATE_90)) for s in five]
            + [(f"tabright/{s}", tabs[s].transpose(Image.ROTATE_270)) for s in five])
    checks = sheet("checks")
    for mark in ("checked", "unchecked", "mixed"):
        row = []
        for s in ("normal", "hot", "pressed", "disabled"):
            img = face(13, 13, P["field"], P["dusk"], STATES[s][2] if s != "normal" else P["lilac"], 2)
            if mark != "unchecked":
                draw_glyph(img, "check" if mark == "checked" else "mixed",
                           P["amber"] if s != "disabled" else P["muted"])
            row.append((f"check{mark}/{s}", img))
        checks.row(row)
    for mark in ("checked", "unchecked"):
        row = []
        for s in ("normal", "hot", "pressed", "disabled"):
            img = face(13, 13, P["field"], P["dusk"], STATES[s][2] if s != "normal" else P["lilac"], 6)
            if mark == "checked":
                draw_glyph(img, "dot", P["amber"] if s != "disabled" else P["muted"])
            row.append((f"radio{mark}/{s}", img))
        checks.row(row)

    sc = sheet("scroll")
    for d in ("up", "down", "left", "right"):
        sc.row([(f"{d}/{s}", state_face(16, 16, s, 3, d)) for s in five])
    sc.row([(f"hslider/{s}", state_face(16, 16, s, 4)) for s in five])
    sc.row([(f"vslider/{s}", state_face(16, 16, s, 4, horizontal=True)) for s in five])
    sc.row([("htrack/normal", face(16, 16, P["field"], P["night"], None, 0)),
            ("htrack/hot", face(16, 16, P["night"], P["dusk"], None, 0)),
            ("vtrack/normal", face(16, 16, P["field"], P["night"], None, 0, horizontal=True)),
            ("vtrack/hot", face(16, 16, P["night"], P["dusk"], None, 0, horizontal=True)),
            ("frame", face(16, 16, P["field"], P["field"], P["violet"], 0))])

    pr = sheet("progress")
    pr.row([("frame", face(20, 14, P["field"], P["night"], P["violet"], 3)),
            ("framevert", face(14, 20, P["field"], P["night"], P["violet"], 3, horizontal=True)),
            ("bar", face(12, 10, P["glow"], P["ember"], None, 0)),
            ("barvert", face(10, 12, P["glow"], P["ember"], None, 0, horizontal=True)),
            ("solid", flat(12, 10, P["amber"])),
            ("solidvert", flat(10, 12, P["ember"]))])

    tb = sheet("trackbar")
    tb.row([("horz", face(20, 4, P["ink"], P["violet"], None, 0)),
            ("vert", face(4, 20, P["ink"], P["violet"], None, 0, horizontal=True)),
            ("track", face(20, 4, P["ink"], P["dusk"], None, 0))])
    tb.row([(f"thumbh/{s}", state_face(11, 19, s, 3)) for s in five])
    tb.row([(f"thumbv/{s}", state_face(19, 11, s, 3, horizontal=True)) for s in five])

    pn = sheet("panels")
    pn.row([("panel", face(24, 24, P["dusk"], P["dusk"], P["violet"], 3)),
            ("group", face(24, 24, P["client"], P["client"], P["lilac"], 5)),
            ("groupcaption", face(20, 18, P["amber"], P["ember"], P["ink"], 6)),
            ("gp/frame", face(24, 24, P["client"], P["client"], P["lilac"], 4)),
            ("gp/noborder", flat(24, 24, P["client"])),
            ("gp/nocaption", face(24, 24, P["client"], P["dusk"], P["violet"], 2)),
            ("gp/nobordercaption", flat(24, 24, P["dusk"])),
            ("gp/caption", face(24, 20, P["lilac"], P["violet"], P["ink"], 4, "tl tr")),
            ("gp/captionnoborder", flat(24, 20, P["violet"]))])
    for b, g in (("rollup", "rollup"), ("rolldown", "rolldown"), ("hide", "close")):
        pn.row([(f"{b}/{s}", state_face(14, 12, s, 2, g)) for s in ("normal", "hot", "pressed", "disabled")])
    pn.row([("status", face(20, 22, P["dusk"], P["night"], P["ink"], 0)),
            ("statuspanel", face(20, 18, P["night"], P["night"], P["violet"], 0)),
            ("gripper", draw_glyph(flat(14, 14, P["night"]), "grip", P["haze"])),
            ("hint", face(24, 20, P["glow"], P["amber"], P["ember"], 4)),
            ("list", face(24, 24, P["field"], P["field"], P["violet"], 0)),
            ("grid", face(24, 24, P["field"], P["field"], P["dusk"], 0)),
            ("pane", face(24, 24, P["client"], P["client"], P["lilac"], 3))])

    mn = sheet("menus")
    mn.row([("bar", face(20, 22, P["dusk"], P["night"], None, 0)),
            ("popup", face(24, 24, P["dusk"], P["dusk"], P["lilac"], 3)),
            ("up", state_face(16, 10, "normal", 0, "up")),
            ("down", state_face(16, 10, "normal", 0, "down"))])
    for g in ("min", "restore", "close"):
        mn.row([(f"{g}/{s}", state_face(16, 14, s, 2, g)) for s in ("normal", "hot", "focused", "disabled")])

    bar = sheet("bars")
    back = flat(8, 8, P["dusk"])
    back.putpixel((1, 1), P["violet"] + (255,))
    back.putpixel((5, 5), P["violet"] + (255,))
    grab = flat(6, 8, P["dusk"])
    for y in (1, 5):
        grab.putpixel((2, y), P["haze"] + (255,))
        grab.putpixel((3, y + 1), P["ink"] + (255,))
    bar.row([("back", back), ("frame", face(20, 20, P["dusk"], P["dusk"], P["violet"], 2)),
             ("grabber", grab), ("grabbervert", grab.transpose(Image.ROTATE_90)),
             ("separator", face(4, 20, P["ink"], P["lilac"], None, 0, horizontal=True)),
             ("splitter", draw_glyph(flat(6, 24, P["violet"]), "grip", P["haze"]))])
    div = Image.new("RGBA", (12, 4), P["night"] + (255,))
    ImageDraw.Draw(div).line((0, 1, 7, 1), fill=P["amber"])
    ImageDraw.Draw(div).line((0, 2, 7, 2), fill=P["ember"])
    bar.row([("divider", div)])

    pic = sheet("picture")
    emblem = Image.new("RGBA", (64, 64), KEY + (KEY_ALPHA,))
    d = ImageDraw.Draw(emblem)
    d.ellipse((4, 4, 59, 59), fill=P["dusk"], outline=P["lilac"])
    d.ellipse((14, 12, 44, 42), fill=P["amber"])
    d.ellipse((22, 8, 52, 38), fill=P["dusk"])   # the crescent's shadow
    d.rectangle((8, 44, 55, 47), fill=P["ember"])
    d.rectangle((12, 50, 51, 51), fill=P["violet"])
    pic.row([("emblem", emblem)])

    images = {name: s.build() for name, s in sheets.items()}
    S = sheets

    # --- The object tree.
    W = 300  # the width the frame is authored at; right-anchored parts keep their distance
    dusk_font = font("Font", P["text"])

    def btn(name, action, left, width=22, top=6):
        a = {"close": "sbaClose", "max": "sbaMaximize", "restore": "sbaRestore", "min": "sbaMinimize",
             "help": "sbaHelp", "rollup": "sbaRollUp", "rolldown": "sbaRollDown", "tray": "sbaTray"}[name]
        return Obj("TSeSystemButton", name.capitalize() if name not in ("max", "min") else
                   {"max": "Maximize", "min": "Minimize"}[name],
                   align("saTopRight") + kind("skSysButton") + bounds(left, top, width, 18)
                   + S["frame"].link("Bitmap", f"{name}/inactive") + [("TileStyle", Ident("tsStretch"))]
                   + S["frame"].link("ActiveBitmap", f"{name}/normal")
                   + [("Action", Ident(a))]
                   + S["frame"].link("BitmapHot", f"{name}/hot") + S["frame"].link("BitmapPressed", f"{name}/pressed"))

    form = Obj("TSeSkinObject", "Form", kind("skForm") + bounds(0, 0, W, 200) + [("Color", rgb(P["client"]))], [
        Obj("TSeActiveBitmap", "Caption",
            align("saMostTop") + kind("skCaption") + bounds(0, 0, W, 30) + [("Color", NONE)] + margins(12, 0, 12, 0)
            + S["frame"].link("Bitmap", "caption/inactive") + [("TileStyle", Ident("tsStretch")),
                                                              ("BorderTileStyle", Ident("tsStretch"))]
            + S["frame"].link("ActiveBitmap", "caption/active") + font("ActiveFont", P["glow"], 9, True)),
        Obj("TSeBitmapObject", "Bottom", align("saMostBottom") + kind("skBottom") + bounds(0, 192, W, 8)
            + margins(10, 0, 10, 0) + S["frame"].link("Bitmap", "bottom")),
        Obj("TSeBitmapObject", "Left", align("saMostLeft") + kind("skLeft") + bounds(0, 30, 5, 162)
            + S["frame"].link("Bitmap", "left")),
        Obj("TSeBitmapObject", "Right", align("saMostRight") + kind("skRight") + bounds(W - 5, 30, 5, 162)
            + S["frame"].link("Bitmap", "right")),
        Obj("TSeSkinObject", "Client", align("saClient") + kind("skClient") + [("Masked", False)] + bounds(5, 30, W - 10, 162)
            + [("Color", rgb(P["client"]))]),
        Obj("TSeSystemButton", "SysMenu", align("saTopLeft") + kind("skSysButton") + bounds(8, 7, 16, 16)
            + [("Action", Ident("sbaSysMenu"))]),
        Obj("TSeActiveObject", "Title", align("saText") + kind("skTitle") + bounds(28, 6, 120, 18)
            + [("Color", NONE)] + font("Font", P["muted"], 9, True) + [("TextEffect", Ident("teShadow"))]
            + [("TextMarginLeft", 4), ("TextMarginRight", 4), ("TextMarginTop", 1), ("TextShiftSysIton", False)]
            + [("ActiveColor", NONE)] + font("ActiveFont", P["glow"], 9, True) + font("DisabledFont", P["muted"], 9)),
        btn("close", "sbaClose", W - 30),
        btn("max", "sbaMaximize", W - 54),
        btn("restore", "sbaRestore", W - 54),
        btn("min", "sbaMinimize", W - 78),
        btn("rollup", "sbaRollUp", W - 102),
        btn("rolldown", "sbaRollDown", W - 102),
        btn("help", "sbaHelp", W - 126),
        btn("tray", "sbaTray", W - 150),
    ])

    TW = 200
    toolwin = Obj("TSeSkinObject", "ToolWindow", kind("skForm") + bounds(0, 0, TW, 120)
                  + [("Color", rgb(P["client"]))], [
        Obj("TSeFormBitmapSkinObject", "Caption", align("saMostTop") + kind("skCaption") + bounds(0, 0, TW, 20)
            + S["toolwindow"].link("Bitmap", "caption/active") + [("TileStyle", Ident("tsStretch"))]
            + S["toolwindow"].link("InactiveBitmap", "caption/inactive")),
        Obj("TSeBitmapSkinObject", "Bottom", align("saMostBottom") + kind("skBottom") + bounds(0, 116, TW, 4)
            + S["frame"].link("Bitmap", "hside") + [("TileStyle", Ident("tsTile"))]),
        Obj("TSeBitmapSkinObject", "Left", align("saMostLeft") + kind("skLeft") + bounds(0, 20, 4, 96)
            + S["frame"].link("Bitmap", "left")),
        Obj("TSeBitmapSkinObject", "Right", align("saMostRight") + kind("skRight") + bounds(TW - 4, 20, 4, 96)
            + S["frame"].link("Bitmap", "right")),
        Obj("TSeSkinObject", "Client", align("saClient") + kind("skClient") + [("Masked", False)] + bounds(4, 20, TW - 8, 96)
            + [("Color", rgb(P["client"]))]),
        Obj("TSeTextObject", "Title", align("saText") + kind("skTitle") + bounds(6, 2, 80, 16)
            + [("Color", NONE)] + font("Font", P["text"], 8, True) + [("TextMarginLeft", 2), ("TextMarginRight", 2)]
            + font("FontHot", P["glow"], 8, True) + font("FontFocused", P["glow"], 8, True)
            + font("FontPressed", P["amber"], 8, True) + font("FontDisabled", P["muted"], 8)),
        Obj("TSeSysButtonSkinObject", "Close", align("saTopRight") + kind("skSysButton") + bounds(TW - 20, 3, 16, 14)
            + S["toolwindow"].link("Bitmap", "close/normal") + [("TileStyle", Ident("tsCenter"))]
            + [("Action", Ident("sbaClose"))] + S["toolwindow"].link("BitmapHover", "close/hot")
            + S["toolwindow"].link("BitmapDown", "close/pressed")),
    ])

    def button_obj(cls, name, sheet_, base, w, h, m, props=(), states=("hot", "focused", "pressed", "disabled")):
        names = {"hot": "BitmapHot", "focused": "BitmapFocused", "pressed": "BitmapPressed",
                 "disabled": "BitmapDisabled"}
        if cls == "TSeButtonBitmapBoxObject":
            names = {"hot": "HotBitmap", "focused": "FocusedBitmap", "pressed": "PressedBitmap",
                     "disabled": "DisabledBitmap"}
        p = bounds(0, 0, w, h) + margins(*m) + sheet_.link("Bitmap", f"{base}/normal") + list(props)
        for s in states:
            p += sheet_.link(names[s], f"{base}/{s}")
        return Obj(cls, name, kind("skNone") + p)

    def text_child(name, normal, hot=P["glow"], pressed=P["ink"], disabled=P["muted"]):
        return Obj("TSeTextObject", name, kind("skNone") + [("Color", NONE)] + font("Font", normal)
                   + font("FontHot", hot) + font("FontFocused", hot) + font("FontPressed", pressed)
                   + font("FontDisabled", disabled))

    def box(cls, name, sheet_, label, w, h, m, extra=()):
        return Obj(cls, name, kind("skNone") + bounds(0, 0, w, h) + margins(*m)
                   + sheet_.link("Bitmap", label) + list(extra))

    C, K, SC = S["controls"], S["checks"], S["scroll"]
    stretch = [("TileStyle", Ident("tsStretch")), ("BorderTileStyle", Ident("tsStretch"))]
    center = [("TileStyle", Ident("tsCenter"))]

    def check_child(name, base, states=("hot", "pressed", "disabled")):
        return button_obj("TSeButtonObject", name, K, base, 13, 13, (0, 0, 0, 0), center, states)

    def arrow_button(name, d):
        return button_obj("TSeButtonObject", name, SC, d, 16, 16, (4, 4, 4, 4), stretch)

    objects = [
        form,
        toolwin,
        Obj("TSeSkinObject", "Button", kind("skNone") + bounds(0, 0, 75, 23) + [("Color", NONE)], [
            button_obj("TSeButtonObject", "Face", C, "button", 40, 22, (5, 5, 5, 5), stretch),
            text_child("Text", P["text"])]),
        Obj("TSeSkinObject", "SpinButton", kind("skNone") + bounds(0, 0, 16, 16) + [("Color", NONE)], [
            button_obj("TSeButtonObject", "Face", SC, "hslider", 16, 16, (4, 4, 4, 4), stretch)]),
        Obj("TSeSkinObject", "Checkbox", kind("skNone") + bounds(0, 0, 13, 13) + [("Color", NONE)], [
            check_child("Checked", "checkchecked"), check_child("Unchecked", "checkunchecked"),
            check_child("Mixed", "checkmixed"), text_child("Text", P["text"])]),
        Obj("TSeSkinObject", "RadioButton", kind("skNone") + bounds(0, 0, 13, 13) + [("Color", NONE)], [
            check_child("Checked", "radiochecked"), check_child("Unchecked", "radiounchecked"),
            text_child("Text", P["text"])]),
        Obj("TSeSkinObject", "GroupBox", kind("skNone") + bounds(0, 0, 100, 60) + [("Color", NONE)], [
            box("TSeBitmapObject", "Frame", S["panels"], "group", 24, 24, (6, 6, 6, 6),
                [("TileStyle", Ident("tsTile"))]),
            box("TSeBitmapBoxObject", "Caption", S["panels"], "groupcaption", 20, 18, (6, 0, 6, 0),
                [("TileStyle", Ident("tsStretch")), ("BorderTileStyle", Ident("tsStretch"))]
                + font("Font", P["ink"], 8, True))]),
        Obj("TSeSkinObject", "ScrollBar", kind("skNone") + bounds(0, 0, 16, 16) + [("Color", NONE)], [
            box("TSeBitmapObject", "Frame", SC, "frame", 16, 16, (1, 1, 1, 1)),
            arrow_button("TopButton", "up"), arrow_button("BottomButton", "down"),
            arrow_button("LeftButton", "left"), arrow_button("RightButton", "right"),
            button_obj("TSeButtonObject", "HorzSlider", SC, "hslider", 16, 16, (4, 4, 4, 4), stretch),
            button_obj("TSeButtonObject", "VertSlider", SC, "vslider", 16, 16, (4, 4, 4, 4), stretch),
            Obj("TSeActiveBitmapBoxObject", "HorzFrame", kind("skNone") + bounds(0, 0, 16, 16)
                + SC.link("Bitmap", "htrack/normal") + [("TileStyle", Ident("tsTile"))]
                + SC.link("FocusedBitmap", "htrack/hot")),
            Obj("TSeActiveBitmapBoxObject", "VertFrame", kind("skNone") + bounds(0, 0, 16, 16)
                + SC.link("Bitmap", "vtrack/normal") + [("TileStyle", Ident("tsTile"))]
                + SC.link("FocusedBitmap", "vtrack/hot"))]),
        Obj("TSeSkinObject", "ProgressBar", kind("skNone") + bounds(0, 0, 100, 14) + [("Color", NONE)], [
            box("TSeBitmapObject", "Frame", S["progress"], "frame", 20, 14, (3, 3, 3, 3), stretch),
            box("TSeBitmapObject", "FrameHorz", S["progress"], "frame", 20, 14, (3, 3, 3, 3), stretch),
            box("TSeBitmapObject", "FrameVert", S["progress"], "framevert", 14, 20, (3, 3, 3, 3), stretch),
            box("TSeBitmapObject", "Bar", S["progress"], "bar", 12, 10, (0, 0, 0, 0),
                [("TileStyle", Ident("tsHorzCenterStretch"))]),
            box("TSeBitmapObject", "BarHorz", S["progress"], "bar", 12, 10, (0, 0, 0, 0),
                [("TileStyle", Ident("tsHorzCenterStretch"))]),
            box("TSeBitmapObject", "BarVert", S["progress"], "barvert", 10, 12, (0, 0, 0, 0),
                [("TileStyle", Ident("tsVertCenterStretch"))]),
            box("TSeBitmapObject", "Solid", S["progress"], "solid", 12, 10, (0, 0, 0, 0), stretch),
            box("TSeBitmapObject", "SolidHorz", S["progress"], "solid", 12, 10, (0, 0, 0, 0), stretch),
            box("TSeBitmapObject", "SolidVert", S["progress"], "solidvert", 10, 12, (0, 0, 0, 0), stretch)]),
        Obj("TSeSkinObject", "TrackBar", kind("skNone") + bounds(0, 0, 100, 24) + [("Color", NONE)], [
            box("TSeBitmapObject", "TrackHorz", S["trackbar"], "horz", 20, 4, (0, 0, 0, 0),
                [("TileStyle", Ident("tsHorzCenterStretch"))]),
            box("TSeBitmapObject", "TrackVert", S["trackbar"], "vert", 4, 20, (0, 0, 0, 0),
                [("TileStyle", Ident("tsVertCenterStretch"))]),
            box("TSeBitmapObject", "Track", S["trackbar"], "track", 20, 4, (0, 0, 0, 0),
                [("TileStyle", Ident("tsHorzCenterTile"))])]
            + [button_obj("TSeButtonObject", n, S["trackbar"], b, w, h, (0, 0, 0, 0), center)
               for n, b, w, h in (("ThumbHorzBoth", "thumbh", 11, 19), ("ThumbHorzBottom", "thumbh", 11, 19),
                                  ("ThumbHorzTop", "thumbh", 11, 19), ("ThumbHorz", "thumbh", 11, 19),
                                  ("ThumbVertBoth", "thumbv", 19, 11), ("ThumbVertRight", "thumbv", 19, 11),
                                  ("ThumbVertLeft", "thumbv", 19, 11), ("ThumbVert", "thumbv", 19, 11),
                                  ("Thumb", "thumbh", 11, 19))]),
        Obj("TSeSkinObject", "Edit", kind("skNone") + bounds(0, 0, 100, 21) + [("Color", NONE)], [
            button_obj("TSeButtonBitmapBoxObject", "Frame", C, "edit", 24, 20, (3, 3, 3, 3),
                       [("TileStyle", Ident("tsStretch")), ("BorderTileStyle", Ident("tsTile"))]),
            button_obj("TSeButtonObject", "Button", C, "editbutton", 16, 18, (3, 3, 3, 3), stretch),
            text_child("Text", P["text"], P["text"], P["text"])]),
        Obj("TSeSkinObject", "ComboBox", kind("skNone") + bounds(0, 0, 100, 21) + [("Color", NONE)], [
            button_obj("TSeButtonObject", "Button", C, "editbutton", 16, 18, (3, 3, 3, 3), stretch)]),
        Obj("TSeSkinObject", "Header", kind("skNone") + bounds(0, 0, 100, 20) + [("Color", NONE)], [
            box("TSeBitmapObject", "Frame", C, "header/disabled", 30, 20, (2, 2, 2, 2), stretch),
            button_obj("TSeButtonObject", "Section", C, "header", 30, 20, (3, 3, 3, 3), stretch),
            button_obj("TSeButtonObject", "SectionFirst", C, "header", 30, 20, (3, 3, 3, 3), stretch),
            button_obj("TSeButtonObject", "SectionLast", C, "header", 30, 20, (3, 3, 3, 3), stretch)]),
        Obj("TSeSkinObject", "StatusBar", kind("skNone") + bounds(0, 0, 100, 22) + [("Color", NONE)], [
            box("TSeBitmapObject", "Frame", S["panels"], "status", 20, 22, (1, 1, 1, 1), stretch),
            box("TSeBitmapObject", "Panel", S["panels"], "statuspanel", 20, 18, (1, 1, 1, 1),
                stretch + [("TextMarginLeft", 4), ("TextMarginRight", 4), ("TextMarginTop", 2)]),
            box("TSeBitmapObject", "Gripper", S["panels"], "gripper", 14, 14, (0, 0, 0, 0),
                [("TileStyle", Ident("tsCenter"))])]),
        Obj("TSeSkinObject", "Tabs", kind("skNone") + bounds(0, 0, 100, 60) + [("Color", NONE)], [
            box("TSeBitmapObject", "Frame", S["panels"], "pane", 24, 24, (3, 3, 3, 3), stretch),
            button_obj("TSeButtonBitmapBoxObject", "TabTop", C, "tab", 40, 22, (5, 5, 5, 2),
                       [("TileStyle", Ident("tsStretch")), ("BorderTileStyle", Ident("tsStretch"))]),
            button_obj("TSeButtonObject", "Tab", C, "tab", 40, 22, (5, 5, 5, 2), stretch),
            button_obj("TSeButtonObject", "TabLeft", C, "tableft", 22, 40, (5, 5, 2, 5), stretch),
            button_obj("TSeButtonObject", "TabRight", C, "tabright", 22, 40, (2, 5, 5, 5), stretch),
            button_obj("TSeButtonObject", "LeftButton", SC, "left", 16, 16, (4, 4, 4, 4), stretch),
            button_obj("TSeButtonObject", "RightButton", SC, "right", 16, 16, (4, 4, 4, 4), stretch)]),
        Obj("TSeSkinObject", "Container", kind("skNone") + bounds(0, 0, 100, 60) + [("Color", rgb(P["dusk"]))], [
            box("TSeBitmapObject", "Panel", S["panels"], "panel", 24, 24, (3, 3, 3, 3), stretch),
            Obj("TSeRollPanelObject", "Roll", kind("skNone") + bounds(0, 0, 100, 20) + [("Color", rgb(P["dusk"]))]
                + [("RollKind", Ident("rkTop")), ("RollValue", 20)])]),
        Obj("TSeSkinObject", "Panel", kind("skNone") + bounds(0, 0, 100, 60) + [("Color", NONE)], [
            box("TSeBitmapObject", "Frame", S["panels"], "gp/frame", 24, 24, (4, 4, 4, 4), stretch),
            box("TSeBitmapObject", "FrameNoBorder", S["panels"], "gp/noborder", 24, 24, (0, 0, 0, 0), stretch),
            box("TSeBitmapObject", "FrameNoCaption", S["panels"], "gp/nocaption", 24, 24, (3, 3, 3, 3), stretch),
            box("TSeBitmapObject", "FrameNoBorderCaption", S["panels"], "gp/nobordercaption", 24, 24,
                (0, 0, 0, 0), stretch),
            box("TSeBitmapObject", "Caption", S["panels"], "gp/caption", 24, 20, (5, 4, 5, 2),
                stretch + font("Font", P["text"], 8, True) + [("TextMarginLeft", 6)]),
            box("TSeBitmapObject", "CaptionNoBorder", S["panels"], "gp/captionnoborder", 24, 20, (0, 0, 0, 0),
                stretch + font("Font", P["text"], 8, True) + [("TextMarginLeft", 6)])]
            + [button_obj("TSeButtonObject", n, S["panels"], b, 14, 12, (0, 0, 0, 0), center,
                          ("hot", "pressed", "disabled"))
               for n, b in (("ButtonRollup", "rollup"), ("ButtonRollDown", "rolldown"), ("ButtonHide", "hide"))]),
        Obj("TSeSkinObject", "ScrollBox", kind("skNone") + bounds(0, 0, 100, 60) + [("Color", NONE)], [
            box("TSeBitmapObject", "Frame", S["panels"], "list", 24, 24, (1, 1, 1, 1), stretch)]),
        Obj("TSeBitmapObject", "Splitter", kind("skNone") + bounds(0, 0, 6, 24) + S["bars"].link("Bitmap", "splitter")
            + [("TileStyle", Ident("tsVertCenterTile"))]),
        Obj("TSeSkinObject", "ControlBar", kind("skNone") + bounds(0, 0, 100, 26) + [("Color", NONE)], [
            box("TSeBitmapSkinObject", "Back", S["bars"], "back", 8, 8, (0, 0, 0, 0), [("TileStyle", Ident("tsTile"))]),
            box("TSeBitmapObject", "Frame", S["bars"], "frame", 20, 20, (2, 2, 2, 2), stretch),
            box("TSeBitmapObject", "Grabber", S["bars"], "grabber", 6, 8, (0, 0, 0, 0),
                [("TileStyle", Ident("tsVertCenterTile"))]),
            box("TSeBitmapObject", "GrabberVert", S["bars"], "grabbervert", 8, 6, (0, 0, 0, 0),
                [("TileStyle", Ident("tsHorzCenterTile"))])]),
        Obj("TSeSkinObject", "ToolBar", kind("skNone") + bounds(0, 0, 100, 26) + [("Color", NONE)], [
            box("TSeBitmapObject", "Frame", S["bars"], "frame", 20, 20, (2, 2, 2, 2), stretch)]),
        Obj("TSeSkinObject", "SpeedButton", kind("skNone") + bounds(0, 0, 24, 22) + [("Color", NONE)], [
            button_obj("TSeButtonObject", "Face", C, "speed", 24, 22, (4, 4, 4, 4), stretch),
            button_obj("TSeButtonObject", "FlatFace", C, "flat", 24, 22, (4, 4, 4, 4), stretch),
            button_obj("TSeButtonObject", "Chevron", C, "chevron", 14, 22, (0, 0, 0, 0), center),
            button_obj("TSeButtonObject", "FlatChevron", C, "chevron", 14, 22, (0, 0, 0, 0), center),
            box("TSeBitmapObject", "Separator", S["bars"], "separator", 4, 20, (0, 0, 0, 0),
                [("TileStyle", Ident("tsVertCenterStretch"))])]),
        Obj("TSeSkinObject", "MenuBar", kind("skMenuBar") + bounds(0, 0, 100, 22) + [("Color", NONE)], [
            box("TSeBitmapObject", "Frame", S["menus"], "bar", 20, 22, (0, 0, 0, 1), stretch),
            menu_item("Item", P["dusk"]),
            menu_item("ToolBarItem", P["dusk"]),
            Obj("TSeSkinObject", "Separator", kind("skNone") + bounds(0, 0, 8, 22) + [("Color", rgb(P["dusk"]))]
                + font("Font", P["violet"])),
            button_obj("TSeButtonObject", "Min", S["menus"], "min", 16, 14, (0, 0, 0, 0), center,
                       ("hot", "focused", "disabled")),
            button_obj("TSeButtonObject", "Restore", S["menus"], "restore", 16, 14, (0, 0, 0, 0), center,
                       ("hot", "focused", "disabled")),
            button_obj("TSeButtonObject", "Close", S["menus"], "close", 16, 14, (0, 0, 0, 0), center,
                       ("hot", "focused", "disabled"))]),
        Obj("TSeSkinObject", "PopupMenu", kind("skPopupMenu") + bounds(0, 0, 120, 80) + [("Color", NONE)], [
            box("TSeBitmapObject", "Frame", S["menus"], "popup", 24, 24, (3, 3, 3, 3), stretch),
            menu_item("Item", P["dusk"]),
            Obj("TSeSkinObject", "Separator", kind("skNone") + bounds(0, 0, 100, 7) + [("Color", rgb(P["dusk"]))]
                + font("Font", P["lilac"])),
            box("TSeBitmapObject", "UpButton", S["menus"], "up", 16, 10, (0, 0, 0, 0), center),
            box("TSeBitmapObject", "DownButton", S["menus"], "down", 16, 10, (0, 0, 0, 0), center)]),
        Obj("TSeSkinObject", "ListBox", kind("skNone") + bounds(0, 0, 100, 80) + [("Color", rgb(P["field"]))], [
            box("TSeBitmapObject", "Frame", S["panels"], "list", 24, 24, (2, 2, 2, 2), stretch),
            list_item("Item"),
            check_child("Checked", "checkchecked"), check_child("Unchecked", "checkunchecked"),
            check_child("Mixed", "checkmixed")]),
        Obj("TSeSkinObject", "Grid", kind("skNone") + bounds(0, 0, 100, 80) + [("Color", rgb(P["field"]))], [
            box("TSeBitmapObject", "Frame", S["panels"], "grid", 24, 24, (1, 1, 1, 1), stretch),
            Obj("TSeActiveSkinObject", "Fixed", kind("skNone") + bounds(0, 0, 60, 18) + [("Color", rgb(P["dusk"]))]
                + font("Font", P["muted"], 8, True) + [("TextAlign", Ident("taCenter"))]
                + [("ActiveColor", rgb(P["violet"]))] + font("ActiveFont", P["glow"], 8, True)),
            list_item("Cell")]),
        Obj("TSeBitmapBoxObject", "Hint", kind("skNone") + bounds(0, 0, 24, 20) + margins(4, 4, 4, 4)
            + S["panels"].link("Bitmap", "hint") + [("TileStyle", Ident("tsStretch")),
                                                      ("BorderTileStyle", Ident("tsStretch"))]
            + font("Font", P["ink"])),
        Obj("TSeBitmapSkinObject", "Divider", kind("skNone") + bounds(0, 0, 100, 4)
            + S["bars"].link("Bitmap", "divider") + [("TileStyle", Ident("tsTile"))]),
        Obj("TSeBitmapSkinObject", "Picture", kind("skNone") + bounds(0, 0, 64, 64) + [("Color", rgb(P["client"]))]
            + S["picture"].link("Bitmap", "emblem") + [("TileStyle", Ident("tsCenter"))], [
            Obj("TSeSkinObject", "Bounds", kind("skNone") + bounds(8, 8, 48, 48) + [("Color", NONE)]),
            Obj("TSeLinkSkinObject", "Host", kind("skNone") + bounds(0, 0, 64, 64) + [("LinkControl", "PictureHost")])]),
        Obj("TSeSkinObject", "CustomColors", kind("skNone") + [("Color", NONE)], [
            Obj("TSeSkinObject", n, kind("skNone") + [("Color", rgb(c))])
            for n, c in (("Accent", P["amber"]), ("AccentDeep", P["ember"]), ("Night", P["night"]),
                         ("Dusk", P["dusk"]), ("Violet", P["violet"]), ("Text", P["text"]), ("Muted", P["muted"]),
                         ("Alert", P["rose"]))]),
    ]
    return objects, images


def menu_item(name, base):
    return Obj("TSeColorButtonObject", name, kind("skNone") + bounds(0, 0, 100, 20) + [("Color", rgb(base))]
               + font("Font", P["text"]) + [("TextMarginLeft", 6)]
               + [("HotColor", rgb(P["violet"]))] + font("HotFont", P["glow"])
               + [("PressedColor", rgb(P["ember"]))] + font("PressedFont", P["ink"])
               + [("FocusedColor", rgb(P["amber"]))] + font("FocusedFont", P["ink"])
               + [("DisabledColor", rgb(P["night"]))] + font("DisabledFont", P["muted"]))


def list_item(name):
    return Obj("TSeColorButtonObject", name, kind("skNone") + bounds(0, 0, 100, 18) + [("Color", rgb(P["field"]))]
               + font("Font", P["text"]) + [("TextMarginLeft", 3)]
               + [("HotColor", rgb(P["dusk"]))] + font("HotFont", P["glow"])
               + [("PressedColor", rgb(P["ember"]))] + font("PressedFont", P["ink"])
               + [("FocusedColor", rgb(P["violet"]))] + font("FocusedFont", P["glow"])
               + [("DisabledColor", rgb(P["night"]))] + font("DisabledFont", P["muted"]))


# --- Pebble ---------------------------------------------------------------------

PEB = {"stone": (132, 140, 128), "moss": (88, 110, 84), "shell": (222, 216, 200), "slate": (58, 62, 60),
       "sand": (196, 182, 150), "berry": (170, 62, 70)}


def pebble():
    s = Sheet("pebble")
    s.row([("caption/active", face(24, 24, PEB["moss"], PEB["slate"], None, 0)),
           ("caption/inactive", face(24, 24, PEB["stone"], PEB["slate"], None, 0)),
           ("side", flat(4, 8, PEB["slate"])),
           ("client", flat(8, 8, PEB["shell"]))])
    row = []
    for g in ("close", "max", "restore", "min"):
        for st, top in (("normal", PEB["stone"]), ("hot", PEB["sand"]), ("down", PEB["berry"])):
            img = face(18, 16, top, shade(top, 0.75), PEB["slate"], 8)
            draw_glyph(img, g, PEB["shell"] if st != "hot" else PEB["slate"], pressed=(st == "down"))
            row.append((f"{g}/{st}", img))
    s.row(row)
    img = s.build()
    W = 200

    def btn(name, action, glyph, left):
        return Obj("TSeSysButtonSkinObject", name, align("saTopRight") + kind("skSysButton") + bounds(left, 4, 18, 16)
                   + s.link("Bitmap", f"{glyph}/normal") + [("TileStyle", Ident("tsCenter")),
                                                            ("Action", Ident(action))]
                   + s.link("BitmapHover", f"{glyph}/hot") + s.link("BitmapDown", f"{glyph}/down"))

    form = Obj("TSeSkinObject", "Form", kind("skForm") + bounds(0, 0, W, 140) + [("Color", NONE)], [
        Obj("TSeSkinObject", "Shape", align("saAll") + kind("skRoundMask") + bounds(0, 0, W, 140)
            + margins(14, 14, 0, 0)),
        Obj("TSeSkinObject", "Body", align("saAll") + kind("skNoMask") + bounds(0, 0, W, 140)
            + [("Color", NONE)], [
            Obj("TSeFormBitmapSkinObject", "Caption", align("saMostTop") + kind("skCaption") + bounds(0, 0, W, 24)
                + s.link("Bitmap", "caption/active") + [("TileStyle", Ident("tsStretch"))]
                + s.link("InactiveBitmap", "caption/inactive")),
            Obj("TSeBitmapSkinObject", "Bottom", align("saMostBottom") + kind("skBottom") + bounds(0, 136, W, 4)
                + s.link("Bitmap", "side") + [("TileStyle", Ident("tsTile"))]),
            Obj("TSeBitmapSkinObject", "Left", align("saMostLeft") + kind("skLeft") + bounds(0, 24, 4, 112)
                + s.link("Bitmap", "side") + [("TileStyle", Ident("tsTile"))]),
            Obj("TSeBitmapSkinObject", "Right", align("saMostRight") + kind("skRight") + bounds(W - 4, 24, 4, 112)
                + s.link("Bitmap", "side") + [("TileStyle", Ident("tsTile"))]),
            Obj("TSeBitmapSkinObject", "Client", align("saClient") + kind("skClient") + [("Masked", False)] + bounds(4, 24, W - 8, 112)
                + s.link("Bitmap", "client") + [("TileStyle", Ident("tsTile"))]),
            Obj("TSeSkinObject", "Title", align("saText") + kind("skTitle") + bounds(10, 4, 80, 16)
                + [("Color", NONE)] + font("Font", PEB["shell"], 8, True) + [("TextMarginLeft", 2),
                                                                         ("TextMarginRight", 2)]),
            btn("Close", "sbaClose", "close", W - 24),
            btn("Maximize", "sbaMaximize", "max", W - 44),
            btn("Restore", "sbaRestore", "restore", W - 44),
            btn("Minimize", "sbaMinimize", "min", W - 64),
        ]),
    ])
    return [form], {"pebble": img}


# --- Colour and font sets ----------------------------------------------------

COLOR_NAMES = ["CaptionNormal", "CaptionInactive", "WindowBorder", "Window", "Border", "PanelNormal",
               "PanelDisabled", "ButtonNormal", "ButtonHot", "ButtonPressed", "ButtonFocused", "ButtonDisabled",
               "EditNormal", "EditHot", "EditFocused", "EditDisabled", "EditSelection", "Hint", "List", "Tree",
               "Grid", "BarDock"]
SYS_NAMES = ["clActiveBorder", "clActiveCaption", "clAppWorkSpace", "clBackground", "clBtnFace", "clBtnHighlight",
             "clBtnShadow", "clBtnText", "clCaptionText", "clDefault", "clActiveCaption", "clGrayText",
             "clHighlight", "clHighlightText", "clInactiveBorder", "clInactiveCaption", "clInactiveCaptionText",
             "clInfoBk", "clInfoText", "clMenu", "clMenuText", "clScrollBar", "cl3DDkShadow", "cl3DLight",
             "clWindow", "clWindowFrame"]
FONT_NAMES = [
    "CaptionTextNormal", "CaptionTextInactive", "SmCaptionTextNormal", "SmCaptionTextInactive", "StaticTextNormal",
    "StaticTextHot", "StaticTextFocused", "StaticTextDisabled", "PanelTextNormal", "PanelTextDisabled",
    "ButtonTextNormal", "ButtonTextPressed", "ButtonTextHot", "ButtonTextFocused", "ButtonTextDisabled",
    "CheckBoxTextNormal", "CheckBoxTextPressed", "CheckBoxTextHot", "CheckBoxTextFocused", "CheckBoxTextDisabled",
    "RadioButtonTextNormal", "RadioButtonTextPressed", "RadioButtonTextHot", "RadioButtonTextFocused",
    "RadioButtonTextDisabled", "GroupBoxTextNormal", "GroupBoxTextDisabled", "WindowTextNormal",
    "WindowTextDisabled", "EditBoxTextNormal", "EditBoxTextFocused", "EditBoxTextHot", "EditBoxTextDisabled",
    "EditBoxTextSelected", "MenuItemTextNormal", "MenuItemTextSelected", "MenuItemTextHot", "MenuItemTextDisabled",
    "ToolItemTextNormal", "ToolItemTextSelected", "ToolItemTextHot", "ToolItemTextDisabled",
    "HeaderSectionTextNormal", "HeaderSectionTextPressed", "HeaderSectionTextDraggedOut",
    "HeaderSectionTextDragging", "HeaderSectionTextHot", "HeaderSectionTextUnderDrag", "HeaderSectionTextDisabled",
    "StatusPanelTextNormal", "StatusPanelTextDisabled", "TabTextInactiveNormal", "TabTextInactiveHot",
    "TabTextInactiveDisabled", "TabTextActiveNormal", "TabTextActiveHot", "TabTextActiveDisabled",
    "ListItemTextNormal", "ListItemTextHot", "ListItemTextSelected", "ListItemTextFocused", "ListItemTextDisabled",
    "PopupMenuItemTextNormal", "PopupMenuItemTextSelected", "PopupMenuItemTextHot", "PopupMenuItemTextDisabled"]
SYS_IDENT = {0x8000000F: "clBtnFace", 0x8000000D: "clHighlight", 0x80000018: "clInfoBk", 0x80000005: "clWindow"}


def color_string(c):
    c = int(c)
    return SYS_IDENT.get(c, "$%08X" % c)


def font_text(color, size=8, bold=False):
    return ",".join(["Tahoma", str(size), "1", *map(str, color)] + (["bold"] if bold else []))


def sets(pal, caption, border, window, face_, edit, select, hint, text, muted, hot, dark):
    colors = [caption, border, border, window, (0, 0, 0), face_, face_, face_, hot, select, face_, face_,
              edit, edit, edit, face_, select, hint, edit, edit, edit, face_]
    sysc = {"clActiveBorder": border, "clActiveCaption": caption, "clAppWorkSpace": window,
            "clBackground": window, "clBtnFace": face_, "clBtnHighlight": hot, "clBtnShadow": dark,
            "clBtnText": text, "clCaptionText": text, "clGrayText": muted, "clHighlight": select,
            "clHighlightText": dark, "clInactiveBorder": border, "clInactiveCaption": border,
            "clInactiveCaptionText": muted, "clInfoBk": hint, "clInfoText": dark, "clMenu": face_,
            "clMenuText": text, "clScrollBar": edit, "cl3DDkShadow": dark, "cl3DLight": hot, "clWindow": edit,
            "clWindowFrame": dark}
    sysvals = [("clDefault", 0x20000000) if n == "clDefault" else (n, int(rgb(sysc[n]))) for n in SYS_NAMES]
    fonts = []
    for n in FONT_NAMES:
        c, b, size = text, False, 8
        if n.startswith("Caption"):
            c, b, size = (hot if n.endswith("Normal") else muted), True, 10
        elif n.startswith("SmCaption"):
            c, b = (hot if n.endswith("Normal") else muted), True
        elif n.endswith("Disabled"):
            c = muted
        elif n.endswith(("Hot", "Selected")) or "Focused" in n:
            c = hot
        if n in ("EditBoxTextSelected",):
            c = dark
        fonts.append((n, font_text(c, size, b)))
    return [(n, int(rgb(c))) for n, c in zip(COLOR_NAMES, colors)], sysvals, fonts


# --- Writing and checking ----------------------------------------------------

def near(px, color):
    """Reading keys every pixel whose red, green and blue lie within 5 of
    magenta's or the key's."""
    return all(abs(px[i] - color[i]) < 6 for i in range(3))


def check_pictures(name, images):
    for label, img in images.items():
        for px in img.getdata():
            hole = px == KEY + (KEY_ALPHA,)
            if near(px, MAGENTA) or (near(px, KEY) and not hole):
                raise SystemExit(f"{name}/{label}: a colour near magenta or the key would be keyed on reading")
            if px[3] != 255 and px != KEY + (KEY_ALPHA,):
                raise SystemExit(f"{name}/{label}: pictures are opaque; holes use the key colour")
            if px[:3] == KEY and px[3] != KEY_ALPHA:
                raise SystemExit(f"{name}/{label}: a key pixel that is not a hole")


def check_links(name, objects, images):
    for top in objects:
        for o in top.walk():
            props = dict(o.props)
            for k, v in o.props:
                if k.endswith(".Name") and k[:-5] + ".Left" in props:
                    base = k[:-5]
                    img = images.get(v)
                    if img is None:
                        raise SystemExit(f"{name}: {o.name}.{k} names no image")
                    r = (props[base + ".Left"], props[base + ".Top"], props[base + ".Right"], props[base + ".Bottom"])
                    if not (0 <= r[0] < r[2] <= img.width and 0 <= r[1] < r[3] <= img.height):
                        raise SystemExit(f"{name}: {o.name}.{base} lies outside {v}")


def write(name, meta, objects, images, colorsets):
    folder = os.path.join(OUT, name)
    os.makedirs(os.path.join(folder, "images"), exist_ok=True)
    for old in os.listdir(os.path.join(folder, "images")):
        os.remove(os.path.join(folder, "images", old))
    check_pictures(name, images)
    check_links(name, objects, images)
    for label, img in images.items():
        img.save(os.path.join(folder, "images", label + ".png"), optimize=True)
    colors, sysc, fonts = colorsets
    lines = [f"; {name}: written by tools/skins/make_skins.py; edit there and run make-skins.sh.", "[Skin]"]
    lines += [f"{k}={v}" for k, v in meta]
    lines += ["", "; images/<name>.png, in the skin's order", "[Images]", f"Count={len(images)}"]
    lines += [f"{i}={label}" for i, label in enumerate(images)]
    # The flags keying gives on reading: every picture keyed, none blended.
    lines += ["", "; Transparent and AlphaBlend of each image", "[ImageFlags]"]
    lines += [f"{label}=Transparent" for label in images]
    lines += ["", "[Colors]"] + [f"{n}={color_string(c)}" for n, c in colors]
    lines += ["", "[SysColors]"] + [f"{i}={color_string(c)}" for i, (n, c) in enumerate(sysc)]
    lines += ["", "[Fonts]"] + [f"{n}={t}" for n, t in fonts]
    with open(os.path.join(folder, "skin.ini"), "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    text = []
    for o in objects:
        text.extend(o.text())
    with open(os.path.join(folder, "objects.txt"), "w", newline="\n") as f:
        f.write("\n".join(text) + "\n")
    print(f"{name}: {len(images)} images, {sum(1 for o in objects for _ in o.walk())} objects")


def main():
    meta = lambda n, v: [("SkinName", n), ("SkinVersion", v), ("Author", "Kestrune"),
                         ("AuthorEMail", "skins@kestrune.invalid"), ("AuthorURL", "https://kestrune.invalid/skins")]
    objects, images = dusk()
    write("Dusk", meta("Dusk", "1.0"), objects, images,
          sets(P, P["lilac"], P["dusk"], P["client"], P["dusk"], P["field"], P["amber"], P["glow"], P["text"],
               P["muted"], P["glow"], P["ink"]))
    objects, images = pebble()
    write("Pebble", meta("Pebble", "1.0"), objects, images,
          sets(PEB, PEB["moss"], PEB["slate"], PEB["shell"], PEB["stone"], PEB["shell"], PEB["sand"], PEB["sand"],
               PEB["slate"], PEB["stone"], PEB["berry"], PEB["slate"]))


if __name__ == "__main__":
    main()
