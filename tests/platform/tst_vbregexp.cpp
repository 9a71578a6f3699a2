// The VBScript-style regular expressions: pattern rewrites, the global rule, the replacement syntax,
// validity and the match limit.

#include "platform/vbregexp.h"

#include <QTest>

// Checks VbRegExp from the outside: a pattern in VBScript syntax goes in, is rewritten for PCRE2,
// and the results of Replace, Execute and Test are compared with tables. Many rows pick a spot
// where PCRE2 by itself would read the pattern differently, so they guard the rewriting as much as
// the matching. The rewritten text itself is looked at in one test, through pcrePattern. The
// remaining tests cover patterns that must be refused and a match that is given up. Every test
// builds its own VbRegExp, so nothing carries over between them.
class TstVbRegExp : public QObject {
    Q_OBJECT
private slots:
    void replace_data();
    void replace();
    void execute_data();
    void execute();
    void validity_data();
    void validity();
    void escapedSurrogates_data();
    void escapedSurrogates();
    void matchLimitCountsAsNoMatch();
};

void TstVbRegExp::replace_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("global");
    QTest::addColumn<bool>("ignoreCase");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");

    QTest::newRow("global") << "a" << true << false << "banana"
                            << "X"
                            << "bXnXnX";
    QTest::newRow("first only") << "a" << false << false << "banana"
                                << "X"
                                << "bXnana";
    QTest::newRow("ignore case") << "A" << true << true << "banana"
                                 << "X"
                                 << "bXnXnX";
    QTest::newRow("respect case") << "A" << true << false << "banana"
                                  << "X"
                                  << "banana";
    // Case folding goes beyond ASCII, although \d, \w, \s and \b further down are held to ASCII. A
    // single Unicode switch for both would break one group of rows.
    QTest::newRow("ignore case beyond ASCII") << "É" << true << true << "café"
                                              << "e"
                                              << "cafe";
    QTest::newRow("groups swapped") << "(\\d+)-(\\d+)" << true << false << "ep12-34"
                                    << "$2-$1"
                                    << "ep34-12";
    // x* matches nothing at 0, 1, 2 and 3, the end included. After an empty match the search has
    // to move on by one character and copy it, or it would stay at the same place forever.
    QTest::newRow("empty matches advance one character") << "x*" << true << false << "abc"
                                                         << "-"
                                                         << "-a-b-c-";
    // Empty at 0, "b" at 1, then empty again at 2, right where "b" ended, and at 3. The two
    // hyphens in a row come from the matches at 1 and 2.
    QTest::newRow("empty match after a match") << "b*" << true << false << "abc"
                                               << "-"
                                               << "-a--c-";
    // The emoji is two UTF-16 units. Stepping by one unit would put a hyphen between its halves
    // and break the character.
    QTest::newRow("empty match steps over a surrogate pair")
        << "x*" << true << false << QString::fromUcs4(U"a\U0001F600") << "-"
        << QString::fromUcs4(U"-a-\U0001F600-");
    // With "b" matched in "abc", $& is the match, $` the text before it, $' the text after it and
    // $$ a plain dollar sign.
    QTest::newRow("$& $` $' $$") << "b" << false << false << "abc"
                                 << "[$&|$`|$'|$$]"
                                 << "a[b|a|c|$]c";
    // The pattern has eleven groups, so $11 is "k" and $10 is "j". Reading one digit would give
    // "a1a0".
    QTest::newRow("two digits when there are that many groups")
        << "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)" << false << false << "abcdefghijk"
        << "$11$10"
        << "kj";
    // With two groups there is no group 11 or 21, so one digit is taken and the other stays as
    // text: "a" and 1, then "b" and 1.
    QTest::newRow("one digit and a literal digit") << "(a)(b)" << false << false << "ab"
                                                   << "$11$21"
                                                   << "a1b1";
    QTest::newRow("$01 is group 1") << "(a)" << false << false << "a"
                                    << "$01"
                                    << "a";
    // $2 names a group the pattern lacks, $0 is no reference at all, and the last $ has nothing
    // after it. They are all copied as they stand.
    QTest::newRow("past the groups stays literal") << "(a)" << false << false << "a"
                                                   << "$2$0$"
                                                   << "$2$0$";
    QTest::newRow("unmatched group is empty") << "(x)?a" << false << false << "a"
                                              << "<$1>"
                                              << "<>";
    QTest::newRow("\\uXXXX") << "[\\u4e00-\\u9fa5]+" << true << false << "ab中文cd"
                             << "_"
                             << "ab_cd";
    // The two escapes have to act as the one character U+1F600; as two separate halves they could
    // not match it.
    QTest::newRow("\\u surrogate pair")
        << "\\uD83D\\uDE00" << true << false << QString::fromUcs4(U"a\U0001F600") << "b"
        << "ab";
    QTest::newRow("\\u without hex is u") << "\\uz" << true << false << "uz"
                                          << "X"
                                          << "X";
    QTest::newRow("\\d is ASCII") << "\\d" << true << false << "1１"
                                  << "X"
                                  << "X１";
    QTest::newRow("\\w is ASCII") << "\\w+" << true << false << "ab中"
                                  << "X"
                                  << "X中";
    // The plain space is replaced while the ideographic space U+3000 stays.
    QTest::newRow("\\s is ASCII") << "\\s" << true << false << QString::fromUtf8("a b　c") << "_"
                                  << QString::fromUtf8("a_b　c");
    // Since the Han character is no word character under ASCII rules, a boundary lies between it
    // and the first b. Under Unicode rules there would be none, and nothing here would match.
    QTest::newRow("\\b is ASCII") << "\\bb" << true << false << "中b ab"
                                  << "X"
                                  << "中X ab";
    // PCRE2's own $ also matches before a final line feed. Here it must not, so the subject comes
    // back unchanged.
    QTest::newRow("$ is the very end") << "a$" << true << false << "a\n"
                                       << "X"
                                       << "a\n";
    // The dot must stop at CR as well as LF; by default PCRE2 excludes just its newline sequence.
    QTest::newRow(". stops at line ends") << "." << true << false << "a\r\n"
                                          << "X"
                                          << "X\r\n";
    // In PCRE2, \K resets the start of the match and \p opens a Unicode property. Both must lose
    // that meaning and stand for their letters.
    QTest::newRow("unknown letter escape is the letter") << "\\K\\p" << true << false << "Kp"
                                                         << "X"
                                                         << "X";
    QTest::newRow("\\v is a vertical tab") << "\\v" << true << false << "a\x0b"
                                           << "X"
                                           << "aX";
    // The first ] belongs to the set, so the set is ] and a. Ending the set there would leave an
    // empty set followed by "a]".
    QTest::newRow("] right after [ is inside the set") << "[]a]" << true << false << "]a."
                                                       << "X"
                                                       << "XX.";
    // The rewriting of . and $ has to know when it is inside a set, or this would match other
    // characters than the two written.
    QTest::newRow(". and $ inside a set are literal") << "[.$]" << true << false << "a.$"
                                                      << "X"
                                                      << "aXX";
    QTest::newRow("lazy") << "a.*?b" << false << false << "aXbXb"
                          << "-"
                          << "-Xb";
    QTest::newRow("no match") << "z" << true << false << "abc"
                              << "X"
                              << "abc";
}

void TstVbRegExp::replace() {
    QFETCH(QString, pattern);
    QFETCH(bool, global);
    QFETCH(bool, ignoreCase);
    QFETCH(QString, subject);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    const VbRegExp re({.Pattern = pattern, .Global = global, .IgnoreCase = ignoreCase});
    QVERIFY(re.isValid());
    QCOMPARE(re.Replace(subject, replacement), expected);
    // Ties Test to Replace: U+0001 occurs in none of the subjects, so putting it in changes the
    // text exactly when something matched, even if the match was empty.
    QCOMPARE(re.Test(subject), re.Replace(subject, QStringLiteral("\x01")) != subject);
}

void TstVbRegExp::execute_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("global");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("expected"); // FirstIndex:Length:Value of each match

    QTest::newRow("global") << "\\d+" << true << "a1b22"
                            << "1:1:1 3:2:22";
    QTest::newRow("first") << "\\d+" << false << "a1b22"
                           << "1:1:1";
    // FirstIndex counts UTF-16 units: two for the emoji and one for the Han character put "b" at
    // 3, not at 2.
    QTest::newRow("UTF-16 indexes") << "b" << true << QString::fromUcs4(U"\U0001F600中b") << "3:1:b";
    // An empty match has length 0 and an empty value, hence the colon with nothing after it. The
    // one at index 2 is the end of the subject.
    QTest::newRow("empty matches") << "x*" << true << "ab"
                                   << "0:0: 1:0: 2:0:";
    QTest::newRow("none") << "z" << true << "ab"
                          << "";
}

void TstVbRegExp::execute() {
    QFETCH(QString, pattern);
    QFETCH(bool, global);
    QFETCH(QString, subject);
    QFETCH(QString, expected);
    QStringList got;
    // Before C++23 the temporary VbRegExp is gone by the time the loop body runs, so the matches
    // must not refer back to it.
    for (const VbMatch& m : VbRegExp({.Pattern = pattern, .Global = global}).Execute(subject))
        got << QStringLiteral("%1:%2:%3").arg(m.FirstIndex).arg(m.Length).arg(m.Value);
    QCOMPARE(got.join(u' '), expected);
}

void TstVbRegExp::validity_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("valid");

    QTest::newRow("open group") << "(" << false;
    QTest::newRow("nothing to repeat") << "*a" << false;
    QTest::newRow("trailing backslash") << "a\\" << false;
    QTest::newRow("open set") << "[a" << false;
    // PCRE2 would accept this as a setting and then match "a". Read as VBScript syntax, it is a
    // group that begins with a quantifier, so it is invalid like "*a" above.
    QTest::newRow("leading limit setting") << "(*LIMIT_MATCH=10000000)a" << false;
    // Let through, this would switch \w to Unicode and undo the ASCII rule tested above.
    QTest::newRow("leading verb") << "(*UCP)\\w" << false;
    QTest::newRow("lookahead") << "a(?=b)" << true;
    QTest::newRow("plain") << "a+b" << true;
}

void TstVbRegExp::validity() {
    QFETCH(QString, pattern);
    QFETCH(bool, valid);
    const VbRegExp re({.Pattern = pattern, .Global = true});
    QCOMPARE(re.isValid(), valid);
    // An invalid pattern raises no error when used: it matches nothing, and Replace hands back the
    // subject as it was.
    if (!valid) {
        QVERIFY(!re.Test(QStringLiteral("a")));
        QVERIFY(re.Execute(QStringLiteral("a")).isEmpty());
        QCOMPARE(re.Replace(QStringLiteral("ab"), QStringLiteral("X")), QStringLiteral("ab"));
    }
}

// A character escaped with a backslash is one code point: a surrogate pair whole, an unpaired
// surrogate alone, so that what follows it is still read as pattern.
void TstVbRegExp::escapedSurrogates_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("rewritten");
    const QString high(QChar(0xD83D)), low(QChar(0xDE00)),
        dot = QStringLiteral("[^\\n\\r\\x{2028}\\x{2029}]");
    QTest::newRow("pair, then a dot") << u'\\' + high + low + u'.' << u'\\' + high + low + dot;
    // Skipping two units after the backslash without looking would swallow the dot and leave it
    // raw in the output.
    QTest::newRow("unpaired high, then a dot") << u'\\' + high + u'.' << u'\\' + high + dot;
    QTest::newRow("unpaired high, then an escape")
        << u'\\' + high + QStringLiteral("\\u0041") << u'\\' + high + QStringLiteral("\\x{41}");
    // Nothing follows the high surrogate, so the look for its other half must stop at the end of
    // the pattern.
    QTest::newRow("unpaired high at the end") << u'\\' + high << u'\\' + high;
}

void TstVbRegExp::escapedSurrogates() {
    QFETCH(QString, pattern);
    QFETCH(QString, rewritten);
    QCOMPARE(VbRegExp::pcrePattern(pattern), rewritten);
}

void TstVbRegExp::matchLimitCountsAsNoMatch() {
    // PCRE2 under its own default limit finds the "a" after a long backtracking detour; the adapter's
    // limit ends the detour, and the whole name counts as having no match.
    const QString pattern = QStringLiteral("(a+)+x|a");
    // Eighteen letters can be split into runs in 2^17 = 131072 ways, which (a+)+ tries before
    // giving up on x. The length must keep the effort above the adapter's limit and below PCRE2's
    // own, so change it with care.
    const QString name(18, u'a');
    // Shows that a match exists when the default limit applies, so the misses below come from the
    // adapter's limit and not from the pattern.
    QVERIFY(QRegularExpression(pattern).match(name).hasMatch());
    const VbRegExp re({.Pattern = pattern, .Global = true});
    // Hitting the limit is a matter of one subject; the pattern itself stays valid.
    QVERIFY(re.isValid());
    QVERIFY(!re.Test(name));
    QVERIFY(re.Execute(name).isEmpty());
    QCOMPARE(re.Replace(name, QStringLiteral("X")), name);
}

// Creates no application object, since these tests use neither an event loop nor application
// paths.
QTEST_APPLESS_MAIN(TstVbRegExp)
#include "tst_vbregexp.moc"
