#pragma once
// Which of a tone dictionary word's readings (phrasereadings.h) a run of text takes, and whether
// the word is the one the text means.

#include "pinyin/spelling.h"
#include "pinyin/wordlists.h"

#include <QStringView>

#include <span>

namespace pinyin {

// The reading of a word of the dictionary that starts at character `at` of the spelled run: the
// first reading with the letters of one of libpinyin's pronunciations (any reading where libpinyin
// lacks the word), of the spelling
// the text stands for where one of its readings has it. Among readings of the same letters that
// differ only in full tones, the mainland's corpus decides where it reads the characters clearly
// more often another way (看看 kàn kan before kān kān; 操场 cāo chǎng before cāo cháng); a neutral
// tone stays as the dictionary gives it. None where no reading has the letters.
std::span<const quint16> toneWordReading(const WordLists& lists, const PhraseReading& word,
                                         const Spelling& spelling, qsizetype at,
                                         const Pronunciations& letters);

// Whether a word of the dictionary that starts at character `at` of the spelled run is another
// word than the text means: none of its spellings is the text's, and where one differs, the
// dictionary reads the two characters apart, no syllable in common (the dictionary writes the
// symptom 症状 as 癥狀, zhēng; the text means 症狀, zhèng). Variant forms read alike (爲 and 為) make
// no other word.
bool writtenApart(WordLists& lists, const PhraseReading& word, const Spelling& spelling, qsizetype at);

} // namespace pinyin
