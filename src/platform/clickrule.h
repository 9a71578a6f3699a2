#pragma once
// The controls' one rule of what a click is: a left-button release, except the release that ends a
// left double-click. The window system delivers a double-click as press, release, double-click,
// release: the first release was the click already, so the second is none. A control calls
// doubleClicked() at each left double-click and released() at each release of any button; every
// release ends the double-click, whichever button it is.

#include <Qt>

class ClickRule {
public:
    // A left double-click: the release that follows is no click.
    void doubleClicked() { m_afterDoubleClick = true; }
    // A release of button: whether it is a click.
    bool released(Qt::MouseButton button) {
        const bool afterDoubleClick = m_afterDoubleClick;
        m_afterDoubleClick = false;
        return button == Qt::LeftButton && !afterDoubleClick;
    }

private:
    bool m_afterDoubleClick = false;
};
