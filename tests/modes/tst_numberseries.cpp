// The rules of the number tab: the new name of a numbered row, the preview serials, the step
// maximum, the zero-padding of one digit run and the count of numbered text files.

#include "modes/number_series/numberseries.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks five free functions of the number series mode against tables of inputs and expected
// results. Tests come as pairs of slots: the one ending in _data declares typed columns and adds
// rows, and Qt Test then runs its partner once per row, which fetches the columns by name and
// compares the result of one call. The declared metatypes name the enum types that travel through
// those columns. The test object holds no state, so a row depends on nothing but its own values.
Q_DECLARE_METATYPE(NumberNaming)
Q_DECLARE_METATYPE(SerialPlace)
Q_DECLARE_METATYPE(SeriesOrder)

class TstNumberSeries : public QObject {
    Q_OBJECT
private slots:
    void numberName_data();
    void numberName();
    void previewSerial_data();
    void previewSerial();
    void stepMaximum_data();
    void stepMaximum();
    void paddedName_data();
    void paddedName();
    void textFileCount_data();
    void textFileCount();
};

// Values in a row must follow the order and the exact types of the columns, which is why plain
// integers are wrapped in qint64 here and in the tables below.
void TstNumberSeries::numberName_data() {
    QTest::addColumn<NumberNaming>("naming");
    QTest::addColumn<SerialPlace>("place");
    QTest::addColumn<QString>("nameText");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<qint64>("serial");
    QTest::addColumn<QString>("expected");

    const auto base = NumberNaming::BaseName;
    const auto kept = NumberNaming::KeptName;
    const auto last = SerialPlace::Last;
    const auto first = SerialPlace::First;
    QTest::newRow("base, serial first")
        << base << first << u"Trip"_s << 3 << u"_"_s << qint64(7) << u"007_Trip"_s;
    QTest::newRow("base, serial last")
        << base << last << u"Trip"_s << 3 << u"_"_s << qint64(7) << u"Trip_007"_s;
    // With the old name kept, the text is a prefix that stays in front even of a leading serial:
    // Trip + 007 + _ + IMG01.
    QTest::newRow("kept, serial first")
        << kept << first << u"Trip"_s << 3 << u"_"_s << qint64(7) << u"Trip007_IMG01"_s;
    QTest::newRow("kept, serial last")
        << kept << last << u"Trip"_s << 3 << u"_"_s << qint64(7) << u"TripIMG01_007"_s;
    // As a prefix, the placeholder counts as no text at all, so the result starts with the old
    // name.
    QTest::newRow("kept, prefix placeholder")
        << kept << last << PrefixPlaceholder << 3 << u"_"_s << qint64(7) << u"IMG01_007"_s;
    // A single blank is real input and must not be trimmed away or taken for an empty prefix.
    QTest::newRow("kept, one blank is a prefix")
        << kept << last << u" "_s << 0 << u"_"_s << qint64(7) << u" IMG01_7"_s;
    // The same kind of hint text is not special for a base name: it is used literally, followed by
    // _1.
    QTest::newRow("base placeholder is a base name")
        << base << last << BaseNamePlaceholder << 0 << u"_"_s << qint64(1) << BaseNamePlaceholder + u"_1"_s;
    QTest::newRow("natural width") << base << last << u"T"_s << 0 << u"_"_s << qint64(1234) << u"T_1234"_s;
    // The width is a minimum. Four digits at width 2 come out whole, since cutting them would give
    // different files the same serial.
    QTest::newRow("width exceeded, never cut")
        << base << last << u"T"_s << 2 << u"_"_s << qint64(1234) << u"T_1234"_s;
    QTest::newRow("negative, natural")
        << kept << last << PrefixPlaceholder << 0 << u"_"_s << qint64(-3) << u"IMG01_-3"_s;
    // The width counts digits without the sign: -7 at width 3 becomes -007, not -07 or 00-7.
    QTest::newRow("negative, sign before zeros")
        << base << last << u"T"_s << 3 << u"_"_s << qint64(-7) << u"T_-007"_s;
    QTest::newRow("empty separator") << base << first << u"T"_s << 0 << QString() << qint64(5) << u"5T"_s;
    QTest::newRow("long separator") << kept << last << PrefixPlaceholder << 0 << u"-★-"_s << qint64(2)
                                    << u"IMG01-★-2"_s;
    // 4294967296 is 2 to the 32nd and has ten digits, so width 12 adds two zeros; a 32-bit serial
    // would wrap to 0.
    QTest::newRow("beyond 32 bits") << base << last << u"T"_s << 12 << u"_"_s << qint64(4294967296)
                                    << u"T_004294967296"_s;
}

void TstNumberSeries::numberName() {
    QFETCH(NumberNaming, naming);
    QFETCH(SerialPlace, place);
    QFETCH(QString, nameText);
    QFETCH(int, width);
    QFETCH(QString, separator);
    QFETCH(qint64, serial);
    QFETCH(QString, expected);
    QCOMPARE(ComputeNumberName(u"IMG01"_s, {naming, nameText, place, width, separator}, serial), expected);
}

void TstNumberSeries::previewSerial_data() {
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("step");
    QTest::addColumn<int>("row");
    QTest::addColumn<SeriesOrder>("order");
    QTest::addColumn<qint64>("expected");
    // The serial is the start plus or minus (row - 1) steps, rows counting from 1: row 5 gives 1 +
    // 4 * 2 = 9, and descending row 4 gives 3 - 3 * 2 = -3.
    QTest::newRow("row 1 is the start") << qint64(5) << qint64(3) << 1 << SeriesOrder::Ascending << qint64(5);
    QTest::newRow("row 5, step 2") << qint64(1) << qint64(2) << 5 << SeriesOrder::Ascending << qint64(9);
    QTest::newRow("descending row 4") << qint64(3) << qint64(2) << 4 << SeriesOrder::Descending << qint64(-3);
    // Start plus 99999 steps of the same size makes 100000 times the ceiling, which needs 64-bit
    // arithmetic throughout.
    QTest::newRow("no 32-bit overflow")
        << SeriesCeiling << SeriesCeiling << 100000 << SeriesOrder::Ascending << SeriesCeiling * 100000;
}

void TstNumberSeries::previewSerial() {
    QFETCH(qint64, start);
    QFETCH(qint64, step);
    QFETCH(int, row);
    QFETCH(SeriesOrder, order);
    QFETCH(qint64, expected);
    QCOMPARE(NumberSeriesPreviewSerial(start, step, row, order), expected);
}

void TstNumberSeries::stepMaximum_data() {
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<SeriesOrder>("order");
    QTest::addColumn<qint64>("expected");
    // A count of 0 must not reach the division; the ceiling itself is the answer.
    QTest::newRow("no file") << qint64(1) << qint64(0) << SeriesOrder::Ascending << SeriesCeiling;
    QTest::newRow("ascending") << qint64(1) << qint64(10) << SeriesOrder::Ascending
                               << (SeriesCeiling - 1) / 10;
    // Descending, the room is the start itself: 25 / 10 rounds down to 2, as ten steps of 3 would
    // pass below zero.
    QTest::newRow("descending") << qint64(25) << qint64(10) << SeriesOrder::Descending << qint64(2);
    QTest::newRow("100,000 files") << qint64(0) << qint64(100000) << SeriesOrder::Ascending << qint64(21474);
}

void TstNumberSeries::stepMaximum() {
    QFETCH(qint64, start);
    QFETCH(qint64, count);
    QFETCH(SeriesOrder, order);
    QFETCH(qint64, expected);
    QCOMPARE(SeriesStepMaximum(start, count, order), expected);
}

void TstNumberSeries::paddedName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("n");
    QTest::addColumn<qint64>("width");
    QTest::addColumn<QString>("zero");
    QTest::addColumn<QString>("expected");
    const QString z = u"400"_s;
    QTest::newRow("single run") << u"1"_s << qint64(1) << qint64(4) << z << u"0001"_s;
    QTest::newRow("second run") << u"123-45"_s << qint64(2) << qint64(4) << z << u"123-0045"_s;
    QTest::newRow("first run") << u"123-45"_s << qint64(1) << qint64(4) << z << u"0123-45"_s;
    // A run number outside the name is clamped: 9 picks the third and last run here, and 0 in the
    // next row picks the first.
    QTest::newRow("n past the last run") << u"a7b12c3"_s << qint64(9) << qint64(4) << z << u"a7b12c0003"_s;
    QTest::newRow("n below 1 is the first") << u"a7b12"_s << qint64(0) << qint64(2) << z << u"a07b12"_s;
    // A run of nothing but zeros is replaced by the given text as it stands; the width of 4 does
    // not pad 400.
    QTest::newRow("zero run replaced") << u"123-0"_s << qint64(2) << qint64(4) << z << u"123-400"_s;
    QTest::newRow("zero run at the start") << u"00y"_s << qint64(1) << qint64(3) << z << u"400y"_s;
    QTest::newRow("zero run deleted") << u"x00y"_s << qint64(1) << qint64(3) << QString() << u"xy"_s;
    // Leading zeros are dropped before padding, so a run can also get shorter: 0007 becomes 7,
    // then 007.
    QTest::newRow("surplus zeros") << u"0007"_s << qint64(1) << qint64(3) << z << u"007"_s;
    QTest::newRow("longer than the width") << u"12345"_s << qint64(1) << qint64(3) << z << u"12345"_s;
    // The run is found by its position, not by searching for its digits, or the first 5 would be
    // changed instead.
    QTest::newRow("same digits earlier") << u"5a5"_s << qint64(2) << qint64(3) << z << u"5a005"_s;
    QTest::newRow("no digits") << u"abc"_s << qint64(1) << qint64(3) << z << u"abc"_s;
    QTest::newRow("full-width digits only") << u"ab１２"_s << qint64(1) << qint64(3) << z << u"ab１２"_s;
    // Full-width digits neither count as a run nor extend one, so the ASCII 2 between them is
    // padded alone.
    QTest::newRow("full-width digits between") << u"１2３"_s << qint64(1) << qint64(3) << z << u"１002３"_s;
    // The 24 digits after the zeros exceed 64 bits, so the run has to be handled as text. Width 26
    // leaves two of the three zeros.
    QTest::newRow("24 digits") << u"v000123456789012345678901234x"_s << qint64(1) << qint64(26) << z
                               << u"v00123456789012345678901234x"_s;
    QTest::newRow("24 zeros") << u"v000000000000000000000000"_s << qint64(1) << qint64(3) << z << u"v400"_s;
}

void TstNumberSeries::paddedName() {
    QFETCH(QString, name);
    QFETCH(qint64, n);
    QFETCH(qint64, width);
    QFETCH(QString, zero);
    QFETCH(QString, expected);
    QCOMPARE(ComputePaddedName(name, n, width, zero), expected);
}

void TstNumberSeries::textFileCount_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("leading zeros") << u"007"_s << u"7"_s;
    // Zero and empty input both fall back to 100.
    QTest::newRow("zero") << u"0"_s << u"100"_s;
    QTest::newRow("empty") << QString() << u"100"_s;
    // A count that is too large drops to 32700, not to the limit of 32767, which is itself still
    // accepted.
    QTest::newRow("above 32767") << u"99999"_s << u"32700"_s;
    QTest::newRow("32767 stays") << u"32767"_s << u"32767"_s;
}

void TstNumberSeries::textFileCount() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(CorrectedTextFileCount(text), expected);
}

// The functions under test need no application object, so the main function creates none.
QTEST_APPLESS_MAIN(TstNumberSeries)
#include "tst_numberseries.moc"
