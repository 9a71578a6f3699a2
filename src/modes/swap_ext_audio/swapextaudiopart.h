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

    // ---- Swap and extension boxes: focus, keys, checks and spinners ---------------------------
    // Key handlers take Qt's key code with the shift state (1 Shift, 2 Ctrl, 4 Alt), or the typed
    // character's UTF-16 code (8 for Backspace); setting it to 0 drops the key, another code types
    // that character instead. Validate handlers set Cancel to keep the focus in the box.
    // The position variant, the token box and the token's start spinner (swaptab.cpp).
    void OptExchangePlace_Click();
    void TExToken_GotFocus();
    void TExToken_KeyDown(int& KeyCode, int Shift);
    void TExToken_KeyPress(int& KeyAscii);
    void TExToken_Validate(bool& Cancel);
    void UpDownLExSN_DownClick();
    void UpDownLExSN_UpClick();
    void UpDownLExSN_Validate();
    // The spinners beside the four position boxes and the boxes' key filter (swapspinners.cpp).
    void UpDownBeginEx_DownClick();
    void UpDownBeginEx_UpClick();
    void UpDownEndEx_DownClick();
    void UpDownEndEx_UpClick();
    void UpDownExBegin_DownClick();
    void UpDownExBegin_UpClick();
    void UpDownExEnd_DownClick();
    void UpDownExEnd_UpClick();
    void TEx1StartNo_KeyPress(int& KeyAscii);
    void TEx1EndNo_KeyPress(int& KeyAscii);
    void TEx2StartNo_KeyPress(int& KeyAscii);
    void TEx2EndNo_KeyPress(int& KeyAscii);
    // The new-extension box (extensiontab.cpp).
    void TNewExt_GotFocus();
    void TNewExt_KeyDown(int& KeyCode, int Shift);
    void TNewExt_KeyPress(int& KeyAscii);
    void TNewExt_Validate(bool& Cancel);
    // Wires the handlers above, called by connectControls() (boxwiring.cpp).
    void connectSwapAndExtensionBoxes();
    // Audio names of listed rows through the window's media details (audiotab.cpp). The run's name
    // of grid row Row's file in Style, the order as ChchMP3 stands; nothing: no details.
    std::optional<QString> AudioRunName(int Row, AudioStyle Style);
    // The preview of grid row Row: artist and title as ChchMP3 orders them, the row's name unchanged
    // when nothing is known.
    QString AudioPreviewText(int Row);

private:
    MediaDetailsProvider& m_media;
};
