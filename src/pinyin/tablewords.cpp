#include "pinyin/tablewords.h"

#include "pinyin/pinyinwords.h"
#include "pinyin/wordlength.h"
#include "platform/codepoints.h"

#include <QVarLengthArray>

namespace pinyin {

TableWord longestTableWord(QStringView text, std::span<const qsizetype> starts) {
    const pinyinwords::Table& table = pinyinwords::table();
    // The unit at p of word w's key, -1 where the key is shorter: shorter keys sort first.
    const auto unitAt = [&table](std::size_t w, qsizetype p) -> int {
        return p < qsizetype(table.starts[w + 1] - table.starts[w])
                   ? int(table.keys[table.starts[w] + std::size_t(p)])
                   : -1;
    };
    TableWord out;
    std::size_t lo = 0, hi = table.count;
    for (std::size_t k = 1; k < starts.size(); ++k) {
        for (qsizetype p = starts[k - 1] - starts[0]; p < starts[k] - starts[0]; ++p) {
            const int unit = text[p].unicode();
            for (std::size_t count = hi - lo; count > 0;) { // the first word whose unit is not below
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
            for (std::size_t count = hi - end; count > 0;) { // the first word whose unit is above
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
        // The range's first word is the shortest: a word when it ends here.
        if (k >= 2 && qsizetype(table.starts[lo + 1] - table.starts[lo]) == starts[k] - starts[0])
            out = {qsizetype(k), lo};
    }
    return out;
}

bool tableHolds(QStringView key) {
    QVarLengthArray<qsizetype, MaxPhraseLength + 1> starts{0};
    for (qsizetype at = 0; at < key.size();) {
        nextCodePoint(key, at);
        starts.append(at);
    }
    return longestTableWord(key, starts).length == starts.size() - 1;
}

} // namespace pinyin
