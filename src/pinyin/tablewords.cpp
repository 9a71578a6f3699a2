#include "pinyin/tablewords.h"

#include "pinyin/pinyinwords.h"
#include "pinyin/sortedkeys.h"
#include "pinyin/wordlength.h"
#include "platform/codepoints.h"

#include <QVarLengthArray>

namespace pinyin {

TableWord longestTableWord(QStringView text, std::span<const qsizetype> starts) {
    const pinyinwords::Table& table = pinyinwords::table();
    const KeyMatch match = longestKey({table.keys, table.starts, table.count}, text, starts, 2);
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
