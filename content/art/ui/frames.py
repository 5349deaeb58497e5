"""The nine-slice surfaces: panels, wells, ribbons, bars and tabs."""

from lib.colours import BLUE, CREAM, GOLD, PAPER, RACING_GREEN, RED, WHITE
from lib.draw import (blurred, clipped, document, edge, gradient, group, line, mirrored, path, place, rect, shadowed)


def sliced(width, height, border, *shapes):
    return document(width, height, *shapes, borders=(border,) * 4)


def panel(fill, pinstripe):
    return sliced(192, 192, 64,
                  shadowed(rect(8, 5, 176, 175, GOLD.edge, 38), blur=3, drop=4, opacity=0.45),
                  rect(9.5, 6.5, 173, 171,
                       gradient((0, GOLD.light), (0.2, GOLD.base), (0.8, GOLD.base), (1, GOLD.dark)),
                       36.5),
                  rect(16, 13, 160, 158, fill, 30, **edge(GOLD.dark, 1.5)),
                  rect(24, 21, 144, 142, "none", 23, **edge(pinstripe, 1.5)))


def well(width, height, radius, fill, shade):
    """A hollow, shaded along its upper lip."""
    hollow = rect(1, 1, width - 2, height - 2, fill, radius)
    lip = blurred(2, rect(-1, 0, width + 2, height + 6, "none", radius, **edge(shade, 8)), opacity=0.45)
    return group(hollow, clipped(hollow, lip), rect(1, 1, width - 2, height - 2, "none", radius, **edge(shade, 1.5)))


def tile(fill, rim, rim_width):
    return sliced(96, 96, 32, shadowed(rect(4, 4, 88, 87, rim, 20), blur=1.5, drop=2, opacity=0.25),
                  rect(4 + rim_width, 4 + rim_width, 88 - 2 * rim_width, 84 - 2 * rim_width, fill, 20 - rim_width))


def ribbon(cloth):
    tail = group(path("M130 30H215L190 75L215 120H130Z", gradient(cloth.base, cloth.dark), **edge(cloth.edge, 2)),
                 line("M160 39H201M140 111H201", GOLD.base, 2.5), path("M130 120V104H166Z", cloth.edge))
    band = group(rect(54, 8, 332, 100, gradient((0, cloth.light), (0.18, cloth.base), (1, cloth.dark)), 8,
                      **edge(cloth.edge, 2)),
                 line("M56 17H384M56 99H384", GOLD.base, 3, stroke_linecap="butt"))
    return document(440, 130, shadowed(place(mirrored(tail), 220), band, blur=2, drop=3), borders=(150, 0, 150, 0))


def pill():
    return sliced(128, 76, 38, shadowed(rect(2, 1, 124, 71, GOLD.lit(), 35.5), blur=1, drop=2),
                  rect(6, 5, 116, 63, RACING_GREEN.lit(), 31.5, **edge(RACING_GREEN.edge, 1.5)))


def label(fill, rim):
    return sliced(80, 48, 24, rect(1, 1, 78, 46, fill, 23, **edge(rim, 2)))


def tray():
    def arch(inset):
        radius = 104 - inset
        return (f"M{inset} 244V104A{radius} {radius} 0 0 1 104 {inset}H216"
                f"A{radius} {radius} 0 0 1 {320 - inset} 104V244")

    return document(320, 240, path(arch(1), GOLD.edge), path(arch(2.5), GOLD.lit()),
                    path(arch(8), RACING_GREEN.lit(), **edge(RACING_GREEN.edge, 2)),
                    line(arch(15), GOLD.base, 1.5, opacity=0.3), borders=(120, 120, 120, 0))


def bar():
    return document(64, 104, rect(0, 0, 64, 104, RACING_GREEN.lit()), rect(0, 0, 64, 8, RACING_GREEN.edge),
                    rect(0, 0, 64, 6, GOLD.lit()), borders=(16, 16, 16, 0))


def tab(fill, rim, shine):
    return sliced(128, 128, 40, rect(2, 2, 124, 160, fill, 26, **edge(rim, 3)),
                  line("M10 28Q10 9 29 9H99Q118 9 118 28", WHITE, 2.5, opacity=shine))


def sprites():
    yield "panel", panel(CREAM, PAPER.dark)
    yield "panel_green", panel(gradient(RACING_GREEN.base, RACING_GREEN.dark), RACING_GREEN.light)
    yield "inset", sliced(96, 96, 32, well(96, 96, 22, "#efe2c2", "#d3bf90"))
    yield "field", sliced(96, 80, 28, well(96, 80, 16, WHITE, "#b9a676"))
    yield "tile", tile("#fffdf6", "#dcc99b", 2)
    yield "tile_gold", tile(gradient("#fff8dc", "#ffe9a8"), GOLD.sunken(), 4)
    yield "ribbon", ribbon(RED)
    yield "ribbon_blue", ribbon(BLUE)
    yield "pill", pill()
    yield "plate", label(CREAM, "#d3bf90")
    yield "tag", label(gradient(RED.base, RED.dark), CREAM)
    yield "bar_track", sliced(64, 36, 18, well(64, 36, 17, RACING_GREEN.dark, RACING_GREEN.edge))
    yield "bar_fill", sliced(64, 36, 18, rect(2, 2, 60, 32, GOLD.lit(), 16, **edge(GOLD.edge, 1.5)),
                             line("M15 9H49", WHITE, 4, opacity=0.55))
    yield "bubble", sliced(128, 128, 44, rect(2, 2, 124, 124, CREAM, 32, **edge(GOLD.dark, 4)))
    yield "bubble_tail", document(48, 36, path("M0 0H48V2L24 33L0 2Z", CREAM), line("M2 5L24 33L46 5", GOLD.dark, 4))
    yield "tray", tray()
    yield "bar", bar()
    yield "tab_on", tab(GOLD.lit(), GOLD.edge, 0.7)
    yield "tab_off", tab(RACING_GREEN.edge, RACING_GREEN.light, 0.08)
    yield "rounded", sliced(64, 64, 24, rect(0, 0, 64, 64, WHITE, 22))
