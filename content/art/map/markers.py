"""What stands on the map's road: level dots and their wings, the prize pin, the signpost and a horse's shadow."""

from lib.colours import BLUE, CREAM, GOLD, GREEN, PAPER, PURPLE, RED, SILVER, WHITE, WOOD
from lib.draw import (blurred, circle, clipped, document, edge, ellipse, gradient, group, line, mirrored, path, place,
                      polar, polygon, rect, shadowed, symmetric)

# The face and the rim of each kind of dot. All but the locked one carry a cream number.
DOTS = {"open": (RED, PAPER), "done": (BLUE, PAPER), "perfect": (GREEN, GOLD), "locked": (SILVER, SILVER),
        "bonus": (PURPLE, GOLD)}
SQUASH = 0.8


def plinth(radius, side, top):
    """A low drum, seen from above at a slant, with its top centred on the origin."""
    height = radius * SQUASH
    return group(blurred(2, ellipse(0, 10, radius + 1, height, "#14202a"), opacity=0.35),
                 ellipse(0, 8, radius, height, side.dark, **edge(side.edge, 2)),
                 ellipse(0, 0, radius, height, top.lit(), **edge(top.edge, 1.5)))


def face(material):
    fill = gradient((0, material.light), (0.28, material.base), (1, material.dark))
    return ellipse(0, 0, 51, 39, fill, **edge(material.edge, 1.5)) + line("M-36 -21Q0 -46 36 -21", WHITE, 2.5,
                                                                           opacity=0.4)


def dot(material, rim):
    return document(128, 112, place(plinth(59, material, rim) + face(material), 64, 51))


def final_dot(material, rim):
    """A track's last level wears the chequered flag as a collar."""
    checks = (path(polygon(polar(radius, 15 * (step + ring % 2) + turn)
                           for radius, turn in ((inner, 0), (inner + 9, 0), (inner + 9, 15), (inner, 15))),
                   SILVER.edge if material is SILVER else "#22303c")
              for ring, inner in enumerate((56, 65)) for step in range(0, 24, 2))
    collar = clipped(circle(0, 0, 73, WHITE), circle(0, 0, 73, WHITE), *checks)
    return document(160, 140, place(group(plinth(76, material, rim), place(collar, scale=(1, SQUASH)),
                                          ellipse(0, 0, 57, 45, rim.lit(), **edge(rim.edge, 1)), face(material)),
                                    80, 64))


def pin():
    outline = symmetric("M0 4C24 4 43 23 43 47C43 68 29 84 12 89L0 109")
    return document(96, 116, shadowed(place(path(outline, CREAM, **edge(GOLD.dark, 3)), 48)))


def signpost():
    board = "M10 34H154L194 82L154 130H10Z"
    tuft = path("M-34 0L-38 -17L-25 -7L-21 -25L-11 -8L-2 -18L6 -7L18 -26L22 -8L37 -18L33 0Q0 6 -34 0Z", GREEN.lit())
    return document(200, 240, ellipse(94, 229, 52, 9, "#14202a", opacity=0.25),
                    rect(82, 12, 24, 218, WOOD.rounded(), 6, **edge(WOOD.edge, 2.5)),
                    rect(82, 130, 24, 12, WOOD.edge, opacity=0.4), place(tuft, 94, 230),
                    path(board, WOOD.lit(), **edge(WOOD.edge, 3)),
                    path("M19 43H150L182 82L150 121H19Z", CREAM, **edge(WOOD.dark, 1.5)))


def wings():
    """A golden pair, to stand behind a dot whose challenge is won."""
    feather = path("M0 -8C22 -14 48 -12 68 0C50 12 22 13 0 8Z", GOLD.lit(), **edge(GOLD.edge, 2))
    quill = line("M8 0H52", CREAM, 2, opacity=0.8)
    fan = (place(feather + quill, 42, 26, scale=size, angle=angle)
           for angle, size in ((8, 0.66), (-14, 0.82), (-35, 1.0), (-56, 1.14)))
    return document(208, 120, shadowed(place(mirrored(*fan), 104, 60)))


def shadow():
    return document(220, 32, blurred(3, ellipse(110, 16, 96, 8, "#14202a"), opacity=0.3))


def sprites():
    for name, materials in DOTS.items():
        yield f"dot_{name}", dot(*materials)
        yield f"final_{name}", final_dot(*materials)
    yield "pin", pin()
    yield "signpost", signpost()
    yield "wings", wings()
    yield "shadow", shadow()
