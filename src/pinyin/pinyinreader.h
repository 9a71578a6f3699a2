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
// Terra Pinyin, read at run time, phrasereadings.h). One search cuts each run into words, tags them
// with their parts of speech and marks the names in it (tagger.h); the words read as the lists read
// them, the characters no word holds as the counts give them, and the grammar reads the little
// words by the parts of speech around them. README.md in this folder lists every rule in the order
// it applies.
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
