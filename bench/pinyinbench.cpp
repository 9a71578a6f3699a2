// Pinyin of many names: the time to convert 10,000 and N names (default 100,000), each with a
// fresh reader (so the one-time opening of the word list is counted), for the per-character path
// and the whole-text path (on names with many repeated words and on random characters), and the
// time of a 10-row preview on a fresh reader. Then the accuracy of whole-text readings on the
// tone dictionary's evaluation words (pinyin/phrasereadings.h): the share of syllables with the
// right letters, with the right tone mark as well, and of words wholly right.
// Usage: quillora_pinyinbench [N] | --smoke N

#include "modes/word_style_regex_pinyin/hantopinyin.h"
#include "pinyin/phrasereadings.h"
#include "pinyin/pinyinreader.h"
#include "pinyin/syllable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <random>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Names like a photo or music collection's: Chinese words, digits and Latin letters.
QStringList makeNames(int n) {
    const QStringList words{u"旅行"_s, u"照片"_s, u"银行"_s,   u"中国"_s, u"重庆"_s, u"长城"_s, u"音乐"_s,
                            u"会议"_s, u"记录"_s, u"我们的"_s, u"家庭"_s, u"朋友"_s, u"快乐"_s, u"行李"_s,
                            u"北京"_s, u"上海"_s, u"绿色"_s,   u"山水"_s, u"春节"_s, u"学校"_s, u"毕业"_s};
    std::mt19937 random(20240601);
    QStringList names;
    names.reserve(n);
    for (int i = 0; i < n; ++i) {
        QString name = u"第"_s + QString::number(i).rightJustified(6, u'0') + u"张"_s;
        for (int w = 0, count = 2 + int(random() % 3); w < count; ++w)
            name += words[int(random() % words.size())];
        if (random() % 4 == 0) name += u"_IMG"_s + QString::number(random() % 10000);
        names << name;
    }
    return names;
}

// Names of six random characters of the main CJK block and a number: few repeated words, so
// nearly every word-list lookup is new.
QStringList makeVariedNames(int n) {
    std::mt19937 random(7);
    QStringList names;
    names.reserve(n);
    for (int i = 0; i < n; ++i) {
        QString name;
        for (int k = 0; k < 6; ++k)
            name += QChar(char16_t(0x4E00 + random() % (0x9FA5 - 0x4E00)));
        names << name + QString::number(i);
    }
    return names;
}

struct Case {
    const char* label;
    const QStringList* names;
    PinyinArgs args;
};

// Seconds to convert the first count names with a reader made for the purpose.
double timeNames(const QStringList& names, qsizetype count, const PinyinArgs& args, qsizetype& letters) {
    QElapsedTimer timer;
    timer.start();
    PinyinReader reader;
    for (qsizetype i = 0; i < count; ++i)
        letters += ConvertToPinYin(reader, names[i], args).size();
    return double(timer.nsecsElapsed()) / 1e9;
}

// How many syllables of the evaluation words the reader gets right. A word may have several
// readings in the dictionary; it is scored against the one it matches best. A reading of another
// length than the word's scores nothing.
struct Score {
    qsizetype words = 0;
    qsizetype syllables = 0;
    qsizetype letters = 0;
    qsizetype tones = 0;
    qsizetype wholeWords = 0;
};

Score scoreReadings(PinyinReader& reader, const PhraseReadings& dictionary) {
    Score score;
    for (const PhraseReading& word : dictionary.heldOut) {
        const QStringList got = reader.textReading(dictionary.key(word));
        qsizetype bestLetters = 0, bestTones = 0;
        for (const QStringList& reading : dictionary.readingsOf(word)) {
            if (got.size() != reading.size()) continue;
            qsizetype letters = 0, tones = 0;
            for (qsizetype k = 0; k < got.size(); ++k) {
                letters += pinyin::toneless(got[k]) == pinyin::toneless(reading[k]);
                tones += got[k] == reading[k];
            }
            if (std::pair(tones, letters) > std::pair(bestTones, bestLetters)) {
                bestTones = tones;
                bestLetters = letters;
            }
        }
        const qsizetype length = word.length;
        ++score.words;
        score.syllables += length;
        score.letters += bestLetters;
        score.tones += bestTones;
        score.wholeWords += bestTones == length;
    }
    return score;
}

// The resident memory of this process in KiB (VmRSS), 0 where /proc cannot tell.
qint64 residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

double percent(qsizetype part, qsizetype whole) {
    return whole ? 100.0 * double(part) / double(whole) : 0.0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool smoke = args.value(1) == u"--smoke";
    const int big = (smoke ? args.value(2) : args.value(1)).toInt() > 0
                        ? (smoke ? args.value(2) : args.value(1)).toInt()
                        : 100000;
    const int small = smoke ? big / 10 : 10000;

    // The word list's user folder goes into a throwaway cache folder.
    QTemporaryDir cache;
    if (!cache.isValid()) return 1;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());

    // Opening the word lists first, while the process is fresh, so that its memory shows.
    {
        const qint64 before = residentKiB();
        QElapsedTimer timer;
        timer.start();
        PinyinReader reader;
        reader.textReading(u"中文"); // the first whole text opens the word lists
        std::printf("opening the word lists: %.1f ms, %.1f MiB more resident memory\n",
                    double(timer.nsecsElapsed()) / 1e6, double(residentKiB() - before) / 1024.0);
    }

    const QStringList names = makeNames(big);
    const QStringList varied = makeVariedNames(big);
    const Case cases[] = {
        {"per character (separator \" \")", &names, {.onlyPinyin = false, .separator = u" "_s}},
        {"whole text (only pinyin)", &names, {.onlyPinyin = true, .separator = QString()}},
        {"whole text, random characters", &varied, {.onlyPinyin = true, .separator = QString()}},
    };
    std::printf("%-32s %12s %12s %8s %14s\n", "case", QByteArray::number(small).constData(),
                QByteArray::number(big).constData(), "ratio", "10-row preview");
    for (const Case& c : cases) {
        qsizetype letters = 0;
        const double preview = timeNames(*c.names, 10, c.args, letters);
        const double tSmall = timeNames(*c.names, small, c.args, letters);
        const double tBig = timeNames(*c.names, big, c.args, letters);
        std::printf("%-32s %11.3fs %11.3fs %7.2fx %12.2fms\n", c.label, tSmall, tBig, tBig / tSmall,
                    preview * 1e3);
        if (letters == 0) {
            std::printf("FAILED no pinyin produced\n");
            return 1;
        }
    }

    const PhraseReadings evaluation = LoadPhraseReadings(DefaultPhraseDictionary(), EvaluationWords::HeldOut);
    if (evaluation.heldOut.isEmpty()) {
        std::printf("accuracy: no evaluation words (%s not readable)\n",
                    qPrintable(DefaultPhraseDictionary()));
        return 0;
    }
    PinyinReader reader({.evaluation = EvaluationWords::HeldOut});
    const Score score = scoreReadings(reader, evaluation);
    std::printf("accuracy on %lld evaluation words (%lld syllables) held out of the tone dictionary:\n"
                "  letters %.2f %%, tones %.2f %%, whole words %.2f %%\n",
                qlonglong(score.words), qlonglong(score.syllables), percent(score.letters, score.syllables),
                percent(score.tones, score.syllables), percent(score.wholeWords, score.words));
    if (score.letters == 0) {
        std::printf("FAILED no evaluation word read\n");
        return 1;
    }
    return 0;
}
