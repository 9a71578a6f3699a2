#pragma once
// The number-series tab: its set-up and the handlers of its options and boxes.

#include "app/partbase.h"

class NumberSeriesPart final : public PartBase {
public:
    explicit NumberSeriesPart(FRename& window) : PartBase(window) {}
    Q_DISABLE_COPY_MOVE(NumberSeriesPart)

    void connectControls();

    // The tab's set-up (tabsetup.cpp), run by SSTab1_Click.
    void SetUpTab5();

    // Options and boxes (numbertab.cpp).
    void ChNum_Click();
    void ChckBegin_Click();
    void ChckDown_Click();
    void ChckNewFileName_Click();
    void ChTxt_Click();
    void LStep_Change();
    void TNewFile_Change();
    void TNoBits_Change();
    void TSeries_Change();
};
