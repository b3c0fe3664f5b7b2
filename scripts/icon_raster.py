"""Draws icons from layers of polygons in a unit square and writes them as one .ico file of
several sizes, each with 32 bits per pixel (alpha included): 4x4 samples per pixel for smooth
edges, later layers covering earlier ones. Used by make-page-icons.py and make-product-icon.py.
"""
import struct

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


def render(layers, n):
    """Rows top to bottom of (b, g, r, a) tuples; layers are (polygon, (r, g, b))."""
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


def write_ico(path, layers, sizes):
    images = [ico_image(render(layers, n), n) for n in sizes]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for n, data in zip(sizes, images):
        out += struct.pack('<BBBBHHII', n, n, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b''.join(images)
    with open(path, 'wb') as f:
        f.write(out)
