#include "pinyin/namereadings.h"

#include "pinyin/charactercounts.h"
#include "pinyin/mainlandtable.h"
#include "pinyin/partofspeech.h"

#include <algorithm>
#include <bitset>
#include <string_view>

namespace pinyin {

namespace {

// The characters that end the names of places: 阆江, 黄埔路.
constexpr std::u32string_view PlaceEndings = U"州县镇乡村区市郡山河湖岛路街站寺庙庄桥溪江港湾城峰岭塘坝洲";

// Whether the path's part of speech of a character alone lets it stand in a place's name: no verb
// and no function word (为州 wèi, 在县 zài).
bool mayNamePlace(PartOfSpeech tag) {
    switch (tag) {
    case PartOfSpeech::Verb:
    case PartOfSpeech::Preposition:
    case PartOfSpeech::Conjunction:
    case PartOfSpeech::Adverb:
    case PartOfSpeech::Pronoun:
    case PartOfSpeech::SentenceParticle:
    case PartOfSpeech::Numeral:
    case PartOfSpeech::Measure:
        return false;
    default:
        return !isParticle(tag);
    }
}

} // namespace

std::bitset<0x10000> makeNameTableCharacters() {
    std::bitset<0x10000> marks;
    for (const mainlandwords::NameReadings* table :
         {&mainlandwords::placeReadings(), &mainlandwords::transliterationReadings()})
        for (const char32_t listed : table->characters)
            if (listed < 0x10000) marks.set(listed);
    return marks;
}

int namedReading(WordLists& lists, const Path& path, std::span<const uint> keys, qsizetype cut) {
    const Cuts& cuts = path.cuts;
    const qsizetype at = cuts[cut].start;
    const char32_t c = char32_t(keys[std::size_t(at)]);
    const char32_t next = std::size_t(at) + 1 < keys.size() ? char32_t(keys[std::size_t(at) + 1]) : 0;
    // A place: before a character that ends places' names. Such a character is the place's rule's
    // alone: the foreign names do not read it (a river's name of foreign sounds the path tags as a
    // verb keeps the counts' reading). Else a foreign name.
    const bool place = next && PlaceEndings.find(next) != std::u32string_view::npos;
    const int reading =
        place ? mainlandwords::placeReadings().of(c) : mainlandwords::transliterationReadings().of(c);
    if (reading < 0) return -1;
    // The path's word of the character, which no name the path marks may hold.
    qsizetype unit = 0;
    while (unit < path.units.size() && path.units[unit].end <= at)
        ++unit;
    if (unit == path.units.size() || path.units[unit].size() != 1) return -1;
    for (const Name& name : path.names)
        if (unit >= name.surname && unit < name.end) return -1;
    if (place) return mayNamePlace(path.units[unit].tag) ? reading : -1;

    // A foreign name: among three or more characters alone, one of the names' frequent characters
    // within two places of it.
    if (next == U'儿') return -1;
    qsizetype first = cut, last = cut; // the characters alone side by side around it
    while (first > 0 && cuts[first - 1].length == 1)
        --first;
    while (last + 1 < cuts.size() && cuts[last + 1].length == 1)
        ++last;
    if (last - first < 2) return -1;
    // The tone dictionary's words that pair it with a neighbour tell how it reads there (countedsyllable.h).
    CharacterCounts& counts = lists.counts();
    if ((at > 0 && !counts.pairs(char32_t(keys[std::size_t(at) - 1]), c).empty()) ||
        (next && !counts.pairs(c, next).empty()))
        return -1;
    const std::span<const char32_t> frequent = mainlandwords::transliterationCharacters();
    for (qsizetype d = std::max(first, cut - 2); d <= std::min(last, cut + 2); ++d)
        if (d != cut &&
            std::binary_search(frequent.begin(), frequent.end(), char32_t(keys[std::size_t(cuts[d].start)])))
            return reading;
    return -1;
}

} // namespace pinyin
