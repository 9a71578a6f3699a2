#pragma once
// Every pattern built from what a user typed (a regular expression, a translated Word wildcard
// expression) is compiled and matched through here. The compiled pattern begins with a PCRE2 match
// limit a hundred times below the library's default, so no pattern can hold the window for long:
// an attempt that reaches the limit ends at once and reports Attempt::Failed, which the callers count
// as "no match" for the whole name. Positions are UTF-16 indexes of the subject.

#include <QRegularExpression>
#include <optional>

namespace GuardedRegex {

// The match limit written at the start of every compiled pattern.
inline constexpr int MatchLimit = 100000;

// The compiled pattern, or none when PCRE2 rejects it. A pattern that itself begins with "(*" is
// rejected too: such a leading setting could raise the limit again or change what \d and \w mean.
std::optional<QRegularExpression> compile(const QString& pcrePattern,
                                          QRegularExpression::PatternOptions options);

enum class Attempt {
    Match,   // match holds the leftmost match starting at or after the offset
    NoMatch, // no match from the offset on
    Failed,  // the match limit was reached, or the subject is not valid UTF-16
};

// One search from offset (0 .. subject length) onward.
Attempt search(const QRegularExpression& regex, const QString& subject, qsizetype offset,
               QRegularExpressionMatch& match);
// The same search, with the match made in place (no empty match object made first and replaced).
struct Found {
    Attempt attempt;
    QRegularExpressionMatch match;
};
Found find(const QRegularExpression& regex, const QString& subject, qsizetype offset);

} // namespace GuardedRegex
