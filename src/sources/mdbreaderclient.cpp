/*
 * Keeps one child process running and trades one request line for one framed answer at a time. The
 * public calls build the line, request() resets the parse state and sends it, and waitFor()
 * gathers output and runs a parser over it until the answer is whole. parseAnswer() can stop at
 * any byte and resume, because its progress lives in at_, itemsLeft_ and answer_. A wait that ends
 * without a whole answer goes through fail(), which kills the process and empties the buffer, so
 * open() must succeed again before another request.
 */
#include "sources/mdbreaderclient.h"

#include "platform/paintduringrun.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>

namespace {

constexpr qsizetype MaxHeaderLine = 64;
constexpr qint64 MaxItemBytes = 64 * 1024 * 1024;
// Bounds the whole answer, not just its unparsed rest: buffer_ keeps parsed bytes until the answer
// is complete.
constexpr qsizetype MaxAnswerBytes = qsizetype(512) * 1024 * 1024;
constexpr int PaintInterval = 50;

QStringList decoded(const QList<QByteArray>& items) {
    QStringList texts;
    texts.reserve(items.size());
    for (const QByteArray& item : items)
        texts << QString::fromUtf8(item);
    return texts;
}

// Digits only, so a sign is refused and no parsed number can be mistaken for the -1 that marks a
// missing header. Eighteen digits stay below 10^18 and fit a qint64, so toLongLong() cannot
// overflow. On false, *value is left as it was.
bool readNumber(const QByteArray& text, qint64* value) {
    if (text.isEmpty() || text.size() > 18) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    *value = text.toLongLong();
    return true;
}

} // namespace

MdbReaderClient::MdbReaderClient(QString program) : program_(std::move(program)) {
    process_.setStandardErrorFile(QProcess::nullDevice());
}

MdbReaderClient::~MdbReaderClient() {
    close();
}

QString MdbReaderClient::readerProgram(const QString& programFolder) {
    const QString name = QStringLiteral("quillora-mdb-reader");
    const QString beside = programFolder + u'/' + name;
    if (QFileInfo(beside).isExecutable()) return beside;
    // Where the install rules put the reader, relative to the program's own folder.
    const QString installed =
        QDir::cleanPath(programFolder + u'/' + QStringLiteral(QUILLORA_MDB_READER_FROM_BINDIR) + u'/' + name);
#ifdef QUILLORA_MDB_READER_BUILT
    // Without this fallback the installed path is returned unchecked; a reader missing there shows
    // up when open() cannot start it.
    if (!QFileInfo(installed).isExecutable() &&
        QFileInfo(QStringLiteral(QUILLORA_MDB_READER_BUILT)).isExecutable())
        return QStringLiteral(QUILLORA_MDB_READER_BUILT);
#endif
    return installed;
}

QString MdbReaderClient::readerProgram() {
    return readerProgram(QCoreApplication::applicationDirPath());
}

bool MdbReaderClient::open(const QString& path) {
    close();
    unstartable_ = false;
    process_.start(program_, {path});
    // Starting and answering "ready" each get the full time limit, so with the default an open()
    // may take up to 20 seconds.
    if (!process_.waitForStarted(timeLimit_)) {
        unstartable_ = true;
        fail(ReadFailure::NotOpen);
        return false;
    }
    if (waitFor([this] { return parseReady(); })) return true;
    // The dynamic loader ends a program whose shared libraries are missing with status 127 before
    // any of its code runs; the reader itself never exits with it.
    unstartable_ = process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 127;
    return false;
}

QString MdbReaderClient::unstartableReader() const {
    return unstartable_ ? program_ : QString();
}

bool MdbReaderClient::isOpen() const {
    return process_.state() != QProcess::NotRunning;
}

void MdbReaderClient::close() {
    if (process_.state() != QProcess::NotRunning) {
        // The reader's loop ends at end of input, so closing its standard input lets it exit by
        // itself; after 200 ms it is killed instead.
        process_.closeWriteChannel();
        if (!process_.waitForFinished(200)) {
            process_.kill();
            process_.waitForFinished(-1);
        }
    }
    buffer_.clear();
    at_ = 0;
}

void MdbReaderClient::fail(ReadFailure reason) {
    failure_ = reason;
    if (process_.state() != QProcess::NotRunning) {
        // Killed at once rather than asked to end: it may be deep in a request, and a late answer
        // must not be taken for the next one's.
        process_.kill();
        process_.waitForFinished(-1);
    }
    buffer_.clear();
    at_ = 0;
}

std::optional<QStringList> MdbReaderClient::tableNames() {
    const ReadResult<Answer> answer = request("tables");
    if (!answer || !answer->unreadable.isEmpty()) return std::nullopt;
    return decoded(answer->items);
}

std::optional<qint64> MdbReaderClient::filledTables() {
    const ReadResult<Answer> answer = request("filled");
    // The result travels in the header alone, as in "ok 0 3" for three tables; an answer with
    // items is not taken as a count.
    if (!answer || !answer->items.isEmpty()) return std::nullopt;
    return answer->count;
}

std::optional<QStringList> MdbReaderClient::fieldNames(int table) {
    const ReadResult<Answer> answer = request("fields " + QByteArray::number(table));
    if (!answer || !answer->unreadable.isEmpty()) return std::nullopt;
    return decoded(answer->items);
}

ReadResult<MdbReaderClient::Rows> MdbReaderClient::rows(int table, int field, qint64 start, qint64 most) {
    const ReadResult<Answer> answer =
        request("rows " + QByteArray::number(table) + ' ' + QByteArray::number(field) + ' ' +
                QByteArray::number(start) + ' ' + QByteArray::number(most));
    if (!answer) return answer.failure();
    // An unreadable value stays in the list as an empty string, so the positions in unreadable
    // match those in the decoded list.
    return Rows{decoded(answer->items), answer->count, answer->unreadable};
}

ReadResult<MdbReaderClient::Answer> MdbReaderClient::request(const QByteArray& line) {
    // Checked before any state is touched: a nested request made while painting would otherwise
    // reset the answer that the outer one is still collecting.
    if (!isOpen() || waiting_) return ReadFailure::NotOpen;
    const QScopedValueRollback waiting(waiting_, true);
    answer_ = Answer();
    itemsLeft_ = -1;
    refused_ = false;
    process_.write(line + '\n');
    if (!waitFor([this] { return parseAnswer(); })) return failure_;
    if (refused_) return ReadFailure::Refused;
    return std::move(answer_);
}

// Meaningful only for a process that ended by itself. waitFor() calls it while building the
// argument of fail(), before anything is killed.
ReadFailure MdbReaderClient::endReason() const {
    if (process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == OverLimitStatus)
        return ReadFailure::OverLimit;
    return ReadFailure::Ended;
}

// Waits until the buffered output parses as a whole answer, the time limit passes, the process
// ends or the output breaks the format; everything but a whole answer fails the client.
bool MdbReaderClient::waitFor(const std::function<Parse()>& parse) {
    QDeadlineTimer deadline(timeLimit_);
    for (;;) {
        buffer_ += process_.readAllStandardOutput();
        const Parse state = buffer_.size() > MaxAnswerBytes ? Parse::Malformed : parse();
        // Tested before the deadline and the process state, so a whole answer counts even if the
        // time has just run out or the reader has exited.
        if (state == Parse::Done && at_ == buffer_.size()) {
            buffer_.clear();
            at_ = 0;
            return true;
        }
        if (state != Parse::NeedMore || deadline.hasExpired() || process_.state() == QProcess::NotRunning) {
            // Output that arrived together with the end of the process is still read once.
            if (state == Parse::NeedMore && process_.state() == QProcess::NotRunning &&
                process_.bytesAvailable() > 0)
                continue;
            // An answer followed by more bytes breaks the format as much as a malformed one.
            fail(state != Parse::NeedMore                   ? ReadFailure::Garbled
                 : process_.state() == QProcess::NotRunning ? endReason()
                                                            : ReadFailure::TimedOut);
            return false;
        }
        // Short waits keep painting regular; the lower bound of 1 ms covers a deadline that passes
        // between the check above and this call.
        process_.waitForReadyRead(
            int(std::min<qint64>(PaintInterval, std::max<qint64>(deadline.remainingTime(), 1))));
        if (QCoreApplication::instance()) PaintNowDuringRun(QEventLoop::ExcludeSocketNotifiers);
    }
}

// A line of at most `most` bytes at the parse position; false while it is incomplete.
bool MdbReaderClient::readLine(QByteArray* line, qsizetype most) {
    const qsizetype end = buffer_.indexOf('\n', at_);
    if (end < 0) {
        *line = QByteArray();
        return false;
    }
    *line = buffer_.mid(at_, end - at_);
    // A line over the limit is handed back without moving on. Both parsers then refuse it by its
    // content: the longest valid header, "ok" and two 18-digit numbers, has 40 bytes.
    if (line->size() <= most) at_ = end + 1;
    return true;
}

MdbReaderClient::Parse MdbReaderClient::parseReady() {
    QByteArray line;
    if (!readLine(&line, MaxHeaderLine))
        return buffer_.size() - at_ > MaxHeaderLine ? Parse::Malformed : Parse::NeedMore;
    return line == "ready" ? Parse::Done : Parse::Malformed;
}

MdbReaderClient::Parse MdbReaderClient::parseAnswer() {
    // The header is read once per answer; later calls find itemsLeft_ at 0 or more and go straight
    // on to the items.
    if (itemsLeft_ < 0) {
        QByteArray line;
        if (!readLine(&line, MaxHeaderLine))
            return buffer_.size() - at_ > MaxHeaderLine ? Parse::Malformed : Parse::NeedMore;
        if (line == "error") {
            refused_ = true;
            return Parse::Done;
        }
        const QList<QByteArray> words = line.split(' ');
        if (words.size() != 3 || words[0] != "ok" || !readNumber(words[1], &itemsLeft_) ||
            !readNumber(words[2], &answer_.count))
            return Parse::Malformed;
    }
    while (itemsLeft_ > 0) {
        QByteArray lengthLine;
        if (!readLine(&lengthLine, 20)) return buffer_.size() - at_ > 20 ? Parse::Malformed : Parse::NeedMore;
        if (lengthLine == "-") {
            // The index is taken before the placeholder is appended, so it is the placeholder's
            // own position.
            answer_.unreadable.append(answer_.items.size());
            answer_.items.append(QByteArray());
            --itemsLeft_;
            continue;
        }
        qint64 length = 0;
        if (!readNumber(lengthLine, &length) || length > MaxItemBytes) return Parse::Malformed;
        // The 1 is the newline after the item. With "3\nab" buffered, 4 bytes are needed and 2 are
        // there, so at_ goes back 2 bytes to the "3" and the next call starts from the length
        // again.
        if (buffer_.size() - at_ < length + 1) {
            at_ -= lengthLine.size() + 1; // read the length again once the item is whole
            return Parse::NeedMore;
        }
        // Items are cut by length, so they may contain newlines themselves; this byte shows that
        // the length and the data agree.
        if (buffer_[at_ + length] != '\n') return Parse::Malformed;
        answer_.items.append(buffer_.mid(at_, length));
        at_ += length + 1;
        --itemsLeft_;
    }
    return Parse::Done;
}
