"""Runs the atlas builder on small folders of art."""

import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

TOOL = Path(__file__).resolve().parents[2] / "tools" / "assets" / "build_art.py"


def swatch(colour, width=10, height=6, attributes=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" {attributes}>'
            f'<rect width="100%" height="100%" fill="{colour}"/></svg>')


class BuildArt(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"

    def write(self, name, text):
        path = self.root / "art" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def run_tool(self):
        return subprocess.run([sys.executable, TOOL, self.root / "art", self.out], capture_output=True, text=True,
                              env=os.environ | {"XDG_CACHE_HOME": str(self.root / "cache")})

    def build(self):
        result = self.run_tool()
        self.assertEqual(result.returncode, 0, result.stderr)
        return json.loads((self.out / "index.json").read_text())

    def colours_around(self, index, name, scale):
        """The colours in a sprite and in the pixel round it that filtering reads."""
        entry = index["sprites"][name]
        x, y, width, height = (value * scale for value in entry["rect"])
        with Image.open(self.out / f"{index['pages'][entry['page']]['name']}@{scale}x.png") as page:
            box = (max(x - 1, 0), max(y - 1, 0), min(x + width + 1, page.width), min(y + height + 1, page.height))
            return set(page.crop(box).getdata())

    def test_sprites_lie_where_the_index_says_and_never_touch(self):
        self.write("ui/red.svg", swatch("red", attributes='data-slice="1 2 3 4"'))
        self.write("ui/family.py", f"def sprites():\n    yield 'blue', {swatch('blue')!r}\n"
                                   f"    yield 'other/lime', {swatch('lime')!r}\n")
        index = self.build()
        self.assertEqual(index["sprites"]["ui/red"]["slice"], [1, 2, 3, 4])
        expected = {"ui/red": (255, 0, 0, 255), "ui/blue": (0, 0, 255, 255), "other/lime": (0, 255, 0, 255)}
        for name, colour in expected.items():
            for scale in (1, 2):
                self.assertEqual(self.colours_around(index, name, scale), {colour}, f"{name} at {scale}x")

    def test_only_changed_pages_are_written_and_unused_ones_go(self):
        for atlas in ("kept", "changed"):
            self.write(f"{atlas}/one.svg", swatch("red"))
        dropped = self.write("dropped/one.svg", swatch("red"))
        self.build()
        os.utime(self.out / "kept-0@1x.png", (0, 0))
        self.write("changed/one.svg", swatch("blue"))
        dropped.unlink()
        index = self.build()
        self.assertEqual((self.out / "kept-0@1x.png").stat().st_mtime, 0)
        self.assertEqual(self.colours_around(index, "changed/one", 1), {(0, 0, 255, 255)})
        self.assertEqual(list(self.out.glob("dropped*")), [])

    def test_a_bad_source_is_named_in_one_line(self):
        self.write("ui/good.svg", swatch("red"))
        faults = {"torn.svg": "<svg", "huge.svg": swatch("red", width=3000), "crash.py": "1 / 0",
                  "overcut.svg": swatch("red", attributes='data-slice="9 0 9 0"'),
                  "twin.py": f"def sprites():\n    yield 'good', {swatch('blue')!r}\n"}
        for name, text in faults.items():
            with self.subTest(name):
                source = self.write(f"ui/{name}", text)
                result = self.run_tool()
                source.unlink()
                self.assertNotEqual(result.returncode, 0)
                self.assertRegex(result.stderr, rf"\Abuild_art: .*{name}.*\n\Z")


if __name__ == "__main__":
    unittest.main()
