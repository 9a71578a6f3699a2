#include "sources/mdbreaderclient.h"

#include "mdbfile.h"
#include "testfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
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
  [ -f "$1.$n" ] || exit 3
  . "$1.$n"
  n=$((n+1))
done
)";

constexpr int TestTimeLimit = 700;

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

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
    void requestWhileWaiting();
    void realReaderRefusesWhatIsNoDatabase_data();
    void realReaderRefusesWhatIsNoDatabase();
    void committedDatabaseIsTheWritersOutput();
    void realReaderReadsADatabase_data();
    void realReaderReadsADatabase();
    void realReaderSurvivesDamagedDatabases_data();
    void realReaderSurvivesDamagedDatabases();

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
    const QString installed = QDir::cleanPath(u"bin/"_s + QStringLiteral(QUILLORA_LIBEXEC_FROM_BINDIR) + u"/quillora-mdb-reader"_s);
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
        if (executable) QVERIFY(QFile::setPermissions(prefix.filePath(reader), QFile::ReadOwner | QFile::ExeOwner));
    }
    QCOMPARE(MdbReaderClient::readerProgram(prefix.filePath(u"bin"_s)), prefix.filePath(found));
}

void TestMdbReaderClient::answers_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("staysOpen");

    const QStringList none;
    QTest::newRow("two names") << "printf 'ok 2 2\\n2\\nab\\n6\\n中文\\n'"_ba << true << QStringList{u"ab"_s, u"中文"_s} << true;
    QTest::newRow("name with line break") << "printf 'ok 1 1\\n3\\na\\nb\\n'"_ba << true << QStringList{u"a\nb"_s} << true;
    QTest::newRow("none") << "printf 'ok 0 0\\n'"_ba << true << none << true;
    QTest::newRow("error answer") << "printf 'error\\n'"_ba << false << none << true;
    QTest::newRow("hangs") << "sleep 30"_ba << false << none << false;
    QTest::newRow("half an answer, then hangs") << "printf 'ok 2 2\\n2\\nab\\n'; sleep 30"_ba << false << none << false;
    QTest::newRow("crashes") << "kill -SEGV $$"_ba << false << none << false;
    QTest::newRow("exits") << "exit 0"_ba << false << none << false;
    QTest::newRow("cut off") << "printf 'ok 2 2\\n2\\nab\\n'; exit 0"_ba << false << none << false;
    QTest::newRow("length past the limit") << "printf 'ok 1 1\\n99999999999\\nab\\n'"_ba << false << none << false;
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
    const QString file = scenario("printf 'ready\\n'", {"printf 'ok 1 1\\n1\\nf\\n'", "printf 'ok 2 25\\n1\\nx\\n0\\n\\n'"});
    MdbReaderClient client(fake_);
    QVERIFY(client.open(file));
    QCOMPARE(client.fieldNames(1), QStringList{u"f"_s});
    const std::optional<MdbReaderClient::Rows> rows = client.rows(1, 0, 24, 100);
    QVERIFY(rows);
    QCOMPARE(rows->values, (QStringList{u"x"_s, QString()}));
    QCOMPARE(rows->count, 25);
    client.close();
    QVERIFY(!client.isOpen());
    QFile log(file + u".log"_s);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), "fields 1\nrows 1 0 24 100\n"_ba);
}

// A timer that fires while a request waits (the wait lets timers run) and asks the reader again
// gets nothing; the waiting request still gets its answer and the reader stays open.
void TestMdbReaderClient::requestWhileWaiting() {
    MdbReaderClient client(fake_);
    QVERIFY(client.open(scenario("printf 'ready\\n'", {"sleep 0.3; printf 'ok 1 1\\n1\\nt\\n'", "printf 'ok 0 0\\n'"})));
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
    QTemporaryDir dir;
    const QString path = dir.filePath(u"源.mdb"_s);
    QVERIFY(writeFile(path, bytes));
    const Snapshot before = snapshot(dir.path());
    MdbReaderClient client;
    // libmdb opens some of these; the table list then fails.
    QVERIFY(!client.open(path) || !client.tableNames());
    QCOMPARE(snapshot(dir.path()), before);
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
    QTest::newRow("double, NULL reads empty") << 1 << 2 << 1LL << 100LL << names
                                              << QStringList{u"90.5"_s, u"88"_s, QString(), u"1E+20"_s, u"-0.25"_s, u"0"_s}
                                              << 6LL;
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
    QTemporaryDir dir;
    const QString path = dir.filePath(u"源 数据.mdb"_s);
    QVERIFY(writeFile(path, mdbfile::database(mdbfile::sampleTables())));
    const Snapshot before = snapshot(dir.path());

    MdbReaderClient client;
    QVERIFY(client.open(path));
    QCOMPARE(client.tableNames(), SampleTableNames);
    QCOMPARE(client.fieldNames(table), fields);
    const std::optional<MdbReaderClient::Rows> rows = client.rows(table, field, start, most);
    QVERIFY(rows);
    QCOMPARE(rows->values, values);
    QCOMPARE(rows->count, count);
    QVERIFY(!client.fieldNames(2));        // no such table: refused,
    QVERIFY(!client.rows(table, 9, 1, 1)); // no such field: refused,
    QVERIFY(client.isOpen());              // and the reader goes on
    QCOMPARE(client.tableNames(), SampleTableNames);
    client.close();
    QCOMPARE(snapshot(dir.path()), before);
}

// The damaged files of tests/data/access/damaged (its README says how each was made): libmdb crashes or loops on some of
// them, so the reader process ends (killed past the time limit); on others it refuses a request.
// The request that fails returns nothing, and the same client then reads a sound file.
void TestMdbReaderClient::realReaderSurvivesDamagedDatabases_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("failsAt");
    QTest::addColumn<bool>("readerEnds");
    QTest::newRow("loop in the catalog") << u"property-record-of-length-0.mdb"_s << u"tables"_s << true;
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
    if (!client.tableNames()) failed = u"tables"_s;
    else if (!client.fieldNames(1)) failed = u"fields"_s;
    else if (!client.rows(1, 1, 1, 10)) failed = u"rows"_s;
    QCOMPARE(failed, failsAt);
    QCOMPARE(client.isOpen(), !readerEnds);

    QVERIFY(client.open(sound));
    QCOMPARE(client.tableNames(), SampleTableNames);
    QCOMPARE(client.rows(0, 0, 1, 1)->values, QStringList{u"IMG_0001"_s});
    client.close();
    QCOMPARE(snapshot(dir.path()), before);
}

QTEST_GUILESS_MAIN(TestMdbReaderClient)
#include "tst_mdbreaderclient.moc"
