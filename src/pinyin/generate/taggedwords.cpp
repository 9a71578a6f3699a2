#include "pinyin/generate/taggedwords.h"

#include "platform/chinesescript.h"

#include <QChar>
#include <QFile>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdio>

std::map<std::u16string, TaggedWord> readTaggedWords(const char* program, const char* path, bool& ok) {
    std::map<std::u16string, TaggedWord> words;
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
            !std::all_of(characters.begin(), characters.end(),
                         [](uint c) { return QChar::script(c) == QChar::Script_Han; }))
            continue;
        std::u16string key;
        for (const uint c : characters)
            for (const QChar unit : QChar::fromUcs4(SimplifiedCharacter(c)))
                key += char16_t(unit.unicode());
        TaggedWord& word = words[key];
        if (count >= word.count) word = {pinyin::partOfSpeechOf(fields[2].toStdString()), count};
    }
    return words;
}
