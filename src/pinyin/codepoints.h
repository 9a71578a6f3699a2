#pragma once
// Stepping through UTF-16 text by code point.

#include <QStringView>

namespace pinyin {

// The code point at `at` (a surrogate pair read as one), moving `at` past it.
inline char32_t nextCodePoint(QStringView text, qsizetype& at) {
    const QChar c = text[at++];
    if (c.isHighSurrogate() && at < text.size() && text[at].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[at++]);
    return c.unicode();
}

} // namespace pinyin
