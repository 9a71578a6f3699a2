// Build-time tool: reads the mainland dictionary's readings of words (data/pinyin/cc-cedict-words.txt,
// lines "traditional TAB simplified TAB syllables", made from CC-CEDICT by scripts/convert-cc-cedict)
// and writes a C++ source with them (mainlandtable.h), so that the program opens nothing at run time.
// Usage: makemainlandwords <cc-cedict-words.txt> <output.cpp>
//
// A line counts when its two texts and its syllables are as many, two to MaxPhraseLength, and each
// syllable is letters and a tone digit. Its key is the simplified text mapped to simplified script
// character by character (SimplifiedCharacter, over the installed OpenCC tables), as the reader
// keys a text. Each syllable is written in tone marks; a neutral tone keeps none, the erhua r is
// written er, and 一 and 不 take their citation tones where the dictionary writes a changed tone
// (不 bú before a fourth tone): a file name carries no tone sandhi. A reading that a word already
// has with the same traditional characters is not repeated.

#include "pinyin/generate/literal.h"
#include "pinyin/syllable.h"
#include "pinyin/wordlength.h"
#include "platform/chinesescript.h"

#include <QFile>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <map>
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

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <cc-cedict-words.txt> <output.cpp>\n", argv[0]);
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot open %s: %s\n", argv[0], argv[1], qPrintable(input.errorString()));
        return 1;
    }
    Syllables syllables;
    std::map<std::u16string, Word> words; // by the key's UTF-16 units, as the table sorts them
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
        Word& word = words[utf16Of(candidate.key)];
        word.key = candidate.key;
        const bool known = std::any_of(word.readings.begin(), word.readings.end(), [&](const Reading& r) {
            return r.syllables == reading.syllables && r.spelling == reading.spelling;
        });
        if (!known) word.readings.push_back(std::move(reading));
    }
    if (words.empty()) {
        std::fprintf(stderr, "%s: %s holds no word\n", argv[0], argv[1]);
        return 1;
    }

    // Syllable ids in the order of their texts, so that the output does not depend on the lines' order.
    std::vector<std::uint16_t> order(syllables.texts.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = std::uint16_t(i);
    std::sort(order.begin(), order.end(),
              [&](std::uint16_t a, std::uint16_t b) { return syllables.texts[a] < syllables.texts[b]; });
    std::vector<std::uint16_t> newId(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        newId[order[i]] = std::uint16_t(i);

    // The words in key order; the syllables each character of them is read with.
    std::vector<const Word*> list;
    std::map<std::u32string, std::size_t> indexOf;
    std::map<char32_t, std::set<std::uint16_t>> readingsOf;
    for (const auto& [units, word] : words) {
        indexOf.emplace(word.key, list.size());
        list.push_back(&word);
        for (const Reading& reading : word.readings)
            for (std::size_t k = 0; k < word.key.size(); ++k)
                readingsOf[word.key[k]].insert(reading.syllables[k]);
    }
    // The evaluation words: every tenth polyphonic word.
    std::vector<bool> heldOut(list.size(), false);
    std::size_t polyphonic = 0;
    for (std::size_t w = 0; w < list.size(); ++w) {
        const std::u32string& key = list[w]->key;
        if (std::none_of(key.begin(), key.end(), [&](char32_t c) { return readingsOf[c].size() > 1; }))
            continue;
        heldOut[w] = polyphonic++ % 10 == 0;
    }
    // For each word of two or more readings, how many longer words hold it read each way, and how
    // many of them end with it; each also without the evaluation words.
    std::map<std::size_t, std::vector<std::uint8_t>> support, supportSeen, atEnd, atEndSeen;
    for (std::size_t w = 0; w < list.size(); ++w)
        if (list[w]->readings.size() > 1)
            for (auto* counts : {&support, &supportSeen, &atEnd, &atEndSeen})
                (*counts)[w].assign(list[w]->readings.size(), 0);
    const auto countOne = [](std::uint8_t& count) { count = std::uint8_t(std::min(255, count + 1)); };
    for (std::size_t w = 0; w < list.size(); ++w) {
        const Word& longer = *list[w];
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
        for (const auto& [inner, r] : held) {
            countOne(support[inner][r]);
            if (!heldOut[w]) countOne(supportSeen[inner][r]);
        }
        for (const auto& [inner, r] : ends) {
            countOne(atEnd[inner][r]);
            if (!heldOut[w]) countOne(atEndSeen[inner][r]);
        }
    }

    OutputFile output(argv[0], argv[2]);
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

    std::vector<std::uint32_t> syllableBase{0}, heldBits((list.size() + 31) / 32, 0);
    std::vector<std::uint16_t> syllableIds;
    std::vector<std::uint32_t> choiceWords, choiceStarts{0}, spellingBase;
    std::vector<std::uint8_t> supportAll, supportUnseen, endAll, endUnseen;
    std::vector<char32_t> spellings;
    for (std::size_t w = 0; w < list.size(); ++w) {
        const Word& word = *list[w];
        for (const Reading& reading : word.readings)
            for (const std::uint16_t id : reading.syllables)
                syllableIds.push_back(newId[id]);
        syllableBase.push_back(std::uint32_t(syllableIds.size()));
        if (heldOut[w]) heldBits[w / 32] |= std::uint32_t(1) << (w % 32);
        if (word.readings.size() < 2) continue;
        choiceWords.push_back(std::uint32_t(w));
        supportAll.insert(supportAll.end(), support[w].begin(), support[w].end());
        supportUnseen.insert(supportUnseen.end(), supportSeen[w].begin(), supportSeen[w].end());
        endAll.insert(endAll.end(), atEnd[w].begin(), atEnd[w].end());
        endUnseen.insert(endUnseen.end(), atEndSeen[w].begin(), atEndSeen[w].end());
        choiceStarts.push_back(std::uint32_t(supportAll.size()));
        const bool apart = std::any_of(word.readings.begin(), word.readings.end(), [&](const Reading& r) {
            return r.spelling != word.readings.front().spelling;
        });
        spellingBase.push_back(apart ? std::uint32_t(spellings.size()) : 0xFFFFFFFF);
        if (apart)
            for (const Reading& reading : word.readings)
                spellings.insert(spellings.end(), reading.spelling.begin(), reading.spelling.end());
    }
    writeNumbers(out, "const std::uint32_t SyllableBase[]", syllableBase);
    writeNumbers(out, "const std::uint16_t SyllableIds[]", syllableIds);
    writeNumbers(out, "const std::uint32_t HeldOut[]", heldBits);
    writeNumbers(out, "const std::uint32_t ChoiceWords[]", choiceWords);
    writeNumbers(out, "const std::uint32_t ChoiceStarts[]", choiceStarts);
    writeNumbers(out, "const std::uint8_t Support[]", supportAll);
    writeNumbers(out, "const std::uint8_t SupportSeen[]", supportUnseen);
    writeNumbers(out, "const std::uint8_t AtEnd[]", endAll);
    writeNumbers(out, "const std::uint8_t AtEndSeen[]", endUnseen);
    writeNumbers(out, "const std::uint32_t SpellingBase[]", spellingBase);
    writeNumbers(out, "const char32_t Spellings[]", spellings);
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
        "HeldOut, ChoiceWords, %zu, ChoiceStarts, Support, SupportSeen, AtEnd, AtEndSeen, SpellingBase, "
        "Spellings};\n"
        "    return words;\n}\n"
        "QStringView syllable(std::uint16_t id) {\n"
        "    return id < std::size(SyllableTexts) ? QStringView(SyllableTexts[id]) : QStringView();\n}\n"
        "std::size_t syllableCount() {\n    return std::size(SyllableTexts);\n}\n\n"
        "} // namespace mainlandwords\n",
        choiceWords.size());
    if (!output.finish()) return 1;
    std::printf(
        "Mainland words: %zu words of %zu lines (%zu left out), %zu of several readings, %zu evaluation "
        "words, %zu syllables\n",
        list.size(), lines, skipped, choiceWords.size(),
        std::size_t(std::count(heldOut.begin(), heldOut.end(), true)), order.size());
    return 0;
}
