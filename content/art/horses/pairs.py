"""Each pair's standing and galloping frames, in an atlas of its own, and the ten badges."""

from lib.colours import BRONZE, GOLD, SILVER, WHITE
from lib.draw import centred, circle, clipped, document, edge, mix, place, radial, shadowed
from lib.emblems import rays
from lib.horse.gait import GALLOP, GROUND, PORTRAIT, STAND
from lib.horse.pair import ridden
from lib.horse.stable import PAIRS

FIT = 0.97
RIMS = (BRONZE,) * 3 + (SILVER,) * 3 + (GOLD,) * 4


def frame(pair, pose):
    """Shrunk a little towards the ground, so that the longest stride fits."""
    return document(360, 280, place(ridden(pair, pose), 10, GROUND * (1 - FIT), FIT))


def badge(pair, rim):
    window = circle(0, 0, 68, radial(mix(pair.silks.light, WHITE, 0.8), mix(pair.silks.light, WHITE, 0.25)))
    portrait = place(place(ridden(pair, PORTRAIT), -269, -67), scale=1.08)
    return centred(160, shadowed(circle(0, 0, 76, rim.lit(), **edge(rim.edge, 1.5)), blur=1, drop=1.5), window,
                   clipped(window, rays(12, 110, WHITE, 0.6), portrait), circle(0, 0, 68, "none", **edge(rim.edge, 2)))


def sprites():
    for number, (pair, rim) in enumerate(zip(PAIRS, RIMS), start=1):
        yield f"badge{number}", badge(pair, rim)
        yield f"horse{number}/stand", frame(pair, STAND)
        for step, pose in enumerate(GALLOP, start=1):
            yield f"horse{number}/gallop{step}", frame(pair, pose)
