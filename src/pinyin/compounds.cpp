#include "pinyin/compounds.h"

#include "pinyin/tagger.h"

#include <algorithm>

namespace pinyin {

WordEdges innerWords(WordLists& lists, std::span<const uint> keys, QStringView text,
                     std::span<const qsizetype> starts, Pieces pieces) {
    WordEdges edges;
    const qsizetype n = qsizetype(keys.size());
    if (n < (pieces == Pieces::AnyList ? 3 : 2)) return edges;
    const Cuts cuts = cutPieces(lists, keys, text, starts, pieces);
    // Whether one of the pieces is a word of either dictionary (of the mainland dictionary's, for
    // Pieces::Mainland, whose pieces of two or more characters are all its words), and whether one
    // is a character alone.
    const bool dictionaryWord = std::any_of(cuts.begin(), cuts.end(), [](const Cut& cut) {
        return cut.length > 1 && (cut.mainland || cut.tone);
    });
    const bool alone = std::any_of(cuts.begin(), cuts.end(), [](const Cut& cut) { return cut.length == 1; });
    if (!dictionaryWord && (alone || pieces == Pieces::Mainland)) return edges;
    for (const Cut& cut : cuts)
        edges.append(cut.start);
    edges.append(n);
    return edges;
}

} // namespace pinyin
