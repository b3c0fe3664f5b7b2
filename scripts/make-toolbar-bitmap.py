#!/usr/bin/env python3
"""Draws the toolbar picture (16x16, 24 bits per pixel): a small table of events
with a blue header row, a date column and three event rows.

Run: scripts/make-toolbar-bitmap.py resources/toolbar.bmp
"""
import struct
import sys

W = H = 16
WHITE, GREY, BLUE, DARK, ORANGE, TEAL = (255, 255, 255), (150, 150, 150), (52, 101, 164), (40, 40, 40), (245, 160, 60), (80, 170, 170)


def pixel(x, y):
    if x in (1, 14) and 1 <= y <= 14 or y in (1, 14) and 1 <= x <= 14:
        return DARK                      # outer frame
    if not (1 < x < 14 and 1 < y < 14):
        return (192, 192, 192)           # toolbar background, shown as transparent grey
    if y <= 4:
        return BLUE                      # header row
    if x == 5 or y in (7, 10):
        return GREY                      # grid
    if x < 5:
        return ORANGE if y < 10 else TEAL  # date cells
    if x > 6 and x < 13 and y in (6, 9, 12):
        return DARK                      # event titles as text lines
    return WHITE


rows = []
for y in range(H - 1, -1, -1):           # bottom-up rows
    row = b"".join(struct.pack("<BBB", *reversed(pixel(x, y))) for x in range(W))
    rows.append(row)                     # 48 bytes: already a multiple of 4
data = b"".join(rows)
header = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(data), 2835, 2835, 0, 0)
filehdr = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 14 + 40)
with open(sys.argv[1], "wb") as f:
    f.write(filehdr + header + data)
