#pragma once
// The words of a mainland dictionary of Mandarin with their readings, made at build time
// (makemainlandwords.cpp) from CC-CEDICT's readings (data/pinyin/cc-cedict-words.txt) and compiled
// in: nothing is read or unpacked at run time. Words of two or more characters, keyed by their
// characters mapped to simplified script one by one (SimplifiedCharacter), so that a text finds
// them as it finds libpinyin's words; a word's readings in the dictionary's order, each once, in
// tone marks (a neutral tone without one, the erhua r as er), each with the traditional characters
// of the dictionary's entry where the word's readings are written apart.

#include "pinyin/sortedkeys.h"

#include <QStringView>

#include <algorithm>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

namespace mainlandwords {

struct Table {
    pinyin::SortedKeys words; // the keys, sorted by their UTF-16 units, each once
    // The syllables of word w: syllables[syllableBase[w]] to syllables[syllableBase[w + 1]], its
    // readings one after the other, as many syllables each as the word has characters.
    const std::uint32_t* syllableBase;
    const std::uint16_t* syllables;
    // The words of two or more readings, ascending, and what tells their readings apart: for each
    // reading, how many of the dictionary's longer words hold the word read so, and how many of
    // them end with it (at most 255 each), all 0 where they do not tell (longerWordsTell); whether
    // the dictionary gives it as a verb's (1: its entry's first sense is "to …"), else 0; and the
    // traditional characters of each reading (as many as the word has, reading after reading, from
    // spellingBase) where they differ between the readings, else spellingBase holds NoSpelling.
    const std::uint32_t* choiceWords;
    std::size_t choiceCount;
    // Where each choice word's readings begin in support, atEnd and verbReadings.
    const std::uint32_t* choiceStarts;
    const std::uint8_t* support;
    const std::uint8_t* atEnd;
    const std::uint8_t* verbReadings;
    const std::uint32_t* spellingBase;
    const char32_t* spellings;
    // Each word's part of speech (pinyin::PartOfSpeech) as a tagged dictionary gives it
    // (partofspeech.h); 0, Unknown, where it lacks the word; and its cost as the tagged
    // dictionary's counts give it (pinyinwords.h's Table::taggedCosts).
    const std::uint8_t* tags;
    const std::uint8_t* taggedCosts;
    // Whether libpinyin reads each word, as often as it reads it any way, with letters none of its
    // readings has (都会 dou'hui beside dū huì, metropolis): its corpus counts the characters as a
    // phrase of other words too. 1 for such a word, else 0.
    const std::uint8_t* phrasesToo;
    // The words keyed by their traditional characters, where the dictionary's entry writes them
    // with characters that map to others than its simplified ones (藉此 beside 借此, 著急 beside
    // 着急), ascending: a text may keep such a character, each being a character of simplified
    // script too. A word already keyed so by its own simplified characters is not among them.
    std::span<const std::uint32_t> traditionalWords;
};
constexpr std::uint32_t NoSpelling = 0xFFFFFFFF;

const Table& table();

// How much one word of libpinyin's table weighs beside others: its share of the corpus, up to a
// common factor, from its cost (pinyinwords.h: ten times the natural logarithm of its rarity); a
// word its table lacks or never counted weighs as one of MaxCost.
inline double weightOf(unsigned cost) {
    return std::exp(-double(cost) / 10.0);
}
// Whether the longer words of the dictionary that hold a word of several readings, weighing
// `longer` together (weightOf), tell how the word reads (Table::support, atEnd): where libpinyin
// counts them at least a tenth as often as the word itself. A few rare longer words tell of their
// own senses, not of the word's everyday one (好吃懒做 hào beside 好吃 hǎo chī); many or frequent
// ones do (知识分子, 犯罪分子 fèn zǐ).
inline bool longerWordsTell(double longer, unsigned wordCost) {
    return longer * 10.0 >= weightOf(wordCost);
}

// The measure words that CC-CEDICT names for nouns, of the measure words it reads with two or more
// toned syllables (场 chǎng, cháng; 通 tōng, tòng), with the syllable each noun takes: nouns keyed
// as the words are (one character or more).
struct Measures {
    pinyin::SortedKeys nouns;
    // Noun n's measure words from characters[base[n]] to characters[base[n + 1]], each a
    // simplified character, with its syllable id beside it.
    const std::uint32_t* base;
    const char32_t* characters;
    const std::uint16_t* syllables;
    std::span<const char32_t> severalReadings; // the measure words of these, ascending
    // The measure words it reads with one toned syllable only (间 jiān, 朵 duǒ), ascending, and
    // that syllable's id beside each.
    std::span<const char32_t> oneReading;
    const std::uint16_t* oneSyllable;
};
const Measures& measures();

// Every measure word that CC-CEDICT names for a noun (个, 块, 场), ascending.
std::span<const char32_t> measureWords();

// The kinds of a reading's glosses (cc-cedict-characters.txt): a verb's, a content word's (a noun's
// or an adjective's), a measure word's, a preposition's, a conjunction's, an adverb's, a particle's,
// a modal particle's, a surname's, and glosses of the character in words only.
enum class GlossKind : std::uint8_t {
    Verb,
    Content,
    Measure,
    Preposition,
    Conjunction,
    Adverb,
    Particle,
    ModalParticle,
    Surname,
    InWords
};
constexpr int GlossKinds = int(GlossKind::InWords) + 1;

// Where character c's entries lie in a table by character (its characters ascending, character i's
// entries from base[i] to base[i + 1]): from first to second, none where c is not listed.
inline std::pair<std::uint32_t, std::uint32_t> rangeOf(std::span<const char32_t> characters,
                                                       const std::uint32_t* base, char32_t c) {
    const auto found = std::lower_bound(characters.begin(), characters.end(), c);
    if (found == characters.end() || *found != c) return {0, 0};
    const std::size_t i = std::size_t(found - characters.begin());
    return {base[i], base[i + 1]};
}

// The readings of single characters in CC-CEDICT, each with how many of its glosses are of each
// kind: the characters (simplified) ascending; character i's readings from base[i] to base[i + 1],
// reading r's syllable id syllables[r] and its counts kinds[r * GlossKinds] on.
struct CharacterReadings {
    std::span<const char32_t> characters;
    const std::uint32_t* base;
    const std::uint16_t* syllables;
    const std::uint8_t* kinds;

    // Character c's readings, from first to second; none where c is not listed.
    std::pair<std::uint32_t, std::uint32_t> readingsOf(char32_t c) const {
        return rangeOf(characters, base, c);
    }
    // Reading r's counts of glosses, one of each kind.
    const std::uint8_t* kindsOf(std::uint32_t r) const { return kinds + std::size_t(r) * GlossKinds; }
};
const CharacterReadings& characterReadings();

// How many of the dictionary's words read each character each way (拓 tuò in 26 words, tà in 3),
// counted by the words' simplified keys, a word once for each syllable any of its readings gives
// the character; a word keyed by its traditional characters is its simplified twin again, and
// does not count. The characters ascending; character i's syllables from base[i] to base[i + 1],
// syllable ids syllables[s] (ascending) and their counts of words counts[s] (at most 65,535).
struct ReadingsInWords {
    std::span<const char32_t> characters;
    const std::uint32_t* base;
    const std::uint16_t* syllables;
    const std::uint16_t* counts;

    // Character c's syllables, from first to second; none where no word holds c.
    std::pair<std::uint32_t, std::uint32_t> syllablesOf(char32_t c) const {
        return rangeOf(characters, base, c);
    }
};
const ReadingsInWords& readingsInWords();

// The readings that a kind of the tagged dictionary's names gives characters as CC-CEDICT reads
// those names, where they agree: the characters ascending, character i's syllable id syllables[i].
struct NameReadings {
    std::span<const char32_t> characters;
    const std::uint16_t* syllables;

    // Character c's syllable id, or -1 where it has none.
    int of(char32_t c) const {
        const auto found = std::lower_bound(characters.begin(), characters.end(), c);
        return found == characters.end() || *found != c
                   ? -1
                   : int(syllables[std::size_t(found - characters.begin())]);
    }
};
// The foreign names written by their sounds (nrt: 塞 sài of 塞万提斯), and the characters the most
// of them hold (斯, 尔, 拉, 克, …), ascending.
const NameReadings& transliterationReadings();
std::span<const char32_t> transliterationCharacters();
// The places (ns: 阆 làng of 阆中, 埔 pǔ of 黄埔).
const NameReadings& placeReadings();

// The words of CC-CEDICT whose first sense is a verb's ("to eat"), of one character or more, keyed
// as the words are.
const pinyin::SortedKeys& verbs();

// The text of a syllable id, such as "zhōng"; empty for an unknown id.
QStringView syllable(std::uint16_t id);

// How many distinct syllables the table holds.
std::size_t syllableCount();

// Character c's reading whose syllable is `text`, as an index of characterReadings() (kindsOf);
// none where the dictionary gives c no such reading.
inline std::optional<std::uint32_t> readingOf(char32_t c, QStringView text) {
    const CharacterReadings& readings = characterReadings();
    const auto [first, last] = readings.readingsOf(c);
    for (std::uint32_t r = first; r < last; ++r)
        if (syllable(readings.syllables[r]) == text) return r;
    return std::nullopt;
}

// Whether the dictionary gives character c syllable `text` as a reading of its own, glossed not
// only in words (省 xǐng and 阆 láng: in words only); none where it does not list that reading.
inline std::optional<bool> givenAlone(char32_t c, QStringView text) {
    const std::optional<std::uint32_t> r = readingOf(c, text);
    if (!r) return std::nullopt;
    const std::uint8_t* kinds = characterReadings().kindsOf(*r);
    return std::any_of(kinds, kinds + int(GlossKind::InWords), [](std::uint8_t n) { return n > 0; });
}

} // namespace mainlandwords
