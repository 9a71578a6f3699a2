// The Access reader's decoders of stored values: dates of every year 100 to 9999, UTF-16 text with
// its compressed form and characters outside the BMP, Jet 3 code pages, the fixed-size types, the
// wrapper of calculated columns and the heads of memos. Whatever the bytes cannot hold is refused.

#include "sources/mdbreader/accessvalue.h"

#include <QTest>
#include <QtEndian>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using AccessValue::LongValue;

namespace {

QByteArray le64(qint64 value) {
    QByteArray out(8, '\0');
    qToLittleEndian<qint64>(value, out.data());
    return out;
}

QByteArray doubleBytes(double value) {
    QByteArray out(8, '\0');
    qToLittleEndian<double>(value, out.data());
    return out;
}

QByteArray le32(quint32 value) {
    QByteArray out(4, '\0');
    qToLittleEndian<quint32>(value, out.data());
    return out;
}

// A decimal as stored: the sign byte, then the magnitude's four 32-bit words, most significant first.
QByteArray numericBytes(bool negative, quint64 high, quint64 low) {
    return QByteArray(1, negative ? char(0x80) : '\0') + le32(quint32(high >> 32)) + le32(quint32(high)) +
           le32(quint32(low >> 32)) + le32(quint32(low));
}

} // namespace

class TestAccessValue : public QObject {
    Q_OBJECT
private slots:
    void dates_data();
    void dates();
    void fixedTypes_data();
    void fixedTypes();
    void unicodeText_data();
    void unicodeText();
    void codePageText_data();
    void codePageText();
    void names_data();
    void names();
    void calculatedResult_data();
    void calculatedResult();
    void longValueHead_data();
    void longValueHead();
    void offers_data();
    void offers();
};

void TestAccessValue::dates_data() {
    QTest::addColumn<double>("days");
    QTest::addColumn<QString>("text"); // null: refused

    QTest::newRow("day 0") << 0.0 << u"1899-12-30"_s;
    QTest::newRow("1900-01-01") << 2.0 << u"1900-01-01"_s;
    QTest::newRow("before 1900") << -1.0 << u"1899-12-29"_s;
    QTest::newRow("negative, time forward") << -1.25 << u"1899-12-29 6:00:00"_s;
    QTest::newRow("half a day before day 0") << -0.5 << u"1899-12-30 12:00:00"_s;
    QTest::newRow("2000 at noon") << 36526.5 << u"2000-01-01 12:00:00"_s;
    QTest::newRow("one second") << 1.0 / 86400 << u"1899-12-30 0:00:01"_s;
    QTest::newRow("rounded to the next day") << 1.9999999 << u"1900-01-01"_s;
    QTest::newRow("1582 before the reform") << -115869.0 << u"1582-10-04"_s;
    QTest::newRow("first day") << -657434.0 << u"0100-01-01"_s;
    QTest::newRow("first day, evening") << -657434.75 << u"0100-01-01 18:00:00"_s;
    QTest::newRow("last second") << 2958465.0 + 86399.0 / 86400 << u"9999-12-31 23:59:59"_s;
    QTest::newRow("before year 100") << -657435.0 << QString();
    QTest::newRow("rounded past 9999") << 2958465.9999999 << QString();
    QTest::newRow("past 9999") << 2958466.0 << QString();
    QTest::newRow("not a number") << std::nan("") << QString();
    QTest::newRow("infinite") << -std::numeric_limits<double>::infinity() << QString();
}

void TestAccessValue::dates() {
    QFETCH(double, days);
    QFETCH(QString, text);
    QCOMPARE(AccessValue::dateText(days).value_or(QString()), text);
    QCOMPARE(AccessValue::fixedText(AccessValue::DateTime, doubleBytes(days)).value_or(QString()), text);
}

void TestAccessValue::fixedTypes_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("text"); // null: refused

    using namespace AccessValue;
    QTest::newRow("byte") << int(Byte) << "\xff"_ba << 0 << u"255"_s;
    QTest::newRow("integer") << int(Int) << "\xfe\xff"_ba << 0 << u"-2"_s;
    QTest::newRow("long") << int(Long) << le32(quint32(-70000)) << 0 << u"-70000"_s;
    QTest::newRow("large number, exact")
        << int(BigInt) << le64(9007199254740993) << 0 << u"9007199254740993"_s;
    QTest::newRow("currency") << int(Money) << le64(123456789) << 0 << u"12345.6789"_s;
    QTest::newRow("currency, whole") << int(Money) << le64(-50000) << 0 << u"-5"_s;
    QTest::newRow("currency, least") << int(Money) << le64(std::numeric_limits<qint64>::min()) << 0
                                     << u"-922337203685477.5808"_s;
    QTest::newRow("single") << int(Float) << "\xcd\xcc\xcc\x3d"_ba << 0 << u"0.1"_s;
    QTest::newRow("double") << int(Double) << doubleBytes(1e20) << 0 << u"1E+20"_s;
    QTest::newRow("double, 15 digits") << int(Double) << doubleBytes(0.1 + 0.2) << 0 << u"0.3"_s;
    QTest::newRow("double, not a number") << int(Double) << doubleBytes(std::nan("")) << 0 << QString();
    QTest::newRow("GUID") << int(Guid)
                          << "\x33\x22\x11\x00\x55\x44\x77\x66\x88\x99\xaa\xbb\xcc\xdd\xee\xff"_ba << 0
                          << u"{00112233-4455-6677-8899-AABBCCDDEEFF}"_s;
    QTest::newRow("decimal") << int(Numeric) << numericBytes(true, 0, 12345) << 2 << u"-123.45"_s;
    QTest::newRow("decimal, trailing zeros") << int(Numeric) << numericBytes(false, 0, 1500) << 3 << u"1.5"_s;
    QTest::newRow("decimal, under one") << int(Numeric) << numericBytes(false, 0, 5) << 4 << u"0.0005"_s;
    QTest::newRow("decimal, 28 digits")
        << int(Numeric) << numericBytes(false, 0x204fce5e, 0x3e2502610fffffffULL) << 0
        << u"9999999999999999999999999999"_s;
    QTest::newRow("decimal, negative zero") << int(Numeric) << numericBytes(true, 0, 0) << 2 << u"0"_s;
    QTest::newRow("cut short") << int(Long) << "\x01\x02"_ba << 0 << QString();
    QTest::newRow("not a fixed type") << int(Text) << "abcd"_ba << 0 << QString();
    QTest::newRow("extended, first day")
        << int(ExtendedDateTime) << "0000000000000000000:0000000000000000000:7 "_ba << 0 << u"0001-01-01"_s;
    QTest::newRow("extended, year 1000")
        << int(ExtendedDateTime) << "0000000000000365240:0000000452967891234:7 "_ba << 0
        << u"1000-12-30 12:34:56.7891234"_s;
    QTest::newRow("extended, 2021") << int(ExtendedDateTime)
                                    << "0000000000000738153:0000000452967891234:7 "_ba << 0
                                    << u"2021-12-30 12:34:56.7891234"_s;
    QTest::newRow("extended, a fraction after midnight")
        << int(ExtendedDateTime) << "0000000000000738153:0000000000005000000:7 "_ba << 0
        << u"2021-12-30 0:00:00.5"_s;
    QTest::newRow("extended, last day")
        << int(ExtendedDateTime) << "0000000000003652058:0000000000000000000:7\0"_ba << 0 << u"9999-12-31"_s;
    QTest::newRow("extended, past 9999")
        << int(ExtendedDateTime) << "0000000000003652059:0000000000000000000:7 "_ba << 0 << QString();
    QTest::newRow("extended, a day's time too long")
        << int(ExtendedDateTime) << "0000000000000000000:0000000864000000000:7 "_ba << 0 << QString();
    QTest::newRow("extended, not digits")
        << int(ExtendedDateTime) << "00000000000000000x0:0000000000000000000:7 "_ba << 0 << QString();
    QTest::newRow("extended, cut") << int(ExtendedDateTime) << "0000000000000000000:0000000000000000000"_ba
                                   << 0 << QString();
}

void TestAccessValue::fixedTypes() {
    QFETCH(int, type);
    QFETCH(QByteArray, stored);
    QFETCH(int, scale);
    QFETCH(QString, text);
    QCOMPARE(AccessValue::fixedText(type, stored, scale).value_or(QString()), text);
}

void TestAccessValue::unicodeText_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("text"); // null: refused

    QTest::newRow("empty") << QByteArray() << u""_s;
    QTest::newRow("UTF-16") << "\x2d\x4e\x87\x65"_ba << u"中文"_s;
    QTest::newRow("compressed") << "\xff\xfe"
                                   "abc"_ba
                                << u"abc"_s;
    QTest::newRow("compressed, switching") << "\xff\xfe"
                                              "A\0\x2d\x4e\0B"_ba
                                           << u"A中B"_s;
    QTest::newRow("compressed, ending wide") << "\xff\xfe"
                                                "x\0\x2d\x4e"_ba
                                             << u"x中"_s;
    QTest::newRow("outside the BMP") << "\x3d\xd8\x00\xde\x20\x00"_ba << u"😀 "_s;
    QTest::newRow("outside the BMP, compressed") << "\xff\xfe"
                                                    "a\0\x3d\xd8\x0a\xde"_ba
                                                 << u"a😊"_s;
    QTest::newRow("odd length") << "\x41\x00\x42"_ba << QString();
    QTest::newRow("compressed, half a character") << "\xff\xfe"
                                                     "a\0\x41"_ba
                                                  << QString();
    QTest::newRow("lone high surrogate") << "\x3d\xd8\x41\x00"_ba << QString();
    QTest::newRow("lone low surrogate") << "\x00\xde"_ba << QString();
    QTest::newRow("surrogates swapped") << "\x00\xde\x3d\xd8"_ba << QString();
}

void TestAccessValue::unicodeText() {
    QFETCH(QByteArray, stored);
    QFETCH(QString, text);
    QCOMPARE(AccessValue::unicodeText(stored).value_or(QString()), text);
}

void TestAccessValue::codePageText_data() {
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("text"); // null: refused

    QTest::newRow("1252") << 1252 << "Ums\xe4tze M\xe9xico \xa3"_ba << u"Umsätze México £"_s;
    QTest::newRow("1252, no such character") << 1252 << "a\x81"_ba << QString();
    QTest::newRow("936") << 936 << "\xd6\xd0\xce\xc4"_ba << u"中文"_s;
    QTest::newRow("none given: GBK") << 0 << "\xd6\xd0\xce\xc4"_ba << u"中文"_s;
    QTest::newRow("936, cut character") << 936 << "a\xd6"_ba << QString();
    QTest::newRow("950") << 950 << "\xa4\xa4\xa4\xe5"_ba << u"中文"_s;
    QTest::newRow("932") << 932 << "\x93\xfa\x96\x7b"_ba << u"日本"_s;
    QTest::newRow("1251") << 1251 << "\xcc\xee\xf1\xea\xe2\xe0"_ba << u"Москва"_s;
    QTest::newRow("unknown code page, plain") << 4242 << "plain"_ba << u"plain"_s;
    QTest::newRow("unknown code page") << 4242 << "caf\xe9"_ba << QString();
}

void TestAccessValue::codePageText() {
    QFETCH(int, codePage);
    QFETCH(QByteArray, stored);
    QFETCH(QString, text);
    const AccessValue::TextDecoder decode(codePage);
    QCOMPARE(decode(stored).value_or(QString()), text);
}

// Names are shown, not made into file names: what cannot be read shows as U+FFFD.
void TestAccessValue::names_data() {
    QTest::addColumn<int>("codePage"); // -1: UTF-16
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("name");

    QTest::newRow("UTF-16") << -1 << "\x3d\xd8\x00\xde\x2d\x4e"_ba << u"😀中"_s;
    QTest::newRow("lone surrogate") << -1 << "\x3d\xd8\x41\x00"_ba << u"\ufffdA"_s;
    QTest::newRow("odd length") << -1 << "\x41\x00\x42"_ba << u"A\ufffd"_s;
    QTest::newRow("compressed, half a character") << -1
                                                  << "\xff\xfe"
                                                     "a\0\x41"_ba
                                                  << u"a\ufffd"_s;
    QTest::newRow("1252") << 1252
                          << "Gr\xf6\xdf"
                             "e"_ba
                          << u"Größe"_s;
    QTest::newRow("1252, no such character") << 1252
                                             << "a\x81"
                                                "b"_ba
                                             << u"a\ufffdb"_s;
    QTest::newRow("936, cut character") << 936 << "\xd6\xd0\xd6"_ba << u"中\ufffd"_s;
    QTest::newRow("unknown code page") << 4242 << "caf\xe9"_ba << u"caf\ufffd"_s;
}

void TestAccessValue::names() {
    QFETCH(int, codePage);
    QFETCH(QByteArray, stored);
    QFETCH(QString, name);
    const AccessValue::TextDecoder decode =
        codePage < 0 ? AccessValue::TextDecoder() : AccessValue::TextDecoder(codePage);
    QCOMPARE(decode.name(stored), name);
}

void TestAccessValue::calculatedResult_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<bool>("read");

    const QByteArray head(16, '\x07');
    QTest::newRow("long in its 39 bytes")
        << (head + le32(4) + le32(42) + QByteArray(15, '\0')) << le32(42) << true;
    QTest::newRow("text") << (head + le32(3) + "abc"_ba + QByteArray(3, '\0')) << "abc"_ba << true;
    QTest::newRow("empty result") << (head + le32(0)) << QByteArray() << true;
    QTest::newRow("length past the end") << (head + le32(5) + "abc"_ba) << QByteArray() << false;
    QTest::newRow("huge length") << (head + le32(0xffffffff) + "abc"_ba) << QByteArray() << false;
    QTest::newRow("cut in the head") << head << QByteArray() << false;
}

void TestAccessValue::calculatedResult() {
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, result);
    QFETCH(bool, read);
    const std::optional<QByteArrayView> unwrapped = AccessValue::calculatedResult(stored);
    QCOMPARE(unwrapped.has_value(), read);
    if (read) QCOMPARE(unwrapped->toByteArray(), result);
}

void TestAccessValue::longValueHead_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("where"); // -1: refused
    QTest::addColumn<quint32>("length");
    QTest::addColumn<quint32>("pageRow");

    const QByteArray pointer = le32(0x1203) + le32(0);
    QTest::newRow("in the row") << (le32(0x80000003) + pointer + "abc"_ba) << int(LongValue::InRow) << 3u
                                << 0x1203u;
    QTest::newRow("in the row, longer than the row")
        << (le32(0x80000004) + pointer + "abc"_ba) << -1 << 0u << 0u;
    QTest::newRow("one row") << (le32(0x40000800) + pointer) << int(LongValue::OneRow) << 0x800u << 0x1203u;
    QTest::newRow("a chain") << (le32(0x00100000) + pointer) << int(LongValue::RowChain) << 0x100000u
                             << 0x1203u;
    QTest::newRow("both kind bits") << (le32(0xc0000003) + pointer) << -1 << 0u << 0u;
    QTest::newRow("cut head") << le32(0x80000000) << -1 << 0u << 0u;
}

void TestAccessValue::longValueHead() {
    QFETCH(QByteArray, stored);
    QFETCH(int, where);
    QFETCH(quint32, length);
    QFETCH(quint32, pageRow);
    const std::optional<LongValue> head = AccessValue::longValueHead(stored);
    QCOMPARE(head.has_value(), where >= 0);
    if (!head) return;
    QCOMPARE(int(head->where), where);
    QCOMPARE(head->length, length);
    QCOMPARE(head->pageRow, pageRow);
}

void TestAccessValue::offers_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("calculated");
    QTest::addColumn<int>("offer");

    using namespace AccessValue;
    QTest::newRow("text") << int(Text) << false << int(Offer::Values);
    QTest::newRow("calculated text") << int(Text) << true << int(Offer::Values);
    QTest::newRow("calculated double") << int(Double) << true << int(Offer::Values);
    QTest::newRow("extended date/time") << int(ExtendedDateTime) << false << int(Offer::Values);
    QTest::newRow("OLE") << int(Ole) << false << int(Offer::Empty);
    QTest::newRow("attachment") << int(Complex) << false << int(Offer::Empty);
    QTest::newRow("calculated Yes/No") << int(Bool) << true << int(Offer::Nothing);
    QTest::newRow("calculated decimal") << int(Numeric) << true << int(Offer::Nothing);
    QTest::newRow("type 0x11") << 0x11 << false << int(Offer::Nothing);
    QTest::newRow("type 0x0d") << 0x0d << false << int(Offer::Nothing);
}

void TestAccessValue::offers() {
    QFETCH(int, type);
    QFETCH(bool, calculated);
    QFETCH(int, offer);
    QCOMPARE(int(AccessValue::offerOf(type, calculated)), offer);
}

QTEST_GUILESS_MAIN(TestAccessValue)
#include "tst_accessvalue.moc"
