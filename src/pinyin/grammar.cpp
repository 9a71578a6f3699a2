#include "pinyin/grammar.h"

#include "pinyin/mainlandtable.h"
#include "pinyin/singleuse.h"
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

// What the rules see of a run: its characters (in simplified script), how each was read, and the
// readings they may change.
struct Sentence {
    WordLists& lists;
    std::span<const uint> keys;
    std::span<const Placed> placed;
    std::span<QString> out;

    qsizetype size() const { return qsizetype(keys.size()); }
    uint at(qsizetype k) const { return keys[std::size_t(k)]; }
    qsizetype wordStart(qsizetype k) const { return placed[std::size_t(k)].wordStart; }
    // Where the word that begins at `start` ends.
    qsizetype wordEnd(qsizetype start) const {
        qsizetype end = start + 1;
        while (end < size() && wordStart(end) == start)
            ++end;
        return end;
    }
    bool endsWord(qsizetype k) const { return k + 1 == size() || wordStart(k + 1) == k + 1; }
    // Whether character k is a word of its own: the cut left it alone.
    bool alone(qsizetype k) const { return wordStart(k) == k && endsWord(k); }
    // Where the word before character k's own begins; -1 where there is none.
    qsizetype wordBefore(qsizetype k) const { return wordStart(k) > 0 ? wordStart(wordStart(k) - 1) : -1; }
    void read(qsizetype k, QStringView reading) const { out[std::size_t(k)] = reading.toString(); }
};

// A rule of the grammar: whether it decides character k (it may leave its reading as it is); no
// later rule reads a character that one has decided.
using Rule = bool (*)(const Sentence&, qsizetype k);

// A character that the 1985 standard reads otherwise used on its own (singleuse.h), alone in a run
// of its own or beside a word or a personal pronoun (剥橘子, 给我), reads so. Where all its neighbours
// are characters alone, they may be a word the lists lack (削波, 剥除), which reads it as words do.
bool singleUse(const Sentence& s, qsizetype k) {
    static constexpr std::u32string_view Pronouns = U"我你您他她它";
    if (!s.alone(k)) return false;
    const QStringView single = singleUseReading(s.at(k));
    if (single.isEmpty()) return false;
    const auto word = [&](qsizetype start) {
        return start >= 0 && start < s.size() &&
               (s.wordEnd(start) - start > 1 ||
                Pronouns.find(char32_t(s.at(start))) != std::u32string_view::npos);
    };
    if (s.size() == 1 || word(s.wordBefore(k)) || word(k + 1)) s.read(k, single);
    return true;
}

// 的 in no word is the structural particle de.
bool structuralDe(const Sentence& s, qsizetype k) {
    if (s.at(k) != U'的' || !s.alone(k)) return false;
    s.read(k, u"de");
    return true;
}

// A measure word of several readings after a number or a demonstrative, alone or in a word with
// them only (or first in the run, after digits), reads as the noun it counts takes it: the next
// word, or the one after it (after a modifier, and a 的).
bool measureByNoun(const Sentence& s, qsizetype k) {
    const std::span<const char32_t> several = mainlandwords::measures().severalReadings;
    if (!s.endsWord(k) || !std::binary_search(several.begin(), several.end(), char32_t(s.at(k))))
        return false;
    if ((k > 0 && !countsOn(s.at(k - 1))) ||
        !std::all_of(s.keys.begin() + s.wordStart(k), s.keys.begin() + k, countsOn))
        return false;
    std::optional<QStringView> reading;
    for (qsizetype word = k + 1, tries = 0; word < s.size() && tries < 2 && !reading; ++tries) {
        const qsizetype end = s.wordEnd(word);
        reading = measureReading(s.keys.subspan(std::size_t(word), std::size_t(end - word)), s.at(k));
        word = end;
        if (word < s.size() && s.at(word) == U'的' && s.wordEnd(word) == word + 1) ++word;
    }
    if (reading) s.read(k, *reading);
    return true;
}

// A sentence particle after what it ends reads neutral (长大了, 你好吗, 走了吧): standing in no word,
// or ending one of libpinyin's words that gives it the particle's letters (好吗, 走吧), unless the
// tone dictionary reads the word or holds the particle after the same character in a word. Its
// other readings belong to words (了解 liǎo, 受不了 liǎo, 吗啡 mǎ, 呢子 ní, 酒吧 bā).
bool sentenceParticle(const Sentence& s, qsizetype k) {
    static constexpr std::pair<char32_t, QStringView> Particles[] = {
        {U'了', u"le"}, {U'吗', u"ma"}, {U'吧', u"ba"}, {U'呢', u"ne"},
        {U'啊', u"a"},  {U'呀', u"ya"}, {U'啦', u"la"}, {U'嘛', u"ma"}};
    if (k == 0) return false;
    const auto particle = std::find_if(std::begin(Particles), std::end(Particles),
                                       [&](const auto& entry) { return entry.first == s.at(k); });
    if (particle == std::end(Particles)) return false;
    const Placed& p = s.placed[std::size_t(k)];
    const bool particleLetters =
        p.wordStart == k || (p.letters >= 0 && s.lists.letters[p.letters] == particle->second);
    if (s.endsWord(k) && !p.fromDictionary && particleLetters &&
        s.lists.counts().pairs(s.at(k - 1), s.at(k)).empty())
        s.read(k, particle->second);
    return true;
}

// 过 after a verb (mainlandtable.h's verbs), in no word with it: alone, or ending a word only
// libpinyin holds, is the aspect particle guo (去过北京); the dictionaries' words keep guò.
bool aspectGuo(const Sentence& s, qsizetype k) {
    if (k == 0 || s.at(k) != U'过' || !s.endsWord(k) || s.placed[std::size_t(k)].fromDictionary) return false;
    const qsizetype verb = s.wordStart(k) == k ? s.wordBefore(k) : s.wordStart(k);
    if (findKey(mainlandwords::verbs(), textOf(s.keys.subspan(std::size_t(verb), std::size_t(k - verb)))))
        s.read(k, u"guo");
    return true;
}

// 地 in no word of its own: after a reduplication (慢慢地, 高高兴兴地, 笑眯眯地), an adjective that has
// one (高兴地: 高高兴兴), or a word of two or more characters that more text follows (努力地奔跑), the
// particle that makes them adverbs: de. After a doubled noun that is a word of its own (宝宝地垫),
// or a number or demonstrative with its measure word (这块地), it is no particle.
bool adverbialDe(const Sentence& s, qsizetype k) {
    if (k == 0 || s.at(k) != U'地' || !s.alone(k)) return false;
    const std::size_t at = std::size_t(k);
    const std::span<const uint> keys = s.keys;
    const bool reduplication = k >= 2 && keys[at - 1] == keys[at - 2];
    const bool doubledWord = k >= 2 && s.wordStart(k - 2) == k - 2 && s.wordStart(k - 1) == k - 2;
    if (reduplication && doubledWord && doubledNoun(s.lists, keys[at - 1])) return true;
    const bool reduplicable =
        !reduplication && k >= 2 && s.wordStart(k - 1) == k - 2 &&
        isWord(s.lists, std::array<uint, 4>{keys[at - 2], keys[at - 2], keys[at - 1], keys[at - 1]});
    const qsizetype before = s.wordBefore(k);
    const bool quantity = k - before == 2 && countsOn(keys[at - 2]) && isMeasureWord(keys[at - 1]);
    const bool afterWord = k - before >= 2 && k + 1 < s.size() && !quantity;
    if (reduplication || reduplicable || afterWord) s.read(k, u"de");
    return true;
}

// The rules, in the order they are tried.
constexpr Rule Rules[] = {singleUse, structuralDe, measureByNoun, sentenceParticle, aspectGuo, adverbialDe};

} // namespace

void applyGrammar(WordLists& lists, std::span<const uint> keys, std::span<const Placed> placed,
                  std::span<QString> out) {
    const Sentence sentence{lists, keys, placed, out};
    for (qsizetype k = 0; k < sentence.size(); ++k)
        for (const Rule rule : Rules)
            if (rule(sentence, k)) break;
}

} // namespace pinyin
