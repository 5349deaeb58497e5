"""White particles for the game to tint, and the spinning coin."""

import math

from lib.colours import GOLD, WHITE
from lib.draw import (blurred, centred, circle, document, edge, ellipse, gradient, group, path, place, radial, rect,
                      star_outline)
from lib.emblems import coin, glow, sparkle

SPIN_FRAMES = 6


def spinning_coin(degrees):
    """The coin turned about its upright axis; half a turn brings the other, identical face round."""
    width = math.cos(math.radians(degrees))
    thickness = 6 * math.sin(math.radians(degrees))
    side = math.copysign(thickness, width)
    rim = edge(GOLD.edge, 2.6)
    face = place(coin(), side, 0, (abs(width), 1)) if abs(width) > 0.1 else ""
    return group(ellipse(-side, 0, 46 * abs(width), 46, GOLD.dark, **rim),
                 rect(-thickness, -46, 2 * thickness, 92, GOLD.dark if face else GOLD.lit(), **({} if face else rim)),
                 face)


def sprites():
    yield "spark", centred(48, glow(16, opacity=0.8), sparkle(0, 0, 23))
    yield "star", centred(48, place(path(star_outline(5, 21, 10), WHITE, **edge(WHITE, 3)), 0, 2))
    yield "dot", centred(48, circle(0, 0, 23, radial((0.6, WHITE, 1), (1, WHITE, 0))))
    yield "confetti", centred(48, path("M-16 -14Q0 -6 12 -18L18 10Q4 22 -10 14Z", gradient(WHITE, "#e2e2e2")))
    yield "puff", centred(48, blurred(1.5, *(circle(x, y, radius, WHITE) for x, y, radius in (
        (-9, 4, 11), (9, 5, 11), (-4, -8, 11), (8, -6, 9), (0, 9, 10)))))
    yield "streak", document(96, 16, path("M1 8L87 2A6 6 0 0 1 87 14Z",
                                          gradient((0, WHITE, 0), (0.8, WHITE, 1), towards=(1, 0))))
    yield "ring", centred(128, circle(0, 0, 63, radial((0.68, WHITE, 0), (0.88, WHITE, 0.6), (0.93, WHITE, 1),
                                                       (1, WHITE, 0))))
    for frame in range(SPIN_FRAMES):
        yield f"coin{frame + 1}", centred(64, spinning_coin(180 * frame / SPIN_FRAMES), scale=0.65)
