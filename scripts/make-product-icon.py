#!/usr/bin/env python3
"""Draws the product's icon, which the installed-programs list shows beside Ordalen: the
toolbar picture's small table of events (a blue header row, a date column, three event
rows) on a transparent ground, as one .ico file holding 16, 32 and 48 pixel images with
32 bits per pixel (alpha included). Every size is drawn from the same rectangles in a unit
square, with 4x4 samples per pixel for smooth edges.

Run: scripts/make-product-icon.py packaging/Ordalen.ico
"""
import struct
import sys

SIZES = (16, 32, 48)
SAMPLES = 4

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


def render(n):
    """Rows top to bottom of (b, g, r, a) tuples."""
    rows = []
    for py in range(n):
        row = []
        for px in range(n):
            acc = [0, 0, 0]
            covered = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / n
                    y = (py + (sy + 0.5) / SAMPLES) / n
                    colour = None
                    for x0, y0, x1, y1, c in LAYERS:
                        if x0 <= x < x1 and y0 <= y < y1:
                            colour = c
                    if colour:
                        covered += 1
                        for k in range(3):
                            acc[k] += colour[k]
            if covered:
                r, g, b = (acc[k] // covered for k in range(3))
                a = covered * 255 // (SAMPLES * SAMPLES)
            else:
                r = g = b = a = 0
            row.append((b, g, r, a))
        rows.append(row)
    return rows


def ico_image(rows, n):
    # A BITMAPINFOHEADER of twice the height (colour rows, then the AND mask), rows bottom-up.
    header = struct.pack('<IiiHHIIiiII', 40, n, 2 * n, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b''.join(bytes(p) for row in reversed(rows) for p in row)
    mask_stride = ((n + 31) // 32) * 4
    mask = b''
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, p in enumerate(row):
            if p[3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    return header + pixels + mask


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else 'packaging/Ordalen.ico'
    images = [ico_image(render(n), n) for n in SIZES]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for n, data in zip(SIZES, images):
        out += struct.pack('<BBBBHHII', n, n, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b''.join(images)
    with open(path, 'wb') as f:
        f.write(out)


if __name__ == '__main__':
    main()
