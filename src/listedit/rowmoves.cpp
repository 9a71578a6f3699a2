// Moving a block of rows one row up or down, so that the user sets the order in which a run numbers
// the files or matches names from a source to them. On the source-match tab with ChNew ticked only
// the new names (ColCurName) move past the files, which stay in place.
//
// In the whole-row mode the neighbour row is carried to the block's other side with its names,
// extensions and folder only (and the file its rename displaced): its reason, its audio mark and
// its colours stay behind.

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
    carried.displaced = neighbour.displaced;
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
    MoveSelection(MoveDirection::Up);
}

void ListEditPart::CmdDown_Click() {
    MoveSelection(MoveDirection::Down);
}

void ListEditPart::MoveSelection(MoveDirection Direction) {
    if (IsBusy) {
        services().beep();
        return;
    }
    OrderSelection();
    const bool up = Direction == MoveDirection::Up;
    FileGrid* grid = MSFlexGrid1;
    FileListModel& list = grid->list();
    const int row = grid->row();
    int rowSel = grid->rowSel();
    if (up) {
        rowSel = std::min(rowSel, FileCount);
    } else if (rowSel + 1 >= grid->rows()) {
        CmdDown->setEnabled(false);
        return;
    }
    const int span = rowSel - row;
    const bool namesOnly = SSTab1->currentIndex() == 9 && ticked(ChNew);
    // The ends refuse; in the renamed state the names must keep naming the renamed files.
    const bool atEnd = up ? (row <= 1 || row > FileCount) : (rowSel >= FileCount || row < 1);
    if (atEnd || (namesOnly && inRenamedState())) {
        services().beep();
        return;
    }
    // The neighbour row on the block's leading side goes to its other side; every row between
    // moves one step in the direction of the move.
    const int step = up ? -1 : 1;
    const int neighbour = up ? row - 1 : rowSel + 1;
    const int landing = up ? rowSel : row;
    if (namesOnly) {
        const QString kept = grid->textMatrix(neighbour, ColCurName);
        for (int i = neighbour; i != landing; i -= step)
            grid->setTextMatrix(i, ColCurName, grid->textMatrix(i - step, ColCurName));
        grid->setTextMatrix(landing, ColCurName, kept);
    } else {
        const FileEntry carried = carriedRow(list.entry(neighbour));
        for (int i = neighbour; i != landing; i -= step)
            list.setEntry(i, list.entry(i - step));
        list.setEntry(landing, carried);
    }
    grid->setRow(row + step);
    grid->setRowSel(row + step + span);
    grid->setColSel(grid->cols() - 1);
    SetMoveButtons();
    // The grid scrolls by pages of 15 rows when the block reaches its top or crosses a page.
    const int newRow = grid->row();
    if (up) {
        if (newRow == grid->topRow()) grid->setTopRow(std::max(grid->topRow() - 15, 1));
    } else if ((newRow - 1) % 15 == 0 && newRow > 1) {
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
