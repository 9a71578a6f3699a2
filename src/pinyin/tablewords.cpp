/*
 * Finds words in libpinyin's table and handles their pronunciations as flat runs of letter ids. A
 * lookup gives a word's index, from which pronunciationsOf gathers the first pronunciation and
 * then the others, kept in a separate sorted list. The result can be cut to a piece, asked where
 * it agrees, or filtered by Unihan's readings.
 */
#include "pinyin/tablewords.h"

#include "pinyin/pinyinwords.h"
#include "pinyin/sortedkeys.h"
#include "pinyin/unihantable.h"
#include "pinyin/wordlength.h"
#include "platform/codepoints.h"

#include <QVarLengthArray>

#include <algorithm>

namespace pinyin {

// Built from the table's own arrays, so a match's key is also the word's index in the table.
const PrefixIndex& tableIndex() {
    static const PrefixIndex index(
        {pinyinwords::table().keys, pinyinwords::table().starts, pinyinwords::table().count});
    return index;
}

// The first pronunciation starts at letters[0], so letters[k] is its letter: of (3, 7) and (3, 9),
// k = 0 gives 3 and k = 1 gives -1.
int Pronunciations::agreed(qsizetype k) const {
    if (isEmpty()) return -1;
    for (qsizetype p = 1; p < count(); ++p)
        if ((*this)[p][std::size_t(k)] != letters[k]) return -1;
    return letters[k];
}

Pronunciations Pronunciations::piece(qsizetype start, qsizetype size) const {
    Pronunciations out;
    if (isEmpty()) return out;
    out.length = size;
    for (qsizetype p = 0; p < count(); ++p)
        for (qsizetype k = start; k < start + size; ++k)
            out.letters.append((*this)[p][std::size_t(k)]);
    return out;
}

Pronunciations Pronunciations::readable(std::span<const uint> characters,
                                        std::span<const quint16> unihanLetters) const {
    Pronunciations out;
    out.length = length;
    for (qsizetype p = 0; p < count(); ++p) {
        const std::span<const quint16> pronunciation = (*this)[p];
        bool readable = true;
        for (std::size_t k = 0; k < pronunciation.size() && readable; ++k) {
            const auto ids = unihan::readings(characters[k]);
            readable = std::any_of(ids.begin(), ids.end(),
                                   [&](std::uint16_t id) { return unihanLetters[id] == pronunciation[k]; });
        }
        if (readable) out.letters.append(pronunciation.data(), qsizetype(pronunciation.size()));
    }
    // With nothing left the result equals that of a word libpinyin lacks, so fits() accepts any
    // reading.
    if (out.letters.isEmpty()) out.length = 0;
    return out;
}

Pronunciations pronunciationsOf(const TableWord& word, std::span<const qsizetype> starts) {
    Pronunciations out;
    if (word.length == 0) return out;
    out.length = word.length;
    const pinyinwords::Table& table = pinyinwords::table();
    // Letters are stored by the key's UTF-16 units, not its characters: with starts 0, 2, 3 the
    // second character's letter is at offset 2.
    for (qsizetype k = 0; k < word.length; ++k)
        out.letters.append(
            table.letters[table.starts[word.word] + std::size_t(starts[std::size_t(k)] - starts[0])]);
    const std::uint32_t* other =
        std::lower_bound(table.otherWords, table.otherWords + table.otherCount, std::uint32_t(word.word));
    if (other != table.otherWords + table.otherCount && *other == word.word) {
        const std::size_t i = std::size_t(other - table.otherWords);
        out.letters.append(table.otherLetters + table.otherStarts[i],
                           qsizetype(table.otherStarts[i + 1] - table.otherStarts[i]));
    }
    return out;
}

std::optional<std::size_t> findTableWord(QStringView key) {
    QVarLengthArray<qsizetype, MaxPhraseLength + 1> starts{0};
    for (qsizetype at = 0; at < key.size();) {
        nextCodePoint(key, at);
        starts.append(at);
    }
    const KeyMatch match = tableIndex().longestKey(key, starts, 2);
    // The match must cover the whole key: a two-character word beginning a three-character key
    // gives 2 against 3, hence none.
    if (match.length != starts.size() - 1) return std::nullopt;
    return match.key;
}

} // namespace pinyin
