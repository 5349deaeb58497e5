"""One-colour symbols, about 84 units across, around the origin."""

from lib.draw import around, circle, define, edge, group, line, mirrored, path, place, rect, star_outline, symmetric

PAINT = "currentColor"
HEART = symmetric("M0 -20C6 -40 40 -40 40 -11C40 10 14 24 0 38")
SHIELD = symmetric("M0 -40C10 -33 22 -30 34 -30L34 -2C34 20 18 33 0 41")
BOLT = "M14 -46L-28 8L-4 8L-14 46L28 -12L4 -12Z"


def _stroke(outline, width=12):
    return line(outline, PAINT, width)


def _solid(outline):
    return path(outline, PAINT, **edge(PAINT, 6))


def _pierced(shape, *holes):
    """The shape with the holes (drawn like any glyph) cut out of it."""
    stencil = define("mask", rect(-60, -60, 120, 120, "white"), group(*holes, color="black"),
                     maskUnits="userSpaceOnUse", x=-60, y=-60, width=120, height=120)
    return group(shape, mask=stencil)


def _person(x, y, scale):
    return place(circle(0, -17, 15, PAINT) + _solid("M-23 30C-23 -2 23 -2 23 30Z"), x, y, scale)


def _struck(shape):
    """The shape crossed out by a slash, with a gap around the slash so that it reads on any shape."""
    slash = "M-34 -34L34 34"
    return _pierced(shape, _stroke(slash, 24)) + _stroke(slash, 9)


_SPEAKER = _solid("M-37 -11H-23L-3 -29V29L-23 11H-37Z")
_NOTES = (_stroke("M-11 24V-26M29 16V-34", 8) + _solid("M-12 -27L30 -36V-24L-12 -15Z")
          + circle(-21, 25, 14, PAINT) + circle(19, 17, 14, PAINT))
_BELL = (_solid(symmetric("M0 -30C16 -30 22 -18 22 -4C22 10 26 15 32 21L0 21")) + circle(0, -35, 6, PAINT)
         + path("M-11 29A11 11 0 0 0 11 29Z", PAINT))
_CLOUD = path("M-23 28A19 19 0 0 1 -25 -10A25 25 0 0 1 23 -9A18.5 18.5 0 0 1 23 28Z", PAINT)

_TURN = _stroke("M-20 -19A29 29 0 1 1 -24 19") + _solid("M-35 -32L-35 -3L-6 -6Z")
_CHEVRON = _stroke("M-12 -29L17 0L-12 29", 14)

GLYPHS = {
    "close": _stroke("M-25 -25L25 25M25 -25L-25 25", 14),
    "menu": _stroke("M-29 -23H29M-29 0H29M-29 23H29"),
    "plus": _stroke("M-29 0H29M0 -29V29", 15),
    "check": _stroke("M-30 3L-10 23L30 -22", 15),
    "back": place(_CHEVRON, scale=(-1, 1)),
    "next": _CHEVRON,
    "rewind": _stroke("M-14 -14H11A22 22 0 0 1 11 30H-16") + _solid("M-38 -14L-13 -34V6Z"),
    "replay": place(_TURN, scale=(-1, 1)),
    "home": _solid("M0 -35L38 0H27V33H11V9H-11V33H-27V0H-38Z"),
    "play": _solid("M-20 -31L33 0L-20 31Z"),
    "pause": mirrored(rect(7, -32, 20, 64, PAINT, 5)),
    "video": _pierced(rect(-41, -31, 82, 62, PAINT, 12), _solid("M-9 -13L14 0L-9 13Z"),
                      mirrored(*(rect(28, y, 7, 8, PAINT, 2) for y in (-19, -4, 11)))),
    "lock": _stroke("M-18 -6V-17A18 18 0 0 1 18 -17V-6", 10)
            + _pierced(rect(-31, -8, 62, 47, PAINT, 8), circle(0, 10, 7, PAINT), _stroke("M0 12V24", 7)),
    "gear": _pierced(circle(0, 0, 30, PAINT) + around(8, _solid("M-4 -37H4L7 -24H-7Z")), circle(0, 0, 13, PAINT)),
    "sound": _SPEAKER + _stroke("M12 -13Q21 0 12 13M25 -26Q45 0 25 26", 8),
    "sound_off": _SPEAKER + _stroke("M14 -14L38 14M38 -14L14 14", 8),
    "music": _NOTES,
    "music_off": _struck(_NOTES),
    "bell": _BELL,
    "bell_off": _struck(_BELL),
    "mail": _pierced(rect(-40, -29, 80, 58, PAINT, 8), _stroke("M-31 -18L0 7L31 -18", 7)),
    "info": _pierced(circle(0, 0, 40, PAINT), circle(0, -20, 7, PAINT), _stroke("M0 -1V22")),
    "shield": _pierced(path(SHIELD, PAINT), _stroke("M-14 0L-4 11L15 -11", 9)),
    "star_outline": place(_stroke(star_outline(5, 38, 19), 8), 0, 3),
    "people": _pierced(_person(20, -3, 0.85), _person(-13, 2, 1.25)) + _person(-13, 3, 1),
    "podium": rect(-13, -4, 26, 42, PAINT, 3) + rect(-41, 10, 25, 28, PAINT, 3) + rect(16, 19, 25, 19, PAINT, 3)
              + place(path(star_outline(5, 18, 8), PAINT), 0, -24),
    "cloud": _CLOUD,
    "cloud_off": _struck(_CLOUD),
    "phone": _pierced(rect(-25, -41, 50, 82, PAINT, 10), rect(-18, -31, 36, 54, PAINT, 2), circle(0, 32, 4, PAINT)),
    "clock": _stroke("M0 -35A35 35 0 1 0 0.1 -35M0 -19V1L14 11", 9),
    "cart": _stroke("M-38 -31H-27L-16 16H27", 8) + _solid("M-23 -19H35L29 3H-18Z")
            + circle(-11, 31, 7, PAINT) + circle(22, 31, 7, PAINT),
    "flag": _stroke("M-29 -36V38", 8) + _pierced(rect(-28, -35, 66, 47, PAINT, 3), *(
        rect(-22 + 14 * column, -31 + 13 * row, 14, 13, PAINT)
        for row in range(3) for column in range(4) if (row + column) % 2)),
    "heart": path(HEART, PAINT),
}


def glyph(name, colour):
    return group(GLYPHS[name], color=colour)
