#pragma once
// Helpers of the undo, manual-correction and tool-run tests: a sandboxed HOME, folders of files
// with distinct contents, a snapshot of a folder tree (names and contents), the grid filled with
// rows of given files, and a list put into the renamed state of a kept run.

#include "app/frename.h"
#include "app/programvalues.h"
#include "filelist/fileentry.h"
#include "filelist/folderlisting.h"
#include "platform/fileops.h"
#include "testfixture.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace undofixture {

using testfixture::sandboxHome;

// Every entry below folder by relative path: files with their contents, folders as "name/".
using testfixture::Snapshot;
using testfixture::snapshot;

// The contents each test file is created with: its relative path, so that a moved file is known.
inline QByteArray contentsOf(const QString& relPath) {
    return "contents of " + relPath.toUtf8();
}

// Creates the files (relative paths; a path ending in "/" is a folder) with contentsOf contents.
inline bool makeFiles(const QString& folder, const QStringList& relPaths) {
    return testfixture::makeFiles(folder, relPaths, contentsOf);
}

// The grid holds one row per file (folder, file name) in this order, then blank rows up to 15;
// the count label and FileCount follow.
inline void fillGrid(FRename& w, const QList<std::pair<QString, QString>>& files) {
    std::vector<FileEntry> rows;
    for (const auto& [folder, name] : files)
        rows.push_back(FolderListing::listedEntry(folder, name));
    while (rows.size() < 15)
        rows.emplace_back();
    w.MSFlexGrid1->list().resetRows(std::move(rows));
    w.FileCount = int(files.size());
    w.LFilesR->setCaption(QString::number(files.size()));
    w.MSFlexGrid1->setRow(1);
    w.MSFlexGrid1->setColSel(w.MSFlexGrid1->cols() - 1);
}

// One row of a run: its file gets NewName + NewExt ("*." form) on disk, as the run would rename it,
// and the row's current pair says so. Empty NewName: the row failed in the run (red, reason).
inline bool applyRun(FRename& w, int row, const QString& newName, const QString& newExt) {
    FileGrid* g = w.MSFlexGrid1;
    if (newName.isEmpty()) {
        g->list().setRowsBackColor(row, row, ColorFailed);
        g->setTextMatrix(row, ColInfo, QStringLiteral("失败(同名)"));
        return true;
    }
    const QString folder = g->textMatrix(row, ColPath) + u'/';
    const int error =
        FileOps::renameFile(folder + g->textMatrix(row, ColOrgName) + g->textMatrix(row, ColOrgExt).mid(1),
                            folder + newName + newExt.mid(1));
    if (error != FileOps::NoError) return false;
    g->setTextMatrix(row, ColCurName, newName);
    g->setTextMatrix(row, ColCurExt, newExt);
    return true;
}

// The state a kept run leaves: rows 1..runRows belong to the run, `renamed` of them were renamed.
inline void enterRenamedState(FRename& w, int runRows, int renamed) {
    w.CmdRefresh->setEnabled(true);
    w.CmdUndo->setEnabled(true);
    w.UndoAll->setEnabled(true);
    w.TMod->setEnabled(true);
    w.CmdReName->setEnabled(false);
    w.CmdSnap->setEnabled(true);
    w.SSTab1->setEnabled(false);
    w.RunBound = runRows;
    w.SuccessCount = renamed;
    w.LastRunTotal = renamed;
    setControlTag(w.CmdUndo, QStringLiteral("0"));
    w.ProgressBar1->setValue(100);
    w.MSFlexGrid1->setRow(1);
    w.MSFlexGrid1->setColSel(w.MSFlexGrid1->cols() - 1);
}

} // namespace undofixture
