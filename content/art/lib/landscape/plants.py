"""Trees and bushes. The trees stand about 200 high."""
import math

from .canvas import LEAF, SHADOW, TIMBER, WHITE, mix, shade, spread, sunlit


def foliage(c, x, y, rx, ry, colour):
    """One scalloped clump of leaves in three tones."""
    size = min(rx, ry)
    for dx, dy, scale, fill in ((0, 0, 1, shade(colour, 0.24)), (-0.1, 0.14, 0.84, colour),
                                (-0.26, 0.38, 0.5, sunlit(colour, 0.22))):
        cx, cy, lobe = x + dx * rx, y + dy * ry, size * 0.36 * scale ** 0.6
        ax, ay = rx * scale - lobe, ry * scale - lobe
        c.oval(cx, cy, ax + lobe * 0.3, ay + lobe * 0.3, fill)
        count = max(6, int(2.5 * (ax + ay) / lobe))
        for i in range(count):
            turn = 2 * math.pi * (i + c.between(-0.2, 0.2)) / count
            c.disc(cx + ax * math.cos(turn), cy + ay * math.sin(turn), lobe * c.between(0.85, 1.15), fill)
    for _ in range(int(size / 7)):
        c.oval(x + c.between(-0.6, 0.5) * rx, y + c.between(-0.3, 0.6) * ry, 3.2, 2, sunlit(colour, 0.42))


def trunk(c, w, h, colour=TIMBER):
    c.path(f"M{-w} 0Q{-w * 0.4} {h * 0.1} {-w * 0.36} {h}H{w * 0.36}Q{w * 0.4} {h * 0.1} {w} 0Z", c.rounded(colour))


def oak(c, colour=LEAF, fruit=None):
    c.shadow(0, 70)
    c.stroke("M0 40Q-8 62-38 82M0 44Q12 64 40 84", shade(TIMBER, 0.15), 8)
    trunk(c, 17, 100)
    for x, y, rx, ry in ((6, 152, 56, 46), (48, 106, 46, 38), (-48, 110, 46, 40), (-2, 112, 44, 36)):
        foliage(c, x, y, rx, ry, colour)
    for _ in range(14 if fruit else 0):
        c.disc(c.between(-68, 68), c.between(88, 150), 4.5, fruit)


def lime(c, colour=LEAF):
    c.shadow(0, 50)
    trunk(c, 11, 80)
    for x, y, rx, ry in ((0, 160, 40, 46), (24, 102, 42, 48), (-22, 98, 44, 50)):
        foliage(c, x, y, rx, ry, colour)


def poplar(c, colour=LEAF, width=30):
    c.shadow(0, width * 1.1, 7)
    trunk(c, 7, 40)
    w = width
    d = f"M0 18C{-w * 1.6} 20 {-w} 150 0 225C{w} 150 {w * 1.6} 20 0 18Z"
    c.path(d, shade(colour, 0.24))
    with c.inside(d):
        for y in range(36, 230, 17):
            c.oval(-w * 0.6 + c.between(-3, 3), y, w * 0.85, 17, colour)
        for y in range(62, 200, 19):
            c.oval(-w * 0.95 + y * 0.05, y, w * 0.5, 16, sunlit(colour, 0.2))


def cypress(c):
    poplar(c, "#2f6b48", 20)


def birch(c, colour="#9cc45a"):
    c.shadow(0, 46, 8)
    for x, lean, top in ((-10, -16, 150), (12, 20, 120)):
        c.stroke(f"M{x} 0Q{x} 60 {x + lean} {top}", "#f1ece0", 8)
        for y in range(14, 70, 14):
            c.line("#4a4650", 2, x - 3 + lean * y / 420, y, x + lean * y / 420, y)
    for x, y, rx, ry in ((-20, 162, 36, 44), (34, 124, 32, 40), (-32, 112, 32, 34)):
        foliage(c, x, y, rx, ry, colour)


def willow(c, colour="#86b858"):
    c.shadow(0, 80)
    trunk(c, 18, 110)
    for tone, reach, count, top in ((shade(colour, 0.26), 84, 13, 170), (colour, 72, 9, 182),
                                    (sunlit(colour), 44, 5, 184)):
        for x in spread(-reach, reach - (84 - reach) * 0.9, count):
            hem = c.between(26, 50) + (84 - reach) * 1.5 + (30 if abs(x) < 22 else 0)
            c.stroke(f"M{x * 0.1} {top - 12}Q{x * 1.05} {top + 12} {x} {hem}", tone, 14)


def fir(c, colour="#2e7554", snow=False):
    c.shadow(0, 54, 9)
    trunk(c, 9, 36)
    for y, r, h in ((22, 62, 84), (64, 50, 76), (106, 38, 66), (146, 25, 66)):
        d = (f"M0 {y + h}Q{-r * 0.4} {y + h * 0.4} {-r} {y + 6}q{r * 0.3} -8 {r * 0.5} 0q{r * 0.25} -12 {r * 0.5} -4"
             f"q{r * 0.25} -8 {r * 0.5} 4q{r * 0.2} -8 {r * 0.5} 0Q{r * 0.4} {y + h * 0.4} 0 {y + h}Z")
        c.path(d, sunlit(colour, 0.08))
        with c.inside(d):
            if snow:
                c.rect(-r, y + 25, 2 * r, h, WHITE)
                for x in spread(-r * 0.7, r * 0.7, 4):
                    c.oval(x, y + 25, r * 0.28, c.between(7, 12), WHITE)
            c.poly("#2a2b6c44", 0, y + h, r * 0.2, y - 10, r, y - 10, r, y + h)


def pine(c, colour="#3f7f52", lean=14):
    """A bare-stemmed pine with a flat crown."""
    c.shadow(6, 60, 9)
    c.stroke(f"M0 2Q-6 70 {lean} 160", "#9a5f3c", 11)
    c.stroke(f"M2 92Q-14 112-40 124M{lean * 0.4} 108Q34 118 52 140", "#7f4c34", 6)
    for x, y, rx, ry in ((lean, 172, 60, 30), (lean + 38, 144, 42, 22), (-44, 134, 46, 24)):
        foliage(c, x, y, rx, ry, colour)


def olive(c):
    c.shadow(0, 56, 9)
    c.stroke("M-4 2Q10 28-6 48T-28 84M6 2Q-4 36 14 54T32 86", "#7c6650", 10)
    for x, y, rx, ry in ((0, 118, 44, 30), (38, 92, 36, 26), (-36, 92, 38, 27)):
        foliage(c, x, y, rx, ry, "#8aa36c")


def cherry(c, colour="#f7b3c6"):
    c.shadow(0, 70)
    c.stroke("M0 2Q-12 44 6 72T4 140M0 58Q-24 74-54 100M8 76Q36 84 56 112", "#5e3f3c", 11)
    for x, y, rx, ry in ((2, 156, 54, 36), (54, 118, 44, 30), (-52, 114, 46, 32), (-6, 122, 34, 24)):
        foliage(c, x, y, rx, ry, colour)
    for _ in range(16):
        c.oval(c.between(-70, 76), c.between(-8, 8), 3.5, 1.8, colour)


def frond(c, length, droop, colour):
    """A feathered leaf that springs from the origin towards +x."""
    notches = "".join(f"L{length * t:.1f} {length * (0.62 * t * (1 - t) - droop * t * t) - (15 if i % 2 else 5) * math.sin(math.pi * t) ** 0.5:.1f}"
                      for i, t in enumerate(spread(0.95, 0.05, 13)))
    c.path(f"M0 0Q{length * 0.55} {length * 0.45} {length} {-length * droop}{notches}Z", colour)


def palm(c, colour="#3f9b55", lean=22, height=165):
    c.shadow(lean * 0.5, 52, 8)
    stem = f"M{-lean * 0.5} 3Q{-lean * 0.5} {height * 0.6} {lean * 0.6} {height}"
    c.stroke(stem, "#a97a4c", 12)
    c.stroke(stem, "#7d563a", 9, "0.1 15")
    for angle, flip, tone in ((-42, 0, -1), (-38, 1, -1), (52, 0, -1), (-8, 0, 0), (58, 1, 0), (24, 0, 0), (-6, 1, 0),
                              (26, 1, 1)):
        with c.at(lean * 0.6, height, flip=flip), c.at(0, 0, angle=angle):
            frond(c, 78 - abs(angle) * 0.22, 0.2, (colour, sunlit(colour), shade(colour, 0.22))[tone])
    for dx in (-6, 5):
        c.disc(lean * 0.6 + dx, height - 7, 6, "#6d472e")


def banana(c, colour="#55ae52"):
    c.shadow(0, 50, 8)
    for angle, tone in ((66, -1), (-64, -1), (12, -1), (-36, 0), (40, 1), (-10, 0)):
        with c.at(0, 2, 1.15 - abs(angle) / 170, angle=angle):
            leaf = (colour, sunlit(colour), shade(colour, 0.22))[tone]
            c.path("M0 26C-30 56-20 104 0 124C20 104 30 56 0 26Z", leaf)
            c.path("M0 26V124C20 104 30 56 0 26Z", SHADOW)
            c.line(sunlit(leaf), 2.5, 0, 0, 0, 108)


def bamboo(c):
    c.shadow(0, 42, 8)
    for x, top in ((-24, 160), (-8, 205), (9, 180), (25, 140)):
        c.line("#7fb04e", 6, x, 0, x * 1.5, top)
        c.stroke(f"M{x} 0L{x * 1.5} {top}", "#4f8540", 7.5, "0.1 28")
        for y in range(76, top + 8, 20):
            for side in (-1, 1):
                with c.at(x * (1 + y / top / 2), y, angle=90 + side * c.between(55, 115)):
                    c.path("M0 0Q14 8 34 0Q14-6 0 0Z", "#8cc45c" if side > 0 else "#468c4c")


def acacia(c, colour="#7d9a42"):
    c.shadow(0, 84, 9)
    c.stroke("M0 2Q4 50-6 72", "#6a4a36", 11)
    c.stroke("M-5 70Q-20 100-58 122M-4 66Q20 96 54 130M-8 78Q-2 110-6 146", "#6a4a36", 6)
    for x, y, rx, ry in ((0, 160, 74, 19), (50, 138, 52, 15), (-54, 130, 48, 15)):
        foliage(c, x, y, rx, ry, colour)


def baobab(c, colour="#8aa348"):
    c.shadow(0, 62)
    c.stroke("M-12 110Q-30 140-62 150M12 110Q30 140 62 154M-5 115Q-8 150-24 176M6 115Q10 150 26 180", "#93705a", 11)
    c.path("M-38 0Q-24 20-27 70Q-26 105-20 122H20Q26 105 27 70Q24 20 38 0Z", c.rounded("#a98468"))
    for x, y in ((-26, 184), (28, 188), (-66, 158), (66, 162)):
        foliage(c, x, y, 33, 15, colour)


def saguaro(c, colour="#5d9a62"):
    c.shadow(0, 40, 7)
    stems = "M0 14V160M0 62H-20Q-36 62-36 80V118M0 84H20Q35 84 35 100V136"
    c.stroke(stems, shade(colour, 0.22), 23)
    c.rect(-11.5, 0, 23, 16, shade(colour, 0.22))
    with c.at(-3, 1):
        c.stroke(stems + "M0 8V14", colour, 15)
    c.stroke("M-6 8V162M-41 84V120M30 104V138", sunlit(colour, 0.35), 2.2)
    c.disc(2, 172, 5, "#f08aa0")


def bush(c, colour=LEAF, bloom=None):
    c.shadow(0, 52, 7)
    for x, y, rx, ry in ((2, 32, 32, 28), (32, 17, 24, 18), (-28, 19, 27, 21)):
        foliage(c, x, y, rx, ry, colour)
    for _ in range(9 if bloom else 0):
        x = c.between(-44, 44)
        c.disc(x, c.between(10, 52 - abs(x) * 0.5), 3.2, bloom)


def agave(c, colour="#6fa58a"):
    c.shadow(0, 42, 6)
    for i, angle in enumerate((74, -74, 50, -50, 26, -26, 0)):
        with c.at(0, 1, angle=angle):
            c.path("M-5 0Q-11 26 0 56Q11 26 5 0Z", (sunlit(colour, 0.15), shade(colour, 0.2))[i % 2])


def flowers(c, petals=WHITE, colour=LEAF):
    """A tuft of grass, in flower unless `petals` is None."""
    for i, x in enumerate(spread(-16, 16, 7)):
        c.path(f"M{x * 0.6 - 2.5} 0Q{x * 0.7} 12 {x * 1.5} {c.between(15, 27):.1f}Q{x * 0.8 + 2} 10 {x * 0.6 + 2.5} 0Z",
               shade(colour, 0.18) if i % 2 else sunlit(colour, 0.15))
    for x, y in ((-17, 19), (-2, 28), (14, 21)) if petals else ():
        for turn in range(5):
            c.disc(x + 3.4 * math.sin(turn * 1.257), y + 3.4 * math.cos(turn * 1.257), 2.7, petals)
        c.disc(x, y, 2, mix(petals, "#e08a1e", 0.8))
