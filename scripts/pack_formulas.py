#!/usr/bin/env python3
"""Packs data/formulas/built_in.txt in the format of "Formula.dat" and writes it as a C++ array."""
import re
import struct
import textwrap
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCE = ROOT / "data/formulas/built_in.txt"
OUTPUT = ROOT / "src/market/formula/built_in_formulas.inc"


def records(source):
    for block in re.split(r"^== ", source, flags=re.M)[1:]:
        heading, *lines = block.rstrip("\n").split("\n")
        name, title, listed = heading.split("|")
        yield "\x01".join([name, title, listed, "\r\n".join(lines)]).encode("gbk")


def pack(source):
    streams = [zlib.compress(record, 9) for record in records(source)]
    return struct.pack("<i", len(streams)) + b"".join(struct.pack("<i", len(stream)) + stream for stream in streams)


if __name__ == "__main__":
    items = ", ".join(f"0x{byte:02X}" for byte in pack(SOURCE.read_text(encoding="utf-8")))
    body = textwrap.fill(items, 120, initial_indent="    ", subsequent_indent="    ")
    OUTPUT.write_text("// Written by scripts/pack_formulas.py.\n\n"
                      f"constexpr unsigned char BUILT_IN_FORMULAS[] = {{\n{body}}};\n")
