// Pinyin of many names: the time to convert 10,000 and N names (default 100,000), each with a
// fresh reader (so the one-time opening of the word list is counted), with the separator "空格"
// and on the whole-text path (on names with many repeated words and on random characters), and
// the time of a 10-row preview on a fresh reader. Then the accuracy of both paths on the tone
// dictionary's evaluation words (pinyin/phrasereadings.h), held out of the reader's dictionary:
// the share of syllables with the right letters, with the right tone mark as well, and of words
// wholly right, over all of them, over those libpinyin's word table holds and over those in
// neither list; and the score of libpinyin's own letters on the words it holds. The held-out
// words whose reference the mainland's text corpus contradicts (Unihan's kHanyuPinlu counts a
// full tone of the same letters on one of its characters more than twice as often as the
// reference's) are counted apart, with how many read as the reference and how many as the corpus.
// Last, a yardstick from outside the tone dictionary: every character that kHanyuPinlu counts,
// read alone, against its reading with a tone most frequent there.
// Usage: quillora_pinyinbench [N] | --smoke N

#include "modes/word_style_regex_pinyin/hantopinyin.h"
#include "pinyin/phrasereadings.h"
#include "pinyin/pinyinreader.h"
#include "pinyin/pinyinwords.h"
#include "pinyin/syllable.h"
#include "pinyin/unihantable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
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

// How many syllables of the evaluation words a reading gets right. A word may have several
// readings in the dictionary; it is scored against the one it matches best. A reading of another
// length than the word's scores nothing.
struct Score {
    qsizetype words = 0;
    qsizetype syllables = 0;
    qsizetype letters = 0;
    qsizetype tones = 0;
    qsizetype wholeWords = 0;

    void add(const QStringList& got, const QList<QStringList>& readings) {
        qsizetype bestLetters = 0, bestTones = 0;
        for (const QStringList& reading : readings) {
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
        const qsizetype length = readings.value(0).size();
        ++words;
        syllables += length;
        letters += bestLetters;
        this->tones += bestTones;
        wholeWords += bestTones == length;
    }
};

// The letters libpinyin's word table gives key, one text per character; none when the table does
// not hold the word.
std::optional<QStringList> tableLetters(QStringView key) {
    const pinyinwords::Table& table = pinyinwords::table();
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
    if (lo == table.count || keyOf(lo) != key) return std::nullopt;
    QStringList letters;
    for (qsizetype u = 0; u < key.size(); ++u)
        if (!key[u].isLowSurrogate())
            letters << QString(pinyinwords::letterText(table.letters[table.starts[lo] + std::size_t(u)]));
    return letters;
}

// The reference reading as the mainland's corpus would have it: each full tone that kHanyuPinlu
// counts on its character (in simplified script) less than half as often as another full tone of
// the same letters becomes that one. Empty where the corpus contradicts no syllable.
QStringList corpusReading(QStringView key, const QStringList& reference) {
    const QList<uint> characters = key.toString().toUcs4();
    if (characters.size() != reference.size()) return {};
    QStringList out = reference;
    bool changed = false;
    for (qsizetype k = 0; k < reference.size(); ++k) {
        if (!pinyin::hasToneMark(reference[k])) continue;
        const auto [readings, counts] = unihan::mainland(characters[k]);
        quint32 given = 0, most = 0;
        QString best;
        for (std::size_t i = 0; i < readings.size(); ++i) {
            const QStringView reading = unihan::syllable(readings[i]);
            if (reading == reference[k]) given = counts[i];
            if (pinyin::hasToneMark(reading) && pinyin::toneless(reading) == pinyin::toneless(reference[k]) &&
                reading != reference[k] && counts[i] > most) {
                most = counts[i];
                best = reading.toString();
            }
        }
        if (!best.isEmpty() && double(most) + 0.5 > 2.0 * (double(given) + 0.5)) {
            out[k] = best;
            changed = true;
        }
    }
    return changed ? out : QStringList();
}

// The scores of one way of reading over all evaluation words, over those in libpinyin's table,
// over those in neither list, and apart over those whose reference the corpus contradicts and the
// others.
struct Scores {
    Score all, inTable, inNeither, contradicted, agreed;
};

Scores scoreReadings(const PhraseReadings& dictionary, const std::function<QStringList(QStringView)>& read,
                     Score* tableOwn = nullptr) {
    Scores scores;
    for (const PhraseReading& word : dictionary.heldOut) {
        const QStringView key = dictionary.key(word);
        const QList<QStringList> readings = dictionary.readingsOf(word);
        const QStringList got = read(key);
        scores.all.add(got, readings);
        const std::optional<QStringList> letters = tableLetters(key);
        (letters ? scores.inTable : scores.inNeither).add(got, readings);
        (corpusReading(key, readings.value(0)).isEmpty() ? scores.agreed : scores.contradicted)
            .add(got, readings);
        if (letters && tableOwn) tableOwn->add(*letters, readings); // only its letters count
    }
    return scores;
}

// The held-out words whose reference the corpus contradicts: how many, and how many of them read
// as the reference and as the corpus would have them.
struct Contradicted {
    qsizetype words = 0, asReference = 0, asCorpus = 0;
};

Contradicted scoreContradicted(const PhraseReadings& dictionary,
                               const std::function<QStringList(QStringView)>& read) {
    Contradicted out;
    for (const PhraseReading& word : dictionary.heldOut) {
        const QStringView key = dictionary.key(word);
        const QStringList reference = dictionary.readingsOf(word).value(0);
        const QStringList corpus = corpusReading(key, reference);
        if (corpus.isEmpty()) continue;
        ++out.words;
        const QStringList got = read(key);
        out.asReference += got == reference;
        out.asCorpus += got == corpus;
    }
    return out;
}

// Every character kHanyuPinlu counts with a tone, read alone, against its most frequent reading
// with a tone there (a syllable standing alone carries its tone: 地 reads dì, not the de that
// follows other words).
Score scoreAlone(PinyinReader& reader) {
    Score score;
    const auto scoreRange = [&](char32_t first, char32_t last) {
        for (char32_t c = first; c <= last; ++c) {
            const auto [readings, counts] = unihan::mainland(c);
            quint32 most = 0;
            QString reference;
            for (std::size_t i = 0; i < readings.size(); ++i)
                if (counts[i] > most && pinyin::hasToneMark(unihan::syllable(readings[i]))) {
                    most = counts[i];
                    reference = unihan::syllable(readings[i]).toString();
                }
            if (most > 0) score.add(reader.textReading(QString::fromUcs4(&c, 1)), {{reference}});
        }
    };
    scoreRange(0x3400, 0x9FFF);
    scoreRange(0x20000, 0x323AF);
    return score;
}

// The width that pads a UTF-8 label to `columns` columns where a Chinese character takes two.
int padded(const char* label, int columns) {
    int wide = 0;
    for (const char* c = label; *c; ++c)
        wide += (static_cast<unsigned char>(*c) & 0xF0) == 0xE0; // a three-byte character
    return columns + wide;
}

void printScore(const char* label, const Score& score) {
    std::printf("  %-*s %6lld %9lld %8.2f %% %7.2f %% %7.2f %%\n", padded(label, 52), label,
                qlonglong(score.words), qlonglong(score.syllables), percent(score.letters, score.syllables),
                percent(score.tones, score.syllables), percent(score.wholeWords, score.words));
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

    // Enough names for both counts: an N below 10,000 still times the first 10,000.
    const QStringList names = makeNames(std::max(small, big));
    const QStringList varied = makeVariedNames(std::max(small, big));
    // As names are converted by default: tone marks stripped.
    const PinyinArgs separated{.onlyPinyin = false, .separator = u" "_s};
    const PinyinArgs whole{.onlyPinyin = true, .separator = QString()};
    const Case cases[] = {
        {"separator \"空格\"", &names, separated},
        {"whole text (only pinyin)", &names, whole},
        {"separator, random characters", &varied, separated},
        {"whole text, random characters", &varied, whole},
    };
    std::printf("%-*s %12s %12s %8s %14s\n", padded("case", 32), "case",
                QByteArray::number(small).constData(), QByteArray::number(big).constData(), "ratio",
                "10-row preview");
    double bigTimes[std::size(cases)] = {};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        qsizetype letters = 0;
        const double preview = timeNames(*c.names, 10, c.args, letters);
        const double tSmall = timeNames(*c.names, small, c.args, letters);
        const double tBig = timeNames(*c.names, big, c.args, letters);
        bigTimes[i] = tBig;
        std::printf("%-*s %11.3fs %11.3fs %7.2fx %12.2fms\n", padded(c.label, 32), c.label, tSmall, tBig,
                    tBig / tSmall, preview * 1e3);
        if (letters == 0) {
            std::printf("FAILED no pinyin produced\n");
            return 1;
        }
    }
    std::printf("separator path over whole-text path at %d names: %.2fx (names), %.2fx (random characters)\n",
                big, bigTimes[0] / bigTimes[1], bigTimes[2] / bigTimes[3]);

    const PhraseReadings evaluation = LoadPhraseReadings(DefaultPhraseDictionary(), EvaluationWords::HeldOut);
    if (evaluation.heldOut.isEmpty()) {
        std::printf("accuracy: no evaluation words (%s not readable)\n",
                    qPrintable(DefaultPhraseDictionary()));
        return 0;
    }
    PinyinReader reader({.evaluation = EvaluationWords::HeldOut});
    Score tableOwn;
    const Scores wholeScores = scoreReadings(
        evaluation, [&reader](QStringView key) { return reader.textReading(key); }, &tableOwn);
    const PinyinArgs separatedWithTones{.onlyPinyin = false, .separator = u" "_s, .keepTones = true};
    const Scores separatedScores = scoreReadings(evaluation, [&reader, &separatedWithTones](QStringView key) {
        return ConvertToPinYin(reader, key.toString(), separatedWithTones).split(u' ', Qt::SkipEmptyParts);
    });
    std::printf("accuracy on the evaluation words held out of the tone dictionary:\n"
                "  %-52s %6s %9s %10s %9s %9s\n",
                "path, words", "words", "syllables", "letters", "tones", "whole");
    printScore("whole text, all", wholeScores.all);
    printScore("whole text, in libpinyin's table", wholeScores.inTable);
    printScore("whole text, in neither list", wholeScores.inNeither);
    printScore("whole text, reference the corpus contradicts", wholeScores.contradicted);
    printScore("whole text, all others", wholeScores.agreed);
    printScore("separator \"空格\", all", separatedScores.all);
    printScore("separator \"空格\", in libpinyin's table", separatedScores.inTable);
    printScore("separator \"空格\", in neither list", separatedScores.inNeither);
    printScore("separator \"空格\", reference the corpus contradicts", separatedScores.contradicted);
    printScore("separator \"空格\", all others", separatedScores.agreed);
    std::printf("  libpinyin's own letters on the words of its table: %.2f %%\n",
                percent(tableOwn.letters, tableOwn.syllables));
    const Contradicted contradicted =
        scoreContradicted(evaluation, [&reader](QStringView key) { return reader.textReading(key); });
    std::printf("held-out words whose reference the mainland's corpus contradicts: %lld; whole text reads\n"
                "  %lld as the reference, %lld as the corpus, %lld otherwise\n",
                qlonglong(contradicted.words), qlonglong(contradicted.asReference),
                qlonglong(contradicted.asCorpus),
                qlonglong(contradicted.words - contradicted.asReference - contradicted.asCorpus));
    std::printf("outside the tone dictionary: each character kHanyuPinlu counts, read alone, against its\n"
                "most frequent reading with a tone there:\n");
    printScore("character alone", scoreAlone(reader));
    if (wholeScores.all.letters == 0 || separatedScores.all.letters == 0) {
        std::printf("FAILED no evaluation word read\n");
        return 1;
    }
    return 0;
}
