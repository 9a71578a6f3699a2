/*
 * Turns a name into its replaced form by trying the settings in fixed order: replace-all wins,
 * then a missing end selects the search from the start position, and otherwise the position range
 * is cut out.
 */
#include "modes/add_delete_replace/replacerule.h"

#include <algorithm>

namespace ReplaceRule {

QString replaceAll(const QString& name, const QString& findText, const QString& replacement,
                   Qt::CaseSensitivity cs) {
    if (findText.isEmpty()) return name;
    QString result = name;
    result.replace(findText, replacement, cs);
    return result;
}

QString replaceFirstFrom(const QString& name, int start, const QString& findText, const QString& replacement,
                         Qt::CaseSensitivity cs) {
    // An empty text would match right at the search start and insert the replacement there.
    if (findText.isEmpty()) return name;
    const qsizetype from = std::clamp<qsizetype>(start, 1, name.size() + 1) - 1;
    const qsizetype at = name.indexOf(findText, from, cs);
    if (at < 0) return name;
    return name.left(at) + replacement + name.mid(at + findText.size());
}

QString replaceRange(const QString& name, int start, int end, const QString& replacement) {
    const qsizetype s = std::max(start, 1);
    // With "abcdef", start 2, end 4 and "X", s is 2 and e is 4, giving "aXef"; end 0 raises e to
    // 1, a pure insertion: "aXbcdef". A start past the name appends.
    const qsizetype e = std::max<qsizetype>(end, s - 1);
    const QString head = name.left(s - 1);
    const QString tail = e >= name.size() ? QString() : name.mid(e);
    return head + replacement + tail;
}

} // namespace ReplaceRule

QString ComputeReplaceName(const QString& name, const ReplaceSettings& settings) {
    const Qt::CaseSensitivity cs = settings.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (settings.replaceAll)
        return ReplaceRule::replaceAll(name, settings.findText, settings.replacement, cs);
    // Tests whether an end is present, not its value; with one, findText and cs go unused.
    if (!settings.end)
        return ReplaceRule::replaceFirstFrom(name, settings.start, settings.findText, settings.replacement,
                                             cs);
    return ReplaceRule::replaceRange(name, settings.start, *settings.end, settings.replacement);
}
