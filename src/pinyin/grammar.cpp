#include "pinyin/grammar.h"

#include "pinyin/syllable.h"
#include "pinyin/tablewords.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace pinyin {

namespace {

// Whether the characters (in simplified script) are a word of either list.
bool isWord(const WordLists& lists, std::span<const uint> keys) {
    QString text;
    std::vector<qsizetype> starts{0};
    for (const uint c : keys) {
        text += QChar::fromUcs4(c);
        starts.push_back(text.size());
    }
    return lists.dictionary.find(text) || longestTableWord(text, starts).length == qsizetype(keys.size());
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

} // namespace

void applyGrammar(WordLists& lists, std::span<const uint> keys, std::span<const Placed> placed,
                  std::span<QString> out) {
    // The sentence particles and their neutral readings.
    static constexpr std::pair<char32_t, QStringView> Particles[] = {
        {U'了', u"le"}, {U'吗', u"ma"}, {U'吧', u"ba"}, {U'呢', u"ne"},
        {U'啊', u"a"},  {U'呀', u"ya"}, {U'啦', u"la"}, {U'嘛', u"ma"}};
    const qsizetype n = qsizetype(keys.size());
    for (qsizetype k = 1; k < n; ++k) {
        const std::size_t at = std::size_t(k);
        const bool endsWord = k + 1 == n || placed[at + 1].wordStart == k + 1;
        // A particle after what it ends reads neutral (长大了, 你好吗, 走了吧): standing in no word,
        // or ending one of libpinyin's words that gives it the particle's letters (好吗, 走吧),
        // unless the tone dictionary reads the word or holds the particle after the same character
        // in a word. Its other readings belong to words (了解 liǎo, 受不了 liǎo, 吗啡 mǎ, 呢子 ní,
        // 酒吧 bā).
        const auto particle = std::find_if(std::begin(Particles), std::end(Particles),
                                           [&](const auto& p) { return p.first == keys[at]; });
        if (particle != std::end(Particles)) {
            const Placed& p = placed[at];
            const bool particleLetters =
                p.wordStart == k || (p.letters >= 0 && lists.letters[p.letters] == particle->second);
            if (endsWord && !p.fromDictionary && particleLetters &&
                lists.counts().pairs(keys[at - 1], keys[at]).empty())
                out[at] = particle->second.toString();
            continue;
        }
        // 地 in no word of its own after a reduplication (慢慢地, 高高兴兴地, 笑眯眯地) or after an
        // adjective that has one (高兴地: 高高兴兴) is the particle that makes them adverbs: de.
        // After a doubled noun that is a word of its own (宝宝地垫) it is no particle.
        const bool alone = placed[at].wordStart == k && endsWord;
        if (keys[at] != U'地' || !alone || k < 2) continue;
        const bool reduplication = keys[at - 1] == keys[at - 2];
        const bool doubledWord = placed[at - 2].wordStart == k - 2 && placed[at - 1].wordStart == k - 2;
        if (reduplication && doubledWord && doubledNoun(lists, keys[at - 1])) continue;
        const bool reduplicable =
            !reduplication && placed[at - 1].wordStart == k - 2 &&
            isWord(lists, std::array<uint, 4>{keys[at - 2], keys[at - 2], keys[at - 1], keys[at - 1]});
        if (reduplication || reduplicable) out[at] = QStringLiteral("de");
    }
}

} // namespace pinyin
