#!/usr/bin/env python3
"""Prints the table of the skin keys that Quillon asks its host for, as docs/hosting.md has it.

usage: skin_keys.py

Read from the code: the keys of the theme (src/controls/theme) with their built-in values, then every other key that a
screen asks for with the value that it keeps when the skin has none."""
import re
from pathlib import Path

SRC = Path(__file__).resolve().parent.parent / "src"
TYPES = {"Color": "colour", "bool": "switch (text)", "int": "integer", "QString": "text"}
READERS = {"form_container_base": "when a form is set up", "skin_handler": "when a screen's controls are themed",
           "market_status_bar": "when the market pane's status bar is made"}
COLOR_NAMES = {"clBtnShadow": "$FF000010 (button shadow)", "clBtnFace": "$FF00000F (button face)",
               "clBlack": "$000000", "clNone": "$1FFFFFFF (none)"}


def shown(value):
    value = value.strip()
    if value.startswith("0x"):
        return "$" + value[2:].upper().rjust(6, "0")
    return COLOR_NAMES.get(value, value.strip('"'))


def theme_keys():
    header = (SRC / "controls/theme/theme.h").read_text(encoding="utf-8")
    members = {name: (kind, value) for kind, name, value in
               re.findall(r"^\s+(Color|bool|int|QString) (\w+) = (.+);", header, re.M)}
    source = (SRC / "controls/theme/theme.cpp").read_text(encoding="utf-8")
    table = source[source.index("THEME_KEYS[]"):]
    for named_key, named_member, key in re.findall(r'\{"([^"]+)", &ThemeValues::(\w+)\}|THEME_KEY\((\w+)\)', table):
        kind, value = members[named_member or key]
        yield named_key or key, TYPES[kind], shown(value), "once, at the main window's set-up"


def screen_keys(theme):
    seen = set(theme)
    for file in sorted(SRC.rglob("*.cpp")):
        if "controls/theme" in file.as_posix():
            continue
        text = file.read_text(encoding="utf-8")
        for call, key, fallback in re.findall(
                r'(SkinColor|SkinInteger|GetColor|GetInteger)\("([^"]+)",\s*([^;]*?)\)(?=[\s;),])', text):
            if key in seen:
                continue
            seen.add(key)
            kind = "colour" if "Color" in call else "integer"
            value = shown(fallback) if re.fullmatch(r"0x\w+|\d+|cl\w+", fallback.strip()) else "the control's own"
            yield key, kind, value, READERS.get(file.stem, "when " + file.stem + " is set up")


if __name__ == "__main__":
    print("| key | type | when the skin has none | read |")
    print("|---|---|---|---|")
    theme = list(theme_keys())
    for row in theme + list(screen_keys(row[0] for row in theme)):
        print("| `%s` | %s | %s | %s |" % row)
