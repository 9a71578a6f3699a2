// The Access reader's decoders of stored values: dates of every year 100 to 9999, UTF-16 text with
// its compressed form and characters outside the BMP, Jet 3 code pages, the fixed-size types, the
// wrapper of calculated columns and the forms of their results, the result types a property block
// names, and the heads of memos. Whatever the bytes cannot hold is refused.

#include "sources/mdbreader/accessvalue.h"

#include <QTest>
#include <QtEndian>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using AccessValue::LongValue;

namespace {

// The callers need these bytes in the same order on any host, so the value is converted explicitly
// and not copied from memory. The array must be as wide as the template type, because
// qToLittleEndian writes through a bare pointer and checks no bounds.
QByteArray le64(qint64 value) {
    QByteArray out(8, '\0');
    qToLittleEndian<qint64>(value, out.data());
    return out;
}

// Stores the bit pattern of the double unchanged, so a NaN or an infinity reaches the decoders as
// such.
QByteArray doubleBytes(double value) {
    QByteArray out(8, '\0');
    qToLittleEndian<double>(value, out.data());
    return out;
}

// Takes an unsigned word, so negative values are cast by the caller: -70000 becomes 0xFFFEEE90 and
// is stored as 90 EE FE FF.
QByteArray le32(quint32 value) {
    QByteArray out(4, '\0');
    qToLittleEndian<quint32>(value, out.data());
    return out;
}

// A decimal as stored: the sign byte, then the magnitude's four 32-bit words, most significant first.
QByteArray numericBytes(bool negative, quint64 high, quint64 low) {
    // The words run from most to least significant, but the bytes inside each word are
    // little-endian. 12345 (0x3039) with a minus sign is therefore 80, twelve zero bytes, then 39
    // 30 00 00, which makes 17 bytes. Starting with a QByteArray makes the + signs join bytes.
    return QByteArray(1, negative ? char(0x80) : '\0') + le32(quint32(high >> 32)) + le32(quint32(high)) +
           le32(quint32(low >> 32)) + le32(quint32(low));
}

} // namespace

// Qt Test calls each _data slot first and then the slot of the same name once per row. QFETCH
// looks columns up by name and type, so a column renamed or retyped in a _data slot has to change
// in its partner too. The class has no data members, so no row depends on an earlier one.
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
    void calculatedText_data();
    void calculatedText();
    void resultTypes_data();
    void resultTypes();
    void longValueHead_data();
    void longValueHead();
    void offers_data();
    void offers();
};

// The whole part of the number counts days from 1899-12-30 and the fraction is the time of day. A
// time of midnight is left out of the text, hours are not padded, and years are padded to four
// digits.
void TestAccessValue::dates_data() {
    QTest::addColumn<double>("days");
    QTest::addColumn<QString>("text"); // null: refused

    QTest::newRow("day 0") << 0.0 << u"1899-12-30"_s;
    QTest::newRow("1900-01-01") << 2.0 << u"1900-01-01"_s;
    QTest::newRow("before 1900") << -1.0 << u"1899-12-29"_s;
    // The fraction of a negative number still runs forward from the start of its day: -1.25 is day
    // -1 plus 0.25 of a day, 6:00 on 12-29. Plain addition would give 18:00 on 12-28.
    QTest::newRow("negative, time forward") << -1.25 << u"1899-12-29 6:00:00"_s;
    // The whole part is zero here and carries no sign, so -0.5 reads as the same moment that 0.5
    // would.
    QTest::newRow("half a day before day 0") << -0.5 << u"1899-12-30 12:00:00"_s;
    QTest::newRow("2000 at noon") << 36526.5 << u"2000-01-01 12:00:00"_s;
    QTest::newRow("one second") << 1.0 / 86400 << u"1899-12-30 0:00:01"_s;
    // 0.9999999 of a day is 86399.99 seconds, which rounds to 86400. The carry has to move the
    // date on to day 2 at midnight, or the text would show 24:00:00 on the day before.
    QTest::newRow("rounded to the next day") << 1.9999999 << u"1900-01-01"_s;
    // The Gregorian rules are carried back past the reform of October 1582. In the Julian calendar
    // 1582-10-04 lies ten days later, at -115859, so a calendar that switches at the reform would
    // give another date.
    QTest::newRow("1582 before the reform") << -115869.0 << u"1582-10-04"_s;
    QTest::newRow("first day") << -657434.0 << u"0100-01-01"_s;
    // This number is less than that of the first day, yet its whole part is still -657434. The
    // lower limit therefore applies to the whole day and not to the raw number, and -657435 is the
    // first whole number refused.
    QTest::newRow("first day, evening") << -657434.75 << u"0100-01-01 18:00:00"_s;
    QTest::newRow("last second") << 2958465.0 + 86399.0 / 86400 << u"9999-12-31 23:59:59"_s;
    QTest::newRow("before year 100") << -657435.0 << QString();
    // The whole part, 2958465, is still the last valid day, but the time rounds up to midnight of
    // day 2958466. The upper limit has to hold after rounding.
    QTest::newRow("rounded past 9999") << 2958465.9999999 << QString();
    QTest::newRow("past 9999") << 2958466.0 << QString();
    // NaN compares false with both ends of a range, so a test for too small or too large lets it
    // through, and converting it to an integer is undefined in C++.
    QTest::newRow("not a number") << std::nan("") << QString();
    QTest::newRow("infinite") << -std::numeric_limits<double>::infinity() << QString();
}

// Checks the same number twice, once as a double and once as its 8 stored bytes read as a DateTime
// column, so both ways in must agree on text and on refusals.
void TestAccessValue::dates() {
    QFETCH(double, days);
    QFETCH(QString, text);
    QCOMPARE(AccessValue::dateText(days).value_or(QString()), text);
    QCOMPARE(AccessValue::fixedText(AccessValue::DateTime, doubleBytes(days)).value_or(QString()), text);
}

// The scale matters to the Numeric rows, where it is the number of decimal places. The rows of
// other types pass 0.
void TestAccessValue::fixedTypes_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("text"); // null: refused

    using namespace AccessValue;
    // Byte is unsigned, so FF is 255, while Int in the next row is signed and FE FF is -2.
    QTest::newRow("byte") << int(Byte) << "\xff"_ba << 0 << u"255"_s;
    QTest::newRow("integer") << int(Int) << "\xfe\xff"_ba << 0 << u"-2"_s;
    QTest::newRow("long") << int(Long) << le32(quint32(-70000)) << 0 << u"-70000"_s;
    // This is 2^53 + 1, the first whole number a double cannot hold. A path through double would
    // end in 992.
    QTest::newRow("large number, exact")
        << int(BigInt) << le64(9007199254740993) << 0 << u"9007199254740993"_s;
    // Currency is a 64-bit integer counting ten-thousandths, so 123456789 gives 12345.6789.
    // Trailing zeros go, and the point with them when nothing follows it: -50000 is -5.
    QTest::newRow("currency") << int(Money) << le64(123456789) << 0 << u"12345.6789"_s;
    QTest::newRow("currency, whole") << int(Money) << le64(-50000) << 0 << u"-5"_s;
    // The magnitude of the least qint64 is 2^63, which a qint64 cannot hold, so negating the value
    // before splitting off the decimals would overflow.
    QTest::newRow("currency, least") << int(Money) << le64(std::numeric_limits<qint64>::min()) << 0
                                     << u"-922337203685477.5808"_s;
    // These bytes are 0x3DCCCCCD, the single nearest to 0.1. Widened to a double and shown with 15
    // digits it would read 0.100000001490116, so a single needs fewer digits than a double.
    QTest::newRow("single") << int(Float) << "\xcd\xcc\xcc\x3d"_ba << 0 << u"0.1"_s;
    QTest::newRow("double") << int(Double) << doubleBytes(1e20) << 0 << u"1E+20"_s;
    QTest::newRow("double, 15 digits") << int(Double) << doubleBytes(0.1 + 0.2) << 0 << u"0.3"_s;
    QTest::newRow("double, not a number") << int(Double) << doubleBytes(std::nan("")) << 0 << QString();
    // The first three groups are stored little-endian, so 33 22 11 00 reads 00112233, while the
    // last eight bytes stand in the order they are shown.
    QTest::newRow("GUID") << int(Guid)
                          << "\x33\x22\x11\x00\x55\x44\x77\x66\x88\x99\xaa\xbb\xcc\xdd\xee\xff"_ba << 0
                          << u"{00112233-4455-6677-8899-AABBCCDDEEFF}"_s;
    QTest::newRow("decimal") << int(Numeric) << numericBytes(true, 0, 12345) << 2 << u"-123.45"_s;
    QTest::newRow("decimal, trailing zeros") << int(Numeric) << numericBytes(false, 0, 1500) << 3 << u"1.5"_s;
    QTest::newRow("decimal, under one") << int(Numeric) << numericBytes(false, 0, 5) << 4 << u"0.0005"_s;
    // The two halves together are 10^28 - 1, which needs more than 64 bits and more digits than a
    // double keeps, so the whole magnitude must be converted exactly.
    QTest::newRow("decimal, 28 digits")
        << int(Numeric) << numericBytes(false, 0x204fce5e, 0x3e2502610fffffffULL) << 0
        << u"9999999999999999999999999999"_s;
    QTest::newRow("decimal, negative zero") << int(Numeric) << numericBytes(true, 0, 0) << 2 << u"0"_s;
    QTest::newRow("cut short") << int(Long) << "\x01\x02"_ba << 0 << QString();
    QTest::newRow("not a fixed type") << int(Text) << "abcd"_ba << 0 << QString();
    // The stored value is 42 bytes of text: 19 digits of days since 0001-01-01, a colon, 19 digits
    // of 100-nanosecond units since midnight, a colon, a 7 and one closing byte. For example
    // 452967891234 units are 45296.7891234 seconds, or 12:34:56.7891234.
    QTest::newRow("extended, first day")
        << int(ExtendedDateTime) << "0000000000000000000:0000000000000000000:7 "_ba << 0 << u"0001-01-01"_s;
    QTest::newRow("extended, year 1000")
        << int(ExtendedDateTime) << "0000000000000365240:0000000452967891234:7 "_ba << 0
        << u"1000-12-30 12:34:56.7891234"_s;
    QTest::newRow("extended, 2021") << int(ExtendedDateTime)
                                    << "0000000000000738153:0000000452967891234:7 "_ba << 0
                                    << u"2021-12-30 12:34:56.7891234"_s;
    // 5000000 units are half a second. The time is shown although hours, minutes and seconds are
    // all zero, since only an exact midnight is left out.
    QTest::newRow("extended, a fraction after midnight")
        << int(ExtendedDateTime) << "0000000000000738153:0000000000005000000:7 "_ba << 0
        << u"2021-12-30 0:00:00.5"_s;
    // The closing byte is zero here and a space in the other full-length rows, and both are
    // accepted.
    QTest::newRow("extended, last day")
        << int(ExtendedDateTime) << "0000000000003652058:0000000000000000000:7\0"_ba << 0 << u"9999-12-31"_s;
    QTest::newRow("extended, past 9999")
        << int(ExtendedDateTime) << "0000000000003652059:0000000000000000000:7 "_ba << 0 << QString();
    // 864000000000 units are exactly 86400 seconds, one whole day. The largest valid time is one
    // unit less, and the excess is refused, not carried into the next day.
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
    // FF FE at the start marks the compressed form, with one byte a character. The literal is
    // split because a, b and c are hex digits and would otherwise be taken into the \xfe escape.
    QTest::newRow("compressed") << "\xff\xfe"
                                   "abc"_ba
                                << u"abc"_s;
    // A zero byte switches between one and two bytes a character: A, zero, 2D 4E as one wide
    // character, zero, B. The next row ends while still wide, so no closing zero is required.
    QTest::newRow("compressed, switching") << "\xff\xfe"
                                              "A\0\x2d\x4e\0B"_ba
                                           << u"A中B"_s;
    QTest::newRow("compressed, ending wide") << "\xff\xfe"
                                                "x\0\x2d\x4e"_ba
                                             << u"x中"_s;
    // U+1F600 is the surrogate pair D83D DE00, with the low byte of each unit first. The refused
    // rows further down break such a pair by leaving out a half or by swapping the two.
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
    const AccessValue::TextDecoder jet4; // the text of Jet 4 and later
    QCOMPARE(jet4(stored).value_or(QString()), text);
}

void TestAccessValue::codePageText_data() {
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("text"); // null: refused

    QTest::newRow("1252") << 1252 << "Ums\xe4tze M\xe9xico \xa3"_ba << u"Umsätze México £"_s;
    QTest::newRow("1252, no such character") << 1252 << "a\x81"_ba << QString();
    QTest::newRow("936") << 936 << "\xd6\xd0\xce\xc4"_ba << u"中文"_s;
    // Code page 0 stands for a file that names none, and the bytes then decode as in the 936 row
    // above.
    QTest::newRow("none given: GBK") << 0 << "\xd6\xd0\xce\xc4"_ba << u"中文"_s;
    // D6 is the lead byte of a two-byte character and nothing follows it, so the whole text is
    // refused, including the readable a before it.
    QTest::newRow("936, cut character") << 936 << "a\xd6"_ba << QString();
    QTest::newRow("950") << 950 << "\xa4\xa4\xa4\xe5"_ba << u"中文"_s;
    QTest::newRow("932") << 932 << "\x93\xfa\x96\x7b"_ba << u"日本"_s;
    QTest::newRow("1251") << 1251 << "\xcc\xee\xf1\xea\xe2\xe0"_ba << u"Москва"_s;
    // With a code page that is not known, plain ASCII still reads. The byte E9 in the next row
    // could be a different character in each code page and is refused.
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
    // Only the unpaired half becomes U+FFFD. The unit after it is read again as a character of its
    // own, so the A survives.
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
    // The default constructor selects UTF-16. The table marks it with -1 because 0 is already
    // taken as a code page value, that of a file naming none.
    const AccessValue::TextDecoder decode =
        codePage < 0 ? AccessValue::TextDecoder() : AccessValue::TextDecoder(codePage);
    QCOMPARE(decode.name(stored), name);
}

void TestAccessValue::calculatedResult_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<bool>("read");

    // LastFirstLen of the first record of Table1 in calcFieldTestV2010.accdb, as Access 2010 wrote it.
    QTest::newRow("long, as Access writes it")
        << QByteArray::fromHex("00000000000000000000000000000000040000000c000000000000") << le32(12) << true;
    // The result follows a 16-byte head and a 4-byte length. Filling the head with 07 instead of
    // zeros shows that its content has no effect on the result, and bytes after the stated length
    // are left out of it.
    const QByteArray head(16, '\x07');
    QTest::newRow("text") << (head + le32(3) + "abc"_ba + QByteArray(3, '\0')) << "abc"_ba << true;
    QTest::newRow("empty result") << (head + le32(0)) << QByteArray() << true;
    QTest::newRow("length past the end") << (head + le32(5) + "abc"_ba) << QByteArray() << false;
    // Added in 32 bits, 20 + 0xFFFFFFFF wraps round to 19, which would seem to fit in these 23
    // bytes. The length has to be compared with what remains after the head.
    QTest::newRow("huge length") << (head + le32(0xffffffff) + "abc"_ba) << QByteArray() << false;
    QTest::newRow("cut in the head") << head << QByteArray() << false;
}

void TestAccessValue::calculatedResult() {
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, result);
    QFETCH(bool, read);
    // The result is a view and owns no bytes, so stored has to outlive it. The copy for the
    // comparison is made only for rows that are read, as an empty optional must not be
    // dereferenced.
    const std::optional<QByteArrayView> unwrapped = AccessValue::calculatedResult(stored);
    QCOMPARE(unwrapped.has_value(), read);
    if (read) QCOMPARE(unwrapped->toByteArray(), result);
}

// A calculated result reads as a column of its result type, in the form the result takes.
void TestAccessValue::calculatedText_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<QString>("text"); // null: refused

    using namespace AccessValue;
    QTest::newRow("currency") << int(Money) << le64(833333333) << u"83333.3333"_s;
    // The size must match exactly, so both 4 and 9 bytes are refused for the 8-byte currency.
    QTest::newRow("currency, 4 bytes") << int(Money) << le32(5) << QString();
    QTest::newRow("currency, 9 bytes") << int(Money) << (le64(5) + '\0') << QString();
    QTest::newRow("double") << int(Double) << doubleBytes(19230.7692307692) << u"19230.7692307692"_s;
    QTest::newRow("single") << int(Float) << "\x59\x73\x21\x45"_ba << u"2583.209"_s;
    QTest::newRow("large number") << int(BigInt) << le64(-9007199254740993) << u"-9007199254740993"_s;
    QTest::newRow("date") << int(DateTime) << doubleBytes(36526.5) << u"2000-01-01 12:00:00"_s;
    QTest::newRow("byte") << int(Byte) << "\x07"_ba << u"7"_s;
    QTest::newRow("Yes/No true") << int(Bool) << "\xff"_ba << u"True"_s;
    // The _ba literal keeps its length, so this is one zero byte and reads as False, unlike the
    // empty array two rows down, which is refused.
    QTest::newRow("Yes/No false") << int(Bool) << "\0"_ba << u"False"_s;
    QTest::newRow("Yes/No, 2 bytes") << int(Bool) << "\xff\xff"_ba << QString();
    QTest::newRow("Yes/No, none") << int(Bool) << QByteArray() << QString();
    // Decimal results of Table1 in calcFieldTestV2010.accdb (DecimalTest: 50.325000, -36.222200,
    // 102030405060.654321; BigNumTest: 56505085819.424791296572280180, -0.0784734499180612994241100748,
    // 0E-8), as Access 2010 wrote them: the type tag (0 or 14), scale, sign, then the magnitude's
    // high 4 and low 8 bytes.
    QTest::newRow("decimal, tag 0") << int(Numeric) << QByteArray::fromHex("000006000000000008e6ff0200000000")
                                    << u"50.325"_s;
    // Scale 6 and sign 80 come before the magnitude. The low bytes F8 B4 28 02 are 0x0228B4F8, or
    // 36222200, which gives -36.222200 and, without the trailing zeros, -36.2222.
    QTest::newRow("decimal, negative")
        << int(Numeric) << QByteArray::fromHex("0000068000000000f8b4280200000000") << u"-36.2222"_s;
    QTest::newRow("decimal, 18 digits")
        << int(Numeric) << QByteArray::fromHex("0000060000000000f1f4ede11c7c6a01")
        << u"102030405060.654321"_s;
    // The high word is 0xB693E958, with its top bit set, so it must be read as unsigned. The scale
    // byte 12 is 18 decimal places.
    QTest::newRow("decimal, tag 14, 29 digits")
        << int(Numeric) << QByteArray::fromHex("0e00120058e993b6744deac8f7aa5218")
        << u"56505085819.42479129657228018"_s;
    // The magnitude has 27 digits and the scale is 28, so a zero has to be put in after the point
    // to keep the digits in place.
    QTest::newRow("decimal, scale 28, negative")
        << int(Numeric) << QByteArray::fromHex("0e001c80fe1d8902cc7b3b5ad09f1971")
        << u"-0.0784734499180612994241100748"_s;
    QTest::newRow("decimal, zero of scale 8")
        << int(Numeric) << QByteArray::fromHex("0e000800000000000000000000000000") << u"0"_s;
    // The magnitude is 0x00BC614E, or 12345678, with scale 4. The refused rows below change one
    // thing at a time in this valid value: the sign byte at 3, the scale byte at 2, or the length.
    const QByteArray decimal = QByteArray::fromHex("0e000400000000004e61bc0000000000"); // 1234.5678
    QTest::newRow("decimal, 1234.5678") << int(Numeric) << decimal << u"1234.5678"_s;
    QByteArray otherSign = decimal, scale29 = decimal;
    otherSign[3] = '\x01';
    scale29[2] = char(29);
    QTest::newRow("decimal, sign 1") << int(Numeric) << otherSign << QString();
    QTest::newRow("decimal, scale 29") << int(Numeric) << scale29 << QString();
    QTest::newRow("decimal, 15 bytes") << int(Numeric) << decimal.chopped(1) << QString();
    QTest::newRow("decimal, 17 bytes") << int(Numeric) << (decimal + '\0') << QString();
    QTest::newRow("decimal, head only") << int(Numeric) << "\x0e\0"_ba << QString();
    QTest::newRow("text is no fixed form") << int(Text) << "abc"_ba << QString();
    QTest::newRow("OLE") << int(Ole) << "abc"_ba << QString();
}

void TestAccessValue::calculatedText() {
    QFETCH(int, type);
    QFETCH(QByteArray, result);
    QFETCH(QString, text);
    QCOMPARE(AccessValue::calculatedText(type, result).value_or(QString()), text);
}

namespace {
// Walks UTF-16 units, not characters, so a character outside the BMP comes out as its two
// surrogates. The high byte is wrapped in a QByteArray because adding two chars would give an int
// sum.
QByteArray utf16(const QString& text) {
    QByteArray out;
    for (QChar c : text)
        out += char(c.unicode() & 0xff) + QByteArray(1, char(c.unicode() >> 8));
    return out;
}
QByteArray le16(quint16 value) {
    QByteArray out(2, '\0');
    qToLittleEndian<quint16>(value, out.data());
    return out;
}
// The length counts the 6 bytes of the chunk's own head, so 3 bytes of content give 9. A length
// below 6 can therefore not be valid.
QByteArray chunk(quint16 type, const QByteArray& bytes) {
    return le32(quint32(6 + bytes.size())) + le16(type) + bytes;
}
// Values refer to names by their position in this list, starting at 0. The length before each name
// counts bytes, two for each UTF-16 unit.
QByteArray nameChunk(const QStringList& list) {
    QByteArray out;
    for (const QString& name : list)
        out += le16(quint16(2 * name.size())) + utf16(name);
    return chunk(0x80, out);
}
// A value chunk (0x00 the table's, 0x01 a column's) of `owner` with values.
QByteArray values(quint16 type, const QString& owner, const QByteArray& entries) {
    // The owner part starts with a size that counts its own 4 bytes and the name with its 2-byte
    // length: 8 for the owner A, and 6 for no owner, where a zero length stands in for the name.
    const QByteArray name = owner.isEmpty() ? QByteArray() : le16(quint16(2 * owner.size())) + utf16(owner);
    return chunk(type, le32(quint32(4 + (owner.isEmpty() ? 2 : name.size()))) +
                           (owner.isEmpty() ? le16(0) : name) + entries);
}
// An entry is an 8-byte head and its data, and the first length counts both, so one byte of data
// gives 9. That length leads to the next entry in the chunk.
QByteArray value(quint8 type, quint16 nameIndex, const QByteArray& data) {
    return le16(quint16(8 + data.size())) + '\0' + char(type) + le16(nameIndex) + le16(quint16(data.size())) +
           data;
}
} // namespace

// The result types of a property block, by the column's name; a property that cannot be read gives
// -1, a block that cannot be read nothing.
void TestAccessValue::resultTypes_data() {
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QStringList>("columns"); // "name=type", names case-folded
    QTest::addColumn<bool>("read");

    using namespace AccessValue;
    // The order of the names fixes the indexes used by the rows below: 0 is Expression, 1 is
    // ResultType, 2 is Format.
    const QByteArray head = "MR2\0"_ba + nameChunk({u"Expression"_s, u"ResultType"_s, u"Format"_s});
    const QByteArray table = values(0x00, QString(), value(0x0a, 2, utf16(u"Currency"_s)));
    // The expression comes before the result type, so the reader has to step over a property it
    // does not want to find the 5.
    const QByteArray salary =
        values(0x01, u"MonthlySalary"_s, value(0x0c, 0, utf16(u"[Salary]/12"_s)) + value(Byte, 1, "\x05"_ba));
    const QByteArray rich = values(0x01, u"是否"_s, value(Byte, 1, "\x01"_ba));
    QTest::newRow("two columns") << (head + table + salary + rich)
                                 << QStringList{u"monthlysalary=5"_s, u"是否=1"_s} << true;
    QTest::newRow("a column without the property")
        << (head + values(0x01, u"Plain"_s, value(0x0a, 2, utf16(u"x"_s)))) << QStringList() << true;
    QTest::newRow("as an integer") << (head + values(0x01, u"A"_s, value(Int, 1, le16(0x10))))
                                   << QStringList{u"a=16"_s} << true;
    QTest::newRow("as a long") << (head + values(0x01, u"A"_s, value(Long, 1, le32(0x13))))
                               << QStringList{u"a=19"_s} << true;
    // A Byte value with two bytes of data spoils this property alone: the column is listed with -1
    // and the block still counts as read.
    QTest::newRow("a value of another size")
        << (head + values(0x01, u"A"_s, value(Byte, 1, "\x05\x00"_ba))) << QStringList{u"a=-1"_s} << true;
    QTest::newRow("an unknown chunk is passed over")
        << (head + chunk(0x07, "xyz"_ba) + salary) << QStringList{u"monthlysalary=5"_s} << true;
    QTest::newRow("Jet 3") << "KKD\0\x10\0\0\0"_ba << QStringList() << true;
    QTest::newRow("signature only") << "MR2\0"_ba << QStringList() << true;
    QTest::newRow("no signature") << "MR3\0"_ba << QStringList() << false;
    QTest::newRow("empty") << QByteArray() << QStringList() << false;
    QTest::newRow("chunk past the end") << (head + chunk(0x01, "ab"_ba).left(7)) << QStringList() << false;
    QTest::newRow("chunk shorter than its head") << (head + le32(5) + le16(0x80)) << QStringList() << false;
    // The head names three properties, so 2 is the last valid index. An index past them makes the
    // whole block unreadable, unlike a value of the wrong size.
    QTest::newRow("name index past the names")
        << (head + values(0x01, u"A"_s, value(Byte, 3, "\x05"_ba))) << QStringList() << false;
    QTest::newRow("value past its chunk")
        << (head + values(0x01, u"A"_s, value(Byte, 1, "\x05"_ba)).chopped(1)) << QStringList() << false;
    QTest::newRow("name of odd length")
        << ("MR2\0"_ba + chunk(0x80, le16(3) + "abc"_ba)) << QStringList() << false;
    // The owner part claims 40 bytes, but the chunk holds 8 after its head.
    QTest::newRow("owner past its part")
        << (head + chunk(0x01, le32(40) + le16(2) + "A\0"_ba)) << QStringList() << false;
}

void TestAccessValue::resultTypes() {
    QFETCH(QByteArray, block);
    QFETCH(QStringList, columns);
    QFETCH(bool, read);
    const std::optional<QHash<QString, int>> types = AccessValue::resultTypes(block);
    QCOMPARE(types.has_value(), read);
    if (!types) return;
    QStringList found;
    for (auto it = types->cbegin(); it != types->cend(); ++it)
        found << it.key() + u'=' + QString::number(it.value());
    // QHash iterates in no fixed order, so both lists are sorted before they are compared.
    found.sort();
    columns.sort();
    QCOMPARE(found, columns);
}

void TestAccessValue::longValueHead_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("where"); // -1: refused
    QTest::addColumn<quint32>("length");
    QTest::addColumn<quint32>("pageRow");

    // The 4 bytes of the page and row and 4 more follow the length word, so a whole head is 12
    // bytes.
    const QByteArray pointer = le32(0x1203) + le32(0);
    // The top two bits of the first word tell where the memo is and the rest is its length:
    // 0x80000003 is in the row with 3 bytes, 0x40000800 is one row of 0x800 bytes, and with
    // neither bit set it is a chain.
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
    // The table uses -1 for a refused head, so this holds only while the values of the enumeration
    // are not negative.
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
    QTest::newRow("calculated Yes/No") << int(Bool) << true << int(Offer::Values);
    QTest::newRow("calculated decimal") << int(Numeric) << true << int(Offer::Values);
    QTest::newRow("calculated currency") << int(Money) << true << int(Offer::Values);
    QTest::newRow("calculated large number") << int(BigInt) << true << int(Offer::Values);
    // Being calculated changes the answer for this type: the plain column above offers its values.
    // OLE changes too, from Empty to Nothing.
    QTest::newRow("calculated extended date/time") << int(ExtendedDateTime) << true << int(Offer::Nothing);
    QTest::newRow("calculated OLE") << int(Ole) << true << int(Offer::Nothing);
    QTest::newRow("type 0x11") << 0x11 << false << int(Offer::Nothing);
    QTest::newRow("type 0x0d") << 0x0d << false << int(Offer::Nothing);
}

void TestAccessValue::offers() {
    QFETCH(int, type);
    QFETCH(bool, calculated);
    QFETCH(int, offer);
    QCOMPARE(int(AccessValue::offerOf(type, calculated)), offer);
}

// The decoders need no window system, so the main function made here creates a QCoreApplication.
// The .moc file is included after the class because Q_OBJECT is used in a .cpp file.
QTEST_GUILESS_MAIN(TestAccessValue)
#include "tst_accessvalue.moc"
