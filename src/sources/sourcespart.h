#pragma once
// Name sources and the extract tab: their set-ups and the source options.

#include "app/partbase.h"

class SourcesPart final : public PartBase {
public:
    explicit SourcesPart(FRename& window) : PartBase(window) {}
    Q_DISABLE_COPY_MOVE(SourcesPart)

    void connectControls();

    // The set-ups of the name-source and extract tabs (tabsetup.cpp), run by SSTab1_Click.
    void SetUpTab9();
    void SetUpTab10();

    // Name-source tab (sourcetab.cpp).
    void OptTxt_Click();
};
