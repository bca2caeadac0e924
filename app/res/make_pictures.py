#!/usr/bin/env python3
"""Draws the two background pictures of the program as 24-bit BMP files.

Plain arithmetic art, no text: run it from any folder; it writes
quorline.bmp (300 x 150, the main window) and mailme.bmp (300 x 375, the
mail-me window) beside itself.
"""
import math
import os
import struct


def write_bmp(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b), y counted from the top."""
    row_size = (width * 3 + 3) & ~3
    image = bytearray()
    for y in range(height - 1, -1, -1):  # BMP rows run bottom-up
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += b"\0" * (row_size - len(row))
        image += row
    header = struct.pack("<2sIHHI", b"BM", 54 + len(image), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + image)


def clamp(v):
    return max(0, min(255, int(v)))


def main_picture(x, y):
    # Night-blue to violet from left to right, with rings rippling out of the
    # lower left; the right third, where the labels and boxes sit, stays dark.
    t = x / 299.0
    d = math.hypot(x - 40, y - 150)
    ring = 0.5 + 0.5 * math.cos(d / 7.0)
    fade = max(0.0, 1.0 - t * 1.4)
    r = 15 + 20 * t + 60 * ring * fade
    g = 8 + 25 * ring * fade
    b = 25 + 70 * (1 - t) + 90 * ring * fade
    return clamp(r), clamp(g), clamp(b)


def mailme_picture(x, y):
    # Deep purple falling to black, a scatter of fixed stars and a soft band
    # of light across the lower half, under the Send button.
    t = y / 374.0
    band = math.exp(-((y - 250) / 40.0) ** 2) * (0.6 + 0.4 * math.sin(x / 23.0))
    r = 40 * (1 - t) + 110 * band
    g = 5 + 30 * band
    b = 70 * (1 - t) + 150 * band
    if (x, y) in STARS:
        r = g = b = 230
    return clamp(r), clamp(g), clamp(b)


STARS = set()
_seed = 12345
for _ in range(140):
    # A fixed linear congruential sequence: the same sky on every run.
    _seed = (_seed * 1103515245 + 12345) & 0x7FFFFFFF
    STARS.add((_seed % 300, (_seed >> 9) % 375))

here = os.path.dirname(os.path.abspath(__file__))
write_bmp(os.path.join(here, "quorline.bmp"), 300, 150, main_picture)
write_bmp(os.path.join(here, "mailme.bmp"), 300, 375, mailme_picture)
