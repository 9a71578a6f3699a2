#pragma once
// The controls of the file list: the area above the tab strip (folder, filter, the read, add and
// refresh commands, the count line) and the file-name dump box of tab 0.
//
// The editable filter box CmbFileFilter never adds typed text to its list and does not complete as
// you type. The hidden file list box File1 has no widget: the directory listing is a service of the
// platform layer.

class CaptionLabel;
class QCheckBox;
class QComboBox;
class QPushButton;
class QVBoxLayout;
class QWidget;
struct EngineControls;
struct ListEditControls;

struct FileListControls {
    // The area above the tab strip, added to main, the window's column; its command row holds list
    // editing's row commands and snapshot button and the engine's undo button too, built here at
    // their turn.
    void buildTopArea(QWidget* form, QVBoxLayout* main, ListEditControls& listEdit, EngineControls& engine);
    // Tab 0: ChFileNameDat.
    void buildFileNameDump(QWidget* page);

    // Area above the tab strip: folder, filter, list commands, count line.
    CaptionLabel* LDir = nullptr;
    QPushButton* CmdBrowse = nullptr;
    CaptionLabel* Label4 = nullptr;
    CaptionLabel* Label13 = nullptr;
    QComboBox* CmbFileFilter = nullptr;
    QPushButton* CmdDefault = nullptr;
    QPushButton* CmdFileExt = nullptr;
    QPushButton* CmdReadFiles = nullptr;
    QPushButton* CmdAddNewFiles = nullptr;
    QPushButton* CmdRefresh = nullptr;
    CaptionLabel* Label3 = nullptr;
    CaptionLabel* LFiles = nullptr;
    CaptionLabel* Label7 = nullptr;
    CaptionLabel* Label8 = nullptr;
    CaptionLabel* LFilesR = nullptr;
    CaptionLabel* Label10 = nullptr;

    QCheckBox* ChFileNameDat = nullptr; // tab 0
};
