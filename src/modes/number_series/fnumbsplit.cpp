/*
 * Builds the separator dialog in code and keeps two texts apart: what TSpacer reads now, and
 * m_stored, which only the three button handlers write. Typing or picking from Combo1 changes the
 * box alone; Label3 catches up at the next button press. The confirming press raises m_waiting,
 * and until the timer lowers it the button handlers, reject and closeEvent all turn back at once.
 * The caller collects m_stored after the dialog has closed.
 */
#include "modes/number_series/fnumbsplit.h"

#include "platform/kit.h"
#include "platform/services.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Push buttons in a QDialog are auto-default, so Enter in the separator box would otherwise
    // press one of them.
    button->setAutoDefault(false);
    return button;
}

CaptionLabel* newLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = new CaptionLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

FNumbSplit::FNumbSplit(Services& services, const TabValues& values, QWidget* parent)
    : QDialog(parent), m_services(services), m_values(values) {
    setObjectName(QStringLiteral("FNumbSplit"));
    setWindowTitle(QStringLiteral("修改数字与文件名间的分隔符"));

    Label1 = newLabel(this, QStringLiteral("Label1"), QStringLiteral("分隔符："));
    TSpacer = new TextBox(QStringLiteral("_"), this);
    TSpacer->setObjectName(QStringLiteral("TSpacer"));
    TSpacer->setMaxChars(10);
    TSpacer->setKeyFilter(TextBox::FileNameChars);
    TSpacer->setBeeper([this] { m_services.beep(); });
    // Ctrl+V locks the box with a beep; any other key unlocks it first.
    TSpacer->keyPressHook = [this](QKeyEvent* event) {
        const bool paste = event->key() == Qt::Key_V && (event->modifiers() & Qt::ControlModifier);
        TSpacer->setLocked(paste);
        if (paste) m_services.beep();
        return paste;
    };
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({QStringLiteral("_"), QStringLiteral(" "), QStringLiteral("-"), QStringLiteral("#"),
                      QStringLiteral("@"), QStringLiteral("■"), QStringLiteral("★")});
    Label2 = newLabel(this, QStringLiteral("Label2"), QStringLiteral("新文件名预览："));
    Label3 = newLabel(this, QStringLiteral("Label3"), QString());
    // Names are shown as typed: a text with tags in it, such as "<b>a", must not be taken for rich
    // text.
    Label3->setTextFormat(Qt::PlainText);
    // Names and captions cross here: CmdSet stores and then closes, CmdOK stores and leaves the
    // dialog open, and CmdCancel stores the default.
    CmdSet = newButton(this, QStringLiteral("CmdSet"), QStringLiteral("确定"));
    CmdOK = newButton(this, QStringLiteral("CmdOK"), QStringLiteral("指定"));
    CmdCancel = newButton(this, QStringLiteral("CmdCancel"), QStringLiteral("默认"));

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(TSpacer, 0, 1);
    grid->addWidget(Combo1, 0, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Label3, 1, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {CmdSet, CmdOK, CmdCancel})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(TSpacer, &TextBox::gotFocus, this, &FNumbSplit::TSpacer_GotFocus);
    connect(TSpacer, &TextBox::doubleClicked, this, &FNumbSplit::TSpacer_GotFocus);
    connect(TSpacer, &TextBox::validate, this, [this](bool*) { TSpacer_Validate(); });
    // activated comes on a user's choice even if the entry is already current, so picking "_"
    // again still refills a box that was typed over.
    connect(Combo1, &QComboBox::activated, this, &FNumbSplit::Combo1_Click);
    connect(CmdOK, &QPushButton::clicked, this, &FNumbSplit::CmdOK_Click);
    connect(CmdSet, &QPushButton::clicked, this, &FNumbSplit::CmdSet_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &FNumbSplit::CmdCancel_Click);

    // Comes last because the first preview reads TSpacer and writes Label3.
    Form_Load();
}

void FNumbSplit::Form_Load() {
    // The kept-name preview leaves out an empty prefix and the placeholder that means none.
    if (m_values.naming == NumberNaming::KeptName) m_previewPrefix = NumberPrefix(m_values.newFileText);
    showPreview();
}

// Reads the box and not m_stored, so a handler that changes the separator must set the box first.
// With series "001", separator "-" and first name "a", a kept name gives the prefix and "a-001",
// or the prefix and "001-a" with the serial first.
void FNumbSplit::showPreview() {
    const QString& s = TSpacer->text();
    const QString& n = m_values.series;
    const bool first = m_values.place == SerialPlace::First;
    QString preview;
    if (m_values.naming == NumberNaming::BaseName)
        preview = first ? n + s + m_values.newFileText : m_values.newFileText + s + n;
    else
        preview = first ? m_previewPrefix + n + s + m_values.firstName
                        : m_previewPrefix + m_values.firstName + s + n;
    Label3->setCaption(preview);
}

void FNumbSplit::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void FNumbSplit::Form_Activate() {
    // Called directly as well, so that the text is selected even when the box already has the
    // focus and no focus signal follows.
    TSpacer_GotFocus();
    TSpacer->setFocus();
}

void FNumbSplit::TSpacer_GotFocus() {
    // 10 is the box's character limit, so this covers the whole text and the next key typed
    // replaces it.
    TSpacer->setSelection(0, 10);
}

// Up to 3 characters pass without a question. For "-----", answering No leaves "---" and Yes keeps
// all five; No is the preselected answer. Only the box changes here, neither m_stored nor the
// preview.
void FNumbSplit::TSpacer_Validate() {
    if (TSpacer->text().size() > 3) {
        const int answer = m_services.msgBox(
            QStringLiteral(
                "分隔符一般不超过3个字符，您确定需要超长分隔符？\r\n选择“否”将截掉只保留前3个字符。"),
            vb::YesNo | vb::Information | vb::DefaultButton2, QStringLiteral("消息"));
        if (answer == vb::No) TSpacer->setText(TSpacer->text().left(3));
    }
    focusSpecify();
}

void FNumbSplit::focusSpecify() {
    if (CmdOK->isEnabled() && CmdOK->isVisible()) CmdOK->setFocus();
}

void FNumbSplit::Combo1_Click(int index) {
    TSpacer->setText(Combo1->itemText(index));
    focusSpecify();
}

void FNumbSplit::CmdOK_Click() {
    if (m_waiting) return;
    // An empty box is stored as an empty string, which is not the same as no value: the caller
    // then joins without a separator instead of keeping its former one.
    m_stored = TSpacer->text();
    showPreview();
}

void FNumbSplit::CmdSet_Click() {
    if (m_waiting) return;
    m_stored = TSpacer->text();
    showPreview();
    // The dialog keeps painting and answering while the preview shows; presses and the close box
    // are ignored until it closes itself. No busy loop: the dialog's own event loop waits.
    m_waiting = true;
    // With this as the context object, Qt drops the call if the dialog is destroyed before the
    // time is up.
    QTimer::singleShot(ConfirmWaitMs, this, [this] {
        // Lowered before accept(), so that a close event raised by the closing is not refused.
        m_waiting = false;
        accept();
    });
}

// Neither closes the dialog nor undoes an earlier press: the default replaces what was stored, and
// the box is set before the preview reads it.
void FNumbSplit::CmdCancel_Click() {
    if (m_waiting) return;
    const QString fallback = m_values.naming == NumberNaming::BaseName ? QStringLiteral("_") : QString();
    m_stored = fallback;
    TSpacer->setText(fallback);
    showPreview();
}

void FNumbSplit::reject() {
    if (m_waiting) return;
    QDialog::reject();
}

void FNumbSplit::closeEvent(QCloseEvent* event) {
    if (m_waiting) {
        // An ignored close event leaves the window open; the base class would go on to reject().
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
