#pragma once
// Parts of speech of words, as a tagged dictionary gives them: jieba's dictionary (Debian's
// python3-jieba, dict.txt), whose every word carries the part of speech it is most often used as,
// in the tag set of the Chinese Academy of Sciences' ICTCLAS (得 ud, 地 uv, 着 uz, 都 d, 和 c, 为 p).
// The build reads it (generate/taggedwords.h) into the tables of libpinyin's words, of its single
// characters and of the mainland dictionary's words, one number a word; the grammar reads them.

#include <cstdint>
#include <string_view>

namespace pinyin {

enum class PartOfSpeech : std::uint8_t {
    Unknown = 0, // no tag known, or one the grammar does not tell apart (x, e, o, y, k, h, g, j, zg)
    Noun,        // n and its kinds (nr names, ns places, nt bodies, nz others, ng)
    VerbNoun,    // vn: a verb also used as a noun (考试)
    Verb,        // v and its kinds (vd, vg, vi, vq, …)
    Adjective,   // a, ag, an
    Adverbial,   // ad: an adjective used as an adverb
    Adverb,      // d, dg
    Pronoun,     // r and its kinds
    Numeral,     // m, mq, mg
    Measure,     // q and its kinds
    Preposition, // p
    Conjunction, // c
    Particle,    // u and its kinds (uj 的, ul 了, uz 着, ug 过, uv 地, ud 得)
    Idiom,       // i, l: idioms and set phrases
    Time,        // t, tg
    Place,       // s
    Locality,    // f
    Attribute,   // b: a word that only modifies a noun
    State,       // z: a word of state (a reduplicated description)
};

// The part of speech of a tag of the dictionary.
constexpr PartOfSpeech partOfSpeechOf(std::string_view tag) {
    if (tag.empty()) return PartOfSpeech::Unknown;
    if (tag == "vn") return PartOfSpeech::VerbNoun;
    if (tag == "ad") return PartOfSpeech::Adverbial;
    // zg marks a character of no known part of speech (很, 削), eng words of Latin letters.
    if (tag == "eng" || tag == "zg") return PartOfSpeech::Unknown;
    switch (tag.front()) {
    case 'n':
        return PartOfSpeech::Noun;
    case 'v':
        return PartOfSpeech::Verb;
    case 'a':
        return PartOfSpeech::Adjective;
    case 'd':
        return PartOfSpeech::Adverb;
    case 'r':
        return PartOfSpeech::Pronoun;
    case 'm':
        return PartOfSpeech::Numeral;
    case 'q':
        return PartOfSpeech::Measure;
    case 'p':
        return PartOfSpeech::Preposition;
    case 'c':
        return PartOfSpeech::Conjunction;
    case 'u':
        return PartOfSpeech::Particle;
    case 'i':
    case 'l':
        return PartOfSpeech::Idiom;
    case 't':
        return PartOfSpeech::Time;
    case 's':
        return PartOfSpeech::Place;
    case 'f':
        return PartOfSpeech::Locality;
    case 'b':
        return PartOfSpeech::Attribute;
    case 'z':
        return PartOfSpeech::State;
    default:
        return PartOfSpeech::Unknown;
    }
}

} // namespace pinyin
