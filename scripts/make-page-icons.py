#!/usr/bin/env python3
"""Draws the page selection dialog's three tree icons, each as one .ico file
holding 16, 24 and 32 pixel images with 32 bits per pixel (alpha included):
a house with a blue roof (the site root), a white sheet with a folded corner
(a page) and a light orange folder (a folder). Every size is drawn from the
same shapes in a unit square, with 4x4 samples per pixel for smooth edges.

Run: scripts/make-page-icons.py resources
"""
import os
import struct
import sys

SIZES = (16, 24, 32)
SAMPLES = 4


def inside_polygon(x, y, pts):
    c = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            c = not c
        j = i
    return c


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


# Each picture: layers drawn in order, (polygon, (r, g, b)); later layers cover earlier ones.
OUTLINE = (60, 60, 60)


def house():
    return [
        (rect(0.16, 0.44, 0.84, 0.94), (120, 90, 60)),              # wall outline
        (rect(0.21, 0.46, 0.79, 0.89), (250, 244, 228)),            # wall
        (rect(0.42, 0.62, 0.58, 0.89), (150, 95, 50)),              # door
        (rect(0.66, 0.16, 0.78, 0.40), (120, 60, 40)),              # chimney
        ([(0.02, 0.52), (0.50, 0.08), (0.98, 0.52), (0.86, 0.56), (0.50, 0.24), (0.14, 0.56)], (30, 80, 170)),
        ([(0.14, 0.56), (0.50, 0.24), (0.86, 0.56), (0.84, 0.46), (0.50, 0.16), (0.16, 0.46)], (60, 130, 220)),
    ]


def page():
    return [
        ([(0.16, 0.04), (0.64, 0.04), (0.86, 0.26), (0.86, 0.96), (0.16, 0.96)], (110, 110, 110)),
        ([(0.20, 0.08), (0.62, 0.08), (0.82, 0.28), (0.82, 0.92), (0.20, 0.92)], (255, 255, 255)),
        ([(0.60, 0.06), (0.62, 0.30), (0.84, 0.30)], (110, 110, 110)),
        ([(0.62, 0.10), (0.64, 0.26), (0.80, 0.26)], (225, 225, 225)),
        (rect(0.30, 0.42, 0.72, 0.48), (150, 170, 200)),
        (rect(0.30, 0.58, 0.72, 0.64), (150, 170, 200)),
        (rect(0.30, 0.74, 0.62, 0.80), (150, 170, 200)),
    ]


def folder():
    return [
        ([(0.04, 0.20), (0.38, 0.20), (0.46, 0.30), (0.96, 0.30), (0.96, 0.88), (0.04, 0.88)], (190, 120, 40)),
        ([(0.08, 0.24), (0.36, 0.24), (0.44, 0.34), (0.92, 0.34), (0.92, 0.84), (0.08, 0.84)], (240, 180, 90)),
        ([(0.04, 0.42), (0.96, 0.42), (0.96, 0.88), (0.04, 0.88)], (190, 120, 40)),
        ([(0.08, 0.46), (0.92, 0.46), (0.92, 0.84), (0.08, 0.84)], (255, 205, 120)),
    ]


def render(layers, n):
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
                    for pts, c in layers:
                        if inside_polygon(x, y, pts):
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


def write_ico(path, layers):
    images = [ico_image(render(layers, n), n) for n in SIZES]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for n, data in zip(SIZES, images):
        out += struct.pack('<BBBBHHII', n, n, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b''.join(images)
    with open(path, 'wb') as f:
        f.write(out)


def main():
    folder_out = sys.argv[1] if len(sys.argv) > 1 else 'resources'
    for name, layers in (('site-root.ico', house()), ('page.ico', page()), ('folder.ico', folder())):
        write_ico(os.path.join(folder_out, name), layers)


if __name__ == '__main__':
    main()
