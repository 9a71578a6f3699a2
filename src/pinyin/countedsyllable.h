#pragma once
// The syllable of a character that no word list reads as part of a word it holds: the one the tone
// dictionary's words give the character most often (charactercounts.h), the mainland's corpus
// (corpus.h) deciding between tones, else Unihan's.

#include "pinyin/spelling.h"
#include "pinyin/wordlists.h"

#include <QString>

#include <utility>

namespace pinyin {

// Where a character stands: in a word of a list, alone among characters the path leaves alone, or
// alone beside a word of two or more characters or before the particle 的, a word of its own
// (tagger.h's standsAsWord).
enum class Standing { InWord, Alone, BesideWord };

// The most likely syllable of character `at` of the spelled run, with libpinyin's letters `letter`
// (any letters where it is -1), or -1 when the counts have none. The steps, in this order, each
// working on what the one before left (README.md, 3.1 to 3.7):
// 1. The syllables the tone dictionary's words give the character next to the same neighbour within
//    [from, to), else anywhere, counted (CharacterCounts::likelySyllables).
// 2. Standing beside a word, where no neighbour within `alone` (the characters alone around it that
//    may be a word the lists lack) is counted with it: none that the mainland dictionary gives the
//    character in words only (mainlandtable.h's characterReadings: 省 shěng beside 米兰, not the
//    bound xǐng); where the neighbours' counts gave only such readings (会 beside 计划: the kuài of
//    会计), the character's own counts of the others.
// 3. Standing alone or beside a word, with no neighbour counted: a reading none of its words count
//    first, where the tone dictionary gives the character alone that reading 95 % of the time and
//    more and the mainland reads it first (Unihan's kMandarin: 瀑 pù, though the dictionary's only
//    word with it is 瀑風 bào).
// 4. With no neighbour counted: the full tone that the tone dictionary gives the largest share of
//    the character alone first, not the one its words give most (菲 fēi 99 %, not the fěi of 菲薄):
//    beside a word whatever that share; among characters alone or in a word that no list reads
//    with tones, only at 99 % and more.
// 5. With no neighbour counted, where the corpus counted none of the readings of its simplified
//    form, the mainland's customary reading of that form (Unihan's kMandarin) where the counts give
//    it and their first has other letters (禅 chán beside 禅让 shàn, 娜 nà beside 婀娜 nuó); but not
//    where the mainland dictionary's words read the character as the counts' first at least as
//    often (拓 tuò in 26 words, the customary tà in 3), unless that first is a reading of words only
//    and the customary one is not (阇 dū beside the shé of 阇梨). This wins over step 4.
// 6. A first reading without tone only where the corpus reads the character so at all, it doubles
//    the one before it (宝宝 bǎo bao) or it is the erhua er; else the counts' most frequent full tone
//    of the same letters.
// 7. Where the corpus reads the character clearly more often with another full tone of the same
//    letters the counts also give, the corpus's (场 chǎng five times as often as the cháng the tone
//    dictionary's words give as often), unless it is a reading the mainland gives the character in
//    words only and the first is not (漂 piào, which the corpus counts in 漂亮, does not outvote
//    piāo). This wins over step 4 too.
int countedSyllable(WordLists& lists, const Spelling& spelling, qsizetype at, int letter, bool wordEnd,
                    qsizetype from, qsizetype to, Standing standing = Standing::InWord,
                    std::pair<qsizetype, qsizetype> alone = {-1, -1});

// The first Unihan reading of c with the letters (a word's first syllable never takes a toneless
// one), else the letters themselves.
QString unihanSyllable(const WordLists& lists, char32_t c, quint16 letter, bool firstOfWord);

} // namespace pinyin
