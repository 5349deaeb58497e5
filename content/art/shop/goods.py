"""The shop's goods, each line growing from a handful to a hoard.

A display is a list of (thing, x, lift, size): things stand on the shelf, back to front, x measured from the middle.
"""

from lib import awards, money, powerups
from lib.colours import BLUE, CREAM, GOLD, GREEN, INK, PURPLE, RED, SILVER, SLATE, TEAL, WOOD
from lib.draw import blurred, document, edge, ellipse, group, line, mirrored, place, rect, shadowed
from lib.emblems import badge, coin, glow, horseshoe, sparkle
from lib.glyphs import glyph

FOOT = 46  # how far below its origin every thing stands


def pile(thing, rows, size, step):
    """A fanned pyramid of one thing, its bottom row on y = 0."""
    return group(*(place(shadowed(thing), across * step, -row * step * 0.72 + abs(across) * 1.5, size, across * 11)
                   for row, count in reversed(list(enumerate(rows)))
                   for across in sorted((index - (count - 1) / 2 for index in range(count)), key=abs, reverse=True)))


def standing(thing, rows, size=0.5, step=30):
    return place(pile(thing, rows, size, step), 0, FOOT - FOOT * size - 2)


def crate(contents):
    planks = (rect(-44, y, 88, 13, WOOD.lit(), 2, **edge(WOOD.edge, 1.6)) for y in (7, 20, 33))
    posts = (rect(x, 5, 11, 41, WOOD.rounded(), 2, **edge(WOOD.edge, 1.6)) for x in (-46, 35))
    return group(contents, *planks, *posts)


def television():
    return group(line("M-16 -46L0 -30L18 -48", SILVER.dark, 3.5), line("M-30 38L-35 45M30 38L35 45", SLATE.edge, 5),
                 rect(-50, -31, 100, 70, RED.lit(), 12, **edge(RED.edge, 2.2)),
                 rect(-42, -23, 84, 54, BLUE.lit(), 7, **edge(INK, 2)), place(glyph("play", CREAM), 0, 4, 0.5))


def chequered_flag():
    return place(group(line("M-29 0V100", INK, 8), rect(-28, -35, 66, 47, CREAM, 3), glyph("flag", INK)), scale=0.85)


def token_line(token, colour):
    """Six sizes of a thing that is sold by the piece."""
    def boxed(rows):
        return place(pile(token, rows, 0.36, 23), 0, -6)

    def flanked(centre, size):
        return [(centre, 0, 4, size), (token, -76, 0, 0.5), (token, 76, 0, 0.5)]

    hoard = standing(token, (2, 1))
    return ([(token, 0, 10, 1.05)], [(standing(token, (2,), 0.8, 58), 0, 8, 1.25)],
            [(standing(token, (3, 2), 0.52, 38), 0, 4, 1.45)], [(crate(boxed((3, 2, 1))), 0, 0, 1.42)],
            flanked(money.chest(colour, boxed((3, 2))), 1.45),
            [(money.chest(PURPLE, boxed((4, 3, 2))), 0, 8, 1.5), (hoard, -66, 0, 0.92), (hoard, 66, 0, 0.92)])


COIN, SHOE, SPRINT = coin(), horseshoe(GOLD), powerups.sprint_token()
REWIND = badge(BLUE, powerups.rewind(), GOLD.lit())
HEAP = place(money.coin_heap((6, 5, 3, 2)), 0, FOOT - 8)
STACKS = {count: money.coin_stack(count) for count in (3, 4, 5, 6, 8, 11)}

COINS = (
    [(STACKS[3], -22, 4, 1.5), (COIN, 26, 0, 0.66)],
    [(STACKS[8], 0, 10, 1.5), (STACKS[5], -56, 2, 1.4), (STACKS[3], 56, 2, 1.4), (COIN, 8, 0, 0.62)],
    [(money.purse(GREEN), 0, 4, 1.35), (STACKS[4], -62, 0, 1.2), (COIN, 56, 0, 0.5)],
    [(money.open_purse(), 0, 4, 1.55), (STACKS[6], -72, 0, 1.2), (STACKS[4], 72, 2, 1.2), (COIN, 48, 0, 0.46)],
    [(money.chest(), 0, 4, 1.55), (STACKS[5], -78, 0, 1.15), (COIN, 74, 0, 0.5)],
    [(STACKS[11], -82, 22, 1.1), (STACKS[11], 82, 22, 1.1), (money.chest(PURPLE), 0, 12, 1.58), (HEAP, -52, 0, 1.05),
     (HEAP, 52, 0, 1.05), (COIN, 0, -2, 0.42)],
)


def bundle(centre, count, spread=92):
    """A showpiece between as many golden horseshoes as rewinds, with coins in front."""
    rows = {1: (1,), 2: (2,), 3: (2, 1)}[count]
    return [*centre, (standing(SHOE, rows, step=32), -spread, 2, 1.35 - 0.05 * count),
            (standing(REWIND, rows, 0.54, 32), spread, 2, 1.35 - 0.05 * count)]


PACKS = (
    bundle([(STACKS[8], 0, 12, 1.7), (COIN, 0, 0, 0.66)], 1, 68),
    bundle([(money.purse(BLUE), 0, 4, 1.6)], 1, 76),
    bundle([(money.open_purse(), 0, 6, 1.85)], 2, 88),
    bundle([(money.chest(), 0, 10, 1.85), (HEAP, 0, 0, 1)], 2),
    bundle([(money.chest(RED), 0, 16, 2.05), (HEAP, 0, 0, 1.3)], 3),
    bundle([(STACKS[11], -108, 50, 1.3), (STACKS[11], 108, 50, 1.3), (money.chest(PURPLE), 0, 16, 2.1),
            (awards.trophy(), 0, 96, 1.15), (HEAP, 0, 0, 1.4)], 3),
)
OFFERS = {
    "starter": bundle([(money.open_purse(GREEN), 0, 8, 2), (awards.rosette(), 58, 104, 0.8), (HEAP, 0, 0, 1)], 2),
    "holiday": bundle([(awards.gift(BLUE, SILVER), -96, 22, 1.1), (awards.gift(GREEN, RED), 96, 22, 1.1),
                       (awards.gift(), 0, 10, 1.85), (HEAP, 0, 0, 1.3)], 2),
    "weekend": bundle([(mirrored(place(chequered_flag(), 104, 0, angle=14)), 0, 82, 1),
                       (money.chest(TEAL), 0, 14, 1.85), (HEAP, 0, 0, 1.3)], 2),
}


def shelf(width, height, display, sparkles, zoom=1.0):
    floor = height / zoom / 2 - 12
    glints = ((0.36, -0.3, 10), (-0.38, -0.24, 8), (-0.27, -0.41, 6), (0.44, -0.12, 6), (0.25, -0.43, 5))[:sparkles]
    reach = max(abs(x) + 30 * size for _, x, _, size in display)
    scene = group(glow(floor + 10, GOLD.light, 0.15 * sparkles),
                  blurred(2, ellipse(0, floor - 4, reach * 0.9, 8, INK), opacity=0.2),
                  *(place(thing, x, floor - lift - FOOT * size, size) for thing, x, lift, size in display),
                  *(sparkle(x * width / zoom, y * height / zoom, size, GOLD.base) for x, y, size in glints))
    return document(width, height, place(scene, width / 2, height / 2, zoom))


def sprites():
    lines = {"coins": COINS, "wildcards": token_line(SHOE, BLUE), "sprints": token_line(SPRINT, GREEN)}
    for name, displays in lines.items():
        for step, display in enumerate(displays):
            yield f"{name}{step + 1}", shelf(220, 180, display, step)
    yield "rewind", document(128, 128, place(REWIND, 64, 64, 1.25))
    for step, display in enumerate(PACKS):
        yield f"pack{step + 1}", shelf(300, 240, display, step)
    for name, display in OFFERS.items():
        yield f"pack_{name}", shelf(440, 360, display, 5, zoom=1.46)
    yield "video", shelf(220, 180, [(television(), -8, 4, 1.45), (STACKS[3], 72, 0, 1.2), (COIN, 46, 0, 0.5)], 1)
