/*
 * Builds the source and extract pages and fills the struct's pointers, connecting no signals. Each
 * builder first creates its controls, then places them in layouts, then adds the finished page to
 * the tab widget. The order of creation matters apart from the layout, because Qt's default tab
 * order follows construction. The widgets belong to their Qt parents, so the pointers here own
 * nothing.
 */
#include "sources/sourcescontrols.h"

#include "listedit/listeditcontrols.h"
#include "platform/buildkit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace BuildKit;
using namespace Qt::StringLiterals;

// Tab 9 "源匹配".
void SourcesControls::buildSourceTab(QTabWidget* tabs, QWidget* form, ListEditControls& listEdit,
                                     const GuestControls& toolBoxes) {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    // The run of 57 spaces sets the closing words, which introduce the source shown in LFSource,
    // apart from the instruction before them.
    Label50 = newLabel(
        page, u"Label50"_s,
        u"为保证数据源中的新文件名跟列表中的在顺序和数量上一一对应，请先对源文件的数据在数量和顺序上进行编排好."_s +
            QString(57, u' ') + u"匹配源："_s);
    Label50->setWordWrap(true);
    // ForgetSourceChoice puts this same wording back as the caption, so a change here needs the
    // same change there.
    const QString noSource = u"未指定，切记须指定文件名来源"_s;
    LFSource = newLabel(page, u"LFSource"_s, noSource);
    setControlTag(LFSource, noSource);
    LFSource->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The caption later becomes the full path of the chosen file, which can be long.
    shrinkable(LFSource);

    Frame4 = newFrame(page, u"Frame4"_s, u"源文件类型"_s);
    sourceOptions = new QButtonGroup(form);
    // No option needs to be checked for a valid answer: SelectedSourceType falls back to text when
    // none of the other three is.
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
    // CmdAssign_Click enables the import button once it accepts a file, and ForgetSourceChoice
    // disables import and restore again.
    for (QPushButton* b : {CmdAssign, CmdInPut, CmdRecover})
        b->setEnabled(false);
    ChFtoJ2 = newCheck(page, u"ChFtoJ2"_s, u"繁→简"_s);
    ChNew = newCheck(page, u"ChNew"_s, u"仅移动新文件名列"_s);
    // This call and the next create controls that the layout below uses, CmdSort[1] and ChMult, so
    // both must run before it.
    listEdit.buildSourceTabSort(page);
    toolBoxes(page);

    v->addWidget(Label50);
    v->addWidget(LFSource);
    auto* r = row(v);
    r->addWidget(Frame4);
    auto* cmds = new QGridLayout;
    cmds->addWidget(CmdAssign, 0, 0);
    cmds->addWidget(CmdInPut, 0, 1);
    cmds->addWidget(CmdRecover, 0, 2);
    cmds->addWidget(listEdit.CmdSort[1], 0, 3);
    cmds->addWidget(ChFtoJ2, 1, 0);
    // Spans columns 1 and 2, which leaves column 3 for ChMult, under the sort button.
    cmds->addWidget(ChNew, 1, 1, 1, 2);
    cmds->addWidget(guestOn(page, u"ChMult"_s), 1, 3);
    r->addLayout(cmds);
    r->addStretch(1);
    v->addStretch(1);
    // addTab appends and takes ownership of the page, so the page's position depends on the order
    // in which the builders are called.
    tabs->addTab(page, u"源匹配"_s);
}

// Tab 10 "抽提".
void SourcesControls::buildExtractTab(QTabWidget* tabs, QWidget* form) {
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
        // Box i serves option i + 2: box 0 counts non-empty lines from the start, box 1 from the
        // end, so the initial 3 means the third such line.
        TNameLineNo[size_t(i)] = newTextBox(FrmFileName, arrayName("TNameLineNo", i), u"3"_s, 5);
        TNameLineNo[size_t(i)]->setToolTip(lineTip);
        fitDigits(TNameLineNo[size_t(i)], 4);
    }
    L31 = newLabel(FrmFileName, u"L31"_s, u"非空行"_s);
    L32 = newLabel(FrmFileName, u"L32"_s, u"非空行。"_s);
    ChAppend = newCheck(FrmFileName, u"ChAppend"_s, u"附加在后"_s);
    setControlTag(ChAppend, QString());
    ChAppend->setToolTip(u"将提取出来的内容附加在原文件名之前或之后"_s);
    // Placed to read as a sentence, each number box between its option and the label that ends the
    // phrase; keyboard order still follows creation.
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
    // A hidden widget takes no room in a layout, so the button leaves no gap below the frame.
    CmdTxtRename->setVisible(false);
    v->addWidget(FrmFileName);
    v->addWidget(CmdTxtRename);
    v->addStretch(1);
    tabs->addTab(page, u"抽提"_s);
}
