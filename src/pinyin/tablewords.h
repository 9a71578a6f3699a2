#pragma once
// Words of libpinyin's table (pinyinwords.h) found in a text: the longest word a text begins with,
// and whether a text is a word of the table.

#include "pinyin/sortedkeys.h"

#include <QStringView>

#include <cstddef>
#include <span>

namespace pinyin {

// A word of libpinyin's table found at the start of a text.
struct TableWord {
    qsizetype length = 0; // characters; 0 when there is none
    std::size_t word = 0; // the word's index in pinyinwords::table()
};

// The longest word of libpinyin's table that a text begins with, two characters or more. The
// text's characters start at starts[0], starts[1], … in its UTF-16 units (sortedkeys.h).
TableWord longestTableWord(QStringView text, std::span<const qsizetype> starts);

// libpinyin's table indexed by the first unit of its words, made once per program.
const FirstUnitIndex& tableIndex();

// Whether libpinyin's table holds a word of these characters (in simplified script, two or more).
bool tableHolds(QStringView key);

} // namespace pinyin
