#include "platform/pinyinreader.h"

#include "platform/chinesescript.h"
#include "platform/numbermap.h"
#include "platform/pinyinwords.h"
#include "platform/unihantable.h"

#include <QHash>
#include <QVarLengthArray>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <span>
#include <vector>

namespace {

// The plain letter of a tone-marked one; QChar() for a combining tone mark (dropped); the
// character itself otherwise. toneMark tells whether a tone was removed.
QChar plainLetter(QChar c, bool& toneMark) {
    static const QHash<char16_t, char16_t> Plain = [] {
        QHash<char16_t, char16_t> map;
        const auto add = [&map](QStringView marked, char16_t plain) {
            for (QChar m : marked) map.insert(m.unicode(), plain);
        };
        add(u"āáǎà", u'a');
        add(u"ēéěè", u'e');
        add(u"īíǐì", u'i');
        add(u"ōóǒò", u'o');
        add(u"ūúǔù", u'u');
        add(u"ǖǘǚǜ", u'v');
        add(u"\u1E3F", u'm');         // ḿ
        add(u"ńňǹ", u'n');
        add(u"\u1EBF\u1EC1", u'ê');   // ế ề
        add(u"\u0300\u0301\u0304\u030C", 0);
        return map;
    }();
    const auto it = Plain.constFind(c.unicode());
    if (it != Plain.constEnd()) {
        toneMark = true;
        return QChar(*it);
    }
    if (c == u'ü') return QChar(u'v');
    if (c == QChar(0x0261)) return QChar(u'g'); // script ɡ
    return c;
}

// libpinyin's syllables write ü as v; shown with tone marks kept, it is ü again.
QString withUmlaut(QString letters) {
    return letters.replace(u'v', u'ü');
}

// The code point at `at` (a surrogate pair read as one), moving `at` past it.
char32_t nextCodePoint(QStringView text, qsizetype& at) {
    const QChar c = text[at++];
    if (c.isHighSurrogate() && at < text.size() && text[at].isLowSurrogate()) return QChar::surrogateToUcs4(c, text[at++]);
    return c.unicode();
}

// A key of two characters side by side.
quint64 pairKey(char32_t first, char32_t second) {
    return quint64(first) << 32 | second;
}

// How often a syllable (or a pair of syllables, packed first << 16 | second) stands on a
// character (or a pair of them) in the tone dictionary's words: built from the occurrences, then
// frozen as each key's items in ascending order with their counts.
class CountTable {
public:
    struct Occurrence {
        quint64 key;
        quint32 item;
    };
    struct Counted {
        quint32 item;
        quint32 count;
    };
    // The counted items of a key; empty when it has none.
    std::span<const Counted> find(quint64 key) const {
        const quint32* group = groups_.find(key);
        if (!group) return {};
        return std::span<const Counted>(items_).subspan(starts_[*group], starts_[*group + 1] - starts_[*group]);
    }
    void build(const std::vector<Occurrence>& occurrences) {
        // Each key's group in the order of its first occurrence, the occurrences ordered by group
        // (a counting sort), then each group's items sorted and counted.
        std::vector<quint32> groupOf(occurrences.size());
        std::vector<quint32> ends(1, 0);
        groups_.reserve(occurrences.size() / 2);
        for (std::size_t i = 0; i < occurrences.size(); ++i) {
            quint32& group = groups_[occurrences[i].key];
            if (group == 0) {
                group = quint32(ends.size());
                ends.push_back(0);
            }
            groupOf[i] = group - 1;
            ++ends[group];
        }
        for (std::size_t g = 1; g < ends.size(); ++g) ends[g] += ends[g - 1];
        std::vector<quint32> items(occurrences.size());
        std::vector<quint32> next(ends.begin(), ends.end() - 1);
        for (std::size_t i = 0; i < occurrences.size(); ++i) items[next[groupOf[i]]++] = occurrences[i].item;
        starts_.reserve(ends.size());
        items_.reserve(occurrences.size());
        for (std::size_t g = 0; g + 1 < ends.size(); ++g) {
            // A key has a few distinct items: each is looked for among those counted so far.
            const std::size_t start = items_.size();
            starts_.push_back(quint32(start));
            for (std::size_t i = ends[g]; i < ends[g + 1]; ++i) {
                const auto same = std::find_if(items_.begin() + qsizetype(start), items_.end(),
                                               [&](const Counted& counted) { return counted.item == items[i]; });
                if (same == items_.end()) items_.push_back({items[i], 1});
                else ++same->count;
            }
            std::sort(items_.begin() + qsizetype(start), items_.end(),
                      [](const Counted& a, const Counted& b) { return a.item < b.item; });
        }
        starts_.push_back(quint32(items_.size()));
        // The groups are numbered from 1 while they are made: from 0 in the map from here on.
        groups_.forEach([](quint32& group) { --group; });
        items_.shrink_to_fit();
    }

private:
    NumberMap<quint32> groups_;
    std::vector<quint32> starts_;
    std::vector<Counted> items_;
};

// Tallies the counts of candidate syllables and keeps the first most frequent one.
class Tally {
public:
    void add(quint16 syllable, quint32 count) {
        const auto it = std::find_if(counts_.begin(), counts_.end(), [syllable](const Count& c) { return c.syllable == syllable; });
        if (it == counts_.end()) counts_.append({syllable, count});
        else it->count += count;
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
        return p < qsizetype(table.starts[w + 1] - table.starts[w]) ? int(table.keys[table.starts[w] + std::size_t(p)]) : -1;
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
        if (k >= 2 && qsizetype(table.starts[lo + 1] - table.starts[lo]) == starts[k] - starts[0]) out = {qsizetype(k), lo};
    }
    return out;
}

} // namespace

struct PinyinReader::WordList {
    PhraseReadings dictionary;           // the tone dictionary's words
    QStringList letters;                 // letters by id: libpinyin's table's ids first, then others
    QHash<QString, quint16> letterIds;
    std::vector<quint16> lettersOf;      // letter id of each of the dictionary's syllables
    std::vector<quint16> unihanLetters;  // letter id of each Unihan syllable
    NumberMap<quint8> longest;           // the dictionary's longest word by its first two characters
    CountTable alone;                    // syllables by character
    CountTable pairs;                    // syllable pairs by character pair

    quint16 letterId(const QString& text) {
        const auto it = letterIds.constFind(text);
        if (it != letterIds.constEnd()) return *it;
        letters << text;
        return *letterIds.insert(text, quint16(letters.size() - 1));
    }

    // The most likely syllable of character at in the simplified text, among those with the given
    // letters (-1: any letters); -1 when the tone dictionary has none.
    int likelySyllable(const QList<uint>& text, qsizetype at, int letter) const {
        const auto fits = [&](quint16 syllable) { return letter < 0 || lettersOf[syllable] == letter; };
        Tally tally;
        if (at > 0)
            for (const auto& pair : pairs.find(pairKey(text[at - 1], text[at])))
                if (fits(quint16(pair.item))) tally.add(quint16(pair.item), pair.count);
        if (at + 1 < text.size())
            for (const auto& pair : pairs.find(pairKey(text[at], text[at + 1])))
                if (fits(quint16(pair.item >> 16))) tally.add(quint16(pair.item >> 16), pair.count);
        if (const int best = tally.best(); best >= 0) return best;
        for (const auto& single : alone.find(text[at]))
            if (fits(quint16(single.item))) tally.add(quint16(single.item), single.count);
        return tally.best();
    }

    // The first Unihan reading of c with libpinyin's letters (a word's first syllable never takes
    // a toneless one), else the letters themselves.
    QString unihanToned(char32_t c, quint16 letter, bool firstOfWord) const {
        for (const std::uint16_t id : unihan::readings(c)) {
            const QStringView reading = unihan::syllable(id);
            if (firstOfWord && !PinyinReader::hasToneMark(reading)) continue;
            if (unihanLetters[id] == letter) return reading.toString();
        }
        return withUmlaut(letters[letter]);
    }

    // The longest word of the dictionary that the simplified text begins with, two characters or
    // more (its length in characters, 0 when there is none).
    qsizetype longestDictionaryWord(std::span<const uint> keys, QStringView simplified, std::span<const qsizetype> starts,
                                    const PhraseReading*& found) const {
        const qsizetype n = qsizetype(starts.size()) - 1;
        if (n < 2) return 0;
        const qsizetype most = std::min<qsizetype>(longest.value(pairKey(keys[0], keys[1]), 0), n);
        for (qsizetype grow = most; grow >= 2; --grow) {
            found = dictionary.find(simplified.first(starts[std::size_t(grow)] - starts[0]));
            if (found) return grow;
        }
        return 0;
    }

    void build();
};

void PinyinReader::WordList::build() {
    for (std::size_t id = 0; id < pinyinwords::letterCount(); ++id) letterId(pinyinwords::letterText(std::uint16_t(id)));
    lettersOf.reserve(std::size_t(dictionary.syllables.size()));
    for (const QString& syllable : std::as_const(dictionary.syllables)) lettersOf.push_back(letterId(toneless(syllable)));
    unihanLetters.reserve(unihan::syllableCount());
    for (std::size_t id = 0; id < unihan::syllableCount(); ++id)
        unihanLetters.push_back(letterId(toneless(unihan::syllable(std::uint16_t(id)))));

    // The words' lengths by their first two characters, and how often each syllable (and pair of
    // syllables) stands on each character in the words' first readings.
    std::vector<CountTable::Occurrence> singles;
    std::vector<CountTable::Occurrence> pairOccurrences;
    const quint16 erhua = letterId(QStringLiteral("r"));
    longest.reserve(std::size_t(dictionary.words.size()));
    std::size_t syllables = 0;
    for (const PhraseReading& word : std::as_const(dictionary.words)) syllables += word.length;
    singles.reserve(syllables);
    pairOccurrences.reserve(syllables);
    for (const PhraseReading& word : std::as_const(dictionary.words)) {
        const QStringView key = dictionary.key(word);
        QVarLengthArray<char32_t, MaxPhraseLength> characters;
        for (qsizetype at = 0; at < key.size() && characters.size() < MaxPhraseLength;) characters.append(nextCodePoint(key, at));
        if (characters.size() != word.length) continue;
        quint8& most = longest[pairKey(characters[0], characters[1])];
        most = std::max(most, quint8(word.length));
        const std::span<const quint16> ids = dictionary.reading(word, 0);
        for (qsizetype k = 0; k < word.length; ++k) {
            // The erhua r belongs to the words that write it, never to 儿 standing alone.
            if (lettersOf[ids[std::size_t(k)]] != erhua) singles.push_back({characters[k], ids[std::size_t(k)]});
            if (k + 1 < word.length)
                pairOccurrences.push_back(
                    {pairKey(characters[k], characters[k + 1]), quint32(ids[std::size_t(k)]) << 16 | ids[std::size_t(k) + 1]});
        }
    }
    alone.build(singles);
    pairs.build(pairOccurrences);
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

QString PinyinReader::toneless(QStringView syllable) {
    QString out;
    out.reserve(syllable.size());
    bool toneMark = false;
    for (QChar c : syllable)
        if (const QChar plain = plainLetter(c, toneMark); !plain.isNull()) out += plain;
    return out;
}

bool PinyinReader::hasToneMark(QStringView syllable) {
    bool toneMark = false;
    for (QChar c : syllable) plainLetter(c, toneMark);
    return toneMark;
}

bool PinyinReader::wordListReady() {
    if (opened_) return words_ != nullptr;
    opened_ = true;
    auto words = std::make_unique<WordList>();
    words->dictionary = LoadPhraseReadings(sources_.phraseDictionary, sources_.evaluation);
    words->build();
    words_ = std::move(words);
#ifdef __GLIBC__
    malloc_trim(0); // the file and the reading's scratch memory go back
#endif
    return true;
}

QStringList PinyinReader::textReading(QStringView text) {
    QStringList out;
    const QList<uint> cps = text.toUcs4();
    const qsizetype n = cps.size();
    const auto single = [&out](char32_t c) {
        if (const QStringView r = characterReading(c); !r.isEmpty()) out << r.toString();
    };
    if (!wordListReady()) {
        for (const uint c : cps) single(c);
        return out;
    }
    const WordList& words = *words_;
    // The text in simplified characters, and where each character starts in it.
    QList<uint> keys(n);
    QString simplified;
    simplified.reserve(text.size());
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        keys[i] = SimplifiedCharacter(cps[i]);
        simplified += QChar::fromUcs4(keys[i]);
    }
    std::vector<qsizetype> starts(std::size_t(n) + 1, 0);
    for (qsizetype i = 0; i < n; ++i) starts[std::size_t(i) + 1] = starts[std::size_t(i)] + (keys[i] > 0xFFFF ? 2 : 1);

    qsizetype i = 0;
    while (i < n) {
        // The longest word of either list starting here.
        const std::span<const qsizetype> from = std::span<const qsizetype>(starts).subspan(std::size_t(i));
        const QStringView rest = QStringView(simplified).sliced(starts[std::size_t(i)]);
        const PhraseReading* found = nullptr;
        const qsizetype inDictionary = words.longestDictionaryWord(std::span<const uint>(keys).subspan(std::size_t(i)), rest, from, found);
        const TableWord inTable = i + 1 < n ? longestTableWord(rest, from.first(std::min<std::size_t>(from.size(), MaxPhraseLength + 1)))
                                            : TableWord();
        const qsizetype length = std::max(inDictionary, inTable.length);
        if (length == 0) {
            if (const int syllable = words.likelySyllable(keys, i, -1); syllable >= 0) out << words.dictionary.syllables[syllable];
            else single(cps[i]);
            ++i;
            continue;
        }
        if (inDictionary < length) found = nullptr;
        // libpinyin's letters of the word, one per character.
        QVarLengthArray<quint16, MaxPhraseLength> letters;
        if (inTable.length == length) {
            const pinyinwords::Table& table = pinyinwords::table();
            for (qsizetype k = 0; k < length; ++k)
                letters.append(table.letters[table.starts[inTable.word] + std::size_t(from[std::size_t(k)] - from[0])]);
        }
        std::span<const quint16> reading;
        for (qsizetype r = 0; found && r < qsizetype(found->readingCount) && reading.empty(); ++r) {
            const std::span<const quint16> candidate = words.dictionary.reading(*found, r);
            if (letters.isEmpty() || std::equal(candidate.begin(), candidate.end(), letters.begin(),
                                                [&](quint16 s, quint16 l) { return words.lettersOf[s] == l; }))
                reading = candidate;
        }
        for (qsizetype k = 0; k < length; ++k) {
            if (!reading.empty()) {
                out << words.dictionary.syllables[reading[std::size_t(k)]];
            } else if (const int syllable = words.likelySyllable(keys, i + k, letters[k]); syllable >= 0) {
                out << words.dictionary.syllables[syllable];
            } else {
                out << words.unihanToned(cps[i + k], letters[k], k == 0);
            }
        }
        i += length;
    }
    return out;
}
