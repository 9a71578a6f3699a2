#include "platform/pinyinreader.h"

#include "platform/chinesescript.h"
#include "platform/unihantable.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <pinyin.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <future>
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

// How often a syllable (or a pair of syllables) stands on a character (or a pair of them) in the
// tone dictionary's words.
struct Count {
    quint16 syllable;
    quint32 count;
    bool operator<(const Count& other) const { return syllable < other.syllable; }
};
struct PairCount {
    quint16 first;
    quint16 second;
    quint32 count;
    bool operator<(const PairCount& other) const { return std::pair(first, second) < std::pair(other.first, other.second); }
};

// Counts of syllables by key, built by adding occurrences and then frozen.
template <typename Item, typename Key>
class CountTable {
public:
    struct Occurrence {
        Key key;
        Item item;
    };
    // The counted items of a key; empty when it has none.
    std::span<const Item> find(Key key) const {
        const auto it = ranges_.constFind(key);
        if (it == ranges_.constEnd()) return {};
        return std::span<const Item>(items_).subspan(it->first, it->second - it->first);
    }
    // Counts equal occurrences (same key and item; an occurrence's count is 1) and freezes them.
    template <typename SameItem>
    void build(std::vector<Occurrence> occurrences, SameItem sameItem) {
        std::sort(occurrences.begin(), occurrences.end(),
                  [](const Occurrence& a, const Occurrence& b) { return a.key < b.key || (a.key == b.key && a.item < b.item); });
        for (std::size_t i = 0; i < occurrences.size();) {
            const Key key = occurrences[i].key;
            const quint32 begin = quint32(items_.size());
            for (; i < occurrences.size() && occurrences[i].key == key; ++i) {
                const auto same = std::find_if(items_.begin() + begin, items_.end(),
                                               [&](const Item& item) { return sameItem(item, occurrences[i].item); });
                if (same == items_.end()) items_.push_back(occurrences[i].item);
                else ++same->count;
            }
            ranges_.insert(key, {begin, quint32(items_.size())});
        }
        items_.shrink_to_fit();
    }

private:
    QHash<Key, std::pair<quint32, quint32>> ranges_;
    std::vector<Item> items_;
};

// Tallies the counts of candidate syllables and keeps the first most frequent one.
class Tally {
public:
    void add(quint16 syllable, quint32 count) {
        const auto it = std::find_if(counts_.begin(), counts_.end(), [syllable](const Count& c) { return c.syllable == syllable; });
        if (it == counts_.end()) counts_.push_back({syllable, count});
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
    std::vector<Count> counts_;
};

// libpinyin's phrases of two or more characters: their texts back to back, where each ends, its
// length in characters, and the letters of its first pronunciation (each syllable's bytes packed
// into a number, up to 8 letters), one after another.
struct LibpinyinPhrases {
    QString texts;
    std::vector<qsizetype> ends;
    std::vector<qsizetype> lengths;
    std::vector<quint64> syllables;
};

quint64 packed(QByteArrayView letters) {
    quint64 out = 0;
    for (const char c : letters) out = out << 8 | quint8(c);
    return out;
}

QString unpacked(quint64 letters) {
    QString out;
    for (; letters != 0; letters >>= 8) out.prepend(QChar(char16_t(letters & 0xFF)));
    return out;
}

// Reads every phrase of every phrase library of libpinyin, in the library order its lookups use,
// with the letters of its first pronunciation. Empty when libpinyin cannot open. Touches nothing
// but libpinyin and its result, so that it may run beside other work.
LibpinyinPhrases readLibpinyin(const QString& userFolder) {
    LibpinyinPhrases phrases;
    pinyin_context_t* context = pinyin_init(QUILLORA_PINYIN_DATADIR, QFile::encodeName(userFolder).constData());
    if (!context) return phrases;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QByteArray previous;
    for (guint library = 0; library < PHRASE_INDEX_LIBRARY_COUNT; ++library) {
        // The GBK table holds single characters only, which are not read here.
        if (library == GBK_DICTIONARY) continue;
        export_iterator_t* iterator = pinyin_begin_get_phrases(context, library);
        while (pinyin_iterator_has_next_phrase(iterator)) {
            gchar* phrase = nullptr;
            gchar* pinyin = nullptr;
            gint count = 0;
            if (!pinyin_iterator_get_next_phrase(iterator, &phrase, &pinyin, &count)) break;
            const QByteArrayView text(phrase);
            // A phrase's further pronunciations follow it at once: only its first counts.
            const qsizetype length = std::count_if(text.begin(), text.end(), [](char c) { return (quint8(c) & 0xC0) != 0x80; });
            if (length >= 2 && length <= MaxPhraseLength && text != previous) {
                previous.resize(text.size());
                std::copy(text.begin(), text.end(), previous.begin());
                const std::size_t syllableStart = phrases.syllables.size();
                QByteArrayView rest(pinyin);
                bool fits = true;
                for (qsizetype k = 0; k < length && fits; ++k) {
                    const qsizetype quote = rest.indexOf('\'');
                    const QByteArrayView syllable = quote < 0 ? rest : rest.first(quote);
                    fits = !syllable.isEmpty() && syllable.size() <= 8 && (quote < 0) == (k + 1 == length);
                    phrases.syllables.push_back(packed(syllable));
                    rest = quote < 0 ? QByteArrayView() : rest.sliced(quote + 1);
                }
                const qsizetype at = phrases.texts.size();
                if (fits) {
                    phrases.texts.resize(at + text.size());
                    const QChar* end = utf8.appendToBuffer(phrases.texts.data() + at, text);
                    phrases.texts.resize(end - phrases.texts.constData());
                    const QStringView decoded = QStringView(phrases.texts).sliced(at);
                    fits = !utf8.hasError()
                           && length == std::count_if(decoded.begin(), decoded.end(), [](QChar c) { return !c.isLowSurrogate(); });
                }
                if (fits) {
                    phrases.ends.push_back(phrases.texts.size());
                    phrases.lengths.push_back(length);
                } else {
                    phrases.syllables.resize(syllableStart);
                    phrases.texts.truncate(at);
                    utf8.resetState();
                }
            }
            g_free(phrase);
            g_free(pinyin);
        }
        pinyin_end_get_phrases(iterator);
    }
    pinyin_fini(context);
    return phrases;
}

// The private folder libpinyin keeps its user files in, made with an empty user configuration
// (nothing of the user's is learnt or saved, and libpinyin does not complain about a missing
// one on every start); empty when it cannot be made.
QString libpinyinUserFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty()) return {};
    const QString userFolder = cache + QStringLiteral("/pinyin");
    if (!QDir().mkpath(userFolder)) return {};
    QFile::setPermissions(userFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile(userFolder + QStringLiteral("/user.conf")).open(QIODevice::WriteOnly | QIODevice::NewOnly);
    return userFolder;
}

} // namespace

struct PinyinReader::WordList {
    // What the lists know of a word: libpinyin's letters, the tone dictionary's readings, or both.
    struct Word {
        quint32 letters = 0;      // 1 + where its letter ids start in letterRuns; 0: not libpinyin's
        quint32 readings = 0;     // where its readings start in syllableRuns
        quint16 readingCount = 0; // how many readings the tone dictionary gives it
    };

    QStringList syllables;              // the tone dictionary's syllables by id
    std::vector<quint16> lettersOf;     // letter id of each syllable
    QStringList letters;                // letters by id ("zhong", "lv")
    QHash<QString, quint16> letterIds;

    QString dictionaryKeys, libpinyinKeys; // every word's simplified characters, back to back
    QHash<QStringView, Word> words;     // every word
    QHash<quint64, quint8> longest;     // the longest word's length by its first two characters
    std::vector<quint16> letterRuns;    // letter ids of libpinyin's words
    std::vector<quint16> syllableRuns;  // syllable ids of the tone dictionary's readings
    CountTable<Count, char32_t> alone;  // syllables by character
    CountTable<PairCount, quint64> pairs; // syllable pairs by character pair
    std::vector<QString> tonelessUnihan; // Unihan syllables without tones, by id

    quint16 letterId(const QString& text) {
        const auto it = letterIds.constFind(text);
        if (it != letterIds.constEnd()) return *it;
        letters << text;
        return *letterIds.insert(text, quint16(letters.size() - 1));
    }
    void addSyllables(const QStringList& marked) {
        syllables = marked;
        for (const QString& syllable : marked) lettersOf.push_back(letterId(toneless(syllable)));
    }

    // The most likely syllable of character at in the simplified text, among those with the given
    // letters (-1: any letters); -1 when the tone dictionary has none.
    int likelySyllable(const QList<uint>& text, qsizetype at, int letter) const {
        const auto fits = [&](quint16 syllable) { return letter < 0 || lettersOf[syllable] == letter; };
        Tally tally;
        if (at > 0)
            for (const PairCount& pair : pairs.find(pairKey(text[at - 1], text[at])))
                if (fits(pair.second)) tally.add(pair.second, pair.count);
        if (at + 1 < text.size())
            for (const PairCount& pair : pairs.find(pairKey(text[at], text[at + 1])))
                if (fits(pair.first)) tally.add(pair.first, pair.count);
        if (const int best = tally.best(); best >= 0) return best;
        for (const Count& single : alone.find(text[at]))
            if (fits(single.syllable)) tally.add(single.syllable, single.count);
        return tally.best();
    }

    // The first Unihan reading of c with libpinyin's letters (a word's first syllable never takes
    // a toneless one), else the letters themselves.
    QString unihanToned(char32_t c, const QString& plain, bool firstOfWord) const {
        for (const std::uint16_t id : unihan::readings(c)) {
            const QStringView reading = unihan::syllable(id);
            if (firstOfWord && !PinyinReader::hasToneMark(reading)) continue;
            if (tonelessUnihan[id] == plain) return reading.toString();
        }
        return withUmlaut(plain);
    }

    void noteLength(QStringView key, qsizetype length);
    void addDictionaryWords(const QList<PhraseReading>& dictionary);
    void addLibpinyinWords(const LibpinyinPhrases& libpinyin);
    void countSyllables(const QList<PhraseReading>& dictionary);
};

void PinyinReader::WordList::noteLength(QStringView key, qsizetype length) {
    qsizetype at = 0;
    const char32_t first = nextCodePoint(key, at);
    quint8& most = longest[pairKey(first, nextCodePoint(key, at))];
    most = std::max(most, quint8(length));
}

void PinyinReader::WordList::addDictionaryWords(const QList<PhraseReading>& dictionary) {
    qsizetype size = 0;
    for (const PhraseReading& word : dictionary) size += word.word.size();
    dictionaryKeys.reserve(size);
    for (const PhraseReading& word : dictionary) dictionaryKeys += word.word;
    // From here on the keys do not change: the views below point into them.
    words.reserve(dictionary.size() * 4);
    qsizetype begin = 0;
    for (const PhraseReading& entry : dictionary) {
        const QStringView key = QStringView(dictionaryKeys).sliced(begin, entry.word.size());
        begin += entry.word.size();
        Word& word = words[key];
        word.readings = quint32(syllableRuns.size());
        word.readingCount = quint16(std::min<qsizetype>(entry.syllables.size() / entry.length, 0xFFFF));
        syllableRuns.insert(syllableRuns.end(), entry.syllables.begin(), entry.syllables.begin() + word.readingCount * entry.length);
        noteLength(key, entry.length);
    }
    syllableRuns.shrink_to_fit();
}

void PinyinReader::WordList::addLibpinyinWords(const LibpinyinPhrases& libpinyin) {
    // The phrases in simplified characters.
    libpinyinKeys.reserve(libpinyin.texts.size());
    std::vector<qsizetype> keyEnds;
    qsizetype at = 0;
    for (const qsizetype end : libpinyin.ends) {
        while (at < end) libpinyinKeys += QChar::fromUcs4(SimplifiedCharacter(nextCodePoint(libpinyin.texts, at)));
        keyEnds.push_back(libpinyinKeys.size());
    }
    // From here on the keys do not change: the views below point into them.
    QHash<quint64, quint16> letterIdsByBytes;
    letterRuns.reserve(libpinyin.syllables.size());
    for (const quint64 syllable : libpinyin.syllables) {
        auto it = letterIdsByBytes.constFind(syllable);
        if (it == letterIdsByBytes.constEnd()) it = letterIdsByBytes.insert(syllable, letterId(unpacked(syllable)));
        letterRuns.push_back(*it);
    }
    qsizetype begin = 0;
    quint32 letterStart = 0;
    for (std::size_t k = 0; k < keyEnds.size(); ++k) {
        const QStringView key = QStringView(libpinyinKeys).sliced(begin, keyEnds[k] - begin);
        begin = keyEnds[k];
        Word& word = words[key];
        if (word.letters == 0) {
            word.letters = letterStart + 1;
            noteLength(key, libpinyin.lengths[k]);
        }
        letterStart += quint32(libpinyin.lengths[k]);
    }
}

void PinyinReader::WordList::countSyllables(const QList<PhraseReading>& dictionary) {
    using Single = CountTable<Count, char32_t>::Occurrence;
    using Pair = CountTable<PairCount, quint64>::Occurrence;
    std::vector<Single> singles;
    std::vector<Pair> pairOccurrences;
    const quint16 erhua = letterId(QStringLiteral("r"));
    for (const PhraseReading& word : dictionary) {
        // A word's first reading counts.
        QVarLengthArray<char32_t, MaxPhraseLength> characters;
        for (qsizetype at = 0; at < word.word.size();) characters.append(nextCodePoint(word.word, at));
        if (characters.size() != word.length) continue;
        const quint16* ids = word.syllables.constData();
        for (qsizetype k = 0; k < word.length; ++k) {
            // The erhua r belongs to the words that write it, never to 儿 standing alone.
            if (lettersOf[ids[k]] != erhua) singles.push_back({characters[k], {ids[k], 1}});
            if (k + 1 < word.length)
                pairOccurrences.push_back({pairKey(characters[k], characters[k + 1]), {ids[k], ids[k + 1], 1}});
        }
    }
    alone.build(std::move(singles), [](const Count& a, const Count& b) { return a.syllable == b.syllable; });
    pairs.build(std::move(pairOccurrences),
                [](const PairCount& a, const PairCount& b) { return a.first == b.first && a.second == b.second; });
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
    // libpinyin's words are read beside the tone dictionary, each about as long.
    const QString userFolder = libpinyinUserFolder();
    std::future<LibpinyinPhrases> libpinyin;
    if (!userFolder.isEmpty()) {
        try {
            libpinyin = std::async(std::launch::async, readLibpinyin, userFolder);
        } catch (const std::system_error&) {
            libpinyin = std::async(std::launch::deferred, readLibpinyin, userFolder);
        }
    }
    const PhraseReadings dictionary = LoadPhraseReadings(sources_.phraseDictionary, sources_.evaluation);
    words->addSyllables(dictionary.syllables);
    words->addDictionaryWords(dictionary.words);
    words->countSyllables(dictionary.words);
    LibpinyinPhrases phrases;
    try {
        if (libpinyin.valid()) phrases = libpinyin.get();
    } catch (const std::exception&) {
        phrases = {}; // out of memory while reading: whole texts go without libpinyin's words
    }
    if (phrases.ends.empty() && dictionary.words.isEmpty()) return false;
    words->addLibpinyinWords(phrases);
    words->tonelessUnihan.reserve(unihan::syllableCount());
    for (std::size_t id = 0; id < unihan::syllableCount(); ++id)
        words->tonelessUnihan.push_back(toneless(unihan::syllable(std::uint16_t(id))));
    words_ = std::move(words);
#ifdef __GLIBC__
    malloc_trim(0); // the reading's scratch memory, much of it on the second thread, goes back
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
    for (qsizetype i = 0; i < n; ++i) {
        keys[i] = SimplifiedCharacter(cps[i]);
        simplified += QChar::fromUcs4(keys[i]);
    }
    std::vector<qsizetype> starts(std::size_t(n) + 1, 0);
    for (qsizetype i = 0; i < n; ++i) starts[std::size_t(i) + 1] = starts[std::size_t(i)] + (keys[i] > 0xFFFF ? 2 : 1);

    qsizetype i = 0;
    while (i < n) {
        // The longest word starting here: every length, down from the longest word that begins
        // with these two characters.
        qsizetype length = 0;
        const WordList::Word* found = nullptr;
        if (i + 1 < n) {
            const qsizetype most = std::min<qsizetype>(words.longest.value(pairKey(keys[i], keys[i + 1]), 0), n - i);
            for (qsizetype grow = most; grow >= 2 && !found; --grow) {
                const QStringView key = QStringView(simplified).sliced(starts[std::size_t(i)],
                                                                        starts[std::size_t(i + grow)] - starts[std::size_t(i)]);
                const auto it = words.words.constFind(key);
                if (it != words.words.constEnd()) {
                    length = grow;
                    found = &*it;
                }
            }
        }
        if (!found) {
            if (const int syllable = words.likelySyllable(keys, i, -1); syllable >= 0) out << words.syllables[syllable];
            else single(cps[i]);
            ++i;
            continue;
        }
        const quint16* letters = found->letters ? words.letterRuns.data() + found->letters - 1 : nullptr;
        const quint16* reading = nullptr;
        for (qsizetype r = 0; r < found->readingCount && !reading; ++r) {
            const quint16* candidate = words.syllableRuns.data() + found->readings + r * length;
            const bool sameLetters = !letters || std::equal(candidate, candidate + length, letters, [&](quint16 s, quint16 l) {
                                         return words.lettersOf[s] == l;
                                     });
            if (sameLetters) reading = candidate;
        }
        for (qsizetype k = 0; k < length; ++k) {
            if (reading) {
                out << words.syllables[reading[k]];
            } else if (const int syllable = words.likelySyllable(keys, i + k, letters[k]); syllable >= 0) {
                out << words.syllables[syllable];
            } else {
                out << words.unihanToned(cps[i + k], words.letters[letters[k]], k == 0);
            }
        }
        i += length;
    }
    return out;
}
