#!/usr/bin/python3
"""Checks every font embedded in the PDF files given, strictly.

  check-embedded-fonts.py FILE.pdf...

fontTools reads each font and decompiles every table and every glyph (the
outlines of a TrueType font, and each charstring of a CFF font run through to
its outline); the OpenType sanitizer, where it is installed, passes each
TrueType font. Prints one line per font and "N fonts checked"; exits 1 when
any font fails, or when a file embeds none.
"""
import io
import re
import shutil
import subprocess
import sys
import tempfile
import zlib

from fontTools.cffLib import CFFFontSet
from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTFont

OBJECT = re.compile(rb"(\d+) 0 obj\n")
FONT_FILE = re.compile(rb"/FontName/([^/\[]+).*?/FontFile([23]) (\d+) 0 R", re.S)


def objects(data):
    """The body of each object of the file, by number; a stream's data inflated."""
    found = {}
    for match in OBJECT.finditer(data):
        start = match.end()
        end = data.find(b"\nendobj", start)
        body = data[start:end]
        stream = body.find(b">>\nstream\n")
        if stream >= 0:
            length = int(re.search(rb"/Length (\d+)", body[:stream]).group(1))
            raw = body[stream + 10:stream + 10 + length]
            if b"/FlateDecode" in body[:stream]:
                raw = zlib.decompress(raw)
            body = (body[:stream + 2], raw)
        found[int(match.group(1))] = body
    return found


def check_true_type(data):
    font = TTFont(io.BytesIO(data), lazy=False)
    for tag in font.keys():
        font[tag]  # decompiles the table
    glyphs = font["glyf"]
    for name in font.getGlyphOrder():
        glyphs[name].getCoordinates(glyphs)
    sanitizer = shutil.which("ots-sanitize")
    if sanitizer:
        with tempfile.TemporaryDirectory() as scratch:
            path = scratch + "/font.ttf"
            with open(path, "wb") as out:
                out.write(data)
            result = subprocess.run([sanitizer, path, scratch + "/clean.ttf"],
                                    capture_output=True, text=True)
            if result.returncode != 0:
                raise ValueError("the OpenType sanitizer refuses it: " + result.stderr.strip())
    return len(font.getGlyphOrder())


def check_cff(data):
    fonts = CFFFontSet()
    fonts.decompile(io.BytesIO(data), None)
    count = 0
    for name in fonts.keys():
        charstrings = fonts[name].CharStrings
        for glyph in charstrings.keys():
            charstrings[glyph].draw(BoundsPen(None))
            count += 1
    return count


def main(paths):
    checked = failed = 0
    for path in paths:
        with open(path, "rb") as pdf:
            found = objects(pdf.read())
        embedded = 0
        for body in found.values():
            if isinstance(body, tuple):
                continue
            match = FONT_FILE.search(body)
            if not match:
                continue
            name, kind, number = match.group(1).decode(), match.group(2), int(match.group(3))
            embedded += 1
            checked += 1
            try:
                data = found[number][1]
                glyphs = check_true_type(data) if kind == b"2" else check_cff(data)
                print(f"{path}: {name}: {'TrueType' if kind == b'2' else 'CFF'}, {glyphs} glyphs")
            except Exception as error:  # every reason a font fails is reported alike
                failed += 1
                print(f"{path}: {name}: FAILED: {error}")
        if embedded == 0:
            failed += 1
            print(f"{path}: FAILED: no embedded font")
    print(f"{checked} fonts checked, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
