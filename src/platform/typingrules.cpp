/*
 * Decides which characters and how much text an input box accepts. pastedText chains the other
 * functions in a fixed order, first line, then filter, then cut, so refused characters use up none
 * of the room and nothing after the first line break can set refused.
 */
#include "platform/typingrules.h"
#include "platform/codepoints.h"
#include "platform/fileops.h"

#include <QRegularExpression>
#include <QStringView>

namespace TypingRules {

bool refuses(Filter filter, QChar c) {
    switch (filter) {
    case NoFilter:
        return false;
    case FileNameChars:
        return FileOps::isForbiddenNameChar(c);
    case Digits:
        return c < u'0' || c > u'9';
    case ExtensionChars:
        return QStringView(u" ~`!@#$%^&()-+={}[]|\\:;'\"<>?,/*.").contains(c);
    }
    return false;
}

QString firstLine(const QString& text) {
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return end < 0 ? text : text.left(end);
}

QString cutTo(const QString& text, int n) {
    return text.left(codePointCut(text, n));
}

QString withoutRefused(const QString& text, Filter filter, bool* refused) {
    QString kept;
    *refused = false;
    for (const QChar c : text) {
        if (refuses(filter, c))
            *refused = true;
        else
            kept += c;
    }
    return kept;
}

QString pastedText(const QString& clipboard, Filter filter, int room, bool* refused) {
    const QString kept = withoutRefused(firstLine(clipboard), filter, refused);
    // A room of 0 gives an empty text, yet refused still tells what the filter found.
    return room >= 0 ? cutTo(kept, room) : kept;
}

} // namespace TypingRules
