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
//   simplified form (unihan::mainlandReadings: today's mainland references): it becomes the first
//   of those with the same letters (a toned one first), else the first of them. A neutral tone on
//   letters they hold stays, and so does the erhua r; a character they do not list keeps the
//   dictionary's syllable.
// Words are keyed by their characters mapped to simplified script one by one (SimplifiedCharacter),
// so that a simplified text finds the dictionary's traditional words; a word's readings keep the
// file's order, without repeats.
//
// Evaluation words: every tenth of the dictionary's polyphonic words (words with a character that
// has two or more different codes among the dictionary's one-character entries), counted in file
// order from the first. EvaluationWords::HeldOut leaves every entry of their keys out of `words`
// and puts them into `heldOut`: the benchmark measures the reader on words it never saw.

#include "platform/rimedictionary.h"

#include <QList>
#include <QString>
#include <QStringList>

// The longest word kept, in characters.
constexpr qsizetype MaxPhraseLength = 16;

struct PhraseReading {
    QString word;              // simplified key
    qsizetype length = 0;      // its characters
    QList<quint16> syllables;  // its readings one after another, `length` syllable ids each
};

enum class EvaluationWords { Kept, HeldOut };

struct PhraseReadings {
    QStringList syllables;        // the tone-marked syllables by id
    QList<PhraseReading> words;   // in file order of their first entry
    QList<PhraseReading> heldOut; // empty unless held out

    // A word's readings as texts.
    QList<QStringList> readingsOf(const PhraseReading& word) const;
};

PhraseReadings ReadPhraseReadings(const QList<RimeEntry>& entries, EvaluationWords evaluation);

// The words of the dictionary file at path; none when it cannot be read or is larger than
// MaxDictionaryBytes.
PhraseReadings LoadPhraseReadings(const QString& path, EvaluationWords evaluation);
constexpr qint64 MaxDictionaryBytes = 64 << 20;

// The tone-marked dictionary the program reads: Rime's Terra Pinyin word list
// (rime-data-terra-pinyin), where the build found it.
QString DefaultPhraseDictionary();

// A dictionary syllable ("zhong1", "lv4", "r5", "m2") in tone marks ("zhōng", "lǜ", "r", "ḿ");
// empty when it is not letters a to z followed by at most one tone digit 1 to 5.
QString MarkedSyllable(QByteArrayView syllable);
