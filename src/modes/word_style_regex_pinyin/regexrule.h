#pragma once
// The regular-expression rules of the style and regex tab for one name: remove a leading or a
// trailing number, replace the first, the last or every match of the pattern in TS by the text of TR.
// The pattern is compiled once per preview (RegexNameRule), then applied to each row's original name.
// Also the numeral style's rule for one name: its first run of Chinese numeral characters replaced.

#include <QString>
#include <optional>

#include "platform/vbregexp.h"

enum class RegexRule {
    ReplaceAll,     // every match replaced (neither ChFirst nor ChRnd ticked)
    FirstMatch,     // ChFirst(0): the first match only
    LastMatch,      // ChFirst(1): the last match only
    LeadingNumber,  // ChRnd(0): the number at the start of the name removed
    TrailingNumber, // ChRnd(1): the number at the end of the name, and what follows it, removed
};

struct RegexRuleSettings {
    RegexRule rule = RegexRule::ReplaceAll;
    QString pattern;            // TS; the number rules use \d+ instead
    QString replacement;        // TR; $1, $& and the like refer to the match
    bool caseSensitive = false; // ChRexCase ticked
};

class RegexNameRule final {
public:
    explicit RegexNameRule(const RegexRuleSettings& settings);

    // False when the pattern has a syntax error ("正则表达式语法错误，请修正后重试！"): the preview
    // then writes no row.
    bool isValid() const { return regex_.isValid(); }

    // The name to write into ColCurName, or none when the row keeps what it holds. An empty result is
    // never returned. The first- and last-match rules expand the replacement from that match's own
    // groups; the replace-all rule returns the name itself when nothing matches.
    std::optional<QString> newName(const QString& name) const;

private:
    RegexRule rule_;
    QString replacement_;
    VbRegExp regex_;
};

// The conversion of one run of numeral characters to digits, supplied by the numeral converter.
using NumeralRunConverter = QString (*)(const QString& run);

// The numeral style "五→5" for one name: the first run of characters of numeralChars replaced by
// convert(run); a name without such a character comes back unchanged.
QString ReplaceFirstNumeralRun(const QString& name, const QString& numeralChars, NumeralRunConverter convert);
