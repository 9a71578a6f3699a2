#pragma once
// The traditional characters that a text in simplified script stands for, one for each of its
// characters, as OpenCC's phrase-level conversion to traditional script (its s2t configuration,
// ConvertChinesePhrases in platform/chinesescript.h) gives them: 头发 is 頭髮 but 发票 is 發票, 干净
// is 乾淨 but 能干 is 能幹. The conversion's tables are made at build time (makescriptphrases.cpp)
// and compiled in: nothing is opened at run time, and a text costs what finding its phrases costs.

#include <cstddef>
#include <cstdint>
#include <span>

#include "pinyin/sortedkeys.h"

namespace scriptphrases {

// OpenCC's phrases: their simplified texts, and where that is not its characters' first forms
// (firstForm), their traditional text, one code point a character.
struct Table {
    pinyin::SortedKeys phrases;
    const std::uint32_t* formStarts; // where phrase i's traditional text begins in forms; none when
                                     // formStarts[i] == formStarts[i + 1]
    const char32_t* forms;
};
const Table& table();

// The first traditional form OpenCC's character table gives c; c itself when it has none.
char32_t firstForm(char32_t c);

} // namespace scriptphrases

namespace pinyin {

// The traditional character of each character of a simplified text, as the phrase-level
// conversion gives it: from the left, the longest of OpenCC's phrases that the text begins with,
// else the character's first form. `out` has as many places as `text`.
void traditionalForms(std::span<const uint> text, std::span<char32_t> out);

} // namespace pinyin
