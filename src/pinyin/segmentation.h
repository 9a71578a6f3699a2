#pragma once
// The words of the lists that a run of text may be cut into, and what each costs: a word of any
// list (the mainland dictionary's, the tone dictionary's, libpinyin's) may stand anywhere, and any
// character alone; each costs what libpinyin's counts give it (pinyinwords.h: ten times the natural
// logarithm of how much rarer it is than all words together), a word that libpinyin's table lacks or
// never counted UncountedWordCost. The path of a run (tagger.h) searches them: by these costs alone
// 起名字 is 起 + 名字, not the 起名 + 字 the longest first word leaves.

#include "pinyin/partofspeech.h"
#include "pinyin/phrasereadings.h"
#include "pinyin/sortedkeys.h"
#include "pinyin/spelling.h"
#include "pinyin/tablewords.h"
#include "pinyin/wordlists.h"

#include <QStringView>
#include <QVarLengthArray>

#include <array>
#include <optional>
#include <span>

namespace pinyin {

// The cost of a word that the mainland or the tone dictionary holds and libpinyin's table lacks,
// or that the table holds and libpinyin never counted (half of its words): about a word libpinyin
// counts a dozen times in its corpus. A word libpinyin holds is never taken as rarer than one it
// lacks, so that its phrases (打的, 都到) stand against their pieces as the dictionaries' words do.
constexpr int UncountedWordCost = 140;
// What a character alone costs above libpinyin's count of it: libpinyin's corpus holds characters
// standing alone where a text cut into the words the lists know (which carry their readings) has a
// word.
constexpr int AloneCost = 25;

// The words of the lists that begin at one character of a run, by their length in characters.
struct WordsAt {
    KeysAt mainland;        // the mainland dictionary's
    KeysAt table;           // libpinyin's
    std::uint32_t tone = 0; // bit k set for a word of the tone dictionary of k characters
    std::array<const PhraseReading*, 32> toneWords;

    std::uint32_t lengths() const { return mainland.lengths | table.lengths | tone; }
    // The cost of the word of `length` characters (two or more) that begins here.
    int cost(qsizetype length) const;
};

// The words that begin at character `at` of a run and end by character `end` (at most), into `out`: the run's
// characters in simplified script `keys`, also as the text `text`, whose character k starts at
// starts[k] in its UTF-16 units (starts[keys.size()] is its end). Where `spelling` is given, a
// word of the tone dictionary that it writes apart from the text (writtenApart) is none. The tone
// dictionary's words are looked up only where `toneWords` is set.
void wordsAt(WordLists& lists, std::span<const uint> keys, QStringView text,
             std::span<const qsizetype> starts, qsizetype at, qsizetype end, const Spelling* spelling,
             WordsAt& out, bool toneWords = true);

// The cost of a character standing alone (in simplified script).
int characterCost(char32_t c);

// A word as the word lists read it: where it begins, its length, and which lists hold it; for a
// character alone, its reading in a person's name (tagger.h).
struct Cut {
    qsizetype start = 0;
    qsizetype length = 0;
    std::optional<std::size_t> mainland; // the mainland dictionary's word
    const PhraseReading* tone = nullptr; // the tone dictionary's word
    TableWord table;                     // libpinyin's word (length 0 where its table lacks it)
    int reading = -1; // a character alone: its reading in a name (a mainlandwords::syllable), or -1
};
using Cuts = QVarLengthArray<Cut, 32>;

} // namespace pinyin
