#include "pinyin/countedsyllable.h"

#include "pinyin/corpus.h"
#include "pinyin/mainlandtable.h"
#include "pinyin/syllable.h"

#include <algorithm>

namespace pinyin {

namespace {

// Whether the dictionary's syllable is one a character reads standing as a word of its own: not a
// reading the mainland dictionary gives the character in words only (省 xǐng, bound; 阆 láng only in
// 闶阆). A reading the mainland dictionary does not list stays.
bool standsAlone(const WordLists& lists, char32_t c, quint16 syllable) {
    return mainlandwords::givenAlone(c, lists.dictionary.syllables[syllable]).value_or(true);
}

// The reading the mainland gives a character customarily (Unihan's kMandarin: 禅 chán, 娜 nà), as
// a Unihan syllable id, where its corpus counted none of the character's readings; -1 where it
// counted some, or no reference gives one.
int customaryReading(char32_t key) {
    const unihan::Mainland mainland = unihan::mainland(key);
    if (mainland.readings.empty() ||
        std::any_of(mainland.counts.begin(), mainland.counts.end(), [](quint32 n) { return n > 0; }))
        return -1;
    return mainland.readings.front();
}

// Whether the mainland dictionary's words read character c as the tone dictionary's syllable
// `other` at least once and at least as often as the customary syllable `customary` (拓 tuò in 26
// words, the customary tà in 3: 拓边 tuò). For a character that its corpus never counted, Unihan
// gives the reading its dictionaries list first, often a rare one. A reading that the mainland
// gives the character in words only (阇 shé, of 阇梨) does not outvote one that it reads alone (阇
// dū), which no word needs to hold.
bool wordsReadOtherwise(const WordLists& lists, char32_t c, quint16 customary, quint16 other) {
    const int otherWords = lists.mainland.wordsReading(c, lists.unihanOf[other]);
    return otherWords > 0 && otherWords >= lists.mainland.wordsReading(c, lists.unihanOf[customary]) &&
           (standsAlone(lists, c, other) || !standsAlone(lists, c, customary));
}

// The share, in percent, that the tone dictionary gives a syllable of its own as the character's
// reading alone (`singles`: the character's single readings); -1 for one it does not give, and for
// a reading without tone.
float shareOf(const WordLists& lists, std::span<const SingleReading> singles, quint16 syllable) {
    if (!lists.originalCounts.toned(syllable)) return -1;
    for (const SingleReading& single : singles)
        if (single.syllable == syllable) return single.share;
    return -1;
}

// Puts first the syllable of the tally that the tone dictionary gives the character alone the
// largest share of (`singles`: its single readings), the first of equals, where that share is at
// least `least`; the others keep their order.
void byShares(const WordLists& lists, std::span<const SingleReading> singles, CharacterCounts::Tally& tally,
              float least) {
    if (tally.size() < 2 || singles.empty()) return;
    qsizetype best = 0;
    float most = shareOf(lists, singles, tally[0].syllable);
    for (qsizetype i = 1; i < tally.size(); ++i)
        if (const float share = shareOf(lists, singles, tally[i].syllable); share > most) {
            best = i;
            most = share;
        }
    if (best > 0 && most >= least) std::rotate(tally.begin(), tally.begin() + best, tally.begin() + best + 1);
}

// The least share of the character alone that orders the counts of a character that stands
// beside no word (among characters alone, or in a word): the dictionary gives the others 1 % or
// less.
constexpr float NearlyAlways = 99.0f;

// The least share of the character alone that puts a reading none of its words count before
// those they do, where the mainland reads the character so too.
constexpr float Mostly = 95.0f;

// Adds first to the tally the reading that the tone dictionary gives character c alone at least
// `Mostly` of the time (`singles`: its single readings), where none of its words count it, the
// mainland's first reading of c (Unihan's kMandarin) is the same. It stands alone or beside a
// word, where no letters of libpinyin's are asked for. A rare character's few words are often there
// for its rare reading: the dictionary's only word with 瀑 is 瀑風 bào, while it reads 瀑 alone pù
// 95 %, as the mainland does.
void addReadingAlone(const WordLists& lists, char32_t c, std::span<const SingleReading> singles,
                     CharacterCounts::Tally& tally) {
    for (const SingleReading& single : singles) {
        if (single.share < Mostly || !lists.originalCounts.toned(single.syllable) ||
            std::any_of(tally.begin(), tally.end(),
                        [&](const CharacterCounts::Tallied& t) { return t.syllable == single.syllable; }))
            continue;
        const unihan::Mainland mainland = unihan::mainland(c);
        if (!mainland.readings.empty() && lists.unihanOf[single.syllable] == mainland.readings.front()) {
            tally.insert(tally.cbegin(), {single.syllable, 0});
            return;
        }
    }
}

} // namespace

int countedSyllable(WordLists& lists, const Spelling& spelling, qsizetype at, int letter, bool wordEnd,
                    qsizetype from, qsizetype to, Standing standing, std::pair<qsizetype, qsizetype> alone) {
    if (alone.second < 0) alone = {from, to};
    const bool original = spelling.held[std::size_t(at)];
    const std::span<const uint> text = original ? std::span<const uint>(spelling.spelled) : spelling.keys;
    CharacterCounts& counted = original ? lists.originalCounts : lists.counts();
    const auto toned = [&lists](quint16 syllable) { return lists.originalCounts.toned(syllable); };
    const char32_t c = text[std::size_t(at)];
    const char32_t key = char32_t(spelling.keys[std::size_t(at)]); // c in simplified script
    CharacterCounts::Tally tally = counted.likelySyllables(text, at, letter, wordEnd, from, to, true);
    // Standing as a word of its own, where no neighbour tells how the character reads.
    const bool paired =
        (at > alone.first && !counted.pairs(text[std::size_t(at) - 1], text[std::size_t(at)]).empty()) ||
        (at + 1 < alone.second && !counted.pairs(text[std::size_t(at)], text[std::size_t(at) + 1]).empty());
    if (standing == Standing::BesideWord && !paired) {
        CharacterCounts::Tally kept;
        for (const CharacterCounts::Tallied& t : tally)
            if (standsAlone(lists, key, t.syllable)) kept.append(t);
        // The neighbours' counts gave only readings of words (会 kuài of 会计, beside 计划): the
        // character's own counts, of its readings alone.
        if (kept.isEmpty())
            for (const CharacterCounts::Tallied& t :
                 counted.likelySyllables(text, at, letter, wordEnd, at, at + 1, true))
                if (standsAlone(lists, key, t.syllable)) kept.append(t);
        if (!kept.isEmpty()) tally = std::move(kept);
    }
    if (tally.isEmpty()) return -1;
    if (!paired) {
        const std::span<const SingleReading> singles = lists.dictionary.singleReadings(key);
        if (standing != Standing::InWord) addReadingAlone(lists, key, singles, tally);
        if (toned(tally.front().syllable))
            byShares(lists, singles, tally, standing == Standing::BesideWord ? 0.0f : NearlyAlways);
    }
    // Nothing around it decides, nor did the corpus count it: the mainland's customary reading
    // where the counts' first has other letters, unless the mainland's words read it as that first.
    if (const int customary = paired || tally.size() < 2 ? -1 : customaryReading(key); customary >= 0) {
        const quint16 top = tally.front().syllable;
        for (const CharacterCounts::Tallied& t : tally)
            if (lists.unihanOf[t.syllable] == customary &&
                lists.lettersOf[t.syllable] != lists.lettersOf[top] &&
                !wordsReadOtherwise(lists, key, t.syllable, top))
                return t.syllable;
    }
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
    // The corpus counts a reading that the mainland gives the character in words only (漂 piào, of
    // 漂亮) in those words: it does not outvote a first the character reads alone (浮漂 piāo).
    for (const CharacterCounts::Tallied& other : tally) {
        if (!toned(other.syllable) || lists.lettersOf[other.syllable] != lists.lettersOf[first]) continue;
        const quint32 count = corpus::count(counts, lists.unihanOf[other.syllable]);
        if (count > most && corpus::odds(count, firstCount) > corpus::ClearlyMore &&
            (standsAlone(lists, key, other.syllable) || !standsAlone(lists, key, first))) {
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
