"""Measures and sets how loud audio seems, in dB below full scale."""

import numpy as np

from .errors import SoundError
from .programs import RATE

MOMENT = RATE // 5  # About as long as the ear sums a short sound.
KNEE, CEILING = 0.45, 0.7  # Peaks are rounded off between these, which leaves room for sounds that overlap.


def amplitude(decibels):
    return 10 ** (decibels / 20)


def loudest_moment(audio):
    energy = np.cumsum(np.pad(_heard_power(audio), MOMENT))
    return _decibels((energy[MOMENT:] - energy[:-MOMENT]).max() / MOMENT)


def average(audio):
    return _decibels(_heard_power(audio).sum() / len(audio))


def limit(audio):
    size, room = np.abs(audio), CEILING - KNEE
    return np.where(size < KNEE, audio, np.sign(audio) * (KNEE + room * np.tanh((size - KNEE) / room)))


def _heard_power(audio):
    """Power of each sample, weighted like the ear: less below 80 Hz, and 4 dB more above 2 kHz."""
    size = 1 << len(audio).bit_length()
    squared = np.fft.rfftfreq(size, 1 / RATE)[:, None] ** 2
    weight = squared / (squared + 60**2) * (1 + 0.58 * squared / (squared + 1700**2))
    return (np.fft.irfft(np.fft.rfft(audio, size, axis=0) * weight, axis=0)[:len(audio)] ** 2).sum(axis=1)


def _decibels(power):
    if power < 1e-14:
        raise SoundError("a layer is silent")
    return 10 * np.log10(power)
