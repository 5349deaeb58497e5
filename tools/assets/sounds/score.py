"""Reads the *.score files. `# ` starts a comment, and an indented line continues the line above.

    let NAME = TEXT             From here to the end of the file, $NAME stands for TEXT.
    sound NAME [key=value ...]  Starts a sound; the layers below it are mixed.
    variant NAME SEMITONES      The sound above once more, higher or lower, and scattered anew.
    INSTRUMENT DB [key=value ...]: NOTES    A layer played by FluidSynth; notes.py has the notation.
    noise DB [key=value ...]: EFFECTS       A layer made by a sox effects chain that begins with `synth`.

Every layer is brought to the same loudness before its DB is applied, so the numbers are the balance that is heard.
The keys are the fields of `Sound` and `Layer` that have a default.
"""

import re
from dataclasses import dataclass, field, fields, replace

from .errors import SoundError
from .instruments import INSTRUMENTS
from .notes import parse_notes


@dataclass
class Layer:
    instrument: str
    gain: float
    body: str
    at: float = 0  # Seconds before it starts.
    pan: float = 0  # -1 is left, 1 is right; heard in music only.
    pitch: float = 0  # Semitones.
    hits: int = 1  # How often it is struck...
    over: float = 0  # ...in how many seconds.
    scatter: float = 0  # How far each hit strays from even time, in gaps between hits.
    spread: float = 0  # How far each hit strays in pitch, in semitones; it strays in level by as many dB.
    glide: float = 0  # Semitones by which the last hit is higher than the first.
    swell: float = 0  # dB by which the last hit is louder than the first.


@dataclass
class Sound:
    name: str
    layers: list
    place: str = field(repr=False)  # Kept out of the repr, which is the cache key.
    kind: str = "effect"  # Or "music": stereo, and well below the effects.
    level: float = 0  # dB from the loudness of its kind.
    step: float = 0.1  # Seconds that one step of the notes lasts.
    swing: float = 0  # Part of a step by which every second step is late.
    room: float = 0  # Reverberation, 0 to 100.
    loop: float = 0  # Length of a loop in seconds; what rings on past the end is heard at the start.
    length: float = 0  # Seconds by which it has faded out, if it should not ring for as long as it likes.


def read_scores(folder):
    sounds = {}
    for path in sorted(folder.glob("*.score")):
        for sound in _read_file(path):
            if sound.name in sounds:
                raise SoundError(f"{sound.place}: {sound.name} is already defined at {sounds[sound.name].place}")
            if not sound.layers:
                raise SoundError(f"{sound.place}: {sound.name} has no layers")
            sounds[sound.name] = sound
    if not sounds:
        raise SoundError(f"{folder}: no sounds found")
    return list(sounds.values())


def _read_file(path):
    sounds, phrases = [], {}
    for number, text in _statements(path):
        place = f"{path}:{number}"
        try:
            _read_statement(_expand(text, phrases), place, sounds, phrases)
        except ValueError as error:
            raise SoundError(f"{place}: {error}") from None
    return sounds


def _statements(path):
    statements = []
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        line = re.sub(r"(^|\s)#.*", "", line).rstrip()
        if line.startswith(" ") and statements:
            statements[-1][1] += line
        elif line:
            statements.append([number, line])
    return statements


def _expand(text, phrases):
    try:
        return re.sub(r"\$(\w+)", lambda use: phrases[use[1]], text)
    except KeyError as name:
        raise ValueError(f"no phrase is called {name}") from None


def _read_statement(text, place, sounds, phrases):
    head, _, body = text.partition(":")
    match head.split():
        case ["let", name, "=", *_]:
            phrases[name] = text.partition("=")[2]
        case ["sound", name, *options]:
            sounds.append(Sound(name, [], place, **_options(options, Sound)))
            if sounds[-1].kind not in ("effect", "music"):
                raise ValueError("kind is either effect or music")
        case ["variant", name, semitones] if sounds:
            model = next(sound for sound in reversed(sounds) if not isinstance(sound, _Variant))
            layers = [replace(layer, pitch=layer.pitch + float(semitones)) for layer in model.layers]
            sounds.append(_Variant(**{**vars(model), "name": name, "layers": layers, "place": place}))
        case [instrument, gain, *options] if sounds and body:
            if instrument in INSTRUMENTS:
                parse_notes(body)  # A wrong note is reported with its line.
            elif instrument != "noise":
                raise ValueError(f"no instrument is called '{instrument}'")
            sounds[-1].layers.append(Layer(instrument, float(gain), " ".join(body.split()), **_options(options, Layer)))
        case _:
            raise ValueError(f"cannot understand '{head.strip()}'")


def _options(words, target):
    types = {key.name: key.type for key in fields(target) if isinstance(key.default, (int, float, str))}
    options = {}
    for word in words:
        key, _, value = word.partition("=")
        if key not in types:
            raise ValueError(f"'{key}' is not one of {', '.join(types)}")
        options[key] = types[key](value)
    if options.get("hits", 1) < 1:
        raise ValueError("hits must be 1 or more")
    return options


class _Variant(Sound):
    """A sound made from another, which the next variant passes over in search of its model."""
