#pragma once
#include "platform/clickrule.h"

#include <QWidget>
#include <vector>

class QHBoxLayout;
class QLabel;
class QTimer;

// A status bar of numbered panels (1-based, as the handlers count them). Panels of kind Date and
// Time keep themselves current (the locale's short date and short time, checked every second).
// A disabled panel shows greyed text and still reports clicks. A left click reports the panel
// number through panelClick (on release over the panel it was pressed on), a double-click through
// panelDblClick (its second release is no click); mouse moves report the position in twips from
// the bar's top-left corner. Panel texts are plain text.
class PanelBar : public QWidget {
    Q_OBJECT
public:
    enum PanelKind { Text, Date, Time };

    explicit PanelBar(QWidget* parent = nullptr);
    // Appends a panel and returns its number. A panel with stretch 0 keeps its width.
    int addPanel(PanelKind kind, const QString& text = QString(), int stretch = 0);
    int panelCount() const { return int(m_panels.size()); }

    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);
    bool panelEnabled(int panel) const;
    void setPanelEnabled(int panel, bool on);
    QLabel* panelWidget(int panel) const;
    // Width in twips; setPanelWidth fixes it (0 lets the layout decide again).
    int panelWidth(int panel) const;
    void setPanelWidth(int panel, int twips);
    // The panel under a point in bar coordinates (pixels); 0 when none.
    int panelAt(QPoint pos) const;

signals:
    void panelClick(int panel);
    void panelDblClick(int panel);
    void mouseMoved(int xTwips, int yTwips);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Panel {
        PanelKind kind;
        QLabel* label;
    };
    const Panel* find(int panel) const;
    void updateClock();
    std::vector<Panel> m_panels;
    QHBoxLayout* m_layout;
    QTimer* m_clock = nullptr;
    int m_pressedPanel = 0;
    ClickRule m_clicks;
};
