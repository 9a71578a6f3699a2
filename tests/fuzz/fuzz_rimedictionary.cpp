// Fuzz target of the Rime dictionary reader, of the phrase readings made from its entries (header
// and column parsing, comment lines, syllable marking, the mainland tones, the held-out evaluation
// words, each reading's spelling, the characters' single readings and their shares) and of the pinyin reader
// using them (longest words, the characters' counts made when asked for, by simplified key and by spelling).
// Input: the raw file contents.

#include "pinyin/phrasereadings.h"
#include "pinyin/pinyinreader.h"
#include "pinyin/rimedictionary.h"
#include "pinyin/syllable.h"
#include "platform/chinesescript.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QTemporaryFile>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

// Stops the run with the failed condition, so that a finding names the rule it broke.
#define FUZZ_CHECK(condition)                                                                                \
    ((condition) ? void()                                                                                    \
                 : (std::fprintf(stderr, "broken: %s (line %d)\n", #condition, __LINE__), std::abort()))

namespace {

// Every word has a distinct key of 2 to MaxPhraseLength characters and distinct whole readings of
// known syllables; a word of `words` is found by its key, a held-out one is not.
void checkWords(const PhraseReadings& read, const QList<PhraseReading>& words, QSet<QString>& keys,
                bool found) {
    for (const PhraseReading& word : words) {
        const QString key = read.key(word).toString();
        const qsizetype length = key.toUcs4().size();
        FUZZ_CHECK(length >= 2 && length <= MaxPhraseLength && word.length == length);
        FUZZ_CHECK(!keys.contains(key));
        keys.insert(key);
        FUZZ_CHECK(read.find(key) == (found ? &word : nullptr));
        FUZZ_CHECK(word.readingCount >= 1 && word.readingCount <= MaxReadings);
        for (quint32 r = 0; r < word.readingCount; ++r) {
            const std::span<const quint16> reading = read.reading(word, r);
            FUZZ_CHECK(reading.size() == std::size_t(length));
            for (const quint16 syllable : reading)
                FUZZ_CHECK(syllable < read.syllables.size());
            // The reading's spelling: the key's characters as the file writes them.
            const std::span<const char32_t> original = read.original(word, r);
            const QList<uint> keyCharacters = key.toUcs4();
            FUZZ_CHECK(original.size() == std::size_t(length));
            for (std::size_t k = 0; k < original.size() && k < std::size_t(keyCharacters.size()); ++k)
                FUZZ_CHECK(SimplifiedCharacter(original[k]) == keyCharacters[qsizetype(k)]);
            for (quint32 other = 0; other < r; ++other) {
                const std::span<const quint16> before = read.reading(word, other);
                FUZZ_CHECK(!std::equal(reading.begin(), reading.end(), before.begin()));
            }
        }
    }
    for (const QString& syllable : read.syllables)
        FUZZ_CHECK(!syllable.isEmpty());
}

// Every character's single readings are known syllables, each once, with shares from 0 to 100.
void checkSingles(const PhraseReadings& read, const QList<RimeEntry>& entries) {
    for (const RimeEntry& entry : entries) {
        const QList<uint> text = QString::fromUtf8(entry.text).toUcs4();
        if (text.size() != 1) continue;
        const std::span<const SingleReading> singles = read.singleReadings(SimplifiedCharacter(text[0]));
        for (std::size_t i = 0; i < singles.size(); ++i) {
            FUZZ_CHECK(singles[i].syllable < read.syllables.size());
            FUZZ_CHECK(singles[i].share >= 0 && singles[i].share <= 100);
            for (std::size_t j = 0; j < i; ++j)
                FUZZ_CHECK(singles[j].syllable != singles[i].syllable);
        }
    }
}

// The reader over the dictionary as a file: each word read alone gives a syllable for each of its
// characters at most, none empty, and so do all of them read as one text, whose readings in
// context stand beside its characters.
void checkReader(const QByteArray& file, const PhraseReadings& kept) {
    static QTemporaryFile dictionary; // one file for the run, rewritten for each input
    if (!dictionary.isOpen() && !dictionary.open()) return;
    if (!dictionary.resize(0) || !dictionary.seek(0) || dictionary.write(file) != file.size() ||
        !dictionary.flush())
        return;
    PinyinReader reader({.phraseDictionary = dictionary.fileName()});
    QString all;
    for (qsizetype w = 0; w < kept.words.size() && w < 32; ++w) {
        const QStringView key = kept.key(kept.words[w]);
        const QStringList syllables = reader.textReading(key);
        FUZZ_CHECK(syllables.size() <= kept.words[w].length);
        for (const QString& syllable : syllables)
            FUZZ_CHECK(!syllable.isEmpty());
        all += key;
    }
    const QStringList syllables = reader.textReading(all);
    FUZZ_CHECK(syllables.size() <= all.toUcs4().size());
    for (const QString& syllable : syllables)
        FUZZ_CHECK(!syllable.isEmpty());
    // In context: one reading per character, there exactly where the character has one alone.
    const QList<uint> characters = all.toUcs4();
    const QStringList readings = reader.readingsInContext(all);
    FUZZ_CHECK(readings.size() == characters.size());
    for (qsizetype i = 0; i < readings.size() && i < characters.size(); ++i)
        FUZZ_CHECK(readings[i].isEmpty() == PinyinReader::characterReading(characters[i]).isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QList<RimeEntry> entries;
    RimeDictionary dictionary(file);
    for (RimeEntry entry; dictionary.next(entry);)
        entries << entry;
    if (!file.contains("...")) FUZZ_CHECK(entries.isEmpty());
    for (const RimeEntry& entry : entries) {
        FUZZ_CHECK(!entry.text.isEmpty() && !entry.code.isEmpty());
        FUZZ_CHECK(entry.text.data() >= file.constData() &&
                   entry.text.data() + entry.text.size() <= file.constEnd());
        FUZZ_CHECK(entry.code.data() >= file.constData() &&
                   entry.code.data() + entry.code.size() <= file.constEnd());
        FUZZ_CHECK(!entry.text.contains('\t') && !entry.text.contains('\n'));
        FUZZ_CHECK(!entry.code.contains('\t') && !entry.code.contains('\n'));
        FUZZ_CHECK(entry.weight.isEmpty() || (entry.weight.data() >= file.constData() &&
                                              entry.weight.data() + entry.weight.size() <= file.constEnd()));
        FUZZ_CHECK(!entry.weight.contains('\t') && !entry.weight.contains('\n'));
        FUZZ_CHECK(!QString::fromUtf8(entry.text).contains(QChar::ReplacementCharacter) ||
                   entry.text.contains("\xEF\xBF\xBD"));
        for (const QByteArray& syllable : entry.code.toByteArray().split(' ')) {
            const QString marked = pinyin::markedSyllable(syllable);
            for (const QChar c : marked)
                FUZZ_CHECK(!c.isDigit());
        }
    }

    const PhraseReadings kept = ReadPhraseReadings(file, EvaluationWords::Kept);
    const PhraseReadings held = ReadPhraseReadings(file, EvaluationWords::HeldOut);
    QSet<QString> keptKeys, heldKeys;
    checkWords(kept, kept.words, keptKeys, true);
    FUZZ_CHECK(kept.heldOut.isEmpty());
    checkWords(held, held.words, heldKeys, true);
    checkWords(held, held.heldOut, heldKeys, false);
    FUZZ_CHECK(keptKeys == heldKeys);
    checkSingles(kept, entries);
    checkReader(file, kept);
    return 0;
}
