#pragma once
// The audio, swap and extension tabs: their set-ups and handlers.

#include "app/partbase.h"

class SwapExtAudioPart final : public PartBase {
public:
    explicit SwapExtAudioPart(FRename& window) : PartBase(window) {}
    Q_DISABLE_COPY_MOVE(SwapExtAudioPart)

    void connectControls();

    // The set-ups of the audio, swap and extension tabs (tabsetup.cpp), run by SSTab1_Click.
    void SetUpTab3();
    void SetUpTab4();
    void SetUpTab6();

    // Audio tab (audiotab.cpp).
    void ChchMP3_Click();
    void ChchMP3Default_Click();

    // Swap tab: the token search, the position ranges and their samples of the first listed file
    // (swaptab.cpp).
    void OptExchangeToken_Click();
    void TExToken_Change();
    void ChckTokenReserved_Click();
    void LExStartNo_Change();
    void TEx1StartNo_Change();
    void TEx1EndNo_Change();
    void TEx2StartNo_Change();
    void TEx2EndNo_Change();
    // The position-swap sample of the first listed file, as the four position boxes stand.
    void SwapRangesSample();

    // Extension tab (extensiontab.cpp).
    void TNewExt_Change();
};
