/*
 * Finds keys in a sorted table by binary search over UTF-16 units. The free longestKey narrows a
 * range of keys unit by unit and notes a match wherever a character of the text ends. PrefixIndex
 * saves the first two of those steps: its constructor records where each pair of leading units
 * begins in the table, and its longestKey goes from a hashed bit to the pair, then to the pair's
 * range, and lets the free function finish there. Both depend on the table's sort order.
 */
#include "pinyin/sortedkeys.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace pinyin {

KeyMatch longestKey(const SortedKeys& table, QStringView text, std::span<const qsizetype> starts,
                    qsizetype shortest, KeysAt* all, qsizetype knownUnits) {
    if (all) all->lengths = 0;
    // The unit at p of key w, -1 where the key is shorter: shorter keys sort first.
    const auto unitAt = [&table](std::size_t w, qsizetype p) -> int {
        return p < qsizetype(table.starts[w + 1] - table.starts[w])
                   ? int(table.keys[table.starts[w] + std::size_t(p)])
                   : -1;
    };
    KeyMatch out;
    std::size_t lo = 0, hi = table.count;
    for (std::size_t k = 1; k < starts.size(); ++k) {
        // Units already known are passed over: with knownUnits = 2 and characters of one unit
        // each, the first two rounds compare nothing and the third starts at p = 2.
        for (qsizetype p = std::max(starts[k - 1] - starts[0], knownUnits); p < starts[k] - starts[0]; ++p) {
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
            // No key goes on like the text, so the longest match noted so far stands; it has
            // length 0 if there was none.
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
            // From here every key in [lo, hi) agrees with the text through unit p, which the
            // search at p + 1 needs to find its units in ascending order.
            hi = end;
        }
        // The range's first key is the shortest: a key when it ends here.
        if (qsizetype(k) >= shortest &&
            qsizetype(table.starts[lo + 1] - table.starts[lo]) == starts[k] - starts[0]) {
            // Overwrites any shorter match, and the loop goes on, since a longer key may still
            // follow in the range.
            out = {qsizetype(k), lo};
            if (all && k < 32) all->add(qsizetype(k), lo);
        }
    }
    return out;
}

std::optional<std::size_t> findKey(const SortedKeys& table, QStringView key) {
    const auto keyOf = [&table](std::size_t w) {
        return QStringView(table.keys + table.starts[w], qsizetype(table.starts[w + 1] - table.starts[w]));
    };
    std::size_t lo = 0;
    for (std::size_t count = table.count; count > 0;) {
        const std::size_t half = count / 2;
        const QStringView middle = keyOf(lo + half);
        if (std::lexicographical_compare(middle.begin(), middle.end(), key.begin(), key.end())) {
            lo += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    // The search stops at the first key not below the wanted one, which may be the table's end or
    // merely the next larger key.
    if (lo == table.count || keyOf(lo) != key) return std::nullopt;
    return lo;
}

// Copies only the table's pointers and count, so the arrays behind them must outlive the index.
PrefixIndex::PrefixIndex(const SortedKeys& table) : table_(table) {
    for (std::size_t w = 0; w < table.count; ++w) {
        if (table.starts[w + 1] - table.starts[w] < 2) continue;
        const quint32 prefix = quint32(table.keys[table.starts[w]]) << 16 | table.keys[table.starts[w] + 1];
        if (prefixes_.empty() || prefixes_.back() != prefix) {
            prefixes_.push_back(prefix);
            firsts_.push_back(quint32(w));
        }
    }
    // Closes the last pair's range, so that firsts_[at + 1] exists for every pair.
    firsts_.push_back(quint32(table.count));
    begins_.assign((std::size_t(1) << PrefixBits) / 64, 0);
    for (const quint32 prefix : prefixes_)
        begins_[bitOf(prefix) / 64] |= quint64(1) << (bitOf(prefix) % 64);
}

KeyMatch PrefixIndex::longestKey(QStringView text, std::span<const qsizetype> starts, qsizetype shortest,
                                 KeysAt* all) const {
    if (all) all->lengths = 0;
    if (text.size() < 2) return {};
    const quint32 prefix = quint32(text[0].unicode()) << 16 | text[1].unicode();
    // A clear bit proves that no key begins with this pair; a set one may come from another pair
    // with the same hash, so the search below still has to confirm it.
    if (!(begins_[bitOf(prefix) / 64] >> (bitOf(prefix) % 64) & 1)) return {};
    const auto found = std::lower_bound(prefixes_.begin(), prefixes_.end(), prefix);
    if (found == prefixes_.end() || *found != prefix) return {};
    const std::size_t at = std::size_t(found - prefixes_.begin());
    const std::size_t first = firsts_[at], end = firsts_[at + 1];
    // Only starts is shifted: its offsets still count from the beginning of keys, which therefore
    // stays as it is.
    KeyMatch match =
        pinyin::longestKey({table_.keys, table_.starts + first, end - first}, text, starts, shortest, all, 2);
    // The search counted from the range's first key. Without a match this still makes key nonzero,
    // so only length tells whether there is one.
    match.key += first;
    if (all)
        for (std::uint32_t bits = all->lengths; bits != 0; bits &= bits - 1)
            all->keys[std::size_t(std::countr_zero(bits))] += std::uint32_t(first);
    return match;
}

} // namespace pinyin
