"""Mixes the layers of a sound, closes its loop or trims its ends, and sets its loudness."""

import random

import numpy as np

from . import loudness, programs
from .errors import SoundError
from .loudness import amplitude
from .programs import RATE

EFFECT_LOUDNESS = -19  # At its loudest moment, halfway between headphones and a phone's speaker.
MUSIC_LOUDNESS = -27  # On average.


def render(sound, scratch):
    """Writes the sound to a file in the folder `scratch` and returns its path."""
    chance = random.Random(sound.name)
    audio = _mix([(layer.at, _render_layer(layer, sound, chance, scratch)) for layer in sound.layers])
    if sound.room:
        audio = programs.reverberate(audio, sound.room)
    audio = _wrap(audio, sound.loop) if sound.loop else _trim(audio, sound.length)
    if sound.kind == "music":
        gain = MUSIC_LOUDNESS - loudness.average(audio)
    else:
        gain = EFFECT_LOUDNESS - np.mean(loudness.loudest_moments(audio))
    path = scratch / "sound.ogg"
    programs.encode(loudness.limit(audio * amplitude(gain + sound.level)), path)
    return path


def _render_layer(layer, sound, chance, scratch):
    if layer.instrument == "noise":
        source = _repitch(programs.make_noise(layer.body), layer.pitch)
    else:
        source = programs.play_notes(layer, sound, scratch)
    if not source.any():
        raise SoundError(f"the {layer.instrument} layer is silent")
    audio = _mix([_hit(source, layer, number, chance) for number in range(layer.hits)])
    audio *= amplitude(layer.gain - loudness.loudest_moment(audio))
    if sound.kind == "music":
        angle = (layer.pan + 1) * np.pi / 4
        audio = audio * [np.cos(angle), np.sin(angle)]
    return audio


def _hit(source, layer, number, chance):
    progress = number / max(layer.hits - 1, 1)
    slot = number + layer.scatter * chance.random() if number else 0
    semitones = layer.glide * progress + layer.spread * chance.uniform(-1, 1)
    decibels = layer.swell * progress + layer.spread * chance.uniform(-1, 1)
    return slot * layer.over / layer.hits, _repitch(source, semitones) * amplitude(decibels)


def _repitch(audio, semitones):
    """Plays mono audio faster or slower, as a tape would."""
    if not semitones:
        return audio
    positions = np.arange(0, len(audio), 2 ** (semitones / 12))
    return np.interp(positions, np.arange(len(audio)), audio[:, 0])[:, None]


def _mix(timed_clips):
    clips = [(round(seconds * RATE), clip) for seconds, clip in timed_clips]
    audio = np.zeros((max(start + len(clip) for start, clip in clips), clips[0][1].shape[1]))
    for start, clip in clips:
        audio[start:start + len(clip)] += clip
    return audio


def _wrap(audio, seconds):
    size = round(seconds * RATE)
    return np.pad(audio, ((0, -len(audio) % size), (0, 0))).reshape(-1, size, audio.shape[1]).sum(axis=0)


def _trim(audio, seconds):
    size = np.abs(audio).max(axis=1)
    start = np.flatnonzero(size > size.max() * amplitude(-34))[0]
    end = np.flatnonzero(size > size.max() * amplitude(-54))[-1]
    if seconds:
        end = min(end, start + round(seconds * RATE))
    audio = audio[start:end].copy()
    fade_in, fade_out = 16, len(audio) // 4
    audio[:fade_in] *= np.linspace(0, 1, fade_in)[:, None]
    audio[-fade_out:] *= np.cos(np.linspace(0, np.pi / 2, fade_out))[:, None] ** 2
    return audio
