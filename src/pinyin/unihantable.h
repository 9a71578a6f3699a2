#pragma once
// Mandarin readings of Chinese characters, from the Unihan database. The table is generated at
// build time (makeunihantable.cpp) and compiled in: looking a character up costs a binary search
// (unihanlookup.cpp), nothing is read or unpacked at start-up.

#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <span>

namespace unihan {

// The readings of c as syllable ids, most common first (kMandarin, then by frequency, then the
// dictionaries' readings); empty when c has no Mandarin reading. Tone marks are kept.
std::span<const std::uint16_t> readings(char32_t c);

// Whether c has a Mandarin reading: readings(c) is not empty. Costs one bit test in the Basic
// Multilingual Plane.
bool hasReading(char32_t c);

// The readings of c that today's mainland references give (the first kMandarin value, kHanyuPinlu,
// kTGHZ2013), as syllable ids in the same order; empty when none of them lists c. A toned reading
// of kHanyuPinlu whose letters the 2013 standard gives c (or its simplified form) with other tones
// only is left out (從 cōng: 从容 cóngróng). Beside each, how often a mainland text corpus of the
// 1980s read c so (kHanyuPinlu): 看 kàn 6042, kān 66; 0 for a reading it did not count.
struct Mainland {
    std::span<const std::uint16_t> readings;
    std::span<const std::uint32_t> counts;
};
Mainland mainland(char32_t c);

// Whether c is a character that the mainland corpus never counted (no count of kHanyuPinlu) and
// the mainland's standard dictionary of 1983 (kXHC1983) lists syllable id `syllable` as a reading
// of it: 町 dīng and tǐng, not tīng. Only rare characters are asked this, and their list is short.
bool rareInStandardDictionary(char32_t c, std::uint16_t syllable);

// Whether the 2013 standard (kTGHZ2013) lists syllable id `syllable` as a reading of c: 隗 wěi, not
// kuí.
bool inStandard2013(char32_t c, std::uint16_t syllable);

// The text of a syllable id, such as "zhōng"; empty for an unknown id.
QStringView syllable(std::uint16_t id);

// The id of a syllable's text, -1 where the table holds no such syllable. The index by text is
// made once per program, on first use.
int syllableId(QStringView text);

// How many distinct syllables the table holds.
std::size_t syllableCount();

} // namespace unihan
