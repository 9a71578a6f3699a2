#pragma once
// The program's side of quillora-mdb-reader: one reader process per opened Access file, asked for
// the table names, the field names of a table and the rows of one field. Every answer must arrive
// within the time limit (10 seconds by default); a request that runs longer kills the process. A
// crash, a kill, an exit, a non-zero exit status or an answer that breaks the format is a failure,
// never data: the call returns nothing and the client is closed (open() again to retry). An "error"
// answer (a table or field that cannot be read) returns nothing too but keeps the reader open.
// rows() says which of these it was (ReadFailure); the reader exits with OverLimitStatus when its
// own ceiling of memory or processor time ends it.
// While it waits, the client lets paint events and timers through (never user input) every 50 ms;
// a request made from there, while another waits for its answer, returns nothing and changes
// nothing.
//
// The framed format. The reader starts with the file's path as its one argument, answers "ready\n"
// once the file is open (or exits with status 1), then reads requests, one line each:
//   "tables"                              the user tables, sorted by name ignoring case
//   "filled"                              no items; the count of the user tables holding a record
//                                         ("error" when none does and one cannot be read)
//   "fields <table>"                      the field names of table number <table> (from 0), at most 101
//   "rows <table> <field> <start> <most>" the values of a field from row <start> (from 1), at most
//                                         <most> of them; the count is every row of the table
// and answers each with either "error\n" or
//   "ok <n> <count>\n" followed by n items, each "<byte length>\n" + the UTF-8 bytes + "\n", or
//   "-\n" for a value the reader cannot read (rows only).
// For "tables" and "fields" the count equals n.

#include "sources/accessreader.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class MdbReaderClient final : public AccessReader {
public:
    explicit MdbReaderClient(QString program = readerProgram());
    ~MdbReaderClient() override;
    Q_DISABLE_COPY_MOVE(MdbReaderClient)

    // Starts a reader on the file, ending any earlier one. False when it did not answer "ready".
    bool open(const QString& path) override;
    QString unstartableReader() const override;
    bool isOpen() const;
    // Ends the reader process.
    void close() override;

    std::optional<QStringList> tableNames() override;
    std::optional<qint64> filledTables() override;
    std::optional<QStringList> fieldNames(int table) override;
    ReadResult<Rows> rows(int table, int field, qint64 start, qint64 most) override;

    // The reader's exit status when its own ceiling of memory or processor time ended it.
    static constexpr int OverLimitStatus = 3;

    void setTimeLimit(int milliseconds) { timeLimit_ = milliseconds; }

    // The reader beside the program (a build tree), else the one in the libexec folder of the
    // program's prefix (an installed program); never one found through PATH. Builds with the tests
    // fall back on the reader of their build tree. When none is there: the libexec path.
    static QString readerProgram(const QString& programFolder);
    // The reader of the running program.
    static QString readerProgram();

private:
    struct Answer {
        QList<QByteArray> items;
        QList<qsizetype> unreadable; // items answered "-"
        qint64 count = 0;
    };
    enum class Parse { NeedMore, Done, Malformed };

    ReadResult<Answer> request(const QByteArray& line);
    // Waits for a whole answer; on failure the reader is ended and failure_ says why.
    bool waitFor(const std::function<Parse()>& parse);
    Parse parseReady();
    Parse parseAnswer();
    bool readLine(QByteArray* line, qsizetype most);
    // Why the reader process ended by itself.
    ReadFailure endReason() const;
    void fail(ReadFailure reason);

    QString program_;
    QProcess process_;
    int timeLimit_ = 10000;
    QByteArray buffer_;
    qsizetype at_ = 0; // parse position in buffer_
    Answer answer_;
    qint64 itemsLeft_ = -1;                      // -1: the header line is still to come
    bool refused_ = false;                       // the answer was "error"
    bool waiting_ = false;                       // a request waits for its answer
    ReadFailure failure_ = ReadFailure::NotOpen; // why the last wait failed
    // The last open() could not start the reader at all.
    bool unstartable_ = false;
};
