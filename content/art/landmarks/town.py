"""Landmarks of the cities and the fairground."""
import math

from lib.landscape import animals, masonry as m, plants
from lib.landscape.canvas import (BLUE, BRICK, COPPER, CREAM, GLASS, GOLD, GREEN, RED, SHADOW, SLATE, TIMBER, WHITE,
                                  landmark_sprites, shade, spread)

ASHLAR = "#f2e2c0"
FAIR = (RED, GOLD, "#3d7fc1", "#3f9a6e")


def palace(c):
    c.shadow(0, 305, 15)
    m.wall(c, -280, 0, 560, 150, "#f0cf94")
    m.hip(c, 0, 150, 570, 34, SLATE, 0.92)
    m.drum(c, 0, 190, 140, 84, ASHLAR)
    m.arches(c, -52, 52, 5, 232, 13, 32)
    m.drum(c, 0, 270, 154, 9, WHITE)
    m.drum(c, 0, 360, 30, 36, ASHLAR)
    m.dome(c, 0, 279, 142, 92, COPPER)
    m.dome(c, 0, 396, 38, 24, GOLD)
    m.flag(c, 0, 430, RED, 36)
    for first in (-190, 118):
        m.arches(c, first, first + 72, 3, 22, 18, 44, frame=WHITE)
        m.windows(c, first, first + 72, 3, 92, 17, 34)
    for x in (-252, 252):
        m.tower(c, x, 0, 78, 186, ASHLAR, WHITE)
        m.dome(c, x, 187, 74, 50, COPPER)
        for y in (22, 100):
            m.arch(c, x - 9, y, 22, 52, frame=WHITE)
    c.rect(-92, 0, 184, 168, shade(ASHLAR))
    m.arches(c, -48, 48, 3, 18, 22, 90)
    m.columns(c, -76, 76, 4, 16, 18, 142, WHITE)
    m.gable(c, -98, 156, 196, 18, ASHLAR, WHITE, 50)
    m.clock(c, 0, 188, 13)
    for step in range(3):
        c.rect(-118 + step * 9, step * 6, 236 - step * 18, 6, shade(WHITE, 0.16 - step * 0.06))
    for x in (-170, 170):
        c.put(plants.bush, x, -8, 0.6, bloom=RED)


def harbour_bridge(c):
    m.wash(c, 300)
    for x in (-304, 304):
        m.tower(c, x, 8, 44, 90, shade(ASHLAR, 0.1))
    for x in spread(-140, 140, 13):
        c.line(CREAM, 2, x, 110, x, 150 + 190 * (x / 160) ** 2)
    for side in (-1, 1):
        for t in spread(0.25, 0.8, 4):
            c.line(CREAM, 2, side * (170 + 140 * t), 110, side * (170 + 140 * t), 112 + 228 * (1 - t) ** 1.5)
    cable = "M-312 112Q-230 170-160 344Q0-40 160 344Q230 170 312 112"
    c.stroke(cable, RED, 7)
    c.stroke(cable, GLASS, 6, "0.1 20")
    c.rect(-316, 96, 632, 16, RED, 3)
    m.railing(c, -312, 312, 112, 10, CREAM, 12)
    for x in (-164, 164):
        m.drum(c, x, 12, 96, 44, shade(ASHLAR, 0.15), 84)
        m.tower(c, x, 56, 72, 290, ASHLAR, WHITE)
        m.stonework(c, x - 36, 60, 54, 270, 20)
        m.arch(c, x - 8, 108, 32, 68, frame=WHITE)
        for y in (204, 272):
            m.arches(c, x - 20, x + 4, 2, y, 12, 40)
        m.spire(c, x, 347, 84, 82, COPPER)
        m.flag(c, x, 429, BLUE)
    c.path("M-62 28H66L48 6H-52Z", WHITE)
    c.rect(-36, 28, 68, 20, CREAM, 3)
    m.windows(c, -24, 20, 4, 33, 8, 10, None)
    c.rect(-6, 48, 14, 18, RED)


def victory_arch(c):
    c.shadow(0, 280, 15)
    for x in (-250, 250):
        c.put(plants.lime, x, 8, 1.05)
    body = "M-176 0H160V250H-176Z" + m.arch_path(-8, 0, 116, 196)
    with c.at(30):
        c.path(body, shade(ASHLAR, 0.33))
    c.path(body, c.fade(WHITE, ASHLAR))
    c.stroke("M-70 2V138A62 62 0 0 0 54 138V2", GOLD, 6)
    for x in (-122, 106):
        c.poly(RED, x - 17, 214, x + 17, 214, x + 17, 92, x, 106, x - 17, 92)
        c.ring(x, 176, 9, GOLD, 4)
        m.columns(c, x - 35, x + 35, 2, 44, 17, 184, WHITE)
        m.tower(c, x, 0, 104, 46, ASHLAR, WHITE)
    c.rect(-176, 220, 366, 12, SHADOW)
    m.tower(c, 7, 228, 390, 16, WHITE)
    m.tower(c, 7, 244, 350, 56, ASHLAR, WHITE)
    for x in spread(-140, 70, 7):
        c.ring(x, 266, 9, GOLD, 3.5)
    m.tower(c, 0, 301, 130, 18, ASHLAR)
    with c.at(-34, 316, angle=28):
        c.put(animals.horse, 40, 0, 1.2, coat=GOLD, mane="#cf8616", prancing=True)
    for x in (-150, 164):
        m.flag(c, x, 301, RED, 70)


def big_wheel(c):
    c.shadow(0, 290, 15)
    hub, r = 262, 190
    spokes = [(r * math.sin(i * math.pi / 6), hub + r * math.cos(i * math.pi / 6)) for i in range(12)]
    c.stroke("".join(f"M0 {hub}L{x:.1f} {y:.1f}" for x, y in spokes), CREAM, 3.5)
    for radius, colour, width in ((r, RED, 10), (r * 0.6, GOLD, 7)):
        c.ring(0, hub, radius, colour, width)
        for i in range(36):
            c.disc(radius * math.sin(i * math.pi / 18), hub + radius * math.cos(i * math.pi / 18), 3, GLASS)
    c.stroke(f"M-96 4L0 {hub}L96 4M-62 96H62", WHITE, 11)
    c.disc(0, hub, 24, GOLD)
    c.disc(0, hub, 13, GLASS)
    for i, (x, y) in enumerate(spokes):
        c.rect(x - 16, y - 30, 32, 20, GLASS)
        c.path(f"M{x - 22} {y - 12}q22 24 44 0ZM{x - 20} {y - 28}q0-18 20-18t20 18Z", FAIR[i % 4])
    for x, colour in ((-215, RED), (215, BLUE)):
        m.striped(c, f"M{x - 70} 0h140v62h-140Z", x - 70, x + 70, 10, (colour, CREAM))
        c.poly(GLASS, x - 22, 0, x + 22, 0, x, 54)
        m.striped(c, f"M{x - 82} 60Q{x - 26} 80 {x} 132Q{x + 26} 80 {x + 82} 60Z", x - 82, x + 82, 8, (colour, CREAM),
                  (x, 140, 60))
        m.valance(c, x - 82, x + 82, 10, 61, (GOLD,))


def balloons(c):
    def balloon(x, y, scale, colours):
        with c.at(x, y, scale):
            c.stroke("M-13 22L-22 54M13 22L22 54", TIMBER, 2)
            c.rect(-16, 0, 32, 24, c.rounded("#c08c50"), 4)
            c.oval(0, 42, 6, 11, GLASS)
            for i, r in enumerate((100, 80, 52, 19)):
                c.path(f"M{-r * 0.23} 54C{-r * 0.5} 96 {-r} 124 {-r} 184C{-r} 300 {r} 300 {r} 184C{r} 124 {r * 0.5} 96 {r * 0.23} 54Z", colours[i % 2])
            c.path("M10 54C40 110 100 230 14 270Q100 262 100 184C100 124 50 96 23 54Z", SHADOW)
            c.rect(-24, 50, 48, 8, colours[0], 3)

    c.shadow(-20, 110, 12)
    balloon(-230, 240, 0.7, ("#3d7fc1", CREAM))
    balloon(216, 190, 0.9, (GREEN, GOLD))
    c.stroke("M-36 50L-120 0M-4 50L80 0", TIMBER, 1.6)
    balloon(-20, 30, 1.42, (RED, CREAM))
    m.hall(c, 140, 0, 100, 54, BRICK, SLATE, 36, 34)
    m.windows(c, 166, 214, 2, 16)
    for x in (-270, -130):
        c.line(WHITE, 4, x, 0, x, 76)
    m.bunting(c, -270, 76, -130, 76, 14)


def sprites():
    return landmark_sprites(palace, harbour_bridge, victory_arch, big_wheel, balloons)
