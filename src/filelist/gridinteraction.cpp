// Grid interaction: the row buttons follow the selection; the grid's own mouse, keyboard, focus
// and wheel handling; its hover hint and tooltip; the wiring of the grid and of the list commands
// that add and remove rows.

#include "filelist/filelistpart.h"
#include "listedit/listeditpart.h"
#include "modes/add_delete_replace/adddeletereplacepart.h"
#include "modes/swap_ext_audio/swapextaudiopart.h"

#include "filelist/fileentry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The ordered-series mode: only there do the move buttons follow the selection.
bool orderedSeriesMode(const FileListPart& w) {
    const int tab = w.SSTab1->currentIndex();
    return (tab == 5 && ticked(w.ChckNewFileName)) || tab == 10;
}

// The move-button table: the first matching line sets both buttons; a selection that matches no
// line leaves them as they are. atLeastLast: the lines that test RowSel = N test RowSel >= N.
void setMoveButtonsFromSelection(FileListPart& w, bool atLeastLast) {
    const int n = w.FileCount;
    const int row = w.MSFlexGrid1->row();
    const int rowSel = w.MSFlexGrid1->rowSel();
    const bool selAtLast = atLeastLast ? rowSel >= n : rowSel == n;
    const auto set = [&w](bool up, bool down) {
        w.CmdUp->setEnabled(up);
        w.CmdDown->setEnabled(down);
    };
    if (row > n)
        set(false, false);
    else if (row == n)
        set(true, false);
    else if (selAtLast && row > 1)
        set(true, false);
    else if (rowSel < n && row > 1)
        set(true, true);
    else if (selAtLast && row == 1)
        set(false, false);
    else if (rowSel < n && row == 1)
        set(false, true);
}

} // namespace

// Recomputes the enabled state of the row buttons from the selection. Also the shared routine
// that the tab set-up, the row preview, row removal and the double-click call. The row preview
// calls it back on some tabs and it calls the row preview on tabs 3 and 8: a nested call returns
// at once, so one action runs it once.
void FileListPart::MSFlexGrid1_Click() {
    if (GridClickRunning) return;
    if (IsBusy) {
        services().beep();
        return;
    }
    const int tab = SSTab1->currentIndex();
    if (tab == 10) {
        CmdUp->setEnabled(false);
        CmdDown->setEnabled(false);
        return;
    }
    const bool renamed = inRenamedState();
    if (tab == 3 && renamed) return;

    GridClickRunning = true;
    const bool ordered = orderedSeriesMode(*this);
    const int row = MSFlexGrid1->row();
    const int rowSel = MSFlexGrid1->rowSel();
    if (MSFlexGrid1->holdsFile(1) && ordered) setMoveButtonsFromSelection(*this, false);
    if (ordered && FileCount > 0) {
        if (rowSel == FileCount) CmdDown->setEnabled(false);
        if (row == 1) CmdUp->setEnabled(false);
    }
    if (renamed) {
        if (row > RunBound)
            CmdUndo->setEnabled(false);
        else if (rowSel <= RunBound)
            CmdUndo->setEnabled(true);
    }
    if (ordered && renamed) {
        CmdUp->setEnabled(false);
        CmdDown->setEnabled(false);
    }
    if (tab == 8 || tab == 3) addDeleteReplace().MSFlexGrid1_SelChange();
    GridClickRunning = false;
}

void FileListPart::MSFlexGrid1_MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers /*Shift*/) {
    if (Button == Qt::RightButton && !IsBusy) {
        const int answer =
            services().msgBox(QStringLiteral("的确要清空列表？"),
                              vb::YesNo | vb::Exclamation | vb::DefaultButton2, QStringLiteral("消息"));
        if (answer == vb::Yes) CmbFileFilter_Change();
        return;
    }

    FileGrid* grid = MSFlexGrid1;
    const bool filled = grid->holdsFile(1);
    // A block selected upwards is turned round, so that Row is its top row; it spans every column.
    if (filled && grid->rowSel() < grid->row()) {
        const int top = grid->rowSel();
        const int bottom = grid->row();
        grid->setRow(top);
        grid->setRowSel(bottom);
        grid->setColSel(grid->cols() - 1);
    }
    // A block dragged into the filler rows ends at the last file.
    if (grid->rowSel() >= FileCount && grid->row() <= FileCount) grid->setRowSel(FileCount);

    const bool ordered = orderedSeriesMode(*this);
    if (filled && ordered) {
        CmdUp->setEnabled(true);
        CmdDown->setEnabled(true);
        if (grid->row() == 1) CmdUp->setEnabled(false);
        if (grid->rowSel() == FileCount) CmdDown->setEnabled(false);
    }
    if (ordered && inRenamedState()) {
        CmdUp->setEnabled(false);
        CmdDown->setEnabled(false);
    }
    if (ordered && !inRenamedState()) {
        setMoveButtonsFromSelection(*this, true);
        MSFlexGrid1_Click();
        GridClickDoneInRelease = true;
    }
}

void FileListPart::MSFlexGrid1_KeyDown(int KeyCode, Qt::KeyboardModifiers Shift) {
    // Ctrl+A alone (the keypad flag aside) selects every file.
    if (KeyCode != Qt::Key_A || (Shift & ~Qt::KeypadModifier) != Qt::ControlModifier) return;
    if (SSTab1->currentIndex() == 8) {
        services().beep();
        return;
    }
    if (FileCount <= 0) return; // nothing to select: the header row is never part of a selection
    MSFlexGrid1->setRow(1);
    MSFlexGrid1->setRowSel(std::min(FileCount, MSFlexGrid1->rows() - 1));
    MSFlexGrid1->setColSel(MSFlexGrid1->cols() - 1);
    CmdUp->setEnabled(false);
    CmdDown->setEnabled(false);
}

void FileListPart::MSFlexGrid1_KeyUp(int KeyCode, Qt::KeyboardModifiers /*Shift*/) {
    if (KeyCode == Qt::Key_Delete && !inRenamedState()) listEdit().CmdRomoveSelectedFiles_Click();
}

void FileListPart::MSFlexGrid1_Validate() {
    if (FileCount > 0) {
        CmdRomoveSelectedFiles->setEnabled(true);
    } else {
        CmdRomoveSelectedFiles->setEnabled(false);
        CmdReName->setEnabled(false);
        if (!enabledFlag(CmdUndo)) CmdRefresh->setEnabled(false);
    }
    if (!MSFlexGrid1->holdsFile(1)) setPreviewText(PreviewPlaceholder);
    if (SSTab1->currentIndex() == 3) swapExtAudio().ChchMP3_Click();
}

void FileListPart::MSFlexGrid1_GotFocus() {
    MSFlexGrid1->setHandleWheel(true);
}

void FileListPart::MSFlexGrid1_LostFocus() {
    MSFlexGrid1->setHandleWheel(false);
}

void FileListPart::GridWheelNotch(int Notches) {
    const bool pageMode = StatusBar1->panelEnabled(6);
    if (Notches > 0)
        MSFlexGrid1->postKey(pageMode ? Qt::Key_PageUp : Qt::Key_Up);
    else if (Notches < 0)
        MSFlexGrid1->postKey(pageMode ? Qt::Key_PageDown : Qt::Key_Down);
}

void FileListPart::MSFlexGrid1_MouseMove(int /*Button*/, int /*Shift*/, double X, double Y) {
    if (SSTab1->currentIndex() == 3 && inRenamedState()) {
        ShowHint(QStringLiteral("双击当前行可将歌手歌名位置对调。 "));
        MSFlexGrid1->setToolTip(
            QStringLiteral("双击当前行可将歌手歌名位置对调；在允许下右键清空列表。支持文件拖放。"));
    } else {
        ShowHint(QStringLiteral("Ctrl+A全选；双击可删除当前行；更名后未刷新列表前双击当前行则更正MP3的歌手/"
                                "歌名信息错位或撤销更名。 "));
        MSFlexGrid1->setToolTip(
            enabledFlag(CmdUndo)
                ? QStringLiteral("在允许下双击可撤销当前行的更名；在允许下右键清空列表。支持文件拖放。")
                : QStringLiteral("在允许下双击可删除当前行；在允许下右键清空列表。支持文件拖放。"));
    }
    // Only a drag that left the grid (the grid holds the pointer while a button is down) reports a
    // point outside it.
    if (X < 0 || X > pxToTwips(MSFlexGrid1->width()) || Y < 0 || Y > pxToTwips(MSFlexGrid1->height()))
        ShowHint(DefaultHint);
}

void FileListPart::connectGridHandlers() {
    FileGrid* grid = MSFlexGrid1;
    // One release of the left button gives MouseUp, then Click.
    connect(grid, &FileGrid::mouseUp, this, [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
        GridClickDoneInRelease = false;
        MSFlexGrid1_MouseUp(button, modifiers);
    });
    connect(grid, &FileGrid::click, this, [this] {
        const bool done = GridClickDoneInRelease;
        GridClickDoneInRelease = false;
        if (!done) MSFlexGrid1_Click();
    });
    connect(grid, &FileGrid::keyDown, this,
            [this](int key, Qt::KeyboardModifiers modifiers) { MSFlexGrid1_KeyDown(key, modifiers); });
    connect(grid, &FileGrid::keyUp, this,
            [this](int key, Qt::KeyboardModifiers modifiers) { MSFlexGrid1_KeyUp(key, modifiers); });
    connect(grid, &FileGrid::gotFocus, this, &FileListPart::MSFlexGrid1_GotFocus);
    connect(grid, &FileGrid::lostFocus, this, [this] {
        MSFlexGrid1_Validate();
        MSFlexGrid1_LostFocus();
    });
    connect(grid, &FileGrid::wheelNotch, this, &FileListPart::GridWheelNotch);
    connect(grid, &FileGrid::oleDragDrop, this, &FileListPart::MSFlexGrid1_OLEDragDrop);

    connect(CmdAddNewFiles, &QPushButton::clicked, this, &FileListPart::CmdAddNewFiles_Click);
    connect(CmdFileExt, &QPushButton::clicked, this, &FileListPart::CmdFileExt_Click);
}
