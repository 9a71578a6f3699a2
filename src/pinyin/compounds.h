#pragma once
// Words that the mainland dictionary lacks and that are compounds of shorter words (好好 + 学习,
// 角色 + 设计, 供应 + 量): each of their pieces is read as a word of its own, so that no
// character's neighbour across an inner edge chooses its tone (好学 is no word of 好好学习).

#include "pinyin/wordlength.h"
#include "pinyin/wordlists.h"

#include <QStringView>
#include <QVarLengthArray>

#include <span>

namespace pinyin {

using WordEdges = QVarLengthArray<qsizetype, MaxPhraseLength + 1>;

// Where a word (its characters in simplified script, starting at starts[0], starts[1], … in the
// text's UTF-16 units) is a compound of shorter words, the characters where each of them begins,
// and its end; nothing where it is none. Its pieces are words of any list of two characters or
// more (好好 + 学习, 角色 + 设计, the fewest of them), or, where one of the pieces is a word of
// either dictionary, words and the fewest characters alone (供应 + 量).
WordEdges innerWords(const WordLists& lists, QStringView text, std::span<const qsizetype> starts);

} // namespace pinyin
