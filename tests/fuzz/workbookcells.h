#pragma once
// What the workbook fuzz targets do with a workbook that was read: touch the text of every cell of
// each sheet's first 64 rows and columns, so that the sanitizers look at them.

#include "sources/workbook.h"

inline qsizetype TouchWorkbookCells(const std::optional<Workbook>& book) {
    qsizetype total = 0;
    if (!book) return total;
    for (const QString& sheet : book->sheetNames())
        for (int row = 1, rows = std::min(book->lastRow(sheet), 64); row <= rows; ++row)
            for (int column = 1, columns = std::min(book->lastColumn(sheet), 64); column <= columns; ++column)
                total += book->cellText(sheet, row, column).size();
    return total;
}
