/*
 * Builds and runs the sort settings dialog. The constructor creates the controls, connects them
 * and then puts them in their starting state. Choosing a position option runs a handler that
 * enables what goes with that position and unticks the rest; unticking a box can in turn run that
 * box's own handler. The three numbers are shown in labels paired with spinners, and settings()
 * collects labels, boxes and token only when asked. No sorting happens here: the sort button just
 * emits a signal.
 */
#include "listedit/fsortr.h"

#include "app/programvalues.h"
#include "platform/kit.h"
#include "platform/numbertext.h"
#include "platform/services.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

CaptionLabel* newLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = new CaptionLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QRadioButton* newOption(QWidget* parent, const QString& name, const QString& caption) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    return option;
}

QCheckBox* newBox(QWidget* parent, const QString& name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

// The limits go in before the value, so the value is set with its own range in place, such as 3
// within 2 to 18.
UpDown* newSpinner(QWidget* parent, const QString& name, CaptionLabel* buddy, int min, int max, int value) {
    auto* spinner = new UpDown(parent);
    spinner->setObjectName(name);
    spinner->setMin(min);
    spinner->setMax(max);
    spinner->setValue(value);
    spinner->setBuddyCaption(buddy);
    return spinner;
}

// A value label: its number on a white background (the button face on an older system).
void paintValueLabel(CaptionLabel* label, bool white) {
    label->setAlignment(Qt::AlignCenter);
    // Room for three digits and 6 pixels more, so the line does not shift when a number grows from
    // 9 to 10 or to 100.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("888")) + 6);
    // Without this Qt leaves the label unfilled and the Window colour set below would not show.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, white ? QColor(Qt::white) : palette.color(QPalette::Button));
    label->setPalette(palette);
}

// The ready-made tokens; the three blank items stand for one, two and three blanks.
const QStringList TokenItems = {
    QStringLiteral("-"),          QStringLiteral("—"),         QStringLiteral("——"),
    QStringLiteral("---"),        QStringLiteral("------"),    QStringLiteral("   三个空格"),
    QStringLiteral("  两个空格"), QStringLiteral(" 一个空格"), QStringLiteral("#"),
    QStringLiteral("("),          QStringLiteral("（"),        QStringLiteral(")"),
    QStringLiteral("）"),         QStringLiteral("@"),         QStringLiteral("＠"),
    QStringLiteral("["),          QStringLiteral("]"),         QStringLiteral("_"),
    QStringLiteral("【"),         QStringLiteral("】")};

} // namespace

// The controls must exist before they are connected. buildControls() ticks OptEnd while nothing is
// connected yet, so OptEnd_Click() does not run for it and Form_Load() sets the matching state
// itself.
FSortR::FSortR(Services& services, int LongestName, QWidget* parent) : QDialog(parent), m_services(services) {
    setObjectName(QStringLiteral("FSortR"));
    setWindowTitle(QStringLiteral("文件名列表排序设置"));
    buildControls();

    // A change of option emits toggled twice, with false from the old one and true from the new
    // one. The test lets only the new one act, here and in the six connections below.
    connect(OptHead, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OptHead_Click();
    });
    connect(OptEnd, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OptEnd_Click();
    });
    connect(OptMiddle, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OptMiddle_Click();
    });
    connect(OptFirst, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OptFirst_Click();
    });
    connect(OptLast, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OptLast_Click();
    });
    connect(OptToken, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OptToken_Click();
    });
    connect(OptTokenE, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OptTokenE_Click();
    });
    connect(ChLen, &QCheckBox::toggled, this, &FSortR::ChLen_Click);
    connect(ChPostAndNo, &QCheckBox::toggled, this, &FSortR::ChPostAndNo_Click);
    // The signal activated comes from a choice by the user, even of the item already current, so a
    // token edited by hand can be replaced by the same item again.
    connect(Combo1, &QComboBox::activated, this, &FSortR::Combo1_Click);
    connect(TToken, &TextBox::gotFocus, this, &FSortR::TToken_GotFocus);
    connect(TToken, &TextBox::doubleClicked, this, &FSortR::TToken_GotFocus);
    // The handler writes its refusal through this pointer, so the pointer must not be null and the
    // connection must be direct: the sender reads the flag once the signal returns.
    connect(TToken, &TextBox::validate, this, [this](bool* cancel) { TToken_Validate(*cancel); });
    connect(CmdSort, &QPushButton::clicked, this, &FSortR::CmdSort_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &FSortR::CmdCancel_Click);

    Form_Load(LongestName);
}

// Qt takes the Tab order from the order of creation, so moving a control here also moves its place
// in that order.
void FSortR::buildControls() {
    Frame1 = new QGroupBox(QStringLiteral("文件名中供提取出来以按自然数递增排序用的数值的位置"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    OptHead = newOption(Frame1, QStringLiteral("OptHead"), QStringLiteral("文件名首"));
    OptEnd = newOption(Frame1, QStringLiteral("OptEnd"), QStringLiteral("文件名尾"));
    OptMiddle = newOption(Frame1, QStringLiteral("OptMiddle"), QStringLiteral("文件名中"));
    OptFirst = newOption(Frame1, QStringLiteral("OptFirst"), QStringLiteral("首组数值"));
    OptLast = newOption(Frame1, QStringLiteral("OptLast"), QStringLiteral("末组数值"));
    OptToken = newOption(Frame1, QStringLiteral("OptToken"), QStringLiteral("唯一标记之前"));
    OptTokenE = newOption(Frame1, QStringLiteral("OptTokenE"), QStringLiteral("唯一标记之后"));
    // The group is exclusive by default, so one option at a time is ticked; settings() counts on
    // that to find a single position.
    auto* options = new QButtonGroup(this);
    for (QRadioButton* o : {OptHead, OptEnd, OptMiddle, OptFirst, OptLast, OptToken, OptTokenE})
        options->addButton(o);
    OptEnd->setChecked(true);

    Label1 = newLabel(Frame1, QStringLiteral("Label1"), QStringLiteral("标记："));
    TToken = new TextBox(QStringLiteral("-"), Frame1);
    TToken->setObjectName(QStringLiteral("TToken"));
    TToken->setMaxChars(10);
    TToken->setBeeper([this] { m_services.beep(); });
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems(TokenItems);
    // Filling the list makes its first item current; -1 clears that, so no item looks chosen.
    Combo1->setCurrentIndex(-1);
    // 300 twips are 20 pixels at 96 dpi, so little more than the drop-down arrow shows. With the
    // zero spacing of tokenLine it looks like a part of the token box.
    Combo1->setFixedWidth(twipsToPx(300));

    ChLen = newBox(Frame1, QStringLiteral("ChLen"), QStringLiteral("数值为固定长度，共"));
    LLen = newLabel(Frame1, QStringLiteral("LLen"), QStringLiteral("3"));
    UpDown1 = newSpinner(Frame1, QStringLiteral("UpDown1"), LLen, 2, 18, 3);
    Label3 = newLabel(Frame1, QStringLiteral("Label3"), QStringLiteral("位。"));
    ChPostAndNo = newBox(Frame1, QStringLiteral("ChPostAndNo"), QStringLiteral("最小起始位置及第几组数值"));
    Label4 = newLabel(Frame1, QStringLiteral("Label4"), QStringLiteral("数值从第"));
    LStart = newLabel(Frame1, QStringLiteral("LStart"), QStringLiteral("1"));
    // The limit of 100 holds only until Form_Load() replaces it with the length of the longest
    // name.
    UpDown2 = newSpinner(Frame1, QStringLiteral("UpDown2"), LStart, 1, 100, 1);
    Label5 = newLabel(Frame1, QStringLiteral("Label5"), QStringLiteral("位起的第"));
    LNo = newLabel(Frame1, QStringLiteral("LNo"), QStringLiteral("1"));
    UpDown3 = newSpinner(Frame1, QStringLiteral("UpDown3"), LNo, 1, 10, 1);
    Label6 = newLabel(Frame1, QStringLiteral("Label6"), QStringLiteral("组数值。"));
    ChSpaceDot =
        newBox(Frame1, QStringLiteral("ChSpaceDot"),
               QStringLiteral("忽略连续数字之间的空格(如“旅行日记 123 456 789第一集.txt”取值123456789，"
                              "不忽略则仅取123)\n和数字之间的一个小数点(如“旅行日记123.456第一集.txt”取值"
                              "123.456，不忽略则仅取123；两个小数点如“旅行日记123..456第一集.txt”仍取123)"));

    Label2 = newLabel(
        this, QStringLiteral("Label2"),
        QStringLiteral(
            "【注意】：若文件名中未含任何供排序用的数值，则该类文件将按原顺序放在排序后文件名列表的首部。") +
            QString(65, u' ') +
            QStringLiteral(
                "请务必准确选择大多数文件名中所包含的数值的准确位置类型，随意指定位置将得不到预期排序"
                "结果而致无效操作(因计算机并非比人智能,大量排序很耗时)。"));
    Label2->setWordWrap(true);
    QPalette red = Label2->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label2->setPalette(red);

    CmdSort = new QPushButton(QStringLiteral("排序"), this);
    CmdSort->setObjectName(QStringLiteral("CmdSort"));
    CmdSort->setDefault(true);
    CmdCancel = new QPushButton(QStringLiteral("取消"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    // An auto-default button would become the default while it has the focus. With this off, Enter
    // keeps meaning CmdSort.
    CmdCancel->setAutoDefault(false);

    // Two columns: the token controls stand on the left, the length, start and group controls on
    // the right. The first and last rows span both.
    auto* grid = new QGridLayout(Frame1);
    auto* heads = new QHBoxLayout;
    for (QRadioButton* o : {OptHead, OptEnd, OptMiddle, OptFirst, OptLast})
        heads->addWidget(o);
    grid->addLayout(heads, 0, 0, 1, 2);
    auto* tokenOptions = new QHBoxLayout;
    tokenOptions->addWidget(OptToken);
    tokenOptions->addWidget(OptTokenE);
    grid->addLayout(tokenOptions, 1, 0);
    auto* lengthLine = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{ChLen, LLen, UpDown1, Label3})
        lengthLine->addWidget(w);
    lengthLine->addStretch();
    grid->addLayout(lengthLine, 1, 1);
    grid->addWidget(ChPostAndNo, 2, 1);
    auto* tokenLine = new QHBoxLayout;
    tokenLine->setSpacing(0);
    tokenLine->addWidget(Label1);
    tokenLine->addWidget(TToken);
    tokenLine->addWidget(Combo1);
    grid->addLayout(tokenLine, 3, 0);
    auto* startLine = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, LStart, UpDown2, Label5, LNo, UpDown3, Label6})
        startLine->addWidget(w);
    startLine->addStretch();
    grid->addLayout(startLine, 3, 1);
    grid->addWidget(ChSpaceDot, 4, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdSort);
    buttons->addStretch();
    buttons->addWidget(CmdCancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Label2);
    layout->addLayout(buttons);
}

void FSortR::Form_Load(int LongestName) {
    // With LongestName 0 the range is still valid, 1 to 1; with 40 it is 1 to 40.
    UpDown2->setMax(std::max(LongestName, 1));
    setValue(LStart, UpDown2, 1);
    const bool white = programValues().IsWin7OrAbove;
    for (CaptionLabel* label : {LLen, LStart, LNo})
        paintValueLabel(label, white);
    // As after choosing 文件名尾: the length spinner follows ChLen, the other two wait for ChPostAndNo.
    enableToken(false);
    ChPostAndNo->setEnabled(false);
    ChSpaceDot->setEnabled(false);
    UpDown1->setEnabled(false);
    UpDown2->setEnabled(false);
    UpDown3->setEnabled(false);
}

SortKeySettings FSortR::settings() const {
    SortKeySettings s;
    // Pairs each option with its position, so a new option needs a row here besides its button,
    // group entry and handler. If none were ticked, the position would keep its default.
    const std::pair<QRadioButton*, SortPosition> positions[] = {
        {OptHead, SortPosition::Head},        {OptEnd, SortPosition::End},
        {OptMiddle, SortPosition::Middle},    {OptFirst, SortPosition::First},
        {OptLast, SortPosition::Last},        {OptToken, SortPosition::BeforeToken},
        {OptTokenE, SortPosition::AfterToken}};
    for (const auto& [option, position] : positions)
        if (option->isChecked()) s.position = position;
    s.spaceDot = ChSpaceDot->isChecked();
    s.fixedLength = ChLen->isChecked();
    s.startAndGroup = ChPostAndNo->isChecked();
    // The numbers come from the captions, not from the spinners, so a caption must hold the
    // current value whenever this runs.
    s.length = ReadLeadingNumber(LLen->caption());
    s.start = ReadLeadingNumber(LStart->caption());
    s.group = ReadLeadingNumber(LNo->caption());
    s.token = TToken->text();
    return s;
}

// Writes both halves of a pair, because the spinner holds the value to step from while settings()
// reads the label.
void FSortR::setValue(CaptionLabel* Label, UpDown* Spinner, int Value) {
    Spinner->setValue(Value);
    Label->setCaption(QString::number(Value));
}

// The handler runs only if the box was ticked, since toggled reports changes alone. For
// ChPostAndNo it sets start and group back to 1; for ChLen it returns before asking its question.
void FSortR::switchOff(QCheckBox* Box) {
    Box->setChecked(false);
    Box->setEnabled(false);
}

void FSortR::enableToken(bool On) {
    for (QWidget* w : std::initializer_list<QWidget*>{TToken, Combo1, Label1})
        w->setEnabled(On);
    // Must follow the enabling, as Qt gives no focus to a disabled widget.
    if (On) TToken->setFocus();
}

void FSortR::OptHead_Click() {
    enableToken(false);
    switchOff(ChLen);
    switchOff(ChPostAndNo);
    UpDown2->setEnabled(false);
    UpDown3->setEnabled(false);
    // Unticked before it is offered, so a tick made under OptTokenE does not carry over.
    ChSpaceDot->setChecked(false);
    ChSpaceDot->setEnabled(true);
    UpDown1->setEnabled(false);
}

// ChLen is enabled but not unticked: a fixed length confirmed under OptToken stays in force here,
// and the other way round.
void FSortR::OptEnd_Click() {
    enableToken(false);
    ChLen->setEnabled(true);
    switchOff(ChPostAndNo);
    UpDown2->setEnabled(false);
    UpDown3->setEnabled(false);
    switchOff(ChSpaceDot);
}

void FSortR::OptMiddle_Click() {
    enableToken(false);
    switchOff(ChLen);
    // If the box was ticked, this runs ChPostAndNo_Click(), which disables the start and group
    // spinners. If it was not, they are already disabled.
    ChPostAndNo->setChecked(false);
    ChPostAndNo->setEnabled(true);
    switchOff(ChSpaceDot);
}

void FSortR::OptFirst_Click() {
    enableToken(false);
    switchOff(ChLen);
    switchOff(ChPostAndNo);
    UpDown2->setEnabled(false);
    UpDown3->setEnabled(false);
    switchOff(ChSpaceDot);
    UpDown1->setEnabled(false);
}

// The last group takes no further settings either, so both options share one state.
void FSortR::OptLast_Click() {
    OptFirst_Click();
}

void FSortR::OptToken_Click() {
    ChLen->setEnabled(true);
    switchOff(ChPostAndNo);
    UpDown2->setEnabled(false);
    UpDown3->setEnabled(false);
    switchOff(ChSpaceDot);
    // Comes last, so the token box ends up with the focus.
    enableToken(true);
}

void FSortR::OptTokenE_Click() {
    switchOff(ChLen);
    switchOff(ChPostAndNo);
    UpDown2->setEnabled(false);
    UpDown3->setEnabled(false);
    ChSpaceDot->setChecked(false);
    ChSpaceDot->setEnabled(true);
    enableToken(true);
}

// Runs on ticking and unticking, but only a tick asks for confirmation. A confirmed tick starts
// again from 3 digits, whatever length was set before.
void FSortR::ChLen_Click() {
    if (!ChLen->isChecked()) return;
    const int answer =
        m_services.msgBox(QStringLiteral("文件名中包含的用于提取出来供排序的数值都是固定长度吗？\r\n"
                                         "请勿随意指定，请准确指定，否则得不到预期排序结果！"),
                          vb::YesNo | vb::Information | vb::DefaultButton1, QStringLiteral("消息"));
    if (answer == vb::No) {
        // Runs this handler again, which returns at its first line because the box is now
        // unticked.
        ChLen->setChecked(false);
        return;
    }
    UpDown1->setEnabled(true);
    setValue(LLen, UpDown1, 3);
    UpDown1->setFocus();
}

// Start and group return to 1 on ticking and on unticking alike, so old values never wait behind
// an unticked box.
void FSortR::ChPostAndNo_Click() {
    setValue(LStart, UpDown2, 1);
    setValue(LNo, UpDown3, 1);
    const bool on = ChPostAndNo->isChecked();
    UpDown2->setEnabled(on);
    UpDown3->setEnabled(on);
    if (on) UpDown2->setFocus();
}

void FSortR::Combo1_Click(int Index) {
    QString token = Combo1->itemText(Index);
    // The blank items carry their real blanks in front of the wording. The item for three blanks
    // holds three, so the token becomes exactly three blanks; an item such as "#" passes
    // unchanged.
    if (token.endsWith(QStringLiteral("空格"))) token = QString(token.count(u' '), u' ');
    TToken->setText(token);
    TToken->setFocus();
}

void FSortR::TToken_GotFocus() {
    // 20 is more than the 10 characters the box takes, so the whole token is selected and typing
    // replaces it.
    TToken->setSelection(0, 20);
}

// Only an empty token is refused; one made of blanks passes, as the list itself offers such
// tokens.
void FSortR::TToken_Validate(bool& Cancel) {
    if (!TToken->text().isEmpty()) return;
    Cancel = true;
    m_services.msgBox(QStringLiteral("标记文字不能为空，请检查后重新指定，或者指定其他位置类型。"),
                      vb::OKOnly | vb::Information, QStringLiteral("消息"));
    // Puts the starting token back, so the box holds a usable value after the refusal.
    TToken->setText(QStringLiteral("-"));
}

void FSortR::CmdCancel_Click() {
    reject();
}

// Does not close the dialog, so the receiver can still read settings() and choose the result code.
void FSortR::CmdSort_Click() {
    emit sortRequested();
}
