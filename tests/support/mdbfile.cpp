#include "mdbfile.h"

#include <QtEndian>

#include <cstring>

using namespace Qt::StringLiterals;

namespace mdbfile {

namespace {

constexpr int PageSize = 4096;
constexpr int CatalogDataPage = 1;
constexpr int CatalogDefinitionPage = 2;
constexpr int RowCountOffset = 0x0c;
constexpr quint16 DeletedRow = 0x4000;

// Column types as the file stores them.
constexpr quint8 TypeInt = 0x03;
constexpr quint8 TypeLong = 0x04;
constexpr quint8 TypeDouble = 0x07;
constexpr quint8 TypeText = 0x0a;
constexpr quint8 TypeOle = 0x0b;

void put16(QByteArray& bytes, qsizetype at, quint32 value) {
    qToLittleEndian<quint16>(quint16(value), bytes.data() + at);
}
void put32(QByteArray& bytes, qsizetype at, quint32 value) {
    qToLittleEndian<quint32>(value, bytes.data() + at);
}
void append16(QByteArray& bytes, quint32 value) {
    bytes.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
}

// A column as the definition page describes it.
struct StoredColumn {
    QString name;
    quint8 type;
    int size; // bytes: fixed size, or the most a text may take
};

bool isFixed(quint8 type) {
    return type != TypeText && type != TypeOle;
}

int sizeOf(Kind kind) {
    switch (kind) {
    case Kind::Long:
        return 4;
    case Kind::Double:
        return 8;
    case Kind::Text:
        return 510;
    }
    return 0;
}

quint8 typeOf(Kind kind) {
    switch (kind) {
    case Kind::Long:
        return TypeLong;
    case Kind::Double:
        return TypeDouble;
    case Kind::Text:
        return TypeText;
    }
    return TypeText;
}

QByteArray ucs2(const QString& text) {
    QByteArray out;
    for (QChar c : text)
        append16(out, c.unicode());
    return out;
}

// Text as Access stores it: UCS-2 when no character fits in a byte or a two-byte character's low
// byte is 0 (it would read as a switch); else compressed, byte runs and two-byte runs switched by
// a 0 byte.
QByteArray storedText(const QString& text) {
    bool anyNarrow = false;
    for (QChar c : text) {
        if (c.unicode() == 0 || (c.unicode() > 0xff && (c.unicode() & 0xff) == 0)) return ucs2(text);
        anyNarrow = anyNarrow || c.unicode() <= 0xff;
    }
    if (!anyNarrow) return ucs2(text);
    QByteArray out("\xff\xfe", 2);
    bool compressed = true;
    for (QChar c : text) {
        const bool wide = c.unicode() > 0xff;
        if (wide == compressed) {
            out.append('\0');
            compressed = !wide;
        }
        if (wide) append16(out, c.unicode());
        else out.append(char(c.unicode()));
    }
    return out;
}

QByteArray cellBytes(quint8 type, const QVariant& value) {
    QByteArray out;
    switch (type) {
    case TypeInt:
        out.resize(2);
        put16(out, 0, quint32(value.toInt()));
        break;
    case TypeLong:
        out.resize(4);
        put32(out, 0, quint32(value.toInt()));
        break;
    case TypeDouble: {
        out.resize(8);
        const double d = value.toDouble();
        quint64 bits = 0;
        std::memcpy(&bits, &d, sizeof bits);
        qToLittleEndian<quint64>(bits, out.data());
        break;
    }
    case TypeOle:
        out = value.toByteArray();
        break;
    default:
        out = storedText(value.toString());
    }
    return out;
}

// One row: the column count, fixed columns, variable columns, their offsets and the null mask.
QByteArray rowBytes(const QList<StoredColumn>& columns, const QVariantList& cells) {
    QByteArray row;
    append16(row, quint32(columns.size()));
    QByteArray mask((columns.size() + 7) / 8, '\0');
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (!isFixed(columns[i].type)) continue;
        const QVariant cell = cells.value(i);
        row += cell.isNull() ? QByteArray(columns[i].size, '\0') : cellBytes(columns[i].type, cell);
    }
    QList<quint16> offsets;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (!cells.value(i).isNull()) mask[i / 8] = char(mask[i / 8] | (1 << (i % 8)));
        if (isFixed(columns[i].type)) continue;
        offsets << quint16(row.size());
        if (!cells.value(i).isNull()) row += cellBytes(columns[i].type, cells.value(i));
    }
    if (!offsets.isEmpty()) {
        append16(row, quint32(row.size())); // the end of the variable data
        for (qsizetype i = offsets.size() - 1; i >= 0; --i)
            append16(row, offsets[i]);
        append16(row, quint32(offsets.size()));
    }
    return row + mask;
}

// A page of rows: type, owner, row count and row offsets at the front, the rows from the end.
QByteArray dataPage(quint32 owner, const QList<QByteArray>& rows, const QList<bool>& deleted = {}) {
    QByteArray page(PageSize, '\0');
    page[0] = 0x01;
    page[1] = 0x01;
    put32(page, 4, owner);
    put16(page, RowCountOffset, quint32(rows.size()));
    int end = PageSize;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        end -= int(rows[i].size());
        page.replace(end, rows[i].size(), rows[i]);
        put16(page, RowCountOffset + 2 + 2 * i, quint32(end) | (deleted.value(i) ? DeletedRow : 0));
    }
    put16(page, 2, quint32(end - (RowCountOffset + 2 + 2 * rows.size())));
    return page;
}

bool fits(qsizetype rowCount, qsizetype rowBytes) {
    return RowCountOffset + 2 + 2 * rowCount + rowBytes <= PageSize;
}

// An inline usage map: type 0, the first page it counts from (0), a bit a page.
QByteArray usageMap(const QList<int>& pages) {
    int last = 0;
    for (int p : pages)
        last = std::max(last, p);
    QByteArray map(5 + last / 8 + 1, '\0');
    for (int p : pages)
        map[5 + p / 8] = char(map[5 + p / 8] | (1 << (p % 8)));
    return map;
}

QByteArray definitionPage(const QList<StoredColumn>& columns, qsizetype rowCount, bool system, quint32 mapRow) {
    QByteArray page(63, '\0');
    page[0] = 0x02;
    page[1] = 0x01;
    page[2] = 'V';
    page[3] = 'C';
    put32(page, 16, quint32(rowCount));
    page[40] = system ? 0x53 : 0x4e;
    int varCount = 0, fixedOffset = 0;
    for (const StoredColumn& c : columns)
        varCount += isFixed(c.type) ? 0 : 1;
    put16(page, 41, quint32(columns.size()));
    put16(page, 43, quint32(varCount));
    put16(page, 45, quint32(columns.size()));
    put32(page, 55, mapRow);
    put32(page, 59, mapRow); // the free-space map: only writers read it
    int varIndex = 0;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const StoredColumn& c = columns[i];
        QByteArray entry(25, '\0');
        entry[0] = char(c.type);
        put16(entry, 5, quint32(i));
        put16(entry, 7, isFixed(c.type) ? 0 : quint32(varIndex++));
        put16(entry, 9, quint32(i));
        if (c.type == TypeText) put16(entry, 11, 0x0409); // sort order
        entry[15] = char(isFixed(c.type) ? 0x03 : 0x02);  // fixed, may be NULL
        put16(entry, 21, isFixed(c.type) ? quint32(fixedOffset) : 0);
        put16(entry, 23, quint32(c.size));
        if (isFixed(c.type)) fixedOffset += c.size;
        page += entry;
    }
    for (const StoredColumn& c : columns) {
        const QByteArray name = ucs2(c.name);
        append16(page, quint32(name.size()));
        page += name;
    }
    put32(page, 8, quint32(page.size()));
    Q_ASSERT(page.size() <= PageSize);
    return page.leftJustified(PageSize, '\0');
}

// The RC4 keystream applied to the header's masked block (the same call masks and unmasks).
void rc4(const QByteArray& key, char* data, int length) {
    unsigned char s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + static_cast<unsigned char>(key[i % key.size()])) & 0xff;
        std::swap(s[i], s[j]);
    }
    for (int n = 0, i = 0, j = 0; n < length; ++n) {
        i = (i + 1) & 0xff;
        j = (j + s[i]) & 0xff;
        std::swap(s[i], s[j]);
        data[n] = char(data[n] ^ s[(s[i] + s[j]) & 0xff]);
    }
}

QByteArray headerPage() {
    QByteArray page(PageSize, '\0');
    page[1] = 0x01;
    page.replace(4, 16, QByteArray("Standard Jet DB\0", 16));
    page[0x14] = 0x01;             // Jet 4
    put16(page, 0x3c, 1252);       // code page (Jet 4 text is UCS-2 whatever it says)
    put16(page, 0x6e, 0x0804);     // sort language: Chinese (PRC)
    rc4(QByteArray("\xc7\xda\x39\x6b", 4), page.data() + 0x18, 128); // page key at 0x3e stays 0
    return page;
}

QList<StoredColumn> storedColumns(const Table& table) {
    QList<StoredColumn> out;
    for (const Column& c : table.columns)
        out << StoredColumn{c.name, typeOf(c.kind), sizeOf(c.kind)};
    return out;
}

} // namespace

QByteArray database(const QList<Table>& tables) {
    const QList<StoredColumn> catalogColumns{{u"Id"_s, TypeLong, 4},   {u"Name"_s, TypeText, 510},
                                             {u"Type"_s, TypeInt, 2},  {u"Flags"_s, TypeLong, 4},
                                             {u"LvProp"_s, TypeOle, 0}};
    // Page numbers: each table's data pages, then its definition page, after the catalog's pages.
    // Each table's rows split into pages, then numbered: data pages, then the definition page.
    QList<QByteArray> tablePages; // an empty entry stands for a definition page
    QList<quint32> definitionPages;
    QList<QList<int>> dataPages;
    int next = CatalogDefinitionPage + 1;
    for (const Table& t : tables) {
        const QList<StoredColumn> columns = storedColumns(t);
        QList<QList<QByteArray>> split(1);
        qsizetype used = 0;
        for (const QVariantList& r : t.rows) {
            const QByteArray row = rowBytes(columns, r);
            Q_ASSERT(fits(1, row.size()));
            if (!split.last().isEmpty() && !fits(split.last().size() + 1, used + row.size())) {
                split.append(QList<QByteArray>());
                used = 0;
            }
            split.last() << row;
            used += row.size();
        }
        if (split.last().isEmpty()) split.removeLast();
        const quint32 definition = quint32(next + split.size());
        QList<int> pages;
        for (const QList<QByteArray>& rows : std::as_const(split)) {
            tablePages << dataPage(definition, rows);
            pages << next++;
        }
        tablePages << QByteArray();
        definitionPages << quint32(next++);
        dataPages << pages;
    }

    // Page 1: a catalog row per table, then the maps (the catalog's own first), marked deleted.
    QList<QByteArray> catalogRows;
    QList<bool> deleted;
    for (qsizetype i = 0; i < tables.size(); ++i) {
        catalogRows << rowBytes(catalogColumns, {int(definitionPages[i]), tables[i].name, 1, 0,
                                                tables[i].properties.isEmpty() ? QVariant() : QVariant(tables[i].properties)});
        deleted << false;
    }
    const auto mapRow = [&](qsizetype index) { return quint32(CatalogDataPage << 8) | quint32(tables.size() + index); };
    catalogRows << usageMap({CatalogDataPage});
    deleted << true;
    for (const QList<int>& pages : std::as_const(dataPages)) {
        catalogRows << usageMap(pages);
        deleted << true;
    }

    QByteArray file = headerPage();
    file += dataPage(CatalogDefinitionPage, catalogRows, deleted);
    file += definitionPage(catalogColumns, tables.size(), true, mapRow(0));
    qsizetype defined = 0;
    for (qsizetype p = 0; p < tablePages.size(); ++p) {
        if (!tablePages[p].isEmpty()) {
            file += tablePages[p];
            continue;
        }
        const Table& t = tables[defined];
        file += definitionPage(storedColumns(t), t.rows.size(), false, mapRow(1 + defined));
        ++defined;
    }
    return file;
}

QList<Table> sampleTables() {
    Table names{u"名单"_s,
                {{u"编号"_s, Kind::Long}, {u"姓名"_s, Kind::Text}, {u"分数"_s, Kind::Double}},
                {{1, u"张三"_s, 90.5},
                 {2, u"李四.jpg"_s, 88.0},
                 {3, u"Wang Wu"_s, QVariant()},
                 {4, QVariant(), 1e20},
                 {5, u"报告A-一"_s, -0.25},
                 {6, u" 空格 "_s, 0.0}},
                {}};
    Table photos{u"Photos"_s, {{u"File"_s, Kind::Text}}, {{u"IMG_0001"_s}, {u"海边.png"_s}, {u"c"_s}}, {}};
    return {names, photos};
}

} // namespace mdbfile
