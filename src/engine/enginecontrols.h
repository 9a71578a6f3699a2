#pragma once
// The controls of the rename engine: the undo button above the tab strip and the column beside the
// tab strip.
//
// The controls that must stay usable while the tab strip is disabled (the rename buttons, ChSame,
// UndoAll, TMod with Label6(1), ProgressBar1, ChPlaceTop(0) and (1)) sit in that column, not on the
// tab strip's pages. CmdReName and CmdRename2 share one spot; only one of them is shown.

#include "platform/guestcontrols.h"

#include <array>

class CaptionLabel;
class QCheckBox;
class QHBoxLayout;
class QProgressBar;
class QPushButton;
class QWidget;
class TextBox;

struct EngineControls {
    // Above the tab strip: CmdUndo.
    void buildUndoButton(QWidget* form);
    // The column beside the tab strip, added to middle, the row that holds the strip; it holds the
    // tools' ChPlaceTop(0) and (1) (made by toolBoxes) and the word modes' CmdRename2 (made by
    // rename2Button) too, each made on form at its turn.
    void buildSideColumn(QWidget* form, QHBoxLayout* middle, const BuildKit::GuestControls& toolBoxes,
                         const BuildKit::GuestControls& rename2Button);

    QPushButton* CmdUndo = nullptr;

    // Beside the tab strip, usable while it is disabled.
    QPushButton* CmdReName = nullptr;
    QCheckBox* ChSame = nullptr;
    QCheckBox* UndoAll = nullptr;
    TextBox* TMod = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    std::array<CaptionLabel*, 2> Label6{}; // 1 beside TMod
};
