// The names a worksheet range gives the spreadsheet import: both layouts, joined cells, the start
// and continuation tests, the cap at the number of listed files.

#include "sources/sheetwalk.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks the reading of names from a worksheet range, and the lettering of columns, against tables
// of cases. Each row of a _data slot is one run of the slot it is named after, which fetches the
// columns by name. For the names, cells and range arrive as packed text; the test builds a
// workbook in memory from them, calls ReadSheetNames once and compares first whether a range was
// found, then the list itself.
class TestSheetWalk : public QObject {
    Q_OBJECT
private slots:
    void names_data() {
        QTest::addColumn<QStringList>("cells"); // "sheet|row|column|text"
        QTest::addColumn<QString>("range");     // "sheet|row|column|c or r|cells per name"
        QTest::addColumn<int>("maxNames");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("names");

        const QStringList a2to6{u"S|2|1|a2"_s, u"S|3|1|a3"_s, u"S|4|1|a4"_s, u"S|5|1|a5"_s, u"S|6|1|a6"_s};
        // The limit of 8 is above the five names, so it is the empty rows 7 and 8 that end the
        // list.
        QTest::newRow("down to two empty cells") << a2to6 << u"S|2|1|c|1"_s << 8 << true
                                                 << QStringList{u"a2"_s, u"a3"_s, u"a4"_s, u"a5"_s, u"a6"_s};
        QTest::newRow("one empty cell inside")
            << QStringList{u"S|2|1|a2"_s, u"S|4|1|a4"_s, u"S|5|1|a5"_s} << u"S|2|1|c|1"_s << 8 << true
            << QStringList{u"a2"_s, QString(), u"a4"_s, u"a5"_s};
        // Row 3 alone is empty and keeps its place as an empty name, so later names stay aligned
        // with their files. Rows 5 and 6 are both empty, so a4 ends the list and a7 is not
        // reached.
        QTest::newRow("last name before a gap kept")
            << QStringList{u"S|2|1|a2"_s, u"S|4|1|a4"_s, u"S|7|1|a7"_s} << u"S|2|1|c|1"_s << 8 << true
            << QStringList{u"a2"_s, QString(), u"a4"_s};
        QTest::newRow("one-name sheet")
            << QStringList{u"S|2|1|x"_s} << u"S|2|1|c|1"_s << 8 << true << QStringList{u"x"_s};
        QTest::newRow("empty start, filled next")
            << QStringList{u"S|3|1|x"_s} << u"S|2|1|c|1"_s << 8 << true << QStringList{QString(), u"x"_s};
        // Rows 2 and 3 are both empty, so nothing is found although row 4 holds text; one filled
        // cell of the two is enough in the case above.
        QTest::newRow("start and next empty")
            << QStringList{u"S|4|1|x"_s} << u"S|2|1|c|1"_s << 8 << false << QStringList();
        QTest::newRow("other sheet than the data") << a2to6 << u"T|2|1|c|1"_s << 8 << false << QStringList();
        QTest::newRow("more data than files")
            << a2to6 << u"S|2|1|c|1"_s << 2 << true << QStringList{u"a2"_s, u"a3"_s};
        // Each name joins rows 1 and 2 of one column, then the next name is one column to the
        // right. A1 lies left of the start and stays out.
        QTest::newRow("by row, two cells a name")
            << QStringList{u"S|1|2|b1"_s, u"S|2|2|b2"_s, u"S|1|3|c1"_s, u"S|2|3|c2"_s, u"S|1|1|no"_s}
            << u"S|1|2|r|2"_s << 8 << true << QStringList{u"b1 b2"_s, u"c1 c2"_s};
        // Joining " a", the empty cell and "b " with single spaces gives " a  b "; trimming takes
        // the outer spaces and leaves the two inside.
        QTest::newRow("empty cell joined, ends trimmed")
            << QStringList{u"S|2|1| a"_s, u"S|2|3|b "_s} << u"S|2|1|c|3"_s << 8 << true
            << QStringList{u"a  b"_s};
        // By column the third start cell holding only spaces counts as empty; by row it does not.
        QTest::newRow("spaces third, by column")
            << QStringList{u"S|1|1|x"_s, u"S|3|1|  "_s} << u"S|1|1|c|1"_s << 8 << true << QStringList{u"x"_s};
        QTest::newRow("spaces third, by row") << QStringList{u"S|1|1|x"_s, u"S|1|3|  "_s} << u"S|1|1|r|1"_s
                                              << 8 << true << QStringList{u"x"_s, QString(), QString()};
        QTest::newRow("start outside the sheet") << a2to6 << u"S|0|1|c|1"_s << 8 << false << QStringList();
    }

    void names() {
        QFETCH(QStringList, cells);
        QFETCH(QString, range);
        QFETCH(int, maxNames);
        QFETCH(bool, found);
        QFETCH(QStringList, names);

        Workbook book;
        const int s = book.addSheet(u"S"_s);
        book.addSheet(u"T"_s);
        for (const QString& cell : cells) {
            const QStringList p = cell.split(u'|');
            // Cells are always put on sheet S, so T stays empty for the case that asks for it.
            QCOMPARE(p[0], u"S"_s);
            book.setCell(s, p[1].toInt(), p[2].toInt(), p[3]);
        }
        const QStringList r = range.split(u'|');
        const SheetRange where{r[0], r[1].toInt(), r[2].toInt(),
                               r[3] == u"c"_s ? SheetLayout::ByColumn : SheetLayout::ByRow, r[4].toInt()};
        const std::optional<QStringList> got = ReadSheetNames(book, where, maxNames);
        QCOMPARE(got.has_value(), found);
        // An absent result has no list to compare. A null and an empty QString compare equal, so
        // either passes for an empty name.
        if (got) QCOMPARE(*got, names);
    }

    void columnLetters_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("letters");
        // The letters have no zero digit, so the width grows after 26 and 702. XFD is 24*676 +
        // 6*26 + 4 = 16384.
        for (const auto& [c, l] : {std::pair{1, "A"},
                                   {26, "Z"},
                                   {27, "AA"},
                                   {52, "AZ"},
                                   {702, "ZZ"},
                                   {703, "AAA"},
                                   {16384, "XFD"}})
            QTest::newRow(l) << c << QString::fromLatin1(l);
    }

    void columnLetters() {
        QFETCH(int, column);
        QFETCH(QString, letters);
        QCOMPARE(SheetColumnLetters(column), letters);
    }
};

QTEST_MAIN(TestSheetWalk)
#include "tst_sheetwalk.moc"
