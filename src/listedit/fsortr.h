#pragma once
// The sort dialog "文件名列表排序设置": where in each name the number to sort by stands (seven
// position options) and how it is read (fixed length, start position and group, blanks and one
// decimal point, a token). Its handlers keep the options consistent; the "排序" button asks the
// window to run the sort (sortRequested), which ends the dialog. Every opening starts from the
// defaults: 文件名尾 selected, no box ticked, the token "-".

#include "listedit/sortkeys.h"

#include <QDialog>

class CaptionLabel;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class Services;
class TextBox;
class UpDown;

class FSortR final : public QDialog {
    Q_OBJECT
public:
    // LongestName: the length of the longest listed name, the start spinner's upper bound.
    FSortR(Services& services, int LongestName, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(FSortR)

    // The choices as the key rule reads them.
    SortKeySettings settings() const;

    QGroupBox* Frame1 = nullptr;
    QRadioButton* OptHead = nullptr;
    QRadioButton* OptEnd = nullptr;
    QRadioButton* OptMiddle = nullptr;
    QRadioButton* OptFirst = nullptr;
    QRadioButton* OptLast = nullptr;
    QRadioButton* OptToken = nullptr;
    QRadioButton* OptTokenE = nullptr;
    CaptionLabel* Label1 = nullptr;
    TextBox* TToken = nullptr;
    QComboBox* Combo1 = nullptr;
    QCheckBox* ChLen = nullptr;
    CaptionLabel* LLen = nullptr;
    UpDown* UpDown1 = nullptr;
    CaptionLabel* Label3 = nullptr;
    QCheckBox* ChPostAndNo = nullptr;
    CaptionLabel* Label4 = nullptr;
    CaptionLabel* LStart = nullptr;
    UpDown* UpDown2 = nullptr;
    CaptionLabel* Label5 = nullptr;
    CaptionLabel* LNo = nullptr;
    UpDown* UpDown3 = nullptr;
    CaptionLabel* Label6 = nullptr;
    QCheckBox* ChSpaceDot = nullptr;
    CaptionLabel* Label2 = nullptr;
    QPushButton* CmdSort = nullptr;
    QPushButton* CmdCancel = nullptr;

signals:
    // "排序" was pressed: the window runs the sort with settings().
    void sortRequested();

private:
    void buildControls();
    void Form_Load(int LongestName);
    // The position options; each sets the other controls by the enabling table.
    void OptHead_Click();
    void OptEnd_Click();
    void OptMiddle_Click();
    void OptFirst_Click();
    void OptLast_Click();
    void OptToken_Click();
    void OptTokenE_Click();
    void ChLen_Click();
    void ChPostAndNo_Click();
    void Combo1_Click(int Index);
    void TToken_GotFocus();
    void TToken_Validate(bool& Cancel);
    void CmdCancel_Click();
    void CmdSort_Click();

    // The token box, its list and its label.
    void enableToken(bool On);
    // Unticks and disables a box (unticking runs its handler).
    static void switchOff(QCheckBox* Box);
    // The value labels and their spinners.
    static void setValue(CaptionLabel* Label, UpDown* Spinner, int Value);

    Services& m_services;
};
