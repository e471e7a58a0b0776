#!/usr/bin/env python3
"""Writes docs/settings.md, the list of every key that Quillon reads from its Config.ini, with its default.

usage: setting_keys.py [--check]

Read from the code of src/core/settings: each section's table of keys and the members that hold their defaults, and the
tables of switches; and from the sound player, which keeps its keys in the user's file. --check only compares, and
fails when the document is not what the code says."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SETTINGS = ROOT / "src/core/settings"
SOUNDS = ROOT / "src/core/sound/play_sound.cpp"
DOCUMENT = ROOT / "docs/settings.md"
TYPES = {"bool": "switch", "int": "integer", "Currency": "amount", "QString": "text"}

HEAD = """# Quillon's settings

Quillon reads its settings from `Config.ini` in two places: the `Quillon` folder of the host's common folder (the
shared defaults, shipped as `/usr/share/quillon/common/Quillon/Config.ini`) and the `Quillon` folder of the user's
folder (the user's own values, which win). A key that neither file has takes the default below. The settings pages
write only the user's file, and only the keys marked as written; the others are read and never written. A switch is
1 or 0 (any other whole number is on); an amount has at most four decimals. At every session start the exchange's
reference tables `TB_VQ_COMDBCONFIG` and `TB_RZRH_COMDBCONFIG` may override some [Config] and [ConfigEX] values in
memory.

This list is made from the code, so it holds every key of those two files. Two other files of that name are read,
for one thing each: `Config.ini` beside the library, whose [Config] cqcx (integer, 0) picks how the chart adjusts its
prices for ex-rights, and `Config.ini` in the host program's folder, whose [NEWS] RootNode and ViewNode place the
campaigns' pages (the hosting guide, section 6).
"""

LISTS = """
## Lists

These sections hold a list of the trader's own, written by the settings pages; each is empty unless the trader makes
one.

| section | a line | what it holds |
|---|---|---|
| [CustomLockNumList] | name=numerator,denominator | the trader's own position ratios, beside the built-in ones |
| [CustomOrderWareTactic] | ValuesN=ware code | the wares that may be ordered, when the list is not empty |
| [CustomWareHotKeyTactic] | ware code=hot key | a key that fills the order pane with a ware |
"""


def struct_defaults(header):
    """{struct: {member: (type, default, note)}} for the key structs of a header."""
    structs = {}
    for name, body in re.findall(r"^struct (\w+) \{\n(.*?)^\};", header, re.M | re.S):
        members = {}
        for kind, member, value, note in re.findall(
                r"^\s+(bool|int|Currency|QString) (\w+)(?: = ([^;]+))?;(?:\s*///< (.*))?$", body, re.M):
            members[member] = (kind, value.strip() if value else "", note.strip())
        structs[name] = members
    return structs


def shown(kind, value):
    if kind == "bool":
        return "1" if value == "true" else "0"
    if kind == "QString":
        return value.strip('"') if value else "(empty)"
    return value or "0"


def key_tables(structs):
    """(section, key, type, default, written, note) for every key of every KeyTable."""
    for source in sorted(SETTINGS.glob("*.cpp")):
        text = source.read_text(encoding="utf-8")
        for keys, section, body in re.findall(
                r'KeyTable<(\w+)> \w+\{\s*\.section = "(\w+)",(.*?)^\};', text, re.M | re.S):
            read_only_from = body.find(".readOnly")
            for match in re.finditer(r'\{"(\w+)", &(\w+)::(\w+)\}', body):
                kind, value, note = structs[keys][match.group(3)]
                written = read_only_from < 0 or match.start() < read_only_from
                yield section, match.group(1), TYPES[kind], shown(kind, value), written, note


def flag_tables():
    """The switches that a section keeps in a table of FlagKey, all written."""
    for source in sorted(SETTINGS.glob("*.cpp")):
        text = source.read_text(encoding="utf-8")
        if "FlagKey" not in text:
            continue
        section = re.search(r'constexpr char SECTION\[\] = "(\w+)";', text).group(1)
        presets = re.search(r"PRESET_SECTIONS\[\] = \{(.*?)\};", text, re.S)
        if presets:
            names = re.findall(r'"(\w+)"', presets.group(1))
            preset_key = re.search(r'PRESET_KEY\[\] = "(\w+)";', text).group(1)
            yield section, preset_key, "integer", "0", True, "which of " + ", ".join(
                f"{index} [{name}]" for index, name in enumerate(names)) + " holds the keys below"
            section = " or ".join(f"[{name}]" for name in names)
            cursor = re.search(r'CURSOR_KEY\[\] = "(\w+)";', text)
            if cursor:
                yield section, cursor.group(1), "integer", "0", True, "in the section of the chosen preset"
        for key, fallback in re.findall(r'\{"(\w+)", (true|false)\}', text):
            yield section, key, "switch", shown("bool", fallback), True, ""


# What each key of the sound player does: named here, so that a key that the player gains or loses stops the script.
SOUND_NOTES = {
    "OFF": "1 plays no sound at all",
    "Box": "1 plays the files below in place of the short tones",
    "HintSoundFile": "a hint",
    "ErrorSoundFile": "an error",
    "WarningSoundFile": "a warning",
    "OrderSucceedSoundFile": "an order that went in",
    "OrderUnSucceedSoundFile": "an order that was refused",
    "RemoveSucceedSoundFile": "a cancellation that went in",
    "RemoveUnSucceedSoundFile": "a cancellation that was refused",
    "DataChangingSoundFile": "a change of the shown data",
}


def sound_keys():
    """The sound player's keys, which are read from the user's file alone and all written."""
    text = SOUNDS.read_text(encoding="utf-8")
    section = re.search(r'constexpr char SECTION\[\] = "(\w+)";', text).group(1)
    reads = re.search(r"void TPlaySound::LoadFromFile\(.*?^\}", text, re.M | re.S).group(0)
    for key in re.findall(r'ReadBool\(SECTION, "(\w+)"\)', reads):
        yield section, key, "switch", "0", True, SOUND_NOTES[key] + "; only in the user's file"
    for key in re.findall(r'\{"(\w+)", \d+\}', text):
        note = "the .wav or .mid file played for " + SOUND_NOTES[key] + " when Box is 1; only in the user's file"
        yield section, key, "text", "(empty)", True, note


def document():
    structs = {}
    for header in sorted(SETTINGS.glob("*.h")):
        structs.update(struct_defaults(header.read_text(encoding="utf-8")))
    lines = [HEAD.rstrip("\n")]
    current = None
    for section, key, kind, default, written, note in [*key_tables(structs), *flag_tables(), *sound_keys()]:
        if section != current:
            shown_section = section if section.startswith("[") else f"[{section}]"
            lines += ["", f"## {shown_section}", "", "| key | type | default | written | note |",
                      "|---|---|---|---|---|"]
            current = section
        lines.append(f"| {key} | {kind} | {default} | {'yes' if written else 'no'} | {note} |")
    return "\n".join(lines) + "\n" + LISTS


def main():
    text = document()
    if sys.argv[1:] == ["--check"]:
        if DOCUMENT.read_text(encoding="utf-8") != text:
            sys.exit(f"{DOCUMENT.relative_to(ROOT)} is not what the code says: run scripts/setting_keys.py")
        return
    DOCUMENT.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
