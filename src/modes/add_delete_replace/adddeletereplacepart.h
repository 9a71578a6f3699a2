#pragma once
// The add, delete and replace tabs: their set-ups, option and box handlers, the parameter boxes
// with their focus-leave checks and spinners, and the row preview of the grid's current row.

#include "app/partbase.h"

class AddDeleteReplacePart final : public PartBase {
public:
    explicit AddDeleteReplacePart(FRename& window) : PartBase(window) {}
    Q_DISABLE_COPY_MOVE(AddDeleteReplacePart)

    void connectControls();

    // The set-ups of the add, delete and replace tabs (tabsetup.cpp), run by SSTab1_Click between
    // its common resets and its common tail.
    void SetUpTab0();
    void SetUpTab1();
    void SetUpTab2();

    // The row preview of the current row (rowpreview.cpp).
    void MSFlexGrid1_SelChange();

    // ---- Option and box handlers (modehandlers.cpp) ----------------------------------------------
    void CombAdd_Click();
    void ChchAddEnd_Click();
    void ChchTDeleteAll_Click();
    void ChSpe_Click();
    void CombDel_Click();
    void ChULCase_Click(int Index);
    void ChckTReplaceAll_Click();
    void TAdd_Change();
    void TAdd_GotFocus();
    void TAddStartNo_Change();
    void TDelete_Change();
    void TDelete_GotFocus();
    void TDeleteStartNo_Change();
    void TDeleteEndNo_Change();
    void TReplace_Change();
    void TReplace_GotFocus();
    void TReplaceNew_Change();
    void TReplaceStartNo_Change();
    void TReplaceEndNo_Change();

    // ---- Parameter boxes (paramboxes.cpp) --------------------------------------------------------
    // The focus-leave checks of the three name boxes (wired to TextBox::validate): a forbidden
    // character or an empty text keeps the focus in the box, with the message the case needs.
    void TAdd_Validate(bool& Cancel);
    void TDelete_Validate(bool& Cancel);
    void TReplace_Validate(bool& Cancel);
    // Double-clicks and the focus select the whole text of the name boxes.
    void TAdd_DblClick();
    void TDelete_DblClick();
    void TReplace_DblClick();
    void TReplaceNew_GotFocus();
    void TReplaceNew_DblClick();
    // The spinners beside the position boxes: each copies its value into its box (which runs the
    // box's change handler) and beeps at a limit; the end spinners also handle "0" (no end).
    void UpDownTAdd_DownClick();
    void UpDownTAdd_UpClick();
    void UpDownTDelete_DownClick();
    void UpDownTDelete_UpClick();
    void UpDownTDelete2_DownClick();
    void UpDownTDelete2_UpClick();
    void UpDownTReplace_DownClick();
    void UpDownTReplace_UpClick();
    void UpDownTReplace2_DownClick();
    void UpDownTReplace2_UpClick();

private:
    friend class TestGridInteraction;

    void connectParamBoxHandlers();

    // MSFlexGrid1_SelChange is running; a nested call (through MSFlexGrid1_Click) returns at once.
    bool RowPreviewRunning = false;
};
