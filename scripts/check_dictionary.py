#!/usr/bin/env python3
"""Fails when the code under src/ names a message, value or protocol key that no fragment of data/dictionary defines,
or when a fragment defines one of those keys and nothing names it.

Keys are found as the code writes them: string literals "m2013" (Message), "v1001" (Values) and "PL_XJ_DownOrder"
(Protocol). A key that only a comment or a test names is not used.
"""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# (table, pattern of its keys in the code)
TABLES = {
    "Message": re.compile(r"m\d{4}"),
    "Values": re.compile(r"v\d{4}"),
    "Protocol": re.compile(r"PL_\w+"),
}

# Keys that the host asks the dictionary for, not the libraries: they stay although no code here names them.
HOST_KEYS = set()

LITERAL_OR_COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/|R"(?P<delimiter>[^(]*)\((?P<raw>.*?)\)(?P=delimiter)"'
                                r"|'(?:\\.|[^'\\\n])*'|\"(?P<text>(?:\\.|[^\"\\\n])*)\"", re.S)


def defined_keys(fragments):
    """{(table, key): fragment} of the keys that the fragments define."""
    keys = {}
    for fragment in fragments:
        root = ET.parse(fragment).getroot()
        for entry in root.iterfind("String/Entry"):
            if entry.get("Code") in TABLES:
                for item in entry.iter("Item"):
                    keys[entry.get("Code"), item.get("Code")] = fragment
        for entry in root.iterfind("Protocol/Entry"):
            keys["Protocol", entry.get("Code")] = fragment
    return keys


def used_keys(files):
    """{(table, key): first place} of the keys that the code's string literals name."""
    keys = {}
    for file in files:
        source = file.read_text(encoding="utf-8")
        for match in LITERAL_OR_COMMENT.finditer(source):
            text = match["text"] if match["text"] is not None else match["raw"]
            for table, pattern in TABLES.items():
                if text is not None and pattern.fullmatch(text):
                    line = source.count("\n", 0, match.start()) + 1
                    keys.setdefault((table, text), f"{file.relative_to(ROOT)}:{line}")
    return keys


def faults(root):
    defined = defined_keys(sorted((root / "data" / "dictionary").glob("*.xml")))
    used = used_keys(sorted(path for path in (root / "src").rglob("*") if path.suffix in (".h", ".cpp")))
    for (table, key), place in sorted(used.items()):
        if (table, key) not in defined:
            yield f'{place}: "{key}" is not in the dictionary\'s {table}'
    for (table, key), fragment in sorted(defined.items()):
        if (table, key) not in used and key not in HOST_KEYS:
            yield f"{fragment.relative_to(root)}: {table} {key} is named by no code"


if __name__ == "__main__":
    sys.exit("\n".join(faults(ROOT)) or None)
