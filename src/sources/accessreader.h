#pragma once
// What the Access import dialog asks of an Access file: its user tables, the field names of a
// table and the rows of one field. The program's reader is MdbReaderClient (a reader process per
// file); tests put a table of their own behind the same calls. nullopt is a failure, never data.

#include <QString>
#include <QStringList>

#include <optional>

class AccessReader {
public:
    struct Rows {
        QStringList values;
        qint64 count = 0;            // rows in the table
        QList<qsizetype> unreadable; // ascending indexes into values whose stored value cannot be read ("")
    };

    virtual ~AccessReader() = default;

    // Opens the file, ending any earlier one. False when it cannot be read.
    virtual bool open(const QString& path) = 0;
    // After a failed open(): the reader program when it could not be started at all (missing, not
    // executable, its libraries missing), else "" (the reader ran and the file could not be read).
    virtual QString unstartableReader() const { return QString(); }
    virtual void close() = 0;
    // The user tables, sorted by name ignoring case.
    virtual std::optional<QStringList> tableNames() = 0;
    // The field names of table number `table` (from 0) in column order, at most 101.
    virtual std::optional<QStringList> fieldNames(int table) = 0;
    // At most `most` values of a field from row `start` (from 1); NULL reads "". A value the reader
    // cannot read (a damaged one, a date out of range) is listed in `unreadable`, never given as text.
    virtual std::optional<Rows> rows(int table, int field, qint64 start, qint64 most) = 0;
};
