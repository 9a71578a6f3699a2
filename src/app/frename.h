#pragma once
// The main window. It holds the whole user interface (the controls of FRenameUi), the state the
// handlers share, and every handler of every subsystem. A handler is declared here and defined in
// its subsystem's folder, one .cpp per topic; connectHandlers() wires the controls' signals to the
// handlers in one place, so that writing a control's value in code runs its handler at once,
// nested in the writer, and only when the value changes.

#include "app/frenameui.h"
#include "engine/renamedecision.h"
#include "platform/services.h"
// The new-name rules whose settings the engine reads from the controls.
#include "modes/add_delete_replace/addrule.h"
#include "modes/add_delete_replace/deleterule.h"
#include "modes/add_delete_replace/replacerule.h"
#include "modes/swap_ext_audio/swaprule.h"

#include <QString>
#include <QWidget>
#include <optional>

// The values of RenameMode.
enum RenameModeValue : int {
    ModeExtract = -1,
    ModeAdd = 1,
    ModeDelete = 2,
    ModeReplace = 3,
    ModeExtension = 4,
    ModeNumber = 5,
    ModeAudio = 6,
    ModeSwap = 7,
    ModeStart = 8,
    ModeSource = 11,
};

class FRename : public QWidget, public FRenameUi {
    Q_OBJECT
public:
    // Builds the controls and runs Form_Initialize. Form_Load runs when the window is first shown.
    explicit FRename(Services& services, QWidget* parent = nullptr);
    // Stops the controls' signals and event filters before the controls are torn down.
    ~FRename() override;

    Services& services() const { return m_services; }

    // ---- State shared by the handlers -------------------------------------------------------
    bool IsBusy = false;          // a batch runs (the folder tool leaves it set until a refresh)
    int RenameMode = 0;           // RenameModeValue of the current rename mode
    int FileCount = 0;            // files in the list; the caption of LFilesR is its authority
    int ProcCount = 0;            // rows the current batch walks
    int SuccessCount = 0;         // rows renamed by the last run and not yet undone
    int LastRunTotal = 0;         // rows renamed by the last run
    int RunBound = 0;             // rows 1..RunBound belong to the last run
    int WalkMode = 0;             // mode of the folder walks, 1 before every walk
    bool IsLoading = false;       // only while Form_Load runs
    bool TabSyncCall = false;     // a list handler runs the tab set-up itself
    bool ReReading = false;       // the folder read re-reads the folder
    bool Refreshing = false;      // refresh, rename or undo calls the folder read
    bool FilterResetDone = false; // the list reset already emptied the list in this filter edit
    QString WordInstalled;        // "Yes" when a Word key was found at start-up
    QString OfficeVer;            // the Office label, or "1" when Word was never found

    // ---- Window lifecycle (src/app/frename.cpp) -------------------------------------------------
    void Form_Initialize();
    void Form_Load();
    void Form_Unload(bool& Cancel);

    // ---- Status bars and the hint line (src/app/statusbars.cpp) -------------------------------
    // Shows text on the hint line: panel 1 of StatusBar2, copied into StatusBar2Text.
    void ShowHint(const QString& text);
    // X and Y in twips from the bar's top-left corner; Button is the set of held buttons
    // (1 left, 2 right, 4 middle).
    void StatusBar1_MouseMove(int Button, int Shift, double X, double Y);
    void StatusBar1_PanelClick(int Panel);
    void StatusBar1_PanelDblClick(int Panel);
    void StatusBar2_MouseMove(int Button, int Shift, double X, double Y);
    void StatusBar2Text_Click();
    void StatusBar2Text_MouseDown(int Button, int Shift, double X, double Y);
    void StatusBar2Text_MouseMove(int Button, int Shift, double X, double Y);

    // ---- Tab switching (src/app/tabswitch.cpp) ------------------------------------------------
    void SSTab1_Click(int PreviousTab);

    // ---- File list (src/filelist) --------------------------------------------------------------
    void LFiles_Change();
    void LFilesR_Change();
    void CmbFileFilter_Change();
    void LDir_Change();
    void ScanFolderFiles(const QString& folder);

    // ---- Row preview (src/modes/add_delete_replace) ---------------------------------------------
    void MSFlexGrid1_SelChange();

    // ---- Rename engine (src/engine) ------------------------------------------------------------
    void ChSame_Click();

    // ---- Number-series tab (src/modes/number_series) --------------------------------------------
    void ChNum_Click();
    void ChckBegin_Click();
    void ChckDown_Click();
    void ChckNewFileName_Click();
    void ChTxt_Click();
    void LStep_Change();
    void TNewFile_Change();
    void TNoBits_Change();
    void TSeries_Change();

    // ---- Extension tab (src/modes/swap_ext_audio) -----------------------------------------------
    void TNewExt_Change();

    // ---- Batch file tools (src/tools) ---------------------------------------------------------
    void ChPlaceTop_Click(int Index);

    // ---- Filter, list reset, working folder, dump (src/filelist: listreset.cpp, workingfolder.cpp,
    //      filedump.cpp) --------------------------------------------------------------------------
    // @section filter-folder
    // Empties the grid to its header and fifteen blank rows (the list reset and the sample pick).
    void EmptyListToHeader();
    void CmdBrowse_Click();
    // The filter box (src/filelist/listreset.cpp). The list reset itself is CmbFileFilter_Change.
    void CmbFileFilter_Click();
    void CmbFileFilter_GotFocus();
    void CmbFileFilter_LostFocus();
    // KeyCode as Qt names keys (letters: their upper-case codes); Shift: 1 Shift, 2 Ctrl, 4 Alt.
    void CmbFileFilter_KeyDown(int KeyCode, int Shift);
    // KeyAscii: the typed character's code, 8 for Backspace; the handler may replace it, 0 cancels.
    void CmbFileFilter_KeyPress(int& KeyAscii);
    void CmbFileFilter_Validate(bool& Cancel);
    void CmdDefault_Click();
    // The folder dialog: the chosen folder with one trailing "/", a folder that does not exist
    // replaced by DataFolder, or "" when cancelled (src/filelist/browse.cpp).
    QString ChooseFolderDialog(const QString& Prompt, const QString& StartFolder, bool NewStyle);
    // The renamed state while ChTxt is ticked: the list shows the text files just created.
    bool inTextFileState() const;
    // The file-name dump (src/filelist/filedump.cpp).
    void ChFileNameDat_Click();
    // Step 2 of the plain read, after the hourglass (QApplication::setOverrideCursor) and IsBusy
    // are set: with ChFileNameDat ticked, writes "文件名列表.txt" and asks what to do next. True:
    // the read goes on (the box was unticked, or the answer was Cancel). False: the read ends here
    // (Yes, No, or the list could not be written); the hourglass is gone, IsBusy cleared and the
    // list untouched.
    bool DumpFileNames();

    // ---- Reading the folder, walks, refresh (src/filelist: readfolder.cpp, folderwalks.cpp,
    //      refresh.cpp) ----------------------------------------------------------------------------
    // @section read-refresh
    void CmdReadFiles_Click();
    void CmdRefresh_Click();
    // The three ways of the read besides its refusals (src/filelist/readfolder.cpp): the walk of
    // a tab-6 tool, the read that includes subfolders, and the plain read of the working folder.
    void ReadByToolWalk();
    void ReadWithSubfolders();
    void ReadPlain();
    // The plain read's finishing steps: limits, buttons, the tab set-up, the closing message.
    // LongestPath is the length of the longest full path listed (0 when none).
    void FinishPlainRead(int LongestPath);
    // The subfolder read (src/filelist/folderwalks.cpp): the files of the filter's type in folder
    // and all its subfolders, written from row FileCount + 1 on; FileCount and the count caption
    // follow. ScanFolderFiles (declared with the file list above) is its sister for the tab-6 tools.
    void WalkSubFolders(const QString& folder);
    int WalkTab = 0; // the tab current when the subfolder read started

    // ---- Tab switching and tab set-ups (src/app: tabswitch.cpp, tabsetup*.cpp) ------------------
    // @section tabs
    // The set-up of each tab, run by SSTab1_Click between its common resets and its common tail:
    // the tab's own controls back to their defaults, pre-filled from the first listed file, and a
    // sample of that file's new name in the preview panel.
    void SetUpTab0();  // add            (src/app/tabsetup_adr.cpp)
    void SetUpTab1();  // delete
    void SetUpTab2();  // replace
    void SetUpTab3();  // audio          (src/app/tabsetup_audio_swap_number_ext.cpp)
    void SetUpTab4();  // swap
    void SetUpTab5();  // number series
    void SetUpTab6();  // extension
    void SetUpTab7();  // Word wildcard  (src/app/tabsetup_word_style_source_extract.cpp)
    void SetUpTab8();  // style and regex
    void SetUpTab9();  // name source
    void SetUpTab10(); // extract

    // Audio tab (src/modes/swap_ext_audio/audiotab.cpp).
    void ChchMP3_Click();
    void ChchMP3Default_Click();

    // Swap tab: the token search, the position ranges and their samples of the first listed file
    // (src/modes/swap_ext_audio/swaptab.cpp).
    void OptExchangeToken_Click();
    void TExToken_Change();
    void ChckTokenReserved_Click();
    void LExStartNo_Change();
    void TEx1StartNo_Change();
    void TEx1EndNo_Change();
    void TEx2StartNo_Change();
    void TEx2EndNo_Change();
    // The position-swap sample of the first listed file, as the four position boxes stand.
    void SwapRangesSample();

    // Word wildcard tab: the expression boxes and the script options
    // (src/modes/word_style_regex_pinyin/wildcardtab.cpp).
    bool WildcardOK = false; // the find and replace expressions hold a wildcard character
    // Sets WildcardOK when the find text followed by the replace text holds a wildcard character;
    // otherwise leaves it as it is.
    void UpdateWildcardOK();
    void TReplace2_Change();
    void TReplaceNew2_Change();
    void ChFtoJ_Click();
    void ChFJ_Click();
    void ChJtoF_Click();

    // Style and regex tab (src/modes/word_style_regex_pinyin/styletab.cpp).
    void OptFStyle_Click(int Index);
    void ChBJ_Click(int Index);
    void ChHanToPY_Click();
    void ChRex_Click();
    void TS_Change();

    // Name-source tab (src/sources/sourcetab.cpp).
    void OptTxt_Click();

    // ---- Rename command, per-row step, row preview (src/engine, src/modes/add_delete_replace) ---
    // @section engine
    // Which rename errors of RenameRowOnDisk go to the name-conflict policy of ChSame.
    using ConflictTrigger = ::ConflictTrigger;
    // The number after "_同名" of the smart policy's next suffixed rename; 1 at every run's start.
    int SameNameCounter = 1;
    // Set by ConfirmOverwriteRun's Abort: the rename command ends without its closing step.
    bool RunAborted = false;
    // MSFlexGrid1_SelChange is running; a nested call (through MSFlexGrid1_Click) returns at once.
    bool RowPreviewRunning = false;

    // The closing step of a run: the summary or the refresh question, the renamed state, the
    // counters; ends with RestoreAfterRun.
    void FinishRenameRun();
    // The last stage of a run: pointer, IsBusy cleared, tooltips, window enabled again.
    void RestoreAfterRun();
    // Renames the file of grid row Row from its original pair (ColOrgName, ColOrgExt) to NewName
    // plus NewExt (the extension with its dot, ".jpg", or "" for none) in the row's folder through
    // renameUnderConflictPolicy (engine/renamedecision.h): the new name is checked whole (a
    // separator in it is refused) and a rename onto the file's own name succeeds without touching
    // the disk. A rename error is settled by ChSame when Trigger covers the error:
    // overwrite (Tag "f", an atomic replace of a different regular file) or the "_同名" suffix with
    // SameNameCounter. Success: ColCurName := the name the file now has (NewName, or the suffixed
    // name), SuccessCount + 1, and that name is returned. Failure: the row is marked ("失败(同名)",
    // or "失败" when the policy's second attempt failed) and no result is returned.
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
    // rows; lets the window paint (and nothing else) at most every 50 ms.
    void AdvanceRunProgress(int Row);
    // The tab parameters as the new-name rules see them, read from the controls at every call.
    // The swap settings carry the preview's search start (LExStartNo); the run sets it to 1.
    AddSettings AddSettingsFromControls() const;
    // What the add rule reaches outside for: the program-wide random generator (services().rnd())
    // and the file system's last-write times.
    AddSources AddSourcesForRules();
    DeleteSettings DeleteSettingsFromControls() const;
    ReplaceSettings ReplaceSettingsFromControls() const;
    SwapSettings SwapSettingsFromControls() const;
    void CmdReName_Click();
    void CmdUndo_Click();   // undo of the last run (src/engine/undo.cpp)
    void UndoAll_Click();
    void MSFlexGrid1_Click(); // the row buttons (src/filelist/gridinteraction.cpp)

    // ---- Runs and handlers of the add, delete, replace, extension, swap tabs --------------------
    // @section mode-runs
    // The runs of the rename command, one per mode (src/engine/run_*.cpp). Each walks rows 1 to
    // ProcCount and renames through RenameRowOnDisk. The result says whether the command goes on
    // with FinishRenameRun: false only when the user aborted at the overwrite question, which has
    // already restored the interface.
    bool AddRun();         // tab 0, with the checksum-name and folder-prefix tools
    bool DeleteRun();      // tab 1
    bool ReplaceRun();     // tab 2
    bool SwapRun();        // tab 4
    bool ExtensionRun();   // tab 6
    bool SourceMatchRun(); // tab 9
    // The row steps of the add tab's tools: the checksum name (ChFold(6)) and the folder-name
    // prefix (ChPlaceTop(3)); FolderNameOnly is the answer to the prefix question.
    void ChecksumNameRowStep(int Row);
    void FolderPrefixRowStep(int Row, bool FolderNameOnly);

    // Option and box handlers of the add, delete and replace tabs
    // (src/modes/add_delete_replace/modehandlers.cpp).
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

    // ---- Grid interaction, adding, dropping, sampling files (src/filelist: gridinteraction.cpp,
    //      addfiles.cpp, dropfiles.cpp, samplefile.cpp) ---------------------------------------------
    // @section grid-add
    // MSFlexGrid1_Click is running: a nested call (through MSFlexGrid1_SelChange) returns at once.
    bool GridClickRunning = false;
    // MSFlexGrid1_MouseUp already ran MSFlexGrid1_Click for the release now being handled; the
    // grid's Click of the same release then does not run it a second time.
    bool GridClickDoneInRelease = false;

    // The grid's own mouse and keyboard handling (src/filelist/gridinteraction.cpp).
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

    // Removing rows and the row double-click (src/listedit/rowremoval.cpp).
    void CmdRomoveSelectedFiles_Click();
    void MSFlexGrid1_DblClick();
    // Takes file rows FirstRow..LastRow out of the list in one block (the files stay on disk),
    // keeps the grid at 16 rows or more and lowers FileCount; the count caption is the caller's.
    void RemoveListRows(int FirstRow, int LastRow);

    // Adding, dropping, sampling files (src/filelist: addfiles.cpp, dropfiles.cpp,
    // samplefile.cpp).
    void CmdAddNewFiles_Click();
    // Paths: the local paths of the dropped items (files or folders), in the data's order.
    void MSFlexGrid1_OLEDragDrop(const QStringList& Paths);
    void CmdFileExt_Click();
    // The length limits of the name boxes and position spinners from LongestPath, the length of
    // the longest full path just taken into the list (TAdd, TNewFile and ten spinner maxima).
    // LongestPath 0 (nothing taken in) leaves TAdd and the spinners as they are; a negative limit
    // is never applied.
    void SetLengthLimits(int LongestPath);

    // ---- Undo and manual correction; copy, extension-less and delete-by-type tools
    //      (src/engine: undo.cpp, manualcorrection.cpp; src/tools) -------------------------------
    // @section undo-tools
    // The three tool runs that the rename command hands over to; each ends the command on its own
    // (restores the interface itself, no FinishRenameRun).
    // Tab 6 with ChPlaceTop(4): copies every listed file into the output folder of Label2(2),
    // never overwriting (a taken name gets "_副本" and the run's next free number). Called after
    // the same-folder refusal, before the busy test (src/tools/searchcopyrun.cpp).
    void SearchCopyRun();
    // Tab 6 with ChPlaceTop(2): gives every listed file without an extension the extension of
    // TNewExt, never replacing a file of the new name. Before the busy test
    // (src/tools/extensionlessrun.cpp).
    void ExtensionlessRun();
    // Tab 1 with ChDelAllFiles: deletes the listed files of the filter's type and removes their
    // rows. After the set-up (hourglass, window disabled, FileCount read), before the interface
    // lock (src/tools/deletebytyperun.cpp).
    void DeleteByTypeRun();

    // Undo of the selected rows and of the whole run (src/engine/undo.cpp). Both walk their rows
    // through UndoRow; a row whose file could not be renamed back keeps its current pair.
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

    // Manual correction box TMod (src/engine/manualcorrection.cpp).
    void TMod_DblClick();
    void TMod_GotFocus();
    void TMod_KeyUp(int KeyCode, int Shift);
    void TMod_Validate(bool& Cancel);
    // Wires TMod: its key filter, the refused paste, the handlers above (called by
    // connectUndoHandlers).
    void connectManualCorrectionHandlers();

    // ---- Parameter boxes of the add, delete and replace tabs (src/modes/add_delete_replace:
    //      paramboxes_*.cpp) ----------------------------------------------------------------------
    // @section param-boxes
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

    // ---- Tool boxes of the add and delete tabs (src/tools/toolboxes.cpp) ------------------------
    void ChFold_Click(int Index);
    void ChDelAllFiles_Click();
    void ChDelFold_Click();

    // ---- Hover hints (src/app/hoverhints.cpp) -----------------------------------------------------
    // @section hints
    // One event filter (HintFilter) reports the pointer over the controls of the hint table
    // (src/app/hinttable.cpp) to these handlers. Button is the set of held buttons (1 left,
    // 2 right, 4 middle); X and Y are twips from the control's top-left corner, outside it while
    // the control keeps the pointer (a held button, or the pointer leaving it).
    // The hover hint of a control of the table, or of one element of a control array.
    void HintMouseMove(QWidget* Control, int Button, int Shift, double X, double Y);
    // The control keeps the pointer while it is over it, so that the pointer leaving it is
    // reported as a move outside (labels and the frame Frame4 do not).
    bool HintKeepsPointer(const QWidget* Control) const;
    // The rename button's hint by the current tab; every move also scrolls the grid to row 1.
    void CmdReName_MouseMove(int Button, int Shift, double X, double Y);
    // The tab strip: a hint per tab header and, on tab 6, the type-input box while it is disabled.
    void SSTab1_MouseMove(int Button, int Shift, double X, double Y);

    // ---- Small helpers the handlers share (src/app/frename.cpp) ---------------------------------
    // The text of panel 3 of StatusBar1, the new-name preview.
    QString PreviewText() const;
    void setPreviewText(const QString& text);
    // A control's own Enabled flag, as set by setEnabled(); unlike isEnabled() it does not follow a
    // disabled parent (the window or the tab strip).
    static bool enabledFlag(const QWidget* w);
    // The list is in the renamed state: the refresh button is enabled.
    bool inRenamedState() const;
    // The check box is ticked.
    static bool ticked(const QCheckBox* box);
    // Ticks or unticks the box; its click handler runs when the value changes.
    static void setTicked(QCheckBox* box, bool on);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void connectHandlers();
    // Each subsystem wires its own controls (called by connectHandlers()).
    void connectFileListHandlers();  // src/filelist/filelisthandlers.cpp
    void connectTabHandlers();       // src/app/tabswitch.cpp
    void connectEngineHandlers();    // src/engine/enginehandlers.cpp
    void connectModeHandlers();      // src/modes/add_delete_replace/modehandlers.cpp
    void connectHintHandlers();      // src/app/hoverhints.cpp
    void connectGridHandlers();      // src/filelist/gridinteraction.cpp
    void connectUndoHandlers();      // src/engine/undo.cpp
    void connectToolBoxHandlers();   // src/tools/toolboxes.cpp
    void connectParamBoxHandlers();  // src/modes/add_delete_replace/paramboxes.cpp

    Services& m_services;
    bool m_loaded = false;
    int m_currentTab = 0;
};

// The placeholder of the preview panel while no file is listed.
inline const QString PreviewPlaceholder = QStringLiteral("此处显示文件列表中第一个文件名的更名样式预览。");
// The default text of the hint line.
inline const QString DefaultHint = QStringLiteral("QuilloraV1.0——操作提示。 ");
