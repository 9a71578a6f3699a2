#pragma once
// The path of a run: the one search that cuts a run of text into words, tags each with its part of
// speech and marks the names of people in it (the field's hidden Markov model over a lattice of
// words). The readings follow its words, and the grammar reads its parts of speech and its names,
// nothing else.
//
// The lattice. At each character of the run it holds every word of the lists that begins there
// (segmentation.h) and the character alone:
// - a word of two or more characters has the part of speech the tagged dictionary gives it
//   (partofspeech.h: jieba's, through the mainland dictionary's table or libpinyin's), Unknown
//   where it lacks the word, and costs what libpinyin's counts give it (WordsAt::cost). A word of
//   the mainland dictionary that libpinyin reads, as often as it reads it at all, with letters none
//   of the dictionary's readings has (都会 dou'hui beside dū huì, metropolis) is counted in
//   libpinyin's corpus as a phrase of other words: as the dictionary's word it costs as a word
//   libpinyin never counted (UncountedWordCost), and as that phrase, its pieces, what libpinyin's
//   count gives the phrase (大家都会喜欢: 都 + 会, an adverb and a verb);
// - a phrase of libpinyin's table that neither dictionary holds and the tagged dictionary does not
//   know (跑得, 没见过), or a number or demonstrative with its measure word of three characters at
//   most (一朵花, 第二卷), costs what libpinyin's count gives it and is read as one word, but its
//   pieces, the mainland dictionary's words in it and its other characters alone, are the path's
//   words, each with its own part of speech;
// - a character alone costs what libpinyin's count gives it (characterCost), once for each part of
//   speech the part-of-speech model gives it alone (tagmodel.h), with that part of speech's cost,
//   else with the one the tables give it at no cost.
// The path. Each word's part of speech costs as it follows the one before (tagmodel.h: 都 an adverb
// before 会 a verb); the path of least cost wins. Of equal paths, the one whose first word is the
// shortest word wins, never one that leaves a character alone where the other has a word (派出 +
// 所长, not 派出所 + 长; 舍友 + 爱干净, not 舍 + 友爱 + 干净); of one word's equal parts of speech, the
// first the model lists.
// The same search with the parts of speech switched off cuts a word into its pieces (compounds.h):
// each word and character costs what the counts give it, and a character alone costs more than any
// number of words.
//
// Names. The path marks a person's name among the characters it leaves alone: its surname and the
// characters of its given name after it. Such a name is
// - three characters alone that the tagged dictionary lists as a person's name (pinyinwords.h's
//   names), where the character model (tagmodel.h) too begins a name at the first of them (林徽因,
//   which the model alone cuts 林徽 + 因), in any run: the model's consent keeps out the dictionary's
//   few phrases tagged as names (仇深似 of 仇深似海);
// - in a run that holds a word of two or more characters: a character alone that the path reads as
//   a person's name, before a word or the characters alone of a given name (葛伟的相册, 翟老师), but
//   not before a pronoun, which no surname comes before (召他 zhào), nor right after a surname or
//   another character the path reads as a name, where it is the given name (郑覃 tán, 刘蔚 wèi); and
//   a name of three characters or more that the character model finds among three or more
//   characters alone (翟永明).
// A foreign name written by its sounds is no person's name here: it has no surname. The surname
// reads as the reading that the mainland dictionary glosses as a surname, of several the one that
// is a surname only (翟 zhái, not the dí of a pheasant); the characters of the given name take no
// reading that is a surname only, where the character has one other reading (王晟 shèng, not the
// surname chéng).

#include "pinyin/compounds.h"
#include "pinyin/segmentation.h"
#include "pinyin/spelling.h"
#include "pinyin/wordlists.h"

#include <QStringView>
#include <QVarLengthArray>

#include <span>

namespace pinyin {

// A word of the path: characters [start, end) of the run and the part of speech the path gives it.
struct Unit {
    qsizetype start = 0, end = 0;
    PartOfSpeech tag = PartOfSpeech::Unknown;

    qsizetype size() const { return end - start; }
};

// A person's name the path marks: its surname, the path's word `surname` (one character), and its
// given name, the path's words after it up to `end`.
struct Name {
    qsizetype surname = 0;
    qsizetype end = 0;
};

// The path of a run: the words as the word lists read them (`cuts`: a phrase of libpinyin's whole,
// a character alone with its reading in a name), the path's words with their parts of speech
// (`units`, which divide a phrase into its pieces), and the names of people.
struct Path {
    Cuts cuts;
    QVarLengthArray<Unit, 32> units;
    QVarLengthArray<Name, 4> names;
};

// Whether the path's word `unit`, a character alone (in simplified script `keys`), stands as a word
// of its own, so that it reads as a word, not as a piece of a word the lists lack: beside a word of
// two or more characters, a personal pronoun, a number or a demonstrative, or before a measure word
// and its noun (削个苹果) or the particle 的, which ends what it follows (维诺省的 shěng). Where all
// its neighbours are characters alone, they may be a word the lists lack (削波, 剥除).
bool standsAsWord(const Path& path, std::span<const uint> keys, qsizetype unit);

// The path of a run as the header says: its characters in simplified script `keys`, also as the
// text `text`, whose character k starts at starts[k] in its UTF-16 units (starts[keys.size()] is
// its end), spelled as `spelling` says (a word of the tone dictionary that it writes apart from the
// text is none).
Path searchRun(WordLists& lists, std::span<const uint> keys, QStringView text,
               std::span<const qsizetype> starts, const Spelling& spelling);

// The pieces of a word (arguments as for searchRun, without its spelling), cut by the search
// without parts of speech: of the ways to cut it into the words `pieces` allows (but the whole word)
// and characters alone, the one of fewest characters alone, then of least cost by libpinyin's
// counts; equal ones as the header says.
Cuts cutPieces(WordLists& lists, std::span<const uint> keys, QStringView text,
               std::span<const qsizetype> starts, Pieces pieces);

} // namespace pinyin
