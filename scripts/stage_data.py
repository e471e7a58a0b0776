#!/usr/bin/env python3
"""Stages data/ into the folder tree that the libraries expect.

usage: stage_data.py DATA_FOLDER STAGE_FOLDER

Text files are authored in UTF-8 and staged in code page 936 with CR LF; everything else is copied. The dictionary is
assembled from the fragments in data/dictionary.
"""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

FOLDERS = {"host": ".", "quillon": "Modules/Quillon", "fundrail": "Modules/Fundrail", "common": "Common/Quillon",
           "web": "Web"}
DICTIONARY_COPIES = ("Common/Quillon/Quillon.dat", "Modules/Quillon/Quillon.Dat")
TEXT_SUFFIXES = {".ini", ".xml", ".dat", ".txt", ".log"}
# The dictionary's sections, each with the attribute that identifies an item within its entry.
ITEM_KEYS = {"Dict": "Code", "String": "Code", "Grid": "FieldName", "Protocol": "FieldName",
             "FunctionCode": "FunctionCode"}


class DataError(Exception):
    pass


def in_code_page(text, origin):
    text = re.sub(r'\A(<\?xml[^>]*encoding=")[^"]*', r"\1GBK", text)
    try:
        return text.replace("\n", "\r\n").encode("gbk")
    except UnicodeEncodeError as error:
        raise DataError(f"{origin}: code page 936 has no {error.object[error.start]!r}") from None


def assemble_dictionary(fragments):
    root = ET.Element("Root")
    sections = {name: ET.SubElement(root, name) for name in ITEM_KEYS}
    entries, origins = {}, {}
    for fragment in fragments:
        try:
            document = ET.parse(fragment).getroot()
        except ET.ParseError as error:
            raise DataError(f"{fragment}: {error}") from None
        for section in document:
            if section.tag not in sections:
                raise DataError(f"{fragment}: unknown section <{section.tag}>")
            for entry in section:
                code = entry.get("Code", "").upper()
                if (section.tag, code) not in entries:
                    entries[section.tag, code] = ET.SubElement(sections[section.tag], entry.tag, entry.attrib)
                for item in entry:
                    key = (section.tag, code, item.get(ITEM_KEYS[section.tag], "").upper())
                    if key in origins:
                        raise DataError(f"{fragment}: {'/'.join(key)} is already defined in {origins[key]}")
                    origins[key] = fragment
                    entries[section.tag, code].append(item)
    for section, code in entries:
        if section == "Dict" and ("String", code) in entries:
            raise DataError(f'{code} is an entry of both "Dict" and "String"')
    ET.indent(root)
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + ET.tostring(root, encoding="unicode") + "\n"


def staged_files(data):
    for source, target in FOLDERS.items():
        for file in sorted(path for path in (data / source).rglob("*") if path.is_file()):
            is_text = source != "web" and file.suffix.lower() in TEXT_SUFFIXES
            content = in_code_page(file.read_text(encoding="utf-8"), file) if is_text else file.read_bytes()
            yield Path(target) / file.relative_to(data / source), content
    dictionary = in_code_page(assemble_dictionary(sorted((data / "dictionary").glob("*.xml"))), "the dictionary")
    for target in DICTIONARY_COPIES:
        yield Path(target), dictionary


def stage(data, destination):
    files = {destination / name: content for name, content in staged_files(data)}
    for stale in [path for path in destination.rglob("*") if path.is_file() and path not in files]:
        stale.unlink()
    for path, content in files.items():
        # An unchanged file keeps its date, so that the sandbox does not replace a working copy for nothing.
        if not path.exists() or path.read_bytes() != content:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(content)


if __name__ == "__main__":
    try:
        stage(Path(sys.argv[1]), Path(sys.argv[2]))
    except DataError as error:
        sys.exit(str(error))
