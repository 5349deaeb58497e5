"""The cream symbols that go on buttons."""

from lib.colours import CREAM
from lib.draw import centred
from lib.glyphs import GLYPHS, glyph


def sprites():
    for name in GLYPHS:
        yield name, centred(96, glyph(name, CREAM))
