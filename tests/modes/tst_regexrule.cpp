// The regular-expression rules of one name, and the numeral style's first-run rule.

#include "modes/word_style_regex_pinyin/regexrule.h"

#include <QTest>

// QTest keeps table cells as QVariant, so the enum must be known to the meta-type system before
// addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(RegexRule)

namespace {
// Stands in the expected column for an empty optional from newName(). No row expects this text as
// a real name, so a returned name cannot be mistaken for "no change".
const QString Unchanged = QStringLiteral("<row left as it is>");

// Callback for ReplaceFirstNumeralRun. The brackets make visible where the run handed over begins
// and ends, which a plain replacement text would hide.
QString bracketed(const QString& run) {
    return u'[' + run + u']';
}
} // namespace

// QTest calls each slot ending in _data first, then runs the slot of the same name without that
// ending once per row. syntaxError() has no table and loops over its cases itself.
class TstRegexRule : public QObject {
    Q_OBJECT
private slots:
    void newName_data();
    void newName();
    void syntaxError();
    void numeralRun_data();
    void numeralRun();
};

// Each row must stream its values in the order and types of the columns below. The plain literals
// are converted to QString by QTest.
void TstRegexRule::newName_data() {
    QTest::addColumn<RegexRule>("rule");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    const auto all = RegexRule::ReplaceAll;
    const auto first = RegexRule::FirstMatch;
    const auto last = RegexRule::LastMatch;
    const auto lead = RegexRule::LeadingNumber;
    const auto trail = RegexRule::TrailingNumber;
    QTest::newRow("all") << all << "a"
                         << "X" << false << "banana"
                         << "bXnXnX";
    QTest::newRow("first") << first << "a"
                           << "X" << false << "banana"
                           << "bXnana";
    QTest::newRow("last") << last << "a"
                          << "X" << false << "banana"
                          << "bananX";
    QTest::newRow("ignoring case") << all << "A"
                                   << "X" << false << "banana"
                                   << "bXnXnX";
    // Together with the row above this isolates the case flag: "A" hits all three letters when
    // case is ignored and none when it counts.
    QTest::newRow("respecting case") << all << "A"
                                     << "X" << true << "banana"
                                     << "banana";
    // $1 is "12" and $2 is "34", so the matched "12-34" becomes "34-12", while "ep" lies outside
    // the match and stays.
    QTest::newRow("all, groups") << all << "(\\d+)-(\\d+)"
                                 << "$2-$1" << false << "ep12-34"
                                 << "ep34-12";
    QTest::newRow("first, groups") << first << "(\\d+)-(\\d+)"
                                   << "$2-$1" << false << "ep12-34"
                                   << "ep34-12";
    // The match's own groups: matching the matched text alone again would lose the lookahead.
    QTest::newRow("first, expanded from its own match") << first << "(\\d)(?=x)"
                                                        << "<$1>" << false << "1x2x"
                                                        << "<1>x2x";
    // The pattern matches "1" at index 0 and "2" at index 2. Only the later match is replaced, and
    // $1 must hold its digit, giving "<2>".
    QTest::newRow("last, expanded from its own match") << last << "(\\d)(?=x)"
                                                       << "<$1>" << false << "1x2x"
                                                       << "1x<2>x";
    QTest::newRow("first without a match") << first << "z"
                                           << "X" << false << "abc" << Unchanged;
    // Unlike the first-match rule above, replacing all returns the name itself when nothing
    // matched, so a caller cannot read a returned value as proof of a match.
    QTest::newRow("all without a match writes the name") << all << "z"
                                                         << "X" << false << "abc"
                                                         << "abc";
    // The pattern takes the whole name and leaves nothing. An empty result is reported as no new
    // name, never as an empty string.
    QTest::newRow("emptied name is not written") << all << ".*"
                                                 << "" << false << "abc" << Unchanged;
    QTest::newRow("leading number") << lead << ""
                                    << "" << false << "123abc"
                                    << "abc";
    // Only the digits are cut; the blank behind them becomes the first character of the new name.
    QTest::newRow("leading number, blank kept") << lead << ""
                                                << "" << false << "12 ab"
                                                << " ab";
    QTest::newRow("leading number, no digit first") << lead << ""
                                                    << "" << false << "abc123" << Unchanged;
    QTest::newRow("leading number, nothing left") << lead << ""
                                                  << "" << false << "123" << Unchanged;
    // A blank in front means the name does not start with a digit, so nothing is cut. The trailing
    // rule is more lenient about blanks at its end.
    QTest::newRow("leading number after a blank") << lead << ""
                                                  << "" << false << " 12ab" << Unchanged;
    QTest::newRow("trailing number") << trail << ""
                                     << "" << false << "abc123"
                                     << "abc";
    // Only the run touching the end goes: "22" is cut and the earlier "1" stays.
    QTest::newRow("trailing number, last run") << trail << ""
                                               << "" << false << "a1b22"
                                               << "a1b";
    // The blank after the digits does not hide them and is removed along with them, leaving "abc"
    // and not "abc ".
    QTest::newRow("trailing number, trailing blank") << trail << ""
                                                     << "" << false << "abc123 "
                                                     << "abc";
    QTest::newRow("trailing number, nothing left") << trail << ""
                                                   << "" << false << "123" << Unchanged;
    QTest::newRow("trailing number, no digit last") << trail << ""
                                                    << "" << false << "12ab" << Unchanged;
    // The unclosed group would be a syntax error under the pattern rules. Here the rule must still
    // count as valid, since newName() checks isValid() on each row.
    QTest::newRow("number rules ignore the pattern") << trail << "("
                                                     << "" << false << "a1"
                                                     << "a";
    // These characters are decimal digits to Unicode, and QChar::isDigit() accepts them, so a
    // digit test based on it would break this row.
    QTest::newRow("full-width digits are no number") << trail << ""
                                                     << "" << false << "ab１２" << Unchanged;
}

void TstRegexRule::newName() {
    QFETCH(RegexRule, rule);
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(bool, caseSensitive);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const RegexNameRule r({rule, pattern, replacement, caseSensitive});
    QVERIFY(r.isValid());
    // value_or folds the optional into one string, so rows with and without a new name share a
    // single comparison.
    QCOMPARE(r.newName(name).value_or(Unchanged), expected);
}

// Covers the three rules that use the pattern. The name contains a literal "(", so falling back to
// a plain text search would find it and return a name; an invalid rule must return none.
void TstRegexRule::syntaxError() {
    for (const RegexRule rule : {RegexRule::ReplaceAll, RegexRule::FirstMatch, RegexRule::LastMatch}) {
        const RegexNameRule r({rule, QStringLiteral("("), QStringLiteral("X"), false});
        QVERIFY(!r.isValid());
        QVERIFY(!r.newName(QStringLiteral("(a")).has_value());
    }
}

void TstRegexRule::numeralRun_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // The later numeral 五 stays bare, which shows that the search ends after one run.
    QTest::newRow("first run only") << "第三章第五节"
                                    << "第[三]章第五节";
    // Adjacent numerals reach the callback as one run; handling them singly would give "[十][二]月"
    // or leave 二 outside the brackets.
    QTest::newRow("whole run") << "十二月"
                               << "[十二]月";
    QTest::newRow("no numeral") << "abc"
                                << "abc";
}

// The set of numeral characters is passed in, so what counts as a run depends on this argument.
// With no numeral in the name, the name comes back as it was.
void TstRegexRule::numeralRun() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(ReplaceFirstNumeralRun(name, QStringLiteral("一二三四五六七八九十"), bracketed), expected);
}

// The tests work on strings alone, so no application object is created.
QTEST_APPLESS_MAIN(TstRegexRule)
#include "tst_regexrule.moc"
