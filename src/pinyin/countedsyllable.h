#pragma once
// The syllable of a character that no word list reads as part of a word it holds: the one the tone
// dictionary's words give the character most often (charactercounts.h), the mainland's corpus
// (corpus.h) deciding between tones, else Unihan's.

#include "pinyin/spelling.h"
#include "pinyin/wordlists.h"

#include <QString>

namespace pinyin {

// The most likely syllable of character `at` of the spelled run from the counts
// (CharacterCounts::likelySyllables: with libpinyin's letters `letter`, or any letters where it
// is -1; next to the same neighbour within [from, to)), or -1 when they have none. The corpus
// decides between the tones of the letters the counts give: a reading without tone is taken only
// where the corpus reads the character so at all or the character doubles the one before it (宝宝
// bǎo bao), else the counts' most frequent full tone of the same letters; and where the corpus
// reads the character clearly more often with another full tone of the same letters the counts
// also give, the corpus's reading wins (the dictionary's words read Taiwan's 场 cháng as often as
// chǎng, the mainland reads chǎng five times as often), unless it is a reading the mainland gives
// the character in words only and the counts' first is not (漂 piào, which the corpus counts in
// 漂亮, does not outvote piāo).
// Where a character stands: in a word of a list, alone among characters the cut leaves alone, or
// alone beside a word of two or more characters or before the particle 的, a word of its own.
enum class Standing { InWord, Alone, BesideWord };

// Standing beside a word, where no neighbour is counted with it, the syllables the mainland
// dictionary gives the character in words only are left out, where others remain
// (mainlandtable.h's characterReadings: 省 shěng, not the bound xǐng).
// Where no neighbour is counted with it, the counts' full tone that the tone dictionary gives the
// largest share of the character alone (phrasereadings.h) comes first, not the one its words give
// most (菲 fēi 99 %, not the fěi of 菲薄, 菲仪): standing beside a word whatever that share; among
// characters alone, which may be a name or a word the lists lack, and in a word that no list reads
// with tones, only where the dictionary reads the character so nearly always, 99 % and more.
// Standing alone or beside a word, where no neighbour is counted with it, a reading none of its
// words count comes first where the tone dictionary gives the character alone that reading 95 % of
// the time and more, and the mainland's first reading (Unihan's kMandarin) is the same (瀑 pù: the
// dictionary's only word with it is 瀑風 bào).
// Where no neighbour is counted with it and the corpus counted none of the readings of its
// simplified form, the mainland's customary reading of that form (Unihan's kMandarin) wins where
// the counts give it and their first has other letters: the tone dictionary's words give another
// region's readings, and a rare character's words are often there for a rare reading (禅 chán
// beside 禅让 shàn, 娜 nà beside 婀娜 nuó); but not where the mainland dictionary's words read the
// character as the counts' first at least as often (拓 tuò in 26 words, the customary tà in 3),
// unless that first is a reading the mainland gives it in words only and the customary one is not
// (阇 dū beside the shé of 阇梨). Between tones of the same letters the counts decide.
int countedSyllable(WordLists& lists, const Spelling& spelling, qsizetype at, int letter, bool wordEnd,
                    qsizetype from, qsizetype to, Standing standing = Standing::InWord);

// The first Unihan reading of c with the letters (a word's first syllable never takes a toneless
// one), else the letters themselves.
QString unihanSyllable(const WordLists& lists, char32_t c, quint16 letter, bool firstOfWord);

} // namespace pinyin
