// The delete rule: character classes (with the Chinese test), every occurrence, the first occurrence
// from a position, and position ranges with and without the preview's range guard.

#include "modes/add_delete_replace/deleterule.h"

#include <QTest>

namespace {

// Stands in for the GBK double-byte test: CJK ideographs, CJK punctuation and full-width forms.
bool testDoubleByte(char32_t c) {
    // Each range includes both ends. The bracket （ is U+FF08 and falls in the last range, as does
    // the full-width digit １ (U+FF11), while é (U+00E9) and 😀 (U+1F600) fall outside all three.
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF5E);
}

// Marks a row that has no end position. It is never stored in the settings: textAndRange leaves
// the end unset when it meets this value.
constexpr int NoEnd = -1;

} // namespace

// Checks ComputeDeleteName through two data-driven slots and one plain slot. The first covers
// deletion by character class, the second covers deletion by text or by position range, and the
// last calls the rule without a Chinese test. Each call gets freshly filled or explicitly changed
// settings, so rows do not influence one another.
class TstDeleteRule : public QObject {
    Q_OBJECT
private slots:
    void classes_data();
    void classes();
    void textAndRange_data();
    void textAndRange();
    void classWithoutChineseTestKeepsNoChinese();
};

void TstDeleteRule::classes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("deleteClass");
    QTest::addColumn<QString>("expected");

    // The class travels as a plain int so that later rows can hold indexes that match no class.
    QTest::newRow("keep digits") << "a1" << int(DeleteClass::KeepDigitsOnly) << "1";
    QTest::newRow("delete Chinese") << "abc中文" << int(DeleteClass::DeleteChinese) << "abc";
    // An emptied name is still a result here: the optional holds an empty string and is not
    // nullopt.
    QTest::newRow("keep Chinese of a Latin name gives empty")
        << "abc" << int(DeleteClass::KeepChineseOnly) << "";
    // Only ASCII digits are removed, so １ and ２ stay and the 3 goes.
    QTest::newRow("full-width digits are not digits")
        << "１２a3" << int(DeleteClass::DeleteDigits) << "１２a";
    QTest::newRow("full-width brackets count as Chinese")
        << "a（副本）b" << int(DeleteClass::DeleteChinese) << "ab";
    QTest::newRow("keep Chinese keeps full-width brackets")
        << "a（副本）b" << int(DeleteClass::KeepChineseOnly) << "（副本）";
    QTest::newRow("keep letters") << "a1中-b" << int(DeleteClass::KeepLettersOnly) << "ab";
    QTest::newRow("keep letters and digits") << "a1中-b" << int(DeleteClass::KeepLettersDigitsOnly) << "a1b";
    // Only the ASCII letters a and b go. A Unicode letter test would also take é and the
    // full-width Ｂ.
    QTest::newRow("delete letters, accented and full-width stay")
        << "aé１Ｂ中b" << int(DeleteClass::DeleteLetters) << "é１Ｂ中";
    QTest::newRow("delete letters and digits") << "a1中-b" << int(DeleteClass::DeleteLettersDigits) << "中-";
    // An index outside the list behaves as a keep rule that matches no character, so the result is
    // empty rather than the unchanged name.
    QTest::newRow("no class chosen keeps nothing") << "a1中" << -1 << "";
    QTest::newRow("an index past the list keeps nothing") << "a1中" << 8 << "";
    // 😀 takes two UTF-16 units. Handling them one by one could leave half a pair behind, so the
    // pair is kept or removed as one character.
    QTest::newRow("surrogate pair kept whole") << "a😀1" << int(DeleteClass::DeleteDigits) << "a😀";
    QTest::newRow("surrogate pair deleted whole") << "a😀1" << int(DeleteClass::KeepLettersDigitsOnly) << "a1";
}

void TstDeleteRule::classes() {
    QFETCH(QString, name);
    QFETCH(int, deleteClass);
    QFETCH(QString, expected);

    DeleteSettings settings;
    settings.special = true;
    settings.deleteClass = DeleteClassOfIndex(deleteClass);
    // Text, positions and the other options play no part in a class deletion.
    settings.deleteAll = true;
    // These values would change the outcome if they were used: deleting the text "a" would take
    // the a that several rows expect to keep.
    settings.text = "a";
    settings.start = 2;
    settings.end = 3;
    // The stricter guard is passed on purpose, since rows that empty the name must still give a
    // result under it.
    QCOMPARE(ComputeDeleteName(name, settings, RangeGuard::Preview, testDoubleByte),
             std::optional<QString>(expected));
}

void TstDeleteRule::textAndRange_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("deleteAll");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<RangeGuard>("guard");
    QTest::addColumn<bool>("hasResult");
    QTest::addColumn<QString>("expected");

    QTest::newRow("all, ignoring case")
        << "abcABab" << true << false << "ab" << 1 << NoEnd << RangeGuard::Run << true << "c";
    QTest::newRow("all, case-sensitive")
        << "abcABab" << true << true << "ab" << 1 << NoEnd << RangeGuard::Run << true << "cAB";
    // The search goes on after a deleted match: the first two letters go, and the one left is too
    // short to match again.
    QTest::newRow("all, no overlap") << "aaa" << true << true << "aa" << 1 << NoEnd << RangeGuard::Run << true
                                     << "a";
    QTest::newRow("all ignores the start")
        << "banana" << true << false << "a" << 5 << NoEnd << RangeGuard::Run << true << "bnn";
    // An empty search text would match at each position, so it must count as nothing to delete.
    QTest::newRow("all with empty text")
        << "abc" << true << false << "" << 1 << NoEnd << RangeGuard::Run << true << "abc";
    QTest::newRow("first from 1") << "banana" << false << false << "a" << 1 << NoEnd << RangeGuard::Run
                                  << true << "bnana";
    // Positions count from 1. Position 3 is the first n, so the search meets the a at position 4
    // and leaves ban + na.
    QTest::newRow("first from 3") << "banana" << false << false << "a" << 3 << NoEnd << RangeGuard::Run
                                  << true << "banna";
    // A start beyond the six characters finds nothing, and under the preview guard it still
    // returns the unchanged name.
    QTest::newRow("first from just past the end")
        << "banana" << false << false << "a" << 7 << NoEnd << RangeGuard::Preview << true << "banana";
    QTest::newRow("first from far past the end")
        << "banana" << false << false << "a" << 9 << NoEnd << RangeGuard::Preview << true << "banana";
    QTest::newRow("first, ignoring case")
        << "BANANA" << false << false << "a" << 1 << NoEnd << RangeGuard::Preview << true << "BNANA";
    QTest::newRow("first, case-sensitive misses")
        << "BANANA" << false << true << "a" << 1 << NoEnd << RangeGuard::Preview << true << "BANANA";
    QTest::newRow("first with empty text")
        << "abc" << false << false << "" << 1 << NoEnd << RangeGuard::Preview << true << "abc";
    QTest::newRow("placeholder deletes nothing") << "photo" << false << false << "在此输入待删除的内容" << 1
                                                 << NoEnd << RangeGuard::Preview << true << "photo";
    // Read as a regular expression the point would match each character and empty the name; taken
    // literally it removes one.
    QTest::newRow("text is not a pattern")
        << "a.b" << true << false << "." << 1 << NoEnd << RangeGuard::Preview << true << "ab";
    // Once an end is given the text is ignored. Both positions are included, so 2 to 3 removes b
    // and c.
    QTest::newRow("range") << "abcdef" << false << false << "zz" << 2 << 3 << RangeGuard::Preview << true
                           << "adef";
    // In a run the range is cut at the end of the name, so positions 5 and 6 go. The preview row
    // below refuses the same range and gives no result.
    QTest::newRow("range past the end, run")
        << "abcdef" << false << false << "" << 5 << 10 << RangeGuard::Run << true << "abcd";
    QTest::newRow("range past the end, preview")
        << "abcdef" << false << false << "" << 5 << 10 << RangeGuard::Preview << false << "";
    QTest::newRow("whole name, run") << "abcdef" << false << false << "" << 1 << 6 << RangeGuard::Run << true
                                     << "";
    // The range fits the name exactly, yet the preview gives no result because nothing would be
    // left, while the run returns an empty name.
    QTest::newRow("whole name, preview")
        << "abcdef" << false << false << "" << 1 << 6 << RangeGuard::Preview << false << "";
    QTest::newRow("range starting past the end, run")
        << "abc" << false << false << "" << 5 << 6 << RangeGuard::Run << true << "abc";
    QTest::newRow("range counts Chinese characters")
        << "照片集" << false << false << "" << 2 << 2 << RangeGuard::Preview << true << "照集";
    // Start 0 is raised to 1, so 0 to 2 removes the first two characters and not three.
    QTest::newRow("range start below 1 counts as 1")
        << "abcdef" << false << false << "" << 0 << 2 << RangeGuard::Preview << true << "cdef";
    QTest::newRow("range end before start deletes nothing")
        << "abcdef" << false << false << "" << 4 << 1 << RangeGuard::Preview << true << "abcdef";
}

void TstDeleteRule::textAndRange() {
    QFETCH(QString, name);
    QFETCH(bool, deleteAll);
    QFETCH(bool, caseSensitive);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(RangeGuard, guard);
    QFETCH(bool, hasResult);
    QFETCH(QString, expected);

    DeleteSettings settings;
    settings.deleteAll = deleteAll;
    settings.caseSensitive = caseSensitive;
    settings.text = text;
    settings.start = start;
    // The end is what selects the kind of deletion: unset means deletion by text, set means
    // deletion by range.
    if (end != NoEnd) settings.end = end;
    const auto result = ComputeDeleteName(name, settings, guard, testDoubleByte);
    // A failed QCOMPARE leaves the slot, so the optional is read below only when it holds a value.
    QCOMPARE(result.has_value(), hasResult);
    if (hasResult) QCOMPARE(*result, expected);
}

void TstDeleteRule::classWithoutChineseTestKeepsNoChinese() {
    DeleteSettings settings;
    settings.special = true;
    settings.deleteClass = DeleteClass::DeleteChinese;
    // Without a test no character counts as Chinese. Deleting Chinese then removes nothing, and
    // keeping only Chinese, checked next, keeps nothing.
    QCOMPARE(ComputeDeleteName("a中", settings, RangeGuard::Run, {}), std::optional<QString>("a中"));
    settings.deleteClass = DeleteClass::KeepChineseOnly;
    QCOMPARE(ComputeDeleteName("a中", settings, RangeGuard::Run, {}), std::optional<QString>(""));
}

QTEST_APPLESS_MAIN(TstDeleteRule)
#include "tst_deleterule.moc"
