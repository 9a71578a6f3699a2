// The table-file reader over any bytes: open, then read every value of every record.
#include "sources/dbftable.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DbfTable table;
    if (!table.load(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)))) return 0;
    table.fieldNames();
    for (qsizetype r = 0; r < table.recordCount(); ++r)
        for (int f = 0; f < table.fieldCount(); ++f)
            table.value(r, f);
    return 0;
}
