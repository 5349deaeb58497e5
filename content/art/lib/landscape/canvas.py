"""A small SVG canvas for things that stand on the ground: y points up and the origin is the middle of the foot."""
import random
import re
from contextlib import contextmanager

FOOT = 20  # Room under the ground line, for shadows. Stage.cpp stands sprites by the same figure.

CREAM, WHITE, GOLD, RED, BLUE, GREEN, INK = "#fbf4e2", "#fffdf6", "#f2b632", "#c8322b", "#1f4f86", "#14523c", "#22303c"
SLATE, TILE, BRICK, STONE, SAND, TIMBER = "#566a86", "#d2643c", "#b9563f", "#c9bfa9", "#efd3a0", "#7a4f33"
LEAF, WATER, COPPER = "#4c9a48", "#58b4d6", "#58a896"
SHADOW = "#1c204038"
GLASS = "#34496b"  # Whatever is filled with this lights up after dark.


def mix(a, b, amount):
    channels = (round(int(a[i:i + 2], 16) * (1 - amount) + int(b[i:i + 2], 16) * amount) for i in (1, 3, 5))
    return "#" + "".join(f"{channel:02x}" for channel in channels)


def shade(colour, amount=0.27):
    return mix(colour, "#2a2b5c", amount)


def sunlit(colour, amount=0.25):
    return mix(colour, "#fff3b8", amount)


def spread(first, last, count):
    """`count` evenly spaced values, both ends included."""
    if count == 1:
        return [(first + last) / 2]
    return [first + (last - first) * i / (count - 1) for i in range(count)]


def outline(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


class Canvas:
    def __init__(self, width, height, seed=1):
        self.width, self.height = width, height
        self.random = random.Random(seed)
        self._defs, self._body = [], []

    def between(self, low, high):
        return self.random.uniform(low, high)

    def path(self, d, fill):
        self._body.append(f'<path d="{d}" fill="{fill}" fill-rule="evenodd"/>')

    def poly(self, fill, *xy):
        self.path(outline(zip(xy[::2], xy[1::2])), fill)

    def rect(self, x, y, w, h, fill, r=0):
        self._body.append(f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r}" fill="{fill}"/>')

    def oval(self, x, y, rx, ry, fill):
        self._body.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}"/>')

    def disc(self, x, y, r, fill):
        self.oval(x, y, r, r, fill)

    def stroke(self, d, colour, width, dash=None):
        dashes = f' stroke-dasharray="{dash}"' if dash else ""
        self._body.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
                          f'stroke-linecap="round" stroke-linejoin="round"{dashes}/>')

    def line(self, colour, width, *xy):
        self.stroke(outline(zip(xy[::2], xy[1::2]))[:-1], colour, width)

    def ring(self, x, y, r, colour, width):
        self.stroke(f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0", colour, width)

    def shadow(self, x, half_width, depth=11):
        self.oval(x + half_width * 0.1, -1, half_width, depth, SHADOW)

    def _gradient(self, tag, attributes, stops):
        name = f"d{len(self._defs)}"
        inner = "".join(f'<stop offset="{at}" stop-color="{colour}"/>' for at, colour in stops)
        self._defs.append(f'<{tag} id="{name}" {attributes}>{inner}</{tag}>')
        return f"url(#{name})"

    def fade(self, *colours):
        """A fill that runs through `colours` from top to bottom."""
        return self._gradient("linearGradient", 'x2="0" y1="1" y2="0"', zip(spread(0, 1, len(colours)), colours))

    def halo(self, *colours):
        """A fill that runs through `colours` from the middle outwards."""
        return self._gradient("radialGradient", "", zip(spread(0, 1, len(colours)), colours))

    def rounded(self, colour):
        """A fill in upright bands of light and shade, which makes a shape read as a cylinder."""
        bright, half, dark = sunlit(colour, 0.18), shade(colour, 0.12), shade(colour)
        return self._gradient("linearGradient", "", [(0.3, bright), (0.3, colour), (0.58, colour), (0.58, half),
                                                     (0.76, half), (0.76, dark)])

    @contextmanager
    def _group(self, attributes):
        self._body.append(f"<g {attributes}>")
        yield
        self._body.append("</g>")

    def at(self, x, y=0, scale=1, flip=False, angle=0):
        across = -scale if flip else scale
        return self._group(f'transform="translate({x:.1f} {y:.1f}) rotate({angle:.1f}) scale({across} {scale})"')

    def inside(self, d):
        name = f"d{len(self._defs)}"
        self._defs.append(f'<clipPath id="{name}"><path d="{d}" clip-rule="evenodd"/></clipPath>')
        return self._group(f'clip-path="url(#{name})"')

    def put(self, draw, x, y=0, scale=1, flip=False, **options):
        with self.at(x, y, scale, flip):
            draw(self, **options)

    def _document(self, body):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}">'
                f'<defs>{"".join(self._defs)}</defs>{body}</svg>')

    def _upright(self):
        return f'<g transform="translate({self.width / 2} {self.height - FOOT}) scale(1 -1)">{"".join(self._body)}</g>'

    def svg(self):
        return self._document(self._upright())

    def has_glass(self):
        return any(GLASS in shape for shape in self._body)

    def lights_svg(self):
        """The glass alone, glowing: laid over the picture itself after dark."""
        def stencil(match):
            paint = match[2]
            clear = paint == "none" or (paint.startswith("#") and len(paint) == 9)
            return f'{match[1]}="{"#fff" if paint == GLASS else "none" if clear else "#000"}"'

        mask = re.sub(r'(fill|stroke)="([^"]+)"', stencil, self._upright())
        panes = '<rect width="100%" height="100%" fill="#ffdf85" mask="url(#panes)"/>'
        return self._document(f'<mask id="panes">{mask}</mask><filter id="bloom"><feGaussianBlur stdDeviation="6"/>'
                              f'</filter><g filter="url(#bloom)">{panes}</g>{panes}')


def drawn(draw, width, height):
    canvas = Canvas(width, height)
    draw(canvas)
    return canvas


def landmark_sprites(*drawings):
    """Each landmark has an atlas of its own, and its lights another, which only the night loads."""
    for draw in drawings:
        canvas = drawn(draw, 700, 520)
        yield f"landmark_{draw.__name__}/picture", canvas.svg()
        if canvas.has_glass():
            yield f"lit_landmark_{draw.__name__}/picture", canvas.lights_svg()
