/*
 * Ties a window part to the FRename that owns the state. The constructor copies the control
 * pointers and binds the state references. The accessors and small helpers keep nothing of their
 * own: each forwards to the window at the moment of the call, so a call from one part to another
 * passes through m_window.
 */
#include "app/partbase.h"

#include "app/frename.h"
#include "platform/captionlabel.h"
#include "platform/numbertext.h"
#include "tools/toolspart.h"

// Slices the FRenameUi base out of the window, so pointers the window sets later do not reach the
// part. The state members are references instead: a write to FileCount here changes the window's
// own, and the window must outlive the part.
PartBase::PartBase(FRename& window)
    : FRenameUi(static_cast<const FRenameUi&>(window)), IsBusy(window.IsBusy), RenameMode(window.RenameMode),
      FileCount(window.FileCount), ProcCount(window.ProcCount), SuccessCount(window.SuccessCount),
      LastRunTotal(window.LastRunTotal), RunBound(window.RunBound), WalkMode(window.WalkMode),
      IsLoading(window.IsLoading), TabSyncCall(window.TabSyncCall), ReReading(window.ReReading),
      Refreshing(window.Refreshing), m_window(window) {}

Services& PartBase::services() const {
    return m_window.services();
}
QWidget& PartBase::form() const {
    return m_window;
}

FileListPart& PartBase::fileList() const {
    return m_window.fileList();
}
EnginePart& PartBase::engine() const {
    return m_window.engine();
}
AddDeleteReplacePart& PartBase::addDeleteReplace() const {
    return m_window.addDeleteReplace();
}
NumberSeriesPart& PartBase::numberSeries() const {
    return m_window.numberSeries();
}
SwapExtAudioPart& PartBase::swapExtAudio() const {
    return m_window.swapExtAudio();
}
WordStyleRegexPinyinPart& PartBase::wordStyleRegexPinyin() const {
    return m_window.wordStyleRegexPinyin();
}
ListEditPart& PartBase::listEdit() const {
    return m_window.listEdit();
}
SourcesPart& PartBase::sources() const {
    return m_window.sources();
}
ToolRuns& PartBase::tools() const {
    return m_window.tools();
}

QString PartBase::PreviewText() const {
    return m_window.PreviewText();
}
void PartBase::setPreviewText(const QString& text) {
    m_window.setPreviewText(text);
}
bool PartBase::inRenamedState() const {
    return m_window.inRenamedState();
}
void PartBase::ShowHint(const QString& text) {
    m_window.ShowHint(text);
}
int PartBase::ListedFileCount() const {
    // Parsed from the caption's text, not read from FileCount, so the result follows whatever the
    // caption shows.
    return ReadLeadingInt(LFilesR->caption());
}
