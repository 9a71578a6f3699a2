#pragma once
// The words of a Rime pinyin dictionary (rimedictionary.h) with their readings written as this
// program writes pinyin, for reading whole texts word by word (pinyinreader.h).
//
// An entry counts when its text is 2 to MaxPhraseLength characters and its code as many
// syllables, each letters and a tone digit 1 to 5 (5 or no digit: the neutral tone). A syllable
// becomes Hanyu Pinyin with its tone mark ("zhong1" → "zhōng", "lv4" → "lǜ", "eh2" → "ế"), and:
// - 一 and 不 take their citation tones yī and bù: a file name carries no tone sandhi;
// - where the dictionary follows Taiwan's standard rather than the mainland's (期 qí, 危 wéi,
//   综 zòng, 和 hàn), its syllable is not among the mainland readings of the character or of its
//   simplified form (unihan::mainland: today's mainland references): it becomes the first
//   of those with the same letters (a toned one first), else the first of them. A neutral tone on
//   letters they hold stays; a character they do not list keeps the dictionary's syllable, and so
//   does a character their corpus never counted where the mainland's dictionaries give the
//   syllable and have no better evidence for the replacement (町 tǐng, 杓 sháo);
// - the erhua r is written as its character's own syllable, er without tone (一点儿 yī diǎn er).
// Words are keyed by their characters mapped to simplified script one by one (SimplifiedCharacter),
// so that a simplified text finds the dictionary's traditional words; a word's readings keep the
// file's order, without repeats, the first MaxReadings of them, each with the characters of the
// first entry that gives it (發票 and 髮票 are one word 发票, each reading knows which it was).
//
// The one-character entries give how the dictionary reads a character alone: each reading, in its
// mainland form as above, with its share of the character's entries in percent by their weights
// ("菲 fei1 99%", "菲 fei3 1%"). Entries without a weight share what the weighted ones leave of
// 100 % (期 ji1 3%, qi1 and qi2: 48.5 % each); where no entry has a percent, plain weights count
// in proportion, else the entries share equally. Entries that the mainland reads alike keep the
// largest share of them: they are another region's readings apart (血 xue3 and xue4 are one xuè),
// whose shares tell how often that region reads each. They are keyed by the character mapped to
// simplified script, where the file writes one character only for that key (長 and 长 both map to
// 长, and the entries of either do not tell how the other reads), and kept for the characters that
// stand in a word of the dictionary only: no word counts the others, whose readings alone then
// order nothing (charactercounts.h).
//
// Evaluation words: every tenth of the dictionary's polyphonic words (words with a character that
// has two or more different codes among the dictionary's one-character entries), counted in file
// order from the first. EvaluationWords::HeldOut leaves every entry of their keys out of `words`
// and puts them into `heldOut`: the benchmark measures the reader on words it never saw.
//
// Reading the installed dictionary (about 100,000 entries) takes one pass over its lines, with no
// allocation per entry or word: the keys lie back to back in one buffer, the readings in another,
// and an open-addressing index of word numbers finds a word by its key.

#include "pinyin/leftoutwords.h"
#include "pinyin/rimedictionary.h"
#include "pinyin/wordlength.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>
#include <span>
#include <vector>

// One word: where its key (its simplified characters) and its readings lie in PhraseReadings.
struct PhraseReading {
    quint32 key = 0;         // where its key begins among the keys
    quint32 readings = 0;    // where its readings begin among the readings
    quint8 keySize = 0;      // the key's UTF-16 units
    quint8 length = 0;       // its characters, the syllables of each reading
    quint8 readingCount = 0; // its readings, 1 to MaxReadings
};

// A reading the dictionary gives a character alone, and its share of the character's entries.
struct SingleReading {
    quint16 syllable; // an id of PhraseReadings::syllables
    float share;      // in percent, 0 to 100
};

// The most readings a word keeps (the dictionary gives none more than four).
constexpr qsizetype MaxReadings = 16;

enum class EvaluationWords { Kept, HeldOut };

class PhraseReadings {
public:
    QStringList syllables;        // the tone-marked syllables by id
    QList<PhraseReading> words;   // in file order of their first entry
    QList<PhraseReading> heldOut; // empty unless held out

    // A word's key, and its reading r (0 ≤ r < readingCount) as syllable ids.
    QStringView key(const PhraseReading& word) const {
        return QStringView(keys_.data() + word.key, qsizetype(word.keySize));
    }
    std::span<const quint16> reading(const PhraseReading& word, qsizetype r) const {
        return std::span<const quint16>(readings_).subspan(word.readings + std::size_t(r) * word.length,
                                                           word.length);
    }
    // The characters, as the file writes them, of the first entry that gives a word reading r.
    std::span<const char32_t> original(const PhraseReading& word, qsizetype r) const {
        return std::span<const char32_t>(originals_)
            .subspan(word.readings + std::size_t(r) * word.length, word.length);
    }
    // The readings the dictionary gives character c (in simplified script) alone, in file order (see
    // the header); none where it gives none.
    std::span<const SingleReading> singleReadings(char32_t c) const;
    // The word of `words` with this key; null when there is none.
    const PhraseReading* find(QStringView key) const;
    // A word's readings as texts.
    QList<QStringList> readingsOf(const PhraseReading& word) const;
    // Leaves the words whose keys `leave` holds out of `words` and the index (the benchmark leaves
    // out the words it measures another list's reader on).
    void leaveOut(const std::function<bool(QStringView key)>& leave);

private:
    friend PhraseReadings ReadPhraseReadings(QByteArrayView file, EvaluationWords evaluation,
                                             std::shared_ptr<const pinyin::LeftOutWords> leftOut);
    qsizetype indexOf(QStringView key) const;
    // Takes the words for which `removed` holds out of `words` and the index, appending them to
    // `into` where it is given.
    void removeWords(const std::function<bool(qsizetype word)>& removed, QList<PhraseReading>* into);
    void addToIndex(qsizetype word);
    std::size_t slotOf(QStringView key) const;

    std::vector<char16_t> keys_;      // every word's key back to back
    std::vector<quint16> readings_;   // every word's readings back to back
    std::vector<char32_t> originals_; // beside each syllable of readings_, its character in the file
    std::vector<quint32>
        slots_; // the index of `words` by key: 1 + the word, 0 for none; a power of two, at most half full
    // The characters that have single readings, ascending; character i's are singles_[singleStarts_[i]]
    // to singles_[singleStarts_[i + 1]].
    std::vector<char32_t> singleKeys_;
    std::vector<quint32> singleStarts_;
    std::vector<SingleReading> singles_;
    // For each character of the Basic Multilingual Plane, 1 + its index in singleKeys_, or 0 where
    // it has no single readings: they are asked for most characters of a text, so found at once.
    std::vector<quint16> singleIndex_;
};

// The words of a Rime dictionary file's bytes (rimedictionary.h). The mainland forms of rare
// characters' syllables count the mainland dictionary's words without those that `leftOut` leaves
// out, where it is given.
PhraseReadings ReadPhraseReadings(QByteArrayView file, EvaluationWords evaluation,
                                  std::shared_ptr<const pinyin::LeftOutWords> leftOut = {});

// The words of the dictionary file at path; none when it cannot be read or is larger than
// MaxDictionaryBytes.
PhraseReadings LoadPhraseReadings(const QString& path, EvaluationWords evaluation,
                                  const std::shared_ptr<const pinyin::LeftOutWords>& leftOut = {});
constexpr qint64 MaxDictionaryBytes = 64 << 20;

// The tone-marked dictionary the program reads: Rime's Terra Pinyin word list
// (rime-data-terra-pinyin), where the build found it.
QString DefaultPhraseDictionary();
