"""The prizes at the size that a popup shows them, and the sponsor's cheque."""

import math

from lib import awards, money
from lib.colours import GOLD, RACING_GREEN, SLATE, WHITE
from lib.draw import (centred, circle, clipped, document, edge, gradient, group, line, mirrored, place, rect,
                      shadowed)
from lib.emblems import horse_head, horseshoe, laurel, sparkle, star


def guilloche(y, height, colour):
    """The woven band of fine lines that marks paper as money."""
    def strand(shift):
        return "M" + "L".join(f"{x} {y + height * math.sin(x / 22 + shift):.1f}" for x in range(0, 901, 6))

    return group(*(line(strand(math.tau * index / 5), colour, 1) for index in range(5)))


def cheque():
    """The middle stays clear for the words; all ornament keeps to the border or is a faint watermark."""
    paper = rect(10, 6, 880, 400, gradient("#fffdf4", "#f4f0d8"), 18)
    watermark = group(laurel(42, RACING_GREEN), place(horse_head(RACING_GREEN.base, WHITE), 0, -4, 0.55), opacity=0.06)
    corner = group(circle(0, 0, 21, RACING_GREEN.base, **edge(GOLD.base, 3)), place(horseshoe(GOLD), scale=0.26))
    border = rect(10, 6, 880, 400, "none", 18, **edge(RACING_GREEN.base, 30))
    return document(900, 420, shadowed(paper, blur=3, drop=5),
                    clipped(paper, guilloche(40, 8, "#b9d3b6"), guilloche(372, 8, "#b9d3b6"), border),
                    rect(25, 21, 850, 370, "none", 6, **edge(GOLD.base, 3)), place(watermark, 450, 204, 2.9),
                    place(mirrored(place(corner, 415, 31), place(corner, 415, 381)), 450))


def pictures():
    yield "star", star(GOLD) + sparkle(-9, -16, 8)
    yield "star_empty", star(SLATE)
    yield "trophy", awards.trophy() + sparkle(24, -41, 8)
    yield "purse", money.purse()
    yield "purse_open", money.open_purse()
    yield "gift", awards.gift()
    yield "rosette", awards.rosette()
    yield "club_crest", awards.club_crest()
    for rank in awards.MEDALS:
        yield f"medal_{rank}", awards.medal(rank) + sparkle(-21, -8, 7)


def sprites():
    yield "cheque", cheque()
    for name, picture in pictures():
        yield name, centred(320, shadowed(picture, blur=1, drop=1.5), scale=3.04)
