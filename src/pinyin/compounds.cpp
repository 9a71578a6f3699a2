#include "pinyin/compounds.h"

#include "pinyin/segmentation.h"

#include <bit>
#include <limits>

namespace pinyin {

WordEdges innerWords(WordLists& lists, std::span<const uint> keys, QStringView text,
                     std::span<const qsizetype> starts, Pieces pieces) {
    WordEdges edges;
    const qsizetype n = qsizetype(keys.size());
    if (n < (pieces == Pieces::AnyList ? 3 : 2)) return edges;
    // From the end: the least cost of dividing the characters from k on (a character alone costs
    // more than any number of words), the length of the first piece, and whether one of the pieces
    // is a word of either dictionary (of the mainland dictionary, for Pieces::Mainland).
    constexpr qint64 Alone = qint64(1) << 32, Impossible = std::numeric_limits<qint64>::max() / 2;
    QVarLengthArray<qint64, MaxPhraseLength + 1> cost(n + 1, Impossible);
    QVarLengthArray<qsizetype, MaxPhraseLength + 1> first(n + 1, 0);
    QVarLengthArray<bool, MaxPhraseLength + 1> dictionaryWord(n + 1, false);
    cost[n] = 0;
    for (qsizetype k = n - 1; k >= 0; --k) {
        const WordsAt words = wordsAt(lists, keys, text, starts, k, n, nullptr, pieces == Pieces::AnyList);
        // The whole word is no piece of itself.
        const std::uint32_t whole = k == 0 ? std::uint32_t(1) << n : 0;
        const std::uint32_t inDictionary =
            words.mainland.lengths | (pieces == Pieces::AnyList ? words.tone : 0);
        const std::uint32_t allowed =
            (pieces == Pieces::AnyList ? words.lengths() : words.mainland.lengths) & ~whole;
        for (qsizetype length = n - k; length >= 1; --length) {
            if (cost[k + length] >= Impossible || (length > 1 && !(allowed >> length & 1))) continue;
            const qint64 total = cost[k + length] + (length == 1 ? Alone + characterCost(keys[std::size_t(k)])
                                                                 : words.cost(length));
            if (total < cost[k]) {
                cost[k] = total;
                first[k] = length;
                dictionaryWord[k] =
                    (length > 1 && (inDictionary >> length & 1)) || dictionaryWord[k + length];
            }
        }
    }
    const bool alone = cost[0] >= Alone;
    if (cost[0] >= Impossible || (!dictionaryWord[0] && (alone || pieces == Pieces::Mainland))) return edges;
    for (qsizetype k = 0; k < n; k += first[k])
        edges.append(k);
    edges.append(n);
    return edges;
}

} // namespace pinyin
