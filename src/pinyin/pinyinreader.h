#pragma once
// Hanyu Pinyin readings of Chinese text, with tone marks.
//
// One character is read from the Unihan table compiled into the program (unihantable.h): its
// kMandarin reading. 〇 and ○, the zero of written numbers, which Unihan gives no reading, read
// líng as 零 does.
//
// A text is read in context: each run of characters that have a reading (Han characters) is read
// word by word, so that a character with several readings takes the one its word needs (银行
// yínháng, not yínxíng); any other character (a digit, a letter, a blank, a sign) ends the run and
// has no reading (银行2024年报 reads 银行 and 年报 as words). A combining mark (é stored as e and
// U+0301, a variation selector) belongs to the character before it: it has no reading and ends no
// run (银\u0301行 reads 银行 as a word). The words are those of three lists, all keyed by
// simplified characters: the mainland dictionary's (mainlandwords.h, CC-CEDICT, compiled in),
// libpinyin's word list (compiled in, pinyinwords.h, tablewords.h) and the tone dictionary's (Rime's
// Terra Pinyin, read at run time, phrasereadings.h). A run is cut into words as the most probable
// of every way the three lists' words and single characters can cut it, by libpinyin's counts of
// words (segmentation.h: 起 + 名字, not 起名 + 字), and tagged with the parts of speech of the most
// probable path of words and parts of speech (tagger.h): a little word that a dictionary word hides
// where libpinyin counts that word as a phrase too stands alone (大家都会喜欢 dōu), and a person's
// name among characters alone reads its surname as the surname (翟 zhái). Each rule has its unit:
// - A word the mainland dictionary holds reads as it does; where it gives several readings, the
//   evidence decides between them (mainlandwords.h). A verb phrase of it, a verb of one character
//   and a noun of it, reads the noun's syllables without tone as the noun's own word does (到时候
//   shí hou as 时候, 发脾气 pí qi as 脾气): its phrases often give full tones its words leave neutral.
// - A word the tone dictionary holds and the mainland dictionary lacks reads as the tone
//   dictionary does, of the spelling the text stands for (spelling.h, tonewords.h), the mainland's
//   corpus deciding between its full tones (corpus.h); words of the mainland dictionary in it, spelt
//   as the mainland's, read as the mainland dictionary does (乐亭 in 乐亭大鼓, compounds.h).
// - A word of libpinyin's table that neither dictionary holds and that is a compound of shorter
//   words (好好 + 学习, 角色 + 设计, 供应 + 量, 放 + 风筝) reads each of them as a word of its own
//   (compounds.h).
// - Any other character of a word takes libpinyin's letters and the tone the tone dictionary's
//   words give that character most often next to the same neighbour (countedsyllable.h); a
//   character in no word the same without the letters given, but where it stands beside a word not
//   a reading the mainland dictionary gives it in words only (省 shěng, not the bound xǐng); a
//   character that is a run of its own reads as used on its own (singleuse.h), else as the corpus
//   counts it most often (corpus.h).
// - Grammar gives what no word list does (grammar.h), by the parts of speech of the words around a
//   character (partofspeech.h, from jieba's tagged dictionary), reading libpinyin's phrases that no
//   dictionary holds as their pieces: a character the 1985 standard reads otherwise used on its own
//   (剥橘子 bāo), the particles 的 de, 了 le, 过 guo, 得 de and 得 děi, 地 de after a word (努力地奔跑,
//   慢慢地), the adverbs 都 dōu and 还 hái (and the verb 还 huán), 和 hé between names, 当 dàng after
//   把, 教 jiāo before its object, sentence particles read neutral (你好吗 ma), a measure word read as
//   the noun it counts takes it (一场比赛 chǎng, 一场大雪 cháng) and the erhua 儿 after a word (花瓣儿
//   er); the erhua 儿 that ends a word (一点儿) reads er without tone, as the dictionaries write it.
//   By the parts of speech of the tagged path: 曾 the adverb céng, 为 the preposition wèi before an
//   object and a verb, 着 the particle zhe after a verb, a character whose readings are a verb's
//   and another's the verb's before a particle of aspect (盛了 chéng) or beginning the run before
//   its object (盛米饭), and the other after a person's name at the end (苏轼传 zhuàn); a measure
//   word after a number is no verb (第三卷 juàn).
//   A run of one character goes through the same grammar (X的Y de).
//
// The word lists are made once, lazily, on the first reading of a Han character (wordlists.h); the
// tone dictionary is read then from its installed file. When it cannot be read, the mainland
// dictionary and libpinyin's words are used alone, with tones from Unihan. Reading single
// characters never reads it.

#include "pinyin/phrasereadings.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

namespace pinyin {
struct LeftOutWords;
struct WordLists;
} // namespace pinyin

class PinyinReader final {
public:
    // Where the tone dictionary is; whether its evaluation words are held out of it
    // (phrasereadings.h); and words that neither dictionary holds for the reader (leftoutwords.h).
    // Only the benchmark holds out or leaves out words, to measure the reader on words it never saw.
    struct Sources {
        QString phraseDictionary = DefaultPhraseDictionary();
        EvaluationWords evaluation = EvaluationWords::Kept;
        std::shared_ptr<const pinyin::LeftOutWords> leftOut = nullptr;
    };

    PinyinReader();
    explicit PinyinReader(Sources sources);
    ~PinyinReader();
    PinyinReader(const PinyinReader&) = delete;
    PinyinReader& operator=(const PinyinReader&) = delete;

    // The reading of one character (a code point), such as "zhōng"; empty when it has none
    // (letters, digits, punctuation, characters the table does not hold).
    static QStringView characterReading(char32_t c);
    // Whether c has a reading: characterReading(c) is not empty.
    static bool hasReading(char32_t c);

    // Whether c is a combining mark (a nonspacing, spacing or enclosing mark): it belongs to the
    // character before it.
    static bool isCombiningMark(char32_t c);

    // The reading of every character of a text in context, as described above: one entry per code
    // point (a surrogate pair is one, an unpaired surrogate one), aligned with them; empty for a
    // character without a reading. Reads the tone dictionary the first time the text holds a
    // character with a reading.
    QStringList readingsInContext(QStringView text);

    // The syllables of a whole text: readingsInContext without the characters that have none.
    QStringList textReading(QStringView text);

private:
    // The word lists, made on first use: the tone dictionary is read then.
    pinyin::WordLists& words();
    Sources sources_;
    std::unique_ptr<pinyin::WordLists> words_;
};
