// Pinyin of many names: the time to convert 10,000 and N names (default 100,000), each with a
// fresh reader (so the one-time opening of the word lists is counted), with the separator "空格"
// and on the whole-text path (on names with many repeated words and on random characters), and
// the time of a 10-row preview on a fresh reader. Then the accuracy of both paths on four groups
// of words: the mainland dictionary's evaluation words (leftoutwords.h), left out of both
// dictionaries, against the mainland dictionary's readings; a list of everyday file names written
// from the mainland standard (everydaynames.txt), against the list's readings; names whose reading
// a neighbouring word decides, written the same way (contextnames.txt), group by group; titles a
// word's part of speech decides (rolenames.txt, a bench group); two held-out lists of titles and short
// sentences (sentencenames.txt, wordrolenames.txt), their figures only; and the
// tone dictionary's evaluation words (phrasereadings.h), left out of both dictionaries, against the
// tone dictionary's readings: the share of syllables with the right letters, with the right tone
// mark as well, and of words wholly right, over all of them, over those libpinyin's word table
// holds and over those it lacks. For the tone dictionary's words, those whose reference the
// mainland's text corpus contradicts (Unihan's kHanyuPinlu counts a full tone of the same letters
// on one of its characters more than twice as often as the reference's) are counted apart, with
// how many read as the reference and how many as the corpus. --wrong lists the names of the lists
// that are not held out read otherwise.
// Usage: quillora_pinyinbench [N] [--wrong] [--accuracy] | --smoke N | --cpp FOLDER [--wrong]
// --accuracy leaves the times out. --cpp measures the reader on the published sets of CPP in FOLDER
// alone (cppaccuracy.h).

#include "cppaccuracy.h"
#include "leftoutwords.h"
#include "modes/word_style_regex_pinyin/hantopinyin.h"
#include "pinyin/mainlandtable.h"
#include "pinyin/mainlandwords.h"
#include "pinyin/phrasereadings.h"
#include "pinyin/pinyinreader.h"
#include "pinyin/pinyinwords.h"
#include "pinyin/sortedkeys.h"
#include "pinyin/syllable.h"
#include "pinyin/unihantable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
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
    const std::optional<std::size_t> word = pinyin::findKey({table.keys, table.starts, table.count}, key);
    if (!word) return std::nullopt;
    QStringList letters;
    for (qsizetype u = 0; u < key.size(); ++u)
        if (!key[u].isLowSurrogate())
            letters << QString(pinyinwords::letterText(table.letters[table.starts[*word] + std::size_t(u)]));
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

// A word to score, with its readings (the best-matching one counts).
struct Reference {
    QString text;
    QList<QStringList> readings;
};

// The mainland dictionary's evaluation words and their readings.
QList<Reference> mainlandReferences() {
    QList<Reference> out;
    for (const std::size_t w : mainlandEvaluationWords()) {
        Reference reference{pinyin::MainlandWords::key(w).toString(), {}};
        for (qsizetype r = 0; r < pinyin::MainlandWords::readingCount(w); ++r) {
            QStringList syllables;
            for (const std::uint16_t id : pinyin::MainlandWords::reading(w, r))
                syllables << mainlandwords::syllable(id).toString();
            reference.readings << syllables;
        }
        out << reference;
    }
    return out;
}

// A list of names and their readings, by group: a line "## group" begins one (the names before
// any are a group without a name); nothing where the list cannot be read.
QList<std::pair<QString, QList<Reference>>> namedReferences(const char* path) {
    QList<std::pair<QString, QList<Reference>>> out;
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("## ")) {
            out.append({QString::fromUtf8(line.mid(3)), {}});
            continue;
        }
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 2) continue;
        if (out.isEmpty()) out.append({QString(), {}});
        out.last().second << Reference{QString::fromUtf8(fields[0]),
                                       {QString::fromUtf8(fields[1]).split(u' ')}};
    }
    return out;
}

// The tone dictionary's evaluation words and their readings.
QList<Reference> toneReferences(const PhraseReadings& dictionary) {
    QList<Reference> out;
    for (const PhraseReading& word : dictionary.heldOut)
        out << Reference{dictionary.key(word).toString(), dictionary.readingsOf(word)};
    return out;
}

// The scores of one way of reading over all words of a group, over those in libpinyin's table and
// over those it lacks, and apart over those whose reference the corpus contradicts and the others.
struct Scores {
    Score all, inTable, notInTable, contradicted, agreed;
};

Scores scoreReadings(const QList<Reference>& references, const std::function<QStringList(QStringView)>& read,
                     Score* tableOwn = nullptr) {
    Scores scores;
    for (const Reference& reference : references) {
        const QStringList got = read(reference.text);
        scores.all.add(got, reference.readings);
        const std::optional<QStringList> letters = tableLetters(reference.text);
        (letters ? scores.inTable : scores.notInTable).add(got, reference.readings);
        (corpusReading(reference.text, reference.readings.value(0)).isEmpty() ? scores.agreed
                                                                              : scores.contradicted)
            .add(got, reference.readings);
        if (letters && tableOwn) tableOwn->add(*letters, reference.readings); // only its letters count
    }
    return scores;
}

// The words whose reference the corpus contradicts: how many, and how many of them read as the
// reference and as the corpus would have them.
struct Contradicted {
    qsizetype words = 0, asReference = 0, asCorpus = 0;
};

Contradicted scoreContradicted(const QList<Reference>& references,
                               const std::function<QStringList(QStringView)>& read) {
    Contradicted out;
    for (const Reference& word : references) {
        const QStringList reference = word.readings.value(0);
        const QStringList corpus = corpusReading(word.text, reference);
        if (corpus.isEmpty()) continue;
        ++out.words;
        const QStringList got = read(word.text);
        out.asReference += got == reference;
        out.asCorpus += got == corpus;
    }
    return out;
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
    if (args.value(1) == u"--cpp")
        return printCppAccuracy(args.value(2), args.contains(u"--wrong"_s)) ? 0 : 1;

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
    const bool accuracyOnly = args.contains(u"--accuracy"_s);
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
    for (std::size_t i = 0; i < std::size(cases) && !accuracyOnly; ++i) {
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
    if (!accuracyOnly)
        std::printf(
            "separator path over whole-text path at %d names: %.2fx (names), %.2fx (random characters)\n",
            big, bigTimes[0] / bigTimes[1], bigTimes[2] / bigTimes[3]);

    const PinyinArgs separatedWithTones{.onlyPinyin = false, .separator = u" "_s, .keepTones = true};
    const auto wholeText = [](PinyinReader& reader) {
        return [&reader](QStringView text) { return reader.textReading(text); };
    };
    const auto separator = [&separatedWithTones](PinyinReader& reader) {
        return [&reader, &separatedWithTones](QStringView text) {
            return ConvertToPinYin(reader, text.toString(), separatedWithTones)
                .split(u' ', Qt::SkipEmptyParts);
        };
    };
    // The names' readings hold their Han characters only: the separator path keeps the other
    // characters, one part each, which are left out before scoring. A blank of a name would make
    // an empty part: it is read as another character without a reading, which ends a run as well.
    const auto separatorHan = [&separatedWithTones](PinyinReader& reader) {
        return [&reader, &separatedWithTones](QStringView text) {
            QString name = text.toString();
            name.replace(u' ', u'_');
            const QStringList parts =
                ConvertToPinYin(reader, name, separatedWithTones).split(u' ', Qt::SkipEmptyParts);
            const QStringList readings = reader.readingsInContext(text);
            if (parts.size() != readings.size()) return parts;
            QStringList out;
            for (qsizetype i = 0; i < parts.size(); ++i)
                if (!readings[i].isEmpty()) out << parts[i];
            return out;
        };
    };
    std::printf("accuracy (path, group: words, syllables, letters, tones, whole words):\n");
    bool anyRead = false;
    const auto report = [&anyRead](const char* label, const Score& score) {
        printScore(label, score);
        anyRead = anyRead || score.letters > 0;
    };

    // The mainland dictionary's evaluation words, out of both dictionaries.
    {
        const QList<Reference> references = mainlandReferences();
        QSet<QString> keys;
        for (const Reference& reference : references)
            keys.insert(reference.text);
        PinyinReader reader({.leftOut = leftOutWords(keys)});
        std::printf("the mainland dictionary's evaluation words (CC-CEDICT), held out:\n");
        const Scores whole = scoreReadings(references, wholeText(reader));
        const Scores separated = scoreReadings(references, separator(reader));
        report("whole text, all", whole.all);
        report("whole text, in libpinyin's table", whole.inTable);
        report("whole text, not in libpinyin's table", whole.notInTable);
        report("separator \"空格\", all", separated.all);
    }

    // The everyday names, the names a neighbouring word decides and the titles by part of speech, by
    // group, every word list whole. The other titles and sentences are held out: their figures only,
    // never the names read otherwise.
    for (const auto& [path, title] :
         {std::pair(QUILLORA_EVERYDAY_NAMES, "everyday file names"),
          std::pair(QUILLORA_CONTEXT_NAMES, "names a neighbouring word decides"),
          std::pair(QUILLORA_SENTENCE_NAMES, "titles and short sentences (held out)"),
          std::pair(QUILLORA_ROLE_NAMES, "titles a word's part of speech decides (a bench group)"),
          std::pair(QUILLORA_WORD_ROLE_NAMES, "titles the role of a word decides (held out)")}) {
        PinyinReader reader;
        const auto groups = namedReferences(path);
        std::printf("%s written from the mainland standard (%s):\n", title, path);
        if (groups.isEmpty()) std::printf("  (%s not readable)\n", path);
        for (const auto& [group, references] : groups) {
            if (!group.isEmpty()) std::printf("  %s:\n", qPrintable(group));
            report("whole text", scoreReadings(references, wholeText(reader)).all);
            report("separator \"空格\"", scoreReadings(references, separatorHan(reader)).all);
            if (!args.contains(u"--wrong"_s) || std::strcmp(path, QUILLORA_SENTENCE_NAMES) == 0 ||
                std::strcmp(path, QUILLORA_WORD_ROLE_NAMES) == 0)
                continue;
            for (const Reference& reference : references) {
                const QStringList got = reader.textReading(reference.text);
                if (got != reference.readings.value(0))
                    std::printf("    %s: %s, not %s\n", qPrintable(reference.text),
                                qPrintable(got.join(u' ')),
                                qPrintable(reference.readings.value(0).join(u' ')));
            }
        }
    }

    // The tone dictionary's evaluation words, out of both dictionaries.
    const PhraseReadings evaluation = LoadPhraseReadings(DefaultPhraseDictionary(), EvaluationWords::HeldOut);
    if (evaluation.heldOut.isEmpty()) {
        std::printf("the tone dictionary's evaluation words: none (%s not readable)\n",
                    qPrintable(DefaultPhraseDictionary()));
    } else {
        const QList<Reference> references = toneReferences(evaluation);
        QSet<QString> keys;
        for (const Reference& reference : references)
            keys.insert(reference.text);
        PinyinReader reader({.evaluation = EvaluationWords::HeldOut, .leftOut = leftOutWords(keys)});
        std::printf("the tone dictionary's evaluation words (Rime's Terra Pinyin), held out:\n");
        Score tableOwn;
        const Scores whole = scoreReadings(references, wholeText(reader), &tableOwn);
        const Scores separated = scoreReadings(references, separator(reader));
        report("whole text, all", whole.all);
        report("whole text, in libpinyin's table", whole.inTable);
        report("whole text, not in libpinyin's table", whole.notInTable);
        report("whole text, reference the corpus contradicts", whole.contradicted);
        report("whole text, all others", whole.agreed);
        report("separator \"空格\", all", separated.all);
        std::printf("  libpinyin's own letters on the words of its table: %.2f %%\n",
                    percent(tableOwn.letters, tableOwn.syllables));
        const Contradicted contradicted = scoreContradicted(references, wholeText(reader));
        std::printf(
            "  words whose reference the mainland's corpus contradicts: %lld; whole text reads %lld as the\n"
            "  reference, %lld as the corpus, %lld otherwise\n",
            qlonglong(contradicted.words), qlonglong(contradicted.asReference),
            qlonglong(contradicted.asCorpus),
            qlonglong(contradicted.words - contradicted.asReference - contradicted.asCorpus));
    }
    if (!anyRead) {
        std::printf("FAILED no evaluation word read\n");
        return 1;
    }
    return 0;
}
