#include "sources/mdbreader/mdbrequests.h"
#include "sources/mdbreaderclient.h"

#include "calcfieldtest.h"
#include "mdbfile.h"
#include "testfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ReadFailure)
using testfixture::Snapshot;
using testfixture::snapshot;

namespace {

// A stand-in reader: it runs the shell snippet "<file>.start", then for the n-th request line the
// snippet "<file>.<n>", logging every request to "<file>.log".
const QByteArray FakeReader = R"(#!/bin/sh
. "$1.start"
n=1
while IFS= read -r line; do
  printf '%s\n' "$line" >> "$1.log"
  [ -f "$1.$n" ] || exit 5
  . "$1.$n"
  n=$((n+1))
done
)";

constexpr int TestTimeLimit = 700;

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A database file alone in a folder, and the folder as it was written: the reader only reads it.
struct DatabaseFile {
    explicit DatabaseFile(const QByteArray& bytes, const QString& name = u"值.mdb"_s)
        : path(dir.filePath(name)), written(writeFile(path, bytes)), before(snapshot(dir.path())) {}
    bool unchanged() const { return snapshot(dir.path()) == before; }

    QTemporaryDir dir;
    QString path;
    bool written;
    Snapshot before;
};

} // namespace

class TestMdbReaderClient : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startUp_data();
    void startUp();
    void readerIsFound_data();
    void readerIsFound();
    void answers_data();
    void answers();
    void rowsRequestAndCount();
    void rowsSayWhyTheyFailed_data();
    void rowsSayWhyTheyFailed();
    void requestWhileWaiting();
    void realReaderRefusesWhatIsNoDatabase_data();
    void realReaderRefusesWhatIsNoDatabase();
    void committedDatabaseIsTheWritersOutput();
    void realReaderReadsADatabase_data();
    void realReaderReadsADatabase();
    void realReaderCountsFilledTables_data();
    void realReaderCountsFilledTables();
    void realReaderReadsAnAccess2010File_data();
    void realReaderReadsAnAccess2010File();
    void writerWritesCalculatedValuesAsAccessDoes_data();
    void writerWritesCalculatedValuesAsAccessDoes();
    void realReaderReadsStoredValues_data();
    void realReaderReadsStoredValues();
    void realReaderSurvivesDamagedDatabases_data();
    void realReaderSurvivesDamagedDatabases();
    void realReaderReadsPastDamagedPropertyBlocks_data();
    void realReaderReadsPastDamagedPropertyBlocks();
    void realReaderRunsUnderItsLimits_data();
    void realReaderRunsUnderItsLimits();
    void realReaderSaysItsLimitEndedIt();

private:
    QString scenario(const QByteArray& start, const QList<QByteArray>& answers = {});

    QTemporaryDir dir_;
    QString fake_;
    int scenarios_ = 0;
};

void TestMdbReaderClient::initTestCase() {
    QVERIFY(dir_.isValid());
    fake_ = dir_.filePath(u"fake-reader"_s);
    QVERIFY(writeFile(fake_, FakeReader));
    QVERIFY(QFile::setPermissions(fake_, QFile::ReadOwner | QFile::ExeOwner));
    QVERIFY(writeFile(dir_.filePath(u"not-executable"_s), FakeReader));
}

QString TestMdbReaderClient::scenario(const QByteArray& start, const QList<QByteArray>& answers) {
    const QString base = dir_.filePath(u"scenario%1.mdb"_s.arg(++scenarios_));
    writeFile(base + u".start"_s, start + '\n');
    for (qsizetype i = 0; i < answers.size(); ++i)
        writeFile(base + u'.' + QString::number(i + 1), answers[i] + '\n');
    return base;
}

// A reader that cannot be started at all (missing, not executable, its libraries missing: the
// dynamic loader's status 127) is told apart from one that cannot read the file.
void TestMdbReaderClient::startUp_data() {
    QTest::addColumn<QString>("reader"); // "": the stand-in reader
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("unstartable");
    QTest::newRow("ready") << QString() << "printf 'ready\\n'"_ba << true << false;
    QTest::newRow("exit 1") << QString() << "exit 1"_ba << false << false;
    QTest::newRow("hangs") << QString() << "sleep 30"_ba << false << false;
    QTest::newRow("crashes") << QString() << "kill -SEGV $$"_ba << false << false;
    QTest::newRow("other greeting") << QString() << "printf 'hello\\n'"_ba << false << false;
    QTest::newRow("endless line") << QString() << "head -c 100000 /dev/zero"_ba << false << false;
    QTest::newRow("libraries missing") << QString() << "exit 127"_ba << false << true;
    QTest::newRow("reader missing") << u"no-such-reader"_s << QByteArray() << false << true;
    QTest::newRow("reader not executable") << u"not-executable"_s << QByteArray() << false << true;
}

void TestMdbReaderClient::startUp() {
    QFETCH(QString, reader);
    QFETCH(QByteArray, start);
    QFETCH(bool, opens);
    QFETCH(bool, unstartable);
    const QString program = reader.isEmpty() ? fake_ : dir_.filePath(reader);
    MdbReaderClient client(program);
    client.setTimeLimit(TestTimeLimit);
    QCOMPARE(client.open(scenario(start)), opens);
    QCOMPARE(client.isOpen(), opens);
    QCOMPARE(client.unstartableReader(), unstartable ? program : QString());
}

// The reader beside the program (a build tree) comes first, then the one in the libexec folder
// of the program's prefix (an installed program); a file that cannot run is passed over.
void TestMdbReaderClient::readerIsFound_data() {
    QTest::addColumn<QStringList>("readers"); // relative to the prefix; "-" at the end: not executable
    QTest::addColumn<QString>("found");
    const QString beside = u"bin/quillora-mdb-reader"_s;
    const QString installed =
        QDir::cleanPath(u"bin/"_s + QStringLiteral(QUILLORA_LIBEXEC_FROM_BINDIR) + u"/quillora-mdb-reader"_s);
    QTest::newRow("build tree") << QStringList{beside} << beside;
    QTest::newRow("installed") << QStringList{installed} << installed;
    QTest::newRow("both") << QStringList{beside, installed} << beside;
    QTest::newRow("beside, not executable") << QStringList{beside + u'-', installed} << installed;
}

void TestMdbReaderClient::readerIsFound() {
    QFETCH(QStringList, readers);
    QFETCH(QString, found);
    QTemporaryDir prefix;
    for (QString reader : readers) {
        const bool executable = !reader.endsWith(u'-');
        if (!executable) reader.chop(1);
        QVERIFY(QDir(prefix.path()).mkpath(QFileInfo(reader).path()));
        QVERIFY(writeFile(prefix.filePath(reader), FakeReader));
        if (executable)
            QVERIFY(QFile::setPermissions(prefix.filePath(reader), QFile::ReadOwner | QFile::ExeOwner));
    }
    QCOMPARE(MdbReaderClient::readerProgram(prefix.filePath(u"bin"_s)), prefix.filePath(found));
}

void TestMdbReaderClient::answers_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("staysOpen");

    const QStringList none;
    QTest::newRow("two names") << "printf 'ok 2 2\\n2\\nab\\n6\\n中文\\n'"_ba << true
                               << QStringList{u"ab"_s, u"中文"_s} << true;
    QTest::newRow("name with line break")
        << "printf 'ok 1 1\\n3\\na\\nb\\n'"_ba << true << QStringList{u"a\nb"_s} << true;
    QTest::newRow("none") << "printf 'ok 0 0\\n'"_ba << true << none << true;
    QTest::newRow("error answer") << "printf 'error\\n'"_ba << false << none << true;
    QTest::newRow("hangs") << "sleep 30"_ba << false << none << false;
    QTest::newRow("half an answer, then hangs")
        << "printf 'ok 2 2\\n2\\nab\\n'; sleep 30"_ba << false << none << false;
    QTest::newRow("crashes") << "kill -SEGV $$"_ba << false << none << false;
    QTest::newRow("exits") << "exit 0"_ba << false << none << false;
    QTest::newRow("cut off") << "printf 'ok 2 2\\n2\\nab\\n'; exit 0"_ba << false << none << false;
    QTest::newRow("length past the limit")
        << "printf 'ok 1 1\\n99999999999\\nab\\n'"_ba << false << none << false;
    QTest::newRow("length not a number") << "printf 'ok 1 1\\n-2\\nab\\n'"_ba << false << none << false;
    QTest::newRow("item longer than said") << "printf 'ok 1 1\\n2\\nabc\\n'"_ba << false << none << false;
    QTest::newRow("bytes after the answer") << "printf 'ok 0 0\\nmore\\n'"_ba << false << none << false;
    QTest::newRow("unknown header") << "printf 'fine\\n'"_ba << false << none << false;
    QTest::newRow("header with a sign") << "printf 'ok -1 0\\n'"_ba << false << none << false;
}

void TestMdbReaderClient::answers() {
    QFETCH(QByteArray, answer);
    QFETCH(bool, answered);
    QFETCH(QStringList, names);
    QFETCH(bool, staysOpen);
    MdbReaderClient client(fake_);
    client.setTimeLimit(TestTimeLimit);
    QVERIFY(client.open(scenario("printf 'ready\\n'", {answer})));
    const std::optional<QStringList> tables = client.tableNames();
    QCOMPARE(tables.has_value(), answered);
    if (answered) QCOMPARE(*tables, names);
    QCOMPARE(client.isOpen(), staysOpen);
    if (!staysOpen) QVERIFY(!client.tableNames()); // a failed client answers nothing more
}

void TestMdbReaderClient::rowsRequestAndCount() {
    const QString file =
        scenario("printf 'ready\\n'", {"printf 'ok 1 1\\n1\\nf\\n'", "printf 'ok 2 25\\n1\\nx\\n0\\n\\n'"});
    MdbReaderClient client(fake_);
    QVERIFY(client.open(file));
    QCOMPARE(client.fieldNames(1), QStringList{u"f"_s});
    const ReadResult<MdbReaderClient::Rows> rows = client.rows(1, 0, 24, 100);
    QVERIFY(rows);
    QCOMPARE(rows->values, (QStringList{u"x"_s, QString()}));
    QCOMPARE(rows->count, 25);
    client.close();
    QVERIFY(!client.isOpen());
    QFile log(file + u".log"_s);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), "fields 1\nrows 1 0 24 100\n"_ba);
}

// A failed rows request says why: the reader refused the table, ended, was ended by its own limit,
// took too long, or answered out of format; a request to a client that failed before finds it closed.
void TestMdbReaderClient::rowsSayWhyTheyFailed_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<ReadFailure>("failure");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("refused") << "printf 'error\\n'"_ba << ReadFailure::Refused << true;
    QTest::newRow("crashes") << "kill -SEGV $$"_ba << ReadFailure::Ended << false;
    QTest::newRow("exits") << "exit 0"_ba << ReadFailure::Ended << false;
    QTest::newRow("exits with status 1") << "exit 1"_ba << ReadFailure::Ended << false;
    QTest::newRow("ended by its limit") << "exit 3"_ba << ReadFailure::OverLimit << false;
    QTest::newRow("half an answer, then ended by its limit")
        << "printf 'ok 2 2\\n1\\na\\n'; exit 3"_ba << ReadFailure::OverLimit << false;
    QTest::newRow("hangs") << "sleep 30"_ba << ReadFailure::TimedOut << false;
    QTest::newRow("unknown header") << "printf 'fine\\n'"_ba << ReadFailure::Garbled << false;
    QTest::newRow("bytes after the answer")
        << "printf 'ok 0 0\\nmore\\n'"_ba << ReadFailure::Garbled << false;
}

void TestMdbReaderClient::rowsSayWhyTheyFailed() {
    QFETCH(QByteArray, answer);
    QFETCH(ReadFailure, failure);
    QFETCH(bool, staysOpen);
    MdbReaderClient client(fake_);
    client.setTimeLimit(TestTimeLimit);
    QVERIFY(client.open(scenario("printf 'ready\\n'", {answer, "printf 'ok 0 0\\n'"})));
    const ReadResult<MdbReaderClient::Rows> rows = client.rows(0, 0, 1, 10);
    QVERIFY(!rows);
    QCOMPARE(rows.failure(), failure);
    QCOMPARE(client.isOpen(), staysOpen);
    const ReadResult<MdbReaderClient::Rows> next = client.rows(0, 0, 1, 10);
    QCOMPARE(next.has_value(), staysOpen);
    if (!staysOpen) QCOMPARE(next.failure(), ReadFailure::NotOpen);
}

// A timer that fires while a request waits (the wait lets timers run) and asks the reader again
// gets nothing; the waiting request still gets its answer and the reader stays open.
void TestMdbReaderClient::requestWhileWaiting() {
    MdbReaderClient client(fake_);
    QVERIFY(client.open(
        scenario("printf 'ready\\n'", {"sleep 0.3; printf 'ok 1 1\\n1\\nt\\n'", "printf 'ok 0 0\\n'"})));
    std::optional<QStringList> nested = QStringList{u"not asked"_s};
    QTimer::singleShot(0, [&] { nested = client.tableNames(); });
    QCOMPARE(client.tableNames(), QStringList{u"t"_s});
    QVERIFY(!nested);
    QVERIFY(client.isOpen());
    QCOMPARE(client.tableNames(), QStringList());
}

void TestMdbReaderClient::realReaderRefusesWhatIsNoDatabase_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << "not a database\n"_ba;
    QTest::newRow("header page of zeros") << QByteArray(4096, '\0');
    QByteArray signature(8192, '\0');
    signature.replace(4, 16, "Standard Jet DB\0"_ba);
    signature[0x14] = 1;
    QTest::newRow("signature only") << signature;
}

void TestMdbReaderClient::realReaderRefusesWhatIsNoDatabase() {
    QFETCH(QByteArray, bytes);
    const DatabaseFile file(bytes, u"源.mdb"_s);
    QVERIFY(file.written);
    MdbReaderClient client;
    // libmdb opens some of these; the table list then fails.
    QVERIFY(!client.open(file.path) || !client.tableNames());
    QVERIFY(file.unchanged());
}

namespace {
const QString AccessData = QStringLiteral(QUILLORA_ACCESS_DATA "/");
const QStringList SampleTableNames{u"Photos"_s, u"名单"_s}; // sorted ignoring case
} // namespace

// tests/data/access/names.mdb is what the writer makes of the sample tables (and what mdb-tables,
// mdb-schema and mdb-export of mdbtools read back as those tables).
void TestMdbReaderClient::committedDatabaseIsTheWritersOutput() {
    QFile file(AccessData + u"names.mdb"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), mdbfile::database(mdbfile::sampleTables()));
}

void TestMdbReaderClient::realReaderReadsADatabase_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("field");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("most");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<qint64>("count");

    const QStringList names{u"编号"_s, u"姓名"_s, u"分数"_s};
    const QStringList people{u"张三"_s, u"李四.jpg"_s, u"Wang Wu"_s, QString(), u"报告A-一"_s, u" 空格 "_s};
    QTest::newRow("text, every row") << 1 << 1 << 1LL << 100LL << names << people << 6LL;
    QTest::newRow("long") << 1 << 0 << 1LL << 100LL << names
                          << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s} << 6LL;
    QTest::newRow("double, NULL reads empty")
        << 1 << 2 << 1LL << 100LL << names
        << QStringList{u"90.5"_s, u"88"_s, QString(), u"1E+20"_s, u"-0.25"_s, u"0"_s} << 6LL;
    QTest::newRow("from row 5") << 1 << 1 << 5LL << 100LL << names << people.mid(4) << 6LL;
    QTest::newRow("two from row 2") << 1 << 1 << 2LL << 2LL << names << people.mid(1, 2) << 6LL;
    QTest::newRow("the count only") << 1 << 0 << 1LL << 0LL << names << QStringList() << 6LL;
    QTest::newRow("past the end") << 1 << 1 << 7LL << 5LL << names << QStringList() << 6LL;
    QTest::newRow("other table") << 0 << 0 << 1LL << 100LL << QStringList{u"File"_s}
                                 << QStringList{u"IMG_0001"_s, u"海边.png"_s, u"c"_s} << 3LL;
}

void TestMdbReaderClient::realReaderReadsADatabase() {
    QFETCH(int, table);
    QFETCH(int, field);
    QFETCH(qint64, start);
    QFETCH(qint64, most);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, values);
    QFETCH(qint64, count);
    const DatabaseFile file(mdbfile::database(mdbfile::sampleTables()), u"源 数据.mdb"_s);
    QVERIFY(file.written);

    MdbReaderClient client;
    QVERIFY(client.open(file.path));
    QCOMPARE(client.tableNames(), SampleTableNames);
    QCOMPARE(client.fieldNames(table), fields);
    const ReadResult<MdbReaderClient::Rows> rows = client.rows(table, field, start, most);
    QVERIFY(rows);
    QCOMPARE(rows->values, values);
    QCOMPARE(rows->count, count);
    QVERIFY(!client.fieldNames(2));        // no such table: refused,
    QVERIFY(!client.rows(table, 9, 1, 1)); // no such field: refused,
    QVERIFY(client.isOpen());              // and the reader goes on
    QCOMPARE(client.tableNames(), SampleTableNames);
    client.close();
    QVERIFY(file.unchanged());
}

namespace {

using mdbfile::Format;
using mdbfile::Kind;

// A database of one table.
QByteArray oneTable(const QString& name, const QList<mdbfile::Column>& columns,
                    const QList<QVariantList>& rows, Format format = Format::Jet4, int codePage = 1252) {
    return mdbfile::database({mdbfile::Table{name, columns, rows, {}}}, format, codePage);
}

QList<QVariantList> column(const QVariantList& cells) {
    QList<QVariantList> rows;
    for (const QVariant& cell : cells)
        rows << QVariantList{cell};
    return rows;
}

// 42 bytes of an Access 2019 extended date/time.
QByteArray extendedDate(qint64 days, qint64 ticks) {
    return QString::asprintf("%019lld:%019lld:7 ", static_cast<long long>(days),
                             static_cast<long long>(ticks))
        .toLatin1();
}

} // namespace

// Values as the file stores them, whatever libmdb would make of them: Jet 3 text in the header's
// code page, dates of any year from 100 to 9999, characters outside the BMP, memos in long-value
// pages, the results of calculated columns, Access 2019 dates; columns the reader cannot read are
// not offered, and a value it cannot read is answered as such.
void TestMdbReaderClient::realReaderReadsStoredValues_data() {
    QTest::addColumn<QByteArray>("database");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("field");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QList<qsizetype>>("unreadable");
    const QList<qsizetype> none;

    const QString longMemo = QString(u"Straße "_s).repeated(300) + u"Ende"_s;
    const QByteArray western = oneTable(
        u"Umsätze"_s, {{u"Kunde"_s, Kind::Text}, {u"Größe"_s, Kind::Double}, {u"Notiz"_s, Kind::Memo}},
        {{u"Umsätze"_s, 1.5, u"México"_s}, {u"£ 5"_s, QVariant(), longMemo}, {u"plain"_s, 2.0, QVariant()}},
        Format::Jet3, 1252);
    const QStringList westernFields{u"Kunde"_s, u"Größe"_s, u"Notiz"_s};
    QTest::newRow("Jet 3, code page 1252") << western << u"Umsätze"_s << westernFields << 0
                                           << QStringList{u"Umsätze"_s, u"£ 5"_s, u"plain"_s} << none;
    QTest::newRow("Jet 3, memo in long-value pages") << western << u"Umsätze"_s << westernFields << 2
                                                     << QStringList{u"México"_s, longMemo, QString()} << none;
    const QList<QVariantList> chinese = column({u"张三"_s, u"李四.jpg"_s});
    QTest::newRow("Jet 3, code page 936")
        << oneTable(u"名单"_s, {{u"姓名"_s, Kind::Text}}, chinese, Format::Jet3, 936) << u"名单"_s
        << QStringList{u"姓名"_s} << 0 << QStringList{u"张三"_s, u"李四.jpg"_s} << none;
    QTest::newRow("Jet 3, no code page: GBK")
        << oneTable(u"名单"_s, {{u"姓名"_s, Kind::Text}}, chinese, Format::Jet3, 0) << u"名单"_s
        << QStringList{u"姓名"_s} << 0 << QStringList{u"张三"_s, u"李四.jpg"_s} << none;
    QTest::newRow("Jet 3, code page 950")
        << oneTable(u"名單"_s, {{u"姓名"_s, Kind::Text}}, column({u"張三"_s}), Format::Jet3, 950) << u"名單"_s
        << QStringList{u"姓名"_s} << 0 << QStringList{u"張三"_s} << none;

    QTest::newRow("dates before 1900 and far ones")
        << oneTable(u"Dates"_s, {{u"日期"_s, Kind::DateTime}},
                    column({-657434.0, -1.25, 0.0, 2.0, 36526.5, 2958465.5, QVariant()}))
        << u"Dates"_s << QStringList{u"日期"_s} << 0
        << QStringList{u"0100-01-01"_s,          u"1899-12-29 6:00:00"_s,  u"1899-12-30"_s, u"1900-01-01"_s,
                       u"2000-01-01 12:00:00"_s, u"9999-12-31 12:00:00"_s, QString()}
        << none;

    const QString emojiMemo = QString(u"😊"_s).repeated(600) + u"end"_s;
    const QByteArray emoji = oneTable(u"Emoji"_s, {{u"名"_s, Kind::Text}, {u"备注"_s, Kind::Memo}},
                                      {{u"😀 smile"_s, u"😀"_s}, {u"a😊"_s, emojiMemo}});
    QTest::newRow("outside the BMP") << emoji << u"Emoji"_s << QStringList{u"名"_s, u"备注"_s} << 0
                                     << QStringList{u"😀 smile"_s, u"a😊"_s} << none;
    QTest::newRow("outside the BMP, memos") << emoji << u"Emoji"_s << QStringList{u"名"_s, u"备注"_s} << 1
                                            << QStringList{u"😀"_s, emojiMemo} << none;

    // Calculated columns: each result read as a column of its result type (the table's property block
    // names it), whatever type the definition stores it under (a Currency result under Double, say).
    const QList<mdbfile::Column> calculatedColumns{{u"Name"_s, Kind::Text},
                                                   {u"Full"_s, Kind::Text, true},
                                                   {u"Twice"_s, Kind::Long, true},
                                                   {u"Half"_s, Kind::Double, true},
                                                   {u"When"_s, Kind::DateTime, true},
                                                   {u"Flag"_s, Kind::Bool, true},
                                                   {u"Amount"_s, Kind::Numeric, true, 0, Kind::Double},
                                                   {u"Note"_s, Kind::Memo, true},
                                                   {u"Monthly"_s, Kind::Money, true, 0, Kind::Double},
                                                   {u"Ratio"_s, Kind::Single, true, 0, Kind::Double},
                                                   {u"Big"_s, Kind::BigInt, true, 0, Kind::Double},
                                                   {u"Exact"_s, Kind::Numeric, true}};
    const QByteArray calculated =
        oneTable(u"Calc"_s, calculatedColumns,
                 {{u"Ann"_s, u"Ann Lee"_s, 84, 21.25, -2.5, true, u"-36.222200"_s, u"备注 Ann"_s, 833333333LL,
                   0.1f, 9007199254740993LL, u"56505085819.424791296572280180"_s},
                  {u"Bo"_s, u"Bo 😀"_s, -2, 0.5, 45000.0, false, u"102030405060.654321"_s,
                   QString(u"长"_s).repeated(700), -833LL, 2583.2092f, -5LL, u"0"_s},
                  {u"Cy"_s, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                   QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}},
                 Format::Access2010);
    QStringList calculatedFields;
    for (const mdbfile::Column& c : calculatedColumns)
        calculatedFields << c.name;
    const QList<QStringList> calculatedValues{{u"Ann Lee"_s, u"Bo 😀"_s},
                                              {u"84"_s, u"-2"_s},
                                              {u"21.25"_s, u"0.5"_s},
                                              {u"1899-12-28 12:00:00"_s, u"2023-03-15"_s},
                                              {u"True"_s, u"False"_s},
                                              {u"-36.2222"_s, u"102030405060.654321"_s},
                                              {u"备注 Ann"_s, QString(u"长"_s).repeated(700)},
                                              {u"83333.3333"_s, u"-0.0833"_s},
                                              {u"0.1"_s, u"2583.209"_s},
                                              {u"9007199254740993"_s, u"-5"_s},
                                              {u"56505085819.42479129657228018"_s, u"0"_s}};
    for (qsizetype i = 1; i < calculatedColumns.size(); ++i)
        QTest::addRow("calculated %s", qPrintable(calculatedColumns[i].name))
            << calculated << u"Calc"_s << calculatedFields << int(i)
            << (calculatedValues[i - 1] + QStringList{QString()}) << none;
    // Without the result type, or with a property block that cannot be read, a calculated column's
    // results are of no known form: it is left out.
    const QList<mdbfile::Column> twoCalculated{{u"Id"_s, Kind::Long},
                                               {u"Twice"_s, Kind::Long, true},
                                               {u"Monthly"_s, Kind::Money, true, 0, Kind::Double}};
    const QList<QVariantList> twoRows{{1, 2, 20000LL}, {2, 4, 40000LL}};
    QByteArray cutBlock = "MR2\0"_ba + "\x40\0\0\0\x80\0"_ba; // a chunk longer than the block
    cutBlock = "\x0a\0\0\x80\0\0\0\0\0\0\0\0"_ba + cutBlock;  // in the row, 10 bytes
    QTest::newRow("calculated, no property block")
        << mdbfile::database({{u"T"_s, twoCalculated, twoRows, QByteArray()}}, Format::Access2010) << u"T"_s
        << QStringList{u"Id"_s} << 0 << QStringList{u"1"_s, u"2"_s} << none;
    // libmdb keeps no place of the bytes of a column whose definition says Yes/No: a calculated one is
    // left out (Access stores a Yes/No result under Integer).
    QTest::newRow("calculated under a Yes/No definition")
        << oneTable(u"T"_s, {{u"Id"_s, Kind::Long}, {u"Rich"_s, Kind::Bool, true, 0, Kind::Bool}},
                    {{1, true}, {2, false}}, Format::Access2010)
        << u"T"_s << QStringList{u"Id"_s} << 0 << QStringList{u"1"_s, u"2"_s} << none;
    // A result of another length than its type's, or a decimal of another sign, is not read.
    const QList<mdbfile::Column> checked{{u"Id"_s, Kind::Long},
                                         {u"Monthly"_s, Kind::Money, true, 0, Kind::Double},
                                         {u"Exact"_s, Kind::Numeric, true}};
    const QByteArray otherSign = "\x0e\0\x01\x01"_ba + QByteArray(11, '\0') + "\x05"_ba;
    const QByteArray unreadableResults =
        oneTable(u"T"_s, checked,
                 {{1, 20000LL, u"1.5"_s}, {2, "\x01\x02\x03\x04"_ba, otherSign}, {3, 30000LL, u"-2"_s}},
                 Format::Access2010);
    QTest::newRow("calculated currency of 4 bytes")
        << unreadableResults << u"T"_s << QStringList{u"Id"_s, u"Monthly"_s, u"Exact"_s} << 1
        << QStringList{u"2"_s, QString(), u"3"_s} << QList<qsizetype>{1};
    QTest::newRow("calculated decimal of sign 1")
        << unreadableResults << u"T"_s << QStringList{u"Id"_s, u"Monthly"_s, u"Exact"_s} << 2
        << QStringList{u"1.5"_s, QString(), u"-2"_s} << QList<qsizetype>{1};
    QTest::newRow("calculated, property block damaged")
        << mdbfile::database({{u"T"_s, twoCalculated, twoRows, cutBlock}}, Format::Access2010) << u"T"_s
        << QStringList{u"Id"_s} << 0 << QStringList{u"1"_s, u"2"_s} << none;

    QTest::newRow("extended date/time")
        << oneTable(u"Stamps"_s, {{u"Id"_s, Kind::Long}, {u"Stamp"_s, Kind::ExtendedDateTime}},
                    {{1, extendedDate(0, 0)}, {2, extendedDate(738153, 452967891234)}, {3, QVariant()}},
                    Format::Access2019)
        << u"Stamps"_s << QStringList{u"Id"_s, u"Stamp"_s} << 1
        << QStringList{u"0001-01-01"_s, u"2021-12-30 12:34:56.7891234"_s, QString()} << none;
    QTest::newRow("a type no reader knows is left out")
        << oneTable(u"T"_s, {{u"Odd"_s, Kind::Unknown}, {u"Name"_s, Kind::Text}}, {{7, u"a"_s}, {8, u"b"_s}})
        << u"T"_s << QStringList{u"Name"_s} << 0 << QStringList{u"a"_s, u"b"_s} << none;

    const QList<mdbfile::Column> kinds{{u"Yes"_s, Kind::Bool},
                                       {u"Byte"_s, Kind::Byte},
                                       {u"Int"_s, Kind::Int},
                                       {u"Money"_s, Kind::Money},
                                       {u"Single"_s, Kind::Single},
                                       {u"Guid"_s, Kind::Guid},
                                       {u"Dec"_s, Kind::Numeric, false, 2},
                                       {u"Big"_s, Kind::BigInt},
                                       {u"Ole"_s, Kind::Ole}};
    const QByteArray decimal =
        QByteArray(1, char(0x80)) + QByteArray(12, '\0') + QByteArray("\x39\x30\0\0", 4);
    const QByteArray guid = "\x33\x22\x11\x00\x55\x44\x77\x66\x88\x99\xaa\xbb\xcc\xdd\xee\xff"_ba;
    const QByteArray kindsTable =
        oneTable(u"Kinds"_s, kinds,
                 {{true, 200, -300, 123456789LL, 0.1f, guid, decimal, 9007199254740993LL, QVariant()},
                  {false, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                   QVariant()}});
    const QStringList kindFields{u"Yes"_s,  u"Byte"_s, u"Int"_s, u"Money"_s, u"Single"_s,
                                 u"Guid"_s, u"Dec"_s,  u"Big"_s, u"Ole"_s};
    const QList<QStringList> kindValues{
        {u"True"_s, u"False"_s},   {u"200"_s, QString()},
        {u"-300"_s, QString()},    {u"12345.6789"_s, QString()},
        {u"0.1"_s, QString()},     {u"{00112233-4455-6677-8899-AABBCCDDEEFF}"_s, QString()},
        {u"-123.45"_s, QString()}, {u"9007199254740993"_s, QString()},
        {QString(), QString()}};
    for (qsizetype i = 0; i < kinds.size(); ++i)
        QTest::addRow("kind %s", qPrintable(kinds[i].name))
            << kindsTable << u"Kinds"_s << kindFields << int(i) << kindValues[i] << none;

    const QByteArray damaged = oneTable(u"Damaged"_s, {{u"Name"_s, Kind::Text}, {u"When"_s, Kind::DateTime}},
                                        {{u"ok"_s, 1.0}, {"\x3d\xd8\x41\x00"_ba, 1e7}, {u"also ok"_s, 2.0}});
    QTest::newRow("unreadable text") << damaged << u"Damaged"_s << QStringList{u"Name"_s, u"When"_s} << 0
                                     << QStringList{u"ok"_s, QString(), u"also ok"_s} << QList<qsizetype>{1};
    QTest::newRow("unreadable date") << damaged << u"Damaged"_s << QStringList{u"Name"_s, u"When"_s} << 1
                                     << QStringList{u"1899-12-31"_s, QString(), u"1900-01-01"_s}
                                     << QList<qsizetype>{1};
}

void TestMdbReaderClient::realReaderReadsStoredValues() {
    QFETCH(QByteArray, database);
    QFETCH(QString, table);
    QFETCH(QStringList, fields);
    QFETCH(int, field);
    QFETCH(QStringList, values);
    QFETCH(QList<qsizetype>, unreadable);
    const DatabaseFile file(database);
    QVERIFY(file.written);

    MdbReaderClient client;
    QVERIFY(client.open(file.path));
    QCOMPARE(client.tableNames(), QStringList{table});
    QCOMPARE(client.fieldNames(0), fields);
    const ReadResult<MdbReaderClient::Rows> rows = client.rows(0, field, 1, 100);
    QVERIFY(rows);
    QCOMPARE(rows->values, values);
    QCOMPARE(rows->unreadable, unreadable);
    QCOMPARE(rows->count, values.size());
    client.close();
    QVERIFY(file.unchanged());
}

// "filled": how many user tables hold a record, one record of each fetched; refused (-1) when none does
// and one cannot be read.
void TestMdbReaderClient::realReaderCountsFilledTables_data() {
    QTest::addColumn<QByteArray>("database");
    QTest::addColumn<qint64>("filled");
    const QList<mdbfile::Column> name{{u"Name"_s, Kind::Text}};
    QTest::newRow("sample tables") << mdbfile::database(mdbfile::sampleTables()) << qint64(2);
    QTest::newRow("no record") << oneTable(u"Empty"_s, name, {}) << qint64(0);
    QTest::newRow("one of two") << mdbfile::database({{u"A"_s, name, {}, {}}, {u"B"_s, name, {{u"b"_s}}, {}}},
                                                     Format::Jet3)
                                << qint64(1);
    QTest::newRow("no user table") << mdbfile::database({}) << qint64(0);
    // A table that cannot be read may hold records: with no other table holding one, the file is not
    // known to be empty.
    const QByteArray one = oneTable(u"A"_s, name, {{u"a"_s}, {u"b"_s}});
    QTest::newRow("definition cut off") << one.left(4 * 4096) << qint64(-1);
    QByteArray rowsGone = one;
    rowsGone.replace(3 * 4096, 4096, QByteArray(4096, '\0')); // the table's data page
    QTest::newRow("records counted, none there") << rowsGone << qint64(-1);
    // The last table's definition is the file's last page.
    const QByteArray emptyFirst = mdbfile::database({{u"A"_s, name, {}, {}}, {u"B"_s, name, {{u"b"_s}}, {}}});
    QTest::newRow("the other cut off, one empty") << emptyFirst.left(emptyFirst.size() - 4096) << qint64(-1);
    const QByteArray filledFirst =
        mdbfile::database({{u"A"_s, name, {{u"a"_s}}, {}}, {u"B"_s, name, {}, {}}});
    QTest::newRow("the other cut off, one filled")
        << filledFirst.left(filledFirst.size() - 4096) << qint64(1);
    // A database Access 2010 wrote, whole and cut short: after 8 pages its catalog's rows are missing
    // (no table is listed), after 32 its one table's rows.
    QFile file(AccessData + calcfieldtest::FileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray real = file.readAll();
    QTest::newRow("written by Access 2010") << real << qint64(1);
    QTest::newRow("written by Access 2010, catalog cut off") << real.left(8 * 4096) << qint64(-1);
    QTest::newRow("written by Access 2010, rows cut off") << real.left(32 * 4096) << qint64(-1);
}

void TestMdbReaderClient::realReaderCountsFilledTables() {
    QFETCH(QByteArray, database);
    QFETCH(qint64, filled);
    const DatabaseFile file(database);
    QVERIFY(file.written);
    MdbReaderClient client;
    QVERIFY(client.open(file.path));
    QCOMPARE(client.filledTables(), filled < 0 ? std::nullopt : std::optional<qint64>(filled));
    QVERIFY(client.isOpen());
    client.close();
    QVERIFY(file.unchanged());
}

// A database Access 2010 wrote (calcfieldtest.h), whose calculated columns Access stores as variable
// columns, each value wrapped, a Long Text in a long value, a Yes/No result under Integer: every
// column of Table1 reads as Access shows it.
void TestMdbReaderClient::realReaderReadsAnAccess2010File_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("values");
    for (const auto& [name, values] : calcfieldtest::columns())
        QTest::newRow(qPrintable(name)) << name << values;
}

void TestMdbReaderClient::realReaderReadsAnAccess2010File() {
    QFETCH(QString, field);
    QFETCH(QStringList, values);
    QTemporaryDir dir;
    const QString path = dir.filePath(calcfieldtest::FileName);
    QVERIFY(QFile::copy(AccessData + calcfieldtest::FileName, path));
    const Snapshot before = snapshot(dir.path());
    MdbReaderClient client;
    QVERIFY(client.open(path));
    const std::optional<QStringList> tables = client.tableNames();
    QVERIFY(tables);
    const int table = int(tables->indexOf(calcfieldtest::Table));
    QVERIFY(table >= 0);
    const std::optional<QStringList> fields = client.fieldNames(table);
    QVERIFY(fields);
    const int column = int(fields->indexOf(field));
    QVERIFY2(column >= 0, qPrintable(fields->join(u", "_s)));
    const ReadResult<MdbReaderClient::Rows> rows = client.rows(table, column, 1, 10);
    QVERIFY(rows);
    QCOMPARE(rows->values, values);
    QCOMPARE(rows->unreadable, QList<qsizetype>());
    QCOMPARE(rows->count, 4);
    client.close();
    QCOMPARE(snapshot(dir.path()), before);
}

// The tests' writer stores a calculated column's value as Access 2010 does: each value it writes
// lies, byte for byte, in the database Access 2010 wrote (a Long Text's in its long value).
void TestMdbReaderClient::writerWritesCalculatedValuesAsAccessDoes_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("cell");
    QTest::newRow("Long") << int(Kind::Long) << QVariant(12);
    QTest::newRow("Text") << int(Kind::Text) << QVariant(u"Wayne, Bruce"_s);
    QTest::newRow("Long Text") << int(Kind::Memo) << QVariant(u"Simpson, Bart=Simpson, Bart"_s);
    QTest::newRow("Currency") << int(Kind::Money) << QVariant(833333333LL);
    QTest::newRow("Yes/No") << int(Kind::Bool) << QVariant(true);
    QTest::newRow("Single") << int(Kind::Single) << QVariant(2583.2092f);
    QTest::newRow("Decimal") << int(Kind::Numeric) << QVariant(u"-0.0192307692307692"_s);
    QTest::newRow("Decimal of 29 digits")
        << int(Kind::Numeric) << QVariant(u"56505085819.424791296572280180"_s);
}

void TestMdbReaderClient::writerWritesCalculatedValuesAsAccessDoes() {
    QFETCH(int, kind);
    QFETCH(QVariant, cell);
    QFile file(AccessData + calcfieldtest::FileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = mdbfile::calculatedValue(Kind(kind), cell);
    QVERIFY2(file.readAll().contains(written), written.toHex(' ').constData());
}

// The damaged files of tests/data/access/damaged (its README says how each was made): libmdb crashes or loops
// on some of them, so the reader process ends (killed past the time limit); on others it refuses a request.
// The request that fails returns nothing, and the same client then reads a sound file.
void TestMdbReaderClient::realReaderSurvivesDamagedDatabases_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("failsAt"); // empty: every request is answered
    QTest::addColumn<bool>("readerEnds");
    // libmdb would loop for ever on the property block; the reader does not read property blocks.
    QTest::newRow("property record of length 0")
        << u"property-record-of-length-0.mdb"_s << QString() << false;
    // libmdb would read the rows through a null map; the reader refuses the table first.
    QTest::newRow("usage map of length 0") << u"usage-map-of-length-0.mdb"_s << u"fields"_s << false;
    QTest::newRow("cut after the catalog") << u"cut-after-the-catalog.mdb"_s << u"fields"_s << false;
}

void TestMdbReaderClient::realReaderSurvivesDamagedDatabases() {
    QFETCH(QString, file);
    QFETCH(QString, failsAt);
    QFETCH(bool, readerEnds);
    QTemporaryDir dir;
    const QString damaged = dir.filePath(file), sound = dir.filePath(u"sound.mdb"_s);
    QVERIFY(QFile::copy(AccessData + u"damaged/"_s + file, damaged));
    QVERIFY(writeFile(sound, mdbfile::database(mdbfile::sampleTables())));
    const Snapshot before = snapshot(dir.path());

    MdbReaderClient client;
    client.setTimeLimit(1500);
    QVERIFY(client.open(damaged));
    QString failed;
    if (!client.tableNames())
        failed = u"tables"_s;
    else if (!client.fieldNames(1))
        failed = u"fields"_s;
    else if (!client.rows(1, 1, 1, 10))
        failed = u"rows"_s;
    QCOMPARE(failed, failsAt);
    QCOMPARE(client.isOpen(), !readerEnds);

    QVERIFY(client.open(sound));
    QCOMPARE(client.tableNames(), SampleTableNames);
    QCOMPARE(client.rows(0, 0, 1, 1)->values, QStringList{u"IMG_0001"_s});
    client.close();
    QCOMPARE(snapshot(dir.path()), before);
}

// Databases whose catalogs hold damaged property blocks, on which libmdb loops while it allocates
// (1 GB in 5 s) when it reads the objects' property blocks. The reader reads the catalog without
// them: every request is answered at once, well under the reader's memory ceiling (256 MiB here),
// and the tables read as far as the file holds them.
void TestMdbReaderClient::realReaderReadsPastDamagedPropertyBlocks_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("tables");
    QTest::addColumn<QStringList>("fields"); // of the first table; empty: refused
    QTest::addColumn<QStringList>("values"); // the first three of its second field
    QTest::newRow("property loop") << u"catalog-property-loop.mdb"_s << QStringList{u"客户"_s, u"订单"_s}
                                   << QStringList() << QStringList();
    QTest::newRow("property allocation")
        << u"catalog-property-allocation.mdb"_s << QStringList{u"员工"_s} << QStringList{u"ID"_s, u"Name"_s}
        << QStringList{u"Wang Wu"_s, u"张三"_s, u"Zoë 李四"_s};
}

void TestMdbReaderClient::realReaderReadsPastDamagedPropertyBlocks() {
    QFETCH(QString, file);
    QFETCH(QStringList, tables);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, values);
    constexpr long CeilingKiB = 256 * 1024;
    MdbReaderClient client;
    QVERIFY(client.open(AccessData + u"damaged/"_s + file));
    QCOMPARE(client.tableNames(), tables);
    for (int table = 0; table < tables.size(); ++table) {
        const std::optional<QStringList> names = client.fieldNames(table);
        if (table == 0 && !fields.isEmpty())
            QCOMPARE(names, fields);
        else if (fields.isEmpty())
            QVERIFY(!names);
    }
    if (!values.isEmpty()) QCOMPARE(client.rows(0, 1, 1, 3)->values, values);
    QVERIFY(client.isOpen());
    client.close();
    rusage children{};
    QCOMPARE(getrusage(RUSAGE_CHILDREN, &children), 0);
    QVERIFY2(children.ru_maxrss < CeilingKiB, qPrintable(QString::number(children.ru_maxrss)));
}

namespace {
// The soft limit of a resource of a running process as /proc shows it: a number or "unlimited".
QString softLimit(qint64 pid, const QString& resource) {
    QFile limits(u"/proc/%1/limits"_s.arg(pid));
    if (!limits.open(QIODevice::ReadOnly)) return QString();
    for (const QByteArray& line : limits.readAll().split('\n'))
        if (line.startsWith(resource.toLatin1()))
            return QString::fromLatin1(line.mid(26)).simplified().section(u' ', 0, 0);
    return QString();
}
} // namespace

// The reader runs under a memory ceiling of four times its file's size, at least 256 MiB and at most
// 2 GiB, and under a processor-time limit for each request; it writes no core file when one ends it.
void TestMdbReaderClient::realReaderRunsUnderItsLimits_data() {
    QTest::addColumn<qint64>("fileSize"); // the sample tables, grown to this size; 0: as written
    QTest::addColumn<qint64>("ceilingMiB");
    QTest::newRow("small file") << qint64(0) << qint64(256);
    QTest::newRow("100 MiB") << qint64(100) * 1024 * 1024 << qint64(400);
    QTest::newRow("600 MiB") << qint64(600) * 1024 * 1024 << qint64(2048);
}

void TestMdbReaderClient::realReaderRunsUnderItsLimits() {
    QFETCH(qint64, fileSize);
    QFETCH(qint64, ceilingMiB);
    QTemporaryDir dir;
    QFile file(dir.filePath(u"limits.mdb"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(mdbfile::database(mdbfile::sampleTables())) > 0);
    if (fileSize > 0) QVERIFY(file.resize(fileSize)); // a sparse tail of zero pages
    file.close();

    QProcess reader;
    reader.start(MdbReaderClient::readerProgram(), {file.fileName()});
    QVERIFY(reader.waitForReadyRead());
    QCOMPARE(reader.readAllStandardOutput(), "ready\n"_ba);
    if (!MdbRequests::AddressSanitizer)
        QCOMPARE(softLimit(reader.processId(), u"Max address space"_s),
                 QString::number(ceilingMiB * 1024 * 1024));
    QCOMPARE(softLimit(reader.processId(), u"Max core file size"_s), u"0"_s);
    const int cpuSeconds = softLimit(reader.processId(), u"Max cpu time"_s).toInt();
    QVERIFY2(cpuSeconds >= 20 && cpuSeconds <= 30, qPrintable(QString::number(cpuSeconds)));
    reader.closeWriteChannel();
    QVERIFY(reader.waitForFinished());
    QCOMPARE(reader.exitCode(), 0);
}

// When its processor-time limit stops it (SIGXCPU), the reader exits with the status that says so.
void TestMdbReaderClient::realReaderSaysItsLimitEndedIt() {
    const DatabaseFile file(mdbfile::database(mdbfile::sampleTables()));
    QVERIFY(file.written);
    QProcess reader;
    reader.start(MdbReaderClient::readerProgram(), {file.path});
    QVERIFY(reader.waitForReadyRead());
    QCOMPARE(reader.readAllStandardOutput(), "ready\n"_ba);
    QCOMPARE(::kill(pid_t(reader.processId()), SIGXCPU), 0);
    QVERIFY(reader.waitForFinished());
    QCOMPARE(reader.exitStatus(), QProcess::NormalExit);
    QCOMPARE(reader.exitCode(), MdbReaderClient::OverLimitStatus);
}

QTEST_GUILESS_MAIN(TestMdbReaderClient)
#include "tst_mdbreaderclient.moc"
