#include "pinyin/scriptphrases.h"

#include "pinyin/numbermap.h"

#include <QChar>
#include <QVarLengthArray>

namespace pinyin {

namespace {

// The range of phrases that begin with each UTF-16 unit, as first << 32 | end: the phrases are
// sorted by their units, so that those of one first unit stand together. Made once per program.
const NumberMap<quint64>& phrasesByFirstUnit() {
    static const NumberMap<quint64> ranges = [] {
        NumberMap<quint64> out;
        const SortedKeys& phrases = scriptphrases::table().phrases;
        for (std::size_t w = 0; w < phrases.count;) {
            const char16_t unit = phrases.keys[phrases.starts[w]];
            std::size_t end = w + 1;
            while (end < phrases.count && phrases.keys[phrases.starts[end]] == unit)
                ++end;
            out[unit] = quint64(w) << 32 | end;
            w = end;
        }
        return out;
    }();
    return ranges;
}

} // namespace

void traditionalForms(std::span<const uint> text, std::span<char32_t> out) {
    const scriptphrases::Table& table = scriptphrases::table();
    const NumberMap<quint64>& byFirstUnit = phrasesByFirstUnit();
    const std::size_t n = text.size();
    // The text in UTF-16 and where each character starts in it.
    QVarLengthArray<char16_t, 64> units;
    QVarLengthArray<qsizetype, 65> starts{0};
    for (const uint c : text) {
        if (QChar::requiresSurrogates(c)) {
            units.append(QChar::highSurrogate(c));
            units.append(QChar::lowSurrogate(c));
        } else {
            units.append(char16_t(c));
        }
        starts.append(units.size());
    }
    for (std::size_t i = 0; i < n;) {
        KeyMatch phrase;
        if (const quint64* range = byFirstUnit.find(units[starts[qsizetype(i)]])) {
            const std::size_t first = std::size_t(*range >> 32), end = std::size_t(*range & 0xFFFFFFFF);
            const SortedKeys candidates{table.phrases.keys, table.phrases.starts + first, end - first};
            phrase = longestKey(
                candidates, QStringView(units.data(), units.size()).sliced(starts[qsizetype(i)]),
                std::span<const qsizetype>(starts.data(), std::size_t(starts.size())).subspan(i), 1);
            phrase.key += first;
        }
        if (phrase.length == 0) {
            out[i] = scriptphrases::firstForm(text[i]);
            ++i;
            continue;
        }
        const std::uint32_t form = table.formStarts[phrase.key];
        const bool ownForms = table.formStarts[phrase.key + 1] != form;
        for (qsizetype k = 0; k < phrase.length; ++k, ++i)
            out[i] = ownForms ? table.forms[form + std::size_t(k)] : scriptphrases::firstForm(text[i]);
    }
}

} // namespace pinyin
