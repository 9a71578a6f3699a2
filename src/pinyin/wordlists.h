#pragma once
// What the reader of whole texts (pinyinreader.h) knows of words, made once on its first reading
// of a Han character: the mainland dictionary's words (mainlandwords.h), the tone dictionary's words
// (phrasereadings.h) with the counts of each character's syllables in them (charactercounts.h), and the
// letters of libpinyin's table and of the dictionary's syllables numbered alike, so that a syllable's letters
// are compared as numbers. Each rule that reads a run of text (spelling.h, mainlandwords.h, tonewords.h,
// countedsyllable.h, compounds.h, grammar.h) reads these lists; none of them changes what is known once it is
// made, but for the counts, which are made character by character as texts ask for them.

#include "pinyin/charactercounts.h"
#include "pinyin/mainlandwords.h"
#include "pinyin/numbermap.h"
#include "pinyin/phrasereadings.h"
#include "pinyin/tablewords.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <span>
#include <vector>

namespace pinyin {

struct WordLists {
    MainlandWords mainland;               // the mainland dictionary's words
    std::vector<quint16> mainlandLetters; // letter id of each of the mainland dictionary's syllables
    PhraseReadings dictionary;            // the tone dictionary's words
    QStringList letters; // letters by id: libpinyin's and Unihan's first, then the dictionary's others
    QHash<QString, quint16> letterIds;
    std::vector<quint16> lettersOf; // letter id of each of the dictionary's syllables
    std::vector<int> unihanOf;      // the Unihan syllable of each of the dictionary's syllables, or -1
    std::span<const quint16> unihanLetters; // letter id of each Unihan syllable
    int erhua = -1;                         // the erhua syllable er, or -1
    CharacterCounts originalCounts;         // by the characters the dictionary writes, and by pairs of them
    // The lengths of the dictionary's words that begin with each pair of characters (first << 32 |
    // second, simplified): bit k set for a word of k characters.
    NumberMap<quint32> toneLengths;
    // Each simplified character of the dictionary's keys: the one character the dictionary writes
    // for it, or Several where it writes more (發 and 髮 for 发).
    NumberMap<char32_t> writtenAs;
    static constexpr char32_t Several = 0xFFFFFFFF;

    // Numbers the letters and counts the dictionary's words; the dictionary is read already.
    void build();

    // The same counts by simplified character, made the first time they are needed: for a
    // character whose spelling the dictionary's words do not hold, and for the grammar's checks.
    CharacterCounts& counts();

    // The pieces of a phrase of libpinyin's table, or of a word of the mainland dictionary that
    // libpinyin counts as a phrase too: the mainland dictionary's words in it (compounds.h's
    // innerWords, Pieces::Mainland) and its other characters alone, each piece's length and the
    // mainland dictionary's word it is (-1 for none), found the first time a run holds it; keyed by
    // the table's word (Table), or the mainland dictionary's (Mainland).
    struct PhrasePiece {
        qint8 length;
        qint32 mainland;
    };
    enum PhraseKey : quint64 { Table = 0, Mainland = quint64(1) << 32 };
    QHash<quint64, QVarLengthArray<PhrasePiece, 4>> phrasePieces;

    // The id of letters, numbered anew where they have none.
    quint16 letterId(const QString& text);

    // Whether a reading of the tone dictionary has the letters of one of libpinyin's
    // pronunciations; any reading does where libpinyin gives none.
    bool fitsLetters(std::span<const quint16> reading, const Pronunciations& letters) const {
        return letters.fits(reading, lettersOf);
    }

private:
    CharacterCounts merged_; // by simplified character: counts()
    bool mergedMade_ = false;
};

} // namespace pinyin
