#pragma once
// The replace tab's new-name rule: every occurrence of a text, the first occurrence from a start
// position, or a range of positions replaced by a new text. Positions are 1-based and count UTF-16
// code units (a Chinese character is one position). Shared by the row preview and the replace run;
// the delete rule uses it with an empty replacement.

#include <QString>
#include <optional>

// The replace tab's parameters as the rule sees them, filled from the controls at every call.
struct ReplaceSettings {
    QString findText;           // TReplace, exactly as typed
    QString replacement;        // TReplaceNew, exactly as typed, may be empty
    bool replaceAll = false;    // ChckTReplaceAll ticked
    int start = 1;              // value of TReplaceStartNo
    std::optional<int> end;     // value of TReplaceEndNo; none while that box reads exactly "0"
    bool caseSensitive = false; // ChULCase(1) ticked: binary comparison; else letters match in either case
};

// The new name without extension, possibly empty (the callers decide what an empty name means).
QString ComputeReplaceName(const QString& name, const ReplaceSettings& settings);

// The building blocks, also used by the delete rule.
namespace ReplaceRule {
// Every non-overlapping occurrence of findText, searched left to right; inserted text is not searched
// again. An empty findText leaves the name unchanged.
QString replaceAll(const QString& name, const QString& findText, const QString& replacement,
                   Qt::CaseSensitivity cs);
// The first occurrence at or after 1-based position start (clamped to 1 .. length + 1).
QString replaceFirstFrom(const QString& name, int start, const QString& findText, const QString& replacement,
                         Qt::CaseSensitivity cs);
// Positions start to end replaced: the first start - 1 characters, the replacement, the characters after
// end. A start below 1 counts as 1 and an end before start - 1 as an empty range, so no character is
// ever repeated or lost outside the range.
QString replaceRange(const QString& name, int start, int end, const QString& replacement);
} // namespace ReplaceRule
