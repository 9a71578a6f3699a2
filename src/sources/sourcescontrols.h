#pragma once
// The controls of the name sources: tab 9 (names from a text, workbook or table file) and tab 10
// (names extracted from the text files' lines). Tab 9 holds list editing's sort button CmdSort(1)
// and the tools' ChMult (made by toolBoxes) too; its builder has them built at their turn in its tab order
// and lays them out with its own controls.
//
// Option buttons are grouped as their frames group them: sourceOptions (Frame4), extractOptions
// (FrmFileName), each an exclusive QButtonGroup.

#include "platform/guestcontrols.h"

#include <array>

class CaptionLabel;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class TextBox;
struct ListEditControls;

struct SourcesControls {
    // Tab 9 "源匹配", added to tabs; its option group belongs to form.
    void buildSourceTab(QTabWidget* tabs, QWidget* form, ListEditControls& listEdit,
                        const BuildKit::GuestControls& toolBoxes);
    // Tab 10 "抽提", added to tabs; its option group belongs to form.
    void buildExtractTab(QTabWidget* tabs, QWidget* form);

    // Tab 9 "源匹配".
    CaptionLabel* Label50 = nullptr;
    CaptionLabel* LFSource = nullptr;
    QGroupBox* Frame4 = nullptr;
    QRadioButton* OptTxt = nullptr;
    QRadioButton* OptXls = nullptr;
    QRadioButton* OptDbf = nullptr;
    QRadioButton* OptAccess = nullptr;
    QPushButton* CmdAssign = nullptr;
    QPushButton* CmdInPut = nullptr;
    QPushButton* CmdRecover = nullptr;
    QCheckBox* ChFtoJ2 = nullptr;
    QCheckBox* ChNew = nullptr;

    // Tab 10 "抽提".
    QGroupBox* FrmFileName = nullptr;
    CaptionLabel* L31 = nullptr;
    CaptionLabel* L32 = nullptr;
    QCheckBox* ChAppend = nullptr;
    QPushButton* CmdTxtRename = nullptr;
    std::array<QRadioButton*, 4> OptName{}; // FrmFileName
    std::array<TextBox*, 2> TNameLineNo{};  // FrmFileName

    QButtonGroup* sourceOptions = nullptr;
    QButtonGroup* extractOptions = nullptr;
};
