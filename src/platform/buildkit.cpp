/*
 * Makes the window's controls and applies the layout settings that several builders share. Each
 * maker creates a widget under the given parent, which then owns and deletes it, and sets the
 * object name by which it can be found again. The remaining helpers adjust widgets that exist
 * already, measuring with the widget's own font where a width is needed.
 */
#include "platform/buildkit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace BuildKit {

QString arrayName(const char* name, int index) {
    return QString::fromLatin1(name) + u'_' + QString::number(index);
}

QWidget* guestOn(QWidget* place, const QString& name) {
    // Only direct children are searched, so a control of the same name deeper down is not picked
    // up. The assertion works in debug builds; elsewhere a missing name gives the caller a null
    // pointer.
    auto* w = place->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    Q_ASSERT_X(w, "guestOn", "the guest builder made no control of that name on the place");
    return w;
}

CaptionLabel* newLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* w = new CaptionLabel(caption, parent);
    w->setObjectName(name);
    // Captions show paths and file names: never interpret them as markup.
    w->setTextFormat(Qt::PlainText);
    return w;
}

QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* w = new QPushButton(caption, parent);
    w->setObjectName(name);
    // In a dialog, Qt makes push buttons auto-default, and Enter could then press whichever has
    // the focus.
    w->setAutoDefault(false);
    return w;
}

QCheckBox* newCheck(QWidget* parent, const QString& name, const QString& caption, bool ticked) {
    auto* w = new QCheckBox(caption, parent);
    w->setObjectName(name);
    w->setChecked(ticked);
    return w;
}

QRadioButton* newOption(QWidget* parent, QButtonGroup* group, const QString& name, const QString& caption,
                        bool selected) {
    auto* w = new QRadioButton(caption, parent);
    w->setObjectName(name);
    // The button joins its group before it is checked, so that the exclusive group can clear the
    // option selected earlier.
    group->addButton(w);
    w->setChecked(selected);
    return w;
}

TextBox* newTextBox(QWidget* parent, const QString& name, const QString& text, int maxChars, bool locked) {
    auto* w = new TextBox(text, parent);
    w->setObjectName(name);
    w->setMaxChars(maxChars);
    w->setLocked(locked);
    return w;
}

UpDown* newUpDown(QWidget* parent, const QString& name, int min, int max, int increment, int value) {
    auto* w = new UpDown(parent);
    w->setObjectName(name);
    w->setMin(min);
    w->setMax(max);
    w->setIncrement(increment);
    w->setValue(value);
    return w;
}

QComboBox* newList(QWidget* parent, const QString& name, const QStringList& items) {
    auto* w = new QComboBox(parent);
    w->setObjectName(name);
    w->addItems(items);
    // Adding items to an empty box makes Qt select the first one. Without this reset, choosing
    // item 0 in code would change nothing and send no signal.
    w->setCurrentIndex(-1);
    return w;
}

QGroupBox* newFrame(QWidget* parent, const QString& name, const QString& caption) {
    auto* w = new QGroupBox(caption, parent);
    w->setObjectName(name);
    return w;
}

int textBoxWidthFor(const QLineEdit* box, const QString& text) {
    // The 14 pixels are for the frame and margins: text 30 pixels wide gives a box of 44.
    return box->fontMetrics().horizontalAdvance(text) + 14;
}

void fitDigits(QLineEdit* box, int digits) {
    // Eights stand in for the digits, so 3 digits are measured as 888.
    box->setFixedWidth(textBoxWidthFor(box, QString(digits, u'8')));
}

void valueField(CaptionLabel* label) {
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    // Five digits set the least width, which keeps the field steady as short values change; longer
    // text can still widen it.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(u"88888"_s));
    // Without this the label would not paint its background, and the white set below would not
    // show.
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, Qt::white);
    label->setPalette(p);
}

void shrinkable(QWidget* w) {
    QSizePolicy sp = w->sizePolicy();
    // Ignored makes the layout disregard the width the text asks for. The vertical policy is kept
    // as it was.
    sp.setHorizontalPolicy(QSizePolicy::Ignored);
    w->setSizePolicy(sp);
}

void keepRoom(QWidget* w) {
    QSizePolicy sp = w->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    w->setSizePolicy(sp);
}

QHBoxLayout* row(QBoxLayout* parent) {
    auto* r = new QHBoxLayout;
    // The new layout has no parent until it is added here, which also passes its ownership on.
    parent->addLayout(r);
    return r;
}

} // namespace BuildKit
