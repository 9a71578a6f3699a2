#include "pinyin/countedsyllable.h"

#include "pinyin/corpus.h"
#include "pinyin/syllable.h"

namespace pinyin {

int countedSyllable(WordLists& lists, const Spelling& spelling, qsizetype at, int letter, bool wordEnd,
                    qsizetype from, qsizetype to) {
    const bool original = spelling.held[std::size_t(at)];
    const std::span<const uint> text = original ? std::span<const uint>(spelling.spelled) : spelling.keys;
    CharacterCounts& counted = original ? lists.originalCounts : lists.counts();
    const auto toned = [&lists](quint16 syllable) { return lists.originalCounts.toned(syllable); };
    const char32_t c = text[std::size_t(at)];
    CharacterCounts::Tally tally = counted.likelySyllables(text, at, letter, wordEnd, from, to, true);
    if (tally.isEmpty()) return -1;
    quint16 first = tally.front().syllable;
    if (tally.size() == 1 && toned(first)) return first;
    const unihan::Mainland counts = corpus::countsOf(c);
    if (!toned(first)) {
        const bool doubled = at > from && text[std::size_t(at) - 1] == c;
        if (int(first) == lists.erhua || doubled || corpus::readsNeutral(counts)) return first;
        CharacterCounts::Tally full =
            counted.likelySyllables(text, at, lists.lettersOf[first], wordEnd, from, to, false);
        if (full.isEmpty()) return first;
        tally = std::move(full);
        first = tally.front().syllable;
    }
    const quint32 firstCount = corpus::count(counts, lists.unihanOf[first]);
    quint16 best = first;
    quint32 most = firstCount;
    for (const CharacterCounts::Tallied& other : tally) {
        if (!toned(other.syllable) || lists.lettersOf[other.syllable] != lists.lettersOf[first]) continue;
        const quint32 count = corpus::count(counts, lists.unihanOf[other.syllable]);
        if (count > most && corpus::odds(count, firstCount) > corpus::ClearlyMore) {
            best = other.syllable;
            most = count;
        }
    }
    return best;
}

QString unihanSyllable(const WordLists& lists, char32_t c, quint16 letter, bool firstOfWord) {
    for (const std::uint16_t id : unihan::readings(c)) {
        const QStringView reading = unihan::syllable(id);
        if (firstOfWord && !hasToneMark(reading)) continue;
        if (lists.unihanLetters[id] == letter) return reading.toString();
    }
    // libpinyin's syllables write ü as v; shown with tone marks kept, it is ü again.
    return QString(lists.letters[letter]).replace(u'v', u'ü');
}

} // namespace pinyin
