#pragma once
// Access databases (.mdb, the Jet 4 layout of Access 2000-2003) written byte by byte for the Access
// reader's tests, fuzz seeds and benchmark: no database engine makes them, so the tests write them.
//
// The file: 4096-byte pages. Page 0 is the database header (the version byte at 0x14 says Jet 4;
// its block from 0x18 is RC4-masked with the fixed header key, and it names no page key, so no
// other page is masked). Page 1 is the data page of the catalog (MSysObjects: Id, Name, Type,
// Flags, LvProp), holding one catalog row per user table and, after them, the usage maps of every
// table as rows marked deleted (so a walk of the catalog skips them). Page 2 is the catalog's table
// definition. Each user table then follows as its data pages and, last, its table definition page,
// so the file ends in a definition page whose zero tail may be cut off (a reader fills a short last
// page with zeros). Usage maps are inline bitmaps from page 0. No indexes, no long values.
//
// Rows: the column count, the fixed columns at their offsets, the variable ones one after the
// other, the end offset and the variable columns' offsets last to first, their count, and the
// null mask (a set bit: not NULL). Text with a character that fits in a byte is stored compressed
// (FF FE, then a byte a character, a 0 byte switching to two-byte characters and back); other text,
// and text with a two-byte character whose low byte is 0, as plain UCS-2.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace mdbfile {

enum class Kind { Long, Double, Text };

struct Column {
    QString name;
    Kind kind = Kind::Text;
};

struct Table {
    QString name;
    QList<Column> columns;
    // Each row's cells in column order: a null QVariant is NULL; else toInt, toDouble or toString.
    QList<QVariantList> rows;
    // The table's property block (the catalog's LvProp value) exactly as stored; empty: NULL.
    QByteArray properties;
};

// The whole file. A row must fit in a page; the catalog's rows and maps must fit in page 1.
QByteArray database(const QList<Table>& tables);

// The tables the reader tests share: "名单" (编号 Long, 姓名 Text, 分数 Double; six rows with
// Chinese, mixed and plain text, one NULL name) and "Photos" (File Text; three rows).
QList<Table> sampleTables();

} // namespace mdbfile
