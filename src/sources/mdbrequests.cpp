#include "sources/mdbrequests.h"

#include "sources/accessvalue.h"

#include <QList>
#include <QString>
#include <QtEndian>

// glib first: mdbtools.h relies on its types.
#include <glib.h>
#include <mdbtools.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace MdbRequests {

struct Database {
    MdbHandle* mdb = nullptr;
    bool catalogRead = false;
    QList<MdbCatalogEntry*> tables; // user tables, sorted by name ignoring case
    std::unique_ptr<AccessValue::CodePageText> codePage; // Jet 3: the header's code page
};

void DatabaseDeleter::operator()(Database* database) const {
    if (database->mdb) mdb_close(database->mdb);
    delete database;
}

namespace {

using AccessValue::Offer;

constexpr qsizetype MaxFields = 101;
// A memo longer than this is refused: no name is made of it, and a walk of 8192 such values stays
// within the reader's memory.
constexpr quint32 MostLongValueBytes = 64 * 1024;
// The extended flags of a column (the byte after its flags): a calculated column (Access 2010 and later).
constexpr quint8 CalculatedFlags = 0xc0;

// Jet 3 keeps its text in the code page its header names (none: GBK, the program's own); Jet 4
// and later text is UTF-16 whatever the header says. libmdb reads Jet 3 table and field names
// through the charset in MDB_JET3_CHARSET, so its converters are opened again with that one.
DatabasePtr wrap(MdbHandle* mdb) {
    if (!mdb) return nullptr;
    DatabasePtr database(new Database);
    database->mdb = mdb;
    if (IS_JET3(mdb)) {
        const char* charset = AccessValue::codePageCharset(mdb->f->code_page);
        setenv("MDB_JET3_CHARSET", charset ? charset : AccessValue::codePageCharset(0), 1);
        mdb_iconv_close(mdb);
        mdb_iconv_init(mdb);
        database->codePage = std::make_unique<AccessValue::CodePageText>(charset);
    }
    return database;
}

void appendItem(QByteArray& out, const std::optional<QByteArray>& item) {
    if (!item) {
        out += "-\n";
        return;
    }
    out += QByteArray::number(item->size());
    out += '\n';
    out += *item;
    out += '\n';
}

QByteArray framed(const QList<std::optional<QByteArray>>& items, qint64 count) {
    QByteArray out = "ok " + QByteArray::number(items.size()) + ' ' + QByteArray::number(count) + '\n';
    for (const std::optional<QByteArray>& item : items)
        appendItem(out, item);
    return out;
}

const QByteArray Failed = "error\n";

struct TableDeleter {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
using TablePtr = std::unique_ptr<MdbTableDef, TableDeleter>;

// A column the reader offers, and how its values read.
struct Field {
    MdbColumn* column = nullptr;
    bool calculated = false;
    Offer offer = Offer::Values;
};

struct Table {
    TablePtr definition;
    QList<Field> fields; // the offered columns in column order, at most MaxFields
};

// libmdb walks a table's rows through its usage map without checking that the file gave it one:
// a table whose map is missing or shorter than its five-byte head would be read through a null
// or short buffer. Such a table is refused before any row of it is fetched.
bool rowsReadable(const MdbTableDef& table) {
    return table.usage_map && table.map_sz >= 5;
}

// The catalog is a table too (page 2); its rows are fetched only when its map can be walked.
bool catalogReadable(MdbHandle* mdb) {
    MdbCatalogEntry entry{};
    entry.mdb = mdb;
    entry.object_type = MDB_TABLE;
    entry.table_pg = 2;
    std::snprintf(entry.object_name, sizeof entry.object_name, "%s", "MSysObjects");
    const TablePtr catalog(mdb_read_table(&entry));
    return catalog && rowsReadable(*catalog);
}

bool readCatalog(Database& database) {
    if (database.catalogRead) return true;
    if (!catalogReadable(database.mdb) || !mdb_read_catalog(database.mdb, MDB_TABLE)) return false;
    database.catalogRead = true;
    GPtrArray* catalog = database.mdb->catalog;
    for (guint i = 0; catalog && i < catalog->len; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(catalog, i));
        if (entry && mdb_is_user_table(entry)) database.tables.append(entry);
    }
    std::stable_sort(database.tables.begin(), database.tables.end(), [](MdbCatalogEntry* a, MdbCatalogEntry* b) {
        return QString::fromUtf8(a->object_name).compare(QString::fromUtf8(b->object_name), Qt::CaseInsensitive) < 0;
    });
    return true;
}

MdbColumn* columnAt(const MdbTableDef& table, guint index) {
    return static_cast<MdbColumn*>(g_ptr_array_index(table.columns, index));
}

// Bytes of a table definition from `*at` on, as libmdb reads them: a definition goes on over a chain
// of pages, each naming the next at byte 4 and going on at byte 8.
bool readDefinition(MdbHandle* mdb, unsigned char* out, int* at, size_t length) {
    const int pageSize = int(mdb->fmt->pg_size);
    if (*at < 0) return false;
    while (*at >= pageSize) {
        if (!mdb_read_pg(mdb, static_cast<unsigned long>(mdb_get_int32(mdb->pg_buf, 4)))) return false;
        *at -= pageSize - 8;
    }
    while (size_t(*at) + length >= size_t(pageSize)) {
        const size_t piece = size_t(pageSize - *at);
        std::memcpy(out, mdb->pg_buf + *at, piece);
        out += piece;
        length -= piece;
        if (!mdb_read_pg(mdb, static_cast<unsigned long>(mdb_get_int32(mdb->pg_buf, 4)))) return false;
        *at = 8;
    }
    std::memcpy(out, mdb->pg_buf + *at, length);
    *at += int(length);
    return true;
}

// The extended flags of each column in libmdb's order. libmdb reads the column entries of the
// definition but keeps no such byte, so the entries are walked again as libmdb walks them (through
// the definition's chain of pages) and put in its order: by column number, equal numbers as they
// came. Jet 3 entries have no such byte.
std::optional<std::vector<quint8>> extendedFlags(const MdbTableDef& table) {
    MdbHandle* mdb = table.entry->mdb;
    const MdbFormatConstants& fmt = *mdb->fmt;
    std::vector<quint8> flags(table.columns->len, 0);
    if (IS_JET3(mdb)) return flags;
    if (table.columns->len != table.num_cols || !mdb_read_pg(mdb, table.entry->table_pg)) return std::nullopt;
    struct Entry {
        int number, type, rowNumber;
        quint8 flags;
    };
    std::vector<Entry> entries;
    std::vector<unsigned char> entry(fmt.tab_col_entry_size);
    int at = int(unsigned(fmt.tab_cols_start_offset) + table.num_real_idxs * unsigned(fmt.tab_ridx_entry_size));
    for (guint i = 0; i < table.num_cols; ++i) {
        if (!readDefinition(mdb, entry.data(), &at, entry.size())) return std::nullopt;
        entries.push_back({entry[fmt.col_num_offset], entry[0], mdb_get_int16(entry.data(), fmt.tab_row_col_num_offset),
                           entry[fmt.col_flags_offset + 1]});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.number < b.number; });
    for (guint i = 0; i < table.num_cols; ++i) {
        const MdbColumn& column = *columnAt(table, i);
        if (column.col_num != entries[i].number || column.col_type != entries[i].type
            || column.row_col_num != entries[i].rowNumber)
            return std::nullopt;
        flags[i] = entries[i].flags;
    }
    return flags;
}

std::optional<Table> readTable(Database& database, qint64 index) {
    if (!readCatalog(database) || index < 0 || index >= database.tables.size()) return std::nullopt;
    Table table{TablePtr(mdb_read_table(database.tables[index])), {}};
    if (!table.definition || !rowsReadable(*table.definition) || !mdb_read_columns(table.definition.get()))
        return std::nullopt;
    const std::optional<std::vector<quint8>> flags = extendedFlags(*table.definition);
    if (!flags) return std::nullopt;
    for (guint i = 0; i < table.definition->num_cols && table.fields.size() < MaxFields; ++i) {
        MdbColumn* column = columnAt(*table.definition, i);
        const bool calculated = ((*flags)[i] & CalculatedFlags) != 0;
        const Offer offer = AccessValue::offerOf(column->col_type, calculated);
        if (offer != Offer::Nothing) table.fields.append({column, calculated, offer});
    }
    return table;
}

// The bytes of row `pageRow` (page in the upper 24 bits, row in the lowest 8) of any page.
std::optional<QByteArrayView> rowAt(MdbHandle* mdb, quint32 pageRow) {
    void* page = nullptr;
    int start = 0;
    size_t length = 0;
    if (mdb_find_pg_row(mdb, int(pageRow), &page, &start, &length) != 0 || start < 0
        || size_t(start) + length > size_t(mdb->fmt->pg_size))
        return std::nullopt;
    return QByteArrayView(static_cast<const char*>(page) + start, qsizetype(length));
}

// A memo's bytes: in the row itself, in one row of a long-value page, or in a chain of such rows,
// each beginning with the page and row of the next. The head's length wins; a chain that ends
// before it or a row that adds nothing refuses the value.
std::optional<QByteArray> longValueBytes(MdbHandle* mdb, QByteArrayView stored) {
    const std::optional<AccessValue::LongValue> head = AccessValue::longValueHead(stored);
    if (!head || head->length > MostLongValueBytes) return std::nullopt;
    const qsizetype length = qsizetype(head->length);
    switch (head->where) {
    case AccessValue::LongValue::InRow:
        return stored.sliced(12, length).toByteArray();
    case AccessValue::LongValue::OneRow: {
        const std::optional<QByteArrayView> row = rowAt(mdb, head->pageRow);
        if (!row || row->size() < length) return std::nullopt;
        return row->first(length).toByteArray();
    }
    case AccessValue::LongValue::RowChain:
        break;
    }
    QByteArray bytes;
    quint32 next = head->pageRow;
    while (bytes.size() < length) {
        const std::optional<QByteArrayView> row = next ? rowAt(mdb, next) : std::nullopt;
        if (!row || row->size() <= 4) return std::nullopt;
        next = qFromLittleEndian<quint32>(row->data());
        bytes += row->sliced(4).first(std::min(row->size() - 4, length - bytes.size()));
    }
    return bytes;
}

// The value of the field in the row just fetched, as UTF-8; "" for NULL; nothing when the stored
// bytes cannot be read.
std::optional<QByteArray> valueText(Database& database, const Field& field) {
    const MdbColumn& column = *field.column;
    const int type = column.col_type;
    if (field.offer == Offer::Empty) return QByteArray();
    if (type == AccessValue::Bool && !field.calculated) // the value is the null mask's bit
        return QByteArray(column.cur_value_len ? "False" : "True");
    if (column.cur_value_len == 0) return QByteArray();
    MdbHandle* mdb = database.mdb;
    if (column.cur_value_start < 0 || column.cur_value_len < 0
        || qint64(column.cur_value_start) + column.cur_value_len > mdb->fmt->pg_size)
        return std::nullopt;
    QByteArrayView stored(reinterpret_cast<const char*>(mdb->pg_buf) + column.cur_value_start, column.cur_value_len);
    std::optional<QByteArray> longValue;
    if (type == AccessValue::Memo) {
        longValue = longValueBytes(mdb, stored);
        if (!longValue) return std::nullopt;
        stored = *longValue;
    }
    if (field.calculated) {
        const std::optional<QByteArrayView> result = AccessValue::calculatedResult(stored);
        if (!result) return std::nullopt;
        stored = *result;
    }
    std::optional<QString> text;
    if (type == AccessValue::Text || type == AccessValue::Memo)
        text = database.codePage ? (*database.codePage)(stored) : AccessValue::unicodeText(stored);
    else // libmdb's names are crossed: col_prec holds the entry's scale byte, col_scale its precision
        text = AccessValue::fixedText(type, stored, column.col_prec);
    if (!text) return std::nullopt;
    return text->toUtf8();
}

QByteArray tableNames(Database& database) {
    if (!readCatalog(database)) return Failed;
    QList<std::optional<QByteArray>> names;
    for (MdbCatalogEntry* entry : std::as_const(database.tables))
        names << QByteArray(entry->object_name, qsizetype(strnlen(entry->object_name, sizeof entry->object_name)));
    return framed(names, names.size());
}

QByteArray fieldNames(Database& database, qint64 tableIndex) {
    const std::optional<Table> table = readTable(database, tableIndex);
    if (!table) return Failed;
    QList<std::optional<QByteArray>> names;
    for (const Field& field : table->fields)
        names << QByteArray(field.column->name, qsizetype(strnlen(field.column->name, sizeof field.column->name)));
    return framed(names, names.size());
}

// The values of field `fieldIndex` from row `start` (from 1), at most `most` of them, and the count of
// every row of the table. Only the rows asked for are read into text.
QByteArray rows(Database& database, qint64 tableIndex, qint64 fieldIndex, qint64 start, qint64 most) {
    const std::optional<Table> table = readTable(database, tableIndex);
    if (!table || fieldIndex < 0 || fieldIndex >= table->fields.size() || mdb_rewind_table(table->definition.get()) < 0)
        return Failed;
    const Field& field = table->fields[fieldIndex];
    QList<std::optional<QByteArray>> values;
    qint64 count = 0;
    while (mdb_fetch_row(table->definition.get())) {
        ++count;
        if (count >= start && count - start < most) values << valueText(database, field);
    }
    return framed(values, count);
}

bool readNumbers(const QList<QByteArray>& words, qsizetype from, qint64* numbers, qsizetype howMany) {
    if (words.size() != from + howMany) return false;
    for (qsizetype i = 0; i < howMany; ++i) {
        bool ok = false;
        numbers[i] = words[from + i].toLongLong(&ok);
        if (!ok) return false;
    }
    return true;
}

} // namespace

DatabasePtr openFile(const char* path) {
    return wrap(mdb_open(path, MDB_NOFLAGS));
}

DatabasePtr openBuffer(QByteArray& bytes) {
    return wrap(mdb_open_buffer(bytes.data(), size_t(bytes.size()), MDB_NOFLAGS));
}

QByteArray answer(Database& database, QByteArrayView request) {
    const QList<QByteArray> words = request.toByteArray().split(' ');
    qint64 n[4] = {0, 0, 0, 0};
    if (words.value(0) == "tables" && words.size() == 1) return tableNames(database);
    if (words.value(0) == "fields" && readNumbers(words, 1, n, 1)) return fieldNames(database, n[0]);
    if (words.value(0) == "rows" && readNumbers(words, 1, n, 4)) return rows(database, n[0], n[1], n[2], n[3]);
    return Failed;
}

} // namespace MdbRequests
