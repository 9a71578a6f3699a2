/*
 * Turns a label's mouse input into signals and signals real caption changes; each mouse handler
 * runs QLabel's own handling before it emits.
 */
#include "platform/captionlabel.h"

#include <QMouseEvent>

CaptionLabel::CaptionLabel(const QString& caption, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
    setText(caption);
}

void CaptionLabel::setCaption(const QString& caption) {
    if (caption == text()) return;
    setText(caption);
    emit captionChanged();
}

void CaptionLabel::mouseMoveEvent(QMouseEvent* event) {
    QLabel::mouseMoveEvent(event);
    emit mouseMoved(event->position().toPoint());
}

void CaptionLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // released() stands first so that the click rule is told of every release, also one outside
    // the label, which is no click.
    if (m_clicks.released(event->button()) && rect().contains(event->position().toPoint())) emit clicked();
}

void CaptionLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    if (m_clicks.doubleClicked(event->button())) emit doubleClicked();
}
