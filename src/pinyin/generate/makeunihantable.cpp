// Build-time tool: reads the Unihan readings and variants files (bzip2-compressed) and writes a
// C++ source with the Mandarin readings of every character, so that the program never
// decompresses anything at start-up.
// Usage: makeunihantable <Unihan_Readings.txt.bz2> <Unihan_Variants.txt.bz2> <output.cpp>
//
// A character's readings are listed most useful first and without repeats: kMandarin, then
// kHanyuPinlu by its frequency count (highest first), kTGHZ2013, kXHC1983 and kHanyuPinyin.
// Its mainland readings, listed apart, are those of today's mainland references only: the first
// kMandarin value (a second one is Taiwan's reading), kHanyuPinlu and kTGHZ2013. kHanyuPinlu
// counts texts of the 1980s: a toned reading of it is left out where the 2013 standard gives the
// character, or a simplified form of it (kSimplifiedVariant: 從 as 从, 瞭 as 了), the same letters
// with other tones only, the readings it has made one since (从容 cóngróng, not the counted
// cōngróng; 混 hùn, 沉 chén).
// Beside each mainland reading lies kHanyuPinlu's count of it (0 where the corpus did not count it).
// For the characters the corpus never counted, the readings that kXHC1983 (the mainland's standard
// dictionary of 1983) lists are kept apart, as a short sorted list of (character, syllable) keys:
// they are asked of rare characters only, and the list stays a few pages, where bits beside every
// character's readings would have each question read pages of the whole table. A bit beside each
// of a character's readings tells whether kTGHZ2013 (the 2013 standard) lists it, for the surnames
// of several readings.
// The output holds the characters in ascending order, for each the start of its run of reading
// numbers and of its run of mainland reading numbers and counts, and the distinct syllables as
// UTF-16 literals: data only, the arrays of pinyin/unihandata.h, which unihanlookup.cpp searches.

#include "pinyin/generate/literal.h"
#include "pinyin/syllable.h"
#include "pinyin/unihandata.h"

#include <QString>

#include <bzlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* Fields[] = {"kMandarin", "kHanyuPinlu", "kTGHZ2013", "kXHC1983", "kHanyuPinyin"};
constexpr int FieldCount = sizeof(Fields) / sizeof(Fields[0]);

// The decompressed file; false, with the reason written, when it cannot be opened or its stream
// does not end where bzip2 says it does (a truncated or damaged file).
bool readAll(const char* program, const char* path, std::string& out) {
    FILE* f = std::fopen(path, "rb");
    if (!f) {
        std::fprintf(stderr, "%s: cannot open %s: %s\n", program, path, std::strerror(errno));
        return false;
    }
    int error = BZ_OK;
    BZFILE* bz = BZ2_bzReadOpen(&error, f, 0, 0, nullptr, 0);
    char buffer[1 << 16];
    while (error == BZ_OK) {
        const int n = BZ2_bzRead(&error, bz, buffer, sizeof buffer);
        if (n > 0) out.append(buffer, std::size_t(n));
    }
    const int end = error;
    BZ2_bzReadClose(&error, bz);
    std::fclose(f);
    if (end != BZ_STREAM_END) {
        std::fprintf(stderr, "%s: %s is not a complete bzip2 file (error %d)\n", program, path, end);
        return false;
    }
    if (out.empty()) {
        std::fprintf(stderr, "%s: %s is empty\n", program, path);
        return false;
    }
    return true;
}

std::vector<std::string> splitOn(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(sep, start), text.size());
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The readings of one field value in their written order, each with its frequency count
// (kHanyuPinlu's "(n)"; 0 elsewhere). Entries look like "zhōng", "zhōng(4875)" or
// "10028.100:zhōng,zhòng", separated by spaces.
std::vector<std::pair<std::string, long>> readingsOf(const std::string& value) {
    std::vector<std::pair<std::string, long>> out;
    for (const std::string& entry : splitOn(value, ' ')) {
        const std::size_t colon = entry.rfind(':');
        for (std::string reading :
             splitOn(colon == std::string::npos ? entry : entry.substr(colon + 1), ',')) {
            long count = 0;
            if (const std::size_t paren = reading.find('('); paren != std::string::npos) {
                count = std::atol(reading.c_str() + paren + 1);
                reading.erase(paren);
            }
            if (!reading.empty()) out.emplace_back(reading, count);
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s Unihan_Readings.txt.bz2 Unihan_Variants.txt.bz2 output.cpp\n",
                     argv[0]);
        return 2;
    }
    std::string text, variants;
    if (!readAll(argv[0], argv[1], text) || !readAll(argv[0], argv[2], variants)) return 1;

    // code point -> per field, its readings with counts
    std::map<unsigned, std::vector<std::vector<std::pair<std::string, long>>>> chars;
    for (const std::string& line : splitOn(text, '\n')) {
        if (line.rfind("U+", 0) != 0) continue;
        const std::vector<std::string> cols = splitOn(line, '\t');
        if (cols.size() < 3) continue;
        const int field = int(std::find(std::begin(Fields), std::end(Fields), cols[1]) - std::begin(Fields));
        if (field == FieldCount) continue;
        const unsigned cp = unsigned(std::strtoul(cols[0].c_str() + 2, nullptr, 16));
        auto& fields = chars[cp];
        fields.resize(FieldCount);
        fields[std::size_t(field)] = readingsOf(cols[2]);
    }

    // code point -> its simplified forms other than itself
    std::map<unsigned, std::vector<unsigned>> simplified;
    for (const std::string& line : splitOn(variants, '\n')) {
        const std::vector<std::string> cols = splitOn(line, '\t');
        if (cols.size() < 3 || cols[1] != "kSimplifiedVariant" || cols[0].rfind("U+", 0) != 0) continue;
        const unsigned cp = unsigned(std::strtoul(cols[0].c_str() + 2, nullptr, 16));
        for (const std::string& value : splitOn(cols[2], ' ')) {
            const unsigned form =
                value.rfind("U+", 0) == 0 ? unsigned(std::strtoul(value.c_str() + 2, nullptr, 16)) : 0;
            if (form != 0 && form != cp) simplified[cp].push_back(form);
        }
    }
    // The kTGHZ2013 readings of a code point (field 2); none when the standard does not list it.
    const auto standardReadings = [&chars](unsigned cp) {
        const auto it = chars.find(cp);
        return it == chars.end() ? std::vector<std::pair<std::string, long>>() : it->second[2];
    };

    std::map<std::string, unsigned> syllableIndex;
    std::vector<std::string> syllables;
    std::vector<unsigned> codePoints, starts, ids, mainlandStarts, mainlandIds, mainlandCounts;
    std::vector<unsigned> standardBits; // a bit beside each of ids: whether kTGHZ2013 lists it
    // The kXHC1983 readings of the characters the corpus never counted: code point << RareSyllableBits
    // | syllable id, ascending.
    std::vector<unsigned> rareListed;
    const auto idOf = [&](const std::string& r) {
        auto [it, added] = syllableIndex.emplace(r, unsigned(syllables.size()));
        if (added) syllables.push_back(r);
        return it->second;
    };
    for (auto& [cp, fields] : chars) {
        std::vector<std::string> ordered, mainland;
        std::map<std::string, long> counted; // kHanyuPinlu's count of each mainland reading
        const auto add = [](std::vector<std::string>& list, const std::string& r) {
            if (std::find(list.begin(), list.end(), r) == list.end()) list.push_back(r);
        };
        // What the 2013 standard gives the character and its simplified forms.
        std::vector<std::pair<std::string, long>> standard = fields[2];
        for (const unsigned form : simplified[cp]) {
            const auto more = standardReadings(form);
            standard.insert(standard.end(), more.begin(), more.end());
        }
        const auto superseded = [&standard](const std::string& reading) {
            const QString text = QString::fromStdString(reading);
            if (!pinyin::hasToneMark(text)) return false;
            bool otherTone = false;
            for (const auto& [given, count] : standard) {
                const QString other = QString::fromStdString(given);
                if (other == text) return false;
                otherTone = otherTone ||
                            (pinyin::hasToneMark(other) && pinyin::toneless(other) == pinyin::toneless(text));
            }
            return otherTone;
        };
        for (int f = 0; f < FieldCount; ++f) {
            auto readings = fields[std::size_t(f)];
            if (f == 1)
                std::stable_sort(readings.begin(), readings.end(),
                                 [](const auto& a, const auto& b) { return a.second > b.second; });
            for (std::size_t k = 0; k < readings.size(); ++k) {
                add(ordered, readings[k].first);
                const bool inCorpus = f == 1 && !superseded(readings[k].first);
                if (inCorpus) counted[readings[k].first] += readings[k].second;
                if ((f == 0 && k == 0) || inCorpus || f == 2) add(mainland, readings[k].first);
            }
        }
        if (ordered.empty()) continue;
        codePoints.push_back(cp);
        starts.push_back(unsigned(ids.size()));
        // Whether the corpus counted the character at all, as its mainland counts below say.
        const bool countedAtAll = std::any_of(mainland.begin(), mainland.end(),
                                              [&counted](const std::string& r) { return counted[r] > 0; });
        for (const std::string& r : ordered) {
            const bool listed = std::any_of(fields[3].begin(), fields[3].end(),
                                            [&r](const auto& reading) { return reading.first == r; });
            const bool inStandard = std::any_of(fields[2].begin(), fields[2].end(),
                                                [&r](const auto& reading) { return reading.first == r; });
            if (ids.size() % 32 == 0) standardBits.push_back(0);
            if (inStandard) standardBits.back() |= 1u << (ids.size() % 32);
            ids.push_back(idOf(r));
            if (listed && !countedAtAll) {
                if (cp >> (32 - unihan::RareSyllableBits) != 0 ||
                    ids.back() >> unihan::RareSyllableBits != 0) {
                    std::fprintf(stderr, "%s: U+%04X or its syllable does not fit a 32-bit key\n", argv[0],
                                 cp);
                    return 1;
                }
                rareListed.push_back(cp << unihan::RareSyllableBits | ids.back());
            }
        }
        mainlandStarts.push_back(unsigned(mainlandIds.size()));
        for (const std::string& r : mainland) {
            mainlandIds.push_back(idOf(r));
            mainlandCounts.push_back(unsigned(std::clamp(counted[r], 0L, long(0xFFFFFFFF))));
        }
    }
    std::sort(rareListed.begin(), rareListed.end());
    starts.push_back(unsigned(ids.size()));
    mainlandStarts.push_back(unsigned(mainlandIds.size()));

    // The reading numbers are stored in 16 bits; every syllable is written as a literal.
    if (syllables.size() > 0xFFFF) {
        std::fprintf(stderr, "%s: %zu different syllables do not fit the table's 16-bit numbers\n", argv[0],
                     syllables.size());
        return 1;
    }
    std::vector<std::string> literals;
    for (const std::string& syllable : syllables) {
        const std::optional<std::string> literal = literalOfUtf8(syllable);
        if (!literal) {
            std::fprintf(stderr, "%s: a reading in %s is not UTF-8\n", argv[0], argv[1]);
            return 1;
        }
        literals.push_back(*literal);
    }

    OutputFile output(argv[0], argv[3]);
    if (!output) return 1;
    FILE* const out = output.get();
    std::fprintf(out, "// Generated at build time from the Unihan readings file; do not edit.\n"
                      "#include \"pinyin/unihandata.h\"\n\nnamespace {\n");
    auto writeArray = [out](const char* type, const char* name, const std::vector<unsigned>& values) {
        std::fprintf(out, "const %s %s[] = {", type, name);
        for (std::size_t i = 0; i < values.size(); ++i)
            std::fprintf(out, "%s%u,", i % 16 ? "" : "\n", values[i]);
        std::fprintf(out, "\n};\n");
    };
    writeArray("char32_t", "CodePoints", codePoints);
    writeArray("std::uint32_t", "Starts", starts);
    writeArray("std::uint16_t", "ReadingIds", ids);
    writeArray("std::uint32_t", "StandardListed", standardBits);
    writeArray("std::uint32_t", "MainlandStarts", mainlandStarts);
    writeArray("std::uint16_t", "MainlandIds", mainlandIds);
    writeArray("std::uint32_t", "MainlandCounts", mainlandCounts);
    writeArray("std::uint32_t", "RareListed", rareListed);
    // Which characters of the Basic Multilingual Plane have a reading, a bit each.
    std::vector<unsigned> bmp(0x10000 / 32, 0);
    for (const unsigned cp : codePoints)
        if (cp < 0x10000) bmp[cp / 32] |= 1u << (cp % 32);
    writeArray("std::uint32_t", "BmpWithReadings", bmp);
    std::fprintf(out, "const char16_t* const Syllables[] = {");
    for (std::size_t i = 0; i < syllables.size(); ++i)
        std::fprintf(out, "%su\"%s\",", i % 8 ? "" : "\n", literals[i].c_str());
    std::fprintf(out, "\n};\n} // namespace\n\n"
                      "namespace unihan {\n"
                      "constinit const Data data{\n"
                      "    .codePoints = CodePoints,\n"
                      "    .starts = Starts,\n"
                      "    .readingIds = ReadingIds,\n"
                      "    .standardListed = StandardListed,\n"
                      "    .mainlandStarts = MainlandStarts,\n"
                      "    .mainlandIds = MainlandIds,\n"
                      "    .mainlandCounts = MainlandCounts,\n"
                      "    .rareListed = RareListed,\n"
                      "    .bmpWithReadings = BmpWithReadings,\n"
                      "    .syllables = Syllables,\n"
                      "};\n"
                      "} // namespace unihan\n");
    if (!output.finish()) return 1;
    std::printf("Unihan readings: %zu characters, %zu syllables\n", codePoints.size(), syllables.size());
    return 0;
}
