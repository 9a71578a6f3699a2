#pragma once
// libpinyin's words of two or more characters with the letters of their most frequent
// pronunciation (and of the others it counts as often), keyed by their characters in simplified
// script. The table is generated at build time from the
// installed libpinyin data (makepinyinwords.cpp) and compiled in: nothing is read or unpacked at
// run time.

#include <QLatin1StringView>

#include <cstddef>
#include <cstdint>

namespace pinyinwords {

// The words sorted by their keys' UTF-16 units, every key once.
struct Table {
    const char16_t* keys;         // the keys back to back
    const std::uint32_t* starts;  // where word i's key begins in keys; starts[count] is the end
    const std::uint16_t* letters; // beside every unit of keys, the letter id of its character's
                                  // syllable (both units of a surrogate pair hold it)
    std::size_t count;
    // The words that libpinyin gives other pronunciations as frequent as the first (or writes with
    // other characters of the same simplified form, read otherwise), ascending, and
    // the letter ids of those, one a character, pronunciation after pronunciation: word
    // otherWords[i]'s from otherLetters[otherStarts[i]] to otherLetters[otherStarts[i + 1]].
    const std::uint32_t* otherWords;
    std::size_t otherCount;
    const std::uint32_t* otherStarts;
    const std::uint16_t* otherLetters;
};
const Table& table();

// The letters of a letter id, such as "zhong" or "lv"; empty for an unknown id.
QLatin1StringView letterText(std::uint16_t id);

// How many letter ids there are.
std::size_t letterCount();

} // namespace pinyinwords
