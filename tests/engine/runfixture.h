#pragma once
// Small helpers of the rename-engine tests: a sandboxed HOME, a folder of files whose names and
// contents can be written and snapshotted, and a grid filled directly with the files' rows.

#include "app/frename.h"
#include "app/programvalues.h"
#include "filelist/fileentry.h"
#include "filelist/folderlisting.h"
#include "testfixture.h"

#include <QCheckBox>
#include <QTemporaryDir>
#include <QTest>

namespace runfixture {

// HOME and the XDG folders, XDG_RUNTIME_DIR too, in the sandbox.
inline bool sandboxHome(const QTemporaryDir& sandbox) {
    return testfixture::sandboxHome(sandbox, testfixture::RuntimeDir::Sandboxed);
}

// Every file below folder, by relative path, with its contents; a folder is listed as "name/".
using testfixture::Snapshot;
using testfixture::snapshot;

// The snapshot a list of "name=contents" specs describes, and the maker of such files.
using testfixture::expected;
inline bool makeFiles(const QString& folder, const QStringList& specs) {
    return testfixture::makeSpecFiles(folder, specs);
}

// Fills the grid with one row per file name (at least 15 rows, blank filler rows below) and sets
// the count label and ProcCount.
inline void fillList(FRename& w, const QString& folder, const QStringList& fileNames) {
    std::vector<FileEntry> rows;
    for (const QString& name : fileNames)
        rows.push_back(FolderListing::listedEntry(folder, name));
    while (rows.size() < 15)
        rows.emplace_back();
    w.MSFlexGrid1->list().resetRows(std::move(rows));
    w.LFilesR->setCaption(QString::number(fileNames.size()));
    w.FileCount = int(fileNames.size());
    w.ProcCount = int(fileNames.size());
}

// Arms the conflict policy: 'f' overwrite (confirming the warning), 'g' smart, anything else none.
template <class Services> inline void armPolicy(FRename& w, Services& services, char policy) {
    if (policy == 'f') {
        w.ChSame->setText(QStringLiteral("覆盖同名"));
        services.answerMsg(vb::OK);
        w.ChSame->setChecked(true);
    } else if (policy == 'g') {
        w.ChSame->setText(QStringLiteral("同名智能更名"));
        w.ChSame->setChecked(true);
    }
}

} // namespace runfixture
