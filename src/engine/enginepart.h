#pragma once
// The rename engine: the rename command and its runs (one per mode), the per-row step with the
// name-conflict policy, the undo of a run and the manual correction box.

#include "app/partbase.h"
#include "engine/renamedecision.h"
#include "modes/add_delete_replace/addrule.h"
#include "modes/add_delete_replace/deleterule.h"
#include "modes/add_delete_replace/replacerule.h"
#include "modes/swap_ext_audio/swaprule.h"

#include <QString>
#include <optional>

class EnginePart final : public PartBase {
public:
    explicit EnginePart(FRename& window) : PartBase(window) {}
    Q_DISABLE_COPY_MOVE(EnginePart)

    void connectControls();

    // ---- The rename command (renamecommand.cpp, conflictpolicy.cpp) ------------------------------
    void CmdReName_Click();
    void ChSame_Click();
    // The closing step of a run: the summary or the refresh question, the renamed state, the
    // counters; ends with RestoreAfterRun.
    void FinishRenameRun();
    // The last stage of a run: pointer, IsBusy cleared, tooltips, window enabled again.
    void RestoreAfterRun();

    // ---- The per-row step (renamestep.cpp) -------------------------------------------------------
    // Which rename errors of RenameRowOnDisk go to the name-conflict policy of ChSame.
    using ConflictTrigger = ::ConflictTrigger;
    // Renames the file of grid row Row from its original pair (ColOrgName, ColOrgExt) to NewName
    // plus NewExt (the extension with its dot, ".jpg", or "" for none) in the row's folder through
    // renameUnderConflictPolicy (engine/renamedecision.h): the new name is checked whole (a
    // separator in it is refused) and a rename onto the file's own name succeeds without touching
    // the disk. A rename error is settled by ChSame when Trigger covers the error:
    // overwrite (Tag "f", an atomic replace of a different regular file) or the "_同名" suffix with
    // SameNameCounter. The row records the file an overwrite displaced (FileEntry::displaced), for
    // the undo. Success: ColCurName := the name the file now has (NewName, or the suffixed name),
    // SuccessCount + 1, and that name is returned. Failure: the row is marked ("失败(同名)", or
    // "失败" when the policy's second attempt failed) and no result is returned.
    std::optional<QString> RenameRowOnDisk(int Row, const QString& NewName, const QString& NewExt,
                                           ConflictTrigger Trigger);
    // Marks grid row Row failed: every cell red, Reason in ColInfo; the row becomes the selection.
    void MarkRowFailed(int Row, const QString& Reason);
    // The question before the delete, replace and extension runs while the overwrite policy is on.
    // False: the command ends at once (Abort; the interface is already restored). True: the run
    // goes on (ChSame unticked after Retry, else disabled for the run: the run enables it again).
    bool ConfirmOverwriteRun();
    // The path-length question for a new path of Length characters: true renames the row (no
    // question, or No), false skips it (Yes). FirstLine is the run's first line of the message.
    bool PathLengthGuard(int Row, int Length, const QString& FirstLine);
    // End of each row Row of a run over 1..ProcCount: progress bar, row selected, a scroll every 15
    // rows, shown at the first row, the last one and whenever the window paints (at most every
    // 50 ms, and nothing else happens then).
    void AdvanceRunProgress(int Row);

    // ---- Rule settings read from the controls (rulesettings.cpp) ---------------------------------
    // The tab parameters as the new-name rules see them, read from the controls at every call.
    // The swap settings carry the token's search start (LExStartNo), for the previews and the run.
    AddSettings AddSettingsFromControls() const;
    // What the add rule reaches outside for: the program-wide random generator (services().rnd())
    // and the file system's last-write times.
    AddSources AddSourcesForRules();
    DeleteSettings DeleteSettingsFromControls() const;
    ReplaceSettings ReplaceSettingsFromControls() const;
    SwapSettings SwapSettingsFromControls() const;

    // ---- The runs, one per mode (run_*.cpp) ------------------------------------------------------
    // Each walks rows 1 to ProcCount and renames through RenameRowOnDisk. The result says whether
    // the command goes on with FinishRenameRun: false only when the user aborted at the overwrite
    // question, which has already restored the interface.
    bool AddRun();         // tab 0, with the checksum-name and folder-prefix tools
    bool DeleteRun();      // tab 1
    bool ReplaceRun();     // tab 2
    bool SwapRun();        // tab 4
    bool ExtensionRun();   // tab 6
    bool SourceMatchRun(); // tab 9
    // Tab 3: asks its style question, renames, asks its own closing question and leaves through
    // RestoreAfterRun; the command ends with it.
    void AudioRun();
    // The row steps of the add tab's tools: the checksum name (ChFold(6)) and the folder-name
    // prefix (ChPlaceTop(3)); FolderNameOnly is the answer to the prefix question.
    void ChecksumNameRowStep(int Row);
    void FolderPrefixRowStep(int Row, bool FolderNameOnly);

    // ---- Undo (undo.cpp) -------------------------------------------------------------------------
    void CmdUndo_Click();
    void UndoAll_Click();
    // Undo of the selected rows and of the whole run. Both walk their rows through UndoRow; a row
    // whose file could not be renamed back keeps its current pair.
    void UndoAllRows();
    void UndoSelectedRows();
    // Renames row Row's file from its current pair back to its original pair, never replacing a
    // file. True: the file has its original name again and the current pair is the original pair.
    // False: the row keeps its current pair (it still names the file) and is marked red with the
    // reason ("撤销失败(同名)" when the original name is taken, else "撤销失败").
    bool UndoRow(int Row);
    // The closing of a complete undo and the closing steps every undo ends with.
    void CompleteUndoClosing(bool AfterUndoAll);
    void UndoClosingSteps();

    // ---- Manual correction box TMod (manualcorrection.cpp) ---------------------------------------
    void TMod_DblClick();
    void TMod_GotFocus();
    void TMod_KeyUp(int KeyCode, int Shift);
    void TMod_Validate(bool& Cancel);

private:
    friend class TestRenameStep;
    friend class TestRuns;

    void connectUndoHandlers();
    // TMod: its key filter, the refused paste and its handlers.
    void connectManualCorrectionHandlers();
    // The closing read of a run that refreshes and of a complete undo: the working folder is read
    // again from the top (the read refuses in the renamed state, which the caller has left), and
    // the renamed state stays off.
    void ReReadListedFolder();

    // The number after "_同名" of the smart policy's next suffixed rename; 1 at every run's start.
    int SameNameCounter = 1;
    // Set by ConfirmOverwriteRun's Abort: the rename command ends without its closing step.
    bool RunAborted = false;
    // The row AdvanceRunProgress scrolls to at its next paint; 0 when there is none.
    int PendingTopRow = 0;
};
