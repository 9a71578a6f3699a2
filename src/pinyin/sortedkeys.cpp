#include "pinyin/sortedkeys.h"

namespace pinyin {

KeyMatch longestKey(const SortedKeys& table, QStringView text, std::span<const qsizetype> starts,
                    qsizetype shortest, std::uint32_t* lengths) {
    if (lengths) *lengths = 0;
    // The unit at p of key w, -1 where the key is shorter: shorter keys sort first.
    const auto unitAt = [&table](std::size_t w, qsizetype p) -> int {
        return p < qsizetype(table.starts[w + 1] - table.starts[w])
                   ? int(table.keys[table.starts[w] + std::size_t(p)])
                   : -1;
    };
    KeyMatch out;
    std::size_t lo = 0, hi = table.count;
    for (std::size_t k = 1; k < starts.size(); ++k) {
        for (qsizetype p = starts[k - 1] - starts[0]; p < starts[k] - starts[0]; ++p) {
            const int unit = text[p].unicode();
            for (std::size_t count = hi - lo; count > 0;) { // the first key whose unit is not below
                const std::size_t half = count / 2;
                if (unitAt(lo + half, p) < unit) {
                    lo += half + 1;
                    count -= half + 1;
                } else {
                    count = half;
                }
            }
            if (lo == hi || unitAt(lo, p) != unit) return out;
            std::size_t end = lo + 1;
            for (std::size_t count = hi - end; count > 0;) { // the first key whose unit is above
                const std::size_t half = count / 2;
                if (unitAt(end + half, p) <= unit) {
                    end += half + 1;
                    count -= half + 1;
                } else {
                    count = half;
                }
            }
            hi = end;
        }
        // The range's first key is the shortest: a key when it ends here.
        if (qsizetype(k) >= shortest &&
            qsizetype(table.starts[lo + 1] - table.starts[lo]) == starts[k] - starts[0]) {
            out = {qsizetype(k), lo};
            if (lengths && k < 32) *lengths |= std::uint32_t(1) << k;
        }
    }
    return out;
}

FirstUnitIndex::FirstUnitIndex(const SortedKeys& table) : table_(table) {
    for (std::size_t w = 0; w < table.count;) {
        const char16_t unit = table.keys[table.starts[w]];
        std::size_t end = w + 1;
        while (end < table.count && table.keys[table.starts[end]] == unit)
            ++end;
        ranges_[unit] = quint64(w) << 32 | end;
        w = end;
    }
}

KeyMatch FirstUnitIndex::longestKey(QStringView text, std::span<const qsizetype> starts, qsizetype shortest,
                                    std::uint32_t* lengths) const {
    if (lengths) *lengths = 0;
    const quint64* range = text.isEmpty() ? nullptr : ranges_.find(text.front().unicode());
    if (!range) return {};
    const std::size_t first = std::size_t(*range >> 32), end = std::size_t(*range & 0xFFFFFFFF);
    KeyMatch match = pinyin::longestKey({table_.keys, table_.starts + first, end - first}, text, starts,
                                        shortest, lengths);
    match.key += first;
    return match;
}

} // namespace pinyin
