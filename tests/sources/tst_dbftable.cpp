/*
 * Opens dBase and FoxPro tables with DbfTable and compares the record counts, field names and
 * texts it gives with expected ones. The tables are built byte by byte with DbfBytes or, for
 * numbers2.dbf, taken from a fixture file. A slot ending in _data fills rows, and the slot of the
 * same name without that ending runs once per row, fetching the columns by name. Tables go in
 * through load() from memory, or through open() on a file in a temporary folder where a companion
 * file, a file size or the folder itself matters. memoTable() makes a table and its memo file
 * together, and memoFieldAt() and memoAt tell the damage rows which bytes to overwrite. Several
 * tests take a snapshot of the folder before and after, to show that reading leaves it as it was.
 */
#include "sources/dbftable.h"

#include "sources/dbfcodepage.h"

#include "addresslimit.h"
#include "dbfbytes.h"
#include "testfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;
using testfixture::makeRawFile;
using testfixture::Snapshot;
using testfixture::snapshot;

namespace {

// Copies the bit pattern of the double into an integer and writes that low byte first. 2.5 is
// 0x4004000000000000, so it is stored as 00 00 00 00 00 00 04 40.
QByteArray doubleBytes(double value) {
    quint64 raw;
    // memcpy takes the bits without converting the number and without breaking the aliasing rules,
    // as a pointer cast would.
    std::memcpy(&raw, &value, sizeof raw);
    return DbfBytes::le(raw, 8);
}

// Big-endian bytes written out in hex, as a dBase 7 table holds its binary numbers.
QByteArray hexBytes(const char* hex) {
    return QByteArray::fromHex(hex);
}

// Joins the two halves of a T field: a Julian day number, then the milliseconds since midnight.
// Day 2460341 is 2024-01-31, and 3723000 ms is 1:02:03 (3600 + 120 + 3 seconds).
QByteArray dateTimeBytes(quint32 julianDay, quint32 milliseconds) {
    return DbfBytes::le(julianDay, 4) + DbfBytes::le(milliseconds, 4);
}

// A table in GBK (mark 0x7A) with a memo field between two others, and its memo file: records hold
// the memos in order; an empty memo is stored as no block at all.
struct MemoTable {
    QByteArray table;
    QByteArray memo;
    // Keeps one entry per memo, so that memoAt[i] belongs to record i even when earlier memos are
    // empty. The damage rows add small offsets to it to reach the block's head or text.
    QList<qsizetype> memoAt; // where each memo's block starts in the memo file (-1: none)
};

// Where record `record` (from 0) of a memoTable stores its memo field.
qsizetype memoFieldAt(const QByteArray& table, int record) {
    // The header length stands at byte 8 and the record length at byte 10, low byte first. The
    // quint8 casts matter where char is signed: a byte of 0x80 or more would otherwise turn
    // negative and spoil the sum.
    auto le16 = [&](int at) { return qsizetype(quint8(table[at]) | quint8(table[at + 1]) << 8); };
    // Skips the header, the earlier records, the deletion flag (1 byte) and the ID field (3
    // bytes). In a Visual FoxPro memoTable a record takes 1 + 3 + 4 + 8 = 16 bytes, so record 1
    // has its memo field 20 bytes after the header.
    return le16(8) + record * le16(10) + 1 + 3;
}

// Writes one record per memo: ID counts from 1, NOTE points to the memo's block and NAME is "n"
// with the same number. The memo file grows in step with the records, because a block's number is
// known only once add() has placed it. A block size of 0 leaves the choice to the memo writer.
MemoTable memoTable(int version, DbfMemoBytes::Kind kind, const QList<QByteArray>& memos, int blockSize = 0,
                    bool level7 = false) {
    const bool binary = version == 0x30; // Visual FoxPro stores the block number in 4 bytes
    DbfBytes table(version, 0x7A);
    if (level7) table.level7();
    // memoFieldAt() relies on NOTE coming second, after an ID of width 3. If that order or width
    // changes, the constants there have to change too, or the damage rows will patch the wrong
    // bytes.
    table.field("ID", 'N', 3).field("NOTE", 'M', binary ? 4 : 10).field("NAME", 'C', 8);
    DbfMemoBytes memo(kind, blockSize);
    MemoTable out;
    for (qsizetype i = 0; i < memos.size(); ++i) {
        // A record without a memo keeps this value: four zero bytes for a binary pointer, an empty
        // text for the 10-character one.
        QByteArray pointer = binary ? DbfBytes::le(0, 4) : QByteArray();
        // The placeholder goes in before the memo is looked at, so that an empty memo still takes
        // up its place in the list.
        out.memoAt << -1;
        if (!memos[i].isEmpty()) {
            // Has to be taken before add(): the end of the file so far is where the new block
            // starts.
            const qsizetype before = memo.bytes().size();
            const quint32 block = memo.add(memos[i]);
            pointer = binary ? DbfBytes::le(block, 4) : DbfMemoBytes::pointer(block);
            out.memoAt.back() = before;
        }
        table.record({QByteArray::number(i + 1), pointer, "n" + QByteArray::number(i + 1)});
    }
    out.table = table.bytes();
    out.memo = memo.bytes();
    return out;
}

} // namespace

// Qt Test runs the private slots as tests, in the order of their declaration, and calls a slot's
// _data partner first to fill its rows. A new test has to be declared here to run at all.
class TestDbfTable : public QObject {
    Q_OBJECT
private slots:
    void fieldTextForms_data();
    void fieldTextForms();
    void level7Fields_data();
    void level7Fields();
    void publishedLevel7Values_data();
    void publishedLevel7Values();
    void tableWrittenByAnotherProgram();
    void unreadTypesAreLeftOut_data();
    void unreadTypesAreLeftOut();
    void headerWithoutTerminator_data();
    void headerWithoutTerminator();
    void checkSource_data();
    void checkSource();
    void filesPastTheCeiling();
    void opensUnderAnAddressLimit_data();
    void opensUnderAnAddressLimit();
    void codePages_data();
    void codePages();
    void everyPublishedMarkHasADecoder();
    void cpgFiles_data();
    void cpgFiles();
    void versions_data();
    void versions();
    void memoFields_data();
    void memoFields();
    void damagedMemos_data();
    void damagedMemos();
    void deletedRecordsAreSkippedAndNotCounted();
    void deletedRecordsInLongTables_data();
    void deletedRecordsInLongTables();
    void foxProNullsVarcharAndHiddenFields();
    void headerLengthWinsOverTheDescriptors();
    void hostileInput_data();
    void hostileInput();
    void sourceFileStaysUnchanged();
};

// The version is a column because a type letter alone does not settle how a field is read: B is an
// 8-byte double under 0x30 but a memo's block number under 0x8B. A row that expects QString()
// wants an empty text; null and empty strings compare equal.
void TestDbfTable::fieldTextForms_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<char>("type");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("text");

    // Trailing spaces belong to the value, so four stored characters in a field of width 8 come
    // back with four spaces after them. The next row shows that trailing NUL bytes, in contrast,
    // are cut off.
    QTest::newRow("C kept as stored") << 0x03 << 'C' << 8 << "ab c"_ba << u"ab c    "_s;
    QTest::newRow("C NUL padding dropped") << 0x03 << 'C' << 4 << "ab\0\0"_ba << u"ab"_s;
    QTest::newRow("N decimals") << 0x03 << 'N' << 8 << "   12.50"_ba << u"12.5"_s;
    QTest::newRow("N negative") << 0x03 << 'N' << 6 << "  -7.0"_ba << u"-7"_s;
    // Numbers are written anew from their value, not copied from the field: 1 followed by 20 zeros
    // comes out as 1E+20, as "   12.50" above comes out as 12.5.
    QTest::newRow("N huge") << 0x03 << 'N' << 21 << "100000000000000000000"_ba << u"1E+20"_s;
    // Fifteen significant digits are kept: 1234567890123456 has sixteen, so the final 56 is
    // rounded to 6 and the text ends in 346E+15.
    QTest::newRow("N 16 digits") << 0x03 << 'N' << 16 << "1234567890123456"_ba << u"1.23456789012346E+15"_s;
    QTest::newRow("N blank") << 0x03 << 'N' << 5 << "     "_ba << QString();
    QTest::newRow("N overflow stars") << 0x03 << 'N' << 5 << "*****"_ba << QString();
    QTest::newRow("F small") << 0x03 << 'F' << 8 << "0.000012"_ba << u"1.2E-05"_s;
    QTest::newRow("D") << 0x03 << 'D' << 8 << "20240131"_ba << u"2024-01-31"_s;
    // Eight digits are not enough for a date; 31 February is in no calendar, so the field reads
    // empty rather than moving on into March.
    QTest::newRow("D impossible") << 0x03 << 'D' << 8 << "20240231"_ba << QString();
    QTest::newRow("D blank") << 0x03 << 'D' << 8 << "        "_ba << QString();
    QTest::newRow("L T") << 0x03 << 'L' << 1 << "T"_ba << u"True"_s;
    QTest::newRow("L y") << 0x03 << 'L' << 1 << "y"_ba << u"True"_s;
    QTest::newRow("L n") << 0x03 << 'L' << 1 << "n"_ba << u"False"_s;
    // A question mark means that the value was never set, which has to stay apart from False.
    QTest::newRow("L unset") << 0x03 << 'L' << 1 << "?"_ba << QString();
    // -5 in two's complement is 0xFFFFFFFB, stored as FB FF FF FF. Read without its sign it would
    // give 4294967291.
    QTest::newRow("I") << 0x30 << 'I' << 4 << DbfBytes::le(quint32(-5), 4) << u"-5"_s;
    // Common text-to-number conversions accept "nan" and "inf", so a conversion that succeeds is
    // not enough: the result has to be finite too.
    QTest::newRow("N nan") << 0x03 << 'N' << 5 << "  nan"_ba << QString();
    QTest::newRow("F inf") << 0x03 << 'F' << 5 << " -inf"_ba << QString();
    QTest::newRow("B VFP double") << 0x30 << 'B' << 8 << doubleBytes(2.5) << u"2.5"_s;
    QTest::newRow("B NaN") << 0x30 << 'B' << 8 << doubleBytes(std::numeric_limits<double>::quiet_NaN())
                           << QString();
    QTest::newRow("B infinity") << 0x30 << 'B' << 8 << doubleBytes(std::numeric_limits<double>::infinity())
                                << QString();
    QTest::newRow("B -infinity") << 0x30 << 'B' << 8 << doubleBytes(-std::numeric_limits<double>::infinity())
                                 << QString();
    // O outside level 7 (here Visual FoxPro): big-endian with only the sign bit flipped, of a negative
    // number too; the bytes of the first six rows are those of a table another program wrote
    // (numbers2.dbf).
    QTest::newRow("O 1") << 0x30 << 'O' << 8 << hexBytes("bff0000000000000") << u"1"_s;
    QTest::newRow("O -1") << 0x30 << 'O' << 8 << hexBytes("3ff0000000000000") << u"-1"_s;
    QTest::newRow("O 193786") << 0x30 << 'O' << 8 << hexBytes("c107a7d000000000") << u"193786"_s;
    QTest::newRow("O -2") << 0x30 << 'O' << 8 << hexBytes("4000000000000000") << u"-2"_s;
    // With its sign bit flipped, the zero pattern becomes negative zero, yet the text has to be
    // "0" without a minus sign. At level 7 the same eight bytes are a blank field instead.
    QTest::newRow("O 0") << 0x30 << 'O' << 8 << hexBytes("0000000000000000") << u"0"_s;
    QTest::newRow("O -143.74") << 0x30 << 'O' << 8 << hexBytes("4061f7ae147ae148") << u"-143.74"_s;
    // Flipping the top bit gives 7ff8000000000000, which is not a number; the next two rows become
    // plus and minus infinity in the same way. None of the three has a text.
    QTest::newRow("O NaN") << 0x30 << 'O' << 8 << hexBytes("fff8000000000000") << QString();
    QTest::newRow("O infinity") << 0x30 << 'O' << 8 << hexBytes("fff0000000000000") << QString();
    QTest::newRow("O -infinity") << 0x30 << 'O' << 8 << hexBytes("7ff0000000000000") << QString();
    // Ten characters holding a block number, not a double. The type is left out of the table's
    // fields, so field 0 does not exist here and reads empty.
    QTest::newRow("B dBase memo") << 0x8B << 'B' << 10 << "         3"_ba << QString();
    // Y is a 64-bit integer counting ten-thousandths: 123456 is 12.3456 and -15000 is -1.5, with
    // trailing zeros dropped.
    QTest::newRow("Y") << 0x30 << 'Y' << 8 << DbfBytes::le(123456, 8) << u"12.3456"_s;
    QTest::newRow("Y whole") << 0x30 << 'Y' << 8 << DbfBytes::le(10000, 8) << u"1"_s;
    QTest::newRow("Y negative") << 0x30 << 'Y' << 8 << DbfBytes::le(quint64(-15000), 8) << u"-1.5"_s;
    // The lowest 64-bit integer, -9223372036854775808. Its magnitude does not fit a signed 64-bit
    // integer, so it cannot simply be negated, and a double could not carry its 19 digits; the
    // text still has to be exact.
    QTest::newRow("Y lowest") << 0x30 << 'Y' << 8 << DbfBytes::le(0x8000000000000000ull, 8)
                              << u"-922337203685477.5808"_s;
    // A time of exactly midnight is dropped from the text, leaving the date alone.
    QTest::newRow("T midnight") << 0x30 << 'T' << 8 << dateTimeBytes(2460341, 0) << u"2024-01-31"_s;
    QTest::newRow("T time") << 0x30 << 'T' << 8 << dateTimeBytes(2460341, 3723000) << u"2024-01-31 1:02:03"_s;
    // 86399600 ms is 23:59:59.6. Rounded to whole seconds that is 24:00:00, which has to carry
    // into the date: 2024-02-01 at midnight, shown without a time.
    QTest::newRow("T rounds into next day")
        << 0x30 << 'T' << 8 << dateTimeBytes(2460341, 86399600) << u"2024-02-01"_s;
    QTest::newRow("T empty") << 0x30 << 'T' << 8 << dateTimeBytes(0, 0) << QString();
    // A day has 86400000 ms, so 90000000 is no time of day. The field reads empty instead of
    // spilling over into the next date.
    QTest::newRow("T time out of range") << 0x30 << 'T' << 8 << dateTimeBytes(2460341, 90000000) << QString();
    QTest::newRow("M") << 0x83 << 'M' << 10 << "         1"_ba << QString();
    QTest::newRow("G") << 0x30 << 'G' << 4 << DbfBytes::le(1, 4) << QString();
    QTest::newRow("W") << 0x30 << 'W' << 4 << DbfBytes::le(1, 4) << QString();
    QTest::newRow("unknown type") << 0x03 << 'Z' << 3 << "abc"_ba << QString();
}

// Wraps the stored bytes in a table of one field and one record and loads it from memory. The
// record counts as one even where the field itself is left out.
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

void TestDbfTable::level7Fields_data() {
    QTest::addColumn<char>("type");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("text");

    // Integers and doubles are stored big-endian and changed so that the bytes sort as the numbers
    // do: an integer's sign bit flipped; a positive double's sign bit flipped, a negative double's
    // every bit. Zero bytes are a blank field.
    QTest::newRow("I 1") << 'I' << 4 << hexBytes("80000001") << u"1"_s;
    QTest::newRow("I -2") << 'I' << 4 << hexBytes("7ffffffe") << u"-2"_s;
    // Decoded like the rows above, four zero bytes would be -2147483648. They mean a blank field,
    // so the test for zero has to come before the decoding.
    QTest::newRow("I blank") << 'I' << 4 << hexBytes("00000000") << QString();
    QTest::newRow("+ 1") << '+' << 4 << hexBytes("80000001") << u"1"_s;
    QTest::newRow("+ 300") << '+' << 4 << hexBytes("8000012c") << u"300"_s;
    QTest::newRow("+ blank") << '+' << 4 << hexBytes("00000000") << QString();
    QTest::newRow("O 1") << 'O' << 8 << hexBytes("bff0000000000000") << u"1"_s;
    QTest::newRow("O 2.5") << 'O' << 8 << hexBytes("c004000000000000") << u"2.5"_s;
    QTest::newRow("O 1234.5678") << 'O' << 8 << hexBytes("c0934a456d5cfaad") << u"1234.5678"_s;
    // A real zero has its sign bit flipped as well and is stored as 80 followed by zeros, which
    // keeps it apart from the blank field three rows below.
    QTest::newRow("O 0") << 'O' << 8 << hexBytes("8000000000000000") << u"0"_s;
    // -1 is bff0000000000000, and with its 64 bits inverted it is 400fffffffffffff. The stored top
    // bit tells the reader which way to go back: set means flip that bit alone, clear means invert
    // them all.
    QTest::newRow("O -1") << 'O' << 8 << hexBytes("400fffffffffffff") << u"-1"_s;
    QTest::newRow("O -0.125") << 'O' << 8 << hexBytes("403fffffffffffff") << u"-0.125"_s;
    QTest::newRow("O blank") << 'O' << 8 << hexBytes("0000000000000000") << QString();
    // Four bytes cannot hold a double. The field is still offered under its name, but its value is
    // empty.
    QTest::newRow("O of 4 bytes") << 'O' << 4 << hexBytes("bff00000") << QString();
    QTest::newRow("O NaN") << 'O' << 8 << hexBytes("fff8000000000000") << QString();
    QTest::newRow("O infinity") << 'O' << 8 << hexBytes("fff0000000000000") << QString();
    // The top bit is clear, so all bits are inverted, giving fff0000000000000, minus infinity.
    QTest::newRow("O -infinity") << 'O' << 8 << hexBytes("000fffffffffffff") << QString();
    // @: a big-endian double, no bit flipped, of milliseconds since the start of 0000-12-31.
    QTest::newRow("@ midnight") << '@' << 8 << hexBytes("42cd083a11f80000") << u"2024-01-31"_s;
    QTest::newRow("@ time") << '@' << 8 << hexBytes("42cd083a2e5f7c00") << u"2024-01-31 1:02:03"_s;
    // Lies 86399600 ms after the midnight two rows above, that is at 23:59:59.6, and rounds up
    // into the next date as the T field does.
    QTest::newRow("@ rounds into the next day")
        << '@' << 8 << hexBytes("42cd083ca5253800") << u"2024-02-01"_s;
    // The smallest date that is read. The double is 86400000, one day after the start of
    // 0000-12-31. The next row is one second less, falls into the year 0 and reads empty.
    QTest::newRow("@ 0001-01-01") << '@' << 8 << hexBytes("4194997000000000") << u"0001-01-01"_s;
    QTest::newRow("@ 0000-12-31 23:59:59") << '@' << 8 << hexBytes("4194996060000000") << QString();
    QTest::newRow("@ 9999-12-31 23:59:59")
        << '@' << 8 << hexBytes("42f1efae9730c180") << u"9999-12-31 23:59:59"_s;
    // One second after the row above. The year would need five digits, so the field reads empty:
    // dates run from 0001-01-01 to the end of 9999.
    QTest::newRow("@ the year 10000") << '@' << 8 << hexBytes("42f1efae97310000") << QString();
    QTest::newRow("@ blank") << '@' << 8 << hexBytes("0000000000000000") << QString();
    QTest::newRow("@ negative") << '@' << 8 << hexBytes("c2cd083a11f80000") << QString();
    QTest::newRow("@ NaN") << '@' << 8 << hexBytes("7ff8000000000000") << QString();
    QTest::newRow("@ infinity") << '@' << 8 << hexBytes("7ff0000000000000") << QString();
}

// The binary fields of dBase 7 tables (level 7: 48-byte descriptors) beside a character field.
void TestDbfTable::level7Fields() {
    QFETCH(char, type);
    QFETCH(int, length);
    QFETCH(QByteArray, stored);
    QFETCH(QString, text);
    // Runs the row under both level 7 version bytes used in these tests, one for a table without a
    // memo file and one for a table with one; the fields have to read alike.
    for (const int version : {0x04, 0x8C}) {
        DbfBytes bytes(version);
        bytes.level7().field("VALUE", type, length).field("NAME", 'C', 3).record({stored, "abc"});
        DbfTable table;
        QVERIFY(table.load(bytes.bytes()));
        QCOMPARE(table.fieldNames(), (QStringList{u"VALUE"_s, u"NAME"_s}));
        QCOMPARE(table.value(0, 0), text);
        // NAME follows the binary field, so it reads "abc" only if the binary field was given its
        // true width.
        QCOMPARE(table.value(0, 1), u"abc"_s);
    }
}

// Unlike the rows of level7Fields_data(), these do not depend on this file's own understanding of
// the encoding, so they would show a mistake shared by the tests and the reader.
void TestDbfTable::publishedLevel7Values_data() {
    QTest::addColumn<char>("type");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("text");
    // Bytes published with their meaning, read from tables that dBase wrote (fixtures README).
    QTest::newRow("O -199.9") << 'O' << hexBytes("3f97033333333332") << u"-199.9"_s;
    QTest::newRow("O -74.5") << 'O' << hexBytes("3fad5fffffffffff") << u"-74.5"_s;
    QTest::newRow("O 0") << 'O' << hexBytes("8000000000000000") << u"0"_s;
    QTest::newRow("O 9") << 'O' << hexBytes("c022000000000000") << u"9"_s;
    QTest::newRow("O 78.2") << 'O' << hexBytes("c0538ccccccccccd") << u"78.2"_s;
    // The double is 62135683200000 ms, which is 719163 days of 86400000 ms; 1970-01-01 lies that
    // many days after 0000-12-31.
    QTest::newRow("@ 1970-01-01") << '@' << hexBytes("42cc418ba99a0000") << u"1970-01-01"_s;
    QTest::newRow("@ 2000-01-02") << '@' << hexBytes("42ccafc3a49e0000") << u"2000-01-02"_s;
    QTest::newRow("@ 1800-01-01 01:01:01") << '@' << hexBytes("42c9d1045f8e6400") << u"1800-01-01 1:01:01"_s;
    QTest::newRow("@ 1601-01-01") << '@' << hexBytes("42c6f5f34e660000") << u"1601-01-01"_s;
    QTest::newRow("@ 2013-08-27 19:12:13") << '@' << hexBytes("42cce1ec41fb6400") << u"2013-08-27 19:12:13"_s;
    // 17:21:41.310: the milliseconds are rounded to the second.
    QTest::newRow("@ 2000-08-16 17:21:41.310")
        << '@' << hexBytes("42ccb20e0340df00") << u"2000-08-16 17:21:41"_s;
}

void TestDbfTable::publishedLevel7Values() {
    QFETCH(char, type);
    QFETCH(QByteArray, stored);
    QFETCH(QString, text);
    DbfTable table;
    // The width is fixed at 8 because both types in the rows, O and @, are stored as doubles.
    QVERIFY(table.load(DbfBytes(0x04).level7().field("VALUE", type, 8).record({stored}).bytes()));
    QCOMPARE(table.value(0, 0), text);
}

// numbers2.dbf, a Visual FoxPro table that another program wrote: each record holds one number as
// text (CHARACTER), as N and F, as a little-endian double (B) and as a big-endian double with only
// its sign bit flipped (O). Every number field reads as the text does.
void TestDbfTable::tableWrittenByAnotherProgram() {
    // The macro has to expand to a string literal, since it is joined with the file name at
    // compile time.
    QFile file(QStringLiteral(QUILLORA_DBF_DATA "/numbers2.dbf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    DbfTable table;
    QVERIFY(table.load(file.readAll()));
    QCOMPARE(table.version(), 0x30);
    const QStringList names = table.fieldNames();
    // Checked before the loop, which looks up its columns with indexOf(): a missing name would
    // give -1, and value() would then read empty. DATETIME, LOGIC and INTEGER are checked here by
    // name alone.
    QCOMPARE(names, (QStringList{u"DOUBLE1"_s, u"DOUBLE2"_s, u"CHARACTER"_s, u"NUMERIC"_s, u"DATE"_s,
                                 u"DATETIME"_s, u"LOGIC"_s, u"CURRENCY"_s, u"FLOAT"_s, u"INTEGER"_s}));
    // In the order of the records. The last one, -143.74 in record 7, is also what
    // opensUnderAnAddressLimit() looks for in its copy of this file.
    const QStringList numbers{u"1"_s, u"-1"_s, u"193786"_s, u"105.539"_s,
                              u"2"_s, u"-2"_s, u"0"_s,      u"-143.74"_s};
    QCOMPARE(table.recordCount(), numbers.size());
    for (int r = 0; r < numbers.size(); ++r) {
        // A character field keeps its padding, hence trimmed(). The number fields below are
        // compared as they come, since their text is made from the value.
        QCOMPARE(table.value(r, int(names.indexOf(u"CHARACTER"_s))).trimmed(), numbers[r]);
        for (const QString& field : {u"DOUBLE1"_s, u"DOUBLE2"_s, u"NUMERIC"_s, u"CURRENCY"_s, u"FLOAT"_s})
            QCOMPARE(table.value(r, int(names.indexOf(field))), numbers[r]);
        QCOMPARE(table.value(r, int(names.indexOf(u"DATE"_s))), u"2024-01-18"_s);
    }
}

// The rows with offered set to true guard the other side: B under Visual FoxPro and @ at level 7
// are read, although B under a dBase version is not.
void TestDbfTable::unreadTypesAreLeftOut_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("level7");
    QTest::addColumn<char>("type");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("offered");
    QTest::newRow("Visual FoxPro general") << 0x30 << false << 'G' << 4 << false;
    QTest::newRow("Visual FoxPro blob") << 0x30 << false << 'W' << 4 << false;
    QTest::newRow("Visual FoxPro varbinary") << 0x30 << false << 'Q' << 6 << false;
    QTest::newRow("Visual FoxPro double") << 0x30 << false << 'B' << 8 << true;
    QTest::newRow("FoxPro 2 picture") << 0xF5 << false << 'P' << 10 << false;
    QTest::newRow("FoxPro 2 general") << 0xF5 << false << 'G' << 10 << false;
    QTest::newRow("dBase 5 binary memo") << 0x8B << false << 'B' << 10 << false;
    QTest::newRow("dBase 5 OLE") << 0x8B << false << 'G' << 10 << false;
    QTest::newRow("dBase 7 binary memo") << 0x8C << true << 'B' << 10 << false;
    QTest::newRow("dBase 7 OLE") << 0x8C << true << 'G' << 10 << false;
    QTest::newRow("dBase 7 timestamp") << 0x04 << true << '@' << 8 << true;
    QTest::newRow("unknown type") << 0x03 << false << 'Z' << 3 << false;
}

// A field that holds no text, number, date or logical value is not offered: it would read empty in
// every record. The fields around it read as they are.
void TestDbfTable::unreadTypesAreLeftOut() {
    QFETCH(int, version);
    QFETCH(bool, level7);
    QFETCH(char, type);
    QFETCH(int, length);
    QFETCH(bool, offered);
    DbfBytes bytes(version);
    if (level7) bytes.level7();
    // X lies between two character fields, so leaving it out must not disturb what comes after it.
    // The expected texts fill their 2-byte fields and need no padding.
    bytes.field("A", 'C', 2).field("X", type, length).field("Z", 'C', 2).record({"ab", "", "yz"});
    DbfTable table;
    QVERIFY(table.load(bytes.bytes()));
    const QStringList names = offered ? QStringList{u"A"_s, u"X"_s, u"Z"_s} : QStringList{u"A"_s, u"Z"_s};
    QCOMPARE(table.fieldNames(), names);
    QCOMPARE(table.fieldCount(), int(names.size()));
    QCOMPARE(table.value(0, 0), u"ab"_s);
    // Z is field 1 or field 2, depending on whether X is offered. It reads "yz" only if the bytes
    // of a left-out X still count towards the place of the fields after it.
    QCOMPARE(table.value(0, table.fieldCount() - 1), u"yz"_s);
}

void TestDbfTable::headerWithoutTerminator_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("opens");

    const QByteArray good = DbfBytes().field("NAME", 'C', 4).field("N", 'N', 3).record({"ab", "7"}).bytes();
    const qsizetype end = 32 + 2 * 32; // where the terminator belongs
    // Stops the data slot if the builder ever puts the terminator elsewhere; the patches below
    // would then hit the wrong byte.
    QVERIFY(good[end] == '\x0D');
    // Overwrites a copy of the good table. As many bytes are replaced as are put in, so the later
    // offsets and the lengths in the header stay true.
    auto patched = [&](qsizetype at, const QByteArray& with) {
        return QByteArray(good).replace(at, with.size(), with);
    };
    QTest::newRow("terminated") << good << true;
    QTest::newRow("0x00 where the terminator belongs") << patched(end, "\0"_ba) << true;
    QTest::newRow("a space where the terminator belongs") << patched(end, " "_ba) << true;
    // A writer that left the terminator out and a zero gap (a back-link) after the descriptors.
    QByteArray gap =
        DbfBytes(0x30).field("NAME", 'C', 4).field("N", 'N', 3).gap(263).record({"ab", "7"}).bytes();
    // The gap comes after the terminator, so the terminator is still at byte 96 (32 + 2 * 32).
    // With it gone, the 263 zero bytes have room for eight more 32-byte descriptors, which must
    // not become fields.
    gap[end] = '\0';
    QTest::newRow("no terminator, zero gap") << gap << true;
    // Without the terminator only fields that fill the record are taken as the whole list.
    QByteArray shortFields = patched(end, "\0"_ba);
    // The deletion flag and the two fields take 1 + 4 + 3 = 8 bytes. A record length of 9 leaves
    // one byte that no field accounts for, so the list of fields cannot be confirmed and the table
    // is refused.
    shortFields[10] = char(9); // record length 9, fields 7
    QTest::newRow("no terminator, fields short of the record") << shortFields << false;
}

// The header length decides how many descriptors there are when the terminator is missing.
void TestDbfTable::headerWithoutTerminator() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, opens);
    DbfTable table;
    QCOMPARE(table.load(bytes), opens);
    if (!opens) return;
    QCOMPARE(table.fieldNames(), (QStringList{u"NAME"_s, u"N"_s}));
    QCOMPARE(table.recordCount(), 1);
    QCOMPARE(table.value(0, 0), u"ab  "_s);
    QCOMPARE(table.value(0, 1), u"7"_s);
}

void TestDbfTable::checkSource_data() {
    using E = DbfTable::OpenError;
    QTest::addColumn<QByteArray>("bytes"); // "-": no file; "/": a folder
    QTest::addColumn<int>("error");
    QTest::newRow("one short record") << DbfBytes().field("N", 'C', 1).record({"a"}).bytes() << int(E::None);
    // The one live record lies between two deleted ones, so neither the first flag nor the last
    // settles the answer.
    QTest::newRow("one record left of three")
        << DbfBytes().field("N", 'C', 1).record({"a"}, true).record({"b"}).record({"c"}, true).bytes()
        << int(E::None);
    // A well-formed table without a live record gets its own error, apart from NotATable; the next
    // row reaches it with records that are all deleted.
    QTest::newRow("no record") << DbfBytes().field("N", 'C', 1).bytes() << int(E::NoRecord);
    QTest::newRow("every record deleted")
        << DbfBytes().field("N", 'C', 1).record({"a"}, true).record({"b"}, true).bytes() << int(E::NoRecord);
    // Read as a header, both lengths would be 0x7878 = 30840, well inside the 100000 bytes, so
    // comparing the lengths with the file size would not refuse it.
    QTest::newRow("bytes of one letter") << QByteArray(100000, 'x') << int(E::NotATable);
    QTest::newRow("empty file") << QByteArray() << int(E::NotATable);
    QTest::newRow("no file") << "-"_ba << int(E::Unreadable);
    QTest::newRow("a folder") << "/"_ba << int(E::Unreadable);
}

// Whether a file can be a name source is told by what it holds, at any size.
void TestDbfTable::checkSource() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"t.dbf"_s);
    // Makes a folder that carries the table's name, for "/". For "-" nothing is made, and an empty
    // array makes an empty file.
    if (bytes == "/")
        QVERIFY(QDir(dir.path()).mkdir(u"t.dbf"_s));
    else if (bytes != "-")
        QVERIFY(makeRawFile(dir.path(), "t.dbf", bytes));
    // Taken after the test's own file is in place, so a difference later can come only from
    // checkSource(). For a missing file it also shows that none is created.
    const Snapshot before = snapshot(dir.path());
    QCOMPARE(int(DbfTable::checkSource(path)), error);
    QCOMPARE(snapshot(dir.path()), before);
}

// A table file or a memo file past the ceiling is not read: the table is refused with its reason,
// the memos read empty. The files are sparse: nothing of them is written or read.
void TestDbfTable::filesPastTheCeiling() {
    const MemoTable files = memoTable(0x30, DbfMemoBytes::Kind::FoxPro, {"\xBC\xD7"_ba});
    QTemporaryDir dir;
    QVERIFY(makeRawFile(dir.path(), "t.dbf", files.table));
    QVERIFY(makeRawFile(dir.path(), "t.fpt", files.memo));
    // One object is opened three times on purpose: what an earlier open() found must not show
    // through after a later one. The first opening proves that the files are good before they
    // grow.
    DbfTable table;
    QVERIFY(table.open(dir.filePath(u"t.dbf"_s)));
    QCOMPARE(table.memoState(), DbfTable::MemoState::Read);
    QCOMPARE(table.value(0, 1), u"甲"_s);

    // One byte past the limit is enough. The memo file grows first, while the table can still be
    // opened and can show that its other fields read on without the memos.
    QVERIFY(QFile::resize(dir.filePath(u"t.fpt"_s), DbfTable::MaxFileBytes + 1));
    QVERIFY(table.open(dir.filePath(u"t.dbf"_s)));
    QCOMPARE(table.memoState(), DbfTable::MemoState::TooLarge);
    QCOMPARE(table.value(0, 1), QString());
    QCOMPARE(table.value(0, 2), u"n1      "_s);

    QVERIFY(QFile::resize(dir.filePath(u"t.dbf"_s), DbfTable::MaxFileBytes + 1));
    QVERIFY(!table.open(dir.filePath(u"t.dbf"_s)));
    QCOMPARE(table.openError(), DbfTable::OpenError::TooLarge);
    // The opening before this one had a record, so a count of 0 shows that a refused file leaves
    // nothing of the previous table behind.
    QCOMPARE(table.recordCount(), 0);
    QCOMPARE(DbfTable::checkSource(dir.filePath(u"t.dbf"_s)), DbfTable::OpenError::TooLarge);
}

void TestDbfTable::opensUnderAnAddressLimit_data() {
    QTest::addColumn<QString>("table");
    QTest::newRow("a small table") << u"small"_s;
    QTest::newRow("a table with a memo file") << u"memo"_s;
    QTest::newRow("64 MiB of 1-byte records") << u"large"_s;
}

// A table takes memory by what it holds: the file's bytes and little more, not the ceiling, nor a
// place stored for each record. Each table opens within an address space of 400 MiB.
void TestDbfTable::opensUnderAnAddressLimit() {
    QFETCH(QString, table);
    if (testfixture::sanitizersReserveAddressSpace())
        QSKIP("AddressSanitizer reserves more address space than the limit");
    QTemporaryDir dir;
    const QString path = dir.filePath(u"t.dbf"_s);
    // Set by the branch for the row's table and run later, inside the limited call, after that
    // table has been opened.
    std::function<bool(const DbfTable&)> check;
    if (table == u"small") {
        QVERIFY(QFile::copy(QStringLiteral(QUILLORA_DBF_DATA "/numbers2.dbf"), path));
        check = [](const DbfTable& t) { return t.recordCount() == 8 && t.value(7, 1) == u"-143.74"_s; };
    } else if (table == u"memo") {
        const MemoTable files = memoTable(0x30, DbfMemoBytes::Kind::FoxPro, {"\xBC\xD7"_ba});
        QVERIFY(makeRawFile(dir.path(), "t.dbf", files.table));
        QVERIFY(makeRawFile(dir.path(), "t.fpt", files.memo));
        check = [](const DbfTable& t) {
            return t.memoState() == DbfTable::MemoState::Read && t.value(0, 1) == u"甲"_s;
        };
    } else {
        // Records of one byte are nothing but their deletion flag. 64 MiB holds about 67 million
        // of them, so 8 bytes kept for each would take 512 MiB, more than the limit allows. The
        // call gives back the number of live records, which has to be above 0 here.
        const qsizetype live = writeFlagOnlyTable(path, 64);
        QVERIFY(live > 0);
        // The count is captured by value because check runs after this block has ended and its
        // local variable is gone.
        check = [live](const DbfTable& t) { return t.recordCount() == live; };
    }
    // The table is created inside the lambda, so that its memory falls under the limit. An empty
    // result means that the lambda ran and returned true; otherwise the text becomes the failure
    // message.
    const QString failure = testfixture::runUnderAddressLimit(qint64(400) << 20, [&] {
        DbfTable opened;
        return opened.open(path) && check(opened);
    });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// The stored bytes serve as both field name and value, so a row may have at most 11 bytes: longer
// names are cut at this level. In a literal, the character after a hex escape must not itself be a
// hex digit, or it would be taken into the escape.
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
    QTest::newRow("01 DOS US") << 0x01 << "caf\x82"_ba << u"café"_s;
    QTest::newRow("02 DOS Latin") << 0x02 << "\x9D"_ba << u"Ø"_s;
    QTest::newRow("C9 Windows Cyrillic") << 0xC9 << "\xCC\xEE\xF1\xEA\xE2\xE0"_ba << u"Москва"_s;
    QTest::newRow("59 Spanish Windows") << 0x59 << "\xC1lava"_ba << u"Álava"_s;
    QTest::newRow("58 Western Windows") << 0x58 << "\xC6r\xF8"_ba << u"Ærø"_s;
    QTest::newRow("65 DOS Russian") << 0x65 << "\x8C\xAE\xE1\xAA\xA2\xA0"_ba << u"Москва"_s;
    QTest::newRow("26 Russian OEM") << 0x26 << "\xF0\xAB\xAA\xA0"_ba << u"Ёлка"_s;
    QTest::newRow("64 DOS Central European") << 0x64 << "Gda\xE4sk"_ba << u"Gdańsk"_s;
    QTest::newRow("6A DOS Greek") << 0x6A << "\x80\x9F\xE3\xA4\x98"_ba << u"Αθήνα"_s;
    QTest::newRow("86 Greek OEM") << 0x86 << "\x97\xA3\xE2\x9A\x98"_ba << u"Ωμέγα"_s;
    QTest::newRow("6B DOS Turkish") << 0x6B << "\x98stanbul"_ba << u"İstanbul"_s;
    QTest::newRow("67 DOS Icelandic") << 0x67 << "\x8D\xA2r"_ba << u"Þór"_s;
    QTest::newRow("6C DOS French Canadian") << 0x6C << "Rivi\x8Ares"_ba << u"Rivières"_s;
    QTest::newRow("24 DOS Portuguese") << 0x24 << "S\x84o Jo\x84o"_ba << u"São João"_s;
    QTest::newRow("66 DOS Nordic") << 0x66 << "\x9Dst"_ba << u"Øst"_s;
    QTest::newRow("7C Thai Windows") << 0x7C << "\xE4\xB7\xC2"_ba << u"ไทย"_s;
    QTest::newRow("7D Hebrew Windows") << 0x7D << "\xF9\xEC\xE5\xED"_ba << u"שלום"_s;
    QTest::newRow("7E Arabic Windows") << 0x7E << "\xE3\xD1\xCD\xC8\xC7"_ba << u"مرحبا"_s;
    QTest::newRow("C8 Central European Windows") << 0xC8 << "Gda\xF1sk"_ba << u"Gdańsk"_s;
    QTest::newRow("CA Turkish Windows") << 0xCA << "\xDDzmir"_ba << u"İzmir"_s;
    QTest::newRow("CB Greek Windows") << 0xCB << "\xC1\xE8\xDE\xED\xE1"_ba << u"Αθήνα"_s;
    QTest::newRow("CC Baltic Windows") << 0xCC << "R\xEEga"_ba << u"Rīga"_s;
    QTest::newRow("04 Macintosh") << 0x04 << "Caf\x8E"_ba << u"Café"_s;
    QTest::newRow("96 Macintosh Cyrillic") << 0x96 << "\x8C\xEE\xF1\xEA\xE2\xE0"_ba << u"Москва"_s;
    QTest::newRow("97 Macintosh Central European") << 0x97 << "Gda\xC4sk"_ba << u"Gdańsk"_s;
    QTest::newRow("98 Macintosh Greek") << 0x98 << "\xB0\xF5\xDC\xEE\xE1"_ba << u"Αθήνα"_s;
    QTest::newRow("00 UTF-8") << 0x00 << "\xE4\xB8\xAD\xE6\x96\x87"_ba << u"中文"_s;
    // D6 opens a two-byte UTF-8 sequence, but D0 cannot continue one, so the bytes are not UTF-8
    // and are read as GB18030. The row above has valid UTF-8 and stays with it.
    QTest::newRow("00 not UTF-8: GB18030") << 0x00 << "\xD6\xD0\xCE\xC4"_ba << u"中文"_s;
    // 0x57 stands for the writing system's ANSI code page, so the program's own rule reads it.
    QTest::newRow("57 ANSI: as 00") << 0x57 << "\xD6\xD0\xCE\xC4"_ba << u"中文"_s;
    QTest::newRow("unlisted driver: as 00") << 0xF0 << "\xD6\xD0\xCE\xC4"_ba << u"中文"_s;
    QTest::newRow("68 Kamenicky, no decoder: as 00") << 0x68 << "\xD6\xD0\xCE\xC4"_ba << u"中文"_s;
    // A4 is the first half of a two-byte character whose second half is missing. It becomes one
    // replacement character instead of vanishing; the next two rows show that the characters
    // before such a cut are kept.
    QTest::newRow("Big5 broken byte") << 0x4F << "\xA4"_ba << u"\uFFFD"_s;
    QTest::newRow("GBK cut at the end") << 0x7A << "\xD6\xD0\xCE"_ba << u"中\uFFFD"_s;
    QTest::newRow("Shift-JIS cut at the end") << 0x7B << "\x93\xFA\x81"_ba << u"日\uFFFD"_s;
}

void TestDbfTable::codePages() {
    QFETCH(int, driver);
    QFETCH(QByteArray, stored);
    QFETCH(QString, text);
    DbfTable table;
    QVERIFY(
        table.load(DbfBytes(0x03, driver).field(stored, 'C', int(stored.size())).record({stored}).bytes()));
    QCOMPARE(table.languageDriver(), driver);
    // The name goes through the same decoding as the value. The field is exactly as wide as the
    // stored bytes, so no padding needs to be expected.
    QCOMPARE(table.fieldNames(), QStringList{text});
    QCOMPARE(table.value(0, 0), text);
}

// Every code page of the published list of marks has a decoder, but Mazovia (620) and Kamenický (895).
void TestDbfTable::everyPublishedMarkHasADecoder() {
    int marks = 0;
    // Starts at 1 because a mark of 0 names no code page; a code page of 0 tells that a mark is
    // not in the list.
    for (int mark = 1; mark < 256; ++mark) {
        const int codePage = DbfCodePage::codePageOfMark(mark);
        if (codePage == 0) continue;
        ++marks;
        const bool decodable = codePage != 620 && codePage != 895;
        // resolve() gives an empty name where there is no decoder. The comparison therefore fails
        // both ways: for a decoder that is missing and for one that turns up for the two
        // exceptions.
        QVERIFY2(DbfCodePage::resolve(mark, std::nullopt).isEmpty() != decodable,
                 qPrintable(u"mark %1, code page %2"_s.arg(mark, 2, 16).arg(codePage)));
    }
    // Without this the test would pass if codePageOfMark() returned 0 throughout and the loop
    // skipped every mark.
    QVERIFY(marks > 60);
}

// The mark is 0 in the rows where the .cpg file is to decide. The stored bytes are chosen so that
// the program's own rule and the named character set give different texts, except where the rule
// itself is expected to apply.
void TestDbfTable::cpgFiles_data() {
    QTest::addColumn<int>("mark");
    QTest::addColumn<QString>("cpgName");
    QTest::addColumn<QByteArray>("cpg");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("text");

    const QByteArray cyrillic1251 = "\xCC\xEE\xF1\xEA\xE2\xE0"_ba, gbk = "\xD6\xD0\xCE\xC4"_ba;
    QTest::newRow("number") << 0 << u"t.cpg"_s << "1251"_ba << cyrillic1251 << u"Москва"_s;
    QTest::newRow("ANSI and number, upper-case .CPG")
        << 0 << u"t.CPG"_s << "ANSI 1251\r\n"_ba << cyrillic1251 << u"Москва"_s;
    QTest::newRow("BIG5") << 0 << u"t.cpg"_s << "BIG5"_ba
                          << "\xA4\xA4\xA4\xE5"_ba << u"中文"_s;
    QTest::newRow("88591") << 0 << u"t.cpg"_s << "88591"_ba
                           << "caf\xE9"_ba << u"café"_s;
    QTest::newRow("ISO-8859-5") << 0 << u"t.cpg"_s << "ISO-8859-5"_ba
                                << "\xBC\xDE\xE1\xDA\xD2\xD0"_ba << u"Москва"_s;
    // The signature is a literal of its own: the c of "cp866" is a hex digit and would otherwise
    // be taken into \xBF. Neither the signature nor the line break is part of the name.
    QTest::newRow("cp866 with a signature") << 0 << u"t.cpg"_s << "\xEF\xBB\xBF"_ba + "cp866\n"
                                            << "\x8C\xAE\xE1\xAA\xA2\xA0"_ba << u"Москва"_s;
    QTest::newRow("57 defers to the .cpg") << 0x57 << u"t.cpg"_s << "1252"_ba
                                           << "\xC1lava"_ba << u"Álava"_s;
    // The mark names Windows Cyrillic and the file 1252. Read as 1252, the bytes would give
    // accented Latin letters instead of the Russian word.
    QTest::newRow("the mark wins") << 0xC9 << u"t.cpg"_s << "1252"_ba << cyrillic1251 << u"Москва"_s;
    QTest::newRow("SYSTEM: program rule") << 0 << u"t.cpg"_s << "SYSTEM"_ba << gbk << u"中文"_s;
    QTest::newRow("unknown name: program rule") << 0 << u"t.cpg"_s << "NO-SUCH-SET"_ba << gbk << u"中文"_s;
    // The name is known, but as UTF-16LE the bytes D6 D0 CE C4 would become U+D0D6 and U+C4CE. It
    // is passed over just like an unknown name.
    QTest::newRow("UTF-16 is no table text: program rule")
        << 0 << u"t.cpg"_s << "UTF-16LE"_ba << gbk << u"中文"_s;
    // Only the .cpg with the table's own base name counts; one lying in the same folder under
    // another name is ignored.
    QTest::newRow("another table's .cpg") << 0 << u"other.cpg"_s << "1252"_ba << gbk << u"中文"_s;
}

// A .cpg file beside the table names the character set when the mark names none.
void TestDbfTable::cpgFiles() {
    QFETCH(int, mark);
    QFETCH(QString, cpgName);
    QFETCH(QByteArray, cpg);
    QFETCH(QByteArray, stored);
    QFETCH(QString, text);
    QTemporaryDir dir;
    QVERIFY(makeRawFile(dir.path(), "t.dbf",
                        DbfBytes(0x03, mark).field("NAME", 'C', 10).record({stored}).bytes()));
    QVERIFY(makeRawFile(dir.path(), cpgName.toUtf8(), cpg));
    const Snapshot before = snapshot(dir.path());
    DbfTable table;
    QVERIFY(table.open(dir.filePath(u"t.dbf"_s)));
    QCOMPARE(table.fieldNames(), QStringList{u"NAME"_s});
    // The field is padded to 10 bytes, not 10 characters, so the spaces number 10 less the stored
    // size. The GBK sample has 4 bytes for 2 characters: 10 - 4 + 2 gives a width of 8, that is 6
    // spaces.
    QCOMPARE(table.value(0, 0), text.leftJustified(10 - stored.size() + text.size(), u' '));
    QCOMPARE(snapshot(dir.path()), before);
}

void TestDbfTable::versions_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("level7");
    QTest::addColumn<int>("gap"); // bytes after the descriptors, such as dBase 7 field properties
    // The row names are made from the version byte in hex, so a failure tells which one it was.
    for (int v : {0x02, 0x03, 0x04, 0x05, 0x30, 0x31, 0x32, 0x83, 0x8B, 0xF5, 0xFB, 0x99})
        QTest::addRow("%02X", v) << v << false << 0;
    QTest::newRow("04 level 7") << 0x04 << true << 0;
    QTest::newRow("8C level 7 with a memo") << 0x8C << true << 0;
    QTest::newRow("04 level 7, field properties") << 0x04 << true << 57;
    QTest::newRow("8C level 7, field properties") << 0x8C << true << 48;
}

void TestDbfTable::versions() {
    QFETCH(int, version);
    QFETCH(bool, level7);
    QFETCH(int, gap);
    DbfBytes bytes(version);
    if (level7) bytes.level7();
    bytes.gap(gap);
    // The name has 26 characters. A 32-byte descriptor keeps the first 11 of them, NAME_IS_LON,
    // while a level 7 descriptor holds it whole. With a gap set, the values below also show that
    // the records are looked for after the extra bytes.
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
    // Record numbers count live records alone: 0 is the file's second record and 1 its fourth.
    QCOMPARE(table.recordCount(), 2);
    QCOMPARE(table.value(0, 0), u"r2 "_s);
    QCOMPARE(table.value(1, 0), u"r4 "_s);
    // The file does hold four records, but a number past the live ones reads empty instead of
    // reaching a deleted one. The same goes for -1 and for a field number past the last.
    QCOMPARE(table.value(2, 0), QString());
    QCOMPARE(table.value(-1, 0), QString());
    QCOMPARE(table.value(0, 1), QString());
}

void TestDbfTable::deletedRecordsInLongTables_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<QList<int>>("deleted"); // [first, last) ranges of deleted records, flat
    QTest::newRow("none deleted") << 300 << QList<int>{};
    QTest::newRow("all deleted") << 300 << QList<int>{0, 300};
    QTest::newRow("the first 100") << 300 << QList<int>{0, 100};
    QTest::newRow("the last 100") << 300 << QList<int>{200, 300};
    // Records 63 and 64 are the end of the first run and the start of the second; 128 to 255 are
    // the third and fourth runs entire. A search that steps run by run has to cross both. The 300
    // records make four full runs and 44 more.
    QTest::newRow("whole runs of 64 and a run's edges") << 300 << QList<int>{63, 65, 128, 256};
    // Record 257 is the only live one, with 257 deleted records before it and 42 after it.
    QTest::newRow("all but one past two runs") << 300 << QList<int>{0, 257, 258, 300};
    QList<int> everyOther;
    // Deletes the odd records, each as a range of length one, which leaves 150 live.
    for (int i = 1; i < 300; i += 2)
        everyOther << i << i + 1;
    QTest::newRow("every other") << 300 << everyOther;
}

// The k-th record that is not deleted is found wherever the deleted ones lie.
void TestDbfTable::deletedRecordsInLongTables() {
    QFETCH(int, records);
    QFETCH(QList<int>, deleted);
    DbfBytes bytes;
    bytes.field("N", 'C', 3);
    QStringList live;
    for (int i = 0; i < records; ++i) {
        bool isDeleted = false;
        // Takes the list in pairs, so it has to have an even length. The end of a range is not
        // part of it: {0, 100} deletes records 0 to 99.
        for (qsizetype d = 0; d < deleted.size(); d += 2)
            isDeleted = isDeleted || (i >= deleted[d] && i < deleted[d + 1]);
        bytes.record({QByteArray::number(i)}, isDeleted);
        // Written just as the table gives it back, in the same order: record 7 reads as "7" and
        // two spaces in a field of width 3.
        if (!isDeleted) live << QString::number(i).leftJustified(3);
    }
    DbfTable table;
    QVERIFY(table.load(bytes.bytes()));
    QCOMPARE(table.recordCount(), live.size());
    for (int k = 0; k < live.size(); ++k)
        QCOMPARE(table.value(k, 0), live[k]);
    // The first number past the live records, which with an empty list of live records is 0.
    QCOMPARE(table.value(live.size(), 0), QString());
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
    // _NullFlags holds bits about the other fields and no data of its own, so it is not listed.
    QCOMPARE(table.fieldNames(), (QStringList{u"V"_s, u"N"_s}));
    // The flags are 0x01: bit 0 tells that V does not fill its width, and its last byte, 0x02, is
    // then its length. Two characters are read and the NUL bytes are skipped.
    QCOMPARE(table.value(0, 0), u"ab"_s);
    QCOMPARE(table.value(0, 1), u"12"_s);
    // The flags are 0x04, so bit 0 is clear and V fills its six bytes: the last one is a letter,
    // not a length. Bit 2 makes N null, which hides the stored 12.
    QCOMPARE(table.value(1, 0), u"abcdef"_s);
    QCOMPARE(table.value(1, 1), QString());
    // The flags are 0x02: bit 1 makes V null although "xx" is stored, and N keeps its value.
    QCOMPARE(table.value(2, 0), QString());
    QCOMPARE(table.value(2, 1), u"3"_s);
}

void TestDbfTable::headerLengthWinsOverTheDescriptors() {
    DbfTable table;
    // The descriptors and their terminator end at byte 65, but 263 more bytes follow, so the
    // records start at 328. Reading from 65 would find the gap instead of "ok".
    QVERIFY(table.load(DbfBytes(0x30).field("A", 'C', 2).gap(263).record({"ok"}).bytes()));
    QCOMPARE(table.fieldNames(), QStringList{u"A"_s});
    QCOMPARE(table.value(0, 0), u"ok"_s);
}

// The memo files' names differ in the case of their endings, since the file has to be found either
// way; the kind and the block size vary the layout of what is inside.
void TestDbfTable::memoFields_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("blockSize"); // 0: the writer's usual size
    QTest::addColumn<bool>("level7");
    QTest::addColumn<QString>("memoName");
    using K = DbfMemoBytes::Kind;
    QTest::newRow("Visual FoxPro .fpt") << 0x30 << int(K::FoxPro) << 0 << false << u"t.fpt"_s;
    QTest::newRow("Visual FoxPro .FPT, 1-byte blocks") << 0x30 << int(K::FoxPro) << 1 << false << u"t.FPT"_s;
    QTest::newRow("FoxPro 2 .fpt, 512-byte blocks") << 0xF5 << int(K::FoxPro) << 512 << false << u"t.fpt"_s;
    QTest::newRow("dBase III .dbt") << 0x83 << int(K::DBase3) << 0 << false << u"t.dbt"_s;
    QTest::newRow("dBase IV .DBT") << 0x8B << int(K::DBase4) << 0 << false << u"t.DBT"_s;
    QTest::newRow("dBase IV .dbt, 1024-byte blocks") << 0x8B << int(K::DBase4) << 1024 << false << u"t.dbt"_s;
    QTest::newRow("dBase 7 .dbt") << 0x8C << int(K::DBase4) << 0 << true << u"t.dbt"_s;
}

// Memo fields read the memo's text from the memo file beside the table, in the table's code page.
void TestDbfTable::memoFields() {
    QFETCH(int, version);
    QFETCH(int, kind);
    QFETCH(int, blockSize);
    QFETCH(bool, level7);
    QFETCH(QString, memoName);
    const QByteArray longMemo = QByteArray(700, 'x') + "\xCE\xB2"_ba; // past one block, GBK 尾 at the end
    // Three memos for three cases: one with a line break, one that is empty and has no block, and
    // one that runs on past a 512-byte block.
    const MemoTable files =
        memoTable(version, DbfMemoBytes::Kind(kind),
                  {"\xD5\xC5\xC8\xFD\r\n\xB1\xB8\xD7\xA2"_ba, {}, longMemo}, blockSize, level7);
    QTemporaryDir dir;
    QVERIFY(makeRawFile(dir.path(), "t.dbf", files.table));
    QVERIFY(makeRawFile(dir.path(), memoName.toUtf8(), files.memo));
    const Snapshot before = snapshot(dir.path());
    DbfTable table;
    QVERIFY(table.open(dir.filePath(u"t.dbf"_s)));
    QCOMPARE(table.memoState(), DbfTable::MemoState::Read);
    // The name is the one the file has in the folder, in its own letter case.
    QCOMPARE(table.memoFileName(), memoName);
    QCOMPARE(table.fieldNames(), (QStringList{u"ID"_s, u"NOTE"_s, u"NAME"_s}));
    QCOMPARE(table.recordCount(), 3);
    QCOMPARE(table.value(0, 1), u"张三\r\n备注"_s);
    QCOMPARE(table.value(1, 1), QString());
    QCOMPARE(table.value(2, 1), QString(700, u'x') + u"尾"_s);
    for (int r = 0; r < 3; ++r) {
        // ID and NAME lie on either side of the memo field, so they show that its width, 4 or 10
        // bytes, was taken rightly.
        QCOMPARE(table.value(r, 0), QString::number(r + 1));
        QCOMPARE(table.value(r, 2), u"n%1      "_s.arg(r + 1));
    }
    QCOMPARE(snapshot(dir.path()), before);
}

void TestDbfTable::damagedMemos_data() {
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("memoName"); // empty: no memo file
    QTest::addColumn<QByteArray>("memo");
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("memos"); // the memo field's values

    using K = DbfMemoBytes::Kind;
    constexpr int Read = int(DbfTable::MemoState::Read), Missing = int(DbfTable::MemoState::Missing),
                  Damaged = int(DbfTable::MemoState::Damaged);
    const QList<QByteArray> texts{"\xBC\xD7"_ba, "\xD2\xD2"_ba}; // 甲, 乙
    // What the two memo fields should read. The damage is mostly done to the second memo, so
    // "first" shows that the memo before it survives; "none" goes with damage that concerns the
    // whole file.
    const QStringList both{u"甲"_s, u"乙"_s}, first{u"甲"_s, QString()}, none{QString(), QString()};
    const MemoTable fox = memoTable(0x30, K::FoxPro, texts);
    auto patched = [](QByteArray bytes, qsizetype at, const QByteArray& with) {
        return bytes.replace(at, with.size(), with);
    };
    // Offsets from here follow the FoxPro block: four bytes of type, four of length, both high
    // byte first, then the text.
    const qsizetype second = fox.memoAt[1];
    QTest::newRow("whole") << fox.table << u"t.fpt"_s << fox.memo << Read << both;
    QTest::newRow("no memo file") << fox.table << QString() << QByteArray() << Missing << none;
    QTest::newRow("another table's memo file") << fox.table << u"other.fpt"_s << fox.memo << Missing << none;
    QTest::newRow("empty memo file") << fox.table << u"t.fpt"_s << QByteArray() << Damaged << none;
    QTest::newRow("header cut") << fox.table << u"t.fpt"_s << fox.memo.first(300) << Damaged << none;
    // The block size stands at byte 6 of the memo file's header. With 0, the block numbers would
    // lead nowhere, so none of the memos can be placed.
    QTest::newRow("block size 0") << fox.table << u"t.fpt"_s << patched(fox.memo, 6, "\0\0"_ba) << Damaged
                                  << none;
    // Keeps the 8-byte head and one of the two text bytes. The memo reads empty rather than as
    // half a character.
    QTest::newRow("last memo cut") << fox.table << u"t.fpt"_s << fox.memo.first(second + 9) << Damaged
                                   << first;
    QTest::newRow("length past the end")
        << fox.table << u"t.fpt"_s << patched(fox.memo, second + 4, "\x7F\xFF\xFF\xFF"_ba) << Damaged
        << first;
    // Byte 3 is the low byte of the type; changing it from 1 to 0 marks the block as a picture,
    // which is not text to be shown.
    QTest::newRow("picture block") << fox.table << u"t.fpt"_s << patched(fox.memo, second + 3, "\0"_ba)
                                   << Damaged << first;
    QTest::newRow("block inside the header")
        << patched(fox.table, memoFieldAt(fox.table, 1), DbfBytes::le(3, 4)) << u"t.fpt"_s << fox.memo
        << Damaged << first;
    // The largest block number there is. Multiplied by a block size above 1 it does not fit 32
    // bits, so the place has to be worked out in a wider type to be seen as past the end.
    QTest::newRow("block past the end")
        << patched(fox.table, memoFieldAt(fox.table, 1), DbfBytes::le(0xFFFFFFFF, 4)) << u"t.fpt"_s
        << fox.memo << Damaged << first;

    const MemoTable dbase4 = memoTable(0x8B, K::DBase4, texts);
    // Clears the first two bytes of the mark that opens a dBase IV memo; without it, the number
    // does not lead to the start of a memo.
    QTest::newRow("dBase IV, no block mark")
        << dbase4.table << u"t.dbt"_s << patched(dbase4.memo, dbase4.memoAt[1], "\0\0"_ba) << Damaged
        << first;
    // The length at byte 4 counts the 8 bytes of the block's head too, so 7 is less than an empty
    // memo would have.
    QTest::newRow("dBase IV, length under 8")
        << dbase4.table << u"t.dbt"_s << patched(dbase4.memo, dbase4.memoAt[1] + 4, "\x07"_ba) << Damaged
        << first;
    const MemoTable dbase3 = memoTable(0x83, K::DBase3, texts);
    // A dBase III memo has no length and runs up to an end mark. Both text bytes are still there,
    // but without the mark the memo cannot be known to be whole, so it reads empty.
    QTest::newRow("dBase III, no end mark")
        << dbase3.table << u"t.dbt"_s << dbase3.memo.first(dbase3.memoAt[1] + 2) << Damaged << first;
    // last(10) trims the literal to the field's ten bytes, so the patch does not run into NAME.
    // The digit in front of the x is not taken as a block number by itself.
    QTest::newRow("dBase III, block number not digits")
        << patched(dbase3.table, memoFieldAt(dbase3.table, 1), "         2x"_ba.last(10)) << u"t.dbt"_s
        << dbase3.memo << Damaged << first;
    QTest::newRow("dBase III table, dBase IV memo")
        << dbase3.table << u"t.dbt"_s << dbase4.memo << Damaged << none;
}

// A memo that cannot be read is empty and makes the state Damaged (Missing without a memo file);
// the other memos and fields are read as they are.
void TestDbfTable::damagedMemos() {
    QFETCH(QByteArray, table);
    QFETCH(QString, memoName);
    QFETCH(QByteArray, memo);
    QFETCH(int, state);
    QFETCH(QStringList, memos);
    QTemporaryDir dir;
    QVERIFY(makeRawFile(dir.path(), "t.dbf", table));
    if (!memoName.isEmpty()) QVERIFY(makeRawFile(dir.path(), memoName.toUtf8(), memo));
    const Snapshot before = snapshot(dir.path());
    DbfTable opened;
    QVERIFY(opened.open(dir.filePath(u"t.dbf"_s)));
    QCOMPARE(int(opened.memoState()), state);
    // The name is expected even where the file is missing: it follows from the table's version,
    // .fpt for 0x30 and .dbt for the dBase tables here.
    QCOMPARE(opened.memoFileName(), table.front() == '\x30' ? u"t.fpt"_s : u"t.dbt"_s);
    QCOMPARE(opened.recordCount(), 2);
    for (int r = 0; r < 2; ++r) {
        QCOMPARE(opened.value(r, 1), memos[r]);
        QCOMPARE(opened.value(r, 2), u"n%1      "_s.arg(r + 1));
    }
    QCOMPARE(snapshot(dir.path()), before);

    // The same bytes from memory.
    DbfTable loaded;
    DbfTable::Companions companions;
    // A memo file named after another table is left unset, as open() would not find it either.
    // Unset leads to Missing, while an empty array that is set leads to Damaged.
    if (memoName.startsWith(u"t."_s)) companions.memo = memo;
    companions.foxProMemo = memoName.endsWith(u".fpt"_s);
    QVERIFY(loaded.load(table, companions));
    QCOMPARE(int(loaded.memoState()), state);
    QCOMPARE(loaded.value(0, 1), memos[0]);
    QCOMPARE(loaded.value(1, 1), memos[1]);
}

void TestDbfTable::hostileInput_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("records");

    const QByteArray good = DbfBytes().field("A", 'C', 2).record({"aa"}).record({"bb"}).bytes();
    // Takes the replacement by value and works on a copy of the good table, whose header is 65
    // bytes (32 + 32 + 1) and whose records have 3.
    auto patched = [&](int at, QByteArray with) { return QByteArray(good).replace(at, with.size(), with); };
    QTest::newRow("empty") << QByteArray() << false << 0;
    QTest::newRow("header cut") << good.first(20) << false << 0;
    QTest::newRow("header length past the end") << patched(8, "\xFF\xFF"_ba) << false << 0;
    QTest::newRow("header length too small") << patched(8, "\x05\x00"_ba) << false << 0;
    // The number of records comes from dividing by this length, so 0 has to be refused before
    // that.
    QTest::newRow("record length 0") << patched(10, "\x00\x00"_ba) << false << 0;
    // Byte 48 is the field's width in the first descriptor. Nine bytes do not fit into a record of
    // 3.
    QTest::newRow("field past the record") << patched(32 + 16, "\x09"_ba) << false << 0;
    // The header length, not a terminator, ends the descriptors: the fields fill the record.
    QTest::newRow("no terminator: the header length ends the descriptors")
        << patched(64, "A"_ba) << true << 2;
    // The header claims 4294967295 records; what counts is the two whose bytes are there. In the
    // next row the last record is incomplete and is not counted.
    QTest::newRow("huge claimed count") << patched(4, "\xFF\xFF\xFF\xFF"_ba) << true << 2;
    QTest::newRow("records cut off") << good.first(good.size() - 3) << true << 1;
    QTest::newRow("no records") << good.first(65) << true << 0;
    // A record that is nothing but its deletion flag. The table opens and has a record, but no
    // field to read.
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
    // The values are not compared: the loop is there to read each field of what did open, so that
    // an access outside the bytes would come to light.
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
    // Closing writes out what is still buffered, so that the snapshot below sees the finished
    // file.
    file.close();
    const Snapshot before = snapshot(dir.path());
    DbfTable table;
    QVERIFY(table.open(path));
    QCOMPARE(table.value(0, 0), u"张三"_s);
    // Opening a name that does not exist has to fail without creating the file, which the
    // comparison below would show.
    QVERIFY(!table.open(dir.filePath(u"missing.dbf"_s)));
    QCOMPARE(snapshot(dir.path()), before);
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file has to be
// included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDbfTable)
#include "tst_dbftable.moc"
