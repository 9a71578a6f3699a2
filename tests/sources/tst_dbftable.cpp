#include "sources/dbftable.h"

#include "dbfbytes.h"
#include "testfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

using namespace Qt::StringLiterals;
using testfixture::Snapshot;
using testfixture::snapshot;

namespace {

QByteArray doubleBytes(double value) {
    quint64 raw;
    std::memcpy(&raw, &value, sizeof raw);
    return DbfBytes::le(raw, 8);
}

QByteArray dateTimeBytes(quint32 julianDay, quint32 milliseconds) {
    return DbfBytes::le(julianDay, 4) + DbfBytes::le(milliseconds, 4);
}

} // namespace

class TestDbfTable : public QObject {
    Q_OBJECT
private slots:
    void fieldTextForms_data();
    void fieldTextForms();
    void codePages_data();
    void codePages();
    void versions_data();
    void versions();
    void deletedRecordsAreSkippedAndNotCounted();
    void foxProNullsVarcharAndHiddenFields();
    void headerLengthWinsOverTheDescriptors();
    void hostileInput_data();
    void hostileInput();
    void sourceFileStaysUnchanged();
};

void TestDbfTable::fieldTextForms_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<char>("type");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("text");

    QTest::newRow("C kept as stored") << 0x03 << 'C' << 8 << "ab c"_ba << u"ab c    "_s;
    QTest::newRow("C NUL padding dropped") << 0x03 << 'C' << 4 << "ab\0\0"_ba << u"ab"_s;
    QTest::newRow("N decimals") << 0x03 << 'N' << 8 << "   12.50"_ba << u"12.5"_s;
    QTest::newRow("N negative") << 0x03 << 'N' << 6 << "  -7.0"_ba << u"-7"_s;
    QTest::newRow("N huge") << 0x03 << 'N' << 21 << "100000000000000000000"_ba << u"1E+20"_s;
    QTest::newRow("N 16 digits") << 0x03 << 'N' << 16 << "1234567890123456"_ba << u"1.23456789012346E+15"_s;
    QTest::newRow("N blank") << 0x03 << 'N' << 5 << "     "_ba << QString();
    QTest::newRow("N overflow stars") << 0x03 << 'N' << 5 << "*****"_ba << QString();
    QTest::newRow("F small") << 0x03 << 'F' << 8 << "0.000012"_ba << u"1.2E-05"_s;
    QTest::newRow("D") << 0x03 << 'D' << 8 << "20240131"_ba << u"2024-01-31"_s;
    QTest::newRow("D impossible") << 0x03 << 'D' << 8 << "20240231"_ba << QString();
    QTest::newRow("D blank") << 0x03 << 'D' << 8 << "        "_ba << QString();
    QTest::newRow("L T") << 0x03 << 'L' << 1 << "T"_ba << u"True"_s;
    QTest::newRow("L y") << 0x03 << 'L' << 1 << "y"_ba << u"True"_s;
    QTest::newRow("L n") << 0x03 << 'L' << 1 << "n"_ba << u"False"_s;
    QTest::newRow("L unset") << 0x03 << 'L' << 1 << "?"_ba << QString();
    QTest::newRow("I") << 0x30 << 'I' << 4 << DbfBytes::le(quint32(-5), 4) << u"-5"_s;
    QTest::newRow("B VFP double") << 0x30 << 'B' << 8 << doubleBytes(2.5) << u"2.5"_s;
    QTest::newRow("B dBase memo") << 0x8B << 'B' << 10 << "         3"_ba << QString();
    QTest::newRow("Y") << 0x30 << 'Y' << 8 << DbfBytes::le(123456, 8) << u"12.3456"_s;
    QTest::newRow("Y whole") << 0x30 << 'Y' << 8 << DbfBytes::le(10000, 8) << u"1"_s;
    QTest::newRow("Y negative") << 0x30 << 'Y' << 8 << DbfBytes::le(quint64(-15000), 8) << u"-1.5"_s;
    QTest::newRow("Y lowest") << 0x30 << 'Y' << 8 << DbfBytes::le(0x8000000000000000ull, 8)
                              << u"-922337203685477.5808"_s;
    QTest::newRow("T midnight") << 0x30 << 'T' << 8 << dateTimeBytes(2460341, 0) << u"2024-01-31"_s;
    QTest::newRow("T time") << 0x30 << 'T' << 8 << dateTimeBytes(2460341, 3723000) << u"2024-01-31 1:02:03"_s;
    QTest::newRow("T rounds into next day") << 0x30 << 'T' << 8 << dateTimeBytes(2460341, 86399600)
                                            << u"2024-02-01"_s;
    QTest::newRow("T empty") << 0x30 << 'T' << 8 << dateTimeBytes(0, 0) << QString();
    QTest::newRow("T time out of range") << 0x30 << 'T' << 8 << dateTimeBytes(2460341, 90000000) << QString();
    QTest::newRow("M") << 0x83 << 'M' << 10 << "         1"_ba << QString();
    QTest::newRow("G") << 0x30 << 'G' << 4 << DbfBytes::le(1, 4) << QString();
    QTest::newRow("W") << 0x30 << 'W' << 4 << DbfBytes::le(1, 4) << QString();
    QTest::newRow("unknown type") << 0x03 << 'Z' << 3 << "abc"_ba << QString();
}

void TestDbfTable::fieldTextForms() {
    QFETCH(int, version);
    QFETCH(char, type);
    QFETCH(int, length);
    QFETCH(QByteArray, stored);
    QFETCH(QString, text);
    DbfTable table;
    QVERIFY(table.load(DbfBytes(version).field("F", type, length).record({stored}).bytes()));
    QCOMPARE(table.recordCount(), 1);
    QCOMPARE(table.value(0, 0), text);
}

void TestDbfTable::codePages_data() {
    QTest::addColumn<int>("driver");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("text");

    QTest::newRow("4D GBK") << 0x4D << "\xD6\xD0\xCE\xC4"_ba << u"中文"_s;
    QTest::newRow("7A GBK") << 0x7A << "\xD6\xD0\xCE\xC4"_ba << u"中文"_s;
    QTest::newRow("4F Big5") << 0x4F << "\xA4\xA4\xA4\xE5"_ba << u"中文"_s;
    QTest::newRow("78 Big5") << 0x78 << "\xA4\xA4\xA4\xE5"_ba << u"中文"_s;
    QTest::newRow("4E Korean") << 0x4E << "\xC7\xD1"_ba << u"한"_s;
    QTest::newRow("13 Japanese") << 0x13 << "\x93\xFA"_ba << u"日"_s;
    QTest::newRow("03 Western") << 0x03 << "caf\xE9 \x80"_ba << u"café €"_s;
    QTest::newRow("57 Western") << 0x57 << "caf\xE9"_ba << u"café"_s;
    QTest::newRow("01 DOS US") << 0x01 << "caf\x82"_ba << u"café"_s;
    QTest::newRow("02 DOS Latin") << 0x02 << "\x9D"_ba << u"Ø"_s;
    QTest::newRow("00 UTF-8") << 0x00 << "\xE4\xB8\xAD\xE6\x96\x87"_ba << u"中文"_s;
    QTest::newRow("00 not UTF-8: GB18030") << 0x00 << "\xD6\xD0\xCE\xC4"_ba << u"中文"_s;
    QTest::newRow("unlisted driver: as 00") << 0xC8 << "\xD6\xD0\xCE\xC4"_ba << u"中文"_s;
    QTest::newRow("Big5 broken byte") << 0x4F << "\xA4"_ba << u"\uFFFD"_s;
}

void TestDbfTable::codePages() {
    QFETCH(int, driver);
    QFETCH(QByteArray, stored);
    QFETCH(QString, text);
    DbfTable table;
    QVERIFY(table.load(DbfBytes(0x03, driver).field(stored, 'C', int(stored.size())).record({stored}).bytes()));
    QCOMPARE(table.languageDriver(), driver);
    QCOMPARE(table.fieldNames(), QStringList{text});
    QCOMPARE(table.value(0, 0), text);
}

void TestDbfTable::versions_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("level7");
    for (int v : {0x02, 0x03, 0x04, 0x05, 0x30, 0x31, 0x32, 0x83, 0x8B, 0xF5, 0xFB, 0x99})
        QTest::addRow("%02X", v) << v << false;
    QTest::newRow("04 level 7") << 0x04 << true;
}

void TestDbfTable::versions() {
    QFETCH(int, version);
    QFETCH(bool, level7);
    DbfBytes bytes(version);
    if (level7) bytes.level7();
    bytes.field("NAME_IS_LONGER_THAN_ELEVEN", 'C', 5).field("NUM", 'N', 3).record({"abc", "42"});
    DbfTable table;
    QVERIFY(table.load(bytes.bytes()));
    QCOMPARE(table.version(), version);
    QCOMPARE(table.fieldNames(),
             (QStringList{level7 ? u"NAME_IS_LONGER_THAN_ELEVEN"_s : u"NAME_IS_LON"_s, u"NUM"_s}));
    QCOMPARE(table.value(0, 0), u"abc  "_s);
    QCOMPARE(table.value(0, 1), u"42"_s);
}

void TestDbfTable::deletedRecordsAreSkippedAndNotCounted() {
    DbfTable table;
    QVERIFY(table.load(DbfBytes()
                           .field("N", 'C', 3)
                           .record({"r1"}, true)
                           .record({"r2"})
                           .record({"r3"}, true)
                           .record({"r4"})
                           .bytes()));
    QCOMPARE(table.recordCount(), 2);
    QCOMPARE(table.value(0, 0), u"r2 "_s);
    QCOMPARE(table.value(1, 0), u"r4 "_s);
    QCOMPARE(table.value(2, 0), QString());
    QCOMPARE(table.value(-1, 0), QString());
    QCOMPARE(table.value(0, 1), QString());
}

void TestDbfTable::foxProNullsVarcharAndHiddenFields() {
    // Bits of _NullFlags: V takes its length bit (0) then its null bit (1); N its null bit (2).
    DbfTable table;
    QVERIFY(table.load(DbfBytes(0x30)
                           .field("V", 'V', 6, 0, 0x02)
                           .field("N", 'N', 4, 0, 0x02)
                           .field("_NullFlags", '0', 1, 0, 0x05)
                           .record({"ab\0\0\0\x02"_ba, "  12", "\x01"_ba})
                           .record({"abcdef", "  12", "\x04"_ba})
                           .record({"xx", "   3", "\x02"_ba})
                           .bytes()));
    QCOMPARE(table.fieldNames(), (QStringList{u"V"_s, u"N"_s}));
    QCOMPARE(table.value(0, 0), u"ab"_s);
    QCOMPARE(table.value(0, 1), u"12"_s);
    QCOMPARE(table.value(1, 0), u"abcdef"_s);
    QCOMPARE(table.value(1, 1), QString());
    QCOMPARE(table.value(2, 0), QString());
    QCOMPARE(table.value(2, 1), u"3"_s);
}

void TestDbfTable::headerLengthWinsOverTheDescriptors() {
    DbfTable table;
    QVERIFY(table.load(DbfBytes(0x30).field("A", 'C', 2).gap(263).record({"ok"}).bytes()));
    QCOMPARE(table.fieldNames(), QStringList{u"A"_s});
    QCOMPARE(table.value(0, 0), u"ok"_s);
}

void TestDbfTable::hostileInput_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("records");

    const QByteArray good = DbfBytes().field("A", 'C', 2).record({"aa"}).record({"bb"}).bytes();
    auto patched = [&](int at, QByteArray with) { return QByteArray(good).replace(at, with.size(), with); };
    QTest::newRow("empty") << QByteArray() << false << 0;
    QTest::newRow("header cut") << good.first(20) << false << 0;
    QTest::newRow("header length past the end") << patched(8, "\xFF\xFF"_ba) << false << 0;
    QTest::newRow("header length too small") << patched(8, "\x05\x00"_ba) << false << 0;
    QTest::newRow("record length 0") << patched(10, "\x00\x00"_ba) << false << 0;
    QTest::newRow("field past the record") << patched(32 + 16, "\x09"_ba) << false << 0;
    QTest::newRow("no terminator: descriptor cut by header length") << patched(64, "A"_ba) << false << 0;
    QTest::newRow("huge claimed count") << patched(4, "\xFF\xFF\xFF\xFF"_ba) << true << 2;
    QTest::newRow("records cut off") << good.first(good.size() - 3) << true << 1;
    QTest::newRow("no records") << good.first(65) << true << 0;
    QTest::newRow("no fields") << DbfBytes().record({}).bytes() << true << 1;
    QTest::newRow("all 0xFF") << QByteArray(300, '\xFF') << false << 0;
}

void TestDbfTable::hostileInput() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, opens);
    QFETCH(int, records);
    DbfTable table;
    QCOMPARE(table.load(bytes), opens);
    QCOMPARE(table.recordCount(), records);
    for (qsizetype r = 0; r < table.recordCount(); ++r)
        for (int f = 0; f < table.fieldCount(); ++f)
            table.value(r, f);
}

void TestDbfTable::sourceFileStaysUnchanged() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"名单.dbf"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(DbfBytes(0x03, 0x4D).field("NAME", 'C', 4).record({"\xD5\xC5\xC8\xFD"_ba}).bytes());
    file.close();
    const Snapshot before = snapshot(dir.path());
    DbfTable table;
    QVERIFY(table.open(path));
    QCOMPARE(table.value(0, 0), u"张三"_s);
    QVERIFY(!table.open(dir.filePath(u"missing.dbf"_s)));
    QCOMPARE(snapshot(dir.path()), before);
}

QTEST_GUILESS_MAIN(TestDbfTable)
#include "tst_dbftable.moc"
