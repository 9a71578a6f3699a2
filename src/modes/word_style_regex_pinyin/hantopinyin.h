#pragma once
// Chinese text to Hanyu Pinyin with the pinyin mode's options: a separator after every syllable,
// initials instead of whole syllables, characters without a reading dropped or kept, tone marks
// kept or stripped. Readings come from a PinyinReader (pinyin/pinyinreader.h), which the caller
// holds for the program's lifetime so that its word list is opened once.

#include <QString>

class PinyinReader;

enum class ToneMarks { Keep, Strip };

// One conversion's options. Every form is made from the readings of the text's characters in
// context (PinyinReader::readingsInContext: Han characters read with their words), character by
// character (by code point: a character outside the Basic Multilingual Plane is one character).
class CHanToPinYin final {
public:
    explicit CHanToPinYin(PinyinReader& reader) : reader_(reader) {}

    bool OnlyPy = false;       // drop characters that have no reading
    QString Seperator;         // appended after every character
    bool UseSeperator = false; // set with Seperator; the readings are the same without it
    bool InitialOnly = false;  // only the initial of each syllable
    bool OnlyOneChar = false;  // initials are one letter: zh, ch and sh become z, c and s

    // The pinyin of HzStr: each character's reading in context (or its initial) followed by
    // Seperator, a character without a reading itself (kept only when OnlyPy is false), the
    // trailing separator cut. A combining mark (é stored as e and U+0301) belongs to the character
    // before it: it follows that character's piece without a separator, kept only when OnlyPy is
    // false. Strip removes the tones of the syllables read, and only of those: text passed
    // through (digits, Latin or accented letters) never changes. Empty for an empty text.
    QString GetPinYin(const QString& HzStr, ToneMarks tones = ToneMarks::Keep) const;

private:
    QString initialOf(const QString& reading) const;

    PinyinReader& reader_;
};

// Tone marks and tone digits to plain letters, by three tables of 30 rows: with pn = 1, every
// tone-marked letter of the table becomes its plain letter, then every letter-and-digit pair
// ("a1" … "n4") its plain letter, over the whole text; any other pn returns Hz unchanged.
// ü gives v, U+E7C7 m, U+E7C8 n and the script ɡ g; no row holds ḿ U+1E3F, ǹ U+01F9 or "n3".
QString AdjustPhoneticNotation(const QString& Hz, int pn);

// What ConvertToPinYin is asked for.
struct PinyinArgs {
    bool onlyPinyin = false; // drop characters without a reading
    QString separator;       // empty: none
    bool keepTones = false;
    bool initials = false;
    bool oneLetter = false; // with initials: z, c and s for zh, ch and sh
};

// The pinyin of text under args; tones are stripped (unless kept) from the read syllables only.
QString ConvertToPinYin(PinyinReader& reader, const QString& text, const PinyinArgs& args);
