// The Word wildcard rules: clean-up, wildcard test, the rewrite before a preview, the read-back filter
// and the name-by-name find and replace.

#include "modes/word_style_regex_pinyin/wildcardrule.h"

#include <QTest>

namespace {
// Stands in for a find and replace pair that does not compile. It cannot be confused with a real
// result: the filter rows show "<" and ">" being removed from names, so no applied name can equal
// it.
const QString Malformed = QStringLiteral("<malformed>");
}

// Most tests here are pairs: QtTest runs the slot with the _data suffix first, then calls its
// partner once for each row it added. QFETCH looks a column up by its text and type, so a renamed
// or retyped column must change in both slots. A failing row does not stop the rows after it.
class TstWildcardRule : public QObject {
    Q_OBJECT
private slots:
    void clean_data();
    void clean();
    void wildcardTest_data();
    void wildcardTest();
    void rewrite_data();
    void rewrite();
    void previewPair_data();
    void previewPair();
    void filter_data();
    void filter();
    void apply_data();
    void apply();
    // Has no _data slot, so it runs once with its own fixed names.
    void eachNameItsOwnResult();
};

// The rows are written as C++ literals, so "a\\b" is the three characters a\b. The middle column
// holds the set of characters before which a backslash may stay, and that set differs from box to
// box.
void TstWildcardRule::clean_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QString>("expected");

    // Kept as QString because QtTest checks the type of each streamed value against the column,
    // which was declared as QString. The bare literals beside it pass since QtTest turns a const
    // char* into a QString.
    const QString findBox = WildcardBackslashSet::FindBox;
    const QString replaceBox = WildcardBackslashSet::ReplaceBox;
    const QString previewFind = WildcardBackslashSet::PreviewFind;
    QTest::newRow("find box: letter") << "a\\b" << findBox << "ab";
    QTest::newRow("find box: parenthesis stays") << "a\\(b" << findBox << "a\\(b";
    // No character follows this backslash, so there is nothing to look up in the allowed set and
    // it is kept.
    QTest::newRow("find box: last backslash stays") << "a\\" << findBox << "a\\";
    // The backslash goes together with all three blanks behind it, not just with the first.
    QTest::newRow("find box: blanks after a backslash") << "a\\   b" << findBox << "ab";
    // Both marks are removed whole: the digits of ^13 must not be left behind as text.
    QTest::newRow("find box: ^p and ^13") << "a^pb^13" << findBox << "ab";
    QTest::newRow("find box: ^q") << "^qa" << findBox << "a";
    // One backslash of the pair goes and the other stays, even though it now stands before "y".
    // Checking the survivor again would remove it too, as in the row for a\b, and give xy.
    QTest::newRow("find box: double backslash") << "x\\\\y" << findBox << "x\\y";
    // The pair shrinks to one backslash, so the text that is left reads as the reference \1.
    QTest::newRow("replace box: next one not examined") << "x\\\\1" << replaceBox << "x\\1";
    // Losing the backslash turns an escaped star into a bare one, so the clean-up can change what
    // an expression means.
    QTest::newRow("replace box: star") << "x\\*" << replaceBox << "x*";
    QTest::newRow("replace box: reference stays") << "x\\1" << replaceBox << "x\\1";
    QTest::newRow("preview find: letter") << "a\\b" << previewFind << "ab";
    QTest::newRow("preview find: star") << "a\\*" << previewFind << "a*";
}

void TstWildcardRule::clean() {
    QFETCH(QString, expression);
    QFETCH(QString, allowed);
    QFETCH(QString, expected);
    QCOMPARE(CleanWildcardExpression(expression, allowed), expected);
}

// These rows pin which characters count as wildcards, whether or not the expression around them is
// complete.
void TstWildcardRule::wildcardTest_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");

    QTest::newRow("plain") << "abcx" << false;
    QTest::newRow("question mark") << "a?c" << true;
    // A backslash counts even at the end, where it escapes nothing.
    QTest::newRow("backslash") << "a\\" << true;
    QTest::newRow("caret") << "^s" << true;
    // The full-width parentheses and star look like wildcards but are different characters, and
    // must not count.
    QTest::newRow("full-width characters") << "（＊）" << false;
}

void TstWildcardRule::wildcardTest() {
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(ContainsWildcardCharacter(text), expected);
}

// The rewrite lets the match run to the end of the name: a group (*) takes the rest, ^13 closes
// both expressions, and a reference to the new group puts the rest back. The number of that
// reference depends on how many groups the user's expression already has.
void TstWildcardRule::rewrite_data() {
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<QString>("newFind");
    QTest::addColumn<QString>("newReplace");
    QTest::addColumn<int>("groups");

    // "abc" has no group, so the appended one is number 1 and "x" becomes x\1^13.
    QTest::newRow("group appended") << "abc"
                                    << "x"
                                    << "abc(*)^13"
                                    << "x\\1^13" << 1;
    // The expression already takes the rest itself, so only ^13 is added. The replacement gets no
    // reference, which means the rest is dropped unless the user refers to it.
    QTest::newRow("ends with (*)") << "(a)(*)"
                                   << "y"
                                   << "(a)(*)^13"
                                   << "y^13" << 2;
    // Escaped parentheses are literal text. Counting them would make the reference \2, which
    // points at no group.
    QTest::newRow("escaped parentheses") << "\\(a\\)b"
                                         << "x"
                                         << "\\(a\\)b(*)^13"
                                         << "x\\1^13" << 1;
    QTest::newRow("parenthesis in a set is no group") << "[(]a"
                                                      << "x"
                                                      << "[(]a(*)^13"
                                                      << "x\\1^13" << 1;
    // Two groups of the user's plus the appended one make 3, so \3 is added after the user's own
    // \2.
    QTest::newRow("two real groups") << "(a)(b)"
                                     << "\\2"
                                     << "(a)(b)(*)^13"
                                     << "\\2\\3^13" << 3;
    // The count goes by opening parentheses and does not look for the closing one: 1 + 1 gives \2.
    // The rewrite passes such an expression on; compile() refuses it, as the "open group" row in
    // apply_data() shows.
    QTest::newRow("malformed: unescaped ( counted") << "(a"
                                                    << "x"
                                                    << "(a(*)^13"
                                                    << "x\\2^13" << 2;
}

void TstWildcardRule::rewrite() {
    QFETCH(QString, find);
    QFETCH(QString, replace);
    QFETCH(QString, newFind);
    QFETCH(QString, newReplace);
    QFETCH(int, groups);
    const WildcardRewrite r = RewriteWildcardExpressions(find, replace);
    QCOMPARE(r.find, newFind);
    QCOMPARE(r.replace, newReplace);
    // The total includes the appended group, so it is also that group's number when there is one.
    QCOMPARE(r.groupCount, groups);
    // Worked out from the input instead of a column: a group is appended exactly when the find
    // expression does not already end with (*).
    QCOMPARE(r.groupAppended, !find.endsWith(QStringLiteral("(*)")));
}

void TstWildcardRule::previewPair_data() {
    QTest::addColumn<QString>("findBox");
    QTest::addColumn<QString>("replaceBox");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replace");

    // The last preview wrote "b?(*)^13" and "[^&]\1^13" back, made from "b?" and "[^&]".
    QTest::newRow("the boxes as written: the pair they came from") << "b?(*)^13"
                                                                   << "[^&]\\1^13"
                                                                   << "b?"
                                                                   << "[^&]";
    // One edited box is enough to give up the remembered pair for both. The replace box still
    // holds the written text, yet it comes back cleaned as [^&]\1 and not as [^&].
    QTest::newRow("find box changed since: the boxes, cleaned") << "b?(*)x^13"
                                                                << "[^&]\\1^13"
                                                                << "b?(*)x"
                                                                << "[^&]\\1";
    // The same rule from the other side: the find box is untouched but is cleaned to b?(*) and not
    // turned back into b?.
    QTest::newRow("replace box changed since") << "b?(*)^13"
                                               << "[^&]\\1"
                                               << "b?(*)"
                                               << "[^&]\\1";
    // In the find box \b loses its backslash, \( keeps it and ^p disappears; in the replace box \x
    // loses its backslash while \1 stays.
    QTest::newRow("other boxes, the preview's backslash sets") << "a\\b\\(^p"
                                                               << "\\x\\1"
                                                               << "ab\\("
                                                               << "x\\1";
}

void TstWildcardRule::previewPair() {
    QFETCH(QString, findBox);
    QFETCH(QString, replaceBox);
    QFETCH(QString, find);
    QFETCH(QString, replace);
    // The write-back comes from the real rewrite, while the rows spell its output out. If the
    // rewritten form changes, the first three rows of previewPair_data() must change with it.
    const WildcardRewrite first = RewriteWildcardExpressions(QStringLiteral("b?"), QStringLiteral("[^&]"));
    const WildcardWriteBack last{first.find, first.replace, {QStringLiteral("b?"), QStringLiteral("[^&]")}};
    const WildcardPair pair = WildcardPreviewPair(findBox, replaceBox, last);
    QCOMPARE(pair.find, find);
    QCOMPARE(pair.replace, replace);
    // Without a write-back the boxes are only cleaned.
    if (findBox != first.find || replaceBox != first.replace) {
        // The row whose boxes equal the write-back is left out, because without one its boxes
        // would be cleaned to b?(*) and [^&]\1 instead of giving back the original pair.
        const WildcardPair fresh = WildcardPreviewPair(findBox, replaceBox, std::nullopt);
        QCOMPARE(fresh.find, find);
        QCOMPARE(fresh.replace, replace);
    }
}

void TstWildcardRule::filter_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    // Nine different characters are removed and the ten letters between them close up; nothing is
    // put in their place.
    QTest::newRow("forbidden characters") << "a<b>c?d/e|f\\g*h:i\"j"
                                          << "abcdefghij";
    QTest::newRow("only forbidden characters") << "??"
                                               << "";
    // Blanks alone count as an empty name, but the next row shows that blanks around text are not
    // trimmed.
    QTest::newRow("blanks only") << "   "
                                 << "";
    QTest::newRow("blanks kept around text") << " a "
                                             << " a ";
    QTest::newRow("line breaks") << "a\r\nb"
                                 << "ab";
    QTest::newRow("nothing removed") << "a b.c"
                                     << "a b.c";
    QTest::newRow("removed at both ends") << "\"a b\""
                                          << "a b";
    // U+012F ends in the byte 2F, the code of "/", and U+013C in 3C, the code of "<". A filter
    // that narrowed characters to one byte would remove them. U+FF1F is the full-width question
    // mark, which is allowed in a name.
    QTest::newRow("wide characters sharing a removed one's low byte")
        << QStringLiteral("\u012F\u013C\uFF1F") << QStringLiteral("\u012F\u013C\uFF1F");
}

void TstWildcardRule::filter() {
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(FilterReadBackName(line), expected);
}

// The find expressions go to compile() as the user would type them, without the (*) and ^13 of the
// rewrite. The expected names are already filtered, and text outside the match is kept.
void TstWildcardRule::apply_data() {
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("literal, rest kept") << "abc"
                                        << "x"
                                        << "zabcd"
                                        << "zxd";
    QTest::newRow("no match") << "abc"
                              << "x"
                              << "q"
                              << "q";
    QTest::newRow("no match, filtered") << "abc"
                                        << "x"
                                        << "q:r"
                                        << "qr";
    // The match must not treat the CR as the end of the name: "b" behind it survives, and only the
    // CR itself is filtered out.
    QTest::newRow("a CR in the name, the rest after it kept") << "a"
                                                              << "X"
                                                              << "a\rb"
                                                              << "Xb";
    QTest::newRow("leftmost match only") << "a"
                                         << "X"
                                         << "aaa"
                                         << "Xaa";
    // The match starts at "a" and the last group takes "bc" up to the end. The replacement names
    // only \1, so "x" before the match and "a" are all that remain.
    QTest::newRow("ends with (*): rest dropped") << "(a)(*)"
                                                 << "\\1"
                                                 << "xabc"
                                                 << "xa";
    // Here the rest "bc" is group 1 and is put back by the user's own reference: z + X + bc.
    QTest::newRow("ends with (*): rest referenced") << "a(*)"
                                                    << "X\\1"
                                                    << "zabc"
                                                    << "zXbc";
    // ^& stands for "b" alone. If it included the rest of the name, the brackets would close after
    // "c".
    QTest::newRow("^& is the user's match") << "b"
                                            << "[^&]"
                                            << "abc"
                                            << "a[b]c";
    QTest::newRow("group reference") << "a(b)c"
                                     << "\\1"
                                     << "xabcy"
                                     << "xby";
    QTest::newRow("?") << "a?c"
                       << "X"
                       << "abcd"
                       << "Xd";
    // The star stops at the first "c", so "abc" is replaced and "bc" is left. A greedy star would
    // swallow the whole name and give X.
    QTest::newRow("* is lazy") << "a*c"
                               << "X"
                               << "abcbc"
                               << "Xbc";
    // @ takes all three "a"s; a lazy one would stop after the first and give Xaab.
    QTest::newRow("@ is greedy") << "ba@"
                                 << "X"
                                 << "baaab"
                                 << "Xb";
    QTest::newRow("@ after a set") << "[0-9]@"
                                   << "#"
                                   << "a123b"
                                   << "a#b";
    QTest::newRow("{n}") << "a{2}"
                         << "X"
                         << "aaa"
                         << "Xa";
    QTest::newRow("{n,}") << "a{2,}"
                          << "X"
                          << "baaaa"
                          << "bX";
    // The upper bound is used when it can be: two "a"s go and one stays. Taking the fewest would
    // give Xaa.
    QTest::newRow("{n,m}") << "a{1,2}"
                           << "X"
                           << "aaa"
                           << "Xa";
    // The first "b" is inside a word and is passed over, so the match is the second one.
    QTest::newRow("< word start") << "<b"
                                  << "X"
                                  << "ab b"
                                  << "ab X";
    // The first "a" is followed by another letter, so the match is the second, at the end of the
    // word.
    QTest::newRow("> word end") << "a>"
                                << "X"
                                << "aa a"
                                << "aX a";
    // Chinese characters have to count as word characters. With ASCII-only word rules the first 中
    // would look like a word start and be replaced.
    QTest::newRow("< Unicode word") << "<中"
                                    << "X"
                                    << "文中 中"
                                    << "文中 X";
    QTest::newRow("set") << "[a-c]@"
                         << "X"
                         << "xxabcx"
                         << "xxXx";
    QTest::newRow("negated set") << "[!a-c]"
                                 << "X"
                                 << "abz"
                                 << "abX";
    QTest::newRow("escaped bracket") << "\\["
                                     << "X"
                                     << "a[b"
                                     << "aXb";
    QTest::newRow("^s space") << "a^sb"
                              << "X"
                              << "a b"
                              << "X";
    // Together with the row before it, this pins that ^s matches an ordinary blank as well as
    // U+00A0.
    QTest::newRow("^s no-break space") << "a^sb"
                                       << "X"
                                       << "a\u00a0b"
                                       << "X";
    QTest::newRow("^^") << "a^^"
                        << "X"
                        << "a^"
                        << "X";
    // The number is a decimal character code: 65 is "A".
    QTest::newRow("^nnn") << "^65"
                          << "X"
                          << "bAb"
                          << "bXb";
    // The leading zero is accepted, and the mark ties the match to the end. A plain "c" would
    // match the first one and give abXc.
    QTest::newRow("^013 is the end of the name") << "c^013"
                                                 << "X"
                                                 << "abcc"
                                                 << "abcX";
    // Read from left to right: ^^ gives one caret, then ^066 gives "B", the character with decimal
    // code 66.
    QTest::newRow("replace ^^ ^nnn") << "b"
                                     << "^^^066"
                                     << "abc"
                                     << "a^Bc";
    QTest::newRow("case-sensitive") << "A"
                                    << "X"
                                    << "a"
                                    << "a";
    // The filter runs after the replacement: "a:bc" becomes "a:?c", then both ":" and the inserted
    // "?" go.
    QTest::newRow("result filtered") << "b"
                                     << "?"
                                     << "a:bc"
                                     << "ac";
    QTest::newRow("unmatched name filtered too") << "z"
                                                 << "X"
                                                 << "a:b"
                                                 << "ab";
    // An empty name is a valid result and differs from a pair that fails to compile; the caller
    // has to deal with it.
    QTest::newRow("emptied name") << "(*)"
                                  << ""
                                  << "abc"
                                  << "";
    // U+1F600 takes two UTF-16 units in a QString. If "?" stood for one unit, "b" would not line
    // up and the name would stay unchanged.
    QTest::newRow("surrogate pair is one character") << "a?b"
                                                     << "X" << QString::fromUcs4(U"a\U0001F600b") << "X";
    // From here on compile() must give no value, so the name in the row plays no part.
    QTest::newRow("malformed: open group") << "(a"
                                           << "x"
                                           << "a" << Malformed;
    QTest::newRow("malformed: close group") << "a)"
                                            << "x"
                                            << "a" << Malformed;
    QTest::newRow("malformed: open set") << "[a"
                                         << "x"
                                         << "a" << Malformed;
    QTest::newRow("malformed: empty set") << "[]"
                                          << "x"
                                          << "a" << Malformed;
    QTest::newRow("malformed: descending range") << "[z-a]"
                                                 << "x"
                                                 << "a" << Malformed;
    // A repeat needs an item before it; @ and {n} are both refused at the start.
    QTest::newRow("malformed: @ first") << "@a"
                                        << "x"
                                        << "a" << Malformed;
    // A repeat cannot itself be repeated.
    QTest::newRow("malformed: @@") << "a@@"
                                   << "x"
                                   << "a" << Malformed;
    QTest::newRow("malformed: repeat first") << "{2}"
                                             << "x"
                                             << "a" << Malformed;
    QTest::newRow("malformed: open repeat") << "a{2"
                                            << "x"
                                            << "a" << Malformed;
    QTest::newRow("malformed: {,}") << "a{,}"
                                    << "x"
                                    << "a" << Malformed;
    QTest::newRow("malformed: descending repeat") << "a{3,2}"
                                                  << "x"
                                                  << "a" << Malformed;
    // One group more than the single digits \1 to \9 can name.
    QTest::newRow("malformed: ten groups") << "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)"
                                           << "x"
                                           << "a" << Malformed;
    QTest::newRow("malformed: stray }") << "a}"
                                        << "x"
                                        << "a" << Malformed;
    // The find expression is valid here. The replacement is checked against its group count, so a
    // reference to a group that does not exist is refused when compiling, not when a name is
    // applied.
    QTest::newRow("malformed: missing group") << "(a)"
                                              << "\\2"
                                              << "a" << Malformed;
}

void TstWildcardRule::apply() {
    QFETCH(QString, find);
    QFETCH(QString, replace);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const std::optional<WildcardReplace> w = WildcardReplace::compile(find, replace);
    // The optional is tested before it is used, so one comparison covers both kinds of row: a
    // refused pair yields the marker, any other yields the renamed text.
    QCOMPARE(w ? w->apply(name) : Malformed, expected);
}

void TstWildcardRule::eachNameItsOwnResult() {
    // "*" never reaches into another name, and a name without a match keeps its place.
    const std::optional<WildcardReplace> w =
        WildcardReplace::compile(QStringLiteral("a*d"), QStringLiteral("X"));
    // QVERIFY returns from the test on failure, so the loop below never dereferences an empty
    // optional.
    QVERIFY(w);
    // Run together, "ab" and "cd" would contain a match for a*d, but neither does alone. In "aad"
    // the match starts at the first "a" and covers the whole name.
    const QStringList names = {QStringLiteral("ab"), QStringLiteral("cd"), QStringLiteral("aad")};
    QStringList results;
    for (const QString& name : names)
        results << w->apply(name);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE(results, (QStringList{QStringLiteral("ab"), QStringLiteral("cd"), QStringLiteral("X")}));
}

// Creates no application object, so tests added here must not need an event loop or widgets. The
// moc output has to be included after the class because Q_OBJECT is used in a source file.
QTEST_APPLESS_MAIN(TstWildcardRule)
#include "tst_wildcardrule.moc"
