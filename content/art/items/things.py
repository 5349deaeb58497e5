"""The full-colour pictures that stand beside numbers and on buttons."""

from lib import awards, money, powerups
from lib.colours import BLUE, BRONZE, CREAM, GOLD, GREEN, INK, ORANGE, PAPER, PURPLE, RED, SILVER, SLATE, TEAL, WHITE
from lib.draw import centred, circle, edge, group, line, mirrored, path, place, rect, shadowed, star_outline
from lib.emblems import HORSESHOE, badge, coin, glow, horseshoe, rays, sparkle, star
from lib.glyphs import glyph


def padlock():
    shackle = "M-20 -4V-20A20 20 0 0 1 20 -20V-4"
    return group(line(shackle, SILVER.edge, 14), line(shackle, SILVER.base, 9),
                 rect(-35, -9, 70, 54, GOLD.lit(), 9, **edge(GOLD.edge, 2.6)),
                 line("M-27 -3H27", WHITE, 2.4, opacity=0.6), circle(0, 13, 8, GOLD.edge),
                 line("M0 15V30", GOLD.edge, 7))


def no_ads():
    screen = rect(-31, -23, 62, 46, BLUE.lit(), 7, **edge(BLUE.edge, 2)) + place(glyph("play", CREAM), scale=0.42)
    ban = "M0 -42A42 42 0 1 0 0.1 -42M-29 -29L29 29"
    return group(circle(0, 0, 42, CREAM), screen, line(ban, RED.edge, 11), line(ban, RED.base, 7.5))


def leaderboard():
    steps = ((-46, 12, SILVER), (15, 22, BRONZE), (-16, -4, GOLD))
    return group(*(rect(x, y, 31, 45 - y, metal.lit(), 3, **edge(metal.edge, 2.2)) for x, y, metal in steps),
                 place(star(GOLD), 0, -28, 0.44))


def calendar():
    days = (rect(-31 + 16.5 * column, -7 + 16 * row, 12, 11, PAPER.dark, 2) for row in range(3) for column in range(4))
    return group(rect(-41, -38, 82, 83, WHITE, 9, **edge(RED.edge, 2.2)),
                 path("M-41 -15V-29Q-41 -38 -32 -38H32Q41 -38 41 -29V-15Z", RED.lit(), **edge(RED.edge, 2.2)),
                 mirrored(rect(16, -47, 9, 21, SILVER.rounded(), 4.5, **edge(SILVER.edge, 1.8))), *days,
                 place(glyph("check", GREEN.base), 2, 14, 0.62))


def offer(seal, picture):
    return group(path(star_outline(14, 47, 40), seal.lit(), **edge(seal.edge, 2.4)),
                 circle(0, 0, 35, "none", **edge(CREAM, 1.6), opacity=0.7), place(picture, scale=0.62))


def pictures():
    yield from {
        "coin": coin(), "star": star(GOLD), "star_empty": star(SLATE), "trophy": awards.trophy(),
        "horseshoe_gold": horseshoe(GOLD), "horseshoe_silver": horseshoe(SILVER),
        "horseshoe_empty": path(HORSESHOE, SLATE.dark, fill_opacity=0.55, **edge(SILVER.dark, 2.4)),
        "sprint": powerups.sprint_token(), "sprint_emblem": powerups.sprint(),
        "rewind": powerups.rewind(), "more_cards": powerups.more_cards(),
        "gift": awards.gift(), "stopwatch": powerups.stopwatch(), "no_ads": no_ads(),
        "check": badge(GREEN, glyph("check", CREAM)), "cross": badge(RED, glyph("close", CREAM)), "lock": padlock(),
        "achievement": awards.rosette(PURPLE, star(GOLD)), "leaderboard": leaderboard(), "calendar": calendar(),
        "club": awards.club_crest(), "cheque_small": money.small_cheque(), "purse_small": money.purse(),
        "offer_starter": offer(BLUE, money.purse(GREEN)), "offer_holiday": offer(RED, awards.gift(GREEN)),
        "offer_weekend": offer(TEAL, money.chest(ORANGE)),
    }.items()
    for rank in awards.MEDALS:
        yield f"medal_{rank}", awards.medal(rank)


def sprites():
    for name, picture in pictures():
        yield name, centred(128, shadowed(picture, blur=1, drop=1.5, colour=INK), scale=1.22)
    yield "club_glow", centred(128, glow(52, GOLD.light), rays(12, 52, GOLD.light, 1),
                               place(awards.club_crest(), scale=0.92), sparkle(36, -30, 10), sparkle(-37, -22, 7),
                               scale=1.22)
