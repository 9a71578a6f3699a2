#pragma once
// Regular expressions with the syntax and the matching rules of the VBScript 5.5 RegExp object,
// run by PCRE2 through GuardedRegex (so every search stops at its match limit).
//
// The pattern is read as VBScript reads it and handed to PCRE2 after a few rewrites: \uXXXX becomes
// \x{XXXX} (a surrogate pair written as two escapes becomes one character); "." matches any character
// but CR, LF, U+2028 and U+2029; "$" matches only at the very end; \v is the vertical tab; a letter
// after a backslash that VBScript does not know (\A, \K, \p, \Q, ...) stands for itself. \d, \w, \s
// and \b are ASCII only. Where VBScript and PCRE2 disagree on whether a pattern is valid, PCRE2
// decides; a pattern that begins with "(*" is always invalid.
//
// Global searches follow JavaScript: after a match the next search starts at its end, and after an
// empty match one character further on. A name on which any search reaches the match limit counts as
// a name without any match. Indexes and lengths count UTF-16 code units.

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>

struct VbRegExpSettings {
    QString Pattern;
    bool Global = false;     // every match instead of the first one only
    bool IgnoreCase = false; // letters match in either case
};

// One match of Execute.
struct VbMatch {
    int FirstIndex = 0; // 0-based start in the subject
    int Length = 0;
    QString Value;
    QStringList SubMatches; // the groups' texts in order; "" for a group that took no part
};

class VbRegExp final {
public:
    explicit VbRegExp(const VbRegExpSettings& settings);

    // False when the pattern is rejected: the syntax error that Test, Execute and Replace would raise.
    // On an invalid object Test is false, Execute empty and Replace returns the subject.
    bool isValid() const { return regex_.has_value(); }

    // Whether Execute finds any match.
    bool Test(const QString& subject) const;
    // The first match, or with Global every match from left to right.
    QList<VbMatch> Execute(const QString& subject) const;
    // The subject with the first match (with Global every match) replaced by the expanded replacement.
    QString Replace(const QString& subject, const QString& replacement) const;

    // The replacement for one match of subject: $1 to $99 the groups (two digits when the pattern has
    // that many groups, else one), $& the match, $` the text before it, $' the text after it, $$ a
    // "$"; a group that took no part gives "", and a "$" that starts none of these stays as it is.
    static QString expand(const VbMatch& match, const QString& subject, const QString& replacement);

    // The pattern as it is handed to PCRE2, with the rewrites described above.
    static QString pcrePattern(const QString& pattern);

private:
    std::optional<QRegularExpression> regex_;
    bool global_ = false;
};
