#!/usr/bin/python3
"""Writes workbooks that a spreadsheet program saved, each both as .xlsx and as .xls, for the tests of the workbook
reader and of the transfer import. Needs LibreOffice (Debian's libreoffice-calc-nogui), which stays out of CI: run it
by hand and commit what it writes.

Each sheet is written here as a flat OpenDocument file, which LibreOffice opens, computes and saves in both formats. The
tests hold the texts that these cells must read as, taken from the rows below."""
import shutil
import subprocess
import tempfile
from pathlib import Path
from xml.sax.saxutils import escape, quoteattr

ROOT = Path(__file__).resolve().parent.parent

# Number formats, by the name that a cell gives as its style.
STYLES = """
<number:date-style style:name="Niso"><number:year number:style="long"/><number:text>-</number:text>
 <number:month number:style="long"/><number:text>-</number:text><number:day number:style="long"/></number:date-style>
<number:date-style style:name="Nshort"><number:month number:style="long"/><number:text>/</number:text>
 <number:day number:style="long"/><number:text>/</number:text><number:year/></number:date-style>
<number:date-style style:name="Nhan"><number:year number:style="long"/><number:text>年</number:text>
 <number:month/><number:text>月</number:text><number:day/><number:text>日</number:text></number:date-style>
<number:date-style style:name="Nstamp"><number:year number:style="long"/><number:text>/</number:text>
 <number:month number:style="long"/><number:text>/</number:text><number:day number:style="long"/><number:text> </number:text>
 <number:hours number:style="long"/><number:text>:</number:text><number:minutes number:style="long"/>
 <number:text>:</number:text><number:seconds number:style="long"/></number:date-style>
<number:time-style style:name="Nclock"><number:hours number:style="long"/><number:text>:</number:text>
 <number:minutes number:style="long"/><number:text>:</number:text><number:seconds number:style="long"/></number:time-style>
<number:time-style style:name="Nampm"><number:hours/><number:text>:</number:text>
 <number:minutes number:style="long"/><number:text> </number:text><number:am-pm/></number:time-style>
<number:boolean-style style:name="Nbool"><number:boolean/></number:boolean-style>
<number:number-style style:name="Ncents"><number:number number:decimal-places="2" number:min-integer-digits="1"/>
 </number:number-style>
<number:percentage-style style:name="Npercent"><number:number number:decimal-places="0" number:min-integer-digits="1"/>
 <number:text>%</number:text></number:percentage-style>
"""
CELL_STYLES = ["short", "iso", "han", "stamp", "clock", "ampm", "bool", "cents", "percent"]


def text(value):
    return {"type": "string", "text": value}


def rich(paragraph):
    """A text whose runs differ in their looks, as the paragraph's XML."""
    return {"type": "string", "paragraph": paragraph}


def number(value, style=None):
    return {"type": "float", "value": value, "style": style}


def date(value, style="short"):
    return {"type": "date", "value": value, "style": style}


def time(value, style="clock"):
    return {"type": "time", "value": value, "style": style}


def formula(expression, style=None):
    return {"formula": expression, "style": style}


def boolean(value):
    return {"type": "boolean", "value": value, "style": "bool"}


def blank(style):
    return {"style": style}


def Cell(cell):
    if cell is None:
        return "<table:table-cell/>"
    attributes = ""
    if cell.get("style"):
        attributes += f' table:style-name="ce{cell["style"]}"'
    if "formula" in cell:
        attributes += " table:formula=" + quoteattr("of:=" + cell["formula"])
    kind = cell.get("type")
    body = ""
    if kind == "string":
        attributes += ' office:value-type="string"'
        body = cell.get("text", "")
    elif kind == "float":
        attributes += f' office:value-type="float" office:value="{cell["value"]}"'
    elif kind == "date":
        attributes += f' office:value-type="date" office:date-value="{cell["value"]}"'
    elif kind == "time":
        attributes += f' office:value-type="time" office:time-value="{cell["value"]}"'
    elif kind == "boolean":
        attributes += f' office:value-type="boolean" office:boolean-value="{cell["value"]}"'
    if "paragraph" in cell:
        return f"<table:table-cell{attributes}><text:p>{cell['paragraph']}</text:p></table:table-cell>"
    if body:
        return f"<table:table-cell{attributes}><text:p>{escape(body)}</text:p></table:table-cell>"
    return f"<table:table-cell{attributes}/>"


def Document(name, rows, null_date="1899-12-30"):
    styles = "".join(f'<style:style style:name="ce{style}" style:family="table-cell" style:parent-style-name="Default" '
                     f'style:data-style-name="N{style}"/>' for style in CELL_STYLES)
    table = "".join("<table:table-row>" + "".join(Cell(cell) for cell in row) + "</table:table-row>" for row in rows)
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:automatic-styles>{STYLES}{styles}
<style:style style:name="Tbold" style:family="text"><style:text-properties fo:font-weight="bold"/></style:style>
</office:automatic-styles>
<office:body><office:spreadsheet>
<table:calculation-settings><table:null-date table:date-value="{null_date}"/></table:calculation-settings>
<table:table table:name="{name}">{table}</table:table>
</office:spreadsheet></office:body></office:document>
"""


# Every kind of cell, one kind to a row, led by its name.
CELLS = [
    [text("数字"), number(10), number(20), number(30), number(-42), number(101.5)],
    [text("大小"), number(13800138000), number(0.00001), number(1e16), number(3.14159, "cents"), number(0.5, "percent")],
    [text("文字"), text("F0002"), text("普洱熟茶"), text("<b>&amp;</b>"),
     rich('普<text:span text:style-name="Tbold">洱</text:span>茶')],
    [text("算数"), formula("270+0.25"), formula("4*5"), formula("0.1+0.2"), formula("1/0"), formula("NA()")],
    [text("算字"), formula('CONCATENATE("WIN";"01")'), formula('IF(1>0;"是";"否")'), formula('""'),
     formula('REPT("茶";5000)')],
    [text("日期"), date("2024-02-29"), date("2024-02-29", "iso"), date("1900-03-01", "han"),
     formula("DATE(2024;3;1)", "iso")],
    [text("时间"), time("PT12H30M00S"), time("PT13H45M10S", "ampm"), time("PT00H00M00S"), formula("TIME(23;59;59)",
                                                                                                 "clock")],
    [text("日时"), date("2024-02-29T13:45:10", "stamp"), formula("DATE(2024;3;1)+TIME(6;0;30)", "stamp")],
    [text("真假"), boolean("true"), boolean("false"), formula("1>0"), formula("AND(1>0;1>2)")],
    [text("空白"), None, blank("cents"), blank("cents"), blank("iso"), number(1)],
    [text("长文字"), text("天地玄黄" * 1500), text("ABCDEFGHIJ" * 900)],
]

DATES_1904 = [
    [date("2024-02-29", "iso"), time("PT12H30M00S"), date("2024-02-29T13:45:10", "stamp"), number(45351)],
]

# The template of a batch of transfers: computed prices and quantities, and a date typed into the quantity column.
COMPUTED = [
    [text("转入交易商"), text("商品代码"), text("过户价格"), text("过户数量")],
    [text("F0002"), text("TEA01"), formula("100+1.5"), formula("2*5")],
    [number(200001), formula('CONCATENATE("TEA";"02")'), formula("ROUND(270.254;2)"), number(20)],
    [text("F0002"), text("WIN01"), number(1300), date("2024-02-29")],
    [text("F0002"), text("WIN01"), formula("[.C4]"), formula("[.D2]*500")],
]


def Save(name, rows, folder, null_date="1899-12-30"):
    with tempfile.TemporaryDirectory() as work:
        source = Path(work) / f"{name}.fods"
        source.write_text(Document("过户", rows, null_date), encoding="utf-8")
        for target in ("xlsx:Calc MS Excel 2007 XML", "xls:MS Excel 97"):
            subprocess.run(["soffice", f"-env:UserInstallation=file://{work}/profile", "--headless", "--norestore",
                            "--convert-to", target, "--outdir", work, str(source)], check=True,
                           stdout=subprocess.DEVNULL)
        for extension in ("xlsx", "xls"):
            shutil.copyfile(Path(work) / f"{name}.{extension}", folder / f"{name}.{extension}")


Save("cells", CELLS, ROOT / "tests/platform/fixtures")
Save("dates_1904", DATES_1904, ROOT / "tests/platform/fixtures", null_date="1904-01-01")
Save("computed", COMPUTED, ROOT / "tests/screens/trading/transfers/fixtures")
