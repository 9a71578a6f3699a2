#include "app/hintfilter.h"

#include "app/frename.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>

namespace {

// The held buttons as the handlers count them: 1 left, 2 right, 4 middle.
int buttonSet(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

// The held modifier keys as the handlers count them: 1 Shift, 2 Ctrl, 4 Alt.
int shiftSet(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

} // namespace

HintFilter::HintFilter(FRename* window) : QObject(window), m_window(window) {}

bool HintFilter::isControl(const QWidget* w) {
    const QString name = w->objectName();
    return !name.isEmpty() && name.front().isUpper() && !name.startsWith(QLatin1String("qt_"));
}

void HintFilter::watch(QWidget* control) {
    watchParts(control);
    // A move the control leaves unhandled (a check box ignores moves without a press) would pass on
    // to the control it lies on, which would take it for a move over itself.
    control->setAttribute(Qt::WA_NoMousePropagation);
}

void HintFilter::watchParts(QWidget* w) {
    w->installEventFilter(this);
    w->setMouseTracking(true);
    const QList<QWidget*> parts = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* part : parts)
        if (!isControl(part)) watchParts(part);
}

QWidget* HintFilter::ownerOf(QWidget* w) const {
    for (; w && w != m_window; w = w->parentWidget())
        if (isControl(w) && w->isEnabled()) return w;
    return nullptr;
}

void HintFilter::report(QWidget* w, QPointF pos, int buttons, int shift) {
    QWidget* owner = ownerOf(w);
    if (!owner) return;
    const QPointF p = w->mapTo(owner, pos);
    m_window->HintMouseMove(owner, buttons, shift, p.x() * TwipsPerPixel, p.y() * TwipsPerPixel);
}

bool HintFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* w = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Enter: {
        const QPointF pos = static_cast<QEnterEvent*>(event)->position();
        // Entering a child enters its parents as well: only the innermost one reports.
        if (w->childAt(pos.toPoint())) break;
        report(w, pos, buttonSet(QGuiApplication::mouseButtons()),
               shiftSet(QGuiApplication::keyboardModifiers()));
        break;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPointF pos = e->position();
        // A move that a child passed on to its parent was reported by the child already. A point
        // outside w reaches it only while w holds the pointer (a held button).
        if (w->childAt(pos.toPoint())) break;
        report(w, pos, buttonSet(e->buttons()), shiftSet(e->modifiers()));
        break;
    }
    case QEvent::Leave:
        // The pointer has left the control and all its parts.
        if (isControl(w) && w->isEnabled() && m_window->HintKeepsPointer(w))
            m_window->HintMouseMove(w, buttonSet(QGuiApplication::mouseButtons()),
                                    shiftSet(QGuiApplication::keyboardModifiers()), -TwipsPerPixel,
                                    -TwipsPerPixel);
        break;
    default:
        break;
    }
    return false;
}
