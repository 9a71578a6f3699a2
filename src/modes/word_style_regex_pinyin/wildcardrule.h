#pragma once
// The Word wildcard tab's rules on text: the clean-up of an expression, the test for wildcard
// characters, the rewriting of the two expressions before a preview, and the find and replace itself,
// run by this program name by name (WildcardReplace) instead of by a word processor.
//
// Find expressions: "?" any one character; "*" any run, as short as possible; "@" one or more of the
// item before it, as many as possible; "{n}", "{n,}", "{n,m}" repeat the item before; "<" and ">" the
// start and the end of a word (letters and digits); "[abc]", "[a-z]" and "[!...]" one character of a
// set or outside it (ranges ascending); "(...)" a group (at most nine); "\x" the character x itself;
// "^s" a space or a no-break space, "^t" a tab, "^^" a caret, "^nnn" the character of that decimal code
// (^13 is the end of the name); everything else stands for itself. Matching respects case.
// Replace expressions: "\1" to "\9" a group, "^&" what the find expression matched, "^t" a tab, "^s" a
// space, "^^" a caret, "^nnn" a character, "\x" the character x itself.

#include <QRegularExpression>
#include <QString>
#include <QVector>
#include <optional>

// Characters that may follow a backslash, one set per place where expressions are cleaned up.
namespace WildcardBackslashSet {
inline const QString FindBox = QStringLiteral("(<>{}[]@)*?^\\");        // find box losing the focus
inline const QString ReplaceBox = QStringLiteral("(<>{}[]@123456789)"); // replace box losing the focus
inline const QString PreviewFind = QStringLiteral("(<>{}[]@)");
inline const QString PreviewReplace = QStringLiteral("(<>{}[]@123456789)");
} // namespace WildcardBackslashSet

// Removes blanks after backslashes, backslashes before characters outside allowedAfterBackslash (the
// character after a removed backslash is not examined), and every "^p", "^q" and "^13".
QString CleanWildcardExpression(const QString& expression, const QString& allowedAfterBackslash);

// Whether text holds any of the wildcard characters @ \ < > { } ^ * [ ? ] ( ).
bool ContainsWildcardCharacter(const QString& text);

// The two expressions as the preview writes them back into their boxes: a find expression that does
// not end with "(*)" gets "(*)^13" (the rest of the name as a group of its own) and its replace
// expression a reference to that group and "^13"; otherwise both only get "^13". groupCount counts the
// groups of the rewritten find expression: the real groups of the cleaned one (escaped or bracketed
// parentheses are not groups) plus the appended one.
struct WildcardRewrite {
    QString find;
    QString replace;
    bool groupAppended = false;
    int groupCount = 0;
};
WildcardRewrite RewriteWildcardExpressions(const QString& find, const QString& replace);

// A find and a replace expression, cleaned.
struct WildcardPair {
    QString find;
    QString replace;
};

// What a preview wrote back into the two boxes, and the cleaned pair it made that text from.
struct WildcardWriteBack {
    QString findBox;
    QString replaceBox;
    WildcardPair source;
};

// The pair a preview finds and replaces with: the two boxes cleaned (the preview's backslash sets);
// while the boxes still hold what the last preview wrote back (last), the pair that preview was
// made from. The group a rewrite appends for the rest of the name thus stays the program's own,
// outside "^&", in every later preview of the same boxes, and each preview gives the same names.
WildcardPair WildcardPreviewPair(const QString& findBox, const QString& replaceBox,
                                 const std::optional<WildcardWriteBack>& last);

// A result line made fit for a file name: the characters < > ? / | \ * : " and line breaks are
// removed; a line of blanks only becomes empty.
QString FilterReadBackName(const QString& line);

// The find and replace of one pair of cleaned expressions, compiled once and applied to each name.
// Each name is searched with the end of the name after it; the leftmost match of the find expression
// that lies before that end is replaced, and when the find expression does not end with "(*)" the
// rest of the name stays after the replacement. The result passes FilterReadBackName, so every name
// gets its own result, possibly empty.
class WildcardReplace final {
public:
    // None when either expression is malformed (unbalanced brackets or parentheses, more than nine
    // groups, a descending range, a repeat without an item before it, a reference to a missing group).
    static std::optional<WildcardReplace> compile(const QString& find, const QString& replace);

    // Uses a buffer of its own: one thread at a time.
    QString apply(const QString& name) const;

private:
    // One piece of the replace expression: literal text, or a group (0: what the find expression
    // matched).
    struct Piece {
        QString text;
        int group = -1;
    };
    // The pieces of a replace expression; false when it refers to a group beyond groups.
    static bool parseReplace(const QString& replace, int groups, QVector<Piece>& pieces);
    WildcardReplace() = default;
    QRegularExpression regex_;
    QVector<Piece> pieces_;
    int tailGroup_ = 0; // the group holding the rest of the name, 0 when the find expression ends with (*)
    mutable QString subject_; // apply's name with its end mark
};
