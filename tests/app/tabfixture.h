#pragma once
// What the tab tests share: a sandboxed HOME, a loaded window, a list filled as a folder read
// fills it, and the two ways a tab gets set up (by hand, and by a list handler after a read).

#include "app/frename.h"
#include "app/programvalues.h"
#include "fakeservices.h"
#include "filelist/fileentry.h"
#include "testfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace TabFixture {

// HOME and the XDG folders, XDG_RUNTIME_DIR too, in the sandbox.
inline bool sandboxHome(const QTemporaryDir& sandbox) {
    return testfixture::sandboxHome(sandbox, testfixture::RuntimeDir::Sandboxed);
}

// A loaded window (tab 7, filter "*.jpg", empty list) over its own test double.
struct Window {
    FakeServices services;
    std::unique_ptr<FRename> w;
    Window() : w(std::make_unique<FRename>(services)) { w->show(); }
    FRename* operator->() const { return w.get(); }
};

// Fills the grid as a folder read does: one row per name (extension ext, folder /data), filler
// rows up to 16 in all, and the count caption, whose handler takes FileCount from it.
inline void listFiles(FRename& w, const QStringList& names, const QString& ext = QStringLiteral("*.jpg")) {
    std::vector<FileEntry> rows;
    for (const QString& name : names) {
        FileEntry e;
        e[ColOrgName] = e[ColCurName] = name;
        e[ColOrgExt] = e[ColCurExt] = ext;
        e[ColPath] = QStringLiteral("/data");
        rows.push_back(e);
    }
    while (rows.size() < 15)
        rows.emplace_back();
    w.MSFlexGrid1->list().resetRows(std::move(rows));
    w.FileCount = int(names.size());
    w.LFilesR->setCaption(QString::number(names.size()));
}

// The user chooses the tab (choosing the tab already shown sets it up again, as a direct call does).
inline void chooseTab(FRename& w, int tab) {
    if (w.SSTab1->currentIndex() == tab)
        w.SSTab1_Click(tab);
    else
        w.SSTab1->setCurrentIndex(tab);
}

// The folder read sets the current tab up again after filling the list.
inline void setUpAfterRead(FRename& w) {
    w.IsBusy = w.ReReading = w.TabSyncCall = true;
    w.SSTab1_Click(w.SSTab1->currentIndex());
    w.IsBusy = w.ReReading = w.TabSyncCall = false;
}

// The text a control shows: a box's text, a combo box's edit text, a label's caption.
inline QString shownText(const FRename& w, const QString& control) {
    if (auto* box = w.findChild<QLineEdit*>(control); box && !qobject_cast<QComboBox*>(box->parent()))
        return box->text();
    if (auto* combo = w.findChild<QComboBox*>(control)) return combo->currentText();
    if (auto* label = w.findChild<CaptionLabel*>(control)) return label->caption();
    return QStringLiteral("<no control %1>").arg(control);
}

} // namespace TabFixture
