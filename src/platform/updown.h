#pragma once
#include <QWidget>

class CaptionLabel;
class QToolButton;

// The small up/down arrow control. Min, Max, Increment and Value are plain ints: a range may be
// negative or reversed (Min > Max), and code writes never signal and never move the other bound.
// A user click on the up arrow moves Value by Increment towards Max, the down arrow towards Min,
// clamped to the range, never wrapping; a click at a limit leaves Value and still signals.
// change() follows upClick()/downClick() when Value moved. Holding an arrow repeats the click;
// with the focus on the control the Up and Down keys click the arrows.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    int min() const { return m_min; }
    int max() const { return m_max; }
    int value() const { return m_value; }
    int increment() const { return m_increment; }
    void setMin(int v) { m_min = v; }
    void setMax(int v) { m_max = v; }
    void setValue(int v) { m_value = v; }
    void setIncrement(int v) { m_increment = v; }

    // An optional label that shows Value: every user click writes the value into its caption
    // (before upClick/downClick), which runs its captionChanged handler when the text changes.
    void setBuddyCaption(CaptionLabel* label) { m_buddy = label; }

    // What a click does, for tests and keyboard use: the same as a user click.
    void clickUp();
    void clickDown();

    // As tall as a one-line text box beside it and as narrow as an arrow pair; the control keeps
    // that size in a layout.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

signals:
    void upClick();
    void downClick();
    void change();
    void mouseMoved(QPoint pos);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Moves Value one step towards Max (up) or Min; true when it moved.
    bool step(bool up);
    int m_min = 0;
    int m_max = 10;
    int m_value = 0;
    int m_increment = 1;
    CaptionLabel* m_buddy = nullptr;
    QToolButton* m_up;
    QToolButton* m_down;
};
