"""What every card shares: its outline, its border and its corner rank."""

from lib.colours import INK, WHITE
from lib.draw import clipped, document, edge, gradient, lettering, place, rect

WIDTH, HEIGHT, CORNER = 122, 189, 11
MIDDLE_X, MIDDLE_Y = WIDTH / 2, HEIGHT / 2
PICTURE_Y = 124  # the middle of the room below the rank
RANKS = {number: str(number) for number in range(2, 11)} | {11: "J", 12: "Q", 13: "K", 14: "A"}


def card(*shapes, paper=None, rim="#a99f86"):
    paper = paper or gradient(WHITE, "#fffdf7", "#f6eeda")
    return document(WIDTH, HEIGHT, rect(0.75, 0.75, WIDTH - 1.5, HEIGHT - 1.5, paper, CORNER, **edge(rim, 1.5)),
                    *shapes)


def field(fill, *shapes, top=6):
    """A coloured field inside the card's border; its shapes are drawn around its middle and trimmed to it."""
    window = rect(6, top, WIDTH - 12, HEIGHT - 6 - top, fill, CORNER - 4)
    return window + clipped(window, *(place(shape, MIDDLE_X, (top + HEIGHT - 6) / 2) for shape in shapes))


def rank(number, colour=INK):
    """The big corner rank. The ten is condensed so that it leaves room for the suit."""
    if number == 10:
        return place(lettering("10", 0, 0, 66, colour, "start", letter_spacing=-3), 5, 56, (0.94, 1))
    return lettering(RANKS[number], 8, 56, 66, colour, "start")


def corner_mark(emblem):
    return place(emblem, 97, 31, 0.39)
