/*
 * Looks up how often the corpus read a character as each Unihan syllable, and derives whether it
 * may go without tone and how it reads alone. The lookups rely on readings and counts being
 * parallel lists, index i tying a syllable to its count.
 */
#include "pinyin/corpus.h"

#include "pinyin/scriptphrases.h"
#include "pinyin/syllable.h"
#include "platform/chinesescript.h"

#include <algorithm>

namespace pinyin::corpus {

unihan::Mainland countsOf(char32_t c) {
    const unihan::Mainland own = unihan::mainland(c);
    if (std::any_of(own.counts.begin(), own.counts.end(), [](quint32 n) { return n > 0; })) return own;
    const char32_t simplified = SimplifiedCharacter(c);
    return simplified != c && scriptphrases::firstForm(simplified) == c ? unihan::mainland(simplified) : own;
}

quint32 count(const unihan::Mainland& counts, int unihanSyllable) {
    for (std::size_t i = 0; i < counts.readings.size() && unihanSyllable >= 0; ++i)
        if (counts.readings[i] == unihanSyllable) return counts.counts[i];
    return 0;
}

bool readsNeutral(const unihan::Mainland& counts) {
    bool any = false;
    for (std::size_t i = 0; i < counts.readings.size(); ++i) {
        if (counts.counts[i] == 0) continue;
        if (!hasToneMark(unihan::syllable(counts.readings[i]))) return true;
        any = true;
    }
    // Only toned readings with a count set any, so false means that the corpus counted the
    // character and always with a tone.
    return !any;
}

QString aloneReading(char32_t c) {
    const unihan::Mainland counts = unihan::mainland(c);
    int best = -1;
    quint32 most = 0;
    for (std::size_t i = 0; i < counts.readings.size(); ++i) {
        // Starting from 0, the strict comparison skips uncounted readings and lets the earlier of
        // equal counts win.
        if (counts.counts[i] > most && hasToneMark(unihan::syllable(counts.readings[i]))) {
            most = counts.counts[i];
            best = counts.readings[i];
        }
    }
    return best < 0 ? QString() : unihan::syllable(quint16(best)).toString();
}

} // namespace pinyin::corpus
