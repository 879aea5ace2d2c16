#!/usr/bin/env python3
"""Draws halden-tessaly.svg: six bars for the velocity layers, and the name in outlines of Inter Bold.

Needs fontTools (Debian: python3-fonttools).
"""

from pathlib import Path

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

RESOURCES = Path(__file__).resolve().parent.parent
WIDTH, HEIGHT = 412, 195
GOLD = "#D9C186"

# JUCE fits the ink, not the view box, into the window's 144 x 43 logo box. So the mark is laid out in
# that box's pixels, as wide as the box, with its edges on whole pixels.
BOX_WIDTH, INK_HEIGHT = 144, 29
SCALE = WIDTH / BOX_WIDTH
TOP = (HEIGHT - INK_HEIGHT * SCALE) / 2
TEXT_LEFT = 30

font = TTFont(RESOURCES / "Inter-Bold.ttf")
glyphs = font.getGlyphSet()


def new_path():
    """A pen that takes the box's pixels, and the SVG path that it draws into."""
    path = SVGPathPen(glyphs, ntos=lambda value: f"{value:.2f}".rstrip("0").rstrip("."))
    return TransformPen(path, (SCALE, 0, 0, SCALE, 0, TOP)), path


def bars():
    """Each layer is louder than the last, and split into its two round robins."""
    middle = INK_HEIGHT / 2
    for layer, length in enumerate((2, 3, 5, 8, 11, 14)):
        pen, path = new_path()
        left, right = 4 * layer, 4 * layer + 3
        for top in (middle - 0.5 - length, middle + 0.5):
            pen.moveTo((left, top))
            for corner in ((right, top), (right, top + length), (left, top + length)):
                pen.lineTo(corner)
            pen.closePath()
        yield path.getCommands()


def ink_of(glyph):
    pen = BoundsPen(glyphs)
    glyph.draw(pen)
    return pen.bounds


def line(text, baseline, cap_height, kerning):
    """Tracks the text out until its ink spans from TEXT_LEFT to the box's right edge."""
    size = cap_height / font["OS/2"].sCapHeight
    letters = [glyphs[font.getBestCmap()[ord(character)]] for character in text]
    advances = [letter.width * size + kerning.get(text[i : i + 2], 0) for i, letter in enumerate(letters)]
    left_bearing = ink_of(letters[0])[0] * size
    ink_width = sum(advances[:-1]) + ink_of(letters[-1])[2] * size - left_bearing
    tracking = (BOX_WIDTH - TEXT_LEFT - ink_width) / (len(text) - 1)

    x = TEXT_LEFT - left_bearing
    for letter, advance in zip(letters, advances):
        pen, path = new_path()
        letter.draw(TransformPen(pen, (size, 0, 0, -size, x, baseline)))
        yield path.getCommands()
        x += advance + tracking


paths = [
    *bars(),
    *line("CORVANE", baseline=16, cap_height=15.8, kerning={"RV": -0.6, "VA": -2.0}),
    *line("TESSALY OVENO", baseline=28.9, cap_height=7.9, kerning={"LY": -1.2, "OV": -0.3}),
]

(RESOURCES / "halden-tessaly.svg").write_text(
    f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">\n'
    + "".join(f'  <path fill="{GOLD}" d="{path}"/>\n' for path in paths if path)
    + "</svg>\n"
)
