"""The rider, and the patterns of racing silks."""

from lib.colours import INK, WHITE
from lib.curves import between, heading, limb, trace, xy
from lib.draw import (circle, clipped, contoured, edge, ellipse, group, line, mix, modelled, path, place, polygon, rect,
                      star_outline)

BOOT = "#211c20"


def silks_pattern(name, colour):
    """The pattern on a jacket, about its middle, with the collar towards -y."""
    grid = [(x + 5 * (row % 2), y) for row, y in enumerate(range(-24, 25, 8)) for x in range(-20, 21, 10)]
    patterns = {
        "plain": [],
        "hoop": [rect(-20, -4, 40, 10, colour)],
        "hoops": [rect(-20, y, 40, 4.5, colour) for y in range(-20, 20, 9)],
        "sash": [line("M-16 -14L16 16", colour, 8)],
        "stripes": [rect(x, -30, 3.6, 60, colour) for x in range(-16, 16, 7)],
        "spots": [circle(x, y, 2.4, colour) for x, y in grid],
        "diamonds": [path(polygon([(x, y - 4.5), (x + 3, y), (x, y + 4.5), (x - 3, y)]), colour) for x, y in grid],
        "chevrons": [line(f"M-14 {y}l14 9l14 -9", colour, 3.6) for y in range(-22, 20, 10)],
        "quarters": [rect(-20, -30, 20, 32, colour), rect(0, 2, 20, 30, colour)],
        "star": [place(path(star_outline(5, 10, 4.4), colour), -1, 4)],
    }
    return group(*patterns[name])


def riding_leg(seat):
    calf = between(seat.knee, seat.ankle, 0.3)
    thigh = limb((between(seat.hip, seat.knee, -0.2), 7), (between(seat.hip, seat.knee, 0.15), 10.5),
                 (seat.knee, 6.2), (between(seat.hip, seat.knee, 1.1), 3))
    breeches = group(path(thigh, WHITE), line(trace("M{}L{}", seat.knee, calf), WHITE, 11.5))
    boot = group(path(limb((calf, 5.6), (between(calf, seat.ankle, 0.35), 5.6), (seat.ankle, 3.8)), BOOT),
                 line(trace("M{}L{}", calf, between(calf, seat.ankle, 0.2)), "#b9753d", 11.5, stroke_linecap="butt"),
                 place(path("M-4 -3H4Q7 1 13 2Q15 5 13 6H-5Z", BOOT) + line("M5 0V7.5H9", "#d5dce2", 1.4),
                       *xy(seat.ankle)))
    return modelled(breeches, shade="#9aa5bb", depth=4, opacity=0.7) + boot


def jacket(pair, seat):
    middle = between(seat.hip, seat.shoulder, 0.55)
    cut = path(limb((between(seat.hip, seat.shoulder, 0.1), 9.5), (middle, 12.5, 9.5), (seat.shoulder, 10.5, 9),
                    (between(seat.hip, seat.shoulder, 1.16), 4)), pair.silks.base)
    pattern = place(silks_pattern(pair.pattern, pair.trim), *xy(middle), angle=heading(seat.shoulder - seat.hip) + 90)
    return modelled(cut, clipped(cut, pattern), shade=pair.silks.edge, depth=5, opacity=0.4)


def arm(pair, seat):
    sleeve = trace("M{}L{}L{}", seat.shoulder + 1j, seat.elbow, between(seat.elbow, seat.hand, 0.72))
    cuff = trace("M{}L{}", between(seat.elbow, seat.hand, 0.7), between(seat.elbow, seat.hand, 0.88))
    return group(line(sleeve, pair.silks.edge, 10.4), line(sleeve, mix(pair.silks.base, pair.silks.light, 0.45), 8.6),
                 circle(*xy(seat.hand), 4, pair.skin), line(cuff, pair.trim, 8, stroke_linecap="butt"))


def head(pair):
    shade = mix(pair.skin, "#7a3520", 0.35)
    cap = path("M-12 0C-14 -18 10 -19 11.5 -4Z", pair.silks.lit())
    return group(line("M-2 6L-5 13", shade, 7), circle(-4, 1, 7.5, "#4a2e1c"),
                 path("M-5 -4H10L10.5 1L13 4.5L10.4 5.6Q10.5 12 5 12Q-3 11 -5 3Z", pair.skin),
                 ellipse(-3, 2.5, 2.2, 2.8, shade), circle(6.8, 1, 1.3, INK),
                 line("M6.5 8Q8 8.8 9.6 8", "#7a3520", 0.9),
                 line("M-1 -1L3 11.5", INK, 0.9, opacity=0.7), cap,
                 clipped(cap, line("M-2 -16Q3 -10 3 0", pair.trim, 4)),
                 path("M6 -5.5L20 -3.5Q19 -1 6 -2Z", pair.silks.dark), line("M-12 -2L10 -6", INK, 1.8),
                 ellipse(7.5, -7, 3.8, 2.7, "#bfe6f7", **edge(INK, 1)))


def jockey(pair, seat):
    return contoured(INK, 1.2, riding_leg(seat), jacket(pair, seat), place(head(pair), *xy(seat.head), 1.05, seat.nod),
                     arm(pair, seat))
