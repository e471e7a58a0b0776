#!/usr/bin/python3
"""Writes data/quillon/Demo.xlsx, the empty workbook for a batch of transfers. Needs Debian's python3-openpyxl."""
from pathlib import Path

import openpyxl
from openpyxl.styles import Font

book = openpyxl.Workbook()
sheet = book.active
sheet.title = "过户申请"
sheet.append(["转入交易商", "商品代码", "过户价格", "过户数量"])
for cell in sheet[1]:
    cell.font = Font(bold=True)
    sheet.column_dimensions[cell.column_letter].width = 16
# As text, so that an id keeps its leading zeros.
for letter in "AB":
    sheet.column_dimensions[letter].number_format = "@"
book.save(Path(__file__).parent.parent / "data/quillon/Demo.xlsx")
