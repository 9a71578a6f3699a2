#pragma once
// Small steps the tab set-ups share.

#include <QLineEdit>
#include <QWidget>

namespace TabSetup {

// Gives the control the focus when it can take it now: the window has been loaded and shown, and
// the control is shown and enabled. Otherwise the step is skipped (as while the window loads).
inline void trySetFocus(QWidget* w, bool loading) {
    if (!loading && w->isVisible() && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}

// Selects the box's whole text, so that typing replaces it.
inline void selectAllText(QLineEdit* box) {
    box->setSelection(0, int(box->text().size()));
}

} // namespace TabSetup
