#pragma once
// libpinyin's words of two or more characters with the letters of their most frequent
// pronunciation (and of the others it counts as often) and how often its language model counts
// them, keyed by their characters in simplified script; and how often it counts single
// characters; and the parts of speech of both that a tagged dictionary gives (partofspeech.h). The table is
// generated at build time from the installed libpinyin data (makepinyinwords.cpp) and compiled in: nothing is
// read or unpacked at run time.

#include "pinyin/sortedkeys.h"

#include <QLatin1StringView>

#include <cstddef>
#include <cstdint>

namespace pinyinwords {

// The words sorted by their keys' UTF-16 units, every key once.
struct Table {
    const char16_t* keys;         // the keys back to back
    const std::uint32_t* starts;  // where word i's key begins in keys; starts[count] is the end
    const std::uint16_t* letters; // beside every unit of keys, the letter id of its character's
                                  // syllable (both units of a surrogate pair hold it)
    std::size_t count;
    // The words that libpinyin gives other pronunciations as frequent as the first (or writes with
    // other characters of the same simplified form, read otherwise), ascending, and
    // the letter ids of those, one a character, pronunciation after pronunciation: word
    // otherWords[i]'s from otherLetters[otherStarts[i]] to otherLetters[otherStarts[i + 1]].
    const std::uint32_t* otherWords;
    std::size_t otherCount;
    const std::uint32_t* otherStarts;
    const std::uint16_t* otherLetters;
    // Each word's cost in segmenting a text: ten times the natural logarithm of how many times
    // rarer libpinyin's language model counts the word than all its phrases together (its unigram
    // frequency), below MaxCost; MaxCost where it never counted the word.
    const std::uint8_t* costs;
    // Each word's part of speech (pinyin::PartOfSpeech) as the tagged dictionary gives it
    // (partofspeech.h); 0, Unknown, where it lacks the word.
    const std::uint8_t* tags;
    // Each word's cost as the tagged dictionary's counts give it, on the scale of `costs`; MaxCost
    // where it lacks the word.
    const std::uint8_t* taggedCosts;
};
const Table& table();

// The highest cost, also that of a word or character libpinyin does not count.
constexpr std::uint8_t MaxCost = 255;

// The cost of a single character (in simplified script) as Table::costs gives a word's; MaxCost
// where libpinyin does not count it.
std::uint8_t characterCost(char32_t c);

// The part of speech of a single character (in simplified script) as Table::tags gives a word's,
// and its cost as Table::taggedCosts does.
std::uint8_t characterTag(char32_t c);
std::uint8_t characterTaggedCost(char32_t c);

// The tagged dictionary's names of people (nr) of three characters that libpinyin's words lack
// (林徽因), keyed as the words are.
const pinyin::SortedKeys& names();

// The letters of a letter id, such as "zhong" or "lv"; empty for an unknown id.
QLatin1StringView letterText(std::uint16_t id);

// How many letter ids there are.
std::size_t letterCount();

} // namespace pinyinwords
