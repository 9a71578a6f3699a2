/*
 * Runs patterns of one dialect on another engine. The constructor sends the pattern through
 * translatePattern, which copies it piece by piece and hands escapes to translateEscape, and
 * compiles the result once. Execute does all the searching; Test and Replace are built on its list
 * of matches, so the three agree on what matches and on a search that failed. Replace calls expand
 * for each match to fill in the $ items of the replacement.
 */
#include "platform/vbregexp.h"

#include "platform/codepoints.h"
#include "platform/guardedregex.h"

namespace {

int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

// The value of the `count` hex digits at pattern[at], or -1 when there are fewer.
int hexAt(const QString& pattern, qsizetype at, int count) {
    if (at + count > pattern.size()) return -1;
    int value = 0;
    for (int k = 0; k < count; ++k) {
        const int digit = hexValue(pattern[at + k]);
        if (digit < 0) return -1;
        value = value * 16 + digit;
    }
    return value;
}

QString codePointEscape(char32_t codePoint) {
    return QStringLiteral("\\x{%1}").arg(static_cast<uint>(codePoint), 0, 16);
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The escape at pattern[i] (a backslash with a character after it), rewritten; i moves past it.
QString translateEscape(const QString& pattern, qsizetype& i) {
    static const QString knownLetters = QStringLiteral("bBdDwWsSfnrtcx");
    const QChar c = pattern[i + 1];
    if (c == u'u') {
        int unit = hexAt(pattern, i + 2, 4);
        if (unit < 0) {
            i += 2;
            return QStringLiteral("u");
        }
        i += 6;
        char32_t codePoint = static_cast<char32_t>(unit);
        if (QChar::isHighSurrogate(codePoint) && i + 1 < pattern.size() && pattern[i] == u'\\' &&
            pattern[i + 1] == u'u') {
            const int low = hexAt(pattern, i + 2, 4);
            if (low >= 0 && QChar::isLowSurrogate(static_cast<char32_t>(low))) {
                codePoint = QChar::surrogateToUcs4(static_cast<char16_t>(unit), static_cast<char16_t>(low));
                i += 6;
            }
        }
        return codePointEscape(codePoint);
    }
    // With fewer than two hex digits the escape is just the letter x and the rest stays pattern
    // text. So \x{41} becomes x{41}, forty-one times the letter x, and not the code point PCRE2
    // would read.
    if (c == u'x' && hexAt(pattern, i + 2, 2) < 0) {
        i += 2;
        return QStringLiteral("x");
    }
    // Without a letter after it, \c matches a backslash and a c. The backslash is doubled because
    // PCRE2 would otherwise join \c with the next character into a control character.
    if (c == u'c' && !(i + 2 < pattern.size() && isAsciiLetter(pattern[i + 2]))) {
        i += 2;
        return QStringLiteral("\\\\c");
    }
    // PCRE2 reads \v as a whole class of vertical white space, so the one character is given by
    // its number.
    if (c == u'v') {
        i += 2;
        return QStringLiteral("\\x{b}");
    }
    // Dropping the backslash keeps PCRE2 from applying its own meaning: \A would be an anchor and
    // \Q would start quoted text. The list is case sensitive, so \B is known and \C is not.
    if (isAsciiLetter(c) && !knownLetters.contains(c)) {
        i += 2;
        return QString(c);
    }
    // Known escapes, digits and escaped punctuation mean the same to both engines; the escaped
    // character is one code point, a surrogate pair whole.
    const qsizetype start = i;
    ++i;
    nextCodePoint(pattern, i);
    return pattern.mid(start, i - start);
}

// The pattern rewritten for PCRE2 (see the header). Character classes are followed the way PCRE2
// reads them, so a "]" right after "[" or "[^" stays inside the class and "[:name:]" is one item.
QString translatePattern(const QString& pattern) {
    QString out;
    out.reserve(pattern.size() + 16);
    bool inClass = false;
    qsizetype classBody = 0;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        // Escapes are taken before the class check, so an escaped bracket neither opens nor closes
        // a class. A lone backslash at the end of the pattern falls through and is copied as it
        // is.
        if (c == u'\\' && i + 1 < pattern.size()) {
            out += translateEscape(pattern, i);
            continue;
        }
        if (inClass) {
            if (c == u'[' && i + 1 < pattern.size() && pattern[i + 1] == u':') {
                const qsizetype close = pattern.indexOf(QStringLiteral(":]"), i + 2);
                if (close >= 0) {
                    out += pattern.mid(i, close + 2 - i);
                    i = close + 2;
                    continue;
                }
            }
            if (c == u']' && i != classBody) inClass = false;
            out += c;
            ++i;
            continue;
        }
        if (c == u'[') {
            inClass = true;
            out += c;
            ++i;
            if (i < pattern.size() && pattern[i] == u'^') {
                out += u'^';
                ++i;
            }
            // Remembers where the class's first item stands, because a closing bracket there is a
            // member. In "[^]a]" classBody is 2, so the bracket at 2 is copied as a member and the
            // one at 4 ends the class.
            classBody = i;
            continue;
        }
        // Reached only outside classes; in "[.$]" both characters were copied above and stand for
        // themselves. The "$" is replaced because PCRE2's own also matches before a final line
        // break.
        if (c == u'.')
            out += QStringLiteral("[^\\n\\r\\x{2028}\\x{2029}]");
        else if (c == u'$')
            out += QStringLiteral("\\z");
        else
            out += c;
        ++i;
    }
    return out;
}

// groups is the pattern's group count, so SubMatches has an entry for each group even if the last
// ones took no part; expand relies on its size to tell which numbers exist.
VbMatch toVbMatch(const QRegularExpressionMatch& m, int groups) {
    VbMatch match;
    match.FirstIndex = static_cast<int>(m.capturedStart());
    match.Length = static_cast<int>(m.capturedLength());
    match.Value = m.captured();
    for (int g = 1; g <= groups; ++g)
        match.SubMatches << m.captured(g);
    return match;
}

} // namespace

// Global is no option of the compiled expression; it only tells Execute to go on after the first
// match.
VbRegExp::VbRegExp(const VbRegExpSettings& settings) : global_(settings.Global) {
    QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption;
    if (settings.IgnoreCase) options |= QRegularExpression::CaseInsensitiveOption;
    regex_ = GuardedRegex::compile(pcrePattern(settings.Pattern), options);
}

QString VbRegExp::pcrePattern(const QString& pattern) {
    return translatePattern(pattern);
}

bool VbRegExp::Test(const QString& subject) const {
    // With Global, a later search may still reach the match limit and make the name one without a
    // match; Test gives the same answer as Execute.
    return !Execute(subject).isEmpty();
}

QList<VbMatch> VbRegExp::Execute(const QString& subject) const {
    QList<VbMatch> matches;
    if (!regex_) return matches;
    const int groups = regex_->captureCount();
    qsizetype offset = 0;
    // The bound includes the subject's size, so an empty subject is searched once and an empty
    // match at the end is found: with Global, b* on "abc" matches at 0, 1, 2 and 3.
    while (offset <= subject.size()) {
        QRegularExpressionMatch m;
        const GuardedRegex::Attempt attempt = GuardedRegex::search(*regex_, subject, offset, m);
        // Matches already collected are dropped too, so Replace returns the whole subject
        // unchanged and never a half replaced one.
        if (attempt == GuardedRegex::Attempt::Failed) return {};
        if (attempt == GuardedRegex::Attempt::NoMatch) break;
        matches << toVbMatch(m, groups);
        if (!global_) break;
        const qsizetype end = m.capturedEnd();
        if (end > m.capturedStart() && end > offset) {
            offset = end;
            continue;
        }
        // An empty match: the next search starts one character on, none after the end.
        if (end >= subject.size()) break;
        offset = end;
        nextCodePoint(subject, offset);
    }
    return matches;
}

QString VbRegExp::Replace(const QString& subject, const QString& replacement) const {
    const QList<VbMatch> matches = Execute(subject);
    if (matches.isEmpty()) return subject;
    QString out;
    qsizetype copied = 0;
    for (const VbMatch& match : matches) {
        // Match positions count in the original subject, so the output is built beside it; expand
        // also gets the original, and its text before and after a match shows no earlier
        // replacement.
        out += QStringView(subject).mid(copied, match.FirstIndex - copied);
        out += expand(match, subject, replacement);
        copied = match.FirstIndex + match.Length;
    }
    out += QStringView(subject).mid(copied);
    return out;
}

QString VbRegExp::expand(const VbMatch& match, const QString& subject, const QString& replacement) {
    const int groups = static_cast<int>(match.SubMatches.size());
    QString out;
    qsizetype i = 0;
    while (i < replacement.size()) {
        const QChar c = replacement[i];
        const QChar next = i + 1 < replacement.size() ? replacement[i + 1] : QChar();
        if (c != u'$' || next.isNull()) {
            out += c;
            ++i;
            continue;
        }
        if (next == u'$') {
            out += u'$';
            i += 2;
        } else if (next == u'&') {
            out += match.Value;
            i += 2;
        } else if (next == u'`') {
            out += QStringView(subject).left(match.FirstIndex);
            i += 2;
        } else if (next == u'\'') {
            out += QStringView(subject).mid(match.FirstIndex + match.Length);
            i += 2;
        } else if (next >= u'0' && next <= u'9') {
            const int one = next.unicode() - u'0';
            const QChar third = i + 2 < replacement.size() ? replacement[i + 2] : QChar();
            // Two digits win if such a group exists: with 12 groups "$12" is group 12, with 3
            // groups it is group 1 followed by a "2". "$01" is group 1, while "$0" stays as
            // written.
            const int two = (third >= u'0' && third <= u'9') ? one * 10 + (third.unicode() - u'0') : -1;
            if (two >= 1 && two <= groups) {
                out += match.SubMatches[two - 1];
                i += 3;
            } else if (one >= 1 && one <= groups) {
                out += match.SubMatches[one - 1];
                i += 2;
            } else {
                out += c;
                ++i;
            }
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}
