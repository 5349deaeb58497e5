"""The cards that do something when tapped. Each has a colour of its own and a picture that starts near the top."""

from cards.blank import card, field
from cards.suits import pip
from lib import powerups
from lib.colours import BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PURPLE, RACING_GREEN, RED, SILVER, SLATE, TEAL, WHITE
from lib.draw import (circle, clipped, contoured, edge, group, lettering, line, path, place, polar, radial, rect,
                      shadowed, star_outline, symmetric)
from lib.emblems import badge, glow, horseshoe, rays, sparkle, star
from lib.glyphs import glyph
from lib.horse.stable import PINK
from lib.money import coin_heap

UPPER, LOWER = -32, 52
STEEL = SLATE._replace(light=SILVER.dark, base=SILVER.edge)


def special(colour, picture, footnote, scale=1.0):
    backdrop = radial(colour.light, colour.base, colour.dark, centre=(0.5, 0.33), radius=0.8)
    return card(field(backdrop, place(rays(12, 130, WHITE, 0.3), 0, UPPER),
                      shadowed(place(picture, 0, UPPER, scale), place(footnote, 0, LOWER))))


def figure(words, size, colour=CREAM, outline=INK):
    return group(*(lettering(words, 0, size * 0.355, size, colour, **style) for style in (edge(outline, 7), {})))


def gained():
    """The mark of a card that adds something to what the player owns."""
    return place(badge(GREEN, glyph("plus", CREAM)), scale=0.52)


def mini_face(suit, x, angle, **style):
    face = rect(-15, -22, 30, 44, WHITE, 4, **(style or edge(INK, 1.2))) + place(pip(suit), scale=0.21)
    return place(face, x, abs(x) / 8, angle=angle)


def mini_back(x, y, angle, scale=0.62):
    return place(powerups.small_card(), x, y, scale, angle)


def bomb():
    flame = path(star_outline(8, 15, 6.5), GOLD.light, **edge(RED.base, 1.5)) + circle(0, 0, 4, WHITE)
    return group(line("M14 -24Q20 -42 33 -36", INK, 6), line("M14 -24Q20 -42 33 -36", CREAM, 3),
                 place(rect(-10, -43, 20, 14, SLATE.rounded(), 3, **edge(SLATE.edge, 2)), -3, 10, angle=26),
                 circle(-3, 10, 36, radial("#66788a", "#26313c", "#10161c", centre=(0.35, 0.3), radius=0.75),
                        **edge(SLATE.edge, 2)),
                 line("M-29 4Q-26 -12 -11 -17", WHITE, 4.5, opacity=0.6), place(flame, 35, -36))


def blast():
    return group(place(path(star_outline(10, 40, 22), GOLD.light, **edge(RED.base, 2.5)), scale=(1.15, 0.75)),
                 mini_back(-24, -2, -35, 0.5), mini_back(24, 0, 30, 0.5))


def eye():
    white = path(symmetric("M0 -28Q30 -28 47 0Q30 28 0 28"), WHITE, **edge(INK, 4))
    lashes = (line("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(56, angle), *polar(66, angle)), CREAM, 4.5)
              for angle in (-36, -18, 0, 18, 36))
    return group(place(group(*lashes), 0, 19), white,
                 clipped(white, circle(0, 0, 22, BLUE.lit(), **edge(INK, 2.5)), circle(0, 0, 11, INK),
                         circle(-7, -8, 5.5, WHITE)))


def lamp():
    bulb = symmetric("M0 -38C17 -38 28 -26 28 -11C28 4 14 10 13 25L0 25")
    beams = (place(line("M0 -35V-42", GOLD.light, 4), 0, -10, angle=angle) for angle in range(-105, 106, 42))
    return group(place(glow(60, GOLD.light, 0.8), 0, -10), *beams,
                 path(bulb, radial(WHITE, GOLD.light, GOLD.base, centre=(0.45, 0.35), radius=0.7),
                      **edge(GOLD.edge, 2.4)),
                 line("M-5 24L-9 -4L0 2L9 -4L5 24", GOLD.dark, 2.4),
                 rect(-13, 25, 26, 18, SILVER.rounded(), 5, **edge(SILVER.edge, 2)),
                 line("M-12 31H12M-12 37H12", SILVER.edge, 1.5))


def wild():
    """Stands for any rank: a star in the rank's place, and all four suits round the golden horseshoe."""
    suits = (place(pip(suit), x, 72, 0.2)
             for suit, x in (("spade", -36), ("heart", -12), ("club", 12), ("diamond", 36)))
    stars = (place(star(GOLD), x, y, size) for x, y, size in ((-35, -58, 0.3), (35, -58, 0.3), (0, -63, 0.46)))
    return card(field(RED.lit(), rays(14, 130, GOLD.light, 0.6), rect(-60, 57, 120, 40, CREAM),
                      line("M-60 57H60", GOLD.base, 3), *suits, shadowed(*stars, place(horseshoe(GOLD), 0, 7, 0.88))),
                paper=GOLD.lit(), rim=GOLD.edge)


def sprites():
    yield "wild", wild()
    yield "bomb", special(ORANGE, bomb(), blast())
    yield "extra_cards", special(GREEN, powerups.card_fan(), figure("+3", 58), 0.98)
    yield "free_wild", special(RACING_GREEN, glow(60, GOLD.light, 0.7) + place(horseshoe(GOLD), scale=0.92)
                               + sparkle(0, -8, 13), gained())
    yield "reveal", special(TEAL, place(eye(), 0, 4),
                            mini_face("club", -31, -12) + mini_face("diamond", 31, 12) + mini_face("heart", 0, 0))
    yield "shake", special(PURPLE, lamp(), mini_back(-31, 4, -12) + mini_back(31, 4, 12)
                           + contoured(GOLD.base, 4, mini_face("heart", 0, 0, **edge(GOLD.light, 2))))
    yield "streak_doubler", special(PINK, figure("×2", 84, GOLD.light, PINK.edge),
                                    place(coin_heap((5, 4, 3, 1)), 0, 16, 1.15))
    yield "free_sprint", special(RED, powerups.sprint(), gained(), 1.04)
    for number in range(2, 10):
        shoe = horseshoe(SILVER) + place(figure(str(number), 54, WHITE), 0, -3)
        yield f"horseshoe_{number}", special(STEEL, shoe, gained(), 1.02)
