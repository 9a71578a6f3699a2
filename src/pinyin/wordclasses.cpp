/*
 * Answers membership questions about small classes of words, from character lists written here and
 * from the mainland dictionary's measure words and verbs. Questions asked of single characters
 * very often go through bitsets filled once, and countsThings combines two of these to recognise a
 * counted phrase.
 */
#include "pinyin/wordclasses.h"

#include "pinyin/mainlandtable.h"
#include "pinyin/sortedkeys.h"

#include <QString>

#include <algorithm>
#include <bitset>
#include <string_view>

namespace pinyin {

namespace {

bool listed(std::u32string_view list, char32_t c) {
    return list.find(c) != std::u32string_view::npos;
}

} // namespace

bool isNumeral(char32_t c) {
    return listed(U"〇零一二三四五六七八九十百千万亿两", c);
}

bool isDemonstrative(char32_t c) {
    return listed(U"这那哪每某各", c);
}

std::bitset<0x10000> makeCountingCharacters() {
    std::bitset<0x10000> marks;
    // Characters listed here must lie below 0x10000, as set() throws beyond the size of the
    // bitset.
    for (const char32_t c : std::u32string_view(U"〇零一二三四五六七八九十百千万亿两这那哪每某各几半整"))
        marks.set(c);
    return marks;
}

bool isMeasureWord(char32_t c) {
    // Asked of every character alone: the measure words of the Basic Multilingual Plane marked once.
    static const std::bitset<0x10000> marks = [] {
        std::bitset<0x10000> out;
        for (const char32_t m : mainlandwords::measureWords())
            if (m < 0x10000) out.set(m);
        return out;
    }();
    if (c < 0x10000) return marks[c];
    const std::span<const char32_t> measures = mainlandwords::measureWords();
    // Measure words outside the bitset's range are searched for directly, which needs the list in
    // ascending order.
    return std::binary_search(measures.begin(), measures.end(), c);
}

bool countsThings(std::span<const uint> characters) {
    // The size test comes first because it protects back() and the range before the last
    // character. In 三十张, 张 must be a measure word, and 三 and 十 must each allow one after them.
    return characters.size() >= 2 && isMeasureWord(char32_t(characters.back())) &&
           std::all_of(characters.begin(), characters.end() - 1,
                       [](uint c) { return countsBefore(char32_t(c)); });
}

bool isVerb(std::span<const uint> characters, PartOfSpeech tag) {
    if (characters.size() > 1 && (tag == PartOfSpeech::Verb || tag == PartOfSpeech::VerbNoun)) return true;
    // A lone character gets here even when tagged a verb, since its tag is not enough. Adverbs
    // leave before the lookup, which would otherwise accept one whose first sense is a verb's.
    if (tag == PartOfSpeech::Adverb) return false;
    QString text;
    for (const uint c : characters)
        text += QChar::fromUcs4(char32_t(c));
    return findKey(mainlandwords::verbs(), text).has_value();
}

} // namespace pinyin
