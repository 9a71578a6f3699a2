// Reading a file whole within a ceiling: the bytes come back whole, a file past the ceiling is
// refused (also one that tells no size), a start is cut, and memory follows the file, not the
// ceiling: a small file reads under an address-space limit far below the ceiling, and a file past
// the ceiling is refused under it without being read.
#include "platform/readfile.h"

#include "addresslimit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestReadFile : public QObject {
    Q_OBJECT

private slots:
    void wholeFile_data();
    void wholeFile();
    void fileThatTellsNoSize();
    void fileStart();
    void smallFileUnderAnAddressLimit();
    void filePastTheCeilingUnderAnAddressLimit();
};

void TestReadFile::wholeFile_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<qint64>("from"); // where the file stands when it is read
    QTest::addColumn<qint64>("most");
    QTest::addColumn<int>("error");
    constexpr int None = int(FileReadError::None), TooLarge = int(FileReadError::TooLarge);
    QTest::newRow("empty") << QByteArray() << qint64(0) << qint64(0) << None;
    QTest::newRow("at the ceiling") << "0123456789"_ba << qint64(0) << qint64(10) << None;
    QTest::newRow("one byte past") << "0123456789"_ba << qint64(0) << qint64(9) << TooLarge;
    QTest::newRow("the rest within the ceiling") << "0123456789"_ba << qint64(3) << qint64(7) << None;
    QTest::newRow("far below a huge ceiling") << "0123456789"_ba << qint64(0) << (qint64(1) << 40) << None;
}

void TestReadFile::wholeFile() {
    QFETCH(QByteArray, contents);
    QFETCH(qint64, from);
    QFETCH(qint64, most);
    QFETCH(int, error);
    QTemporaryDir dir;
    QFile file(dir.filePath(u"f"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.seek(from));
    FileReadError got = FileReadError::Unreadable;
    const std::optional<QByteArray> bytes = ReadWholeFile(file, most, &got);
    QCOMPARE(int(got), error);
    QCOMPARE(bytes.has_value(), error == int(FileReadError::None));
    if (bytes) QCOMPARE(*bytes, contents.mid(from));
}

// A file of /proc tells the size 0 and holds more: it is read on in steps, and refused past the
// ceiling.
void TestReadFile::fileThatTellsNoSize() {
    QFile file(u"/proc/self/status"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), 0);
    const std::optional<QByteArray> whole = ReadWholeFile(file, 1 << 20);
    QVERIFY(whole);
    QVERIFY(whole->startsWith("Name:"));
    QVERIFY(whole->endsWith('\n'));

    QVERIFY(file.seek(0));
    FileReadError error = FileReadError::None;
    QVERIFY(!ReadWholeFile(file, 16, &error));
    QCOMPARE(error, FileReadError::TooLarge);
}

void TestReadFile::fileStart() {
    QTemporaryDir dir;
    QFile file(dir.filePath(u"f"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("0123456789"), 10);
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(ReadFileStart(file, 4), std::optional<QByteArray>("0123"));
    QVERIFY(file.seek(0));
    QCOMPARE(ReadFileStart(file, 100), std::optional<QByteArray>("0123456789"));
}

void TestReadFile::smallFileUnderAnAddressLimit() {
    if (testfixture::sanitizersReserveAddressSpace())
        QSKIP("AddressSanitizer reserves more address space than the limit");
    QTemporaryDir dir;
    QFile file(dir.filePath(u"f"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("0123456789"), 10);
    file.close();
    const QString failure = testfixture::runUnderAddressLimit(qint64(400) << 20, [&] {
        if (!file.open(QIODevice::ReadOnly)) return false;
        const std::optional<QByteArray> bytes = ReadWholeFile(file, qint64(512) << 20);
        return bytes && *bytes == "0123456789";
    });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// A file one byte past a ceiling above the address-space limit (sparse: nothing is written) is
// refused by its size: reading it first would take a buffer of the ceiling's size, which the limit
// does not allow.
void TestReadFile::filePastTheCeilingUnderAnAddressLimit() {
    if (testfixture::sanitizersReserveAddressSpace())
        QSKIP("AddressSanitizer reserves more address space than the limit");
    const qint64 ceiling = qint64(512) << 20;
    QTemporaryDir dir;
    QFile file(dir.filePath(u"big"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(ceiling + 1));
    file.close();
    const QString failure = testfixture::runUnderAddressLimit(qint64(400) << 20, [&] {
        if (!file.open(QIODevice::ReadOnly)) return false;
        FileReadError error = FileReadError::None;
        return !ReadWholeFile(file, ceiling, &error) && error == FileReadError::TooLarge;
    });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_GUILESS_MAIN(TestReadFile)
#include "tst_readfile.moc"
