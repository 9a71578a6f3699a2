#pragma once
// The tagged dictionary the build reads for the grammar: jieba's dictionary (Debian's
// python3-jieba, dict.txt, Expat licence), one word a line: "word count tag", the count how often
// its corpus holds the word and the tag its most frequent part of speech (pinyin/partofspeech.h).

#include "pinyin/partofspeech.h"

#include <cstdint>
#include <map>
#include <string>

// A word's part of speech, the count of the dictionary's entry that gives it, and the counts of all
// its entries (of the forms that share its key) together.
struct TaggedWord {
    pinyin::PartOfSpeech tag = pinyin::PartOfSpeech::Unknown;
    std::string dictionaryTag; // the tag as the dictionary writes it (nrt, ns)
    std::uint64_t count = 0;
    std::uint64_t allCounts = 0;
};

// The words, and the counts of every entry of the dictionary together.
struct TaggedWords {
    std::map<std::u16string, TaggedWord> words;
    std::uint64_t total = 0;

    // How much a word costs in segmenting a text as the tagged corpus counts it, on the scale of
    // libpinyin's costs (pinyinwords.h: ten times the natural logarithm of how many times rarer
    // the word is than all words together, at most MaxCost - 1); MaxCost where it lacks the word.
    unsigned costOf(const std::u16string& key) const;
};

// The words of Han characters only, keyed by their characters mapped to simplified script one by
// one (SimplifiedCharacter), as the word tables are; where two words share a key, the more
// frequent one's tag stands (of equal ones, the later one's). Lines that are not "word count tag", or
// whose word holds another character, are left out of the words (their counts stay in the total).
// Nothing where the file cannot be read (the reason reported on stderr as "<program>: cannot open
// <path>: <reason>").
TaggedWords readTaggedWords(const char* program, const char* path, bool& ok);
