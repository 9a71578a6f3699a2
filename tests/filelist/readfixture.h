#pragma once
// Shared set-up of the read and refresh tests: a sandboxed HOME, folders of empty files, the
// window on a chosen tab with a chosen folder and filter, and readable views of the grid.

#include "app/frename.h"
#include "app/programvalues.h"
#include "fakeservices.h"
#include "testfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace readfixture {

// HOME and the XDG folders, XDG_RUNTIME_DIR too, in the sandbox.
inline bool sandboxHome(const QTemporaryDir& sandbox) {
    return testfixture::sandboxHome(sandbox, testfixture::RuntimeDir::Sandboxed);
}

using testfixture::makeFiles;

// Every file below root with its content: what a read must leave exactly as it was.
inline testfixture::Snapshot snapshot(const QString& root) {
    return testfixture::snapshot(root, testfixture::Folders::Excluded);
}

// The file rows of the grid as "name|ext|current name|current ext|folder|info", rows 1 on, up to
// the first row that holds no file.
inline QStringList fileRows(const FRename& w) {
    QStringList rows;
    const FileGrid* g = w.MSFlexGrid1;
    for (int r = 1; r < g->rows() && g->holdsFile(r); ++r) {
        QStringList cells;
        for (int c = ColOrgName; c <= ColInfo; ++c)
            cells << g->textMatrix(r, c);
        rows << cells.join(u'|');
    }
    return rows;
}

// Rows of no file anywhere in the grid.
inline int emptyRows(const FRename& w) {
    int n = 0;
    for (int r = 1; r < w.MSFlexGrid1->rows(); ++r)
        n += !w.MSFlexGrid1->holdsFile(r);
    return n;
}

// The window after its load, on tab, working in folder with filter.
inline std::unique_ptr<FRename> openWindow(FakeServices& services, int tab, const QString& folder,
                                           const QString& filter) {
    auto w = std::make_unique<FRename>(services);
    w->show();
    w->SSTab1->setCurrentIndex(tab);
    w->LDir->setCaption(folder);
    w->CmbFileFilter->setEditText(filter);
    services.clearRecords();
    return w;
}

} // namespace readfixture
