#pragma once
// Shared set-up of the grid and add tests: a sandboxed HOME, files on disk, the window on a tab
// with a list filled through the grid's model, and a snapshot of the disk to prove that nothing
// on it changed.

#include "app/frename.h"
#include "app/programvalues.h"
#include "fakeservices.h"
#include "filelist/fileentry.h"
#include "filelist/folderlisting.h"
#include "testfixture.h"

#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace gridfixture {

// HOME and the XDG folders, XDG_RUNTIME_DIR too, in the sandbox.
inline bool sandboxHome(const QTemporaryDir& sandbox) {
    return testfixture::sandboxHome(sandbox, testfixture::RuntimeDir::Sandboxed);
}

using testfixture::makeFiles;
using testfixture::snapshot;

// Names like "f03.txt" for 1..count.
inline QStringList numberedNames(int count, const QString& extension = QStringLiteral("txt")) {
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("f%1.%2").arg(i, 2, 10, QLatin1Char('0')).arg(extension);
    return names;
}

// Hides the window before it is destroyed, so that the handlers the focus leaving a control sets
// off run on a whole window, not on one half torn down.
struct HideThenDelete {
    void operator()(FRename* w) const {
        w->hide();
        delete w;
    }
};
using Window = std::unique_ptr<FRename, HideThenDelete>;

// The window shown, on the tab (chosen before the list is filled: choosing a tab empties it).
inline Window openWindow(FakeServices& services, int tab) {
    Window w(new FRename(services));
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) return nullptr;
    w->SSTab1->setCurrentIndex(tab);
    return w;
}

// Lists the files (names inside folder) as a read would: rows 1.., filler rows up to 16 grid
// rows, FileCount and the count caption.
inline void fillList(FRename& w, const QString& folder, const QStringList& names) {
    std::vector<FileEntry> rows;
    for (const QString& name : names)
        rows.push_back(FolderListing::listedEntry(folder, name));
    while (rows.size() < 15)
        rows.emplace_back();
    w.MSFlexGrid1->list().resetRows(std::move(rows));
    w.FileCount = int(names.size());
    w.LFilesR->setCaption(QString::number(names.size()));
    w.MSFlexGrid1->setRow(1);
}

// The full paths of the file rows, rows 1 on, up to the first row that holds no file.
inline QStringList listedPaths(const FRename& w) {
    QStringList paths;
    const FileGrid* g = w.MSFlexGrid1;
    for (int r = 1; r < g->rows() && g->holdsFile(r); ++r)
        paths << FullPathOf(g->textMatrix(r, ColPath), g->textMatrix(r, ColOrgName),
                            g->textMatrix(r, ColOrgExt).mid(1));
    return paths;
}

// The file names of the file rows (folder left out).
inline QStringList listedNames(const FRename& w) {
    QStringList names;
    for (const QString& path : listedPaths(w))
        names << QFileInfo(path).fileName();
    return names;
}

// Grid rows below the header that hold a file.
inline int fileRowCount(const FRename& w) {
    int n = 0;
    for (int r = 1; r < w.MSFlexGrid1->rows(); ++r)
        n += w.MSFlexGrid1->holdsFile(r) ? 1 : 0;
    return n;
}

// The middle of grid row r in the grid's viewport.
inline QPoint rowPoint(const FileGrid* grid, int row, int col = 0) {
    return grid->visualRect(grid->model()->index(row - 1, col)).center();
}

} // namespace gridfixture
