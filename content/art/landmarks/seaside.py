"""Landmarks of the coasts and islands."""
from lib.landscape import animals, masonry as m, plants
from lib.landscape.canvas import (BLUE, CREAM, GLASS, GOLD, INK, RED, TIMBER, WHITE, landmark_sprites, shade,
                                  spread, sunlit)


def lighthouse(c):
    m.wash(c, 270)
    for x, w, h in ((-130, 220, 70), (130, 250, 74), (0, 280, 84)):
        m.rock(c, x, 8, w, h, "#a89c90")
    c.oval(10, 76, 180, 15, "#86b860")
    m.chimney(c, 110, 160, WHITE)
    m.hall(c, 0, 72, 124, 62, WHITE, RED, 44)
    m.windows(c, 56, 98, 2, 92, shutters=BLUE)
    for i in range(5):
        m.drum(c, -50, 70 + i * 54, 112 - i * 10, 54.5, RED if i % 2 else WHITE, 102 - i * 10)
    m.door(c, -56, 70, 24, 42, BLUE)
    for y in (192, 298):
        m.arch(c, -55, y, 13, 24)
    m.drum(c, -50, 334, 64, 14, INK, 96)
    c.rect(-75, 348, 50, 48, GLASS)
    c.disc(-50, 374, 64, c.halo("#fff2b0ee", "#fff2b000"))
    c.disc(-50, 374, 12, "#fff6c8")
    c.stroke("M-75 348v48M-59 348v48M-41 348v48M-25 348v48", INK, 2.5)
    m.railing(c, -96, -4, 348, 16, INK)
    m.dome(c, -50, 396, 64, 34, RED)
    for x in spread(-236, 250, 12):
        c.oval(x, 8, c.between(14, 26), c.between(4, 7), "#f4fcff")
    for x, y in ((90, 330), (150, 290), (-190, 270)):
        c.stroke(f"M{x - 18} {y}q10 10 18-3q8 13 18 3", WHITE, 3.5)


def pier(c):
    m.wash(c, 300)
    legs = spread(-270, 270, 10)
    c.stroke("".join(f"M{x} 14v70" for x in legs), "#51485a", 7)
    c.stroke("".join(f"M{x} 26l60 52M{x} 78l60-52" for x in legs[:-1]), "#51485a", 2.2)
    m.drum(c, 226, 90, 84, 190, CREAM, 52)
    for y in (110, 160, 210):
        c.stroke(f"M{182 + y / 14} {y}Q226 {y} {276 - y / 14} {y + 36}", RED, 13)
    m.spire(c, 226, 280, 74, 60, RED)
    m.flag(c, 226, 340, GOLD)
    m.wall(c, -230, 90, 340, 96, WHITE)
    m.hip(c, -60, 186, 356, 30, "#5fb0b0", 0.85)
    m.drum(c, -60, 200, 130, 52, WHITE)
    m.arches(c, -106, -14, 5, 216, 12, 26)
    m.dome(c, -60, 252, 150, 126, "#5fb0b0", onion=True)
    m.flag(c, -60, 388)
    m.arches(c, -166, 46, 6, 100, 24, 56, frame="#f0d49a")
    m.valance(c, -200, 80, 16, 182, (RED, CREAM))
    for x in (-218, 98):
        m.tower(c, x, 90, 52, 140, WHITE, "#f0d49a")
        m.arch(c, x - 6, 170, 16, 34)
        m.dome(c, x, 231, 64, 62, "#5fb0b0", onion=True)
    m.bunting(c, 98, 296, 220, 280, 14)
    c.rect(-292, 80, 584, 12, "#b98a58", 3)
    m.railing(c, -288, 288, 92, 18, step=12)


def temple(c):
    marble = "#f8efdc"
    c.shadow(0, 290, 15)
    for x, scale in ((-270, 1.2), (278, 1.0)):
        c.put(plants.cypress, x, 10, scale)
    c.rect(-160, 50, 370, 180, shade("#d9b48a", 0.4))
    m.columns(c, 164, 222, 3, 50, 22, 176, shade(marble, 0.24))
    c.poly(shade(marble), 140, 226, 240, 226, 240, 264, 140, 264)
    c.poly("#d2643c", 150, 262, 248, 262, 70, 338, -30, 338)
    for step in range(4):
        m.tower(c, 12, step * 13, 520 - step * 22, 13.5, shade(marble, 0.05 * (step % 2)))
    m.columns(c, -182, 122, 6, 52, 32, 176, marble)
    m.wall(c, -204, 226, 348, 38, marble)
    c.rect(-204, 240, 348, 16, "#4f86b8")
    c.stroke("".join(f"M{x} 242v12" for x in spread(-194, 134, 24)), marble, 4)
    m.gable(c, -208, 262, 356, 4, marble, WHITE, 70)
    c.put(animals.horse, -34, 268, 0.48, coat=GOLD, mane=GOLD, prancing=True)
    for x in (-232, 200):
        c.put(plants.bush, x, -6, 0.7, bloom="#ec5f9a")


def galleon(c):
    m.wash(c, 230)
    c.stroke("M-236 150L-140 340L-20 440L106 370L256 150", "#5b4a44", 1.6)
    c.line(TIMBER, 6, 160, 110, 258, 152)
    c.path("M116 340Q190 230 244 158L160 164Q140 250 116 340Z", "#f1e2c0")
    for x, top, w in ((-140, 340, 92), (106, 370, 108), (-20, 436, 136)):
        c.line(TIMBER, 7, x, 90, x, top)
        m.flag(c, x, top, RED, 22)
        y = 150
        for r, h in ((w / 2, (top - 170) * 0.54), (w * 0.38, (top - 170) * 0.4)):
            c.path(f"M{x - r} {y}Q{x + 10} {y + 20} {x + r} {y}Q{x + r + 24} {y + h / 2} {x + r * 0.85} {y + h}H{x - r * 0.85}"
                   f"Q{x - r + 16} {y + h / 2} {x - r} {y}Z", c.rounded(CREAM))
            c.line(TIMBER, 4, x - r, y + h, x + r, y + h)
            y += h + 8
    c.stroke("M-30 244C-52 186 32 186 10 244", RED, 9)
    hull = "M-228 150H-140V120H-96V96H110V116H186Q176 40 120 16H-176Q-216 60-228 150Z"
    c.path(hull, c.fade("#a8683c", "#5e3a2c"))
    with c.inside(hull):
        m.boards(c, -230, 16, 420, 140, 11)
        c.stroke("M-230 100Q-20 56 190 92", RED, 16)
        c.stroke("M-230 110Q-20 66 190 102M-230 146H-140", GOLD, 4)
    m.windows(c, -202, -158, 3, 116, 12, 18, GOLD)
    for x in spread(-130, 90, 6):
        c.disc(x, 52, 8, GOLD)
        c.disc(x, 52, 5.5, GLASS)
    for x in spread(-180, 126, 9):
        c.oval(x, 16, 22, 5, "#f0ffff")


def jungle_steps(c):
    stone = "#cfc39a"
    c.shadow(0, 290, 15)
    c.put(plants.palm, -235, 20, 1.3)
    c.put(plants.palm, 225, 30, 1.4, lean=-18)
    for tier in range(5):
        r, y = 240 - tier * 38, tier * 54
        c.poly(c.fade(sunlit(stone), stone), -r, y, r, y, r - 14, y + 54, 14 - r, y + 54)
        c.poly(shade(stone), r * 0.66, y, r, y, r - 14, y + 54, r * 0.62, y + 54)
        m.stonework(c, 14 - r, y, r * 1.5, 46, 18)
        c.rect(10 - r, y + 47, 2 * r - 20, 7, shade(stone, 0.14))
    m.tower(c, 0, 270, 124, 76, stone, "#c96a4a")
    c.rect(-32, 270, 34, 48, GLASS)
    m.battlements(c, 0, 348, 92, stone)
    c.poly(shade(stone, 0.2), -74, 0, 44, 0, 18, 270, -48, 270)
    c.poly(sunlit(stone, 0.45), -62, 0, 32, 0, 10, 270, -40, 270)
    with c.inside("M-62 0H32L10 270H-40Z"):
        m.boards(c, -62, 0, 94, 268, 10)
    for x, y in ((-150, 110), (110, 164), (170, 56), (-92, 218)):
        c.stroke(f"M{x - 10} {y}v-34M{x + 8} {y}v-22", "#3f8a48", 5, "3 6")
        plants.foliage(c, x, y, 30, 15, "#4fa650")
    for x in (-210, 130, 262):
        c.put(plants.banana, x, -6, 0.7)


def palm_house(c):
    pane = "#a8e0dc"
    c.shadow(0, 290, 15)

    def vault(x, y, r, h, ribs):
        d = f"M{x - r} {y}C{x - r} {y + h * 1.33} {x + r} {y + h * 1.33} {x + r} {y}Z"
        c.path(d, c.rounded(pane))
        for t in spread(-1, 1, ribs):
            c.stroke(f"M{x + t * r} {y}C{x + t * r} {y + h * 0.66} {x + t * r * 0.5} {y + h} {x} {y + h}", WHITE, 2.6)
        with c.inside(d):
            c.stroke(f"M{x - r} {y + h * 0.3}h{2 * r}M{x - r} {y + h * 0.62}h{2 * r}", WHITE, 2.2)

    for x in (-170, 170):
        vault(x, 104, 100, 84, 9)
    m.drum(c, 0, 310, 46, 38, WHITE)
    m.arches(c, -12, 12, 3, 324, 7, 18)
    m.dome(c, 0, 348, 58, 54, GOLD, onion=True)
    vault(0, 196, 112, 124, 11)
    m.drum(c, 0, 100, 224, 96, WHITE)
    m.arches(c, -88, 88, 7, 122, 21, 60)
    c.rect(-120, 192, 240, 7, GOLD, 3)
    m.tower(c, 0, 0, 544, 106, WHITE, WHITE)
    m.arches(c, -246, 246, 13, 16, 28, 70)
    m.gable(c, -46, 0, 92, 100, WHITE, GOLD, 36)
    m.arch(c, 0, 0, 50, 88, frame=GOLD)
    c.line(WHITE, 2, 0, 0, 0, 88)
    c.put(plants.palm, -262, -4, 0.85, lean=14)
    c.put(plants.palm, 262, -4, 0.85, lean=-14)
    c.put(plants.bush, -120, -8, 0.7, bloom="#ff7a8a")
    c.put(animals.flamingo, 140, -12, 0.9, flip=True)


def sprites():
    return landmark_sprites(lighthouse, pier, temple, galleon, jungle_steps, palm_house)
