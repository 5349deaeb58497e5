"""Animals seen from the side, facing right."""
from .canvas import INK, RED, WHITE, shade, sunlit


def _legs(c, colour, xs, h, width):
    for i, x in enumerate(xs):
        c.line(shade(colour) if i % 2 else colour, width, x, h, x - 1, h / 2, x + 1, 1)


def horse(c, coat="#9a5a32", mane="#3a2a28", grazing=False, prancing=False):
    hind, fore = "M-29 50L-26 36L-35 23", "M26 48L26 23"
    if not prancing:
        c.shadow(4, 48, 6)
    for dx, tone in ((9, shade(coat)), (0, coat)):
        with c.at(dx):
            c.stroke(hind, tone, 7.5)
            c.stroke("M-35 23L-33 2", tone, 4.6)
        with c.at(-dx * 0.8):
            c.stroke(f"M27 48L46 {44 - dx}" if prancing else fore, tone, 7)
            c.stroke(f"M46 {44 - dx}l-2-17" if prancing else "M26 23V2", tone, 4.6)
    c.path("M-38 64C-54 64-50 40-56 22C-42 26-42 44-37 56Z", mane)
    c.path("M-39 62C-32 72-14 65 0 65C10 66 18 71 26 66C40 58 38 42 27 38C12 34-6 35-17 40C-24 30-46 42-39 62Z",
           c.fade(sunlit(coat, 0.14), coat))
    if grazing:
        c.path("M18 69C38 66 50 48 58 30L65 31L62 24C63 16 63 8 62 3C59 0 55 1 54 4L46 22C42 32 36 38 28 42Z", coat)
        c.stroke("M19 69C38 67 50 49 58 31", mane, 4.5)
    else:
        c.path("M12 66C24 76 32 92 46 96L48 104L52 95C57 90 64 80 68 75C68 70 63 68 60 70L48 79C43 72 40 60 35 48Z",
               coat)
        c.stroke("M14 68C25 78 31 93 45 96", mane, 5)


def sheep(c):
    for x, y, scale, flip in ((28, 12, 0.8, True), (-22, 0, 1, False)):
        with c.at(x, y, scale, flip):
            c.shadow(0, 28, 5)
            _legs(c, "#4a4148", (-13, -7, 13, 7), 16, 3.6)
            for tone, lift in (("#d9d2cc", 0), (WHITE, 4)):
                for dx, dy in ((-15, 22), (-5, 19), (7, 19), (14, 24), (4, 28), (-8, 28)):
                    c.disc(dx, dy + lift, 10 - lift / 3, tone)
            c.oval(26, 28, 8, 6.5, "#4a4148")
            c.oval(19, 33, 5, 2.4, "#4a4148")


def cow(c, coat=WHITE, patches=INK):
    c.shadow(0, 48, 6)
    _legs(c, coat, (-29, -20, 23, 14), 28, 7)
    c.stroke("M-35 54Q-44 48-42 24", patches, 2.5)
    body = "M-37 50Q-37 59-26 59H22Q34 60 38 52L32 30Q28 21 14 21H-24Q-38 22-37 36Z"
    c.path(body, c.fade(coat, shade(coat, 0.12)))
    with c.inside(body):
        for x, y, r in ((-22, 52, 13), (8, 36, 11), (26, 58, 9)):
            c.oval(x, y, r * 1.2, r, patches)
    c.stroke("M32 66Q34 60 42 60T52 66", "#e8d8b0", 3)
    c.oval(42, 57, 16, 3.5, patches)
    c.oval(42, 50, 9.5, 12, patches)
    c.oval(42, 41, 8, 5.5, "#eeb5a8")


def deer(c, coat="#a8693c"):
    c.shadow(0, 36, 5)
    _legs(c, coat, (-22, -15, 18, 11), 40, 4)
    c.path("M-28 50Q-24 58-8 55L14 57L22 78L30 82L44 74L42 70L31 70Q30 46 20 36Q0 30-16 36Q-30 36-28 50Z", coat)
    c.oval(-27, 50, 4, 7, WHITE)
    c.stroke("M25 80Q14 88 14 106M18 88L6 94M15 97L23 105M28 82Q36 92 35 106M33 91L43 96", "#5e4634", 2.4)


def camel(c, coat="#c58f52"):
    c.shadow(0, 48, 6)
    _legs(c, coat, (-28, -19, 20, 11), 52, 5.5)
    c.path("M-36 58Q-34 72-22 76Q-8 102 10 80Q20 68 32 66Q42 68 42 88Q44 100 56 97L68 92Q70 86 64 85L53 85"
           "Q54 54 28 50Q0 38-22 46Q-36 44-36 58Z", coat)
    c.path("M-22 77Q-8 102 11 80L10 58H-21Z", RED)
    c.stroke("M-21 59H10", "#f2b632", 3.5, "0.1 5")


def giraffe(c, coat="#e5ab52"):
    c.shadow(0, 38, 6)
    _legs(c, coat, (-22, -14, 17, 9), 62, 4.8)
    c.stroke("M-27 70Q-34 60-33 42M35 140L33 150M40 141L40 151", "#7a4a2c", 2.4)
    body = "M-28 64Q-28 76-12 80L8 90L32 138Q38 146 46 140L58 131Q57 126 52 127L42 129L25 76Q24 56 10 54H-16Q-28 52-28 64Z"
    c.path(body, coat)
    with c.inside(body):
        for x, y in ((-21, 68), (-10, 60), (-8, 74), (3, 66), (5, 80), (16, 62), (16, 75), (17, 89), (24, 99),
                     (27, 110), (33, 120)):
            c.oval(x, y, 4.4, 4, "#a5622e")


def elephant(c, coat="#948f9c"):
    c.shadow(0, 56, 7)
    for x, tone in ((-24, shade(coat)), (6, shade(coat)), (-42, coat), (18, coat)):
        c.rect(x, 0, 16, 46, tone, 4)
    c.oval(-6, 54, 42, 30, coat)
    c.disc(36, 62, 20, coat)
    c.stroke("M49 60Q60 40 56 20Q58 12 65 16", coat, 9)
    c.stroke("M44 48Q52 38 66 42", WHITE, 3)
    c.path("M32 78Q8 86 8 62Q14 36 30 46Z", shade(coat, 0.16))
    c.disc(44, 66, 1.6, INK)


def flamingo(c, coat="#f58fa0"):
    for x, y, scale in ((24, 6, 0.8), (-16, 0, 1)):
        with c.at(x, y, scale):
            c.shadow(0, 16, 4)
            c.stroke("M0 0V38M2 38L-12 24L0 20", shade(coat, 0.15), 2)
            c.path("M-24 38Q-10 60 8 54Q20 48 12 39Q0 32-24 38Z", coat)
            c.stroke("M12 46Q24 54 14 66T20 82", coat, 5)
            c.stroke("M22 82Q28 80 27 73", INK, 3)


def swan(c):
    c.path("M-20 16Q-16 0 0 0H12Q20 4 16 12Q2 20-8 12Z", WHITE)
    c.stroke("M14 8Q20 14 14 22T19 31", WHITE, 4.5)
    c.line("#ee8a2e", 3, 21, 30, 26, 27)
