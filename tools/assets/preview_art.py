#!/usr/bin/env python3
"""Lays built sprites out on a labelled contact sheet, to judge them at the size a player sees."""

import argparse
import json
import sys
from fnmatch import fnmatch
from functools import cache
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

GAP = 12
LABEL_HEIGHT = 14


def select(names, patterns):
    """The names that match, in the order of the patterns, with numbers in counting order."""
    def counting_order(name):
        return name.rstrip("0123456789"), len(name), name

    chosen = []
    for pattern in patterns:
        matches = [name for name in names if fnmatch(name, pattern if "/" in pattern else f"{pattern}/*")]
        if not matches:
            sys.exit(f"preview_art: no sprite matches {pattern}")
        chosen += sorted(matches, key=counting_order)
    return chosen


def cut_sprites(folder, patterns, scale):
    index = json.loads((folder / "index.json").read_text())

    @cache
    def page(number):
        return Image.open(folder / f"{index['pages'][number]['name']}@{scale}x.png").convert("RGBA")

    for name in select(index["sprites"], patterns):
        entry = index["sprites"][name]
        x, y, width, height = (value * scale for value in entry["rect"])
        yield name.partition("/")[2], page(entry["page"]).crop((x, y, x + width, y + height))


def contact_sheet(sprites, width, background):
    font = ImageFont.load_default()
    cells, x, y, bottom = [], GAP, GAP, GAP
    for label, image in sprites:
        cell_width = max(image.width, int(font.getlength(label)))
        if x > GAP and x + cell_width > width:
            x, y = GAP, bottom
        cells.append((label, image, x, y))
        x += cell_width + GAP
        bottom = max(bottom, y + image.height + LABEL_HEIGHT + GAP)
    sheet = Image.new("RGBA", (max(width, *(x + image.width for _, image, x, _ in cells)), bottom), background)
    ink = "black" if sum(sheet.getpixel((0, 0))[:3]) > 384 else "white"
    for label, image, x, y in cells:
        sheet.alpha_composite(image, (x, y))
        ImageDraw.Draw(sheet).text((x, y + image.height + 2), label, fill=ink, font=font)
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("built", type=Path, help="the folder that build_art.py wrote")
    parser.add_argument("atlases", nargs="+", metavar="atlas", help="an atlas, or a pattern such as 'cards/*_13'")
    parser.add_argument("-o", "--output", type=Path, default=Path("sheet.png"))
    parser.add_argument("--scale", type=int, choices=(1, 2), default=1)
    parser.add_argument("--width", type=int, default=1500)
    parser.add_argument("--background", default="#4f8a62")
    options = parser.parse_args()
    try:
        sprites = cut_sprites(options.built, options.atlases, options.scale)
        contact_sheet(sprites, options.width, options.background).save(options.output)
    except OSError as error:
        sys.exit(f"preview_art: {error}")


if __name__ == "__main__":
    main()
