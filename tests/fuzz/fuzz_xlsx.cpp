// Any bytes as a workbook for the .xlsx reader, and every cell text of what it read.
#include "sources/xlsxreader.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<Workbook> book = ReadXlsx(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!book) return 0;
    qsizetype total = 0;
    for (const QString& sheet : book->sheetNames())
        for (int row = 1, rows = std::min(book->lastRow(sheet), 64); row <= rows; ++row)
            for (int column = 1, columns = std::min(book->lastColumn(sheet), 64); column <= columns; ++column)
                total += book->cellText(sheet, row, column).size();
    return total < 0 ? 1 : 0;
}
