#pragma once
// The number-series tab: its set-up, the handlers of its options and boxes, the number run with its
// separator dialog, the zero-padding run and the creation of numbered text files.

#include "app/partbase.h"

#include <QString>

class NumberSeriesPart final : public PartBase {
public:
    explicit NumberSeriesPart(FRename& window) : PartBase(window) {}
    Q_DISABLE_COPY_MOVE(NumberSeriesPart)

    void connectControls();

    // The separator between serial and name that the number run uses; written only by the buttons
    // of the separator dialog, empty until one of them was pressed.
    QString FNSpacer;

    // The tab's set-up (tabsetup.cpp), run by SSTab1_Click.
    void SetUpTab5();

    // Options and boxes (numbertab.cpp).
    void ChNum_Click();
    void ChckBegin_Click();
    void ChckDown_Click();
    void ChckNewFileName_Click();
    void ChckNewFileName_Validate();
    void ChTxt_Click();
    void LStep_Change();
    void TNewFile_Change();
    void TNewFile_GotFocus();
    void TNewFile_Validate(bool& Cancel);
    void TNoBits_Change();
    void TNoBits_GotFocus();
    void TSeries_Change();
    void TSeries_GotFocus();
    // The start, width and step spinners (numbertab.cpp).
    void UpDownNoStart_DownClick();
    void UpDownNoStart_UpClick();
    void UpDownNoStartLargeChange_DownClick();
    void UpDownNoStartLargeChange_UpClick();
    void UpDownNoBits_DownClick();
    void UpDownNoBits_UpClick();
    void UpDownStep_DownClick();
    void UpDownStep_UpClick();
    void UpDownLargeStep_DownClick();
    void UpDownLargeStep_UpClick();

    // The row previews of the tab (numberrun.cpp): the number-series preview of grid row Row, whose
    // original name is Name (separator "_", serial start ± (Row − 1) × step), and the zero-padding
    // preview of Name (the placeholder when the result is empty).
    QString NumberSeriesPreview(int Row, const QString& Name) const;
    QString PaddingPreview(const QString& Name) const;

    // The runs (numberrun.cpp, textfiles.cpp), called by the rename command after its set-up.
    // With ChTxt ticked the numbered text files are created instead of renaming.
    void RenameByNumberSeries();
    // The zero-padding run; acts only with Index 6, ChNum ticked and IsBusy set.
    void Label24_Click(int Index);
    void CreateNumberedTextFiles();
    void TxtNo_Validate();

protected:
    // Leaving ChckNewFileName runs its Validate handler.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The length question of the number run for row Row: true skips the row (Yes).
    bool LengthQuestionSkips(int Row, qint64 Serial) const;
    // The window back after a creation of text files (also after one that failed); in the renamed
    // state the list, its undo and the disabled tab strip stay as they are.
    void RestoreAfterTextFiles(bool RenamedState);
    // The step maximum that the step spinners' up clicks set.
    int StepMaximum() const;
};
