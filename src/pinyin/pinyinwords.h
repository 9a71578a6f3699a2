#pragma once
// libpinyin's words of two or more characters with the letters of their first pronunciation,
// keyed by their characters in simplified script. The table is generated at build time from the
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
};
const Table& table();

// The letters of a letter id, such as "zhong" or "lv"; empty for an unknown id.
QLatin1StringView letterText(std::uint16_t id);

// How many letter ids there are.
std::size_t letterCount();

} // namespace pinyinwords
