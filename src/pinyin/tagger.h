#pragma once
// A run of text cut into words and tagged with their parts of speech together, as one most probable
// path (the field's hidden Markov model over a lattice of words), and the cut the readings follow.
//
// The tagged path. Each way the word lists can cut the run (segmentation.h) is a path of words, each
// with a part of speech (partofspeech.h), and the path of least cost wins. A path costs
// - what each of its words costs as the tagged dictionary (jieba's) counts it, on the scale of
//   libpinyin's counts (pinyinwords.h), else as libpinyin counts it; a word of the mainland
//   dictionary that libpinyin reads, as often as it reads it at all, with letters none of the
//   dictionary's readings has (都会 dou'hui beside dū huì, metropolis) is counted in libpinyin's corpus as a
//   phrase of other words as well, and costs as a word libpinyin never counted (UncountedWordCost); a
//   character standing alone costs as the tagged dictionary counts it as a word of its own, else as the cut
//   without tags counts it;
// - for a character standing alone, each part of speech the part-of-speech model gives it alone
//   (tagmodel.h), with its cost; a word of two or more characters has the part of speech the tagged
//   dictionary gives it, Unknown where it lacks the word;
// - for each word, its part of speech following the one before (tagmodel.h: 都 an adverb before 会 a
//   verb, not 都会 a noun, in 大家都会喜欢).
// Of equal paths, the one whose first word is the shortest word wins, never one that leaves a
// character alone where the other has a word, as the cut without tags decides them; of one word's
// equal parts of speech, the first the model lists.
//
// The cut the readings follow (readingCut) is the cut by word costs alone (segmentation.h), whose
// words carry their readings as the word lists read them, with the tagged path's parts of speech
// where the two cut alike. Where the tagged path cuts a word of it that libpinyin counts as a
// phrase too into words, one of them a little word standing alone (an adverb, a preposition or a
// conjunction: 都 of 都会), the tagged path's words stand instead; so too where it cuts such a word
// into a verb and the particle 着 of aspect before the verb's object, a number, a pronoun, or a
// noun that more text follows (穿着 + 一件毛衣, not the attire of 穿着得体 or 穿着风格).
//
// Names. Characters the cut leaves alone side by side, in a run that holds a word of two or more
// characters, may be a word the lists lack: the character model (tagmodel.h) cuts them as jieba
// does, and a person's name it finds reads its surname as the surname (翟 zhái of 翟永明, not the
// dí of a pheasant; 贾 jiǎ): the reading of the character that the mainland dictionary glosses as a
// surname, of several the one that is a surname only. So too a character alone that the tagged
// path reads as a person's name, before a word or the characters alone of a given name (葛伟的相册
// gě), but not before a pronoun, which no surname comes before (召他 zhào), nor right after a
// surname or another character the tagged path reads as a name: there it is the given name (郑覃
// tán, 刘蔚 wèi). A foreign name written by its sounds is no person's name here: it has no surname.
// The characters alone of a given name after its surname do not read as a surname only: of a
// character the mainland dictionary glosses one reading of as a surname only, they take its one
// other reading (王晟 shèng, not the surname chéng).
// In any run, three characters alone that the tagged dictionary lists as a person's name
// (pinyinwords.h's names) are one, where the character model too begins a name at the first of
// them (林徽因, which the model alone cuts 林徽 + 因): its first reads as the surname. The model's
// consent keeps out the dictionary's few phrases tagged as names (仇深似 of 仇深似海).

#include "pinyin/segmentation.h"
#include "pinyin/spelling.h"
#include "pinyin/wordlists.h"

#include <QStringView>

#include <span>

namespace pinyin {

// Whether characters (in simplified script) are a person's name of three characters that the
// tagged dictionary lists and libpinyin's words lack (pinyinwords.h's names), whose first character
// has a surname's reading: the only names whose reading it changes.
bool listedName(std::span<const uint> characters);

// The part of speech of a word of a cut as the tables give it: of its character (`first`) where it
// is one, else the mainland dictionary's word's, else libpinyin's; Unknown where none gives one.
PartOfSpeech listedTag(const Cut& cut, uint first);

// The tagged path of a run, as the header says, over the words that begin at each of its characters
// (`found`, as wordsAt finds them for a run); the other arguments as for cutRun.
Cuts tagRun(std::span<const uint> keys, std::span<const WordsAt> found);

// The cut the readings of a run follow, as the header says: its words, their parts of speech, and
// the surnames and given names of the names among its characters alone (Cut::reading).
Cuts readingCut(WordLists& lists, std::span<const uint> keys, QStringView text,
                std::span<const qsizetype> starts, const Spelling& spelling);

} // namespace pinyin
