"""Houses (up to 260 by 200) and grandstands (560 by 290)."""
from . import masonry as m, plants
from .canvas import (BLUE, BRICK, CREAM, GLASS, GOLD, GREEN, RED, SHADOW, SLATE, STONE, TILE, TIMBER, WHITE, shade,
                     spread,
                     sunlit)

THATCH = "#d2a85c"
CLOTHES = (RED, GOLD, "#3d7fc1", CREAM, "#3f9a6e", "#f48fb1", WHITE, "#8a6ac0")
SKINS = ("#f3c9a2", "#dda577", "#a8714a", "#f3c9a2")


def cottage(c, walls=CREAM, roof=THATCH, paint=GREEN, bloom="#f48fb1"):
    c.shadow(0, 112)
    m.chimney(c, -44, 100, BRICK, 36)
    m.hall(c, -90, 0, 136, 64, walls, roof, 54)
    m.windows(c, -62, 20, 2, 22, 16, 20, shutters=paint)
    m.door(c, -21, 0, 20, 42, paint)
    if bloom:
        c.put(plants.bush, 74, -5, 0.55, bloom=bloom)


def barn(c, walls=RED, roof=SLATE):
    c.shadow(0, 112)
    m.gable(c, -92, 0, 110, 74, walls, roof, 56, 72, WHITE)
    c.rect(-65, 0, 56, 56, shade(walls, 0.15))
    c.stroke("M-65 1V56H-9V1M-65 1l56 55M-65 56l56-55", WHITE, 3.5)
    m.windows(c, -37, -37, 1, 74, 16, 18)
    m.windows(c, 40, 68, 2, 30, 12, 16, shade(WHITE))


def chalet(c, walls="#b57a48", roof="#7d5a4c", paint=RED):
    c.shadow(0, 112)
    m.chimney(c, 24, 120, STONE)
    m.gable(c, -92, 0, 128, 88, walls, roof, 46, 50)
    m.boards(c, -92, 42, 128, 44)
    m.wall(c, -92, 0, 128, 42, CREAM)
    m.windows(c, -58, 2, 2, 66, 15, 19, shutters=paint)
    m.windows(c, -68, 12, 2, 13, 14, 16)
    m.door(c, -28, 0, 18, 32)
    m.railing(c, -98, 42, 44, 14, shade(walls), 7)
    c.stroke("M-94 61H40", paint, 6, "0.1 8")


def villa(c, walls="#f3cf8a", roof=TILE):
    c.shadow(0, 112)
    m.tower(c, 52, 0, 58, 134, walls)
    m.hip(c, 52, 134, 76, 26, roof, 0.05)
    m.arches(c, 36, 54, 2, 102, 10, 22)
    m.tower(c, -26, 0, 136, 86, sunlit(walls, 0.2))
    m.hip(c, -26, 86, 154, 28, roof)
    m.windows(c, -72, -12, 3, 52, 11, 19, None, "#5f8f78")
    m.arches(c, -72, -12, 3, 0, 19, 36)
    c.put(plants.cypress, 94, -4, 0.5)


def townhouses(c, colours=(BRICK, CREAM, "#e5b562"), roof=SLATE):
    c.shadow(0, 116)
    for i, (colour, h) in enumerate(zip(colours, (104, 126, 96))):
        left = -100 + i * 60
        m.gable(c, left, 0, 60, h, colour, roof, 36, 20)
        for y in range(44, h - 16, 32):
            m.windows(c, left + 17, left + 43, 2, y, 11, 18)
        m.door(c, left + 30, 0, 15, 30, (GREEN, RED, BLUE)[i])


def beach_huts(c):
    c.shadow(0, 116)
    for left, colour in ((-104, RED), (-34, "#3d9fc1"), (36, GOLD)):
        m.gable(c, left, 4, 54, 56, WHITE, colour, 24, 12)
        for x in range(left + 2, left + 54, 14):
            c.rect(x, 4, 7, 50, colour)
        c.rect(left + 16, 4, 22, 42, WHITE)
        c.rect(left + 20, 24, 14, 17, GLASS)


def adobe(c, walls="#f0cf9c", cupola=CREAM):
    c.shadow(0, 112)
    m.dome(c, -36, 96, 70, 44, cupola)
    for x, w, h in ((-36, 104, 98), (46, 92, 60)):
        m.tower(c, x, 0, w, h, walls)
        c.stroke(f"M{x - w / 2 + 8} {h - 12}h{w * 0.62}", TIMBER, 5, "0.1 14")
    m.arches(c, -66, -32, 2, 52, 12, 22)
    m.arch(c, -48, 0, 24, 40, "#2f8f9c")
    m.arch(c, 34, 18, 14, 22)
    m.valance(c, 6, 66, 5, 46, (RED, CREAM))


def round_huts(c, walls="#c98a58"):
    c.shadow(0, 112)
    for x, y, scale in ((54, 8, 0.72), (-34, 0, 1)):
        with c.at(x, y, scale):
            m.drum(c, 0, 0, 100, 54, walls)
            c.stroke("M-48 14" + "l8 9l8-9" * 6, CREAM, 2.5)
            m.arch(c, -8, 0, 24, 40)
            m.spire(c, 0, 50, 136, 76, THATCH, None)


def stilt_house(c, walls="#e8c890"):
    c.shadow(0, 100)
    c.stroke("M-66 0v40M-20 0v40M26 0v40M66 0v40M-92 0l22 36", TIMBER, 6)
    m.tower(c, 0, 36, 132, 56, walls)
    m.windows(c, -42, 12, 2, 56, 20, 22, None, "#3fa8b0")
    m.railing(c, -76, 76, 37, 16, TIMBER)
    m.hip(c, 0, 90, 184, 60, THATCH, 0.35)


def tea_house(c, roof="#4a6478"):
    c.shadow(0, 108)
    m.tower(c, 0, 0, 164, 12, STONE)
    m.tower(c, 0, 12, 140, 62, CREAM)
    m.windows(c, -46, 16, 3, 24, 22, 34, TIMBER)
    m.swept_roof(c, 0, 68, 214, 52, roof)
    for x in (-84, 84):
        c.oval(x, 56, 8, 10, RED)


def marquee(c, colours=(RED, CREAM)):
    c.shadow(0, 104)
    m.striped(c, "M-82 0h164v60h-164Z", -82, 82, 12, colours)
    c.poly(GLASS, -30, 0, 18, 0, -6, 52)
    m.striped(c, "M-94 58Q-30 76 0 126Q30 76 94 58Z", -94, 94, 10, colours, (0, 134, 58))
    m.valance(c, -94, 94, 12, 59, (GOLD,))
    m.flag(c, 0, 124, colours[0], 30)


def _crowd(c, first, last, y, rows):
    for row in reversed(range(rows)):
        for x in spread(first + row % 2 * 5, last - 5 + row % 2 * 5, int((last - first) / 11)):
            level = y + row * 13 + c.between(-1, 1.5)
            c.rect(x - 4.5, level - 4, 9, 12, c.random.choice(CLOTHES), 3.5)
            c.disc(x, level + 10.5, 3.5, c.random.choice(SKINS))


def grandstand(c, walls=CREAM, roof=RED, style="clock"):
    """`style` chooses the roof: "clock", "gables", "domes", "awning" or "swept"."""
    c.shadow(0, 250, 13)
    c.poly(shade(walls), 200, 0, 238, 0, 238, 150, 200, 150)
    c.rect(-222, 30, 424, 120, shade(walls, 0.6))
    c.rect(-218, 122, 416, 14, GLASS)
    _crowd(c, -214, 196, 42, 6)
    m.wall(c, -228, 0, 434, 42, walls)
    m.columns(c, -222, 200, 7, 40, 8, 110, walls)
    for x in spread(-187, 165, 6):
        for r, colour in ((24, roof if roof != WHITE else RED), (16, WHITE), (9, BLUE)):
            c.path(f"M{x - r} 38a{r} {r} 0 0 1 {2 * r} 0Z", colour)
    c.rect(-231, 37, 440, 5, WHITE, 2)
    c.rect(-226, 136, 464, 12, SHADOW)
    if style == "swept":
        m.swept_roof(c, 6, 144, 540, 44, roof, 0.7)
        m.tower(c, 6, 186, 150, 22, walls)
        m.swept_roof(c, 6, 204, 240, 40, roof)
        return
    if style == "awning":
        for x in spread(-150, 162, 3):
            m.striped(c, f"M{x - 92} 146Q{x - 30} 160 {x} 212Q{x + 30} 160 {x + 92} 146Z", x - 92, x + 92, 8,
                      (roof, CREAM), (x, 222, 146))
            m.flag(c, x, 210, GOLD)
    else:
        m.hip(c, 6, 148, 496, 44, roof, 0.84)
    m.valance(c, -242, 254, 30, 147, (WHITE, roof))
    if style == "clock":
        m.tower(c, 6, 176, 50, 44, walls)
        m.clock(c, 0, 198, 12)
        m.spire(c, 6, 220, 68, 46, GREEN)
        for x in (-190, -100, 110, 200):
            m.flag(c, x, 192, GOLD if abs(x) > 150 else BLUE)
    for x in spread(-150, 150, 3):
        if style == "gables":
            m.gable(c, x - 36, 150, 72, 22, walls, shade(roof, 0.12), 38)
            c.disc(x, 176, 8, GLASS)
            m.flag(c, x, 212)
        elif style == "domes":
            m.drum(c, x, 176, 46, 26, walls)
            m.dome(c, x, 202, 60, 50, GOLD if x == 0 else roof, onion=True)
