"""Landmarks of the deserts, the plains and the blossom country."""
from lib.landscape import animals, masonry as m, plants
from lib.landscape.canvas import (CREAM, GLASS, GOLD, GREEN, INK, RED, SHADOW, SLATE, STONE, TIMBER, WHITE,
                                  landmark_sprites,
                                  shade, spread, sunlit)

REDROCK = "#d9713f"
LACQUER = "#d8432f"


def pyramids(c):
    stone = "#f0c070"
    c.shadow(0, 305, 14)
    for x, y, r, h in ((180, 14, 140, 200), (-40, 6, 240, 340), (-226, 0, 92, 116)):
        c.poly(c.fade(sunlit(stone, 0.4), stone), x - r, y, x, y + h, x + r * 0.4, y - 6)
        c.poly("#c07c50", x + r * 0.4, y - 6, x, y + h, x + r, y + 6)
        with c.inside(f"M{x - r} {y}L{x} {y + h}L{x + r} {y}Z"):
            m.boards(c, x - r, y, 2 * r, h, 15)
            m.stonework(c, x - r, y, 2 * r, h, 70)
        c.poly("#ffe9a0", x - r * 0.14, y + h * 0.86, x, y + h, x + r * 0.056, y + h * 0.85)
        c.poly("#e0a030", x + r * 0.14, y + h * 0.865, x, y + h, x + r * 0.056, y + h * 0.85)
    m.tower(c, -60, 0, 64, 62, sunlit(stone), CREAM)
    c.rect(-80, 0, 24, 42, "#5a3c38")
    c.put(plants.palm, 262, -4, 0.75, lean=-16)
    for x in (80, 170):
        c.put(animals.camel, x, -10, 0.68, coat="#8f5c3a")


def domed_palace(c):
    plaster, glaze = "#f8e2bc", "#2fa8b0"
    c.shadow(0, 300, 15)
    for x in (-250, 250):
        m.drum(c, x, 8, 40, 300, plaster, 28)
        for y in (170, 262):
            m.drum(c, x, y, 32, 14, glaze, 54)
        m.arch(c, x - 2, 280, 10, 20)
        m.dome(c, x, 308, 44, 50, GOLD, onion=True)
    for x in (-148, 148):
        m.drum(c, x, 130, 66, 42, plaster)
        m.dome(c, x, 172, 88, 86, glaze, onion=True)
    m.drum(c, 0, 190, 128, 58, plaster)
    m.arches(c, -44, 44, 5, 218, 11, 22)
    m.dome(c, 0, 248, 176, 176, glaze, onion=True)
    m.wall(c, -228, 8, 456, 120, plaster)
    m.battlements(c, 0, 124, 456, plaster)
    for first in (-196, 108):
        m.arches(c, first, first + 88, 3, 26, 26, 70, frame=glaze)
    m.wall(c, -74, 8, 148, 198, sunlit(plaster))
    c.stroke("M-60 10V192H60V10", glaze, 10)
    c.stroke("M-60 14V192H60V10", GOLD, 4, "0.1 11")
    c.path("M-38 8V110Q-38 146 0 170Q38 146 38 110V8Z", GLASS)
    m.pool(c, 0, 0, 150, 13, "#3fc4cc")
    c.put(plants.palm, -200, -8, 0.62)
    c.put(plants.palm, 200, -8, 0.62, lean=-20)


def tree_lodge(c):
    c.put(plants.baobab, -10, 6, 2.25)
    c.stroke("M-60 110L-130 168M50 110L124 168", TIMBER, 7)
    for x, w in ((-70, 110), (74, 84)):
        m.drum(c, x, 174, w, 62, "#d9a868")
        m.arches(c, x - w * 0.22, x + w * 0.22, 2, 196, 16, 28)
        m.spire(c, x, 232, w + 44, 66, "#e8c268", None)
    c.rect(-150, 166, 294, 10, TIMBER, 3)
    m.railing(c, -146, 140, 176, 20, "#f0dcb0", 14)
    c.stroke("M-116 166L-136 0M-94 166L-114 0" + "".join(f"M{-136 + y * 0.12} {y}h22" for y in range(14, 166, 18)),
             "#f0dcb0", 3.5)
    c.put(animals.giraffe, 232, -4, 1.5, flip=True)
    c.put(animals.giraffe, -236, -4, 0.85)


def waterfall(c):
    cliff = "#b07a58"
    c.put(plants.acacia, -170, 280, 0.75)
    c.put(plants.acacia, 190, 262, 0.6)
    face = "M-316 10L-286 130L-262 150L-244 280L-90 296L100 290L246 266L270 140L296 110L318 10Z"
    c.path(face, c.fade(sunlit(cliff, 0.15), shade(cliff, 0.15)))
    with c.inside(face):
        for x in (-214, -150, 130, 190, 250):
            c.poly(SHADOW, x, 300, x + 26, 300, x + 44, 10, x + 8, 10, x + 16, 150)
        m.boards(c, -320, 10, 640, 290, 44)
    for x, y, r in ((-180, 286, 72), (176, 274, 76), (-262, 146, 30), (270, 130, 30)):
        plants.foliage(c, x, y, r, 17, "#7da548")
    for left, w in ((-108, 130), (40, 62)):
        c.rect(left, 20, w, 278, c.fade("#7cc8e4", "#c6ecf7", "#f4fcff"), 12)
        for x in spread(left + 9, left + w - 9, w // 13):
            top = c.between(200, 290)
            c.line("#ffffffbb", 3.5, x, top, x, top - c.between(60, 150))
    m.pool(c, 0, 14, 270, 28)
    for x in spread(-126, 120, 10):
        c.disc(x, 36 + c.between(-6, 14), c.between(18, 28), "#f6fdff")
    for i, colour in enumerate(("#ff6a5a70", "#ffd85a70", "#6ad88a70", "#6a9aff70")):
        r = 190 - i * 7
        c.stroke(f"M{-r} 36A{r} {r * 0.85} 0 0 0 {r} 36", colour, 7)
    c.put(animals.elephant, -228, -8, 0.95)


def pagoda(c):
    c.shadow(0, 260, 15)
    c.put(plants.cherry, -200, 14, 1.15)
    c.put(plants.cherry, 205, 14, 1.05)
    m.tower(c, 0, 0, 230, 22, STONE)
    for tier in range(5):
        y, w = 22 + tier * 74, 164 - tier * 22
        m.tower(c, 0, y, w, 52, LACQUER)
        for x in spread(-w * 0.32, w * 0.12, 3 if tier < 3 else 2):
            c.rect(x - 11, y + 6, 22, 32, CREAM)
            c.rect(x - 7, y + 10, 14, 24, GLASS)
        c.rect(-w / 2, y + 38, w, 10, SHADOW)
        m.swept_roof(c, 0, y + 46, w + 100, 30 if tier < 4 else 44, "#4a6478", 0.52 if tier < 4 else 0.05)
    c.line(GOLD, 4, 0, 404, 0, 472)
    for y in range(418, 462, 10):
        c.oval(0, y, 10 - (y - 418) / 8, 2.6, GOLD)
    for x in (-128, 128):
        c.put(plants.bush, x, -6, 0.6, bloom="#f48fb1")


def moon_bridge(c):
    c.put(plants.cherry, -190, 50, 1.45, colour="#dd5234")
    c.put(plants.bamboo, 268, 30, 1.2)
    m.rock(c, 130, 20, 260, 130, "#a3a39c")
    m.tower(c, 130, 132, 150, 16, STONE)
    c.rect(84, 148, 92, 80, GLASS)
    m.columns(c, 72, 188, 4, 148, 10, 84, LACQUER)
    m.swept_roof(c, 130, 228, 230, 42, "#3f8f7c")
    m.tower(c, 130, 268, 84, 28, LACQUER)
    m.swept_roof(c, 130, 292, 164, 60, "#3f8f7c", 0.04)
    c.disc(130, 358, 7, GOLD)
    m.pool(c, -20, 18, 290, 32, "#58b8b8")
    span = "M-270 14Q-190 40-160 96Q-80 190 0 96Q30 40 110 14Z" + m.arch_path(-80, 14, 150, 96)
    c.path(span, c.fade(WHITE, "#d9d2c4"))
    c.stroke("M-158 16V35A78 78 0 0 0-2 35V16", "#b5ac9c", 7)
    rail = "M-264 42Q-196 66-166 118Q-80 218 6 118Q36 66 104 42"
    c.stroke(rail, LACQUER, 6)
    for x, y in ((-262, 16), (-206, 46), (-164, 92), (-124, 130), (-80, 143), (-36, 130), (4, 92), (46, 46), (102, 16)):
        c.line(LACQUER, 6, x, y, x, y + 30)
        c.disc(x, y + 33, 4.5, GOLD)
    for x in (-110, 160, 204):
        c.oval(x, 2, 17, 5, "#4fa050")
        c.disc(x, 7, 5, "#f7b3c6")


def rock_arch(c):
    c.shadow(0, 305, 15)
    body = ("M-300 0L-250 70L-236 200Q-226 320-130 362Q0 404 110 350Q190 310 196 190L222 80L262 0H96L112 90"
            "Q126 220 50 274Q-30 310-96 256Q-146 200-126 90L-104 0Z")
    with c.at(26):
        c.path(body, shade(REDROCK, 0.38))
    c.path(body, c.fade(sunlit(REDROCK, 0.3), REDROCK))
    with c.inside(body):
        for i, y in enumerate(range(30, 400, 34)):
            c.stroke(f"M-320 {y}Q-100 {y + 22} 40 {y + 6}T320 {y + 10}", "#fff0c840" if i % 2 else "#6a283030",
                     c.between(5, 16))
        c.stroke("M-196 290l12-70l-10-60M150 270l6-80l16-50M-20 380l8-50", "#6a283055", 3)
    for x, w, h in ((-210, 130, 56), (180, 150, 62), (276, 80, 36), (-70, 50, 20)):
        m.rock(c, x, -4, w, h, REDROCK)
    c.put(plants.saguaro, 20, 0, 0.7)


def frontier_street(c):
    c.shadow(0, 300, 15)
    c.stroke("M176 0L192 220M276 0L260 220M180 30L266 120L192 210M272 30L186 120L260 210", TIMBER, 6)
    m.drum(c, 226, 220, 112, 100, "#b5794a")
    c.stroke("M171 240h110M171 298h110", INK, 3)
    m.spire(c, 226, 320, 132, 50, RED, None)
    for left, w, h, colour in ((-290, 130, 150, "#6f9ea0"), (30, 124, 164, "#e2b060"), (-160, 190, 230, "#b8503c")):
        middle = left + w / 2
        c.rect(left + w - 1, 0, 20, h - 30, shade(colour))
        c.path(f"M{left} 0v{h}h{w * 0.22}v14q{w * 0.28} 40 {w * 0.56} 0v-14h{w * 0.22}V0Z",
               c.fade(sunlit(colour, 0.15), colour))
        m.boards(c, left, 0, w, h)
        c.stroke(f"M{left - 3} {h}h{w * 0.22 + 3}v14q{w * 0.28} 40 {w * 0.56} 0v-14h{w * 0.22 + 3}", CREAM, 6)
        m.windows(c, left + 28, left + w - 28, 2, 22, 24, 36, CREAM)
        c.rect(middle - 14, 0, 28, 60, GLASS)
        c.rect(left, 62, w, 16, SHADOW)
        m.hip(c, middle, 78, w + 14, 18, SLATE if h > 200 else GREEN, 0.9)
        m.columns(c, left + 3, left + w - 3, 2, 0, 6, 76, CREAM)
        m.windows(c, left + 36, left + w - 36, w // 60, 112, 18, 30 if h > 200 else 22, CREAM)
    m.railing(c, -158, 28, 96, 22, CREAM)
    c.rect(-120, 172, 110, 46, CREAM, 8)
    c.stroke("M-74 208C-92 170-38 170-56 208", TIMBER, 6)
    c.put(animals.horse, 190, -10, 0.8, flip=True, coat="#e8d2a8")


def sprites():
    return landmark_sprites(pyramids, domed_palace, tree_lodge, waterfall, pagoda, moon_bridge, rock_arch,
                            frontier_street)
