/*
 * Converts a simplified text from left to right, taking at each place the longest phrase of the
 * table and falling back to single characters. The text is first put into UTF-16, because the
 * phrase keys are compared in UTF-16 units while the input and output count whole characters;
 * starts translates between the two.
 */
#include "pinyin/scriptphrases.h"

#include <QChar>
#include <QVarLengthArray>

namespace pinyin {

namespace {

// Made once per program.
const PrefixIndex& phraseIndex() {
    static const PrefixIndex index(scriptphrases::table().phrases);
    return index;
}

} // namespace

void traditionalForms(std::span<const uint> text, std::span<char32_t> out) {
    const scriptphrases::Table& table = scriptphrases::table();
    const std::size_t n = text.size();
    // The text in UTF-16 and where each character starts in it.
    QVarLengthArray<char16_t, 64> units;
    // Begins with 0 and gains each character's end, so it has n + 1 places and the last one closes
    // the text.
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
        const KeyMatch phrase = phraseIndex().longestKey(
            QStringView(units.data(), units.size()).sliced(starts[qsizetype(i)]),
            std::span<const qsizetype>(starts.data(), std::size_t(starts.size())).subspan(i), 1);
        if (phrase.length == 0) {
            out[i] = scriptphrases::firstForm(text[i]);
            ++i;
            continue;
        }
        const std::uint32_t form = table.formStarts[phrase.key];
        // Equal neighbouring starts mean the phrase stores no text of its own, and its characters
        // take their first forms.
        const bool ownForms = table.formStarts[phrase.key + 1] != form;
        for (qsizetype k = 0; k < phrase.length; ++k, ++i)
            out[i] = ownForms ? table.forms[form + std::size_t(k)] : scriptphrases::firstForm(text[i]);
    }
}

} // namespace pinyin
