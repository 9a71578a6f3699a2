/*
 * Builds the shared word lists in steps that depend on one another: letters are numbered first,
 * then the dictionary's syllables are mapped to them, then characters are counted, and last the
 * words are indexed by their first two characters and by spelling. The numbering common to all
 * lists is made once per program and copied into each WordLists, which may add letters of its own.
 * Counts by simplified character wait until counts() is called.
 */
#include "pinyin/wordlists.h"

#include "pinyin/mainlandtable.h"
#include "pinyin/pinyinwords.h"
#include "pinyin/syllable.h"
#include "pinyin/unihantable.h"

namespace pinyin {

namespace {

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
            // Syllables that differ only in tone share an id: zhōng and zhòng both become zhong,
            // and the second finds the first's number.
            const auto it = out.ids.constFind(letters);
            if (it != out.ids.constEnd()) return *it;
            out.letters << letters;
            return *out.ids.insert(letters, quint16(out.letters.size() - 1));
        };
        for (std::size_t id = 0; id < pinyinwords::letterCount(); ++id)
            idOf(pinyinwords::letterText(std::uint16_t(id)));
        out.unihan.reserve(unihan::syllableCount());
        for (std::size_t id = 0; id < unihan::syllableCount(); ++id)
            out.unihan.push_back(idOf(toneless(unihan::syllable(std::uint16_t(id)))));
        return out;
    }();
    return base;
}

} // namespace

quint16 WordLists::letterId(const QString& text) {
    const auto it = letterIds.constFind(text);
    if (it != letterIds.constEnd()) return *it;
    letters << text;
    // The id is the text's place in letters, so the text must be appended before the size is read.
    return *letterIds.insert(text, quint16(letters.size() - 1));
}

CharacterCounts& WordLists::counts() {
    // The build reads dictionary, lettersOf and erhua, so build() must have run before the first
    // call.
    if (!mergedMade_) {
        merged_.build(dictionary, lettersOf, erhua, CountedCharacters::Simplified);
        mergedMade_ = true;
    }
    return merged_;
}

void WordLists::build() {
    letters = baseLetters().letters;
    letterIds = baseLetters().ids;
    // This is a view of the static table's vector, not a copy; it stays valid because that table
    // lives until the program ends.
    unihanLetters = baseLetters().unihan;
    mainlandLetters.reserve(mainlandwords::syllableCount());
    for (std::size_t id = 0; id < mainlandwords::syllableCount(); ++id)
        mainlandLetters.push_back(letterId(toneless(mainlandwords::syllable(std::uint16_t(id)))));
    lettersOf.reserve(std::size_t(dictionary.syllables.size()));
    for (const QString& syllable : std::as_const(dictionary.syllables))
        lettersOf.push_back(letterId(toneless(syllable)));

    erhua = int(dictionary.syllables.indexOf(QStringLiteral("er")));
    // Counting needs lettersOf and erhua, so it cannot move above them.
    originalCounts.build(dictionary, lettersOf, erhua, CountedCharacters::Original);

    unihanOf.reserve(std::size_t(dictionary.syllables.size()));
    for (const QString& syllable : std::as_const(dictionary.syllables))
        unihanOf.push_back(unihan::syllableId(syllable));

    for (const PhraseReading& word : std::as_const(dictionary.words)) {
        const auto keys = keyCharacters(dictionary, word);
        // Words with the same first two characters share an entry: lengths 2 and 3 set bits 2 and
        // 3, giving 12. Lengths must stay below 32 to fit the mask.
        if (keys.size() >= 2) toneLengths[quint64(keys[0]) << 32 | keys[1]] |= quint32(1) << keys.size();
        for (qsizetype r = 0; r < qsizetype(word.readingCount) && !keys.isEmpty(); ++r) {
            const std::span<const char32_t> written = dictionary.original(word, r);
            for (qsizetype k = 0; k < keys.size(); ++k) {
                char32_t& as = writtenAs[keys[k]];
                // A new entry starts at 0, meaning no spelling seen yet. Once it is Several it
                // stays so, since no written character equals that value.
                if (as == 0)
                    as = written[std::size_t(k)];
                else if (as != written[std::size_t(k)])
                    as = Several;
            }
        }
    }
}

} // namespace pinyin
