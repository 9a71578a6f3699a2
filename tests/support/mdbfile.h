#pragma once
// Access databases written byte by byte for the Access reader's tests, fuzz seeds and benchmark, in
// the published page layout: no database engine makes them, so the tests write them. The layouts:
// Jet 3 (Access 97: 2048-byte pages, text in the code page the header names), Jet 4 (Access
// 2000-2003) and the Access 2010 and 2019 forms of it (4096-byte pages, text in UTF-16).
//
// The file: page 0 is the database header (the version byte at 0x14; the code page at 0x3c and the
// sort language in its block from 0x18, which is RC4-masked with the fixed header key; it names no
// page key, so no other page is masked). Page 1 is the data page of the catalog (MSysObjects: Id,
// Name, Type, Flags, LvProp), holding one catalog row per user table and, after them, the usage maps
// of every table as rows marked deleted (so a walk of the catalog skips them). Page 2 is the
// catalog's table definition. Each user table then follows as the long-value pages of its memos,
// its data pages and, last, its table definition page, so the file ends in a definition page whose
// zero tail may be cut off (a reader fills a short last page with zeros). Usage maps are inline
// bitmaps from page 0. No indexes.
//
// Rows: the column count, the fixed columns at their offsets, the variable ones one after the
// other, the end offset and the variable columns' offsets last to first, their count, and the
// null mask (a set bit: not NULL; for a Yes/No column its value). Jet 3 counts and offsets take one
// byte (a Jet 3 row must stay under 256 bytes), later ones two. Text of Jet 4 and later with a
// character that fits in a byte is stored compressed (FF FE, then a byte a character, a 0 byte
// switching to two-byte characters and back); other text, and text with a two-byte character whose
// low byte is 0, as plain UTF-16. A memo's bytes lie in its row when short (under 64 bytes), in one
// row of a long-value page up to 1000 bytes, else in a chain of rows of 500 bytes each. A calculated
// column (Access 2010 and later; its extended flags 0xc0) stores its result wrapped: 16 bytes, the
// result's length in 4, the result and 3 bytes; a fixed one always takes 39 bytes.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace mdbfile {

enum class Format { Jet3, Jet4, Access2010, Access2019 };

enum class Kind {
    Long,
    Double,
    Text,
    Bool,
    Byte,
    Int,
    Money, // cell: qlonglong ten-thousandths
    Single,
    DateTime, // cell: the stored double, days since 1899-12-30
    Memo,
    Guid,    // cell: the 16 stored bytes
    Numeric, // cell: the 17 stored bytes; Column::scale decimals
    BigInt,
    ExtendedDateTime, // Access 2019; cell: the 42 stored bytes
    Ole,
    Unknown, // type 0x11, four bytes: a type no reader knows
};

struct Column {
    QString name;
    Kind kind = Kind::Text;
    bool calculated = false;
    int scale = 0;
};

struct Table {
    QString name;
    QList<Column> columns;
    // Each row's cells in column order: a null QVariant is NULL; a QByteArray is written as the
    // stored bytes whatever the column; else toInt, toLongLong, toDouble, toBool or toString.
    QList<QVariantList> rows;
    // The table's property block (the catalog's LvProp value) exactly as stored; empty: NULL.
    QByteArray properties;
};

// The whole file. A row must fit in a page; the catalog's rows and maps must fit in page 1.
// codePage goes into the header (Jet 3 text is written in it: 1252, 936, 950 …).
QByteArray database(const QList<Table>& tables, Format format = Format::Jet4, int codePage = 1252);

// The tables the reader tests share: "名单" (编号 Long, 姓名 Text, 分数 Double; six rows with
// Chinese, mixed and plain text, one NULL name) and "Photos" (File Text; three rows).
QList<Table> sampleTables();

} // namespace mdbfile
