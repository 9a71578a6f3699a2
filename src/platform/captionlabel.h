#pragma once
#include "platform/clickrule.h"

#include <QLabel>

// A label whose caption may have a change handler: setCaption() emits captionChanged() only when
// the text really changes (QLabel::setText writes without signalling). The caption is plain text.
// Mouse moves are signalled for the hover hints (pixels, label coordinates); clicked() follows a
// left-button release inside the label, doubleClicked() a left double-click (whose second release
// is no click).
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    explicit CaptionLabel(const QString& caption = QString(), QWidget* parent = nullptr);
    QString caption() const { return text(); }
    void setCaption(const QString& caption);

signals:
    void captionChanged();
    void mouseMoved(QPoint pos);
    void clicked();
    void doubleClicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ClickRule m_clicks;
};
