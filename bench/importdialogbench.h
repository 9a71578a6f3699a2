#pragma once
// What the import-through-a-dialog benchmarks share: the names they import, N listed rows on tab 9
// with a source chosen, the source file's bytes read back, and their one-line result.

#include "app/frename.h"
#include "filelist/fileentry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace importdialogbench {

inline QString nameOf(int i) {
    return QStringLiteral("第%1张旅行照片").arg(i, 6, 10, QChar(u'0'));
}

// N from "[N]" or "--smoke N" (default 100,000); smoke: the time is not judged.
struct Args {
    int n = 100000;
    bool smoke = false;
};
inline Args parseArgs(const QStringList& args) {
    Args a;
    a.smoke = args.value(1) == QLatin1String("--smoke");
    const int given = args.value(a.smoke ? 2 : 1).toInt();
    if (given > 0) a.n = given;
    return a;
}

// The source file `name` written new into dir; its path, or empty when it cannot be written.
inline QString writeSource(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile out(path);
    return dir.isValid() && out.open(QIODevice::NewOnly) && out.write(bytes) == bytes.size() ? path
                                                                                             : QString();
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// N listed rows "旧名i.jpg" on tab 9 (at least the grid's 15), `option` checked with `source` chosen.
inline void listRows(FRename& w, int n, QRadioButton* option, const QString& source) {
    w.show();
    w.SSTab1->setCurrentIndex(9);
    std::vector<FileEntry> rows;
    rows.reserve(size_t(n) + 15);
    for (int i = 1; i <= n; ++i) {
        FileEntry e;
        e[ColOrgName] = e[ColCurName] = QStringLiteral("旧名") + QString::number(i);
        e[ColOrgExt] = e[ColCurExt] = QStringLiteral("*.jpg");
        e[ColPath] = QStringLiteral("/data");
        rows.push_back(std::move(e));
    }
    while (rows.size() < 15)
        rows.emplace_back();
    w.MSFlexGrid1->list().resetRows(std::move(rows));
    w.FileCount = n;
    w.LFilesR->setCaption(QString::number(n));
    option->setChecked(true);
    w.LFSource->setCaption(source);
    w.CmdInPut->setEnabled(true);
    QApplication::processEvents();
}

// One press of the import button (its dialog answered by the script already set), timed in seconds.
inline double timedPress(FRename& w) {
    QElapsedTimer timer;
    timer.start();
    w.CmdInPut->click();
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e9;
}

// Whether rows 1 to n hold nameOf(1) to nameOf(n).
inline bool namesImported(FRename& w, int n) {
    for (int i = 1; i <= n; ++i)
        if (w.MSFlexGrid1->textMatrix(i, ColCurName) != nameOf(i)) return false;
    return true;
}

// The result line; the exit status: 0 only when the names are right and the source unchanged.
inline int report(const char* caseName, int n, double seconds, bool same, bool unchanged, bool smoke) {
    std::printf("%-28s %8s %10s %8s\n", "case", "names", "ms", "target");
    std::printf("%-28s %8d %10.1f %8s%s%s\n", caseName, n, seconds * 1e3, "3000", same ? "" : "  WRONG NAMES",
                unchanged ? "" : "  SOURCE CHANGED");
    if (smoke) std::printf("(smoke run: the time means nothing here)\n");
    return same && unchanged ? 0 : 1;
}

} // namespace importdialogbench
