#pragma once
// The mainland dictionary's words (mainlandtable.h, from CC-CEDICT): the words a text begins with,
// and which of a word's readings the text takes. A word the mainland dictionary holds reads
// as it does (便宜 pián yi, 角色 jué sè, 朝鲜 cháo xiǎn), whatever the tone dictionary and the
// corpus say; they serve the words it does not hold.
//
// Where the dictionary gives a word several readings, the evidence decides, step by step, each
// step keeping the readings it prefers where it prefers any:
// 1. the spelling: the readings whose traditional characters are the ones the text stands for
//    (the text's own where it is traditional, else those of OpenCC's phrase-level conversion);
//    then, where the dictionary gives some readings as a verb's and others not and the word stands
//    after a verb and its particle of aspect, as that verb's object: the readings that are no verb's
//    (迎着朝阳 zhāo yáng, the morning sun, not cháo yáng, to face the sun);
// 2. libpinyin's letters: the readings with the letters of libpinyin's most frequent
//    pronunciation of the word, or of any it counts as often (tablewords.h);
// 3. the dictionary's longer words: the readings that the most of its longer words holding the
//    word give it (为人师表, 不为人知 wéi rén), where libpinyin counts them together at least a tenth
//    as often as the word (mainlandtable.h's longerWordsTell: 好吃懒做 tells nothing of 好吃);
//    Where the readings left differ only in which syllables have no tone, only the longer words
//    that end with the word count (买东西 dōng xi; 东西方 tells nothing of the neutral tone);
// 4. where the readings left differ only in which syllables have no tone and a noun follows the
//    word: a noun, which modifies the one after it, reads as the most of the dictionary's longer
//    words that begin with it read it (故事情节 gù shi, as 故事片), else with the most tones (地方财政
//    dì fāng, local: the neutral dì fang is the place itself); a verb, which acts on the noun, reads
//    as the readings the dictionary gives as a verb's where others are not (端详照片 duān xiang, to
//    look over, not duān xiáng, full details); else a verb that stands as the thing a 的 or a
//    number and its measure word point at reads as the readings that are no verb's (屋里的摆设 bǎi
//    she, ornaments, not bǎi shè, to set out);
// 5. where the readings left differ only in which syllables have no tone, the mainland's corpus
//    (corpus.h): a syllable without tone where the corpus reads the character so at least a
//    twentieth as often as with the tones of its letters (好处 hǎo chu), else with its tone (冷战
//    lěng zhàn: the corpus never reads 战 without tone);
// 6. the mainland's corpus: the reading whose rarest syllable the corpus counts most often, as a
//    word is never read one way more often than its rarest syllable is, then the one whose
//    syllables where the readings differ it counts most often;
// 7. the dictionary's first: a fallback where nothing else tells the readings apart (no word of
//    today's data reaches it).

#include "pinyin/leftoutwords.h"
#include "pinyin/mainlandtable.h"
#include "pinyin/sortedkeys.h"
#include "pinyin/tablewords.h"

#include <QStringView>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace pinyin {

class MainlandWords {
public:
    // The words, without those that `leftOut` leaves out where it is given.
    explicit MainlandWords(std::shared_ptr<const LeftOutWords> leftOut = {});

    // The words that a text begins with, two characters or more, into `words`. The text's
    // characters start at starts[0], starts[1], … in its UTF-16 units (sortedkeys.h).
    void wordsAt(QStringView text, std::span<const qsizetype> starts, KeysAt& words) const;
    // The word of these characters (in simplified script, two or more); none where there is none.
    std::optional<std::size_t> find(QStringView key) const;
    // A word's key.
    static QStringView key(std::size_t word);
    // The syllable that all the words longer than `prefix` that begin with it (and the word `prefix`
    // itself, with `itself`) read its first character as (磨豆 → 磨豆腐 mò); none where there are no
    // such words or they differ.
    std::optional<std::uint16_t> firstSyllableOfWordsBeginning(QStringView prefix, bool itself = false) const;
    // How many of the words read character c (simplified) as Unihan's syllable `unihanSyllable`
    // (mainlandtable.h's readingsInWords), without those left out; 0 for a syllable id below 0.
    int wordsReading(char32_t c, int unihanSyllable) const;
    // The same for a syllable's text; it needs none of the shared index, for use while the word
    // lists are still being made.
    int wordsReading(char32_t c, QStringView syllable) const;

    // How many readings a word has, and reading r as syllable ids (mainlandwords::syllable).
    static qsizetype readingCount(std::size_t word);
    static std::span<const std::uint16_t> reading(std::size_t word, qsizetype r);
    // Whether the dictionary gives some of a word's readings as a verb's and others not (朝阳 cháo
    // yáng, to face the sun; zhāo yáng, the morning sun).
    static bool verbAndOther(std::size_t word);

    // What decides between a word's readings, apart from the dictionary.
    struct Evidence {
        // The traditional characters the text stands for at the word, asked for only where the
        // word's readings are written apart.
        std::function<std::span<const char32_t>()> spelling;
        // libpinyin's pronunciations of the word.
        const Pronunciations& letters;
        // The letter id of each of the table's syllables.
        std::span<const quint16> syllableLetters;
        // The text's characters at the word, for the corpus's counts.
        std::span<const uint> characters;
        // Whether a noun follows the word that it modifies or acts on (地方 in 地方财政), asked for
        // only where its readings differ in neutral tones only.
        std::function<bool()> beforeNoun;
        // Whether the word follows a 的 or a number and its measure word, as a noun does (摆设 in
        // 屋里的摆设), asked for only where its readings differ in neutral tones only.
        std::function<bool()> asNoun;
        // Whether the word is a verb here (true) or the object of the verb before it (false), as the
        // path tells; none where it tells neither.
        std::optional<bool> verb = std::nullopt;
    };
    // The reading of a word that the evidence chooses, as the header says.
    std::span<const std::uint16_t> chosenReading(std::size_t word, const Evidence& evidence) const;

private:
    // Whether the readings differ only in which syllables have no tone (东西 dōng xī and dōng xi).
    static bool neutralOnly(std::span<const qsizetype> candidates, std::size_t word);
    // How many of the dictionary's longer words that begin with a word read it as its reading r.
    qint64 beginningWith(std::size_t word, qsizetype r) const;
    bool leftOut(std::size_t word) const {
        return leftOut_ && word < leftOut_->mainland.size() && leftOut_->mainland[word];
    }
    // How many of the words read character c as a syllable (a mainlandwords::syllable id) that
    // `matches` takes, without those left out.
    template <typename Matches> int wordsReadingWhere(char32_t c, Matches matches) const;

    struct Shared;
    static const Shared& shared();

    std::shared_ptr<const LeftOutWords> leftOut_;
};

} // namespace pinyin
