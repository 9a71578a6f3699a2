#pragma once
// The closed classes of words that the path and the grammar ask about, each defined once: numbers,
// demonstratives, personal pronouns and measure words are lists of characters, not parts of speech,
// as the tags do not tell them apart. The tagged dictionary tags personal pronouns and
// demonstratives alike r (我, 这), together with words no measure word follows (其, 一切), tags some
// demonstratives otherwise (每 zg), and tags numbers m together with words that count nothing (一些,
// 多少).

#include "pinyin/partofspeech.h"

#include <QtGlobal>

#include <bitset>
#include <span>

namespace pinyin {

// Whether c (in simplified script) writes a number: 〇 零 一 … 十 百 千 万 亿 两.
bool isNumeral(char32_t c);

// Whether c is a demonstrative, which points at a thing: 这 那 哪 每 某 各.
bool isDemonstrative(char32_t c);

// Whether a measure word may follow c: a number, a demonstrative, or 几 半 整 (几场, 半张, 整本).
// Asked of every character alone: inline, the characters marked once.
std::bitset<0x10000> makeCountingCharacters();
inline bool countsBefore(char32_t c) {
    static const std::bitset<0x10000> marks = makeCountingCharacters();
    return c < 0x10000 && marks[c];
}

// Whether c is a personal pronoun: 我 你 您 他 她 它. Asked of every character alone: inline.
inline bool isPersonalPronoun(char32_t c) {
    switch (c) {
    case U'我':
    case U'你':
    case U'您':
    case U'他':
    case U'她':
    case U'它':
        return true;
    default:
        return false;
    }
}

// Whether the mainland dictionary glosses c as a measure word (mainlandtable.h's measures).
bool isMeasureWord(char32_t c);

// Whether characters (in simplified script) are a number or a demonstrative and a measure word,
// which a noun follows (一件, 这套, 三十张).
bool countsThings(std::span<const uint> characters);

// Whether characters, a word that the path tags `tag`, are a verb: a word tagged as a verb of any
// kind (v, vd, vi, …, and vn, a verb also used as a noun), or a word that is no adverb whose first
// sense the mainland dictionary gives as a verb's ("to eat": cc-cedict-verbs.txt, one character or
// more). The path tags a character alone by its neighbours too, but the model's tags give many a
// part of speech of a sense it rarely has alone (可 v, 用 p); the dictionary's first sense tells the
// verbs among them (还 hái, an adverb, beside huán, to give back).
bool isVerb(std::span<const uint> characters, PartOfSpeech tag);

} // namespace pinyin
