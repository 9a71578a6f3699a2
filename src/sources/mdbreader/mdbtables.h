#pragma once
// The tables of an open database as the Access reader walks them, under the request protocol
// (mdbrequests.h): the user tables of the catalog, each table's definition with the columns the
// reader offers, and the text of an offered field in the row just fetched.
//
// The catalog (MSysObjects) is read here rather than by libmdb, without the objects' property
// blocks, which libmdb loops on when they are damaged; a table's property block is read only for
// the result types of its calculated columns. Column names and extended flags are read again from
// the definition's own bytes: libmdb keeps no extended flags, and decodes names through its own
// converter.

#include "sources/mdbreader/accessvalue.h"
#include "sources/mdbreader/mdbrequests.h"

#include <QByteArray>
#include <QList>
#include <QString>

// glib first: mdbtools.h relies on its types.
#include <glib.h>
#include <mdbtools.h>

#include <memory>
#include <optional>
#include <vector>

namespace MdbRequests {

// A user table: the catalog entry libmdb reads it by, its name as the file stores it, and the catalog's
// bytes of its property block (a long value's head, and the value when it lies in the row): empty
// when the catalog holds none, nothing when they lie outside their page.
struct UserTable {
    std::unique_ptr<MdbCatalogEntry> entry;
    QString name;
    std::optional<QByteArray> properties;
};

struct Database {
    MdbHandle* mdb = nullptr;
    bool catalogRead = false;
    bool catalogWhole = false;                      // every catalog row its definition counts was fetched
    std::vector<UserTable> tables;                  // sorted by name ignoring case
    std::unique_ptr<AccessValue::TextDecoder> text; // UTF-16, or Jet 3's code page
};

struct TableDeleter {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
using TablePtr = std::unique_ptr<MdbTableDef, TableDeleter>;

// A column the reader offers, and how its values read: where its bytes lie follows the type its
// definition stores (a calculated Long Text's lie in a long value); what they hold, the result type
// of a calculated column.
struct Field {
    MdbColumn* column = nullptr;
    bool calculated = false;
    int resultType = 0; // the stored type when not calculated
    AccessValue::Offer offer = AccessValue::Offer::Values;
    QString name;
};

struct Table {
    TablePtr definition;
    QList<Field> fields; // the offered columns in column order, at most 101
};

// libmdb walks a table's rows through its usage map without checking that the file gave it one:
// a table whose map is missing or shorter than its five-byte head would be read through a null
// or short buffer. Such a table is refused before any row of it is fetched.
bool rowsReadable(const MdbTableDef& table);

// Reads the catalog's user tables into the database once; false when the catalog cannot be read.
bool readCatalog(Database& database);

// The definition and offered fields of user table `index` (after readCatalog's order); nothing
// when the catalog or the table's definition cannot be read.
std::optional<Table> readTable(Database& database, qint64 index);

// The value of the field in the row just fetched, as UTF-8; "" for NULL; nothing when the stored
// bytes cannot be read.
std::optional<QByteArray> valueText(Database& database, const Field& field);

} // namespace MdbRequests
