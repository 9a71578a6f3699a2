#pragma once
#include <QLineEdit>
#include <functional>

// A single-line text box with the program's typing rules.
// - textChanged is Qt's own and fires on every change, typed or written by code.
// - maxChars() limits typing and pasting only, counted in UTF-16 units; <= 0 means no limit.
//   Code writes (setText) are never cut.
// - keyFilter() refuses characters as they are typed, with a beep through the beeper:
//     FileNameChars: the nine characters \ / : * ? " < > |
//     Digits:        anything but 0-9 (editing keys pass)
//     ExtensionChars: the wider punctuation set of extension boxes (see textbox.cpp)
// - pasteAllowed(false) refuses Ctrl+V (and Shift+Insert) with a beep.
// - locked() is the original "Locked": read-only, still focusable.
// - validate(bool* cancel) is emitted once when the focus leaves; a handler that sets *cancel
//   keeps the focus in the box. It is never re-emitted while a handler of it is running (a
//   message box taking the focus does not re-enter it).
// - keyPressHook may swallow a key before the filters (return true to swallow).
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    enum KeyFilter { NoFilter, FileNameChars, Digits, ExtensionChars };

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

signals:
    void gotFocus();
    void lostFocus();
    void validate(bool* cancel);
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);
    void mouseMoved(QPoint pos);
    void mousePressed(Qt::MouseButton button);
    void mouseReleased(Qt::MouseButton button);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void beep();
    bool m_inValidate = false;
    int m_maxChars = 0;
    KeyFilter m_filter = NoFilter;
    bool m_pasteAllowed = true;
    std::function<void()> m_beeper;
};
