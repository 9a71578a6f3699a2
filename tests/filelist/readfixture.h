#pragma once
// Shared set-up of the read and refresh tests: a sandboxed HOME, folders of empty files, the
// window on a chosen tab with a chosen folder and filter, and readable views of the grid.

#include "app/frename.h"
#include "app/programvalues.h"
#include "fakeservices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace readfixture {

// Points HOME and the XDG folders into the sandbox, so that settings and the data folder stay there.
inline bool sandboxHome(const QTemporaryDir& sandbox) {
    if (!sandbox.isValid()) return false;
    for (const char* name :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString dir = sandbox.path() + u'/' + QString::fromLatin1(name);
        if (!QDir().mkpath(dir)) return false;
        qputenv(name, QFile::encodeName(dir));
    }
    QFile::setPermissions(sandbox.path() + QStringLiteral("/XDG_RUNTIME_DIR"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    programValues() = settleProgramValues(StartupEnvironment::current());
    return true;
}

// Creates the files (paths relative to root, "/" for subfolders) with their own path as content.
inline bool makeFiles(const QString& root, const QStringList& relativePaths) {
    for (const QString& rel : relativePaths) {
        const QString path = root + u'/' + rel;
        if (!QDir().mkpath(QFileInfo(path).path())) return false;
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
        f.write(rel.toUtf8());
    }
    return true;
}

// Every file below root with its content: what a read must leave exactly as it was.
inline QMap<QString, QByteArray> snapshot(const QString& root) {
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        files.insert(path, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
    }
    return files;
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
