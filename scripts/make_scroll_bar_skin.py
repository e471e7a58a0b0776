#!/usr/bin/env python3
"""Draws the five scroll-bar strips in data/quillon/Resource."""
import struct
from pathlib import Path

FOLDER = Path(__file__).resolve().parent.parent / "data/quillon/Resource"
SIZE = 17
MIDDLE = SIZE // 2
TRANSPARENT, TRACK, TRACK_DISABLED = 0xFF00FF, 0xF1F3F6, 0xF7F8FA
# Each of these is (face, mark).
NORMAL, PRESSED, DISABLED, HOT = (TRACK, 0x6B7785), (0x7F93AD, 0xFFFFFF), (TRACK, 0xC3C9D1), (0xD9E2EE, 0x2F4A6D)
THUMBS = (0xC5CDD8, 0x7F93AD, 0xA9B6C7, TRACK)  # Normal, pressed, hot, unused.


def transposed(frame):
    return lambda x, y: frame(y, x)


def arrow(state, direction):
    """Points up for direction 1 and down for -1."""
    def pixel(x, y):
        depth = (y - MIDDLE) * direction + 2
        return state[1] if 0 <= depth <= 3 and abs(x - MIDDLE) <= depth else state[0]
    return pixel


def grip(x, y):
    return 0xFFFFFF if abs(x - MIDDLE) <= 3 and y - MIDDLE in (-2, 0, 2) else TRANSPARENT


def thumb(color):
    return lambda x, y: color if 2 <= x < SIZE - 2 and 1 <= y < SIZE - 1 else TRACK


def plain(color):
    return lambda x, y: color


def write_strip(name, frames):
    width = SIZE * len(frames)
    rows = (b"".join(frames[x // SIZE](x % SIZE, y).to_bytes(3, "little") for x in range(width)) + bytes(width % 4)
            for y in reversed(range(SIZE)))
    pixels = b"".join(rows)
    header = struct.pack("<2sI4xI", b"BM", 54 + len(pixels), 54)
    info = struct.pack("<IiiHHII16x", 40, width, SIZE, 1, 24, 0, len(pixels))
    (FOLDER / name).write_bytes(header + info + pixels)


if __name__ == "__main__":
    FOLDER.mkdir(parents=True, exist_ok=True)
    arrows = [arrow(state, direction) for direction in (1, -1) for state in (NORMAL, PRESSED, DISABLED, HOT)]
    tracks = [plain(color) for color in (TRACK, TRACK, TRACK_DISABLED, TRACK)]
    thumbs = [thumb(color) for color in THUMBS]
    write_strip("SB_SArrow.bmp",
                [*map(transposed, arrows), *arrows, *[transposed(grip)] * 3, *[grip] * 3, plain(TRANSPARENT)])
    write_strip("SB_HBar.bmp", tracks)
    write_strip("SB_VBar.bmp", tracks)
    write_strip("SB_HSlider.bmp", [*map(transposed, thumbs)])
    write_strip("SB_VSlider.bmp", thumbs)
