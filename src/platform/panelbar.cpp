/*
 * Shows numbered panels as QLabels in a row and turns mouse events on the bar into panel numbers.
 * The labels let the mouse through, so the bar's handlers find the panel by position with panelAt,
 * and m_clicks decides which presses and releases count. Labels and timer are children of the bar,
 * which deletes them; m_panels merely points at the labels.
 */
#include "platform/panelbar.h"

#include "platform/kit.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QTimer>

PanelBar::PanelBar(QWidget* parent) : QWidget(parent), m_layout(new QHBoxLayout(this)) {
    m_layout->setContentsMargins(0, 1, 0, 1);
    m_layout->setSpacing(2);
    setMouseTracking(true);
}

// Numbers outside 1 to the panel count give null, which makes the setters do nothing and the
// getters return an empty text, false, 0 or null.
const PanelBar::Panel* PanelBar::find(int panel) const {
    if (panel < 1 || panel > int(m_panels.size())) return nullptr;
    return &m_panels[size_t(panel - 1)];
}

int PanelBar::addPanel(PanelKind kind, const QString& text, int stretch) {
    auto* label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setMargin(1);
    // The bar handles the mouse for all its panels, so that greyed panels report clicks too.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The panel is not yet in the list, so size() + 1 is its own number.
    label->setObjectName(QStringLiteral("panel_%1").arg(m_panels.size() + 1));
    m_panels.push_back(Panel{kind, label});
    m_layout->addWidget(label, stretch);
    if (kind == Text) {
        label->setText(text);
    } else {
        // One timer, started by the first Date or Time panel, serves them all; `text` is ignored
        // for these kinds.
        if (!m_clock) {
            m_clock = new QTimer(this);
            m_clock->setInterval(1000);
            connect(m_clock, &QTimer::timeout, this, &PanelBar::updateClock);
            m_clock->start();
        }
        updateClock();
    }
    return int(m_panels.size());
}

void PanelBar::updateClock() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    for (const Panel& p : m_panels) {
        QString text;
        if (p.kind == Date)
            text = locale.toString(now.date(), QLocale::ShortFormat);
        else if (p.kind == Time)
            text = locale.toString(now.time(), QLocale::ShortFormat);
        else
            continue;
        if (p.label->text() != text) p.label->setText(text);
    }
}

QString PanelBar::panelText(int panel) const {
    const Panel* p = find(panel);
    return p ? p->label->text() : QString();
}

void PanelBar::setPanelText(int panel, const QString& text) {
    if (const Panel* p = find(panel)) p->label->setText(text);
}

bool PanelBar::panelEnabled(int panel) const {
    const Panel* p = find(panel);
    // Asked relative to the bar, so disabling the whole bar does not make its panels read as
    // disabled.
    return p && p->label->isEnabledTo(this);
}

void PanelBar::setPanelEnabled(int panel, bool on) {
    if (const Panel* p = find(panel)) p->label->setEnabled(on);
}

QLabel* PanelBar::panelWidget(int panel) const {
    const Panel* p = find(panel);
    return p ? p->label : nullptr;
}

int PanelBar::panelWidth(int panel) const {
    const Panel* p = find(panel);
    return p ? pxToTwips(p->label->width()) : 0;
}

void PanelBar::setPanelWidth(int panel, int twips) {
    const Panel* p = find(panel);
    if (!p) return;
    if (twips > 0) {
        p->label->setFixedWidth(twipsToPx(twips));
    } else {
        // setFixedWidth set both the minimum and the maximum, so both must be lifted.
        p->label->setMinimumWidth(0);
        p->label->setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

int PanelBar::panelAt(QPoint pos) const {
    for (size_t i = 0; i < m_panels.size(); ++i)
        if (m_panels[i].label->geometry().contains(pos)) return int(i) + 1;
    // A point in the gap between two panels or in the margin belongs to none.
    return 0;
}

void PanelBar::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    m_pressedPanel = ClickRule::pressed(event->button()) ? panelAt(event->position().toPoint()) : 0;
}

void PanelBar::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    // m_clicks is told of every release, even one that is dropped below, and m_pressedPanel is
    // cleared so that no press counts twice.
    const bool click = m_clicks.released(event->button());
    const int pressed = m_pressedPanel;
    m_pressedPanel = 0;
    if (!click || pressed == 0) return;
    if (panelAt(event->position().toPoint()) == pressed) emit panelClick(pressed);
}

void PanelBar::mouseDoubleClickEvent(QMouseEvent* event) {
    // QWidget's version calls mousePressEvent, which sets m_pressedPanel again; keeping the second
    // release from being a click therefore rests on m_clicks.
    QWidget::mouseDoubleClickEvent(event);
    if (!m_clicks.doubleClicked(event->button())) return;
    if (const int panel = panelAt(event->position().toPoint())) emit panelDblClick(panel);
}

void PanelBar::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    const QPoint pos = event->position().toPoint();
    emit mouseMoved(pxToTwips(pos.x()), pxToTwips(pos.y()));
}
