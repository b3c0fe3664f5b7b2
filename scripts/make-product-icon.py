#!/usr/bin/env python3
"""Draws the product's icon, which the installed-programs list shows beside Ordalen: the
toolbar picture's small table of events (a blue header row, a date column, three event
rows) on a transparent ground, as one .ico file holding 16, 32 and 48 pixel images with
32 bits per pixel (alpha included). Every size is drawn from the same rectangles in a unit
square (scripts/icon_raster.py).

Run: scripts/make-product-icon.py packaging/Ordalen.ico
"""
import sys

from icon_raster import rect, write_ico

SIZES = (16, 32, 48)

FRAME, WHITE, GREY, BLUE, DARK = (40, 40, 40), (255, 255, 255), (150, 150, 150), (52, 101, 164), (40, 40, 40)
ORANGE, TEAL = (245, 160, 60), (80, 170, 170)

# (x0, y0, x1, y1, (r, g, b)) in the unit square, y downwards; later rectangles cover earlier ones.
LAYERS = [
    (0.04, 0.08, 0.96, 0.94, FRAME),    # the table's frame
    (0.09, 0.13, 0.91, 0.89, WHITE),    # its cells
    (0.09, 0.13, 0.91, 0.33, BLUE),     # the header row
    (0.09, 0.33, 0.33, 0.61, ORANGE),   # the first date's cell, two rows high
    (0.09, 0.61, 0.33, 0.89, TEAL),     # the second date's cell
    (0.33, 0.33, 0.38, 0.89, GREY),     # the column line
    (0.38, 0.46, 0.91, 0.49, GREY),     # the row lines
    (0.09, 0.59, 0.91, 0.63, GREY),
    (0.45, 0.37, 0.84, 0.42, DARK),     # the events' titles as lines of text
    (0.45, 0.51, 0.76, 0.56, DARK),
    (0.45, 0.71, 0.84, 0.76, DARK),
]


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else 'packaging/Ordalen.ico'
    write_ico(path, [(rect(x0, y0, x1, y1), c) for x0, y0, x1, y1, c in LAYERS], SIZES)


if __name__ == '__main__':
    main()
