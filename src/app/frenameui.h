#pragma once
// The widget tree of the main window FRename: one member per control, named as the control.
// Each subsystem declares its controls and builds them in its own folder (FileListControls,
// EngineControls, AddDeleteReplaceControls and the rest); FRenameUi gathers them, so that the
// window and every part see each control under its control name, and builds the frame: the window,
// the tab strip SSTab1, the hint line, the grid and the bottom status bar.
//
// setupUi calls the subsystems' builders from the top of the window down, the tabs in their order.
// A builder creates its controls in their tab order and lays them out; where another subsystem's
// controls stand among them, it calls that subsystem's builder at their turn and lays them out too.
// The builders of a lower subsystem get the builder of a higher one's controls handed in by setupUi
// (BuildKit::GuestControls: the tools' boxes, CmdRename2), so that they include none of its headers.
//
// Conventions
// - Every widget's objectName is its control name; an element of a control array is "Name_i"
//   (ChPlaceTop_0). A control array is a std::array named after the array, sized highest index + 1;
//   indices the window does not use stay nullptr (ChFold[5], Label2[0], Label24[0..4], Label6[0]).
// - Tag: every control's Tag is read and written with controlTag()/setControlTag() (platform/kit.h).
// - Labels are CaptionLabel, text boxes TextBox, spinners UpDown, status bars PanelBar, the grid
//   FileGrid. Key filters, beepers and every handler are connected by the window and its parts, not
//   by the builders.
// - Option buttons are grouped as their containers group them, each group an exclusive QButtonGroup
//   declared with the controls of its subsystem.
// - The common dialog CommonDialog1 has no widget: the file dialogs are services of the platform
//   layer.

#include "engine/enginecontrols.h"
#include "filelist/filegrid.h"
#include "filelist/filelistcontrols.h"
#include "listedit/listeditcontrols.h"
#include "modes/add_delete_replace/adddeletereplacecontrols.h"
#include "modes/number_series/numberseriescontrols.h"
#include "modes/swap_ext_audio/swapextaudiocontrols.h"
#include "modes/word_style_regex_pinyin/wordstyleregexpinyincontrols.h"
#include "platform/kit.h"
#include "sources/sourcescontrols.h"
#include "tools/toolscontrols.h"

#include <QString>

class QCheckBox;
class QTabWidget;
class QVBoxLayout;
class QWidget;

// The check box is ticked.
bool ticked(const QCheckBox* box);
// Ticks or unticks the box; its click handler runs when the value changes.
void setTicked(QCheckBox* box, bool on);
// A control's own Enabled flag, as set by setEnabled(); unlike isEnabled() it does not follow a
// disabled parent (the window or the tab strip).
bool enabledFlag(const QWidget* w);

struct FRenameUi : FileListControls,
                   EngineControls,
                   AddDeleteReplaceControls,
                   SwapExtAudioControls,
                   NumberSeriesControls,
                   WordStyleRegexPinyinControls,
                   ListEditControls,
                   SourcesControls,
                   ToolsControls {
    // Builds every control of the window on form, in design state, and lays them out.
    void setupUi(QWidget* form);

    // The tab strip; each tab's builder adds its page.
    QTabWidget* SSTab1 = nullptr;

    // Hint line, grid, bottom status bar.
    PanelBar* StatusBar2 = nullptr;
    TextBox* StatusBar2Text = nullptr;
    FileGrid* MSFlexGrid1 = nullptr;
    PanelBar* StatusBar1 = nullptr;

private:
    // The frame's own areas below the tab strip, added to main, the form's column.
    void buildHintLine(QWidget* form, QVBoxLayout* main);
    void buildGrid(QWidget* form, QVBoxLayout* main);
    void buildStatusBar(QWidget* form, QVBoxLayout* main);
};

// The placeholder of the preview panel while no file is listed.
inline const QString PreviewPlaceholder = QStringLiteral("此处显示文件列表中第一个文件名的更名样式预览。");
// The default text of the hint line.
inline const QString DefaultHint = QStringLiteral("QuilloraV1.0——操作提示。 ");
