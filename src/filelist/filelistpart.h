#pragma once
// The file list: the working folder, the filter box and the list reset, reading the folder (plain,
// with subfolders, or by a tool's walk), refresh, the file-name dump, the grid's own mouse and
// keyboard handling, and adding, dropping and sampling files.

#include "app/partbase.h"

#include <QString>
#include <QStringList>
#include <Qt>

class FileListPart final : public PartBase {
public:
    explicit FileListPart(FRename& window) : PartBase(window) {}
    Q_DISABLE_COPY_MOVE(FileListPart)

    void connectControls();

    // ---- Counts and working folder (filecount.cpp, workingfolder.cpp) ---------------------------
    void LFiles_Change();
    void LFilesR_Change();
    void LDir_Change();
    // The renamed state while ChTxt is ticked: the list shows the text files just created.
    bool inTextFileState() const;

    // ---- Filter and list reset (listreset.cpp) ---------------------------------------------------
    // The list reset itself.
    void CmbFileFilter_Change();
    // Empties the grid to its header and fifteen blank rows (the list reset and the sample pick).
    void EmptyListToHeader();
    void CmbFileFilter_Click();
    void CmbFileFilter_GotFocus();
    void CmbFileFilter_LostFocus();
    // KeyCode as Qt names keys (letters: their upper-case codes); Shift: 1 Shift, 2 Ctrl, 4 Alt.
    void CmbFileFilter_KeyDown(int KeyCode, int Shift);
    // KeyAscii: the typed character's code, 8 for Backspace; the handler may replace it, 0 cancels.
    void CmbFileFilter_KeyPress(int& KeyAscii);
    void CmbFileFilter_Validate(bool& Cancel);
    void CmdDefault_Click();

    // ---- Choosing the folder (browse.cpp) --------------------------------------------------------
    void CmdBrowse_Click();
    // The folder dialog: the chosen folder with one trailing "/", a folder that does not exist
    // replaced by DataFolder, or "" when cancelled.
    QString ChooseFolderDialog(const QString& Prompt, const QString& StartFolder, bool NewStyle);

    // ---- The file-name dump (filedump.cpp) -------------------------------------------------------
    void ChFileNameDat_Click();
    // Step 2 of the plain read, after the hourglass (QApplication::setOverrideCursor) and IsBusy
    // are set: with ChFileNameDat ticked, writes "文件名列表.txt" and asks what to do next. True:
    // the read goes on (the box was unticked, or the answer was Cancel). False: the read ends here
    // (Yes, No, or the list could not be written); the hourglass is gone, IsBusy cleared and the
    // list untouched.
    bool DumpFileNames();

    // ---- Reading the folder, walks, refresh (readfolder.cpp, folderwalks.cpp, refresh.cpp) -------
    void CmdReadFiles_Click();
    void CmdRefresh_Click();
    // The three ways of the read besides its refusals: the walk of a tab-6 tool, the read that
    // includes subfolders, and the plain read of the working folder.
    void ReadByToolWalk();
    void ReadWithSubfolders();
    void ReadPlain();
    // The plain read's finishing steps: limits, buttons, the tab set-up, the closing message.
    // LongestPath is the length of the longest full path listed (0 when none).
    void FinishPlainRead(int LongestPath);
    // The subfolder read: the files of the filter's type in folder and all its subfolders, written
    // from row FileCount + 1 on; FileCount and the count caption follow.
    void WalkSubFolders(const QString& folder);
    // Its sister for the tab-6 tools.
    void ScanFolderFiles(const QString& folder);

    // ---- The grid's own mouse and keyboard handling (gridinteraction.cpp) ------------------------
    // The row buttons.
    void MSFlexGrid1_Click();
    void MSFlexGrid1_MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift);
    void MSFlexGrid1_KeyDown(int KeyCode, Qt::KeyboardModifiers Shift);
    void MSFlexGrid1_KeyUp(int KeyCode, Qt::KeyboardModifiers Shift);
    // The focus leaves the grid: the list buttons follow the count.
    void MSFlexGrid1_Validate();
    // The wheel turns into line or page keys exactly while the grid has the focus.
    void MSFlexGrid1_GotFocus();
    void MSFlexGrid1_LostFocus();
    // One wheel notch over the focused grid (+1 away from the user, -1 towards): the current row
    // moves by a line, or by a page while page mode (panel 6 of StatusBar1) is on.
    void GridWheelNotch(int Notches);
    // The pointer over the grid (X and Y in twips from its top-left corner; Button the held
    // buttons, 1 left, 2 right, 4 middle): the grid's hint on the hint line and its tooltip, by the
    // tab and the renamed state; a point outside the grid (a drag that left it) shows the default
    // hint. The grid does not keep the pointer: leaving it without a button held keeps the hint.
    void MSFlexGrid1_MouseMove(int Button, int Shift, double X, double Y);

    // ---- Adding, dropping, sampling files (addfiles.cpp, dropfiles.cpp, samplefile.cpp) ----------
    void CmdAddNewFiles_Click();
    // Paths: the local paths of the dropped items (files or folders), in the data's order.
    void MSFlexGrid1_OLEDragDrop(const QStringList& Paths);
    void CmdFileExt_Click();
    // The length limits of the name boxes and position spinners from LongestPath, the length of
    // the longest full path just taken into the list (TAdd, TNewFile and ten spinner maxima).
    // LongestPath 0 (nothing taken in) leaves TAdd and the spinners as they are; a negative limit
    // is never applied.
    void SetLengthLimits(int LongestPath);

private:
    friend class TestFRename;
    friend class TestListReset;
    friend class TestGridInteraction;

    void connectGridHandlers();
    // Row 1 selected across all columns and at the top of the view, whatever the view showed
    // before: a read, a list reset and a complete undo end so, and a shorter list must not leave
    // the view below its rows.
    void ShowFirstRow();

    // The list reset already emptied the list in this filter edit.
    bool FilterResetDone = false;
    // The tab current when the subfolder read started.
    int WalkTab = 0;
    // MSFlexGrid1_Click is running: a nested call (through MSFlexGrid1_SelChange) returns at once.
    bool GridClickRunning = false;
    // MSFlexGrid1_MouseUp already ran MSFlexGrid1_Click for the release now being handled; the
    // grid's Click of the same release then does not run it a second time.
    bool GridClickDoneInRelease = false;
};
