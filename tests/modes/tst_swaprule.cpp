// The swap rule around a token and between two position ranges.

#include "modes/swap_ext_audio/swaprule.h"

#include <QTest>
#include <algorithm>

namespace {

// The position rule with the ranges s1, e1, s2, e2.
std::optional<QString> swapPositions(const QString& name, const QList<int>& ranges) {
    // The list must hold at least four numbers, because the indexes below are read without a size
    // check. They count characters from 1 and both ends belong to the range, so 1, 2, 5, 6 on
    // "abcdefgh" means "ab" and "ef".
    SwapSettings settings;
    settings.tokenMode = false;
    settings.token = "b"; // not used by the position mode
    settings.s1 = ranges[0];
    settings.e1 = ranges[1];
    settings.s2 = ranges[2];
    settings.e2 = ranges[3];
    return ComputeSwapName(name, settings);
}

} // namespace

// Table-driven: Qt Test runs each _data slot first, then calls the slot of the same name once for
// each row.
class TstSwapRule : public QObject {
    Q_OBJECT
private slots:
    void token_data();
    void token();
    void positions_data();
    void positions();
};

// In rows where hasResult is false the expected text is only a filler, since token() doesn't
// compare it.
void TstSwapRule::token_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<int>("searchStart");
    QTest::addColumn<bool>("hasResult");
    QTest::addColumn<QString>("expected");

    // The name is split at the token and its halves change places: "cd", then "X", then "ab".
    QTest::newRow("kept") << "abXcd"
                          << "X" << true << 1 << true << "cdXab";
    QTest::newRow("dropped") << "abXcd"
                             << "X" << false << 1 << true << "cdab";
    QTest::newRow("not found") << "abXcd"
                               << "Q" << true << 1 << false << "";
    // An empty token gives no result; it doesn't count as a match at the first character.
    QTest::newRow("empty token") << "abXcd"
                                 << "" << true << 1 << false << "";
    QTest::newRow("case matters") << "abxcd"
                                  << "X" << true << 1 << false << "";
    QTest::newRow("first occurrence from 1") << "aXbXc"
                                             << "X" << true << 1 << true << "bXcXa";
    // The search start is inclusive: the second X is character 4 and is still found from 4, which
    // leaves "aXb" before it and "c" after it. From 5 only "c" remains.
    QTest::newRow("second occurrence from 4") << "aXbXc"
                                              << "X" << true << 4 << true << "cXaXb";
    QTest::newRow("none from 5") << "aXbXc"
                                 << "X" << true << 5 << false << "";
    QTest::newRow("search start below 1 counts as 1") << "aXbXc"
                                                      << "X" << true << 0 << true << "bXcXa";
    QTest::newRow("search start far past the end") << "aXbXc"
                                                   << "X" << true << 99 << false << "";
    QTest::newRow("Chinese, kept") << "2013_海边_01"
                                   << "_" << true << 1 << true << "海边_01_2013";
    // Only the matched token is dropped; the later underscore stays in the tail.
    QTest::newRow("Chinese, dropped") << "2013_海边_01"
                                      << "_" << false << 1 << true << "海边_012013";
    QTest::newRow("Chinese, from 6") << "2013_海边_01"
                                     << "_" << true << 6 << true << "01_2013_海边";
    // Positions count characters, not encoded bytes. The second underscore is character 8, so a
    // search from 9 misses it, while in UTF-8 it would be byte 12 and be found.
    QTest::newRow("Chinese, from 9") << "2013_海边_01"
                                     << "_" << true << 9 << false << "";
    QTest::newRow("longer token") << "a--b"
                                  << "--" << true << 1 << true << "b--a";
    QTest::newRow("token at the start") << "_ab"
                                        << "_" << true << 1 << true << "ab_";
}

void TstSwapRule::token() {
    QFETCH(QString, name);
    QFETCH(QString, token);
    QFETCH(bool, keep);
    QFETCH(int, searchStart);
    QFETCH(bool, hasResult);
    QFETCH(QString, expected);

    SwapSettings settings;
    settings.tokenMode = true;
    settings.token = token;
    settings.keepToken = keep;
    settings.searchStart = searchStart;
    const auto result = ComputeSwapName(name, settings);
    // A failed QCOMPARE leaves the function, so the result is dereferenced only when it holds a
    // value.
    QCOMPARE(result.has_value(), hasResult);
    if (hasResult) QCOMPARE(*result, expected);
}

void TstSwapRule::positions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("ranges");
    QTest::addColumn<bool>("hasResult");
    QTest::addColumn<QString>("expected");

    QTest::newRow("from the start") << "abcdefgh" << QList<int>{1, 2, 5, 6} << true << "efcdabgh";
    // The parts come out as head "a", second range "fg", middle "de", first range "bc", tail "h".
    QTest::newRow("inside") << "abcdefgh" << QList<int>{2, 3, 6, 7} << true << "afgdebch";
    QTest::newRow("neighbours") << "abc" << QList<int>{1, 1, 2, 2} << true << "bac";
    QTest::newRow("seven characters") << "abcdefg" << QList<int>{1, 2, 4, 5} << true << "decabfg";
    QTest::newRow("one-character second range") << "abcdefg" << QList<int>{2, 3, 5, 5} << true << "aedbcfg";
    // A second range wholly past the end counts as empty, so the first range simply moves behind
    // the rest of the name.
    QTest::newRow("second range past the end") << "abcdef" << QList<int>{1, 2, 8, 9} << true << "cdefab";
    QTest::newRow("short name") << "abc" << QList<int>{1, 1, 5, 6} << true << "bca";
    QTest::newRow("Chinese characters") << "春夏秋冬" << QList<int>{1, 1, 4, 4} << true << "冬夏秋春";
    QTest::newRow("start below 1") << "abcdef" << QList<int>{0, 1, 3, 4} << false << "";
    QTest::newRow("overlapping ranges") << "abcdef" << QList<int>{1, 3, 2, 4} << false << "";
    QTest::newRow("second range reversed") << "abcdef" << QList<int>{1, 1, 4, 2} << false << "";
    // Ranges overlapping by one or two characters: unless the first range starts the name, the
    // piece between them is taken with two more characters (characters may then repeat).
    QTest::newRow("s2 one below e1") << "abcdef" << QList<int>{2, 4, 3, 5} << true << "acdebcdf";
    // The middle would have length 4 - 4 - 1 = -1; two more make it 1, taken from character 5. The
    // result is "ab", "de", "e", "cd", "f".
    QTest::newRow("s2 on e1") << "abcdef" << QList<int>{3, 4, 4, 5} << true << "abdeecdf";
    // Here the length is 3 - 5 - 1 = -3, still negative after adding two, so there is no result.
    QTest::newRow("s2 two below e1") << "abcdef" << QList<int>{2, 5, 3, 6} << false << "";
    QTest::newRow("s2 on e1, first range at the start") << "abcdef" << QList<int>{1, 4, 4, 5} << false << "";
}

void TstSwapRule::positions() {
    QFETCH(QString, name);
    QFETCH(QList<int>, ranges);
    QFETCH(bool, hasResult);
    QFETCH(QString, expected);

    const auto result = swapPositions(name, ranges);
    QCOMPARE(result.has_value(), hasResult);
    if (!hasResult) return;
    QCOMPARE(*result, expected);
    // Overlapping ranges may repeat characters, as when "abcdef" becomes "acdebcdf", so the check
    // below can't hold for them.
    if (ranges[2] <= ranges[1]) return;
    // Ranges in order: always the name's own characters, rearranged.
    QString sortedName = name, sortedResult = *result;
    // Sorting both copies removes the order, so a lost, added or repeated character shows up as a
    // difference.
    std::sort(sortedName.begin(), sortedName.end());
    std::sort(sortedResult.begin(), sortedResult.end());
    QCOMPARE(sortedResult, sortedName);
}

QTEST_APPLESS_MAIN(TstSwapRule)
#include "tst_swaprule.moc"
