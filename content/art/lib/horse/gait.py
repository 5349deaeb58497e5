"""The skeleton and its poses, in the 360 x 280 space of a horse sprite, facing right."""

import math
from dataclasses import dataclass, replace
from typing import NamedTuple

from lib.curves import bezier, turn, xy
from lib.draw import group, place

GROUND = 268
CENTRE = 170 + 140j
HOOF_HEIGHT = 8
SHOULDER, FORE_BONES = 229 + 136j, (37, 47, 31, 11)  # upper arm, forearm, cannon, pastern
HIP, HIND_BONES = 113 + 130j, (39, 52, 39, 11)  # thigh, gaskin, cannon, pastern


class Leg(NamedTuple):
    """The angle of each bone from straight down, forward being positive."""
    angles: tuple
    planted: bool = False


class Seat(NamedTuple):
    """The jockey's joints, and how far the face is tipped down."""
    ankle: complex
    knee: complex
    hip: complex
    shoulder: complex
    elbow: complex
    hand: complex
    head: complex
    nod: float


@dataclass(frozen=True)
class Pose:
    fore: tuple  # far leg, near leg
    hind: tuple
    seat: Seat
    poll: complex
    head_angle: float
    pitch: float = 0
    drop: float = 0
    wind: float = 0  # 0 lets mane and tail hang, 1 streams them
    phase: float = 0  # of the stride, in radians

    def at(self, point):
        """Where a point of the standing body is in this pose."""
        return (point - CENTRE) * turn(self.pitch) + CENTRE + self.drop * 1j

    def on_body(self, *shapes):
        return place(group(*shapes), *xy(self.at(0)), angle=self.pitch)

    def at_head(self, point):
        """Where a point of the head is: its x runs from the poll down the face, its y towards the jaw."""
        return self.poll + point * turn(self.head_angle)

    def on_head(self, *shapes):
        return place(group(*shapes), *xy(self.poll), angle=self.head_angle)

    def crest_curve(self):
        withers, poll = self.at(196 + 106j), self.at_head(2 - 1j)
        span = poll - withers
        return withers, withers + span * (0.3 + 0.04j), poll - span * (0.42 + (0.24 - 0.1 * self.wind) * 1j), poll

    def crest(self, amount):
        """A point on the top line of the neck, from the withers (0) to the poll (1)."""
        return bezier(*self.crest_curve(), amount)

    def joints(self, root, bones, leg):
        """The leg's joints from the top down. A planted leg gives a little so that its hoof meets the ground."""
        points = [self.at(root)]
        for length, angle in zip(bones, leg.angles):
            points.append(points[-1] + length * 1j * turn(-angle))
        if not leg.planted:
            return points
        top = points[0].imag
        stretch = (GROUND - HOOF_HEIGHT - top) / (points[-1].imag - top)
        return [complex(point.real, top + (point.imag - top) * stretch) for point in points]


UPRIGHT = Seat(197 + 139j, 207 + 112j, 178 + 99j, 184 + 60j, 192 + 83j, 214 + 88j, 188 + 41j, 0)
CROUCHED = Seat(190 + 124j, 207 + 99j, 171 + 77j, 211 + 62j, 212 + 84j, 235 + 85j, 228 + 52j, 10)

STAND = Pose(fore=(Leg((-2, 8, 7, 32), True), Leg((-14, -3, -3, 28), True)),
             hind=(Leg((36, -17, 9, 34), True), Leg((20, -33, -2, 28), True)),
             seat=UPRIGHT, poll=280 + 51j, head_angle=50)

# Both heads close together, to fit a round frame.
PORTRAIT = replace(STAND, seat=Seat(197 + 139j, 217 + 112j, 200 + 96j, 228 + 57j, 228 + 82j, 246 + 90j, 237 + 39j, 0))

# One stride of the near legs. The far legs run one frame ahead, which gives the four beats of a gallop: far hind,
# near hind, far fore, near fore, and then all four gathered in the air.
FORE_STRIDE = (Leg((-32, -20, -88, -140)), Leg((-12, 28, -68, -130)), Leg((10, 70, -22, -85)), Leg((22, 76, 38, 5)),
               Leg((20, 57, 58, 62)), Leg((2, 22, 22, 52), True), Leg((-24, -14, -14, 32), True),
               Leg((-42, -42, -50, -70)))
HIND_STRIDE = (Leg((66, -16, 56, 10)), Leg((60, 10, 50, 60)), Leg((46, -12, 24, 52), True),
               Leg((12, -42, -12, 28), True), Leg((-14, -58, -44, -55)), Leg((-18, -72, -56, -110)),
               Leg((10, -78, -26, -100)), Leg((46, -56, 20, -50)))
BODY_DROP = (-2, 2, 6, 8, 8, 6, 3, 0)


def gallop(frame):
    phase = math.tau * frame / len(BODY_DROP)
    rocking = -math.sin(phase + 0.35)  # 1 when the weight is on the forehand and the neck reaches out
    pitch, drop = 4.5 * rocking, BODY_DROP[frame]
    far = (frame + 1) % len(BODY_DROP)
    body = replace(STAND, fore=(FORE_STRIDE[far], FORE_STRIDE[frame]), hind=(HIND_STRIDE[far], HIND_STRIDE[frame]),
                   poll=complex(290 + 4 * rocking, 78 + drop + 9 * rocking), head_angle=38 - 4 * rocking,
                   pitch=pitch, drop=drop, wind=1, phase=phase)
    float_by = complex(2 * rocking, drop * 0.5)  # The knees soak up most of the movement.
    reach = complex(5 * rocking, drop + 5 * rocking)
    seat = CROUCHED._replace(ankle=body.at(CROUCHED.ankle), knee=body.at(CROUCHED.knee), hip=CROUCHED.hip + float_by,
                             shoulder=CROUCHED.shoulder + float_by + 2j * rocking, elbow=CROUCHED.elbow + reach * 0.8,
                             hand=CROUCHED.hand + reach, head=CROUCHED.head + float_by + 2j * rocking)
    return replace(body, seat=seat)


GALLOP = [gallop(frame) for frame in range(len(BODY_DROP))]
