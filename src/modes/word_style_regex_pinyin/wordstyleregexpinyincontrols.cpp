/*
 * Creates the widgets of the wildcard tab and the style tab and the extra rename button, and
 * stores them in the struct's pointers. Each tab function makes its controls on a new page, sets
 * their starting state, lays them out and finally appends the page to the tab widget, so the order
 * of the calls fixes the tab numbers. No signals are connected here;
 * WordStyleRegexPinyinPart::connectControls does that and needs the pointers filled first. The
 * place of a button in its array is the index its handler receives, so caption lists and handlers
 * have to keep the same order.
 */
#include "modes/word_style_regex_pinyin/wordstyleregexpinyincontrols.h"

#include "platform/buildkit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace BuildKit;
using namespace Qt::StringLiterals;

void WordStyleRegexPinyinControls::buildRename2Button(QWidget* form) {
    // It is a child of form but is put into no layout here, so placing it is left to the caller.
    CmdRename2 = newButton(form, u"CmdRename2"_s, u"更名(&R)"_s);
    CmdRename2->setVisible(false);
}

// Tab 7 "Word通配符".
void WordStyleRegexPinyinControls::buildWildcardTab(QTabWidget* tabs) {
    // The page has no parent until addTab hands it to the tab widget. From then on Qt's parent
    // chain owns the controls, and the struct's pointers only refer to them.
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    TReplace2 = newTextBox(page, u"TReplace2"_s, QString());
    TReplace2->setPlaceholderText(u"待替换内容"_s);
    TReplaceNew2 = newTextBox(page, u"TReplaceNew2"_s, QString());
    TReplaceNew2->setPlaceholderText(u"替换为"_s);
    CmdTPFPre = newButton(page, u"CmdTPFPre"_s, u"试预览"_s);
    // Both boxes start empty, so there is nothing to preview; the change handlers enable the
    // button once a wildcard is entered and files are listed.
    CmdTPFPre->setEnabled(false);
    CmdTPFHelp = newButton(page, u"CmdTPFHelp"_s, u"帮助..."_s);
    // reverseDirection swaps exactly these two captions, so the wording and the arrow must stay
    // the same in both places.
    ChFtoJ = newCheck(page, u"ChFtoJ"_s, u"繁→简"_s);
    ChJtoF = newCheck(page, u"ChJtoF"_s, u"简→繁"_s);
    ChFJ = newCheck(page, u"ChFJ"_s, u"繁→简"_s);

    FrmFind = newFrame(page, u"FrmFind"_s, u"向待替换内容框中插入通配符"_s);
    // The order follows the tokens of CmdFind_Click. The loop below runs over the size of CmdFind,
    // so this list needs at least as many entries or the index would run past its end.
    const QStringList findCaptions = {
        u"任意字符 ?"_s,    u"范围内字符 [-]"_s, u"起始标记内容 <"_s, u"结尾标记内容 >"_s,
        u"表达式 ()"_s,     u"非 [!]"_s,         u"字频数  {,}"_s,    u"前1或多个字符 @"_s,
        u"0或多个字符 *"_s, u"空格 ^s"_s,        u"转义控制符 \\"_s,
    };
    auto* fg = new QGridLayout(FrmFind);
    fg->setSpacing(2);
    for (int i = 0; i < int(CmdFind.size()); ++i) {
        CmdFind[size_t(i)] = newButton(FrmFind, arrayName("CmdFind", i), findCaptions[i]);
        // Six buttons to a row: index 7 lands in row 1, column 1, and the eleven buttons fill rows
        // of six and five.
        fg->addWidget(CmdFind[size_t(i)], i / 6, i % 6);
    }

    FrmRep = newFrame(page, u"FrmRep"_s, u"向替换为框中插入通配符"_s);
    FrmRep->setVisible(false);
    CmdRepl[0] = newButton(FrmRep, arrayName("CmdRepl", 0), u"要查找的表达式 \\n"_s);
    // The caption uses the full-width "＆" because a plain "&" in button text marks a shortcut key
    // and would not be displayed. The handler inserts the plain "^&".
    CmdRepl[1] = newButton(FrmRep, arrayName("CmdRepl", 1), u"待查找内容 ^＆"_s);
    CmdRepl[2] =
        newButton(FrmRep, arrayName("CmdRepl", 2),
                  u"要查找的表达式(其中n为数字1,2,3等，1对应待替换内容框中的第一对(),详情见帮助说明。"_s);
    auto* rv = new QVBoxLayout(FrmRep);
    rv->setSpacing(2);
    auto* rr = row(rv);
    rr->addWidget(CmdRepl[0]);
    rr->addWidget(CmdRepl[1]);
    rr->addStretch(1);
    auto* rr2 = row(rv);
    rr2->addWidget(CmdRepl[2]);
    rr2->addStretch(1);
    keepRoom(FrmFind);
    keepRoom(FrmRep);

    g->addWidget(TReplace2, 0, 0);
    auto* b1 = new QHBoxLayout;
    b1->addWidget(CmdTPFPre);
    b1->addWidget(CmdTPFHelp);
    b1->addStretch(1);
    g->addLayout(b1, 0, 1);
    g->addWidget(TReplaceNew2, 1, 0);
    auto* b2 = new QHBoxLayout;
    b2->addWidget(ChFtoJ);
    b2->addWidget(ChJtoF);
    b2->addWidget(ChFJ);
    b2->addStretch(1);
    g->addLayout(b2, 1, 1);
    // The two wildcard frames share one place: the one for the box that had the focus last.
    g->addWidget(FrmFind, 2, 0, 1, 2);
    g->addWidget(FrmRep, 2, 0, 1, 2);
    // Column 0 takes the spare width, so the two expression boxes grow with the window. Row 3 is
    // empty and takes the spare height, which keeps the controls at the top.
    g->setColumnStretch(0, 1);
    g->setRowStretch(3, 1);
    tabs->addTab(page, u"Word通配符"_s);
}

// Tab 8 "样式正则".
void WordStyleRegexPinyinControls::buildStyleTab(QTabWidget* tabs, QWidget* form) {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    ChRex = newCheck(page, u"ChRex"_s, u"正则更名"_s);
    ChHanToPY = newCheck(page, u"ChHanToPY"_s, u"汉字转拼音"_s);
    CmdRex = newButton(page, u"CmdRex"_s, u"预览"_s);
    CmdRex->setEnabled(false);
    setControlTag(CmdRex, u"0"_s);
    Label23[0] = newLabel(page, arrayName("Label23", 0), u"查找："_s);
    TS = newTextBox(page, u"TS"_s, QString(), 0, true);
    Label23[1] = newLabel(page, arrayName("Label23", 1), u"替换："_s);
    TR = newTextBox(page, u"TR"_s, QString(), 0, true);
    CmdFStyle = newButton(page, u"CmdFStyle"_s, u"执行更名"_s);
    CmdFStyle->setVisible(false);

    auto* r1 = row(v);
    r1->addWidget(ChRex);
    r1->addWidget(ChHanToPY);
    r1->addSpacing(8);
    r1->addWidget(Label23[0]);
    // The stretch of 1 here and on TR shares the row's spare width equally between the two boxes;
    // the other controls keep their own width.
    r1->addWidget(TS, 1);
    r1->addWidget(Label23[1]);
    r1->addWidget(TR, 1);
    r1->addWidget(CmdRex);
    r1->addWidget(CmdFStyle);

    // Style options.
    Frame8 = newFrame(page, u"Frame8"_s, u"样式功能选项"_s);
    styleOptions = new QButtonGroup(form);
    const QStringList styles = {u"文件名首字母大写"_s, u"单词首字母大写"_s, u"大小写颠倒"_s, u"全小写"_s,
                                u"全大写"_s,           u"保留原样"_s,       u"五→5"_s};
    // The index passed to OptFStyle_Click is the position in this list, so a new style belongs at
    // the end unless the handlers change too. The flag i == 5 singles out "保留原样", the option that
    // leaves the text as it is.
    for (int i = 0; i < int(OptFStyle.size()); ++i)
        OptFStyle[size_t(i)] = newOption(Frame8, styleOptions, arrayName("OptFStyle", i), styles[i], i == 5);
    const QStringList conversions = {u"半角"_s, u"全角"_s, u"繁→简"_s, u"简→繁"_s, u"转换文本文件内容"_s};
    // The position is again the handler's index, for ChBJ_Click; here the flag singles out "繁→简"
    // at index 2.
    for (int i = 0; i < int(ChBJ.size()); ++i)
        ChBJ[size_t(i)] = newCheck(Frame8, arrayName("ChBJ", i), conversions[i], i == 2);
    ChRen = newCheck(Frame8, u"ChRen"_s, u"以相同设置同时转换文件名"_s);
    ChRen->setEnabled(false);
    keepRoom(ChRen);
    {
        auto* fg = new QGridLayout(Frame8);
        fg->setVerticalSpacing(2);
        // Four options to a row, so the seven fill rows 0 and 1 and index 6 sits in row 1, column
        // 2. A ninth option would land in row 2, which the conversion boxes occupy.
        for (int i = 0; i < int(OptFStyle.size()); ++i)
            fg->addWidget(OptFStyle[size_t(i)], i / 4, i % 4);
        auto* conv = new QHBoxLayout;
        for (QCheckBox* c : ChBJ)
            conv->addWidget(c);
        conv->addWidget(ChRen);
        conv->addStretch(1);
        // The row spans five columns, including the empty stretching column 4, so its length need
        // not widen the option columns above.
        fg->addLayout(conv, 2, 0, 1, 5);
        fg->setColumnStretch(4, 1);
    }

    // Regular-expression options.
    Frame6 = newFrame(page, u"Frame6"_s, QString());
    // Frame6 and FrmHtoPy start hidden and Frame8 does not. All three lie in the same grid cell,
    // so more than one visible at a time would overlap.
    Frame6->setVisible(false);
    ChRexCase = newCheck(Frame6, u"ChRexCase"_s, u"区分大小写"_s);
    ChRnd[0] = newCheck(Frame6, arrayName("ChRnd", 0), u"删除文首随机数"_s);
    ChRnd[1] = newCheck(Frame6, arrayName("ChRnd", 1), u"删除文尾随机数"_s);
    ChFirst[0] = newCheck(Frame6, arrayName("ChFirst", 0), u"第一个命中"_s);
    ChFirst[1] = newCheck(Frame6, arrayName("ChFirst", 1), u"第末个命中"_s);
    ChRexFJ = newCheck(Frame6, u"ChRexFJ"_s, u"繁→简"_s);
    CmdHelpRex = newButton(Frame6, u"CmdHelpRex"_s, u"正则帮助..."_s);
    {
        auto* fg = new QGridLayout(Frame6);
        fg->setVerticalSpacing(2);
        fg->addWidget(ChRexCase, 0, 0);
        fg->addWidget(ChFirst[0], 0, 1);
        fg->addWidget(ChFirst[1], 0, 2);
        fg->addWidget(ChRexFJ, 0, 3);
        fg->addWidget(ChRnd[0], 1, 0);
        fg->addWidget(ChRnd[1], 1, 1);
        fg->addWidget(CmdHelpRex, 1, 3);
        fg->setColumnStretch(4, 1);
    }

    // Pinyin settings.
    FrmHtoPy = newFrame(page, u"FrmHtoPy"_s, u"汉字转拼音设置"_s);
    FrmHtoPy->setVisible(false);
    pinyinOptions = new QButtonGroup(form);
    OptFilename = newOption(FrmHtoPy, pinyinOptions, u"OptFilename"_s, u"转文件名"_s, true);
    OptDocument = newOption(FrmHtoPy, pinyinOptions, u"OptDocument"_s, u"转文档"_s);
    OptDocument->setToolTip(u"转换txt或doc文档内容中的汉字为汉字拼音。"_s);
    ChHtoPYTxt = newCheck(FrmHtoPy, u"ChHtoPYTxt"_s, u"txt文件"_s);
    ChHtoPYDoc = newCheck(FrmHtoPy, u"ChHtoPYDoc"_s, u"Doc文档"_s);
    ChOverWr = newCheck(FrmHtoPy, u"ChOverWr"_s, u"覆盖原文件"_s);
    // These three boxes concern the conversion of documents, while the group starts on converting
    // file names, so they begin disabled.
    for (QCheckBox* c : {ChHtoPYTxt, ChHtoPYDoc, ChOverWr})
        c->setEnabled(false);
    ChOnlyPy = newCheck(FrmHtoPy, u"ChOnlyPy"_s, u"只显示汉字拼音"_s);
    ChOnlyPy->setToolTip(u"默认为只显示汉字拼音；取消则显示汉字、数字、字母、符号等的拼音。"_s);
    ChSeperator = newCheck(FrmHtoPy, u"ChSeperator"_s, u"拼音分隔符"_s);
    ChSeperator->setToolTip(u"默认为无分隔符；常用一个空格作为分隔符。"_s);
    // "无" and "空格" are words for no separator and a space, so code reading the chosen text has to
    // translate them. The list starts disabled.
    CmbSeparator = newList(FrmHtoPy, u"CmbSeparator"_s,
                           {u"无"_s, u"'"_s, u"空格"_s, u"|"_s, u"＂"_s, u"〃"_s, u"#"_s, u"$"_s,
                            u"%"_s,  u"*"_s, u":"_s,    u"/"_s, u"\\"_s, u">"_s,  u"-"_s, u"——"_s,
                            u"—"_s,  u"_"_s, u"="_s,    u"."_s, u","_s,  u"，"_s, u"。"_s});
    CmbSeparator->setEnabled(false);
    ChShowNotation = newCheck(FrmHtoPy, u"ChShowNotation"_s, u"显示注音符号"_s);
    ChShowNotation->setToolTip(u"取消则不显示一二三四声注音符号的显示。"_s);
    ChShowInitialOnly = newCheck(FrmHtoPy, u"ChShowInitialOnly"_s, u"仅显示首字母"_s);
    ChShowOnlyOneChar = newCheck(FrmHtoPy, u"ChShowOnlyOneChar"_s, u"仅显示拼音首字母"_s);
    CmdHtoPYPre = newButton(FrmHtoPy, u"CmdHtoPYPre"_s, u"预 览"_s);
    CmdHtoPYPre->setToolTip(u"转换文件名时可预览效果。"_s);
    CmdHtoPYDo = newButton(FrmHtoPy, u"CmdHtoPYDo"_s, u"转换"_s);
    // The preview button is there from the start, but the convert button beside it is hidden until
    // other code shows it.
    CmdHtoPYDo->setVisible(false);
    {
        auto* fg = new QGridLayout(FrmHtoPy);
        fg->setVerticalSpacing(2);
        fg->addWidget(OptFilename, 0, 0);
        fg->addWidget(OptDocument, 0, 1);
        fg->addWidget(ChHtoPYTxt, 0, 2);
        fg->addWidget(ChHtoPYDoc, 0, 3);
        fg->addWidget(ChOverWr, 0, 4);
        fg->addWidget(ChOnlyPy, 1, 0);
        fg->addWidget(ChSeperator, 1, 1);
        fg->addWidget(CmbSeparator, 1, 2);
        fg->addWidget(ChShowNotation, 1, 3);
        fg->addWidget(ChShowInitialOnly, 2, 0);
        fg->addWidget(ChShowOnlyOneChar, 2, 1);
        fg->addWidget(CmdHtoPYPre, 2, 3);
        fg->addWidget(CmdHtoPYDo, 2, 4);
        // Column 5 holds nothing and takes the spare width, keeping the settings together on the
        // left.
        fg->setColumnStretch(5, 1);
    }

    // The three frames share one place; the pinyin and regex switches choose the one shown.
    auto* frames = new QGridLayout;
    for (QGroupBox* f : {Frame8, Frame6, FrmHtoPy}) {
        keepRoom(f);
        frames->addWidget(f, 0, 0);
    }
    v->addLayout(frames);
    // The spare height goes below the frames, so the switches and the frame shown stay at the top
    // of the page.
    v->addStretch(1);
    tabs->addTab(page, u"样式正则"_s);
}
