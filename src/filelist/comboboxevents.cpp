#include "filelist/comboboxevents.h"

#include "platform/focusreceiverhold.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

namespace {

int shiftBits(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

bool isPrintable(QChar c) {
    return c.unicode() >= 0x20 && c.unicode() != 0x7F;
}

// Lets the widget itself handle an event now, past every event filter (this one included).
bool deliverNow(QObject* receiver, QEvent* event) {
    return receiver->event(event);
}

} // namespace

ComboBoxEvents::ComboBoxEvents(QComboBox* box) : QObject(box), m_box(box) {
    box->installEventFilter(this);
    if (QLineEdit* edit = box->lineEdit()) {
        edit->installEventFilter(this);
        edit->setAcceptDrops(false);
        edit->setContextMenuPolicy(Qt::NoContextMenu);
    }
}

bool ComboBoxEvents::eventFilter(QObject* watched, QEvent* event) {
    QLineEdit* edit = m_box->lineEdit();
    if (edit && watched == edit) {
        // No middle-click paste of the selection: it would pass the typing rules.
        if ((event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonPress) &&
            static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton)
            return true;
        return false;
    }
    if (watched != m_box) return false;

    switch (event->type()) {
    case QEvent::KeyPress:
        return onKeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod:
        return onInputMethod(static_cast<QInputMethodEvent*>(event));
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        deliverNow(m_box, event);
        if (m_validating || m_restoring || m_hasFocus || reason == Qt::ActiveWindowFocusReason ||
            reason == Qt::PopupFocusReason)
            return true;
        m_hasFocus = true;
        if (gotFocus) gotFocus();
        return true;
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        QPointer<ComboBoxEvents> self(this);
        deliverNow(m_box, event);
        if (!self || m_validating || !m_hasFocus || reason == Qt::ActiveWindowFocusReason ||
            reason == Qt::PopupFocusReason)
            return true;
        if (m_typing) {
            // A handler run by the key moved the focus away; it comes back when the key is done.
            m_focusTaken = true;
            return true;
        }
        onFocusOut();
        return true;
    }
    default:
        return false;
    }
}

void ComboBoxEvents::onFocusOut() {
    QPointer<ComboBoxEvents> self(this);
    m_hasFocus = false;
    bool cancel = false;
    m_validating = true;
    {
        // The control the focus is moving to takes no part until the check has let it go.
        const FocusReceiverHold hold(m_box);
        if (validate) validate(cancel);
        if (!self) return;
        // The focus stays in the box, as if it had never left.
        if (cancel && QApplication::focusWidget() != m_box) m_box->setFocus(Qt::OtherFocusReason);
    }
    if (cancel) {
        m_hasFocus = QApplication::focusWidget() == m_box || m_box->window()->focusWidget() == m_box;
        m_validating = false;
        return;
    }
    m_validating = false;
    if (lostFocus) lostFocus();
}

bool ComboBoxEvents::onKeyPress(QKeyEvent* event) {
    if (keyDown) keyDown(event->key(), shiftBits(event->modifiers()));
    QLineEdit* edit = m_box->lineEdit();
    if (!edit || !keyPress) return false;

    const bool backspace = event->key() == Qt::Key_Backspace;
    const QString text = event->text();
    const bool typing = !text.isEmpty() && isPrintable(text.at(0)) &&
                        !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (!backspace && !typing) return false;

    QPointer<ComboBoxEvents> self(this);
    m_typing = true;
    if (backspace || text.size() == 1) {
        const int typed = backspace ? 8 : text.at(0).unicode();
        int code = typed;
        keyPress(code);
        if (!self) return true;
        if (code == typed)
            deliverNow(m_box, event); // the box takes the key as it is
        else
            typeCode(code);
    } else {
        // Several characters at once: each one goes through the rule in turn.
        if (!typeEach(text)) return true;
    }
    if (self) endTyping();
    return true;
}

bool ComboBoxEvents::onInputMethod(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    if (commit.isEmpty() || !keyPress) return false;
    m_typing = true;
    // The composition is updated first, then the committed characters are typed one by one.
    QInputMethodEvent composition(event->preeditString(), event->attributes());
    composition.setCommitString(QString(), event->replacementStart(), event->replacementLength());
    deliverNow(m_box, &composition);
    if (typeEach(commit)) endTyping();
    return true;
}

void ComboBoxEvents::endTyping() {
    m_typing = false;
    if (!m_focusTaken) return;
    m_focusTaken = false;
    // The person is still typing here: the focus comes back, as if it had never left.
    if (m_box->isEnabled() && m_box->isVisible() && QApplication::focusWidget() != m_box) {
        m_restoring = true;
        m_box->setFocus(Qt::OtherFocusReason);
        m_restoring = false;
    }
    m_hasFocus = QApplication::focusWidget() == m_box;
    if (!m_hasFocus && lostFocus) {
        // The focus could not come back (the box was disabled meanwhile): the edit ends here.
        bool cancel = false;
        m_validating = true;
        if (validate) validate(cancel);
        m_validating = false;
        lostFocus();
    }
}

bool ComboBoxEvents::typeEach(const QString& text) {
    QPointer<ComboBoxEvents> self(this);
    for (const QChar c : text) {
        int code = c.unicode();
        keyPress(code);
        if (!self) return false;
        typeCode(code);
        if (!self) return false;
    }
    return true;
}

void ComboBoxEvents::typeCode(int code) {
    QLineEdit* edit = m_box->lineEdit();
    if (code == 0 || !edit || edit->isReadOnly()) return;
    if (code == 8)
        edit->backspace();
    else
        edit->insert(QString(QChar(char16_t(code))));
}
