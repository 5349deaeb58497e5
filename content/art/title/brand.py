"""The logo and the window icon."""

from cards.suits import pip, polished_pip
from lib.colours import CREAM, GOLD, GREEN, INK, RACING_GREEN, RED, WHITE
from lib.draw import (clipped, contoured, document, edge, gradient, gradient_between, group, lettering, line, mirrored,
                      path, place, radial, rect, shadowed)
from lib.emblems import horse_head, horseshoe, rays, sparkle
from lib.horse.gait import GALLOP
from lib.horse.pair import ridden
from lib.horse.stable import PAIRS


def wordmark():
    """Gold letters standing out of a green plaque that follows their shape; a lucky horseshoe is the o."""
    def letters(fill, **style):
        return (lettering("Tr", -226, 0, 214, fill, "end", letter_spacing=-8, **style)
                + lettering("twell", -88, 0, 214, fill, "start", **style))

    face = gradient_between(-165, 0, "#fffbe6", GOLD.light, GOLD.base, GOLD.dark)
    plaque = group(*(place(letters(colour, **edge(colour, width)), 0, drop) for colour, width, drop in (
        (GOLD.edge, 58, 9), (GOLD.base, 53, 5), (RACING_GREEN.edge, 43, 5))))
    backing = rect(-400, -112, 800, 120, RACING_GREEN.edge)
    relief = (place(letters(GOLD.edge, **edge(GOLD.edge, 7)), 0, drop) for drop in (9, 6, 3, 0))
    shoe = place(horseshoe(GOLD), -153, -56, 1.42, -6)
    return group(plaque, rect(-250, -140, 190, 174, GOLD.base), rect(-260, -134, 210, 165, RACING_GREEN.edge), backing,
                 *relief, letters(face, **edge(face, 2)), shoe)


def banner():
    tail = group(path("M210 -26H338L312 12L338 50H210Z", RED.dark, **edge(RED.edge, 3)),
                 path("M210 50V36H256Z", RED.edge))
    suits = (place(pip(suit, GOLD.light), x, 0, 0.3)
             for suit, x in (("spade", -226), ("heart", -189), ("club", 189), ("diamond", 226)))
    return group(mirrored(tail), rect(-258, -39, 516, 78, RED.lit(), 6, **edge(RED.edge, 3)),
                 line("M-255 -32H255M-255 32H255", GOLD.base, 2.5), *suits,
                 *(lettering("Solitaire", 0, 22 + drop, 62, colour, letter_spacing=7)
                   for colour, drop in ((RED.edge, 3), (CREAM, 0))))


def playing_card(suit, angle):
    face = group(rect(-52, -76, 104, 152, gradient(WHITE, CREAM), 10, **edge("#8d8368", 2)),
                 place(polished_pip(suit), 0, -36, 0.52))
    return place(place(shadowed(face), 0, -215), angle=angle)


def logo():
    fan = group(*(playing_card(suit, angle) for suit, angle in (
        ("spade", -52), ("diamond", 52), ("heart", -34), ("club", 34))))
    runner = contoured(CREAM, 3, place(ridden(PAIRS[2], GALLOP[3]), -135, -28, 0.8))
    return document(1000, 420, shadowed(place(fan, 500, 306, (1.0, 1.0)), place(wordmark(), 496, 306),
                                        place(runner, 490, 2), place(banner(), 500, 360), blur=3, drop=4, opacity=0.45),
                    sparkle(96, 158, 20), sparkle(906, 150, 14))


def icon():
    tile = rect(8, 8, 240, 240, radial(GREEN.light, GREEN.base, RACING_GREEN.dark, radius=0.75), 52)
    cards = (place(playing_card(suit, angle), 0, 190, 1.0) for suit, angle in (("spade", -13), ("heart", 13)))
    emblem = contoured(GOLD.edge, 2.5, horse_head(GOLD.lit(), GOLD.edge))
    return document(256, 256, tile,
                    clipped(tile, place(group(rays(14, 190, WHITE, 0.25), *cards,
                                              shadowed(place(emblem, 4, 44, 1.75), colour=INK)), 128, 128)),
                    rect(11, 11, 234, 234, "none", 49, **edge(GOLD.lit(), 7)))


def sprites():
    yield "logo", logo()
    yield "icon", icon()
