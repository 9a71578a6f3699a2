#include "pinyin/pinyinreader.h"

#include "pinyin/compounds.h"
#include "pinyin/corpus.h"
#include "pinyin/countedsyllable.h"
#include "pinyin/grammar.h"
#include "pinyin/mainlandtable.h"
#include "pinyin/mainlandwords.h"
#include "pinyin/namereadings.h"
#include "pinyin/scriptphrases.h"
#include "pinyin/segmentation.h"
#include "pinyin/spelling.h"
#include "pinyin/syllable.h"
#include "pinyin/tablewords.h"
#include "pinyin/tagger.h"
#include "pinyin/tonewords.h"
#include "pinyin/unihantable.h"
#include "pinyin/wordclasses.h"
#include "pinyin/wordlists.h"
#include "platform/chinesescript.h"

#include <QVarLengthArray>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <bit>
#include <span>
#include <vector>

using namespace pinyin;

namespace {

// A word's syllables as the word lists give them, one a character; empty where the counts decide.
using Syllables = QVarLengthArray<QStringView, MaxPhraseLength>;

// A run of characters that have a reading, as its words are read.
struct Run {
    std::span<const uint> text;    // as the text writes it
    std::vector<uint> keys;        // in simplified script
    QString simplified;            // the keys as a text
    std::vector<qsizetype> starts; // where each key begins in `simplified`, and its end
    Spelling spelling;

    QStringView slice(qsizetype from, qsizetype to) const {
        return QStringView(simplified)
            .sliced(starts[std::size_t(from)], starts[std::size_t(to)] - starts[std::size_t(from)]);
    }
};

// Whether a noun follows the mainland dictionary's word at characters [at, at + size) of the run
// that the word modifies or acts on: the path's next word is a noun (地方 + 财政; `next`, its part
// of speech, where the word is the path's), or for a piece of a word, a noun of the dictionary's
// begins where it ends; and no demonstrative or measure word before the word points at it as a
// thing of its own (这个地方 + 风景).
bool beforeNoun(const WordLists& lists, const Run& run, qsizetype at, qsizetype size,
                std::optional<PartOfSpeech> next) {
    const auto noun = [](std::size_t w) {
        return PartOfSpeech(mainlandwords::table().tags[w]) == PartOfSpeech::Noun;
    };
    if (at > 0) {
        const char32_t before = char32_t(run.keys[std::size_t(at - 1)]);
        if (isDemonstrative(before) || before == U'个' || before == U'些') return false;
    }
    if (next) return *next == PartOfSpeech::Noun;
    // The longest word of the dictionary that begins after it.
    const std::size_t from = std::size_t(at + size);
    const qsizetype most = std::min<qsizetype>(qsizetype(run.keys.size() - from), MaxPhraseLength);
    if (most < 2) return false;
    KeysAt words;
    lists.mainland.wordsAt(QStringView(run.simplified).sliced(run.starts[from]),
                           std::span<const qsizetype>(run.starts).subspan(from, std::size_t(most) + 1),
                           words);
    return words.lengths != 0 && noun(words.keys[std::size_t(31 - std::countl_zero(words.lengths))]);
}

// Whether the path's word that begins at character `at` stands as the object of a verb, as a noun:
// after a verb and its particle of aspect, tagged a noun (迎着 + 朝阳; not 进行了 + 疏散, a verb the
// first governs). Right after a verb it may be a verb of its own too (禁止 + 买卖 + 野生动物).
bool objectOfVerb(const Path& path, std::span<const uint> keys, qsizetype at) {
    qsizetype u = 0;
    while (u < path.units.size() && path.units[u].start < at)
        ++u;
    if (u == 0 || u == path.units.size() || path.units[u].start != at ||
        path.units[u].tag != PartOfSpeech::Noun)
        return false;
    const auto verb = [&](const Unit& unit) {
        return isVerb(keys.subspan(std::size_t(unit.start), std::size_t(unit.size())), unit.tag);
    };
    const Unit& before = path.units[u - 1];
    return (before.tag == PartOfSpeech::ParticleZhe || before.tag == PartOfSpeech::ParticleLe ||
            before.tag == PartOfSpeech::ParticleGuo) &&
           u >= 2 && verb(path.units[u - 2]);
}

// Whether a word of the cut is one that a noun follows as what it names: the particle 的, alone
// or ending a phrase of libpinyin's (屋里的 + 摆设, 我的 + 铺盖) or a word of the mainland dictionary
// that reads it so (别的 + 摆设), not one that reads it otherwise (目的 mù dì); or a number or
// demonstrative with its measure word (一件 + 摆设, 这套 + 铺盖).
bool beforeAThing(const Run& run, const Cut& word) {
    const std::span<const uint> keys =
        std::span<const uint>(run.keys).subspan(std::size_t(word.start), std::size_t(word.length));
    if (keys.back() == U'的')
        return !word.mainland ||
               mainlandwords::syllable(MainlandWords::reading(*word.mainland, 0).back()) == u"de";
    return countsThings(keys);
}

// The reading of the mainland dictionary's word `word` at characters [at, at + size) of the run,
// into `reading` from `into`, after the word `previous` of the cut (null where none is known); with
// `path`, the object of a verb there too (objectOfVerb). libpinyin's letters are asked for only
// where the word has several readings.
template <typename Letters>
void readMainlandWord(WordLists& lists, Run& run, std::size_t word, qsizetype at, qsizetype size,
                      Letters letters, Syllables& reading, qsizetype into, const Cut* previous = nullptr,
                      std::optional<PartOfSpeech> nextTag = std::nullopt, const Path* path = nullptr) {
    const MainlandWords& mainland = lists.mainland;
    std::span<const std::uint16_t> chosen = mainland.reading(word, 0);
    if (mainland.readingCount(word) > 1) {
        const MainlandWords::Evidence evidence{[&] { return run.spelling.traditional(at, size); },
                                               letters(),
                                               lists.mainlandLetters,
                                               run.text.subspan(std::size_t(at), std::size_t(size)),
                                               [&] { return beforeNoun(lists, run, at, size, nextTag); },
                                               [&] { return previous && beforeAThing(run, *previous); },
                                               path && MainlandWords::verbAndOther(word) &&
                                                       objectOfVerb(*path, run.keys, at)
                                                   ? std::optional<bool>(false)
                                                   : std::nullopt};
        chosen = mainland.chosenReading(word, evidence);
    }
    for (std::size_t k = 0; k < chosen.size(); ++k)
        reading[into + qsizetype(k)] = mainlandwords::syllable(chosen[k]);
}

// A verb phrase or set phrase of the mainland dictionary at characters [at, at + size) of the run,
// read into `reading`, that is a verb of one character and a word of the dictionary after it (its
// object, or its complement), reads that word's syllables without tone as the word's own entry
// does where the phrase gives the same letters a tone: the dictionary's phrases often give full
// tones that its words leave neutral (到时候 against 时候 shí hou, 发脾气 against 脾气 pí qi,
// 套近乎 against 近乎 jìn hu). A verb phrase is one the tagged dictionary tags so, or one the
// mainland dictionary gives as a verb (背包袱, "to carry a heavy burden", which the tagged
// dictionary tags as a noun).
void readObjectsTones(WordLists& lists, Run& run, std::size_t phrase, qsizetype at, qsizetype size,
                      Syllables& reading) {
    const PartOfSpeech tag = PartOfSpeech(mainlandwords::table().tags[phrase]);
    if (size < 3 || !findKey(mainlandwords::verbs(), run.slice(at, at + 1)) ||
        (tag != PartOfSpeech::Verb && tag != PartOfSpeech::Idiom &&
         !findKey(mainlandwords::verbs(), run.slice(at, at + size))))
        return;
    const auto object = lists.mainland.find(run.slice(at + 1, at + size));
    if (!object) return;
    static const Pronunciations none;
    Syllables own(size - 1, QStringView());
    readMainlandWord(
        lists, run, *object, at + 1, size - 1, []() -> const Pronunciations& { return none; }, own, 0);
    for (qsizetype k = 1; k < size; ++k)
        if (!hasToneMark(own[k - 1]) && toneless(reading[k]) == own[k - 1]) reading[k] = own[k - 1];
}

// Whether the text spells characters [from, to) of the run as the mainland dictionary's words
// are spelt: each character simplified, or in its usual traditional form (OpenCC's first).
bool spelledUsually(const Run& run, qsizetype from, qsizetype to) {
    for (qsizetype k = from; k < to; ++k) {
        const uint key = run.keys[std::size_t(k)], spelled = run.spelling.spelled[k];
        if (spelled != key && spelled != scriptphrases::firstForm(key)) return false;
    }
    return true;
}

// The reading of character i, which the cut leaves alone: as the counts give it, next to the run's
// characters; where it stands as a word of its own (`standing`: beside a word of two or more
// characters, or before 的), of the readings the counts give, not one the mainland dictionary
// gives it in words only (countedsyllable.h: 省 shěng beside 米兰, not the bound xǐng).
QString readAlone(WordLists& lists, Run& run, qsizetype i, bool standing,
                  std::pair<qsizetype, qsizetype> alone) {
    const int syllable = countedSyllable(lists, run.spelling, i, -1, true, 0, qsizetype(run.keys.size()),
                                         standing ? Standing::BesideWord : Standing::Alone, alone);
    return syllable >= 0 ? lists.dictionary.syllables[syllable]
                         : PinyinReader::characterReading(run.text[std::size_t(i)]).toString();
}

// Reads a run of characters that have a reading, word by word (see the header), into `out`; `before`
// and `after` are the characters of the text before and after it (0 where there is none).
void readRun(WordLists& lists, std::span<const uint> text, std::span<QString> out, char32_t before,
             char32_t after) {
    const PhraseReadings& dictionary = lists.dictionary;
    const qsizetype n = qsizetype(text.size());
    if (n == 1) {
        // A character that is a run of its own: as the corpus reads it most often (corpus.h), and
        // as the grammar reads a character alone (the 1985 standard's reading used on its own, A的B
        // de).
        const QString alone = corpus::aloneReading(text[0]);
        if (!alone.isEmpty()) {
            out[0] = alone;
            const uint key = SimplifiedCharacter(text[0]);
            QString simplified;
            simplified += QChar::fromUcs4(key);
            const qsizetype starts[] = {0, simplified.size()};
            const Placed placed[1] = {};
            const std::span<const uint> keys(&key, 1);
            applyGrammar(lists, {text, keys, simplified, starts, before, after},
                         searchRun(lists, keys, simplified, starts, Spelling{}), placed, out);
            return;
        }
    }
    Run run{text,
            std::vector<uint>(std::size_t(n), 0),
            QString(),
            std::vector<qsizetype>(std::size_t(n) + 1, 0),
            {}};
    run.simplified.resize(n * 2);
    QChar* units = run.simplified.data();
    qsizetype used = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const uint key = run.keys[std::size_t(i)] = SimplifiedCharacter(text[std::size_t(i)]);
        if (QChar::requiresSurrogates(key)) {
            units[used++] = QChar(QChar::highSurrogate(key));
            units[used++] = QChar(QChar::lowSurrogate(key));
        } else {
            units[used++] = QChar(char16_t(key));
        }
        run.starts[std::size_t(i) + 1] = used;
    }
    run.simplified.truncate(used);
    run.spelling = spell(lists, text, run.keys);
    std::vector<Placed> placed(static_cast<std::size_t>(n));

    const RunText runText{text, run.keys, run.simplified, run.starts, before, after};
    const Path path = searchRun(lists, run.keys, run.simplified, run.starts, run.spelling);
    const Cuts& cuts = path.cuts;
    // The parts of speech of the path's words that end and begin at each character.
    QVarLengthArray<PartOfSpeech, 32> endingTag(n, PartOfSpeech::Unknown),
        startingTag(n, PartOfSpeech::Unknown);
    for (const Unit& unit : path.units) {
        endingTag[unit.end - 1] = unit.tag;
        startingTag[unit.start] = unit.tag;
    }
    qsizetype unit = 0; // the path's word of each character alone
    for (qsizetype c = 0; c < cuts.size(); ++c) {
        const Cut& cut = cuts[c];
        const qsizetype i = cut.start, length = cut.length;
        for (qsizetype k = 0; k < length; ++k)
            placed[std::size_t(i + k)].wordStart = i;
        if (length == 1) {
            // A name's surname reads as the surname; any other character alone as the counts give
            // it, standing as a word of its own beside a word of two or more characters, or before
            // the particle 的, which ends what it follows (维诺省的 shěng, a province).
            while (path.units[unit].start < i)
                ++unit;
            const bool beside = cut.reading < 0 && standsAsWord(path, run.keys, unit);
            // The characters alone on either side of it, which may be a word the lists lack: not a
            // particle the path reads as one (下 + 的 of 昨晚下的雨).
            const auto mayJoin = [&](qsizetype d) {
                return cuts[d].length == 1 && !isParticle(endingTag[cuts[d].start]) &&
                       endingTag[cuts[d].start] != PartOfSpeech::SentenceParticle;
            };
            // Only its neighbours are counted with it: the stretch reaches as far as they.
            const bool joins = mayJoin(c);
            const qsizetype first = joins && c > 0 && mayJoin(c - 1) ? i - 1 : i;
            const qsizetype last = joins && c + 1 < cuts.size() && mayJoin(c + 1) ? i + 1 : i;
            out[std::size_t(i)] = cut.reading >= 0 ? mainlandwords::syllable(quint16(cut.reading)).toString()
                                                   : readAlone(lists, run, i, beside, {first, last + 1});
            // A character of a foreign name or of a place's name that no list holds reads as the
            // mainland dictionary's such names read it (namereadings.h).
            if (const int named = readingInNames(lists, path, run.keys, c); named >= 0)
                out[std::size_t(i)] = mainlandwords::syllable(quint16(named)).toString();
            continue;
        }
        const std::span<const qsizetype> from =
            std::span<const qsizetype>(run.starts).subspan(std::size_t(i), std::size_t(length) + 1);
        const std::span<const uint> keys =
            std::span<const uint>(run.keys).subspan(std::size_t(i), std::size_t(length));
        const QStringView word = run.slice(i, i + length);
        // libpinyin's letters of the word, made where they are asked for (a word of the mainland
        // dictionary with one reading needs none).
        std::optional<Pronunciations> madeLetters;
        const auto lettersOfWord = [&]() -> const Pronunciations& {
            if (!madeLetters) {
                madeLetters = cut.table.length == length
                                  ? pronunciationsOf(cut.table, from)
                                        .readable(text.subspan(std::size_t(i), std::size_t(length)),
                                                  lists.unihanLetters)
                                  : Pronunciations();
            }
            return *madeLetters;
        };
        // The word's reading: the mainland dictionary's where it holds the word, else the tone
        // dictionary's where it holds it, with the mainland dictionary's words in it read as the
        // mainland dictionary reads them. A word of libpinyin's table that neither holds and that
        // is a compound (innerWords) reads its pieces each as a word of its own: the mainland
        // dictionary's where it holds them, else the tone dictionary's. Any other character reads
        // as the counts give it.
        Syllables reading(length, QStringView());
        WordEdges edges{0, length};
        const auto toneSyllables = [&](std::span<const quint16> ids, qsizetype into) {
            for (std::size_t k = 0; k < ids.size(); ++k)
                reading[into + qsizetype(k)] = dictionary.syllables[ids[k]];
        };
        // The pieces of the word between `pieces` edges that the mainland dictionary holds, read as
        // it reads them; where `others` is given, the other pieces of the tone dictionary as well,
        // else (in a word of the tone dictionary) only pieces the text spells as the mainland's
        // word: each character simplified, or in its usual traditional form (樂亭 in 樂亭大鼓; 癥狀
        // in 癥狀表 is another word than 症狀).
        const auto readPieces = [&](const WordEdges& pieces, bool others) {
            for (qsizetype e = 0; e + 1 < pieces.size(); ++e) {
                const qsizetype start = pieces[e], size = pieces[e + 1] - pieces[e];
                if (size < 2) continue;
                if (!others && !spelledUsually(run, i + start, i + start + size)) continue;
                const QStringView key = run.slice(i + start, i + start + size);
                // libpinyin's letters of the piece, asked for only where it has several readings.
                std::optional<Pronunciations> pieceLetters;
                const auto lettersOfPiece = [&]() -> const Pronunciations& {
                    if (!pieceLetters) pieceLetters = lettersOfWord().piece(start, size);
                    return *pieceLetters;
                };
                if (const auto mainlandPiece = lists.mainland.find(key)) {
                    readMainlandWord(lists, run, *mainlandPiece, i + start, size, lettersOfPiece, reading,
                                     start);
                } else if (const PhraseReading* piece = others ? dictionary.find(key) : nullptr) {
                    toneSyllables(toneWordReading(lists, *piece, run.spelling, i + start, lettersOfPiece()),
                                  start);
                }
            }
        };
        if (cut.mainland) {
            readMainlandWord(lists, run, *cut.mainland, i, length, lettersOfWord, reading, 0,
                             c > 0 ? &cuts[c - 1] : nullptr,
                             i + length < n ? startingTag[i + length] : PartOfSpeech::Unknown, &path);
            readObjectsTones(lists, run, *cut.mainland, i, length, reading);
        } else if (cut.tone) {
            toneSyllables(toneWordReading(lists, *cut.tone, run.spelling, i, lettersOfWord()), 0);
            readPieces(innerWords(lists, keys, word, from, Pieces::Mainland), false);
        } else if (const WordEdges inner = innerWords(lists, keys, word, from, Pieces::AnyList);
                   !inner.isEmpty()) {
            edges = inner;
            readPieces(edges, true);
        }
        // The letters serve the characters the lists do not read (and the particles among them).
        const bool allRead =
            std::none_of(reading.begin(), reading.end(), [](QStringView r) { return r.isEmpty(); });
        static const Pronunciations none;
        const Pronunciations& letters = allRead ? none : lettersOfWord();
        for (qsizetype k = 0, piece = 0; k < length; ++k) {
            QString& syllable = out[std::size_t(i + k)];
            placed[std::size_t(i + k)].fromDictionary = !reading[k].isEmpty();
            placed[std::size_t(i + k)].letters = letters.isEmpty() ? -1 : int(letters.letters[k]);
            for (qsizetype p = 1; p < letters.count() && p <= 3; ++p)
                placed[std::size_t(i + k)].otherLetters[std::size_t(p - 1)] = int(letters[p][std::size_t(k)]);
            while (edges[piece + 1] <= k)
                ++piece;
            // The neighbours a character's tone is counted with: its word's within a compound,
            // else the run's.
            const bool compound = edges.size() > 2;
            const qsizetype lo = compound ? i + edges[piece] : 0, hi = compound ? i + edges[piece + 1] : n;
            if (!reading[k].isEmpty()) {
                syllable = reading[k].toString();
            } else if (const int likely = countedSyllable(lists, run.spelling, i + k, letters.agreed(k),
                                                          k + 1 == length, lo, hi);
                       likely >= 0) {
                syllable = dictionary.syllables[likely];
            } else if (!letters.isEmpty()) {
                syllable = unihanSyllable(lists, text[std::size_t(i + k)], letters.letters[k], k == 0);
            } else {
                syllable = PinyinReader::characterReading(text[std::size_t(i + k)]).toString();
            }
        }
    }
    applyGrammar(lists, runText, path, placed, out);
}

} // namespace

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

pinyin::WordLists& PinyinReader::words() {
    if (words_) return *words_;
    auto words = std::make_unique<WordLists>();
    words->dictionary = LoadPhraseReadings(sources_.phraseDictionary, sources_.evaluation, sources_.leftOut);
    if (const auto& leftOut = sources_.leftOut)
        words->dictionary.leaveOut(
            [&leftOut](QStringView key) { return leftOut->keys.contains(key.toString()); });
    words->mainland = MainlandWords(sources_.leftOut);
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
            readRun(words(), std::span<const uint>(cps.constData() + i, std::size_t(end - i)),
                    std::span<QString>(out.data() + i, std::size_t(end - i)),
                    i > 0 ? char32_t(cps[i - 1]) : 0, end < cps.size() ? char32_t(cps[end]) : 0);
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
            readRun(words(), run, readings, i > 0 ? char32_t(cps[i - 1]) : 0,
                    end < cps.size() ? char32_t(cps[end]) : 0);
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
