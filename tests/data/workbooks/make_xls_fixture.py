#!/usr/bin/python3
# Makes book.xls, the BIFF8 workbook the reader tests open, with Debian's python3-xlwt.
# Run once by hand (apt-get install python3-xlwt); the tests use the committed file and add
# formula results, error values and other records to its workbook stream themselves.
import datetime
import os
import xlwt

book = xlwt.Workbook(encoding="utf-8")

names = book.add_sheet("名单")
names.write(0, 0, "姓名")
for row, text in enumerate(["张三", "李 四", "  王五  ", "", "Zoë"], start=1):
    if text:
        names.write(row, 0, text)
for row, value in enumerate([12, 0.1, 1e20, -3.5, 123456789012345678, 1 / 3], start=1):
    names.write(row, 1, value)
names.write(1, 2, True)
names.write(2, 2, False)
names.write(3, 2, xlwt.Formula("B2*2"))

dates = book.add_sheet("Dates")
dates.write(0, 0, datetime.date(2024, 1, 5), xlwt.easyxf(num_format_str="yyyy-mm-dd"))
dates.write(1, 0, datetime.datetime(2024, 1, 5, 13, 4, 5), xlwt.easyxf(num_format_str="yyyy-mm-dd hh:mm:ss"))
dates.write(2, 0, datetime.date(1999, 12, 31), xlwt.easyxf(num_format_str='yyyy"年"m"月"d"日"'))
dates.write(3, 0, 3.14159, xlwt.easyxf(num_format_str="0.00"))
dates.write(4, 0, 45000, xlwt.easyxf(num_format_str="[Red]#,##0"))

# One shared string longer than a record, so that the string table goes on in CONTINUE records.
long_sheet = book.add_sheet("Long")
long_sheet.write(0, 0, "汉" * 4200)
long_sheet.write(1, 0, "after")

book.save(os.path.join(os.path.dirname(os.path.abspath(__file__)), "book.xls"))
