#pragma once
// Hanyu Pinyin readings of Chinese text, with tone marks.
//
// One character is read from the Unihan table compiled into the program (unihantable.h): its
// kMandarin reading. A whole text is read word by word through libpinyin's word list, so that a
// character with several readings takes the one its word needs (银行 yínháng, not yínxíng):
// from the left, the longest word the list knows, grown a character at a time while the list
// knows it, in its first pronunciation. libpinyin has no
// tones; each of its syllables takes the first of the character's Unihan readings with the same
// letters (a word's first syllable never takes a toneless one), else stays toneless. Tones are
// best effort.
//
// The word list is opened once, lazily, on the first whole-text reading (about 20 ms), from the
// data folder libpinyin installs; its user folder is a private cache folder. When the list can't
// be opened, or libpinyin's pronunciation keys are not the two bytes this code was written
// against (checked once, at opening), a whole text is read character by character instead.
// Reading single characters never opens the list.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

class PinyinReader final {
public:
    PinyinReader();
    ~PinyinReader();
    PinyinReader(const PinyinReader&) = delete;
    PinyinReader& operator=(const PinyinReader&) = delete;

    // The reading of one character (a code point), such as "zhōng"; empty when it has none
    // (letters, digits, punctuation, characters the table does not hold).
    static QStringView characterReading(char32_t c);

    // The syllables of a whole text, read by words as described above; characters without a
    // reading are left out. Opens the word list the first time.
    QStringList textReading(QStringView text);

    // Opens the word list if that was not tried yet; true when whole texts are read by words.
    bool wordListReady();

    // A syllable without its tone: the tone-marked vowels become plain, ü becomes v, ḿ m, ń ň ǹ n,
    // ế ề ê, the script ɡ g, and combining tone marks are dropped; every other character stays.
    static QString toneless(QStringView syllable);

    // True when the syllable carries a tone mark (a neutral-tone reading carries none).
    static bool hasToneMark(QStringView syllable);

private:
    struct WordList;
    std::unique_ptr<WordList> words_;
    bool opened_ = false;
};
