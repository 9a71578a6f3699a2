#pragma once
// The mainland's own evidence of how a character is read: the counts of a mainland text corpus of
// the 1980s (Unihan's kHanyuPinlu, unihantable.h: 看 kàn 6042, kān 66). The tone dictionary gives
// its readings in another region's order; these counts decide between full tones of the same
// letters it gives, whether a character may read without tone, and how a character standing alone
// reads.

#include "pinyin/unihantable.h"

#include <QString>

namespace pinyin::corpus {

// The mainland readings and their counts that stand for c: c's own where the corpus counted c,
// else its simplified form's where c is the traditional form OpenCC gives that first (幹 has no
// counts of its own: 干's serve), else none. The corpus counts simplified characters, and a
// simplified character's counts mix the characters it merges: 乾 dry, the second form of 干, takes
// none of the gàn that 幹 brings to 干.
unihan::Mainland countsOf(char32_t c);

// How often the corpus read a character as the Unihan syllable (0 where it did not count it, the
// syllable is no mainland reading of the character, or the id is -1).
quint32 count(const unihan::Mainland& counts, int unihanSyllable);

// Whether the corpus reads a character as `other` clearly more often than as `first`: more than
// twice as often, each count taken half a reading up (so that a reading it never counted is not
// infinitely rarer).
constexpr double ClearlyMore = 2.0;
inline double odds(quint32 other, quint32 first) {
    return (double(other) + 0.5) / (double(first) + 0.5);
}

// Whether the corpus reads a character without tone at all; true where it counted none of its
// readings (幹 reads gàn in the mainland, never without tone: the corpus counts 干 gàn and gān only).
bool readsNeutral(const unihan::Mainland& counts);

// A character that is a run of its own (a file named 发): its reading with a tone most frequent in
// the corpus (发 fā, 地 dì: the neutral de follows another word, it never stands alone); empty where
// the corpus counted none. Only c's own counts serve: the simplified form's may count another
// character (髮 hair has none, 发 counts 發 send).
QString aloneReading(char32_t c);

} // namespace pinyin::corpus
