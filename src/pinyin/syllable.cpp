#include "pinyin/syllable.h"

#include <QHash>

namespace {

// The plain letter of a tone-marked one; QChar() for a combining tone mark (dropped); the
// character itself otherwise. toneMark tells whether a tone was removed.
QChar plainLetter(QChar c, bool& toneMark) {
    static const QHash<char16_t, char16_t> Plain = [] {
        QHash<char16_t, char16_t> map;
        const auto add = [&map](QStringView marked, char16_t plain) {
            for (QChar m : marked)
                map.insert(m.unicode(), plain);
        };
        add(u"āáǎà", u'a');
        add(u"ēéěè", u'e');
        add(u"īíǐì", u'i');
        add(u"ōóǒò", u'o');
        add(u"ūúǔù", u'u');
        add(u"ǖǘǚǜ", u'v');
        add(u"\u1E3F", u'm'); // ḿ
        add(u"ńňǹ", u'n');
        add(u"\u1EBF\u1EC1", u'ê'); // ế ề
        add(u"\u0300\u0301\u0304\u030C", 0);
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
