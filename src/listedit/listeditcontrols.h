#pragma once
// The controls of list editing: the row commands above the tab strip and the natural-sort buttons
// of the number and source tabs. The builder of each place calls the builder here at the list
// commands' turn in its tab order and lays them out with its own controls.

#include <array>

class QPushButton;
class QWidget;

struct ListEditControls {
    // Above the tab strip: CmdRomoveSelectedFiles, CmdUp, CmdDown.
    void buildRowCommands(QWidget* form);
    // Above the tab strip, after the undo button: CmdSnap.
    void buildSnapButton(QWidget* form);
    // Tab 5: CmdSort(0).
    void buildNumberTabSort(QWidget* page);
    // Tab 9: CmdSort(1).
    void buildSourceTabSort(QWidget* page);

    QPushButton* CmdRomoveSelectedFiles = nullptr;
    QPushButton* CmdUp = nullptr;
    QPushButton* CmdDown = nullptr;
    QPushButton* CmdSnap = nullptr;
    std::array<QPushButton*, 2> CmdSort{}; // 0 tab 5; 1 tab 9
};
