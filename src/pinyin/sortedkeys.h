#pragma once
// Keys of Chinese text sorted by their UTF-16 units and stored back to back, as the tables made at
// build time hold them (libpinyin's words, OpenCC's phrases), and the longest key a text begins with.

#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <span>

namespace pinyin {

struct SortedKeys {
    const char16_t* keys;        // the keys back to back, each once, sorted by their UTF-16 units
    const std::uint32_t* starts; // where key i begins in keys; starts[count] is the end
    std::size_t count;
};

// A key found at the start of a text.
struct KeyMatch {
    qsizetype length = 0; // characters; 0 when there is none
    std::size_t key = 0;  // the key's index
};

// The longest key of at least `shortest` characters that a text begins with. The text's characters
// start at starts[0], starts[1], … in its UTF-16 units. Narrows the range of keys that begin like
// the text one unit at a time, so that each step is a binary search in the range left by the one
// before.
KeyMatch longestKey(const SortedKeys& table, QStringView text, std::span<const qsizetype> starts,
                    qsizetype shortest);

} // namespace pinyin
