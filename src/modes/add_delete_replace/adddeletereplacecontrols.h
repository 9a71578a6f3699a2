#pragma once
// The controls of the add, delete and replace modes: tabs 0 to 2. Each tab holds some of the tools'
// boxes too (made by toolBoxes), and tab 0 the file list's file-name dump box; the tab's builder has
// them built at their turn in its tab order and lays them out with its own controls.
//
// The drop-down lists CombAdd and CombDel start with no item selected.

#include "platform/guestcontrols.h"

#include <array>

class CaptionLabel;
class QCheckBox;
class QComboBox;
class QTabWidget;
class TextBox;
class UpDown;
struct FileListControls;

struct AddDeleteReplaceControls {
    // Tab 0 "添加", added to tabs.
    void buildAddTab(QTabWidget* tabs, FileListControls& files, const BuildKit::GuestControls& toolBoxes);
    // Tab 1 "删除", added to tabs.
    void buildDeleteTab(QTabWidget* tabs, const BuildKit::GuestControls& toolBoxes);
    // Tab 2 "替换", added to tabs.
    void buildReplaceTab(QTabWidget* tabs, const BuildKit::GuestControls& toolBoxes);

    // Tab 0 "添加".
    CaptionLabel* Label14 = nullptr;
    QComboBox* CombAdd = nullptr;
    TextBox* TAdd = nullptr;
    TextBox* TAddStartNo = nullptr;
    UpDown* UpDownTAdd = nullptr;
    QCheckBox* ChchAddEnd = nullptr;

    // Tab 1 "删除".
    CaptionLabel* Label17 = nullptr;
    TextBox* TDelete = nullptr;
    CaptionLabel* Label16 = nullptr;
    TextBox* TDeleteStartNo = nullptr;
    UpDown* UpDownTDelete = nullptr;
    CaptionLabel* Label20 = nullptr;
    TextBox* TDeleteEndNo = nullptr;
    UpDown* UpDownTDelete2 = nullptr;
    QCheckBox* ChchTDeleteAll = nullptr;
    QCheckBox* ChSpe = nullptr;
    QComboBox* CombDel = nullptr;

    // Tab 2 "替换".
    CaptionLabel* Label19 = nullptr;
    TextBox* TReplace = nullptr;
    CaptionLabel* Label22 = nullptr;
    TextBox* TReplaceNew = nullptr;
    CaptionLabel* Label18 = nullptr;
    TextBox* TReplaceStartNo = nullptr;
    UpDown* UpDownTReplace = nullptr;
    CaptionLabel* Label21 = nullptr;
    TextBox* TReplaceEndNo = nullptr;
    UpDown* UpDownTReplace2 = nullptr;
    QCheckBox* ChckTReplaceAll = nullptr;

    std::array<QCheckBox*, 2> ChULCase{}; // 0 tab 1; 1 tab 2
};
