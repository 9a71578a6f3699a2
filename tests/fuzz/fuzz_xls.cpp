// Any bytes as a workbook for the .xls reader (a compound file), or as the workbook stream inside
// one (any other bytes, so that the records are reached without the container), and the cell texts
// of what it read.
#include "sources/xlsreader.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<Workbook> book =
        bytes.startsWith("\xD0\xCF\x11\xE0") ? ReadXls(bytes) : ReadBiffStream(bytes, QStringLiteral("Workbook"));
    if (!book) return 0;
    qsizetype total = 0;
    for (const QString& sheet : book->sheetNames())
        for (int row = 1, rows = std::min(book->lastRow(sheet), 64); row <= rows; ++row)
            for (int column = 1, columns = std::min(book->lastColumn(sheet), 64); column <= columns; ++column)
                total += book->cellText(sheet, row, column).size();
    return total < 0 ? 1 : 0;
}
