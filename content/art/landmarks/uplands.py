"""Landmarks of the moors, the mountains and the far north."""
from lib.landscape import animals, masonry as m, plants
from lib.landscape.canvas import (BLUE, COPPER, CREAM, GLASS, GOLD, INK, RED, SHADOW, SLATE, WHITE,
                                  landmark_sprites,
                                  outline, shade, sunlit)

GRANITE = "#a9a7ad"


def castle(c):
    stone = "#c4b8a8"
    m.pool(c, 0, 14, 312, 28, "#5d9cc0")
    m.tower(c, 0, 100, 160, 230, stone)
    m.stonework(c, -80, 170, 120, 150, 26)
    m.battlements(c, 0, 326, 176, stone)
    m.flag(c, 0, 348, BLUE, 80)
    for y in (210, 268):
        m.arches(c, -46, 16, 3, y, 13, 30)
    for x in (-84, 84):
        m.drum(c, x, 276, 12, 22, stone, 38)
        m.drum(c, x, 297, 38, 60, stone)
        m.spire(c, x, 357, 50, 62, SLATE)
    m.wall(c, -170, 60, 340, 106, shade(stone, 0.08))
    m.stonework(c, -170, 70, 340, 90, 40)
    m.battlements(c, 0, 164, 300, stone)
    for x, h in ((-172, 170), (172, 140)):
        m.drum(c, x, 56, 82, h, stone, 74)
        m.battlements(c, x, 54 + h, 90, stone)
        m.arch(c, x - 6, h - 6, 13, 30)
    m.spire(c, -172, 246, 72, 84, SLATE)
    m.flag(c, -172, 330)
    for x, w, h in ((-200, 170, 72), (190, 190, 68), (-90, 150, 66), (90, 140, 62)):
        m.rock(c, x, 12, w, h, "#8d8a92")
    m.arch(c, 0, 70, 50, 72, "#3c3040", sunlit(stone))
    c.stroke("M-14 104v30M0 104v36M14 104v30M-23 116h46", "#8d8a92", 2.5)
    c.poly("#dccfb4", -28, 72, 28, 72, 46, 6, -46, 6)
    m.boards(c, -28, 6, 56, 64, 11)
    for x in (-130, 130, 250):
        c.put(plants.bush, x, 6, 0.55, colour="#a56cab")


def stone_circle(c):
    def upright(x, y, w, h, colour):
        c.poly(SHADOW, x - w / 2, y, x + w / 2, y + 4, x + w * 1.3, y - 12, x + w * 0.2, y - 14)
        face = [(x - w / 2, y), (x - w * 0.52, y + h * 0.5), (x - w * 0.38, y + h), (x + w * 0.36, y + h),
                (x + w / 2, y + h * 0.4), (x + w / 2, y)]
        c.path(outline(face), c.fade(sunlit(colour), colour))
        c.poly(shade(colour), x + w * 0.14, y + h, *face[3], *face[4], *face[5], x + w * 0.22, y)
        for _ in range(3):
            c.oval(x - c.between(0, w * 0.3), y + c.between(10, h * 0.7), 6, 4, "#b8c07a99")

    def doorway(x, y, scale, colour):
        with c.at(x, y, scale):
            upright(-44, 0, 56, 190, colour)
            upright(44, 0, 56, 190, colour)
            c.rect(-66, 180, 132, 10, SHADOW)
            c.poly(sunlit(colour, 0.2), -84, 188, -80, 226, 74, 230, 86, 190)
            c.poly(shade(colour), 56, 229, 74, 230, 86, 190, 62, 189)

    c.oval(0, 36, 315, 52, c.fade("#a3b46c", "#7c9658"))
    for x, y, scale in ((-130, 62, 0.8), (140, 62, 0.8), (4, 56, 1.22)):
        doorway(x, y, scale, shade(GRANITE, 0.08))
    doorway(-218, 20, 0.92, GRANITE)
    for x, y, w, h in ((252, 26, 58, 176), (180, 4, 54, 120), (-96, 0, 50, 84)):
        upright(x, y, w, h, GRANITE)
    m.rock(c, 40, 4, 130, 36, GRANITE)
    for x in (-270, -40, 120):
        c.put(plants.bush, x, -4, 0.5, colour="#a56cab")


def mountain_church(c):
    c.shadow(0, 270, 15)
    for x, y, scale in ((-230, 14, 1.3), (240, 14, 1.45), (180, 30, 1.1)):
        c.put(plants.fir, x, y, scale)
    m.hall(c, -50, 0, 200, 130, WHITE, "#a8503c", 92, 60)
    m.arches(c, 10, 116, 3, 44, 22, 62, frame="#ecc880")
    m.tower(c, -84, 0, 92, 290, WHITE, "#ecc880")
    c.rect(-130, 160, 92, 7, "#ecc880")
    m.door(c, -95, 0, 34, 62)
    m.arch(c, -95, 100, 14, 34, frame="#ecc880")
    m.clock(c, -95, 196, 17)
    m.arch(c, -95, 228, 30, 44, "#3c3040")
    c.path("M-106 234Q-102 240-102 252Q-95 264-88 252Q-88 240-84 234Z", GOLD)
    m.dome(c, -84, 290, 112, 96, COPPER, onion=True)
    m.drum(c, -84, 368, 24, 34, WHITE)
    m.dome(c, -84, 402, 42, 48, COPPER, onion=True)
    m.railing(c, -250, -136, -4, 24, "#a87c50", 14)
    c.put(animals.cow, 150, -10, 0.8, flip=True, patches="#9a5a32")
    c.put(plants.bush, 20, -6, 0.6, bloom=RED)


def cable_car(c):
    crag = [(-20, 0), (60, 130), (96, 150), (150, 290), (280, 296), (300, 160), (324, 0)]
    c.path(outline(crag), "#8f9ab8")
    c.poly("#66709a", 230, 294, *crag[4], *crag[5], *crag[6], 170, 0, 236, 130, 206, 190)
    c.poly(WHITE, 124, 222, 150, 292, 280, 298, 290, 226, 258, 252, 230, 206, 204, 250, 168, 196, 154, 244)
    c.poly("#e6eefa", 24, 72, 60, 130, 96, 150, 120, 92, 86, 108, 64, 66, 52, 94)
    m.gable(c, 160, 294, 84, 52, "#b57a48", WHITE, 34, 30)
    m.windows(c, 184, 220, 2, 312, 18, 20)
    m.flag(c, 214, 380)
    c.stroke("M-230 120Q0 230 160 340M-230 110Q0 216 160 330", INK, 2)
    for x, y, scale, colour in ((-62, 198, 1.15, RED), (88, 286, 0.7, GOLD)):
        with c.at(x, y, scale):
            c.stroke("M-12-4L12 9M0 2V-26", INK, 4.5)
            c.rect(-36, -86, 72, 62, c.rounded(colour), 13)
            c.rect(-36, -68, 72, 5, WHITE)
            m.windows(c, -21, 21, 3, -56, 16, 22, None)
    c.oval(0, 2, 322, 18, "#f2f6fd")
    m.gable(c, -290, 0, 130, 92, "#b57a48", WHITE, 52, 44)
    m.boards(c, -290, 0, 130, 88)
    m.windows(c, -260, -190, 2, 44, 20, 24, shutters=RED)
    m.door(c, -225, 0, 22, 36, RED)
    for x, scale in ((40, 0.5), (130, 0.7), (186, 0.52), (272, 0.75)):
        c.put(plants.fir, x, -6, scale, snow=True)


def stave_hall(c):
    wood = "#8a5436"
    c.shadow(0, 250, 15)
    for x, scale in ((-245, 1.25), (250, 1.1)):
        c.put(plants.fir, x, 10, scale, snow=True)
    m.spire(c, 0, 360, 56, 104, "#eef3fb")
    for y, w, h in ((290, 50, 40), (206, 120, 44), (110, 210, 52), (0, 330, 66)):
        m.tower(c, 0, y, w, h, wood)
        m.arches(c, -w * 0.38, w * 0.38, max(1, w // 42), y + h * 0.25, 14, h * 0.48)
        m.hip(c, 0, y + h, w + 48, 48, "#eef3fb", 0.56)
        for flip in (False, True):
            with c.at(0, y + h, flip=flip):
                c.stroke(f"M{w / 2 + 18} 0q20 4 20 24l10 2", shade(wood), 5)
    m.gable(c, -44, 116, 88, 44, wood, WHITE, 64)
    c.disc(0, 166, 11, GLASS)
    m.gable(c, -52, 0, 104, 66, sunlit(wood, 0.1), WHITE, 62)
    m.arch(c, 0, 0, 40, 64, GLASS, GOLD)
    for x in (-150, 130, -90):
        c.oval(x, 0, 52, 10, WHITE)


def ice_palace(c):
    ice = "#bfe6f7"
    c.oval(0, 6, 316, 24, c.fade("#a5d4f0", "#eef8ff"))

    def shard(x, w, h, point):
        r = w / 2
        c.poly(c.fade(WHITE, ice), x - r, 4, x - r, h, x, h + point, x + r, h, x + r, 4)
        c.poly("#7fb4e4", x + r * 0.35, 4, x + r * 0.35, h - 8, x, h + point, x + r, h, x + r, 4)
        c.line("#ffffffcc", 2, x - r, h, x - r * 0.4, h - 8, x + r * 0.35, h - 8, x + r, h)
        c.line("#ffffffcc", 2, x - r * 0.4, 8, x - r * 0.4, h - 8, x, h + point)
        if w > 50:
            m.arch(c, x - 3, h - 66, 15, 40)

    for x, w, h, point in ((-62, 56, 270, 90), (62, 56, 256, 90), (0, 84, 330, 136), (-138, 66, 200, 96),
                           (138, 66, 210, 96)):
        shard(x, w, h, point)
    m.wall(c, -210, 4, 420, 104, ice)
    m.stonework(c, -210, 4, 420, 100, 60)
    m.battlements(c, 0, 106, 420, sunlit(ice, 0.1))
    for first in (-160, 96):
        m.arches(c, first, first + 64, 3, 30, 18, 48, frame=WHITE)
    m.gable(c, -58, 4, 116, 130, "#dcf2fc", WHITE, 76)
    m.arch(c, 0, 4, 58, 100, frame=WHITE)
    for turn in range(3):
        with c.at(0, 146, angle=turn * 60):
            c.line("#6fa8dc", 3.5, 0, -18, 0, 18)
    for x, w, h, point in ((-220, 64, 140, 84), (220, 64, 140, 84), (-276, 28, 50, 36), (274, 30, 62, 36),
                           (298, 20, 26, 24)):
        shard(x, w, h, point)


def observatory(c):
    c.shadow(0, 290, 15)
    for x, w, h in ((-150, 280, 96), (160, 290, 84), (0, 330, 104)):
        m.rock(c, x, 0, w, h, "#9a94a6")
    m.tower(c, 130, 70, 170, 86, CREAM, WHITE)
    m.arches(c, 96, 156, 3, 92, 16, 38)
    m.dome(c, 160, 157, 84, 48, COPPER)
    m.drum(c, -40, 76, 220, 140, CREAM)
    m.arches(c, -120, 40, 5, 146, 17, 40)
    m.door(c, -46, 76, 32, 52, BLUE)
    c.path("M-152 216C-152 372 72 372 72 216Z", c.rounded("#dfe6ee"))
    c.path("M-40 333Q14 310 20 226H50Q50 310-16 332Z", GLASS)
    with c.at(6, 268, angle=42):
        c.rect(0, -15, 112, 30, c.fade("#ffe08a", "#c98a20"), 3)
        c.rect(100, -20, 44, 40, c.fade("#ffe08a", "#c98a20"), 3)
        c.oval(144, 0, 5, 18, "#bfe6f7")
    c.rect(-162, 208, 244, 9, SLATE, 3)
    m.railing(c, -160, 80, 217, 16, SLATE, 13)
    c.poly("#d9cdb8", -68, 78, -24, 78, -10, 0, -90, 0)
    m.boards(c, -70, 0, 48, 76, 10)
    for x, scale in ((-240, 0.85), (-190, 0.6), (262, 0.7)):
        c.put(plants.fir, x, -4, scale)


def sprites():
    return landmark_sprites(castle, stone_circle, mountain_church, cable_car, stave_hall, ice_palace, observatory)
