#!/usr/bin/env python3
"""Draws the page selection dialog's three tree icons, each as one .ico file
holding 16, 24 and 32 pixel images with 32 bits per pixel (alpha included):
a house with a blue roof (the site root), a white sheet with a folded corner
(a page) and a light orange folder (a folder). Every size is drawn from the
same shapes in a unit square, with 4x4 samples per pixel for smooth edges.

Run: scripts/make-page-icons.py resources
"""
import os
import sys

from icon_raster import rect, write_ico

SIZES = (16, 24, 32)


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


def main():
    folder_out = sys.argv[1] if len(sys.argv) > 1 else 'resources'
    for name, layers in (('site-root.ico', house()), ('page.ico', page()), ('folder.ico', folder())):
        write_ico(os.path.join(folder_out, name), layers, SIZES)


if __name__ == '__main__':
    main()
