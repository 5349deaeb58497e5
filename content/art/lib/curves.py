"""Smooth outlines through points. A point is a complex number, x + yj, which makes moving and turning it short."""

import cmath
import math


def turn(degrees):
    """Multiplying by this turns a point clockwise on the page."""
    return cmath.rect(1, math.radians(degrees))


def heading(vector):
    return math.degrees(cmath.phase(vector))


def between(start, end, amount):
    return start + (end - start) * amount


def xy(point):
    return point.real, point.imag


def trace(pattern, *points):
    """Path data from a pattern such as "M{}Q{} {}"."""
    return pattern.format(*(f"{point.real:.2f} {point.imag:.2f}" for point in points))


def smooth(points, closed=False):
    """A Catmull-Rom curve through the points."""
    ring = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    outline = trace("M{}", points[0])
    for before, start, end, after in zip(ring, ring[1:], ring[2:], ring[3:]):
        reach = abs(end - start) / 3
        outline += trace("C{} {} {}", start + _direction(end - before) * reach, end - _direction(after - start) * reach,
                         end)
    return outline + ("Z" if closed else "")


def limb(*stations):
    """The outline round a spine of (point, width to the left, width to the right) stations; one width serves both."""
    spine = [station[0] for station in stations]
    left, right = [], []
    for index, (point, *widths) in enumerate(stations):
        along = _direction(point - spine[max(index - 1, 0)]) + _direction(spine[min(index + 1, len(spine) - 1)] - point)
        across = _direction(along) * -1j
        left.append(point + across * widths[0])
        right.append(point - across * widths[-1])
    return smooth(left + right[::-1], closed=True)


def bezier(start, first, second, end, amount):
    rest = 1 - amount
    return rest ** 3 * start + 3 * rest ** 2 * amount * first + 3 * rest * amount ** 2 * second + amount ** 3 * end


def _direction(vector):
    return vector / abs(vector) if vector else 0j
