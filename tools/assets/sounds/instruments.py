"""Where each instrument is found: sound font, bank and program."""

ORCHESTRA = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
EFFECTS = "/usr/share/sounds/sf2/FluidR3_GS.sf2"

INSTRUMENTS = {
    "celesta": (ORCHESTRA, 0, 8),
    "glockenspiel": (ORCHESTRA, 0, 9),
    "vibraphone": (ORCHESTRA, 0, 11),
    "marimba": (ORCHESTRA, 0, 12),
    "bells": (ORCHESTRA, 0, 14),
    "guitar": (ORCHESTRA, 0, 24),
    "jazzguitar": (ORCHESTRA, 0, 26),
    "bass": (ORCHESTRA, 0, 32),
    "pizzicato": (ORCHESTRA, 0, 45),
    "harp": (ORCHESTRA, 0, 46),
    "timpani": (ORCHESTRA, 0, 47),
    "strings": (ORCHESTRA, 0, 48),
    "trumpet": (ORCHESTRA, 0, 56),
    "trombone": (ORCHESTRA, 0, 57),
    "tuba": (ORCHESTRA, 0, 58),
    "horn": (ORCHESTRA, 0, 60),
    "bassoon": (ORCHESTRA, 0, 70),
    "clarinet": (ORCHESTRA, 0, 71),
    "flute": (ORCHESTRA, 0, 73),
    "woodblock": (ORCHESTRA, 0, 115),
    "birds": (ORCHESTRA, 0, 123),
    "applause": (ORCHESTRA, 0, 126),
    "drums": (ORCHESTRA, 128, 0),
    "brushes": (ORCHESTRA, 128, 40),
    "wind": (EFFECTS, 3, 122),
}
