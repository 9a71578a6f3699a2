/*
 * Creates the list editing buttons and stores them in the struct, whose pointers stay null until
 * the matching builder has run. The four buttons outside the tabs start disabled, so other code
 * must enable them before they can be used.
 */
#include "listedit/listeditcontrols.h"

#include "platform/buildkit.h"

#include <QPushButton>

using namespace BuildKit;
using namespace Qt::StringLiterals;

void ListEditControls::buildRowCommands(QWidget* form) {
    CmdRomoveSelectedFiles = newButton(form, u"CmdRomoveSelectedFiles"_s, u"移出选中的文件(&M)"_s);
    CmdRomoveSelectedFiles->setEnabled(false);
    CmdRomoveSelectedFiles->setToolTip(
        u"与Delete等效；未更名前，对文件列表中当前行或选中的连续区域一次性删除。按住2秒后不动则自动依次删除当前行"_s);
    CmdUp = newButton(form, u"CmdUp"_s, u"上移(&I)"_s);
    CmdUp->setEnabled(false);
    CmdUp->setToolTip(u"将当前行或选中区域整体上移，仅对新文件名_递增流水号方式有效。"_s);
    CmdDown = newButton(form, u"CmdDown"_s, u"下移(&V)"_s);
    CmdDown->setEnabled(false);
    CmdDown->setToolTip(u"将当前行或选中区域整体下移，仅对新文件名_递增流水号方式有效。"_s);
}

void ListEditControls::buildSnapButton(QWidget* form) {
    CmdSnap = newButton(form, u"CmdSnap"_s, u"保存新旧文件名"_s);
    CmdSnap->setEnabled(false);
}

// Fills slot 0 only; slot 1 belongs to buildSourceTabSort(), so code that goes through the whole
// array needs both to have run.
void ListEditControls::buildNumberTabSort(QWidget* page) {
    CmdSort[0] = newButton(page, arrayName("CmdSort", 0), u"自然递增排序.."_s);
}

void ListEditControls::buildSourceTabSort(QWidget* page) {
    CmdSort[1] = newButton(page, arrayName("CmdSort", 1), u"自然递增排序..."_s);
}
