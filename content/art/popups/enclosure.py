"""The winner's enclosure behind the level popups' prizes, its frame, and the places of prizes not yet won."""

import math
import random

WIDTH, HEIGHT = 1120, 456
RAIL_Y, TURF_Y = 352, 392
GOLD, CREAM, HOLLOW = "#f2b632", "#fbf4e2", "#0a3024"


def svg(width, height, body, extra=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"{extra}>{body}</svg>'


def grandstand():
    """A roofed stand and its crowd, all in the backdrop's own greens so that it stays back."""
    chance = random.Random(7)
    parts = [f'<path d="M0 250H{WIDTH}V{TURF_Y}H0Z" fill="#0f4634" opacity=".55"/>']
    for x in range(0, WIDTH, 56):
        parts.append(f'<path d="M{x} 226h56v18a28 14 0 0 1-56 0Z" fill="{"#1d6a4c" if x % 112 else "#165a41"}"/>')
    for row, y in enumerate(range(286, TURF_Y, 26)):
        for x in range(row % 2 * 13, WIDTH + 13, 26):
            shade = chance.choice(["#1a6146", "#1f6d4f", "#175940", "#247657"])
            top = y + chance.randint(-3, 3)
            parts.append(f'<circle cx="{x}" cy="{top}" r="7" fill="{shade}"/>'
                         f'<path d="M{x - 11} {top + 24}v-8a11 9 0 0 1 22 0v8Z" fill="{shade}"/>')
    return "".join(parts)


def turf_and_rail():
    parts = [f'<rect y="{TURF_Y}" width="{WIDTH}" height="{HEIGHT - TURF_Y}" fill="url(#turf)"/>']
    for x in range(-560, 560, 160):
        parts.append(f'<path d="M{560 + x} {TURF_Y}h80L{560 + (x + 80) * 1.25} {HEIGHT}h-100Z" fill="#fff" opacity=".06"/>')
    parts.append('<g fill="#6fa58b">')
    for x in range(35, WIDTH, 105):
        parts.append(f'<rect x="{x - 4}" y="{RAIL_Y + 22}" width="8" height="{TURF_Y - RAIL_Y - 12}" rx="3"/>')
    parts.append(f'<rect y="{RAIL_Y + 20}" width="{WIDTH}" height="8"/></g>')
    return "".join(parts)


def bunting(left, right, sag):
    colours = ["#c8322b", CREAM, "#3d86d6", GOLD]
    count = 9

    def point(t):
        return left + (right - left) * t, 4 + sag * 4 * t * (1 - t)

    parts = [f'<path d="M{left} 4Q{(left + right) / 2} {4 + 2 * sag} {right} 4" fill="none" stroke="{CREAM}" stroke-width="2.5"/>']
    for i in range(count):
        (x1, y1), (x2, y2) = point((i + 0.12) / count), point((i + 0.88) / count)
        parts.append(f'<path d="M{x1:.1f} {y1:.1f}L{x2:.1f} {y2:.1f}L{(x1 + x2) / 2:.1f} {(y1 + y2) / 2 + 34:.1f}Z" '
                     f'fill="{colours[i % 4]}"/>')
    return "".join(parts)


def enclosure():
    return svg(WIDTH, HEIGHT, f"""<defs>
<radialGradient id="air" cx=".5" cy=".36" r=".7"><stop stop-color="#2b8a61"/><stop offset=".55" stop-color="#17603f"/>
<stop offset="1" stop-color="#0e402e"/></radialGradient>
<linearGradient id="turf" x2="0" y2="1"><stop stop-color="#2f8547"/><stop offset="1" stop-color="#4aa552"/></linearGradient>
<linearGradient id="beam" x2="0" y2="1"><stop stop-color="#fff3c4" stop-opacity=".2"/>
<stop offset="1" stop-color="#fff3c4" stop-opacity="0"/></linearGradient></defs>
<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#air)"/>{grandstand()}{turf_and_rail()}
<path d="M500 0h120L860 {HEIGHT}H260Z" fill="url(#beam)"/>
{bunting(0, 373, 26)}{bunting(373, 747, 14)}{bunting(747, WIDTH, 26)}""")


def frame():
    """A gold line with round corners. The panel's cream outside it hides the picture's square ones."""
    return svg(96, 96, f"""<path d="M2 2H94V94H2ZM30 6A24 24 0 0 0 6 30V66A24 24 0 0 0 30 90H66A24 24 0 0 0 90 66V30A24 24 0 0 0 66 6Z"
fill="{CREAM}" fill-rule="evenodd"/><rect x="5" y="5" width="86" height="86" rx="25" fill="none" stroke="#b9801a" stroke-width="8"/>
<rect x="5" y="5" width="86" height="86" rx="25" fill="none" stroke="{GOLD}" stroke-width="4"/>""", ' data-slice="36 36 36 36"')


def star_points(cx, cy, outer, inner):
    corners = ((inner if i % 2 else outer, math.pi * i / 5) for i in range(10))
    return " ".join(f"{cx + r * math.sin(a):.1f},{cy - r * math.cos(a):.1f}" for r, a in corners)


def empty_star():
    return svg(200, 200, f'<polygon points="{star_points(100, 104, 88, 44)}" fill="{HOLLOW}" fill-opacity=".8" '
                         'stroke="#5d9c7e" stroke-width="5" stroke-linejoin="round"/>')


def empty_medal():
    return svg(320, 320, f"""<g fill="{HOLLOW}" stroke="#5d9c7e" stroke-width="5" stroke-linejoin="round">
<path d="M52 16h62l46 78 46-78h62l-72 112h-72Z"/><circle cx="160" cy="200" r="100"/></g>
<circle cx="160" cy="200" r="78" fill="none" stroke="#3c7a5e" stroke-width="4" stroke-dasharray="4 12" stroke-linecap="round"/>
<polygon points="{star_points(160, 204, 54, 26)}" fill="#1b5a42"/>""")


def sprites():
    yield "enclosure", enclosure()
    yield "frame", frame()
    yield "star_empty", empty_star()
    yield "medal_empty", empty_medal()
