"""What the horse wears, from the plain bridle to a champion's garland."""

import math

from lib.colours import GOLD, GREEN, WHITE
from lib.curves import between, bezier, trace, xy
from lib.draw import around, circle, clipped, contoured, edge, group, line, path, place, star_outline
from lib.emblems import crown, horseshoe
from lib.horse.body import HEAD
from lib.horse.hair import tresses
from lib.horse.stable import LEATHER

BIT = 52 + 16j


def strap(pair, outline, width):
    if "gilding" in pair.finery:
        return line(outline, GOLD.edge, width + 1.2) + line(outline, GOLD.base, width - 0.2)
    return line(outline, LEATHER, width)


def fringe(outline):
    return line(outline, GOLD.edge, 7, stroke_linecap="butt") + line(outline, GOLD.light, 6, stroke_dasharray="2 1.2",
                                                                     stroke_linecap="butt")


def quarter_sheet(pair):
    """The cloth of honour over a champion's loins."""
    sheet = "M160 110Q140 103 122 101.5Q110 102 102 107Q100 128 108 146Q134 154 160 150Z"
    return group(fringe("M108 148Q134 156 160 152"), path(sheet, pair.silks.lit(), **edge(GOLD.base, 2.4)),
                 place(crown(), 128, 127, 0.33))


def saddle(pair):
    if "quarter_sheet" in pair.finery:
        yield quarter_sheet(pair)
    yield line("M200 120Q206 150 203 178", pair.silks.edge if "cloth" in pair.finery else LEATHER, 6,
               stroke_linecap="butt")
    if "fringe" in pair.finery:
        yield fringe("M156 155Q180 159 205 154")
    if "cloth" in pair.finery:
        yield path("M153 108Q178 114 204 102Q210 128 206 151Q180 157 154 152Q149 130 153 108Z", pair.silks.lit(),
                   **edge(pair.silks.edge, 1.2))
        yield line("M157 113Q154 130 157.5 148.5Q180 153 202.5 148", pair.trim, 2.2)
        emblem = horseshoe(GOLD) if "gilding" in pair.finery else path(star_outline(5, 44, 19), pair.trim)
        yield place(emblem, 170, 137, 0.19)
    yield path("M162 103Q180 112 203 100Q209 112 205 126Q194 132 184 122Q168 120 162 103Z", "#5c351c",
               **edge(LEATHER, 1.4))


def breastplate(pair):
    band = "M206 118Q226 142 251 146"
    studs = (circle(x, y, 2, GOLD.light) for x, y in ((213, 126), (222, 133.5), (232, 140)))
    return group(line(band, pair.silks.edge, 8), line(band, pair.silks.base, 6), *studs,
                 circle(245, 146, 6.5, GOLD.lit(), **edge(GOLD.edge, 1.2)))


def blinkers(pair):
    hood = path("M-2 -8H40L38 12L26 36H4Z", pair.silks.lit(), **edge(pair.silks.edge, 1.2))
    return group(clipped(path(HEAD, WHITE), hood, line("M38 -8L36 12L24 36", pair.trim, 2.6)),
                 circle(20, 7, 6.6, pair.coat.base, **edge(pair.trim, 2.4)))


def bridle(pair):
    yield strap(pair, "M3 -1Q8 12 22 16Q38 18 51 16M6 7L10 -3M44 1.5L42 20.5M6 7Q4 20 9 30", 1.9)
    if "noseband" in pair.finery:
        yield contoured("#8d8068", 0.9, line("M44 1L43 12", WHITE, 6.5))
    yield circle(*xy(BIT), 2.6, "none", **edge("#dfe5ea", 1.4))
    if "plume" in pair.finery:
        yield circle(6, 7, 3.6, GOLD.lit(), **edge(GOLD.edge, 1)) + circle(6, 7, 1.6, pair.silks.base)


def reins(pair, pose):
    bit, hand = pose.at_head(BIT), pose.seat.hand
    return strap(pair, trace("M{}Q{} {}", bit, between(bit, hand, 0.5) + between(18j, 5j, pose.wind), hand), 1.8)


def plume(pair, pose):
    root, lean = pose.at_head(3 - 4j), 22 * pose.wind
    size = 1.15 if "gilding" in pair.finery else 0.95
    trim = pair.silks._replace(base=WHITE, light=pair.silks.light)
    feathers = (tresses(colours, [(root, 285 + fan - lean, 205 + fan * 1.5 - lean, length * size, 5, 10 * pose.wind,
                                   pose.phase)])
                for colours, fan, length in ((trim, 36, 34), (trim, -18, 33), (pair.silks, 10, 42)))
    return group(*feathers, circle(*xy(root), 3.4, GOLD.lit(), **edge(GOLD.edge, 1)))


def rose(petals):
    return group(around(5, circle(0, -3.2, 3.5, petals.base, **edge(petals.edge, 0.7))),
                 circle(0, 0, 3.4, petals.light),
                 line("M-1.6 0.6A1.7 1.7 0 1 1 0.6 1.6", petals.dark, 0.9))


def garland(pair, pose):
    curve = (pose.crest(0.2), pose.at(216 + 122j), pose.at(230 + 146j), pose.at(251 + 146j))
    points = [bezier(*curve, step / 7) for step in range(8)]
    leaf = path("M0 0Q5 -7 0 -14Q-5 -7 0 0Z", GREEN.light, **edge(GREEN.edge, 0.8))
    leaves = (place(leaf, *xy(point), angle=side + 20 * math.sin(index))
              for index, point in enumerate(points) for side in (60, 235))
    return group(*leaves, *(place(rose(pair.flowers), *xy(point + (2 if index % 2 else -2)), angle=index * 40)
                            for index, point in enumerate(points)))
