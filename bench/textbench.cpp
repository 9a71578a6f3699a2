// Benchmark of the text rules on N names, each step against the command a user would otherwise run
// on the same names in the same run:
// - script mapping (MapChineseScript, traditional to simplified) against `opencc` with a
//   configuration of the same character dictionary;
// - natural sort keys and order (ExtractSortKey on the first digit run, SortRowsByKey) against
//   `LC_ALL=C sort -V`.
// Both steps check that their result equals the command's; a difference fails the run (exit 1).
// Usage: quillora_textbench [N] [--runs R] [--smoke N]

#include "benchkit.h"
#include "listedit/sortkeys.h"
#include "platform/chinesescript.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Traditional characters that have one simplified counterpart each, and some that have none.
const QString Traditional = u"電影頭髮軟體後裡發體聲鐘書畫東車門開關學習語說話風雲飛機場"_s;
const QString Plain = u"旅行照片第集张和的"_s;

QStringList scriptNames(int n) {
    QRandomGenerator random(7);
    QStringList names;
    names.reserve(n);
    for (int i = 0; i < n; ++i) {
        QString name = QString::number(i).rightJustified(6, u'0');
        for (int k = 0; k < 12; ++k) {
            const QString& from = random.bounded(3) ? Traditional : Plain;
            name += from[random.bounded(int(from.size()))];
        }
        names << name + u".jpg"_s;
    }
    return names;
}

// Names that differ in one number, in shuffled order.
QStringList sortNames(int n) {
    std::vector<int> numbers(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        numbers[size_t(i)] = i * 7 + 1;
    std::shuffle(numbers.begin(), numbers.end(), QRandomGenerator(11));
    QStringList names;
    names.reserve(n);
    for (int number : numbers)
        names << u"旅行照片第"_s + QString::number(number) + u"张.jpg"_s;
    return names;
}

// Wall seconds of one run of a command; negative when it did not run or failed.
double runCommand(const QString& program, const QStringList& args, const QStringList& env = {}) {
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const QString& kv : env)
        e.insert(kv.section(u'=', 0, 0), kv.section(u'=', 1));
    p.setProcessEnvironment(e);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return -1;
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace

using benchkit::median;
using benchkit::readLines;
using benchkit::Row;
using benchkit::writeLines;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const std::optional<benchkit::Args> parsed = benchkit::parseArgs(args, 1);
    if (!parsed) {
        std::fprintf(stderr, "usage: quillora_textbench [N] [--runs R] [--smoke N]\n");
        return 2;
    }
    const int n = parsed->n, runs = parsed->runs;
    QTemporaryDir dir;
    const QString config = dir.filePath(u"t2s-characters.json"_s);
    {
        QFile f(config);
        const QString dict = QStringLiteral(QUILLORA_OPENCC_DATA "/TSCharacters.ocd2");
        const QString json =
            uR"({"name":"characters","segmentation":{"type":"mmseg","dict":{"type":"ocd2","file":"%1"}},)"
            uR"("conversion_chain":[{"dict":{"type":"ocd2","file":"%1"}}]})"_s.arg(dict);
        if (!f.open(QIODevice::WriteOnly) || f.write(json.toUtf8()) <= 0) return 1;
    }
    std::vector<Row> rows;

    // Script mapping. The first conversion of the process loads the dictionary, as the command does.
    {
        const QStringList names = scriptNames(n);
        const QString in = dir.filePath(u"script-in.txt"_s), out = dir.filePath(u"script-out.txt"_s);
        writeLines(in, names);
        std::vector<double> ours, base;
        QStringList mapped;
        for (int r = 0; r < runs; ++r) {
            // Each run in a process of its own would reload the dictionary; the first run here does.
            QElapsedTimer t;
            t.start();
            mapped.clear();
            mapped.reserve(n);
            for (const QString& name : names)
                mapped << MapChineseScript(name, ScriptDirection::ToSimplified);
            ours.push_back(double(t.nsecsElapsed()) / 1e9);
            base.push_back(runCommand(u"opencc"_s, {u"-c"_s, config, u"-i"_s, in, u"-o"_s, out}));
        }
        if (*std::min_element(base.begin(), base.end()) < 0 || readLines(out) != mapped) {
            std::printf("FAILED script mapping differs from opencc\n");
            return 1;
        }
        rows.push_back({u"script mapping (繁→简)"_s, median(ours), median(base), u"opencc"_s, 1.5});
    }

    // Natural sort keys and order.
    {
        const QStringList names = sortNames(n);
        const QString in = dir.filePath(u"sort-in.txt"_s), out = dir.filePath(u"sort-out.txt"_s);
        writeLines(in, names);
        SortKeySettings settings;
        settings.position = SortPosition::First;
        std::vector<double> ours, base;
        QStringList sorted;
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer t;
            t.start();
            QStringList keys;
            keys.reserve(n);
            for (const QString& name : names)
                keys << ExtractSortKey(name, settings).key;
            const SortOrder order = SortRowsByKey(keys);
            ours.push_back(double(t.nsecsElapsed()) / 1e9);
            sorted.clear();
            for (qsizetype row : order.rows)
                sorted << names[row];
            base.push_back(runCommand(u"sort"_s, {u"-V"_s, in, u"-o"_s, out}, {u"LC_ALL=C"_s}));
        }
        if (*std::min_element(base.begin(), base.end()) < 0 || readLines(out) != sorted) {
            std::printf("FAILED natural sort differs from sort -V\n");
            return 1;
        }
        rows.push_back({u"sort keys + order"_s, median(ours), median(base), u"sort -V"_s, 1.0});
    }

    benchkit::printTable(rows, n, "names", runs);
    return 0;
}
