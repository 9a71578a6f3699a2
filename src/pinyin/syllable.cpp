#include "pinyin/syllable.h"

#include <QHash>

namespace {

// The plain letter of a tone-marked one; QChar() for a combining tone mark (dropped); the
// character itself otherwise. toneMark tells whether a tone was removed.
QChar plainLetter(QChar c, bool& toneMark) {
    static const QHash<char16_t, char16_t> Plain = [] {
        QHash<char16_t, char16_t> map;
        for (const pinyin::ToneLetter& letter : pinyin::ToneLetters)
            for (const QStringView marked : letter.marked)
                if (marked.size() == 1) map.insert(marked.front().unicode(), letter.plain);
        for (const char16_t mark : pinyin::CombiningToneMarks)
            map.insert(mark, 0);
        return map;
    }();
    const auto it = Plain.constFind(c.unicode());
    if (it != Plain.constEnd()) {
        toneMark = true;
        return QChar(*it);
    }
    if (c == u'ü') return QChar(u'v');
    if (c == QChar(0x0261)) return QChar(u'g'); // script ɡ
    return c;
}

} // namespace

namespace pinyin {

QString toneless(QStringView syllable) {
    QString out;
    out.reserve(syllable.size());
    bool toneMark = false;
    for (QChar c : syllable)
        if (const QChar plain = plainLetter(c, toneMark); !plain.isNull()) out += plain;
    return out;
}

bool hasToneMark(QStringView syllable) {
    bool toneMark = false;
    for (QChar c : syllable)
        plainLetter(c, toneMark);
    return toneMark;
}

} // namespace pinyin
