#pragma once
// The controls of the swap, extension and audio modes: tabs 3, 4 and 6. Each tab holds some of the
// tools' boxes too (made by toolBoxes); the tab's builder has them built at their turn in its tab
// order and lays them out with its own controls. The extension tab's caption is Label2(1), an
// element of the label array the tools share, given to the builder to fill.
//
// The option buttons of tab 4 stand on the tab itself and form the exclusive group swapOptions.
// The one bound spinner, UpDownLExSN, has LExStartNo as its buddy: every user click writes the new
// value into the label's caption before the spinner's own signals.

#include "platform/guestcontrols.h"

#include <array>

class CaptionLabel;
class QButtonGroup;
class QCheckBox;
class QRadioButton;
class QTabWidget;
class QWidget;
class TextBox;
class UpDown;

struct SwapExtAudioControls {
    // Tab 3 "音视频", added to tabs.
    void buildMediaTab(QTabWidget* tabs, const BuildKit::GuestControls& toolBoxes);
    // Tab 4 "对调", added to tabs; its option group belongs to form.
    void buildSwapTab(QTabWidget* tabs, QWidget* form, const BuildKit::GuestControls& toolBoxes);
    // Tab 6 "扩展名", added to tabs.
    void buildExtensionTab(QTabWidget* tabs, std::array<CaptionLabel*, 3>& Label2,
                           const BuildKit::GuestControls& toolBoxes);

    // Tab 3 "音视频".
    QCheckBox* ChchMP3 = nullptr;
    QCheckBox* ChchMP3Default = nullptr;
    QCheckBox* ChFileInfo = nullptr;

    // Tab 4 "对调".
    QRadioButton* OptExchangeToken = nullptr;
    TextBox* TExToken = nullptr;
    QCheckBox* ChckTokenReserved = nullptr;
    CaptionLabel* Label11 = nullptr;
    CaptionLabel* LExStartNo = nullptr;
    UpDown* UpDownLExSN = nullptr;
    QRadioButton* OptExchangePlace = nullptr;
    TextBox* TEx1StartNo = nullptr;
    UpDown* UpDownBeginEx = nullptr;
    TextBox* TEx1EndNo = nullptr;
    UpDown* UpDownEndEx = nullptr;
    TextBox* TEx2StartNo = nullptr;
    UpDown* UpDownExBegin = nullptr;
    TextBox* TEx2EndNo = nullptr;
    UpDown* UpDownExEnd = nullptr;

    // Tab 6 "扩展名".
    TextBox* TNewExt = nullptr;

    QButtonGroup* swapOptions = nullptr;
};
