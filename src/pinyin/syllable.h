#pragma once
// Pinyin syllables as this program writes them: letters with tone marks ("zhōng", "lǜ", "ḿ").

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>

namespace pinyin {

// A letter that takes a tone mark and its marked forms for tones 1 to 4: one character where
// Unicode has one, else the letter followed by the tone's combining mark (ê̄, m̄, n̄). ü is written v.
struct ToneLetter {
    char16_t plain;
    std::array<QStringView, 4> marked;
};

// The tone marks of pinyin, every letter that carries one.
inline constexpr std::array<ToneLetter, 9> ToneLetters{{
    {u'a', {u"ā", u"á", u"ǎ", u"à"}},
    {u'e', {u"ē", u"é", u"ě", u"è"}},
    {u'i', {u"ī", u"í", u"ǐ", u"ì"}},
    {u'o', {u"ō", u"ó", u"ǒ", u"ò"}},
    {u'u', {u"ū", u"ú", u"ǔ", u"ù"}},
    {u'v', {u"ǖ", u"ǘ", u"ǚ", u"ǜ"}},
    {u'ê', {u"ê\u0304", u"\u1EBF", u"ê\u030C", u"\u1EC1"}},  // ế ề
    {u'm', {u"m\u0304", u"\u1E3F", u"m\u030C", u"m\u0300"}}, // ḿ
    {u'n', {u"n\u0304", u"ń", u"ň", u"\u01F9"}},             // ǹ
}};

// The combining marks of tones 1 to 4: macron, acute, caron, grave.
inline constexpr std::array<char16_t, 4> CombiningToneMarks{u'\u0304', u'\u0301', u'\u030C', u'\u0300'};

// The marked forms of a letter of ToneLetters for tones 1 to 4; n's for any other letter.
constexpr const std::array<QStringView, 4>& markedForms(QChar letter) {
    for (const ToneLetter& row : ToneLetters)
        if (row.plain == letter) return row.marked;
    return ToneLetters.back().marked;
}

// A syllable without its tone: the tone-marked vowels become plain, ü becomes v, ḿ m, ń ň ǹ n,
// ế ề ê, the script ɡ g, and combining tone marks are dropped; every other character stays.
QString toneless(QStringView syllable);

// True when the syllable carries a tone mark (a neutral-tone reading carries none).
bool hasToneMark(QStringView syllable);

// A numbered syllable ("zhong1", "lv4", "r5", "m2") in tone marks ("zhōng", "lǜ", "r", "ḿ"),
// tone 5 or no digit the neutral tone; empty when it is not letters a to z followed by at most
// one tone digit 1 to 5.
QString markedSyllable(QByteArrayView syllable);

} // namespace pinyin
