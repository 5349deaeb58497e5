"""The palette, and the materials that things are made of."""

from typing import NamedTuple

from lib.draw import gradient

WHITE = "#ffffff"
CREAM = "#fbf4e2"
INK = "#22303c"


class Material(NamedTuple):
    light: str
    base: str
    dark: str
    edge: str

    def lit(self):
        """Lit from above."""
        return gradient(self.light, self.base, self.dark)

    def sunken(self):
        """The inside of a hollow, which catches the light at the bottom."""
        return gradient(self.dark, self.base)

    def rounded(self):
        """An upright cylinder, lit from the left."""
        return gradient((0, self.base), (0.25, self.light), (0.6, self.base), (1, self.dark), towards=(1, 0))


GOLD = Material("#ffe998", "#f2b632", "#d18a17", "#8a520c")
SILVER = Material("#ffffff", "#ccd6df", "#93a2b1", "#4d5c6b")
BRONZE = Material("#f5c197", "#c97c42", "#9c5526", "#5e2f12")
RED = Material("#e65a4b", "#c8322b", "#a3221e", "#671312")
BLUE = Material("#4b8fd3", "#2a66a8", "#1f4f86", "#122f52")
GREEN = Material("#45b05a", "#1d7d3e", "#156533", "#0b3d21")
RACING_GREEN = Material("#1d6d4e", "#14523c", "#0e3d2d", "#08271c")
PURPLE = Material("#9a68cc", "#6f3fa3", "#542c82", "#311852")
TEAL = Material("#45c0bd", "#17878d", "#106870", "#093f46")
ORANGE = Material("#ffab4d", "#ee7d22", "#cc5a14", "#7d340a")
PAPER = Material("#ffffff", CREAM, "#eadcb9", "#a8915f")
WOOD = Material("#c98f55", "#a06636", "#7a4724", "#472711")
SLATE = Material("#53636e", "#3b4a55", "#2b3842", "#18222b")
