"""Puts horse, tack and jockey together, from the back to the front."""

from lib.draw import group
from lib.horse import body, hair, tack
from lib.horse.jockey import jockey


def _horse(pair, pose):
    yield hair.tail(pair, pose)
    yield body.far_side(pair, pose)
    yield body.ear(pair, pose, 0)
    yield body.near_side(pair, pose)
    if "blinkers" in pair.finery:
        yield pose.on_head(tack.blinkers(pair))
    yield hair.mane(pair, pose)
    yield pose.on_head(body.eye(), *tack.bridle(pair))
    yield tack.plume(pair, pose) if "plume" in pair.finery else hair.forelock(pair, pose)
    yield body.ear(pair, pose, 1)


def _riding_gear(pair, pose):
    yield pose.on_body(*tack.saddle(pair))
    if "breastplate" in pair.finery:
        yield pose.on_body(tack.breastplate(pair))
    if "garland" in pair.finery:
        yield tack.garland(pair, pose)
    yield tack.reins(pair, pose)


def unridden(pair, pose):
    return group(*_horse(pair, pose))


def ridden(pair, pose):
    return group(*_horse(pair, pose), *_riding_gear(pair, pose), jockey(pair, pose.seat))
