#pragma once
#include "platform/clickrule.h"
#include "platform/typingrules.h"

#include <QLineEdit>
#include <functional>

// A single-line text box with the program's typing rules.
// - textChanged is Qt's own and fires on every change, typed or written by code.
// - maxChars() limits typing and pasting only, counted in UTF-16 units; <= 0 means no limit.
//   Code writes (setText) are never cut. (QLineEdit::maxLength stays at its default.)
// - keyFilter() refuses characters as they are typed (keys and input-method text), with a beep
//   through the beeper; keys that type no printable character (Backspace, Delete, arrows) pass:
//     FileNameChars: the nine characters \ / : * ? " < > |
//     Digits:        anything but 0-9
//     ExtensionChars: the blank and ~ ` ! @ # $ % ^ & ( ) - + = { } [ ] | \ : ; ' " < > ? , / * .
// - pasteAllowed(false) refuses Ctrl+V and Shift+Insert with a beep and greys the context menu's
//   paste. An allowed paste (keys or menu) inserts the clipboard's first line without the
//   characters the keyFilter refuses (a beep when any were left out), cut to the room maxChars
//   leaves.
//   Middle-click pasting and dropping text are off.
// - locked() means read-only; a locked box still takes the focus.
// - gotFocus/validate/lostFocus follow the focus moving between controls of the window; the window
//   losing activation (a message box, another program) runs none of them.
// - validate(bool* cancel) is emitted once when the focus leaves; a handler that sets *cancel
//   keeps the focus in the box (then lostFocus is not emitted). It is never re-emitted while a
//   handler of it is running (a message box taking the focus does not re-enter it), and no other
//   box validates or takes gotFocus meanwhile; a box the focus went to gets its gotFocus after
//   lostFocus of this one. The control the focus was moving to gets no focus event while the
//   handler runs, nor while a refusal gives the focus back (FocusReceiverHold): none of its
//   handlers runs for a move that did not reach it.
// - keyPressHook may swallow a key before the filters (return true to swallow).
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    enum KeyFilter {
        NoFilter = TypingRules::NoFilter,
        FileNameChars = TypingRules::FileNameChars,
        Digits = TypingRules::Digits,
        ExtensionChars = TypingRules::ExtensionChars,
    };

    explicit TextBox(const QString& text = QString(), QWidget* parent = nullptr);

    int maxChars() const { return m_maxChars; }
    void setMaxChars(int n) { m_maxChars = n; }
    KeyFilter keyFilter() const { return m_filter; }
    void setKeyFilter(KeyFilter f) { m_filter = f; }
    bool pasteAllowed() const { return m_pasteAllowed; }
    void setPasteAllowed(bool on) { m_pasteAllowed = on; }
    bool locked() const { return isReadOnly(); }
    void setLocked(bool on) { setReadOnly(on); }
    void setBeeper(std::function<void()> beeper) { m_beeper = std::move(beeper); }

    std::function<bool(QKeyEvent*)> keyPressHook;

    // The nine characters no file name may hold.
    static bool isForbiddenNameChar(QChar c);
    // Whether the filter refuses the character.
    static bool refuses(KeyFilter filter, QChar c);

    // Pastes the clipboard as Ctrl+V does (refused with a beep when pasting is not allowed).
    void pasteText();

signals:
    void gotFocus();
    void lostFocus();
    void validate(bool* cancel);
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);
    void mouseMoved(QPoint pos);
    void mousePressed(Qt::MouseButton button);
    void mouseReleased(Qt::MouseButton button);
    void clicked();
    void doubleClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void beep();
    // Room left for typed or pasted text, in UTF-16 units (-1: no limit).
    int room() const;
    bool m_inValidate = false;
    bool m_hasFocus = false;
    bool m_gotFocusPending = false;
    ClickRule m_clicks;
    int m_maxChars = 0;
    KeyFilter m_filter = NoFilter;
    bool m_pasteAllowed = true;
    std::function<void()> m_beeper;
};
