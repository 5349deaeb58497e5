"""Coins in quantity and what they are kept in. Each stands on y = 46 and is about 100 units wide."""

from lib.colours import GOLD, RACING_GREEN, RED, WHITE, WOOD
from lib.draw import circle, clipped, edge, ellipse, group, line, mirrored, path, place, rect, symmetric
from lib.emblems import coin, horse_head, sparkle


def flat_coin():
    """A coin lying on its back."""
    rim = edge(GOLD.edge, 1.3)
    return group(path("M-20 0V6A20 8 0 0 0 20 6V0Z", GOLD.rounded(), **rim),
                 line("M-15 7V10M-8 8.5V12M0 9V13M8 8.5V12M15 7V10", GOLD.dark, 1.1),
                 ellipse(0, 0, 20, 8, GOLD.light, **rim), ellipse(0, 0, 14.5, 5.2, GOLD.sunken()))


def coin_stack(count):
    return group(*(place(flat_coin(), (0, 1.2, -0.8, 0.6, -1.2)[level % 5], 32 - 6.5 * level)
                   for level in range(count)))


def coin_heap(rows, step=15):
    """A mound of tumbled coins whose bottom row lies on y = 0."""
    coins = []
    for row in reversed(range(len(rows))):
        for index in range(rows[row]):
            tumble = (row * 5 + index * 7) % 9 - 4
            shape = place(coin(), scale=0.22) if (row + index) % 3 == 1 else place(flat_coin(), 0, -2, 0.58)
            coins.append(place(shape, (index - (rows[row] - 1) / 2) * step, tumble * 0.5 - row * 8, angle=tumble * 7))
    return group(*coins)


def _sack(outline, cloth, crest_y):
    shading = clipped(path(outline, WHITE), place(line(outline, cloth.edge, 12, opacity=0.25), -4, -4))
    return group(path(outline, cloth.lit()), shading, line(outline, cloth.edge, 2.2),
                 line("M-22 -2Q-32 10 -32 24", WHITE, 3, opacity=0.3),
                 circle(0, crest_y, 18, "none", **edge(GOLD.base, 2)),
                 place(horse_head(GOLD.light, cloth.base), 0, crest_y, 0.27))


def purse(cloth=RED):
    frill = symmetric("M0 -43Q7 -49 13 -42Q21 -47 26 -39Q17 -32 12 -21L0 -21")
    body = symmetric("M0 -23L12 -23C24 -12 41 4 41 25C41 43 24 46 0 46")
    cord = "M-14 -22Q0 -18 14 -22M12 -21Q24 -20 27 -8M12 -21Q28 -28 35 -18"
    return group(path(frill, cloth.lit(), **edge(cloth.edge, 2.2)),
                 mirrored(line("M11 -39Q7 -32 6 -25", cloth.edge, 1.6, opacity=0.6)), _sack(body, cloth, 19),
                 mirrored(line("M6 -18Q9 -11 14 -6", cloth.edge, 1.6, opacity=0.5)),
                 line(cord, GOLD.edge, 6), line(cord, GOLD.base, 3.4),
                 *(circle(x, y, 4, GOLD.lit(), **edge(GOLD.edge, 1.3)) for x, y in ((27, -7), (36, -17))))


def open_purse(cloth=RED):
    body = symmetric("M0 -10L27 -10C34 0 42 10 42 26C42 43 24 46 0 46")
    cuff = symmetric("M0 -9Q20 -9 34 -18Q40 -10 31 -4Q18 2 0 2")
    return group(ellipse(0, -17, 34, 9, cloth.edge), place(coin_heap((4, 3, 2), 14), 0, -16), _sack(body, cloth, 23),
                 path(cuff, cloth.lit(), **edge(cloth.edge, 2)), sparkle(25, -37, 8), sparkle(-28, -31, 5))


def chest(wood=WOOD, contents=None):
    """An open chest, heaped with coins unless it is given other contents (drawn around the middle of its rim)."""
    wood_edge, gold_edge = edge(wood.edge, 2), edge(GOLD.edge, 1.5)
    lid = symmetric("M0 -42L34 -42Q47 -41 46 -28L42 4L0 4")
    return group(path(lid, GOLD.lit(), **gold_edge), place(path(lid, wood.edge), 0, -2, (0.88, 0.84)),
                 place(path(lid, wood.dark), 0, 0, (0.8, 0.8)), place(contents or coin_heap((6, 5, 4, 2), 13.5), 0, 1),
                 path("M-45 5H45L42 46H-42Z", wood.lit(), **wood_edge),
                 line("M-43 21H43M-42 33H42", wood.edge, 1.1, opacity=0.6),
                 mirrored(path("M27 6H37L35 46H26Z", GOLD.rounded(), **gold_edge),
                          *(circle(31.3, y, 1.4, GOLD.edge) for y in (19, 29, 39))),
                 rect(-47, 3, 94, 8, GOLD.lit(), 3, **gold_edge),
                 path(symmetric("M0 7L9 7L9 21Q8 27 0 30"), GOLD.lit(), **gold_edge),
                 circle(0, 16, 2.8, wood.edge), line("M0 17V23", wood.edge, 2.4))


def small_cheque():
    paper = RACING_GREEN
    return place(group(rect(-46, -26, 92, 52, "#fffaf0", 4, **edge(paper.edge, 2.2)),
                       path("M-45 -13V-22Q-45 -25 -42 -25H42Q45 -25 45 -22V-13Z", paper.light),
                       line("M-38 -19H-12M26 -19H38", GOLD.light, 2.6), line("M-8 -3H37M-8 5H24", "#a9b5ab", 2.6),
                       line("M2 19C8 6 12 10 8 17S16 10 18 16S26 12 37 15", "#1f4f86", 2),
                       place(coin(), -27, 6, 0.32)), angle=-10)
