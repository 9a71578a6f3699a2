#pragma once
// Readings of a character alone by the kind of name it stands in: a foreign name written by its
// sounds, or a place. The mainland dictionary reads the characters of such names in its words of
// them (mainlandtable.h: transliterationReadings, placeReadings) otherwise than the characters'
// common readings: 塞 sài in the names of foreign people and places, not sāi, to stuff; 阆 làng
// of 阆中, not láng. A name the dictionaries lack leaves its characters alone on the path, where the
// counts read each as they read it anywhere; these rules read them as the dictionary's names do.

#include "pinyin/tagger.h"
#include "pinyin/wordlists.h"

#include <bitset>
#include <span>

namespace pinyin {

// Whether either rule below may read c: a character of the tables of names' readings; those of the
// Basic Multilingual Plane marked once.
std::bitset<0x10000> makeNameTableCharacters();
inline bool inNameTables(char32_t c) {
    static const std::bitset<0x10000> marks = makeNameTableCharacters();
    return c >= 0x10000 || marks[c];
}

// The reading (a mainlandwords::syllable id) of the path's cut `cut`, a character alone that no
// name the path marks holds, as the names it stands in read it; -1 where neither rule reads it:
// - a place: a character alone that the path tags as no verb, preposition, conjunction, adverb,
//   pronoun, particle, number or measure word, before a character that ends the names of places
//   (州, 县, 镇, 山, 河, …), reads as the dictionary's places read it (阆江 làng). A character before
//   such an ending is this rule's alone: the foreign names' reading is not a place's;
// - a foreign name written by its sounds: a character among three or more characters alone side by
//   side, with one of the characters that the most of the dictionary's such names hold (斯, 尔, 拉,
//   克, …) among them within two places of it, not before 儿 (the erhua ends a word of the
//   language, no name), reads as those names read it (卡塞姆 sài, as in 塞万提斯); but not where
//   the tone dictionary's words pair it with a neighbour: those words tell how it reads there, as
//   they do for any character alone (countedsyllable.h).
// Asked of every character alone: inline, it turns away at a glance a character that neither
// table lists (inNameTables) before the rest (namedReading) looks at the path.
int namedReading(WordLists& lists, const Path& path, std::span<const uint> keys, qsizetype cut);
inline int readingInNames(WordLists& lists, const Path& path, std::span<const uint> keys, qsizetype cut) {
    const Cut& alone = path.cuts[cut];
    if (alone.length != 1 || alone.reading >= 0 || !inNameTables(char32_t(keys[std::size_t(alone.start)])))
        return -1;
    return namedReading(lists, path, keys, cut);
}

} // namespace pinyin
