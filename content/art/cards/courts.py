"""The court of the turf: the jack rides, the queen wears the hat of the season and the king holds the cup.

Each is a bust about 110 units square, with the face at the origin.
"""

from typing import NamedTuple

from lib.awards import rosette, trophy
from lib.colours import BLUE, CREAM, GOLD, GREEN, INK, ORANGE, RED, WHITE, Material
from lib.draw import circle, clipped, edge, ellipse, group, line, mirrored, mix, path, place, rect, symmetric
from lib.emblems import crown
from lib.horse.hair import tresses
from lib.horse.jockey import silks_pattern
from lib.horse.stable import BROWN, DARK_HAIR, DEEP, FAIR, FLAXEN, PALOMINO, RED_HAIR, SILVER_HAIR, TAN
from lib.horse.tack import rose


class House(NamedTuple):
    """A suit's colours, and the (skin, hair) of its jack, queen and king."""
    cloth: Material
    pattern: str
    jack: tuple
    queen: tuple
    king: tuple


HOUSES = {
    "spade": House(BLUE, "stripes", (TAN, DARK_HAIR), (FAIR, DARK_HAIR), (BROWN, SILVER_HAIR)),
    "heart": House(RED, "chevrons", (FAIR, RED_HAIR), (FAIR, PALOMINO), (FAIR, FLAXEN)),
    "diamond": House(ORANGE, "diamonds", (DEEP, DARK_HAIR), (BROWN, DARK_HAIR), (FAIR, RED_HAIR)),
    "club": House(GREEN, "spots", (FAIR, PALOMINO), (TAN, RED_HAIR), (TAN, DARK_HAIR)),
}
SHOULDERS = symmetric("M0 26L11 26C20 32 38 32 43 44Q47 54 48 70L0 70")


def shade(skin, amount=0.3):
    return mix(skin, "#6e2a16", amount)


def face(skin, hair, jaw=12):
    """Neck, ears, face, eyes and nose; each sitter adds a mouth."""
    rim = edge(shade(skin, 0.65), 1.1)
    outline = symmetric(f"M0 -22C12 -22 18.5 -14 18.5 -2C18.5 12 {jaw} 23 0 23")
    eye = group(path("M3.8 1Q7.6 -4 12.2 0.6Q8 4 3.8 1Z", WHITE), circle(7.8, 0.2, 2.3, "#2a1c16"),
                line("M3.8 0.6Q7.6 -4 12.4 0.4", "#2a1c16", 1.1))
    return group(path("M-8 14H8V29L0 37L-8 29Z", shade(skin, 0.16), **rim),
                 mirrored(ellipse(18.5, 3, 3.4, 5, skin, **rim)), path(outline, skin, **rim),
                 mirrored(eye, line("M4 -6Q8 -8.6 13 -5.6", hair.edge, 1.5),
                          ellipse(11.5, 9, 4.2, 2.8, "#e2574a", opacity=0.28)),
                 circle(8.6, -0.7, 0.7, WHITE), circle(-7, -0.7, 0.7, WHITE),
                 line("M-2.6 8.4Q0 10.6 2.6 8.4", shade(skin, 0.55), 1.2))


def jack(house):
    (skin, hair), silks = house.jack, house.cloth
    rim = edge(silks.edge, 1.3)
    jacket = path(SHOULDERS, silks.lit(), **rim)
    cap = path(symmetric("M0 -42C16 -42 24 -29 23 -11L0 -14"), silks.lit(), **rim)
    lens = rect(1.6, -30, 15, 11, "#bfe6f7", 5, **edge(INK, 1.8)) + line("M6 -23L9 -27", WHITE, 1.4)
    crop = line("M25 66L45 -6", "#3d2415", 2.6) + line("M44.6 -5L47 -14", "#3d2415", 5)
    return group(jacket, clipped(jacket, place(silks_pattern(house.pattern, CREAM), 0, 56, (2.4, 1.5))),
                 mirrored(path("M14 -16H22L20 1L15 -2Z", hair.base)), face(skin, hair),
                 mirrored(path("M0 35L10 25L14 30L7 42Z", WHITE, **edge(INK, 1))),
                 path("M-6.5 13.4Q0 15 6.5 13.4Q5 19 0 19Q-5 19 -6.5 13.4Z", WHITE, **edge("#8a3324", 1.1)),
                 circle(0, -43, 3, CREAM, **rim), cap, clipped(cap, path("M-3 -43H3L8 -10H-8Z", CREAM)),
                 line("M-21 -23H21", INK, 4), mirrored(lens),
                 path(symmetric("M0 -17Q16 -17 25 -11Q24 -7 18 -8.5Q9 -11 0 -10.5"), silks.dark, **rim),
                 crop, rect(26, 38, 13, 13, WHITE, 5, **edge(INK, 1.1)), line("M27 42.5H33M27 46.5H33", INK, 0.8))


def queen(house):
    (skin, hair), gown = house.queen, house.cloth
    rim, hair_rim = edge(gown.edge, 1.3), edge(hair.edge, 1.1)
    waves = symmetric("M0 -24C20 -24 26 -10 25 4C33 12 24 18 29 25C30 36 14 38 9 30L0 30")
    neckline = symmetric("M0 28L8 28C14 33 26 33 31 37Q16 52 0 52")
    pearls = (circle(x, 39 - x * x / 15, 1.9, WHITE, **edge("#a99f86", 0.6)) for x in (-10, -7, -3.6, 0, 3.6, 7, 10))
    feathers = tresses(FLAXEN, [(18 - 7j, 318, 385, 37, 4.4), (14 - 9j, 305, 362, 38, 4.6)])
    hat = group(feathers, path("M-19 -3C-22 -28 20 -28 19 -3Z", gown.lit(), **rim),
                path("M-49 4C-40 -14 36 -16 50 -1C44 11 26 0 0 1C-22 2 -42 14 -49 4Z", gown.lit(), **rim),
                path("M-19.5 -12Q0 -17 19.5 -12L19 -5Q0 -9 -19 -4Z", GOLD.lit(), **edge(GOLD.edge, 1)),
                place(rose(GOLD), 26, -5, 0.95), place(rose(FLAXEN), 16, -9, 1.25))
    return group(path(waves, hair.lit(), **hair_rim), place(path(SHOULDERS, gown.lit(), **rim), 0, 4, (0.92, 1)),
                 path(neckline, skin, **edge(GOLD.base, 2)), face(skin, hair, jaw=8),
                 rect(-9.5, 28, 19, 11, skin), *pearls,
                 path("M-20 2C-24 -26 24 -26 20 2C16 -6 12 -9 8 -15C0 -9 -14 -10 -20 2Z", hair.lit(), **hair_rim),
                 mirrored(line("M11.6 -0.4L14.4 -2", "#2a1c16", 1.2),
                          circle(19, 11, 2.4, GOLD.light, **edge(GOLD.edge, 0.7))),
                 path(symmetric("M0 13.8Q2 12.4 5.8 14.2Q3.6 18.6 0 18.4"), "#c4202c"),
                 line("M-4 14.8Q0 16.2 4 14.8", "#701018", 0.7),
                 place(hat, 0, -19, 1, -10), place(rosette(GOLD), -29, 51, 0.24))


def king(house):
    (skin, hair), robe = house.king, house.cloth
    hair_rim = edge(hair.edge, 1.1)
    ermine = group(path("M4 70L8 25C22 26 40 30 45 43Q28 46 20 70Z", WHITE, **edge("#7d7766", 1.1)),
                   *(path(f"M{x} {y}l1.6 5h-3.2Z", INK) for x, y in ((22, 33), (34, 36), (15, 44), (13, 56))))
    beard = symmetric("M0 11Q10 9 14 10Q18 6 18.5 0L20.5 2C23 20 14 32 0 38")
    moustache = path("M0 11C5 8 9 12 16 10C14 18 5 17 0 14Z", hair.light, **hair_rim)
    return group(path(SHOULDERS, robe.lit(), **edge(robe.edge, 1.3)), mirrored(ermine),
                 path(symmetric("M0 -22L20 -20C27 -10 27 4 24 12L0 12"), hair.lit(), **hair_rim), face(skin, hair),
                 path(beard, hair.lit(), **hair_rim), path("M-5 16H5Q0 23 -5 16Z", "#8a3324"), mirrored(moustache),
                 path("M-20 -20C-27 -48 27 -48 20 -20Z", robe.lit(), **edge(robe.edge, 1.3)),
                 place(crown(), 0, -29, 0.64), *(circle(x, -14.6, 2, robe.base) for x in (-12, 0, 12)),
                 place(trophy(), 29, 37, 0.42, 6))


SITTERS = {11: jack, 12: queen, 13: king}
