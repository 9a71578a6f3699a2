#include "cppaccuracy.h"

#include "modes/word_style_regex_pinyin/hantopinyin.h"
#include "pinyin/pinyinreader.h"
#include "pinyin/syllable.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// One sentence of the set: its text without the marks, the marked character's place (in code
// points) and its reading in tone marks.
struct Marked {
    QString text;
    qsizetype at = 0;
    QString reading;
};

// The lines of a UTF-8 file, without their line ends; none where it cannot be read.
std::optional<QList<QByteArray>> linesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    return lines;
}

// The sentences of a .sent file and its .lb; a line without two marks, or whose label is no
// syllable, is left out.
QList<Marked> readSet(const QList<QByteArray>& sentences, const QList<QByteArray>& labels) {
    QList<Marked> out;
    for (qsizetype i = 0; i < std::min(sentences.size(), labels.size()); ++i) {
        const QString line = QString::fromUtf8(sentences[i]);
        const qsizetype open = line.indexOf(u'▁'), close = line.indexOf(u'▁', open + 1);
        QByteArray label = labels[i].trimmed();
        label.replace("u:", "v");
        const QString reading = pinyin::markedSyllable(label);
        if (open < 0 || close < 0 || reading.isEmpty()) continue;
        const QString marked = line.sliced(open + 1, close - open - 1);
        if (marked.toUcs4().size() != 1) continue;
        Marked m;
        m.text = line.first(open) + marked + line.sliced(close + 1);
        m.at = line.first(open).toUcs4().size();
        m.reading = reading;
        out << m;
    }
    return out;
}

// What a character read wrong was read as, and how often.
struct Misses {
    qsizetype total = 0, missed = 0;
    QHash<QString, qsizetype> as; // "got→expected" and its count
};

double percent(qsizetype part, qsizetype whole) {
    return whole ? 100.0 * double(part) / double(whole) : 0.0;
}

// The marked character's reading on the separator path with tones kept: the text's part at its
// place, where the parts line up with the code points (a blank stands for a character without a
// reading, as another such character would).
QString separatorReading(PinyinReader& reader, const Marked& m) {
    QString text = m.text;
    for (QChar& c : text)
        if (c.isSpace()) c = u'_';
    const PinyinArgs args{.onlyPinyin = false, .separator = u" "_s, .keepTones = true};
    const QStringList parts = ConvertToPinYin(reader, text, args).split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != text.toUcs4().size()) return QString();
    return parts[m.at];
}

} // namespace

bool printCppAccuracy(const QString& folder, bool listWrong) {
    const QDir dir(folder);
    const QStringList sets = dir.entryList({u"*.sent"_s}, QDir::Files, QDir::Name);
    bool any = false;
    for (const QString& name : sets) {
        const QString base = name.chopped(5);
        const auto sentences = linesOf(dir.filePath(name));
        const auto labels = linesOf(dir.filePath(base + u".lb"_s));
        if (!sentences || !labels) continue;
        const QList<Marked> set = readSet(*sentences, *labels);
        if (set.isEmpty()) continue;
        any = true;
        PinyinReader reader;
        qsizetype whole = 0, separated = 0;
        QHash<uint, Misses> misses;
        for (const Marked& m : set) {
            const QString got = reader.readingsInContext(m.text).value(m.at);
            const bool right = got == m.reading;
            whole += right;
            separated += separatorReading(reader, m) == m.reading;
            Misses& miss = misses[m.text.toUcs4()[m.at]];
            ++miss.total;
            if (right) continue;
            ++miss.missed;
            ++miss.as[(got.isEmpty() ? u"-"_s : got) + u"→"_s + m.reading];
            if (listWrong)
                std::printf("    %s: %s, not %s\n", qPrintable(m.text), qPrintable(got),
                            qPrintable(m.reading));
        }
        std::printf("CPP %s (%s): %lld sentences; right: whole text %.2f %%, separator \"空格\" %.2f %%\n",
                    qPrintable(base), qPrintable(folder), qlonglong(set.size()), percent(whole, set.size()),
                    percent(separated, set.size()));
        QList<std::pair<uint, Misses>> ranked;
        for (auto it = misses.cbegin(); it != misses.cend(); ++it)
            if (it->missed > 0) ranked.append({it.key(), *it});
        std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
            return std::pair(a.second.missed, b.first) > std::pair(b.second.missed, a.first);
        });
        std::printf("  most often missed (missed of marked, read as → labelled):\n");
        for (qsizetype r = 0; r < std::min<qsizetype>(ranked.size(), 40); ++r) {
            const auto& [c, miss] = ranked[r];
            QList<std::pair<QString, qsizetype>> as(miss.as.keyValueBegin(), miss.as.keyValueEnd());
            std::sort(as.begin(), as.end(), [](const auto& a, const auto& b) {
                return std::pair(a.second, b.first) > std::pair(b.second, a.first);
            });
            QString kinds;
            for (qsizetype k = 0; k < std::min<qsizetype>(as.size(), 3); ++k)
                kinds += (k ? u", "_s : QString()) + as[k].first + u' ' + QString::number(as[k].second);
            std::printf("  %s %lld/%lld: %s\n",
                        qPrintable(QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1)),
                        qlonglong(miss.missed), qlonglong(miss.total), qPrintable(kinds));
        }
    }
    if (!any) std::printf("CPP: no .sent file with its .lb in %s\n", qPrintable(folder));
    return any;
}
