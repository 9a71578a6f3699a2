// Any bytes as a workbook for the .xls reader: a compound file, a bare BIFF2 to BIFF4 worksheet
// stream, or else the workbook stream inside a compound file (so that the records are reached
// without the container); and the cell texts of what it read. Bytes that gave no workbook are asked
// whether they hold a workbook saved with a password.
#include "sources/xlsreader.h"

#include "workbookcells.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<Workbook> book = bytes.startsWith("\xD0\xCF\x11\xE0") ? ReadXls(bytes)
                                         : IsBareBiffStream(bytes)
                                             ? ReadBareBiffStream(bytes, QStringLiteral("Sheet1"))
                                             : ReadBiffStream(bytes, QStringLiteral("Workbook"));
    if (!book) static_cast<void>(HoldsPasswordWorkbook(bytes));
    return TouchWorkbookCells(book) < 0 ? 1 : 0;
}
