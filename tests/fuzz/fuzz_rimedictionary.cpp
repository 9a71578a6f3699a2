// Fuzz target of the Rime dictionary reader and of the phrase readings made from its entries:
// header and column parsing, comment lines, syllable marking, the mainland tones and the held-out
// evaluation words. Input: the raw file contents.

#include "platform/phrasereadings.h"
#include "platform/rimedictionary.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Stops the run with the failed condition, so that a finding names the rule it broke.
#define FUZZ_CHECK(condition)                                                                       \
    ((condition) ? void() : (std::fprintf(stderr, "broken: %s (line %d)\n", #condition, __LINE__), std::abort()))

namespace {

// Every word has a distinct key of 2 to MaxPhraseLength characters and readings of its length.
void checkWords(const QList<PhraseReading>& words, QSet<QString>& keys) {
    for (const PhraseReading& word : words) {
        const qsizetype length = word.word.toUcs4().size();
        FUZZ_CHECK(length >= 2 && length <= MaxPhraseLength);
        FUZZ_CHECK(!keys.contains(word.word));
        keys.insert(word.word);
        FUZZ_CHECK(!word.readings.isEmpty());
        for (const QStringList& reading : word.readings) {
            FUZZ_CHECK(reading.size() == length);
            for (const QString& syllable : reading) FUZZ_CHECK(!syllable.isEmpty());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<RimeEntry> entries = ReadRimeDictionary(file);
    if (!file.contains("...")) FUZZ_CHECK(entries.isEmpty());
    for (const RimeEntry& entry : entries) {
        FUZZ_CHECK(!entry.text.isEmpty() && !entry.code.isEmpty());
        FUZZ_CHECK(!entry.text.contains(u'\t') && !entry.text.contains(u'\n'));
        FUZZ_CHECK(!entry.code.contains('\t') && !entry.code.contains('\n'));
        for (const QByteArray& syllable : entry.code.split(' ')) {
            const QString marked = MarkedSyllable(syllable);
            for (const QChar c : marked) FUZZ_CHECK(!c.isDigit());
        }
    }

    const PhraseReadings kept = ReadPhraseReadings(entries, EvaluationWords::Kept);
    const PhraseReadings held = ReadPhraseReadings(entries, EvaluationWords::HeldOut);
    QSet<QString> keptKeys, heldKeys;
    checkWords(kept.words, keptKeys);
    FUZZ_CHECK(kept.heldOut.isEmpty());
    checkWords(held.words, heldKeys);
    checkWords(held.heldOut, heldKeys);
    FUZZ_CHECK(keptKeys == heldKeys);
    return 0;
}
