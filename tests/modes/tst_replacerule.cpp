// The replace rule: every occurrence, the first occurrence from a position, and position ranges.

#include "modes/add_delete_replace/replacerule.h"

#include <QTest>

namespace {
// Table marker for a row without an end position; rule() then leaves the end setting at its
// default instead of storing -1.
constexpr int NoEnd = -1;
}

// One table drives one test function: rule_data() lists the settings and the expected name, and
// rule() builds a ReplaceSettings from each row.
class TstReplaceRule : public QObject {
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
};

// Positions count from 1 and the end is inclusive, so 2 to 3 in "abcdef" means "bc". The values of
// a row must follow the column order below.
void TstReplaceRule::rule_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("all");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("expected");

    QTest::newRow("all") << "abcabc"
                         << "b"
                         << "X" << true << true << 1 << NoEnd << "aXcaXc";
    QTest::newRow("all, case-sensitive misses") << "abcabc"
                                                << "B"
                                                << "X" << true << true << 1 << NoEnd << "abcabc";
    QTest::newRow("all, ignoring case") << "abcabc"
                                        << "B"
                                        << "X" << true << false << 1 << NoEnd << "aXcaXc";
    // The search goes on behind the inserted text. Searching "aa" again would find "a" each time
    // and never finish.
    QTest::newRow("all, inserted text not searched again") << "ab"
                                                           << "a"
                                                           << "aa" << true << true << 1 << NoEnd << "aab";
    // The first match uses characters 1 and 2, leaving a single "a" that cannot match, hence "ba".
    QTest::newRow("all, no overlap") << "aaa"
                                     << "aa"
                                     << "b" << true << true << 1 << NoEnd << "ba";
    QTest::newRow("all to empty") << "aa"
                                  << "a"
                                  << "" << true << true << 1 << NoEnd << "";
    // An empty find text counts as no match, not as a match between the characters.
    QTest::newRow("all with empty find") << "abc"
                                         << ""
                                         << "X" << true << true << 1 << NoEnd << "abc";
    // Replacing all takes precedence over the positions. Had the range 2 to 3 been used, the
    // result would be "aXabc".
    QTest::newRow("all wins over an end") << "abcabc"
                                          << "b"
                                          << "X" << true << true << 2 << 3 << "aXcaXc";
    // The replacement is the four characters $1\0. They must come out unchanged, not be expanded
    // as group references.
    QTest::newRow("replacement is literal") << "a.b"
                                            << "."
                                            << "$1\\0" << true << false << 1 << NoEnd << "a$1\\0b";
    // As a pattern the dot would match each letter; as plain text it does not occur in the name.
    QTest::newRow("find is literal") << "abc"
                                     << "."
                                     << "X" << true << false << 1 << NoEnd << "abc";
    QTest::newRow("first from 1") << "abcabc"
                                  << "b"
                                  << "X" << false << true << 1 << NoEnd << "aXcabc";
    // The "b" at position 2 lies before the start and is skipped, so the one at position 5 is
    // replaced.
    QTest::newRow("first from 3") << "abcabc"
                                  << "b"
                                  << "X" << false << true << 3 << NoEnd << "abcaXc";
    QTest::newRow("first from 6") << "abcabc"
                                  << "b"
                                  << "X" << false << true << 6 << NoEnd << "abcabc";
    // A start beyond the six characters finds nothing and leaves the name alone, whereas a range
    // starting past the end appends.
    QTest::newRow("first from past the end") << "abcabc"
                                             << "b"
                                             << "X" << false << true << 9 << NoEnd << "abcabc";
    QTest::newRow("first, ignoring case") << "ABCabc"
                                          << "b"
                                          << "X" << false << false << 1 << NoEnd << "AXCabc";
    QTest::newRow("first with empty find") << "abc"
                                           << ""
                                           << "X" << false << true << 1 << NoEnd << "abc";
    // Position 0 is raised to 1, so the "b" at position 2 is still found.
    QTest::newRow("first from below 1 counts as 1") << "abcabc"
                                                    << "b"
                                                    << "X" << false << true << 0 << NoEnd << "aXcabc";
    // With an end set, the find text plays no part: "zz" is not in the name, yet positions 2 and 3
    // are replaced.
    QTest::newRow("range") << "abcdef"
                           << "zz"
                           << "XY" << false << true << 2 << 3 << "aXYdef";
    // The end is cut back to the name's length, so everything from position 2 onward is replaced.
    QTest::newRow("range past the end") << "abcdef"
                                        << ""
                                        << "XY" << false << true << 2 << 10 << "aXY";
    // Position 7 is just behind the last of six characters. There is nothing to remove, and the
    // replacement goes at the end.
    QTest::newRow("range starting past the end appends") << "abcdef"
                                                         << ""
                                                         << "XY" << false << true << 7 << 9 << "abcdefXY";
    QTest::newRow("whole range to empty") << "abcdef"
                                          << ""
                                          << "" << false << true << 1 << 6 << "";
    // Each of these characters is one QString unit but three bytes in UTF-8, so counting bytes
    // would cut in the wrong place.
    QTest::newRow("range counts Chinese characters") << "一二三"
                                                     << ""
                                                     << "X" << false << true << 2 << 2 << "一X三";
    // No character is removed, but the replacement is still inserted before the start: "abc", then
    // "XY", then "def".
    QTest::newRow("range end before start replaces nothing") << "abcdef"
                                                             << ""
                                                             << "XY" << false << true << 4 << 1 << "abcXYdef";
}

void TstReplaceRule::rule() {
    QFETCH(QString, name);
    QFETCH(QString, find);
    QFETCH(QString, replacement);
    QFETCH(bool, all);
    QFETCH(bool, caseSensitive);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, expected);

    ReplaceSettings settings;
    settings.findText = find;
    settings.replacement = replacement;
    settings.replaceAll = all;
    settings.caseSensitive = caseSensitive;
    settings.start = start;
    // Having an end at all is what switches from searching to replacing a range, so it must stay
    // unset for the marker rows.
    if (end != NoEnd) settings.end = end;
    QCOMPARE(ComputeReplaceName(name, settings), expected);
}

// Only string results are compared, so the test runs without an application object.
QTEST_APPLESS_MAIN(TstReplaceRule)
#include "tst_replacerule.moc"
