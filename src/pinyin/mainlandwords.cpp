#include "pinyin/mainlandwords.h"

#include "pinyin/corpus.h"
#include "pinyin/partofspeech.h"
#include "pinyin/syllable.h"
#include "pinyin/unihantable.h"

#include <algorithm>
#include <bit>

namespace pinyin {

namespace {

QStringView keyOf(const SortedKeys& keys, std::size_t w) {
    return QStringView(keys.keys + keys.starts[w], qsizetype(keys.starts[w + 1] - keys.starts[w]));
}

// Keeps the candidates that score highest, in their order.
template <typename Score> void keepBest(QVarLengthArray<qsizetype, 8>& candidates, Score score) {
    if (candidates.size() < 2) return;
    qint64 best = -1;
    QVarLengthArray<qsizetype, 8> kept;
    for (const qsizetype r : candidates) {
        const qint64 scored = score(r);
        if (scored > best) {
            best = scored;
            kept.clear();
        }
        if (scored == best) kept.append(r);
    }
    candidates = kept;
}

} // namespace

bool MainlandWords::neutralOnly(std::span<const qsizetype> candidates, std::size_t word) {
    if (candidates.size() < 2) return false;
    const std::span<const std::uint16_t> first = reading(word, candidates.front());
    for (const qsizetype r : candidates.subspan(1)) {
        const std::span<const std::uint16_t> other = reading(word, r);
        for (std::size_t k = 0; k < first.size(); ++k) {
            const QStringView a = mainlandwords::syllable(first[k]), b = mainlandwords::syllable(other[k]);
            if (a != b && (toneless(a) != toneless(b) || (hasToneMark(a) && hasToneMark(b)))) return false;
        }
    }
    return true;
}

// What every reader shares of the table, made once per program: its index by the first two units,
// and the Unihan syllable of each of its syllables (-1 for none), for the corpus's counts.
struct MainlandWords::Shared {
    PrefixIndex index{mainlandwords::table().words};
    std::vector<int> unihanOf;

    Shared() {
        // The erhua er is Unihan's r (儿 r, counted apart from ér).
        for (std::size_t id = 0; id < mainlandwords::syllableCount(); ++id) {
            const QStringView syllable = mainlandwords::syllable(std::uint16_t(id));
            unihanOf.push_back(unihan::syllableId(syllable == u"er" ? u"r" : syllable));
        }
    }
};

const MainlandWords::Shared& MainlandWords::shared() {
    static const Shared table;
    return table;
}

MainlandWords::MainlandWords(std::shared_ptr<const LeftOutWords> leftOut) : leftOut_(std::move(leftOut)) {}

void MainlandWords::wordsAt(QStringView text, std::span<const qsizetype> starts, KeysAt& words) const {
    shared().index.longestKey(text, starts, 2, &words);
    if (leftOut_)
        for (std::uint32_t bits = words.lengths; bits != 0; bits &= bits - 1)
            if (leftOut(words.keys[std::size_t(std::countr_zero(bits))]))
                words.lengths &= ~(std::uint32_t(1) << std::countr_zero(bits));
}

template <typename Matches> int MainlandWords::wordsReadingWhere(char32_t c, Matches matches) const {
    const mainlandwords::ReadingsInWords& readings = mainlandwords::readingsInWords();
    const auto [first, last] = readings.syllablesOf(c);
    const bool recounted = leftOut_ && !leftOut_->inWords.empty();
    int words = 0;
    for (std::uint32_t s = first; s < last; ++s)
        if (matches(readings.syllables[s])) words += recounted ? leftOut_->inWords[s] : readings.counts[s];
    return words;
}

int MainlandWords::wordsReading(char32_t c, int unihanSyllable) const {
    if (unihanSyllable < 0) return 0; // no Unihan syllable, which no word's can be
    return wordsReadingWhere(c, [&](std::uint16_t id) { return shared().unihanOf[id] == unihanSyllable; });
}

int MainlandWords::wordsReading(char32_t c, QStringView syllable) const {
    return wordsReadingWhere(c, [&](std::uint16_t id) { return mainlandwords::syllable(id) == syllable; });
}

QStringView MainlandWords::key(std::size_t word) {
    return keyOf(mainlandwords::table().words, word);
}

std::optional<std::uint16_t> MainlandWords::firstSyllableOfWordsBeginning(QStringView prefix,
                                                                          bool itself) const {
    const SortedKeys& words = mainlandwords::table().words;
    // The keys are sorted by their units: those that begin with the prefix follow one another.
    std::size_t lo = 0, hi = words.count;
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (keyOf(words, mid) < prefix)
            lo = mid + 1;
        else
            hi = mid;
    }
    std::optional<std::uint16_t> agreed;
    for (std::size_t w = lo; w < words.count && keyOf(words, w).startsWith(prefix); ++w) {
        if (leftOut(w) || (!itself && keyOf(words, w).size() == prefix.size())) continue;
        for (qsizetype r = 0; r < readingCount(w); ++r) {
            const std::uint16_t syllable = reading(w, r)[0];
            if (agreed && *agreed != syllable) return std::nullopt;
            agreed = syllable;
        }
    }
    return agreed;
}

bool MainlandWords::verbAndOther(std::size_t word) {
    const mainlandwords::Table& table = mainlandwords::table();
    const qsizetype count = readingCount(word);
    if (count < 2) return false;
    const std::uint32_t* choice =
        std::lower_bound(table.choiceWords, table.choiceWords + table.choiceCount, std::uint32_t(word));
    if (choice == table.choiceWords + table.choiceCount || *choice != word) return false;
    const std::uint32_t first = table.choiceStarts[choice - table.choiceWords];
    qsizetype verbs = 0;
    for (qsizetype r = 0; r < count; ++r)
        verbs += table.verbReadings[first + std::uint32_t(r)] != 0;
    return verbs > 0 && verbs < count;
}

std::optional<std::size_t> MainlandWords::find(QStringView key) const {
    const std::optional<std::size_t> word = findKey(mainlandwords::table().words, key);
    return word && !leftOut(*word) ? word : std::nullopt;
}

qsizetype MainlandWords::readingCount(std::size_t word) {
    const mainlandwords::Table& table = mainlandwords::table();
    const QStringView key = keyOf(table.words, word);
    const qsizetype length =
        key.size() - std::count_if(key.begin(), key.end(), [](QChar c) { return c.isLowSurrogate(); });
    return qsizetype(table.syllableBase[word + 1] - table.syllableBase[word]) /
           std::max<qsizetype>(length, 1);
}

std::span<const std::uint16_t> MainlandWords::reading(std::size_t word, qsizetype r) {
    const mainlandwords::Table& table = mainlandwords::table();
    const std::size_t all = table.syllableBase[word + 1] - table.syllableBase[word];
    const std::size_t length = all / std::size_t(readingCount(word));
    return std::span<const std::uint16_t>(
        table.syllables + table.syllableBase[word] + std::size_t(r) * length, length);
}

qint64 MainlandWords::beginningWith(std::size_t word, qsizetype r) const {
    const mainlandwords::Table& table = mainlandwords::table();
    const QStringView key = keyOf(table.words, word);
    const std::span<const std::uint16_t> syllables = reading(word, r);
    qint64 count = 0;
    // The keys are sorted by their units: the longer words that begin with the word follow it.
    for (std::size_t longer = word + 1; longer < table.words.count; ++longer) {
        if (!keyOf(table.words, longer).startsWith(key)) break;
        if (leftOut(longer)) continue;
        for (qsizetype l = 0; l < readingCount(longer); ++l) {
            const std::span<const std::uint16_t> begins = reading(longer, l).first(syllables.size());
            count += std::equal(begins.begin(), begins.end(), syllables.begin());
        }
    }
    return count;
}

std::span<const std::uint16_t> MainlandWords::chosenReading(std::size_t word,
                                                            const Evidence& evidence) const {
    const mainlandwords::Table& table = mainlandwords::table();
    const qsizetype count = readingCount(word);
    if (count < 2) return reading(word, 0);
    const std::uint32_t* choice =
        std::lower_bound(table.choiceWords, table.choiceWords + table.choiceCount, std::uint32_t(word));
    const std::size_t c = std::size_t(choice - table.choiceWords);
    const std::uint32_t first = table.choiceStarts[c];
    const std::size_t length = reading(word, 0).size();

    QVarLengthArray<qsizetype, 8> candidates;
    for (qsizetype r = 0; r < count; ++r)
        candidates.append(r);
    const auto keepWhere = [&candidates](auto fits) {
        QVarLengthArray<qsizetype, 8> kept;
        for (const qsizetype r : candidates)
            if (fits(r)) kept.append(r);
        if (!kept.isEmpty()) candidates = kept;
    };
    // 1. The spelling the text stands for.
    if (table.spellingBase[c] != mainlandwords::NoSpelling) {
        const std::span<const char32_t> spelling = evidence.spelling();
        keepWhere([&](qsizetype r) {
            const char32_t* written = table.spellings + table.spellingBase[c] + std::size_t(r) * length;
            return spelling.size() == length && std::equal(spelling.begin(), spelling.end(), written);
        });
    }
    // The part the path reads the word as.
    if (evidence.verb && verbAndOther(word))
        keepWhere([&](qsizetype r) {
            return (table.verbReadings[first + std::uint32_t(r)] != 0) == *evidence.verb;
        });
    // 2. libpinyin's letters.
    keepWhere([&](qsizetype r) { return evidence.letters.fits(reading(word, r), evidence.syllableLetters); });
    // 3. The dictionary's longer words that hold the word; those that end with it where the
    // readings left differ only in which syllables have no tone.
    const bool neutral = neutralOnly(candidates, word);
    const bool recounted = leftOut_ && !leftOut_->support.empty();
    const std::uint8_t* support = neutral ? (recounted ? leftOut_->atEnd.data() : table.atEnd)
                                          : (recounted ? leftOut_->support.data() : table.support);
    keepBest(candidates, [&](qsizetype r) { return qint64(support[first + std::uint32_t(r)]); });
    // 4. A noun before the noun it modifies: as the longer words that begin with it read it, else
    // with its tones. A verb before a noun: as the verb, where another reading is another word's;
    // a verb where a noun stands: as that other word.
    const PartOfSpeech tag = PartOfSpeech(table.tags[word]);
    const auto verbs = [&](qsizetype r) { return qint64(table.verbReadings[first + std::uint32_t(r)]); };
    if ((tag == PartOfSpeech::Noun || tag == PartOfSpeech::Verb) && neutralOnly(candidates, word)) {
        if (evidence.beforeNoun && evidence.beforeNoun()) {
            if (tag == PartOfSpeech::Verb) {
                keepBest(candidates, verbs);
            } else {
                keepBest(candidates, [&](qsizetype r) { return beginningWith(word, r); });
                keepBest(candidates, [&](qsizetype r) {
                    const std::span<const std::uint16_t> syllables = reading(word, r);
                    return qint64(
                        std::count_if(syllables.begin(), syllables.end(), [](std::uint16_t syllable) {
                            return hasToneMark(mainlandwords::syllable(syllable));
                        }));
                });
            }
        } else if (tag == PartOfSpeech::Verb && evidence.asNoun && evidence.asNoun()) {
            keepBest(candidates, [&](qsizetype r) { return 1 - verbs(r); });
        }
    }
    if (evidence.characters.size() == length) {
        const auto countOf = [&](std::size_t k, std::uint16_t syllable) {
            return corpus::count(corpus::countsOf(evidence.characters[k]), shared().unihanOf[syllable]);
        };
        // 5. Where the readings left differ only in which syllables have no tone: the neutral one
        // where the corpus reads the character so at least a twentieth as often as with the tones
        // of the same letters (好处 hǎo chu: 处 chu 149, chǔ and chù 1,018; 故事 gù shi: 事 shi 210,
        // shì 3,356), else the full tone (冷战 lěng zhàn: 战 never reads without tone).
        if (neutralOnly(candidates, word)) {
            const auto readsNeutral = [&](std::size_t k, std::uint16_t neutral) {
                const unihan::Mainland counts = corpus::countsOf(evidence.characters[k]);
                const QStringView letters = mainlandwords::syllable(neutral);
                quint32 toned = 0;
                for (std::size_t i = 0; i < counts.readings.size(); ++i) {
                    const QStringView other = unihan::syllable(counts.readings[i]);
                    if (hasToneMark(other) && toneless(other) == letters) toned += counts.counts[i];
                }
                return 20 * qint64(countOf(k, neutral)) >= qint64(toned) && countOf(k, neutral) > 0;
            };
            keepBest(candidates, [&](qsizetype r) {
                const std::span<const std::uint16_t> syllables = reading(word, r);
                qint64 fits = 0;
                for (std::size_t k = 0; k < length; ++k) {
                    // Where another candidate reads the character otherwise: whether this one
                    // reads it as the corpus does.
                    for (const qsizetype other : candidates) {
                        const std::uint16_t theirs = reading(word, other)[k];
                        if (theirs == syllables[k]) continue;
                        const bool neutral = !hasToneMark(mainlandwords::syllable(syllables[k]));
                        fits += neutral == readsNeutral(k, neutral ? syllables[k] : theirs);
                        break;
                    }
                }
                return fits;
            });
        }
        // 6. The corpus's count of the rarest syllable, then of the syllables where the readings
        // differ.
        keepBest(candidates, [&](qsizetype r) {
            const std::span<const std::uint16_t> syllables = reading(word, r);
            quint32 rarest = 0xFFFFFFFF;
            for (std::size_t k = 0; k < length; ++k)
                rarest = std::min(rarest, countOf(k, syllables[k]));
            return qint64(rarest);
        });
        const QVarLengthArray<qsizetype, 8> left = candidates;
        keepBest(candidates, [&](qsizetype r) {
            const std::span<const std::uint16_t> syllables = reading(word, r);
            qint64 sum = 0;
            for (std::size_t k = 0; k < length; ++k)
                if (std::any_of(left.begin(), left.end(),
                                [&](qsizetype other) { return reading(word, other)[k] != syllables[k]; }))
                    sum += countOf(k, syllables[k]);
            return sum;
        });
    }
    // 7. The dictionary's first.
    return reading(word, candidates.front());
}

} // namespace pinyin
