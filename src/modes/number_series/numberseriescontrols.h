#pragma once
// The controls of the number-series mode: tab 5. The tab holds list editing's sort button CmdSort(0)
// and the tools' ChFold(4) (made by toolBoxes) too; its builder has them built at their turn in its
// tab order and lays them out with its own controls. The caption of the digit count is Label24(6),
// an element of the label array the tools share, given to the builder to fill.

#include "platform/guestcontrols.h"

#include <array>

class CaptionLabel;
class QCheckBox;
class QTabWidget;
class TextBox;
class UpDown;
struct ListEditControls;

struct NumberSeriesControls {
    // Tab 5 "数字", added to tabs.
    void buildNumberTab(QTabWidget* tabs, ListEditControls& listEdit, std::array<CaptionLabel*, 7>& Label24,
                        const BuildKit::GuestControls& toolBoxes);

    // Tab 5 "数字".
    QCheckBox* ChckNewFileName = nullptr;
    CaptionLabel* Label32 = nullptr;
    TextBox* TNewFile = nullptr;
    TextBox* TSeries = nullptr;
    UpDown* UpDownNoStart = nullptr;
    UpDown* UpDownNoStartLargeChange = nullptr;
    CaptionLabel* LStep = nullptr;
    UpDown* UpDownStep = nullptr;
    UpDown* UpDownLargeStep = nullptr;
    TextBox* TNoBits = nullptr;
    UpDown* UpDownNoBits = nullptr;
    QCheckBox* ChckBegin = nullptr;
    QCheckBox* ChckDown = nullptr;
    QCheckBox* ChNum = nullptr;
    QCheckBox* ChReset = nullptr;
    QCheckBox* ChTxt = nullptr;
    TextBox* TxtNo = nullptr;
};
