"""Mane, forelock and tail, which hang at rest and stream in the gallop."""

import math

from lib.curves import between, limb, turn
from lib.draw import contoured, group, path


def lock(root, start_angle, end_angle, length, width, wave=0.0, phase=0.0):
    """A tapering strand that bends from one heading to another, with a ripple running down it."""
    profile = (0.45, 0.8, 1, 0.95, 0.75, 0.45, 0.02)
    point, stations = root, []
    for step, fullness in enumerate(profile):
        stations.append((point, width * fullness))
        along = step / (len(profile) - 1)
        angle = between(start_angle, end_angle, along ** 0.6) + wave * along ** 0.5 * math.sin(phase - along * 5)
        point += turn(angle) * length / (len(profile) - 1)
    return limb(*stations)


def tresses(hair, locks):
    """Locks of hair, each with a narrower streak of light in it."""
    masses = (path(lock(*shape), hair.dark if index % 2 else hair.base) for index, shape in enumerate(locks))
    streaks = (path(lock(root, start, end, length * 0.8, width * 0.22, *ripple), hair.light, opacity=0.7)
               for root, start, end, length, width, *ripple in locks[::2])
    return contoured(hair.edge, 1.2, *masses, group(*streaks))


def tail(pair, pose):
    start, end = between(185, 200, pose.wind), between(82, 168, pose.wind)
    strands = ((14, 0.78), (-15, 0.74), (7, 0.95), (-8, 0.9), (0, 1))
    spread, length = between(0.6, 1.2, pose.wind), between(112, 86, pose.wind)
    return tresses(pair.hair, [(pose.at(100 + 113j), start + fan * spread / 2, end + fan * spread, length * share, 6.5,
                                between(6, 22, pose.wind), pose.phase + fan / 14) for fan, share in strands])


def mane(pair, pose):
    count, locks = 13, []
    for index in range(count):
        along = between(0.16, 0.97, index / (count - 1))
        length = 17 + 12 * math.sin(math.pi * along) + 3 * (index % 3)
        flutter = 9 * math.sin(pose.phase + index * 0.9)
        locks.append((pose.crest(along) + 2 * pose.wind * 1j, between(165, 222, pose.wind),
                      between(95, 186 + flutter, pose.wind), length, 4.4, 14, pose.phase + index))
    return tresses(pair.hair, locks)


def forelock(pair, pose):
    start, end = between(10, -40, pose.wind), between(70, -150, pose.wind)
    return tresses(pair.hair, [(pose.at_head(3 - 2j), start + fan, end + fan, 19 - 5 * pose.wind, 3)
                               for fan in (18, 0)])
