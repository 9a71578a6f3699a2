// Wires the swap and extension boxes: keys go to the key handlers (key down first, then the typed
// character), the focus to the got-focus and validate handlers, clicks to the spinner handlers.

#include "modes/swap_ext_audio/swapextaudiopart.h"

#include <QEvent>
#include <QKeyEvent>
#include <QRadioButton>
#include <functional>

namespace {

// Qt's modifiers as the key handlers' shift state: 1 Shift, 2 Ctrl, 4 Alt.
int shiftState(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

// The character a key types, for the key-press handlers: its UTF-16 code, 8 for Backspace, 0 for a
// key that types nothing (arrows, Delete, Ctrl combinations, control characters).
int typedCode(const QKeyEvent* event) {
    if (event->key() == Qt::Key_Backspace) return 8;
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return 0;
    const QString text = event->text();
    if (text.size() != 1 || text[0].unicode() < 0x20 || text[0].unicode() == 0x7F) return 0;
    return text[0].unicode();
}

using KeyDown = std::function<void(int& keyCode, int shift)>;
using KeyPress = std::function<void(int& keyAscii)>;

// Runs the box's key handlers before the box sees the key. A key the key-down handler drops goes no
// further; a typed character the key-press handler drops is not typed; one it changes, or keeps
// though the box's own filter would refuse it, is typed as it stands (over the selection). Any
// other character goes on to the box's own typing rules (its filter and length).
void routeKeys(TextBox* box, KeyDown keyDown, KeyPress keyPress) {
    box->keyPressHook = [box, keyDown = std::move(keyDown),
                         keyPress = std::move(keyPress)](QKeyEvent* event) {
        if (keyDown) {
            int keyCode = event->key();
            keyDown(keyCode, shiftState(event->modifiers()));
            if (keyCode == 0) return true;
        }
        const int typed = typedCode(event);
        if (typed == 0) return false;
        int keyAscii = typed;
        keyPress(keyAscii);
        if (keyAscii == typed && !TextBox::refuses(box->keyFilter(), QChar(char16_t(typed)))) return false;
        if (keyAscii != 0 && !box->locked()) box->insert(QString(QChar(char16_t(keyAscii))));
        return true;
    };
}

// Calls back when the watched widget loses the focus to another control of the window (not when
// the window itself loses the activation).
class FocusLeave final : public QObject {
public:
    FocusLeave(QWidget* watched, std::function<void()> left) : QObject(watched), m_left(std::move(left)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) m_left();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_left;
};

} // namespace

void SwapExtAudioPart::connectSwapAndExtensionBoxes() {
    // Swap tab: the position option, the token box and the token's start spinner.
    connect(OptExchangePlace, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OptExchangePlace_Click();
    });
    connect(TExToken, &TextBox::gotFocus, this, &SwapExtAudioPart::TExToken_GotFocus);
    connect(TExToken, &TextBox::validate, this, [this](bool* cancel) { TExToken_Validate(*cancel); });
    routeKeys(
        TExToken, [this](int& keyCode, int shift) { TExToken_KeyDown(keyCode, shift); },
        [this](int& keyAscii) { TExToken_KeyPress(keyAscii); });
    connect(UpDownLExSN, &UpDown::downClick, this, &SwapExtAudioPart::UpDownLExSN_DownClick);
    connect(UpDownLExSN, &UpDown::upClick, this, &SwapExtAudioPart::UpDownLExSN_UpClick);
    new FocusLeave(UpDownLExSN, [this] { UpDownLExSN_Validate(); });

    // The position spinners and boxes.
    connect(UpDownBeginEx, &UpDown::downClick, this, &SwapExtAudioPart::UpDownBeginEx_DownClick);
    connect(UpDownBeginEx, &UpDown::upClick, this, &SwapExtAudioPart::UpDownBeginEx_UpClick);
    connect(UpDownEndEx, &UpDown::downClick, this, &SwapExtAudioPart::UpDownEndEx_DownClick);
    connect(UpDownEndEx, &UpDown::upClick, this, &SwapExtAudioPart::UpDownEndEx_UpClick);
    connect(UpDownExBegin, &UpDown::downClick, this, &SwapExtAudioPart::UpDownExBegin_DownClick);
    connect(UpDownExBegin, &UpDown::upClick, this, &SwapExtAudioPart::UpDownExBegin_UpClick);
    connect(UpDownExEnd, &UpDown::downClick, this, &SwapExtAudioPart::UpDownExEnd_DownClick);
    connect(UpDownExEnd, &UpDown::upClick, this, &SwapExtAudioPart::UpDownExEnd_UpClick);
    routeKeys(TEx1StartNo, {}, [this](int& keyAscii) { TEx1StartNo_KeyPress(keyAscii); });
    routeKeys(TEx1EndNo, {}, [this](int& keyAscii) { TEx1EndNo_KeyPress(keyAscii); });
    routeKeys(TEx2StartNo, {}, [this](int& keyAscii) { TEx2StartNo_KeyPress(keyAscii); });
    routeKeys(TEx2EndNo, {}, [this](int& keyAscii) { TEx2EndNo_KeyPress(keyAscii); });

    // Extension tab: the new-extension box. The punctuation filter also holds for text that an
    // input method commits, which passes no key handler.
    TNewExt->setKeyFilter(TextBox::ExtensionChars);
    connect(TNewExt, &TextBox::gotFocus, this, &SwapExtAudioPart::TNewExt_GotFocus);
    connect(TNewExt, &TextBox::validate, this, [this](bool* cancel) { TNewExt_Validate(*cancel); });
    routeKeys(
        TNewExt, [this](int& keyCode, int shift) { TNewExt_KeyDown(keyCode, shift); },
        [this](int& keyAscii) { TNewExt_KeyPress(keyAscii); });
}
