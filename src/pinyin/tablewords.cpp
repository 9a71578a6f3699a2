#include "pinyin/tablewords.h"

#include "pinyin/pinyinwords.h"
#include "pinyin/sortedkeys.h"
#include "pinyin/wordlength.h"
#include "platform/codepoints.h"

#include <QVarLengthArray>

namespace pinyin {

const FirstUnitIndex& tableIndex() {
    static const FirstUnitIndex index(
        {pinyinwords::table().keys, pinyinwords::table().starts, pinyinwords::table().count});
    return index;
}

TableWord longestTableWord(QStringView text, std::span<const qsizetype> starts) {
    const KeyMatch match = tableIndex().longestKey(text, starts, 2);
    return {match.length, match.key};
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
