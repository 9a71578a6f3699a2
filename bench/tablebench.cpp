// Benchmark of the table-file (.dbf) reader: a file of N records (GBK names, numbers, dates; one in
// a hundred deleted) is written once, then opened and read: the name field of every record (what an
// import walks) and every field of every record (what a preview shows). Each run checks the values
// it read; a difference fails the run (exit 1). Target: 100,000 records in at most 1 s.
// Then the peak memory of opening a large table: M MiB (default 64; 1 with --smoke) of 1-byte records
// (the deletion flag alone, one in a thousand deleted), as the growth of the peak resident memory
// (VmHWM) over the resident memory before the open.
// Usage: quillora_tablebench [N] [--runs R] [--smoke N] [--memory M]

#include "benchkit.h"
#include "sources/dbftable.h"

#include "dbfbytes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QByteArray gbk(const QString& text) {
    QByteArray out;
    for (QChar c : text) {
        if (c == u'张')
            out += "\xD5\xC5";
        else if (c == u'照')
            out += "\xD5\xD5";
        else
            out += char(c.unicode());
    }
    return out;
}

QString expectedName(int i) {
    return u"张%1照"_s.arg(i, 6, 10, QChar(u'0'));
}

QByteArray tableBytes(int n) {
    DbfBytes bytes(0x03, 0x4D);
    bytes.field("NAME", 'C', 20).field("NUM", 'N', 10, 2).field("DAY", 'D', 8).field("OK", 'L', 1);
    for (int i = 0; i < n; ++i)
        bytes.record({gbk(expectedName(i)), QByteArray::number(i / 4.0, 'f', 2).rightJustified(10, ' '),
                      "20240131", i % 2 ? "T" : "F"},
                     i % 100 == 99);
    return bytes.bytes();
}

// The growth of the peak resident memory while a table is opened, in KiB; -1 when the table did not
// open with `live` records. The kernel's peak is reset first (clear_refs), so that earlier work does
// not count.
long openingPeakKiB(const QString& path, qsizetype live) {
    QFile reset(u"/proc/self/clear_refs"_s);
    if (reset.open(QIODevice::WriteOnly)) reset.write("5");
    reset.close();
    const long before = benchkit::statusKiB("VmRSS");
    DbfTable table;
    if (!table.open(path) || table.recordCount() != live) return -1;
    return benchkit::statusKiB("VmHWM") - before;
}

} // namespace

using benchkit::median;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int n = 100000;
    int runs = 3;
    qsizetype memoryMiB = 64;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == u"--runs" && i + 1 < args.size())
            runs = args[++i].toInt();
        else if (args[i] == u"--smoke" && i + 1 < args.size())
            n = args[++i].toInt(), runs = 1, memoryMiB = 1;
        else if (args[i] == u"--memory" && i + 1 < args.size())
            memoryMiB = args[++i].toInt();
        else
            n = args[i].toInt();
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bench.dbf"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(tableBytes(n)) < 0) return 1;
    file.close();
    const qsizetype live = n - n / 100;

    std::vector<double> nameTimes, allTimes;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        DbfTable table;
        if (!table.open(path) || table.recordCount() != live) return 1;
        qsizetype checked = 0;
        for (qsizetype r = 0; r < table.recordCount(); ++r)
            checked += table.value(r, 0).size() == 18; // 10 bytes of GBK, 10 spaces
        nameTimes.push_back(timer.nsecsElapsed() / 1e9);
        if (checked != live || table.value(0, 0).trimmed() != expectedName(0) ||
            table.value(99, 0).trimmed() != expectedName(100))
            return 1;

        timer.restart();
        DbfTable all;
        if (!all.open(path)) return 1;
        qsizetype chars = 0;
        for (qsizetype r = 0; r < all.recordCount(); ++r)
            for (int f = 0; f < all.fieldCount(); ++f)
                chars += all.value(r, f).size();
        allTimes.push_back(timer.nsecsElapsed() / 1e9);
        if (all.value(1, 1) != u"0.25"_s || all.value(1, 2) != u"2024-01-31"_s ||
            all.value(1, 3) != u"True"_s)
            return 1;
        if (chars == 0) return 1;
    }
    std::printf("%d records (%lld live), median of %d runs\n", n, static_cast<long long>(live), runs);
    std::printf("  open + name field of every record : %.3f s (target <= 1 s at 100,000)\n",
                median(nameTimes));
    std::printf("  open + every field of every record: %.3f s\n", median(allTimes));

    const QString large = dir.filePath(u"large.dbf"_s);
    const qsizetype largeLive = writeFlagOnlyTable(large, memoryMiB);
    const long peak = largeLive < 0 ? -1 : openingPeakKiB(large, largeLive);
    QFile::remove(large);
    if (peak < 0) return 1;
    std::printf("  peak memory of opening a table of %lld MiB of 1-byte records: %.1f MiB\n",
                static_cast<long long>(memoryMiB), peak / 1024.0);
    return 0;
}
