// A text's number is the number at its start, blanks left out; anything else reads as 0. A number
// written as key text reads back as itself, rounded to 15 significant digits.
#include "platform/numbertext.h"

#include <QtTest>

#include <cfloat>
#include <limits>

using namespace Qt::StringLiterals;

// Checks the conversions between text and numbers declared in numbertext.h, plus the search for a
// digit run. Each case is a pair of slots: the one ending in _data fills a table, and Qt Test then
// runs its partner once per row, where QFETCH picks up the columns by name. The class holds no
// data of its own, so the cases share no state and can run in any order. One case chains the
// writer into the reader; the others compare a single call with a value worked out by hand.
class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void readLeadingNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("whole number") << u"12"_s << 12.0;
        QTest::newRow("text after the number") << u"12ab"_s << 12.0;
        QTest::newRow("blanks, tabs and line feeds first") << u" \t\n8"_s << 8.0;
        // The read runs on over the blanks, joining 12 and 3 into 123, and stops at the first
        // other character.
        QTest::newRow("blanks between the digits") << u" 12 3第4集"_s << 123.0;
        QTest::newRow("blank after the sign") << u"- 5"_s << -5.0;
        // A carriage return is not among the skipped blanks, unlike the tab and line feed above,
        // so the 8 is not reached.
        QTest::newRow("carriage return ends it") << u"\r8"_s << 0.0;
        QTest::newRow("negative with fraction") << u"-3.5x"_s << -3.5;
        QTest::newRow("negative integer") << u"-3x"_s << -3.0;
        QTest::newRow("plus sign") << u"+7"_s << 7.0;
        QTest::newRow("two signs") << u"+-7"_s << 0.0;
        QTest::newRow("fraction only") << u".5"_s << 0.5;
        QTest::newRow("trailing point") << u"5."_s << 5.0;
        QTest::newRow("fraction before text") << u"123.456第一集"_s << 123.456;
        QTest::newRow("second point ends it") << u"123..456"_s << 123.0;
        QTest::newRow("exponent") << u"1e3"_s << 1000.0;
        // D marks an exponent as E does, and the blank before its sign is skipped: 25 times 10 to
        // the -1 is 2.5.
        QTest::newRow("exponent D with sign and blanks") << u"25D -1"_s << 2.5;
        // An exponent without digits is dropped whole, sign included, and the 2 read before it
        // stands.
        QTest::newRow("exponent letter without digits") << u"2e+x"_s << 2.0;
        QTest::newRow("hexadecimal") << u"&H1Fz"_s << 31.0;
        // The blank is skipped and 8 is no octal digit, so the read ends after 17: 1 * 8 + 7 = 15.
        QTest::newRow("octal, lower case") << u"&o17 8"_s << 15.0;
        QTest::newRow("ampersand alone") << u"&x1"_s << 0.0;
        QTest::newRow("no group separator") << u"1,000"_s << 1.0;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("letters first") << u"第5集"_s << 0.0;
        QTest::newRow("sign only") << u"-"_s << 0.0;
        QTest::newRow("point only") << u"."_s << 0.0;
        QTest::newRow("full-width digits are no digits") << u"１２"_s << 0.0;
        QTest::newRow("beyond 32767") << u"100000"_s << 100000.0;
        QTest::newRow("past the double range saturates") << u"1e999"_s << DBL_MAX;
        QTest::newRow("negative past the range") << u"-"_s + QString(400, u'9') << -DBL_MAX;
        // 300 hexadecimal digits fill 1200 bits, while a double ends just below 2 to the 1024.
        QTest::newRow("hexadecimal past the range") << u"&H"_s + QString(300, u'F') << DBL_MAX;
        // Rounding to 15 digits took this text slightly above DBL_MAX, so a plain conversion would
        // give infinity; saturation is what brings the largest double back.
        QTest::newRow("key text of the largest double") << u"1.79769313486232E+308"_s << DBL_MAX;
        QTest::newRow("below the smallest double") << u"1e-999"_s << 0.0;
    }
    void readLeadingNumber() {
        QFETCH(QString, text);
        QFETCH(double, value);
        // QCOMPARE lets doubles differ by about one part in 10^12, but a row expecting 0.0 accepts
        // only zero, and infinity does not pass for DBL_MAX.
        QCOMPARE(ReadLeadingNumber(text), value);
    }

    // Whole numbers for counts and positions: cut toward zero, held at the ends of int.
    void readLeadingInt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << QStringLiteral("42") << 42;
        QTest::newRow("fraction cut") << QStringLiteral("-2.9") << -2;
        // Converting a double outside the range of int is undefined in C++, so the limit has to be
        // applied before the cast.
        QTest::newRow("past the top")
            << QStringLiteral("99999999999999999999") << std::numeric_limits<int>::max();
        QTest::newRow("past the bottom") << QStringLiteral("-1e300") << std::numeric_limits<int>::min();
        QTest::newRow("no number") << QStringLiteral("x") << 0;
    }
    void readLeadingInt() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(ReadLeadingInt(text), value);
    }

    // The digit run a sort key or the zero padding takes: the n-th, else the last, whole.
    void nthDigitRun_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("n");
        QTest::addColumn<QString>("run"); // the run's digits; empty when none
        // Index of the run's first character, counted from 0. It is 0 when there is no run too, so
        // only the length tells that from a run at the start.
        QTest::addColumn<qsizetype>("from");
        QTest::newRow("first") << u"a12b345c6"_s << qsizetype(1) << u"12"_s << qsizetype(1);
        QTest::newRow("second") << u"a12b345c6"_s << qsizetype(2) << u"345"_s << qsizetype(4);
        QTest::newRow("exactly the last") << u"a12b345c6"_s << qsizetype(3) << u"6"_s << qsizetype(8);
        QTest::newRow("fewer runs: the last") << u"a12b345c6"_s << qsizetype(4) << u"6"_s << qsizetype(8);
        // The count has to stop at the end of the text, and arithmetic such as n + 1 would
        // overflow here.
        QTest::newRow("the largest n")
            << u"a12b345c6"_s << std::numeric_limits<qsizetype>::max() << u"6"_s << qsizetype(8);
        QTest::newRow("n below 1 is the first") << u"7x8"_s << qsizetype(0) << u"7"_s << qsizetype(0);
        QTest::newRow("negative n is the first") << u"7x8"_s << qsizetype(-5) << u"7"_s << qsizetype(0);
        QTest::newRow("whole text, leading zeros kept")
            << u"0042"_s << qsizetype(2) << u"0042"_s << qsizetype(0);
        QTest::newRow("run at the end") << u"第12集"_s << qsizetype(1) << u"12"_s << qsizetype(1);
        // QChar::isDigit accepts full-width digits, so the run must be found by testing for 0 to 9
        // only.
        QTest::newRow("full-width digits are no digits")
            << u"１２x3"_s << qsizetype(1) << u"3"_s << qsizetype(3);
        QTest::newRow("sign and point split runs") << u"-1.5"_s << qsizetype(2) << u"5"_s << qsizetype(3);
        QTest::newRow("no digit") << u"abc"_s << qsizetype(1) << QString() << qsizetype(0);
        QTest::newRow("empty") << QString() << qsizetype(3) << QString() << qsizetype(0);
    }
    void nthDigitRun() {
        QFETCH(QString, text);
        QFETCH(qsizetype, n);
        QFETCH(QString, run);
        QFETCH(qsizetype, from);
        const DigitRun found = NthDigitRun(text, n);
        QCOMPARE(found.from, from);
        // Compared before the text is cut out, because mid() stops at the end of the text and
        // would hide a length that is too long.
        QCOMPARE(found.length, run.size());
        QCOMPARE(text.mid(found.from, found.length), run);
    }

    void numberToKeyText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << u"0"_s;
        QTest::newRow("integer") << 1234.0 << u"1234"_s;
        QTest::newRow("negative fraction") << -3.5 << u"-3.5"_s;
        QTest::newRow("15 significant digits") << 123456789012345.0 << u"123456789012345"_s;
        // The sum is stored as about 0.30000000000000004; the stray digit lies past the 15th and
        // the zeros left by rounding are dropped.
        QTest::newRow("rounded to 15 digits") << 0.1 + 0.2 << u"0.3"_s;
        QTest::newRow("exponent from 1E+15") << 1e15 << u"1E+15"_s;
        // The form must be chosen after rounding: the value is below 1E+15, but its 15-digit
        // rounding is not.
        QTest::newRow("rounding reaches the next power") << 999999999999999.9 << u"1E+15"_s;
        QTest::newRow("small fixed") << 0.0001 << u"0.0001"_s;
        // Fixed notation ends at 0.0001; below that the exponent is written with at least two
        // digits.
        QTest::newRow("small exponent") << 0.000015 << u"1.5E-05"_s;
        QTest::newRow("largest double") << DBL_MAX << u"1.79769313486232E+308"_s;
        QTest::newRow("infinity saturates") << -HUGE_VAL << u"-1.79769313486232E+308"_s;
    }
    void numberToKeyText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberToKeyText(value), text);
    }

    // Reading the key text back gives the value rounded to 15 significant digits.
    void keyTextReadsBack_data() {
        QTest::addColumn<double>("value");
        QTest::newRow("fraction") << 123.456;
        // The last two digits are lost: the text is 1.23456789012346E+16.
        QTest::newRow("17 digits") << 12345678901234567.0;
        QTest::newRow("negative tiny") << -2.5e-300;
        QTest::newRow("large") << 6.02214076e23;
    }
    void keyTextReadsBack() {
        QFETCH(double, value);
        QCOMPARE(ReadLeadingNumber(NumberToKeyText(value)), QByteArray::number(value, 'g', 15).toDouble());
    }

    // Currency and decimals are whole numbers of a fixed scale, written exactly.
    void scaledIntegerText_data() {
        QTest::addColumn<bool>("negative");
        // Passed as text because C++ has no literal for a 128-bit integer; the test slot builds
        // the value.
        QTest::addColumn<QByteArray>("magnitude"); // decimal digits
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << false << "0"_ba << 4 << u"0"_s;
        QTest::newRow("negative zero") << true << "0"_ba << 2 << u"0"_s;
        QTest::newRow("whole, scale 0") << false << "1234"_ba << 0 << u"1234"_s;
        QTest::newRow("trailing zeros dropped") << false << "125000"_ba << 4 << u"12.5"_s;
        QTest::newRow("every decimal zero") << true << "30000"_ba << 4 << u"-3"_s;
        // Zeros are filled in up to the scale: 5 over 10^4 has four decimals, three of them zero.
        QTest::newRow("zeros after the point") << true << "5"_ba << 4 << u"-0.0005"_s;
        QTest::newRow("largest 96-bit decimal, 28 places")
            << false << "79228162514264337593543950335"_ba << 28 << u"7.9228162514264337593543950335"_s;
        QTest::newRow("largest 128-bit magnitude") << true << "340282366920938463463374607431768211455"_ba
                                                   << 38 << u"-3.40282366920938463463374607431768211455"_s;
    }
    void scaledIntegerText() {
        QFETCH(bool, negative);
        QFETCH(QByteArray, magnitude);
        QFETCH(int, scale);
        QFETCH(QString, text);
        unsigned __int128 value = 0;
        // Builds the value from the left, so "125" goes 1, 12, 125. Unsigned overflow wraps
        // silently, so a row must not exceed 2^128 - 1, the largest one above.
        for (char digit : magnitude)
            value = value * 10 + unsigned(digit - '0');
        QCOMPARE(ScaledIntegerText(negative, value, scale), text);
    }

    // A signed count: its sign, and the one count whose magnitude has no positive counterpart.
    void scaledSignedText_data() {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("text");
        QTest::newRow("currency") << qint64(-12345678) << 4 << u"-1234.5678"_s;
        // Negating this value overflows qint64, so the magnitude 9223372036854775808 has to be
        // formed as unsigned.
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << 4 << u"-922337203685477.5808"_s;
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << 4 << u"922337203685477.5807"_s;
    }
    void scaledSignedText() {
        QFETCH(qint64, value);
        QFETCH(int, scale);
        QFETCH(QString, text);
        QCOMPARE(ScaledIntegerText(value, scale), text);
    }
};

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
