// Build-time tool: reads the mainland dictionary's readings of words (data/pinyin/cc-cedict-words.txt,
// lines "traditional TAB simplified TAB syllables", made from CC-CEDICT by scripts/convert-cc-cedict)
// and writes a C++ source with them (mainlandtable.h), so that the program opens nothing at run time.
// Usage: makemainlandwords <cc-cedict-words.txt> <cc-cedict-measures.txt> <cc-cedict-verbs.txt>
//                          <cc-cedict-characters.txt> <tagged dictionary> <libpinyin's costs.tsv>
//                          <output.cpp>
//
// A line counts when its two texts and its syllables are as many, two to MaxPhraseLength, and each
// syllable is letters and a tone digit. Its key is the simplified text mapped to simplified script
// character by character (SimplifiedCharacter, over the installed OpenCC tables), as the reader
// keys a text. Each syllable is written in tone marks; a neutral tone keeps none, the erhua r is
// written er, and 一 and 不 take their citation tones where the dictionary writes a changed tone
// (不 bú before a fourth tone): a file name carries no tone sandhi. A reading that a word already
// has with the same traditional characters is not repeated. Where the traditional text maps to
// other characters than the simplified one, the word is keyed by those too (藉此 beside 借此, 著急
// beside 着急), unless another word has that key.
//
// From the same dictionary it also writes the grammar's knowledge (mainlandtable.h):
// - the measure words of nouns (cc-cedict-measures.txt, "noun traditional TAB noun simplified TAB
//   measure word traditional TAB measure word simplified TAB syllable"), only those of measure
//   words that the file reads with two or more toned syllables (场 chǎng for shows and matches,
//   cháng for the course of an event), keyed as the words are, nouns of one character too; and for
//   each character that ends three or more nouns of two or more characters, the reading of each
//   such measure word that a clear majority of those nouns give (twice as many as all others:
//   音乐会, 舞会 and 拍卖会 chǎng: a 会 is counted chǎng); a measure word it names with one reading
//   that the character glosses with another too takes the nouns of its kind (inferMeasureReadings);
// - every measure word the file names, whatever its readings, and the one reading of those it
//   reads with one toned syllable only (间 jiān, 朵 duǒ);
// - the verbs (cc-cedict-verbs.txt, "simplified TAB syllables", the syllables of the reading
//   that is a verb's, where given), keyed alike; and for each reading of a word of several
//   readings, whether it is a verb's (端详 duān xiang, to look over, beside duān xiáng, details);
// - each word's part of speech as the tagged dictionary gives it (taggedwords.h; Unknown where it
//   lacks the word), and its cost as its counts give it;
// - the readings of single characters with the kinds of their glosses (cc-cedict-characters.txt,
//   "simplified TAB syllable TAB kind count …"), keyed by the character mapped to simplified script;
// - how many of the words read each character of their keys each way;
// - the readings that the words the tagged dictionary tags as foreign names written by their sounds
//   (nrt) and as places (ns) give their characters, where they agree (塞 sài, 阆 làng), and the
//   characters that the most of those foreign names hold (斯, 尔, 拉).

#include "pinyin/generate/literal.h"
#include "pinyin/generate/taggedwords.h"
#include "pinyin/mainlandtable.h"
#include "pinyin/pinyinwords.h"
#include "pinyin/syllable.h"
#include "pinyin/wordlength.h"
#include "platform/chinesescript.h"

#include <QFile>
#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

struct Reading {
    std::vector<std::uint16_t> syllables; // one per character
    std::u32string spelling;              // the traditional characters
};

struct Word {
    std::u32string key;
    std::vector<Reading> readings;
};

// The ids of the marked syllables, made in the order they are met; sorted before they are written.
struct Syllables {
    std::map<QString, std::uint16_t> ids;
    std::vector<QString> texts;

    int idOf(const QString& text) {
        const auto found = ids.find(text);
        if (found != ids.end()) return found->second;
        if (texts.size() >= 0xFFFF) return -1;
        texts.push_back(text);
        return ids.emplace(text, std::uint16_t(texts.size() - 1)).first->second;
    }
};

// The syllable of a code on a character, as the header says; empty when the code is no syllable.
QString markedOn(const QByteArray& code, char32_t simplified) {
    QString marked = pinyin::markedSyllable(code);
    if (marked.isEmpty()) return marked;
    const QString letters = pinyin::toneless(marked);
    if (letters == u"r") return QStringLiteral("er");
    const bool neutral = !pinyin::hasToneMark(marked);
    if (simplified == U'一' && letters == u"yi" && !neutral) return QStringLiteral("yī");
    if (simplified == U'不' && letters == u"bu" && !neutral) return QStringLiteral("bù");
    return marked;
}

std::u16string utf16Of(const std::u32string& text) {
    const QString converted = QString::fromUcs4(text.data(), qsizetype(text.size()));
    return std::u16string(reinterpret_cast<const char16_t*>(converted.utf16()),
                          std::size_t(converted.size()));
}

// The readings that a kind of name gives its characters (nameReadings).
struct NameReadings {
    std::vector<char32_t> characters;     // ascending
    std::vector<std::uint16_t> syllables; // each character's, as the table numbers syllables
    std::vector<char32_t> frequent;       // the characters most names hold, ascending
};

// How many of the characters that the most names hold `frequent` gives.
constexpr std::size_t FrequentNameCharacters = 60;

// The readings that the words the tagged dictionary tags `tag` give their characters: a word once
// for each syllable any of its readings gives a character, its traditional twin not again. A
// character is kept where the dictionary reads it alone more than one way, and the names read it
// one way at least twice and twice as often as any other (塞 sài in 8 names of 8, 埔 pǔ 11 : bù 2),
// but not a reading it glosses as a surname only, which a family's name gives a place (葛 gě in 2
// places beside gé in 1). The others read as they would anyway, or the names do not agree.
// `newId` numbers the syllables as the table does.
template <typename Words, typename Keys, typename CharacterReadings>
NameReadings nameReadings(const Words& words, const Keys& traditionalKeys, const TaggedWords& tagged,
                          const std::string& tag, const CharacterReadings& characterReadings,
                          const std::vector<std::uint16_t>& newId) {
    std::map<char32_t, std::map<std::uint16_t, unsigned>> counts;
    std::map<char32_t, unsigned> holding; // how many names hold each character
    for (const auto& [units, word] : words) {
        if (traditionalKeys.count(units)) continue;
        const auto found = tagged.words.find(units);
        if (found == tagged.words.end() || found->second.dictionaryTag != tag) continue;
        std::set<std::pair<char32_t, std::uint16_t>> read;
        for (const Reading& reading : word.readings)
            for (std::size_t k = 0; k < word.key.size(); ++k)
                read.emplace(word.key[k], newId[reading.syllables[k]]);
        for (const auto& [c, syllable] : read)
            ++counts[c][syllable];
        for (const char32_t c : std::set<char32_t>(word.key.begin(), word.key.end()))
            ++holding[c];
    }
    NameReadings out;
    for (const auto& [c, bySyllable] : counts) {
        const auto readings = characterReadings.find(c);
        if (readings == characterReadings.end() || readings->second.size() < 2) continue;
        unsigned most = 0, second = 0;
        std::uint16_t chosen = 0;
        for (const auto& [syllable, count] : bySyllable) {
            if (count > most) {
                second = most;
                most = count;
                chosen = syllable;
            } else {
                second = std::max(second, count);
            }
        }
        if (most < 2 || most < 2 * second) continue;
        // A reading glossed as a surname only is a family's, not a name's sound (葛 gě).
        const bool surnameOnly =
            std::any_of(readings->second.begin(), readings->second.end(), [&](const auto& reading) {
                const auto& kinds = reading.second;
                int others = 0;
                for (int g = 0; g < mainlandwords::GlossKinds; ++g)
                    if (g != int(mainlandwords::GlossKind::Surname)) others += kinds[std::size_t(g)];
                return newId[reading.first] == chosen &&
                       kinds[std::size_t(mainlandwords::GlossKind::Surname)] > 0 && others == 0;
            });
        if (surnameOnly) continue;
        out.characters.push_back(c);
        out.syllables.push_back(chosen);
    }
    std::vector<std::pair<unsigned, char32_t>> byNames;
    for (const auto& [c, count] : holding)
        byNames.emplace_back(count, c);
    std::stable_sort(byNames.begin(), byNames.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < std::min(byNames.size(), FrequentNameCharacters); ++i)
        out.frequent.push_back(byNames[i].second);
    std::sort(out.frequent.begin(), out.frequent.end());
    return out;
}

} // namespace

// A measure word whose nouns the file names with one reading only, where the character has another
// reading glossed as a measure word (撮 zuǒ, a tuft, for 胡子 and 草; cuō, a pinch, for none): the
// nouns that take a measure word that two or more of its nouns take too, not one that many nouns
// take, are of their kind and take its reading (根: 眉毛, 鸡毛); so does a character that ends three
// or more nouns, where twice as many of those are such nouns as are not (毛: 白毛). Its other
// reading becomes one of its readings, so that the table keeps it and the nouns decide.
template <typename CharacterReadings, typename NounMeasures>
void inferMeasureReadings(const CharacterReadings& characterReadings,
                          const std::map<std::u16string, std::set<char32_t>>& everyMeasure,
                          NounMeasures& nounMeasures,
                          std::map<char32_t, std::set<std::uint16_t>>& measureReadings) {
    std::map<char32_t, std::size_t> takers; // how many nouns take each measure word
    for (const auto& [noun, measures] : everyMeasure)
        for (const char32_t m : measures)
            ++takers[m];
    const std::size_t many = everyMeasure.size() / 20;
    const auto last = [](const std::u16string& key) {
        const QList<uint> characters = QString::fromStdU16String(key).toUcs4();
        return characters.size() < 2 ? char32_t(0) : char32_t(characters.back());
    };
    for (auto& [measure, readings] : measureReadings) {
        if (readings.size() != 1) continue;
        const std::uint16_t reading = *readings.begin();
        const auto own = characterReadings.find(measure);
        if (own == characterReadings.end()) continue;
        std::optional<std::uint16_t> other;
        for (const auto& [id, kinds] : own->second)
            if (id != reading && kinds[std::size_t(mainlandwords::GlossKind::Measure)] > 0) other = id;
        if (!other) continue;
        // The measure words its nouns share, two or more of them, that few nouns take.
        std::map<char32_t, int> shared;
        std::set<std::u16string> reached;
        for (const auto& [noun, measures] : everyMeasure)
            if (measures.count(measure)) {
                reached.insert(noun);
                for (const char32_t m : measures)
                    if (m != measure) ++shared[m];
            }
        std::set<char32_t> kind;
        for (const auto& [m, count] : shared)
            if (count >= 2 && takers[m] <= many) kind.insert(m);
        if (kind.empty()) continue;
        for (const auto& [noun, measures] : everyMeasure)
            if (std::any_of(measures.begin(), measures.end(), [&](char32_t m) { return kind.count(m); }))
                reached.insert(noun);
        std::map<char32_t, std::pair<int, int>> ends; // nouns ending in each character: reached, all
        for (const auto& [noun, measures] : everyMeasure)
            if (const char32_t c = last(noun)) {
                ++ends[c].second;
                if (reached.count(noun)) ++ends[c].first;
            }
        for (const auto& [c, counts] : ends)
            if (counts.second >= 3 && counts.first >= 2 * (counts.second - counts.first)) {
                const char16_t units[2] = {char16_t(c), 0};
                if (c < 0x10000) reached.insert(std::u16string(units, 1));
            }
        for (const std::u16string& noun : reached) {
            auto& listed = nounMeasures[noun];
            if (std::none_of(listed.begin(), listed.end(), [&](const auto& m) { return m.first == measure; }))
                listed.emplace_back(measure, reading);
        }
        readings.insert(*other);
    }
}

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fprintf(stderr,
                     "usage: %s <cc-cedict-words.txt> <cc-cedict-measures.txt> <cc-cedict-verbs.txt> "
                     "<cc-cedict-characters.txt> <tagged dictionary> <libpinyin's costs.tsv> <output.cpp>\n",
                     argv[0]);
        return 2;
    }
    // The arguments after the three word files.
    const char* const characterPath = argv[4];
    const char* const taggedPath = argv[5];
    const char* const costPath = argv[6];
    const char* const outputPath = argv[7];
    // libpinyin's cost of each word it holds (makepinyinwords), MaxCost for the others.
    std::map<std::u16string, unsigned> tableCosts;
    std::map<std::u16string, std::vector<QByteArray>>
        tableLetters; // each pronunciation's letters, "chuan'zhe"
    {
        QFile costFile(QString::fromLocal8Bit(costPath));
        if (!costFile.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot open %s: %s\n", argv[0], costPath,
                         qPrintable(costFile.errorString()));
            return 1;
        }
        while (!costFile.atEnd()) {
            const QList<QByteArray> fields = costFile.readLine().trimmed().split('\t');
            if (fields.size() < 2) continue;
            const std::u16string key = QString::fromUtf8(fields[0]).toStdU16String();
            tableCosts[key] = fields[1].toUInt();
            tableLetters[key].assign(fields.begin() + 2, fields.end());
        }
    }
    const auto tableCostOf = [&tableCosts](const std::u32string& key) {
        const auto found = tableCosts.find(utf16Of(key));
        return found == tableCosts.end() ? unsigned(pinyinwords::MaxCost) : found->second;
    };
    bool taggedRead = false;
    const TaggedWords tagged = readTaggedWords(argv[0], taggedPath, taggedRead);
    if (!taggedRead) return 1;
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot open %s: %s\n", argv[0], argv[1], qPrintable(input.errorString()));
        return 1;
    }
    Syllables syllables;
    std::map<std::u16string, Word> words; // by the key's UTF-16 units, as the table sorts them
    // The words keyed by their traditional characters too, where these map to other characters
    // than the simplified ones (藉此, simplified 借此): see the header.
    std::map<std::u16string, Word> byTraditional;
    std::size_t lines = 0, skipped = 0;
    while (!input.atEnd()) {
        const QByteArray line = input.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        ++lines;
        const QList<QByteArray> fields = line.split('\t');
        const QList<uint> traditional =
            fields.value(0).isEmpty() ? QList<uint>() : QString::fromUtf8(fields[0]).toUcs4();
        const QList<uint> simplified = QString::fromUtf8(fields.value(1)).toUcs4();
        const QList<QByteArray> codes = fields.value(2).split(' ');
        const qsizetype length = simplified.size();
        if (fields.size() != 3 || length < 2 || length > MaxPhraseLength || traditional.size() != length ||
            codes.size() != length) {
            ++skipped;
            continue;
        }
        Word candidate;
        Reading reading;
        for (qsizetype k = 0; k < length; ++k) {
            const char32_t key = SimplifiedCharacter(simplified[k]);
            const QString marked = markedOn(codes[k], key);
            const int id = marked.isEmpty() ? -1 : syllables.idOf(marked);
            if (id < 0) break;
            candidate.key.push_back(key);
            reading.syllables.push_back(std::uint16_t(id));
            reading.spelling.push_back(traditional[k]);
        }
        if (qsizetype(reading.syllables.size()) != length) {
            ++skipped;
            continue;
        }
        const auto add = [](Word& word, const std::u32string& key, const Reading& reading) {
            word.key = key;
            const bool known = std::any_of(word.readings.begin(), word.readings.end(), [&](const Reading& r) {
                return r.syllables == reading.syllables && r.spelling == reading.spelling;
            });
            if (!known) word.readings.push_back(reading);
        };
        // Where the traditional characters map to others, keyed by those too.
        std::u32string traditionalKey;
        for (qsizetype k = 0; k < length; ++k)
            traditionalKey.push_back(SimplifiedCharacter(traditional[k]));
        if (traditionalKey != candidate.key)
            add(byTraditional[utf16Of(traditionalKey)], traditionalKey, reading);
        add(words[utf16Of(candidate.key)], candidate.key, reading);
    }
    std::set<std::u16string> traditionalKeys; // the keys of byTraditional that no word has
    for (auto& [units, word] : byTraditional)
        if (words.emplace(units, std::move(word)).second) traditionalKeys.insert(units);
    if (words.empty()) {
        std::fprintf(stderr, "%s: %s holds no word\n", argv[0], argv[1]);
        return 1;
    }

    // The measure words of nouns, and the verbs.
    std::map<std::u16string, std::vector<std::pair<char32_t, std::uint16_t>>> nounMeasures;
    std::map<char32_t, std::set<std::uint16_t>> measureReadings; // the toned ones
    std::map<std::u16string, std::set<char32_t>> everyMeasure;   // of each noun, whatever its readings
    std::set<char32_t> measureWords;
    std::set<std::u16string> verbs;
    std::set<std::pair<std::u16string, std::vector<std::uint16_t>>> verbReadings; // syllable ids
    {
        QFile measureFile(QString::fromLocal8Bit(argv[2])), verbFile(QString::fromLocal8Bit(argv[3]));
        for (QFile* file : {&measureFile, &verbFile}) {
            if (!file->open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "%s: cannot open %s: %s\n", argv[0], qPrintable(file->fileName()),
                             qPrintable(file->errorString()));
                return 1;
            }
        }
        const auto keyOf = [](const QByteArray& text) -> std::optional<std::u32string> {
            const QList<uint> characters = QString::fromUtf8(text).toUcs4();
            if (characters.isEmpty() || characters.size() > MaxPhraseLength) return std::nullopt;
            std::u32string key;
            for (const uint c : characters)
                key.push_back(SimplifiedCharacter(c));
            return key;
        };
        while (!measureFile.atEnd()) {
            const QByteArray line = measureFile.readLine().trimmed();
            if (line.isEmpty() || line.startsWith('#')) continue;
            const QList<QByteArray> fields = line.split('\t');
            const std::optional<std::u32string> noun = keyOf(fields.value(1));
            const std::optional<std::u32string> measure = keyOf(fields.value(3));
            if (fields.size() != 5 || !noun || !measure || measure->size() != 1) continue;
            const QString marked = markedOn(fields[4], measure->front());
            const int id = marked.isEmpty() ? -1 : syllables.idOf(marked);
            if (id < 0) continue;
            auto& listed = nounMeasures[utf16Of(*noun)];
            if (std::find(listed.begin(), listed.end(), std::pair(measure->front(), std::uint16_t(id))) ==
                listed.end())
                listed.emplace_back(measure->front(), std::uint16_t(id));
            if (pinyin::hasToneMark(marked)) measureReadings[measure->front()].insert(std::uint16_t(id));
            measureWords.insert(measure->front());
            everyMeasure[utf16Of(*noun)].insert(measure->front());
        }
        while (!verbFile.atEnd()) {
            const QByteArray line = verbFile.readLine().trimmed();
            if (line.isEmpty() || line.startsWith('#')) continue;
            const QList<QByteArray> fields = line.split('\t');
            const std::optional<std::u32string> verb = keyOf(fields[0]);
            if (!verb) continue;
            verbs.insert(utf16Of(*verb));
            const QList<QByteArray> codes = fields.value(1).split(' ');
            if (codes.size() != qsizetype(verb->size())) continue;
            std::vector<std::uint16_t> reading;
            for (qsizetype k = 0; k < codes.size(); ++k) {
                const QString marked = markedOn(codes[k], (*verb)[std::size_t(k)]);
                const int id = marked.isEmpty() ? -1 : syllables.idOf(marked);
                if (id < 0) break;
                reading.push_back(std::uint16_t(id));
            }
            if (reading.size() == verb->size()) verbReadings.emplace(utf16Of(*verb), std::move(reading));
        }
    }
    // The readings of single characters and the kinds of their glosses, by character.
    std::map<char32_t,
             std::vector<std::pair<std::uint16_t, std::array<std::uint8_t, mainlandwords::GlossKinds>>>>
        characterReadings;
    {
        QFile characterFile(QString::fromLocal8Bit(characterPath));
        if (!characterFile.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot open %s: %s\n", argv[0], characterPath,
                         qPrintable(characterFile.errorString()));
            return 1;
        }
        static constexpr std::array<const char*, mainlandwords::GlossKinds> KindNames{
            "v", "n", "q", "p", "c", "d", "u", "y", "nr", "x"};
        while (!characterFile.atEnd()) {
            const QByteArray line = characterFile.readLine().trimmed();
            if (line.isEmpty() || line.startsWith('#')) continue;
            const QList<QByteArray> fields = line.split('\t');
            const QList<uint> characters = QString::fromUtf8(fields.value(0)).toUcs4();
            const QList<QByteArray> kinds = fields.value(2).split(' ');
            if (fields.size() != 3 || characters.size() != 1 || kinds.size() % 2 != 0) continue;
            // A simplified form that the text's keys fold into another (乾 qián into 干) cannot be
            // told apart in a text: its readings would stand for the other.
            const char32_t c = characters[0];
            if (SimplifiedCharacter(c) != c) continue;
            const QString marked = markedOn(fields[1], c);
            const int id = marked.isEmpty() ? -1 : syllables.idOf(marked);
            if (id < 0) continue;
            std::array<std::uint8_t, mainlandwords::GlossKinds> counts{};
            for (qsizetype k = 0; k + 1 < kinds.size(); k += 2) {
                const auto kind = std::find(KindNames.begin(), KindNames.end(), kinds[k].toStdString());
                if (kind != KindNames.end())
                    counts[std::size_t(kind - KindNames.begin())] =
                        std::uint8_t(std::min(255u, kinds[k + 1].toUInt()));
            }
            auto& readings = characterReadings[c];
            const auto known = std::find_if(readings.begin(), readings.end(),
                                            [&](const auto& r) { return r.first == std::uint16_t(id); });
            if (known == readings.end()) {
                readings.emplace_back(std::uint16_t(id), counts);
            } else {
                for (int k = 0; k < mainlandwords::GlossKinds; ++k)
                    known->second[std::size_t(k)] =
                        std::uint8_t(std::min(255, known->second[std::size_t(k)] + counts[std::size_t(k)]));
            }
        }
    }

    inferMeasureReadings(characterReadings, everyMeasure, nounMeasures, measureReadings);
    // Only the measure words of several readings: the others read as they always do.
    for (auto& [noun, listed] : nounMeasures)
        std::erase_if(listed, [&](const auto& m) { return measureReadings[m.first].size() < 2; });
    std::erase_if(nounMeasures, [](const auto& entry) { return entry.second.empty(); });

    // Syllable ids in the order of their texts, so that the output does not depend on the lines' order.
    std::vector<std::uint16_t> order(syllables.texts.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = std::uint16_t(i);
    std::sort(order.begin(), order.end(),
              [&](std::uint16_t a, std::uint16_t b) { return syllables.texts[a] < syllables.texts[b]; });
    std::vector<std::uint16_t> newId(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        newId[order[i]] = std::uint16_t(i);

    // The words in key order.
    std::vector<const Word*> list;
    std::map<std::u32string, std::size_t> indexOf;
    for (const auto& [units, word] : words) {
        indexOf.emplace(word.key, list.size());
        list.push_back(&word);
    }
    // For each word of two or more readings, how many longer words hold it read each way, and how
    // many of them end with it.
    std::map<std::size_t, std::vector<std::uint8_t>> support, atEnd;
    std::map<std::size_t, double> longerWeight; // the longer words' weight beside each word, together
    for (std::size_t w = 0; w < list.size(); ++w)
        if (list[w]->readings.size() > 1)
            for (auto* counts : {&support, &atEnd})
                (*counts)[w].assign(list[w]->readings.size(), 0);
    const auto countOne = [](std::uint8_t& count) { count = std::uint8_t(std::min(255, count + 1)); };
    for (std::size_t w = 0; w < list.size(); ++w) {
        const Word& longer = *list[w];
        // A word keyed by its traditional characters is its simplified twin again.
        if (traditionalKeys.count(utf16Of(longer.key))) continue;
        const std::size_t n = longer.key.size();
        std::set<std::pair<std::size_t, std::size_t>> held,
            ends; // (word, reading) this word holds, ends with
        for (std::size_t from = 0; from + 2 <= n; ++from) {
            for (std::size_t size = 2; from + size <= n && size < n; ++size) {
                const auto inner = indexOf.find(longer.key.substr(from, size));
                if (inner == indexOf.end() || list[inner->second]->readings.size() < 2) continue;
                const std::vector<Reading>& theirs = list[inner->second]->readings;
                for (const Reading& reading : longer.readings)
                    for (std::size_t r = 0; r < theirs.size(); ++r)
                        if (std::equal(theirs[r].syllables.begin(), theirs[r].syllables.end(),
                                       reading.syllables.begin() + std::ptrdiff_t(from))) {
                            held.emplace(inner->second, r);
                            if (from + size == n) ends.emplace(inner->second, r);
                        }
            }
        }
        for (const auto& [inner, r] : held)
            countOne(support[inner][r]);
        for (const auto& [inner, r] : ends)
            countOne(atEnd[inner][r]);
        // The weight of this word beside each word it holds, once a word.
        std::set<std::size_t> holds;
        for (const auto& [inner, r] : held)
            holds.insert(inner);
        for (const std::size_t inner : holds)
            longerWeight[inner] += mainlandwords::weightOf(tableCostOf(longer.key));
    }
    // Where the longer words do not tell how a word reads, none of them counts.
    for (auto& [w, counts] : support) {
        if (mainlandwords::longerWordsTell(longerWeight[w], tableCostOf(list[w]->key))) continue;
        std::fill(counts.begin(), counts.end(), 0);
        std::fill(atEnd[w].begin(), atEnd[w].end(), 0);
    }

    OutputFile output(argv[0], outputPath);
    if (!output) return 1;
    FILE* const out = output.get();
    std::fprintf(out, "// Generated by makemainlandwords from CC-CEDICT's readings of words. Do not edit.\n"
                      "#include \"pinyin/mainlandtable.h\"\n\n"
                      "#include <iterator>\n\n"
                      "namespace mainlandwords {\nnamespace {\n\n");
    std::vector<std::u16string_view> keys;
    for (const auto& [units, word] : words)
        keys.emplace_back(units);
    writeSortedKeys(out, keys);

    std::vector<std::uint32_t> syllableBase{0};
    std::vector<std::uint16_t> syllableIds;
    std::vector<std::uint32_t> choiceWords, choiceStarts{0}, spellingBase;
    std::vector<std::uint8_t> supportAll, endAll, verbAll;
    std::vector<char32_t> spellings;
    for (std::size_t w = 0; w < list.size(); ++w) {
        const Word& word = *list[w];
        for (const Reading& reading : word.readings)
            for (const std::uint16_t id : reading.syllables)
                syllableIds.push_back(newId[id]);
        syllableBase.push_back(std::uint32_t(syllableIds.size()));
        if (word.readings.size() < 2) continue;
        choiceWords.push_back(std::uint32_t(w));
        supportAll.insert(supportAll.end(), support[w].begin(), support[w].end());
        endAll.insert(endAll.end(), atEnd[w].begin(), atEnd[w].end());
        for (const Reading& reading : word.readings)
            verbAll.push_back(verbReadings.count({utf16Of(word.key), reading.syllables}) ? 1 : 0);
        choiceStarts.push_back(std::uint32_t(supportAll.size()));
        const bool apart = std::any_of(word.readings.begin(), word.readings.end(), [&](const Reading& r) {
            return r.spelling != word.readings.front().spelling;
        });
        spellingBase.push_back(apart ? std::uint32_t(spellings.size()) : mainlandwords::NoSpelling);
        if (apart)
            for (const Reading& reading : word.readings)
                spellings.insert(spellings.end(), reading.spelling.begin(), reading.spelling.end());
    }
    std::vector<std::uint8_t> tags, taggedCosts;
    for (const auto& [units, word] : words) {
        const auto found = tagged.words.find(units);
        tags.push_back(
            std::uint8_t(found == tagged.words.end() ? pinyin::PartOfSpeech::Unknown : found->second.tag));
        taggedCosts.push_back(std::uint8_t(tagged.costOf(units)));
    }
    writeNumbers(out, "const std::uint8_t Tags[]", tags);
    writeNumbers(out, "const std::uint8_t TaggedCosts[]", taggedCosts);
    // The words that libpinyin reads, as often as it reads them any way, with letters none of the
    // word's readings has (穿着 chuan'zhe, 都会 dou'hui): its corpus counts them as phrases of other
    // words too.
    std::vector<std::uint8_t> phrasesToo;
    for (const auto& [units, word] : words) {
        bool phrase = false;
        const auto found = tableLetters.find(units);
        if (found != tableLetters.end()) {
            for (const QByteArray& letters : found->second) {
                bool matches = false;
                for (const Reading& reading : word.readings) {
                    QByteArray own;
                    for (const std::uint16_t id : reading.syllables)
                        own += (own.isEmpty() ? "" : "'") +
                               pinyin::toneless(syllables.texts[id]).replace(u'ü', u'v').toLatin1();
                    matches = matches || own == letters;
                }
                phrase = phrase || !matches;
            }
        }
        phrasesToo.push_back(phrase ? 1 : 0);
    }
    writeNumbers(out, "const std::uint8_t PhrasesToo[]", phrasesToo);
    std::vector<std::uint32_t> traditionalWords;
    for (const std::u16string& units : traditionalKeys)
        traditionalWords.push_back(std::uint32_t(indexOf.at(words.at(units).key)));
    writeNumbers(out, "const std::uint32_t TraditionalWords[]", traditionalWords);
    writeNumbers(out, "const std::uint32_t SyllableBase[]", syllableBase);
    writeNumbers(out, "const std::uint16_t SyllableIds[]", syllableIds);
    writeNumbers(out, "const std::uint32_t ChoiceWords[]", choiceWords);
    writeNumbers(out, "const std::uint32_t ChoiceStarts[]", choiceStarts);
    writeNumbers(out, "const std::uint8_t Support[]", supportAll);
    writeNumbers(out, "const std::uint8_t AtEnd[]", endAll);
    writeNumbers(out, "const std::uint8_t VerbReadings[]", verbAll);
    writeNumbers(out, "const std::uint32_t SpellingBase[]", spellingBase);
    writeNumbers(out, "const char32_t Spellings[]", spellings);
    // The nouns' measure words.
    std::vector<std::uint32_t> measureBase{0};
    std::vector<char32_t> measureCharacters;
    std::vector<std::uint16_t> measureSyllables;
    std::vector<std::u16string_view> nounKeys;
    for (const auto& [key, listed] : nounMeasures) {
        nounKeys.emplace_back(key);
        for (const auto& [measure, syllable] : listed) {
            measureCharacters.push_back(measure);
            measureSyllables.push_back(newId[syllable]);
        }
        measureBase.push_back(std::uint32_t(measureCharacters.size()));
    }
    writeSortedKeys(out, nounKeys, "Noun");
    writeNumbers(out, "const std::uint32_t MeasureBase[]", measureBase);
    writeNumbers(out, "const char32_t MeasureCharacters[]", measureCharacters);
    writeNumbers(out, "const std::uint16_t MeasureSyllables[]", measureSyllables);
    writeNumbers(out, "const char32_t MeasureWords[]",
                 std::vector<char32_t>(measureWords.begin(), measureWords.end()));
    std::set<char32_t> severalReadings;
    for (const auto& [measure, readings] : measureReadings)
        if (readings.size() > 1) severalReadings.insert(measure);
    writeNumbers(out, "const char32_t SeveralReadings[]",
                 std::vector<char32_t>(severalReadings.begin(), severalReadings.end()));
    std::vector<char32_t> oneReading;
    std::vector<std::uint16_t> oneSyllable;
    for (const auto& [measure, readings] : measureReadings) {
        if (readings.size() != 1) continue;
        oneReading.push_back(measure);
        oneSyllable.push_back(newId[*readings.begin()]);
    }
    writeNumbers(out, "const char32_t OneReading[]", oneReading);
    writeNumbers(out, "const std::uint16_t OneSyllable[]", oneSyllable);
    writeSortedKeys(out, std::vector<std::u16string_view>(verbs.begin(), verbs.end()), "Verb");
    std::vector<char32_t> readingCharacters;
    std::vector<std::uint32_t> readingBase{0};
    std::vector<std::uint16_t> readingSyllables;
    std::vector<std::uint8_t> readingKinds;
    for (const auto& [c, readings] : characterReadings) {
        readingCharacters.push_back(c);
        for (const auto& [syllable, kinds] : readings) {
            readingSyllables.push_back(newId[syllable]);
            readingKinds.insert(readingKinds.end(), kinds.begin(), kinds.end());
        }
        readingBase.push_back(std::uint32_t(readingSyllables.size()));
    }
    // How many words read each character each way: a word once for each syllable that any of its
    // readings gives the character, its traditional twin not again.
    std::map<char32_t, std::map<std::uint16_t, std::uint32_t>> inWords;
    for (const auto& [units, word] : words) {
        if (traditionalKeys.count(units)) continue;
        std::set<std::pair<char32_t, std::uint16_t>> read;
        for (const Reading& reading : word.readings)
            for (std::size_t k = 0; k < word.key.size(); ++k)
                read.emplace(word.key[k], newId[reading.syllables[k]]);
        for (const auto& [c, syllable] : read)
            ++inWords[c][syllable];
    }
    std::vector<char32_t> inWordsCharacters;
    std::vector<std::uint32_t> inWordsBase{0};
    std::vector<std::uint16_t> inWordsSyllables, inWordsCounts;
    for (const auto& [c, counts] : inWords) {
        inWordsCharacters.push_back(c);
        for (const auto& [syllable, count] : counts) {
            inWordsSyllables.push_back(syllable);
            inWordsCounts.push_back(std::uint16_t(std::min<std::uint32_t>(count, 0xFFFF)));
        }
        inWordsBase.push_back(std::uint32_t(inWordsSyllables.size()));
    }
    writeNumbers(out, "const char32_t InWordsCharacters[]", inWordsCharacters);
    writeNumbers(out, "const std::uint32_t InWordsBase[]", inWordsBase);
    writeNumbers(out, "const std::uint16_t InWordsSyllables[]", inWordsSyllables);
    writeNumbers(out, "const std::uint16_t InWordsCounts[]", inWordsCounts);
    // The readings that the words the tagged dictionary tags as foreign names written by their
    // sounds (nrt) and as places (ns) give their characters, and the characters most of those
    // names are written with.
    const NameReadings transliterations =
        nameReadings(words, traditionalKeys, tagged, "nrt", characterReadings, newId);
    const NameReadings places = nameReadings(words, traditionalKeys, tagged, "ns", characterReadings, newId);
    writeNumbers(out, "const char32_t TransliterationCharacters[]", transliterations.frequent);
    writeNumbers(out, "const char32_t TransliterationReadingCharacters[]", transliterations.characters);
    writeNumbers(out, "const std::uint16_t TransliterationSyllables[]", transliterations.syllables);
    writeNumbers(out, "const char32_t PlaceReadingCharacters[]", places.characters);
    writeNumbers(out, "const std::uint16_t PlaceSyllables[]", places.syllables);
    writeNumbers(out, "const char32_t ReadingCharacters[]", readingCharacters);
    writeNumbers(out, "const std::uint32_t ReadingBase[]", readingBase);
    writeNumbers(out, "const std::uint16_t ReadingSyllables[]", readingSyllables);
    writeNumbers(out, "const std::uint8_t ReadingKinds[]", readingKinds);
    std::fprintf(out, "const char16_t* const SyllableTexts[] = {");
    for (std::size_t i = 0; i < order.size(); ++i) {
        const QString& text = syllables.texts[order[i]];
        const std::u16string units(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
        std::fprintf(out, "%su\"%s\",", i % 12 ? "" : "\n    ", literalOf(units).c_str());
    }
    std::fprintf(
        out,
        "\n};\n\n} // namespace\n\n"
        "const Table& table() {\n"
        "    static const Table words{{Keys, Starts, std::size(Starts) - 1}, SyllableBase, SyllableIds, "
        "ChoiceWords, %zu, ChoiceStarts, Support, AtEnd, VerbReadings, SpellingBase, Spellings, Tags, "
        "TaggedCosts, PhrasesToo, {TraditionalWords, %zu}};\n"
        "    return words;\n}\n"
        "const Measures& measures() {\n"
        "    static const Measures words{{NounKeys, NounStarts, %zu}, "
        "MeasureBase, "
        "MeasureCharacters, MeasureSyllables, SeveralReadings, {OneReading, %zu}, OneSyllable};\n"
        "    return words;\n}\n"
        "std::span<const char32_t> measureWords() {\n"
        "    return MeasureWords;\n}\n"
        "const CharacterReadings& characterReadings() {\n"
        "    static const CharacterReadings readings{{ReadingCharacters, %zu}, ReadingBase, "
        "ReadingSyllables, "
        "ReadingKinds};\n"
        "    return readings;\n}\n"
        "const ReadingsInWords& readingsInWords() {\n"
        "    static const ReadingsInWords readings{{InWordsCharacters, %zu}, InWordsBase, InWordsSyllables, "
        "InWordsCounts};\n"
        "    return readings;\n}\n"
        "const NameReadings& transliterationReadings() {\n"
        "    static const NameReadings readings{TransliterationReadingCharacters, "
        "TransliterationSyllables};\n"
        "    return readings;\n}\n"
        "std::span<const char32_t> transliterationCharacters() {\n"
        "    return TransliterationCharacters;\n}\n"
        "const NameReadings& placeReadings() {\n"
        "    static const NameReadings readings{PlaceReadingCharacters, PlaceSyllables};\n"
        "    return readings;\n}\n"
        "const pinyin::SortedKeys& verbs() {\n"
        "    static const pinyin::SortedKeys words{VerbKeys, VerbStarts, std::size(VerbStarts) - 1};\n"
        "    return words;\n}\n"
        "QStringView syllable(std::uint16_t id) {\n"
        "    return id < std::size(SyllableTexts) ? QStringView(SyllableTexts[id]) : QStringView();\n}\n"
        "std::size_t syllableCount() {\n    return std::size(SyllableTexts);\n}\n\n"
        "} // namespace mainlandwords\n",
        choiceWords.size(), traditionalWords.size(), nounMeasures.size(), oneReading.size(),
        readingCharacters.size(), inWordsCharacters.size());
    if (!output.finish()) return 1;
    std::printf(
        "Mainland words: %zu words of %zu lines (%zu left out), %zu of several readings, %zu syllables; "
        "%zu nouns' measure words; %zu verbs; %zu words keyed by their traditional characters too; "
        "%zu readings of transliterations, %zu of places\n",
        list.size(), lines, skipped, choiceWords.size(), order.size(), nounMeasures.size(), verbs.size(),
        traditionalKeys.size(), transliterations.characters.size(), places.characters.size());
    return 0;
}
