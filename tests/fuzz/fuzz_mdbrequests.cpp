// The Access reader's request handling over any bytes, opened through libmdb's in-memory open: the
// table list, the count of tables holding a record, the fields of the first tables and a few rows of
// each of their fields (every column kind, memos, calculated results by the result types of the
// tables' property blocks, Jet 3 code pages), and requests out of range. Every answer must be
// framed: "error" or "ok". The same bytes also go through the program's password check of a header.
// Seeds besides the bare signatures, written by tests/support/mdbfile.cpp with the zero tail of the
// last page cut off: seed-one-table (one table of text, long and double columns with NULLs and
// Chinese text), seed-catalog-as-table (two catalog rows whose table is the catalog itself, so
// three pages reach the table, field and row reading of both tables asked for), seed-jet3-1252 (a
// Jet 3 table of text, double and memo columns in code page 1252, one memo in a chain of long-value
// rows), seed-kinds (every fixed-size kind, dates before 1900, text outside the BMP, memos, an
// unreadable text and date, a column of an unknown type), seed-calculated (an Access 2010 table of
// calculated columns without a property block) and seed-extended-date (an Access 2019 table of
// extended dates); seed-calculated-results (an Access 2010 table of calculated columns of every
// result type, Yes/No and Decimal among them, some stored under another type, with the property
// block naming their result types in a long-value page), seed-jet4-password (a Jet 4 database with a
// password under its creation date's mask) and seed-accdb-encrypted (an Access 2010 header with an
// encoding key); seed-calculated-access2010 (calculated columns laid out as Access 2010 writes them:
// variable columns, a Long Text result in long values, Yes/No under Integer, Decimal results with the
// type tags 14 and 0), seed-rows-gone (a table whose data page is zeroed), seed-definition-cut (an
// empty table beside one whose definition is cut off) and seed-catalog-short (a catalog counting a
// row more than it holds, of one empty table): the damage "filled" refuses. The finding-catalog-property-*
// files, written by the same writer, hold catalogs with damaged property blocks that libmdb loops on
// while it allocates (tests/data/access/damaged/README.md).
#include "sources/accessheader.h"
#include "sources/mdbreader/mdbrequests.h"

#include <QList>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

QByteArray ask(MdbRequests::Database& database, const QByteArray& request) {
    const QByteArray answer = MdbRequests::answer(database, request);
    if (answer != "error\n" && !answer.startsWith("ok ")) __builtin_trap();
    return answer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    static_cast<void>(AccessHeader::hasPassword(bytes));
    MdbRequests::DatabasePtr database = MdbRequests::openBuffer(bytes);
    if (!database) return 0;
    ask(*database, "tables");
    ask(*database, "filled");
    for (int table = 0; table < 3; ++table) {
        const QByteArray fields = ask(*database, "fields " + QByteArray::number(table));
        const int count = fields.startsWith("ok ") ? std::min(fields.split(' ').value(1).toInt(), 12) : 0;
        for (int field = 0; field < count; ++field)
            ask(*database, "rows " + QByteArray::number(table) + ' ' + QByteArray::number(field) + " 1 6");
    }
    for (const char* request : {"rows 1 1 2 3", "bogus", "rows 0 -1 1 1", "rows 0 0 3 0", "fields 99"})
        ask(*database, request);
    return 0;
}
