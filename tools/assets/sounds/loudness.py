"""Measures and sets how loud audio seems, in dB below full scale.

An effect is measured at its loudest moment, as heard on headphones and on a phone's speaker. Both weightings are
chains of second-order filters, the same ones that the game's tests measure the finished files with: a high-pass at
40 Hz and a 4 dB shelf above 1.5 kHz, which weight like the ear; the phone adds a fourth-order high-pass at 400 Hz,
below which its speaker gives next to nothing.
"""

import numpy as np

from .errors import SoundError
from .programs import RATE

MOMENT = RATE // 5  # About as long as the ear sums a short sound.
KNEE, CEILING = 0.45, 0.7  # Peaks are rounded off between these, which leaves room for sounds that overlap.

# Kind, corner in Hz, quality and gain in dB of each filter.
EAR = [("highpass", 40, 0.5, 0), ("shelf", 1500, 0.7071, 4)]
PHONE = EAR + [("highpass", 400, 0.5412, 0), ("highpass", 400, 1.3066, 0)]


def amplitude(decibels):
    return 10 ** (decibels / 20)


def loudest_moment(audio):
    return _decibels(_loudest(_heard_power(audio)))


def loudest_moments(audio):
    """The loudest moment on headphones and on a phone's speaker."""
    return tuple(_decibels(_loudest(_weighted_power(audio, chain))) for chain in (EAR, PHONE))


def average(audio):
    return _decibels(_heard_power(audio).sum() / len(audio))


def limit(audio):
    size, room = np.abs(audio), CEILING - KNEE
    return np.where(size < KNEE, audio, np.sign(audio) * (KNEE + room * np.tanh((size - KNEE) / room)))


def _loudest(power):
    energy = np.cumsum(np.pad(power, MOMENT))
    return (energy[MOMENT:] - energy[:-MOMENT]).max() / MOMENT


def _heard_power(audio):
    """Power of each sample, weighted like the ear: less below 80 Hz, and 4 dB more above 2 kHz."""
    size = 1 << len(audio).bit_length()
    squared = np.fft.rfftfreq(size, 1 / RATE)[:, None] ** 2
    weight = squared / (squared + 60**2) * (1 + 0.58 * squared / (squared + 1700**2))
    return (np.fft.irfft(np.fft.rfft(audio, size, axis=0) * weight, axis=0)[:len(audio)] ** 2).sum(axis=1)


def _weighted_power(audio, chain):
    """Power of each sample through the filters, with room for what rings on after the end."""
    size = 1 << (len(audio) + RATE // 2).bit_length()
    response = np.ones(size // 2 + 1, complex)
    for kind, corner, quality, gain in chain:
        response *= _response(size, kind, corner, quality, gain)
    return (np.fft.irfft(np.fft.rfft(audio, size, axis=0) * response[:, None], size, axis=0) ** 2).sum(axis=1)


def _response(size, kind, corner, quality, gain):
    """How a second-order filter changes each frequency of an FFT of `size` samples."""
    angle, level = 2 * np.pi * corner / RATE, 10 ** (gain / 40)
    alpha, cosine = np.sin(angle) / (2 * quality), np.cos(angle)
    if kind == "highpass":
        b = [(1 + cosine) / 2, -(1 + cosine), (1 + cosine) / 2]
        a = [1 + alpha, -2 * cosine, 1 - alpha]
    else:
        root = 2 * np.sqrt(level) * alpha
        b = [level * ((level + 1) + (level - 1) * cosine + root), -2 * level * ((level - 1) + (level + 1) * cosine),
             level * ((level + 1) + (level - 1) * cosine - root)]
        a = [(level + 1) - (level - 1) * cosine + root, 2 * ((level - 1) - (level + 1) * cosine),
             (level + 1) - (level - 1) * cosine - root]
    z = np.exp(-2j * np.pi * np.fft.rfftfreq(size))
    return (b[0] + b[1] * z + b[2] * z * z) / (a[0] + a[1] * z + a[2] * z * z)


def _decibels(power):
    if power < 1e-14:
        raise SoundError("a layer is silent")
    return 10 * np.log10(power)
