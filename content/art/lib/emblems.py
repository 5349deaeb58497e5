"""The game's recurring emblems. Each fills about 100 units around the origin."""

from lib.colours import CREAM, GOLD, WHITE
from lib.draw import (around, circle, clipped, edge, ellipse, gradient, group, line, mirrored, mix, path, place, polar,
                      polygon, radial, star_outline, symmetric)

HORSESHOE = symmetric("M0 26C14 26 23 16 23 1C23 -16 14 -27 12 -39Q11 -45 17 -45L35 -45Q40 -45 40 -40L39 -35"
                      "Q38 -32 34 -32C39 -22 44 -11 44 3C44 29 26 47 0 47")
HORSE_HEAD = ("M-30 44C-34 12 -24 -22 -2 -33L-2 -49Q7 -44 9 -34C17 -31 22 -24 26 -17C31 -9 39 1 43 8"
              "C47 14 43 21 38 22C34 26 29 23 27 19C23 14 18 13 13 11C8 10 4 7 2 3C3 17 15 28 19 44Z")
HORSE_MANE = ("M-6 -36Q-18 -41 -29 -33Q-23 -33 -21 -30Q-35 -28 -41 -16Q-35 -19 -31 -17Q-43 -10 -46 4Q-41 -1 -37 0"
              "Q-46 10 -46 25Q-42 19 -39 19Q-43 30 -40 42L-34 38C-37 10 -27 -23 -6 -33Z")


def sparkle(x, y, size, colour=WHITE):
    return place(path(symmetric("M0 -10Q1.2 -1.2 10 0Q1.2 1.2 0 10"), colour), x, y, size / 10)


def glow(radius, colour=WHITE, opacity=1.0):
    return circle(0, 0, radius, radial((0, colour, opacity), (0.35, colour, opacity * 0.62),
                                       (0.7, colour, opacity * 0.16), (1, colour, 0)))


def rays(count, radius, colour, opacity):
    """A sunburst that fades towards its rim."""
    spread = 90 / count
    wedges = "".join(polygon([(0, 0), *(polar(radius * 1.1, 360 * index / count + side) for side in (-spread, spread))])
                     for index in range(count))
    fading = radial((0, colour, opacity), (0.55, colour, opacity * 0.6), (1, colour, 0))
    return clipped(path(wedges, WHITE), circle(0, 0, radius, fading))


def horse_head(colour, detail):
    """The house emblem: a flat head in profile, with its features cut in the detail colour."""
    return group(path(HORSE_HEAD + HORSE_MANE, colour), path("M12 -18Q17 -20 20 -14Q14 -13 12 -18Z", detail),
                 ellipse(38, 11, 1.8, 2.6, detail), line("M2 3Q-2 -3 0 -10M37 21L32 16", detail, 1.6))


def horseshoe(metal):
    nails = (circle(x, y, 2.5, metal.edge) for x, y in ((27, -21), (33, -3), (31, 15), (20, 30)))
    bevel = clipped(path(HORSESHOE, WHITE), place(line(HORSESHOE, metal.dark, 6), -1, -2),
                    place(line(HORSESHOE, metal.light, 3.5), 1, 2))
    return group(path(HORSESHOE, gradient(metal.light, metal.base, metal.base, metal.dark)), bevel,
                 mirrored(line("M27 -21C36 -3 36 18 20 30", metal.dark, 3, opacity=0.7), *nails),
                 line(HORSESHOE, metal.edge, 2.6))


def star(metal):
    """A faceted star."""
    outline = star_outline(5, 47, 24)
    shades = (metal.light, metal.base, mix(metal.light, metal.base, 0.4), metal.dark, metal.base, metal.dark)
    facets = []
    for index in range(10):
        corners = [polar(24 if step % 2 else 47, 36 * step) for step in (index - 1, index)]
        shade = shades[index] if index < len(shades) else (metal.dark, metal.base, metal.base, metal.light)[index - 6]
        facets.append(path(polygon([(0, 0), *corners]), shade))
    return place(group(line(outline, metal.edge, 9), path(outline, metal.lit(), **edge(metal.lit(), 4)),
                       group(*facets, opacity=0.85)), 0, 4, 0.97)


def disc(metal):
    """A blank coin with a raised rim."""
    return group(circle(0, 0, 46, metal.lit(), **edge(metal.edge, 2.6)),
                 line("M-39 -14A41.5 41.5 0 0 1 -6 -41", WHITE, 2.4, opacity=0.75),
                 circle(0, 0.9, 36.5, metal.light), circle(0, 0, 36, metal.sunken()))


def coin():
    face = clipped(circle(0, 0, 36, WHITE), place(horse_head(GOLD.edge, GOLD.edge), 1, 8.5, 0.72),
                   place(horse_head(GOLD.light, GOLD.dark), 0, 6.5, 0.72))
    return disc(GOLD) + face


def badge(material, symbol, rim=CREAM):
    """A symbol on a coloured button with a pale rim."""
    return group(circle(0, 0, 46, rim, **edge(material.edge, 1.6)), circle(0, 0, 40, material.lit()),
                 place(symbol, scale=0.62))


def laurel(radius, material, leaves=7, sweep=130):
    """Two branches that rise from the bottom of a circle."""
    leaf = path("M0 0Q5.5 -6 0 -15Q-5.5 -6 0 0Z", material.lit(), **edge(material.edge, 0.9))
    pairs = []
    for index in reversed(range(leaves)):
        angle = 172 - sweep * index / leaves
        pairs += [place(leaf, *polar(radius, angle), radius / 40, angle - 90 + lean) for lean in (-32, 22)]
    return mirrored(*pairs)


def crown(metal=GOLD):
    outline = symmetric("M0 -26L16 2L40 -16L32 28L0 28")
    pearls = (circle(x, y, 6, metal.light, **edge(metal.edge, 2.5)) for x, y in ((-40, -19), (0, -29), (40, -19)))
    return group(path(outline, metal.lit(), **edge(metal.edge, 3)), line("M-32 17H32", metal.edge, 2.5), *pearls)


def pleats(count, radius, material):
    """The gathered ring of a rosette."""
    (x, y), width = polar(radius * 0.94, 180 / count), radius / 45
    fold = path(f"M0 0L{-x:.2f} {y:.2f}Q0 {-radius * 1.07:.2f} {x:.2f} {y:.2f}Z",
                gradient(material.light, material.base, material.dark, towards=(1, 0)), **edge(material.edge, width))
    return around(count, fold)
