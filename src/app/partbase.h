#pragma once
// The base of the window's parts. The window composes one part per subsystem folder (the file
// list, the engine, each rename mode, list editing, name sources, tools); a part holds that
// subsystem's handlers under their own names and wires its own controls in connectControls().
//
// A part sees the window's controls under their control names (the FRenameUi pointers, copied once
// the window has built them), the shared state (FormState, by reference under the same names), the
// services and the window. A call into another subsystem is written out through that subsystem's
// accessor (fileList().CmdReadFiles_Click()), so every chain between subsystems shows in the code.
// Parts are QObjects only so that they can receive their controls' signals.

#include "app/formstate.h"
#include "app/frenameui.h"
#include "app/parts.h"
#include "app/toolruns.h"
#include "platform/services.h"

#include <QObject>
#include <QString>

class FRename;
class QWidget;
class Services;

class PartBase : public QObject, public FRenameUi {
public:
    // The window must have built its controls.
    explicit PartBase(FRename& window);
    Q_DISABLE_COPY_MOVE(PartBase)

    Services& services() const;
    FRename& window() const { return m_window; }
    // The window as a widget (its cursor, title, Enabled), without the window's own header.
    QWidget& form() const;

    // The parts of the other subsystems.
    FileListPart& fileList() const;
    EnginePart& engine() const;
    AddDeleteReplacePart& addDeleteReplace() const;
    NumberSeriesPart& numberSeries() const;
    SwapExtAudioPart& swapExtAudio() const;
    WordStyleRegexPinyinPart& wordStyleRegexPinyin() const;
    ListEditPart& listEdit() const;
    SourcesPart& sources() const;
    // The batch file tools, as far as the parts beneath them call them (app/toolruns.h).
    ToolRuns& tools() const;

    // The shared state of the window.
    bool& IsBusy;
    int& RenameMode;
    int& FileCount;
    int& ProcCount;
    int& SuccessCount;
    int& LastRunTotal;
    int& RunBound;
    int& WalkMode;
    bool& IsLoading;
    bool& TabSyncCall;
    bool& ReReading;
    bool& Refreshing;

    // The window's small helpers (see FRename).
    QString PreviewText() const;
    void setPreviewText(const QString& text);
    bool inRenamedState() const;
    void ShowHint(const QString& text);
    // The number of listed files as the count caption LFilesR shows it (0 while it is empty): the
    // one reader of that caption.
    int ListedFileCount() const;

private:
    FRename& m_window;
};
