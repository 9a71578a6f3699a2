#pragma once
// Keys of Chinese text sorted by their UTF-16 units and stored back to back, as the tables made at
// build time hold them (CC-CEDICT's and libpinyin's words, OpenCC's phrases), and the longest key a
// text begins with.

#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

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

// Every key that a text begins with, by its length in characters (below 32).
struct KeysAt {
    std::uint32_t lengths = 0;          // bit k set for a key of k characters
    std::array<std::uint32_t, 32> keys; // the index of the key of k characters, where bit k is set

    bool has(qsizetype length) const { return length < 32 && (lengths >> length & 1); }
    void add(qsizetype length, std::size_t key) {
        lengths |= std::uint32_t(1) << length;
        keys[std::size_t(length)] = std::uint32_t(key);
    }
};

// The longest key of at least `shortest` characters that a text begins with. The text's characters
// start at starts[0], starts[1], … in its UTF-16 units. Narrows the range of keys that begin like
// the text one unit at a time, so that each step is a binary search in the range left by the one
// before; every key of the table already begins like the text's first `knownUnits` units. Where
// `all` is given, it receives every key of at least `shortest` characters (and below 32) that the
// text begins with.
KeyMatch longestKey(const SortedKeys& table, QStringView text, std::span<const qsizetype> starts,
                    qsizetype shortest, KeysAt* all = nullptr, qsizetype knownUnits = 0);

// The index of a key that equals `key`; none where the table lacks it.
std::optional<std::size_t> findKey(const SortedKeys& table, QStringView key);

// The keys of a table that begin with each pair of UTF-16 units, found by one binary search over
// the pairs: the keys are sorted by their units, so that those that begin alike stand together, one
// range after the other. A bit a pair, hashed, tells first whether a text's first two units can
// begin a key at all: most pairs of a text that is no word begin none, and one look settles them.
// Keys of fewer than two units (no key of two characters or more) are not indexed.
class PrefixIndex {
public:
    explicit PrefixIndex(const SortedKeys& table);
    // The longest key as longestKey finds it, its index counted in the whole table.
    KeyMatch longestKey(QStringView text, std::span<const qsizetype> starts, qsizetype shortest,
                        KeysAt* all = nullptr) const;

private:
    SortedKeys table_;
    std::vector<quint32> prefixes_; // the first two units of the keys (first << 16 | second), ascending
    std::vector<quint32> firsts_;   // the first key of each, and last the table's end
    std::vector<quint64> begins_;   // by the pair's hash, a bit set where one of the pairs has it

    static std::size_t bitOf(quint32 prefix) {
        return std::size_t((prefix * 0x9E3779B9u) >> (32 - PrefixBits));
    }
    static constexpr int PrefixBits = 20;
};

} // namespace pinyin
