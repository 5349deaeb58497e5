"""The three backs, and the overlays that the table lays on or under a card."""

from cards.blank import CORNER, HEIGHT, MIDDLE_X, MIDDLE_Y, WIDTH, card, field
from lib.colours import BLUE, CREAM, GOLD, PURPLE, WHITE
from lib.draw import blurred, circle, document, edge, gradient, group, line, mix, path, place, polygon, rect, shadowed
from lib.emblems import coin, horse_head, sparkle, star
from lib.glyphs import BOLT

MARGIN = 20


def lattice(motif):
    return group(*(place(motif, 22 * column + 11 * (row % 2), 16 * row)
                   for row in range(-6, 7) for column in range(-3, 3)))


def back(colour, motif, emblem, trim=GOLD.base):
    medallion = shadowed(circle(0, 0, 33, colour.edge, **edge(trim, 3.5))) + emblem
    return card(field(gradient(colour.base, colour.dark), lattice(motif),
                      rect(-49.5, -83, 99, 166, "none", 4, **edge(trim, 1.5)), medallion))


def overlay(*shapes):
    return document(WIDTH + 2 * MARGIN, HEIGHT + 2 * MARGIN, place(group(*shapes), MARGIN, MARGIN))


def card_shape(fill):
    return rect(0, 0, WIDTH, HEIGHT, fill, CORNER)


def highlight():
    """A glowing ring that keeps outside the card, clear of its rank."""
    def ring(gap, colour, width):
        return rect(-gap, -gap, WIDTH + 2 * gap, HEIGHT + 2 * gap, "none", CORNER + gap, **edge(colour, width))

    return overlay(blurred(3.5, ring(7, "#ffd23f", 11)), ring(3.5, "#ffb81a", 9), ring(4, "#fffbe0", 3))


def sprint_marker():
    """Laid over a card that the sprint is about to take; the rank shows through."""
    bolt = shadowed(path(BOLT, GOLD.lit(), **edge(GOLD.edge, 3)))
    wash = gradient((0.2, GOLD.base, 0.1), (1, GOLD.base, 0.75))
    return document(WIDTH, HEIGHT, rect(3, 3, WIDTH - 6, HEIGHT - 6, wash, CORNER - 2, **edge(GOLD.base, 6)),
                    line("M14 104H34M10 122H26M16 140H40", WHITE, 4), place(bolt, MIDDLE_X + 4, MIDDLE_Y + 27, 1.1, 8))


def sprites():
    diamond = polygon([(0, -14), (9.6, 0), (0, 14), (-9.6, 0)])
    yield "back", back(BLUE, path(diamond, gradient((0, BLUE.light, 0.55), (1, BLUE.light, 0.05))),
                       place(horse_head(GOLD.lit(), BLUE.edge), 1, 0, 0.47))
    yield "back_special", back(PURPLE, sparkle(0, 0, 8, mix(PURPLE.light, WHITE, 0.15)), place(star(GOLD), 0, -1, 0.54))
    yield "back_coin", back(GOLD, circle(0, 0, 6.5, "none", **edge(GOLD.light, 2), opacity=0.7),
                            place(coin(), scale=0.64), CREAM)
    yield "sprint_marker", sprint_marker()
    yield "highlight", highlight()
    yield "shadow", overlay(blurred(4, card_shape("#0b1a14"), opacity=0.45))
    yield "blur", overlay(blurred(7, card_shape(WHITE)))
