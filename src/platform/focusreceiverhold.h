#pragma once
// Holding back the control the focus is moving to while the control it leaves checks its input.
//
// When the focus moves, the toolkit makes the new control the focus widget before the old one
// learns that it lost the focus; the old control's check (its validate handler) runs inside that
// notice. While the check runs, and while a refused check gives the focus back to the old
// control, the new control must not react: it has not received the focus. A message box of the
// check, taking and giving back the window's activation, would otherwise make it lose and regain
// a focus it never had, and giving the focus back makes it lose it once more; an editable combo
// box takes such a loss for the end of an edit and chooses the list item matching its text.
//
// While a FocusReceiverHold lives, the widget that was the focus widget when it was made gets no
// focus events (FocusIn, FocusOut, FocusAboutToChange). Nothing is held when that widget is the
// leaving one itself or when there is none. When the check lets the focus go, the hold ends before
// the toolkit gives the new control its FocusIn, which then arrives as usual.

#include <QObject>
#include <QPointer>
#include <QWidget>

class FocusReceiverHold final : public QObject {
public:
    explicit FocusReceiverHold(const QWidget* leaving);
    ~FocusReceiverHold() override;
    Q_DISABLE_COPY_MOVE(FocusReceiverHold)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_receiver;
};
