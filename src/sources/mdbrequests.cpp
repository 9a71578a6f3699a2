#include "sources/mdbrequests.h"

#include "platform/numbertext.h"

#include <QList>
#include <QString>

// glib first: mdbtools.h relies on its types.
#include <glib.h>
#include <mdbtools.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace MdbRequests {

struct Database {
    MdbHandle* mdb = nullptr;
    bool catalogRead = false;
    QList<MdbCatalogEntry*> tables; // user tables, sorted by name ignoring case
};

void DatabaseDeleter::operator()(Database* database) const {
    if (database->mdb) mdb_close(database->mdb);
    delete database;
}

namespace {

constexpr unsigned MaxFields = 101;

DatabasePtr wrap(MdbHandle* mdb) {
    if (!mdb) return nullptr;
    mdb_set_date_fmt(mdb, "%Y-%m-%d %H:%M:%S");
    mdb_set_shortdate_fmt(mdb, "%Y-%m-%d %H:%M:%S");
    mdb_set_boolean_fmt_numbers(mdb);
    DatabasePtr database(new Database);
    database->mdb = mdb;
    return database;
}

void appendItem(QByteArray& out, QByteArrayView item) {
    out += QByteArray::number(item.size());
    out += '\n';
    out += item;
    out += '\n';
}

QByteArray framed(const QList<QByteArray>& items, qint64 count) {
    QByteArray out = "ok " + QByteArray::number(items.size()) + ' ' + QByteArray::number(count) + '\n';
    for (const QByteArray& item : items)
        appendItem(out, item);
    return out;
}

const QByteArray Failed = "error\n";

struct TableDeleter {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
using TablePtr = std::unique_ptr<MdbTableDef, TableDeleter>;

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

TablePtr readTable(Database& database, qint64 index) {
    if (!readCatalog(database) || index < 0 || index >= database.tables.size()) return nullptr;
    TablePtr table(mdb_read_table(database.tables[index]));
    if (!table || !rowsReadable(*table) || !mdb_read_columns(table.get())) return nullptr;
    return table;
}

QByteArray withoutTrailingZeros(QByteArray text) {
    if (!text.contains('.')) return text;
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.')) text.chop(1);
    return text;
}

QByteArray numberText(const QByteArray& stored, bool single) {
    char* end = nullptr;
    double value = std::strtod(stored.constData(), &end);
    if (end == stored.constData()) return stored;
    if (single) {
        char rounded[64];
        std::snprintf(rounded, sizeof rounded, "%.7g", double(float(value)));
        value = std::strtod(rounded, nullptr);
    }
    return NumberToKeyText(value).toUtf8();
}

// "yyyy-MM-dd HH:mm:ss" as libmdb writes it: the time left out at midnight, the hour unpadded.
QByteArray dateText(const QByteArray& stored) {
    const qsizetype space = stored.indexOf(' ');
    if (space < 0) return stored;
    const QByteArray time = stored.mid(space + 1);
    if (time == "00:00:00") return stored.left(space);
    return stored.left(space + 1) + (time.startsWith('0') ? time.mid(1) : time);
}

QByteArray valueText(int type, const QByteArray& stored) {
    if (stored.isEmpty()) return stored;
    switch (type) {
    case MDB_BOOL:
        return stored == "0" ? "False" : "True";
    case MDB_FLOAT:
        return numberText(stored, true);
    case MDB_DOUBLE:
        return numberText(stored, false);
    case MDB_MONEY:
    case MDB_NUMERIC:
        return withoutTrailingZeros(stored);
    case MDB_DATETIME:
        return dateText(stored);
    case MDB_BINARY:
    case MDB_OLE:
    case MDB_COMPLEX:
        return {};
    default:
        return stored;
    }
}

QByteArray tableNames(Database& database) {
    if (!readCatalog(database)) return Failed;
    QList<QByteArray> names;
    for (MdbCatalogEntry* entry : std::as_const(database.tables))
        names << QByteArray(entry->object_name, qsizetype(strnlen(entry->object_name, sizeof entry->object_name)));
    return framed(names, names.size());
}

QByteArray fieldNames(Database& database, qint64 tableIndex) {
    TablePtr table = readTable(database, tableIndex);
    if (!table) return Failed;
    QList<QByteArray> names;
    for (guint i = 0; i < table->columns->len && i < MaxFields; ++i) {
        auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
        names << QByteArray(column->name, qsizetype(strnlen(column->name, sizeof column->name)));
    }
    return framed(names, names.size());
}

// The values of field `fieldIndex` from row `start` (from 1), at most `most` of them, and the count of
// every row of the table.
QByteArray rows(Database& database, qint64 tableIndex, qint64 fieldIndex, qint64 start, qint64 most) {
    TablePtr table = readTable(database, tableIndex);
    if (!table || fieldIndex < 0 || fieldIndex >= qint64(std::min<guint>(table->columns->len, MaxFields)))
        return Failed;
    const int type = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, guint(fieldIndex)))->col_type;
    const size_t bindSize = database.mdb->bind_size;
    std::unique_ptr<char[]> buffer(new char[bindSize + 1]());
    int length = 0;
    if (mdb_rewind_table(table.get()) < 0 || mdb_bind_column(table.get(), int(fieldIndex) + 1, buffer.get(), &length) < 0)
        return Failed;
    QList<QByteArray> values;
    qint64 count = 0;
    while (mdb_fetch_row(table.get())) {
        ++count;
        if (count >= start && count - start < most) {
            const size_t size = std::min(strnlen(buffer.get(), bindSize), size_t(std::max(length, 0)));
            values << valueText(type, QByteArray(buffer.get(), qsizetype(size)));
        }
        buffer[0] = '\0';
        length = 0;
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
    setenv("MDB_JET3_CHARSET", "CP936", 1);
    return wrap(mdb_open(path, MDB_NOFLAGS));
}

DatabasePtr openBuffer(QByteArray& bytes) {
    setenv("MDB_JET3_CHARSET", "CP936", 1);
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
