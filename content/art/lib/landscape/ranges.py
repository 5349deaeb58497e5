"""What stands on the horizon. A range is 1100 wide and up to 300 high, and comes down to the ground at both ends."""
import math

from . import masonry as m
from .canvas import GLASS, WHITE, mix, outline, shade, spread, sunlit

HAZE = "#cfe0ea"
BASE = -20


def _hill(x, r, h):
    return f"M{x - r} {BASE}C{x - r * 0.55} {h * 0.2} {x - r * 0.4} {h} {x} {h}S{x + r * 0.55} {h * 0.2} {x + r} {BASE}Z"


def patchwork(c, colours=("#86c070", "#a9d278", "#d4dc84", "#74b46c"), hedge="#5c9c64"):
    for x, r, h, far, lean in ((110, 440, 165, 0.32, 1), (-170, 380, 108, 0.05, -1)):
        d, tones = _hill(x, r, h), [mix(colour, HAZE, far) for colour in colours]
        c.path(d, tones[0])
        with c.inside(d):
            # Each field sweeps down the slope and is laid over the one before it.
            for i, t in enumerate(spread(-0.62, 0.5, 5)):
                top, foot = x + lean * r * (t - 0.3), x + lean * r * (t * 1.3 + 0.42)
                bend = foot - lean * 50
                c.path(f"M{top} {h}Q{bend} {h * 0.62} {foot} {BASE}H{x + lean * r * 2}V{h}Z", tones[(i + 1) % 4])
                for s in spread(0, 1, 46) if i % 2 else spread(0.4, 0.7, 12):
                    px = (1 - s) ** 2 * top + 2 * s * (1 - s) * bend + s * s * foot
                    py = (1 - s) ** 2 * h + 2 * s * (1 - s) * h * 0.62 + s * s * BASE
                    c.disc(px, py + 2, c.between(2.5, 6), mix(hedge, HAZE, far))
            c.path(f"M{x + r * 0.1} {h}Q{x + r * 0.42} {h * 0.5} {x + r * 0.4} {BASE}H{x + r}V{h}Z", "#38508a18")


def _mountain(c, x, r, h, colour, snow):
    def slope(side):
        return [(x + side * r * (t + c.between(-0.05, 0.05) * (t < 1)),
                 BASE + (h - BASE) * (1 - t) ** 1.2) for t in spread(0.16, 1, 6)]

    left, right = slope(-1), slope(1)
    body = outline(left[::-1] + [(x, h)] + right)
    c.path(body, c.fade(colour, mix(colour, HAZE, 0.35)))
    with c.inside(body):
        if snow:
            edge = [(px, h * snow + (22 if i % 2 else -14) * c.between(0.4, 1.3)) for i,
                    px in enumerate(spread(x - r, x + r, 19))]
            c.path(outline([(x - r, h)] + edge + [(x + r, h)]), WHITE)
        spine = [(x + r * (0.22 * t + (0.07 if i % 2 else -0.06)), h * (1 - t) + BASE * t) for i,
                 t in enumerate(spread(0.17, 1, 6))]
        c.path(outline([(x, h)] + spine + [(x + r, BASE), (x + r, h)]), "#38408a44")
        for px, py in left[1:4]:
            c.poly("#38408a26", px, py, px + 24, py - 40, px + 6, py - 84, px + 46, py - 44)


def peaks(c, colour="#93a3c8", snow=0.6):
    for x, r, h, far in ((-330, 220, 180, 0.35), (150, 300, 240, 0.3), (-110, 330, 272, 0), (330, 220, 170, 0)):
        _mountain(c, x, r, h, mix(colour, HAZE, far), snow and snow * (240 / h) ** 0.5)


def fells(c, colour="#9486ae", foot="#93ac84"):
    for x, r, h, far in ((220, 330, 200, 0.4), (-150, 400, 240, 0.1), (170, 300, 120, 0)):
        d = _hill(x, r, h)
        c.path(d, c.fade(mix(colour, HAZE, far), mix(foot, HAZE, far)))
        with c.inside(d):
            c.path(f"M{x} {h}q{r * 0.2} {-h * 0.3} {r * 0.06} {-h * 0.5}t{r * 0.2} {-h * 0.6}H{x + r}V{h}Z",
                   "#38408a2c")
            for t in (0.16, 0.36):
                c.path(f"M{x - r * t} {h * (1 - t)}q30-30-4-{h * 0.45}q50 30 4 {h * 0.45}Z", "#38408a1e")


def woods(c, colours=("#5f9a70", "#76ac74", "#4f8a6c"), pointed=False):
    for x, r, h, far in ((110, 430, 150, 0.36), (-170, 370, 96, 0.08)):
        c.path(_hill(x, r, h), mix(shade(colours[0], 0.1), HAZE, far))
        for drop in range(0, h + 20, 17):
            for px in spread(x - r * 0.9, x + r * 0.9, 38):
                y = (h - BASE) * math.cos((px - x) / r * math.pi / 2) ** 2 + BASE - drop + c.between(-4, 4)
                grove = colours[int(2 * math.sin(px / 70 + y / 45) + y / 30 + c.between(0, 1.2) + 8) % len(colours)]
                px, fill = px + c.between(-7, 7), mix(mix(grove, colours[0], 0.3), HAZE, far)
                if y > BASE - 10 and pointed:
                    c.poly(fill, px - 13, y - 14, px + 13, y - 14, px, y + 24)
                elif y > BASE - 10:
                    c.oval(px, y, 16, 15, shade(fill, 0.05))
                    c.oval(px - 2, y + 3, 13, 12, fill)


def mesas(c, colour="#d98a5c"):
    for x, r, h, far in ((60, 150, 150, 0.45), (-250, 130, 220, 0.12), (330, 62, 190, 0.15), (-40, 20, 170, 0.12)):
        tone, foot = mix(colour, "#f0d0c0", far), h * 0.42
        body = outline([(x - r - 150, BASE), (x - r - 8, foot), (x - r, h - 14), (x - r + 14, h), (x + r * 0.3, h),
                        (x + r * 0.4, h - 12),
                        (x + r - 6, h - 14), (x + r + 8, foot), (x + r + 150, BASE)])
        c.path(body, c.fade(tone, sunlit(tone, 0.3)))
        with c.inside(body):
            c.poly("#6a305a38", x + r * 0.5, h, x + r * 0.6, foot, x + r + 30, BASE, x + r + 160, BASE, x + r + 20, h)
            for px in spread(x - r * 0.7, x + r * 0.2, max(1, r // 36)):
                c.poly("#6a305a26", px, h - 8, px + 12, foot, px - 4, foot)
            for y in (foot, foot * 0.6, h - 26):
                c.rect(x - r - 150, y - 6, 2 * r + 300, 6, "#fff0d030")


def dunes(c, colour="#f0c27c"):
    for x, r, h, far in ((200, 350, 170, 0.35), (-200, 350, 140, 0.1), (90, 300, 84, 0)):
        tone = mix(colour, "#f8e4cc", far)
        lee = f"Q{x + r * 0.4} {h * 0.4} {x + r} {BASE}"
        c.path(f"M{x - r} {BASE}Q{x - r * 0.3} {h * 0.8} {x} {h}{lee}Z", sunlit(tone, 0.15))
        c.path(f"M{x + r * 0.2} {BASE}C{x - r * 0.35} {h * 0.35} {x + r * 0.15} {h * 0.55} {x} {h}{lee}Z",
               mix(tone, "#b06a58", 0.4))


def volcano(c, colour="#6aa596", cap=None):
    body = f"M-520 {BASE}Q-170 70-60 250L-24 242L4 252L34 246Q150 70 520 {BASE}Z"
    c.path(body, c.fade(mix(colour, "#8c88b0", 0.6), colour))
    with c.inside(body):
        if cap:
            c.poly(cap, -140, 260, -130, 160, -84, 186, -66, 150, -34, 184, -4, 144, 26, 184, 62, 152, 76, 186, 120,
                   160, 120, 260)
        c.path(f"M4 254Q30 100 170 {BASE}H520V254Z", "#38408a34")
        c.path("M-44 236Q-70 110-190 20Q-50 90-44 236ZM-12 220Q-10 100-50 10Q20 100-12 220Z", "#38408a20")
    for x, r, h in ((-330, 210, 70), (320, 220, 90)):
        c.path(_hill(x, r, h), sunlit(colour, 0.08))


def karst(c, colour="#6fa596"):
    for far, spires in ((0.55, ((-380, 170), (-120, 230), (130, 270), (380, 190))),
                        (0.15, ((-260, 240), (10, 170), (270, 210)))):
        for x, h in spires:
            d = f"M{x - 150} {BASE}C{x - 50} 30 {x - 84} {h} {x - 6} {h}C{x + 70} {h} {x + 50} 30 {x + 150} {BASE}Z"
            c.path(d, c.fade(mix(colour, HAZE, far), mix(colour, HAZE, 0.75)))
            with c.inside(d):
                c.path(f"M{x + 4} {h}Q{x + 40} {h * 0.6} {x + 30} {BASE}H{x + 150}V{h}Z", "#38408a22")
                for _ in range(7):
                    c.oval(x + c.between(-50, 30), h * c.between(0.45, 0.98), 17, 6,
                           mix(shade(colour, 0.14), HAZE, far))


def headland(c, cliff="#f3ead8", turf="#8cc078"):
    for x, scale, far in ((250, 0.6, 0.45), (-130, 1, 0.08)):
        with c.at(x, BASE, scale):
            c.path("M-400 0L-330 96L-120 150L130 150L230 124L244 60L280 0Z", mix(cliff, HAZE, far))
            for px in range(-270, 230, 56):
                c.poly("#50609a2c", px, 104, px + 16, 124, px + 38, 0, px + 8, 0)
            c.path("M-410 0Q-360 130-150 172T234 124Q100 104-40 116T-290 76Q-340 40-350 0Z", mix(turf, HAZE, far))
            c.poly(mix(cliff, HAZE, far), 310, 0, 322, 80, 342, 72, 356, 0)


def flatland(c, colour="#84b494"):
    tone = mix(colour, HAZE, 0.25)
    for x in spread(-500, 500, 46):
        c.oval(x, 0, 22, c.between(24, 44) * (1.1 - abs(x) / 900), tone)
    for x in spread(-120, 60, 8):
        c.oval(x, 46, 9, 46, tone)
    m.tower(c, 330, 0, 26, 96, tone)
    m.spire(c, 330, 96, 34, 70, tone, None)
    for x, scale in ((-340, 1), (-230, 0.7), (190, 0.85)):
        with c.at(x, 10, scale):
            m.drum(c, 0, 0, 50, 84, tone, 24)
            c.stroke("M-40 44L40 124M-40 124L40 44", shade(tone, 0.1), 9)


def skyline(c, colour="#9fb2cc"):
    for far in (0.5, 0.1):
        x = -500 + far * 40
        while x < 460:
            w, tone = c.between(44, 76), mix(colour, HAZE, far)
            h = c.between(0.45, 1) * (120 + far * 110) * (1.35 - abs(x) / 520)
            m.tower(c, x + w / 2, BASE, w, h - BASE, tone)
            crown = c.random.randrange(4)
            if crown == 0:
                m.spire(c, x + w / 2, h, w * 0.8, 56, tone, None)
            elif crown == 1:
                m.dome(c, x + w / 2, h, w * 0.8, w * 0.5, tone)
            else:
                m.tower(c, x + w / 2, h, w * 0.6, 16, tone)
            for y in range(10, int(h) - 14, 18):
                for px in spread(x + 8, x + w * 0.58, 3):
                    c.rect(px, y, 4, 8, GLASS if far < 0.3 and c.random.random() < 0.3 else "#ffffff44")
            x += w + c.between(-4, 8)
