#include "leftoutwords.h"

#include "pinyin/mainlandtable.h"
#include "pinyin/mainlandwords.h"
#include "pinyin/pinyinwords.h"
#include "pinyin/tablewords.h"

#include <algorithm>
#include <bit>
#include <set>
#include <unordered_map>
#include <utility>

using pinyin::MainlandWords;

namespace {

// The code points of a word's key.
QList<uint> charactersOf(std::size_t word) {
    return MainlandWords::key(word).toUcs4();
}

// Where each character of a key begins in its UTF-16 units, and its end.
std::vector<qsizetype> startsOf(QStringView key) {
    std::vector<qsizetype> starts{0};
    for (qsizetype u = 0; u < key.size();) {
        u += key[u].isHighSurrogate() && u + 1 < key.size() && key[u + 1].isLowSurrogate() ? 2 : 1;
        starts.push_back(u);
    }
    return starts;
}

// libpinyin's cost of a word (pinyinwords.h), as the build reads it: MaxCost where its table lacks
// the word.
unsigned tableCost(QStringView key) {
    const std::optional<std::size_t> word = pinyin::findTableWord(key);
    return word ? pinyinwords::table().costs[*word] : pinyinwords::MaxCost;
}

// Whether a word of the mainland dictionary is keyed by its traditional characters
// (mainlandtable.h): its simplified twin again, which the build counts once, as the twin.
bool twin(std::size_t word) {
    const std::span<const std::uint32_t> twins = mainlandwords::table().traditionalWords;
    return std::binary_search(twins.begin(), twins.end(), std::uint32_t(word));
}

} // namespace

std::vector<std::size_t> mainlandEvaluationWords() {
    const std::size_t count = mainlandwords::table().words.count;
    // The syllables each character is read with in the dictionary's words.
    std::unordered_map<uint, std::set<std::uint16_t>> readingsOf;
    for (std::size_t w = 0; w < count; ++w) {
        if (twin(w)) continue;
        const QList<uint> characters = charactersOf(w);
        for (qsizetype r = 0; r < MainlandWords::readingCount(w); ++r) {
            const auto syllables = MainlandWords::reading(w, r);
            for (qsizetype k = 0; k < characters.size(); ++k)
                readingsOf[characters[k]].insert(syllables[std::size_t(k)]);
        }
    }
    std::vector<std::size_t> out;
    std::size_t polyphonic = 0;
    for (std::size_t w = 0; w < count; ++w) {
        if (twin(w)) continue;
        const QList<uint> characters = charactersOf(w);
        if (std::none_of(characters.begin(), characters.end(),
                         [&](uint c) { return readingsOf[c].size() > 1; }))
            continue;
        if (polyphonic++ % 10 == 0) out.push_back(w);
    }
    return out;
}

std::shared_ptr<const pinyin::LeftOutWords> leftOutWords(const QSet<QString>& keys) {
    auto out = std::make_shared<pinyin::LeftOutWords>();
    const mainlandwords::Table& table = mainlandwords::table();
    const std::size_t count = table.words.count;
    out->keys = keys;
    out->mainland.assign(count, false);
    for (std::size_t w = 0; w < count; ++w)
        out->mainland[w] = keys.contains(MainlandWords::key(w).toString());

    // Each word of several readings: where its counts begin.
    std::unordered_map<std::size_t, std::uint32_t> choiceOf;
    for (std::size_t c = 0; c < table.choiceCount; ++c)
        choiceOf.emplace(table.choiceWords[c], table.choiceStarts[c]);
    const std::size_t counted = table.choiceStarts[table.choiceCount];
    out->support.assign(counted, 0);
    out->atEnd.assign(counted, 0);
    const auto countOne = [](std::uint8_t& n) { n = std::uint8_t(std::min(255, n + 1)); };
    std::unordered_map<std::size_t, double> longerWeight; // as the build weighs them
    const MainlandWords all;
    for (std::size_t w = 0; w < count; ++w) {
        if (out->mainland[w] || twin(w)) continue;
        const QStringView key = MainlandWords::key(w);
        const std::vector<qsizetype> starts = startsOf(key);
        const std::size_t n = starts.size() - 1;
        // The (word, reading) pairs this word holds, and those it ends with, each once.
        std::set<std::pair<std::size_t, qsizetype>> held, ends;
        for (std::size_t from = 0; from + 2 <= n; ++from) {
            pinyin::KeysAt inner;
            all.wordsAt(key.sliced(starts[from]), std::span<const qsizetype>(starts).subspan(from), inner);
            for (std::uint32_t bits = inner.lengths; bits != 0; bits &= bits - 1) {
                const std::size_t size = std::size_t(std::countr_zero(bits));
                const std::size_t word = inner.keys[size];
                if (size >= n || MainlandWords::readingCount(word) < 2) continue;
                for (qsizetype r = 0; r < MainlandWords::readingCount(word); ++r) {
                    const auto theirs = MainlandWords::reading(word, r);
                    for (qsizetype own = 0; own < MainlandWords::readingCount(w); ++own) {
                        const auto ours = MainlandWords::reading(w, own).subspan(from, size);
                        if (!std::equal(theirs.begin(), theirs.end(), ours.begin())) continue;
                        held.emplace(word, r);
                        if (from + size == n) ends.emplace(word, r);
                    }
                }
            }
        }
        for (const auto& [word, r] : held)
            countOne(out->support[choiceOf.at(word) + std::size_t(r)]);
        for (const auto& [word, r] : ends)
            countOne(out->atEnd[choiceOf.at(word) + std::size_t(r)]);
        std::set<std::size_t> holds;
        for (const auto& [word, r] : held)
            holds.insert(word);
        for (const std::size_t word : holds)
            longerWeight[word] += mainlandwords::weightOf(tableCost(key));
    }
    // How many words read each character each way, as the build counts them, without those left out.
    const mainlandwords::ReadingsInWords& readings = mainlandwords::readingsInWords();
    out->inWords.assign(readings.base[readings.characters.size()], 0);
    for (std::size_t w = 0; w < count; ++w) {
        if (out->mainland[w] || twin(w)) continue;
        const QList<uint> characters = charactersOf(w);
        std::set<std::pair<uint, std::uint16_t>> read;
        for (qsizetype r = 0; r < MainlandWords::readingCount(w); ++r) {
            const auto syllables = MainlandWords::reading(w, r);
            for (qsizetype k = 0; k < characters.size(); ++k)
                read.emplace(characters[k], syllables[std::size_t(k)]);
        }
        for (const auto& [c, syllable] : read) {
            const auto [first, last] = readings.syllablesOf(char32_t(c));
            const std::uint16_t* found =
                std::lower_bound(readings.syllables + first, readings.syllables + last, syllable);
            if (found != readings.syllables + last && *found == syllable) {
                std::uint16_t& n = out->inWords[std::size_t(found - readings.syllables)];
                n = std::uint16_t(std::min(0xFFFF, n + 1));
            }
        }
    }
    // As the build: where the longer words do not tell how a word reads, none of them counts.
    for (std::size_t c = 0; c < table.choiceCount; ++c) {
        const std::size_t word = table.choiceWords[c];
        if (mainlandwords::longerWordsTell(longerWeight[word], tableCost(MainlandWords::key(word)))) continue;
        for (std::uint32_t i = table.choiceStarts[c]; i < table.choiceStarts[c + 1]; ++i)
            out->support[i] = out->atEnd[i] = 0;
    }
    return out;
}
