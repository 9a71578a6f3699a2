/*
 * Filters what enters a line edit and turns raw Qt focus and mouse events into the box's own
 * signals. Keys, input-method commits and pastes each take their own path but meet the same two
 * gates, the character filter and the room left, before QLineEdit changes its text. Focus handling
 * keeps its own record of who has the focus, plus one pointer shared by the boxes, so that a
 * gotFocus arriving during another box's validation is held back and emitted by that box once it
 * has let go.
 */
#include "platform/textbox.h"
#include "platform/fileops.h"
#include "platform/focusreceiverhold.h"
#include "platform/typingrules.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

namespace {
// The box whose validate handler is running, if any. Focus moves caused by that handler (a message
// box, the handler setting the focus) must not make other boxes validate or report focus.
TextBox* s_validatingBox = nullptr;

// Judges by the first UTF-16 unit only: Backspace (0x08) and Delete (0x7F) carry control
// characters and arrows carry no text, so they reach QLineEdit even when the box is full.
bool isTypedText(const QString& text) {
    if (text.isEmpty()) return false;
    const char16_t c = text.at(0).unicode();
    return c >= 0x20 && c != 0x7F;
}
} // namespace

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    // Without tracking, mouseMoved would be emitted only while a button is held down.
    setMouseTracking(true);
    setAcceptDrops(false);
}

bool TextBox::isForbiddenNameChar(QChar c) {
    return FileOps::isForbiddenNameChar(c);
}

// The cast relies on KeyFilter taking its values from TypingRules::Filter.
bool TextBox::refuses(KeyFilter filter, QChar c) {
    return TypingRules::refuses(TypingRules::Filter(filter), c);
}

void TextBox::beep() {
    if (m_beeper)
        m_beeper();
    else
        QApplication::beep();
}

// Selected text counts as free because the insertion replaces it: with a limit of 10, 8 units in
// the box and 3 of them selected, 5 are kept and 5 may come in. Text set by code may exceed the
// limit, hence the floor at 0, which keeps -1 for "no limit".
int TextBox::room() const {
    if (m_maxChars <= 0) return -1;
    const int kept = int(text().size() - selectedText().size());
    return std::max(0, m_maxChars - kept);
}

void TextBox::pasteText() {
    if (!m_pasteAllowed) {
        beep();
        return;
    }
    if (isReadOnly()) return;
    bool refused = false;
    const QString clip = TypingRules::pastedText(QGuiApplication::clipboard()->text(),
                                                 TypingRules::Filter(m_filter), room(), &refused);
    if (refused) beep();
    // An empty insert still deletes the selection, so it is skipped only when nothing is selected.
    if (clip.isEmpty() && !hasSelectedText()) return;
    insert(clip);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (keyPressHook && keyPressHook(event)) {
        event->accept();
        return;
    }
    // Caught before QLineEdit sees the key, whose own paste would skip the filter and the limit.
    if (event->matches(QKeySequence::Paste) ||
        (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ShiftModifier)) {
        pasteText();
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (!isReadOnly() && isTypedText(typed) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        for (const QChar c : typed) {
            if (refuses(m_filter, c)) {
                beep();
                event->accept();
                return;
            }
        }
        // A key may type two units (a surrogate pair); it goes in whole or not at all. A full box
        // swallows it without a beep.
        const int left = room();
        if (left >= 0 && typed.size() > left) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    emit keyReleased(event->key(), event->modifiers());
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    // Composition in progress has no commit string and passes unfiltered; the check comes when the
    // text is committed.
    if (commit.isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    bool refused = false;
    QString kept = TypingRules::withoutRefused(commit, TypingRules::Filter(m_filter), &refused);
    if (refused) beep();
    int left = room();
    if (left >= 0) {
        // The text the commit replaces frees its room.
        left += int(std::min<qsizetype>(event->replacementLength(), text().size()));
        kept = TypingRules::cutTo(kept, left);
    }
    if (kept == commit) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The preedit text and the replaced range are carried over unchanged, even when nothing of the
    // commit is left, so that the composition still ends properly.
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    event->accept();
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (m_hasFocus) return; // the window became active again, or a cancelled validation returned
    m_hasFocus = true;
    if (s_validatingBox) {
        m_gotFocusPending = true;
        return;
    }
    emit gotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Returning before m_hasFocus is cleared makes the later return of the focus look like no
    // change to focusInEvent.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    if (!m_hasFocus) return; // never got it: focus passed through while another box validated
    m_hasFocus = false;
    // This box never announced gotFocus, so it leaves without validate or lostFocus too.
    if (m_gotFocusPending) {
        m_gotFocusPending = false;
        return;
    }
    if (s_validatingBox || m_inValidate) return;

    // A validate handler may delete this box; after the emit, members are touched only once self
    // is checked.
    QPointer<TextBox> self(this);
    bool cancel = false;
    s_validatingBox = this;
    m_inValidate = true;
    {
        // The control the focus is moving to takes no part until the check has let it go.
        const FocusReceiverHold hold(this);
        emit validate(&cancel);
        if (self && cancel) {
            // This runs while s_validatingBox is still set, so the focusInEvent it causes only
            // marks gotFocus as pending; clearing the mark keeps a refused move from announcing
            // gotFocus again. In an inactive window no focus event comes at all, so m_hasFocus is
            // read from the window's focus widget.
            setFocus(Qt::OtherFocusReason);
            m_gotFocusPending = false;
            m_hasFocus = window()->focusWidget() == this;
        }
    }
    // Reset before the self check: otherwise a deleted box would stay here and block validation in
    // the others.
    s_validatingBox = nullptr;
    if (!self) return;
    m_inValidate = false;
    if (cancel) return;

    emit lostFocus();
    // Looked up after lostFocus, whose handler may have moved the focus on; only the box that has
    // it now gets its delayed gotFocus.
    auto* next = qobject_cast<TextBox*>(QApplication::focusWidget());
    if (next && next->m_gotFocusPending) {
        next->m_gotFocusPending = false;
        emit next->gotFocus();
    }
}

void TextBox::mouseMoveEvent(QMouseEvent* event) {
    QLineEdit::mouseMoveEvent(event);
    emit mouseMoved(event->position().toPoint());
}

void TextBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    emit mousePressed(event->button());
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    // No middle-click pasting of the selection: it would pass the filters and the limit.
    if (event->button() != Qt::MiddleButton) QLineEdit::mouseReleaseEvent(event);
    // The click rule is told of each release, even one outside the box, which then gives
    // mouseReleased but no clicked.
    const bool click = m_clicks.released(event->button());
    emit mouseReleased(event->button());
    if (click && rect().contains(event->position().toPoint())) emit clicked();
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    if (m_clicks.doubleClicked(event->button())) emit doubleClicked();
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // The menu's Paste must go through pasteText (lock, filter, limit). Newer Qt names the action
    // "edit-paste"; older Qt gives it no name, and it is known by its connection to paste().
    for (QAction* action : menu->actions()) {
        const bool isPaste = action->objectName() == QLatin1String("edit-paste") ||
                             disconnect(action, SIGNAL(triggered(bool)), this, SLOT(paste())) ||
                             disconnect(action, SIGNAL(triggered()), this, SLOT(paste()));
        if (!isPaste) continue;
        // An action known by its name is still connected to paste(), which would run beside
        // pasteText and insert unfiltered text.
        disconnect(action, nullptr, this, nullptr);
        action->setEnabled(m_pasteAllowed && !isReadOnly() &&
                           !QGuiApplication::clipboard()->text().isEmpty());
        connect(action, &QAction::triggered, this, &TextBox::pasteText);
    }
    // popup() returns at once, so the menu has to outlive this call and delete itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
