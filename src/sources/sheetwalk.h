#pragma once
// The names a worksheet range holds for the spreadsheet import: where the names start, whether
// they run down the rows (one name a row) or along the columns (one name a column), and how many
// neighbouring cells make up one name.

#include "sources/workbook.h"

#include <QString>
#include <QStringList>

#include <optional>

enum class SheetLayout { ByColumn, ByRow };

struct SheetRange {
    QString sheet;
    int row = 1; // the start cell, 1-based
    int column = 1;
    SheetLayout layout = SheetLayout::ByColumn;
    int cellsPerName = 1; // joined across the row (by column) or down the column (by row)
};

// The names of the range, at most maxNames (and at least one), in order: name i joins its cells'
// texts with one space and loses the spaces (U+0020) at both ends.
//
// The start cells of the names run down column `column` (by column) or along row `row` (by row).
// The range holds names when its first start cell or the one after it is not empty; else the
// result is std::nullopt. After name i the walk goes on to name i+1 unless two neighbouring start
// cells among those of names i, i+1 and i+2 are empty; by column the start cell of name i+2 counts
// as empty when it holds only spaces. So one empty start cell inside the data gives an empty
// name, and the last name before two empty start cells is kept.
std::optional<QStringList> ReadSheetNames(const Workbook& book, const SheetRange& range, int maxNames);

// The letters a spreadsheet shows over column (1-based): A to Z, then AA, AB and so on.
QString SheetColumnLetters(int column);
