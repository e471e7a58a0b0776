#!/usr/bin/python3
"""Writes the cases of tests/fuzz/cases/workbook whose members are deflated far below what they unpack to, so that a
fuzzed workbook starts beside the bounds of what a workbook may hold. Run it by hand and commit what it writes."""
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
