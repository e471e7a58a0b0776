#!/usr/bin/env python3
"""Draws the navigation tree's strip "Client.icon" and the grids' glyphs."""
import math
import struct
import zlib
from pathlib import Path

FOLDER = Path(__file__).resolve().parent.parent / "data/quillon"
SIZE = 16
SAMPLES = 4
BLUE, RED, GREEN, AMBER, SLATE, WHITE = 0x2F7BD0, 0xE04848, 0x2AA04A, 0xF0A62A, 0x64748B, 0xFFFFFF


# A shape says whether it covers a point; an icon is a list of (colour, shape) from back to front.
def box(left, top, right, bottom):
    return lambda x, y: left <= x < right and top <= y < bottom


def ring(cx, cy, outer, inner=0):
    return lambda x, y: inner <= math.hypot(x - cx, y - cy) < outer


def line(x1, y1, x2, y2, width):
    def covers(x, y):
        along = ((x - x1) * (x2 - x1) + (y - y1) * (y2 - y1)) / ((x2 - x1) ** 2 + (y2 - y1) ** 2)
        along = min(1, max(0, along))
        return math.hypot(x - x1 - along * (x2 - x1), y - y1 - along * (y2 - y1)) < width / 2
    return covers


def polygon(*points):
    edges = list(zip(points, points[1:] + points[:1]))
    return lambda x, y: sum((y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1)
                            for (x1, y1), (x2, y2) in edges) % 2 == 1


def spokes(count, outer, inner):
    return polygon(*((8 + (inner if i % 2 else outer) * math.sin(math.pi * i / count),
                      8.4 - (inner if i % 2 else outer) * math.cos(math.pi * i / count)) for i in range(2 * count)))


def gear(x, y):
    radius = math.hypot(x - 8, y - 8)
    return 2.4 <= radius < (7.3 if math.cos(8 * math.atan2(y - 8, x - 8)) > 0 else 5.4)


def cross(color, reach):
    return [(color, line(8 - reach, 8 - reach, 8 + reach, 8 + reach, 1.9)),
            (color, line(8 + reach, 8 - reach, 8 - reach, 8 + reach, 1.9))]


DISC = ring(8, 8, 7.3)
STAR = [(AMBER, spokes(5, 7.8, 3.4))]
TREE_ICONS = {
    "folder": [(0xD98E1A, polygon((1, 2), (6, 2), (8, 4), (15, 4), (15, 8), (1, 8))), (0xF7BE4F, box(1, 6, 15, 14))],
    "buy": [(RED, DISC), (WHITE, polygon((8, 3), (12, 8), (4, 8))), (WHITE, box(7, 8, 9, 12))],
    "sell": [(GREEN, DISC), (WHITE, polygon((8, 13), (12, 8), (4, 8))), (WHITE, box(7, 4, 9, 8))],
    "cancel": [(SLATE, DISC), *cross(WHITE, 2.6)],
    "query": [(BLUE, ring(6.7, 6.7, 5.5, 3.6)), (BLUE, line(10.5, 10.5, 14, 14, 2.4))],
    "holdings": [(0x8FBDF0, polygon((8, 1), (15, 4.5), (8, 8), (1, 4.5))),
                 (BLUE, polygon((1, 4.5), (8, 8), (8, 15.5), (1, 12))),
                 (0x1F5CA3, polygon((15, 4.5), (8, 8), (8, 15.5), (15, 12)))],
    "funds": [(AMBER, DISC), (WHITE, box(5, 5, 11, 11)), (AMBER, box(6, 6, 10, 10))],
    "history": [(BLUE, ring(8, 8, 7.3, 5.7)), (BLUE, line(8, 4.5, 8, 8.3, 1.6)), (BLUE, line(8, 8.3, 10.8, 10, 1.6))],
    "delivery": [(BLUE, box(0, 3, 10, 12)), (0x8FBDF0, polygon((11, 5), (14, 5), (16, 9), (16, 12), (11, 12))),
                 (SLATE, ring(4, 12.5, 2.1)), (SLATE, ring(12.5, 12.5, 2.1))],
    "transfer": [(BLUE, box(1, 4, 11, 6)), (BLUE, polygon((10, 1), (15, 5), (10, 9))),
                 (GREEN, box(5, 10, 15, 12)), (GREEN, polygon((6, 7), (1, 11), (6, 15)))],
    "issue": STAR,
    "settings": [(SLATE, gear)],
    "list": [(BLUE, box(2, 1, 14, 15)), *((WHITE, box(4, y, 12, y + 1)) for y in (4, 7, 10))],
    "quick order": [(AMBER, polygon((10, 0), (2.5, 9), (7, 9), (6, 16), (13.5, 6.5), (9, 6.5)))],
    "financing": [(BLUE, box(1, 9, 5, 15)), (BLUE, box(6, 5, 10, 15)), (RED, box(11, 1, 15, 15))],
    "message": [(BLUE, box(1, 2, 15, 12)), (BLUE, polygon((3, 11), (8, 11), (3, 15.5))),
                (WHITE, box(4, 5, 12, 6)), (WHITE, box(4, 8, 10, 9))],
}
GLYPHS = {
    "GridEdit": [(BLUE, line(5.5, 10.5, 12, 4, 3.6)), (SLATE, polygon((2, 14), (3, 10.2), (5.8, 13)))],
    "GridDelete": cross(RED, 4),
    "GridStar": STAR,
}


def pixel(icon, x, y):
    points = [(x + (i + 0.5) / SAMPLES, y + (j + 0.5) / SAMPLES) for i in range(SAMPLES) for j in range(SAMPLES)]
    tops = [next((color for color, shape in reversed(icon) if shape(*point)), None) for point in points]
    colors = [color for color in tops if color is not None]
    channels = [sum(color >> shift & 0xFF for color in colors) // max(len(colors), 1) for shift in (16, 8, 0)]
    return bytes(channels + [255 * len(colors) // len(points)])


def write_strip(path, icons):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    rows = b"".join(b"\0" + b"".join(pixel(icon, x, y) for icon in icons for x in range(SIZE)) for y in range(SIZE))
    header = struct.pack(">IIBBBBB", SIZE * len(icons), SIZE, 8, 6, 0, 0, 0)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
                     + chunk(b"IEND", b""))


if __name__ == "__main__":
    write_strip(FOLDER / "Client.icon", list(TREE_ICONS.values()))
    for name, glyph in GLYPHS.items():
        write_strip(FOLDER / "Resource" / f"{name}.png", [glyph])
