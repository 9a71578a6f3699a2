#pragma once
// Readings that grammar gives and no word list does, over the readings of a run read word by word.
// - 地 in no word, after a reduplication or another word that has one (慢慢地, 高兴地: 高高兴兴),
//   is the particle that makes them adverbs: de; after a doubled noun (宝宝地垫: the tone
//   dictionary's words that end with the doubling read its second syllable neutral, all of them)
//   it is no particle.
// - A sentence particle (了 吗 吧 呢 啊 呀 啦 嘛) after another character reads neutral (长大了 le,
//   你好吗 ma) where it stands in no word or ends one of libpinyin's words with the particle's
//   letters (好吗), unless the tone dictionary reads that word or holds the particle after the same
//   character in a word; the dictionary's words keep their readings (了解 liǎo, 吗啡 mǎ, 酒吧 bā).

#include "pinyin/wordlists.h"

#include <QString>

#include <span>

namespace pinyin {

// How a character of a run was read: where its word begins, whether its reading is a dictionary's
// for the word, and libpinyin's letters for it (-1 where the word is not libpinyin's).
struct Placed {
    qsizetype wordStart = 0;
    bool fromDictionary = false;
    int letters = -1;
};

// Applies the grammar to the readings `out` of a run whose characters (in simplified script, `keys`)
// were read as placed.
void applyGrammar(WordLists& lists, std::span<const uint> keys, std::span<const Placed> placed,
                  std::span<QString> out);

} // namespace pinyin
