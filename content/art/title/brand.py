"""The logo and the window icon."""

from dataclasses import replace

from cards.suits import pip, polished_pip
from lib.colours import CREAM, GOLD, GREEN, RACING_GREEN, RED, WHITE
from lib.draw import (clipped, contoured, document, edge, ellipse, gradient, gradient_between, group, lettering, line,
                      mirrored, path, place, radial, rect, shadowed, symmetric)
from lib.emblems import horseshoe, rays, sparkle
from lib.horse.gait import GALLOP
from lib.horse.pair import ridden, unridden
from lib.horse.stable import PAIRS

MASCOT = replace(PAIRS[2], finery=("cloth",))
# A racecourse signboard with an arch for the horse; y = 0 is the name's baseline.
SIGNBOARD = symmetric("M0 -288C92 -288 164 -238 192 -172L430 -172Q432 -140 464 -138Q486 -104 486 -68"
                      "Q486 -32 464 2Q432 4 430 36L0 36")


def signboard():
    green = gradient_between(-180, 40, RACING_GREEN.light, RACING_GREEN.base, RACING_GREEN.dark)
    board = path(SIGNBOARD, green)
    sky = ellipse(0, -100, 215, 200, gradient((0, "#8fcdea"), (0.28, "#fdf1cd"), (0.5, GOLD.light)))
    turf = path("M-230 -176Q-190 -170 -150 -160Q0 -134 150 -160Q190 -170 230 -176V110H-230Z", green)
    sunrise = sky + clipped(sky, place(rays(18, 260, WHITE, 0.8), 0, -140)) + turf
    return group(board, clipped(board, sunrise, line(SIGNBOARD, RACING_GREEN.edge, 22, opacity=0.5)),
                 line(SIGNBOARD, GOLD.edge, 14),
                 line(SIGNBOARD, gradient(GOLD.light, GOLD.base, GOLD.light, GOLD.dark), 9),
                 mirrored(place(horseshoe(GOLD), 437, -68, 0.46)))


def wordmark():
    def letters(fill, outline=0):
        return lettering("Trotwell", 0, 0, 198, fill, letter_spacing=1, **edge(fill, outline))

    relief = (place(letters(GOLD.edge, 7), 0, drop) for drop in (8, 5, 2, 0))
    return group(place(letters(RACING_GREEN.edge, 19), 0, 5), *relief, letters("#fffbe6", 2),
                 place(letters(gradient_between(-150, 0, "#fff8d8", GOLD.light, GOLD.base, GOLD.dark), 1), 0, 2))


def banner():
    tail = group(path("M210 -22H338L312 13L338 48H210Z", RED.dark, **edge(RED.edge, 3)),
                 path("M210 48V36H256Z", RED.edge))
    suits = (place(pip(suit, GOLD.light), x, 0, 0.28)
             for suit, x in (("spade", -226), ("heart", -191), ("club", 191), ("diamond", 226)))
    return group(mirrored(tail), rect(-258, -37, 516, 74, RED.lit(), 6, **edge(RED.edge, 3)),
                 line("M-255 -31H255M-255 31H255", GOLD.base, 2.5), *suits,
                 *(lettering("Solitaire", 0, 21 + drop, 58, colour, letter_spacing=7)
                   for colour, drop in ((RED.edge, 3), (CREAM, 0))))


def playing_card(suit, x, y, angle):
    face = group(rect(-52, -76, 104, 152, gradient(WHITE, CREAM), 10, **edge("#8d8368", 2)),
                 place(polished_pip(suit), 0, -38, 0.5))
    return place(shadowed(face), x, y, angle=angle)


def logo():
    hand = (playing_card(suit, side * x, y, side * angle) for suit, side, x, y, angle in (
        ("spade", -1, 292, -178, 32), ("diamond", 1, 292, -178, 32), ("heart", -1, 206, -203, 14),
        ("club", 1, 206, -203, 14)))
    runner = shadowed(place(ridden(MASCOT, GALLOP[3]), -146, -326, 0.8))
    whole = group(*hand, signboard(), runner, wordmark(), place(banner(), 0, 59), sparkle(-372, -136, 20),
                  sparkle(372, -142, 14))
    return document(1000, 420, shadowed(place(whole, 500, 302, 0.99), blur=3, drop=4, opacity=0.45))


def icon():
    tile = rect(8, 8, 240, 240, radial(GREEN.light, GREEN.base, RACING_GREEN.dark, radius=0.75), 52)
    proud = replace(GALLOP[2], poll=282 + 52j, head_angle=46)
    portrait = contoured(CREAM, 4, place(unridden(MASCOT, proud), -404, -40, 1.92))
    cards = place(playing_card("spade", -34, 8, -14) + playing_card("heart", 46, 14, 14), 82, 222, 0.86)
    return document(256, 256, tile, clipped(tile, place(rays(14, 190, WHITE, 0.3), 128, 128), portrait, cards),
                    rect(11, 11, 234, 234, "none", 49, **edge(GOLD.lit(), 7)))


def sprites():
    yield "logo", logo()
    yield "icon", icon()
