#include "pinyin/tagger.h"

#include "pinyin/compounds.h"
#include "pinyin/mainlandtable.h"
#include "pinyin/mainlandwords.h"
#include "pinyin/pinyinwords.h"
#include "pinyin/tablewords.h"
#include "pinyin/tagmodel.h"
#include "pinyin/unihantable.h"
#include "pinyin/wordclasses.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace pinyin {

namespace {

// The states of the search: the part of speech of the word before; Unknown before the first.
constexpr int Befores = PartsOfSpeech;

constexpr qint64 Unreached = std::numeric_limits<qint64>::max();

// The cost of a word of part of speech `tag` after one of part of speech `before`: the model's
// (tagmodel.h), seven tenths of it against the words' costs. The model was made from newspaper
// sentences, the words' counts from the running text that names are written in; of the weights
// measured, seven tenths reads names best, and leaves a difference of one unit, a tenth of a ratio,
// none.
// The table, `before` × PartsOfSpeech + `tag`.
const std::int16_t* transitionCosts() {
    static const std::array<std::int16_t, PartsOfSpeech* PartsOfSpeech> table = [] {
        std::array<std::int16_t, PartsOfSpeech * PartsOfSpeech> scaled{};
        const std::int16_t* model = tagmodel::transitionTable();
        for (std::size_t i = 0; i < scaled.size(); ++i)
            scaled[i] = std::int16_t(model[i] * 7 / 10);
        return scaled;
    }();
    return table.data();
}

// The most parts of speech a piece may have (a character has at most a handful).
constexpr qsizetype MaxChoices = 32;

// A part of speech a piece of an edge may have, and what it costs.
struct Choice {
    PartOfSpeech tag;
    qint64 cost;
};

// A piece of an edge: a word of the path. Its parts of speech are choices [firstChoice, firstChoice +
// choiceCount) of the lattice; a word of the mainland dictionary inside a phrase is `mainland`.
struct Piece {
    qsizetype length = 1;
    std::uint16_t firstChoice = 0, choiceCount = 0;
    std::optional<std::size_t> mainland;
};

// What an edge of the lattice is read as: a word of the lists or a character alone (one word of the
// path and of the readings), a phrase of libpinyin's table read whole whose pieces are the path's
// words, or a word of the mainland dictionary taken as the phrase of its pieces that libpinyin
// counts, each piece then read as a word of its own.
enum class EdgeKind : std::uint8_t { Word, Phrase, Pieces };

// An edge's length, its cost, its pieces (firstPiece, pieceCount of the lattice's), what it is read
// as, and whether the path may take it only before an object (a verb and its particle of aspect).
struct Edge {
    qsizetype length = 1;
    qint64 cost = 0;
    std::uint16_t firstPiece = 0, pieceCount = 1;
    EdgeKind kind = EdgeKind::Word;
    bool beforeObject = false;
    bool tagsInside = false; // whether its pieces' parts of speech cost as they follow one another
};

// Which parts of speech the first piece of an edge may take: any, or those of a verb's object: a
// number, a pronoun, or a noun or name that more text follows (`more`).
enum class Taking { Any, Object };

// The lattice of a run (or of a word's pieces) and the search over it.
class Lattice {
public:
    Lattice(qsizetype size, bool tagged) : size_(size), tagged_(tagged), costs_(transitionCosts()) {}

    // Adds an edge at character `at` whose pieces are `pieces`, with their choices; edges at one
    // character go in from the longest to a character alone.
    void add(qsizetype at, Edge edge, std::span<const Piece> pieces, std::span<const Choice> choices) {
        edge.firstPiece = std::uint16_t(pieces_.size());
        edge.pieceCount = std::uint16_t(pieces.size());
        for (Piece piece : pieces) {
            piece.firstChoice = std::uint16_t(choices_.size() + piece.firstChoice);
            piece.choiceCount = std::min<std::uint16_t>(piece.choiceCount, MaxChoices);
            pieces_.append(piece);
        }
        choices_.append(choices.data(), qsizetype(choices.size()));
        while (starts_.size() <= at)
            starts_.append(int(edges_.size()));
        edges_.append(edge);
    }

    qsizetype size() const { return size_; }
    // The edges at character `at`, numbered from 0.
    int edgeCount(qsizetype at) const {
        return int((at + 1 < starts_.size() ? starts_[at + 1] : edges_.size()) - starts_[at]);
    }
    const Edge& edge(qsizetype at, int e) const { return edges_[starts_[at] + e]; }
    const Piece& piece(const Edge& edge, qsizetype p) const { return pieces_[edge.firstPiece + p]; }

    // The path of least cost: at each character, its edge and the part of speech of each of its
    // pieces (the parts of speech Unknown where the search has none).
    struct Taken {
        qsizetype at;
        int edge;
        QVarLengthArray<PartOfSpeech, 4> tags;
    };
    QVarLengthArray<Taken, 32> search() const;

private:
    int states() const { return tagged_ ? Befores : 1; }
    int stateOf(PartOfSpeech tag) const { return tagged_ ? int(tag) : 0; }
    int transition(int before, int tag) const { return tagged_ ? costs_[before * PartsOfSpeech + tag] : 0; }

    // The least cost of taking `edge` at character `at` after a word of state `before`, with the
    // rest of the run as `onward` gives it (its cost from each state), its first piece taking what
    // `taking` allows; with `tags`, the parts of speech of its pieces on that way.
    qint64 edgeCost(qsizetype at, const Edge& edge, int before, std::span<const qint64> onward,
                    QVarLengthArray<PartOfSpeech, 4>* tags, Taking taking = Taking::Any) const;

    QVarLengthArray<Edge, 64> edges_; // by character, in the order added
    QVarLengthArray<int, 32> starts_; // where each character's edges begin
    qsizetype size_;                  // how many characters
    QVarLengthArray<Piece, 64> pieces_;
    QVarLengthArray<Choice, 128> choices_;
    bool tagged_;
    const std::int16_t* costs_;
};

qint64 Lattice::edgeCost(qsizetype at, const Edge& edge, int before, std::span<const qint64> onward,
                         QVarLengthArray<PartOfSpeech, 4>* tags, Taking taking) const {
    const auto takes = [&](PartOfSpeech tag) {
        switch (tag) {
        case PartOfSpeech::Numeral:
        case PartOfSpeech::Pronoun:
            return true;
        case PartOfSpeech::Noun:
        case PartOfSpeech::PersonalName:
            return at + edge.length < size();
        default:
            return false;
        }
    };
    if (edge.pieceCount == 1) {
        // A word of one piece: its part of speech of least cost with what follows it.
        const Piece& piece = pieces_[edge.firstPiece];
        qint64 best = Unreached;
        for (qsizetype c = 0; c < piece.choiceCount; ++c) {
            const Choice& choice = choices_[piece.firstChoice + c];
            const int tag = stateOf(choice.tag);
            const qint64 rest = onward[std::size_t(tag)];
            if (rest == Unreached || (taking == Taking::Object && !takes(choice.tag))) continue;
            const qint64 total = choice.cost + transition(before, tag) + rest;
            if (total < best) {
                best = total;
                if (tags) {
                    tags->resize(1);
                    (*tags)[0] = choice.tag;
                }
            }
        }
        return best == Unreached ? Unreached : edge.cost + best;
    }
    // Forward over the pieces: the least cost of each of the piece's choices so far, and the choice
    // before it on that way.
    std::array<qint64, MaxChoices> cost, next;
    std::array<std::array<std::uint8_t, MaxChoices>, MaxPhraseLength> back;
    for (qsizetype p = 0; p < edge.pieceCount; ++p) {
        const Piece& piece = pieces_[edge.firstPiece + p];
        for (qsizetype c = 0; c < piece.choiceCount; ++c) {
            const Choice& choice = choices_[piece.firstChoice + c];
            const int tag = stateOf(choice.tag);
            if (p == 0) {
                next[c] = taking == Taking::Object && !takes(choice.tag)
                              ? Unreached
                              : choice.cost + transition(before, tag);
                back[p][c] = 0;
                continue;
            }
            const Piece& previous = pieces_[edge.firstPiece + p - 1];
            next[c] = Unreached;
            for (qsizetype b = 0; b < previous.choiceCount; ++b) {
                if (cost[b] == Unreached) continue;
                const qint64 total =
                    cost[b] + (edge.kind != EdgeKind::Word && !edge.tagsInside
                                   ? 0
                                   : transition(stateOf(choices_[previous.firstChoice + b].tag), tag));
                if (total < next[c]) {
                    next[c] = total;
                    back[p][c] = std::uint8_t(b);
                }
            }
            if (next[c] != Unreached) next[c] += choice.cost;
        }
        std::swap(cost, next);
    }
    // The last piece's choice and what follows it.
    const Piece& last = pieces_[edge.firstPiece + edge.pieceCount - 1];
    qint64 best = Unreached;
    qsizetype chosen = -1;
    for (qsizetype c = 0; c < last.choiceCount; ++c) {
        const qint64 rest = onward[std::size_t(stateOf(choices_[last.firstChoice + c].tag))];
        if (rest == Unreached || cost[c] == Unreached) continue;
        if (cost[c] + rest < best) {
            best = cost[c] + rest;
            chosen = c;
        }
    }
    if (chosen < 0) return Unreached;
    if (tags) {
        tags->resize(edge.pieceCount);
        for (qsizetype p = edge.pieceCount; p-- > 0;) {
            const Piece& piece = pieces_[edge.firstPiece + p];
            (*tags)[p] = choices_[piece.firstChoice + chosen].tag;
            chosen = back[p][chosen];
        }
    }
    return edge.cost + best;
}

QVarLengthArray<Lattice::Taken, 32> Lattice::search() const {
    const qsizetype n = size();
    const int s = states();
    // From the end: for each character and each state before it, the least cost of the rest of the
    // run and the first edge on that way. Edges go longest first, so that of equal ways the one whose
    // first word is the shortest word wins, and a character alone never wins against a word.
    // The tables of the search, kept from run to run so that their memory is taken once.
    struct Tables {
        std::vector<qint64> least, objectLeast;
        std::vector<int> first, objectFirst;
        std::vector<std::uint32_t> ending;
        std::vector<bool> objectMade;
    };
    thread_local Tables tables;
    std::vector<qint64>& least = tables.least;
    std::vector<int>& first = tables.first;
    least.assign(std::size_t((n + 1) * s), Unreached);
    first.assign(std::size_t(n * s), -1);
    for (int b = 0; b < s; ++b)
        least[std::size_t(n * s + b)] = 0;
    // The states a word that ends before each character may leave: only those are asked for.
    std::vector<std::uint32_t>& ending = tables.ending;
    ending.assign(std::size_t(n + 1), 0);
    ending[0] = 1;
    bool anyBeforeObject = false;
    for (qsizetype k = 0; k < n; ++k)
        for (int e = 0; e < edgeCount(k); ++e) {
            const Edge& edge = this->edge(k, e);
            const Piece& last = pieces_[edge.firstPiece + edge.pieceCount - 1];
            for (qsizetype c = 0; c < last.choiceCount; ++c)
                ending[std::size_t(k + edge.length)] |= std::uint32_t(1)
                                                        << stateOf(choices_[last.firstChoice + c].tag);
            anyBeforeObject = anyBeforeObject || edge.beforeObject;
        }
    // The same of the ways on from a character whose first word is an object (Taking::Object), made
    // where an edge that only an object may follow ends there.
    std::vector<qint64>& objectLeast = tables.objectLeast;
    std::vector<int>& objectFirst = tables.objectFirst;
    std::vector<bool>& objectMade = tables.objectMade;
    if (anyBeforeObject) {
        objectLeast.assign(std::size_t((n + 1) * s), Unreached);
        objectFirst.assign(std::size_t((n + 1) * s), -1);
        objectMade.assign(std::size_t(n + 1), false);
    }
    const auto objectWays = [&](qsizetype j) -> std::span<const qint64> {
        if (!objectMade[j]) {
            objectMade[j] = true;
            for (int e = 0; j < n && e < edgeCount(j); ++e) {
                const Edge& edge = this->edge(j, e);
                const std::span<const qint64> onward(least.data() + (j + edge.length) * s, std::size_t(s));
                for (std::uint32_t befores = ending[j]; befores != 0; befores &= befores - 1) {
                    const int before = std::countr_zero(befores);
                    const qint64 total = edgeCost(j, edge, before, onward, nullptr, Taking::Object);
                    if (total < objectLeast[j * s + before]) {
                        objectLeast[j * s + before] = total;
                        objectFirst[j * s + before] = e;
                    }
                }
            }
        }
        return std::span<const qint64>(objectLeast.data() + j * s, std::size_t(s));
    };
    for (qsizetype k = n - 1; k >= 0; --k) {
        for (int e = 0; e < edgeCount(k); ++e) {
            const Edge& edge = this->edge(k, e);
            const std::span<const qint64> onward =
                edge.beforeObject
                    ? objectWays(k + edge.length)
                    : std::span<const qint64>(least.data() + (k + edge.length) * s, std::size_t(s));
            // A word of one piece: what each of its parts of speech costs with what follows it, once.
            std::array<qint64, MaxChoices> withRest;
            const Piece& only = pieces_[edge.firstPiece];
            if (edge.pieceCount == 1)
                for (qsizetype c = 0; c < only.choiceCount; ++c) {
                    const Choice& choice = choices_[only.firstChoice + c];
                    const qint64 rest = onward[std::size_t(stateOf(choice.tag))];
                    withRest[std::size_t(c)] = rest == Unreached ? Unreached : edge.cost + choice.cost + rest;
                }
            for (std::uint32_t befores = ending[k]; befores != 0; befores &= befores - 1) {
                const int before = std::countr_zero(befores);
                qint64 total = Unreached;
                if (edge.pieceCount == 1) {
                    for (qsizetype c = 0; c < only.choiceCount; ++c)
                        if (withRest[std::size_t(c)] != Unreached)
                            total = std::min(
                                total, withRest[std::size_t(c)] +
                                           transition(before, stateOf(choices_[only.firstChoice + c].tag)));
                } else {
                    total = edgeCost(k, edge, before, onward, nullptr);
                }
                if (total == Unreached) continue;
                qint64& best = least[k * s + before];
                const int taken = first[k * s + before];
                const bool replaces =
                    edge.length == 1 || (taken >= 0 && this->edge(k, taken).length == edge.length)
                        ? total < best
                        : total <= best;
                if (replaces) {
                    best = total;
                    first[k * s + before] = e;
                }
            }
        }
    }
    QVarLengthArray<Taken, 32> path;
    int before = 0;
    Taking taking = Taking::Any;
    for (qsizetype k = 0; k < n;) {
        const int e = taking == Taking::Object ? objectFirst[k * s + before] : first[k * s + before];
        const Edge& edge = this->edge(k, e);
        Taken taken{k, e, {}};
        const std::span<const qint64> onward =
            edge.beforeObject ? objectWays(k + edge.length)
                              : std::span<const qint64>(least.data() + (k + edge.length) * s, std::size_t(s));
        edgeCost(k, edge, before, onward, &taken.tags, taking);
        taking = edge.beforeObject ? Taking::Object : Taking::Any;
        before = stateOf(taken.tags.back());
        path.append(taken);
        k += edge.length;
    }
    return path;
}

// The parts of speech of a character standing alone, with their costs: the model's, else the one
// the tables give it, at no cost.
QVarLengthArray<Choice, 8> aloneTags(char32_t c) {
    QVarLengthArray<Choice, 8> out;
    for (const tagmodel::Emission& e : tagmodel::emissions(c))
        out.append({e.tag, e.cost});
    if (out.isEmpty()) out.append({PartOfSpeech(pinyinwords::characterTag(c)), 0});
    return out;
}

// A character standing alone, with each part of speech it may have and what it costs so: what
// libpinyin's counts give it (characterCost), and the part of speech's own cost (aloneTags); as a
// particle (了, 得, 地, 吧 …), what the tagged dictionary's counts give it where that is less, as its
// corpus counts particles as words of their own where libpinyin's counts them mostly in words.
// How much rarer than a character's most frequent part of speech alone one may be and still be
// tried: thirty units, twenty times rarer. No transition makes up for more (tagmodel.h), and the
// search is the faster for it.
constexpr int Unlikely = 30;

template <qsizetype Prealloc> void aloneCosts(char32_t c, QVarLengthArray<Choice, Prealloc>& choices) {
    const qint64 counted = characterCost(c);
    const std::span<const tagmodel::Emission> emissions = tagmodel::emissions(c);
    if (emissions.empty()) {
        choices.append({PartOfSpeech(pinyinwords::characterTag(c)), counted});
        return;
    }
    const int tagged = pinyinwords::characterTaggedCost(c);
    for (const tagmodel::Emission& e : emissions) {
        if (e.cost > emissions.front().cost + Unlikely) continue;
        const bool particle = isParticle(e.tag) || e.tag == PartOfSpeech::SentenceParticle;
        choices.append({e.tag, e.cost + (particle && tagged < counted ? tagged : counted)});
    }
}

// Whether libpinyin counts a word of the mainland dictionary as a phrase of other words too
// (mainlandtable.h's phrasesToo).
bool countedAsPhrase(std::optional<std::size_t> mainland) {
    return mainland && mainlandwords::table().phrasesToo[*mainland];
}

// The part of speech the tables give a word of two or more characters: the mainland dictionary's
// word's, else libpinyin's; Unknown where the tagged dictionary lacks it.
PartOfSpeech listedTag(const Cut& word) {
    if (word.mainland) return PartOfSpeech(mainlandwords::table().tags[*word.mainland]);
    return word.table.length == word.length ? PartOfSpeech(pinyinwords::table().tags[word.table.word])
                                            : PartOfSpeech::Unknown;
}

// The word of `length` characters that begins where `words` were found at character `at`.
Cut wordOf(const WordsAt& words, qsizetype at, qsizetype length) {
    Cut cut{at, length, std::nullopt, nullptr, {}};
    if (length == 1) return cut;
    if (words.mainland.has(length)) cut.mainland = words.mainland.keys[std::size_t(length)];
    if (words.tone >> length & 1) cut.tone = words.toneWords[std::size_t(length)];
    if (words.table.has(length)) cut.table = {length, words.table.keys[std::size_t(length)]};
    return cut;
}

// How many of a reading's glosses (`kinds`, mainlandtable.h's counts) are not a surname's.
int otherThanSurname(const std::uint8_t* kinds) {
    int others = 0;
    for (int g = 0; g < mainlandwords::GlossKinds; ++g)
        if (g != int(mainlandwords::GlossKind::Surname)) others += kinds[g];
    return others;
}

// The reading of a character as a surname (see the header), as a syllable id of the mainland
// table; -1 where it has none, or several alike. Of several readings that are surnames and more,
// the one the 2013 standard alone lists, where it lists one of them only (隗 wěi, beside kuí): the
// standard gives the reading a name takes today.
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
    if (equal != 1) return -1;
    if (bestOthers == 0) return best;
    int listed = -1, listedCount = 0, surnames = 0;
    for (std::uint32_t r = first; r < last; ++r) {
        if (readings.kindsOf(r)[int(mainlandwords::GlossKind::Surname)] == 0) continue;
        ++surnames;
        const int id = unihan::syllableId(mainlandwords::syllable(readings.syllables[r]));
        if (id >= 0 && unihan::inStandard2013(c, std::uint16_t(id))) {
            listed = int(readings.syllables[r]);
            ++listedCount;
        }
    }
    return surnames > 1 && listedCount == 1 ? listed : best;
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

// Whether characters (in simplified script) are a person's name of three characters that the
// tagged dictionary lists and libpinyin's words lack (pinyinwords.h's names), whose first character
// has a surname's reading: the only names whose reading it changes.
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

// Whether characters (in simplified script) are a title or a kin word, which follows a surname to
// name a person (老师, 先生, 阿姨, 师傅, 经理): a closed class.
bool titleOrKin(std::span<const uint> characters) {
    static const std::vector<std::u32string> Titles = [] {
        std::vector<std::u32string> list;
        const std::u32string_view all =
            U"先生 女士 小姐 太太 夫人 老师 师傅 师父 师母 同学 教授 校长 院长 主任 经理 老板 "
            U"总裁 董事长 书记 局长 处长 科长 部长 厂长 队长 所长 馆长 会长 社长 站长 班长 "
            U"组长 医生 大夫 护士 律师 警官 博士 工程师 会计 老总 总监 阿姨 叔叔 伯伯 大爷 "
            U"大妈 大娘 大叔 大婶 大哥 大姐 奶奶 爷爷 姥姥 姥爷 舅舅 姑姑 姨妈 婶婶 伯母 哥哥 "
            U"姐姐 老弟 兄 姐 哥 叔 伯 婶 姨 嫂 公 婆 总 老 工";
        for (std::size_t at = 0; at < all.size();) {
            const std::size_t end = std::min(all.find(U' ', at), all.size());
            list.emplace_back(all.substr(at, end - at));
            at = end + 1;
        }
        std::sort(list.begin(), list.end());
        return list;
    }();
    if (characters.empty() || characters.size() > 3) return false;
    char32_t text[3];
    std::transform(characters.begin(), characters.end(), text, [](uint c) { return char32_t(c); });
    return std::binary_search(Titles.begin(), Titles.end(), std::u32string_view(text, characters.size()),
                              [](std::u32string_view a, std::u32string_view b) { return a < b; });
}

// Whether the character model, over the characters alone around path word u (a character alone),
// begins a person's name of two or more characters at it.
bool nameBeginsAt(std::span<const uint> keys, const Path& path, qsizetype u) {
    qsizetype first = u, end = u;
    while (first > 0 && path.units[first - 1].size() == 1)
        --first;
    while (end < path.units.size() && path.units[end].size() == 1)
        ++end;
    const qsizetype from = path.units[first].start;
    for (const tagmodel::CharacterWord& word :
         tagmodel::characterWords(keys.subspan(std::size_t(from), std::size_t(end - first))))
        if (from + word.start == path.units[u].start && word.length >= 2 &&
            word.tag == PartOfSpeech::PersonalName)
            return true;
    return false;
}

// Marks the names among the characters the path leaves alone (see the header): in the path's
// names, and as the readings of their characters alone.
void markNames(std::span<const uint> keys, Path& path) {
    // The word of the readings that each character alone of the path is.
    QVarLengthArray<qsizetype, 32> cutOf(qsizetype(keys.size()), -1);
    for (qsizetype c = 0; c < path.cuts.size(); ++c)
        if (path.cuts[c].length == 1) cutOf[path.cuts[c].start] = c;
    const auto alone = [&](qsizetype u) {
        return path.units[u].size() == 1 && cutOf[path.units[u].start] >= 0;
    };
    const auto reading = [&](qsizetype u) -> int& { return path.cuts[cutOf[path.units[u].start]].reading; };
    const QVarLengthArray<Unit, 32>& units = path.units;
    const auto markSurname = [&](qsizetype u, qsizetype end) {
        reading(u) = surnameReading(char32_t(keys[std::size_t(units[u].start)]));
        if (reading(u) >= 0) path.names.append({u, end});
    };
    // Three characters alone that the tagged dictionary lists as a person's name, where the
    // character model begins a name at the first (林徽因, which it cuts 林徽 + 因).
    for (qsizetype u = 0; u + 2 < units.size(); ++u)
        if (alone(u) && alone(u + 1) && alone(u + 2) &&
            listedName(keys.subspan(std::size_t(units[u].start), 3)) && nameBeginsAt(keys, path, u))
            markSurname(u, u + 3);
    if (std::any_of(path.cuts.begin(), path.cuts.end(), [](const Cut& cut) { return cut.length > 1; })) {
        // A character alone that the path reads as a person's name, before a word or the characters
        // of a given name: a surname (翟 of 翟老师, 葛 of 葛子涵). Not before a pronoun, nor after
        // another character of a name, where it is the given name (郑覃 tán).
        for (qsizetype u = 0; u + 1 < units.size(); ++u)
            if (alone(u) && units[u].tag == PartOfSpeech::PersonalName &&
                units[u + 1].tag != PartOfSpeech::Pronoun &&
                (u == 0 || units[u - 1].tag != PartOfSpeech::PersonalName))
                markSurname(u, u + 2);
        for (qsizetype u = 0; u < units.size();) {
            qsizetype end = u;
            while (end < units.size() && alone(end))
                ++end;
            // A name of three characters or more: a surname and its given name.
            if (end - u >= 3) {
                for (const tagmodel::CharacterWord& word : tagmodel::characterWords(
                         keys.subspan(std::size_t(units[u].start), std::size_t(end - u)))) {
                    if (word.length < 3 || word.tag != PartOfSpeech::PersonalName) continue;
                    markSurname(u + word.start, u + word.start + word.length);
                }
            }
            u = end + 1;
        }
    }
    // A character alone first in the run, before a title or a kin word: a surname (曾老师).
    if (units.size() > 1 && alone(0) &&
        titleOrKin(keys.subspan(std::size_t(units[1].start), std::size_t(units[1].size()))))
        markSurname(0, 1);
    // The given name's characters alone, after the surname: not a reading of a surname only.
    for (const Name& name : path.names)
        for (qsizetype g = name.surname + 1; g < name.end && g < units.size() && alone(g); ++g)
            if (reading(g) < 0) reading(g) = givenNameReading(char32_t(keys[std::size_t(units[g].start)]));
}

// The pieces of a phrase at characters [at, at + length) of the run: the mainland dictionary's
// words in it, and its other characters alone.
void phrasePieces(WordLists& lists, std::span<const uint> keys, QStringView text,
                  std::span<const qsizetype> starts, const Cut& word, QVarLengthArray<Piece, 8>& pieces,
                  QVarLengthArray<Choice, 16>& choices) {
    const std::size_t from = std::size_t(word.start), size = std::size_t(word.length);
    const quint64 key =
        word.mainland ? WordLists::Mainland | *word.mainland : WordLists::Table | word.table.word;
    auto known = lists.phrasePieces.constFind(key);
    if (known == lists.phrasePieces.cend()) {
        const QStringView phrase = text.sliced(starts[from] - starts[0], starts[from + size] - starts[from]);
        const WordEdges edges = innerWords(lists, keys.subspan(from, size), phrase,
                                           starts.subspan(from, size + 1), Pieces::Mainland);
        QVarLengthArray<WordLists::PhrasePiece, 4> found;
        for (qsizetype e = 0; e + 1 < edges.size(); ++e) {
            const std::size_t start = from + std::size_t(edges[e]), end = from + std::size_t(edges[e + 1]);
            const auto mainland =
                end - start > 1
                    ? lists.mainland.find(text.sliced(starts[start] - starts[0], starts[end] - starts[start]))
                    : std::nullopt;
            found.append({qint8(end - start), mainland ? qint32(*mainland) : -1});
        }
        if (found.isEmpty())
            for (qsizetype k = 0; k < word.length; ++k)
                found.append({1, -1});
        known = lists.phrasePieces.insert(key, found);
    }
    std::size_t start = from;
    for (const WordLists::PhrasePiece& part : *known) {
        Piece piece{part.length, std::uint16_t(choices.size()), 1, std::nullopt};
        if (piece.length == 1) {
            const QVarLengthArray<Choice, 8> tags = aloneTags(char32_t(keys[start]));
            choices.append(tags.constData(), tags.size());
            piece.choiceCount = std::uint16_t(tags.size());
        } else {
            if (part.mainland >= 0) piece.mainland = std::size_t(part.mainland);
            choices.append({piece.mainland ? PartOfSpeech(mainlandwords::table().tags[*piece.mainland])
                                           : PartOfSpeech::Unknown,
                            0});
        }
        pieces.append(piece);
        start += std::size_t(part.length);
    }
}

// What a word of two or more characters costs: what libpinyin's counts give it, else what the
// tagged dictionary's counts give it on the same scale, else UncountedWordCost.
qint64 wordCost(const WordsAt& words, const Cut& word) {
    const int counted = words.cost(word.length);
    if (counted < UncountedWordCost) return counted;
    if (word.mainland) {
        const int cost = mainlandwords::table().taggedCosts[*word.mainland];
        if (cost < pinyinwords::MaxCost) return std::min(cost, counted);
    }
    if (word.table.length == word.length) {
        const int cost = pinyinwords::table().taggedCosts[word.table.word];
        if (cost < pinyinwords::MaxCost) return std::min(cost, counted);
    }
    return counted;
}

// Whether a part of speech is a little word's that a word libpinyin counts as a phrase too may hide:
// an adverb.
bool littleWord(PartOfSpeech tag) {
    return tag == PartOfSpeech::Adverb;
}

// Adds the phrases a word of the mainland dictionary may be that libpinyin counts as a phrase too
// (`edge` over the word's pieces `parts`, whose parts of speech are `choices`): a little word alone
// and the other pieces (都 + 会 of 都会), or a verb of one character and the particle 着 of aspect
// (穿 + 着 of 穿着). Of each, only those parts of speech.
void addHiddenPhrases(Lattice& lattice, qsizetype at, const Edge& edge, std::span<const Piece> parts,
                      std::span<const Choice> choices) {
    if (parts.size() < 2) return;
    const auto only = [&](std::size_t p, auto keep, QVarLengthArray<Piece, 8>& pieces,
                          QVarLengthArray<Choice, 16>& kept) {
        for (std::size_t q = 0; q < parts.size(); ++q) {
            Piece piece = parts[q];
            piece.firstChoice = std::uint16_t(kept.size());
            piece.choiceCount = 0;
            for (std::size_t c = parts[q].firstChoice;
                 c < std::size_t(parts[q].firstChoice + parts[q].choiceCount); ++c)
                if (q != p || keep(choices[c].tag)) {
                    kept.append(choices[c]);
                    ++piece.choiceCount;
                }
            pieces.append(piece);
        }
    };
    for (std::size_t p = 0; p < parts.size(); ++p) {
        if (parts[p].length != 1) continue;
        QVarLengthArray<Piece, 8> pieces;
        QVarLengthArray<Choice, 16> kept;
        only(p, littleWord, pieces, kept);
        if (pieces[qsizetype(p)].choiceCount > 0) lattice.add(at, edge, pieces, kept);
    }
    if (parts.size() == 2 && parts[0].length == 1 && parts[1].length == 1) {
        QVarLengthArray<Piece, 8> verb, pieces;
        QVarLengthArray<Choice, 16> verbKept, kept;
        only(
            0, [](PartOfSpeech tag) { return tag == PartOfSpeech::Verb; }, verb, verbKept);
        only(
            1, [](PartOfSpeech tag) { return tag == PartOfSpeech::ParticleZhe; }, pieces, kept);
        // Both restrictions at once: the verb's from the first, the particle's from the second.
        if (verb[0].choiceCount > 0 && pieces[1].choiceCount > 0) {
            QVarLengthArray<Choice, 16> both(verbKept.begin(), verbKept.begin() + verb[0].choiceCount);
            Piece second = pieces[1];
            second.firstChoice = std::uint16_t(both.size());
            both.append(kept.constData() + pieces[1].firstChoice, pieces[1].choiceCount);
            const Piece two[] = {verb[0], second};
            Edge beforeObject = edge;
            beforeObject.beforeObject = true;
            beforeObject.tagsInside = true;
            lattice.add(at, beforeObject, two, both);
        }
    }
}

} // namespace

bool standsAsWord(const Path& path, std::span<const uint> keys, qsizetype unit) {
    const QVarLengthArray<Unit, 32>& units = path.units;
    const auto word = [&](qsizetype u, bool after) {
        if (u < 0 || u >= units.size()) return false;
        if (units[u].size() > 1) return true;
        const char32_t c = char32_t(keys[std::size_t(units[u].start)]);
        if (isPersonalPronoun(c) || countsBefore(c)) return true;
        return after && (c == U'的' || (isMeasureWord(c) && u + 1 < units.size() && units[u + 1].size() > 1));
    };
    return word(unit - 1, false) || word(unit + 1, true);
}

Path searchRun(WordLists& lists, std::span<const uint> keys, QStringView text,
               std::span<const qsizetype> starts, const Spelling& spelling) {
    const qsizetype n = qsizetype(keys.size());
    Path path;
    if (n == 1) {
        // A character alone: its part of speech of least cost, no word before it.
        QVarLengthArray<Choice, 8> tags;
        aloneCosts(char32_t(keys[0]), tags);
        const auto least = std::min_element(tags.begin(), tags.end(),
                                            [](const Choice& a, const Choice& b) { return a.cost < b.cost; });
        path.cuts.append(Cut{0, 1, std::nullopt, nullptr, {}});
        path.units.append({0, 1, least->tag});
        return path;
    }
    QVarLengthArray<WordsAt, 16> found(n);
    Lattice lattice(n, true);
    QVarLengthArray<Piece, 8> parts;
    QVarLengthArray<Choice, 16> choices;
    for (qsizetype k = 0; k < n; ++k)
        wordsAt(lists, keys, text, starts, k, n, &spelling, found[k]);
    // Whether a word that the mainland dictionary holds and the tagged dictionary tags begins inside
    // characters [from, to) and runs on past them: a phrase of libpinyin's that is no word may not end
    // inside such a word (我的爱 + 好 of 我的爱好), though it may end inside one that holds it (第六 of
    // 第六感), or inside a word the tagged dictionary does not know (疼得 + 直哭: 得直).
    const auto endsInsideWord = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from + 1; k < to; ++k)
            for (std::uint32_t bits = found[k].mainland.lengths >> (to - k + 1) << (to - k + 1); bits != 0;
                 bits &= bits - 1)
                if (PartOfSpeech(mainlandwords::table()
                                     .tags[found[k].mainland.keys[std::size_t(std::countr_zero(bits))]]) !=
                    PartOfSpeech::Unknown)
                    return true;
        return false;
    };
    for (qsizetype k = 0; k < n; ++k) {
        WordsAt& words = found[k];
        const bool counting = words.lengths() != 0 && countsBefore(char32_t(keys[std::size_t(k)]));
        // Longest first, a character alone last.
        for (std::uint32_t bits = words.lengths(); bits != 0;
             bits &= ~(std::uint32_t(1) << (31 - std::countl_zero(bits)))) {
            const qsizetype length = 31 - std::countl_zero(bits);
            const Cut word = wordOf(words, k, length);
            const PartOfSpeech tag = listedTag(word);
            const bool numeric = tag == PartOfSpeech::Numeral || counting;
            const bool phrase =
                !word.mainland && !word.tone && (numeric ? length <= 3 : tag == PartOfSpeech::Unknown);
            if (phrase && endsInsideWord(k, k + length)) continue;
            const bool pieces = countedAsPhrase(word.mainland);
            parts.clear();
            choices.clear();
            if (phrase || pieces) phrasePieces(lists, keys, text, starts, word, parts, choices);
            if (phrase) {
                lattice.add(k, {length, words.cost(length), 0, 0, EdgeKind::Phrase}, parts, choices);
                continue;
            }
            const Piece whole{length, 0, 1, word.mainland};
            const Choice listed{tag, 0};
            lattice.add(k, {length, wordCost(words, word), 0, 0, EdgeKind::Word}, std::span(&whole, 1),
                        std::span(&listed, 1));
            if (pieces)
                addHiddenPhrases(lattice, k, {length, wordCost(words, word), 0, 0, EdgeKind::Pieces}, parts,
                                 choices);
        }
        choices.clear();
        aloneCosts(char32_t(keys[std::size_t(k)]), choices);
        const Piece alone{1, 0, std::uint16_t(choices.size()), std::nullopt};
        lattice.add(k, {1, 0, 0, 0, EdgeKind::Word}, std::span(&alone, 1), choices);
    }
    for (const Lattice::Taken& taken : lattice.search()) {
        const Edge& edge = lattice.edge(taken.at, taken.edge);
        const Cut word = wordOf(found[taken.at], taken.at, edge.length);
        if (edge.kind != EdgeKind::Pieces) path.cuts.append(word);
        qsizetype at = taken.at;
        for (qsizetype p = 0; p < edge.pieceCount; ++p) {
            const Piece& piece = lattice.piece(edge, p);
            path.units.append({at, at + piece.length, taken.tags[p]});
            if (edge.kind == EdgeKind::Pieces)
                path.cuts.append(Cut{at, piece.length, piece.mainland, nullptr, {}});
            at += piece.length;
        }
    }
    markNames(keys, path);
    return path;
}

Cuts cutPieces(WordLists& lists, std::span<const uint> keys, QStringView text,
               std::span<const qsizetype> starts, Pieces pieces) {
    const qsizetype n = qsizetype(keys.size());
    QVarLengthArray<WordsAt, 16> found(n);
    Lattice lattice(n, false);
    // A character alone costs 2^32 more than a word: of the ways to cut a word, the one of fewest
    // characters alone wins, then the counts decide.
    static constexpr qint64 AlonePiece = qint64(1) << 32;
    const Choice none{PartOfSpeech::Unknown, 0};
    for (qsizetype k = 0; k < n; ++k) {
        WordsAt& words = found[k];
        wordsAt(lists, keys, text, starts, k, n, nullptr, words, pieces != Pieces::Mainland);
        std::uint32_t lengths = pieces == Pieces::Mainland ? words.mainland.lengths : words.lengths();
        if (k == 0) lengths &= ~(std::uint32_t(1) << n); // no piece of itself
        for (std::uint32_t bits = lengths; bits != 0;
             bits &= ~(std::uint32_t(1) << (31 - std::countl_zero(bits)))) {
            const qsizetype length = 31 - std::countl_zero(bits);
            const Piece whole{length, 0, 1, std::nullopt};
            lattice.add(k, {length, words.cost(length), 0, 0, EdgeKind::Word}, std::span(&whole, 1),
                        std::span(&none, 1));
        }
        const Piece alone{1, 0, 1, std::nullopt};
        lattice.add(k, {1, AlonePiece + characterCost(char32_t(keys[std::size_t(k)])), 0, 0, EdgeKind::Word},
                    std::span(&alone, 1), std::span(&none, 1));
    }
    Cuts cuts;
    for (const Lattice::Taken& taken : lattice.search())
        cuts.append(wordOf(found[taken.at], taken.at, lattice.edge(taken.at, taken.edge).length));
    return cuts;
}

} // namespace pinyin
