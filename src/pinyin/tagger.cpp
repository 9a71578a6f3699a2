#include "pinyin/tagger.h"

#include "pinyin/mainlandtable.h"
#include "pinyin/mainlandwords.h"
#include "pinyin/pinyinwords.h"
#include "pinyin/tablewords.h"
#include "pinyin/tagmodel.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <vector>

namespace pinyin {

namespace {

// The part of speech before the first word of a run: the start of a text.
constexpr int Start = PartsOfSpeech;
constexpr int Befores = PartsOfSpeech + 1;

// The cost of a word of part of speech `tag` after one of part of speech `before` (or the Start).
int costAfter(int before, PartOfSpeech tag) {
    static const std::int16_t* const table = tagmodel::transitionTable();
    return table[before * PartsOfSpeech + int(tag)];
}

// The parts of speech of a character standing alone, with their costs: the model's, else the one
// the tables give it, at no cost.
QVarLengthArray<tagmodel::Emission, 8> aloneTags(char32_t c) {
    QVarLengthArray<tagmodel::Emission, 8> out;
    for (const tagmodel::Emission& e : tagmodel::emissions(c))
        out.append(e);
    if (out.isEmpty()) out.append({PartOfSpeech(pinyinwords::characterTag(c)), 0});
    return out;
}

// The best way on from one character of the run, for one part of speech of the word before it: its
// first word, its part of speech, and what the rest costs with it.
struct Step {
    qint64 cost = std::numeric_limits<qint64>::max();
    qsizetype length = 0;
    PartOfSpeech tag = PartOfSpeech::Unknown;
};

// Whether libpinyin counts a word of the mainland dictionary as a phrase of other words too
// (mainlandtable.h's phrasesToo).
bool countedAsPhrase(const Cut& word) {
    return word.mainland && mainlandwords::table().phrasesToo[*word.mainland];
}

// What a word of two or more characters costs on the tagged path (see the header).
qint64 wordCost(const WordsAt& words, const Cut& word) {
    if (countedAsPhrase(word)) return UncountedWordCost;
    if (word.mainland) {
        const int cost = mainlandwords::table().taggedCosts[*word.mainland];
        if (cost < pinyinwords::MaxCost) return cost;
    }
    if (word.table.length == word.length) {
        const int cost = pinyinwords::table().taggedCosts[word.table.word];
        if (cost < pinyinwords::MaxCost) return cost;
    }
    return words.cost(word.length);
}

// What a character standing alone costs on the tagged path (see the header).
qint64 aloneCost(char32_t c) {
    const int cost = pinyinwords::characterTaggedCost(c);
    return cost < pinyinwords::MaxCost ? cost : characterCost(c);
}

// How many of a reading's glosses (`kinds`, mainlandtable.h's counts) are not a surname's.
int otherThanSurname(const std::uint8_t* kinds) {
    int others = 0;
    for (int g = 0; g < mainlandwords::GlossKinds; ++g)
        if (g != int(mainlandwords::GlossKind::Surname)) others += kinds[g];
    return others;
}

// The reading of a character as a surname (see the header), as a syllable id of the mainland
// table; -1 where it has none, or several alike.
int surnameReading(char32_t c) {
    const mainlandwords::CharacterReadings& readings = mainlandwords::characterReadings();
    const auto [first, last] = readings.readingsOf(c);
    int best = -1, bestOthers = 0, equal = 0;
    for (std::uint32_t r = first; r < last; ++r) {
        const std::uint8_t* kinds = readings.kindsOf(r);
        if (kinds[int(mainlandwords::GlossKind::Surname)] == 0) continue;
        const int others = otherThanSurname(kinds);
        if (best < 0 || others < bestOthers) {
            best = int(readings.syllables[r]);
            bestOthers = others;
            equal = 1;
        } else if (others == bestOthers) {
            ++equal;
        }
    }
    return equal == 1 ? best : -1;
}

// The reading of a character in a given name (see the header), as a syllable id of the mainland
// table: where one of its readings the mainland dictionary glosses as a surname only, its one
// other reading; -1 else.
int givenNameReading(char32_t c) {
    const mainlandwords::CharacterReadings& readings = mainlandwords::characterReadings();
    const auto [first, last] = readings.readingsOf(c);
    int other = -1, others = 0;
    bool surnameOnly = false;
    for (std::uint32_t r = first; r < last; ++r) {
        const std::uint8_t* kinds = readings.kindsOf(r);
        if (otherThanSurname(kinds) == 0 && kinds[int(mainlandwords::GlossKind::Surname)] > 0) {
            surnameOnly = true;
        } else {
            other = int(readings.syllables[r]);
            ++others;
        }
    }
    return surnameOnly && others == 1 ? other : -1;
}

// Whether a part of speech is a little word's that a word libpinyin counts as a phrase too may hide:
// an adverb, a preposition, a conjunction. Not a particle's: 穿着 is a phrase as often as it is
// attire (穿着得体), which only the verb's object tells apart (zheBeforeObject).
bool littleWord(PartOfSpeech tag) {
    return tag == PartOfSpeech::Adverb || tag == PartOfSpeech::Preposition ||
           tag == PartOfSpeech::Conjunction;
}

// Whether the tagged path's words t and t + 1 are a verb of one character and the particle 着 of
// aspect before the verb's object: a number, a pronoun, or a noun that more text follows (a noun
// that ends the text may make one word with the word before it: 穿着风格, attire style).
bool zheBeforeObject(const Cuts& tagged, qsizetype t) {
    if (t + 2 >= tagged.size() || tagged[t].length != 1 || tagged[t].tag != PartOfSpeech::Verb ||
        tagged[t + 1].length != 1 || tagged[t + 1].tag != PartOfSpeech::ParticleZhe)
        return false;
    switch (tagged[t + 2].tag) {
    case PartOfSpeech::Numeral:
    case PartOfSpeech::Pronoun:
        return true;
    case PartOfSpeech::Noun:
    case PartOfSpeech::PersonalName:
        return t + 3 < tagged.size();
    default:
        return false;
    }
}

// The cut by word costs alone with the tagged path's parts of speech, and its words split where the
// header says.
Cuts merged(const Cuts& today, const Cuts& tagged) {
    Cuts out;
    qsizetype t = 0;
    for (const Cut& cut : today) {
        const qsizetype end = cut.start + cut.length;
        while (t < tagged.size() && tagged[t].start < cut.start)
            ++t;
        // The tagged path's words within this one, where they begin and end with it.
        qsizetype u = t;
        bool little = false;
        if (t < tagged.size() && tagged[t].start == cut.start) {
            while (u < tagged.size() && tagged[u].start + tagged[u].length <= end) {
                little = little || (tagged[u].length == 1 && littleWord(tagged[u].tag));
                ++u;
            }
        }
        const bool aligned = u > t && tagged[u - 1].start + tagged[u - 1].length == end;
        if (aligned && u - t > 1 && little && countedAsPhrase(cut)) {
            for (qsizetype k = t; k < u; ++k)
                out.append(tagged[k]);
            continue;
        }
        // A word of a verb and 着 that the tagged path reads as the verb and its particle of aspect,
        // before the verb's object (穿着 + 一件毛衣, not 穿着得体): the two characters alone.
        if (aligned && u - t == 2 && countedAsPhrase(cut) && zheBeforeObject(tagged, t)) {
            out.append(tagged[t]);
            out.append(tagged[t + 1]);
            continue;
        }
        // A word of two characters whose first the tagged path reads as a little word alone, the
        // second in its next word (都 + 会唱 against 都会 + 唱): the two characters alone.
        if (cut.length == 2 && t < tagged.size() && tagged[t].start == cut.start && tagged[t].length == 1 &&
            littleWord(tagged[t].tag) && !aligned && countedAsPhrase(cut)) {
            out.append(tagged[t]);
            Cut rest{cut.start + 1, cut.length - 1, std::nullopt, nullptr, {}};
            out.append(rest);
            continue;
        }
        Cut kept = cut;
        if (aligned && u - t == 1) kept.tag = tagged[t].tag;
        out.append(kept);
    }
    return out;
}

// Whether the character model, over the characters alone around cut c (a character alone), begins a
// person's name of two or more characters at it.
bool nameBeginsAt(std::span<const uint> keys, const Cuts& cuts, qsizetype c) {
    qsizetype first = c, end = c;
    while (first > 0 && cuts[first - 1].length == 1)
        --first;
    while (end < cuts.size() && cuts[end].length == 1)
        ++end;
    const qsizetype from = cuts[first].start;
    for (const tagmodel::CharacterWord& word :
         tagmodel::characterWords(keys.subspan(std::size_t(from), std::size_t(end - first))))
        if (from + word.start == cuts[c].start && word.length >= 2 && word.tag == PartOfSpeech::PersonalName)
            return true;
    return false;
}

// Marks the surnames of the names among the characters the cut leaves alone, and the readings
// of their given names (see the header).
void readNames(std::span<const uint> keys, Cuts& cuts) {
    // The names found: their surname's cut and the end of their given name's characters alone.
    QVarLengthArray<std::pair<qsizetype, qsizetype>, 4> names;
    const auto markSurname = [&](qsizetype c, qsizetype end) {
        cuts[c].reading = surnameReading(char32_t(keys[std::size_t(cuts[c].start)]));
        if (cuts[c].reading >= 0) names.append({c, end});
    };
    // Three characters alone that the tagged dictionary lists as a person's name, where the
    // character model begins a name at the first (林徽因, which it cuts 林徽 + 因).
    for (qsizetype c = 0; c + 2 < cuts.size(); ++c)
        if (cuts[c].length == 1 && cuts[c + 1].length == 1 && cuts[c + 2].length == 1 &&
            listedName(keys.subspan(std::size_t(cuts[c].start), 3)) && nameBeginsAt(keys, cuts, c))
            markSurname(c, c + 3);
    if (std::any_of(cuts.begin(), cuts.end(), [](const Cut& cut) { return cut.length > 1; })) {
        // A character alone that the tagged path reads as a person's name, before a word or the
        // characters of a given name: a surname (翟 of 翟老师, 葛 of 葛子涵, 翟斌兄弟). Not before
        // a pronoun, which no surname comes before (召他, summon him: zhào, not the surname shào),
        // nor after a surname or another character of a name, where it is the given name (郑覃 tán).
        for (qsizetype c = 0; c + 1 < cuts.size(); ++c)
            if (cuts[c].length == 1 && cuts[c].tag == PartOfSpeech::PersonalName &&
                cuts[c + 1].tag != PartOfSpeech::Pronoun &&
                (c == 0 || (cuts[c - 1].tag != PartOfSpeech::PersonalName && cuts[c - 1].reading < 0)))
                markSurname(c, c + 2);
        for (qsizetype c = 0; c < cuts.size();) {
            qsizetype end = c;
            while (end < cuts.size() && cuts[end].length == 1)
                ++end;
            // A name of three characters or more: a surname and its given name.
            if (end - c >= 3) {
                for (const tagmodel::CharacterWord& word : tagmodel::characterWords(
                         keys.subspan(std::size_t(cuts[c].start), std::size_t(end - c)))) {
                    if (word.length < 3 || word.tag != PartOfSpeech::PersonalName) continue;
                    markSurname(c + word.start, c + word.start + word.length);
                }
            }
            c = end + 1;
        }
    }
    // The given name's characters alone, after the surname: not a reading of a surname only.
    for (const auto& [surname, end] : names)
        for (qsizetype g = surname + 1; g < end && g < cuts.size() && cuts[g].length == 1; ++g)
            if (cuts[g].reading < 0)
                cuts[g].reading = givenNameReading(char32_t(keys[std::size_t(cuts[g].start)]));
}

} // namespace

bool listedName(std::span<const uint> characters) {
    if (characters.size() != 3) return false;
    // Most characters begin no name: the characters that begin one and have a surname's reading
    // (the main block's, the others all let through), then the index's bit of the first two units,
    // settle them at once.
    static constexpr char32_t BlockStart = 0x4E00, BlockEnd = 0xA000;
    static const std::vector<bool> begins = [] {
        std::vector<bool> found(BlockEnd - BlockStart, false);
        const SortedKeys& table = pinyinwords::names();
        for (std::size_t k = 0; k < table.count; ++k) {
            const char16_t first = table.keys[table.starts[k]];
            if (first >= BlockStart && first < BlockEnd && !found[first - BlockStart])
                found[first - BlockStart] = surnameReading(first) >= 0;
        }
        return found;
    }();
    const char32_t first = char32_t(characters[0]);
    if (first >= BlockStart && first < BlockEnd && !begins[first - BlockStart]) return false;
    static const PrefixIndex names(pinyinwords::names());
    char16_t units[6];
    qsizetype starts[4] = {0, 0, 0, 0};
    for (std::size_t k = 0; k < 3; ++k) {
        for (const QChar unit : QChar::fromUcs4(char32_t(characters[k])))
            units[starts[k + 1]++] = unit.unicode();
        if (k < 2) starts[k + 2] = starts[k + 1];
    }
    return names.longestKey(QStringView(units, starts[3]), starts, 3).length == 3;
}

PartOfSpeech listedTag(const Cut& cut, uint first) {
    if (cut.length == 1) return PartOfSpeech(pinyinwords::characterTag(char32_t(first)));
    if (cut.mainland) return PartOfSpeech(mainlandwords::table().tags[*cut.mainland]);
    return cut.table.length == cut.length ? PartOfSpeech(pinyinwords::table().tags[cut.table.word])
                                          : PartOfSpeech::Unknown;
}

Cuts tagRun(std::span<const uint> keys, std::span<const WordsAt> found) {
    const qsizetype n = qsizetype(keys.size());
    // The words of the lattice that begin at each character, longest first, a character alone last
    // (of one length, its parts of speech in the model's order), with their costs; and the parts of
    // speech a word that ends before each character may have (bit 1 << tag, Start before the first).
    struct Node {
        qsizetype length;
        PartOfSpeech tag;
        qint64 cost;
    };
    QVarLengthArray<QVarLengthArray<Node, 8>, 32> nodes(n);
    QVarLengthArray<std::uint32_t, 32> ending(n + 1, 0);
    ending[0] = std::uint32_t(1) << Start;
    for (qsizetype k = 0; k < n; ++k) {
        const std::size_t at = std::size_t(k);
        const WordsAt& words = found[at];
        for (std::uint32_t bits = words.lengths() | 2; bits != 0;
             bits &= ~(std::uint32_t(1) << (31 - std::countl_zero(bits)))) {
            const qsizetype length = 31 - std::countl_zero(bits);
            if (length == 1) {
                const char32_t c = char32_t(keys[at]);
                for (const tagmodel::Emission& e : aloneTags(c))
                    nodes[k].append({1, e.tag, aloneCost(c) + e.cost});
            } else {
                Cut word{k, length, std::nullopt, nullptr, {}};
                if (words.mainland.has(length)) word.mainland = words.mainland.keys[std::size_t(length)];
                if (words.table.has(length)) word.table = {length, words.table.keys[std::size_t(length)]};
                nodes[k].append({length, listedTag(word, keys[at]), wordCost(words, word)});
            }
            for (qsizetype i = nodes[k].size(); i-- > 0 && nodes[k][i].length == length;)
                ending[k + length] |= std::uint32_t(1) << int(nodes[k][i].tag);
        }
    }
    // From the end: for each character and each part of speech a word before it may have, the best
    // way on. Of equal paths the one whose first word is the shortest word wins, and a character
    // alone never wins against a word; of one word's parts of speech, the first of equal ones.
    QVarLengthArray<std::array<Step, Befores>, 32> best(n + 1);
    for (Step& s : best[n])
        s.cost = 0;
    for (qsizetype k = n - 1; k >= 0; --k) {
        std::array<Step, Befores>& here = best[k];
        for (const Node& node : nodes[k]) {
            const qint64 onward = best[k + node.length][std::size_t(node.tag)].cost;
            if (onward == std::numeric_limits<qint64>::max()) continue;
            for (std::uint32_t befores = ending[k]; befores != 0; befores &= befores - 1) {
                const int before = std::countr_zero(befores);
                Step& step = here[std::size_t(before)];
                const qint64 total = node.cost + costAfter(before, node.tag) + onward;
                const bool replaces =
                    node.length == 1 || step.length == node.length ? total < step.cost : total <= step.cost;
                if (replaces) step = {total, node.length, node.tag};
            }
        }
    }
    Cuts cuts;
    int before = Start;
    for (qsizetype k = 0; k < n;) {
        const Step& step = best[k][std::size_t(before)];
        Cut cut{k, step.length, std::nullopt, nullptr, {}, step.tag};
        if (step.length > 1) {
            const WordsAt& words = found[std::size_t(k)];
            if (words.mainland.has(step.length)) cut.mainland = words.mainland.keys[std::size_t(step.length)];
            if (words.tone >> step.length & 1) cut.tone = words.toneWords[std::size_t(step.length)];
            if (words.table.has(step.length))
                cut.table = {step.length, words.table.keys[std::size_t(step.length)]};
        }
        cuts.append(cut);
        before = int(step.tag);
        k += step.length;
    }
    return cuts;
}

Cuts readingCut(WordLists& lists, std::span<const uint> keys, QStringView text,
                std::span<const qsizetype> starts, const Spelling& spelling) {
    const qsizetype n = qsizetype(keys.size());
    QVarLengthArray<WordsAt, 16> found(n);
    for (qsizetype k = 0; k < n; ++k)
        found[k] = wordsAt(lists, keys, text, starts, k, n, &spelling);
    Cuts cuts = merged(bestCut(lists, keys, text, starts, &spelling, CutOf::Run, found), tagRun(keys, found));
    readNames(keys, cuts);
    return cuts;
}

} // namespace pinyin
