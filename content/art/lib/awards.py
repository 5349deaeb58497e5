"""What a rider can win. Each fills about 100 units around the origin."""

from lib.colours import BLUE, BRONZE, CREAM, GOLD, GREEN, PURPLE, RED, SILVER, WHITE, WOOD
from lib.draw import (circle, clipped, edge, ellipse, group, line, mirrored, path, place, rect, star_outline,
                      symmetric)
from lib.emblems import crown, disc, horse_head, horseshoe, laurel, pleats, sparkle
from lib.glyphs import SHIELD

# Each medal differs in its metal, its ribbon and the stars (x, y, size) struck on it.
MEDALS = {
    "bronze": (BRONZE, GREEN, [(0, 1, 27)]),
    "silver": (SILVER, BLUE, [(-16.5, 1, 15.5), (16.5, 1, 15.5)]),
    "gold": (GOLD, RED, [(0, -15, 15), (-16, 12, 15), (16, 12, 15)]),
}


def trophy():
    rim = edge(GOLD.edge, 2)
    handle = "M26 -32C48 -40 50 -8 17 0"
    bowl = symmetric("M0 -40L29 -40C30 -14 22 4 6 10L5 18Q6 25 17 28L0 28")
    return group(mirrored(line(handle, GOLD.edge, 9), line(handle, GOLD.base, 5)),
                 path(bowl, GOLD.rounded(), **rim), rect(-32, -46, 64, 8, GOLD.rounded(), 4, **rim),
                 rect(-10, 10, 20, 5, GOLD.rounded(), 2.5, **rim),
                 line("M-21 -32Q-21 -14 -13 -4", WHITE, 3, opacity=0.7),
                 place(horse_head(GOLD.edge, GOLD.base), 2, -17, 0.3),
                 rect(-22, 28, 44, 16, WOOD.rounded(), 2, **edge(WOOD.edge, 2)),
                 rect(-27, 42, 54, 6, WOOD.dark, 2, **edge(WOOD.edge, 2)), rect(-11, 32, 22, 7, GOLD.light, 1.5))


def medal(rank):
    metal, ribbon, stars = MEDALS[rank]
    strap = group(path("M12 -47H36L12 -8H-12Z", ribbon.lit()), path("M21 -47H27L3 -8H-3Z", CREAM),
                  line("M12 -47H36L12 -8H-12Z", ribbon.edge, 2))
    struck = (place(path(star_outline(5, size, size * 0.48), colour, **edge(colour, 2)), x, y + drop)
              for colour, drop in ((metal.edge, 2.2), (metal.light, 0)) for x, y, size in stars)
    return group(mirrored(strap), rect(-10, -25, 20, 9, metal.lit(), 3, **edge(metal.edge, 1.8)),
                 place(group(disc(metal), *struck), 0, 14, 0.73))


def rosette(ribbon=BLUE, centre=None):
    tail = group(path("M-2 0L18 -4L31 42L19 37L11 48Z", ribbon.lit(), **edge(ribbon.edge, 1.6)),
                 line("M9 2L18 35", CREAM, 2.4))
    centre = centre or disc(GOLD) + place(horseshoe(SILVER), scale=0.6)
    return group(mirrored(tail), place(pleats(18, 35, ribbon) + circle(0, 0, 25, CREAM, **edge(ribbon.edge, 1))
                                       + place(centre, scale=0.46), 0, -13))


def club_crest():
    field = clipped(path(SHIELD, WHITE), path(SHIELD, PURPLE.lit()), rect(0, -50, 50, 100, PURPLE.edge, opacity=0.2),
                    place(horse_head(GOLD.light, PURPLE.dark), 0, 2, 0.56))
    shield = group(field, line(SHIELD, GOLD.edge, 8), line(SHIELD, GOLD.lit(), 4.6))
    return group(place(laurel(39, GOLD), 0, 3), place(shield, 0, 8, 0.8), place(crown(), 0, -34, 0.44),
                 sparkle(-17, -10, 4.5))


def gift(box=RED, ribbon=GOLD):
    box_edge, ribbon_edge = edge(box.edge, 2.2), edge(ribbon.edge, 1.8)
    loop = group(path("M0 -22C6 -48 34 -50 31 -32C29 -22 12 -21 0 -22Z", ribbon.lit(), **ribbon_edge),
                 path("M5 -24C12 -35 23 -37 23 -31C22 -26 12 -24 5 -24Z", ribbon.edge, opacity=0.6))
    dots = (circle(x, y, 2.2, box.light) for x, y in ((17, 14), (28, 22), (17, 30), (28, 38)))
    return group(rect(-36, -4, 72, 50, box.lit(), 4, **box_edge), mirrored(loop, *dots),
                 rect(-8, -4, 16, 50, ribbon.rounded(), **ribbon_edge), rect(-36, -4, 72, 9, box.edge, opacity=0.35),
                 rect(-42, -21, 84, 20, box.lit(), 4, **box_edge), line("M-36 -16H36", WHITE, 2, opacity=0.35),
                 rect(-9, -21, 18, 20, ribbon.rounded(), **ribbon_edge),
                 ellipse(0, -25, 8, 6.5, ribbon.lit(), **ribbon_edge))
