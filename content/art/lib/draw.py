"""A small SVG vocabulary. Shapes are strings; gradients, clips and filters follow them into the document."""

import hashlib
import math
import re

_definitions = {}


def _format(value):
    return f"{value:.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def tag(name, *children, **attributes):
    """Any element. stroke_width becomes stroke-width, in_ becomes in, and None is left out."""
    written = "".join(f' {key.rstrip("_").replace("_", "-")}="{_format(value)}"'
                      for key, value in attributes.items() if value is not None)
    return f"<{name}{written}>{''.join(children)}</{name}>"


def define(name, *children, **attributes):
    """Registers a definition under an id made from its content and returns the reference to it."""
    key = "d" + hashlib.sha1(tag(name, *children, **attributes).encode()).hexdigest()[:10]
    _definitions[key] = tag(name, *children, id=key, **attributes)
    return f"url(#{key})"


def _definitions_for(markup):
    found = {}
    for key in dict.fromkeys(re.findall(r"url\(#(\w+)\)", markup)):
        found |= _definitions_for(_definitions[key]) | {key: _definitions[key]}
    return found


def document(width, height, *shapes, borders=None):
    """A whole sprite; borders (left, top, right, bottom) make it nine-slice."""
    body = "".join(shapes)
    return tag("svg", tag("defs", *_definitions_for(body).values()), body, xmlns="http://www.w3.org/2000/svg",
               width=width, height=height, viewBox=f"0 0 {width} {height}", stroke_linejoin="round",
               stroke_linecap="round", data_slice=borders and " ".join(map(str, borders)))


def centred(size, *shapes, scale=1.0):
    """A square sprite of shapes that were drawn around the origin."""
    return document(size, size, place(group(*shapes), size / 2, size / 2, scale))


# Shapes

def path(outline, fill, **style):
    return tag("path", d=outline, fill=fill, **style)


def line(outline, colour, width, **style):
    return path(outline, "none", **edge(colour, width), **style)


def circle(x, y, radius, fill, **style):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, radius_x, radius_y, fill, **style):
    return tag("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def rect(x, y, width, height, fill, radius=0, **style):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def lettering(words, x, y, size, fill, anchor="middle", font="Roboto Slab", **style):
    return tag("text", words, x=x, y=y, font_size=size, fill=fill, text_anchor=anchor, font_family=font,
               font_weight="bold", **style)


def edge(colour, width):
    """The style of an outline: path(outline, fill, **edge(INK, 2))."""
    return {"stroke": colour, "stroke_width": width}


# Arranging

def group(*shapes, **style):
    return tag("g", *shapes, **style)


def place(shape, x=0, y=0, scale=1.0, angle=0):
    """Scales (by a number or an x, y pair), turns clockwise and moves."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    return group(shape, transform=f"translate({x:.2f} {y:.2f}) rotate({angle:.2f}) scale({scale_x:.4f} {scale_y:.4f})")


def mirrored(*shapes):
    """The shapes and their reflection in x = 0."""
    return group(*shapes, place(group(*shapes), scale=(-1, 1)))


def around(count, *shapes):
    """Copies of the shapes, turned evenly about the origin."""
    return group(*(place(group(*shapes), angle=360 * index / count) for index in range(count)))


def clipped(window, *shapes):
    """The shapes, seen only through the window: one or more plain shapes, not a group."""
    return group(*shapes, clip_path=define("clipPath", window))


# Outlines

def polar(radius, degrees):
    """The point at that distance from the origin, clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def polygon(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def star_outline(points, outer, inner):
    return polygon(polar(inner if index % 2 else outer, 180 * index / points) for index in range(2 * points))


def symmetric(half):
    """Closes half an outline (absolute M, L, Q and C, from x = 0 back to x = 0) with its reflection."""
    segments = [(command, re.findall(r"(-?[\d.]+)[ ,]+(-?[\d.]+)", numbers))
                for command, numbers in re.findall(r"([MLQC])([^MLQC]*)", half)]
    way_back = ""
    for (_, before), (command, points) in zip(segments, segments[1:]):
        reflected = (f"{-float(x):g} {y}" for x, y in [*reversed(points[:-1]), before[-1]])
        way_back = command + " ".join(reflected) + way_back
    return half + way_back + "Z"


# Paints

def _stops(stops):
    """Each stop is a colour (spread evenly), (offset, colour) or (offset, colour, opacity)."""
    for index, stop in enumerate(stops):
        offset, colour, *opacity = stop if isinstance(stop, tuple) else (index / (len(stops) - 1), stop)
        yield tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def gradient(*stops, towards=(0, 1)):
    """A linear gradient across the shape's own bounds, from the top unless told otherwise."""
    return define("linearGradient", *_stops(stops), x2=towards[0], y2=towards[1])


def gradient_between(top, bottom, *stops):
    """A vertical gradient between two heights, so that several shapes can share it without a seam."""
    return define("linearGradient", *_stops(stops), gradientUnits="userSpaceOnUse", x1=0, x2=0, y1=top, y2=bottom)


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", *_stops(stops), cx=centre[0], cy=centre[1], r=radius)


def mix(colour, other, amount):
    channels = ((int(colour[at:at + 2], 16), int(other[at:at + 2], 16)) for at in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in channels)


# Effects

def _filtered(shapes, *steps, **style):
    effect = define("filter", *steps, x="-40%", y="-40%", width="180%", height="180%",
                    color_interpolation_filters="sRGB")
    return group(*shapes, filter=effect, **style)


def _underlay(colour, opacity):
    """Filter steps that paint the previous step's coverage in one colour and put the picture over it."""
    return (tag("feOffset", result="coverage"), tag("feFlood", flood_color=colour, flood_opacity=opacity),
            tag("feComposite", in2="coverage", operator="in"),
            tag("feMerge", tag("feMergeNode"), tag("feMergeNode", in_="SourceGraphic")))


def blurred(amount, *shapes, **style):
    return _filtered(shapes, tag("feGaussianBlur", stdDeviation=amount), **style)


def shadowed(*shapes, blur=1.5, drop=2, opacity=0.35, colour="#14202a"):
    return _filtered(shapes, tag("feGaussianBlur", in_="SourceAlpha", stdDeviation=blur), tag("feOffset", dy=drop),
                     *_underlay(colour, opacity))


def contoured(colour, width, *shapes):
    """One rounded outline around the silhouette of all the shapes together."""
    threshold = tag("feComponentTransfer", tag("feFuncA", type="linear", slope=9, intercept=-0.5))
    return _filtered(shapes, tag("feGaussianBlur", in_="SourceAlpha", stdDeviation=width * 0.8), threshold,
                     *_underlay(colour, 1))


def modelled(*shapes, shade, depth, opacity):
    """Rounds a silhouette by shading it inwards from its lower edges."""
    return _filtered(shapes, tag("feGaussianBlur", in_="SourceAlpha", stdDeviation=depth / 3),
                     tag("feOffset", dx=depth / 8, dy=-depth, result="lit"),
                     tag("feFlood", flood_color=shade, flood_opacity=opacity),
                     tag("feComposite", in2="lit", operator="out"),
                     tag("feComposite", in2="SourceGraphic", operator="atop"))
