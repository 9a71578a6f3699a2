#pragma once
// The controls of the batch file tools: the option boxes that switch the tools on, and their own
// boxes. The tools have no tab of their own: their boxes stand on the tabs where they are used and
// beside the tab strip. The builder of each such place calls the builder here that makes the tools'
// boxes of that place, at their turn in its tab order, and lays them out with its own controls.

#include <array>

class CaptionLabel;
class QCheckBox;
class QWidget;
class TextBox;

struct ToolsControls {
    // Beside the tab strip: ChPlaceTop(0) and (1).
    void buildWindowOptions(QWidget* form);
    // Tab 0: ChFold(0), ChPlaceTop(3), the checksum box ChFold(6) and ChDelOri.
    void buildAddTabOptions(QWidget* page);
    // Tab 1: ChDelAllFiles, the mark-by-size box ChDelFold with TSize and Label24(5), ChFold(1).
    void buildDeleteTabOptions(QWidget* page);
    // Tab 2: ChFold(2).
    void buildReplaceTabOptions(QWidget* page);
    // Tab 3: ChNumPhoto and ChOutTime.
    void buildMediaTabOptions(QWidget* page);
    // Tab 4: ChFold(3).
    void buildSwapTabOptions(QWidget* page);
    // Tab 5: ChFold(4), never shown.
    void buildNumberTabOptions(QWidget* page);
    // Tab 6: ChPlaceTop(2), ChPlaceTop(4) and the gather tool's output folder Label2(2).
    void buildExtensionTabOptions(QWidget* page);
    // Tab 9: ChMult.
    void buildSourceTabOptions(QWidget* page);

    QCheckBox* ChDelOri = nullptr;      // tab 0
    QCheckBox* ChDelAllFiles = nullptr; // tab 1
    QCheckBox* ChDelFold = nullptr;     // tab 1
    TextBox* TSize = nullptr;           // tab 1
    QCheckBox* ChNumPhoto = nullptr;    // tab 3
    QCheckBox* ChOutTime = nullptr;     // tab 3
    QCheckBox* ChMult = nullptr;        // tab 9

    std::array<QCheckBox*, 5> ChPlaceTop{}; // 0, 1 beside the tabs; 2, 4 tab 6; 3 tab 0
    std::array<QCheckBox*, 7> ChFold{};     // 0 tab 0; 1 tab 1; 2 tab 2; 3 tab 4; 4 tab 5; 6 tab 0
    // Two label arrays the tools share with the tabs they stand on: Label2(1) is the extension
    // tab's own caption and Label24(6) the number tab's, each made by its tab's builder.
    std::array<CaptionLabel*, 3> Label2{};  // 1, 2 tab 6
    std::array<CaptionLabel*, 7> Label24{}; // 5 tab 1; 6 tab 5
};
