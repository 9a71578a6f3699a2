// Build-time tool: reads jieba's part-of-speech model (possegmodel.h) and writes a C++ source with
// what the tagger needs of it (tagmodel.h), in the program's own parts of speech (partofspeech.h),
// so that nothing is read at run time.
// Usage: maketagmodel <jieba's posseg folder> <output.cpp>
//
// The model's states are places in words with jieba's tags. How often each state stands in running
// text is the stationary distribution of its transitions (the chain run from its start until it
// settles). Of those, the states that begin a word (B, S) give how often a word of each part of
// speech stands anywhere, P(to); the states that end one (E, S), weighted so, give how often a word
// of each part of speech follows a word of each other, P(to | from), summed over the tags that
// fold into each part of speech. The first word of a run costs nothing for its place: the start
// states only start the chain and the model of characters. A character standing alone is a word
// of one character (S): P(tag | c) is, up to a common factor, how often S of the tag stands times
// how often it shows c.

#include "pinyin/generate/literal.h"
#include "pinyin/generate/possegmodel.h"
#include "pinyin/partofspeech.h"
#include "platform/chinesescript.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

using pinyin::PartOfSpeech;
using pinyin::PartsOfSpeech;

namespace {

// The code points whose emissions are found by their place in one array: Extension A to the end of
// the unified ideographs of the Basic Multilingual Plane.
constexpr char32_t DenseStart = 0x3400, DenseEnd = 0xA000;

// The least logarithm of a probability the tables hold: jieba's "impossible" (-3.14e100) and any
// transition the corpus never holds.
constexpr double NoLog = -1e30;

// Writes "<declaration> = {...};", the logarithms as float literals, eight to a line.
void writeLogs(FILE* out, const char* declaration, const std::vector<double>& logs) {
    std::fprintf(out, "%s = {", declaration);
    for (std::size_t i = 0; i < logs.size(); ++i)
        std::fprintf(out, "%s%.9ef,", i % 8 ? "" : "\n    ", logs[i]);
    std::fprintf(out, "%s};\n\n", logs.empty() ? "0" : "\n");
}

// Ten times the natural logarithm of a ratio, rounded, within [lo, hi].
int costOf(double ratio, int lo, int hi) {
    if (!(ratio > 0)) return hi;
    return std::clamp(int(std::lround(10.0 * std::log(ratio))), lo, hi);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <jieba's posseg folder> <output.cpp>\n", argv[0]);
        return 2;
    }
    PossegModel model;
    if (!readPossegModel(argv[0], argv[1], model)) return 1;

    // Every state, numbered.
    std::map<PossegState, int> number;
    std::vector<PossegState> states;
    const auto add = [&](const PossegState& s) {
        if (number.emplace(s, int(states.size())).second) states.push_back(s);
    };
    for (const auto& [s, p] : model.start)
        add(s);
    for (const auto& [s, next] : model.transitions) {
        add(s);
        for (const auto& [t, p] : next)
            add(t);
    }
    const std::size_t n = states.size();
    // The stationary distribution: from the start, the chain run until it settles.
    std::vector<double> share(n, 0.0);
    for (const auto& [s, p] : model.start)
        share[std::size_t(number[s])] = std::exp(p);
    for (int round = 0; round < 1000; ++round) {
        std::vector<double> next(n, 0.0);
        for (const auto& [s, following] : model.transitions)
            for (const auto& [t, p] : following)
                next[std::size_t(number[t])] += share[std::size_t(number[s])] * std::exp(p);
        double total = 0;
        for (const double v : next)
            total += v;
        if (!(total > 0)) {
            std::fprintf(stderr, "%s: the model's transitions lead nowhere\n", argv[0]);
            return 1;
        }
        double change = 0;
        for (std::size_t i = 0; i < n; ++i) {
            next[i] /= total;
            change += std::abs(next[i] - share[i]);
        }
        share = std::move(next);
        if (change < 1e-12) break;
    }
    const auto tagOf = [](const PossegState& s) { return int(pinyin::partOfSpeechOf(s.second)); };
    const auto begins = [](const PossegState& s) { return s.first == 'B' || s.first == 'S'; };
    const auto ends = [](const PossegState& s) { return s.first == 'E' || s.first == 'S'; };

    // P(to): words of each part of speech; P(to | from).
    std::array<double, PartsOfSpeech> anywhere{}, endWeight{};
    std::array<std::array<double, PartsOfSpeech>, PartsOfSpeech> follows{};
    for (std::size_t i = 0; i < n; ++i)
        if (begins(states[i])) anywhere[std::size_t(tagOf(states[i]))] += share[i];
    for (const auto& [s, following] : model.transitions) {
        if (!ends(s)) continue;
        const double weight = share[std::size_t(number[s])];
        endWeight[std::size_t(tagOf(s))] += weight;
        for (const auto& [t, p] : following)
            if (begins(t)) follows[std::size_t(tagOf(s))][std::size_t(tagOf(t))] += weight * std::exp(p);
    }
    const auto normalized = [](std::array<double, PartsOfSpeech>& row) {
        double total = 0;
        for (const double v : row)
            total += v;
        if (total > 0)
            for (double& v : row)
                v /= total;
    };
    normalized(anywhere);
    for (auto& row : follows)
        normalized(row);

    // The costs, Unknown tells nothing. A transition the corpus never holds costs the most.
    constexpr int Least = -100, Most = 200;
    std::vector<int> transitions(std::size_t(PartsOfSpeech * PartsOfSpeech), 0);
    for (int to = 1; to < PartsOfSpeech; ++to) {
        for (int from = 1; from < PartsOfSpeech; ++from)
            transitions[std::size_t(from * PartsOfSpeech + to)] =
                costOf(anywhere[std::size_t(to)] / follows[std::size_t(from)][std::size_t(to)], Least, Most);
    }

    // Each character's parts of speech alone: P(tag | c) up to a common factor, keyed by its simplified
    // form (the forms that fold into one summed).
    std::map<char32_t, std::array<double, PartsOfSpeech>> alone;
    for (const auto& [s, shown] : model.emissions) {
        if (s.first != 'S') continue;
        const auto found = number.find(s);
        if (found == number.end()) continue;
        const double weight = share[std::size_t(found->second)];
        for (const auto& [c, p] : shown)
            alone[SimplifiedCharacter(c)][std::size_t(tagOf(s))] += weight * std::exp(p);
    }
    std::vector<char32_t> characters;
    std::vector<std::uint32_t> base{0};
    std::vector<std::uint8_t> tags, costs;
    for (auto& [c, row] : alone) {
        normalized(row);
        std::vector<std::pair<int, int>> listed; // cost, tag
        for (int tag = 0; tag < PartsOfSpeech; ++tag)
            if (row[std::size_t(tag)] > 0)
                listed.emplace_back(costOf(1.0 / row[std::size_t(tag)], 0, 255), tag);
        std::sort(listed.begin(), listed.end());
        characters.push_back(c);
        for (const auto& [cost, tag] : listed) {
            tags.push_back(std::uint8_t(tag));
            costs.push_back(std::uint8_t(cost));
        }
        base.push_back(std::uint32_t(tags.size()));
    }

    // The model of characters in words, for the words of characters the lists leave alone: each
    // state's tag and place, the natural logarithms of the start and of each transition, and each
    // character's states with the logarithm of the state showing it (the simplified forms of
    // characters that fold into one keep the larger).
    std::vector<std::uint8_t> stateTags(n), statePlaces(n);
    std::vector<double> startLogs(n, NoLog), transitionLogs(n * n, NoLog);
    for (std::size_t i = 0; i < n; ++i) {
        stateTags[i] = std::uint8_t(tagOf(states[i]));
        statePlaces[i] = std::uint8_t(std::string_view("BMES").find(states[i].first));
    }
    for (const auto& [s, p] : model.start)
        startLogs[std::size_t(number[s])] = std::max(p, NoLog);
    for (const auto& [s, following] : model.transitions)
        for (const auto& [t, p] : following)
            transitionLogs[std::size_t(number[s]) * n + std::size_t(number[t])] = std::max(p, NoLog);
    std::map<char32_t, std::map<int, double>> shown;
    for (const auto& [s, characters] : model.emissions) {
        const auto found = number.find(s);
        if (found == number.end()) continue;
        for (const auto& [c, p] : characters) {
            double& log = shown[SimplifiedCharacter(c)].try_emplace(found->second, NoLog).first->second;
            log = std::max(log, std::max(p, NoLog));
        }
    }
    std::vector<char32_t> shownCharacters;
    std::vector<std::uint32_t> shownBase{0};
    std::vector<std::uint8_t> shownStates;
    std::vector<double> shownLogs;
    for (const auto& [c, byState] : shown) {
        shownCharacters.push_back(c);
        for (const auto& [state, log] : byState) {
            shownStates.push_back(std::uint8_t(state));
            shownLogs.push_back(log);
        }
        shownBase.push_back(std::uint32_t(shownStates.size()));
    }

    OutputFile output(argv[0], argv[2]);
    if (!output) return 1;
    FILE* const out = output.get();
    std::fprintf(out, "// Generated by maketagmodel from jieba's part-of-speech model. Do not edit.\n"
                      "#include \"pinyin/tagmodel.h\"\n\n"
                      "#include <algorithm>\n#include <iterator>\n\n"
                      "namespace tagmodel {\nnamespace {\n\n");
    writeSignedNumbers(out, "const std::int16_t Transitions[]",
                       std::vector<std::int64_t>(transitions.begin(), transitions.end()));
    writeNumbers(out, "const char32_t Characters[]", characters);
    writeNumbers(out, "const std::uint32_t Base[]", base);
    // The main blocks of Han characters found by their code point: each one's place in Characters
    // plus one, 0 where it has none.
    std::vector<std::uint16_t> dense(DenseEnd - DenseStart, 0);
    for (std::size_t i = 0; i < characters.size(); ++i)
        if (characters[i] >= DenseStart && characters[i] < DenseEnd)
            dense[characters[i] - DenseStart] = std::uint16_t(i + 1);
    writeNumbers(out, "const std::uint16_t Dense[]", dense);
    std::fprintf(out, "const Emission Emissions[] = {");
    for (std::size_t i = 0; i < tags.size(); ++i)
        std::fprintf(out, "%s{pinyin::PartOfSpeech(%d), %d},", i % 8 ? "" : "\n    ", tags[i], costs[i]);
    std::fprintf(out, "%s\n};\n\n", tags.empty() ? "{}" : "");
    writeNumbers(out, "const std::uint8_t StateTags[]", stateTags);
    writeNumbers(out, "const std::uint8_t StatePlaces[]", statePlaces);
    writeLogs(out, "const float StartLogs[]", startLogs);
    writeLogs(out, "const float TransitionLogs[]", transitionLogs);
    writeNumbers(out, "const char32_t ShownCharacters[]", shownCharacters);
    writeNumbers(out, "const std::uint32_t ShownBase[]", shownBase);
    writeNumbers(out, "const std::uint8_t ShownStates[]", shownStates);
    writeLogs(out, "const float ShownLogs[]", shownLogs);
    std::fprintf(out, "} // namespace\n\n");
    std::fprintf(
        out,
        "int transitionCost(pinyin::PartOfSpeech from, pinyin::PartOfSpeech to) {\n"
        "    return Transitions[int(from) * pinyin::PartsOfSpeech + int(to)];\n}\n"

        "const std::int16_t* transitionTable() {\n    return Transitions;\n}\n"
        "std::span<const Emission> emissions(char32_t c) {\n"
        "    std::size_t i = 0;\n"
        "    if (c >= 0x%X && c < 0x%X) {\n"
        "        if (Dense[c - 0x%X] == 0) return {};\n"
        "        i = Dense[c - 0x%X] - 1u;\n"
        "    } else {\n"
        "        const auto found = std::lower_bound(std::begin(Characters), std::end(Characters), c);\n"
        "        if (found == std::end(Characters) || *found != c) return {};\n"
        "        i = std::size_t(found - std::begin(Characters));\n"
        "    }\n"
        "    return std::span<const Emission>(Emissions + Base[i], Base[i + 1] - Base[i]);\n}\n"
        "const CharacterModel& characterModel() {\n"
        "    static const CharacterModel model{%zu, StateTags, StatePlaces, StartLogs, TransitionLogs, "
        "{ShownCharacters, std::size(ShownCharacters)}, ShownBase, ShownStates, ShownLogs};\n"
        "    return model;\n}\n\n"
        "} // namespace tagmodel\n",
        unsigned(DenseStart), unsigned(DenseEnd), unsigned(DenseStart), unsigned(DenseStart), n);
    if (!output.finish()) return 1;
    std::printf("Tag model: %zu states, %zu characters alone with %zu parts of speech\n", n,
                characters.size(), tags.size());
    return 0;
}
