#!/usr/bin/python3
"""Renders the scores in SOURCE to OUT/<name>.ogg and lists their lengths, kinds and levels in OUT/index.json.

The notation is described in sounds/score.py. Finished sounds are kept under $XDG_CACHE_HOME/trotwell by a hash of
their score and of these tools, so only what changed is rendered again, whichever build folder asks for it.
"""

import argparse
import hashlib
import json
import os
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from sounds.errors import SoundError
from sounds.score import read_scores


def cache_folder():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "trotwell" / "sounds"


def tools_text():
    return b"".join(path.read_bytes() for path in sorted((Path(__file__).parent / "sounds").glob("*.py")))


def render_into_cache(sound, cached):
    from sounds.mixer import render  # Loads numpy, which a run with nothing to do should not wait for.

    # Moved into place whole, because another build may be reading the same cache.
    with tempfile.TemporaryDirectory(dir=cached.parent) as scratch:
        try:
            render(sound, Path(scratch)).replace(cached)
        except SoundError as error:
            raise SoundError(f"{sound.place}: {sound.name}: {error}") from None


def ogg_seconds(data):
    """The sample count on the last page, over the rate in the first."""
    last_page = data.rindex(b"OggS\0\4")
    return int.from_bytes(data[last_page + 6:last_page + 14], "little") / int.from_bytes(data[40:44], "little")


def build(source, out):
    sounds = read_scores(source)
    cache, tools = cache_folder(), tools_text()
    cache.mkdir(parents=True, exist_ok=True)
    out.mkdir(parents=True, exist_ok=True)
    cached = {sound.name: cache / f"{hashlib.sha256(tools + repr(sound).encode()).hexdigest()}.ogg" for sound in sounds}

    missing = [sound for sound in sounds if not cached[sound.name].exists()]
    missing.sort(key=lambda sound: -sound.loop)  # The long ones first, so that they do not finish alone.
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda sound: render_into_cache(sound, cached[sound.name]), missing))

    index, sounds = {}, {sound.name: sound for sound in sounds}
    for name, path in sorted(cached.items()):
        data, target = path.read_bytes(), out / f"{name}.ogg"
        if not target.exists() or target.read_bytes() != data:
            target.write_bytes(data)
        # The kind and level let the tests check the balance of the finished files.
        index[name] = {"seconds": round(ogg_seconds(data), 4), "kind": sounds[name].kind,
                       "level": float(sounds[name].level)}
    (out / "index.json").write_text(json.dumps(index, indent=1) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("out", type=Path)
    arguments = parser.parse_args()
    try:
        build(arguments.source, arguments.out)
    except (SoundError, OSError) as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
