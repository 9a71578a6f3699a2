#include "sources/mdbreader/mdbtables.h"

#include "platform/bytes.h"

#include <QHash>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace MdbRequests {

namespace {

using AccessValue::Offer;

constexpr qsizetype MaxFields = 101;
// A memo longer than this is refused: no name is made of it, and a walk of 8192 such values stays
// within the reader's memory.
constexpr quint32 MostLongValueBytes = 64 * 1024;
// A table's property block longer than this is not read (a table of 255 columns takes some 100 KiB).
constexpr quint32 MostPropertyBytes = 1024 * 1024;
// The extended flags of a column (the byte after its flags): a calculated column (Access 2010 and later).
constexpr quint8 CalculatedFlags = 0xc0;

MdbColumn* columnAt(const MdbTableDef& table, guint index) {
    return static_cast<MdbColumn*>(g_ptr_array_index(table.columns, index));
}

// The bytes a column holds in the row just fetched: empty for NULL; nothing when libmdb's place for
// them lies outside the page.
std::optional<QByteArrayView> storedBytes(MdbHandle* mdb, const MdbColumn& column) {
    if (column.cur_value_len == 0) return QByteArrayView();
    if (column.cur_value_start < 0 || column.cur_value_len < 0 ||
        qint64(column.cur_value_start) + column.cur_value_len > mdb->fmt->pg_size)
        return std::nullopt;
    return QByteArrayView(reinterpret_cast<const char*>(mdb->pg_buf) + column.cur_value_start,
                          column.cur_value_len);
}

MdbColumn* columnNamed(const MdbTableDef& table, const char* name) {
    for (guint i = 0; i < table.columns->len; ++i)
        if (g_ascii_strcasecmp(columnAt(table, i)->name, name) == 0) return columnAt(table, i);
    return nullptr;
}

// A whole number of 2 or 4 stored bytes.
std::optional<qint32> integerOf(MdbHandle* mdb, const MdbColumn& column) {
    const std::optional<QByteArrayView> stored = storedBytes(mdb, column);
    if (!stored) return std::nullopt;
    if (stored->size() == 2) return qint16(Bytes::readLE16(stored->data()));
    if (stored->size() == 4) return qint32(Bytes::readLE32(stored->data()));
    return std::nullopt;
}

} // namespace

bool rowsReadable(const MdbTableDef& table) {
    return table.usage_map && table.map_sz >= 5;
}

// The catalog (MSysObjects, defined on page 2), read here rather than by libmdb: libmdb also reads
// every object's property block (LvProp), and loops on damaged ones, allocating without end. The
// reader needs only each table's name, definition page and flags; a table is its catalog row's type
// 1, its page the lower 24 bits of its Id, and a user table has none of the system flags.
bool readCatalog(Database& database) {
    if (database.catalogRead) return true;
    MdbHandle* mdb = database.mdb;
    MdbCatalogEntry catalogEntry{};
    catalogEntry.mdb = mdb;
    catalogEntry.object_type = MDB_TABLE;
    catalogEntry.table_pg = 2;
    std::snprintf(catalogEntry.object_name, sizeof catalogEntry.object_name, "%s", "MSysObjects");
    const TablePtr catalog(mdb_read_table(&catalogEntry));
    if (!catalog || !rowsReadable(*catalog) || !mdb_read_columns(catalog.get())) return false;
    const MdbColumn* id = columnNamed(*catalog, "Id");
    const MdbColumn* name = columnNamed(*catalog, "Name");
    const MdbColumn* type = columnNamed(*catalog, "Type");
    const MdbColumn* flags = columnNamed(*catalog, "Flags");
    const MdbColumn* properties = columnNamed(*catalog, "LvProp"); // may be missing: no blocks
    if (!id || !name || !type || !flags || mdb_rewind_table(catalog.get()) < 0) return false;
    quint64 fetched = 0;
    while (mdb_fetch_row(catalog.get())) {
        ++fetched;
        const std::optional<qint32> typeValue = integerOf(mdb, *type);
        if (!typeValue || (*typeValue & 0x7f) != MDB_TABLE) continue;
        const std::optional<qint32> idValue = integerOf(mdb, *id), flagsValue = integerOf(mdb, *flags);
        const std::optional<QByteArrayView> nameBytes = storedBytes(mdb, *name);
        if (!idValue || !nameBytes) continue;
        UserTable table{std::make_unique<MdbCatalogEntry>(), database.text->name(*nameBytes), QByteArray()};
        if (properties) {
            const std::optional<QByteArrayView> block = storedBytes(mdb, *properties);
            table.properties = block ? std::optional<QByteArray>(block->toByteArray()) : std::nullopt;
        }
        MdbCatalogEntry& entry = *table.entry;
        entry.mdb = mdb;
        entry.object_type = MDB_TABLE;
        entry.table_pg = quint32(*idValue) & 0x00ffffff;
        entry.flags = flagsValue.value_or(0);
        const QByteArray utf8 = table.name.toUtf8().left(MDB_MAX_OBJ_NAME); // libmdb's own copy only
        std::memcpy(entry.object_name, utf8.constData(), size_t(utf8.size()));
        if (mdb_is_user_table(&entry)) database.tables.push_back(std::move(table));
    }
    std::stable_sort(database.tables.begin(), database.tables.end(),
                     [](const UserTable& a, const UserTable& b) {
                         return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
                     });
    database.catalogWhole = fetched >= catalog->num_rows;
    database.catalogRead = true;
    return true;
}

namespace {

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

// The name and the extended flags of each column, in libmdb's order. libmdb reads the column
// entries of the definition but keeps no such byte, and decodes the names through its own
// converter (which writes a character outside the BMP as "??"), so the entries and names are
// walked again as libmdb walks them (through the definition's chain of pages) and put in its order:
// by column number, equal numbers as they came. Jet 3 entries have no extended flags.
struct ColumnDetails {
    QString name;
    quint8 flags = 0;
};

std::optional<std::vector<ColumnDetails>> columnDetails(const MdbTableDef& table,
                                                        const AccessValue::TextDecoder& text) {
    MdbHandle* mdb = table.entry->mdb;
    const MdbFormatConstants& fmt = *mdb->fmt;
    if (table.columns->len != table.num_cols || !mdb_read_pg(mdb, table.entry->table_pg)) return std::nullopt;
    struct Entry {
        int number, type, rowNumber;
        ColumnDetails details;
    };
    std::vector<Entry> entries;
    std::vector<unsigned char> bytes(fmt.tab_col_entry_size);
    int at =
        int(unsigned(fmt.tab_cols_start_offset) + table.num_real_idxs * unsigned(fmt.tab_ridx_entry_size));
    for (guint i = 0; i < table.num_cols; ++i) {
        if (!readDefinition(mdb, bytes.data(), &at, bytes.size())) return std::nullopt;
        entries.push_back({bytes[fmt.col_num_offset],
                           bytes[0],
                           mdb_get_int16(bytes.data(), fmt.tab_row_col_num_offset),
                           {QString(), IS_JET3(mdb) ? quint8(0) : bytes[fmt.col_flags_offset + 1]}});
    }
    for (Entry& entry : entries) { // the names follow the entries, each after its length
        unsigned char length[2] = {0, 0};
        if (!readDefinition(mdb, length, &at, IS_JET3(mdb) ? 1 : 2)) return std::nullopt;
        bytes.resize(size_t(Bytes::readLE16(length)));
        if (!readDefinition(mdb, bytes.data(), &at, bytes.size())) return std::nullopt;
        entry.details.name =
            text.name(QByteArrayView(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.number < b.number; });
    std::vector<ColumnDetails> details;
    for (guint i = 0; i < table.num_cols; ++i) {
        const MdbColumn& column = *columnAt(table, i);
        if (column.col_num != entries[i].number || column.col_type != entries[i].type ||
            column.row_col_num != entries[i].rowNumber)
            return std::nullopt;
        details.push_back(std::move(entries[i].details));
    }
    return details;
}

// The bytes of row `pageRow` (page in the upper 24 bits, row in the lowest 8) of any page.
std::optional<QByteArrayView> rowAt(MdbHandle* mdb, quint32 pageRow) {
    void* page = nullptr;
    int start = 0;
    size_t length = 0;
    const size_t pageSize = size_t(mdb->fmt->pg_size);
    if (mdb_find_pg_row(mdb, int(pageRow), &page, &start, &length) != 0 || start < 0 || length > pageSize ||
        size_t(start) > pageSize - length)
        return std::nullopt;
    return QByteArrayView(static_cast<const char*>(page) + start, qsizetype(length));
}

// A long value's bytes (a memo, a property block): in the row itself, in one row of a long-value
// page, or in a chain of such rows, each beginning with the page and row of the next. The head's
// length wins; a value over `most` bytes, a chain that ends before it or a row that adds nothing
// refuses the value.
std::optional<QByteArray> longValueBytes(MdbHandle* mdb, QByteArrayView stored, quint32 most) {
    const std::optional<AccessValue::LongValue> head = AccessValue::longValueHead(stored);
    if (!head || head->length > most) return std::nullopt;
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
        next = Bytes::readLE32(row->data());
        bytes += row->sliced(4).first(std::min(row->size() - 4, length - bytes.size()));
    }
    return bytes;
}

// The result types the table's property block names for its calculated columns: nothing when the
// block cannot be read; empty when the table has none.
std::optional<QHash<QString, int>> resultTypesOf(MdbHandle* mdb, const UserTable& table) {
    if (!table.properties) return std::nullopt;
    if (table.properties->isEmpty()) return QHash<QString, int>();
    const std::optional<QByteArray> block = longValueBytes(mdb, *table.properties, MostPropertyBytes);
    if (!block) return std::nullopt;
    return AccessValue::resultTypes(*block);
}

} // namespace

std::optional<Table> readTable(Database& database, qint64 index) {
    if (!readCatalog(database) || index < 0 || index >= qint64(database.tables.size())) return std::nullopt;
    const UserTable& userTable = database.tables[size_t(index)];
    Table table{TablePtr(mdb_read_table(userTable.entry.get())), {}};
    if (!table.definition || !rowsReadable(*table.definition) || !mdb_read_columns(table.definition.get()))
        return std::nullopt;
    std::optional<std::vector<ColumnDetails>> details = columnDetails(*table.definition, *database.text);
    if (!details) return std::nullopt;
    // A calculated column's result type is the one its property names; without it (no block, a block
    // that cannot be read, no such property) what its results are is not known.
    std::optional<QHash<QString, int>> resultTypes;
    bool resultTypesRead = false;
    for (guint i = 0; i < table.definition->num_cols && table.fields.size() < MaxFields; ++i) {
        MdbColumn* column = columnAt(*table.definition, i);
        ColumnDetails& columnDetails = (*details)[i];
        const bool calculated = (columnDetails.flags & CalculatedFlags) != 0;
        int resultType = column->col_type;
        if (calculated) {
            if (!resultTypesRead) {
                resultTypes = resultTypesOf(database.mdb, userTable);
                resultTypesRead = true;
            }
            resultType = resultTypes ? resultTypes->value(columnDetails.name.toCaseFolded(), -1) : -1;
        }
        // libmdb reads a Yes/No column's value from the row's null mask and keeps no place of its
        // bytes, so a calculated column whose definition says Yes/No cannot be read (Access stores a
        // Yes/No result under Integer).
        const bool readable = resultType >= 0 && !(calculated && column->col_type == AccessValue::Bool);
        const Offer offer = readable ? AccessValue::offerOf(resultType, calculated) : Offer::Nothing;
        if (offer != Offer::Nothing)
            table.fields.append({column, calculated, resultType, offer, std::move(columnDetails.name)});
    }
    return table;
}

std::optional<QByteArray> valueText(Database& database, const Field& field) {
    const MdbColumn& column = *field.column;
    const int type = column.col_type;
    if (field.offer == Offer::Empty) return QByteArray();
    if (type == AccessValue::Bool) // the value is the null mask's bit
        return QByteArray(column.cur_value_len ? "False" : "True");
    MdbHandle* mdb = database.mdb;
    std::optional<QByteArrayView> stored = storedBytes(mdb, column);
    if (!stored) return std::nullopt;
    if (stored->isEmpty()) return QByteArray(); // NULL
    std::optional<QByteArray> longValue;
    if (type == AccessValue::Memo || type == AccessValue::Ole ||
        (field.calculated && field.resultType == AccessValue::Memo)) {
        longValue = longValueBytes(mdb, *stored, MostLongValueBytes);
        if (!longValue) return std::nullopt;
        stored = *longValue;
    }
    if (field.calculated) {
        stored = AccessValue::calculatedResult(*stored);
        if (!stored) return std::nullopt;
    }
    std::optional<QString> text;
    if (field.resultType == AccessValue::Text || field.resultType == AccessValue::Memo)
        text = (*database.text)(*stored);
    else if (field.calculated)
        text = AccessValue::calculatedText(field.resultType, *stored);
    else // libmdb's names are crossed: col_prec holds the entry's scale byte, col_scale its precision
        text = AccessValue::fixedText(type, *stored, column.col_prec);
    if (!text) return std::nullopt;
    return text->toUtf8();
}

} // namespace MdbRequests
