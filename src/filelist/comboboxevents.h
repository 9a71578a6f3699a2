#pragma once
// The focus, key and typing events of an editable combo box, delivered to the window's handlers in
// the order those handlers expect of a text box:
// - gotFocus after the box has taken the focus (so that a selection the handler makes stays);
// - validate then lostFocus when the focus moves to another control of the window; a validate
//   handler that sets cancel keeps the focus in the box (then lostFocus is not run). The window
//   losing activation or the box's own drop-down list taking the focus runs none of them, and
//   focus moves made while validate runs (a message box, the handler giving the focus back) are
//   not reported again; the control the focus was moving to gets no focus event meanwhile
//   (FocusReceiverHold);
// - keyDown for every key before the box sees it;
// - keyPress for every typed character and for Backspace, before the box sees it: the handler may
//   replace the character code or cancel it (0). Text committed by an input method goes through
//   keyPress character by character as well. A key typed into the box keeps the focus there: when
//   a handler run by the key (the box's change handler and what it sets off) moves the focus
//   away, it comes back once the key is done, and no focus handler runs for that round trip.
// Besides, the box's line edit takes no middle-click paste and no dropped text: the typing rules
// could not see them.

#include <QObject>
#include <functional>

class QComboBox;
class QInputMethodEvent;
class QKeyEvent;

class ComboBoxEvents : public QObject {
    Q_OBJECT
public:
    explicit ComboBoxEvents(QComboBox* box);

    std::function<void()> gotFocus;
    std::function<void(bool& cancel)> validate;
    std::function<void()> lostFocus;
    // Key code as Qt names it (letters are their upper-case codes); shift: 1 Shift, 2 Ctrl, 4 Alt.
    std::function<void(int keyCode, int shift)> keyDown;
    // The UTF-16 code of the typed character, 8 for Backspace; set it to 0 to cancel the key.
    std::function<void(int& keyAscii)> keyPress;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onKeyPress(QKeyEvent* event);
    bool onInputMethod(QInputMethodEvent* event);
    // Types the character code (8: Backspace) into the box as a key would; 0 types nothing.
    void typeCode(int code);
    // Each character of text in turn through keyPress, then typed as its code came back. False when
    // a handler destroyed this object meanwhile: then nothing of it may be touched.
    bool typeEach(const QString& text);
    // The key is done: gives back a focus that a handler took meanwhile.
    void endTyping();
    void onFocusOut();

    QComboBox* m_box;
    bool m_hasFocus = false;
    bool m_validating = false;
    bool m_typing = false;     // a typed key or committed text is being processed
    bool m_focusTaken = false; // the focus left the box while typing
    bool m_restoring = false;  // giving the focus back after typing
};
