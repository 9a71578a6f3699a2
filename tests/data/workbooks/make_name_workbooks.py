#!/usr/bin/python3
# Makes the name-list workbooks the source-choice tests pick: names12 and names300 (a header cell
# and 12 or 300 names down column A of the sheet "名单") and empty (that sheet without a cell), each
# as .xlsx and as .xls, written by Gnumeric's ssconvert from Gnumeric's own file format. Run once by
# hand (apt-get install gnumeric); the tests use the committed files.
import os
import subprocess
import tempfile

here = os.path.dirname(os.path.abspath(__file__))


def gnumeric_book(cells):
    rows = "".join(f'<gnm:Cell Row="{r}" Col="0" ValueType="60">{t}</gnm:Cell>' for r, t in enumerate(cells))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<gnm:Workbook xmlns:gnm="http://www.gnumeric.org/v10.dtd">'
            "<gnm:SheetNameIndex><gnm:SheetName>名单</gnm:SheetName></gnm:SheetNameIndex>"
            "<gnm:Sheets><gnm:Sheet><gnm:Name>名单</gnm:Name>"
            f"<gnm:Cells>{rows}</gnm:Cells></gnm:Sheet></gnm:Sheets></gnm:Workbook>\n")


books = {
    "names12": ["新文件名"] + [f"第{i}章 名单{i:02d}" for i in range(1, 13)],
    "names300": ["新文件名"] + [f"文件{i:03d}" for i in range(1, 301)],
    "empty": [],
}
with tempfile.TemporaryDirectory() as work:
    for name, cells in books.items():
        source = os.path.join(work, name + ".gnumeric")
        with open(source, "w", encoding="utf-8") as f:
            f.write(gnumeric_book(cells))
        for exporter, extension in (("Gnumeric_Excel:xlsx2", ".xlsx"), ("Gnumeric_Excel:excel_biff8", ".xls")):
            subprocess.run(["ssconvert", "-T", exporter, source, os.path.join(here, name + extension)], check=True)
