// Taking rows out of the list: the remove command (also the grid's Delete key) and the row
// double-click. The files themselves stay on disk; only the list changes.

#include "listedit/listeditpart.h"
#include "engine/enginepart.h"
#include "filelist/filelistpart.h"

#include "filelist/fileentry.h"

#include <QPushButton>
#include <QTabWidget>
#include <algorithm>

void ListEditPart::RemoveListRows(int FirstRow, int LastRow) {
    FirstRow = std::max(FirstRow, 1);
    LastRow = std::min({LastRow, FileCount, MSFlexGrid1->rows() - 1});
    if (FirstRow > LastRow) return;
    const int remaining = FileCount - (LastRow - FirstRow + 1);
    MSFlexGrid1->list().removeGridRows(FirstRow, LastRow - FirstRow + 1);
    // The grid keeps its header and at least 15 rows below it.
    if (MSFlexGrid1->rows() < 16) MSFlexGrid1->setRows(16);
    // Set last: a selection kept in range by the removal runs the row preview, which reads the
    // count back from the count caption.
    FileCount = remaining;
}

void ListEditPart::CmdRomoveSelectedFiles_Click() {
    if (inRenamedState() || IsBusy) {
        services().beep();
        return;
    }
    FileGrid* grid = MSFlexGrid1;
    const int top = std::min(grid->row(), grid->rowSel());
    const int bottom = std::max(grid->row(), grid->rowSel());
    if (top > FileCount || top < 1) {
        services().beep();
        return;
    }
    RemoveListRows(top, bottom);
    LFilesR->setCaption(QString::number(FileCount));

    // The selection in order: Row its top row, whole rows, ending at the last file at most.
    if (grid->rowSel() < grid->row() && grid->holdsFile(1)) {
        const int newTop = grid->rowSel();
        const int newBottom = grid->row();
        grid->setRow(newTop);
        grid->setRowSel(newBottom);
        grid->setColSel(grid->cols() - 1);
    }
    if (grid->rowSel() >= FileCount && FileCount >= grid->row()) grid->setRowSel(FileCount);
    fileList().MSFlexGrid1_Click();
}

void ListEditPart::MSFlexGrid1_DblClick() {
    if (IsBusy) {
        services().beep();
        return;
    }
    const int tab = SSTab1->currentIndex();
    const bool renamed = inRenamedState();
    if ((renamed && (tab == 7 || tab == 8 || tab == 9)) || tab == 10) {
        services().beep();
        if (tab == 10) fileList().MSFlexGrid1_Click();
        return;
    }
    if (FileCount > 0) {
        if (!renamed) {
            // Quick removal of the double-clicked row, without a question; a filler row stays.
            const int row = MSFlexGrid1->row();
            if (row <= FileCount && MSFlexGrid1->holdsFile(row)) RemoveListRows(row, row);
            LFilesR->setCaption(QString::number(FileCount));
        } else if (RenameMode != ModeAudio) {
            engine().CmdUndo_Click();
        }
        // The swap of the artist and title parts after an audio run comes with the list editing
        // of the audio tab.
    }
    fileList().MSFlexGrid1_Click();
}

void ListEditPart::connectControls() {
    connect(MSFlexGrid1, &FileGrid::dblClick, this, &ListEditPart::MSFlexGrid1_DblClick);
    connect(CmdRomoveSelectedFiles, &QPushButton::clicked, this, &ListEditPart::CmdRomoveSelectedFiles_Click);
}
