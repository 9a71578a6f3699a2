/*
 * Builds three pages of a tab widget, filling the struct's pointers with the controls it creates.
 * Each builder makes its own controls, calls toolBoxes at one fixed point to have the shared boxes
 * made on the page, and only then fetches those boxes with guestOn to lay them out. Creation order
 * gives the keyboard tab order, while the layouts alone decide where things appear. Pages are
 * appended, so the order in which the builders run sets the tab positions.
 */
#include "modes/swap_ext_audio/swapextaudiocontrols.h"

#include "platform/buildkit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace BuildKit;
using namespace Qt::StringLiterals;

// Tab 3 "音视频".
void SwapExtAudioControls::buildMediaTab(QTabWidget* tabs, const GuestControls& toolBoxes) {
    // The page starts without a parent; addTab at the end hands it, with its children, to the tab
    // widget.
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    ChchMP3 = newCheck(page, u"ChchMP3"_s, u"歌手—歌名 样式"_s);
    ChchMP3->setToolTip(u"对MP3类等音频文件自动以“歌手—歌名”样式更名。"_s);
    ChchMP3Default = newCheck(page, u"ChchMP3Default"_s, u"歌名—歌手 样式"_s, true);
    // Must come before the guestOn calls below, which ask for boxes by name on this page.
    toolBoxes(page);
    ChFileInfo = newCheck(page, u"ChFileInfo"_s, u"查看/导出文件信息"_s);
    // Hidden explicitly, so showing the page doesn't reveal it; its grid cell stays reserved at
    // row 1, column 2.
    ChFileInfo->setVisible(false);
    g->addWidget(ChchMP3, 0, 0);
    g->addWidget(ChchMP3Default, 0, 1);
    g->addWidget(guestOn(page, u"ChNumPhoto"_s), 1, 0);
    g->addWidget(guestOn(page, u"ChOutTime"_s), 1, 1);
    g->addWidget(ChFileInfo, 1, 2);
    // Column 3 and row 2 hold nothing and take the spare space, keeping the boxes together at the
    // top left.
    g->setColumnStretch(3, 1);
    g->setRowStretch(2, 1);
    tabs->addTab(page, u"音视频"_s);
}

// Tab 4 "对调".
void SwapExtAudioControls::buildSwapTab(QTabWidget* tabs, QWidget* form, const GuestControls& toolBoxes) {
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    // Needed before the two option buttons, which join it as they are made. Its parent is form, so
    // it isn't destroyed with the page.
    swapOptions = new QButtonGroup(form);
    OptExchangeToken = newOption(page, swapOptions, u"OptExchangeToken"_s, u"指定对调标记："_s, true);
    OptExchangeToken->setToolTip(u"对调标记多为一或几个字符且应存在于大多数文件名中。"_s);
    TExToken = newTextBox(page, u"TExToken"_s, u"_"_s, 20);
    TExToken->setToolTip(u"对调标记多为一或几个字符(上限20个字符且应存在于大多数文件名中。"_s);
    ChckTokenReserved = newCheck(page, u"ChckTokenReserved"_s, u"保留对调标记"_s, true);
    ChckTokenReserved->setToolTip(u"默认为保留，不保留则删除之，指定对调标记下有效。"_s);
    const QString startTip = u"当对调标记不唯一时才建议更改默认起始位，通常下请勿改动。"_s;
    Label11 = newLabel(page, u"Label11"_s, u"标记起始位："_s);
    Label11->setToolTip(startTip);
    LExStartNo = newLabel(page, u"LExStartNo"_s, u"1"_s);
    LExStartNo->setToolTip(startTip);
    valueField(LExStartNo);
    UpDownLExSN = newUpDown(page, u"UpDownLExSN"_s, 1, 255, 1, 1);
    UpDownLExSN->setToolTip(u"当对调标记不唯一时才建议更改默认起始位，通常下请勿改动。"_s);
    // The spinner's buddy: every click shows the new value as LExStartNo's caption.
    UpDownLExSN->setBuddyCaption(LExStartNo);
    OptExchangePlace = newOption(page, swapOptions, u"OptExchangePlace"_s, u"指定对调位置：  从第："_s);
    OptExchangePlace->setToolTip(u"对调时第一/第二起始位/终止位不能对应相同。"_s);
    // The starting ranges are 1..1 and 2..2, which ComputeSwapName turns into an exchange of the
    // first two characters: "abcd" gives "bacd".
    TEx1StartNo = newTextBox(page, u"TEx1StartNo"_s, u"1"_s, 3, true);
    TEx1StartNo->setToolTip(u"第一对调起始位，默认为从头开始。"_s);
    UpDownBeginEx = newUpDown(page, u"UpDownBeginEx"_s, 1, 255, 1, 1);
    TEx1EndNo = newTextBox(page, u"TEx1EndNo"_s, u"1"_s, 3, true);
    TEx1EndNo->setToolTip(u"第一对调终止位，不应大于文件名长度，不应小于第一起始位"_s);
    UpDownEndEx = newUpDown(page, u"UpDownEndEx"_s, 1, 255, 1, 1);
    TEx2StartNo = newTextBox(page, u"TEx2StartNo"_s, u"2"_s, 3, true);
    TEx2StartNo->setToolTip(u"指定对调第二起始位，须大于第一终止位。"_s);
    UpDownExBegin = newUpDown(page, u"UpDownExBegin"_s, 2, 255, 1, 2);
    TEx2EndNo = newTextBox(page, u"TEx2EndNo"_s, u"2"_s, 3, true);
    TEx2EndNo->setToolTip(u"第二对调终止位，不应大于文件名长度，不应小于第二起始位。"_s);
    UpDownExEnd = newUpDown(page, u"UpDownExEnd"_s, 2, 255, 1, 2);
    // The position spinners start disabled, and nothing in this builder enables them; UpDownLExSN
    // is left out of the loop.
    for (UpDown* s : {UpDownBeginEx, UpDownEndEx, UpDownExBegin, UpDownExEnd})
        s->setEnabled(false);
    // Three digits are enough for the spinners' upper limit of 255.
    for (TextBox* b : {TEx1StartNo, TEx1EndNo, TEx2StartNo, TEx2EndNo})
        fitDigits(b, 3);
    toolBoxes(page);

    g->addWidget(OptExchangeToken, 0, 0);
    auto* r1 = new QHBoxLayout;
    TExToken->setMinimumWidth(160);
    r1->addWidget(TExToken);
    r1->addWidget(ChckTokenReserved);
    r1->addSpacing(8);
    r1->addWidget(Label11);
    r1->addWidget(LExStartNo);
    r1->addWidget(UpDownLExSN);
    r1->addStretch(1);
    g->addLayout(r1, 0, 1);
    g->addWidget(OptExchangePlace, 1, 0);
    auto* r2 = new QHBoxLayout;
    r2->addWidget(TEx1StartNo);
    r2->addWidget(UpDownBeginEx);
    r2->addWidget(TEx1EndNo);
    r2->addWidget(UpDownEndEx);
    r2->addSpacing(12);
    r2->addWidget(TEx2StartNo);
    r2->addWidget(UpDownExBegin);
    r2->addWidget(TEx2EndNo);
    r2->addWidget(UpDownExEnd);
    r2->addStretch(1);
    g->addLayout(r2, 1, 1);
    // This guest box has a grid row to itself, below both swap variants.
    g->addWidget(guestOn(page, arrayName("ChFold", 3)), 2, 0);
    g->setColumnStretch(1, 1);
    g->setRowStretch(3, 1);
    tabs->addTab(page, u"对调"_s);
}

// Tab 6 "扩展名".
void SwapExtAudioControls::buildExtensionTab(QTabWidget* tabs, std::array<CaptionLabel*, 3>& Label2,
                                             const GuestControls& toolBoxes) {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    // Only element 1 of the shared array is assigned here; Label2(2) is fetched further down as a
    // guest.
    Label2[1] = newLabel(page, arrayName("Label2", 1), u"新扩展名："_s);
    TNewExt = newTextBox(page, u"TNewExt"_s, u"*.mp3"_s, 12);
    TNewExt->setToolTip(u"须符合扩展名的规则，禁止出现的字符，如|/\\:?<>\"\"，否则出错！"_s);
    fitDigits(TNewExt, 12);
    toolBoxes(page);

    auto* r1 = row(v);
    r1->addWidget(Label2[1]);
    r1->addWidget(TNewExt);
    r1->addSpacing(10);
    r1->addWidget(guestOn(page, arrayName("ChPlaceTop", 2)));
    r1->addStretch(1);
    v->addWidget(guestOn(page, arrayName("ChPlaceTop", 4)));
    v->addWidget(guestOn(page, arrayName("Label2", 2)));
    v->addStretch(1);
    tabs->addTab(page, u"扩展名"_s);
}
