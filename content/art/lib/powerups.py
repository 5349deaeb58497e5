"""The pictures of the power-ups. Each fills about 100 units around the origin."""

from lib.colours import BLUE, CREAM, GOLD, GREEN, INK, RED, SILVER, WHITE
from lib.draw import around, circle, contoured, edge, group, line, path, place, rect
from lib.emblems import badge, horse_head
from lib.glyphs import BOLT, glyph
from lib.horse.gait import GALLOP
from lib.horse.pair import unridden
from lib.horse.stable import DARK_HAIR, SNOW, Pair

SPRINTER = Pair(coat=SNOW, hair=DARK_HAIR, silks=RED, trim=WHITE)


def sprint():
    """A white horse outrunning a bolt of lightning."""
    runner = place(unridden(SPRINTER, GALLOP[3]), -172, -150)
    return group(place(path(BOLT, GOLD.lit(), **edge(GOLD.edge, 2.2)), 0, 0, (1.3, 1.03), 6),
                 contoured(INK, 1.4, place(runner, 0, 1, 0.3, -8)))


def sprint_token():
    """The sprint as a thing to own: on the red disc that its button has in a race."""
    return badge(RED, place(sprint(), scale=1.4), GOLD.lit())


def rewind():
    return contoured(BLUE.edge, 3.5, place(glyph("rewind", CREAM), 0, 0, 1.1))


def small_card():
    return group(rect(-23, -34, 46, 68, WHITE, 6, **edge(BLUE.edge, 1.8)), rect(-19, -30, 38, 60, BLUE.lit(), 3),
                 circle(0, 0, 14, BLUE.edge, **edge(GOLD.base, 1.8)),
                 place(horse_head(GOLD.light, BLUE.edge), scale=0.2))


def card_fan():
    return group(*(place(small_card(), x, y, angle=angle) for x, y, angle in ((-17, 1, -18), (0, -4, 0), (17, 1, 18))))


def more_cards():
    return place(card_fan(), 0, -6, 0.96) + place(badge(GREEN, glyph("plus", CREAM)), 25, 26, 0.48)


def stopwatch():
    rim = edge(GOLD.edge, 2)
    button = rect(-5, -46, 10, 10, GOLD.rounded(), 2, **rim)
    dial = group(place(button, angle=42), rect(-4, -48, 8, 12, SILVER.dark, **rim),
                 rect(-10, -54, 20, 8, GOLD.rounded(), 3, **rim), circle(0, 0, 39, GOLD.lit(), **rim),
                 circle(0, 0, 31, WHITE, **rim), path("M0 0V-29A29 29 0 0 1 25 -14.5Z", RED.light, opacity=0.45),
                 around(12, line("M0 -27V-23", INK, 2)), line("M-4 2.3L20 -11.5", RED.base, 3.6), circle(0, 0, 4, INK))
    return place(dial, 0, 7)
