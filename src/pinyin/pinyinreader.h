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
// run (银\u0301行 reads 银行 as a word). The words are libpinyin's word list
// (compiled in at build time, pinyinwords.h) and the words of a tone-marked pinyin dictionary
// (phrasereadings.h), both keyed by simplified characters: from the left, the longest word of
// either list that starts at a character (every length is tried, up to the longest word), else
// the character alone.
// The tone dictionary is written in traditional characters, which simplified script can merge (發
// send and 髮 hair are both 发): its words' counts are kept on the characters it writes, and a
// simplified text is read through the traditional characters its phrase-level conversion gives
// (scriptphrases.h: 发票 發票, 头发 頭髮); a character already traditional stands for itself, and
// where the dictionary holds no word of the spelling the counts of all its spellings serve. The
// mainland's own evidence decides between readings the dictionary gives in another region's
// order: the counts of a mainland text corpus (Unihan's kHanyuPinlu, unihantable.h).
// - A word of the tone dictionary takes its first reading with the letters of libpinyin's first
//   pronunciation of the word (any reading when libpinyin lacks the word), of the spelling the
//   text stands for; another reading of the same letters that differs in full tones only where the
//   corpus reads its characters clearly more often (more than twice) so wins (看看 kàn kan, 操场
//   cāo chǎng).
// - A word of libpinyin's table that the tone dictionary lacks and that is a compound of shorter
//   words (好好 + 学习, 东西 + 南北, 供应 + 量) reads each of them as a word of its own: a piece the
//   tone dictionary holds as above (where its readings differ in neutral tones, only where another
//   word follows it: 东西南北 dōng xī, but 这个东西 dōng xi), the others by the counts below within
//   the piece, so that no neighbour across an inner edge chooses a tone (好学 is no word of 好好学习).
// - Any other word takes libpinyin's letters; each syllable's tone is the one the tone
//   dictionary's words give that character with those letters most often next to the same
//   neighbour (the character before or after it), else in any word, else the first Unihan reading
//   with those letters (a word's first syllable never takes a toneless one there). The
//   dictionary's words that libpinyin's table also holds count twice there: words of the
//   mainland's list read as its other words do (市场 shì chǎng, not Taiwan's cháng). A toneless
//   reading is taken only where the corpus reads the character so at all or it doubles the
//   character before it (宝宝 bǎo bao; 能干 néng gàn, not gan), and another full tone of the same
//   letters the counts give wins where the corpus reads the character clearly more often so (商场
//   shāng chǎng).
// - A character in no word is read the same way without the letters given: the reading the tone
//   dictionary's words give it most often next to the same neighbour, else in any word, else its
//   kMandarin reading. A character that is a run of its own (a file named 发) takes the reading
//   with a tone the corpus counts most often (fā), else as a character in no word.
// - Grammar gives what no word list does: 地 in no word, after a reduplication or another word
//   (慢慢地, 高兴地), is the particle de, but not after a doubled noun (宝宝地垫 dì: the tone
//   dictionary's words that end with the doubling read its second syllable neutral, all of them). The erhua
//   儿 that ends a word (一点儿) reads er, without tone, as the tone dictionary's words give it
//   (phrasereadings.h). A sentence particle (了 吗 吧 呢 啊 呀 啦 嘛) after another character reads neutral
//   (长大了 le, 你好吗 ma) where it stands in no word or ends one of libpinyin's words with the particle's
//   letters (好吗), unless the tone dictionary reads that word or holds the particle after the same character
//   in a word; the dictionary's words keep their readings (了解 liǎo, 吗啡 mǎ, 酒吧 bā).
//
// The tone dictionary is read once, lazily, on the first reading of a Han character, from its installed
// file. When it cannot be read, libpinyin's words are used alone, with tones from Unihan. Reading
// single characters never reads it.

#include "pinyin/phrasereadings.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

class PinyinReader final {
public:
    // Where the tone dictionary is, and whether its evaluation words are left out of it (only the
    // benchmark leaves them out, to measure words the reader never saw).
    struct Sources {
        QString phraseDictionary = DefaultPhraseDictionary();
        EvaluationWords evaluation = EvaluationWords::Kept;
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
    struct WordList;
    // The word lists, made on first use: the tone dictionary is read then.
    WordList& words();
    Sources sources_;
    std::unique_ptr<WordList> words_;
};
