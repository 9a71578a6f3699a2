#pragma once
// The audio, swap and extension tabs: their set-ups and handlers.

#include "app/partbase.h"
#include "modes/swap_ext_audio/audionames.h"

#include <optional>

class SwapExtAudioPart final : public PartBase {
public:
    SwapExtAudioPart(FRename& window, MediaDetailsProvider& media) : PartBase(window), m_media(media) {}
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

    // Audio names of listed rows through the window's media details (audiotab.cpp). The run's name
    // of grid row Row's file in Style, the order as ChchMP3 stands; nothing: no details.
    std::optional<QString> AudioRunName(int Row, AudioStyle Style);
    // The preview of grid row Row: artist and title as ChchMP3 orders them, the row's name unchanged
    // when nothing is known.
    QString AudioPreviewText(int Row);

private:
    MediaDetailsProvider& m_media;
};
