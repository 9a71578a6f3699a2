#include "mdbfile.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <iconv.h>

using namespace Qt::StringLiterals;

namespace mdbfile {

namespace {

constexpr int CatalogDataPage = 1;
constexpr int CatalogDefinitionPage = 2;
constexpr quint16 DeletedRow = 0x4000;

// Column types as the file stores them.
constexpr quint8 TypeBool = 0x01;
constexpr quint8 TypeByte = 0x02;
constexpr quint8 TypeInt = 0x03;
constexpr quint8 TypeLong = 0x04;
constexpr quint8 TypeMoney = 0x05;
constexpr quint8 TypeSingle = 0x06;
constexpr quint8 TypeDouble = 0x07;
constexpr quint8 TypeDateTime = 0x08;
constexpr quint8 TypeText = 0x0a;
constexpr quint8 TypeOle = 0x0b;
constexpr quint8 TypeMemo = 0x0c;
constexpr quint8 TypeGuid = 0x0f;
constexpr quint8 TypeNumeric = 0x10;
constexpr quint8 TypeUnknown = 0x11;
constexpr quint8 TypeBigInt = 0x13;
constexpr quint8 TypeExtendedDateTime = 0x14;

constexpr quint8 CalculatedFlags = 0xc0;
// The size a calculated column's definition gives a result that is not text.
constexpr int CalculatedResultSize = 39;
constexpr int InRowMemoBelow = 64;
constexpr int OneRowMemoUpTo = 1000;
constexpr int MemoChainPart = 500;

// Where the two layouts differ.
struct Layout {
    bool jet3;
    int pageSize;
    int rowCountOffset; // in a data page
    int textSize;       // the most bytes a text column takes
    int codePage;
};

Layout layoutOf(Format format, int codePage) {
    const bool jet3 = format == Format::Jet3;
    return {jet3, jet3 ? 2048 : 4096, jet3 ? 0x08 : 0x0c, jet3 ? 255 : 510, codePage};
}

void put16(QByteArray& bytes, qsizetype at, quint32 value) {
    qToLittleEndian<quint16>(quint16(value), bytes.data() + at);
}
void put32(QByteArray& bytes, qsizetype at, quint32 value) {
    qToLittleEndian<quint32>(value, bytes.data() + at);
}
void append16(QByteArray& bytes, quint32 value) {
    bytes.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
}
void append32(QByteArray& bytes, quint32 value) {
    append16(bytes, value & 0xffff);
    append16(bytes, value >> 16);
}
// A count or offset inside a row: one byte in Jet 3, two later.
void appendRowNumber(QByteArray& bytes, const Layout& layout, quint32 value) {
    if (layout.jet3) {
        Q_ASSERT(value < 256);
        bytes.append(char(value));
    } else {
        append16(bytes, value);
    }
}

// A column as the definition page describes it.
struct StoredColumn {
    QString name;
    quint8 type; // as the definition stores it
    int size;    // bytes: fixed size, or the most a text may take
    bool calculated = false;
    int scale = 0;
    quint8 resultType = 0; // a calculated column's result type, the form of its values
};

// A calculated column is a variable one, whatever its result.
bool isFixed(const StoredColumn& c) {
    return !c.calculated && c.type != TypeText && c.type != TypeOle && c.type != TypeMemo;
}

// A column whose bytes the writer places as a long value: a memo, or a calculated Long Text (an OLE
// cell is given with its head).
bool isLongValue(const StoredColumn& c) {
    return c.type == TypeMemo || (c.calculated && c.resultType == TypeMemo);
}

// Bytes in the row's fixed part (a Yes/No value lies in the null mask).
int fixedBytes(const StoredColumn& c) {
    return c.type == TypeBool ? 0 : c.size;
}

int sizeOf(Kind kind, const Layout& layout) {
    switch (kind) {
    case Kind::Bool:
        return 1;
    case Kind::Byte:
        return 1;
    case Kind::Int:
        return 2;
    case Kind::Long:
    case Kind::Single:
    case Kind::Unknown:
        return 4;
    case Kind::Double:
    case Kind::Money:
    case Kind::DateTime:
    case Kind::BigInt:
        return 8;
    case Kind::Guid:
        return 16;
    case Kind::Numeric:
        return 17;
    case Kind::ExtendedDateTime:
        return 42;
    case Kind::Text:
        return layout.textSize;
    case Kind::Memo:
    case Kind::Ole:
        return 0;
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
    case Kind::Bool:
        return TypeBool;
    case Kind::Byte:
        return TypeByte;
    case Kind::Int:
        return TypeInt;
    case Kind::Money:
        return TypeMoney;
    case Kind::Single:
        return TypeSingle;
    case Kind::DateTime:
        return TypeDateTime;
    case Kind::Memo:
        return TypeMemo;
    case Kind::Guid:
        return TypeGuid;
    case Kind::Numeric:
        return TypeNumeric;
    case Kind::BigInt:
        return TypeBigInt;
    case Kind::ExtendedDateTime:
        return TypeExtendedDateTime;
    case Kind::Ole:
        return TypeOle;
    case Kind::Unknown:
        return TypeUnknown;
    }
    return TypeText;
}

QByteArray ucs2(const QString& text) {
    QByteArray out;
    for (QChar c : text)
        append16(out, c.unicode());
    return out;
}

// Jet 3 text: the bytes of the header's code page (every character must have them).
QByteArray codePageBytes(const QString& text, int codePage) {
    const QByteArray name = codePage == 936 || codePage == 0 ? "GBK"
                            : codePage == 950                ? "BIG5"
                                                             : "CP" + QByteArray::number(codePage);
    iconv_t cd = iconv_open(name.constData(), "UTF-8");
    if (cd == iconv_t(-1)) qFatal("no converter to %s", name.constData());
    QByteArray utf8 = text.toUtf8();
    QByteArray out(utf8.size() * 2 + 4, '\0');
    char* in = utf8.data();
    size_t inLeft = size_t(utf8.size());
    char* o = out.data();
    size_t outLeft = size_t(out.size());
    const size_t r = iconv(cd, &in, &inLeft, &o, &outLeft);
    iconv_close(cd);
    if (r == size_t(-1)) qFatal("text the code page %d cannot hold", codePage);
    out.truncate(out.size() - qsizetype(outLeft));
    return out;
}

// Text as Access stores it: UCS-2 when no character fits in a byte or a two-byte character's low
// byte is 0 (it would read as a switch); else compressed, byte runs and two-byte runs switched by
// a 0 byte. Jet 3: the code page's bytes.
QByteArray storedText(const QString& text, const Layout& layout) {
    if (layout.jet3) return codePageBytes(text, layout.codePage);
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
        if (wide)
            append16(out, c.unicode());
        else
            out.append(char(c.unicode()));
    }
    return out;
}

// A calculated Decimal result, as Access writes a computed one: the type tag 14, the scale, the sign,
// then the magnitude in 12 bytes: its high 4 bytes, then its low 8, each little-endian.
QByteArray calculatedDecimal(const QString& text) {
    const bool negative = text.startsWith(u'-');
    const QString digits = text.mid(negative ? 1 : 0);
    const qsizetype point = digits.indexOf(u'.');
    const int scale = point < 0 ? 0 : int(digits.size() - point - 1);
    unsigned __int128 magnitude = 0;
    for (QChar c : digits)
        if (c != u'.') magnitude = magnitude * 10 + unsigned(c.digitValue());
    QByteArray out;
    append16(out, 14);
    out.append(char(scale)).append(negative ? char(0x80) : '\0');
    append32(out, quint32(quint64(magnitude >> 64)));
    QByteArray low(8, '\0');
    qToLittleEndian<quint64>(quint64(magnitude), low.data());
    return out + low;
}

// The bytes of a value (before a calculated column's wrapper), in the form of its result type.
QByteArray valueBytes(const StoredColumn& c, const QVariant& value, const Layout& layout) {
    if (value.typeId() == QMetaType::QByteArray) return value.toByteArray();
    QByteArray out;
    switch (c.calculated ? c.resultType : c.type) {
    case TypeBool:
        out.append(char(value.toBool() ? (c.calculated ? 0xff : 1) : 0));
        break;
    case TypeNumeric:
        if (c.calculated) out = calculatedDecimal(value.toString());
        break;
    case TypeByte:
        out.append(char(value.toInt()));
        break;
    case TypeInt:
        out.resize(2);
        put16(out, 0, quint32(value.toInt()));
        break;
    case TypeLong:
    case TypeUnknown:
        out.resize(4);
        put32(out, 0, quint32(value.toInt()));
        break;
    case TypeMoney:
    case TypeBigInt:
        out.resize(8);
        qToLittleEndian<qint64>(value.toLongLong(), out.data());
        break;
    case TypeSingle:
        out.resize(4);
        qToLittleEndian<float>(value.toFloat(), out.data());
        break;
    case TypeDouble:
    case TypeDateTime:
        out.resize(8);
        qToLittleEndian<double>(value.toDouble(), out.data());
        break;
    case TypeText:
        out = storedText(value.toString(), layout);
        break;
    case TypeMemo: // a calculated Long Text is plain UTF-16
        out = c.calculated ? ucs2(value.toString()) : storedText(value.toString(), layout);
        break;
    default: // OLE: the value as stored, with its head
        out = value.toByteArray();
    }
    return out;
}

// A calculated column's value: a head of 16 bytes, the result's length, the result, 3 bytes.
QByteArray wrapped(const QByteArray& result) {
    QByteArray out(16, '\0');
    append32(out, quint32(result.size()));
    return out + result + QByteArray(3, '\0');
}

// Long-value pages: rows of memo bytes, a page filled before the next begins.
class LongValuePages {
public:
    LongValuePages(const Layout& layout, int firstPage) : layout_(layout), firstPage_(firstPage) {}

    // The memo's 12-byte head in the row, its bytes placed as their length says.
    QByteArray head(const QByteArray& bytes, QByteArray* inRow) {
        QByteArray head(12, '\0');
        if (bytes.size() < InRowMemoBelow) {
            put32(head, 0, quint32(bytes.size()) | 0x80000000u);
            *inRow = bytes;
            return head;
        }
        if (bytes.size() <= OneRowMemoUpTo) {
            put32(head, 0, quint32(bytes.size()) | 0x40000000u);
            put32(head, 4, add(bytes));
            return head;
        }
        quint32 next = 0; // the chain is written from its last part back to its first
        for (qsizetype at = (bytes.size() - 1) / MemoChainPart * MemoChainPart; at >= 0;
             at -= MemoChainPart) {
            QByteArray part;
            append32(part, next);
            next = add(part + bytes.mid(at, MemoChainPart));
        }
        put32(head, 0, quint32(bytes.size()));
        put32(head, 4, next);
        return head;
    }

    const QList<QList<QByteArray>>& pages() const { return pages_; }

private:
    quint32 add(const QByteArray& row) {
        qsizetype used = 0;
        if (!pages_.isEmpty())
            for (const QByteArray& r : pages_.last())
                used += r.size() + 2;
        if (pages_.isEmpty() || layout_.rowCountOffset + 2 + used + row.size() + 2 > layout_.pageSize ||
            pages_.last().size() == 255)
            pages_.append(QList<QByteArray>());
        pages_.last() << row;
        return quint32(firstPage_ + pages_.size() - 1) << 8 | quint32(pages_.last().size() - 1);
    }

    Layout layout_;
    int firstPage_;
    QList<QList<QByteArray>> pages_;
};

// One row: the column count, fixed columns, variable columns, their offsets and the null mask.
QByteArray rowBytes(const QList<StoredColumn>& columns, const QVariantList& cells, const Layout& layout,
                    LongValuePages* longValues = nullptr) {
    QByteArray row;
    appendRowNumber(row, layout, quint32(columns.size()));
    QByteArray mask((columns.size() + 7) / 8, '\0');
    const auto stored = [&](qsizetype i) {
        const StoredColumn& c = columns[i];
        QByteArray bytes = valueBytes(c, cells.value(i), layout);
        if (isLongValue(c)) {
            Q_ASSERT(longValues);
            QByteArray inRow;
            const QByteArray head = longValues->head(c.calculated ? wrapped(bytes) : bytes, &inRow);
            return head + inRow;
        }
        if (c.calculated) bytes = wrapped(bytes);
        return bytes;
    };
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (!isFixed(columns[i]) || fixedBytes(columns[i]) == 0) continue;
        const QVariant cell = cells.value(i);
        QByteArray bytes = cell.isNull() ? QByteArray() : stored(i);
        bytes = bytes.leftJustified(fixedBytes(columns[i]), '\0', true);
        row += bytes;
    }
    QList<quint32> offsets;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QVariant cell = cells.value(i);
        const bool set =
            columns[i].type == TypeBool && !columns[i].calculated ? cell.toBool() : !cell.isNull();
        if (set) mask[i / 8] = char(mask[i / 8] | (1 << (i % 8)));
        if (isFixed(columns[i])) continue;
        offsets << quint32(row.size());
        if (!cell.isNull()) row += stored(i);
    }
    if (!offsets.isEmpty()) {
        appendRowNumber(row, layout, quint32(row.size())); // the end of the variable data
        for (qsizetype i = offsets.size() - 1; i >= 0; --i)
            appendRowNumber(row, layout, offsets[i]);
        appendRowNumber(row, layout, quint32(offsets.size()));
    }
    return row + mask;
}

// A page of rows: type, owner, row count and row offsets at the front, the rows from the end.
QByteArray dataPage(const Layout& layout, const QByteArray& owner, const QList<QByteArray>& rows,
                    const QList<bool>& deleted = {}) {
    QByteArray page(layout.pageSize, '\0');
    page[0] = 0x01;
    page[1] = 0x01;
    page.replace(4, 4, owner);
    put16(page, layout.rowCountOffset, quint32(rows.size()));
    int end = layout.pageSize;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        end -= int(rows[i].size());
        page.replace(end, rows[i].size(), rows[i]);
        put16(page, layout.rowCountOffset + 2 + 2 * i, quint32(end) | (deleted.value(i) ? DeletedRow : 0));
    }
    put16(page, 2, quint32(end - (layout.rowCountOffset + 2 + 2 * rows.size())));
    return page;
}

QByteArray ownerBytes(quint32 page) {
    QByteArray owner(4, '\0');
    put32(owner, 0, page);
    return owner;
}

bool fits(const Layout& layout, qsizetype rowCount, qsizetype rowBytes) {
    return layout.rowCountOffset + 2 + 2 * rowCount + rowBytes <= layout.pageSize;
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

// The column entries: Jet 3 takes 18 bytes a column, later formats 25.
QByteArray columnEntry(const StoredColumn& c, qsizetype index, int varIndex, int fixedOffset,
                       const Layout& layout) {
    const bool text = c.type == TypeText || c.type == TypeMemo;
    const quint8 flags = isFixed(c) ? 0x03 : 0x02; // fixed, may be NULL
    // A calculated column's size: a Long Text result none, a text one as a text column's, any
    // other 39 bytes.
    const int size = !c.calculated              ? c.size
                     : c.resultType == TypeMemo ? 0
                     : c.resultType == TypeText ? layout.textSize
                                                : CalculatedResultSize;
    if (layout.jet3) {
        QByteArray entry(18, '\0');
        entry[0] = char(c.type);
        put16(entry, 1, quint32(index));
        put16(entry, 3, quint32(varIndex));
        put16(entry, 5, quint32(index));
        if (text) {
            put16(entry, 7, 0x0409); // sort order
            put16(entry, 9, quint32(layout.codePage));
        }
        entry[13] = char(flags);
        put16(entry, 14, quint32(fixedOffset));
        put16(entry, 16, quint32(size));
        return entry;
    }
    QByteArray entry(25, '\0');
    entry[0] = char(c.type);
    put16(entry, 5, quint32(index));
    put16(entry, 7, quint32(varIndex));
    put16(entry, 9, quint32(index));
    if (text) put16(entry, 11, 0x0409); // sort order
    if (c.type == TypeNumeric) {
        entry[11] = 18; // precision
        entry[12] = char(c.scale);
    }
    entry[15] = char(flags);
    entry[16] = char(c.calculated ? CalculatedFlags : 0x00); // extended flags
    put16(entry, 21, quint32(fixedOffset));
    put16(entry, 23, quint32(size));
    return entry;
}

QByteArray definitionPage(const QList<StoredColumn>& columns, qsizetype rowCount, bool system, quint32 mapRow,
                          const Layout& layout) {
    // Offsets of the definition block: row count, table type and column counts, usage maps.
    const int rowsAt = layout.jet3 ? 12 : 16, typeAt = layout.jet3 ? 20 : 40, mapAt = layout.jet3 ? 35 : 55;
    QByteArray page(layout.jet3 ? 43 : 63, '\0');
    page[0] = 0x02;
    page[1] = 0x01;
    page[2] = 'V';
    page[3] = 'C';
    put32(page, rowsAt, quint32(rowCount));
    page[typeAt] = system ? 0x53 : 0x4e;
    int varCount = 0, fixedOffset = 0;
    for (const StoredColumn& c : columns)
        varCount += isFixed(c) ? 0 : 1;
    put16(page, typeAt + 1, quint32(columns.size()));
    put16(page, typeAt + 3, quint32(varCount));
    put16(page, typeAt + 5, quint32(columns.size()));
    put32(page, mapAt, mapRow);
    put32(page, mapAt + 4, mapRow); // the free-space map: only writers read it
    int varIndex = 0;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const StoredColumn& c = columns[i];
        page += columnEntry(c, i, isFixed(c) ? 0 : varIndex++, isFixed(c) ? fixedOffset : 0, layout);
        if (isFixed(c)) fixedOffset += fixedBytes(c);
    }
    for (const StoredColumn& c : columns) {
        const QByteArray name = layout.jet3 ? codePageBytes(c.name, layout.codePage) : ucs2(c.name);
        if (layout.jet3)
            page.append(char(name.size()));
        else
            append16(page, quint32(name.size()));
        page += name;
    }
    put32(page, 8, quint32(page.size()));
    Q_ASSERT(page.size() <= layout.pageSize);
    return page.leftJustified(layout.pageSize, '\0');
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

char versionOf(Format format) {
    switch (format) {
    case Format::Jet3:
        return 0x00;
    case Format::Jet4:
        return 0x01;
    case Format::Access2010:
        return 0x03;
    case Format::Access2019:
        return 0x06;
    }
    return 0x01;
}

QByteArray headerPage(Format format, const Layout& layout, const Header& header) {
    QByteArray page(layout.pageSize, '\0');
    page[1] = 0x01;
    const bool ace = format == Format::Access2010 || format == Format::Access2019;
    page.replace(4, 16, QByteArray(ace ? "Standard ACE DB\0" : "Standard Jet DB\0", 16));
    page[0x14] = versionOf(format);
    put16(page, 0x3c,
          quint32(layout.codePage)); // code page (text of Jet 4 and later is UCS-2 whatever it says)
    if (layout.jet3)
        put16(page, 0x3a, 0x0409); // sort language: General
    else
        put16(page, 0x6e, 0x0804); // sort language: Chinese (PRC)
    put32(page, 0x3e, header.encodingKey);
    if (layout.jet3) {
        const QByteArray password = codePageBytes(header.password, layout.codePage);
        Q_ASSERT(password.size() <= 20);
        page.replace(0x42, password.size(), password);
    } else {
        qToLittleEndian<double>(header.created, page.data() + 0x72);
        QByteArray mask(4, '\0');
        put32(mask, 0, quint32(qint32(header.created)));
        const QByteArray password = ucs2(header.password).leftJustified(40, '\0');
        Q_ASSERT(password.size() == 40);
        for (int i = 0; i < 40; ++i)
            page[0x42 + i] = char(password[i] ^ mask[i % 4]);
    }
    rc4(QByteArray("\xc7\xda\x39\x6b", 4), page.data() + 0x18, layout.jet3 ? 126 : 128);
    return page;
}

// The type a column's definition stores: Access stores a calculated Yes/No result under Integer and
// a calculated Long Text under Text.
Kind storedKind(const Column& c) {
    if (c.storedAs) return *c.storedAs;
    if (c.calculated && c.kind == Kind::Bool) return Kind::Int;
    if (c.calculated && c.kind == Kind::Memo) return Kind::Text;
    return c.kind;
}

QList<StoredColumn> storedColumns(const Table& table, const Layout& layout) {
    QList<StoredColumn> out;
    for (const Column& c : table.columns) {
        const Kind stored = storedKind(c);
        out << StoredColumn{c.name,       typeOf(stored), sizeOf(stored, layout),
                            c.calculated, c.scale,        typeOf(c.kind)};
    }
    return out;
}

// A property block's value entry: its length, the DDL byte, the type, the name's index, the data.
QByteArray propertyValue(quint8 type, int nameIndex, const QByteArray& data) {
    QByteArray out;
    append16(out, quint32(8 + data.size()));
    out.append('\0').append(char(type));
    append16(out, quint32(nameIndex));
    append16(out, quint32(data.size()));
    return out + data;
}

// A chunk: its length (its head of 6 bytes included), its type, its bytes.
QByteArray propertyChunk(quint16 type, const QByteArray& bytes) {
    QByteArray out;
    append32(out, quint32(6 + bytes.size()));
    append16(out, type);
    return out + bytes;
}

// The block Access writes for a table's calculated columns: each column's Expression and ResultType;
// empty when it has none.
QByteArray calculatedProperties(const Table& table) {
    if (std::none_of(table.columns.cbegin(), table.columns.cend(),
                     [](const Column& c) { return c.calculated; }))
        return QByteArray();
    const QStringList names{u"Expression"_s, u"ResultType"_s};
    QByteArray nameBytes;
    for (const QString& name : names) {
        append16(nameBytes, quint32(2 * name.size()));
        nameBytes += ucs2(name);
    }
    QByteArray block = "MR2\0"_ba + propertyChunk(0x80, nameBytes) + propertyChunk(0x00, "\x06\0\0\0\0\0"_ba);
    for (const Column& c : table.columns) {
        if (!c.calculated) continue;
        QByteArray owner;
        append32(owner, quint32(6 + 2 * c.name.size()));
        append16(owner, quint32(2 * c.name.size()));
        owner += ucs2(c.name);
        block += propertyChunk(0x01, owner + propertyValue(TypeMemo, 0, ucs2(u"[Name] & \"!\""_s)) +
                                         propertyValue(0x02, 1, QByteArray(1, char(typeOf(c.kind)))));
    }
    return block;
}

} // namespace

QByteArray database(const QList<Table>& tables, Format format, int codePage, const Header& header) {
    const bool jet3 = format == Format::Jet3;
    const Layout layout = layoutOf(format, codePage);
    const QList<StoredColumn> catalogColumns{{u"Id"_s, TypeLong, 4},
                                             {u"Name"_s, TypeText, layout.textSize},
                                             {u"Type"_s, TypeInt, 2},
                                             {u"Flags"_s, TypeLong, 4},
                                             {u"LvProp"_s, TypeOle, 0}};
    // The catalog's LvProp values: a block given as stored, or the one Access writes in long-value
    // pages after the catalog's pages.
    int next = CatalogDefinitionPage + 1;
    LongValuePages catalogValues(layout, next);
    QVariantList properties;
    for (const Table& t : tables) {
        const QByteArray block = t.properties.value_or(calculatedProperties(t));
        QByteArray inRow;
        properties << (block.isEmpty() ? QVariant()
                       : t.properties  ? QVariant(block)
                                       : QVariant(catalogValues.head(block, &inRow) + inRow));
    }
    QList<QByteArray> catalogPages;
    for (const QList<QByteArray>& page : catalogValues.pages()) {
        catalogPages << dataPage(layout, "LVAL", page);
        ++next;
    }
    // Page numbers: each table's long-value pages, data pages and definition page, in that order,
    // after the catalog's pages. An empty entry of tablePages stands for a definition page.
    QList<QByteArray> tablePages;
    QList<quint32> definitionPages;
    QList<QList<int>> dataPages;
    for (const Table& t : tables) {
        const QList<StoredColumn> columns = storedColumns(t, layout);
        LongValuePages longValues(layout, next);
        QList<QByteArray> rows;
        for (const QVariantList& r : t.rows)
            rows << rowBytes(columns, r, layout, &longValues);
        for (const QList<QByteArray>& page : longValues.pages()) {
            tablePages << dataPage(layout, "LVAL", page);
            ++next;
        }
        QList<QList<QByteArray>> split(1);
        qsizetype used = 0;
        for (const QByteArray& row : std::as_const(rows)) {
            Q_ASSERT(fits(layout, 1, row.size()) && (!jet3 || row.size() < 256));
            if (!split.last().isEmpty() && !fits(layout, split.last().size() + 1, used + row.size())) {
                split.append(QList<QByteArray>());
                used = 0;
            }
            split.last() << row;
            used += row.size();
        }
        if (split.last().isEmpty()) split.removeLast();
        const quint32 definition = quint32(next + split.size());
        QList<int> pages;
        for (const QList<QByteArray>& pageRows : std::as_const(split)) {
            tablePages << dataPage(layout, ownerBytes(definition), pageRows);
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
        catalogRows << rowBytes(catalogColumns,
                                {int(definitionPages[i]), tables[i].name, 1, 0, properties[i]}, layout);
        deleted << false;
    }
    const auto mapRow = [&](qsizetype index) {
        return quint32(CatalogDataPage << 8) | quint32(tables.size() + index);
    };
    catalogRows << usageMap({CatalogDataPage});
    deleted << true;
    for (const QList<int>& pages : std::as_const(dataPages)) {
        catalogRows << usageMap(pages);
        deleted << true;
    }

    QByteArray file = headerPage(format, layout, header);
    file += dataPage(layout, ownerBytes(CatalogDefinitionPage), catalogRows, deleted);
    file += definitionPage(catalogColumns, tables.size(), true, mapRow(0), layout);
    for (const QByteArray& page : std::as_const(catalogPages))
        file += page;
    qsizetype defined = 0;
    for (qsizetype p = 0; p < tablePages.size(); ++p) {
        if (!tablePages[p].isEmpty()) {
            file += tablePages[p];
            continue;
        }
        const Table& t = tables[defined];
        file += definitionPage(storedColumns(t, layout), t.rows.size(), false, mapRow(1 + defined), layout);
        ++defined;
    }
    return file;
}

QByteArray calculatedValue(Kind kind, const QVariant& cell) {
    const Layout layout = layoutOf(Format::Access2010, 1252);
    const StoredColumn column{QString(), typeOf(kind), sizeOf(kind, layout), true, 0, typeOf(kind)};
    return wrapped(valueBytes(column, cell, layout));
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
