#include "sources/mdbreader/mdbrequests.h"

#include "sources/mdbreader/accessvalue.h"
#include "sources/mdbreader/mdbtables.h"

#include <QList>

#include <csignal>
#include <cstring>
#include <new>
#include <optional>
#include <unistd.h>

namespace MdbRequests {

void DatabaseDeleter::operator()(Database* database) const {
    if (database->mdb) mdb_close(database->mdb);
    delete database;
}

namespace {

// Jet 3 keeps its text in the code page its header names (none: GBK, the program's own); Jet 4
// and later text is UTF-16 whatever the header says.
DatabasePtr wrap(MdbHandle* mdb) {
    if (!mdb) return nullptr;
    DatabasePtr database(new Database);
    database->mdb = mdb;
    database->text = IS_JET3(mdb) ? std::make_unique<AccessValue::TextDecoder>(mdb->f->code_page)
                                  : std::make_unique<AccessValue::TextDecoder>();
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

QByteArray tableNames(Database& database) {
    if (!readCatalog(database)) return Failed;
    QList<std::optional<QByteArray>> names;
    for (const UserTable& table : database.tables)
        names << table.name.toUtf8();
    return framed(names, names.size());
}

QByteArray fieldNames(Database& database, qint64 tableIndex) {
    const std::optional<Table> table = readTable(database, tableIndex);
    if (!table) return Failed;
    QList<std::optional<QByteArray>> names;
    for (const Field& field : table->fields)
        names << field.name.toUtf8();
    return framed(names, names.size());
}

// The values of field `fieldIndex` from row `start` (from 1), at most `most` of them, and the count of
// every row of the table. Only the rows asked for are read into text.
QByteArray rows(Database& database, qint64 tableIndex, qint64 fieldIndex, qint64 start, qint64 most) {
    const std::optional<Table> table = readTable(database, tableIndex);
    if (!table || fieldIndex < 0 || fieldIndex >= table->fields.size() ||
        mdb_rewind_table(table->definition.get()) < 0)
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

// The count of the user tables that hold a record: of each table the first record is fetched, no
// more. A table whose definition cannot be read, or whose definition counts records none of which
// can be fetched, is damaged (a file cut short, say), and so is a catalog of fewer rows than its
// definition counts (tables may be missing); when no table holds a record and something is damaged,
// the file is not known to be empty and the answer is "error".
QByteArray filledTables(Database& database) {
    if (!readCatalog(database)) return Failed;
    qint64 filled = 0;
    bool damaged = !database.catalogWhole;
    for (const UserTable& userTable : database.tables) {
        const TablePtr table(mdb_read_table(userTable.entry.get()));
        if (!table || !rowsReadable(*table) || !mdb_read_columns(table.get()) ||
            mdb_rewind_table(table.get()) < 0) {
            damaged = true;
        } else if (mdb_fetch_row(table.get())) {
            ++filled;
        } else if (table->num_rows > 0) {
            damaged = true;
        }
    }
    if (filled == 0 && damaged) return Failed;
    return framed({}, filled);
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

namespace {
int limitStatus = 1;

void exitOverLimit(int) {
    _exit(limitStatus);
}

// GLib reports an allocation it cannot make as a fatal error before it aborts.
void glibFatal(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer) {
    if (message && std::strstr(message, "failed to allocate")) _exit(limitStatus);
    g_log_default_handler(domain, level, message, nullptr);
}
} // namespace

void exitAtLimits(int status) {
    limitStatus = status;
    std::signal(SIGXCPU, exitOverLimit);
    std::set_new_handler([] { _exit(limitStatus); });
    g_log_set_handler("GLib", GLogLevelFlags(G_LOG_LEVEL_ERROR | G_LOG_FLAG_FATAL), glibFatal, nullptr);
}

QByteArray answer(Database& database, QByteArrayView request) {
    const QList<QByteArray> words = request.toByteArray().split(' ');
    qint64 n[4] = {0, 0, 0, 0};
    if (words.value(0) == "tables" && words.size() == 1) return tableNames(database);
    if (words.value(0) == "filled" && words.size() == 1) return filledTables(database);
    if (words.value(0) == "fields" && readNumbers(words, 1, n, 1)) return fieldNames(database, n[0]);
    if (words.value(0) == "rows" && readNumbers(words, 1, n, 4))
        return rows(database, n[0], n[1], n[2], n[3]);
    return Failed;
}

} // namespace MdbRequests
