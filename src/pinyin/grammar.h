#pragma once
// Readings that grammar gives and no word list does, over the readings of a run read word by word.
//
// The grammar reads a run as the path's words with the parts of speech the path gives them
// (tagger.h): a phrase of libpinyin's table that no dictionary holds is its pieces there (跑 + 得),
// and a name the path marks is a name. A character alone is a word of its own where the path stands
// it so (standsAsWord) or it is a piece of such a phrase; where all its neighbours are characters
// alone they may be a word the lists lack (削波), which few rules read. A verb, to every rule that
// asks for one, is isVerb's (wordclasses.h). A rule never reads a character that stands in a word of
// libpinyin's otherwise than that word's letters (情急了 liao, 内比都 du), but where it says so.
//
// The rules, each a function of grammar.cpp, are tried in the order README.md lists them; the
// first that decides a character is the last that reads it.

#include "pinyin/segmentation.h"
#include "pinyin/tagger.h"
#include "pinyin/wordlists.h"

#include <QString>
#include <QStringView>

#include <array>
#include <span>

namespace pinyin {

// How a character of a run was read: where its word begins, whether its reading is a dictionary's
// for the word, and libpinyin's letters for it (-1 where the word is not libpinyin's): those of its
// most frequent pronunciation, and those of the others it counts as often (-1 where there are none).
struct Placed {
    qsizetype wordStart = 0;
    bool fromDictionary = false;
    int letters = -1;
    std::array<int, 3> otherLetters{-1, -1, -1};
};

// A run of text as the grammar reads it: its characters as the text writes them and in simplified
// script (`keys`, also as the text `simplified`, whose character k starts at starts[k]), and the
// character of the text before it (a digit, a letter; 0 where the run begins the text).
struct RunText {
    std::span<const uint> text;
    std::span<const uint> keys;
    QStringView simplified;
    std::span<const qsizetype> starts;
    char32_t before = 0;
    char32_t after = 0; // the character of the text after the run, 0 where there is none
};

// Applies the grammar to the readings `out` of a run whose path is `path` (tagger.h), whose
// characters were read as placed.
void applyGrammar(WordLists& lists, const RunText& run, const Path& path, std::span<const Placed> placed,
                  std::span<QString> out);

} // namespace pinyin
