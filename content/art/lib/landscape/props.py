"""Small things beside the course (up to 160 by 170) and patches of ground (520 by 150)."""
import math

from . import animals, masonry as m, plants
from .canvas import CREAM, GLASS, GOLD, INK, LEAF, RED, STONE, TIMBER, WATER, WHITE, mix, shade, spread, sunlit


def hay(c):
    for x, y, scale in ((26, 10, 0.8), (-24, 0, 1)):
        with c.at(x, y, scale):
            c.shadow(6, 34, 6)
            c.rect(-10, 0, 46, 44, "#cf9c40", 18)
            c.disc(-4, 22, 22, "#f3cf6c")
            c.stroke("M-4 22a4 4 0 0 1 7 2a8 8 0 0 1-15-3a12 12 0 0 1 24 0a16 16 0 0 1-28 11", "#cf9c40", 2)


def pumpkins(c):
    for x, y, scale in ((24, 6, 0.75), (-14, 0, 1), (44, -3, 0.5)):
        with c.at(x, y, scale):
            c.shadow(0, 26, 5)
            c.line("#5f7a38", 4, 0, 30, 3, 40)
            for r, fill in ((24, "#d9641e"), (16, "#f08428"), (6, "#f8a040")):
                c.oval(0, 17, r, 17, fill)


def boulders(c, colour="#a8a4a4"):
    c.shadow(0, 54, 7)
    m.rock(c, -8, 0, 76, 48, colour)
    m.rock(c, 32, -3, 42, 24, colour)


def barrels(c):
    c.shadow(0, 44, 6)
    for x, y in ((-19, 18), (19, 18), (0, 49)):
        c.disc(x, y, 19, shade(TIMBER))
        c.disc(x, y, 15.5, "#c08c58")
        c.stroke(f"M{x - 6} {y - 13}v26M{x + 6} {y - 13}v26", TIMBER, 1.3)


def snowman(c):
    c.shadow(0, 28, 6)
    c.stroke("M-14 50l-20 14M14 50l20 12", TIMBER, 2.5)
    for y, r in ((20, 22), (48, 16), (71, 12)):
        c.disc(0, y, r, "#c9d8f0")
        c.disc(-2, y + 1, r - 2, WHITE)
    c.stroke("M-10 60H10l3-14", RED, 5)
    c.path("M-14 80h28v3h-5v14h-18v-14h-5Z", INK)
    c.poly("#f08428", 0, 73, 0, 68, 15, 70)
    c.stroke("M-5 75v.1M3 76v.1M0 50v.1M0 42v.1", INK, 3)


def parasol(c, colours=(RED, CREAM)):
    c.shadow(0, 44, 7)
    c.line(WHITE, 3, 0, 0, 0, 80)
    c.stroke("M-20 26H20M-38 0v34M-38 16h12v-16M38 0v34M38 16h-12v-16", WHITE, 3.5)
    m.striped(c, "M-48 66Q0 116 48 66Z", -48, 48, 6, colours, (0, 110, 66))


def stone_lantern(c):
    c.shadow(0, 26, 5)
    m.drum(c, 0, 0, 24, 36, STONE, 12)
    m.tower(c, 0, 36, 28, 22, STONE)
    c.rect(-9, 41, 12, 13, GLASS)
    m.spire(c, 0, 58, 56, 24, shade(STONE, 0.1), STONE)


def fountain(c):
    c.shadow(0, 60, 8)
    m.drum(c, 0, 0, 108, 18, CREAM)
    c.oval(0, 18, 56, 9, WHITE)
    c.oval(0, 18, 49, 6, WATER)
    m.drum(c, 0, 18, 14, 34, CREAM, 8)
    c.path("M-26 58Q0 36 26 58Z", CREAM)
    c.stroke("M0 58Q-4 104-20 86T-38 24M0 58Q4 104 20 86T38 24", "#dff6ffcc", 3)


def wagon(c):
    c.shadow(0, 58, 7)
    c.path("M-46 44L-54 88Q0 78 54 88L46 44Z", c.rounded(CREAM))
    c.rect(-48, 26, 96, 19, "#a8683c", 2)
    for x in (-28, 28):
        c.ring(x, 19, 17, shade(TIMBER), 4)
        c.stroke(f"M{x - 16} 19h32M{x} 3v32M{x - 11} 8l22 22M{x - 11} 30l22-22", shade(TIMBER), 2)


def sailboat(c, colour=RED):
    c.oval(0, 0, 46, 3, "#ffffff88")
    c.path("M-2 18V104Q-30 60-38 18Z", WHITE)
    c.path("M3 18V92Q30 56 34 18Z", colour)
    c.path("M-40 14H42L28 0H-32Z", "#35507a")


def _plot(c, soil):
    """A field seen at a slant; answers where the point (along, back), both from 0 to 1, lies."""
    def point(along, back):
        return -235 + 400 * along + back * (110 - 50 * along), 4 + 92 * back + 14 * math.sin(math.pi * along)

    rim = [point(t, 0) for t in spread(0, 1, 9)] + [point(t, 1) for t in spread(1, 0, 9)]
    d = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in rim) + "Z"
    c.stroke(d, soil, 16)
    c.path(d, soil)
    return point


def crop(c, colours=("#eec860",), soil="#c9a04c", leaves=None):
    point = _plot(c, soil)
    for row, back in enumerate(spread(0.97, 0.02, 6)):
        colour, size = colours[row % len(colours)], 9.5 - 3 * back
        plants_in_row = [point(t + c.between(-0.004, 0.004), back) for t in spread(0, 1, 40)]
        for x, y in plants_in_row:
            c.disc(x, y + 2, size, leaves or shade(colour, 0.22))
        for x, y in plants_in_row:
            c.oval(x - 1, y + 6 + c.between(-1, 1.5), size * 0.66, size * 0.62, sunlit(colour, c.between(0, 0.22)))


def paddock(c, coats=("#9a5a32", "#ece4d8")):
    point = _plot(c, "#fff3b030")

    def fence(start, end, count):
        posts = [point(start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t) for t in spread(0, 1,
                                                                                                               count)]
        c.stroke("".join(f"M{x:.1f} {y - 6:.1f}v24" for x, y in posts), WHITE, 3.5)
        for lift in (3, 13):
            c.line(WHITE, 2.6, *(value for x, y in posts for value in (x, y + lift)))

    fence((0, 0.86), (1, 0.86), 12)
    fence((0, 0), (0, 0.86), 4)
    c.put(animals.horse, -70, 48, 0.74, coat=coats[0])
    c.put(animals.horse, 84, 44, 0.74, flip=True, coat=coats[1], mane=shade(coats[1], 0.4), grazing=True)
    fence((1, 0), (1, 0.86), 4)
    fence((0, 0), (1, 0), 12)


def pond(c, colour=WATER, bank="#fff3c866", reeds=LEAF, visitor=animals.swan):
    shore = "M-220 44C-230 84-130 92-60 96S120 112 190 82S230 14 130 10S20-6-80 2S-214 14-220 44Z"
    c.stroke(shore, bank, 16)
    c.path(shore, c.fade(shade(colour, 0.14), mix(colour, WHITE, 0.3)))
    with c.inside(shore):
        c.stroke("M-220 44C-230 84-130 92-60 96S120 112 190 82", "#1c305030", 14)
    for _ in range(9):
        x, y = c.between(-160, 130), c.between(22, 76)
        c.line("#ffffff88", 2.2, x, y, x + c.between(14, 40), y)
    if visitor:
        c.put(visitor, 30, 38, 0.9)
    m.rock(c, 170, 8, 52, 22, "#b0a8a0")
    for x, y in ((-206, 16), (-176, 4), (204, 62)) if reeds else ():
        c.put(plants.flowers, x, y, 1.3, petals=None, colour=reeds)
        c.stroke(f"M{x - 8} {y + 30}v10M{x + 8} {y + 34}v10", TIMBER, 4.5)


def outcrop(c, stone="#a8a4a4", plant=plants.bush):
    c.oval(0, 36, 230, 44, "#2a2b5c16")
    for x, y, w, h in ((40, 44, 170, 74), (-70, 34, 130, 52), (136, 26, 80, 34), (-10, 14, 64, 26)):
        m.rock(c, x, y, w, h, stone)
    for x, y in ((-160, 22), (76, 8), (186, 40)):
        c.put(plant, x, y, 0.7)


def flower_beds(c):
    crop(c, (RED, GOLD, WHITE), "#7c6248", LEAF)
