#pragma once
// The words of a mainland dictionary of Mandarin with their readings, made at build time
// (makemainlandwords.cpp) from CC-CEDICT's readings (data/pinyin/cc-cedict-words.txt) and compiled
// in: nothing is read or unpacked at run time. Words of two or more characters, keyed by their
// characters mapped to simplified script one by one (SimplifiedCharacter), so that a text finds
// them as it finds libpinyin's words; a word's readings in the dictionary's order, each once, in
// tone marks (a neutral tone without one, the erhua r as er), each with the traditional characters
// of the dictionary's entry where the word's readings are written apart.
//
// Evaluation words: every tenth of the polyphonic words (words with a character that the
// dictionary's words read with two or more syllables), counted in key order from the first. The
// benchmark reads the words without them, to measure the reader on words it never saw.

#include "pinyin/sortedkeys.h"

#include <QStringView>

#include <cstddef>
#include <cstdint>

namespace mainlandwords {

struct Table {
    pinyin::SortedKeys words; // the keys, sorted by their UTF-16 units, each once
    // The syllables of word w: syllables[syllableBase[w]] to syllables[syllableBase[w + 1]], its
    // readings one after the other, as many syllables each as the word has characters.
    const std::uint32_t* syllableBase;
    const std::uint16_t* syllables;
    const std::uint32_t* heldOut; // a bit a word: whether it is an evaluation word
    // The words of two or more readings, ascending, and what tells their readings apart: for each
    // reading, how many of the dictionary's longer words hold the word read so, and how many of
    // them end with it (at most 255 each), each also counted without the evaluation words; and the
    // traditional characters of each reading (as many as the word has, reading after reading,
    // from spellingBase) where they differ between the readings, else spellingBase holds
    // NoSpelling.
    const std::uint32_t* choiceWords;
    std::size_t choiceCount;
    const std::uint32_t* choiceStarts; // where each choice word's readings begin in support
    const std::uint8_t* support;
    const std::uint8_t* supportSeen;
    const std::uint8_t* atEnd;
    const std::uint8_t* atEndSeen;
    const std::uint32_t* spellingBase;
    const char32_t* spellings;
};
constexpr std::uint32_t NoSpelling = 0xFFFFFFFF;

const Table& table();

// The text of a syllable id, such as "zhōng"; empty for an unknown id.
QStringView syllable(std::uint16_t id);

// How many distinct syllables the table holds.
std::size_t syllableCount();

} // namespace mainlandwords
