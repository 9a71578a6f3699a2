/*
 * Filters forbidden and control characters out of a text, then trims the blanks at its ends.
 */
#include "platform/outsidename.h"

#include <QStringView>

QString CleanOutsideName(const QString& text) {
    static constexpr QStringView Forbidden = u"\\/:*?\"<>|";
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if (c.category() != QChar::Other_Control && !Forbidden.contains(c)) kept += c;
    // Trimming comes last because a removed character can bare a blank: "? a" becomes " a", then
    // "a".
    return TrimBlanks(kept);
}

QString TrimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    while (end > first && text[end - 1] == u' ')
        --end;
    return first == 0 && end == text.size() ? text : text.sliced(first, end - first);
}
