"""What every place shares: the sky's furniture and the racecourse's."""
from lib.landscape import masonry as m, props
from lib.landscape.canvas import BLUE, CREAM, GLASS, GOLD, GREEN, INK, RED, WHITE, drawn, spread


def cloud(puffs):
    def draw(c):
        with c.inside("M-300 0H300V200H-300Z"):
            for x, y, r in puffs:
                c.disc(x, y, r, "#e3e9f6")
            for x, y, r in puffs:
                c.disc(x - r * 0.07, y + r * 0.12, r * 0.88, "#ffffff")
        left, right = puffs[0][0] - 60, puffs[-1][0] + 64
        c.rect(left, -5, right - left, 17, c.fade("#f6f8fd", "#e3e9f6"), 8.5)
    return draw


def streaks(c):
    for x, y, w in ((-190, 34, 280), (-90, 17, 290), (-140, 0, 170)):
        c.rect(x, y, w, 18, "#ffffff", 9)


def glow(c):
    c.disc(0, 76, 96, c.halo("#ffffffff", "#ffffff88", "#ffffff38", "#ffffff10", "#ffffff00"))


def sun(c):
    c.disc(0, 60, 78, "#ffffff30")
    c.disc(0, 60, 64, "#ffffff48")
    c.disc(0, 60, 50, "#ffffff")


def moon(c):
    c.disc(0, 60, 58, "#ffffff1c")
    c.disc(0, 60, 42, "#ffffff")
    for x, y, r in ((-12, 72, 9), (14, 52, 11), (-14, 44, 5), (14, 80, 4)):
        c.disc(x, y, r, "#e0e2ee")


def speck(c):
    c.disc(0, -8, 10, c.halo("#ffffffff", "#ffffffff", "#ffffffdd", "#ffffff00"))


def birds(c):
    for x, y, scale in ((-44, 14, 0.8), (0, 36, 1), (42, 4, 0.65)):
        with c.at(x, y, scale):
            c.path("M-20 4Q-8 14 0 2Q8 14 20 6Q8 8 0-3Q-8 8-20 4Z", "#ffffff")


def starting_gate(c):
    c.shadow(0, 112, 9)
    for x in spread(-72, 72, 4):
        c.rect(x - 21, 14, 42, 44, CREAM, 3)
        c.stroke(f"M{x} 15v42M{x - 19} 17l38 38M{x - 19} 55l38-38", GREEN, 2)
    c.stroke("".join(f"M{x} 2v108" for x in spread(-96, 96, 5)), GREEN, 7)
    c.rect(-106, 98, 212, 36, c.fade("#2a8460", GREEN), 6)
    for x, colour in zip(spread(-72, 72, 4), (RED, WHITE, "#3d7fc1", GOLD)):
        c.disc(x, 116, 11, colour)
    for x in (-96, 0, 96):
        m.flag(c, x, 134, GOLD if x else RED, 30)


def winning_post(c):
    c.shadow(0, 40, 7)
    c.rect(-6, 0, 12, 150, c.rounded(WHITE))
    for y in range(20, 130, 36):
        c.rect(-6, y, 12, 18, c.rounded(RED))
    shoe = "M-26 222C-70 126 70 126 26 222"
    c.stroke(shoe, "#cf8616", 19)
    c.stroke(shoe, GOLD, 14)
    c.stroke(shoe, CREAM, 3.5, "0.1 15")
    c.disc(0, 190, 19, WHITE)
    c.ring(0, 190, 14, RED, 7)
    m.drum(c, 0, 0, 30, 16, GREEN, 40)


def pennant(c):
    c.shadow(0, 14, 4)
    c.line(WHITE, 4, 0, 0, 0, 118)
    c.disc(0, 121, 4.5, GOLD)
    c.path("M2 114q14 4 24-4t22-8q-12-10-24-8T2 86Z", RED)


def lamp(c):
    c.shadow(0, 14, 4)
    m.drum(c, 0, 0, 13, 24, INK, 5)
    c.line(INK, 4, 0, 20, 0, 96)
    c.poly(GLASS, -6, 96, 6, 96, 10, 116, -10, 116)
    c.poly(INK, -13, 116, 13, 116, 0, 128)


def far_balloon(c):
    c.rect(-5, 0, 10, 8, "#a87848", 2)
    for r, colour in ((34, BLUE), (25, CREAM), (11, RED)):
        c.path(f"M{-r * 0.2} 13C{-r * 0.5} 28 {-r} 36 {-r} 56C{-r} 96 {r} 96 {r} 56C{r} 36 {r * 0.5} 28 {r * 0.2} 13Z",
               colour)


PIECES = {
    "cloud1": (cloud([(-110, 14, 36), (-54, 34, 54), (18, 52, 68), (84, 24, 48), (128, 8, 28)]), 420, 150),
    "cloud2": (cloud([(-70, 12, 32), (-16, 34, 50), (44, 20, 40), (84, 6, 22)]), 320, 116),
    "cloud3": (streaks, 420, 80), "glow": (glow, 192, 192), "sun": (sun, 160, 160), "moon": (moon, 160, 160),
    "speck": (speck, 24, 24), "birds": (birds, 140, 76), "balloon": (far_balloon, 80, 112),
          "sailboat": (props.sailboat, 100, 130),
    "starting_gate": (starting_gate, 260, 192), "winning_post": (winning_post, 110, 256),
          "pennant": (pennant, 104, 150),
    "lamp": (lamp, 64, 160),
}


def sprites():
    for name, piece in PIECES.items():
        yield name, drawn(*piece).svg()
    yield "lit_scenery/lamp", drawn(*PIECES["lamp"]).lights_svg()
