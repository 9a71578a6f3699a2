#pragma once
// The one event filter behind the hover hints. It watches the controls of the hint table (with
// the unnamed parts they are made of, such as the arrows of a spinner or the header bar and pages
// of the tab strip) and reports the pointer to FRename::HintMouseMove in the control's own twips:
// - entering a control, moving over it, pressing or releasing a button over it are moves at that
//   point with the buttons then held;
// - while a button is held the control keeps receiving moves outside its rectangle;
// - the pointer leaving a control that keeps the pointer (FRename::HintKeepsPointer) is a move
//   outside it, so its default hint comes back; labels keep their text when the pointer leaves.
// A move belongs to the control under the pointer, the innermost one; a disabled control does
// not take it and leaves it to the control it lies on (as a disabled box on the tab strip's page
// leaves it to the strip).

#include <QObject>

class FRename;
class QWidget;

class HintFilter : public QObject {
    Q_OBJECT
public:
    explicit HintFilter(FRename* window);

    // Watches control and the unnamed parts it is made of, and has them report every move.
    void watch(QWidget* control);

    // Whether w is one of the window's controls rather than an unnamed part of one: controls carry
    // their capitalised control name as objectName; parts are unnamed or have lowercase or "qt_"
    // names.
    static bool isControl(const QWidget* w);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The enabled control that takes a move whose innermost widget is w (w itself, or the control
    // it is a part of or lies on); nullptr when none below the window.
    QWidget* ownerOf(QWidget* w) const;
    void watchParts(QWidget* w);
    void report(QWidget* w, QPointF pos, int buttons, int shift);
    FRename* m_window;
};
