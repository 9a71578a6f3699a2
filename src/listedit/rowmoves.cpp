// Moving a block of rows one row up or down, so that the user sets the order in which a run numbers
// the files or matches names from a source to them. On the source-match tab with ChNew ticked only
// the new names (ColCurName) move past the files, which stay in place.
//
// In the whole-row mode the neighbour row is carried to the block's other side with its names,
// extensions and folder only: its reason, its audio mark and its colours stay behind.

#include "listedit/listeditpart.h"

#include "filelist/fileentry.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The neighbour row as it lands on the other side of the block.
FileEntry carriedRow(const FileEntry& neighbour) {
    FileEntry carried;
    for (int col : {ColOrgName, ColOrgExt, ColCurName, ColCurExt, ColPath})
        carried[col] = neighbour[col];
    carried.diskName = neighbour.diskName;
    return carried;
}

} // namespace

void ListEditPart::SetMoveButtons() {
    const int row = MSFlexGrid1->row();
    const int rowSel = MSFlexGrid1->rowSel();
    if (rowSel > FileCount) return; // a selection below the last file matches no line
    CmdDown->setEnabled(rowSel < FileCount);
    CmdUp->setEnabled(row > 1);
}

void ListEditPart::CmdUp_Click() {
    if (IsBusy) {
        services().beep();
        return;
    }
    OrderSelection();
    FileGrid* grid = MSFlexGrid1;
    FileListModel& list = grid->list();
    const int row = grid->row();
    const int rowSel = std::min(grid->rowSel(), FileCount);
    const int span = rowSel - row;
    const bool namesOnly = SSTab1->currentIndex() == 9 && ticked(ChNew);
    // The ends refuse; in the renamed state the names must keep naming the renamed files.
    if (row <= 1 || row > FileCount || (namesOnly && inRenamedState())) {
        services().beep();
        return;
    }
    if (namesOnly) {
        const QString kept = grid->textMatrix(row - 1, ColCurName);
        for (int i = row - 1; i < rowSel; ++i)
            grid->setTextMatrix(i, ColCurName, grid->textMatrix(i + 1, ColCurName));
        grid->setTextMatrix(rowSel, ColCurName, kept);
    } else {
        const FileEntry carried = carriedRow(list.entry(row - 1));
        for (int i = row - 1; i < rowSel; ++i)
            list.setEntry(i, list.entry(i + 1));
        list.setEntry(rowSel, carried);
    }
    grid->setRow(row - 1);
    grid->setRowSel(row - 1 + span);
    grid->setColSel(grid->cols() - 1);
    SetMoveButtons();
    if (grid->row() == grid->topRow()) grid->setTopRow(std::max(grid->topRow() - 15, 1));
}

void ListEditPart::CmdDown_Click() {
    if (IsBusy) {
        services().beep();
        return;
    }
    OrderSelection();
    FileGrid* grid = MSFlexGrid1;
    FileListModel& list = grid->list();
    const int row = grid->row();
    const int rowSel = grid->rowSel();
    const int span = rowSel - row;
    if (rowSel + 1 >= grid->rows()) {
        CmdDown->setEnabled(false);
        return;
    }
    const bool namesOnly = SSTab1->currentIndex() == 9 && ticked(ChNew);
    if (rowSel >= FileCount || row < 1 || (namesOnly && inRenamedState())) {
        services().beep();
        return;
    }
    if (namesOnly) {
        const QString kept = grid->textMatrix(rowSel + 1, ColCurName);
        for (int i = rowSel + 1; i > row; --i)
            grid->setTextMatrix(i, ColCurName, grid->textMatrix(i - 1, ColCurName));
        grid->setTextMatrix(row, ColCurName, kept);
    } else {
        const FileEntry carried = carriedRow(list.entry(rowSel + 1));
        for (int i = rowSel + 1; i > row; --i)
            list.setEntry(i, list.entry(i - 1));
        list.setEntry(row, carried);
    }
    grid->setRow(row + 1);
    grid->setRowSel(row + 1 + span);
    grid->setColSel(grid->cols() - 1);
    SetMoveButtons();
    const int newRow = grid->row();
    if ((newRow - 1) % 15 == 0 && newRow > 1) {
        if (FileCount - newRow > 15)
            grid->setTopRow(newRow);
        else
            grid->setTopRow(grid->topRow() + (FileCount - newRow) + 1);
    }
}

void ListEditPart::CmdUp_MouseDown() {
    if (IsBusy) services().beep();
}

void ListEditPart::CmdDown_MouseDown() {
    if (IsBusy) services().beep();
}
