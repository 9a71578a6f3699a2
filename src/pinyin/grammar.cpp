#include "pinyin/grammar.h"

#include "pinyin/mainlandtable.h"
#include "pinyin/syllable.h"
#include "pinyin/tablewords.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace pinyin {

namespace {

// The characters as a text.
QString textOf(std::span<const uint> keys) {
    QString text;
    for (const uint c : keys)
        text += QChar::fromUcs4(c);
    return text;
}

// Whether the characters (in simplified script) are a word of either list.
bool isWord(const WordLists& lists, std::span<const uint> keys) {
    const QString text = textOf(keys);
    return lists.dictionary.find(text) || tableHolds(text);
}

// Whether the doubled character c is a noun: the tone dictionary has words that end with it and
// reads its second syllable neutral in every one (宝宝 bǎo bao, 娃娃 wá wa, 妈妈 mā ma), where
// a doubled adjective keeps a tone (悄悄 qiāo qiāo, 笑眯眯 mī mī).
bool doubledNoun(WordLists& lists, char32_t c) {
    const PhraseReadings& dictionary = lists.dictionary;
    bool ends = false;
    for (const quint32 place : lists.counts().places(c)) {
        const PhraseReading& word = dictionary.words[place >> 8];
        const qsizetype k = place & 0xF;
        if (k == 0 || k + 1 != word.length || keyCharacters(dictionary, word)[k - 1] != c) continue;
        for (qsizetype r = 0; r < qsizetype(word.readingCount); ++r)
            if (hasToneMark(dictionary.syllables[dictionary.reading(word, r)[std::size_t(k)]])) return false;
        ends = true;
    }
    return ends;
}

// Numbers and demonstratives, which a measure word follows (一场, 这块, 几通).
bool countsOn(uint c) {
    static constexpr std::u32string_view Counting = U"〇零一二三四五六七八九十百千万亿两几半每这那哪某各整";
    return Counting.find(char32_t(c)) != std::u32string_view::npos;
}

// Whether c is a measure word.
bool isMeasureWord(uint c) {
    const std::span<const char32_t> measures = mainlandwords::measureWords();
    return std::binary_search(measures.begin(), measures.end(), char32_t(c));
}

// The reading of measure word `measure` that a noun takes (see the header); none where the
// dictionary names none.
std::optional<QStringView> measureReading(std::span<const uint> noun, char32_t measure) {
    const mainlandwords::Measures& measures = mainlandwords::measures();
    const auto listed = [&](std::size_t entry) -> std::optional<QStringView> {
        for (std::uint32_t m = measures.base[entry]; m < measures.base[entry + 1]; ++m)
            if (measures.characters[m] == measure) return mainlandwords::syllable(measures.syllables[m]);
        return std::nullopt;
    };
    if (const auto entry = findKey(measures.nouns, textOf(noun)); entry) return listed(*entry);
    if (noun.size() < 2) return std::nullopt;
    const QString head = textOf(noun.last(1));
    if (const auto entry = findKey(measures.nouns, head); entry)
        if (const auto reading = listed(*entry)) return reading;
    if (const auto entry = findKey(measures.heads, head); entry) return listed(measures.nouns.count + *entry);
    return std::nullopt;
}

} // namespace

void applyGrammar(WordLists& lists, std::span<const uint> keys, std::span<const Placed> placed,
                  std::span<QString> out) {
    // The sentence particles and their neutral readings.
    static constexpr std::pair<char32_t, QStringView> Particles[] = {
        {U'了', u"le"}, {U'吗', u"ma"}, {U'吧', u"ba"}, {U'呢', u"ne"},
        {U'啊', u"a"},  {U'呀', u"ya"}, {U'啦', u"la"}, {U'嘛', u"ma"}};
    const qsizetype n = qsizetype(keys.size());
    // The measure words of several readings.
    const std::span<const char32_t> severalReadings = mainlandwords::measures().measureWords;
    // Where the word that begins at `start` ends.
    const auto wordEnd = [&](qsizetype start) {
        qsizetype end = start + 1;
        while (end < n && placed[std::size_t(end)].wordStart == start)
            ++end;
        return end;
    };
    for (qsizetype k = 0; k < n; ++k) {
        const std::size_t at = std::size_t(k);
        const Placed& p = placed[at];
        const bool endsWord = k + 1 == n || placed[at + 1].wordStart == k + 1;
        const bool alone = p.wordStart == k && endsWord;
        // The word before this character's own: where it begins.
        const qsizetype before = p.wordStart > 0 ? placed[std::size_t(p.wordStart) - 1].wordStart : -1;

        // 的 in no word.
        if (keys[at] == U'的' && alone) {
            out[at] = QStringLiteral("de");
            continue;
        }
        // A measure word after a number or a demonstrative, alone or in a word with them only.
        if (endsWord &&
            std::find(severalReadings.begin(), severalReadings.end(), keys[at]) != severalReadings.end() &&
            (k == 0 || countsOn(keys[at - 1])) &&
            std::all_of(keys.begin() + p.wordStart, keys.begin() + k, countsOn)) {
            // The noun: the next word, or the one after it (after a modifier, and a 的).
            std::optional<QStringView> reading;
            for (qsizetype word = k + 1, tries = 0; word < n && tries < 2 && !reading; ++tries) {
                const qsizetype end = wordEnd(word);
                reading = measureReading(keys.subspan(std::size_t(word), std::size_t(end - word)), keys[at]);
                word = end;
                if (word < n && keys[std::size_t(word)] == U'的' && wordEnd(word) == word + 1) ++word;
            }
            if (reading) out[at] = reading->toString();
            continue;
        }
        if (k == 0) continue;
        // A particle after what it ends reads neutral (长大了, 你好吗, 走了吧): standing in no word,
        // or ending one of libpinyin's words that gives it the particle's letters (好吗, 走吧),
        // unless the tone dictionary reads the word or holds the particle after the same character
        // in a word. Its other readings belong to words (了解 liǎo, 受不了 liǎo, 吗啡 mǎ, 呢子 ní,
        // 酒吧 bā).
        const auto particle = std::find_if(std::begin(Particles), std::end(Particles),
                                           [&](const auto& entry) { return entry.first == keys[at]; });
        if (particle != std::end(Particles)) {
            const bool particleLetters =
                p.wordStart == k || (p.letters >= 0 && lists.letters[p.letters] == particle->second);
            if (endsWord && !p.fromDictionary && particleLetters &&
                lists.counts().pairs(keys[at - 1], keys[at]).empty())
                out[at] = particle->second.toString();
            continue;
        }
        // 过 after a verb, in no word with it: alone, or ending a word only libpinyin holds.
        if (keys[at] == U'过' && endsWord && !p.fromDictionary) {
            const qsizetype verb = p.wordStart == k ? before : p.wordStart;
            if (findKey(mainlandwords::verbs(),
                        textOf(keys.subspan(std::size_t(verb), std::size_t(k - verb)))))
                out[at] = QStringLiteral("guo");
            continue;
        }
        // 地 in no word of its own: after a reduplication (慢慢地, 高高兴兴地, 笑眯眯地), an
        // adjective that has one (高兴地: 高高兴兴), or a word of two or more characters that more
        // text follows (努力地奔跑), the particle that makes them adverbs: de. After a doubled noun
        // that is a word of its own (宝宝地垫), or a number or demonstrative with its measure word
        // (这块地), it is no particle.
        if (keys[at] != U'地' || !alone) continue;
        const bool reduplication = k >= 2 && keys[at - 1] == keys[at - 2];
        const bool doubledWord =
            k >= 2 && placed[at - 2].wordStart == k - 2 && placed[at - 1].wordStart == k - 2;
        if (reduplication && doubledWord && doubledNoun(lists, keys[at - 1])) continue;
        const bool reduplicable =
            !reduplication && k >= 2 && placed[at - 1].wordStart == k - 2 &&
            isWord(lists, std::array<uint, 4>{keys[at - 2], keys[at - 2], keys[at - 1], keys[at - 1]});
        const bool quantity = k - before == 2 && countsOn(keys[at - 2]) && isMeasureWord(keys[at - 1]);
        const bool afterWord = k - before >= 2 && k + 1 < n && !quantity;
        if (reduplication || reduplicable || afterWord) out[at] = QStringLiteral("de");
    }
}

} // namespace pinyin
