#pragma once
// Pinyin syllables as this program writes them: letters with tone marks ("zhōng", "lǜ", "ḿ").

#include <QString>
#include <QStringView>

namespace pinyin {

// A syllable without its tone: the tone-marked vowels become plain, ü becomes v, ḿ m, ń ň ǹ n,
// ế ề ê, the script ɡ g, and combining tone marks are dropped; every other character stays.
QString toneless(QStringView syllable);

// True when the syllable carries a tone mark (a neutral-tone reading carries none).
bool hasToneMark(QStringView syllable);

} // namespace pinyin
