"""The notes of a layer: one word for each step of time.

    c4  f#5  bb3    A note; c4 is middle C. Drums go by name: see DRUMS.
    c4+e4+g4        A chord.
    c4!  c4?        Louder, softer.
    -               Holds the word before for another step.
    .               A rest.
    |               A bar line. Bars must be of one length, which catches a dropped step.
"""

import re
from dataclasses import dataclass

SEMITONES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
DRUMS = {"kick": 36, "rim": 37, "snare": 38, "pedal": 44, "crash": 49, "ride": 51, "tambourine": 54, "clip": 76,
         "clop": 77, "triangle": 81, "shaker": 82}
VELOCITIES = {"": 84, "!": 102, "?": 64}


@dataclass
class Note:
    key: int
    velocity: int
    start: int
    steps: int = 1


def parse_notes(text):
    bars = [bar.split() for bar in text.split("|") if bar.strip()]
    for number, bar in enumerate(bars, 1):
        if len(bar) != len(bars[0]):
            raise ValueError(f"bar {number} has {len(bar)} steps, but the first has {len(bars[0])}")

    notes, sounding = [], []
    for step, word in enumerate(word for bar in bars for word in bar):
        if word == "-":
            for note in sounding:
                note.steps += 1
        elif word == ".":
            sounding = []
        else:
            mark = word[-1] if word[-1] in VELOCITIES else ""
            sounding = [Note(_key(name), VELOCITIES[mark], step) for name in word.removesuffix(mark).split("+")]
            notes += sounding
    if not notes:
        raise ValueError("the layer has no notes")
    return notes


def _key(name):
    if name in DRUMS:
        return DRUMS[name]
    spelling = re.fullmatch(r"([a-g])([#b]?)([0-8])", name)
    if not spelling:
        raise ValueError(f"'{name}' is not a note")
    letter, accidental, octave = spelling.groups()
    return 12 * (int(octave) + 1) + SEMITONES[letter] + {"": 0, "#": 1, "b": -1}[accidental]
