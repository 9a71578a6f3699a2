#pragma once
// Readings that grammar gives and no word list does, over the readings of a run read word by word:
// rules of a character by its neighbours, each a function of grammar.cpp, tried in the order they
// are listed here; the first that decides a character is the last that reads it.
// - A character that the 1985 standard reads otherwise used on its own (singleuse.h) reads so where
//   the cut leaves it alone beside a word or a personal pronoun (剥橘子 bāo), or in a run of its own;
//   where all its neighbours are characters alone they may be a word the lists lack (削波 xuē).
// - 的 in no word is the structural particle de (他的地址); its other readings belong to words
//   (的确 dí, 目的 dì).
// - A measure word of several readings (场 chǎng, cháng) after a number or demonstrative, standing
//   in no word or in one with them only, reads as the noun it counts takes it (mainlandtable.h's
//   measures): the next word, or the word after that (after a modifier, and a 的): 一场比赛 chǎng,
//   一场大病 cháng; a noun the dictionary names no measure word for takes its last character's
//   (大雪: 雪), or what most nouns that end with that character take (演唱会: 音乐会, 舞会). Without
//   such a noun it keeps its reading.
// - A sentence particle (了 吗 吧 呢 啊 呀 啦 嘛) after another character reads neutral (长大了 le,
//   你好吗 ma) where it stands in no word or ends one of libpinyin's words with the particle's
//   letters (好吗), unless the tone dictionary reads that word or holds the particle after the same
//   character in a word; the dictionaries' words keep their readings (了解 liǎo, 吗啡 mǎ, 酒吧 bā).
// - 过 after a verb (mainlandtable.h's verbs) in no word with it, standing in no word or ending one
//   of libpinyin's words that no dictionary reads, is the aspect particle guo (去过北京, 吃过饭了);
//   the dictionaries' words keep guò (经过, 难过, 走过).
// - 地 in no word is the particle that makes what it follows an adverb, de, after a word of two or
//   more characters that more text follows (努力地奔跑, 不停地旋转), and after a reduplication or
//   another word that has one (慢慢地, 高兴地: 高高兴兴) wherever it stands; after a character
//   alone (种地), a number or demonstrative with its measure word (这块地) or a doubled noun (宝宝地垫:
//   the tone dictionary's words that end with the doubling read its second syllable neutral, all
//   of them) it is the noun dì, as in words (土地, 目的地, 当地时间).

#include "pinyin/segmentation.h"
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
};

// The cut of a run as the grammar hears it: 地 that begins a word after a word of two or more
// characters that names nothing, where the rest of the run then begins with a verb of two or more
// characters, stands alone (飞快地下楼: 飞快 + 地 + 下楼, not 地下 + 楼; 不断地学习); the rest is
// cut anew.
Cuts hearGrammar(WordLists& lists, const RunText& run, const Spelling& spelling, Cuts cuts);

// Applies the grammar to the readings `out` of a run cut into `cuts`, whose characters were read as
// placed.
void applyGrammar(WordLists& lists, const RunText& run, const Cuts& cuts, std::span<const Placed> placed,
                  std::span<QString> out);

} // namespace pinyin
