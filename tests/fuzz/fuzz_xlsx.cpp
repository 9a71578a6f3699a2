// Any bytes as a workbook for the .xlsx reader, and the cell texts of what it read.
#include "sources/xlsxreader.h"

#include "workbookcells.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<Workbook> book =
        ReadXlsx(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    return TouchWorkbookCells(book) < 0 ? 1 : 0;
}
