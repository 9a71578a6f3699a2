// Build-time tool: reads libpinyin's word list through libpinyin and writes a C++ source with its
// words of two or more characters, so that the program opens nothing of libpinyin at run time.
// Usage: makepinyinwords <libpinyin data folder> <user folder> <tagged dictionary> <output.cpp>
//                        <costs.tsv>
//
// The phrases are read from every phrase library in the order libpinyin's own lookups use (the
// GBK table, which holds single characters only, is left out). A phrase counts when it has 2 to
// MaxPhraseLength characters, is valid UTF-8 and one of its pronunciations (which follow each
// other) has one syllable of 1 to 8 letters per character. Its letters are those of its most
// frequent such pronunciation, the first of equals: libpinyin lists a word's pronunciations in no
// order of preference (长相 chang'xiang before zhang'xiang, both counted 100 times), so that the
// others it counts as often are kept as well. Each phrase is keyed by its characters mapped to
// simplified script one by one (SimplifiedCharacter, over the installed OpenCC tables); where two
// phrases share a key the first one's letters come first and the other's follow as another
// pronunciation (颠倒干坤 gan and 颠倒乾坤 qian). The output holds the keys sorted by their UTF-16
// units, back to back, where each begins, beside every UTF-16 unit of a key the letters of its
// character's syllable (the second unit of a surrogate pair repeats them) as a number; the words
// with other pronunciations as frequent, and those pronunciations' letters, one number a
// character; and the letters by number.
//
// It also writes what the reader segments a text by: how often libpinyin's language model counts
// each word and each single character (the unigram frequency of every phrase of every loaded
// library, summed over the phrases that share a key), as a cost: ten times the natural logarithm
// of how many times rarer the word is than all phrases together, at most MaxCost (pinyinwords.h); a
// word libpinyin never counted (each of its phrases has libpinyin's floor frequency 1) MaxCost. A
// single character counted 0 times is taken as counted half a time.
//
// The words' costs are written a second time as text (costs.tsv), with the letters of their
// pronunciations, for makemainlandwords.
//
// And the part of speech that the tagged dictionary (taggedwords.h) gives each word and each single
// character, keyed alike (pinyin/partofspeech.h; Unknown where it lacks the word), and the cost its
// counts give them (TaggedWords::costOf); and the tagged dictionary's names of people of three
// characters that libpinyin's words lack, keyed alike.

#include "pinyin/generate/literal.h"
#include "pinyin/generate/taggedwords.h"
#include "pinyin/pinyinwords.h"
#include "pinyin/wordlength.h"
#include "platform/chinesescript.h"
#include "platform/textcodec.h"

#include <QChar>

#include <pinyin.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace {

// The code points whose costs the output holds in one array: Extension A to the end of the
// unified ideographs of the Basic Multilingual Plane.
constexpr char32_t DenseStart = 0x3400, DenseEnd = 0xA000;

struct Word {
    std::u16string key;
    std::vector<unsigned> letters;             // one per UTF-16 unit of key
    std::vector<std::vector<unsigned>> others; // the other pronunciations as frequent, one per character
};

// The code points of valid UTF-8; false for anything else.
bool decodeUtf8(const std::string& bytes, std::u32string& out) {
    out.clear();
    const QByteArrayView utf8(bytes.data(), qsizetype(bytes.size()));
    if (!TextCodec::isValidUtf8(utf8)) return false;
    for (qsizetype i = 0; i < utf8.size();)
        out.push_back(TextCodec::nextUtf8CodePoint(utf8, i));
    return true;
}

bool isAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::vector<std::string> splitSyllables(const std::string& pinyin) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t quote = pinyin.find('\'', start);
        out.push_back(pinyin.substr(start, quote == std::string::npos ? std::string::npos : quote - start));
        if (quote == std::string::npos) return out;
        start = quote + 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr,
                     "usage: %s <libpinyin data folder> <user folder> <tagged dictionary> <output.cpp> "
                     "<costs.tsv>\n",
                     argv[0]);
        return 2;
    }
    bool taggedRead = false;
    const TaggedWords tagged = readTaggedWords(argv[0], argv[3], taggedRead);
    if (!taggedRead) return 1;
    const auto tagOf = [&tagged](const std::u16string& key) {
        const auto found = tagged.words.find(key);
        return unsigned(found == tagged.words.end() ? pinyin::PartOfSpeech::Unknown : found->second.tag);
    };
    pinyin_context_t* context = pinyin_init(argv[1], argv[2]);
    if (!context) {
        std::fprintf(stderr, "%s: libpinyin cannot open %s\n", argv[0], argv[1]);
        return 1;
    }

    std::vector<std::string> letterTexts;
    std::map<std::string, unsigned> letterIds;
    std::map<std::u16string, std::size_t> byKey;
    std::vector<Word> words;
    // The pronunciations of one phrase, which follow each other: each phrase is taken when the
    // next one begins.
    std::string text;
    std::vector<std::pair<std::vector<std::string>, gint>> pronunciations;
    const auto takePhrase = [&] {
        std::u32string characters;
        const std::size_t length =
            std::size_t(TextCodec::utf8CharacterCount(QByteArrayView(text.data(), qsizetype(text.size()))));
        if (length < 2 || length > std::size_t(MaxPhraseLength) || !decodeUtf8(text, characters) ||
            characters.size() != length)
            return;
        // The pronunciations of one syllable a character, the most frequent first (the first of
        // equals), then the others as frequent.
        std::vector<std::pair<std::vector<std::string>, gint>> valid;
        for (const auto& [syllables, count] : pronunciations)
            if (syllables.size() == length &&
                std::none_of(syllables.begin(), syllables.end(),
                             [](const std::string& s) { return s.empty() || s.size() > 8 || !isAscii(s); }))
                valid.emplace_back(syllables, count);
        if (valid.empty()) return;
        std::stable_sort(valid.begin(), valid.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        const auto idOf = [&](const std::string& syllable) {
            const auto [it, added] = letterIds.emplace(syllable, unsigned(letterTexts.size()));
            if (added) letterTexts.push_back(syllable);
            return it->second;
        };
        Word word;
        for (std::size_t k = 0; k < length; ++k) {
            const unsigned letters = idOf(valid.front().first[k]);
            const char32_t simplified = SimplifiedCharacter(characters[k]);
            // Both units of a surrogate pair carry the character's letters.
            for (const char16_t unit : QChar::fromUcs4(simplified)) {
                word.key += unit;
                word.letters.push_back(letters);
            }
        }
        for (std::size_t p = 1; p < valid.size() && valid[p].second == valid.front().second; ++p) {
            if (valid[p].first == valid.front().first) continue;
            std::vector<unsigned> others;
            for (const std::string& syllable : valid[p].first)
                others.push_back(idOf(syllable));
            word.others.push_back(std::move(others));
        }
        const auto [known, added] = byKey.emplace(word.key, words.size());
        if (added) {
            words.push_back(std::move(word));
            return;
        }
        // Another spelling of the same key (颠倒干坤 and 颠倒乾坤): its letters are the word's as well.
        Word& first = words[known->second];
        std::vector<unsigned> letters;
        for (std::size_t u = 0; u < word.letters.size(); ++u)
            if (!QChar::isLowSurrogate(word.key[u])) letters.push_back(word.letters[u]);
        std::vector<unsigned> firstLetters;
        for (std::size_t u = 0; u < first.letters.size(); ++u)
            if (!QChar::isLowSurrogate(first.key[u])) firstLetters.push_back(first.letters[u]);
        if (letters != firstLetters &&
            std::find(first.others.begin(), first.others.end(), letters) == first.others.end())
            first.others.push_back(std::move(letters));
    };
    for (guint library = 0; library < PHRASE_INDEX_LIBRARY_COUNT; ++library) {
        if (library == GBK_DICTIONARY) continue;
        export_iterator_t* iterator = pinyin_begin_get_phrases(context, library);
        if (!iterator) continue;
        while (pinyin_iterator_has_next_phrase(iterator)) {
            gchar* phrase = nullptr;
            gchar* pinyin = nullptr;
            gint count = 0;
            if (!pinyin_iterator_get_next_phrase(iterator, &phrase, &pinyin, &count)) break;
            const std::string next = phrase ? phrase : "";
            const std::string reading = pinyin ? pinyin : "";
            g_free(phrase);
            g_free(pinyin);
            if (next != text) {
                takePhrase();
                text = next;
                pronunciations.clear();
            }
            pronunciations.emplace_back(splitSyllables(reading), count);
        }
        takePhrase();
        text.clear();
        pronunciations.clear();
        pinyin_end_get_phrases(iterator);
    }
    // The unigram frequency of every phrase, by key. libpinyin numbers a library's phrases from 1
    // up (the library in the token's top byte), without gaps; a few missing numbers in a row are
    // tolerated before a library counts as read.
    std::map<std::u16string, double> frequencies;
    std::map<std::u16string, unsigned> phrasesOf; // how many phrases share each key
    double allPhrases = 0;
    if (pinyin_instance_t* instance = pinyin_alloc_instance(context)) {
        for (guint library = 0; library < PHRASE_INDEX_LIBRARY_COUNT; ++library) {
            for (guint index = 1, missing = 0; index < (1u << 24) && missing < 1024; ++index) {
                const phrase_token_t token = phrase_token_t(library << 24 | index);
                guint length = 0;
                gchar* phrase = nullptr;
                if (!pinyin_token_get_phrase(instance, token, &length, &phrase)) {
                    ++missing;
                    continue;
                }
                missing = 0;
                guint frequency = 0;
                pinyin_token_get_unigram_frequency(instance, token, &frequency);
                std::u32string characters;
                if (phrase && decodeUtf8(phrase, characters) && !characters.empty()) {
                    std::u16string key;
                    for (const char32_t c : characters)
                        for (const char16_t unit : QChar::fromUcs4(SimplifiedCharacter(c)))
                            key += unit;
                    frequencies[key] += frequency;
                    ++phrasesOf[key];
                    allPhrases += frequency;
                }
                g_free(phrase);
            }
        }
        pinyin_free_instance(instance);
    }
    pinyin_fini(context);
    if (allPhrases <= 0) {
        std::fprintf(stderr, "%s: libpinyin gave no frequencies\n", argv[0]);
        return 1;
    }
    const auto costOf = [&](const std::u16string& key) {
        const auto found = frequencies.find(key);
        const double frequency = std::max(found == frequencies.end() ? 0.0 : found->second, 0.5);
        return unsigned(
            std::clamp(std::lround(10.0 * std::log(allPhrases / frequency)), 0L, long(pinyinwords::MaxCost)));
    };
    if (words.empty()) {
        std::fprintf(stderr, "%s: libpinyin gave no words\n", argv[0]);
        return 1;
    }

    // Letters in alphabetical order, so that the output does not depend on the phrases' order.
    std::vector<unsigned> letterOrder(letterTexts.size());
    std::iota(letterOrder.begin(), letterOrder.end(), 0u);
    std::sort(letterOrder.begin(), letterOrder.end(),
              [&](unsigned a, unsigned b) { return letterTexts[a] < letterTexts[b]; });
    std::vector<unsigned> newId(letterTexts.size());
    for (unsigned i = 0; i < letterOrder.size(); ++i)
        newId[letterOrder[i]] = i;

    // The letters' numbers are stored in 16 bits.
    if (letterTexts.size() > 0xFFFF) {
        std::fprintf(stderr, "%s: %zu different syllables do not fit the table's 16-bit numbers\n", argv[0],
                     letterTexts.size());
        return 1;
    }

    OutputFile output(argv[0], argv[4]);
    if (!output) return 1;
    FILE* const out = output.get();
    std::fprintf(out, "// Generated by makepinyinwords from libpinyin's word list. Do not edit.\n"
                      "#include \"pinyin/pinyinwords.h\"\n\n"
                      "#include <algorithm>\n#include <iterator>\n\n"
                      "namespace pinyinwords {\nnamespace {\n\n");
    std::vector<std::u16string_view> keys;
    for (const auto& [key, index] : byKey)
        keys.emplace_back(key);
    writeSortedKeys(out, keys);
    std::fprintf(out, "const std::uint16_t Letters[] = {");
    std::size_t item = 0;
    for (const auto& [key, index] : byKey)
        for (const unsigned letter : words[index].letters)
            std::fprintf(out, "%s%u,", item++ % 24 ? "" : "\n    ", newId[letter]);
    std::fprintf(out, "\n};\n\n");
    // The words with other pronunciations as frequent, their letters one per character.
    std::vector<unsigned> otherWords, otherStarts{0}, otherLetters;
    std::size_t position = 0;
    for (const auto& [key, index] : byKey) {
        if (!words[index].others.empty()) {
            otherWords.push_back(unsigned(position));
            for (const std::vector<unsigned>& other : words[index].others)
                for (const unsigned letter : other)
                    otherLetters.push_back(newId[letter]);
            otherStarts.push_back(unsigned(otherLetters.size()));
        }
        ++position;
    }
    // A word libpinyin never counted costs MaxCost: the reader takes it as a word it lacks.
    // libpinyin gives such a phrase the frequency 1 (the phrases it counted have 3 or more).
    std::vector<unsigned> costs;
    for (const auto& [key, index] : byKey) {
        const auto found = frequencies.find(key);
        const bool counted = found != frequencies.end() && found->second > double(phrasesOf[key]);
        costs.push_back(counted ? costOf(key) : pinyinwords::MaxCost);
    }
    writeNumbers(out, "const std::uint8_t Costs[]", costs);
    // The words' costs also as text, "key TAB cost TAB letters …" a line in the table's order (each
    // pronunciation kept, its syllables' letters apart by "'"), for the generator of the mainland
    // dictionary's table, which weighs the longer words that hold a word by them and tells the words
    // that libpinyin reads otherwise than the dictionary.
    {
        OutputFile costFile(argv[0], argv[5]);
        if (!costFile) return 1;
        std::size_t w = 0;
        for (const auto& [key, index] : byKey) {
            const Word& word = words[index];
            std::string line =
                QString::fromStdU16String(key).toUtf8().toStdString() + "\t" + std::to_string(costs[w++]);
            std::vector<unsigned> first;
            for (std::size_t u = 0; u < word.letters.size(); ++u)
                if (!QChar::isLowSurrogate(key[u])) first.push_back(word.letters[u]);
            for (const std::vector<unsigned>* pronunciation : {&first}) {
                line += "\t";
                for (std::size_t k = 0; k < pronunciation->size(); ++k)
                    line += (k ? "'" : "") + letterTexts[(*pronunciation)[k]];
            }
            for (const std::vector<unsigned>& other : word.others) {
                line += "\t";
                for (std::size_t k = 0; k < other.size(); ++k)
                    line += (k ? "'" : "") + letterTexts[other[k]];
            }
            std::fprintf(costFile.get(), "%s\n", line.c_str());
        }
        if (!costFile.finish()) return 1;
    }
    std::vector<unsigned> tags, taggedCosts;
    for (const auto& [key, index] : byKey) {
        tags.push_back(tagOf(key));
        taggedCosts.push_back(tagged.costOf(key));
    }
    writeNumbers(out, "const std::uint8_t Tags[]", tags);
    writeNumbers(out, "const std::uint8_t TaggedCosts[]", taggedCosts);
    // The tagged dictionary's names of people of three characters that libpinyin lacks.
    std::vector<std::u16string_view> names;
    for (const auto& [key, word] : tagged.words)
        if (word.tag == pinyin::PartOfSpeech::PersonalName && !byKey.contains(key) &&
            QString::fromStdU16String(key).toStdU32String().size() == 3)
            names.emplace_back(key);
    writeSortedKeys(out, names, "Name");
    // The single characters libpinyin counts, ascending, and their costs.
    std::vector<char32_t> characters;
    std::vector<unsigned> characterCosts;
    for (const auto& [key, frequency] : frequencies) {
        const std::u32string decoded = QString::fromStdU16String(key).toStdU32String();
        if (decoded.size() == 1) characters.push_back(decoded.front());
    }
    std::sort(characters.begin(), characters.end());
    for (const char32_t c : characters)
        characterCosts.push_back(costOf(QString::fromUcs4(&c, 1).toStdU16String()));
    // The main blocks of Han characters dense, by code point; the others found by a search.
    std::vector<unsigned> denseCosts(DenseEnd - DenseStart, pinyinwords::MaxCost);
    std::vector<char32_t> sparse;
    std::vector<unsigned> sparseCosts;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] >= DenseStart && characters[i] < DenseEnd) {
            denseCosts[characters[i] - DenseStart] = characterCosts[i];
        } else {
            sparse.push_back(characters[i]);
            sparseCosts.push_back(characterCosts[i]);
        }
    }
    writeNumbers(out, "const std::uint8_t DenseCosts[]", denseCosts);
    // The tagged dictionary's single characters: dense as the costs, the others by a search.
    std::vector<unsigned> denseTags(DenseEnd - DenseStart, 0),
        denseTaggedCosts(DenseEnd - DenseStart, pinyinwords::MaxCost);
    std::vector<char32_t> taggedSparse;
    std::vector<unsigned> sparseTags, sparseTaggedCosts;
    for (const auto& [key, word] : tagged.words) {
        const std::u32string decoded = QString::fromStdU16String(key).toStdU32String();
        if (decoded.size() != 1) continue;
        if (decoded.front() >= DenseStart && decoded.front() < DenseEnd) {
            denseTags[decoded.front() - DenseStart] = unsigned(word.tag);
            denseTaggedCosts[decoded.front() - DenseStart] = tagged.costOf(key);
        } else {
            taggedSparse.push_back(decoded.front());
            sparseTags.push_back(unsigned(word.tag));
            sparseTaggedCosts.push_back(tagged.costOf(key));
        }
    }
    writeNumbers(out, "const std::uint8_t DenseTags[]", denseTags);
    writeNumbers(out, "const std::uint8_t DenseTaggedCosts[]", denseTaggedCosts);
    writeNumbers(out, "const char32_t TaggedCharacters[]", taggedSparse);
    writeNumbers(out, "const std::uint8_t CharacterTags[]", sparseTags);
    writeNumbers(out, "const std::uint8_t CharacterTaggedCosts[]", sparseTaggedCosts);
    writeNumbers(out, "const char32_t Characters[]", sparse);
    writeNumbers(out, "const std::uint8_t CharacterCosts[]", sparseCosts);
    writeNumbers(out, "const std::uint32_t OtherWords[]", otherWords);
    writeNumbers(out, "const std::uint32_t OtherStarts[]", otherStarts);
    writeNumbers(out, "const std::uint16_t OtherLetters[]", otherLetters);
    std::fprintf(out, "const char* const LetterTexts[] = {");
    for (std::size_t i = 0; i < letterOrder.size(); ++i)
        std::fprintf(out, "%s\"%s\",", i % 12 ? "" : "\n    ",
                     literalOfUtf8(letterTexts[letterOrder[i]])->c_str());
    std::fprintf(
        out,
        "\n};\n\n} // namespace\n\n"
        "const Table& table() {\n"
        "    static const Table words{Keys, Starts, Letters, std::size(Starts) - 1, OtherWords, "
        "%zu, OtherStarts, OtherLetters, Costs, Tags, TaggedCosts};\n"
        "    return words;\n}\n"
        "std::uint8_t characterCost(char32_t c) {\n"
        "    if (c >= 0x%X && c < 0x%X) return DenseCosts[c - 0x%X];\n"
        "    const auto found = std::lower_bound(std::begin(Characters), std::end(Characters), c);\n"
        "    return found != std::end(Characters) && *found == c\n"
        "               ? CharacterCosts[found - std::begin(Characters)]\n"
        "               : MaxCost;\n}\n"
        "std::uint8_t characterTag(char32_t c) {\n"
        "    if (c >= 0x%X && c < 0x%X) return DenseTags[c - 0x%X];\n"
        "    const auto found = std::lower_bound(std::begin(TaggedCharacters), std::end(TaggedCharacters), "
        "c);\n"
        "    return found != std::end(TaggedCharacters) && *found == c\n"
        "               ? CharacterTags[found - std::begin(TaggedCharacters)]\n"
        "               : 0;\n}\n"
        "std::uint8_t characterTaggedCost(char32_t c) {\n"
        "    if (c >= 0x%X && c < 0x%X) return DenseTaggedCosts[c - 0x%X];\n"
        "    const auto found = std::lower_bound(std::begin(TaggedCharacters), std::end(TaggedCharacters), "
        "c);\n"
        "    return found != std::end(TaggedCharacters) && *found == c\n"
        "               ? CharacterTaggedCosts[found - std::begin(TaggedCharacters)]\n"
        "               : MaxCost;\n}\n"
        "const pinyin::SortedKeys& names() {\n"
        "    static const pinyin::SortedKeys keys{NameKeys, NameStarts, std::size(NameStarts) - 1};\n"
        "    return keys;\n}\n"
        "QLatin1StringView letterText(std::uint16_t id) {\n"
        "    return id < std::size(LetterTexts) ? QLatin1StringView(LetterTexts[id]) : "
        "QLatin1StringView();\n}\n"
        "std::size_t letterCount() {\n    return std::size(LetterTexts);\n}\n\n"
        "} // namespace pinyinwords\n",
        otherWords.size(), unsigned(DenseStart), unsigned(DenseEnd), unsigned(DenseStart),
        unsigned(DenseStart), unsigned(DenseEnd), unsigned(DenseStart), unsigned(DenseStart),
        unsigned(DenseEnd), unsigned(DenseStart));
    return output.finish() ? 0 : 1;
}
