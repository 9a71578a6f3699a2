// Undo of the last run: the undo button, the "undo every rename" box and the double-click on a row
// (which calls CmdUndo_Click on the grid's selection). A row counts as renamed while its current
// pair differs from its original pair; undoing it renames the file from the current pair back to
// the original pair, through the file-operations layer, which never replaces a file. A row whose
// file cannot be renamed back keeps its current pair (it still names the file), turns red with the
// reason and is not counted as undone, so the renamed state lasts until every row came back.
// A row whose rename displaced a file under the overwrite choice then gives that file its name
// back from the trash; a file that cannot come back (no trash kept it, its name has been taken
// since) stays where it is and the closing box names it.

#include "engine/enginepart.h"
#include "engine/rowbatch.h"
#include "modes/add_delete_replace/adddeletereplacepart.h"

#include "filelist/fileentry.h"
#include "platform/diskname.h"
#include "platform/fileops.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QString UndoAllTitle = QStringLiteral("消息——撤销所有更名");

// What the progress bar shows for a share in percent: rounded up, so that it shows 0 only when
// nothing is left to undo (the undo of selected rows reads a 0 as "everything undone").
int barValue(double percent) {
    return std::clamp(int(std::ceil(percent)), 0, 100);
}

// The number of a decimal text as the Tag holds it; anything else reads as 0.
int tagNumber(const QString& tag) {
    return tag.trimmed().toInt();
}

// Whether row's file has been renamed: its current pair differs from its original pair. A row the
// run marked failed (red with the run's reason, not the undo's) never had its file moved, but the
// source-match run leaves the imported name in it: when nothing lies under that name and something
// lies under the original one, the current pair is set back to the original pair here and the row
// counts as not renamed, so that the undo neither reports it as failed nor counts it as undone.
bool renamedRow(FileGrid& grid, int row) {
    const QString orgName = grid.textMatrix(row, ColOrgName);
    const QString orgExt = grid.textMatrix(row, ColOrgExt);
    const QString curName = grid.textMatrix(row, ColCurName);
    const QString curExt = grid.textMatrix(row, ColCurExt);
    if (curName == orgName && curExt == orgExt) return false;
    const bool runFailure = grid.list().backColor(row, ColPath) == ColorFailed &&
                            !grid.textMatrix(row, ColInfo).startsWith(QStringLiteral("撤销失败"));
    const QString folder = grid.textMatrix(row, ColPath);
    // Something lies under the name (a dangling link included), found by the row's bytes on disk.
    const auto taken = [&](const QString& name, const QString& ext) {
        return DiskName::entryExists(FullPathOf(folder, grid.list().onDisk(row, name + ext.mid(1))));
    };
    if (!runFailure || taken(curName, curExt) || !taken(orgName, orgExt)) return true;
    grid.setTextMatrix(row, ColCurName, orgName);
    grid.setTextMatrix(row, ColCurExt, orgExt);
    return false;
}

// The files the overwrite choice displaced that did not come back with the undo of their rows (the
// row is back, its record of the displaced file is not cleared), each on a line of its own: still
// in the trash, or gone for good. Empty when there are none.
QString notBroughtBackNote(const FileListModel& list) {
    QString lines;
    for (int row = 1; row < list.rows(); ++row) {
        const FileEntry& e = list.entry(row);
        if (!e.displaced || e[ColCurName] != e[ColOrgName] || e[ColCurExt] != e[ColOrgExt]) continue;
        const bool inTrash =
            !e.displaced->trashedPath.isEmpty() && DiskName::entryExists(e.displaced->trashedPath);
        lines += QStringLiteral("\r\n") + DiskName::shownPath(e.displaced->path) +
                 (inTrash ? QStringLiteral("（仍在回收站中）") : QStringLiteral("（已无法找回）"));
    }
    return lines.isEmpty() ? lines : QStringLiteral("\r\n注意：以下被覆盖的文件未能恢复：") + lines;
}

} // namespace

bool EnginePart::UndoRow(int Row) {
    const QString folder = MSFlexGrid1->textMatrix(Row, ColPath);
    const QString orgName = MSFlexGrid1->textMatrix(Row, ColOrgName);
    const QString orgExt = MSFlexGrid1->textMatrix(Row, ColOrgExt);
    const FileListModel& list = MSFlexGrid1->list();
    const QString currentPath =
        FullPathOf(folder, list.onDisk(Row, MSFlexGrid1->textMatrix(Row, ColCurName) +
                                                MSFlexGrid1->textMatrix(Row, ColCurExt).mid(1)));
    // Back to the name as listed, byte for byte when it is not UTF-8.
    const int error = FileOps::renameToListedName(
        currentPath, FullPathOf(folder, list.onDisk(Row, orgName + orgExt.mid(1))),
        FileOps::Entry::FileOrLink);
    if (error != FileOps::NoError) {
        // The file still has its current name: the row keeps saying so.
        MarkRowFailed(Row, error == FileOps::FileAlreadyExists ? QStringLiteral("撤销失败(同名)")
                                                               : QStringLiteral("撤销失败"));
        return false;
    }
    // The file the run's overwrite displaced gets its name back; where it cannot, the row keeps
    // the record and the closing box names the file.
    FileEntry& entry = MSFlexGrid1->list().entry(Row);
    if (entry.displaced && FileOps::restoreDisplaced(*entry.displaced) == FileOps::NoError)
        entry.displaced.reset();
    MSFlexGrid1->setTextMatrix(Row, ColCurName, orgName);
    MSFlexGrid1->setTextMatrix(Row, ColCurExt, orgExt);
    return true;
}

void EnginePart::CmdUndo_Click() {
    // Folder rows have no undo: while folder mode holds the grid, nothing is renamed back.
    if (tools().FolderModeOn()) return;
    if (!inRenamedState()) {
        UndoClosingSteps();
        return;
    }
    if (ticked(UndoAll))
        UndoAllRows();
    else
        UndoSelectedRows();
}

void EnginePart::UndoAllRows() {
    const FileOps::FolderBatch batch; // the run renames name after name in the same folders
    const bool audioTab = SSTab1->currentIndex() == 3;
    CmdSnap->setEnabled(false);
    setControlTag(CmdUndo, QStringLiteral("-1"));

    // Last row first: the exact inverse of the run, which renamed row 1 first. A file of a later row
    // may have taken the old name of an earlier row; it has given it back by the time that earlier
    // row is undone.
    int undone = 0;
    int failed = 0;
    const int lastCol = MSFlexGrid1->cols() - 1;
    int moveTo = 0;
    RowBatch rows(MSFlexGrid1->list(), RunBound); // the view learns of the rows at the end
    for (int i = RunBound; i >= 1; --i) {
        const bool renamed = renamedRow(*MSFlexGrid1, i);
        bool back = true;
        if (renamed) {
            back = UndoRow(i);
            if (back)
                ++undone;
            else
                ++failed;
        }
        if (back) {
            // Whitened in the list directly: moving the current row onto every row would re-select
            // in the view and rewrite the correction box once per row. The row is moved once, below.
            MSFlexGrid1->list().setRowsBackColor(i, i, ColorWhite);
            MSFlexGrid1->setTextMatrix(i, ColInfo, QString());
            if (audioTab) MSFlexGrid1->setTextMatrix(i, ColClicked, QString());
            moveTo = i;
        } else {
            moveTo = 0; // the failure mark has made this row the current one
        }
        // The share of the run still to undo; 0 after row 1.
        rows.rowDone(i);
        if (RunBound > 0) ProgressBar1->setValue(barValue(double(i - 1) / RunBound * 100));
    }
    rows.finish();
    if (moveTo > 0) {
        // Where the row-by-row walk would have left the current row, with the correction box
        // showing that row's name as it now is.
        MSFlexGrid1->setRow(moveTo);
        MSFlexGrid1->setColSel(lastCol);
        addDeleteReplace().MSFlexGrid1_SelChange();
    }

    if (failed == 0) {
        CompleteUndoClosing(true);
        return;
    }

    // Some files could not get their names back: the renamed state goes on, with the red rows
    // showing why, so that the undo can be repeated once the obstacle is gone.
    SuccessCount = failed;
    setControlTag(CmdUndo, QString::number(std::max(0, LastRunTotal - failed)));
    if (LastRunTotal > 0) ProgressBar1->setValue(barValue(double(failed) / LastRunTotal * 100));
    services().msgBox(
        QStringLiteral("撤销完毕，已成功撤销") + QString::number(undone) + QStringLiteral("个，失败") +
            QString::number(failed) +
            QStringLiteral("个（已标红），因原文件名已被占用或文件正在使用中。排除后可再次撤销。") +
            notBroughtBackNote(MSFlexGrid1->list()),
        vb::OKOnly | vb::Exclamation, UndoAllTitle);
    UndoClosingSteps();
}

void EnginePart::UndoSelectedRows() {
    const FileOps::FolderBatch batch; // the run renames name after name in the same folders
    const bool audioTab = SSTab1->currentIndex() == 3;
    const int first = MSFlexGrid1->row();
    const int last = MSFlexGrid1->rowSel(); // above the first row: nothing to undo
    const int lastCol = MSFlexGrid1->cols() - 1;
    std::optional<double> progress; // the bar's exact value once this undo has set it
    int failed = 0;

    for (int i = first; i <= last; ++i) {
        const bool renamed = renamedRow(*MSFlexGrid1, i);
        if (!renamed) {
            services().beep();
        } else if (!UndoRow(i)) {
            // Not undone: the row stays red with its reason and keeps its current pair.
            services().beep();
            ++failed;
            continue;
        } else {
            if (audioTab) MSFlexGrid1->setTextMatrix(i, ColClicked, QString());
            const int tag = tagNumber(controlTag(CmdUndo)) + 1;
            setControlTag(CmdUndo, QString::number(tag));
            if (LastRunTotal > 0) {
                // More rows than the run renamed can come back after a hand correction of a failed
                // row; the bar then stays at 0.
                progress = std::max(0.0, double(LastRunTotal - tag) / LastRunTotal * 100);
                ProgressBar1->setValue(barValue(*progress));
            }
            --SuccessCount;
        }
        // White and without a reason, renamed or not: a failed row of the run loses its mark too,
        // although its file is not touched.
        MSFlexGrid1->setRow(i);
        MSFlexGrid1->setColSel(lastCol);
        MSFlexGrid1->setCellBackColor(ColorWhite);
        MSFlexGrid1->setTextMatrix(i, ColInfo, QString());
    }

    const bool barAtZero = progress ? *progress <= 0 : ProgressBar1->value() == 0;
    const bool everythingUndone =
        barAtZero || SuccessCount <= 0 || controlTag(CmdUndo) == QString::number(RunBound);
    if (failed == 0 && everythingUndone)
        CompleteUndoClosing(false);
    else
        UndoClosingSteps();
}

void EnginePart::CompleteUndoClosing(bool AfterUndoAll) {
    CmdSnap->setEnabled(false);
    FileCount = 0;
    setControlTag(CmdUndo, QStringLiteral("0"));
    CmdRefresh->setEnabled(false);
    UndoAll->setEnabled(false);
    setTicked(UndoAll, false);
    CmdUndo->setEnabled(false);
    CmdReName->setEnabled(true);
    MSFlexGrid1->setRow(1);
    MSFlexGrid1->setColSel(MSFlexGrid1->cols() - 1);
    CmdRomoveSelectedFiles->setEnabled(true);
    CmdAddNewFiles->setEnabled(true);
    MSFlexGrid1->setOleDropMode(1);

    const auto idleTexts = [this] {
        MSFlexGrid1->setToolTip(QStringLiteral("在允许下双击当前行可删除当前行。允许下右键清空列表。"));
        StatusBar2Text->setText(QStringLiteral("双击当前行则删除之。"));
    };
    if (AfterUndoAll) idleTexts();
    services().msgBox(QStringLiteral("已全部撤销更名！") + notBroughtBackNote(MSFlexGrid1->list()),
                      vb::OKOnly | vb::Information, UndoAllTitle);
    if (!AfterUndoAll) idleTexts();

    // The list shows the disk again: the read refuses while the refresh button is enabled, and it
    // was disabled above.
    ReReadListedFolder();

    IsBusy = false;
    form().unsetCursor();
    UndoClosingSteps();
}

void EnginePart::UndoClosingSteps() {
    const int tab = SSTab1->currentIndex();
    if (tab == 1 && MSFlexGrid1->textMatrix(1, ColOrgName).isEmpty()) setTicked(ChDelAllFiles, false);
    if (!enabledFlag(CmdRefresh)) TMod->setEnabled(false);
    SSTab1->setEnabled(true);
    FileCount = ListedFileCount();
    if (tab == 7 || tab == 8) CmdRename2->setVisible(true);
}

// Ticked, the undo button is enabled; unticked, it is disabled when the current row has no
// extension cell, and otherwise left as it is.
void EnginePart::UndoAll_Click() {
    if (ticked(UndoAll))
        CmdUndo->setEnabled(true);
    else if (MSFlexGrid1->textMatrix(MSFlexGrid1->row(), ColOrgExt).isEmpty())
        CmdUndo->setEnabled(false);
}

void EnginePart::connectUndoHandlers() {
    connect(CmdUndo, &QPushButton::clicked, this, &EnginePart::CmdUndo_Click);
    // The engine's wiring may connect the box as well; one connection runs the handler once.
    connect(UndoAll, &QCheckBox::toggled, this, &EnginePart::UndoAll_Click, Qt::UniqueConnection);
    connectManualCorrectionHandlers();
}
