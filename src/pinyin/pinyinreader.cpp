#include "pinyin/pinyinreader.h"

#include "pinyin/charactercounts.h"
#include "pinyin/pinyinwords.h"
#include "pinyin/scriptphrases.h"
#include "pinyin/sortedkeys.h"
#include "pinyin/syllable.h"
#include "pinyin/tablewords.h"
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

using pinyin::CharacterCounts;
using pinyin::keyCharacters;
using pinyin::longestTableWord;
using pinyin::TableWord;

namespace {

// libpinyin's syllables write ü as v; shown with tone marks kept, it is ü again.
QString withUmlaut(QString letters) {
    return letters.replace(u'v', u'ü');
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
    std::vector<int> unihanOf;      // the Unihan syllable of each of the dictionary's syllables, or -1
    int erhua = -1;                 // the erhua syllable er, or -1
    const std::vector<quint16>& unihanLetters = baseLetters().unihan; // letter id of each Unihan syllable
    CharacterCounts originalCounts; // syllables by the characters the dictionary writes and by pair of them
    // The longest word of the dictionary that begins with each pair of characters (first << 32 |
    // second, simplified), two or more.
    NumberMap<quint8> longestFrom;
    CharacterCounts merged; // by simplified character: counts()
    bool mergedMade = false;
    // Each simplified character of the dictionary's keys: the one character the dictionary writes
    // for it, or Several where it writes more (發 and 髮 for 发).
    NumberMap<char32_t> writtenAs;
    static constexpr char32_t Several = 0xFFFFFFFF;

    // The same counts by simplified character, made the first time they are needed: for a character
    // whose spelling the dictionary's words do not hold, and for the grammar's checks.
    CharacterCounts& counts() {
        if (!mergedMade) {
            merged.build(dictionary, lettersOf, erhua, pinyin::CountedCharacters::Simplified);
            mergedMade = true;
        }
        return merged;
    }

    quint16 letterId(const QString& text) {
        const auto it = letterIds.constFind(text);
        if (it != letterIds.constEnd()) return *it;
        letters << text;
        return *letterIds.insert(text, quint16(letters.size() - 1));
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
        const quint8* longest = longestFrom.find(quint64(keys[0]) << 32 | keys[1]);
        const qsizetype most = longest ? std::min<qsizetype>(*longest, n) : 0;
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

    // How the characters of a run are counted: the simplified keys, and the characters the text
    // stands for as the dictionary writes them (spelled), with, for each character, whether the
    // dictionary's words hold its spelling (else its simplified key's merged counts serve).
    struct Spelling {
        std::span<const uint> keys;
        QVarLengthArray<uint, 64> spelled;
        QVarLengthArray<bool, 64> held;
    };

    void build();
    Spelling spell(std::span<const uint> run, std::span<const uint> keys);
    quint32 corpusCount(const unihan::Mainland& corpus, quint16 syllable) const;
    bool neutralRead(const unihan::Mainland& corpus) const;
    int likelySyllable(const Spelling& spelling, qsizetype at, int letter, bool wordEnd, qsizetype from,
                       qsizetype to);
    std::span<const quint16> wordReading(const PhraseReading& word, const Spelling& spelling, qsizetype at,
                                         std::span<const quint16> letters) const;
    QString aloneReading(char32_t c) const;
    bool neutralDiffers(const PhraseReading& word, std::span<const quint16> letters) const;
    // Whether a reading has libpinyin's letters, one letter id a syllable; any reading does where
    // letters is empty.
    bool fitsLetters(std::span<const quint16> reading, std::span<const quint16> letters) const {
        return letters.empty() || std::equal(reading.begin(), reading.end(), letters.begin(),
                                             [&](quint16 s, quint16 l) { return lettersOf[s] == l; });
    }
    bool writtenApart(const PhraseReading& word, const Spelling& spelling, qsizetype at);
    std::span<const quint16> readingBeside(std::span<const uint> keys, std::span<const qsizetype> edges,
                                           qsizetype piece);
    QVarLengthArray<qsizetype, MaxPhraseLength + 1> innerWords(QStringView text,
                                                               std::span<const qsizetype> starts);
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
    originalCounts.build(dictionary, lettersOf, erhua, pinyin::CountedCharacters::Original);

    QHash<QStringView, quint16> unihanIds;
    for (std::size_t id = 0; id < unihan::syllableCount(); ++id)
        unihanIds.insert(unihan::syllable(std::uint16_t(id)), quint16(id));
    unihanOf.reserve(std::size_t(dictionary.syllables.size()));
    for (const QString& syllable : std::as_const(dictionary.syllables))
        unihanOf.push_back(unihanIds.value(syllable, -1));

    for (const PhraseReading& word : std::as_const(dictionary.words)) {
        const auto keys = keyCharacters(dictionary, word);
        if (keys.size() >= 2) {
            quint8& longest = longestFrom[quint64(keys[0]) << 32 | keys[1]];
            longest = std::max(longest, quint8(keys.size()));
        }
        for (qsizetype r = 0; r < qsizetype(word.readingCount) && !keys.isEmpty(); ++r) {
            const std::span<const char32_t> written = dictionary.original(word, r);
            for (qsizetype k = 0; k < keys.size(); ++k) {
                char32_t& as = writtenAs[keys[k]];
                if (as == 0)
                    as = written[std::size_t(k)];
                else if (as != written[std::size_t(k)])
                    as = Several;
            }
        }
    }
}

// Each character of the run as the dictionary writes it: a character already traditional as it
// stands; a simplified character the dictionary writes one way only as that; one it writes several
// ways (发 for 發 and 髮) as the traditional character its phrase-level conversion gives (头发 頭髮,
// 发票 發票). Where the dictionary holds no word with the spelling, the simplified key's counts serve.
PinyinReader::WordList::Spelling PinyinReader::WordList::spell(std::span<const uint> run,
                                                               std::span<const uint> keys) {
    const std::size_t n = keys.size();
    Spelling out{keys, QVarLengthArray<uint, 64>(qsizetype(n)), QVarLengthArray<bool, 64>(qsizetype(n))};
    bool convert = false;
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t* as = writtenAs.find(keys[i]);
        out.spelled[i] = run[i] != keys[i] ? run[i] : as ? *as : keys[i];
        convert = convert || out.spelled[i] == Several;
    }
    if (convert) { // the whole run: a phrase may reach past the last such character (佣金 佣金, not 傭金)
        QVarLengthArray<char32_t, 64> forms(qsizetype(n), 0);
        pinyin::traditionalForms(keys, forms);
        for (std::size_t i = 0; i < n; ++i)
            if (out.spelled[i] == Several) out.spelled[i] = forms[qsizetype(i)];
    }
    for (std::size_t i = 0; i < n; ++i)
        out.held[i] = originalCounts.holds(out.spelled[i]);
    return out;
}

namespace {

// The mainland readings and their counts in the mainland's text corpus (unihan::mainland) that
// stand for c: c's own where the corpus counted c, else its simplified form's (幹 has no counts of
// its own: 干's serve).
unihan::Mainland corpusOf(char32_t c) {
    const unihan::Mainland own = unihan::mainland(c);
    if (std::any_of(own.counts.begin(), own.counts.end(), [](quint32 n) { return n > 0; })) return own;
    const char32_t simplified = SimplifiedCharacter(c);
    return simplified == c ? own : unihan::mainland(simplified);
}

// Whether the corpus reads a character as `other` clearly more often than as `first`: more than
// twice as often, each count taken half a reading up (so that a reading it never counted is not
// infinitely rarer).
constexpr double ClearlyMore = 2.0;
double corpusOdds(quint32 other, quint32 first) {
    return (double(other) + 0.5) / (double(first) + 0.5);
}

} // namespace

// How often the corpus read a character as the dictionary's syllable (0 where it did not count it,
// or the syllable is no mainland reading of the character).
quint32 PinyinReader::WordList::corpusCount(const unihan::Mainland& corpus, quint16 syllable) const {
    const int unihanId = unihanOf[syllable];
    for (std::size_t i = 0; i < corpus.readings.size() && unihanId >= 0; ++i)
        if (corpus.readings[i] == unihanId) return corpus.counts[i];
    return 0;
}

// Whether the corpus reads a character without tone at all; true where it counted none of its
// readings (幹 reads gàn in the mainland, never without tone: the corpus counts 干 gàn and gān
// only).
bool PinyinReader::WordList::neutralRead(const unihan::Mainland& corpus) const {
    bool any = false;
    for (std::size_t i = 0; i < corpus.readings.size(); ++i) {
        if (corpus.counts[i] == 0) continue;
        if (!pinyin::hasToneMark(unihan::syllable(corpus.readings[i]))) return true;
        any = true;
    }
    return !any;
}

// The most likely syllable of character at from the counts (CharacterCounts::likelySyllables),
// or -1 when they have none. The mainland's text corpus decides between the tones of the letters
// the counts give: a reading without tone is taken only where the corpus reads the character so
// at all or the character doubles the one before it (宝宝 bǎo bao), else the counts' most frequent
// full tone of the same letters; and where the corpus reads the character clearly more often with
// another full tone of the same letters the counts also give, the corpus's reading wins (the
// dictionary's words read Taiwan's 场 cháng as often as chǎng, the mainland reads chǎng five times
// as often).
int PinyinReader::WordList::likelySyllable(const Spelling& spelling, qsizetype at, int letter, bool wordEnd,
                                           qsizetype from, qsizetype to) {
    const bool original = spelling.held[std::size_t(at)];
    const std::span<const uint> text = original ? std::span<const uint>(spelling.spelled) : spelling.keys;
    CharacterCounts& counted = original ? originalCounts : counts();
    const char32_t c = text[std::size_t(at)];
    CharacterCounts::Tally tally = counted.likelySyllables(text, at, letter, wordEnd, from, to, true);
    if (tally.isEmpty()) return -1;
    quint16 first = tally.front().syllable;
    if (tally.size() == 1 && originalCounts.toned(first)) return first;
    const unihan::Mainland corpus = corpusOf(c);
    if (!originalCounts.toned(first)) {
        const bool doubled = at > from && text[std::size_t(at) - 1] == c;
        if (int(first) == erhua || doubled || neutralRead(corpus)) return first;
        CharacterCounts::Tally full =
            counted.likelySyllables(text, at, lettersOf[first], wordEnd, from, to, false);
        if (full.isEmpty()) return first;
        tally = std::move(full);
        first = tally.front().syllable;
    }
    const quint32 firstCount = corpusCount(corpus, first);
    quint16 best = first;
    quint32 most = firstCount;
    for (const CharacterCounts::Tallied& other : tally) {
        if (!originalCounts.toned(other.syllable) || lettersOf[other.syllable] != lettersOf[first]) continue;
        const quint32 count = corpusCount(corpus, other.syllable);
        if (count > most && corpusOdds(count, firstCount) > ClearlyMore) {
            best = other.syllable;
            most = count;
        }
    }
    return best;
}

// The reading of a word of the dictionary that starts at character at of the spelled run: the
// first reading with libpinyin's letters (any reading where letters is empty), of the spelling
// the text stands for where one of its readings has it. Among readings of the same letters that
// differ only in full tones, the mainland's corpus decides where it reads the characters clearly
// more often another way (看看 kàn kan before kān kān; 操场 cāo chǎng before cāo cháng); a neutral
// tone stays as the dictionary gives it.
std::span<const quint16> PinyinReader::WordList::wordReading(const PhraseReading& word,
                                                             const Spelling& spelling, qsizetype at,
                                                             std::span<const quint16> letters) const {
    const auto spelledAs = [&](qsizetype r) {
        const std::span<const char32_t> written = dictionary.original(word, r);
        return std::equal(written.begin(), written.end(), spelling.spelled.begin() + at);
    };
    bool anySpelled = false;
    for (qsizetype r = 0; r < qsizetype(word.readingCount) && !anySpelled; ++r)
        anySpelled = fitsLetters(dictionary.reading(word, r), letters) && spelledAs(r);
    qsizetype chosen = -1;
    for (qsizetype r = 0; r < qsizetype(word.readingCount); ++r) {
        const std::span<const quint16> candidate = dictionary.reading(word, r);
        if (!fitsLetters(candidate, letters) || (anySpelled && !spelledAs(r))) continue;
        if (chosen < 0) {
            chosen = r;
            continue;
        }
        const std::span<const quint16> current = dictionary.reading(word, chosen);
        const std::span<const char32_t> written = dictionary.original(word, r);
        double odds = 1.0;
        bool sameLetters = true;
        for (std::size_t k = 0; k < candidate.size() && sameLetters; ++k) {
            sameLetters = lettersOf[candidate[k]] == lettersOf[current[k]];
            if (candidate[k] != current[k] && originalCounts.toned(candidate[k]) &&
                originalCounts.toned(current[k])) {
                const unihan::Mainland corpus = corpusOf(written[k]);
                odds *= corpusOdds(corpusCount(corpus, candidate[k]), corpusCount(corpus, current[k]));
            }
        }
        if (sameLetters && odds > ClearlyMore) chosen = r;
    }
    return chosen < 0 ? std::span<const quint16>() : dictionary.reading(word, chosen);
}

// Whether a word of the dictionary that starts at character at of the spelled run is another word
// than the text means: none of its spellings is the text's, and where one differs, the dictionary
// reads the two characters apart, no syllable in common (the dictionary writes the symptom 症状 as
// 癥狀, zhēng; the text means 症狀, zhèng). Variant forms read alike (爲 and 為) make no other word.
bool PinyinReader::WordList::writtenApart(const PhraseReading& word, const Spelling& spelling, qsizetype at) {
    bool apart = true;
    for (qsizetype r = 0; r < qsizetype(word.readingCount) && apart; ++r) {
        const std::span<const char32_t> written = dictionary.original(word, r);
        bool readsApart = false;
        for (std::size_t k = 0; k < written.size() && !readsApart; ++k) {
            const char32_t meant = spelling.spelled[std::size_t(at) + k];
            if (meant == written[k] || !spelling.held[std::size_t(at) + k]) continue;
            const auto ours = originalCounts.syllables(meant);
            const QVarLengthArray<CharacterCounts::Counted, 16> own(ours.begin(), ours.end());
            const auto theirs = originalCounts.syllables(written[k]);
            readsApart = std::none_of(own.begin(), own.end(), [&](const CharacterCounts::Counted& a) {
                return std::any_of(theirs.begin(), theirs.end(),
                                   [&](const CharacterCounts::Counted& b) { return a.item == b.item; });
            });
        }
        apart = readsApart;
    }
    return apart;
}

// Whether the readings of a word with libpinyin's letters (any readings where letters is empty)
// differ in which of their syllables have no tone.
bool PinyinReader::WordList::neutralDiffers(const PhraseReading& word,
                                            std::span<const quint16> letters) const {
    QVarLengthArray<std::span<const quint16>, MaxReadings> fitting;
    for (qsizetype r = 0; r < qsizetype(word.readingCount); ++r) {
        const std::span<const quint16> candidate = dictionary.reading(word, r);
        if (fitsLetters(candidate, letters)) fitting.append(candidate);
    }
    for (const std::span<const quint16> other : fitting)
        for (std::size_t k = 0; k < other.size(); ++k)
            if (originalCounts.toned(other[k]) != originalCounts.toned(fitting.front()[k])) return true;
    return false;
}

// The syllables of piece number `piece` of a compound (its characters `keys`, its pieces beginning
// at `edges`) as the first of the dictionary's words that hold the piece and, anywhere, another
// piece of two or more characters reads them; none where no word holds them both.
std::span<const quint16> PinyinReader::WordList::readingBeside(std::span<const uint> keys,
                                                               std::span<const qsizetype> edges,
                                                               qsizetype piece) {
    const auto textOf = [&keys](qsizetype from, qsizetype to) {
        QString text;
        for (qsizetype k = from; k < to; ++k)
            text += QChar::fromUcs4(keys[std::size_t(k)]);
        return text;
    };
    const QString own = textOf(edges[std::size_t(piece)], edges[std::size_t(piece) + 1]);
    QStringList others;
    for (std::size_t e = 0; e + 1 < edges.size(); ++e)
        if (qsizetype(e) != piece && edges[e + 1] - edges[e] > 1) others << textOf(edges[e], edges[e + 1]);
    if (others.isEmpty()) return {};
    for (const quint32 place : counts().places(keys[std::size_t(edges[std::size_t(piece)])])) {
        const PhraseReading& word = dictionary.words[place >> 8];
        const QStringView key = dictionary.key(word);
        const qsizetype at = key.indexOf(own);
        if (at < 0 || std::none_of(others.begin(), others.end(),
                                   [&](const QString& other) { return key.contains(other); }))
            continue;
        const qsizetype first = QStringView(key).first(at).toString().toUcs4().size();
        return dictionary.reading(word, 0).subspan(std::size_t(first), std::size_t(own.toUcs4().size()));
    }
    return {};
}

// A character that is a run of its own (a file named 发): its reading with a tone most frequent in
// the mainland's text corpus (发 fā, 地 dì: the neutral de follows another word, it never stands
// alone); empty where the corpus counted none.
QString PinyinReader::WordList::aloneReading(char32_t c) const {
    // Its own counts only: the simplified form's may count another character (髮 hair has none, 发
    // counts 發 send).
    const unihan::Mainland corpus = unihan::mainland(c);
    int best = -1;
    quint32 most = 0;
    for (std::size_t i = 0; i < corpus.readings.size(); ++i) {
        if (corpus.counts[i] > most && pinyin::hasToneMark(unihan::syllable(corpus.readings[i]))) {
            most = corpus.counts[i];
            best = corpus.readings[i];
        }
    }
    return best < 0 ? QString() : unihan::syllable(quint16(best)).toString();
}

// Where a word of libpinyin's table that the tone dictionary lacks is a compound of shorter words,
// the characters where each of them begins, and its end; nothing where it is none. Its pieces are
// words of either list of two characters or more (好好 + 学习, 东西 + 南北, the fewest of them), or,
// where one of the pieces is a word of the tone dictionary, words and the fewest characters alone
// (供应 + 量). A character's neighbour across such an inner edge does not choose its tone: 好学 is
// no word of 好好学习.
QVarLengthArray<qsizetype, MaxPhraseLength + 1>
PinyinReader::WordList::innerWords(QStringView text, std::span<const qsizetype> starts) {
    QVarLengthArray<qsizetype, MaxPhraseLength + 1> edges;
    const qsizetype n = qsizetype(starts.size()) - 1;
    if (n < 3) return edges;
    // From the end: the least cost of dividing the characters from k on (a character alone costs
    // more than any number of words), the length of the first piece, and whether one of the pieces
    // is a word of the tone dictionary.
    constexpr int Alone = MaxPhraseLength + 1, Impossible = Alone * (MaxPhraseLength + 1);
    QVarLengthArray<int, MaxPhraseLength + 1> cost(n + 1, Impossible);
    QVarLengthArray<qsizetype, MaxPhraseLength + 1> first(n + 1, 0);
    QVarLengthArray<bool, MaxPhraseLength + 1> toneWord(n + 1, false);
    cost[n] = 0;
    for (qsizetype k = n - 1; k >= 0; --k) {
        const QStringView rest = text.sliced(starts[std::size_t(k)] - starts[0]);
        // The lengths of libpinyin's words that begin here.
        std::uint32_t tableLengths = 0;
        pinyin::tableIndex().longestKey(rest, starts.subspan(std::size_t(k)), 2, &tableLengths);
        for (qsizetype length = n - k - (k == 0 ? 1 : 0); length >= 1; --length) {
            if (cost[k + length] >= Impossible) continue;
            bool inDictionary = false;
            if (length > 1) {
                inDictionary =
                    dictionary.find(rest.first(starts[std::size_t(k + length)] - starts[std::size_t(k)]));
                if (!inDictionary && !(tableLengths >> length & 1)) continue;
            }
            const int total = cost[k + length] + (length == 1 ? Alone : 1);
            if (total < cost[k]) {
                cost[k] = total;
                first[k] = length;
                toneWord[k] = inDictionary || toneWord[k + length];
            }
        }
    }
    if (cost[0] >= Impossible || (cost[0] >= Alone && !toneWord[0])) return edges;
    for (qsizetype k = 0; k < n; k += first[k])
        edges.append(k);
    edges.append(n);
    return edges;
}

PinyinReader::PinyinReader() = default;
PinyinReader::PinyinReader(Sources sources) : sources_(std::move(sources)) {}
PinyinReader::~PinyinReader() = default;

bool PinyinReader::hasReading(char32_t c) {
    return c == U'〇' || c == U'○' || unihan::hasReading(c);
}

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
        if (!hasReading(cps[i])) {
            ++i;
            continue;
        }
        // The run: characters with a reading and the marks that belong to them.
        qsizetype end = i + 1;
        bool marks = false;
        for (; end < cps.size(); ++end) {
            if (hasReading(cps[end])) continue;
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
    for (const quint32 place : counts().places(c)) {
        const PhraseReading& word = dictionary.words[place >> 8];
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
                counts().pairs(keys[at - 1], keys[at]).empty())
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
    if (n == 1) {
        const QString alone = aloneReading(run[0]);
        if (!alone.isEmpty()) {
            out[0] = alone;
            return;
        }
    }
    const Spelling spelling = spell(run, keys);

    qsizetype i = 0;
    while (i < n) {
        // The longest word of either list starting here.
        const std::span<const qsizetype> from = std::span<const qsizetype>(starts).subspan(std::size_t(i));
        const QStringView rest = QStringView(simplified).sliced(starts[std::size_t(i)]);
        const PhraseReading* found = nullptr;
        qsizetype inDictionary =
            longestDictionaryWord(std::span<const uint>(keys).subspan(std::size_t(i)), rest, from, found);
        const TableWord inTable =
            i + 1 < n
                ? longestTableWord(rest, from.first(std::min<std::size_t>(from.size(), MaxPhraseLength + 1)))
                : TableWord();
        if (inDictionary > 0 && writtenApart(*found, spelling, i)) {
            inDictionary = 0;
            found = nullptr;
        }
        const qsizetype length = std::max<qsizetype>({inDictionary, inTable.length, 1});
        for (qsizetype k = 0; k < length; ++k)
            placed[std::size_t(i + k)].wordStart = i;
        if (length == 1) {
            const int syllable = likelySyllable(spelling, i, -1, true, 0, n);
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
        // The word's reading, one syllable id a character (-1 where the counts decide): the tone
        // dictionary's where it holds the word; where the word is a compound (innerWords), its
        // pieces each read as a word of its own, the tone dictionary's where it holds them. A
        // piece whose readings differ in their neutral tones (东西 dōng xī and dōng xi, 学生 xué
        // shēng and xué sheng: the dictionary lists Taiwan's full tone first) reads as the
        // dictionary's words that hold it beside another piece of the compound read it (不分南北東西
        // for 东西南北), else as the counts give it (学生宿舍 xué sheng, 这个东西 dōng xi).
        QVarLengthArray<int, MaxPhraseLength> reading(length, -1);
        QVarLengthArray<qsizetype, MaxPhraseLength + 1> edges{0, length};
        if (found) {
            const std::span<const quint16> whole = wordReading(*found, spelling, i, letters);
            std::copy(whole.begin(), whole.end(), reading.begin());
        } else if (const auto inner = innerWords(rest, from.first(std::size_t(length) + 1));
                   !inner.isEmpty()) {
            edges = inner;
            for (qsizetype e = 0; e + 1 < edges.size(); ++e) {
                const qsizetype start = edges[e], size = edges[e + 1] - edges[e];
                const PhraseReading* piece =
                    dictionary.find(QStringView(simplified)
                                        .sliced(from[std::size_t(start)],
                                                from[std::size_t(start + size)] - from[std::size_t(start)]));
                if (!piece) continue;
                const std::span<const quint16> pieceLetters(letters.data() + start, std::size_t(size));
                if (neutralDiffers(*piece, pieceLetters)) {
                    const std::span<const quint16> beside = readingBeside(
                        std::span<const uint>(keys).subspan(std::size_t(i), std::size_t(length)), edges, e);
                    std::copy(beside.begin(), beside.end(), reading.begin() + start);
                    continue;
                }
                const std::span<const quint16> part = wordReading(*piece, spelling, i + start, pieceLetters);
                std::copy(part.begin(), part.end(), reading.begin() + start);
            }
        }
        for (qsizetype k = 0, piece = 0; k < length; ++k) {
            QString& syllable = out[std::size_t(i + k)];
            placed[std::size_t(i + k)].fromDictionary = reading[k] >= 0;
            placed[std::size_t(i + k)].letters = letters.isEmpty() ? -1 : int(letters[k]);
            while (edges[piece + 1] <= k)
                ++piece;
            // The neighbours a character's tone is counted with: its word's within a compound,
            // else the run's.
            const bool compound = edges.size() > 2;
            const qsizetype lo = compound ? i + edges[piece] : 0, hi = compound ? i + edges[piece + 1] : n;
            if (reading[k] >= 0) {
                syllable = dictionary.syllables[reading[k]];
            } else if (const int likely =
                           likelySyllable(spelling, i + k, letters[k], k + 1 == length, lo, hi);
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
