#pragma once
// The one way the program steps through UTF-16 text by code point: nextCodePoint reads the code
// point at `at` and moves `at` past it. A high surrogate followed by a low one is one code point
// (U+10000 and above), and `at` moves by two. An unpaired surrogate (a high one at the end or before
// anything but a low one, or a low one without a high one before it) is returned as itself, a value
// from U+D800 to U+DFFF, and `at` moves by one, as every other UTF-16 unit does: a caller that must
// refuse or replace such a half asks QChar::isSurrogate of the result.
//
// `at` must lie inside the text (0 <= at < text.size()).

#include <QStringView>

inline char32_t nextCodePoint(QStringView text, qsizetype& at) {
    const QChar c = text[at++];
    if (c.isHighSurrogate() && at < text.size() && text[at].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[at++]);
    return c.unicode();
}

// The one way the program cuts text at a length in UTF-16 units: how many units of text to keep so
// that at most maxUnits are kept and no code point nextCodePoint reads is split. That is maxUnits
// (all of text when it is shorter), one less when the cut would fall between the halves of a
// surrogate pair; an unpaired surrogate is a code point of its own and is kept when it fits. None
// for maxUnits <= 0.
inline qsizetype codePointCut(QStringView text, qsizetype maxUnits) {
    if (maxUnits <= 0) return 0;
    if (maxUnits >= text.size()) return text.size();
    return text[maxUnits - 1].isHighSurrogate() && text[maxUnits].isLowSurrogate() ? maxUnits - 1 : maxUnits;
}
