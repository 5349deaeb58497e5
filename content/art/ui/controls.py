"""Buttons, switches and pointers."""

from lib.colours import BLUE, CREAM, GOLD, GREEN, PAPER, RED, SILVER, WHITE
from lib.draw import centred, circle, document, edge, gradient, group, line, path, place, rect, shadowed, symmetric
from lib.emblems import badge, glow, rays
from lib.glyphs import glyph

BUTTONS = {"green": GREEN, "red": RED, "blue": BLUE, "gold": GOLD, "cream": PAPER}


def button_face(material):
    """The light stays above the label: cream words keep 4.5:1 against the base of green, red and blue."""
    return gradient((0, material.light), (0.22, material.base), (0.6, material.base), (1, material.dark))


def button(material):
    return document(160, 104, shadowed(rect(3, 2, 154, 98, material.edge, 32), blur=1.2, drop=2, opacity=0.3),
                    rect(5.5, 4.5, 149, 88, button_face(material), 29.5),
                    line("M13 28Q17 10 36 10H124Q143 10 147 28", WHITE, 2.5, opacity=0.4), borders=(48,) * 4)


def round_button(material):
    rim = GOLD if material is PAPER else PAPER
    return centred(128, shadowed(circle(0, 0, 60, rim.lit(), **edge(rim.edge, 1)), blur=1.2, drop=2, opacity=0.45),
                   circle(0, 0, 53, button_face(material), **edge(material.edge, 1.5)),
                   line("M-38 -28A47 47 0 0 1 38 -28", WHITE, 2.5, opacity=0.35))


def switch(track, knob_x, mark):
    return document(152, 80, rect(2, 5, 148, 70, track.sunken(), 35, **edge(track.edge, 2.5)),
                    place(glyph(mark, CREAM), 152 - knob_x, 40, 0.42),
                    shadowed(circle(knob_x, 40, 29, PAPER.lit(), **edge(track.edge, 1.5))))


def spinner():
    return centred(112, *(place(circle(0, -42, 4 + index * 0.6, GOLD.base, opacity=0.25 + index / 12,
                                       **edge(GOLD.edge, 1)), angle=36 * index) for index in range(10)))


def arrow():
    outline = symmetric("M0 8L20 8L20 66L46 66L0 126")
    return document(110, 140, shadowed(place(group(line(outline, GOLD.edge, 10),
                                                   path(outline, GOLD.lit(), **edge(GOLD.light, 4))), 55), drop=4))


def sprites():
    for name, material in BUTTONS.items():
        yield f"button_{name}", button(material)
        yield f"round_{name}", round_button(material)
    yield "switch_on", switch(GREEN, 114, "check")
    yield "switch_off", switch(SILVER._replace(base=SILVER.dark, dark=SILVER.edge), 38, "close")
    yield "circle", centred(128, circle(0, 0, 63.5, WHITE))
    yield "spinner", spinner()
    yield "arrow", arrow()
    yield "notice", centred(56, badge(RED, line("M0 -34V6", CREAM, 22) + circle(0, 36, 13, CREAM)), scale=0.58)
    yield "glow", centred(256, glow(128))
    yield "sunburst", centred(512, glow(200, GOLD.light, 0.6), rays(16, 256, GOLD.light, 0.85))
