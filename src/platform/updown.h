#pragma once
#include <QWidget>

// The small up/down arrow control. Min, Max, Increment and Value are plain ints: a range may be
// negative or reversed (Min > Max), and code writes never signal and never move the other bound.
// A user click on the up arrow moves Value by Increment towards Max, the down arrow towards Min,
// clamped to the range; change() follows upClick()/downClick() when Value moved.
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

    // What a click does, for tests and keyboard use: the same as a user click.
    void clickUp();
    void clickDown();

signals:
    void upClick();
    void downClick();
    void change();
    void mouseMoved(QPoint pos);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int m_min = 0;
    int m_max = 10;
    int m_value = 0;
    int m_increment = 1;
};
