#pragma once
// Which characters a run of text stands for, as the tone dictionary writes them. Simplified script
// merges characters that traditional script keeps apart (發 send and 髮 hair are both 发), and the
// dictionary's counts are kept on the characters it writes (charactercounts.h): a character
// already traditional stands for itself; a simplified character the dictionary writes one way only
// stands for that; one it writes several ways stands for the traditional character OpenCC's
// phrase-level conversion gives it (scriptphrases.h: 头发 頭髮, 发票 發票). Where the dictionary
// holds no word with the spelling, the simplified character's counts serve.
// The mainland dictionary (mainlandwords.h) writes both scripts: a word's readings that it writes
// apart are told apart by the traditional characters the text stands for, its own where it is
// traditional, else those of the phrase-level conversion, made for the run when first asked.

#include "pinyin/wordlists.h"

#include <QVarLengthArray>

#include <span>

namespace pinyin {

struct Spelling {
    std::span<const uint> run;         // the run as the text writes it
    std::span<const uint> keys;        // the run in simplified script
    QVarLengthArray<uint, 64> spelled; // the characters it stands for, as the tone dictionary writes them
    QVarLengthArray<bool, 64> held;    // whether the tone dictionary's words hold each spelled character

    QVarLengthArray<char32_t, 64> forms; // the traditional characters of traditional(), made on first need

    // The traditional characters the text stands for, `length` of them from character `at`.
    std::span<const char32_t> traditional(qsizetype at, qsizetype length);
};

// The spelling of a run (its characters as the text writes them, and in simplified script).
Spelling spell(const WordLists& lists, std::span<const uint> run, std::span<const uint> keys);

} // namespace pinyin
