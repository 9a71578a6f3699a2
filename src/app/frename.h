#pragma once
// The main window. It holds the widget tree (FRenameUi), the state the subsystems share
// (FormState), the window lifecycle, the tab strip's switching, the status bars, the hint line and
// the hover hints, and one part per subsystem that holds that subsystem's handlers (see
// partbase.h). Writing a control's value in code runs its handler at once, nested in the writer,
// and only when the value changes: each part wires its own controls in its connectControls().

#include "app/formstate.h"
#include "app/frenameui.h"
#include "app/parts.h"
#include "platform/mediadetails.h"
#include "platform/services.h"

#include <QWidget>
#include <memory>

class FRename final : public QWidget, public FRenameUi, public FormState {
    Q_OBJECT
public:
    // Builds the controls and parts (audio names read media), runs Form_Initialize; Form_Load: first show.
    explicit FRename(Services& services, MediaDetailsProvider& media = SystemMediaDetails(),
                     QWidget* parent = nullptr);
    // Stops the controls' signals and event filters before the controls are torn down.
    ~FRename() override;
    Q_DISABLE_COPY_MOVE(FRename)

    Services& services() const { return m_services; }

    // The parts, one per subsystem.
    FileListPart& fileList() const { return *m_fileList; }
    EnginePart& engine() const { return *m_engine; }
    AddDeleteReplacePart& addDeleteReplace() const { return *m_addDeleteReplace; }
    NumberSeriesPart& numberSeries() const { return *m_numberSeries; }
    SwapExtAudioPart& swapExtAudio() const { return *m_swapExtAudio; }
    WordStyleRegexPinyinPart& wordStyleRegexPinyin() const { return *m_wordStyleRegexPinyin; }
    ListEditPart& listEdit() const { return *m_listEdit; }
    SourcesPart& sources() const { return *m_sources; }
    ToolsPart& tools() const { return *m_tools; }

    QString WordInstalled; // "Yes" when a Word key was found at start-up
    QString OfficeVer;     // the Office label, or "1" when Word was never found

    // ---- Window lifecycle (frename.cpp) ----------------------------------------------------------
    void Form_Initialize();
    void Form_Load();
    void Form_Unload(bool& Cancel);

    // ---- Status bars and the hint line (statusbars.cpp) ------------------------------------------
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

    // ---- Tab switching (tabswitch.cpp) -----------------------------------------------------------
    // Runs the common resets, the set-up of the tab now shown (its part's SetUpTabN) and the
    // common tail.
    void SSTab1_Click(int PreviousTab);

    // ---- Hover hints (hoverhints.cpp) ------------------------------------------------------------
    // One event filter (HintFilter) reports the pointer over the controls of the hint table
    // (hinttable.cpp) to these handlers. Button is the set of held buttons (1 left, 2 right,
    // 4 middle); X and Y are twips from the control's top-left corner, outside it while the
    // control keeps the pointer (a held button, or the pointer leaving it).
    // The hover hint of a control of the table, or of one element of a control array.
    void HintMouseMove(QWidget* Control, int Button, int Shift, double X, double Y);
    // The control keeps the pointer while it is over it, so that the pointer leaving it is
    // reported as a move outside (labels and the frame Frame4 do not).
    bool HintKeepsPointer(const QWidget* Control) const;
    // The rename button's hint by the current tab; every move also scrolls the grid to row 1.
    void CmdReName_MouseMove(int Button, int Shift, double X, double Y);
    // The tab strip: a hint per tab header and, on tab 6, the type-input box while it is disabled.
    void SSTab1_MouseMove(int Button, int Shift, double X, double Y);

    // ---- Small helpers the handlers share --------------------------------------------------------
    // The text of panel 3 of StatusBar1, the new-name preview.
    QString PreviewText() const;
    void setPreviewText(const QString& text);
    // The list is in the renamed state: the refresh button is enabled.
    bool inRenamedState() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The window's own wiring, then every part's connectControls(), then the hover hints.
    void connectHandlers();
    void connectHintHandlers();

    Services& m_services;
    bool m_loaded = false;
    int m_currentTab = 0;

    std::unique_ptr<FileListPart> m_fileList;
    std::unique_ptr<EnginePart> m_engine;
    std::unique_ptr<AddDeleteReplacePart> m_addDeleteReplace;
    std::unique_ptr<NumberSeriesPart> m_numberSeries;
    std::unique_ptr<SwapExtAudioPart> m_swapExtAudio;
    std::unique_ptr<WordStyleRegexPinyinPart> m_wordStyleRegexPinyin;
    std::unique_ptr<ListEditPart> m_listEdit;
    std::unique_ptr<SourcesPart> m_sources;
    std::unique_ptr<ToolsPart> m_tools;
};
