#!/usr/bin/env python3
"""Writes src/platform/pinyin_tables.inc from the kMandarin readings of Debian's unicode-data package."""
import bz2
import textwrap
import unicodedata
from pathlib import Path

READINGS = "/usr/share/unicode/Unihan_Readings.txt.bz2"
OUTPUT = Path(__file__).resolve().parent.parent / "src/platform/pinyin_tables.inc"
# In the names of firms and wares these readings are commoner than the dictionary's first.
PREFERRED = {"行": "HANG"}
# Characters of one reading in standard Mandarin, for which the database names another first
# (scripts/compare_pinyin.js finds them).
PREFERRED |= {"炔": "QUE", "帧": "ZHEN"}


def spelled(reading):
    letters = unicodedata.normalize("NFD", reading).replace("u\u0308", "v")
    return "".join(letter for letter in letters if letter.isascii()).upper()


def array(declaration, items):
    body = textwrap.fill(", ".join(items), 120, initial_indent="    ", subsequent_indent="    ")
    return f"constexpr {declaration} = {{\n{body}\n}};\n"


with bz2.open(READINGS, "rt", encoding="utf-8") as lines:
    rows = [line.split() for line in lines if "\tkMandarin\t" in line and line.startswith("U+")]
readings = {chr(int(row[0][2:], 16)): spelled(row[2]) for row in rows} | PREFERRED

characters = [readings.get(bytes([lead, trail]).decode("gbk", "ignore"), "")
              for lead in range(0x81, 0xFF) for trail in range(0x40, 0xFF)]
syllables = sorted(set(characters))
OUTPUT.write_text(
    "// Written by scripts/make_pinyin_tables.py from the Unicode Han Database.\n\n"
    + array("const char* SYLLABLES[]", (f'"{syllable}"' for syllable in syllables))
    + "\n/// The syllable of each double-byte code, lead byte by lead byte; 0 is none.\n"
    + array("std::uint16_t CHARACTERS[126 * 191]", (str(syllables.index(reading)) for reading in characters)))
