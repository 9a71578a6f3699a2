/*
 * Creates the engine's widgets in their idle state and keeps pointers to them in the struct. The
 * side column is built in two passes: the widgets are made first, with two callbacks adding those
 * that belong to other parts, and then all are placed in one grid. Handlers are connected
 * elsewhere, in EnginePart::connectControls.
 */
#include "engine/enginecontrols.h"

#include "platform/buildkit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>

using namespace BuildKit;
using namespace Qt::StringLiterals;

void EngineControls::buildUndoButton(QWidget* form) {
    CmdUndo = newButton(form, u"CmdUndo"_s, u"撤销(&W)"_s);
    CmdUndo->setEnabled(false);
}

void EngineControls::buildSideColumn(QWidget* form, QHBoxLayout* middle, const GuestControls& toolBoxes,
                                     const GuestControls& rename2Button) {
    // Has to run before the guestOn calls below, which ask for the ChPlaceTop boxes by name.
    toolBoxes(form);
    auto* side = new QGridLayout;
    side->setVerticalSpacing(4);
    CmdReName = newButton(form, u"CmdReName"_s, u"更名(&R)"_s);
    CmdReName->setEnabled(false);
    rename2Button(form);
    QWidget* rename2 = guestOn(form, u"CmdRename2"_s);
    for (QWidget* b : {static_cast<QWidget*>(CmdReName), rename2}) {
        b->setMinimumHeight(34);
        keepRoom(b);
    }
    // EnginePart::ChSame_Click compares this caption literally to choose the policy, so both texts
    // must stay identical; with another caption a tick would set no tag.
    ChSame = newCheck(form, u"ChSame"_s, u"覆盖同名"_s);
    setControlTag(ChSame, QString());
    ChSame->setToolTip(u"注意：会在覆盖同名与智能更名之间切换"_s);
    UndoAll = newCheck(form, u"UndoAll"_s, u"撤销所有更名"_s);
    UndoAll->setEnabled(false);
    // Only entry 1 is filled; entry 0 of the array stays null here.
    Label6[1] = newLabel(form, arrayName("Label6", 1), u"新文件名："_s);
    Label6[1]->setVisible(false);
    keepRoom(Label6[1]);
    TMod = newTextBox(form, u"TMod"_s, u"手工修改当前选中的异常记录"_s, 100);
    TMod->setEnabled(false);
    TMod->setToolTip(
        u"批量更名完毕后，如果出现异常结果，可在此手工录入修正内容，然后 Ctrl+Q 确认则更正当前异常记录。"_s);
    // Wide enough to show its design text whole.
    TMod->setMinimumWidth(textBoxWidthFor(TMod, TMod->text()));
    ProgressBar1 = new QProgressBar(form);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMaximumHeight(16);

    // Both rename buttons in one cell: the tab set-up shows one and hides the other.
    side->addWidget(CmdReName, 0, 0, 1, 2);
    side->addWidget(rename2, 0, 0, 1, 2);
    side->addWidget(ChSame, 1, 0, 1, 2);
    side->addWidget(UndoAll, 2, 0, 1, 2);
    side->addWidget(guestOn(form, arrayName("ChPlaceTop", 0)), 3, 0, 1, 2);
    side->addWidget(guestOn(form, arrayName("ChPlaceTop", 1)), 4, 0, 1, 2);
    // The box's label stands above it, so the box has the column's whole width.
    side->addWidget(Label6[1], 5, 0, 1, 2);
    side->addWidget(TMod, 6, 0, 1, 2);
    side->addWidget(ProgressBar1, 7, 0, 1, 2);
    // The empty row 8 takes the spare height, which keeps rows 0 to 7 together at the top.
    side->setRowStretch(8, 1);
    side->setColumnStretch(1, 1);
    // The parentless grid gets its owner here.
    middle->addLayout(side);
}
