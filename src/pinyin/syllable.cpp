#include "pinyin/syllable.h"

#include <QHash>

namespace {

// The plain letter of a tone-marked one; QChar() for a combining tone mark (dropped); the
// character itself otherwise. toneMark tells whether a tone was removed.
QChar plainLetter(QChar c, bool& toneMark) {
    // No letter of ASCII carries a tone, and most of a syllable's letters are such.
    if (c.unicode() < 0x80) return c;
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

// The letters as Hanyu Pinyin writes them, ü still as v: "eh" is ê; after j, q, x and y the
// vowel is u; l and n before "an" or "n" take u (no syllable lüan exists).
QString standardLetters(QString letters) {
    if (letters == u"eh") return QStringLiteral("ê");
    const qsizetype v = letters.indexOf(u'v');
    if (v > 0) {
        const QChar before = letters[v - 1];
        const QStringView after = QStringView(letters).sliced(v + 1);
        if (QStringView(u"jqxy").contains(before) || after == u"an" || after == u"n") letters[v] = u'u';
    }
    return letters;
}

// Where the tone mark goes: on a or e, on the o of ou, else on the last vowel; a syllable without
// a vowel (m, n, ng, hm, hng) takes it on its m or n. -1 when there is nowhere (the erhua r).
qsizetype markPosition(QStringView letters) {
    for (const QChar first : {QChar(u'a'), QChar(u'e'), QChar(u'ê')})
        if (const qsizetype at = letters.indexOf(first); at >= 0) return at;
    if (const qsizetype at = letters.indexOf(u"ou"); at >= 0) return at;
    for (qsizetype i = letters.size() - 1; i >= 0; --i)
        if (QStringView(u"iouv").contains(letters[i])) return i;
    for (qsizetype i = 0; i < letters.size(); ++i)
        if (letters[i] == u'm' || letters[i] == u'n') return i;
    return -1;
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

QString markedSyllable(QByteArrayView syllable) {
    int tone = 5;
    if (!syllable.isEmpty() && syllable.back() >= '0' && syllable.back() <= '9') {
        tone = syllable.back() - '0';
        syllable.chop(1);
    }
    if (syllable.isEmpty() || tone < 1 || tone > 5) return {};
    for (const char c : syllable)
        if (c < 'a' || c > 'z') return {};
    QString letters = standardLetters(QString::fromLatin1(syllable));
    if (tone < 5) {
        if (const qsizetype at = markPosition(letters); at >= 0)
            letters.replace(at, 1, markedForms(letters[at])[tone - 1].toString());
    }
    return letters.replace(u'v', u'ü');
}

} // namespace pinyin
