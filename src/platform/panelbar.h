#pragma once
#include <QWidget>
#include <vector>

class QLabel;

// A status bar of numbered panels (1-based, as the handlers count them). Panels of kind Date and
// Time keep themselves current. A disabled panel shows greyed text. Clicks and double-clicks
// report the panel number; mouse moves report the position in twips from the bar's left edge.
class PanelBar : public QWidget {
    Q_OBJECT
public:
    enum PanelKind { Text, Date, Time };

    explicit PanelBar(QWidget* parent = nullptr);
    int addPanel(PanelKind kind, const QString& text = QString(), int stretch = 0);
    int panelCount() const { return int(m_panels.size()); }

    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);
    bool panelEnabled(int panel) const;
    void setPanelEnabled(int panel, bool on);
    QLabel* panelWidget(int panel) const;

signals:
    void panelClick(int panel);
    void panelDblClick(int panel);
    void mouseMoved(int xTwips, int yTwips);

private:
    struct Panel { PanelKind kind; QLabel* label; };
    std::vector<Panel> m_panels;
};
