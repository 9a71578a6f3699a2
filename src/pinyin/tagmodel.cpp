#include "pinyin/tagmodel.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace tagmodel {

namespace {

// What a state the model never lets show a character, or never lets follow another, scores: jieba's
// "impossible", which still lets the others decide.
constexpr float Impossible = -1e30f;
constexpr float Never = -std::numeric_limits<float>::infinity();

// Whether any state may follow each state.
const std::vector<bool>& followed() {
    static const std::vector<bool> flags = [] {
        const CharacterModel& model = characterModel();
        std::vector<bool> out(model.stateCount, false);
        for (std::size_t from = 0; from < model.stateCount; ++from)
            for (std::size_t to = 0; to < model.stateCount && !out[from]; ++to)
                out[from] = model.transitionLogs[from * model.stateCount + to] > Impossible;
        return out;
    }();
    return flags;
}

} // namespace

QVarLengthArray<CharacterWord, 16> characterWords(std::span<const uint> keys) {
    const CharacterModel& model = characterModel();
    const std::size_t states = model.stateCount, n = keys.size();
    QVarLengthArray<CharacterWord, 16> words;
    if (n == 0) return words;
    // The states of each character and the logarithm of each showing it; all states, none showing
    // it, for a character the model never saw.
    const auto shownBy = [&](uint c, std::vector<float>& logs, std::vector<std::uint8_t>& list) {
        logs.assign(states, Impossible);
        list.clear();
        const auto found = std::lower_bound(model.characters.begin(), model.characters.end(), char32_t(c));
        if (found == model.characters.end() || *found != char32_t(c)) {
            for (std::size_t s = 0; s < states; ++s)
                list.push_back(std::uint8_t(s));
            return;
        }
        const std::size_t i = std::size_t(found - model.characters.begin());
        for (std::uint32_t e = model.base[i]; e < model.base[i + 1]; ++e) {
            logs[model.states[e]] = model.logs[e];
            list.push_back(model.states[e]);
        }
    };
    // The best score of each state at each character and the state before it (the field's Viterbi
    // search, as jieba runs it).
    std::vector<std::vector<float>> score(n, std::vector<float>(states, Never));
    std::vector<std::vector<int>> before(n, std::vector<int>(states, -1));
    std::vector<float> logs;
    std::vector<std::uint8_t> list, previous;
    shownBy(keys[0], logs, list);
    for (const std::uint8_t s : list) {
        score[0][s] = model.startLogs[s] + logs[s];
        before[0][s] = int(states); // reached
    }
    const std::vector<bool>& hasNext = followed();
    for (std::size_t t = 1; t < n; ++t) {
        previous.clear();
        for (std::size_t s = 0; s < states; ++s)
            if (before[t - 1][s] >= 0 && hasNext[s]) previous.push_back(std::uint8_t(s));
        std::vector<bool> expected(states, false);
        bool anyExpected = false;
        for (const std::uint8_t from : previous)
            for (std::size_t to = 0; to < states; ++to)
                if (model.transitionLogs[from * states + to] > Impossible) anyExpected = expected[to] = true;
        shownBy(keys[t], logs, list);
        std::vector<std::uint8_t> candidates;
        for (const std::uint8_t s : list)
            if (expected[s]) candidates.push_back(s);
        if (candidates.empty())
            for (std::size_t s = 0; s < states; ++s)
                if (expected[s] || !anyExpected) candidates.push_back(std::uint8_t(s));
        for (const std::uint8_t s : candidates) {
            float best = Never;
            int from = -1;
            for (const std::uint8_t p : previous) {
                const float v = score[t - 1][p] + model.transitionLogs[p * states + s] + logs[s];
                if (from < 0 || v > best) {
                    best = v;
                    from = p;
                }
            }
            if (from < 0) continue;
            score[t][s] = best;
            before[t][s] = from;
        }
    }
    // The best last state, then the states back to the first.
    int last = -1;
    for (std::size_t s = 0; s < states; ++s)
        if (before[n - 1][s] >= 0 && (last < 0 || score[n - 1][s] > score[n - 1][std::size_t(last)]))
            last = int(s);
    if (last < 0) return words;
    std::vector<int> route(n);
    for (std::size_t t = n; t-- > 0;) {
        route[t] = last;
        last = before[t][std::size_t(last)];
    }
    // The words: from a B to its E, or an S; what no E ends is one word with its first state's tag.
    std::size_t begin = 0, next = 0;
    for (std::size_t t = 0; t < n; ++t) {
        const int place = model.places[route[t]];
        if (place == 0) {
            begin = t;
        } else if (place == 2) {
            words.append(
                {qsizetype(begin), qsizetype(t + 1 - begin), pinyin::PartOfSpeech(model.tags[route[t]])});
            next = t + 1;
        } else if (place == 3) {
            words.append({qsizetype(t), 1, pinyin::PartOfSpeech(model.tags[route[t]])});
            next = t + 1;
        }
    }
    if (next < n)
        words.append({qsizetype(next), qsizetype(n - next), pinyin::PartOfSpeech(model.tags[route[next]])});
    return words;
}

} // namespace tagmodel
