/*
 * Chooses which reading of a dictionary word a run of text takes, and tells whether the word is a
 * different one from what the text means. Both functions walk the word's readings and compare the
 * characters the dictionary writes for each with the spelled run from `at` on. Neither checks
 * bounds, so the whole word must lie inside the run.
 */
#include "pinyin/tonewords.h"

#include "pinyin/corpus.h"

#include <QVarLengthArray>

#include <algorithm>

namespace pinyin {

std::span<const quint16> toneWordReading(const WordLists& lists, const PhraseReading& word,
                                         const Spelling& spelling, qsizetype at,
                                         const Pronunciations& letters) {
    const PhraseReadings& dictionary = lists.dictionary;
    const auto spelledAs = [&](qsizetype r) {
        const std::span<const char32_t> written = dictionary.original(word, r);
        return std::equal(written.begin(), written.end(), spelling.spelled.begin() + at);
    };
    bool anySpelled = false;
    // A first pass, which only learns whether a reading with fitting letters is also spelled as
    // the text is. If one is, the second pass drops the others; if none is, spelling is ignored
    // and the letters alone decide.
    for (qsizetype r = 0; r < qsizetype(word.readingCount) && !anySpelled; ++r)
        anySpelled = lists.fitsLetters(dictionary.reading(word, r), letters) && spelledAs(r);
    qsizetype chosen = -1;
    for (qsizetype r = 0; r < qsizetype(word.readingCount); ++r) {
        const std::span<const quint16> candidate = dictionary.reading(word, r);
        if (!lists.fitsLetters(candidate, letters) || (anySpelled && !spelledAs(r))) continue;
        if (chosen < 0) {
            chosen = r;
            continue;
        }
        const std::span<const quint16> current = dictionary.reading(word, chosen);
        const std::span<const char32_t> written = dictionary.original(word, r);
        // The product of the corpus odds over the characters whose full tones differ. For kàn kan
        // against kān kān, the first character brings in the odds of 6042 to 66, and the second
        // adds nothing because its tone is neutral.
        double odds = 1.0;
        bool sameLetters = true;
        for (std::size_t k = 0; k < candidate.size() && sameLetters; ++k) {
            sameLetters = lists.lettersOf[candidate[k]] == lists.lettersOf[current[k]];
            if (candidate[k] != current[k] && lists.originalCounts.toned(candidate[k]) &&
                lists.originalCounts.toned(current[k])) {
                const unihan::Mainland counts = corpus::countsOf(written[k]);
                odds *= corpus::odds(corpus::count(counts, lists.unihanOf[candidate[k]]),
                                     corpus::count(counts, lists.unihanOf[current[k]]));
            }
        }
        // A later reading replaces the chosen one only on clear odds, so ties keep the
        // dictionary's order. The next candidates are then measured against the new choice.
        if (sameLetters && odds > corpus::ClearlyMore) chosen = r;
    }
    return chosen < 0 ? std::span<const quint16>() : dictionary.reading(word, chosen);
}

bool writtenApart(WordLists& lists, const PhraseReading& word, const Spelling& spelling, qsizetype at) {
    bool apart = true;
    for (qsizetype r = 0; r < qsizetype(word.readingCount) && apart; ++r) {
        const std::span<const char32_t> written = lists.dictionary.original(word, r);
        bool readsApart = false;
        for (std::size_t k = 0; k < written.size() && !readsApart; ++k) {
            const char32_t meant = spelling.spelled[std::size_t(at) + k];
            if (meant == written[k] || !spelling.held[std::size_t(at) + k]) continue;
            const auto ours = lists.originalCounts.syllables(meant);
            // Counts are made as characters are asked for, so the first result is copied before
            // the second call can add to them.
            const QVarLengthArray<CharacterCounts::Counted, 16> own(ours.begin(), ours.end());
            const auto theirs = lists.originalCounts.syllables(written[k]);
            readsApart = std::none_of(own.begin(), own.end(), [&](const CharacterCounts::Counted& a) {
                return std::any_of(theirs.begin(), theirs.end(),
                                   [&](const CharacterCounts::Counted& b) { return a.item == b.item; });
            });
        }
        // One reading that is spelled as the text, or differs only in characters sharing a
        // syllable, ends the loop with false.
        apart = readsApart;
    }
    return apart;
}

} // namespace pinyin
