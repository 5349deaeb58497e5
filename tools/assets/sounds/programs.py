"""Runs FluidSynth, sox and oggenc. Audio is an array of float samples, with a column for each channel."""

import struct
import subprocess
from pathlib import Path

import numpy as np

from .errors import SoundError
from .instruments import INSTRUMENTS
from .notes import parse_notes

RATE = 44100
RING_SECONDS = 2  # Time left for a release or a reverberation to die away.


def play_notes(layer, sound, scratch):
    font, bank, program = INSTRUMENTS[layer.instrument]
    if not Path(font).exists():
        raise SoundError(f"the sound font {font} is not installed")
    midi, setup, raw = scratch / "layer.mid", scratch / "layer.cfg", scratch / "layer.raw"
    midi.write_bytes(_midi(layer, sound))
    # Loading without a reset unpacks this instrument alone; otherwise the piano is unpacked too, which takes a second.
    setup.write_text(f"load {font} 0\nselect 0 1 {bank} {program}\n")
    _run(["fluidsynth", "-niq", "-R0", "-C0", "-f", setup, "-r", RATE, "-T", "raw", "-O", "float", "-F", raw,
          "-o", "synth.dynamic-sample-loading=1", "-o", "synth.default-soundfont=", "-o", "player.reset-synth=0",
          "-o", "synth.lock-memory=0", midi])
    return np.fromfile(raw, np.float32).reshape(-1, 2).mean(axis=1, keepdims=True)


def make_noise(effects):
    return _samples(_run(["sox", "-R", "-r", RATE, "-n", *_raw(1), "-", *effects.split()]), 1)


def reverberate(audio, room):
    channels, headroom = audio.shape[1], 0.25 / np.abs(audio).max()
    effects = ["pad", 0, RING_SECONDS, "reverb", room, 60, 80, 100 * (channels - 1), 12, -4]
    return _samples(_run(["sox", "-R", *_raw(channels), "-", *_raw(channels), "-", *effects],
                         (audio * headroom).astype(np.float32).tobytes()), channels)


def encode(audio, path):
    _run(["oggenc", "--quiet", "--quality=5", "--serial=1", "--raw", f"--raw-chan={audio.shape[1]}",
          f"--raw-rate={RATE}", "-o", path, "-"], np.round(audio * 32767).astype("<i2").tobytes())


def _midi(layer, sound):
    """A one-track file whose ticks are milliseconds."""

    def tick(step):
        return round(1000 * sound.step * (step + sound.swing * (step % 2)))

    events = []
    for note in parse_notes(layer.body):
        key, start, end = note.key + round(layer.pitch), tick(note.start), tick(note.start + note.steps)
        breath = min(25, (end - start) // 5)  # Keeps repeated notes apart.
        events += [(start, bytes([0x90, key, note.velocity])), (end - breath, bytes([0x80, key, 0]))]
    events.sort()
    events.append((events[-1][0] + 1000 * RING_SECONDS, b"\xff\x2f\0"))

    track, now = b"", 0
    for time, message in events:
        wait, now = time - now, time
        track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F]) + message
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def _raw(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels]


def _samples(data, channels):
    return np.frombuffer(data, np.float32).reshape(-1, channels)


def _run(command, feed=b""):
    try:
        result = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    except FileNotFoundError:
        raise SoundError(f"{command[0]} is not installed") from None
    if result.returncode:
        raise SoundError(f"{command[0]} failed: " + result.stderr.decode(errors="replace").strip().partition("\n")[0])
    return result.stdout
