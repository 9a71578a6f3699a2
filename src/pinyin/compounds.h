#pragma once
// Words whose pieces are read as words of their own.
// - A word of libpinyin's table that the mainland dictionary lacks and that is a compound of
//   shorter words (好好 + 学习, 角色 + 设计, 供应 + 量, 放 + 风筝): each of its pieces is read as a
//   word of its own, so that no character's neighbour across an inner edge chooses its tone (好学
//   is no word of 好好学习).
// - A word of the tone dictionary that holds words of the mainland dictionary (乐亭 in 乐亭大鼓):
//   the mainland's readings stand for those characters.

#include "pinyin/wordlength.h"
#include "pinyin/wordlists.h"

#include <QStringView>
#include <QVarLengthArray>

#include <span>

namespace pinyin {

using WordEdges = QVarLengthArray<qsizetype, MaxPhraseLength + 1>;

// Which words a word's pieces may be.
enum class Pieces {
    // Words of any list, two characters or more (好好 + 学习, 角色 + 设计), or, where one of the
    // pieces is a word of either dictionary, words and the fewest characters alone (供应 + 量).
    AnyList,
    // Words of the mainland dictionary and characters alone, at least one such word.
    Mainland,
};

// Where a word (its characters in simplified script `keys`, also as the text `text`, whose
// character k starts at starts[k] in its UTF-16 units) is made of shorter pieces as `pieces`
// allows, the characters where each of them begins, and its end; nothing where it is not. Of the
// ways to cut it, the one of fewest characters alone, then the most probable as libpinyin's counts
// give it (tagger.h's cutPieces).
WordEdges innerWords(WordLists& lists, std::span<const uint> keys, QStringView text,
                     std::span<const qsizetype> starts, Pieces pieces);

} // namespace pinyin
