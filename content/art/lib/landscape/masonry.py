"""The parts that buildings are made of. Halls and gables are placed by their left edge, the rest by their middle."""
from .canvas import CREAM, GLASS, GOLD, INK, RED, SHADOW, TIMBER, WATER, WHITE, mix, outline, shade, spread, sunlit


def arch_path(x, y, w, h):
    r = w / 2
    return f"M{x - r:.1f} {y:.1f}v{h - r:.1f}a{r:.1f} {r:.1f} 0 0 0 {w:.1f} 0v{r - h:.1f}Z"


def arch(c, x, y, w, h, fill=GLASS, frame=None):
    if frame:
        c.path(arch_path(x, y, w + 7, h + 3.5), frame)
    c.path(arch_path(x, y, w, h), fill)


def arches(c, first, last, count, y, w, h, fill=GLASS, frame=None):
    for x in spread(first, last, count):
        arch(c, x, y, w, h, fill, frame)


def windows(c, first, last, count, y, w=14, h=20, frame=WHITE, shutters=None):
    for x in spread(first, last, count):
        if shutters:
            c.rect(x - w - 1, y - 1, 2 * w + 2, h + 2, shutters, 1)
        if frame:
            c.rect(x - w / 2 - 2, y - 2, w + 4, h + 4, frame, 1)
        c.rect(x - w / 2, y, w, h, GLASS)
        if frame:
            c.stroke(f"M{x} {y}v{h}M{x - w / 2} {y + h * 0.55}h{w}", frame, 1.4)


def stonework(c, x, y, w, h, count=14):
    for i in range(count):
        row = y + 9 * int(c.between(0, (h - 6) / 9))
        c.rect(c.between(x + 1, x + w - 17), row, c.between(9, 16), 6, "#ffffff30" if i % 2 else "#2a2b5c1e", 2)


def boards(c, x, y, w, h, step=9):
    c.stroke("".join(f"M{x} {y + i * step}h{w}" for i in range(1, int(h / step) + 1)), "#2a2b5c26", 1.3)


def wall(c, x, y, w, h, colour):
    c.rect(x, y, w, h, c.fade(sunlit(colour, 0.12), shade(colour, 0.07)))


def _slates(c, corners, colour):
    c.path(outline(corners), c.fade(sunlit(colour, 0.16), colour))
    xs, ys = zip(*corners)
    with c.inside(outline(corners)):
        boards(c, min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys), 8)


def hall(c, x, y, w, h, colour, roof, pitch, end=44):
    """A building whose long wall faces us, with a shaded gable end on the right."""
    right, top = x + w, y + h
    c.poly(shade(colour), right - 1, y, right + end, y, right + end, top, right + end / 2, top + pitch, right - 1, top)
    wall(c, x, y, w, h, colour)
    c.rect(x, top - 10, w, 10, SHADOW)
    ridge = top + pitch + 3
    _slates(c, [(x - 9, top - 3), (right, top - 3), (right + end / 2, ridge), (x + end / 2 - 6, ridge)], roof)
    c.line(shade(roof), 5, right, top - 1, right + end / 2, ridge - 2, right + end + 4, top - 2)


def gable(c, x, y, w, h, colour, roof, pitch, depth=0, trim=None):
    """A building whose gable faces us, with a shaded flank on the right."""
    right, top, middle = x + w, y + h, x + w / 2
    if depth:
        c.rect(right - 1, y, depth + 1, h, shade(colour))
        _slates(c, [(right + 5, top - 5), (right + depth + 8, top - 5), (middle + depth, top + pitch + 2),
                    (middle, top + pitch + 2)], shade(roof, 0.1))
    front = outline([(x, y), (right, y), (right, top), (middle, top + pitch), (x, top)])
    c.path(front, c.fade(sunlit(colour, 0.12), shade(colour, 0.07)))
    with c.inside(front):
        c.line(SHADOW, 18, x, top, middle, top + pitch, right, top)
    drop = pitch * 12 / w
    c.line(trim or roof, 7, x - 6, top - drop, middle, top + pitch, right + 6, top - drop)


def hip(c, x, y, w, h, colour, ridge=0.55):
    _slates(c, [(x - w / 2, y), (x + w / 2, y), (x + w * ridge / 2, y + h), (x - w * ridge / 2, y + h)], colour)
    c.poly(shade(colour), x + w * 0.27, y, x + w / 2, y, x + w * ridge / 2, y + h)
    c.rect(x - w / 2, y - 3, w, 4, shade(colour, 0.35), 2)


def tower(c, x, y, w, h, colour, cornice=None):
    wall(c, x - w / 2, y, w, h, colour)
    c.rect(x + w * 0.26, y, w * 0.24, h, shade(colour))
    if cornice:
        c.rect(x - w / 2, y + h - 12, w, 8, SHADOW)
        tower(c, x, y + h - 7, w + 10, 8, cornice)


def drum(c, x, y, w, h, colour, top=None):
    top = top or w
    c.poly(c.rounded(colour), x - w / 2, y, x + w / 2, y, x + top / 2, y + h, x - top / 2, y + h)


def battlements(c, x, y, w, colour):
    c.rect(x - w / 2 + 5, y - 7, w - 10, 8, SHADOW)
    count = max(3, round(w / 20))
    teeth = "".join(f"M{left:.1f} {y + 13}h12v10h-12Z" for left in spread(x - w / 2, x + w / 2 - 12, count))
    c.path(f"M{x - w / 2} {y}h{w}v13h{-w}Z{teeth}", c.rounded(colour))


def spire(c, x, y, w, h, colour, tip=GOLD):
    flank = f"Q{x + w * 0.17} {y + h * 0.3} {x + w / 2} {y}"
    c.path(f"M{x - w / 2} {y}Q{x - w * 0.17} {y + h * 0.3} {x} {y + h}{flank}Z", sunlit(colour, 0.1))
    c.path(f"M{x + w * 0.14} {y}L{x} {y + h}{flank}Z", shade(colour))
    if tip:
        c.disc(x, y + h, 3.5, tip)


def dome(c, x, y, w, h, colour, onion=False):
    r = w / 2

    def flank(side, reach):
        if onion:
            return (f"M{x + side * reach * 0.72} {y}C{x + side * reach * 1.55} {y + h * 0.5} {x + side * reach * 0.2} "
                    f"{y + h * 0.68} {x} {y + h}V{y}Z")
        return f"M{x + side * reach} {y}C{x + side * reach} {y + h * 0.6} {x + side * reach * 0.5} {y + h} {x} {y + h}V{y}Z"

    c.line(GOLD, 3, x, y + h - 4, x, y + h + 13)
    c.disc(x, y + h + 5, 4, GOLD)
    for side, reach, fill in ((1, r, shade(colour)), (-1, r, sunlit(colour)), (1, r * 0.55, colour),
                              (-1, r * 0.5, colour)):
        c.path(flank(side, reach), fill)
    c.line(colour, 1.5, x, y + 1, x, y + h - 1)


def swept_roof(c, x, y, w, h, colour, ridge=0.45):
    """A tiled roof with upturned eaves."""
    r, top = w / 2, w * ridge / 2
    d = (f"M{x - r} {y + 16}Q{x - r * 0.9} {y} {x - r * 0.65} {y}H{x + r * 0.65}Q{x + r * 0.9} {y} {x + r} {y + 16}"
         f"Q{x + r * 0.62} {y + 10} {x + top} {y + h}H{x - top}Q{x - r * 0.62} {y + 10} {x - r} {y + 16}Z")
    c.path(d, c.rounded(colour))
    with c.inside(d):
        for t in spread(-1, 1, int(w / 13)):
            c.line("#1c204030", 1.5, x + t * r * 0.9, y, x + t * top, y + h)
    c.stroke(f"M{x - r} {y + 16}Q{x - r * 0.9} {y} {x - r * 0.65} {y}H{x + r * 0.65}Q{x + r * 0.9} {y} {x + r} {y + 16}", GOLD, 2.5)


def columns(c, first, last, count, y, w, h, colour):
    for x in spread(first, last, count):
        drum(c, x, y, w, h, colour, w * 0.85)
        c.rect(x - w * 0.68, y + h - 6, w * 1.36, 6, colour, 2)
        c.rect(x - w * 0.65, y, w * 1.3, 5, colour, 1)


def railing(c, first, last, y, h, colour=WHITE, step=10):
    posts = "".join(f"M{x:.1f} {y}v{h}" for x in spread(first, last, max(2, round((last - first) / step))))
    c.stroke(posts, colour, 2)
    c.line(colour, 3, first, y + h, last, y + h)


def flag(c, x, y, colour=RED, h=34):
    c.line("#5b4a44", 2.2, x, y, x, y + h)
    c.path(f"M{x} {y + h}q9 3 15-3t17-3q-9-7-17-5t-15-4Z", colour)


def bunting(c, x0, y0, x1, y1, sag=22):
    c.stroke(f"M{x0} {y0}Q{(x0 + x1) / 2} {(y0 + y1) / 2 - 2 * sag} {x1} {y1}", CREAM, 1.5)
    for i, t in enumerate(spread(0.06, 0.94, max(3, int(abs(x1 - x0) / 17)))):
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t - 4 * sag * t * (1 - t)
        c.poly((RED, CREAM, "#3d7fc1", GOLD)[i % 4], x - 6, y, x + 6, y, x, y - 14)


def clock(c, x, y, r):
    c.disc(x, y, r + 3, GOLD)
    c.disc(x, y, r, WHITE)
    c.line(INK, max(1.8, r / 8), x - r * 0.4, y + r * 0.3, x, y, x + r * 0.45, y + r * 0.6)


def chimney(c, x, y, colour, h=30):
    tower(c, x, y, 16, h, colour)
    c.rect(x - 10, y + h, 20, 4, shade(colour, 0.4), 1)


def door(c, x, y, w=20, h=34, colour=TIMBER):
    arch(c, x, y, w, h, colour, WHITE)
    c.disc(x + w * 0.25, y + h * 0.42, 1.5, GOLD)


def striped(c, d, first, last, count, colours, apex=None):
    """Fills the shape `d` with stripes, upright or fanning down from `apex` = (x, y, the y of the hem)."""
    edges = spread(first, last, count + 1)
    with c.inside(d):
        c.path(d, colours[0])
        for i, (left, right) in enumerate(zip(edges, edges[1:])):
            colour = shade(colours[i % len(colours)], 0.24 * max(0, 2 * i / count - 0.9))
            if apex:
                c.poly(colour, apex[0], apex[1], left, apex[2], right + 0.5, apex[2])
            else:
                c.rect(left, -20, right - left + 0.5, 600, colour)


def valance(c, first, last, count, y, colours):
    step = (last - first) / count
    for i in range(count):
        c.path(f"M{first + i * step:.1f} {y}v-4a{step / 2:.1f} {step / 2.4:.1f} 0 0 1 {step:.1f} 0v4Z",
               colours[i % len(colours)])


def pool(c, x, y, rx, ry, colour=WATER):
    c.oval(x, y, rx + 7, ry + 4, "#fff3c866")
    c.oval(x, y, rx, ry, c.fade(shade(colour, 0.16), mix(colour, WHITE, 0.25)))
    for _ in range(int(rx / 22)):
        left, level = x + c.between(-0.7, 0.55) * rx, y + c.between(-0.55, 0.55) * ry
        c.line("#ffffff88", 2, left, level, left + c.between(10, 28), level)


def wash(c, half_width):
    """The shadow and the ripples under something that stands in open water."""
    c.oval(0, 8, half_width, 16, "#12386c3c")
    for _ in range(14):
        left, level = c.between(-1, 0.85) * half_width, c.between(-12, 10)
        c.line("#ffffff99", 2.2, left, level, left + c.between(16, 44), level)


def rock(c, x, y, w, h, colour):
    r, peak = w / 2, x + c.between(-0.12, 0.1) * w
    c.poly(colour, x - r, y, x - r * 0.8, y + h * 0.55, peak - r * 0.35, y + h, peak + r * 0.3, y + h * 0.94,
           x + r * 0.82, y + h * 0.5, x + r, y)
    c.poly(shade(colour), peak + r * 0.3, y + h * 0.94, x + r * 0.82, y + h * 0.5, x + r, y, x + r * 0.1, y,
           x + r * 0.3, y + h * 0.45)
    c.poly(sunlit(colour), x - r * 0.8, y + h * 0.55, peak - r * 0.35, y + h, peak + r * 0.3, y + h * 0.94,
           x - r * 0.15, y + h * 0.62)
