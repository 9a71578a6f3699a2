/*
 * Reads a word list into a map from simplified key to tag and counts, and derives a word's
 * segmentation cost from it. Reading sums the counts into `total` and `allCounts`, and costOf
 * compares the two, so its results hold only once the whole file is read.
 */
#include "pinyin/generate/taggedwords.h"

#include "pinyin/pinyinwords.h"
#include "platform/chinesescript.h"

#include <QChar>
#include <QFile>
#include <QList>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>

unsigned TaggedWords::costOf(const std::u16string& key) const {
    const auto found = words.find(key);
    // A count or total of zero would give the division or the logarithm no usable value, so it
    // costs as much as a missing word.
    if (found == words.end() || found->second.allCounts == 0 || total == 0) return pinyinwords::MaxCost;
    // With a total of 1000000 and counts of 1000, ln 1000 is about 6.908, so the cost is 69.
    return unsigned(std::clamp(std::lround(10.0 * std::log(double(total) / double(found->second.allCounts))),
                               0L, long(pinyinwords::MaxCost) - 1));
}

TaggedWords readTaggedWords(const char* program, const char* path, bool& ok) {
    TaggedWords tagged;
    std::map<std::u16string, TaggedWord>& words = tagged.words;
    QFile file(QString::fromLocal8Bit(path));
    ok = file.open(QIODevice::ReadOnly);
    if (!ok) {
        std::fprintf(stderr, "%s: cannot open %s: %s\n", program, path, qPrintable(file.errorString()));
        return tagged;
    }
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split(' ');
        if (fields.size() != 3) continue;
        bool counted = false;
        const std::uint64_t count = fields[1].toULongLong(&counted);
        if (counted) tagged.total += count;
        const QList<uint> characters = QString::fromUtf8(fields[0]).toUcs4();
        if (!counted || characters.isEmpty() ||
            !std::all_of(characters.begin(), characters.end(),
                         [](uint c) { return QChar::script(c) == QChar::Script_Han; }))
            continue;
        std::u16string key;
        for (const uint c : characters)
            for (const QChar unit : QChar::fromUcs4(SimplifiedCharacter(c)))
                key += char16_t(unit.unicode());
        TaggedWord& word = words[key];
        word.allCounts += count;
        // Entries of 30, 50 and 50 sharing a key leave the third's tag, a count of 50 and
        // allCounts of 130.
        if (count >= word.count) {
            word.dictionaryTag = fields[2].toStdString();
            word.tag = pinyin::partOfSpeechOf(word.dictionaryTag);
            word.count = count;
        }
    }
    return tagged;
}
