#!/usr/bin/env python3
"""Writes resources/fMain.txt, the launcher window's stored description in
the text form, with the artwork of resources/artwork embedded as picture and
icon data. Run it after changing the artwork or the layout below."""
import os
import struct
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ART = os.path.join(ROOT, "resources", "artwork")
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "resources", "fMain.txt")

# name, left, top, picture file; bottom of the z-order first.
TILES = [
    ("iFAS", 534, 301, "tile_fas.bmp"),
    ("iTRM", 277, 101, "tile_trm.bmp"),
    ("iPEL", 10, 101, "tile_pel.bmp"),
    ("iORV", 534, 101, "tile_orv.bmp"),
    ("iQUO", 10, 301, "tile_quo.bmp"),
    ("iZEN", 277, 301, "tile_zen.bmp"),
]


def read(name):
    with open(os.path.join(ART, name), "rb") as f:
        return f.read()


def hex_block(data, indent):
    pad = " " * indent
    lines = [data[i:i + 32].hex().upper() for i in range(0, len(data), 32)]
    return "{\n" + "\n".join(pad + line for line in lines) + "}"


def bitmap_picture_data(bmp):
    # The graphic's class name as a short string, then the bitmap's own block.
    return bytes([7]) + b"TBitmap" + struct.pack("<I", len(bmp)) + bmp


def picture(name, left, top, width, height, bmp, tile):
    lines = [
        "  object %s: TImage" % name,
        "    Left = %d" % left,
        "    Top = %d" % top,
        "    Width = %d" % width,
        "    Height = %d" % height,
    ]
    if tile:
        lines.append("    Cursor = crHandPoint")
    lines.append("    Picture.Data = " + hex_block(bitmap_picture_data(bmp), 6))
    if tile:
        lines.append("    Stretch = True")
        lines.append("    OnClick = iPELClick")
    lines.append("  end")
    return lines


def main():
    lines = [
        "object fMain: TfMain",
        "  Left = 210",
        "  Top = 153",
        "  BorderIcons = [biSystemMenu, biMinimize]",
        "  BorderStyle = bsDialog",
        "  Caption = 'Kestrune x.x'",
        "  ClientHeight = 504",
        "  ClientWidth = 744",
        "  Color = clBtnFace",
        "  Font.Charset = DEFAULT_CHARSET",
        "  Font.Color = clWindowText",
        "  Font.Height = -11",
        "  Font.Name = 'MS Sans Serif'",
        "  Font.Style = []",
        "  Icon.Data = " + hex_block(read("kestrune.ico"), 4),
        "  OldCreateOrder = False",
        "  Position = poScreenCenter",
        "  OnCreate = FormCreate",
        "  PixelsPerInch = 96",
        "  TextHeight = 13",
        # The skinning component comes first: it is attached when the
        # description has been read, before the engine makes the stored
        # theme current and the frame follows the theme.
        "  object TeForm1: TTeForm",
        "    BorderIcons = [kbiClose, kbiSystemMenu, kbiMinimize, kbiRollup, kbiTray]",
        "    BorderStyle = kbsDialog",
        "    Dragging.Sizeable = False",
        "    Gravitation.OwnedForm = False",
        "    SystemMenuLinkMerge = False",
        "    SystemMenuLinkMergeAtFirst = False",
        "    Performance = ksfpNoBuffer",
        "  end",
        # The theme engine selects the list's stored theme once the
        # description has been read; the item holds no theme yet.
        "  object TeThemeEngine1: TTeThemeEngine",
        "    DeltaHue = 0",
        "    DeltaBrightness = 0",
        "    ThemeList = TeThemeList1",
        "    ThemeIndex = 0",
        "    ThemeBuilding = 'No theme'",
        "    Version = '7.02'",
        "  end",
        "  object TeThemeList1: TTeThemeList",
        "    Themes = <",
        "      item",
        "        ThemeStore = 'RevUdavi'",
        "        Tag = 0",
        "        ThemeStream = {00}",
        "      end>",
        "  end",
        # The themed divider; the background picture covers it.
        "  object TeDivider1: TTeDivider",
        "    Left = 0",
        "    Top = 0",
        "    Width = 744",
        "    Height = 30",
        "    Color = clBtnFace",
        "    ParentColor = False",
        "    ThemeObject = 'Divider'",
        "    TranparentPicture = False",
        "    Space = 0",
        "  end",
    ]
    lines += picture("Image1", 0, 0, 750, 510, read("background.bmp"), tile=False)
    for name, left, top, bmp in TILES:
        lines += picture(name, left, top, 200, 200, read(bmp), tile=True)
    lines += [
        "  object tAnimation: TTimer",
        "    Interval = 100",
        "    OnTimer = tAnimationTimer",
        "  end",
        "end",
    ]
    with open(OUT, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
