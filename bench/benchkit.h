#pragma once
// What the small benchmark programs share: the median of their runs, their command line, and the
// name lists they hand to the outside commands they are measured against.

#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace benchkit {

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// N and the number of runs from "[N] [--runs R]" (default 100,000 and 3) or "--smoke [N]" (one run
// of N, default 500); nothing when N is below leastN or R below 1.
struct Args {
    int n = 100000;
    int runs = 3;
};
inline std::optional<Args> parseArgs(const QStringList& args, int leastN) {
    Args a;
    if (args.value(0) == QLatin1String("--smoke")) {
        a.n = args.value(1, QStringLiteral("500")).toInt();
        a.runs = 1;
    } else {
        if (!args.isEmpty()) a.n = args.value(0).toInt();
        const qsizetype r = args.indexOf(QStringLiteral("--runs"));
        if (r >= 0) a.runs = args.value(r + 1).toInt();
    }
    if (a.n < leastN || a.runs <= 0) return std::nullopt;
    return a;
}

// One name a line, UTF-8, LF, as the outside commands read and write them.
inline bool writeLines(const QString& path, const QStringList& lines) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write((lines.join(u'\n') + u'\n').toUtf8()) > 0;
}
inline QStringList readLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

// A line of this process's /proc status in KiB ("VmHWM": peak resident memory, "VmRSS": resident
// memory now); 0 when it cannot be read.
inline long statusKiB(const char* key) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

// One case of a table: our median time, the baseline's, and the largest ratio allowed.
struct Row {
    QString name;
    double ours = 0;
    double base = 0;
    QString baseName;
    double target = 0;
};

// The table of cases as Markdown, under a line naming the count (N = 100000 rows, median of 3 runs).
inline void printTable(const std::vector<Row>& rows, int n, const char* counted, int runs) {
    std::printf("N = %d %s, median of %d runs\n\n", n, counted, runs);
    std::printf(
        "| case | ours (s) | baseline | baseline (s) | ratio | target |\n|---|---|---|---|---|---|\n");
    for (const Row& row : rows)
        std::printf("| %s | %.4f | %s | %.4f | %.2f | <= %.1fx |\n", row.name.toUtf8().constData(), row.ours,
                    row.baseName.toUtf8().constData(), row.base, row.ours / row.base, row.target);
}

} // namespace benchkit
