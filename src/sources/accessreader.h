#pragma once
// What the Access import asks of an Access file: its user tables, how many of them hold a record,
// the field names of a table and the rows of one field. The program's reader is MdbReaderClient (a
// reader process per file); tests put a table of their own behind the same calls. nullopt is a
// failure, never data; rows() also says why it failed.

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// Why a request to the reader failed.
enum class ReadFailure {
    Refused,   // the reader answered that the table or field cannot be read (a damaged file)
    Ended,     // the reader process ended (it crashed or exited) without a whole answer
    OverLimit, // the reader was ended by its own ceiling of memory or processor time
    TimedOut,  // no answer within the time limit: the reader was ended
    Garbled,   // the answer broke the format: the reader was ended
    NotOpen,   // no reader runs (none opened, or a failure ended it), or another request waits
};

// A result of the reader, or the reason there is none.
template <typename T> class ReadResult {
public:
    ReadResult(T value) : value_(std::move(value)) {}
    ReadResult(ReadFailure failure) : failure_(failure) {}

    bool has_value() const { return value_.has_value(); }
    explicit operator bool() const { return value_.has_value(); }
    const T& operator*() const { return *value_; }
    T& operator*() { return *value_; }
    const T* operator->() const { return &*value_; }
    T* operator->() { return &*value_; }
    // Why there is no result; meaningless when there is one.
    ReadFailure failure() const { return failure_; }

private:
    std::optional<T> value_;
    ReadFailure failure_ = ReadFailure::NotOpen;
};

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
    // How many user tables hold at least one record; nullopt when none does and some table cannot be
    // read (the file is then not known to be empty). This one asks every table for its count.
    virtual std::optional<qint64> filledTables();
    // The field names of table number `table` (from 0) in column order, at most 101.
    virtual std::optional<QStringList> fieldNames(int table) = 0;
    // At most `most` values of a field from row `start` (from 1); NULL reads "". A value the reader
    // cannot read (a damaged one, a date out of range) is listed in `unreadable`, never given as text.
    virtual ReadResult<Rows> rows(int table, int field, qint64 start, qint64 most) = 0;
};

inline std::optional<qint64> AccessReader::filledTables() {
    const std::optional<QStringList> tables = tableNames();
    if (!tables) return std::nullopt;
    qint64 filled = 0;
    bool unreadable = false;
    for (int table = 0; table < tables->size(); ++table) {
        const ReadResult<Rows> counted = rows(table, 0, 1, 0);
        if (!counted)
            unreadable = true;
        else if (counted->count > 0)
            ++filled;
    }
    if (filled == 0 && unreadable) return std::nullopt;
    return filled;
}
