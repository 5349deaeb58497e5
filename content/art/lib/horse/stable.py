"""The ten pairs, from the beginner's dun to the champion's white."""

from dataclasses import dataclass

from lib.colours import BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PURPLE, RACING_GREEN, RED, TEAL, WHITE, Material

LEATHER = "#3d2415"
PINK = Material("#ff9fc0", "#e8558c", "#c23a70", "#771c42")
SKY = Material("#a9dcf7", "#5db3e6", "#3a8dc4", "#1d5278")

DUN = Material("#e3c08a", "#c69c60", "#96703f", "#4f3519")
CHESTNUT = Material("#e08d4c", "#bd632b", "#8b411a", "#4a200c")
BAY = Material("#b56c3a", "#8c4a24", "#602e15", "#2f160a")
SKEWBALD = Material("#a8683f", "#7f4726", "#572d17", "#2f170b")
GREY = Material("#d5dae0", "#a5aeb9", "#737e8c", "#363f4b")
SPOTTED = Material("#fffaf0", "#eadfce", "#b8a791", "#4f4034")
BLACK = Material("#666c80", "#343744", "#1e2029", "#0c0d12")
PALOMINO = Material("#fbd98a", "#e5ae4e", "#b97f2c", "#664010")
BLOOD_BAY = Material("#c4583a", "#93301f", "#621b13", "#2e0b08")
SNOW = Material("#ffffff", "#f3f1f2", "#bcbdd0", "#565874")

DARK_HAIR = Material("#56453f", "#2c2220", "#1b1413", "#0f0a0a")
RED_HAIR = Material("#c2703a", "#8a4019", "#652b10", "#3c1808")
FLAXEN = Material("#ffffff", "#fbf0d6", "#dcc699", "#7a6238")
SILVER_HAIR = Material("#ffffff", "#e4e8ee", "#aeb7c4", "#4c5665")

FAIR, TAN, BROWN, DEEP = "#f6cba6", "#e0a574", "#b5774b", "#86532f"


@dataclass(frozen=True)
class Pair:
    coat: Material
    hair: Material
    silks: Material
    trim: str  # the second colour of the silks
    pattern: str = "plain"
    skin: str = FAIR
    markings: tuple = ()  # of: points, socks, star, blaze, patches, dapples, spots
    finery: tuple = ()  # of: cloth, noseband, bandages, blinkers, breastplate, fringe, plume, garland, gilding
    flowers: Material = RED


PAIRS = (
    Pair(DUN, DARK_HAIR, GREEN, CREAM, markings=("points",)),
    Pair(CHESTNUT, RED_HAIR, BLUE, WHITE, "hoop", BROWN, ("star",), ("cloth",)),
    Pair(BAY, DARK_HAIR, RED, WHITE, "sash", FAIR, ("points", "socks", "blaze"), ("cloth", "noseband")),
    Pair(SKEWBALD, FLAXEN, ORANGE, INK, "stripes", TAN, ("patches", "blaze"), ("cloth", "bandages", "noseband")),
    Pair(GREY, SILVER_HAIR, PINK, WHITE, "spots", DEEP, ("dapples", "points"), ("cloth", "bandages", "blinkers")),
    Pair(SPOTTED, DARK_HAIR, TEAL, GOLD.light, "chevrons", FAIR, ("spots", "points"),
         ("cloth", "bandages", "blinkers", "breastplate")),
    Pair(BLACK, DARK_HAIR, GOLD, INK, "diamonds", TAN, ("socks", "blaze"), ("cloth", "fringe", "breastplate", "plume")),
    Pair(PALOMINO, FLAXEN, SKY, WHITE, "quarters", BROWN, ("blaze",),
         ("cloth", "fringe", "bandages", "plume", "garland"), BLUE),
    Pair(BLOOD_BAY, DARK_HAIR, RACING_GREEN, GOLD.base, "hoops", FAIR, ("points",),
         ("cloth", "fringe", "bandages", "blinkers", "plume", "garland", "gilding"), GOLD),
    Pair(SNOW, GOLD, PURPLE, GOLD.base, "star", TAN, (),
         ("cloth", "fringe", "bandages", "plume", "garland", "gilding", "quarter_sheet")),
)
