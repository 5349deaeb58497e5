"""The four suits. Each pip fills about 100 units around the origin."""

from lib.colours import Material
from lib.draw import clipped, gradient, group, line, path, symmetric

RED_SUIT = Material("#e0463a", "#c8271f", "#a81c18", "#671312")
BLACK_SUIT = Material("#3b4d5e", "#1c2833", "#141d26", "#0b1117")

OUTLINES = {
    "spade": symmetric("M0 -50C10 -30 45 -12 45 12C45 35 16 39 5 21C6 35 10 42 18 48L0 48"),
    "heart": symmetric("M0 -23C7 -50 47 -48 47 -14C47 11 14 27 0 48"),
    "diamond": symmetric("M0 -52Q17 -22 40 0Q17 22 0 52"),
    "club": symmetric("M0 -48C21 -48 29 -26 15 -10C32 -20 48 -7 48 10C48 34 15 39 5 17C5 33 10 42 18 48L0 48"),
}
COLOURS = {"spade": BLACK_SUIT, "heart": RED_SUIT, "diamond": RED_SUIT, "club": BLACK_SUIT}
GLEAMS = {"spade": "M-35 10Q-34 -3 -20 -15", "heart": "M-37 -14Q-37 -31 -22 -33", "diamond": "M-25 -3Q-13 -16 -4 -30",
          "club": "M-13 -26Q-13 -38 -2 -40"}


def pip(suit, colour=None):
    return path(OUTLINES[suit], colour or COLOURS[suit].base)


def polished_pip(suit):
    ink = COLOURS[suit]
    shape = pip(suit, gradient(ink.light, ink.base, ink.dark, towards=(0.5, 1)))
    return group(shape, clipped(shape, line(GLEAMS[suit], "#ffffff", 4, opacity=0.35)))
