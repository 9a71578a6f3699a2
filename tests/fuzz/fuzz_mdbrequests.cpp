// The Access reader's request handling over any bytes, opened through libmdb's in-memory open: the
// table list, the fields of the first tables and a few rows of their first fields.
// Seeds besides the bare signatures, both written by tests/support/mdbfile.cpp with the zero tail of
// the last page cut off: seed-one-table (one table of text, long and double columns with NULLs and
// Chinese text) and seed-catalog-as-table (two catalog rows whose table is the catalog itself, so
// three pages reach the table, field and row reading of both tables asked for).
#include "sources/mdbrequests.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    MdbRequests::DatabasePtr database = MdbRequests::openBuffer(bytes);
    if (!database) return 0;
    MdbRequests::answer(*database, "tables");
    for (const char* request : {"fields 0", "fields 1", "rows 0 0 1 5", "rows 1 1 2 3", "bogus", "rows 0 -1 1 1"})
        MdbRequests::answer(*database, request);
    return 0;
}
