#pragma once
// What the parts of speech of neighbouring words tell, made at build time (maketagmodel.cpp) from
// jieba's part-of-speech model (generate/possegmodel.h, trained on a tagged newspaper corpus) and
// compiled in: how often a word of each part of speech (partofspeech.h) follows one of each other,
// and which parts of speech each character standing alone as a word has. The tagger (tagger.h) reads
// them.
//
// Costs are in the unit of the word costs (pinyinwords.h): ten times the natural logarithm of a
// ratio of probabilities.

#include "pinyin/partofspeech.h"

#include <QVarLengthArray>

#include <cstdint>
#include <span>

namespace tagmodel {

// The cost of a word of part of speech `to` following one of `from`: ten times the natural
// logarithm of how much less often `to` follows `from` than a word of any part of speech is `to`
// (P(to) / P(to | from)), negative where `to` follows `from` more often than it stands anywhere. 0
// where either is Unknown: no tag known tells nothing.
int transitionCost(pinyin::PartOfSpeech from, pinyin::PartOfSpeech to);

// Every cost of transitionCost in one table, for the tagger's inner loop: the cost of `to` after
// `from` at from × PartsOfSpeech + to. A run of a name begins after a digit, a letter or a sign more
// often than at the start of a sentence: nothing tells what part of speech its first word has.
const std::int16_t* transitionTable();

// A part of speech of a character standing alone as a word, and its cost: ten times the natural
// logarithm of how much rarer it is than all of them together (1 / P(tag | character)).
struct Emission {
    pinyin::PartOfSpeech tag;
    std::uint8_t cost;
};

// The parts of speech of a character (in simplified script) standing alone, most frequent first;
// none where the model never saw it alone.
std::span<const Emission> emissions(char32_t c);

// jieba's model of characters in words, as the generator writes it: each state a place in a word
// (0 B its first character, 1 M one inside, 2 E its last, 3 S a word of one character) with a
// part of speech; the natural logarithms of a state beginning a text and of each transition
// (stateCount × stateCount, from × stateCount + to; NoLog where the corpus never holds it); and
// the characters (simplified, ascending) with the states that show each and the logarithm of the
// state showing it: character i's from base[i] to base[i + 1].
struct CharacterModel {
    std::size_t stateCount;
    const std::uint8_t* tags;
    const std::uint8_t* places;
    const float* startLogs;
    const float* transitionLogs;
    std::span<const char32_t> characters;
    const std::uint32_t* base;
    const std::uint8_t* states;
    const float* logs;
};
const CharacterModel& characterModel();

// A word of characters the word lists do not hold, as the character model cuts them: where it
// begins, its length and its part of speech.
struct CharacterWord {
    qsizetype start;
    qsizetype length;
    pinyin::PartOfSpeech tag;
};

// The words of characters (in simplified script) as the character model cuts them (the field's
// hidden Markov model: the most probable states of the characters, a word ending at E or S), as
// jieba cuts the characters its dictionary leaves alone: names it never saw (翟志刚 a person's
// name) among them.
QVarLengthArray<CharacterWord, 16> characterWords(std::span<const uint> keys);

} // namespace tagmodel
