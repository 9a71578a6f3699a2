/*
 * Gathers, for one place in a run, the words that each list has beginning there, as bits by
 * length, and prices a word from libpinyin's counts. wordsAt must have filled a WordsAt before its
 * cost is asked, since cost reads the key index that the table lookup left there.
 */
#include "pinyin/segmentation.h"

#include "pinyin/pinyinwords.h"
#include "pinyin/tonewords.h"

#include <bit>
#include <limits>

namespace pinyin {

int WordsAt::cost(qsizetype length) const {
    if (!table.has(length)) return UncountedWordCost;
    const int cost = pinyinwords::table().costs[table.keys[std::size_t(length)]];
    return cost == pinyinwords::MaxCost ? UncountedWordCost : cost;
}

int characterCost(char32_t c) {
    return pinyinwords::characterCost(c) + AloneCost;
}

void wordsAt(WordLists& lists, std::span<const uint> keys, QStringView text,
             std::span<const qsizetype> starts, qsizetype at, qsizetype end, const Spelling* spelling,
             WordsAt& out, bool toneWords) {
    // Cleared before the early return, so that a reused `out` keeps no words of an earlier place;
    // the arrays need no clearing, as only set bits make their places valid.
    out.mainland.lengths = out.table.lengths = out.tone = 0;
    const qsizetype most = std::min<qsizetype>(end - at, MaxPhraseLength);
    if (most < 2) return;
    const std::size_t from = std::size_t(at);
    const QStringView rest = text.sliced(starts[from] - starts[0]);
    const std::span<const qsizetype> within = starts.subspan(from, std::size_t(most) + 1);
    tableIndex().longestKey(rest, within, 2, &out.table);
    lists.mainland.wordsAt(rest, within, out.mainland);
    if (!toneWords) return;
    if (const quint32* lengths = lists.toneLengths.find(quint64(keys[from]) << 32 | keys[from + 1])) {
        // Only the lengths within reach.
        for (std::uint32_t bits = *lengths & ((std::uint32_t(2) << most) - 1); bits != 0; bits &= bits - 1) {
            const int length = std::countr_zero(bits);
            const PhraseReading* word =
                lists.dictionary.find(rest.first(within[std::size_t(length)] - within[0]));
            if (!word || (spelling && writtenApart(lists, *word, *spelling, at))) continue;
            out.tone |= std::uint32_t(1) << length;
            out.toneWords[std::size_t(length)] = word;
        }
    }
}

} // namespace pinyin
