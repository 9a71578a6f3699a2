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

WordsAt wordsAt(WordLists& lists, std::span<const uint> keys, QStringView text,
                std::span<const qsizetype> starts, qsizetype at, qsizetype end, const Spelling* spelling,
                bool toneWords) {
    WordsAt out;
    const qsizetype most = std::min<qsizetype>(end - at, MaxPhraseLength);
    if (most < 2) return out;
    const std::size_t from = std::size_t(at);
    const QStringView rest = text.sliced(starts[from] - starts[0]);
    const std::span<const qsizetype> within = starts.subspan(from, std::size_t(most) + 1);
    tableIndex().longestKey(rest, within, 2, &out.table);
    lists.mainland.wordsAt(rest, within, out.mainland);
    if (!toneWords) return out;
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
    return out;
}

qint64 runCost(const WordsAt& words, qsizetype length, char32_t c) {
    return length == 1 ? characterCost(c) : words.cost(length);
}

qint64 pieceCost(const WordsAt& words, qsizetype length, char32_t c) {
    return (length == 1 ? qint64(1) << 32 : 0) + runCost(words, length, c);
}

Cuts bestCut(WordLists& lists, std::span<const uint> keys, QStringView text,
             std::span<const qsizetype> starts, const Spelling* spelling, CutOf cutOf,
             std::span<const WordsAt> found) {
    const qsizetype n = qsizetype(keys.size());
    const auto cost = cutOf == CutOf::Run ? runCost : pieceCost;
    // From the end: the least cost of cutting the characters from k on, and the first word of
    // that cut.
    QVarLengthArray<qint64, 64> least(n + 1, 0);
    QVarLengthArray<Cut, 64> first(n);
    for (qsizetype k = n - 1; k >= 0; --k) {
        const std::size_t at = std::size_t(k);
        const WordsAt words = !found.empty() ? found[at]
                                             : wordsAt(lists, keys, text, starts, k, n, spelling,
                                                       cutOf != CutOf::PiecesOfMainland);
        std::uint32_t lengths = cutOf == CutOf::PiecesOfMainland ? words.mainland.lengths : words.lengths();
        if (cutOf != CutOf::Run && k == 0) lengths &= ~(std::uint32_t(1) << n); // no piece of itself
        qint64 best = std::numeric_limits<qint64>::max();
        // Longest first, a character alone last: of equal cuts the one whose first word is the
        // shortest word wins (派出 + 所长, not 派出所 + 长), and a character alone never wins against
        // a word (舍友 + 爱干净, not 舍 + 友爱 + 干净).
        for (std::uint32_t bits = lengths | 2; bits != 0;
             bits &= ~(std::uint32_t(1) << (31 - std::countl_zero(bits)))) {
            const qsizetype length = 31 - std::countl_zero(bits);
            const qint64 total = cost(words, length, char32_t(keys[at])) + least[k + length];
            if (length == 1 ? total >= best : total > best) continue;
            best = total;
            Cut& cut = first[k];
            cut = {k, length, std::nullopt, nullptr, {}};
            if (length == 1) continue;
            if (words.mainland.has(length)) cut.mainland = words.mainland.keys[std::size_t(length)];
            if (words.tone >> length & 1) cut.tone = words.toneWords[std::size_t(length)];
            if (words.table.has(length)) cut.table = {length, words.table.keys[std::size_t(length)]};
        }
        least[k] = best;
    }
    Cuts cuts;
    for (qsizetype k = 0; k < n; k += first[k].length)
        cuts.append(first[k]);
    return cuts;
}

} // namespace pinyin
