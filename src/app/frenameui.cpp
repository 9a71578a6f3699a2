#include "app/frenameui.h"

#include "platform/buildkit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace BuildKit;
using namespace Qt::StringLiterals;

void FRenameUi::setupUi(QWidget* form) {
    form->setWindowTitle(u"QuilloraV1.0"_s);
    form->resize(900, 520);

    auto* main = new QVBoxLayout(form);
    main->setContentsMargins(6, 6, 6, 4);
    main->setSpacing(4);

    buildTopArea(form, main, *this, *this);

    // Tab strip, its pages and the controls beside it.
    auto* middle = row(main);
    SSTab1 = new QTabWidget(form);
    SSTab1->setObjectName(u"SSTab1"_s);
    middle->addWidget(SSTab1, 1);
    buildSideColumn(form, middle, *this, *this);
    buildAddTab(SSTab1, *this, *this);
    buildDeleteTab(SSTab1, *this);
    buildReplaceTab(SSTab1, *this);
    buildMediaTab(SSTab1, *this);
    buildSwapTab(SSTab1, form, *this);
    buildNumberTab(SSTab1, *this, *this);
    buildExtensionTab(SSTab1, *this);
    buildWildcardTab(SSTab1);
    buildStyleTab(SSTab1, form);
    buildSourceTab(form);
    buildExtractTab(form);
    SSTab1->setCurrentIndex(5);

    buildHintLine(form, main);
    buildGrid(form, main);
    buildStatusBar(form, main);
}

// Tab 9 "源匹配".
void FRenameUi::buildSourceTab(QWidget* form) {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    Label50 = newLabel(
        page, u"Label50"_s,
        u"为保证数据源中的新文件名跟列表中的在顺序和数量上一一对应，请先对源文件的数据在数量和顺序上进行编排好."_s +
            QString(57, u' ') + u"匹配源："_s);
    Label50->setWordWrap(true);
    const QString noSource = u"未指定，切记须指定文件名来源"_s;
    LFSource = newLabel(page, u"LFSource"_s, noSource);
    setControlTag(LFSource, noSource);
    LFSource->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    shrinkable(LFSource);

    Frame4 = newFrame(page, u"Frame4"_s, u"源文件类型"_s);
    sourceOptions = new QButtonGroup(form);
    OptTxt = newOption(Frame4, sourceOptions, u"OptTxt"_s, u"*.txt(文本文件)"_s);
    OptXls = newOption(Frame4, sourceOptions, u"OptXls"_s, u"*.xls(电子表)"_s);
    OptDbf = newOption(Frame4, sourceOptions, u"OptDbf"_s, u"*.dbf(VF数据表)"_s);
    OptAccess = newOption(Frame4, sourceOptions, u"OptAccess"_s, u"*.mdb(数据表)"_s);
    {
        auto* fg = new QGridLayout(Frame4);
        fg->setVerticalSpacing(2);
        fg->addWidget(OptTxt, 0, 0);
        fg->addWidget(OptXls, 0, 1);
        fg->addWidget(OptDbf, 1, 0);
        fg->addWidget(OptAccess, 1, 1);
    }
    CmdAssign = newButton(page, u"CmdAssign"_s, u"指定..."_s);
    CmdInPut = newButton(page, u"CmdInPut"_s, u"导入.."_s);
    CmdRecover = newButton(page, u"CmdRecover"_s, u"还原"_s);
    for (QPushButton* b : {CmdAssign, CmdInPut, CmdRecover})
        b->setEnabled(false);
    ChFtoJ2 = newCheck(page, u"ChFtoJ2"_s, u"繁→简"_s);
    ChNew = newCheck(page, u"ChNew"_s, u"仅移动新文件名列"_s);
    buildSourceTabSort(page);
    buildSourceTabOptions(page);

    v->addWidget(Label50);
    v->addWidget(LFSource);
    auto* r = row(v);
    r->addWidget(Frame4);
    auto* cmds = new QGridLayout;
    cmds->addWidget(CmdAssign, 0, 0);
    cmds->addWidget(CmdInPut, 0, 1);
    cmds->addWidget(CmdRecover, 0, 2);
    cmds->addWidget(CmdSort[1], 0, 3);
    cmds->addWidget(ChFtoJ2, 1, 0);
    cmds->addWidget(ChNew, 1, 1, 1, 2);
    cmds->addWidget(ChMult, 1, 3);
    r->addLayout(cmds);
    r->addStretch(1);
    v->addStretch(1);
    SSTab1->addTab(page, u"源匹配"_s);
}

// Tab 10 "抽提".
void FRenameUi::buildExtractTab(QWidget* form) {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    FrmFileName = newFrame(page, u"FrmFileName"_s, u"txt文件的新文件名来源："_s);
    extractOptions = new QButtonGroup(form);
    OptName[0] = newOption(FrmFileName, extractOptions, arrayName("OptName", 0), u"最首非空行"_s, true);
    OptName[1] = newOption(FrmFileName, extractOptions, arrayName("OptName", 1), u"末尾非空行"_s);
    OptName[2] = newOption(FrmFileName, extractOptions, arrayName("OptName", 2), u"从首起第"_s);
    OptName[3] = newOption(FrmFileName, extractOptions, arrayName("OptName", 3), u"从尾起倒数第"_s);
    const QString lineTip = u"数值不宜过大，否则将无命中行"_s;
    for (int i = 0; i < 2; ++i) {
        TNameLineNo[size_t(i)] = newTextBox(FrmFileName, arrayName("TNameLineNo", i), u"3"_s, 5);
        TNameLineNo[size_t(i)]->setToolTip(lineTip);
        fitDigits(TNameLineNo[size_t(i)], 4);
    }
    L31 = newLabel(FrmFileName, u"L31"_s, u"非空行"_s);
    L32 = newLabel(FrmFileName, u"L32"_s, u"非空行。"_s);
    ChAppend = newCheck(FrmFileName, u"ChAppend"_s, u"附加在后"_s);
    setControlTag(ChAppend, QString());
    ChAppend->setToolTip(u"将提取出来的内容附加在原文件名之前或之后"_s);
    auto* fr = new QHBoxLayout(FrmFileName);
    fr->addWidget(OptName[0]);
    fr->addWidget(OptName[1]);
    fr->addWidget(OptName[2]);
    fr->addWidget(TNameLineNo[0]);
    fr->addWidget(L31);
    fr->addWidget(OptName[3]);
    fr->addWidget(TNameLineNo[1]);
    fr->addWidget(L32);
    fr->addWidget(ChAppend);
    fr->addStretch(1);
    CmdTxtRename = newButton(page, u"CmdTxtRename"_s, u"更名"_s);
    CmdTxtRename->setVisible(false);
    v->addWidget(FrmFileName);
    v->addWidget(CmdTxtRename);
    v->addStretch(1);
    SSTab1->addTab(page, u"抽提"_s);
}

// Hint line: the text box lies over the one-panel bar and fills it.
void FRenameUi::buildHintLine(QWidget* form, QVBoxLayout* main) {
    auto* hint = new QGridLayout;
    hint->setContentsMargins(0, 0, 0, 0);
    StatusBar2 = new PanelBar(form);
    StatusBar2->setObjectName(u"StatusBar2"_s);
    StatusBar2->addPanel(PanelBar::Text, QString(), 1);
    shrinkable(StatusBar2->panelWidget(1));
    StatusBar2Text = newTextBox(form, u"StatusBar2Text"_s, u"批量更名功能操作提示。"_s);
    hint->addWidget(StatusBar2, 0, 0);
    hint->addWidget(StatusBar2Text, 0, 0);
    StatusBar2Text->raise();
    main->addLayout(hint);
}

// The file grid.
void FRenameUi::buildGrid(QWidget* form, QVBoxLayout* main) {
    MSFlexGrid1 = new FileGrid(form);
    MSFlexGrid1->setObjectName(u"MSFlexGrid1"_s);
    MSFlexGrid1->setCols(6);
    MSFlexGrid1->setRows(16);
    {
        const int widths[] = {2700, 800, 2700, 800, 4300, 1350};
        const QString headers[] = {u"原文件名"_s, u"原扩展名"_s, u"现文件名"_s,
                                   u"现扩展名"_s, u"文件路径"_s, u"其他信息"_s};
        for (int c = 0; c < 6; ++c) {
            MSFlexGrid1->setColWidth(c, widths[c]);
            MSFlexGrid1->setTextMatrix(0, c, headers[c]);
        }
    }
    MSFlexGrid1->setOleDropMode(1);
    main->addWidget(MSFlexGrid1, 1);
}

// Bottom status bar.
void FRenameUi::buildStatusBar(QWidget* form, QVBoxLayout* main) {
    StatusBar1 = new PanelBar(form);
    StatusBar1->setObjectName(u"StatusBar1"_s);
    StatusBar1->addPanel(PanelBar::Text, u"详情请参见集成版《Boxwell》"_s, 0);
    StatusBar1->addPanel(PanelBar::Text, u"新文件名预览："_s, 0);
    StatusBar1->addPanel(PanelBar::Text, u"此处显示文件列表中第一个文件名的更名样式预览。"_s, 1);
    StatusBar1->addPanel(PanelBar::Date);
    StatusBar1->addPanel(PanelBar::Time);
    StatusBar1->addPanel(PanelBar::Text, u"翻页"_s, 0);
    StatusBar1->addPanel(PanelBar::Text, u"置顶"_s, 0);
    // The preview panel takes the room left; a long preview is clipped, never widens the window.
    shrinkable(StatusBar1->panelWidget(3));
    StatusBar1->setPanelEnabled(6, false);
    StatusBar1->setPanelEnabled(7, false);
    if (QLabel* link = StatusBar1->panelWidget(1)) link->setCursor(Qt::PointingHandCursor);
    main->addWidget(StatusBar1);
}
