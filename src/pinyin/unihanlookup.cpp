// The lookups of unihantable.h over the generated arrays (unihandata.h).

#include "pinyin/unihandata.h"
#include "pinyin/unihantable.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace unihan {

namespace {

// Where c stands in data.codePoints; nothing when c has no reading.
std::optional<std::size_t> indexOf(char32_t c) {
    // The search gives the first code point not below c, so both the end and a mismatch must be
    // ruled out before the position counts as c's.
    const auto it = std::lower_bound(data.codePoints.begin(), data.codePoints.end(), c);
    if (it == data.codePoints.end() || *it != c) return std::nullopt;
    return std::size_t(it - data.codePoints.begin());
}

// The run of values of character i, which starts at starts[i] and ends where the next one starts.
template <typename T>
std::span<const T> runOf(std::span<const T> values, std::span<const std::uint32_t> starts, std::size_t i) {
    // Reading starts[i + 1] is valid for the last character too, because starts has one entry more
    // than there are characters. Starts of 5 and 8 give the three values 5 to 7.
    return values.subspan(starts[i], starts[i + 1] - starts[i]);
}

} // namespace

std::span<const std::uint16_t> readings(char32_t c) {
    const std::optional<std::size_t> i = indexOf(c);
    if (!i) return {};
    return runOf(data.readingIds, data.starts, *i);
}

bool hasReading(char32_t c) {
    // For 中, U+4E2D or 20013, this tests bit 13 of element 625.
    if (c < 0x10000) return data.bmpWithReadings[c / 32] >> (c % 32) & 1;
    return indexOf(c).has_value();
}

Mainland mainland(char32_t c) {
    const std::optional<std::size_t> i = indexOf(c);
    if (!i) return {};
    // Both runs are cut by the same starts, which keeps each count beside its reading.
    return {runOf(data.mainlandIds, data.mainlandStarts, *i),
            runOf(data.mainlandCounts, data.mainlandStarts, *i)};
}

bool rareInStandardDictionary(char32_t c, std::uint16_t syllable) {
    // The key has 21 bits for the code point and 11 for the syllable. A larger value would spill
    // over and could match another character's key, so it is refused first. U+753A with syllable
    // id 5 makes 0x3A9D005.
    if (c >> (32 - RareSyllableBits) != 0 || syllable >> RareSyllableBits != 0) return false;
    return std::binary_search(data.rareListed.begin(), data.rareListed.end(),
                              std::uint32_t(c) << RareSyllableBits | syllable);
}

bool inStandard2013(char32_t c, std::uint16_t syllable) {
    const std::optional<std::size_t> i = indexOf(c);
    if (!i) return false;
    // The bit is numbered by the position in the whole readingIds array, not within the character:
    // position 70 is bit 6 of element 2.
    for (std::uint32_t at = data.starts[*i]; at < data.starts[*i + 1]; ++at)
        if (data.readingIds[at] == syllable) return data.standardListed[at / 32] >> (at % 32) & 1;
    return false;
}

QStringView syllable(std::uint16_t id) {
    return id < data.syllables.size() ? QStringView(data.syllables[id]) : QStringView();
}

int syllableId(QStringView text) {
    // The keys are views of the compiled-in texts, which last as long as the program, so no text
    // is copied.
    static const QHash<QStringView, int> ids = [] {
        QHash<QStringView, int> out;
        for (std::size_t id = 0; id < data.syllables.size(); ++id)
            out.insert(QStringView(data.syllables[id]), int(id));
        return out;
    }();
    return ids.value(text, -1);
}

std::size_t syllableCount() {
    return data.syllables.size();
}

} // namespace unihan
