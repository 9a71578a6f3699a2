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
    Unknown = 0,        // no tag known, or one the grammar does not tell apart (x, e, o, k, h, g, zg)
    Noun,               // n and its kinds (ns places, nt bodies, nz others, ng; j, jn abbreviations)
    PersonalName,       // nr, nrfg: a person's name
    ForeignName,        // nrt: a foreign person's name, written by its sounds
    VerbNoun,           // vn: a verb also used as a noun (考试)
    Verb,               // v and its kinds (vd, vg, vi, vq, …)
    Adjective,          // a, ag, an
    Adverbial,          // ad: an adjective used as an adverb
    Adverb,             // d, dg, df
    Pronoun,            // r and its kinds
    Numeral,            // m, mq, mg
    Measure,            // q and its kinds
    Preposition,        // p
    Conjunction,        // c
    StructuralParticle, // uj: 的, 之
    ParticleLe,         // ul: 了
    ParticleZhe,        // uz: 着
    ParticleGuo,        // ug: 过
    ParticleDi,         // uv: 地
    ParticleDe,         // ud: 得
    Particle,           // u and its other kinds (等, 似的)
    SentenceParticle,   // y, yg: a modal particle that ends a sentence (吗, 吧, 呢)
    Idiom,              // i, l: idioms and set phrases
    Time,               // t, tg
    Place,              // s
    Locality,           // f
    Attribute,          // b: a word that only modifies a noun
    State,              // z: a word of state (a reduplicated description)
};
// How many parts of speech there are.
constexpr int PartsOfSpeech = int(PartOfSpeech::State) + 1;

// Whether a part of speech is a particle's, of any kind.
constexpr bool isParticle(PartOfSpeech tag) {
    return tag >= PartOfSpeech::StructuralParticle && tag <= PartOfSpeech::Particle;
}

// The part of speech of a tag of the dictionary.
constexpr PartOfSpeech partOfSpeechOf(std::string_view tag) {
    if (tag.empty()) return PartOfSpeech::Unknown;
    if (tag == "vn") return PartOfSpeech::VerbNoun;
    if (tag == "ad") return PartOfSpeech::Adverbial;
    if (tag == "nr" || tag == "nrfg") return PartOfSpeech::PersonalName;
    if (tag == "nrt") return PartOfSpeech::ForeignName;
    if (tag == "uj") return PartOfSpeech::StructuralParticle;
    if (tag == "ul") return PartOfSpeech::ParticleLe;
    if (tag == "uz") return PartOfSpeech::ParticleZhe;
    if (tag == "ug") return PartOfSpeech::ParticleGuo;
    if (tag == "uv") return PartOfSpeech::ParticleDi;
    if (tag == "ud") return PartOfSpeech::ParticleDe;
    if (tag == "y" || tag == "yg") return PartOfSpeech::SentenceParticle;
    if (tag == "j" || tag == "jn") return PartOfSpeech::Noun;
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
