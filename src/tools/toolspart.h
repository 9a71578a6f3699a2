#pragma once
// The batch file tools: the tool boxes of the add, delete and extension tabs and the three tool
// runs the rename command hands over to (through ToolRuns, app/toolruns.h).

#include "app/partbase.h"
#include "app/toolruns.h"

struct FolderFiles;
class QCheckBox;

class ToolsPart final : public PartBase, public ToolRuns {
public:
    explicit ToolsPart(FRename& window) : PartBase(window) {}
    Q_DISABLE_COPY_MOVE(ToolsPart)

    void connectControls();

    // The tool options of the extension tab (taboptions.cpp).
    void ChPlaceTop_Click(int Index);
    // After the folder scan of the no-extension tool (ChPlaceTop(2)): with files found, the rename
    // button is enabled, the tool box is unticked and TNewExt is open for the new extension; with
    // none, TNewExt is disabled.
    void ExtensionlessScanDone() override;
    // Tool boxes of the add and delete tabs (toolboxes.cpp).
    void ChFold_Click(int Index);
    void ChDelAllFiles_Click();
    // The mark-by-size tool and its size box (sizemarking.cpp).
    void ChDelFold_Click();
    void TSize_KeyPress(int& KeyAscii);
    void TSize_Validate(bool& Cancel);
    // The three boxes of features this program does not have (unavailableoptions.cpp).
    void ChNumPhoto_Click();
    void ChOutTime_Click();
    void ChMult_Click();

    // Folder mode (foldermode.cpp). The subfolders of Folder, in memory, in the listing's order
    // (by name ignoring case); links to folders included.
    FolderFiles ListSubfolders(const QString& Folder);
    // A folder-mode box (ChFold(0) to ChFold(4)) is ticked: the grid holds subfolders, or is set
    // up for them, and none of its rows may be undone.
    bool FolderModeOn() const override;

    // The three tool runs; each ends the rename command on its own (restores the interface itself,
    // no FinishRenameRun).
    // Tab 6 with ChPlaceTop(4): copies every listed file into the output folder of Label2(2),
    // never overwriting (a taken name gets "_副本" and the run's next free number). Called after
    // the same-folder refusal, before the busy test (searchcopyrun.cpp).
    void SearchCopyRun() override;
    // Tab 6 with ChPlaceTop(2): gives every listed file without an extension the extension of
    // TNewExt, never replacing a file of the new name. Before the busy test (extensionlessrun.cpp).
    void ExtensionlessRun() override;
    // Tab 1 with ChDelAllFiles: deletes the listed files of the filter's type and removes their
    // rows. After the set-up (hourglass, window disabled, FileCount read), before the interface
    // lock (deletebytyperun.cpp).
    void DeleteByTypeRun() override;

private:
    // ChFold_Click for a ticked ChFold(0..3) after the shared steps: the question, the folder
    // grid, the input check, the listing, the renames and the closing (foldermode.cpp).
    void FolderModeRun(int Index);
    // The gather tool's output folder: asks until a folder is accepted (true, Label2(2) set) or
    // the choice is given up (false) (taboptions.cpp).
    bool ChooseGatherOutput();
    void ShowUnavailableNotice(QCheckBox* Box, const QString& Notice);
    void connectSizeBox();
    void connectUnavailableOptions();
};
