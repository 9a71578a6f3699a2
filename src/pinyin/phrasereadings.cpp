#include "pinyin/phrasereadings.h"

#include "pinyin/mainlandtable.h"
#include "pinyin/mainlandwords.h"
#include "pinyin/numbermap.h"
#include "pinyin/syllable.h"
#include "pinyin/unihantable.h"
#include "platform/chinesescript.h"
#include "platform/codepoints.h"
#include "platform/readfile.h"
#include "platform/textcodec.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace {

// What the mainland rule compares of Unihan's syllables, made once per program: each syllable's
// letters (as a number) and whether it has a tone mark.
struct UnihanSyllables {
    QHash<QString, int> letterIds;
    std::vector<int> letters;
    std::vector<bool> toned;
};

const UnihanSyllables& unihanSyllables() {
    static const UnihanSyllables table = [] {
        UnihanSyllables out;
        for (std::size_t id = 0; id < unihan::syllableCount(); ++id) {
            const QStringView text = unihan::syllable(std::uint16_t(id));
            const QString letters = pinyin::toneless(text);
            const auto found = out.letterIds.constFind(letters);
            out.letters.push_back(found != out.letterIds.constEnd()
                                      ? *found
                                      : *out.letterIds.insert(letters, int(out.letterIds.size())));
            out.toned.push_back(pinyin::hasToneMark(text));
        }
        return out;
    }();
    return table;
}

// The dictionary's syllables in tone marks, each text once, and their mainland forms on each
// character (see the header), as ids of the output's syllables. A syllable that Unihan also
// writes has the same output id as that Unihan syllable, so that each text has one id.
class SyllableMaker {
public:
    // The mainland dictionary's words count without those that `leftOut` leaves out.
    SyllableMaker(QStringList& syllables, std::shared_ptr<const pinyin::LeftOutWords> leftOut)
        : syllables_(syllables), unihan_(unihanSyllables()), mainland_(std::move(leftOut)) {}

    // The marked syllable of a dictionary code, or -1 for one that is not a syllable.
    int markedIndex(QByteArrayView code) {
        if (code.isEmpty() || code.size() > 8) return -1; // "zhuang1" is the longest
        quint64 packed = 0;
        for (const char c : code)
            packed = packed << 8 | quint8(c);
        if (const int* found = byCode_.find(packed)) return *found;
        const int at = addMarked(pinyin::markedSyllable(code));
        byCode_[packed] = at;
        return at;
    }

    // The output id of the mainland form of marked syllable `at` on a character.
    quint16 onCharacter(char32_t original, char32_t simplified, int at) {
        const quint64 key = quint64(original) << 32 | quint32(at);
        if (const quint16* found = onCharacter_.find(key)) return *found;
        const quint16 id = mainland(original, simplified, at);
        onCharacter_[key] = id;
        return id;
    }

private:
    struct Marked {
        QString text;
        QString letters;
        int unihan;        // the Unihan syllable of the same text, or -1
        int unihanLetters; // the Unihan letters id of its letters, or -1
        bool toned;
    };
    // More distinct syllables than this are no pinyin: their entries are skipped.
    static constexpr qsizetype MostMarked = 30000;

    int addMarked(const QString& text) {
        if (text.isEmpty()) return -1;
        const auto same = markedByText_.constFind(text);
        if (same != markedByText_.constEnd()) return *same;
        if (marked_.size() >= std::size_t(MostMarked)) return -1;
        const QString letters = pinyin::toneless(text);
        marked_.push_back({text, letters, unihan::syllableId(text), int(unihan_.letterIds.value(letters, -1)),
                           pinyin::hasToneMark(text)});
        return *markedByText_.insert(text, int(marked_.size() - 1));
    }

    quint16 outputId(quint32 canonical, QStringView text) {
        const auto found = outputIds_.constFind(canonical);
        if (found != outputIds_.constEnd()) return *found;
        syllables_ << text.toString();
        return *outputIds_.insert(canonical, quint16(syllables_.size() - 1));
    }
    quint16 outputOfMarked(int at) {
        const Marked& marked = marked_[std::size_t(at)];
        return outputId(marked.unihan >= 0 ? quint32(marked.unihan) : 0x10000u + quint32(at), marked.text);
    }
    quint16 outputOfUnihan(quint16 id) { return outputId(id, unihan::syllable(id)); }
    quint16 outputOfText(QStringView text) {
        if (const int unihan = unihan::syllableId(text); unihan >= 0) return outputOfUnihan(quint16(unihan));
        const int at = addMarked(text.toString());
        return at >= 0 ? outputOfMarked(at) : outputOfUnihan(0);
    }

    quint16 mainland(char32_t original, char32_t simplified, int at) {
        const Marked& marked = marked_[std::size_t(at)];
        if (simplified == U'一' && marked.letters == u"yi") return outputOfText(u"yī");
        if (simplified == U'不' && marked.letters == u"bu") return outputOfText(u"bù");
        // The erhua r is written as the syllable of its character, er without tone.
        if (marked.letters == u"r") return outputOfText(u"er");
        // The mainland readings of the character and of its simplified form, the character's own first.
        QVarLengthArray<quint16, 16> readings;
        for (const char32_t c : {original, simplified}) {
            for (const std::uint16_t id : unihan::mainland(c).readings)
                if (!readings.contains(id)) readings.append(id);
            if (original == simplified) break;
        }
        if (readings.isEmpty() || (marked.unihan >= 0 && readings.contains(quint16(marked.unihan))))
            return outputOfMarked(at);
        const auto sameLetters = [&](quint16 id) {
            return marked.unihanLetters >= 0 && unihan_.letters[id] == marked.unihanLetters;
        };
        if (!marked.toned)
            return std::any_of(readings.begin(), readings.end(), sameLetters)
                       ? outputOfMarked(at)
                       : outputOfUnihan(readings.front());
        quint16 replacement = readings.front();
        if (const auto found = std::find_if(readings.begin(), readings.end(),
                                            [&](quint16 id) { return sameLetters(id) && unihan_.toned[id]; });
            found != readings.end())
            replacement = *found;
        else if (const auto same = std::find_if(readings.begin(), readings.end(), sameLetters);
                 same != readings.end())
            replacement = *same;
        if (rareReadingStays(original, simplified, marked, replacement, readings)) return outputOfMarked(at);
        return outputOfUnihan(replacement);
    }

    // Whether the toned syllable of a character that the mainland's corpus never counted, nor its
    // simplified form, stays rather than becoming `replacement`, one of the character's mainland
    // `readings`. For such rare characters the references are thin, often one reading, and the
    // mapping would replace true mainland readings (町 tǐng, 杓 sháo); a character the corpus
    // counted has its use measured.
    // The syllable stays where the mainland dictionary gives it as a reading of the character
    // itself (not of it in some words only) and the standard dictionary of 1983 (kXHC1983) lists
    // it, and the replacement has less to stand on:
    // - that dictionary does not list the replacement (町 tīng: it gives dīng and tǐng); or
    // - the mainland dictionary's words read the character the syllable's way, and either the
    //   mainland dictionary gives the replacement in words only (苕 tiáo; sháo in 红苕 only) or no
    //   word reads the character any of the references' ways (杓 sháo in 杓子, biāo in none).
    // Where a word reads the character a reference's way that the mainland dictionary also gives
    // it alone, that reading is in use and the mapping stands (陂 pō becomes bēi, as in 陂塘).
    bool rareReadingStays(char32_t original, char32_t simplified, const Marked& marked, quint16 replacement,
                          std::span<const quint16> readings) const {
        if (marked.unihan < 0) return false;
        const quint16 own = quint16(marked.unihan);
        // kXHC1983's readings are listed for the characters the corpus never counted alone. Where
        // the character and its simplified form differ, the one that does not list the syllable
        // must not have been counted either.
        const bool byOriginal = unihan::rareInStandardDictionary(original, own);
        const bool bySimplified = original != simplified && unihan::rareInStandardDictionary(simplified, own);
        if (!byOriginal && !bySimplified) return false;
        if (original != simplified && !(byOriginal && bySimplified)) {
            const std::span<const std::uint32_t> counts =
                unihan::mainland(byOriginal ? simplified : original).counts;
            if (std::any_of(counts.begin(), counts.end(), [](std::uint32_t n) { return n > 0; }))
                return false;
        }
        const auto listed = [&](quint16 id) {
            return unihan::rareInStandardDictionary(original, id) ||
                   unihan::rareInStandardDictionary(simplified, id);
        };
        if (!mainlandwords::givenAlone(simplified, marked.text).value_or(false)) return false;
        if (!listed(replacement)) return true;
        if (mainland_.wordsReading(simplified, marked.text) == 0) return false;
        if (!mainlandwords::givenAlone(simplified, unihan::syllable(replacement)).value_or(false))
            return true;
        return std::none_of(readings.begin(), readings.end(), [&](quint16 id) {
            return mainland_.wordsReading(simplified, unihan::syllable(id)) > 0;
        });
    }

    QStringList& syllables_;
    const UnihanSyllables& unihan_;
    const pinyin::MainlandWords mainland_;
    std::vector<Marked> marked_;
    QHash<QString, int> markedByText_;
    NumberMap<int> byCode_;
    NumberMap<quint16> onCharacter_;
    QHash<quint32, quint16> outputIds_;
};

// The syllables of a code, split at spaces, and their count; -1 when there are more than
// MaxPhraseLength.
qsizetype splitCode(QByteArrayView code, QByteArrayView (&out)[MaxPhraseLength]) {
    qsizetype count = 0;
    const char* const end = code.data() + code.size();
    for (const char* at = code.data(); at != end;) {
        if (*at == ' ') {
            ++at;
            continue;
        }
        const char* syllableEnd = at;
        while (syllableEnd != end && *syllableEnd != ' ')
            ++syllableEnd;
        if (count == MaxPhraseLength) return -1;
        out[count++] = QByteArrayView(at, syllableEnd - at);
        at = syllableEnd;
    }
    return count;
}

// The code points of valid UTF-8 (as RimeDictionary gives its texts), up to MaxPhraseLength.
QVarLengthArray<char32_t, MaxPhraseLength> codePoints(QByteArrayView utf8) {
    QVarLengthArray<char32_t, MaxPhraseLength> out;
    for (qsizetype i = 0; i < utf8.size() && out.size() < MaxPhraseLength;)
        out.append(TextCodec::nextUtf8CodePoint(utf8, i));
    return out;
}

// An entry that reads: its word and where its syllable ids start.
struct Counted {
    quint32 word;
    quint32 syllables;
};

// An entry's weight as written: a percent ("95%"), a plain number ("100"), or none (value -1).
struct Weight {
    double value = -1;
    bool percent = false;
};

Weight weightOf(QByteArrayView text) {
    const bool percent = text.endsWith('%');
    if (percent) text.chop(1);
    if (text.isEmpty() || text.size() > 16) return {};
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0 || (percent && value > 100)) return {};
    return {value, percent};
}

// A one-character entry as the file gives it; its code and weight point into the file's bytes.
struct OneEntry {
    char32_t original;
    QByteArrayView code;
    QByteArrayView weight;
};

// A one-character entry that reads.
struct OneCharacter {
    quint16 syllable; // the output id of its mainland form
    Weight weight;
};

// The shares of one character's entries (see the header), in percent, beside them.
std::vector<float> sharesOf(std::span<const OneCharacter> entries) {
    double given = 0, plain = 0;
    qsizetype percents = 0, plains = 0;
    for (const OneCharacter& entry : entries) {
        if (entry.weight.value < 0) continue;
        if (entry.weight.percent) {
            given += entry.weight.value;
            ++percents;
        } else {
            plain += entry.weight.value;
            ++plains;
        }
    }
    const double count = double(entries.size());
    std::vector<float> out;
    for (const OneCharacter& entry : entries) {
        double share;
        if (percents > 0)
            share = entry.weight.percent ? entry.weight.value
                                         : std::max(0.0, 100.0 - given) / (count - double(percents));
        else if (plains == qsizetype(entries.size()) && plain > 0)
            share = 100.0 * entry.weight.value / plain;
        else
            share = 100.0 / count;
        out.push_back(float(std::min(100.0, share)));
    }
    return out;
}

} // namespace

PhraseReadings ReadPhraseReadings(QByteArrayView file, EvaluationWords evaluation,
                                  std::shared_ptr<const pinyin::LeftOutWords> leftOut) {
    const bool holdOut = evaluation == EvaluationWords::HeldOut;
    // For the evaluation words: each one-character entry's codes; two or more make the character
    // polyphonic. Only then is the file read twice.
    QHash<char32_t, QByteArrayView> firstCode;
    QSet<char32_t> polyphonic;
    if (holdOut) {
        RimeDictionary dictionary(file);
        for (RimeEntry entry; dictionary.next(entry);) {
            if (TextCodec::utf8CharacterCount(entry.text) != 1) continue;
            const char32_t c = codePoints(entry.text).value(0);
            const auto found = firstCode.constFind(c);
            if (found == firstCode.constEnd())
                firstCode.insert(c, entry.code);
            else if (*found != entry.code)
                polyphonic.insert(c);
        }
    }

    // The entries that read, each with its word, whose key is added on its first entry. The
    // buffers are reserved for as many as the file could hold (an entry takes a line of seven bytes
    // or more, "ab\ta b", a syllable three bytes or more): the room not used is never touched.
    PhraseReadings out;
    SyllableMaker maker(out.syllables, std::move(leftOut));
    std::vector<Counted> counted;
    std::vector<quint16> entrySyllables;
    std::vector<char32_t> entryCharacters; // beside each of entrySyllables
    counted.reserve(std::size_t(file.size() / 7));
    out.words.reserve(file.size() / 7);
    entrySyllables.reserve(std::size_t(file.size() / 3));
    entryCharacters.reserve(std::size_t(file.size() / 3));
    out.keys_.reserve(std::size_t(file.size() / 3));
    std::vector<bool> evaluationWord;
    QSet<QByteArrayView> seenTexts;
    qsizetype polyphonicWords = 0;
    QByteArrayView codes[MaxPhraseLength];
    std::vector<OneEntry> ones; // the one-character entries, made into single readings after the words
    ones.reserve(std::size_t(file.size() / 40));
    RimeDictionary dictionary(file);
    for (RimeEntry entry; dictionary.next(entry);) {
        const qsizetype length = TextCodec::utf8CharacterCount(entry.text);
        if (length == 1) {
            ones.push_back({codePoints(entry.text).value(0), entry.code, entry.weight});
            continue;
        }
        if (length < 2 || length > MaxPhraseLength || splitCode(entry.code, codes) != length) continue;
        int marked[MaxPhraseLength];
        bool syllables = true;
        for (qsizetype k = 0; k < length && syllables; ++k)
            syllables = (marked[k] = maker.markedIndex(codes[k])) >= 0;
        if (!syllables) continue;
        const QVarLengthArray<char32_t, MaxPhraseLength> original = codePoints(entry.text);
        if (original.size() != length) continue;
        char16_t key[2 * MaxPhraseLength];
        qsizetype keySize = 0;
        const auto first = quint32(entrySyllables.size());
        for (qsizetype k = 0; k < length; ++k) {
            const char32_t simplified = SimplifiedCharacter(original[k]);
            if (QChar::requiresSurrogates(simplified)) {
                key[keySize++] = QChar::highSurrogate(simplified);
                key[keySize++] = QChar::lowSurrogate(simplified);
            } else {
                key[keySize++] = char16_t(simplified);
            }
            entrySyllables.push_back(maker.onCharacter(original[k], simplified, marked[k]));
            entryCharacters.push_back(original[k]);
        }

        qsizetype word = out.indexOf(QStringView(key, keySize));
        if (word < 0) {
            word = out.words.size();
            out.words.append({quint32(out.keys_.size()), 0, quint8(keySize), quint8(length), 0});
            out.keys_.insert(out.keys_.end(), key, key + keySize);
            out.addToIndex(word);
            if (holdOut) evaluationWord.push_back(false);
        }
        counted.push_back({quint32(word), first});

        if (holdOut && !seenTexts.contains(entry.text)) {
            seenTexts.insert(entry.text);
            if (std::any_of(original.begin(), original.end(),
                            [&polyphonic](char32_t c) { return polyphonic.contains(c); }) &&
                polyphonicWords++ % 10 == 0)
                evaluationWord[std::size_t(word)] = true;
        }
    }

    // Each word's readings: its entries' in file order, without repeats. The entries are ordered
    // by word with a counting sort.
    std::vector<quint32> ends(std::size_t(out.words.size()) + 1, 0);
    for (const Counted& entry : counted)
        ++ends[entry.word + 1];
    for (std::size_t w = 1; w < ends.size(); ++w)
        ends[w] += ends[w - 1];
    std::vector<quint32> byWord(counted.size());
    {
        std::vector<quint32> next(ends.begin(), ends.end() - 1);
        for (std::size_t e = 0; e < counted.size(); ++e)
            byWord[next[counted[e].word]++] = quint32(e);
    }
    out.readings_.reserve(entrySyllables.size());
    out.originals_.reserve(entrySyllables.size());
    for (qsizetype w = 0; w < out.words.size(); ++w) {
        PhraseReading& word = out.words[w];
        word.readings = quint32(out.readings_.size());
        for (std::size_t e = ends[std::size_t(w)]; e < ends[std::size_t(w) + 1]; ++e) {
            const auto reading = entrySyllables.begin() + qsizetype(counted[byWord[e]].syllables);
            bool known = word.readingCount == MaxReadings;
            for (quint32 r = 0; r < word.readingCount && !known; ++r)
                known = std::equal(reading, reading + word.length,
                                   out.readings_.begin() + word.readings + r * word.length);
            if (known) continue;
            out.readings_.insert(out.readings_.end(), reading, reading + word.length);
            const auto characters = entryCharacters.begin() + qsizetype(counted[byWord[e]].syllables);
            out.originals_.insert(out.originals_.end(), characters, characters + word.length);
            ++word.readingCount;
        }
    }

    // The single readings (see the header): each character's entries as written, in file order,
    // where the file writes one character only for their key, of the characters that stand in a
    // word: no word counts the others, and their readings alone order no counts.
    std::vector<bool> inWords(0x10000, false);
    QSet<char32_t> astralInWords;
    for (qsizetype at = 0; at < qsizetype(out.keys_.size());) {
        const char32_t c = nextCodePoint(QStringView(out.keys_.data(), qsizetype(out.keys_.size())), at);
        if (c < 0x10000)
            inWords[c] = true;
        else
            astralInWords.insert(c);
    }
    std::erase_if(ones, [&](const OneEntry& entry) {
        const char32_t key = SimplifiedCharacter(entry.original);
        return key < 0x10000 ? !inWords[key] : !astralInWords.contains(key);
    });
    std::stable_sort(ones.begin(), ones.end(),
                     [](const OneEntry& a, const OneEntry& b) { return a.original < b.original; });
    struct Spelling {
        char32_t key;
        std::size_t from, to; // its entries in `ones`
    };
    std::vector<Spelling> spellings;
    for (std::size_t from = 0, to = 0; from < ones.size(); from = to) {
        while (to < ones.size() && ones[to].original == ones[from].original)
            ++to;
        spellings.push_back({SimplifiedCharacter(ones[from].original), from, to});
    }
    std::stable_sort(spellings.begin(), spellings.end(),
                     [](const Spelling& a, const Spelling& b) { return a.key < b.key; });
    out.singleStarts_.push_back(0);
    std::vector<OneCharacter> entries;
    for (std::size_t g = 0, h = 0; g < spellings.size(); g = h) {
        while (h < spellings.size() && spellings[h].key == spellings[g].key)
            ++h;
        if (h != g + 1) continue;
        const Spelling& spelling = spellings[g];
        entries.clear();
        for (std::size_t e = spelling.from; e < spelling.to; ++e) {
            if (splitCode(ones[e].code, codes) != 1) continue;
            if (const int marked = maker.markedIndex(codes[0]); marked >= 0)
                entries.push_back(
                    {maker.onCharacter(ones[e].original, spelling.key, marked), weightOf(ones[e].weight)});
        }
        if (entries.empty()) continue;
        const std::vector<float> shares = sharesOf(entries);
        const std::size_t first = out.singles_.size();
        for (std::size_t e = 0; e < entries.size(); ++e) {
            const auto same =
                std::find_if(out.singles_.begin() + qsizetype(first), out.singles_.end(),
                             [&](const SingleReading& r) { return r.syllable == entries[e].syllable; });
            if (same != out.singles_.end())
                same->share = std::max(same->share, shares[e]);
            else
                out.singles_.push_back({entries[e].syllable, shares[e]});
        }
        out.singleKeys_.push_back(spelling.key);
        out.singleStarts_.push_back(quint32(out.singles_.size()));
    }
    if (out.singleKeys_.size() < 0xFFFF) {
        out.singleIndex_.assign(0x10000, 0);
        for (std::size_t i = 0; i < out.singleKeys_.size() && out.singleKeys_[i] < 0x10000; ++i)
            out.singleIndex_[out.singleKeys_[i]] = quint16(i + 1);
    }

    // The evaluation words leave the words and the index.
    if (holdOut)
        out.removeWords([&evaluationWord](qsizetype w) { return evaluationWord[std::size_t(w)]; },
                        &out.heldOut);
    return out;
}

void PhraseReadings::leaveOut(const std::function<bool(QStringView key)>& leave) {
    removeWords([&](qsizetype w) { return leave(key(words[w])); }, nullptr);
}

void PhraseReadings::removeWords(const std::function<bool(qsizetype word)>& removed,
                                 QList<PhraseReading>* into) {
    QList<PhraseReading> kept;
    kept.reserve(words.size());
    for (qsizetype w = 0; w < words.size(); ++w)
        if (!removed(w))
            kept << words[w];
        else if (into)
            *into << words[w];
    if (kept.size() == words.size()) return;
    words = std::move(kept);
    slots_.clear();
    for (qsizetype w = 0; w < words.size(); ++w)
        addToIndex(w);
}

namespace {

// FNV-1a over the key's UTF-16 units.
quint64 keyHash(QStringView key) {
    quint64 hash = 0xCBF29CE484222325ull;
    for (const QChar c : key)
        hash = (hash ^ c.unicode()) * 0x100000001B3ull;
    return hash;
}

} // namespace

std::size_t PhraseReadings::slotOf(QStringView key) const {
    return std::size_t((keyHash(key) * 0x9E3779B97F4A7C15ull) >> (64 - std::countr_zero(slots_.size())));
}

qsizetype PhraseReadings::indexOf(QStringView key) const {
    if (slots_.empty()) return -1;
    for (std::size_t i = slotOf(key);; i = (i + 1) & (slots_.size() - 1)) {
        if (slots_[i] == 0) return -1;
        if (this->key(words[slots_[i] - 1]) == key) return slots_[i] - 1;
    }
}

void PhraseReadings::addToIndex(qsizetype word) {
    if (std::size_t(word + 1) * 2 > slots_.size()) {
        // Twice as many slots, every word placed anew.
        slots_.assign(std::max<std::size_t>(64, slots_.size() * 2), 0);
        for (qsizetype w = 0; w < word; ++w)
            addToIndex(w);
    }
    std::size_t i = slotOf(key(words[word]));
    while (slots_[i] != 0)
        i = (i + 1) & (slots_.size() - 1);
    slots_[i] = quint32(word + 1);
}

const PhraseReading* PhraseReadings::find(QStringView key) const {
    const qsizetype word = indexOf(key);
    return word < 0 ? nullptr : &words[word];
}

std::span<const SingleReading> PhraseReadings::singleReadings(char32_t c) const {
    std::size_t i;
    if (c < singleIndex_.size()) {
        if (singleIndex_[c] == 0) return {};
        i = singleIndex_[c] - 1u;
    } else {
        const auto found = std::lower_bound(singleKeys_.begin(), singleKeys_.end(), c);
        if (found == singleKeys_.end() || *found != c) return {};
        i = std::size_t(found - singleKeys_.begin());
    }
    return std::span<const SingleReading>(singles_).subspan(singleStarts_[i],
                                                            singleStarts_[i + 1] - singleStarts_[i]);
}

QList<QStringList> PhraseReadings::readingsOf(const PhraseReading& word) const {
    QList<QStringList> out;
    for (qsizetype r = 0; r < qsizetype(word.readingCount); ++r) {
        QStringList reading;
        for (const quint16 syllable : this->reading(word, r))
            reading << syllables.value(syllable);
        out << reading;
    }
    return out;
}

PhraseReadings LoadPhraseReadings(const QString& path, EvaluationWords evaluation,
                                  const std::shared_ptr<const pinyin::LeftOutWords>& leftOut) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxDictionaryBytes) return {};
    // Mapped rather than copied: the system maps the pages it has cached many at a time, where a
    // copy would fault in fresh memory page by page. The mapping lasts only while it is read.
    if (const uchar* mapped = file.map(0, file.size())) {
        PhraseReadings out = ReadPhraseReadings(QByteArrayView(mapped, file.size()), evaluation, leftOut);
        file.unmap(const_cast<uchar*>(mapped));
        return out;
    }
    // A file that cannot be mapped may not tell its size: it is read on up to the ceiling.
    const std::optional<QByteArray> bytes = ReadWholeFile(file, MaxDictionaryBytes);
    return bytes ? ReadPhraseReadings(*bytes, evaluation, leftOut) : PhraseReadings();
}

QString DefaultPhraseDictionary() {
    return QStringLiteral(QUILLORA_PHRASE_DICTIONARY);
}
