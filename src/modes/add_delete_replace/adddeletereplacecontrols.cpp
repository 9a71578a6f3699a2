/*
 * Creates the widgets of the add, delete and replace tabs and arranges them in rows. Each builder
 * works in the same order: it creates its own controls on a new page and keeps them in the
 * struct's fields, has the boxes that belong to other parts built there too, lays everything out,
 * and hands the page to the tab widget. Creation order matters apart from the layout, because Qt's
 * default tab order follows it. No signal is connected here; AddDeleteReplacePart does that later,
 * so all three tabs must be built before its handlers are wired.
 */
#include "modes/add_delete_replace/adddeletereplacecontrols.h"

#include "filelist/filelistcontrols.h"
#include "platform/buildkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace BuildKit;
using namespace Qt::StringLiterals;

// Tab 0 "添加".
void AddDeleteReplaceControls::buildAddTab(QTabWidget* tabs, FileListControls& files,
                                           const GuestControls& toolBoxes) {
    // The page has no parent until addTab passes it to the tab widget, which then owns it together
    // with the widgets on it.
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    // The width measurement below divides by the length of this gap, so the number of spaces can
    // change here without touching it.
    const QString gap(12, u' ');
    // CombAdd_Click swaps the second part for the random-length caption and back by text
    // replacement. The first part and the gap must stay equal to prefixText below, whose width
    // sets where the start box stands.
    Label14 = newLabel(page, u"Label14"_s, u"待添加内容："_s + gap + u"添加起始位："_s);
    // The item order is the numbering of AddKind, because AddKindOfIndex casts the list index:
    // item 5 is LastWriteTime, item 12 RandomMixedDigits. Moving or inserting an item without
    // changing the enum makes the list run another rule than its text says.
    CombAdd = newList(
        page, u"CombAdd"_s,
        {u"普通添加"_s, u"添加当前日期YYYY-MM-DD"_s, u"添加当前日期MM-DD-YYYY"_s, u"添加当前日期YYYYMMDD"_s,
         u"添加当前日期MMDDYYYY"_s, u"添加修改日期时间"_s, u"添加指定长度的数字随机数"_s,
         u"添加指定长度的大写字母随机字符串"_s, u"添加指定长度的小写字母随机字符串"_s,
         u"添加指定长度的大小写字母混合随机字符串"_s, u"添加指定长度的大写字母数字混合随机字符串"_s,
         u"添加指定长度的小写字母数字混合随机字符串"_s, u"添加指定长度的大小写字母数字混合随机字符串"_s});
    TAdd = newTextBox(page, u"TAdd"_s, u"在此输入待添加的内容"_s);
    TAdd->setToolTip(
        u"禁止出现文件名中禁止出现的字符，如|*/\\:?<>\"，否则出错！也不应太长，如超出五六十或1百个以上字符。"_s);
    // One box with two meanings: the insert position for the text and date kinds, and the token
    // length for the random kinds.
    TAddStartNo = newTextBox(page, u"TAddStartNo"_s, u"1"_s, 3, true);
    TAddStartNo->setToolTip(u"指定添加起始位置，默认为开头；应指定在有效文件名长度范围内。"_s);
    fitDigits(TAddStartNo, 3);
    UpDownTAdd = newUpDown(page, u"UpDownTAdd"_s, 1, 255, 1, 1);
    UpDownTAdd->setToolTip(u"添加起始位默认为开头即1，指定时，不应大于文件名长度(大于则被忽略)。"_s);
    ChchAddEnd = newCheck(page, u"ChchAddEnd"_s, u"添加在末尾"_s);
    ChchAddEnd->setToolTip(u"勾选则添加起始位功能无效。"_s);
    // Has to run before the layout below, which places files.ChFileNameDat.
    files.buildFileNameDump(page);
    // Builds the guest boxes on this page, so it must precede the guestOn calls that fetch them by
    // name. Its place after the tab's own controls also puts the guests behind them in the tab
    // order.
    toolBoxes(page);

    // Label14 names both boxes: its second part stands over the start box.
    auto* r1 = row(v);
    r1->addWidget(Label14);
    r1->addSpacing(16);
    r1->addWidget(CombAdd);
    r1->addStretch(1);
    auto* r2 = row(v);
    // The second part of Label14 stands over TAddStartNo, so TAdd is as wide as the caption's
    // first part and its twelve spaces. The caption holds only Chinese text and spaces: a
    // fixed-pitch font leaves the Chinese glyphs as they are and gives the spaces the half-width
    // room they were laid out with.
    // Where the box needs more room for its own text than that gives, the caption's spaces are
    // widened to match.
    {
        QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setPointSizeF(Label14->font().pointSizeF());
        const QString prefixText = u"待添加内容："_s + gap;
        // A layout can report a negative spacing when its style gives no single value; that counts
        // as 0.
        const int spacing = std::max(0, r2->spacing());
        // How many pixels the caption's first part lacks for TAdd to show its text. With 150
        // needed, a prefix of 140 and a spacing of 6 this is 150 - (140 - 6) = 16.
        const int shortBy =
            textBoxWidthFor(TAdd, TAdd->text()) - (QFontMetrics(f).horizontalAdvance(prefixText) - spacing);
        // Word spacing is added at each space, so the shortage is shared among the twelve: 16
        // pixels give about 1.33 each. A shortage of zero or less leaves the font as it is.
        if (shortBy > 0) f.setWordSpacing(qreal(shortBy) / gap.size());
        Label14->setFont(f);
        // Measured again, since the word spacing may have widened the prefix.
        const int prefix = QFontMetrics(f).horizontalAdvance(prefixText);
        // The layout puts its spacing between TAdd and the start box, so taking it off here lets
        // the start box begin where the prefix ends. Below 120 pixels the minimum wins over that
        // alignment.
        TAdd->setFixedWidth(std::max(120, prefix - spacing));
    }
    r2->addWidget(TAdd);
    r2->addWidget(TAddStartNo);
    r2->addWidget(UpDownTAdd);
    r2->addSpacing(8);
    r2->addWidget(ChchAddEnd);
    r2->addStretch(1);
    auto* r3 = row(v);
    // CombAdd_Click unticks and disables this box and the next two for every kind but plain text;
    // ChDelOri is left alone there.
    r3->addWidget(guestOn(page, arrayName("ChFold", 0)));
    r3->addWidget(guestOn(page, arrayName("ChPlaceTop", 3)));
    r3->addWidget(guestOn(page, arrayName("ChFold", 6)));
    r3->addWidget(guestOn(page, u"ChDelOri"_s));
    r3->addStretch(1);
    v->addWidget(files.ChFileNameDat);
    v->addStretch(1);
    // addTab appends, so the builders must be called in the order 0, 1, 2 for the pages to get
    // those tab numbers.
    tabs->addTab(page, u"添加"_s);
}

// Tab 1 "删除".
void AddDeleteReplaceControls::buildDeleteTab(QTabWidget* tabs, const GuestControls& toolBoxes) {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    Label17 = newLabel(page, u"Label17"_s, u"待删除内容："_s);
    Label17->setToolTip(u"待删除内容不应为空，应存在于文件名中。"_s);
    TDelete = newTextBox(page, u"TDelete"_s, u"在此输入待删除的内容"_s);
    const QString startTip = u"指定删除起始位置，默认为从头开始。起始位不应超过文件名的长度。"_s;
    Label16 = newLabel(page, u"Label16"_s, u"删除起始位："_s);
    Label16->setToolTip(startTip);
    TDeleteStartNo = newTextBox(page, u"TDeleteStartNo"_s, u"1"_s, 3);
    TDeleteStartNo->setToolTip(startTip);
    fitDigits(TDeleteStartNo, 3);
    UpDownTDelete = newUpDown(page, u"UpDownTDelete"_s, 1, 255, 1, 1);
    Label20 = newLabel(page, u"Label20"_s, u"删除终止位："_s);
    Label20->setToolTip(u"终止位不应小于起始位，不应大于文件名长度，否则忽略。"_s);
    // "0" means no end position, so a fresh tab deletes by text; any other value switches the rule
    // to a position range.
    TDeleteEndNo = newTextBox(page, u"TDeleteEndNo"_s, u"0"_s, 3);
    TDeleteEndNo->setToolTip(
        u"指定删除终止位，其长度最大值应为文件名的长度。0代表不指定终止位。指定终止位，则待删除内容无效。"_s);
    fitDigits(TDeleteEndNo, 3);
    // The minimum set here gives way to the start position as soon as rangeStartChanged runs.
    UpDownTDelete2 = newUpDown(page, u"UpDownTDelete2"_s, 0, 255, 1, 0);
    ChchTDeleteAll = newCheck(page, u"ChchTDeleteAll"_s, u"全部删除"_s);
    ChchTDeleteAll->setToolTip(u"勾选则起始终止位指定无效，待删除内容生效。"_s);
    // connectControls passes the array index on to ChULCase_Click, which takes 0 as the delete tab
    // and the other as the replace tab.
    ChULCase[0] = newCheck(page, arrayName("ChULCase", 0), u"区分大小写"_s);
    ChSpe = newCheck(page, u"ChSpe"_s, u"特殊删除"_s);
    // The item order is the numbering of DeleteClass, so item 4 is DeleteChinese; list and enum
    // must change together.
    CombDel = newList(page, u"CombDel"_s,
                      {u"除汉字外"_s, u"除数字外"_s, u"除字母外"_s, u"除数字字母外"_s, u"仅删汉字"_s,
                       u"仅删数字"_s, u"仅删字母"_s, u"仅删数字字母"_s});
    // Stays disabled until ChSpe is ticked; ChSpe_Click then enables it and selects the first
    // item.
    CombDel->setEnabled(false);
    toolBoxes(page);

    auto* r1 = row(v);
    r1->addWidget(Label17);
    // The stretch factor gives TDelete the spare width of the row, which therefore needs no
    // stretch at its end.
    r1->addWidget(TDelete, 1);
    r1->addSpacing(8);
    r1->addWidget(Label16);
    r1->addWidget(TDeleteStartNo);
    r1->addWidget(UpDownTDelete);
    r1->addSpacing(8);
    r1->addWidget(Label20);
    r1->addWidget(TDeleteEndNo);
    r1->addWidget(UpDownTDelete2);
    auto* r2 = row(v);
    r2->addWidget(ChchTDeleteAll);
    r2->addWidget(ChULCase[0]);
    r2->addWidget(guestOn(page, arrayName("ChFold", 1)));
    r2->addSpacing(8);
    r2->addWidget(ChSpe);
    r2->addWidget(CombDel);
    r2->addStretch(1);
    auto* r3 = row(v);
    r3->addWidget(guestOn(page, u"ChDelAllFiles"_s));
    r3->addStretch(1);
    // "删除指定文件夹下大小  <= [1] M的文件夹。" reads as one sentence.
    auto* r4 = row(v);
    r4->setSpacing(2);
    r4->addWidget(guestOn(page, u"ChDelFold"_s));
    r4->addWidget(guestOn(page, u"TSize"_s));
    r4->addWidget(guestOn(page, arrayName("Label24", 5)));
    r4->addStretch(1);
    v->addStretch(1);
    tabs->addTab(page, u"删除"_s);
}

// Tab 2 "替换".
void AddDeleteReplaceControls::buildReplaceTab(QTabWidget* tabs, const GuestControls& toolBoxes) {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    Label19 = newLabel(page, u"Label19"_s, u"待替换内容："_s);
    Label19->setToolTip(u"待替换内容应存在。"_s);
    TReplace = newTextBox(page, u"TReplace"_s, u"在此输入待替换的内容"_s);
    Label22 = newLabel(page, u"Label22"_s, u"替换为："_s);
    TReplaceNew = newTextBox(page, u"TReplaceNew"_s, u"在此输入替换成的新内容"_s);
    TReplaceNew->setToolTip(
        u"禁止出现文件名中禁止出现的字符，如|.?*/\\:?<>\"，否则出错！也不应太长，如超出五六十或1百个以上字符。"_s);
    Label18 = newLabel(page, u"Label18"_s, u"替换起始位："_s);
    Label18->setToolTip(u"默认从头开始，勾选全部替换则起始位指定失效。"_s);
    TReplaceStartNo = newTextBox(page, u"TReplaceStartNo"_s, u"1"_s, 3);
    TReplaceStartNo->setToolTip(u"指定替换起始位置，默认为从头开始，不应大于文件名长度。"_s);
    fitDigits(TReplaceStartNo, 3);
    UpDownTReplace = newUpDown(page, u"UpDownTReplace"_s, 1, 255, 1, 1);
    Label21 = newLabel(page, u"Label21"_s, u"替换终止位："_s);
    Label21->setToolTip(
        u"0代表不指定终止位，终止位应不小于起始位，指定则忽略待替换内容，替换为框不应为空。"_s);
    // As on the delete tab, "0" means no end. An end makes rangeEndChanged untick and disable
    // ChULCase[1], because a range replaces positions and compares no text.
    TReplaceEndNo = newTextBox(page, u"TReplaceEndNo"_s, u"0"_s, 3);
    TReplaceEndNo->setToolTip(
        u"0代表不指定终止位，终止位应不小于起始位，指定则忽略待替换内容但替换为框不应为空。"_s);
    fitDigits(TReplaceEndNo, 3);
    UpDownTReplace2 = newUpDown(page, u"UpDownTReplace2"_s, 0, 255, 1, 0);
    ChckTReplaceAll = newCheck(page, u"ChckTReplaceAll"_s, u"全部替换"_s);
    ChULCase[1] = newCheck(page, arrayName("ChULCase", 1), u"区分字母大小写"_s);
    toolBoxes(page);

    // A grid keeps the two text boxes aligned in one column although their captions differ in
    // width.
    auto* g = new QGridLayout;
    v->addLayout(g);
    g->addWidget(Label19, 0, 0);
    g->addWidget(TReplace, 0, 1);
    g->addWidget(Label22, 1, 0);
    g->addWidget(TReplaceNew, 1, 1);
    auto* r = row(v);
    r->addWidget(Label18);
    r->addWidget(TReplaceStartNo);
    r->addWidget(UpDownTReplace);
    r->addSpacing(8);
    r->addWidget(Label21);
    r->addWidget(TReplaceEndNo);
    r->addWidget(UpDownTReplace2);
    r->addSpacing(8);
    r->addWidget(ChckTReplaceAll);
    r->addWidget(ChULCase[1]);
    r->addWidget(guestOn(page, arrayName("ChFold", 2)));
    r->addStretch(1);
    v->addStretch(1);
    tabs->addTab(page, u"替换"_s);
}
