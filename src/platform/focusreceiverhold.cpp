/*
 * An event filter sits on the application's focus widget from construction to destruction and
 * swallows its focus events, letting all others through.
 */
#include "platform/focusreceiverhold.h"

#include <QApplication>
#include <QEvent>

FocusReceiverHold::FocusReceiverHold(const QWidget* leaving) {
    QWidget* receiver = QApplication::focusWidget();
    if (!receiver || receiver == leaving) return;
    m_receiver = receiver;
    // The last filter installed is asked first: the receiver's own filters see nothing either.
    receiver->installEventFilter(this);
}

FocusReceiverHold::~FocusReceiverHold() {
    // The QPointer is null once the receiver has been destroyed, and then no filter is left to
    // remove.
    if (m_receiver) m_receiver->removeEventFilter(this);
}

bool FocusReceiverHold::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_receiver) return false;
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::FocusAboutToChange:
        return true;
    default:
        return false;
    }
}
