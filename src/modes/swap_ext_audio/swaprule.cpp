#include "modes/swap_ext_audio/swaprule.h"

#include <algorithm>

namespace {

// Characters from..to (1-based, inclusive), cut at the end of the name.
QStringView slice(const QString& name, qint64 from, qint64 to) {
    if (from > name.size() || to < from) return {};
    return QStringView(name).mid(from - 1, std::min<qint64>(to, name.size()) - from + 1);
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

    const qint64 s1 = settings.s1, e1 = settings.e1, s2 = settings.s2, e2 = settings.e2;
    if (s1 < 1 || e1 < s1 - 1 || s2 < e1 + 1 || e2 < s2 - 1) return std::nullopt;
    const qint64 last = std::max<qint64>(name.size(), e2);
    QString result;
    result.reserve(name.size());
    result += slice(name, 1, s1 - 1);
    result += slice(name, s2, e2);
    result += slice(name, e1 + 1, s2 - 1);
    result += slice(name, s1, e1);
    result += slice(name, e2 + 1, last);
    return result;
}
