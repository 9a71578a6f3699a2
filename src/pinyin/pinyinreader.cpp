#include "pinyin/pinyinreader.h"

#include "pinyin/charactercounts.h"
#include "pinyin/pinyinwords.h"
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
    const std::vector<quint16>& unihanLetters = baseLetters().unihan; // letter id of each Unihan syllable
    CharacterCounts counts; // syllables by character and by pair of characters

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

    counts.build(dictionary, lettersOf, int(dictionary.syllables.indexOf(QStringLiteral("er"))));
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
            const int syllable = counts.likelySyllable(keys, i, -1, true);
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
            } else if (const int likely = counts.likelySyllable(keys, i + k, letters[k], k + 1 == length);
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
