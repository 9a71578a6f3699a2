#pragma once
// The arrays of the Unihan table that makeunihantable.cpp generates at build time, for the
// lookups of unihantable.h (unihanlookup.cpp) alone: the rest of the program asks unihantable.h.

#include <cstdint>
#include <span>

namespace unihan {

// The bits of a syllable id in a key of Data::rareListed; the code point's 21 bits lie above them.
inline constexpr int RareSyllableBits = 11;

struct Data {
    std::span<const char32_t> codePoints; // the characters with a reading, ascending
    // Beside each character, where its readings start in readingIds; one more at the end.
    std::span<const std::uint32_t> starts;
    std::span<const std::uint16_t> readingIds; // syllable ids
    // Whether kTGHZ2013 lists each of readingIds, a bit each: i / 32, bit i % 32.
    std::span<const std::uint32_t> standardListed;
    // Beside each character, where its mainland readings start in mainlandIds and mainlandCounts;
    // one more at the end.
    std::span<const std::uint32_t> mainlandStarts;
    std::span<const std::uint16_t> mainlandIds;    // syllable ids
    std::span<const std::uint32_t> mainlandCounts; // kHanyuPinlu's count beside each of mainlandIds
    // The readings kXHC1983 lists of the characters kHanyuPinlu never counted, each a key
    // code point << RareSyllableBits | syllable id, ascending.
    std::span<const std::uint32_t> rareListed;
    // Which characters of the Basic Multilingual Plane have a reading, a bit each: c / 32, bit c % 32.
    std::span<const std::uint32_t> bmpWithReadings;
    std::span<const char16_t* const> syllables; // each syllable id's text, such as u"zhōng"
};

extern const Data data;

} // namespace unihan
