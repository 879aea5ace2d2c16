#!/usr/bin/env python3
"""Draws new-bg.png: two bands of dark, warm metal with a gold edge towards the black middle.

Everything is either a broad gradient or a whole window pixel wide, so nothing aliases when the window
draws it at a quarter of its size. Needs NumPy and Pillow (Debian: python3-numpy, python3-pil).
"""

from pathlib import Path

import numpy as np
from PIL import Image

WIDTH, HEIGHT, OVERSAMPLING = 700, 304, 4
HEADER_END, FOOTER_START = 69, 274
GOLD = (0xD9, 0xC1, 0x86)
BLACK = (0, 0, 0)

# The centre of each picture pixel, in window pixels.
y, x = (np.mgrid[: HEIGHT * OVERSAMPLING, : WIDTH * OVERSAMPLING] + 0.5) / OVERSAMPLING
picture = np.zeros((*x.shape, 3))


def paint(colour, opacity):
    picture[:] += (np.array(colour) - picture) * opacity[..., None]


def rows(top, bottom):
    return (y >= top) & (y < bottom)


def glow(centre_x, centre_y, radius_x, radius_y):
    return np.exp(-(((x - centre_x) / radius_x) ** 2) - ((y - centre_y) / radius_y) ** 2)


header, footer = rows(0, HEADER_END), rows(FOOTER_START, HEIGHT)

# The metal, lit from the window's outer edges.
paint((0x22, 0x20, 0x1C), header * np.interp(y, (0, 30, HEADER_END), (1.0, 0.68, 0.4)))
paint((0x1D, 0x1B, 0x18), footer * np.interp(y, (FOOTER_START, HEIGHT), (0.45, 1.0)))
paint(GOLD, header * 0.07 * glow(110, -5, 240, 60))
paint(GOLD, footer * 0.04 * glow(560, HEIGHT + 5, 260, 28))
paint(BLACK, 0.3 * (2 * x / WIDTH - 1) ** 6)

# A highlight along the top, and the two gold edges, which fade towards the sides.
paint((0xFF, 0xF6, 0xE0), rows(0, 1) * 0.06)
paint(GOLD, rows(HEADER_END - 1, HEADER_END) * (0.14 + 0.36 * glow(230, HEADER_END, 300, np.inf)))
paint(GOLD, rows(FOOTER_START, FOOTER_START + 1) * (0.1 + 0.22 * glow(470, FOOTER_START, 300, np.inf)))

# Rounding each window pixel by a slightly different rule hides the steps in such dark gradients.
dither = np.kron(np.random.default_rng(1).random((HEIGHT, WIDTH)), np.ones((OVERSAMPLING, OVERSAMPLING)))
pixels = np.floor(picture + dither[..., None]).astype(np.uint8)

Image.fromarray(pixels).convert("RGBA").save(Path(__file__).resolve().parent.parent / "new-bg.png", optimize=True)
