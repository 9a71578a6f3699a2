#include "pinyin/pinyinreader.h"

#include "pinyin/numbermap.h"
#include "pinyin/pinyinwords.h"
#include "pinyin/syllable.h"
#include "pinyin/unihantable.h"
#include "platform/chinesescript.h"

#include <QHash>
#include <QVarLengthArray>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace {

// libpinyin's syllables write ü as v; shown with tone marks kept, it is ü again.
QString withUmlaut(QString letters) {
    return letters.replace(u'v', u'ü');
}

// The code point at `at` (a surrogate pair read as one), moving `at` past it.
char32_t nextCodePoint(QStringView text, qsizetype& at) {
    const QChar c = text[at++];
    if (c.isHighSurrogate() && at < text.size() && text[at].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[at++]);
    return c.unicode();
}

// Whether libpinyin's table (pinyinwords.h) holds a word of these characters (in simplified
// script, two or more).
bool tableHolds(QStringView key);

// What the tone dictionary's words tell of each character, in their first readings: how often each
// syllable stands on it; for each character that follows it in a word, how often each pair of
// syllables stands on the two, and the longest word that begins with the two. Each count is also
// kept with the words of libpinyin's table, the mainland's word list, counted twice. Opening lists
// only where each character stands in the words (two passes: counting, then placing); a
// character's counts are made the first time they are asked for, so that opening costs little and
// a text pays only for the characters it holds.
class CharacterCounts {
public:
    struct Counted {
        quint32 item; // a syllable, or a pair of them: first << 16 | second
        quint32 count;
        quint32 mainland; // the count with the words of libpinyin's table twice
    };

    void build(const PhraseReadings& dictionary, int erhua);

    // The syllables counted on c, in ascending order. Each answer holds until the next question.
    std::span<const Counted> syllables(char32_t c) {
        const Group* group = groupOf(c);
        if (!group) return {};
        return std::span<const Counted>(singles_).subspan(group->singles, group->singleCount);
    }
    // The syllable pairs counted on first and second side by side, in ascending order.
    std::span<const Counted> pairs(char32_t first, char32_t second) {
        const Follower* follower = followerOf(first, second);
        if (!follower) return {};
        return std::span<const Counted>(pairs_).subspan(follower->pairs, follower->pairCount);
    }
    // Where c stands in the words: each place as word << 4 | position.
    std::span<const quint32> places(char32_t c) const {
        const quint32* group = groups_.find(c);
        if (!group) return {};
        const Group& g = groupList_[*group];
        return std::span<const quint32>(places_).subspan(g.places, g.placeCount);
    }
    // The length of the longest word beginning with first and second; 0 when there is none.
    qsizetype longestWord(char32_t first, char32_t second) {
        const Follower* follower = followerOf(first, second);
        return follower ? follower->longest : 0;
    }

private:
    struct Group {
        quint32 places = 0; // where its places start in places_
        quint32 placeCount = 0;
        bool made = false;   // whether its counts below are made
        quint32 singles = 0; // where its syllables start in singles_
        quint32 singleCount = 0;
        quint32 followers = 0; // where its followers start in followers_
        quint32 followerCount = 0;
    };
    struct Follower {
        char32_t second;
        quint32 pairs; // where its pairs start in pairs_
        quint32 pairCount;
        quint32 longest;
    };

    const Group* groupOf(char32_t c) {
        const quint32* group = groups_.find(c);
        if (!group) return nullptr;
        if (!groupList_[*group].made) make(groupList_[*group]);
        return &groupList_[*group];
    }
    const Follower* followerOf(char32_t first, char32_t second) {
        const Group* group = groupOf(first);
        if (!group) return nullptr;
        const auto begin = followers_.begin() + group->followers, end = begin + group->followerCount;
        const auto it =
            std::lower_bound(begin, end, second, [](const Follower& f, char32_t c) { return f.second < c; });
        return it != end && it->second == second ? &*it : nullptr;
    }
    void make(Group& group);
    // How often word w counts with libpinyin's words twice: 2 when the table holds it, else 1.
    quint32 mainlandWeight(qsizetype w) {
        quint8& known = inTable_[std::size_t(w)];
        if (known == 0) known = tableHolds(dictionary_->key(dictionary_->words[w])) ? 2 : 1;
        return known;
    }

    const PhraseReadings* dictionary_ = nullptr;
    int erhua_ = -1;            // the erhua syllable er, or -1
    NumberMap<quint32> groups_; // each character's group
    std::vector<Group> groupList_;
    std::vector<quint32> places_; // by group, where its character stands: word << 4 | position
    std::vector<Counted> singles_;
    std::vector<Follower> followers_;
    std::vector<Counted> pairs_;
    std::vector<quint8> inTable_; // by word: mainlandWeight once known, else 0
};

// The characters of a word's key, as many as it has syllables; empty when they differ.
QVarLengthArray<char32_t, MaxPhraseLength> keyCharacters(const PhraseReadings& dictionary,
                                                         const PhraseReading& word) {
    const QStringView key = dictionary.key(word);
    QVarLengthArray<char32_t, MaxPhraseLength> characters;
    for (qsizetype at = 0; at < key.size() && characters.size() < MaxPhraseLength;)
        characters.append(nextCodePoint(key, at));
    if (characters.size() != word.length) characters.clear();
    return characters;
}

void CharacterCounts::build(const PhraseReadings& dictionary, int erhua) {
    dictionary_ = &dictionary;
    erhua_ = erhua;
    // Each character's group and how often it stands in the words, then where.
    for (const PhraseReading& word : dictionary.words) {
        for (const char32_t c : keyCharacters(dictionary, word)) {
            quint32& group = groups_[c];
            if (group == 0) {
                groupList_.emplace_back();
                group = quint32(groupList_.size());
            }
            ++groupList_[group - 1].placeCount;
        }
    }
    groups_.forEach([](quint32& group) { --group; });
    inTable_.assign(std::size_t(dictionary.words.size()), 0);
    quint32 at = 0;
    for (Group& group : groupList_) {
        group.places = at;
        at += group.placeCount;
        group.placeCount = 0;
    }
    places_.resize(at);
    for (qsizetype w = 0; w < dictionary.words.size(); ++w) {
        const auto characters = keyCharacters(dictionary, dictionary.words[w]);
        for (qsizetype k = 0; k < characters.size(); ++k) {
            Group& group = groupList_[*groups_.find(characters[k])];
            places_[group.places + group.placeCount++] = quint32(w) << 4 | quint32(k);
        }
    }
}

void CharacterCounts::make(Group& group) {
    // The syllables on the character, and the pairs with the character after it (with the word's
    // length where the two begin it), each sorted and counted.
    struct Single {
        quint16 syllable;
        quint8 weight;
        bool operator<(const Single& other) const { return syllable < other.syllable; }
    };
    struct Pair {
        char32_t second;
        quint32 item;
        quint32 longest;
        quint32 weight;
        bool operator<(const Pair& other) const {
            return second < other.second || (second == other.second && item < other.item);
        }
    };
    QVarLengthArray<Single, 64> singles;
    QVarLengthArray<Pair, 64> pairs;
    for (quint32 p = group.places; p < group.places + group.placeCount; ++p) {
        const PhraseReading& word = dictionary_->words[places_[p] >> 4];
        const qsizetype k = places_[p] & 0xF;
        const std::span<const quint16> ids = dictionary_->reading(word, 0);
        const quint32 weight = mainlandWeight(places_[p] >> 4);
        // The erhua er belongs to the words that write it, never to 儿 standing alone.
        if (ids[std::size_t(k)] != erhua_) singles.append({ids[std::size_t(k)], quint8(weight)});
        if (k + 1 < word.length) {
            const auto characters = keyCharacters(*dictionary_, word);
            pairs.append({characters[k + 1], quint32(ids[std::size_t(k)]) << 16 | ids[std::size_t(k) + 1],
                          k == 0 ? quint32(word.length) : 0, weight});
        }
    }
    std::sort(singles.begin(), singles.end());
    group.singles = quint32(singles_.size());
    for (const Single& single : singles) {
        if (singles_.size() > group.singles && singles_.back().item == single.syllable) {
            ++singles_.back().count;
            singles_.back().mainland += single.weight;
        } else {
            singles_.push_back({single.syllable, 1, single.weight});
        }
    }
    group.singleCount = quint32(singles_.size()) - group.singles;
    std::sort(pairs.begin(), pairs.end());
    group.followers = quint32(followers_.size());
    for (const Pair& pair : pairs) {
        if (followers_.size() == group.followers || followers_.back().second != pair.second) {
            followers_.push_back({pair.second, quint32(pairs_.size()), 1, pair.longest});
            pairs_.push_back({pair.item, 1, pair.weight});
            continue;
        }
        Follower& follower = followers_.back();
        follower.longest = std::max(follower.longest, pair.longest);
        if (pairs_.back().item == pair.item) {
            ++pairs_.back().count;
            pairs_.back().mainland += pair.weight;
        } else {
            pairs_.push_back({pair.item, 1, pair.weight});
            ++follower.pairCount;
        }
    }
    group.followerCount = quint32(followers_.size()) - group.followers;
    group.made = true;
}

// Tallies the counts of candidate syllables and keeps the first most frequent one.
class Tally {
public:
    void add(quint16 syllable, quint32 count) {
        const auto it = std::find_if(counts_.begin(), counts_.end(),
                                     [syllable](const Count& c) { return c.syllable == syllable; });
        if (it == counts_.end())
            counts_.append({syllable, count});
        else
            it->count += count;
    }
    // The syllable counted most often (the first of equals); -1 when none was counted.
    int best() const {
        int out = -1;
        quint32 most = 0;
        for (const Count& c : counts_)
            if (c.count > most) {
                most = c.count;
                out = c.syllable;
            }
        return out;
    }

private:
    struct Count {
        quint16 syllable;
        quint32 count;
    };
    QVarLengthArray<Count, 16> counts_;
};

// The longest word of libpinyin's table (pinyinwords.h) that a text begins with, two characters or
// more. The text's characters start at starts[0], starts[1], … in its UTF-16 units. Narrows the
// table's range of words that begin like the text one unit at a time, so that each step is a
// binary search in the range left by the one before.
struct TableWord {
    qsizetype length = 0; // characters; 0 when there is none
    std::size_t word = 0;
};

TableWord longestTableWord(QStringView text, std::span<const qsizetype> starts) {
    const pinyinwords::Table& table = pinyinwords::table();
    // The unit at p of word w's key, -1 where the key is shorter: shorter keys sort first.
    const auto unitAt = [&table](std::size_t w, qsizetype p) -> int {
        return p < qsizetype(table.starts[w + 1] - table.starts[w])
                   ? int(table.keys[table.starts[w] + std::size_t(p)])
                   : -1;
    };
    TableWord out;
    std::size_t lo = 0, hi = table.count;
    for (std::size_t k = 1; k < starts.size(); ++k) {
        for (qsizetype p = starts[k - 1] - starts[0]; p < starts[k] - starts[0]; ++p) {
            const int unit = text[p].unicode();
            for (std::size_t count = hi - lo; count > 0;) { // the first word whose unit is not below
                const std::size_t half = count / 2;
                if (unitAt(lo + half, p) < unit) {
                    lo += half + 1;
                    count -= half + 1;
                } else {
                    count = half;
                }
            }
            if (lo == hi || unitAt(lo, p) != unit) return out;
            std::size_t end = lo + 1;
            for (std::size_t count = hi - end; count > 0;) { // the first word whose unit is above
                const std::size_t half = count / 2;
                if (unitAt(end + half, p) <= unit) {
                    end += half + 1;
                    count -= half + 1;
                } else {
                    count = half;
                }
            }
            hi = end;
        }
        // The range's first word is the shortest: a word when it ends here.
        if (k >= 2 && qsizetype(table.starts[lo + 1] - table.starts[lo]) == starts[k] - starts[0])
            out = {qsizetype(k), lo};
    }
    return out;
}

bool tableHolds(QStringView key) {
    QVarLengthArray<qsizetype, MaxPhraseLength + 1> starts{0};
    for (qsizetype at = 0; at < key.size();) {
        nextCodePoint(key, at);
        starts.append(at);
    }
    return longestTableWord(key, starts).length == starts.size() - 1;
}

// The letters of libpinyin's table and of Unihan's syllables, numbered once per program: the
// table's letter ids first, then the Unihan letters the table lacks.
struct BaseLetters {
    QStringList letters; // by id
    QHash<QString, quint16> ids;
    std::vector<quint16> unihan; // the letters id of each Unihan syllable
};

const BaseLetters& baseLetters() {
    static const BaseLetters base = [] {
        BaseLetters out;
        const auto idOf = [&out](const QString& letters) {
            const auto it = out.ids.constFind(letters);
            if (it != out.ids.constEnd()) return *it;
            out.letters << letters;
            return *out.ids.insert(letters, quint16(out.letters.size() - 1));
        };
        for (std::size_t id = 0; id < pinyinwords::letterCount(); ++id)
            idOf(pinyinwords::letterText(std::uint16_t(id)));
        out.unihan.reserve(unihan::syllableCount());
        for (std::size_t id = 0; id < unihan::syllableCount(); ++id)
            out.unihan.push_back(idOf(pinyin::toneless(unihan::syllable(std::uint16_t(id)))));
        return out;
    }();
    return base;
}

} // namespace

struct PinyinReader::WordList {
    PhraseReadings dictionary; // the tone dictionary's words
    QStringList letters;       // letters by id: baseLetters() first, then the dictionary's others
    QHash<QString, quint16> letterIds;
    std::vector<quint16> lettersOf; // letter id of each of the dictionary's syllables
    const std::vector<quint16>& unihanLetters = baseLetters().unihan; // letter id of each Unihan syllable
    CharacterCounts counts; // syllables by character and by pair of characters
    int erhua = -1;         // the syllable id of the erhua er, or -1

    quint16 letterId(const QString& text) {
        const auto it = letterIds.constFind(text);
        if (it != letterIds.constEnd()) return *it;
        letters << text;
        return *letterIds.insert(text, quint16(letters.size() - 1));
    }

    // The most likely syllable of character at in the simplified text, among those with the given
    // letters (-1: any letters); -1 when the tone dictionary has none. The erhua er fits only a
    // character that ends its word, after a character that the dictionary's words never follow
    // with 儿 read otherwise (孙女儿 but 干女儿: 女儿 stays nǚ ér). With letters given (a word of
    // libpinyin's table, the mainland's list) the dictionary's words that the table also holds
    // count twice: they read as the mainland reads its words (市场 shì chǎng, where the
    // dictionary's other words give Taiwan's cháng as often).
    int likelySyllable(std::span<const uint> text, qsizetype at, int letter, bool wordEnd) {
        bool erhuaFits = wordEnd;
        if (at > 0)
            for (const auto& pair : counts.pairs(text[at - 1], text[at]))
                erhuaFits = erhuaFits && quint16(pair.item) == erhua;
        const auto fits = [&](quint16 syllable) {
            return (letter < 0 || lettersOf[syllable] == letter) && (erhuaFits || syllable != erhua);
        };
        const auto countOf = [letter](const CharacterCounts::Counted& c) {
            return letter < 0 ? c.count : c.mainland;
        };
        Tally tally;
        if (at > 0)
            for (const auto& pair : counts.pairs(text[at - 1], text[at]))
                if (fits(quint16(pair.item))) tally.add(quint16(pair.item), countOf(pair));
        if (at + 1 < qsizetype(text.size()))
            for (const auto& pair : counts.pairs(text[at], text[at + 1]))
                if (fits(quint16(pair.item >> 16))) tally.add(quint16(pair.item >> 16), countOf(pair));
        if (const int best = tally.best(); best >= 0) return best;
        for (const auto& single : counts.syllables(text[at]))
            if (fits(quint16(single.item))) tally.add(quint16(single.item), countOf(single));
        return tally.best();
    }

    // The first Unihan reading of c with libpinyin's letters (a word's first syllable never takes
    // a toneless one), else the letters themselves.
    QString unihanToned(char32_t c, quint16 letter, bool firstOfWord) const {
        for (const std::uint16_t id : unihan::readings(c)) {
            const QStringView reading = unihan::syllable(id);
            if (firstOfWord && !pinyin::hasToneMark(reading)) continue;
            if (unihanLetters[id] == letter) return reading.toString();
        }
        return withUmlaut(letters[letter]);
    }

    // The longest word of the dictionary that the simplified text begins with, two characters or
    // more (its length in characters, 0 when there is none).
    qsizetype longestDictionaryWord(std::span<const uint> keys, QStringView simplified,
                                    std::span<const qsizetype> starts, const PhraseReading*& found) {
        const qsizetype n = qsizetype(starts.size()) - 1;
        if (n < 2) return 0;
        const qsizetype most = std::min<qsizetype>(counts.longestWord(keys[0], keys[1]), n);
        for (qsizetype grow = most; grow >= 2; --grow) {
            found = dictionary.find(simplified.first(starts[std::size_t(grow)] - starts[0]));
            if (found) return grow;
        }
        return 0;
    }

    // How a character of a run was read: where its word begins, whether its reading is the tone
    // dictionary's for the word, and libpinyin's letters for it (-1 where the word is not libpinyin's).
    struct Placed {
        qsizetype wordStart = 0;
        bool fromDictionary = false;
        int letters = -1;
    };

    void build();
    void readRun(std::span<const uint> run, std::span<QString> out);
    bool isWord(std::span<const uint> keys);
    bool doubledNoun(char32_t c);
    void applyGrammar(std::span<const uint> keys, std::span<const Placed> placed, std::span<QString> out);
};

void PinyinReader::WordList::build() {
    letters = baseLetters().letters;
    letterIds = baseLetters().ids;
    lettersOf.reserve(std::size_t(dictionary.syllables.size()));
    for (const QString& syllable : std::as_const(dictionary.syllables))
        lettersOf.push_back(letterId(pinyin::toneless(syllable)));

    erhua = int(dictionary.syllables.indexOf(QStringLiteral("er")));
    counts.build(dictionary, erhua);
}

PinyinReader::PinyinReader() = default;
PinyinReader::PinyinReader(Sources sources) : sources_(std::move(sources)) {}
PinyinReader::~PinyinReader() = default;

QStringView PinyinReader::characterReading(char32_t c) {
    // The zero of written numbers, 〇 and ○ (二〇二三年), has no reading in Unihan; it reads as 零.
    if (c == U'〇' || c == U'○') return u"líng";
    const auto ids = unihan::readings(c);
    return ids.empty() ? QStringView() : unihan::syllable(ids.front());
}

PinyinReader::WordList& PinyinReader::words() {
    if (words_) return *words_;
    auto words = std::make_unique<WordList>();
    words->dictionary = LoadPhraseReadings(sources_.phraseDictionary, sources_.evaluation);
    words->build();
    words_ = std::move(words);
#ifdef __GLIBC__
    malloc_trim(0); // the file and the reading's scratch memory go back
#endif
    return *words_;
}

bool PinyinReader::isCombiningMark(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

QStringList PinyinReader::readingsInContext(QStringView text) {
    const QList<uint> cps = text.toUcs4();
    QStringList out(cps.size());
    for (qsizetype i = 0; i < cps.size();) {
        if (characterReading(cps[i]).isEmpty()) {
            ++i;
            continue;
        }
        // The run: characters with a reading and the marks that belong to them.
        qsizetype end = i + 1;
        bool marks = false;
        for (; end < cps.size(); ++end) {
            if (!characterReading(cps[end]).isEmpty()) continue;
            if (!isCombiningMark(cps[end])) break;
            marks = true;
        }
        if (!marks) {
            words().readRun(std::span<const uint>(cps.constData() + i, std::size_t(end - i)),
                            std::span<QString>(out.data() + i, std::size_t(end - i)));
        } else {
            // Read without its marks, which keep no reading.
            std::vector<uint> run;
            std::vector<qsizetype> at;
            for (qsizetype k = i; k < end; ++k) {
                if (isCombiningMark(cps[k])) continue;
                run.push_back(cps[k]);
                at.push_back(k);
            }
            std::vector<QString> readings(run.size());
            words().readRun(run, readings);
            for (std::size_t k = 0; k < run.size(); ++k)
                out[at[k]] = std::move(readings[k]);
        }
        i = end;
    }
    return out;
}

QStringList PinyinReader::textReading(QStringView text) {
    QStringList out = readingsInContext(text);
    out.removeIf([](const QString& reading) { return reading.isEmpty(); });
    return out;
}

// Whether the characters (in simplified script) are a word of either list.
bool PinyinReader::WordList::isWord(std::span<const uint> keys) {
    QString text;
    std::vector<qsizetype> starts{0};
    for (const uint c : keys) {
        text += QChar::fromUcs4(c);
        starts.push_back(text.size());
    }
    return dictionary.find(text) || longestTableWord(text, starts).length == qsizetype(keys.size());
}

// Whether the doubled character c is a noun: the tone dictionary has words that end with it and
// reads its second syllable neutral in every one (宝宝 bǎo bao, 娃娃 wá wa, 妈妈 mā ma), where
// a doubled adjective keeps a tone (悄悄 qiāo qiāo, 笑眯眯 mī mī).
bool PinyinReader::WordList::doubledNoun(char32_t c) {
    bool ends = false;
    for (const quint32 place : counts.places(c)) {
        const PhraseReading& word = dictionary.words[place >> 4];
        const qsizetype k = place & 0xF;
        if (k == 0 || k + 1 != word.length || keyCharacters(dictionary, word)[k - 1] != c) continue;
        for (qsizetype r = 0; r < qsizetype(word.readingCount); ++r)
            if (pinyin::hasToneMark(dictionary.syllables[dictionary.reading(word, r)[std::size_t(k)]]))
                return false;
        ends = true;
    }
    return ends;
}

// Readings that grammar gives and no word list does, over the readings of a run whose characters
// (in simplified script) were read as placed.
void PinyinReader::WordList::applyGrammar(std::span<const uint> keys, std::span<const Placed> placed,
                                          std::span<QString> out) {
    // The sentence particles and their neutral readings.
    static constexpr std::pair<char32_t, QStringView> Particles[] = {
        {U'了', u"le"}, {U'吗', u"ma"}, {U'吧', u"ba"}, {U'呢', u"ne"},
        {U'啊', u"a"},  {U'呀', u"ya"}, {U'啦', u"la"}, {U'嘛', u"ma"}};
    const qsizetype n = qsizetype(keys.size());
    for (qsizetype k = 1; k < n; ++k) {
        const std::size_t at = std::size_t(k);
        const bool endsWord = k + 1 == n || placed[at + 1].wordStart == k + 1;
        // A particle after what it ends reads neutral (长大了, 你好吗, 走了吧): standing in no word,
        // or ending one of libpinyin's words that gives it the particle's letters (好吗, 走吧),
        // unless the tone dictionary reads the word or holds the particle after the same character
        // in a word. Its other readings belong to words (了解 liǎo, 受不了 liǎo, 吗啡 mǎ, 呢子 ní,
        // 酒吧 bā).
        const auto particle = std::find_if(std::begin(Particles), std::end(Particles),
                                           [&](const auto& p) { return p.first == keys[at]; });
        if (particle != std::end(Particles)) {
            const Placed& p = placed[at];
            const bool particleLetters =
                p.wordStart == k || (p.letters >= 0 && letters[p.letters] == particle->second);
            if (endsWord && !p.fromDictionary && particleLetters &&
                counts.pairs(keys[at - 1], keys[at]).empty())
                out[at] = particle->second.toString();
            continue;
        }
        // 地 in no word of its own after a reduplication (慢慢地, 高高兴兴地, 笑眯眯地) or after an
        // adjective that has one (高兴地: 高高兴兴) is the particle that makes them adverbs: de.
        // After a doubled noun that is a word of its own (宝宝地垫) it is no particle.
        const bool alone = placed[at].wordStart == k && endsWord;
        if (keys[at] != U'地' || !alone || k < 2) continue;
        const bool reduplication = keys[at - 1] == keys[at - 2];
        const bool doubledWord = placed[at - 2].wordStart == k - 2 && placed[at - 1].wordStart == k - 2;
        if (reduplication && doubledWord && doubledNoun(keys[at - 1])) continue;
        const bool reduplicable =
            !reduplication && placed[at - 1].wordStart == k - 2 &&
            isWord(std::array<uint, 4>{keys[at - 2], keys[at - 2], keys[at - 1], keys[at - 1]});
        if (reduplication || reduplicable) out[at] = QStringLiteral("de");
    }
}

void PinyinReader::WordList::readRun(std::span<const uint> run, std::span<QString> out) {
    const qsizetype n = qsizetype(run.size());
    // The run in simplified characters, and where each character starts in it.
    std::vector<uint> keys(std::size_t(n), 0);
    QString simplified;
    simplified.reserve(n * 2);
    for (qsizetype i = 0; i < n; ++i) {
        keys[std::size_t(i)] = SimplifiedCharacter(run[std::size_t(i)]);
        simplified += QChar::fromUcs4(keys[std::size_t(i)]);
    }
    std::vector<qsizetype> starts(std::size_t(n) + 1, 0);
    for (qsizetype i = 0; i < n; ++i)
        starts[std::size_t(i) + 1] = starts[std::size_t(i)] + (keys[std::size_t(i)] > 0xFFFF ? 2 : 1);
    std::vector<Placed> placed(static_cast<std::size_t>(n));

    qsizetype i = 0;
    while (i < n) {
        // The longest word of either list starting here.
        const std::span<const qsizetype> from = std::span<const qsizetype>(starts).subspan(std::size_t(i));
        const QStringView rest = QStringView(simplified).sliced(starts[std::size_t(i)]);
        const PhraseReading* found = nullptr;
        const qsizetype inDictionary =
            longestDictionaryWord(std::span<const uint>(keys).subspan(std::size_t(i)), rest, from, found);
        const TableWord inTable =
            i + 1 < n
                ? longestTableWord(rest, from.first(std::min<std::size_t>(from.size(), MaxPhraseLength + 1)))
                : TableWord();
        const qsizetype length = std::max<qsizetype>({inDictionary, inTable.length, 1});
        for (qsizetype k = 0; k < length; ++k)
            placed[std::size_t(i + k)].wordStart = i;
        if (length == 1) {
            const int syllable = likelySyllable(keys, i, -1, true);
            out[std::size_t(i)] = syllable >= 0 ? dictionary.syllables[syllable]
                                                : characterReading(run[std::size_t(i)]).toString();
            ++i;
            continue;
        }
        if (inDictionary < length) found = nullptr;
        // libpinyin's letters of the word, one per character.
        QVarLengthArray<quint16, MaxPhraseLength> letters;
        if (inTable.length == length) {
            const pinyinwords::Table& table = pinyinwords::table();
            for (qsizetype k = 0; k < length; ++k)
                letters.append(
                    table.letters[table.starts[inTable.word] + std::size_t(from[std::size_t(k)] - from[0])]);
        }
        std::span<const quint16> reading;
        for (qsizetype r = 0; found && r < qsizetype(found->readingCount) && reading.empty(); ++r) {
            const std::span<const quint16> candidate = dictionary.reading(*found, r);
            if (letters.isEmpty() || std::equal(candidate.begin(), candidate.end(), letters.begin(),
                                                [&](quint16 s, quint16 l) { return lettersOf[s] == l; }))
                reading = candidate;
        }
        for (qsizetype k = 0; k < length; ++k) {
            QString& syllable = out[std::size_t(i + k)];
            placed[std::size_t(i + k)].fromDictionary = !reading.empty();
            placed[std::size_t(i + k)].letters = letters.isEmpty() ? -1 : int(letters[k]);
            if (!reading.empty()) {
                syllable = dictionary.syllables[reading[std::size_t(k)]];
            } else if (const int likely = likelySyllable(keys, i + k, letters[k], k + 1 == length);
                       likely >= 0) {
                syllable = dictionary.syllables[likely];
            } else {
                syllable = unihanToned(run[std::size_t(i + k)], letters[k], k == 0);
            }
        }
        i += length;
    }
    applyGrammar(keys, placed, out);
}
