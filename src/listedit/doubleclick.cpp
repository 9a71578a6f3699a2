// The row double-click: before a run it takes the row out of the list; after an audio run it swaps
// the two parts of the row's name around its first "—" on disk; after the other runs it undoes the
// row (or the whole run). Then the preview of row 1 is rebuilt as after the remove command.

#include "engine/enginepart.h"
#include "filelist/filelistpart.h"
#include "listedit/listeditpart.h"

#include "filelist/fileentry.h"
#include "platform/fileops.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

namespace {

const QString NamePartSeparator = QStringLiteral("—");
const QString ClickedMark = QStringLiteral("已单击");

} // namespace

void ListEditPart::MSFlexGrid1_DblClick() {
    if (IsBusy) {
        services().beep();
        return;
    }
    FileCount = ListedFileCount();
    const int tab = SSTab1->currentIndex();
    const bool renamed = inRenamedState();
    if (renamed && (tab == 7 || tab == 8 || tab == 9)) {
        services().beep();
        return;
    }
    if (tab == 10) {
        services().beep();
        DblClickClosingUpdates();
        return;
    }
    if (FileCount > 0) {
        const int row = MSFlexGrid1->row();
        if (!renamed) {
            // Quick removal of the double-clicked row, without a question; a filler row stays.
            if (MSFlexGrid1->holdsFile(row)) RemoveListRows(row, row);
            if (!MSFlexGrid1->holdsFile(1)) ResetEmptiedListButtons();
            LFilesR->setCaption(QString::number(FileCount));
        } else if (RenameMode == ModeAudio) {
            SwapAudioNameParts(row);
        } else {
            engine().CmdUndo_Click();
        }
    }
    if (FileCount == 0)
        ResetEmptiedListBoxes();
    else
        RebuildRowOnePreview(RebuildVariant::DoubleClick);
    DblClickClosingUpdates();
}

void ListEditPart::SwapAudioNameParts(int Row) {
    FileGrid* grid = MSFlexGrid1;
    const QString s = grid->textMatrix(Row, ColCurName);
    const qsizetype p = s.indexOf(NamePartSeparator);
    if (p < 0 || !grid->textMatrix(Row, ColInfo).isEmpty()) {
        services().beep();
        return;
    }
    const QString swapped = s.mid(p + 1) + NamePartSeparator + s.left(p);
    const QString ext = grid->textMatrix(Row, ColCurExt).mid(1);
    // Never onto an existing file: a taken or refused name leaves the file and the row as they are.
    if (FileOps::renameInFolder(grid->textMatrix(Row, ColPath), grid->list().onDisk(Row, s + ext),
                                swapped + ext, FileOps::Entry::FileOrLink) != FileOps::NoError) {
        services().beep();
        return;
    }
    grid->setTextMatrix(Row, ColCurName, swapped);

    const bool original = swapped == grid->textMatrix(Row, ColOrgName);
    const bool marked = !grid->textMatrix(Row, ColClicked).isEmpty();
    if (original == marked) return; // neither restored now nor swapped away from a restore
    const int undone = controlTag(CmdUndo).trimmed().toInt() + (original ? 1 : -1);
    setControlTag(CmdUndo, QString::number(undone));
    if (LastRunTotal > 0) {
        const double share = double(LastRunTotal - undone) / LastRunTotal * 100;
        if (share >= 0 && share <= 100) ProgressBar1->setValue(qRound(share));
    }
    SuccessCount += original ? -1 : 1;
    if (original && SuccessCount == 0) {
        UndoAll->setEnabled(false);
        setTicked(UndoAll, false);
        CmdUndo->setEnabled(false);
    } else if (!original && SuccessCount > 0) {
        UndoAll->setEnabled(true);
        setTicked(UndoAll, true);
        CmdUndo->setEnabled(true);
    }
    grid->setTextMatrix(Row, ColClicked, original ? ClickedMark : QString());
}

void ListEditPart::DblClickClosingUpdates() {
    UpdateFilterBoxAfterRemoval();
    const int tab = SSTab1->currentIndex();
    const bool renamed = inRenamedState();
    if (tab == 5 && renamed) {
        CmdUp->setEnabled(false);
        CmdDown->setEnabled(false);
    }
    if (tab == 5 && ticked(ChckNewFileName) && !renamed) {
        const FileGrid* grid = MSFlexGrid1;
        const int row = grid->row();
        if (!grid->holdsFile(1) || FileCount == 1 || row > FileCount || !grid->holdsFile(row)) {
            CmdUp->setEnabled(false);
            CmdDown->setEnabled(false);
        } else {
            CmdUp->setEnabled(row != 1);
            CmdDown->setEnabled(row == 1 || row != FileCount);
        }
        fileList().MSFlexGrid1_Click();
    }
    if (!enabledFlag(CmdUndo)) ProgressBar1->setValue(0);
}
