#pragma once
// Words of libpinyin's table (pinyinwords.h) found in a text: the words a text begins with (its
// index), their pronunciations, and whether a text is a word of the table.

#include "pinyin/sortedkeys.h"
#include "pinyin/wordlength.h"

#include <QStringView>
#include <QVarLengthArray>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>

namespace pinyin {

// A word of libpinyin's table found at the start of a text.
struct TableWord {
    qsizetype length = 0; // characters; 0 when there is none
    std::size_t word = 0; // the word's index in pinyinwords::table()
};

// libpinyin's pronunciations of a word (or of a piece of one): the letter ids of its syllables, one
// a character, pronunciation after pronunciation, the most frequent first and then those libpinyin
// counts as often; none where libpinyin lacks the word.
struct Pronunciations {
    qsizetype length = 0; // characters
    QVarLengthArray<quint16, 2 * MaxPhraseLength> letters;

    bool isEmpty() const { return letters.isEmpty(); }
    qsizetype count() const { return length > 0 ? letters.size() / length : 0; }
    std::span<const quint16> operator[](qsizetype p) const {
        return std::span<const quint16>(letters.constData() + p * length, std::size_t(length));
    }
    // The letters of character k where every pronunciation gives it the same, else -1 (also where
    // there is none).
    int agreed(qsizetype k) const;
    // The same of the characters [start, start + size).
    Pronunciations piece(qsizetype start, qsizetype size) const;
    // Whether a reading (syllable ids, whose letter ids `lettersOf` gives) has the letters of one of
    // the pronunciations; any reading does where there is none.
    bool fits(std::span<const quint16> reading, std::span<const quint16> lettersOf) const {
        if (isEmpty()) return true;
        for (qsizetype p = 0; p < count(); ++p)
            if (std::equal(reading.begin(), reading.end(), (*this)[p].begin(), (*this)[p].end(),
                           [&](quint16 s, quint16 l) { return lettersOf[s] == l; }))
                return true;
        return false;
    }
    // The pronunciations whose letters are those of one of Unihan's readings of each character
    // (given by `characters` and, for each Unihan syllable, its letter id in `unihanLetters`):
    // libpinyin's data gives a few words letters that none of their characters' readings has
    // (与民更始 yu'ren'geng'shi), which no character may be read with.
    Pronunciations readable(std::span<const uint> characters, std::span<const quint16> unihanLetters) const;
};

// The pronunciations of a word of the table found at the start of a text whose characters start
// at starts[0], starts[1], ….
Pronunciations pronunciationsOf(const TableWord& word, std::span<const qsizetype> starts);

// libpinyin's table indexed by the first two units of its words, made once per program.
const PrefixIndex& tableIndex();

// The index in pinyinwords::table() of the word of these characters (in simplified script, two or
// more); none where libpinyin's table lacks it.
std::optional<std::size_t> findTableWord(QStringView key);

// Whether libpinyin's table holds a word of these characters (in simplified script, two or more).
inline bool tableHolds(QStringView key) {
    return findTableWord(key).has_value();
}

} // namespace pinyin
