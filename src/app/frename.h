#pragma once
// The main window. It holds the whole user interface (the controls of FRenameUi), the state the
// handlers share, and every handler of every subsystem. A handler is declared here and defined in
// its subsystem's folder, one .cpp per topic; connectHandlers() wires the controls' signals to the
// handlers in one place, so that writing a control's value in code runs its handler at once,
// nested in the writer, and only when the value changes.

#include "app/frenameui.h"
#include "platform/services.h"

#include <QString>
#include <QWidget>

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
    void CmdBrowse_Click();

    // ---- Reading the folder, walks, refresh (src/filelist: readfolder.cpp, folderwalks.cpp,
    //      refresh.cpp) ----------------------------------------------------------------------------
    // @section read-refresh
    void CmdReadFiles_Click();
    void CmdRefresh_Click();

    // ---- Tab switching and tab set-ups (src/app: tabswitch.cpp, tabsetup*.cpp) ------------------
    // @section tabs

    // ---- Rename command, per-row step, row preview (src/engine, src/modes/add_delete_replace) ---
    // @section engine
    void CmdReName_Click();
    void CmdUndo_Click();   // undo comes with its own issue; a no-op until then
    void UndoAll_Click();
    void MSFlexGrid1_Click(); // the row buttons; completed with the grid interaction

    // ---- Runs and handlers of the add, delete, replace, extension, swap tabs --------------------
    // @section mode-runs

    // ---- Hover hints (src/app/hoverhints.cpp) -----------------------------------------------------
    // @section hints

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

    Services& m_services;
    bool m_loaded = false;
    int m_currentTab = 0;
};

// The placeholder of the preview panel while no file is listed.
inline const QString PreviewPlaceholder = QStringLiteral("此处显示文件列表中第一个文件名的更名样式预览。");
// The default text of the hint line.
inline const QString DefaultHint = QStringLiteral("QuilloraV1.0——操作提示。 ");
