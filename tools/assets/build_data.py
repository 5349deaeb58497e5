"""Builds the content that needs no rendering: the terms of each language, the fonts, the levels, the settings and the
pages that the game opens in the browser.

Usage: build_data.py CONTENT_DIR OUT_DIR
"""

import html
import json
import re
import sys
from pathlib import Path

FONTS = {
    "headline": "RobotoSlab-Bold.otf",
    "body": "Lato-Bold.ttf",
    "script": "DancingScript-Bold.otf",
}
FONT_FOLDERS = [Path("/usr/share/fonts"), Path("/usr/local/share/fonts"), Path.home() / ".local/share/fonts"]


def write_if_changed(path, data):
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


def merge_terms(language):
    """Every file of a language is a flat object of terms; a term may stand in only one."""
    terms, origin = {}, {}
    for path in sorted(language.glob("*.json")):
        try:
            pairs = json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=list)
        except ValueError as error:
            sys.exit(f"{path}: {error}")
        for term, text in pairs:
            if term in terms:
                sys.exit(f"{path}: the term {term} is already in {origin[term]}")
            if not isinstance(text, str):
                sys.exit(f"{path}: the term {term} is not a text")
            terms[term], origin[term] = text, path
    return terms


def find_font(name):
    for folder in FONT_FOLDERS:
        for path in folder.rglob(name):
            return path
    sys.exit(f"The font {name} is not installed.")


# Every page opens alike; its source holds only what its body shows, headline first.
PAGE_HEAD = """<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{title}</title>
<link rel="stylesheet" href="page.css">
</head>
<body>
"""
PAGE_END = "</body>\n</html>\n"


def whole_page(path):
    body = path.read_text(encoding="utf-8")
    headline = re.match(r"<h1>([^<]+)</h1>\n", body)
    if not headline:
        sys.exit(f"{path}: a page begins with its headline, <h1>...</h1>, on a line of its own")
    title = "Trotwell" if headline[1] == "Trotwell" else f"Trotwell – {headline[1]}"
    return (PAGE_HEAD.format(title=html.escape(title, quote=False)) + body + PAGE_END).encode()


def mirror(source, target, make=lambda path: path.read_bytes()):
    wanted = {path.relative_to(source) for path in source.rglob("*") if path.is_file()}
    for name in wanted:
        write_if_changed(target / name, make(source / name))
    for path in target.rglob("*"):
        if path.is_file() and path.relative_to(target) not in wanted:
            path.unlink()


def main(content, out):
    for language in sorted((content / "text").iterdir()):
        terms = json.dumps(merge_terms(language), ensure_ascii=False)
        write_if_changed(out / "text" / f"{language.name}.json", terms.encode())
    for role, name in FONTS.items():
        write_if_changed(out / "fonts" / f"{role}.font", find_font(name).read_bytes())
    for folder in ("levels", "config"):
        mirror(content / folder, out / folder)
    mirror(content / "pages", out / "pages", lambda path: whole_page(path) if path.suffix == ".html" else path.read_bytes())


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]))
