#!/usr/bin/python3
"""Writes the cases of tests/fuzz/cases/workbook whose members are deflated far below what they unpack to, so that a
fuzzed workbook starts beside the bounds of what a workbook may hold. Run it by hand and commit what it writes."""
import struct
import zipfile
from pathlib import Path

CASES = Path(__file__).resolve().parent / "cases" / "workbook"
MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
LINKS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"


def write(name, sheet_data, shared_strings=None, more_links="", more_members=()):
    links = f'<Relationship Id="rId1" Type="{LINKS}/worksheet" Target="worksheets/sheet1.xml"/>'
    with zipfile.ZipFile(CASES / name, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as package:
        package.writestr("xl/workbook.xml", f'<workbook xmlns="{MAIN}" xmlns:r="{LINKS}"><sheets>'
                                            '<sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>')
        package.writestr("xl/worksheets/sheet1.xml",
                         f'<worksheet xmlns="{MAIN}"><sheetData>{sheet_data}</sheetData></worksheet>')
        if shared_strings is not None:
            links += f'<Relationship Id="rId2" Type="{LINKS}/sharedStrings" Target="sharedStrings.xml"/>'
            package.writestr("xl/sharedStrings.xml", f'<sst xmlns="{MAIN}">{shared_strings}</sst>')
        package.writestr("xl/_rels/workbook.xml.rels",
                         '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                         + links + more_links + "</Relationships>")
        for member, text in more_members:
            package.writestr(member, text)


ONE_CELL = '<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1"><v>1.5</v></c></row>'
# Just under the bounds of the markup and of the bytes, and past them.
write("empty_cells.xlsx", "<row>" + "<c/>" * 240_000 + "</row>" + ONE_CELL, "<si><t>a</t></si>")
write("past_the_markup.xlsx", "<row>" + "<c/>" * 1_100_000 + "</row>")
write("spaces_past_the_bytes.xlsx", ONE_CELL + " " * (17 << 20), "<si><t>a</t></si>")
write("many_strings.xlsx", ONE_CELL, "<si><t>a</t></si>" * 50_001)
write("member_named_twice.xlsx", ONE_CELL, None,
      "".join(f'<Relationship Id="s{n}" Type="{LINKS}/sharedStrings" Target="texts.xml"/>' for n in range(4)),
      [("xl/texts.xml", "<sst><si><t>a</t></si>" + " " * (6 << 20) + "</sst>")])

# One shared format or text that every cell names: what a cell's format is, is decided once a format, and a line of the
# import's result quotes only the start of a cell.
STYLES = f'<Relationship Id="rId3" Type="{LINKS}/styles" Target="styles.xml"/>'
write("one_long_format.xlsx", ("<row>" + '<c s="1"><v>1</v></c>' * 4 + "</row>") * 10_000, None, STYLES,
      [("xl/styles.xml", f'<styleSheet xmlns="{MAIN}"><numFmts><numFmt numFmtId="164" formatCode="{"0" * 10_000}"/>'
                         '</numFmts><cellXfs><xf numFmtId="0"/><xf numFmtId="164"/></cellXfs></styleSheet>')])
write("one_long_text.xlsx", ("<row>" + '<c t="s"><v>0</v></c>' * 4 + "</row>") * 10_000,
      "<si><t>" + "长" * 100_000 + "</t></si>")


def record(kind, data=b""):
    return struct.pack("<HH", kind, len(data)) + data


def stream(globals_records, cells):
    """The records of an .xls: the globals, one sheet, and where the sheet starts."""
    head = record(0x0809, struct.pack("<HH", 0x0600, 0x0005)) + globals_records
    sheet_at = len(head) + len(record(0x0085, bytes(4))) + len(record(0x000A))
    return (head + record(0x0085, struct.pack("<I", sheet_at)) + record(0x000A)
            + record(0x0809, struct.pack("<HH", 0x0600, 0x0010)) + cells + record(0x000A))


def xls_text(text):
    return struct.pack("<HB", len(text), 0) + text.encode("latin-1")


def xls_row(row, columns):
    """A row of numbers 1 under the first cell format."""
    return record(0x00BD, struct.pack("<HH", row, 0) + struct.pack("<HI", 0, 0x3FF00000 | 0) * columns
                  + struct.pack("<H", columns - 1))


STREAMS = CASES.parent / "workbook_stream"
FORMAT = record(0x041E, struct.pack("<H", 164) + xls_text("0" * 65_000)) + record(0x00E0, struct.pack("<HH", 0, 164)
                                                                                  + bytes(16))
(STREAMS / "one_long_format.bin").write_bytes(stream(FORMAT, b"".join(xls_row(row, 250) for row in range(40))))
