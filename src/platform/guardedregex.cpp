/*
 * Compiling puts the match limit in front of the user's pattern, and a search turns Qt's match
 * object into one of three outcomes, so callers can tell a stopped search from a plain miss.
 */
#include "platform/guardedregex.h"

namespace GuardedRegex {

std::optional<QRegularExpression> compile(const QString& pcrePattern,
                                          QRegularExpression::PatternOptions options) {
    if (pcrePattern.startsWith(u"(*")) return std::nullopt;
    // PCRE2 honours such a setting only at the very start of a pattern, so the limit must come
    // first: "a+" is compiled as "(*LIMIT_MATCH=100000)a+".
    QRegularExpression regex(QStringLiteral("(*LIMIT_MATCH=%1)").arg(MatchLimit) + pcrePattern, options);
    if (!regex.isValid()) return std::nullopt;
    return regex;
}

Found find(const QRegularExpression& regex, const QString& subject, qsizetype offset) {
    QRegularExpressionMatch match = regex.match(subject, offset);
    // Qt reports every PCRE2 error of the matcher (the match limit, a malformed subject) as an
    // invalid match object.
    const Attempt attempt = !match.isValid()   ? Attempt::Failed
                            : match.hasMatch() ? Attempt::Match
                                               : Attempt::NoMatch;
    return {attempt, std::move(match)};
}

Attempt search(const QRegularExpression& regex, const QString& subject, qsizetype offset,
               QRegularExpressionMatch& match) {
    Found found = find(regex, subject, offset);
    match = std::move(found.match);
    return found.attempt;
}

} // namespace GuardedRegex
