#pragma once
// The tagged dictionary the build reads for the grammar: jieba's dictionary (Debian's
// python3-jieba, dict.txt, Expat licence), one word a line: "word count tag", the count how often
// its corpus holds the word and the tag its most frequent part of speech (pinyin/partofspeech.h).

#include "pinyin/partofspeech.h"

#include <cstdint>
#include <map>
#include <string>

// A word's part of speech, and the count of the dictionary's entry that gives it.
struct TaggedWord {
    pinyin::PartOfSpeech tag = pinyin::PartOfSpeech::Unknown;
    std::uint64_t count = 0;
};

// The words of Han characters only, keyed by their characters mapped to simplified script one by
// one (SimplifiedCharacter), as the word tables are; where two words share a key, the more
// frequent one's tag stands (of equal ones, the later one's). Lines that are not "word count tag", or
// whose word holds another character, are left out. Nothing where the file cannot be read (the
// reason reported on stderr as "<program>: cannot open <path>: <reason>").
std::map<std::u16string, TaggedWord> readTaggedWords(const char* program, const char* path, bool& ok);
