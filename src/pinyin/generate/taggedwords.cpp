#include "pinyin/generate/taggedwords.h"

#include "platform/chinesescript.h"

#include <QChar>
#include <QFile>
#include <QList>
#include <QString>

#include <cstdio>

namespace {

// Whether c is a Han character of the blocks the word tables key (〇 and the CJK ideographs).
bool isHan(uint c) {
    return c == 0x3007 || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x323AF);
}

} // namespace

std::map<std::u16string, TaggedWord> readTaggedWords(const char* program, const char* path, bool& ok) {
    std::map<std::u16string, TaggedWord> words;
    std::map<std::u16string, std::uint64_t> strongest; // the count whose tag stands, by key
    QFile file(QString::fromLocal8Bit(path));
    ok = file.open(QIODevice::ReadOnly);
    if (!ok) {
        std::fprintf(stderr, "%s: cannot open %s: %s\n", program, path, qPrintable(file.errorString()));
        return words;
    }
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split(' ');
        if (fields.size() != 3) continue;
        bool counted = false;
        const std::uint64_t count = fields[1].toULongLong(&counted);
        const QList<uint> characters = QString::fromUtf8(fields[0]).toUcs4();
        if (!counted || characters.isEmpty() ||
            !std::all_of(characters.begin(), characters.end(), [](uint c) { return isHan(c); }))
            continue;
        std::u16string key;
        for (const uint c : characters)
            for (const QChar unit : QChar::fromUcs4(SimplifiedCharacter(c)))
                key += char16_t(unit.unicode());
        TaggedWord& word = words[key];
        std::uint64_t& most = strongest[key];
        if (count >= most) {
            word.tag = pinyin::partOfSpeechOf(fields[2].toStdString());
            most = count;
        }
        word.count += count;
    }
    return words;
}
