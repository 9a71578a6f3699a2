/*
 * Builds the page of the number tab and stores its controls in the struct's members, which are
 * null until the builder has run. All controls are created first, in the order that Qt then uses
 * for keyboard focus, and the layout follows in a second pass. In between, list editing and the
 * tools add their own controls to the page, so both calls have to come before the rows that place
 * those controls. The finished page goes into the tab strip last.
 */
#include "modes/number_series/numberseriescontrols.h"

#include "listedit/listeditcontrols.h"
#include "platform/buildkit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace BuildKit;
using namespace Qt::StringLiterals;

// Tab 5 "数字".
void NumberSeriesControls::buildNumberTab(QTabWidget* tabs, ListEditControls& listEdit,
                                          std::array<CaptionLabel*, 7>& Label24,
                                          const GuestControls& toolBoxes) {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    ChckNewFileName = newCheck(page, u"ChckNewFileName"_s, u"新文件名_递增流水号 起始编号："_s);
    ChckNewFileName->setToolTip(u"按照文件列表的顺序递增全新更名，配合上下移动功能调整文件列表顺序。"_s);
    Label32 = newLabel(page, u"Label32"_s, u"指定新文件名："_s);
    // Room for the longest of its captions, so that the box beside it stays put.
    Label32->setMinimumWidth(Label32->fontMetrics().horizontalAdvance(u"0值用此来替换："_s));
    TNewFile = newTextBox(page, u"TNewFile"_s, u"在此输入新文件名的基准"_s, 20);
    // The tag keeps a copy of the starting text; ChNum_Click writes it back when zero-padding is
    // switched off.
    setControlTag(TNewFile, u"在此输入新文件名的基准"_s);
    TNewFile->setToolTip(u"禁止出现文件名中禁止出现的字符，如|*/\\:?<>\"，否则出错！"_s);
    TSeries = newTextBox(page, u"TSeries"_s, u"1"_s, 10);
    TSeries->setToolTip(u"指定系列更名的起始值，新文件名系列起始值。"_s);
    fitDigits(TSeries, 7);
    // Both start spinners cover the same range and differ in their increment, 1 against 500; their
    // click handlers keep the two values equal.
    UpDownNoStart = newUpDown(page, u"UpDownNoStart"_s, 0, 2147483647, 1, 0);
    UpDownNoStart->setToolTip(u"对起始编号微调。"_s);
    UpDownNoStartLargeChange = newUpDown(page, u"UpDownNoStartLargeChange"_s, 0, 2147483647, 500, 0);
    UpDownNoStartLargeChange->setToolTip(u"对起始编号快调。"_s);
    auto* stepCaption = new CaptionLabel(u"增量："_s, page);
    stepCaption->setTextFormat(Qt::PlainText);
    LStep = newLabel(page, u"LStep"_s, u"1"_s);
    valueField(LStep);
    UpDownStep = newUpDown(page, u"UpDownStep"_s, 1, 2147483647, 1, 1);
    UpDownStep->setToolTip(u"对增量微调。"_s);
    UpDownLargeStep = newUpDown(page, u"UpDownLargeStep"_s, 1, 2147483647, 100, 1);
    UpDownLargeStep->setToolTip(u"对增量快调。"_s);
    Label24[6] = newLabel(page, arrayName("Label24", 6), u"编号位数："_s);
    // A width of 0 stands for the natural width, without padding.
    TNoBits = newTextBox(page, u"TNoBits"_s, u"0"_s, 2, true);
    fitDigits(TNoBits, 2);
    UpDownNoBits = newUpDown(page, u"UpDownNoBits"_s, 0, 10, 1, 0);
    ChckBegin = newCheck(page, u"ChckBegin"_s, u"最首"_s);
    ChckDown = newCheck(page, u"ChckDown"_s, u"递减"_s);
    ChNum = newCheck(page, u"ChNum"_s, u"数字用0补足位数"_s);
    ChReset = newCheck(page, u"ChReset"_s, u"重置"_s);
    ChTxt = newCheck(page, u"ChTxt"_s, u"批量文本，共"_s);
    TxtNo = newTextBox(page, u"TxtNo"_s, u"100"_s, 5);
    fitDigits(TxtNo, 5);
    // Has to run before the third row is laid out, because that row takes CmdSort[0] from
    // listEdit.
    listEdit.buildNumberTabSort(page);
    toolBoxes(page);
    auto* advice = new CaptionLabel(
        u"如需列表自然递增排序，请用添加按钮而不自动读取一次性加载文件后配合上/下移功能仍未满足排序要求方再使用“自然递增排序”功能。"_s,
        page);
    advice->setTextFormat(Qt::PlainText);
    advice->setWordWrap(true);

    auto* r1 = row(v);
    r1->addWidget(ChckNewFileName);
    r1->addWidget(TSeries);
    r1->addWidget(UpDownNoStart);
    r1->addWidget(UpDownNoStartLargeChange);
    r1->addSpacing(10);
    r1->addWidget(stepCaption);
    r1->addWidget(LStep);
    r1->addWidget(UpDownStep);
    r1->addWidget(UpDownLargeStep);
    r1->addSpacing(10);
    r1->addWidget(Label24[6]);
    r1->addWidget(TNoBits);
    r1->addWidget(UpDownNoBits);
    r1->addStretch(1);
    auto* r2 = row(v);
    r2->addWidget(Label32);
    // The stretch factor hands the spare width of this row to the name box; the other two rows end
    // in a stretch instead, which keeps their controls to the left.
    r2->addWidget(TNewFile, 1);
    r2->addSpacing(10);
    r2->addWidget(ChckBegin);
    r2->addWidget(ChckDown);
    r2->addWidget(ChNum);
    r2->addWidget(ChReset);
    auto* r3 = row(v);
    r3->addWidget(ChTxt);
    r3->addWidget(TxtNo);
    r3->addSpacing(10);
    r3->addWidget(listEdit.CmdSort[0]);
    r3->addWidget(guestOn(page, arrayName("ChFold", 4)));
    r3->addStretch(1);
    v->addWidget(advice);
    // Takes up the spare height, so the rows stay at the top of the page.
    v->addStretch(1);
    tabs->addTab(page, u"数字"_s);
}
