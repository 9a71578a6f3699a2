// The natural sort's key of a name under each position mode, and the stable order by key values.
#include "listedit/sortkeys.h"

#include <QtTest>

#include <algorithm>

using namespace Qt::StringLiterals;

// Lets QVariant hold the enum, which is how addColumn stores a table cell and QFETCH reads it
// back.
Q_DECLARE_METATYPE(SortPosition)

namespace {

// The order and the moved flag of the stable bubble sort that compares key values at every step.
SortOrder bubbleSorted(const QStringList& keys, const std::vector<double>& values) {
    // Starts from the identity order. The rows are indexes into keys and values, so both inputs
    // stay where they are and swaps touch order.rows alone.
    SortOrder order;
    for (qsizetype i = 0; i < keys.size(); ++i)
        order.rows.push_back(i);
    // After pass i the i largest values sit in their final places at the end, so the inner loop
    // can stop at n - i. With no keys or one key no pass runs and the moved flag keeps its initial
    // value.
    const qsizetype n = keys.size();
    for (qsizetype i = 1; i <= n - 1; ++i)
        for (qsizetype j = 0; j < n - i; ++j)
            if (values[size_t(order.rows[size_t(j + 1)])] < values[size_t(order.rows[size_t(j)])]) {
                // Reached on a strictly smaller right neighbour, so equal values are not swapped
                // and the order stays stable: values 2, 1, 2 give rows 1, 0, 2. One swap is enough
                // to set the flag for good.
                std::swap(order.rows[size_t(j)], order.rows[size_t(j + 1)]);
                order.moved = true;
            }
    return order;
}

} // namespace

// Checks the two halves of the natural sort apart: ExtractSortKey turns a name into a key text,
// and SortRowsByKey orders such texts by numeric value. The second half is also held against the
// plain bubble sort above, which serves as the reference for stability and for the moved flag.
class TestSortKeys : public QObject {
    Q_OBJECT

private slots:
    // The order of the addColumn calls must match the order of the << values in the rows below,
    // since QtTest pairs them by place and checks their types.
    void extractSortKey_data() {
        QTest::addColumn<SortPosition>("position");
        QTest::addColumn<bool>("option");   // ChSpaceDot, ChLen or ChPostAndNo, as the mode reads it
        QTest::addColumn<double>("number"); // LLen (End) or LStart (Middle)
        QTest::addColumn<double>("group");  // LNo
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("tokenCount");
        using P = SortPosition;
        // With the option on, a number is read from the very start of the name and blanks inside
        // it are skipped, so "12 34abc" gives 1234. A letter in front ends the reading at once and
        // gives 0.
        QTest::newRow("head number with blanks")
            << P::Head << true << 0.0 << 1.0 << QString() << u"12 34abc"_s << u"1234"_s << 1;
        QTest::newRow("head number, letter first")
            << P::Head << true << 0.0 << 1.0 << QString() << u"a12"_s << u"0"_s << 1;
        QTest::newRow("head number, minus sign")
            << P::Head << true << 0.0 << 1.0 << QString() << u"-3x"_s << u"-3"_s << 1;
        QTest::newRow("head, first digit run")
            << P::Head << false << 0.0 << 1.0 << QString() << u"a12b3"_s << u"12"_s << 1;
        // A digit run is copied as text, so its zeros stay: "x007" gives "007". With the option
        // on, the key is a converted number instead, as in the next row, where "012" becomes "12".
        QTest::newRow("head, runs copied unchanged")
            << P::Head << false << 0.0 << 1.0 << QString() << u"x007"_s << u"007"_s << 1;
        QTest::newRow("end, last 3 characters")
            << P::End << true << 3.0 << 1.0 << QString() << u"abc012"_s << u"12"_s << 1;
        QTest::newRow("end, name shorter than 3")
            << P::End << true << 3.0 << 1.0 << QString() << u"12"_s << u"12"_s << 1;
        // The last 3 characters are read as one number from their first character. In "x12" that
        // is a letter, so the key is 0 and not 12.
        QTest::newRow("end, letter in the last 3")
            << P::End << true << 3.0 << 1.0 << QString() << u"x12"_s << u"0"_s << 1;
        QTest::newRow("end, underscore in the last 3")
            << P::End << true << 3.0 << 1.0 << QString() << u"ab_12"_s << u"0"_s << 1;
        QTest::newRow("end, last digit run")
            << P::End << false << 0.0 << 1.0 << QString() << u"第12集45"_s << u"45"_s << 1;
        // Positions count from 1: from position 3 of "a1b2c3d4" the text is "b2c3d4", whose second
        // digit run is 3. A group past the three runs falls back to the last one, 4.
        QTest::newRow("middle, start 3 group 2")
            << P::Middle << true << 3.0 << 2.0 << QString() << u"a1b2c3d4"_s << u"3"_s << 1;
        QTest::newRow("middle, group past the runs")
            << P::Middle << true << 3.0 << 5.0 << QString() << u"a1b2c3d4"_s << u"4"_s << 1;
        QTest::newRow("middle, start past the end")
            << P::Middle << true << 9.0 << 1.0 << QString() << u"a1b2c3d4"_s << u"0"_s << 1;
        // With the option off the start still counts but the group does not: the first run of
        // "b2c3d4" is 2, although group 2 is asked for.
        QTest::newRow("middle unticked, first run from start")
            << P::Middle << false << 3.0 << 2.0 << QString() << u"a1b2c3d4"_s << u"2"_s << 1;
        QTest::newRow("first run") << P::First << false << 0.0 << 1.0 << QString() << u"第12集45"_s << u"12"_s
                                   << 1;
        QTest::newRow("last run") << P::Last << false << 0.0 << 1.0 << QString() << u"第12集45"_s << u"45"_s
                                  << 1;
        QTest::newRow("no digit run")
            << P::Last << false << 0.0 << 1.0 << QString() << u"第五集"_s << u"0"_s << 1;
        // These are digits to Unicode, and QChar::isDigit would accept them, so the scan has to
        // test for ASCII 0 to 9.
        QTest::newRow("full-width digits are no digits")
            << P::First << false << 0.0 << 1.0 << QString() << u"１２"_s << u"0"_s << 1;
        QTest::newRow("before token")
            << P::BeforeToken << false << 0.0 << 1.0 << u"_"_s << u"ab12x34_cd56"_s << u"12"_s << 1;
        // The search covers just the text before the token, "ab12x34", so group 2 is 34 and the 56
        // after the token is out of reach.
        QTest::newRow("before token, group 2")
            << P::BeforeToken << false << 0.0 << 2.0 << u"_"_s << u"ab12x34_cd56"_s << u"34"_s << 1;
        // A key of 0 alone cannot tell a missing token from a name without digits; the token count
        // of 0 does.
        QTest::newRow("before token, no token")
            << P::BeforeToken << false << 0.0 << 1.0 << u"_"_s << u"ab12"_s << u"0"_s << 0;
        QTest::newRow("before token, twice: first one")
            << P::BeforeToken << false << 0.0 << 1.0 << u"_"_s << u"a1_b2_c3"_s << u"1"_s << 2;
        // An empty token counts as found once, at the very start of the name. Nothing lies before
        // it, which gives 0, while the mode that reads after the token sees the whole name.
        QTest::newRow("before empty token")
            << P::BeforeToken << false << 0.0 << 1.0 << QString() << u"ab12"_s << u"0"_s << 1;
        QTest::newRow("after token") << P::AfterToken << false << 0.0 << 1.0 << u"_"_s << u"ab12_cd34ef56"_s
                                     << u"34"_s << 1;
        QTest::newRow("after token, number with blanks")
            << P::AfterToken << true << 0.0 << 1.0 << u"_"_s << u"ab_ 3 4cd"_s << u"34"_s << 1;
        QTest::newRow("after token, number: letter first")
            << P::AfterToken << true << 0.0 << 1.0 << u"_"_s << u"ab_cd34"_s << u"0"_s << 1;
        // Matches do not overlap: "aa" is found once in "aaa5", and the search for digits goes on
        // in "a5".
        QTest::newRow("after token, overlapping counted once")
            << P::AfterToken << false << 0.0 << 1.0 << u"aa"_s << u"aaa5"_s << u"5"_s << 1;
        QTest::newRow("after empty token reads the whole name")
            << P::AfterToken << true << 0.0 << 1.0 << QString() << u"7z"_s << u"7"_s << 1;
        QTest::newRow("after token, case-sensitive")
            << P::AfterToken << false << 0.0 << 1.0 << u"X"_s << u"x1"_s << u"0"_s << 0;
    }
    void extractSortKey() {
        QFETCH(SortPosition, position);
        QFETCH(bool, option);
        QFETCH(double, number);
        QFETCH(double, group);
        QFETCH(QString, token);
        QFETCH(QString, name);
        SortKeySettings s;
        // One table value feeds all three flags, because the mode under test picks out the one it
        // reads.
        s.position = position;
        s.spaceDot = option;
        s.fixedLength = option;
        s.startAndGroup = option;
        s.length = number;
        // Modes other than Middle get 1 here, so that the number meant as a length is not also
        // taken as a start.
        s.start = position == SortPosition::Middle ? number : 1;
        s.group = group;
        s.token = token;
        const SortKey key = ExtractSortKey(name, s);
        QTEST(key.key, "key");
        // QTEST needs the exact type of the column, hence the cast to int.
        QTEST(int(key.tokenCount), "tokenCount");
    }

    void sortRowsByKey_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<qsizetype>>("rows");
        QTest::addColumn<bool>("moved");
        QTest::newRow("one row") << QStringList{u"5"_s} << QList<qsizetype>{0} << false;
        QTest::newRow("already in order")
            << QStringList{u"0"_s, u"1"_s, u"1"_s, u"2"_s} << QList<qsizetype>{0, 1, 2, 3} << false;
        // The values are 10, 7 and 2, so the rows come out as 2, 1, 0. A text comparison would
        // give 1, 0, 2.
        QTest::newRow("by value, not as text")
            << QStringList{u"10"_s, u"007"_s, u"2"_s} << QList<qsizetype>{2, 1, 0} << true;
        QTest::newRow("no number first, in old order, after negatives")
            << QStringList{u"3"_s, u"0"_s, u"-1"_s, u"0"_s} << QList<qsizetype>{2, 1, 3, 0} << true;
        // "2" ties with "02", and "1" with "1.0". Equal values keep their row order, so the result
        // is 1, 3 and then 0, 2.
        QTest::newRow("equal keys keep their order")
            << QStringList{u"2"_s, u"1"_s, u"02"_s, u"1.0"_s} << QList<qsizetype>{1, 3, 0, 2} << true;
        // Above 2^53 a double cannot hold odd integers, and the key ending in 567 would round to
        // the one ending in 568. The two would then tie and stay in the order 0, 1, so digit runs
        // need an exact comparison.
        QTest::newRow("long runs compare exactly")
            << QStringList{u"12345678901234568"_s, u"12345678901234567"_s, u"1"_s}
            << QList<qsizetype>{2, 1, 0} << true;
        // Doubles of this size are 4 apart, so all three keys would round to the one ending in 292
        // and nothing would move.
        QTest::newRow("timestamps past 2^53")
            << QStringList{u"20230000000000293"_s, u"20230000000000291"_s, u"20230000000000292"_s}
            << QList<qsizetype>{1, 2, 0} << true;
        // Zeros in front must be dropped before lengths are compared. Rows 0 and 2 are both 12 and
        // tie, and "000" is 0.
        QTest::newRow("leading zeros of long runs")
            << QStringList{u"000000000000000000000012"_s, u"11"_s, u"0012"_s, u"000"_s}
            << QList<qsizetype>{3, 1, 0, 2} << true;
        QTest::newRow("longer run is larger")
            << QStringList{u"100000000000000000000"_s, u"99999999999999999999"_s} << QList<qsizetype>{1, 0}
            << true;
        // As doubles all three would be infinite and tie. By digits, row 2 is one less than row 0,
        // which is one less than row 1.
        QTest::newRow("far past a double's range")
            << QStringList{QString(400, u'9'), u"1"_s + QString(400, u'0'), QString(399, u'9') + u'8'}
            << QList<qsizetype>{2, 0, 1} << true;
        // A digit run has to be ordered exactly against a key in number form too: converted to
        // double, rows 0, 1 and 3 would all be 1E+16.
        QTest::newRow("runs against number keys")
            << QStringList{u"10000000000000001"_s, u"1E+16"_s, u"-2.5"_s, u"9999999999999999"_s}
            << QList<qsizetype>{2, 3, 1, 0} << true;
        // Both large keys lie beyond the largest double, about 1.7976931348623157E+308, so they
        // count as equal and keep their order behind 5.
        QTest::newRow("saturated keys tie") << QStringList{u"1E+999"_s, u"1.79769313486232E+308"_s, u"5"_s}
                                            << QList<qsizetype>{2, 0, 1} << true;
    }
    void sortRowsByKey() {
        QFETCH(QStringList, keys);
        QFETCH(QList<qsizetype>, rows);
        const SortOrder order = SortRowsByKey(keys);
        QCOMPARE(QList<qsizetype>(order.rows.begin(), order.rows.end()), rows);
        QTEST(order.moved, "moved");
    }

    // Far past 32,767 rows, with many equal keys: the order and the moved flag are the bubble sort's.
    void sameAsBubbleSort() {
        QStringList keys;
        std::vector<double> values;
        // A fixed seed and the defined wrap-around of quint32 give the same keys on each run. With
        // 500 possible values in 40,000 rows, a value recurs about 80 times, which puts stability
        // to the test.
        quint32 x = 12345;
        for (int i = 0; i < 40000; ++i) {
            x = x * 1103515245 + 12345;
            keys << QString::number((x >> 16) % 500);
            values.push_back(double((x >> 16) % 500));
        }
        const SortOrder fast = SortRowsByKey(keys);
        QVERIFY(fast.moved);
        // Ties are broken by row number, so this one check covers both the order by value and the
        // stability.
        QVERIFY(std::is_sorted(fast.rows.begin(), fast.rows.end(), [&](qsizetype a, qsizetype b) {
            return values[size_t(a)] < values[size_t(b)] || (values[size_t(a)] == values[size_t(b)] && a < b);
        }));
        // The reference is quadratic: 300 rows take 44,850 comparisons, 40,000 would take about
        // 800 million. The values vector may stay longer than the keys, as just its first 300
        // entries are read.
        const QStringList few = keys.mid(0, 300);
        const SortOrder bubble = bubbleSorted(few, values);
        const SortOrder small = SortRowsByKey(few);
        QCOMPARE(small.rows, bubble.rows);
        QCOMPARE(small.moved, bubble.moved);
    }
};

// Runs under a QCoreApplication, without a GUI. The moc include after it is needed because a
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestSortKeys)
#include "tst_sortkeys.moc"
