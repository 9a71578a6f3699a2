#pragma once
// The controls' one rule of what a click is: a left-button release, except the release that ends a
// left double-click. The window system delivers a double-click as press, release, double-click,
// release: the first release was the click already, so the second is none. A control tells the
// rule of each press, double-click and release of any button as it comes and acts on the answers;
// it checks no button itself. Every release ends the double-click, whichever button it is.

#include <Qt>

class ClickRule {
public:
    // A press of button: whether it can begin a click (the left button's).
    static bool pressed(Qt::MouseButton button) { return button == Qt::LeftButton; }
    // A double-click of button: whether it is a left double-click, the one a control reports; the
    // release that follows it is then no click.
    bool doubleClicked(Qt::MouseButton button) {
        if (button != Qt::LeftButton) return false;
        m_afterDoubleClick = true;
        return true;
    }
    // A release of button: whether it is a click.
    bool released(Qt::MouseButton button) {
        const bool afterDoubleClick = m_afterDoubleClick;
        m_afterDoubleClick = false;
        return button == Qt::LeftButton && !afterDoubleClick;
    }

private:
    bool m_afterDoubleClick = false;
};
