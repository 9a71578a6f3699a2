#pragma once
// The controls of the word wildcard, style, regex and pinyin modes: tabs 7 and 8, and their rename
// button CmdRename2 beside the tab strip.
//
// Option buttons are grouped as their frames group them: styleOptions (Frame8), pinyinOptions
// (FrmHtoPy), each an exclusive QButtonGroup. CmbSeparator starts with no item selected.

#include <array>

class CaptionLabel;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class TextBox;

struct WordStyleRegexPinyinControls {
    // Beside the tab strip: CmdRename2, which takes CmdReName's spot on tabs 7 and 8 (hidden until
    // then).
    void buildRename2Button(QWidget* form);
    // Tab 7 "Word通配符", added to tabs.
    void buildWildcardTab(QTabWidget* tabs);
    // Tab 8 "样式正则", added to tabs; its option groups belong to form.
    void buildStyleTab(QTabWidget* tabs, QWidget* form);

    QPushButton* CmdRename2 = nullptr;

    // Tab 7 "Word通配符".
    TextBox* TReplace2 = nullptr;
    TextBox* TReplaceNew2 = nullptr;
    QGroupBox* FrmFind = nullptr;
    QGroupBox* FrmRep = nullptr;
    QPushButton* CmdTPFPre = nullptr;
    QPushButton* CmdTPFHelp = nullptr;
    QCheckBox* ChFtoJ = nullptr;
    QCheckBox* ChJtoF = nullptr;
    QCheckBox* ChFJ = nullptr;

    // Tab 8 "样式正则".
    QGroupBox* Frame8 = nullptr;
    QCheckBox* ChRen = nullptr;
    QCheckBox* ChRex = nullptr;
    QCheckBox* ChHanToPY = nullptr;
    TextBox* TS = nullptr;
    TextBox* TR = nullptr;
    QPushButton* CmdRex = nullptr;
    QGroupBox* Frame6 = nullptr;
    QCheckBox* ChRexCase = nullptr;
    QCheckBox* ChRexFJ = nullptr;
    QPushButton* CmdHelpRex = nullptr;
    QGroupBox* FrmHtoPy = nullptr;
    QRadioButton* OptFilename = nullptr;
    QRadioButton* OptDocument = nullptr;
    QCheckBox* ChHtoPYTxt = nullptr;
    QCheckBox* ChHtoPYDoc = nullptr;
    QCheckBox* ChOverWr = nullptr;
    QCheckBox* ChOnlyPy = nullptr;
    QCheckBox* ChSeperator = nullptr;
    QComboBox* CmbSeparator = nullptr;
    QCheckBox* ChShowNotation = nullptr;
    QCheckBox* ChShowInitialOnly = nullptr;
    QCheckBox* ChShowOnlyOneChar = nullptr;
    QPushButton* CmdHtoPYPre = nullptr;
    QPushButton* CmdHtoPYDo = nullptr;
    QPushButton* CmdFStyle = nullptr;

    std::array<QPushButton*, 11> CmdFind{};   // FrmFind
    std::array<QPushButton*, 3> CmdRepl{};    // FrmRep
    std::array<CaptionLabel*, 2> Label23{};   // tab 8
    std::array<QRadioButton*, 7> OptFStyle{}; // Frame8
    std::array<QCheckBox*, 5> ChBJ{};         // Frame8
    std::array<QCheckBox*, 2> ChRnd{};        // Frame6
    std::array<QCheckBox*, 2> ChFirst{};      // Frame6

    QButtonGroup* styleOptions = nullptr;
    QButtonGroup* pinyinOptions = nullptr;
};
