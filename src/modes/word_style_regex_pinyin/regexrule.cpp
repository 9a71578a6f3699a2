/*
 * Computes one new name from one original name by a single regex rule. The constructor turns the
 * rule into engine settings once; newName then picks the match to cut out or replace, and returns
 * no name for an invalid pattern or an empty result. The numeral function at the end is
 * independent of the regex.
 */
#include "modes/word_style_regex_pinyin/regexrule.h"

#include "platform/outsidename.h"

namespace {

bool isNumberRule(RegexRule rule) {
    return rule == RegexRule::LeadingNumber || rule == RegexRule::TrailingNumber;
}

VbRegExpSettings engineSettings(const RegexRuleSettings& s) {
    VbRegExpSettings e;
    e.Pattern = isNumberRule(s.rule) ? QStringLiteral("\\d+") : s.pattern;
    // LastMatch and TrailingNumber take the last of all matches, so they need the global search as
    // much as ReplaceAll does; the other two use only the first.
    e.Global = s.rule != RegexRule::LeadingNumber && s.rule != RegexRule::FirstMatch;
    e.IgnoreCase = !s.caseSensitive;
    return e;
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

std::optional<QString> nonEmpty(const QString& name) {
    if (name.isEmpty()) return std::nullopt;
    return name;
}

} // namespace

RegexNameRule::RegexNameRule(const RegexRuleSettings& settings)
    : rule_(settings.rule), replacement_(settings.replacement), regex_(engineSettings(settings)) {}

std::optional<QString> RegexNameRule::newName(const QString& name) const {
    if (!regex_.isValid()) return std::nullopt;
    switch (rule_) {
    case RegexRule::LeadingNumber: {
        // Trimming serves only the digit test; the search runs on the untrimmed name. " 12a"
        // passes the test but matches at index 1, so it yields no name.
        const QString trimmed = TrimBlanks(name);
        if (trimmed.isEmpty() || !isAsciiDigit(trimmed.front())) return std::nullopt;
        const QList<VbMatch> matches = regex_.Execute(name);
        if (matches.isEmpty() || matches.front().FirstIndex != 0) return std::nullopt;
        return nonEmpty(name.mid(matches.front().Length));
    }
    case RegexRule::TrailingNumber: {
        const QString trimmed = TrimBlanks(name);
        if (trimmed.isEmpty() || !isAsciiDigit(trimmed.back())) return std::nullopt;
        const QList<VbMatch> matches = regex_.Execute(name);
        if (matches.isEmpty()) return std::nullopt;
        // Everything from the last number on goes: "a12 " gives "a", while "12" would leave
        // nothing and so yields no name.
        return nonEmpty(name.left(matches.back().FirstIndex));
    }
    case RegexRule::FirstMatch:
    case RegexRule::LastMatch: {
        const QList<VbMatch> matches = regex_.Execute(name);
        if (matches.isEmpty()) return std::nullopt;
        const VbMatch& m = rule_ == RegexRule::FirstMatch ? matches.front() : matches.back();
        return nonEmpty(name.left(m.FirstIndex) + VbRegExp::expand(m, name, replacement_) +
                        name.mid(m.FirstIndex + m.Length));
    }
    case RegexRule::ReplaceAll:
        break;
    }
    return nonEmpty(regex_.Replace(name, replacement_));
}

QString ReplaceFirstNumeralRun(const QString& name, const QString& numeralChars,
                               NumeralRunConverter convert) {
    qsizetype start = 0;
    while (start < name.size() && !numeralChars.contains(name[start]))
        ++start;
    if (start == name.size()) return name;
    // The run is [start, end) and holds at least one character, so convert never receives an empty
    // text.
    qsizetype end = start;
    while (end < name.size() && numeralChars.contains(name[end]))
        ++end;
    const QString run = name.mid(start, end - start);
    return name.left(start) + convert(run) + name.mid(end);
}
