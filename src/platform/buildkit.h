#pragma once
// What the builders of the window's controls share: each helper makes one control of the kit
// named, with its caption and design state, and the few layout steps several builders take.
//
// Names: every widget's objectName is its control name; an element of a control array is
// "Name_i" (ChPlaceTop_0), made by arrayName().

#include "platform/guestcontrols.h"
#include "platform/kit.h"

#include <QString>
#include <QStringList>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace BuildKit {

// The objectName of element index of the control array name: "Name_i".
QString arrayName(const char* name, int index);

CaptionLabel* newLabel(QWidget* parent, const QString& name, const QString& caption);
QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption);
QCheckBox* newCheck(QWidget* parent, const QString& name, const QString& caption, bool ticked = false);
// An option button in group, the exclusive group of its container.
QRadioButton* newOption(QWidget* parent, QButtonGroup* group, const QString& name, const QString& caption,
                        bool selected = false);
TextBox* newTextBox(QWidget* parent, const QString& name, const QString& text, int maxChars = 0,
                    bool locked = false);
UpDown* newUpDown(QWidget* parent, const QString& name, int min, int max, int increment, int value);
// A drop-down list (no typing) that starts with no item chosen, so that the first choice made in
// code runs its handler.
QComboBox* newList(QWidget* parent, const QString& name, const QStringList& items);
QGroupBox* newFrame(QWidget* parent, const QString& name, const QString& caption);

// The width a text box needs to show text whole (its frame and inner margins included).
int textBoxWidthFor(const QLineEdit* box, const QString& text);
// Width of a short number box: enough for the digits it may hold.
void fitDigits(QLineEdit* box, int digits);
// Labels that show a value (the step, the token start) look like read-only fields.
void valueField(CaptionLabel* label);
// A control that shows a path must not widen the window: it may shrink and clip its text.
void shrinkable(QWidget* w);
// Controls that share one spot or come and go keep their room while hidden, so that the layout
// does not jump when they are switched.
void keepRoom(QWidget* w);
// A new row at the end of parent.
QHBoxLayout* row(QBoxLayout* parent);

} // namespace BuildKit
