#pragma once
// List editing: removing rows (also row after row while the remove button is held), moving a block
// of rows or only its new names, the row double-click, the table of old and new names and the
// natural sort of the list with its dialog FSortR.

#include "app/partbase.h"
#include "listedit/rowonepreview.h"

#include <QTimer>

class FSortR;

enum class MoveDirection { Up, Down };

class ListEditPart final : public PartBase {
public:
    explicit ListEditPart(FRename& window);
    Q_DISABLE_COPY_MOVE(ListEditPart)

    void connectControls();

    // ---- Removing rows and the row double-click (rowremoval.cpp, doubleclick.cpp) ----------------
    void CmdRomoveSelectedFiles_Click();
    // Button: 1 left, 2 right, 4 middle. The left press arms the hold-to-repeat: after 1.5 s the top
    // row of the selection goes, then one row every 0.02 s, until the release. It refuses (quietly:
    // the release's click beeps) where the click refuses, and never writes a control to count.
    void CmdRomoveSelectedFiles_MouseDown(int Button);
    void CmdRomoveSelectedFiles_MouseUp(int Button);
    // One beat of the hold timer (the timer runs it; tests run it directly).
    void HoldTimerBeat();
    QTimer& holdTimer() { return HoldTimer; }
    void MSFlexGrid1_DblClick();
    // Takes file rows FirstRow..LastRow out of the list in one block (the files stay on disk),
    // keeps the grid at 16 rows or more and lowers FileCount; the count caption is the caller's.
    void RemoveListRows(int FirstRow, int LastRow);

    // ---- Moving rows (rowmoves.cpp) --------------------------------------------------------------
    // A block moves one row up or down; on tab 9 with ChNew ticked only its new names move.
    void CmdUp_Click();
    void CmdDown_Click();
    void CmdUp_MouseDown();
    void CmdDown_MouseDown();

    // ---- Old and new name table (nametable.cpp) --------------------------------------------------
    void CmdSnap_Click();

    // ---- Natural sort (sortcommand.cpp) ----------------------------------------------------------
    // Index (0 on tab 5, 1 on tab 9) is not read: the tab shown tells them apart.
    void CmdSort_Click(int Index);
    // The sort run behind the dialog's "排序" button: keys, order, write-back. It ends the dialog
    // (Accepted after a run, Rejected at Cancel of the first question, FSortRShowAgain when the user
    // abandoned at the token question).
    void SortListRun(FSortR& Dialog);

private:
    // The two halves of the reset of an emptied list: the buttons and the source type, then the
    // boxes and the panel.
    void ResetEmptiedListButtons();
    void ResetEmptiedListBoxes();
    // The row-1 preview rebuild of the current RenameMode (FileCount > 0).
    void RebuildRowOnePreview(RebuildVariant Variant);
    // The filter box after rows left the list: disabled on tabs 3 and 7 while the list is empty,
    // else enabled, except on tab 8.
    void UpdateFilterBoxAfterRemoval();
    // The closing updates of the double-click: filter box, move buttons, progress bar.
    void DblClickClosingUpdates();
    // The audio-name swap of the double-clicked row around its first "—".
    void SwapAudioNameParts(int Row);
    // The hold-to-repeat ends: the count caption follows, an emptied list is reset.
    void EndHoldRepeat();
    // Row is put at its top of the block, whole rows selected (a block selected upwards turns round).
    void OrderSelection();
    // The move buttons after a move, by the new selection.
    void SetMoveButtons();
    // The selected block (or, on tab 9 with ChNew ticked, its new names) moves one row up or down;
    // a move past the ends of the file rows, or of the names in the renamed state, beeps.
    void MoveSelection(MoveDirection Direction);

    QTimer HoldTimer;
    bool HoldPressed = false;   // the left button is held on the remove button
    bool HoldRepeating = false; // the 1.5 s have passed: the beats remove rows
    int HoldRow = 0;            // the row each beat removes
    int HoldRoundsLeft = 0;     // removals left of the bound taken when the repetition started
};

// The result code of FSortR after the user abandoned a sort at the token question: the dialog is
// shown again with its settings.
inline constexpr int FSortRShowAgain = 2;
