#include "pinyin/grammar.h"

#include "pinyin/compounds.h"
#include "pinyin/corpus.h"
#include "pinyin/mainlandtable.h"
#include "pinyin/partofspeech.h"
#include "pinyin/pinyinwords.h"
#include "pinyin/singleuse.h"
#include "pinyin/syllable.h"
#include "pinyin/tablewords.h"
#include "pinyin/tagger.h"
#include "pinyin/tagmodel.h"
#include "pinyin/wordclasses.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <bitset>
#include <optional>
#include <utility>
#include <vector>

namespace pinyin {

namespace {

// The characters as a text.
QString textOf(std::span<const uint> keys) {
    QString text;
    for (const uint c : keys)
        text += QChar::fromUcs4(c);
    return text;
}

// Whether the characters (in simplified script) are a word of either list.
bool isWord(const WordLists& lists, std::span<const uint> keys) {
    const QString text = textOf(keys);
    return lists.dictionary.find(text) || tableHolds(text);
}

// Whether a part of speech is a content word's (a noun, a verb, an adjective, …), not a function
// word's (a pronoun, an adverb, a preposition, a conjunction, a particle).
bool content(PartOfSpeech tag) {
    switch (tag) {
    case PartOfSpeech::Pronoun:
    case PartOfSpeech::Adverb:
    case PartOfSpeech::Preposition:
    case PartOfSpeech::Conjunction:
    case PartOfSpeech::SentenceParticle:
        return false;
    default:
        return !isParticle(tag);
    }
}

// Whether the doubled character c is a noun: the tone dictionary has words that end with it and
// reads its second syllable neutral in every one (宝宝 bǎo bao, 娃娃 wá wa, 妈妈 mā ma), where
// a doubled adjective keeps a tone (悄悄 qiāo qiāo, 笑眯眯 mī mī).
bool doubledNoun(WordLists& lists, char32_t c) {
    const PhraseReadings& dictionary = lists.dictionary;
    bool ends = false;
    for (const quint32 place : lists.counts().places(c)) {
        const PhraseReading& word = dictionary.words[place >> 8];
        const qsizetype k = place & 0xF;
        if (k == 0 || k + 1 != word.length || keyCharacters(dictionary, word)[k - 1] != c) continue;
        for (qsizetype r = 0; r < qsizetype(word.readingCount); ++r)
            if (hasToneMark(dictionary.syllables[dictionary.reading(word, r)[std::size_t(k)]])) return false;
        ends = true;
    }
    return ends;
}

// Whether more than half of a reading's glosses (but those of it in words only) are a verb's.
bool mostlyVerb(const std::uint8_t* kinds) {
    int all = 0;
    for (int g = 0; g < int(mainlandwords::GlossKind::InWords); ++g)
        all += kinds[g];
    return 2 * kinds[int(mainlandwords::GlossKind::Verb)] > all;
}

// Of the readings of character c (in simplified script) whose glosses `counts` accepts: the only one
// that is mostly a verb's (with `verb`), or the only one that is not (without), where another of
// them is the opposite; empty else.
template <typename Counts> QStringView soleReading(char32_t c, Counts counts, bool verb) {
    const mainlandwords::CharacterReadings& readings = mainlandwords::characterReadings();
    const auto [first, last] = readings.readingsOf(c);
    int same = 0, other = 0;
    QStringView sole;
    for (std::uint32_t r = first; r < last; ++r) {
        const std::uint8_t* kinds = readings.kindsOf(r);
        if (!counts(kinds)) continue;
        if (mostlyVerb(kinds) == verb) {
            ++same;
            sole = mainlandwords::syllable(readings.syllables[r]);
        } else {
            ++other;
        }
    }
    return same == 1 && other > 0 ? sole : QStringView();
}

// Whether a reading has glosses of its own, apart from those of it in words only.
bool glossed(const std::uint8_t* kinds) {
    return std::any_of(kinds, kinds + int(mainlandwords::GlossKind::InWords),
                       [](std::uint8_t n) { return n > 0; });
}

// The reading of character c (in simplified script) that the mainland dictionary glosses mostly
// as a verb, where it is the only such reading of several (盛 chéng, to ladle, beside shèng; 数
// shǔ, to count, beside shù); empty else (落 là and luò are both verbs).
QStringView verbReading(char32_t c) {
    return soleReading(c, glossed, true);
}

// Of the readings of character c (in simplified script): how many there are, how many of them
// `accept` takes by their glosses' kinds, and the last one it takes (an index of
// characterReadings()).
struct Tally {
    int all = 0, taken = 0;
    std::uint32_t last = 0;
};
template <typename Accept> Tally tallyReadings(char32_t c, Accept accept) {
    const mainlandwords::CharacterReadings& readings = mainlandwords::characterReadings();
    const auto [first, last] = readings.readingsOf(c);
    Tally tally;
    tally.all = int(last - first);
    for (std::uint32_t r = first; r < last; ++r)
        if (accept(readings.kindsOf(r))) {
            ++tally.taken;
            tally.last = r;
        }
    return tally;
}

// Whether only one of the readings of character c (in simplified script) is glossed as a verb's at
// all, of two or more.
bool onlyVerb(char32_t c) {
    const Tally verbs = tallyReadings(
        c, [](const std::uint8_t* kinds) { return kinds[int(mainlandwords::GlossKind::Verb)] > 0; });
    return verbs.taken == 1 && verbs.all > 1;
}

// The complements of result: what a verb of one character is followed by to say what its action
// comes to (系好, 拉紧, 压住, 喝光, 写完).
constexpr std::u32string_view ResultComplements = U"上下好住紧牢完掉开起走到成满光透死坏";

// The reading that the mainland dictionary's words of character c (in simplified script) and a
// complement of result give c, where they give it one only (系上 jì); none where there are no such
// words or they differ.
std::optional<std::uint16_t> readingBeforeComplement(const MainlandWords& words, char32_t c) {
    std::optional<std::uint16_t> agreed;
    for (const char32_t complement : ResultComplements) {
        const char32_t pair[] = {c, complement};
        const auto word = words.find(QString::fromUcs4(pair, 2));
        if (!word) continue;
        for (qsizetype r = 0; r < MainlandWords::readingCount(*word); ++r) {
            const std::uint16_t syllable = MainlandWords::reading(*word, r)[0];
            if (agreed && *agreed != syllable) return std::nullopt;
            agreed = syllable;
        }
    }
    return agreed;
}

// Whether the mainland dictionary glosses several readings of character c (in simplified script)
// mostly as a verb's (系 xì, to connect, and jì, to tie).
bool severalVerbs(char32_t c) {
    return tallyReadings(c, [](const std::uint8_t* kinds) {
               return glossed(kinds) && mostlyVerb(kinds);
           }).taken > 1;
}

// The reading of verb c (in simplified script) before its object (its characters): the one reading
// glossed mostly as a verb's (verbReading); where several are verbs', the one that the mainland
// dictionary's words beginning with c and the object's first character, else with c and the
// object's last character, its head, give c (划小船 huá, as 划船机; 划线条 huà, as 划线板), else the
// one its words of c and a complement of result give it (系围巾 jì, as 系上); none where nothing
// tells.
std::optional<QStringView> verbBefore(const MainlandWords& words, char32_t c, std::span<const uint> object) {
    if (const QStringView verb = verbReading(c); !verb.isEmpty()) return verb;
    if (!severalVerbs(c)) return std::nullopt;
    const auto textOf = [c](std::span<const uint> taken) {
        QString text = QString::fromUcs4(&c, 1);
        for (const uint character : taken)
            text += QChar::fromUcs4(char32_t(character));
        return text;
    };
    // The words that begin with the verb and the object's first character (磨豆浆, as 磨豆腐 mò), else
    // with the verb and the object's head (划小船).
    for (const std::span<const uint> taken : {object.first(1), object.last(1)})
        if (const auto syllable = words.firstSyllableOfWordsBeginning(textOf(taken)))
            return mainlandwords::syllable(*syllable);
    // A complement of result tells the reading that does things to objects (系上 jì, to tie) where
    // that reading is a verb's only and the others name things too (系 xì, a system); of two
    // readings that are verbs' only (挑 tiāo, tiǎo) it tells nothing of another object.
    if (const std::optional<std::uint16_t> reading = readingBeforeComplement(words, c)) {
        const mainlandwords::CharacterReadings& readings = mainlandwords::characterReadings();
        const auto [first, last] = readings.readingsOf(c);
        const auto verbOnly = [&](std::uint32_t r) {
            const std::uint8_t* kinds = readings.kindsOf(r);
            for (int g = 0; g < int(mainlandwords::GlossKind::InWords); ++g)
                if ((g == int(mainlandwords::GlossKind::Verb)) != (kinds[g] > 0)) return false;
            return true;
        };
        bool others = false, chosen = false;
        for (std::uint32_t r = first; r < last; ++r) {
            if (readings.syllables[r] == *reading)
                chosen = verbOnly(r);
            else if (verbOnly(r))
                others = true;
        }
        if (chosen && !others) return mainlandwords::syllable(*reading);
    }
    return std::nullopt;
}

// The reading of character c (in simplified script) that the mainland dictionary glosses as a
// measure word and not mostly as a verb, where it is the only such reading and c has another reading
// glossed as a measure word that is mostly a verb's (卷 juàn, volume, beside juǎn, to roll up; 通
// tòng beside tōng); empty else (场 chǎng and cháng are no verbs). After a number, a measure word is
// no verb.
QStringView measureNoVerb(char32_t c) {
    return soleReading(
        c, [](const std::uint8_t* kinds) { return kinds[int(mainlandwords::GlossKind::Measure)] > 0; },
        false);
}

// Whether the mainland dictionary glosses character c's reading `syllable` as a verb's at all.
bool isVerbReading(char32_t c, QStringView syllable) {
    const std::optional<std::uint32_t> r = mainlandwords::readingOf(c, syllable);
    return r && mainlandwords::characterReadings().kindsOf(*r)[int(mainlandwords::GlossKind::Verb)] > 0;
}

// The reading of character c (in simplified script) that the mainland dictionary alone glosses as a
// measure word, of two or more readings (转 zhuàn, a turn, beside zhuǎn); empty else.
QStringView onlyMeasure(char32_t c) {
    const Tally measures = tallyReadings(
        c, [](const std::uint8_t* kinds) { return kinds[int(mainlandwords::GlossKind::Measure)] > 0; });
    return measures.taken == 1 && measures.all > 1
               ? mainlandwords::syllable(mainlandwords::characterReadings().syllables[measures.last])
               : QStringView();
}

// The reading of measure word `measure` that a noun takes (see the header); none where the
// dictionary names none.
std::optional<QStringView> measureReading(std::span<const uint> noun, char32_t measure) {
    const mainlandwords::Measures& measures = mainlandwords::measures();
    const auto listed = [&](std::size_t entry) -> std::optional<QStringView> {
        for (std::uint32_t m = measures.base[entry]; m < measures.base[entry + 1]; ++m)
            if (measures.characters[m] == measure) return mainlandwords::syllable(measures.syllables[m]);
        return std::nullopt;
    };
    if (const auto entry = findKey(measures.nouns, textOf(noun)); entry) return listed(*entry);
    if (noun.size() < 2) return std::nullopt;
    const QString head = textOf(noun.last(1));
    if (const auto entry = findKey(measures.nouns, head); entry) return listed(*entry);
    return std::nullopt;
}

// Whether a part of speech names something or counts: a noun, a verb used as a noun, a place, a
// time, a locality, a number, a measure word, a pronoun.
bool namesOrCounts(PartOfSpeech tag) {
    switch (tag) {
    case PartOfSpeech::Noun:
    case PartOfSpeech::PersonalName:
    case PartOfSpeech::ForeignName:
    case PartOfSpeech::VerbNoun:
    case PartOfSpeech::Place:
    case PartOfSpeech::Time:
    case PartOfSpeech::Locality:
    case PartOfSpeech::Numeral:
    case PartOfSpeech::Measure:
    case PartOfSpeech::Pronoun:
        return true;
    default:
        return false;
    }
}

// What the rules see of a run: its characters (in simplified script), how each was read, the
// path's words with their parts of speech (units) and names, and the readings the rules may change.
struct RunWords {
    WordLists& lists;
    const RunText& run;
    std::span<const Placed> placed;
    std::span<QString> out;
    const Path& path;
    const Cuts& cuts;
    const QVarLengthArray<Unit, 32>& units;
    const QVarLengthArray<Name, 4>& names;
    QVarLengthArray<qsizetype, 64> unitOf; // each character's unit

    RunWords(WordLists& lists, const RunText& run, const Path& path, std::span<const Placed> placed,
             std::span<QString> out)
        : lists(lists), run(run), placed(placed), out(out), path(path), cuts(path.cuts), units(path.units),
          names(path.names), unitOf(qsizetype(run.keys.size())) {
        for (qsizetype u = 0; u < units.size(); ++u)
            for (qsizetype k = units[u].start; k < units[u].end; ++k)
                unitOf[k] = u;
    }

    qsizetype size() const { return qsizetype(run.keys.size()); }
    uint at(qsizetype k) const { return run.keys[std::size_t(k)]; }
    std::span<const uint> keys() const { return run.keys; }
    const Unit& unit(qsizetype k) const { return units[unitOf[k]]; }
    // The unit before character k's own, and the one after it; null where there is none.
    const Unit* unitBefore(qsizetype k) const {
        const qsizetype u = unitOf[k];
        return u > 0 ? &units[u - 1] : nullptr;
    }
    const Unit* unitAfter(qsizetype k) const {
        const qsizetype u = unitOf[k] + 1;
        return u < units.size() ? &units[u] : nullptr;
    }
    // Whether character k is a unit of one character, the grammar's word of one character (the
    // cut's, or a piece of a phrase).
    bool unitOfOne(qsizetype k) const { return unit(k).end - unit(k).start == 1; }
    // Whether the path left character k alone, in no word of any list.
    bool cutLeftAlone(qsizetype k) const {
        return placed[std::size_t(k)].wordStart == k &&
               (k + 1 == size() || placed[std::size_t(k) + 1].wordStart == k + 1);
    }
    bool fromDictionary(qsizetype k) const { return placed[std::size_t(k)].fromDictionary; }
    // The word of the readings (a cut) that holds character k.
    const Cut& cutOf(qsizetype k) const {
        return *std::prev(std::upper_bound(cuts.begin(), cuts.end(), k,
                                           [](qsizetype at, const Cut& cut) { return at < cut.start; }));
    }
    std::span<const uint> text(const Unit& u) const {
        return run.keys.subspan(std::size_t(u.start), std::size_t(u.end - u.start));
    }
    // Reads character k so. With Letters::Kept, not where it stands in a word of libpinyin's whose
    // letters for it differ (情急了 liao, 内比都 du): the rules of the little words read characters
    // as words of their own, which libpinyin's phrases tell.
    enum class Letters { Kept, Any };
    void read(qsizetype k, QStringView reading, Letters kept = Letters::Kept) const {
        const Placed& p = placed[std::size_t(k)];
        if (kept == Letters::Kept && p.letters >= 0) {
            const QString letters = toneless(reading);
            const auto fits = [&](int id) { return id >= 0 && lists.letters[id] == letters; };
            if (!fits(p.letters) && std::none_of(p.otherLetters.begin(), p.otherLetters.end(), fits)) return;
        }
        out[std::size_t(k)] = reading.toString();
    }

    // Whether a unit is a verb (isVerb).
    bool verb(const Unit* u) const { return u && isVerb(text(*u), u->tag); }
    // Whether a unit describes: an adjective, an adjective used as an adverb, a word of state, or
    // an attribute (the tagged dictionary tags some adjectives so: 高兴).
    static bool describing(const Unit* u) {
        return u && (u->tag == PartOfSpeech::Adjective || u->tag == PartOfSpeech::Adverbial ||
                     u->tag == PartOfSpeech::State || u->tag == PartOfSpeech::Attribute);
    }
    // Whether a unit names something: a word that names or counts (namesOrCounts) but a locality or
    // a measure word.
    static bool namesSomething(const Unit* u) {
        return u && namesOrCounts(u->tag) && u->tag != PartOfSpeech::Locality &&
               u->tag != PartOfSpeech::Measure;
    }
};

// The neutral reading of a sentence particle: the one reading without tone that the mainland
// dictionary gives character c, where it glosses it as a particle (吗 ma, 吧 ba, 呢 ne); empty for
// any other character, and for one of two readings without tone (么 ma, and me of 什么).
QStringView particleReading(char32_t c) {
    // The characters that have one, found once, ascending, with it.
    static const std::vector<std::pair<char32_t, QStringView>> particles = [] {
        std::vector<std::pair<char32_t, QStringView>> found;
        const mainlandwords::CharacterReadings& readings = mainlandwords::characterReadings();
        for (const char32_t character : readings.characters) {
            const auto [first, last] = readings.readingsOf(character);
            QStringView neutral;
            bool particle = false, several = false;
            for (std::uint32_t r = first; r < last; ++r) {
                const QStringView syllable = mainlandwords::syllable(readings.syllables[r]);
                if (hasToneMark(syllable)) continue;
                several = several || !neutral.isEmpty();
                const std::uint8_t* kinds = readings.kindsOf(r);
                neutral = syllable;
                particle = kinds[int(mainlandwords::GlossKind::Particle)] > 0 ||
                           kinds[int(mainlandwords::GlossKind::ModalParticle)] > 0;
            }
            if (particle && !several) found.emplace_back(character, neutral);
        }
        return found;
    }();
    static const std::bitset<0x10000> marked = [] {
        std::bitset<0x10000> out;
        for (const auto& [character, reading] : particles)
            if (character < 0x10000) out.set(character);
        return out;
    }();
    if (c < 0x10000 && !marked[c]) return {};
    const auto it = std::lower_bound(particles.begin(), particles.end(), c,
                                     [](const auto& entry, char32_t key) { return entry.first < key; });
    return it != particles.end() && it->first == c ? it->second : QStringView();
}

// Whether a unit is a sentence particle standing alone: a character the path tags so, which has a
// particle's reading.
bool sentenceParticleUnit(const RunWords& s, const Unit* u) {
    return u && u->size() == 1 && u->tag == PartOfSpeech::SentenceParticle &&
           !particleReading(char32_t(s.at(u->start))).isEmpty();
}

// A rule of the grammar: whether it decides character k (it may leave its reading as it is); no
// later rule reads a character that one has decided.
using Rule = bool (*)(const RunWords&, qsizetype k);

// Whether character k, which the path left alone, stands as a word of its own (tagger.h).
bool besideWord(const RunWords& s, qsizetype k) {
    return standsAsWord(s.path, s.keys(), s.unitOf[k]);
}

// Whether character k is a word of its own that a rule of the little words may read: a unit of one
// character that the path found in a phrase of libpinyin's (跑得, 没见过), or left alone beside a
// word (besideWord).
bool wordOfItsOwn(const RunWords& s, qsizetype k) {
    return s.unitOfOne(k) && (!s.cutLeftAlone(k) || besideWord(s, k));
}

// A character that the 1985 standard reads otherwise used on its own (singleuse.h), alone in a run
// of its own or beside a word (besideWord: 剥橘子, 给我), reads so.
bool singleUse(const RunWords& s, qsizetype k) {
    if (!s.cutLeftAlone(k)) return false;
    const QStringView single = singleUseReading(s.at(k));
    if (single.isEmpty()) return false;
    if (s.size() == 1 || besideWord(s, k)) s.read(k, single, RunWords::Letters::Any);
    return true;
}

// A character the path leaves alone before a particle of aspect that the path reads as one
// (了, 着, 过) is a verb: of its readings, the verb's (数了一遍 shǔ), where both stand as words of
// their own.
bool verbBeforeAspect(const RunWords& s, qsizetype k) {
    if (s.fromDictionary(k) || k + 1 >= s.size() || !s.unitOfOne(k) || !s.unitOfOne(k + 1)) return false;
    const Cut& cut = s.cutOf(k);
    if (cut.length > 1) {
        // Pieces of one phrase of libpinyin's (数 + 着 of 数着) that the path does not tag a
        // describing word (好过 hǎo), where the character has one reading that is a verb's at all
        // (数 shǔ; not 给, whose gěi and jǐ are both verbs').
        if (cut.start + cut.length < k + 2 || s.unit(k).tag == PartOfSpeech::Adjective ||
            !onlyVerb(char32_t(s.at(k))))
            return false;
    } else if (!s.cutLeftAlone(k + 1) || (k > 0 && s.cutOf(k - 1).length < 2) ||
               (k + 2 < s.size() && s.cutOf(k + 2).length < 2)) {
        // Words of their own: the verb begins the run or follows a word, and what the particle is
        // followed by is a word or nothing; characters alone all around may be a word the lists
        // lack (烧糊了, 弹着点).
        return false;
    }
    const PartOfSpeech next = s.unit(k + 1).tag;
    if (next != PartOfSpeech::ParticleLe && next != PartOfSpeech::ParticleZhe &&
        next != PartOfSpeech::ParticleGuo)
        return false;
    // The reading the mainland dictionary's words of the character and the particle give it, where
    // they give one (好了伤疤忘了疼, 好过: hǎo, not the verb hào), else the verb's.
    const char32_t pair[] = {char32_t(s.at(k)), char32_t(s.at(k + 1))};
    if (const auto syllable =
            s.lists.mainland.firstSyllableOfWordsBeginning(QString::fromUcs4(pair, 2), true)) {
        s.read(k, mainlandwords::syllable(*syllable), RunWords::Letters::Any);
        return true;
    }
    const QStringView verb = verbReading(char32_t(s.at(k)));
    if (verb.isEmpty()) return false;
    s.read(k, verb, RunWords::Letters::Any);
    return true;
}

// A character the path leaves alone that ends the run after a person's name of two or more
// characters, whose readings are one verb's (verbReading) and one other's, reads as that other:
// the title of what is written of the person (苏轼传 zhuàn, a biography, not chuán, to pass on).
// The name is a word the path tags so, or a name the path marks that ends before it (tagger.h).
bool nounAfterName(const RunWords& s, qsizetype k) {
    if (k == 0 || k + 1 != s.size() || !s.cutLeftAlone(k) || s.fromDictionary(k)) return false;
    const Unit* name = s.unitBefore(k);
    const bool tagged = name && name->tag == PartOfSpeech::PersonalName && name->size() >= 2;
    const bool marked = std::any_of(s.names.begin(), s.names.end(), [&](const Name& n) {
        return n.end == s.unitOf[k] && s.units[n.end - 1].end - s.units[n.surname].start >= 2;
    });
    if (!tagged && !marked) return false;
    const QStringView noun = soleReading(char32_t(s.at(k)), glossed, false);
    if (noun.isEmpty() || verbReading(char32_t(s.at(k))).isEmpty()) return false;
    s.read(k, noun, RunWords::Letters::Any);
    return true;
}

// A character the path leaves alone that the path reads as a verb, where it begins the run or
// follows a personal pronoun, who does it (我们), before its object (a pronoun, or a noun of two or more
// characters) is a verb: of its readings, the verb's (盛饭 chéng, 哄孩子 hǒng, 他系领带 jì;
// verbBefore).
bool verbBeforeObject(const RunWords& s, qsizetype k) {
    if (!s.cutLeftAlone(k) || s.fromDictionary(k) || s.unit(k).tag != PartOfSpeech::Verb) return false;
    // After a pronoun only a verb whose other readings are no verbs at all, or one of several verbs
    // that its object decides: a verb of a reading mostly a verb's and another that is a verb's too
    // keeps the reading it has (你们要 yào, not yāo).
    const char32_t c = char32_t(s.at(k));
    if (const Unit* before = s.unitBefore(k);
        before && (before->tag != PartOfSpeech::Pronoun || !isPersonalPronoun(s.at(before->start)) ||
                   (!onlyVerb(c) && !severalVerbs(c))))
        return false;
    const Unit* object = s.unitAfter(k);
    if (!object || (object->tag != PartOfSpeech::Pronoun &&
                    !(object->end - object->start > 1 && object->tag == PartOfSpeech::Noun)))
        return false;
    const std::optional<QStringView> verb = verbBefore(s.lists.mainland, c, s.text(*object));
    if (!verb) return false;
    s.read(k, *verb, RunWords::Letters::Any);
    return true;
}

// A character the path leaves alone that the path reads as a verb, before a complement of
// result standing alone (ResultComplements) and then its object (a pronoun, or a word of two or
// more characters that names something), is a verb: of its readings, the verb's (verbReading: 盛满
// 清水 chéng); where several are verbs', the one the mainland dictionary gives it before another
// complement of result (系好安全带 jì, as in 系上).
bool verbBeforeComplement(const RunWords& s, qsizetype k) {
    if (!s.cutLeftAlone(k) || s.fromDictionary(k) || k + 1 >= s.size() || !s.cutLeftAlone(k + 1) ||
        s.unit(k).tag != PartOfSpeech::Verb ||
        ResultComplements.find(char32_t(s.at(k + 1))) == std::u32string_view::npos)
        return false;
    const Unit* object = s.unitAfter(k + 1);
    if (!object || (object->tag != PartOfSpeech::Pronoun &&
                    !(object->end - object->start > 1 && RunWords::namesSomething(object))))
        return false;
    const char32_t c = char32_t(s.at(k));
    if (const QStringView verb = verbReading(c); !verb.isEmpty()) {
        s.read(k, verb, RunWords::Letters::Any);
        return true;
    }
    if (!severalVerbs(c)) return false;
    const std::optional<std::uint16_t> reading = readingBeforeComplement(s.lists.mainland, c);
    if (!reading) return false;
    s.read(k, mainlandwords::syllable(*reading), RunWords::Letters::Any);
    return true;
}

// 的 in no word is the structural particle de.
bool structuralDe(const RunWords& s, qsizetype k) {
    if (s.at(k) != U'的' || !s.unitOfOne(k)) return false;
    s.read(k, u"de", RunWords::Letters::Any);
    return true;
}

// Whether characters `verb` and `again` of a run are one character with 一 between them, a verb
// repeated (卷一卷, roll it up a little).
bool repeatedVerb(const RunWords& s, qsizetype verb, qsizetype again) {
    return verb >= 0 && again < s.size() && s.at(verb) == s.at(again) && s.at(verb + 1) == U'一';
}

// A measure word after a number or a demonstrative (or first in the run, after digits), alone or
// in a word with them only: one of several readings reads as the noun it counts takes it (the next
// word, or the one after it, after a modifier and a 的); before no noun, or before a number (or last
// in the run, before digits: 卷12), in no word of the mainland dictionary, as the one of its
// readings glossed as a measure word that is no verb's (measureNoVerb: 第三卷, 卷三 juàn; not a verb
// repeated, 卷一卷 juǎn); else as the character reads used on its own; one that the mainland
// dictionary reads one way as a measure word reads so before a content word, or ending the run
// after a verb and its number.
bool measureWord(const RunWords& s, qsizetype k) {
    const mainlandwords::Measures& measures = mainlandwords::measures();
    const char32_t c = char32_t(s.at(k));
    // Most characters the rules read are no measure word: the ones the dictionary glosses so or
    // names for a noun, marked once.
    static const std::bitset<0x10000> measureCharacters = [&measures] {
        std::bitset<0x10000> marks;
        const mainlandwords::CharacterReadings& readings = mainlandwords::characterReadings();
        for (std::size_t i = 0; i < readings.characters.size(); ++i)
            for (std::uint32_t r = readings.base[i]; r < readings.base[i + 1]; ++r)
                if (readings.kindsOf(r)[int(mainlandwords::GlossKind::Measure)] > 0 &&
                    readings.characters[i] < 0x10000)
                    marks.set(readings.characters[i]);
        for (const auto* list : {&measures.severalReadings, &measures.oneReading})
            for (const char32_t m : *list)
                if (m < 0x10000) marks.set(m);
        return marks;
    }();
    if (c < 0x10000 && !measureCharacters[c]) return false;
    const bool several =
        std::binary_search(measures.severalReadings.begin(), measures.severalReadings.end(), c);
    const auto one = std::lower_bound(measures.oneReading.begin(), measures.oneReading.end(), c);
    const bool oneMeasure = one != measures.oneReading.end() && *one == c;
    // A measure word that counts no noun's things but actions (三转, a verb's measure), or one of
    // whose measure readings one is no verb's: its reading after a number before no noun.
    const QStringView measureOfNoVerb = measureNoVerb(c);
    const QStringView verbal =
        !several && !oneMeasure && measureOfNoVerb.isEmpty() ? onlyMeasure(c) : QStringView();
    const QStringView noVerb = verbal.isEmpty() ? measureOfNoVerb : verbal;
    if (!several && noVerb.isEmpty() && !oneMeasure) return false;
    const Unit& unit = s.unit(k);
    const bool counted = k > 0 ? countsBefore(s.at(k - 1)) : QChar::isDigit(s.run.before);
    // That measure reading only where the path gives the character a measure word's role: a word of
    // its own that is a verb, a noun or a measure word (not 和 the conjunction in 三和四), after a
    // count that is not 零 alone, which before a word is "odd, in bits" (零担, 零卖).
    if (!verbal.isEmpty() && (!counted || unit.start != k ||
                              (unit.tag != PartOfSpeech::Verb && unit.tag != PartOfSpeech::Noun &&
                               unit.tag != PartOfSpeech::Measure) ||
                              (s.at(k - 1) == U'零' && (k < 2 || !countsBefore(s.at(k - 2))))))
        return false;
    if (unit.end != k + 1 || !std::all_of(s.keys().begin() + unit.start, s.keys().begin() + k, countsBefore))
        return false;
    // One of several readings: alone, or after a number or demonstrative (in a word with them only).
    if ((several || !noVerb.isEmpty()) && (counted || unit.start == k)) {
        std::optional<QStringView> reading;
        const Unit* noun = s.unitAfter(k);
        // What it counts, not another number or ordinal (第二卷 + 第三章).
        const bool beforeNoun = RunWords::namesSomething(noun) && noun->tag != PartOfSpeech::Numeral;
        for (int tries = 0; several && noun && tries < 2 && !reading; ++tries) {
            reading = measureReading(s.text(*noun), c);
            noun = s.unitAfter(noun->start);
            if (noun && noun->end - noun->start == 1 && s.at(noun->start) == U'的')
                noun = s.unitAfter(noun->start);
        }
        // By its noun, where one follows (一场暴雨, and 看场电影 with its number left out); without
        // a noun only after a number or demonstrative (第三场, not 佛场), as no verb where the
        // dictionary's word of the number and the measure word does not read it (五通 tōng).
        if (reading) {
            s.read(k, *reading);
        } else if (const bool ownWord = unit.start == k || !s.cutOf(k).mainland,
                   afterNumber = counted && !beforeNoun && !repeatedVerb(s, k - 2, k),
                   beforeNumber =
                       verbal.isEmpty() && !counted &&
                       ((k + 1 < s.size() && isNumeral(s.at(k + 1)) && !repeatedVerb(s, k, k + 2)) ||
                        (k + 1 == s.size() && QChar::isDigit(s.run.after)));
                   !noVerb.isEmpty() && ownWord && (afterNumber || beforeNumber)) {
            s.read(k, noVerb);
            // The verb it repeats as its measure, before 了 and the number, reads as that measure where
            // that reading is a verb's too (转了三转 zhuàn, turned three turns; not 卷了三卷).
            if (afterNumber && k >= 3 && s.at(k - 3) == s.at(k) && s.at(k - 2) == U'了' &&
                s.unitOfOne(k - 3) && isVerbReading(c, noVerb))
                s.read(k - 3, noVerb, RunWords::Letters::Any);
        } else if (const QString alone = corpus::aloneReading(s.run.text[std::size_t(k)]);
                   counted && !alone.isEmpty()) {
            s.read(k, alone);
        }
        return true;
    }
    if (!counted) return false;
    // One reading: before a noun, as the mainland dictionary reads the measure word after 一 where it
    // holds that word (一个 yī ge), else as it reads it as a measure word (一朵花 duǒ).
    // So too ending the run after a verb and its number of one character (唱一曲 qǔ): it counts the
    // verb's object.
    const Unit* noun = s.unitAfter(k);
    const Unit* number = s.unitBefore(k);
    const bool countsObject =
        !noun && number && number->end - number->start == 1 && s.verb(s.unitBefore(number->start));
    if (several || unit.start != k || (!countsObject && (!noun || !content(noun->tag)))) return false;
    QString withOne = QStringLiteral("一");
    withOne += QChar::fromUcs4(c);
    if (const auto word = s.lists.mainland.find(withOne))
        s.read(k, mainlandwords::syllable(MainlandWords::reading(*word, 0)[1]));
    else
        s.read(k, mainlandwords::syllable(measures.oneSyllable[one - measures.oneReading.begin()]));
    return true;
}

// A sentence particle after what it ends reads neutral (你好吗, 走了吧): a word of one character that
// the path tags so, standing in no word or ending a phrase of libpinyin's that gives it the
// particle's letters (好吗), or a character of the sentence particles (the characters the tagged
// dictionary lists alone as such: 吗 吧 呢 …) ending one of libpinyin's words that gives it those
// letters (去死吧); not where the tone dictionary reads the word or holds the particle after the
// same character in a word. Its other readings belong to words (吗啡 mǎ, 呢子 ní, 酒吧 bā).
bool sentenceParticle(const RunWords& s, qsizetype k) {
    if (k == 0 && s.run.before == 0) return false;
    const QStringView particle = particleReading(char32_t(s.at(k)));
    if (particle.isEmpty()) return false;
    if (s.unitOfOne(k)
            ? s.unit(k).tag != PartOfSpeech::SentenceParticle
            : PartOfSpeech(pinyinwords::characterTag(char32_t(s.at(k)))) != PartOfSpeech::SentenceParticle)
        return false;
    const Placed& p = s.placed[std::size_t(k)];
    const bool endsWord = k + 1 == s.size() || s.placed[std::size_t(k) + 1].wordStart == k + 1;
    const bool particleLetters =
        p.wordStart == k || (p.letters >= 0 && s.lists.letters[p.letters] == particle);
    if (endsWord && !p.fromDictionary && particleLetters &&
        (k == 0 || s.lists.counts().pairs(s.at(k - 1), s.at(k)).empty()))
        s.read(k, particle, RunWords::Letters::Any);
    return true;
}

// 了 in no word after a verb or a describing word, before another particle or at the end of the
// run is the particle le (明白了, 长大了, 走了吧); its other readings belong to words (了解, 受不了).
// Ending a word of the mainland dictionary that reads it le as well as otherwise (得了 dé le, dé
// liǎo), at the end of the run or before another particle, it is the particle too (得了吧), and so
// before the object of a verb that begins the word (得了冠军).
bool particleLe(const RunWords& s, qsizetype k) {
    if (s.at(k) != U'了' || (k == 0 && s.run.before == 0)) return false;
    const Unit* before = s.unitBefore(k);
    const Unit* after = s.unitAfter(k);
    const bool particleAfter = sentenceParticleUnit(s, after);
    const auto negation = [&](qsizetype at) { return at >= 0 && (s.at(at) == U'不' || s.at(at) == U'未'); };
    // After a negation it is liǎo, to be able to, to end (跑不了, 未了); a second 了 after that one,
    // ending a word, at the end of the run or before another particle, is the particle (走不了了),
    // whatever word the path found the two in (了了 liǎo liǎo, to understand; not 不了了之).
    // After 得 the particle of possibility, 了 is the complement liǎo too (吃得了).
    if (negation(k - 1) || (k > 0 && s.at(k - 1) == U'得' && s.out[std::size_t(k) - 1] == u"de")) {
        s.read(k, u"liǎo", RunWords::Letters::Any);
        return true;
    }
    if (const Cut& cut = s.cutOf(k); negation(k - 2) && s.at(k - 1) == U'了' &&
                                     cut.start + cut.length == k + 1 && (!after || particleAfter)) {
        s.read(k, u"le", RunWords::Letters::Any);
        return true;
    }
    if (s.fromDictionary(k)) {
        const Cut& cut = s.cutOf(k);
        if (!cut.mainland || cut.start + cut.length != k + 1) return false;
        // Where more follows, after a verb that the word begins with (得了冠军: the verbs list
        // decides, the piece having no part of speech of its own), it is the particle of the verb
        // before its object; else the word's other reading (不了情 liǎo).
        const std::span<const uint> verb =
            s.keys().subspan(std::size_t(cut.start), std::size_t(k - cut.start));
        if (after && !particleAfter && !isVerb(verb, PartOfSpeech::Unknown)) return false;
        const std::size_t at = std::size_t(k - cut.start);
        for (qsizetype r = 0; r < MainlandWords::readingCount(*cut.mainland); ++r) {
            if (mainlandwords::syllable(MainlandWords::reading(*cut.mainland, r)[at]) != u"le") continue;
            s.read(k, u"le", RunWords::Letters::Any);
            return true;
        }
        return false;
    }
    if (!s.unitOfOne(k)) return false;
    if (!after || particleAfter || s.verb(before) || RunWords::describing(before)) s.read(k, u"le");
    return true;
}

// 过 in no word after a verb is the aspect particle guo (去过北京, 没见过); the dictionaries' words
// keep guò (经过, 超过), and so does 过 after anything else (又过了一年, 我过生日).
bool particleGuo(const RunWords& s, qsizetype k) {
    if (s.at(k) != U'过' || k == 0 || s.fromDictionary(k)) return false;
    if (const Unit& unit = s.unit(k); unit.start < k) {
        // Ending a word of libpinyin's that the tagged dictionary knows whole (看过, 去过): after the
        // verb it begins with, the particle of that verb.
        if (unit.end == k + 1 &&
            isVerb(s.keys().subspan(std::size_t(unit.start), std::size_t(k - unit.start)), unit.tag))
            s.read(k, u"guo");
        return true;
    }
    // Alone after a word, or after the piece of a phrase the path found (没 + 做 of 没做), which is no
    // character alone among characters alone.
    const Unit* before = s.unitBefore(k);
    const bool afterPiece = before && s.cutOf(before->start).length > 1;
    if (!wordOfItsOwn(s, k) && !(s.unitOfOne(k) && afterPiece)) return false;
    if (s.verb(before)) s.read(k, u"guo");
    return true;
}

// Whether a part of speech is a particle of aspect's: 了, 着, 过.
bool aspectParticle(PartOfSpeech tag) {
    return tag == PartOfSpeech::ParticleLe || tag == PartOfSpeech::ParticleZhe ||
           tag == PartOfSpeech::ParticleGuo;
}

// Whether a unit can begin the complement of a verb after 得: a verb, a describing word, an adverb,
// an idiom, a word that names nothing (跑得快, 气得说不出话, 忙得不可开交), or a pronoun that such a
// word follows, the complement a clause of its own (辣得他直流泪).
bool isComplement(const RunWords& s, const Unit* u) {
    const auto complement = [](const Unit* v) {
        return v && (v->tag == PartOfSpeech::Adverb || (content(v->tag) && !namesOrCounts(v->tag)));
    };
    return complement(u) || (u && u->tag == PartOfSpeech::Pronoun && complement(s.unitAfter(u->start)));
}

// 得 in no word: after what it complements, a verb or a describing word, and before its complement,
// the particle de (跑得快, 冷得发抖, 气得说不出话), and so left alone after a verb (锁得牢); else before a
// verb 得 of "must", děi (我得走了, 你得早点回家); in its words dé (得到) as they read it, and so where it
// ends the run (不可得).
bool particleDe(const RunWords& s, qsizetype k) {
    if (s.at(k) != U'得' || s.fromDictionary(k)) return false;
    if (const Unit& unit = s.unit(k); unit.start < k) {
        // Inside a phrase of three characters at most that no dictionary reads (跑得快, 开得太快),
        // after a verb or a describing word that begins it and before its complement, the rest of
        // the phrase or the word after it: a verb, a describing word, an adverb or an idiom, what
        // names nothing. Where nothing of the kind follows it is the verb of the result, dé (取得,
        // 购得房子); longer phrases are idioms and names (患得患失, 阿得莱德), read as wholes.
        // The word is what the path reads it as: a verb, a describing word or a set phrase (跑得快).
        if (unit.end - unit.start > 3) return true;
        const bool complemented = k + 1 < unit.end || isComplement(s, s.unitAfter(k));
        if ((s.verb(&unit) || RunWords::describing(&unit) || unit.tag == PartOfSpeech::Idiom) && complemented)
            s.read(k, u"de");
        return true;
    }
    // Left alone after a verb and before more, it is the particle before a complement (锁得牢,
    // 背得走: the action can come to that result).
    if (s.cutLeftAlone(k) && k > 0 && k + 1 < s.size() && s.unit(k - 1).tag == PartOfSpeech::Verb) {
        s.read(k, u"de");
        return true;
    }
    if (!wordOfItsOwn(s, k)) return false;
    const Unit* before = s.unitBefore(k);
    const Unit* after = s.unitAfter(k);
    // What 得 complements: a verb or a describing word, with anything after it (写得一手好字); or a
    // character alone that is a content word, which the tags often give another part of speech that
    // it has too (气得, 热得: nouns), before a complement.
    if (s.verb(before) || RunWords::describing(before) ||
        (before && before->end - before->start == 1 && content(before->tag) && isComplement(s, after))) {
        if (after) s.read(k, u"de");
        return true;
    }
    // Before a particle of aspect that the path reads as one, it is the verb dé, to obtain (他得了冠军,
    // 她得过一次大病).
    if (after && aspectParticle(after->tag)) {
        s.read(k, u"dé");
        return true;
    }
    // The verb after it, after adverbs (你得早点回家).
    while (after && after->tag == PartOfSpeech::Adverb)
        after = s.unitAfter(after->start);
    // Whatever letters a phrase of libpinyin's that it ends gives it (你得, 还得: de); but a phrase
    // that holds the verb too is read by its letters (得过 de guò).
    const Cut& cut = s.cutOf(k);
    if (s.verb(after))
        s.read(k, u"děi", cut.start + cut.length == k + 1 ? RunWords::Letters::Any : RunWords::Letters::Kept);
    return true;
}

// 着 in no word after a verb is the aspect particle zhe (期待着, 拿 + 着 of a phrase of
// libpinyin's); its other readings belong to words (着急 zháo, 着装 zhuó) and follow no verb (睡不着
// zháo). After 得 alone it is zháo, reaching: the complement after the 得 of possibility (摸得着),
// or the verb 得's own, as the mainland dictionary reads 得着 dé zháo; no particle of aspect
// follows 得.
bool particleZhe(const RunWords& s, qsizetype k) {
    const Unit* before = s.unitBefore(k);
    if (s.at(k) != U'着' || !s.unitOfOne(k) || !s.verb(before)) return false;
    const bool reaching = before->end - before->start == 1 && s.at(before->start) == U'得';
    s.read(k, reaching ? u"zháo" : u"zhe", RunWords::Letters::Any);
    return true;
}

// 都 and 还 in no word are adverbs, dōu and hái; 还 with an object after it is the verb huán
// (还钱, 还你), but where a verb or a particle of aspect follows that object, which is then a verb
// of its own (她还编剧过).
bool adverbDouHai(const RunWords& s, qsizetype k) {
    if ((s.at(k) != U'都' && s.at(k) != U'还') || !wordOfItsOwn(s, k)) return false;
    if (s.at(k) == U'都') {
        s.read(k, u"dōu");
        return true;
    }
    // An object that a particle of aspect or a verb follows is a verb itself (她还编剧过): 还 is the
    // adverb before it.
    const Unit* object = s.unitAfter(k);
    const Unit* next = object ? s.unitAfter(object->start) : nullptr;
    const bool verbal =
        next && (s.verb(next) || next->tag == PartOfSpeech::ParticleLe ||
                 next->tag == PartOfSpeech::ParticleZhe || next->tag == PartOfSpeech::ParticleGuo);
    s.read(k, RunWords::namesSomething(object) && !verbal ? u"huán" : u"hái");
    return true;
}

// 曾 in no word is the adverb céng, once (他曾在这里工作, 他曾国外留学: whatever the path makes of
// what follows); zēng is the surname's, which the path marks (曾老师), and great-'s in its words
// (曾祖父).
bool adverbCeng(const RunWords& s, qsizetype k) {
    if (s.at(k) != U'曾' || !wordOfItsOwn(s, k)) return false;
    s.read(k, u"céng");
    return true;
}

// 为 in no word before what names something and then a verb is the preposition wèi, for (为孩子
// 做饭); before anything else it is wéi, to be, to act as (以此为荣), as the counts read it.
bool prepositionWei(const RunWords& s, qsizetype k) {
    if (s.at(k) != U'为' || !wordOfItsOwn(s, k)) return false;
    const Unit* object = s.unitAfter(k);
    if (!RunWords::namesSomething(object)) return false;
    // What follows is what is done for the object, or, after a person, how one feels for them (为你
    // 骄傲); a describing word after a thing says what the subject is (为一个小型的风扇 wéi).
    if (const Unit* then = s.unitAfter(object->start);
        !s.verb(then) && !(RunWords::describing(then) && object->tag == PartOfSpeech::Pronoun &&
                           isPersonalPronoun(s.at(object->start))))
        return false;
    s.read(k, u"wèi");
    return true;
}

// 和 in no word between words that name something is the conjunction hé (蛋糕和面条, 你和我).
bool conjunctionHe(const RunWords& s, qsizetype k) {
    if (s.at(k) != U'和' || !wordOfItsOwn(s, k)) return false;
    if (!RunWords::namesSomething(s.unitBefore(k)) || !RunWords::namesSomething(s.unitAfter(k))) return false;
    s.read(k, u"hé");
    return true;
}

// 当 in no word after 把 and its object is dàng, "take as" (把他当哥哥).
bool takeAsDang(const RunWords& s, qsizetype k) {
    if (s.at(k) != U'当' || !wordOfItsOwn(s, k)) return false;
    bool ba = false;
    for (const Unit* u = s.unitBefore(k); u && !ba; u = s.unitBefore(u->start))
        ba = u->end - u->start == 1 && s.at(u->start) == U'把';
    if (!ba) return false;
    s.read(k, u"dàng");
    return true;
}

// 教 in no word with an object after it (a word that names something) is the verb jiāo, to teach
// (教我唱歌); its words read as they do (教室 jiào).
bool teachJiao(const RunWords& s, qsizetype k) {
    if (s.at(k) != U'教' || !wordOfItsOwn(s, k)) return false;
    const Unit* object = s.unitAfter(k);
    if (!object || (object->tag != PartOfSpeech::Noun && object->tag != PartOfSpeech::PersonalName &&
                    object->tag != PartOfSpeech::ForeignName && object->tag != PartOfSpeech::Pronoun))
        return false;
    s.read(k, u"jiāo");
    return true;
}

// 地 in no word of its own: after a reduplication (慢慢地, 高高兴兴地, 笑眯眯地), an adjective that
// has one (高兴地: 高高兴兴), or, where more text follows, after a word of two or more characters
// (努力地奔跑) or a describing word or adverb (see the header): the particle that makes them
// adverbs, de. After a doubled noun that is a word of its own (宝宝地垫), a number or demonstrative
// with its measure word (这块地) or any other single character (买地), it is no particle.
bool adverbialDe(const RunWords& s, qsizetype k) {
    if (k == 0 || s.at(k) != U'地' || !s.unitOfOne(k)) return false;
    const std::size_t at = std::size_t(k);
    const std::span<const uint> keys = s.keys();
    const Unit* before = s.unitBefore(k);
    const qsizetype size = before ? before->end - before->start : 0;
    const bool reduplication = k >= 2 && keys[at - 1] == keys[at - 2];
    const bool doubledWord = size == 2 && reduplication;
    if (doubledWord && doubledNoun(s.lists, keys[at - 1])) return true;
    const bool reduplicable =
        !reduplication && size == 2 &&
        isWord(s.lists, std::array<uint, 4>{keys[at - 2], keys[at - 2], keys[at - 1], keys[at - 1]});
    const bool more = k + 1 < s.size();
    const bool afterWord = more && size >= 2;
    if (reduplication || reduplicable || afterWord) s.read(k, u"de", RunWords::Letters::Any);
    return true;
}

// 儿 in no word after another character is the erhua suffix, er without tone (挨个儿, 一块儿),
// as the dictionaries write it ending their words; its words read it ér (女儿, 儿童).
bool erhua(const RunWords& s, qsizetype k) {
    if (s.at(k) != U'儿' || k == 0 || !s.unitOfOne(k)) return false;
    s.read(k, u"er", RunWords::Letters::Any);
    return true;
}

// Whether character k is of a name the path marks, which reads as the mark says (查叔叔 zhā, not the
// verb chá before its object), whatever a rule would make of it. Not a surname whose reading the
// mainland dictionary glosses mostly as a verb's, a surname seldom (教 jiào, to cause, before 奶奶):
// that is more likely the verb before its object, which the rules read.
bool markedName(const RunWords& s, qsizetype k) {
    const int reading = s.cutOf(k).reading;
    if (reading < 0) return false;
    const mainlandwords::CharacterReadings& readings = mainlandwords::characterReadings();
    const auto [first, last] = readings.readingsOf(char32_t(s.at(k)));
    for (std::uint32_t r = first; r < last; ++r)
        if (int(readings.syllables[r]) == reading) return !mostlyVerb(readings.kindsOf(r));
    return true;
}

// The rules, in the order they are tried.
constexpr Rule Rules[] = {
    singleUse,   verbBeforeAspect, verbBeforeObject, verbBeforeComplement, nounAfterName, structuralDe,
    measureWord, particleLe,       particleGuo,      particleDe,           particleZhe,   adverbDouHai,
    adverbCeng,  prepositionWei,   conjunctionHe,    takeAsDang,           teachJiao,     adverbialDe,
    erhua,       sentenceParticle};

} // namespace

void applyGrammar(WordLists& lists, const RunText& run, const Path& path, std::span<const Placed> placed,
                  std::span<QString> out) {
    // The characters some rule reads (all of them in the Basic Multilingual Plane), marked once: the
    // little words of the rules above, the characters of the 1985 standard's single use, the verbs
    // of one verb's reading or of several and the measure words. The tables by character decide,
    // not lookups of words, so that the first text read looks up no words for all of them; a rule
    // of a new character adds it here.
    static const std::bitset<0x10000> ruled = [] {
        std::bitset<0x10000> marks;
        for (const char32_t c : std::u32string_view(U"的了过得着都还曾为和当教地儿"))
            marks.set(c);
        for (const char32_t c : mainlandwords::characterReadings().characters)
            if (c < 0x10000 && !particleReading(c).isEmpty()) marks.set(c);
        for (char32_t c = 0x4E00; c < 0xA000; ++c)
            if (!singleUseReading(c).isEmpty()) marks.set(c);
        for (const char32_t c : mainlandwords::characterReadings().characters)
            if (c < 0x10000 && (!verbReading(c).isEmpty() || !measureNoVerb(c).isEmpty())) marks.set(c);
        for (const char32_t c : mainlandwords::characterReadings().characters)
            if (c < 0x10000 && severalVerbs(c)) marks.set(c);
        const mainlandwords::Measures& measures = mainlandwords::measures();
        for (const auto* list : {&measures.severalReadings, &measures.oneReading})
            for (const char32_t c : *list)
                if (c < 0x10000) marks.set(c);
        return marks;
    }();
    if (std::none_of(run.keys.begin(), run.keys.end(), [](uint c) { return c < 0x10000 && ruled[c]; }))
        return;
    const RunWords runWords(lists, run, path, placed, out);
    for (qsizetype k = 0; k < runWords.size(); ++k) {
        if (runWords.at(k) >= 0x10000 || !ruled[runWords.at(k)]) continue;
        if (markedName(runWords, k)) continue;
        for (const Rule rule : Rules)
            if (rule(runWords, k)) break;
    }
}

} // namespace pinyin
