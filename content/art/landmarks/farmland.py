"""Landmarks of the farms, woods and lowlands."""
from lib.landscape import animals, masonry as m, plants
from lib.landscape.canvas import (BLUE, BRICK, COPPER, CREAM, GLASS, GOLD, GREEN, INK, RED, SHADOW, SLATE, STONE, TILE,
                                  TIMBER,
                                  WATER, WHITE, landmark_sprites, shade, spread, sunlit)


def stables(c):
    c.shadow(0, 290, 16)
    c.put(plants.oak, -215, 30, 1.1)
    c.put(plants.lime, 235, 30, 1.15)
    for left in (-265, 60):
        m.hall(c, left, 0, 185, 100, CREAM, TILE, 62)
        for x in spread(left + 40, left + 145, 3):
            m.arch(c, x, 0, 34, 68, GLASS, "#e0cfa8")
            c.rect(x - 17, 0, 34, 36, GREEN)
            c.stroke(f"M{x - 14} 3l28 30M{x + 14} 3l-28 30", CREAM, 2)
    m.tower(c, 4, 200, 72, 118, WHITE, CREAM)
    m.gable(c, -78, 0, 156, 168, BRICK, TILE, 64, 18, WHITE)
    m.stonework(c, -78, 0, 156, 160, 30)
    m.arch(c, 0, 0, 84, 122, "#4a3340", CREAM)
    m.arch(c, -4, 0, 58, 92, c.fade("#cfe8e4", "#8cc070"))
    c.stroke("M-11 186C-26 146 26 146 11 186", GOLD, 7)
    m.clock(c, -5, 274, 19)
    m.spire(c, 4, 318, 92, 92, COPPER)
    c.line(GOLD, 3, 4, 410, 4, 432)
    c.put(animals.horse, 2, 432, 0.4, coat=GOLD, mane=GOLD, prancing=True)
    m.bunting(c, -262, 98, -80, 128, 12)
    m.bunting(c, 80, 128, 244, 98, 12)
    for x, bloom in ((-92, "#f7a8b8"), (96, WHITE), (272, "#f7a8b8"), (-272, WHITE)):
        c.put(plants.bush, x, -4, 0.62, bloom=bloom)


def watermill(c):
    c.put(plants.willow, -200, 40, 1.35)
    c.put(plants.poplar, 235, 40, 1.35)
    m.pool(c, -20, 20, 290, 33)
    m.chimney(c, 78, 270, BRICK, 86)
    m.hall(c, 40, 26, 170, 112, STONE, "#c99a52", 84)
    m.stonework(c, 90, 26, 120, 100)
    m.windows(c, 172, 172, 1, 72, 20, 26, shutters=BLUE)
    m.gable(c, -80, 26, 160, 200, CREAM, "#c99a52", 112, 56, "#a87838")
    m.wall(c, -80, 26, 160, 100, STONE)
    m.stonework(c, -80, 26, 160, 96, 24)
    c.stroke("M-77 128H77M-77 216H77M-77 128v88M77 128v88M-26 128v88M26 128v88M-77 128l51 88M77 128l-51 88M0 276v50M-44 270H44", TIMBER, 6)
    m.windows(c, 0, 0, 1, 156, 26, 36)
    m.windows(c, -20, 20, 2, 230, 18, 26)
    m.door(c, 48, 26, 30, 58, BLUE)
    c.disc(-66, 92, 80, SHADOW)
    with c.at(-76, 92):
        for turn in range(12):
            with c.at(0, 0, angle=turn * 30):
                c.line("#8f6240", 5, 0, 0, 0, 70)
                c.rect(-7, 62, 14, 24, shade(TIMBER, 0.1), 2)
        c.ring(0, 0, 72, TIMBER, 9)
        c.ring(0, 0, 50, TIMBER, 5)
        c.disc(0, 0, 12, INK)
    for x in spread(-135, -25, 8):
        c.disc(x, 12 + c.between(-3, 5), c.between(8, 13), "#eefaff")
    c.put(animals.swan, 110, -4, 1.1)
    c.put(animals.swan, -215, 4, 0.9, flip=True)


def windmill(c):
    c.shadow(0, 210, 15)
    m.hall(c, 50, 0, 130, 66, "#2f7a5c", TILE, 52)
    m.windows(c, 110, 152, 2, 22)
    m.drum(c, -10, 0, 170, 104, BRICK, 150)
    m.stonework(c, -84, 0, 140, 96, 20)
    m.door(c, -22, 0, 32, 58, GREEN)
    m.drum(c, -10, 104, 140, 176, "#8a7560", 80)
    c.stroke("M-112 102L-84 62M92 102L64 62", TIMBER, 4)
    c.rect(-120, 100, 220, 8, GREEN, 2)
    m.windows(c, -16, -16, 1, 134, 18, 26)
    m.railing(c, -118, 98, 108, 20)
    c.path("M-58 274C-58 340 38 340 38 274Z", c.rounded(GREEN))
    for turn in range(4):
        with c.at(-14, 296, angle=38 + turn * 90):
            c.rect(2, 40, 44, 158, CREAM if turn % 2 else "#f3e2bd")
            c.stroke("".join(f"M0 {y}h46" for y in spread(40, 198, 10)) + "M23 40v158M46 40v158", "#a98a62", 2)
            c.line(TIMBER, 7, 0, 0, 0, 204)
    c.disc(-14, 296, 13, RED)
    c.disc(-14, 296, 5, GOLD)
    for i, x in enumerate(spread(-210, 230, 17)):
        c.put(plants.flowers, x, c.between(-12, -2), petals=("#e8483c", GOLD, "#f48fb1")[i % 3])


def canal_houses(c):
    m.pool(c, 0, 14, 305, 27)
    for left, w, h, colour in ((-280, 84, 220, BRICK), (-196, 90, 270, "#e5b562"), (-106, 80, 235, "#4d7590"),
                               (-26, 86, 190, "#8f4a48")):
        middle = left + w / 2
        m.wall(c, left, 30, w, h, colour)
        for step in range(3):
            half = w / 2 - 11 * (step + 1)
            c.rect(middle - half, 29 + h + step * 18, 2 * half, 19, sunlit(colour, 0.12))
            c.rect(middle - half - 2, 46 + h + step * 18, 2 * half + 4, 4, WHITE)
        c.rect(left + w - 8, 30, 8, h, SHADOW)
        for y in range(96, h + 10, 48):
            m.windows(c, left + 22, left + w - 26, 2, y, 17, 28)
        m.arch(c, middle, h + 36, 13, 22, frame=WHITE)
        m.door(c, middle - 2, 40, 22, 40, GREEN)
    c.path("M-290 18H128V50H60V42H-290ZM212 18H296V50H212Z", "#9c6a55")
    c.rect(90, 48, 160, 9, WHITE)
    m.railing(c, 64, 296, 54, 20, step=16)
    c.stroke("M104 54V210M124 54V210M104 130l20 30M216 54V210M236 54V210M236 130l-20 30", WHITE, 7)
    c.stroke("M70 200L162 238M272 200L178 238", WHITE, 10)
    c.stroke("M160 236V60M180 236V60", INK, 1.6)
    c.path("M-170 22H-50L-64 2H-158Z", GREEN)
    c.rect(-146, 22, 66, 13, CREAM, 3)


def covered_bridge(c):
    for x, y, scale, colour in ((-205, 70, 1.35, "#e0782c"), (200, 70, 1.4, "#cf4a30"), (-40, 120, 1.3, "#eab03a"),
                                (80, 110, 1.1, "#e0782c")):
        c.put(plants.oak, x, y, scale, colour=colour)
    c.path("M-290 20Q-270 120-150 132H150Q270 120 296 20Z", "#8a8a42")
    c.path("M-60 130H30L150 20H-170Z", shade(WATER, 0.2))
    m.pool(c, -6, 20, 250, 33)
    for left in (-225, 120):
        m.wall(c, left, 14, 100, 80, STONE)
        m.stonework(c, left, 14, 100, 76, 18)
    c.stroke("M-125 44Q0 128 120 44", TIMBER, 9)
    m.hall(c, -215, 90, 350, 100, RED, SLATE, 62, 92)
    c.stroke("".join(f"M{x} 92v86" for x in range(-205, 135, 12)), "#2a2b5c28", 1.4)
    m.windows(c, -175, 95, 6, 134, 28, 24)
    m.arch(c, 181, 90, 60, 92, "#38283a", CREAM)
    c.rect(-220, 86, 450, 8, CREAM)
    for x, w, h in ((-250, 80, 44), (236, 90, 52), (60, 40, 18)):
        m.rock(c, x, 0, w, h, "#a39c94")


def granary(c):
    c.shadow(0, 290, 16)
    for x, h in ((190, 250), (120, 310)):
        m.drum(c, x, 0, 92, h, "#e6dcc6")
        m.boards(c, x - 46, 0, 92, h - 4, 26)
        m.dome(c, x, h, 98, 50, "#8fa3b5")
    c.stroke("M-282 0L-256 290L-230 0M-278 50h44l-38 60h32l-27 60h22l-17 60", "#7d8794", 3.5)
    for turn in range(12):
        with c.at(-256, 300, angle=turn * 30):
            c.poly(CREAM if turn % 2 else "#cfd6dc", -2, 12, 2, 12, 9, 50, -9, 50)
    c.disc(-256, 300, 8, RED)
    c.poly(shade(RED), 20, 0, 96, 0, 96, 140, 20, 140)
    c.poly(SLATE, 26, 132, 106, 132, 66, 226, -14, 280, -90, 280, -10, 226)
    c.poly(c.fade(sunlit(RED, 0.12), RED), -205, 0, 25, 0, 25, 140, -12, 224, -90, 276, -168, 224, -205, 140)
    c.stroke("".join(f"M{x} 2v134" for x in range(-195, 25, 13)), "#2a2b5c22", 1.4)
    c.stroke("M-212 130L-170 225L-90 278L-10 225L32 130", WHITE, 9)
    c.rect(-150, 0, 120, 108, shade(RED, 0.15))
    c.stroke("M-150 2V108H-30V2M-90 2V108M-150 2l60 106l60-106M-150 108l60-106l60 106", WHITE, 5)
    m.windows(c, -90, -90, 1, 160, 40, 48)
    for x, y in ((36, -6), (86, -6), (61, 22)):
        c.rect(x - 24, y, 48, 28, c.fade("#f6d170", "#d6a040"), 5)
        c.stroke(f"M{x - 10} {y + 1}v26M{x + 10} {y + 1}v26", "#a8762c", 2)


def viaduct(c):
    for x, y, scale in ((-90, 20, 0.8), (70, 24, 0.9)):
        c.put(plants.fir, x, y, scale)
    m.pool(c, 0, 12, 200, 24)
    openings = "".join(m.arch_path(x, 10, 74, 182) for x in spread(-200, 200, 5))
    for dx, colour in ((12, shade("#d9b48a", 0.35)), (0, "#d9b48a")):
        with c.at(dx):
            c.path("M-268 10H262V222H-268Z" + openings, c.fade(sunlit(colour, 0.15), shade(colour, 0.1)))
    m.stonework(c, -268, 194, 530, 26, 30)
    c.rect(-274, 220, 552, 10, CREAM, 2)
    for i, (x, y, r) in enumerate(((160, 326, 13), (136, 348, 20), (98, 368, 28), (46, 380, 33), (-10, 384, 27),
                                   (-56, 388, 18))):
        c.disc(x, y, r, "#dfe4ee")
        c.disc(x - 2, y + 4, r * 0.84, WHITE)
    for left in (-212, -96):
        c.rect(left, 240, 108, 46, RED, 4)
        c.rect(left, 260, 108, 22, CREAM)
        c.rect(left - 3, 283, 114, 8, SLATE, 4)
        m.windows(c, left + 16, left + 92, 5, 264, 12, 15, None)
    c.rect(60, 250, 118, 38, c.fade("#3f9a6e", GREEN), 14)
    c.rect(22, 242, 48, 58, GREEN, 3)
    c.rect(16, 297, 60, 7, INK, 3)
    m.windows(c, 46, 46, 1, 272, 22, 18, None)
    c.poly(INK, 154, 286, 168, 286, 172, 314, 150, 314)
    c.rect(104, 286, 18, 13, GOLD, 6)
    c.poly(RED, 150, 250, 182, 250, 196, 232, 150, 232)
    for x, r in ((-196, 8), (-120, 8), (-80, 8), (-4, 8), (56, 15), (92, 15), (128, 15)):
        c.disc(x, 230 + r, r, INK)
        c.disc(x, 230 + r, r * 0.55, RED)
    for x, y, scale in ((-262, 0, 1.1), (266, 0, 1.0), (-214, -6, 0.7), (222, -6, 0.62)):
        c.put(plants.fir, x, y, scale)


def chateau(c):
    stone = "#f6e8d0"
    m.pool(c, 0, 16, 310, 30)
    for x in (-120, 120):
        m.chimney(c, x, 230, stone, 40)
    m.wall(c, -210, 22, 420, 166, stone)
    m.hip(c, 0, 188, 430, 62, SLATE, 0.86)
    for first in (-166, 86):
        m.arches(c, first, first + 80, 3, 22, 28, 32, shade(WATER, 0.45))
        m.arches(c, first, first + 80, 3, 198, 14, 26, frame=stone)
        for y in (76, 132):
            m.windows(c, first, first + 80, 3, y, 18, 34)
    m.tower(c, 4, 22, 112, 240, stone, WHITE)
    m.hip(c, 4, 264, 126, 96, SLATE, 0.34)
    m.railing(c, -16, 24, 360, 10, GOLD, 8)
    m.flag(c, 4, 360, BLUE, 64)
    m.clock(c, -4, 296, 13)
    m.door(c, -8, 22, 40, 74, BLUE)
    for y in (124, 192):
        m.arches(c, -28, 12, 2, y, 20, 44, frame=WHITE)
    for x in (-232, 232):
        m.drum(c, x, 16, 76, 206, stone)
        m.drum(c, x, 208, 86, 16, stone)
        m.spire(c, x, 224, 100, 126, SLATE)
        m.flag(c, x, 350)
        for y in (76, 140):
            m.arch(c, x - 6, y, 17, 36, frame=WHITE)
    c.put(animals.swan, -110, -6)
    c.put(animals.swan, 90, -6, flip=True)


def hill_abbey(c):
    c.shadow(0, 300, 15)
    m.tower(c, 40, 150, 66, 240, "#f0d8a8", CREAM)
    m.arches(c, 22, 44, 2, 332, 13, 36)
    m.clock(c, 32, 300, 12)
    m.spire(c, 40, 391, 78, 66, TILE)
    m.gable(c, -110, 150, 104, 130, "#f5e2b8", TILE, 42, 30)
    c.disc(-58, 266, 17, WHITE)
    c.disc(-58, 266, 13, GLASS)
    c.path("M-300 0Q-240 130-120 168H130Q250 120 300 0Z", c.fade("#9fb062", "#7f9a50"))
    for x, y, scale in ((-160, 140, 0.7), (-135, 150, 0.55), (170, 120, 0.8), (-250, 40, 0.6), (255, 30, 0.65)):
        c.put(plants.cypress, x, y, scale)
    for left, y, w, colour in ((50, 140, 80, "#eeb98a"), (-120, 128, 76, "#f3cf8a"), (-40, 112, 84, CREAM),
                               (-205, 68, 88, "#f5e2b8"),
                               (110, 66, 90, "#f3cf8a"), (-96, 52, 80, "#e9a27c"), (14, 48, 76, "#f5e2b8")):
        m.tower(c, left + w / 2 + 10, y - 20, w + 20, 88, colour)
        m.hip(c, left + w / 2 + 10, y + 68, w + 34, 22, TILE)
        m.windows(c, left + 20, left + w - 26, 2, y + 28, 11, 20, None, "#6f9ab0")
    m.wall(c, -236, 0, 472, 54, "#dcc49a")
    m.stonework(c, -236, 0, 472, 52, 50)
    for x in (-230, 230, -20):
        m.drum(c, x, -2, 60, 68, "#dcc49a")
        m.battlements(c, x, 64, 68, "#dcc49a")
    m.arch(c, -22, -2, 30, 48, "#5a4038")
    for x in (-150, -96, 70, 140):
        c.put(plants.bush, x, -8, 0.6, colour="#9a7cc8")


def aqueduct(c):
    stone = "#e8bd80"
    c.shadow(0, 300, 15)
    for x, scale in ((-110, 0.55), (112, 0.5)):
        c.put(plants.olive, x, 12, scale)
    for y, h, right, count, width in ((0, 150, 280, 5, 80), (150, 106, 224, 6, 58), (256, 50, 130, 11, 22)):
        step = (right + 280) / count
        openings = "".join(m.arch_path(-280 + step * (i + 0.5), y, width, h * 0.8) for i in range(count))
        body = f"M-280 {y}H{right}v{h}H-280Z{openings}"
        with c.at(11):
            c.path(body, shade(stone, 0.36))
        c.path(body, c.fade(sunlit(stone), stone))
        with c.inside(body):
            m.stonework(c, -280, y, right + 280, h, 110)
        c.rect(-284, y + h - 6, right + 298, 8, sunlit(stone, 0.45), 2)
    m.rock(c, 160, 258, 46, 24, stone)
    m.rock(c, 256, 152, 56, 42, stone)
    for x, y in ((-210, 312), (190, 150), (-60, 154)):
        plants.foliage(c, x, y, 26, 14, "#6f9a4a")
    for x, scale in ((-282, 1.15), (-250, 0.8), (290, 0.9)):
        c.put(plants.cypress, x, -4, scale)


def sprites():
    return landmark_sprites(stables, watermill, windmill, canal_houses, covered_bridge, granary, viaduct, chateau,
                            hill_abbey, aqueduct)
