#!/usr/bin/python3
# Makes the name-list workbooks the source-choice tests pick: names12 and names300 (a header cell
# and 12 or 300 names down column A of the sheet "名单"), empty (that sheet without a cell), and
# later (an empty first sheet "Sheet1", then the sheet "名单" with a header cell and 12 names), each
# as .xlsx and as .xls, written by Gnumeric's ssconvert from Gnumeric's own file format. Run by hand
# (scripts/setup installs gnumeric), naming the books to write (all when none is named); the tests
# use the committed files.
import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))


def gnumeric_book(sheets):
    names = "".join(f"<gnm:SheetName>{name}</gnm:SheetName>" for name, _ in sheets)
    bodies = ""
    for name, cells in sheets:
        rows = "".join(f'<gnm:Cell Row="{r}" Col="0" ValueType="60">{t}</gnm:Cell>' for r, t in enumerate(cells))
        bodies += f"<gnm:Sheet><gnm:Name>{name}</gnm:Name><gnm:Cells>{rows}</gnm:Cells></gnm:Sheet>"
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<gnm:Workbook xmlns:gnm="http://www.gnumeric.org/v10.dtd">'
            f"<gnm:SheetNameIndex>{names}</gnm:SheetNameIndex>"
            f"<gnm:Sheets>{bodies}</gnm:Sheets></gnm:Workbook>\n")


books = {
    "names12": [("名单", ["新文件名"] + [f"第{i}章 名单{i:02d}" for i in range(1, 13)])],
    "names300": [("名单", ["新文件名"] + [f"文件{i:03d}" for i in range(1, 301)])],
    "empty": [("名单", [])],
    "later": [("Sheet1", []), ("名单", ["新文件名"] + [f"后表{i:02d} 第{i}页" for i in range(1, 13)])],
}
chosen = sys.argv[1:] or list(books)
with tempfile.TemporaryDirectory() as work:
    for name in chosen:
        source = os.path.join(work, name + ".gnumeric")
        with open(source, "w", encoding="utf-8") as f:
            f.write(gnumeric_book(books[name]))
        for exporter, extension in (("Gnumeric_Excel:xlsx2", ".xlsx"), ("Gnumeric_Excel:excel_biff8", ".xls")):
            subprocess.run(["ssconvert", "-T", exporter, source, os.path.join(here, name + extension)], check=True)
