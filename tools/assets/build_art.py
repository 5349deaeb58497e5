#!/usr/bin/env python3
"""Rasterises the art sources and packs them into atlas pages at 1x and 2x, with an index.json for the engine.

<atlas>/<name>.svg is the sprite "<atlas>/<name>". <atlas>/<family>.py yields (name, svg_text) from sprites(); a name
with a slash in it chooses its own atlas, and a module without sprites() is a helper. lib/ holds shared helpers.
An SVG's width and height are its size at 1x; data-slice="left top right bottom" on its root makes it nine-slice.
"""

import argparse
import hashlib
import importlib
import io
import json
import os
import struct
import subprocess
import sys
import traceback
import zlib
from collections import defaultdict
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

PAGE_LIMIT = 2048
PADDING = 2
SCALES = (1, 2)
# Nearly every screen mixes these, and sharing a page lets it draw them in one call.
COMMON_ATLASES = {"ui", "icons", "items", "fx", "map"}
STATE_FILE = ".built.json"
TOOL = Path(__file__).read_bytes()
ONE_THREAD = os.environ | {"RAYON_NUM_THREADS": "1"}  # for the renderer: every core already runs one
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "trotwell" / "sprites"


class ArtError(Exception):
    """A fault in an art source, worded for whoever drew it."""


@dataclass
class Sprite:
    name: str
    source: Path
    svg: str
    width: int
    height: int
    slice: list

    def cached(self, scale):
        return CACHE / f"{digest(self.svg)}@{scale}x.png"


@dataclass
class Page:
    name: str
    placed: list = field(default_factory=list)  # (sprite, x, y)

    def size(self):
        return [max(x + s.width for s, x, _ in self.placed), max(y + s.height for s, _, y in self.placed)]

    def digest(self):
        return digest(*(f"{x} {y} {sprite.svg}" for sprite, x, y in self.placed))


def digest(*parts):
    hasher = hashlib.sha1(TOOL)
    for part in parts:
        hasher.update((part if isinstance(part, bytes) else part.encode()) + b"\0")
    return hasher.hexdigest()


def write_whole(path, data):
    """Nobody may see half a file: the cache is shared between builds, and any build may be interrupted."""
    partial = path.with_name(f".{path.name}.{os.getpid()}")
    partial.write_bytes(data)
    partial.replace(path)


def save_png(image, path, compression):
    buffer = io.BytesIO()
    image.save(buffer, "PNG", compress_level=compression)
    write_whole(path, buffer.getvalue())


def save_unfiltered_png(image, path):
    """Writes rows without PNG's prediction filters. Atlas pages are mostly clear space and flat colour, which compress
    smaller this way, and the game decodes them in about half the time, for it has no filters to undo."""
    width, height = image.size
    pixels, stride = image.tobytes(), width * 4
    rows = b"".join(b"\0" + pixels[top:top + stride] for top in range(0, height * stride, stride))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8 bits a channel, RGBA, no interlacing
    write_whole(path, b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 6)) +
                chunk(b"IEND", b""))


def parse_sprite(name, source, svg):
    try:
        root = ElementTree.fromstring(svg)
        width, height = (int(root.get(side, "")) for side in ("width", "height"))
        borders = [int(border) for border in root.get("data-slice", "").split()]
    except ElementTree.ParseError as error:
        raise ArtError(f"{source}: {name} is not valid SVG: {error}") from None
    except ValueError:
        raise ArtError(f"{source}: {name} needs whole numbers for width, height and data-slice") from None
    if not (0 < width <= PAGE_LIMIT and 0 < height <= PAGE_LIMIT):
        raise ArtError(f"{source}: {name} is {width}x{height}; each side must be 1 to {PAGE_LIMIT}")
    if borders and (len(borders) != 4 or borders[0] + borders[2] > width or borders[1] + borders[3] > height):
        raise ArtError(f"{source}: {name} needs a data-slice of four borders that fit inside it")
    return Sprite(name, source, svg, width, height, borders)


def draw_family(source):
    art_root = str(source.parent.parent.resolve())
    if art_root not in sys.path:
        sys.path.insert(0, art_root)
    sys.dont_write_bytecode = True
    try:
        module = importlib.import_module(f"{source.parent.name}.{source.stem}")
        return [(name, svg) for name, svg in module.sprites()] if hasattr(module, "sprites") else []
    except Exception as error:
        frame = traceback.extract_tb(error.__traceback__)[-1]
        place = "" if isinstance(error, SyntaxError) else f" ({Path(frame.filename).name}, line {frame.lineno})"
        raise ArtError(f"{source}: {type(error).__name__}: {error}{place}") from None


def load_source(source):
    drawings = draw_family(source) if source.suffix == ".py" else [(source.stem, source.read_text("utf-8"))]
    return [parse_sprite(name if "/" in name else f"{source.parent.name}/{name}", source, svg)
            for name, svg in drawings]


def group_by_atlas(families):
    atlases = defaultdict(dict)
    for sprite in (sprite for family in families for sprite in family):
        atlas = sprite.name.partition("/")[0]
        first = atlases["common" if atlas in COMMON_ATLASES else atlas].setdefault(sprite.name, sprite)
        if first is not sprite:
            raise ArtError(f"{sprite.source}: {sprite.name} is already drawn by {first.source}")
    return {atlas: list(sprites.values()) for atlas, sprites in sorted(atlases.items())}


def fill_shelves(atlas, sprites, width):
    """Lays sprites, tallest first, on the first shelf with room, opening shelves and pages as they are needed."""
    pages, shelves, bottom = [], [], PAGE_LIMIT
    for sprite in sorted(sprites, key=lambda s: (-s.height, -s.width, s.name)):
        shelf = next((shelf for shelf in shelves if shelf["x"] + sprite.width <= width), None)
        if shelf is None:
            if bottom + sprite.height > PAGE_LIMIT:
                pages.append(Page(f"{atlas}-{len(pages)}"))
                bottom = 0
            shelf = {"page": pages[-1], "x": 0, "y": bottom}
            shelves.append(shelf)
            bottom += sprite.height + 2 * PADDING
        shelf["page"].placed.append((sprite, shelf["x"], shelf["y"]))
        shelf["x"] += sprite.width + 2 * PADDING
    return pages


def pack(atlas, sprites):
    """Tries a range of page widths and keeps the layout with the fewest pages, then the fewest pixels."""
    widths = range(PAGE_LIMIT, max(sprite.width for sprite in sprites) - 1, -32)
    layouts = (fill_shelves(atlas, sprites, width) for width in widths)
    return min(layouts, key=lambda pages: (len(pages), sum(w * h for w, h in map(Page.size, pages))))


def bleed(image):
    """Gives clear pixels the colour of their visible neighbours, so that filtering leaves no dark fringe."""
    alpha = image.getchannel("A")
    visible = alpha.point(lambda value: 255 if value else 0)
    result = Image.new("RGBA", image.size)
    for offset in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
        result.paste(image, offset, visible)
    result.putalpha(alpha)
    return result


def rasterise(sprite):
    """Renders once, at the largest scale, and averages that down: starting the renderer is most of the cost."""
    if all(sprite.cached(scale).exists() for scale in SCALES):
        return
    largest = max(SCALES)
    command = ["rsvg-convert", "-w", str(sprite.width * largest), "-h", str(sprite.height * largest)]
    try:
        result = subprocess.run(command, input=sprite.svg.encode(), capture_output=True, env=ONE_THREAD)
    except FileNotFoundError:
        raise ArtError("rsvg-convert is not installed (package librsvg2-bin)") from None
    if result.returncode != 0:
        raise ArtError(f"{sprite.source}: {sprite.name}: {' '.join(result.stderr.decode().split())}")
    image = Image.open(io.BytesIO(result.stdout)).convert("RGBA")
    for scale in SCALES:
        save_png(bleed(image.reduce(largest // scale)), sprite.cached(scale), 1)


def paste_extruded(sheet, image, x, y, padding):
    """Pastes the image and repeats its outermost pixels into the padding around it."""
    w, h = image.size
    columns = ((0, 1, x - padding, padding), (0, w, x, w), (w - 1, w, x + w, padding))
    rows = ((0, 1, y - padding, padding), (0, h, y, h), (h - 1, h, y + h, padding))
    for left, right, to_x, width in columns:
        for top, bottom, to_y, height in rows:
            sheet.paste(image.crop((left, top, right, bottom)).resize((width, height), Image.NEAREST), (to_x, to_y))


def page_files(out, name):
    return [out / f"{name}@{scale}x.png" for scale in SCALES]


def write_page(page, out):
    for scale, path in zip(SCALES, page_files(out, page.name)):
        sheet = Image.new("RGBA", [side * scale for side in page.size()])
        for sprite, x, y in page.placed:
            paste_extruded(sheet, Image.open(sprite.cached(scale)), x * scale, y * scale, PADDING * scale)
        save_unfiltered_png(sheet, path)


def make_index(pages):
    sprites = {}
    for number, page in enumerate(pages):
        for sprite, x, y in page.placed:
            sprites[sprite.name] = {"page": number, "rect": [x, y, sprite.width, sprite.height]}
            if sprite.slice:
                sprites[sprite.name]["slice"] = sprite.slice
    return {"pages": [{"name": page.name, "size": page.size()} for page in pages], "sprites": sprites}


def read_state(out):
    try:
        return json.loads((out / STATE_FILE).read_text())
    except (OSError, ValueError):
        return {"sources": None, "pages": {}}


def build(art, out):
    files = sorted(path for path in art.rglob("*") if path.is_file() and "__pycache__" not in path.parts)
    sources = [path for path in files
               if path.suffix in (".svg", ".py") and path.parent.parent == art and path.parent.name != "lib"]
    if not sources:
        raise ArtError(f"{art}: no art sources here")
    sources_digest = digest(*(part for path in files for part in (str(path.relative_to(art)), path.read_bytes())))
    state = read_state(out)
    intact = {name: value for name, value in state["pages"].items() if all(map(Path.exists, page_files(out, name)))}
    if state["sources"] == sources_digest and intact == state["pages"] and (out / "index.json").exists():
        return

    for folder in (out, CACHE):
        folder.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor() as pool:
        atlases = group_by_atlas(pool.map(load_source, sources))
        pages = [page for atlas, sprites in atlases.items() for page in pack(atlas, sprites)]
        digests = {page.name: page.digest() for page in pages}
        changed = [page for page in pages if intact.get(page.name) != digests[page.name]]
        list(pool.map(rasterise, [sprite for page in changed for sprite, _, _ in page.placed], chunksize=4))
        (out / STATE_FILE).unlink(missing_ok=True)  # It would vouch for the old pages if this run were interrupted.
        list(pool.map(write_page, changed, [out] * len(changed)))
    for name in state["pages"].keys() - digests.keys():
        for path in page_files(out, name):
            path.unlink(missing_ok=True)
    write_whole(out / "index.json", json.dumps(make_index(pages), sort_keys=True).encode())
    write_whole(out / STATE_FILE, json.dumps({"sources": sources_digest, "pages": digests}).encode())
    print(f"art: {sum(map(len, atlases.values()))} sprites on {len(pages)} pages, {len(changed)} written")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("art", type=Path, help="the folder of sources, content/art")
    parser.add_argument("out", type=Path, help="where the pages and index.json go")
    options = parser.parse_args()
    try:
        build(options.art, options.out)
    except (ArtError, OSError) as error:
        sys.exit(f"build_art: {error}")


if __name__ == "__main__":
    main()
