"""The animal itself: legs, trunk, neck and head, with the coat's markings."""

import random

from lib.colours import GOLD, WHITE
from lib.curves import between, heading, limb, smooth, trace, xy
from lib.draw import blurred, circle, clipped, contoured, edge, ellipse, group, line, mix, modelled, path, place
from lib.horse.gait import FORE_BONES, HIND_BONES, HIP, SHOULDER

MARKING = "#fbf6ec"
# Clockwise, like the neck: outlines that wind against each other cancel where they overlap in a clip.
TRUNK = (208 + 103j, 244 + 122j, 251 + 148j, 240 + 168j, 216 + 177j, 190 + 178j, 162 + 172j, 138 + 163j, 112 + 159j,
         92 + 149j, 86 + 128j, 99 + 110j, 122 + 103j, 146 + 108j, 168 + 113j, 190 + 109j)
HEAD = ("M-4 3C-1 -3 8 -4 18 -3.5C30 -2.5 44 1 56 2C63 2 67 6 67 11C67.5 15 66 18 62.5 18.5C62 22 57 23.5 53 22"
        "C50 20.5 47 20 43 21C38 22.5 35 24 32 26C27 33 14 35 7 29C1 24 -5 12 -4 3Z")
EAR = "M4 4C-3 6 -10 0 -13 -12C-4 -11 4 -6 6 0Z"


def fore_outline(shoulder, elbow, knee, fetlock, coronet):
    return limb((shoulder, 15), (between(shoulder, elbow, 0.6), 16, 14), (between(elbow, knee, 0.12), 12.5, 10.5),
                (between(elbow, knee, 0.45), 8.6, 7.6), (between(elbow, knee, 0.82), 5.2), (knee, 6.4, 5.6),
                *_lower_leg(knee, fetlock, coronet, 3.9))


def hind_outline(hip, stifle, hock, fetlock, coronet):
    return limb((between(hip, stifle, -0.3), 14), (between(hip, stifle, 0.3), 22, 28), (stifle, 11, 27),
                (between(stifle, hock, 0.42), 9, 12.5), (between(stifle, hock, 0.78), 5.6, 7), (hock, 6, 9),
                *_lower_leg(hock, fetlock, coronet, 4.3))


def _lower_leg(top, fetlock, coronet, width):
    return ((between(top, fetlock, 0.26), width, width + 0.3), (between(top, fetlock, 0.72), width - 0.2),
            (fetlock, 4.8, 6), (between(fetlock, coronet, 0.6), 4.2), (coronet, 5.2))


def hoof(pair, leg, fetlock, coronet):
    horn = GOLD.base if "gilding" in pair.finery else "#3a302c"
    angle = 0 if leg.planted else heading(coronet - fetlock) - 68
    return place(path("M-6 1L4.5 -2.5L10 7.4H-5.5Z", horn, **edge(mix(horn, "#000000", 0.5), 1.2)), *xy(coronet),
                 angle=angle)


def leg_markings(pair, upper, middle, fetlock, coronet):
    """Dark points, socks and bandages, drawn wide so that the leg's own outline trims them."""
    def sleeve(start, colour, *rest):
        return line(trace("M{}" + "L{}" * len(rest), start, *rest), colour, 22, stroke_linecap="butt")

    toe = between(fetlock, coronet, 1.5)
    if "points" in pair.markings:
        dark = mix(pair.coat.edge, "#231c1c", 0.5)
        yield blurred(4, sleeve(between(upper, middle, 0.75), dark, middle, fetlock, toe))
    if "patches" in pair.markings:
        yield sleeve(between(upper, middle, 0.6), MARKING, middle, fetlock, toe)
    if "socks" in pair.markings:
        yield sleeve(between(middle, fetlock, 0.45), MARKING, fetlock, toe)
    if "bandages" in pair.finery:
        yield sleeve(between(middle, fetlock, 0.2), pair.silks.base, between(middle, fetlock, 0.92))
        yield sleeve(between(middle, fetlock, 0.3), pair.trim, between(middle, fetlock, 0.4))


def legs(pair, pose, side):
    """The hind and fore leg of one side: 0 is the far one, 1 the near."""
    for root, bones, leg, outline in ((HIP, HIND_BONES, pose.hind[side], hind_outline),
                                      (SHOULDER, FORE_BONES, pose.fore[side], fore_outline)):
        joints = pose.joints(root, bones, leg)
        shape = path(outline(*joints), pair.coat.base)
        yield shape + clipped(shape, *leg_markings(pair, *joints[1:])) + hoof(pair, leg, *joints[3:])


def neck_outline(pose):
    throat, chest = pose.at_head(7 + 27j), pose.at(250 + 150j)
    span = chest - throat
    return trace("M{}C{} {} {}L{}C{} {} {}L{}Z", *pose.crest_curve(), throat, throat + span * (0.3 + 0.12j),
                 throat + span * (0.65 + 0.04j), chest, pose.at(205 + 150j))


def scattered(seed, count, smallest, largest, colour):
    """Spots over the trunk, evenly spread but never in rows."""
    chance, spots = random.Random(seed), []
    while len(spots) < count:
        spot = complex(chance.uniform(86, 250), chance.uniform(100, 178))
        if all(abs(spot - other) > largest * 2.1 for other in spots):
            spots.append(spot)
    return group(*(circle(*xy(spot), chance.uniform(smallest, largest), colour) for spot in spots))


def coat_markings(pair):
    if "patches" in pair.markings:
        yield path("M112 96C104 116 124 120 118 134S128 150 140 150S146 176 160 184L176 180C160 160 168 150 158 136"
                   "S160 112 150 96Z", MARKING)
        yield path("M206 90C216 112 206 124 216 136S214 160 226 166S240 150 236 138S252 126 244 112S244 90 232 70Z",
                   MARKING)
    if "dapples" in pair.markings:
        yield blurred(0.7, scattered(5, 110, 2.2, 3.8, WHITE), opacity=0.55)
    if "spots" in pair.markings:
        yield scattered(6, 70, 1.6, 4.4, "#4a382e")


def muscles(pair, pose):
    """Soft light on the big masses, and the creases between them."""
    _, stifle, hock, *_ = pose.joints(HIP, HIND_BONES, pose.hind[1])
    _, elbow, *_ = pose.joints(SHOULDER, FORE_BONES, pose.fore[1])
    neck = [pose.crest(0.35) + 6 + 16j, pose.crest(0.6) + 6 + 13j, pose.crest(0.85) + 1 + 12j]
    lights = blurred(4, pose.on_body(ellipse(115, 124, 21, 12, pair.coat.light),
                                     ellipse(230, 134, 8, 14, pair.coat.light),
                                     ellipse(172, 140, 26, 9, pair.coat.light)),
                     line(smooth(neck), pair.coat.light, 9), opacity=0.8)
    creases = ((pose.at(139 + 120j), between(pose.at(146 + 140j), stifle + 12, 0.3), stifle + 11 + 1j),
               (pose.at(211 + 122j), between(pose.at(208 + 146j), elbow - 10, 0.3), elbow - 11 + 3j),
               (pose.at(224 + 108j), pose.at(238 + 124j), pose.at(246 + 144j)),
               (pose.at(98 + 132j), between(pose.at(99 + 150j), stifle - 16, 0.4), between(stifle, hock, 0.4) - 3),
               (pose.at_head(2 + 26j), between(pose.at_head(2 + 26j), pose.at(246 + 130j), 0.5) - 4,
                pose.at(245 + 128j)))
    return lights, group(*(path(limb((start, 0.1), (middle, 1.5), (end, 0.1)), pair.coat.dark)
                           for start, middle, end in creases), opacity=0.7)


def head(pair):
    coat = pair.coat
    face = [blurred(3, ellipse(63, 13, 11, 13, mix(coat.edge, "#4a3c3c", 0.5)), opacity=0.7),
            blurred(2.5, ellipse(18, 17, 9, 7, coat.light), opacity=0.6)]
    if "blaze" in pair.markings:
        face.append(path("M9 -6L12 0Q20 3 30 2.5Q46 5 58 6L68 9V-6Z", MARKING))
    if "star" in pair.markings:
        face.append(path("M10 -5L19 2L31 -3Z", MARKING))
    return group(path(HEAD, coat.base), clipped(path(HEAD, WHITE), *face),
                 line("M7 28Q3 22 4 16M32 25Q35 19 30 14", coat.dark, 1.5),
                 line("M62.5 18.3Q57 18 52 15.5", coat.edge, 1.2),
                 path("M57 7Q62 5.5 63 10Q62 13 60 11Q60 8.5 57 7Z", "#1d1414"))


def eye():
    return group(path("M15.5 6Q20 2.5 25 8.5Q18.5 11.5 15.5 6Z", "#17100f", **edge("#17100f", 0.8)),
                 circle(19.6, 5.9, 1, WHITE))


def ear(pair, pose, side):
    coat = pair.coat
    shape = path(EAR, coat.base if side else coat.dark, **edge(coat.edge, 1.2))
    inner = path("M2 0Q-5 -2 -9 -9Q-1 -7 2 0Z", coat.edge, opacity=0.6 * side)
    return pose.on_head(place(shape + inner, 3 - 3 * side, 3 * side - 1, 0.9, 22 - 20 * side - 14 * pose.wind))


def far_side(pair, pose):
    return contoured(pair.coat.edge, 1.5, modelled(*legs(pair, pose, 0), shade=pair.coat.edge, depth=14, opacity=0.5))


def hamstring(pose):
    """Fills the back of the thigh, which stretches from the buttock to the gaskin as the leg comes forward."""
    _, stifle, hock, *_ = pose.joints(HIP, HIND_BONES, pose.hind[1])
    buttock, gaskin = pose.at(86.5 + 137j), between(stifle, hock, 0.72) - 5
    return trace("M{}C{} {} {}L{}L{}Z", buttock, between(buttock, gaskin, 0.2) + 14j, between(hock, stifle, 0.8) - 20,
                 gaskin, stifle, pose.at(HIP))


def near_side(pair, pose):
    coat = pair.coat
    trunk = path(smooth([pose.at(point) for point in TRUNK], closed=True), coat.base)
    neck = path(neck_outline(pose), coat.base)
    lights, creases = muscles(pair, pose)
    animal = group(trunk, neck, path(hamstring(pose), coat.base), *legs(pair, pose, 1),
                   clipped(trunk + neck, lights, pose.on_body(*coat_markings(pair))), creases,
                   pose.on_head(head(pair)))
    return contoured(coat.edge, 1.5, modelled(animal, shade=mix(coat.dark, coat.edge, 0.4), depth=6, opacity=0.5))
