#include "modes/swap_ext_audio/swaprule.h"

#include <algorithm>

namespace {

// Characters start .. start + length - 1 (1-based) of the name; a start past the end gives "", a
// piece running past the end stops there. A start below 1 or a negative length is no piece at all.
std::optional<QStringView> piece(const QString& name, qint64 start, qint64 length) {
    if (start < 1 || length < 0) return std::nullopt;
    if (start > name.size()) return QStringView();
    return QStringView(name).mid(start - 1, std::min<qint64>(length, name.size() - start + 1));
}

// The name with its two ranges exchanged: characters 1 to s1 - 1, the second range, middleLength
// characters from e1 + 1, the first range, everything after e2. No result when a piece fails.
std::optional<QString> exchangeRanges(const QString& name, const SwapSettings& s, qint64 middleLength) {
    const qint64 s1 = s.s1, e1 = s.e1, s2 = s.s2, e2 = s.e2;
    const auto head = piece(name, 1, s1 - 1);
    const auto second = piece(name, s2, e2 - s2 + 1);
    const auto middle = piece(name, e1 + 1, middleLength);
    const auto first = piece(name, s1, e1 - s1 + 1);
    const auto tail = piece(name, e2 + 1, name.size());
    if (!head || !second || !middle || !first || !tail) return std::nullopt;
    QString result;
    result.reserve(name.size());
    result.append(*head).append(*second).append(*middle).append(*first).append(*tail);
    return result;
}

} // namespace

std::optional<QString> ComputeSwapName(const QString& name, const SwapSettings& settings) {
    if (settings.tokenMode) {
        if (settings.token.isEmpty()) return std::nullopt;
        const qsizetype from = std::max(settings.searchStart, 1) - 1;
        if (from > name.size()) return std::nullopt;
        const qsizetype at = name.indexOf(settings.token, from, Qt::CaseSensitive);
        if (at < 0) return std::nullopt;
        const QString left = name.left(at);
        const QString right = name.mid(at + settings.token.size());
        return settings.keepToken ? right + settings.token + left : right + left;
    }

    const qint64 between = qint64(settings.s2) - settings.e1 - 1;
    if (const auto swapped = exchangeRanges(name, settings, between)) return swapped;
    // Ranges that overlap by one or two characters (s2 = e1 or e1 - 1): unless the first range
    // starts the name, the piece between them is taken with two more characters.
    if (settings.s1 != 1) return exchangeRanges(name, settings, between + 2);
    return std::nullopt;
}
