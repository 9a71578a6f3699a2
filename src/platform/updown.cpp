/*
 * Two stacked tool buttons step an int within a range. Button clicks and the plain Up and Down
 * keys end in clickUp or clickDown, which let step change the value first, then write the buddy's
 * caption, then emit the click signal and last change. Mouse moves over the buttons are reported
 * like those over the control itself, in the control's coordinates.
 */
#include "platform/updown.h"

#include "platform/captionlabel.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* button : {m_up, m_down}) {
        button->setArrowType(button == m_up ? Qt::UpArrow : Qt::DownArrow);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setMouseTracking(true);
        button->installEventFilter(this);
        layout->addWidget(button);
    }
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
    connect(m_up, &QToolButton::clicked, this, &UpDown::clickUp);
    connect(m_down, &QToolButton::clicked, this, &UpDown::clickDown);
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize UpDown::sizeHint() const {
    static const int height = QLineEdit().sizeHint().height();
    return {18, height};
}

bool UpDown::step(bool up) {
    const int lo = std::min(m_min, m_max);
    const int hi = std::max(m_min, m_max);
    const bool ascending = m_max >= m_min;
    // The comparison picks the sign so that up heads for Max in a reversed range too: with Min 10,
    // Max 0 and Increment 1, up gives -1. The sum below is taken in 64 bits, so it cannot overflow
    // before the clamp. A value set outside the range jumps to the nearer bound when the step does
    // not reach the range: 50 in 0 to 10 becomes 10.
    const qint64 delta = up == ascending ? qint64(m_increment) : -qint64(m_increment);
    const int target = int(std::clamp<qint64>(qint64(m_value) + delta, lo, hi));
    if (target == m_value) return false;
    m_value = target;
    return true;
}

void UpDown::clickUp() {
    // A handler run by the caption or by upClick may delete this control, so the guard is tested
    // before members or signals are used again.
    QPointer<UpDown> self(this);
    const bool moved = step(true);
    if (moved && m_buddy) m_buddy->setCaption(QString::number(m_value));
    if (!self) return;
    emit upClick();
    if (self && moved) emit change();
}

void UpDown::clickDown() {
    QPointer<UpDown> self(this);
    const bool moved = step(false);
    if (moved && m_buddy) m_buddy->setCaption(QString::number(m_value));
    if (!self) return;
    emit downClick();
    if (self && moved) emit change();
}

void UpDown::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    emit mouseMoved(event->position().toPoint());
}

void UpDown::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up && event->modifiers() == Qt::NoModifier) {
        clickUp();
        return;
    }
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::NoModifier) {
        clickDown();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && (watched == m_up || watched == m_down)) {
        auto* move = static_cast<QMouseEvent*>(event);
        emit mouseMoved(static_cast<QWidget*>(watched)->mapTo(this, move->position().toPoint()));
    }
    return QWidget::eventFilter(watched, event);
}
