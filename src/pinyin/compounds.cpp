#include "pinyin/compounds.h"

#include "pinyin/tablewords.h"

namespace pinyin {

WordEdges innerWords(const WordLists& lists, QStringView text, std::span<const qsizetype> starts) {
    WordEdges edges;
    const qsizetype n = qsizetype(starts.size()) - 1;
    if (n < 3) return edges;
    // From the end: the least cost of dividing the characters from k on (a character alone costs
    // more than any number of words), the length of the first piece, and whether one of the pieces
    // is a word of either dictionary.
    constexpr int Alone = MaxPhraseLength + 1, Impossible = Alone * (MaxPhraseLength + 1);
    QVarLengthArray<int, MaxPhraseLength + 1> cost(n + 1, Impossible);
    QVarLengthArray<qsizetype, MaxPhraseLength + 1> first(n + 1, 0);
    QVarLengthArray<bool, MaxPhraseLength + 1> toneWord(n + 1, false);
    cost[n] = 0;
    for (qsizetype k = n - 1; k >= 0; --k) {
        const QStringView rest = text.sliced(starts[std::size_t(k)] - starts[0]);
        // The lengths of libpinyin's words and of the mainland dictionary's that begin here.
        std::uint32_t tableLengths = 0;
        tableIndex().longestKey(rest, starts.subspan(std::size_t(k)), 2, &tableLengths);
        const std::uint32_t mainlandLengths =
            lists.mainland.wordLengths(rest, starts.subspan(std::size_t(k)));
        for (qsizetype length = n - k - (k == 0 ? 1 : 0); length >= 1; --length) {
            if (cost[k + length] >= Impossible) continue;
            bool inDictionary = false;
            if (length > 1) {
                inDictionary = (mainlandLengths >> length & 1) ||
                               lists.dictionary.find(
                                   rest.first(starts[std::size_t(k + length)] - starts[std::size_t(k)]));
                if (!inDictionary && !(tableLengths >> length & 1)) continue;
            }
            const int total = cost[k + length] + (length == 1 ? Alone : 1);
            if (total < cost[k]) {
                cost[k] = total;
                first[k] = length;
                toneWord[k] = inDictionary || toneWord[k + length];
            }
        }
    }
    if (cost[0] >= Impossible || (cost[0] >= Alone && !toneWord[0])) return edges;
    for (qsizetype k = 0; k < n; k += first[k])
        edges.append(k);
    edges.append(n);
    return edges;
}

} // namespace pinyin
