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
// column (Access 2010 and later; its extended flags 0xc0) is a variable column whatever its result,
// as Access writes it: its value wraps the result in 16 bytes of zeros, the result's length in 4, the
// result and 3 bytes of zeros; its definition gives it 39 bytes (a text result a text's size, a Long
// Text none). A Long Text result is stored under Text as a memo is, its long value holding the
// wrapped UTF-16; a Yes/No result (one byte, 0xFF true) under Integer. The result has the form of its
// result type, which the table's property block names ("ResultType"); the type the definition
// stores may differ. A Decimal result takes 16 bytes: the type tag 14, its scale, its sign (0x80
// negative) and 12 bytes of magnitude, the high 4 and then the low 8, each little-endian.
//
// Property blocks (the catalog's LvProp): "MR2\0", a chunk of property names, a chunk of the table's
// (none) and a chunk of each calculated column's: its Expression (a memo) and ResultType (a byte).
//
// The header may name a creation date (the double at 0x72), a database password (0x42: Jet 3 20
// bytes in the code page, later 40 bytes of UTF-16 masked with the date's whole days, four
// little-endian bytes repeated; no password stores the mask alone) and an encoding key (0x3e), all
// inside the RC4-masked block. A nonzero key makes libmdb decrypt the other pages, which the writer
// leaves plain: such a file stands for an encrypted one (Access 2007 and later encrypt a database
// with a password).

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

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
    Kind kind = Kind::Text; // a calculated column: its result type
    bool calculated = false;
    int scale = 0;
    // A calculated column: the type its definition stores, when not the one Access picks (the
    // result's; Integer for Yes/No, Text for Long Text).
    std::optional<Kind> storedAs = std::nullopt;
};

struct Table {
    QString name;
    QList<Column> columns;
    // Each row's cells in column order: a null QVariant is NULL; a QByteArray is written as the
    // stored bytes whatever the column (a calculated one's result, before its wrapper); else toInt,
    // toLongLong, toDouble, toBool or toString (a calculated Decimal's text, such as "-1234.5678").
    QList<QVariantList> rows;
    // The table's property block (the catalog's LvProp value) exactly as stored, empty for NULL;
    // unset: the block Access writes for the calculated columns, NULL when there are none.
    std::optional<QByteArray> properties = std::nullopt;
};

// What page 0 says beyond the format (see above).
struct Header {
    double created = 0;
    QString password;
    quint32 encodingKey = 0;
};

// The whole file. A row must fit in a page; the catalog's rows and maps must fit in page 1.
// codePage goes into the header (Jet 3 text is written in it: 1252, 936, 950 …).
QByteArray database(const QList<Table>& tables, Format format = Format::Jet4, int codePage = 1252,
                    const Header& header = {});

// The bytes Access 2010 stores for a calculated column's value of result type `kind` (a cell as in
// Table::rows): a Long Text's long value, any other the value in the row.
QByteArray calculatedValue(Kind kind, const QVariant& cell);

// The tables the reader tests share: "名单" (编号 Long, 姓名 Text, 分数 Double; six rows with
// Chinese, mixed and plain text, one NULL name) and "Photos" (File Text; three rows).
QList<Table> sampleTables();

} // namespace mdbfile
