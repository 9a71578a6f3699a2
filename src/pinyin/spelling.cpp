/*
 * Settles for each character of a run which one the tone dictionary would write, turning to phrase
 * conversion only when some character has several candidates. The converted forms are kept in the
 * Spelling, so later calls of traditional reuse them. run and keys are only viewed and must
 * outlive it.
 */
#include "pinyin/spelling.h"

#include "pinyin/scriptphrases.h"

namespace pinyin {

Spelling spell(const WordLists& lists, std::span<const uint> run, std::span<const uint> keys) {
    const std::size_t n = keys.size();
    Spelling out{
        run, keys, QVarLengthArray<uint, 64>(qsizetype(n)), QVarLengthArray<bool, 64>(qsizetype(n)), {}};
    bool convert = false;
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t* as = lists.writtenAs.find(keys[i]);
        out.spelled[i] = run[i] != keys[i] ? run[i] : as ? *as : keys[i];
        convert = convert || out.spelled[i] == WordLists::Several;
    }
    if (convert) { // the whole run: a phrase may reach past the last such character (佣金 佣金, not 傭金)
        // Asked for no characters, only to have forms filled.
        out.traditional(0, 0);
        for (std::size_t i = 0; i < n; ++i)
            if (out.spelled[i] == WordLists::Several) out.spelled[i] = out.forms[qsizetype(i)];
    }
    // Comes after the replacement, so that the marker Several itself is not looked up.
    for (std::size_t i = 0; i < n; ++i)
        out.held[i] = lists.originalCounts.holds(out.spelled[i]);
    return out;
}

std::span<const char32_t> Spelling::traditional(qsizetype at, qsizetype length) {
    if (forms.isEmpty() && !keys.empty()) {
        forms.resize(qsizetype(keys.size()));
        traditionalForms(keys, forms);
        // Where the text differs from its simplified key, its own character overrides the
        // conversion's.
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (run[i] != keys[i]) forms[qsizetype(i)] = run[i];
    }
    return std::span<const char32_t>(forms.constData() + at, std::size_t(length));
}

} // namespace pinyin
