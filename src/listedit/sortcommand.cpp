// The natural sort of the list: the command on tabs 5 and 9 advises, checks the first names for
// digits and opens the sort dialog; the dialog's "排序" runs the sort here. Every row's key is
// taken once, the rows are put in stable order by the keys' values and written back in one model
// reset; when the order changed, every row's new name is set back to its original name.

#include "filelist/filelistpart.h"
#include "listedit/fsortr.h"
#include "listedit/listeditpart.h"
#include "listedit/sortkeys.h"

#include "filelist/fileentry.h"

#include <QApplication>
#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>

namespace {

bool holdsAsciiDigit(const QString& name) {
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Clears the key column where it holds anything (one signal per such cell only).
void clearInfoColumn(FileGrid& grid, int rows) {
    for (int i = 1; i <= rows; ++i)
        if (!grid.textMatrix(i, ColInfo).isEmpty()) grid.setTextMatrix(i, ColInfo, QString());
}

} // namespace

void ListEditPart::CmdSort_Click(int /*Index*/) {
    // In the renamed state the new names must keep naming the renamed files: no reorder.
    if (MSFlexGrid1->textMatrix(1, ColOrgName).isEmpty() || IsBusy || inRenamedState()) {
        services().beep();
        return;
    }
    const QString advice =
        SSTab1->currentIndex() == 5
            ? QStringLiteral("您是否已经按照友情提示上的要求\r\n做过了之后确实需要执行本功能？")
            : QStringLiteral("友情提示： 如果需要列表按自然数递增排序，请用“添加文件”\r\n"
                             "功能而不执行自动读取功能来一次性加载多个文件，如加载后\r\n"
                             "配合上下移动功能仍未满足排序要求方再使用本功能。\r\n"
                             "您是否已经按照此要求先做了之后确实需要执行本功能？");
    if (services().msgBox(advice, vb::YesNo | vb::Information | vb::DefaultButton2, QStringLiteral("提醒")) !=
        vb::Yes) {
        // The way the advice recommends: an empty list, then the files added in the wanted order.
        fileList().CmbFileFilter_Change();
        fileList().CmdAddNewFiles_Click();
        return;
    }
    const int checked = std::min({FileCount, 5, MSFlexGrid1->rows() - 1});
    for (int i = 1; i <= checked; ++i) {
        if (!holdsAsciiDigit(MSFlexGrid1->textMatrix(i, ColOrgName))) {
            services().msgBox(
                QStringLiteral(
                    "文件名列表中的前5条未发现规律性数值供排序之用，\r\n以后请勿随意执行无效操作！"),
                vb::OKOnly | vb::Exclamation, QStringLiteral("消息"));
            return;
        }
    }
    setTicked(ChPlaceTop[0], false);

    qsizetype longest = 1;
    const int listed = std::min(FileCount, MSFlexGrid1->rows() - 1);
    for (int i = 1; i <= listed; ++i)
        longest = std::max(longest, MSFlexGrid1->list().entry(i)[ColOrgName].size());
    FSortR dialog(services(), int(std::min<qsizetype>(longest, 1 << 30)), &form());
    connect(&dialog, &FSortR::sortRequested, this, [this, &dialog] { SortListRun(dialog); });
    // Abandoned at the token question: the dialog comes back with its settings.
    while (services().execDialog(dialog) == FSortRShowAgain) {
    }

    if (LFSource->caption() != controlTag(LFSource)) {
        CmdInPut->setEnabled(true);
        CmdRecover->setEnabled(false);
    }
}

void ListEditPart::SortListRun(FSortR& Dialog) {
    const int answer =
        services().msgBox(QStringLiteral("当列表数量过多时排序需要花费大量时间(有可能死机)，\r\n"
                                         "如无必要请勿执行排序操作！确实有排序的强烈需要？"),
                          vb::OKCancel | vb::Information | vb::DefaultButton2, QStringLiteral("消息"));
    if (answer != vb::OK) {
        Dialog.reject();
        return;
    }
    FileGrid* grid = MSFlexGrid1;
    FileListModel& list = grid->list();
    const int n = std::clamp(FileCount, 0, grid->rows() - 1);
    IsBusy = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SSTab1->setEnabled(false);
    Dialog.hide();
    ProcCount = FileCount;
    const int infoWidth = grid->colWidth(ColInfo);
    grid->setColWidth(ColInfo, 0);
    StatusBar2Text->setText(QStringLiteral("正在从每一文件名中提取供排序用的数值，请稍候..."));

    // The keys, each taken once; the token question comes at most once per run.
    const SortKeySettings settings = Dialog.settings();
    const bool tokenMode =
        settings.position == SortPosition::BeforeToken || settings.position == SortPosition::AfterToken;
    const QString tokenQuestion =
        settings.position == SortPosition::BeforeToken
            ? QStringLiteral("你指定的标记字符不唯一，以后是取默认首次出现的标记字符之前的第一组数值，\r\n"
                             "用于继续排序还是放弃排序退出重新指定？")
            : QStringLiteral("你指定的标记字符不唯一，以后是取默认首次出现的标记字符之后的第一组数值，\r\n"
                             "用于继续排序还是放弃排序退出重新指定？");
    bool asked = false;
    QStringList keys;
    keys.reserve(n);
    for (int i = 1; i <= n; ++i) {
        SortKey key = ExtractSortKey(list.entry(i)[ColOrgName], settings);
        if (tokenMode && key.tokenCount != 1 && !asked) {
            if (services().msgBox(tokenQuestion, vb::OKCancel | vb::Information | vb::DefaultButton1,
                                  QStringLiteral("消息")) != vb::OK) {
                // Abandoned: nothing has moved; the dialog comes back with its settings.
                IsBusy = false;
                QApplication::restoreOverrideCursor();
                clearInfoColumn(*grid, n);
                grid->setColWidth(ColInfo, infoWidth);
                SSTab1->setEnabled(true);
                Dialog.done(FSortRShowAgain);
                return;
            }
            asked = true;
        }
        keys << std::move(key.key);
    }

    StatusBar2Text->setText(QStringLiteral("正在排序中，请稍候..."));
    const SortOrder order = SortRowsByKey(keys);
    if (order.moved) {
        // Names, extensions and folders travel; colours and the audio mark stay with the place.
        std::vector<FileEntry> rows;
        rows.reserve(size_t(grid->rows() - 1));
        for (int j = 1; j < grid->rows(); ++j) {
            FileEntry e = list.entry(j);
            if (j <= n) {
                const FileEntry& from = list.entry(int(order.rows[size_t(j - 1)]) + 1);
                e[ColOrgName] = e[ColCurName] = from[ColOrgName];
                e[ColOrgExt] = e[ColCurExt] = from[ColOrgExt];
                e[ColPath] = from[ColPath];
                e.diskName = from.diskName;
                e[ColInfo].clear();
            }
            rows.push_back(std::move(e));
        }
        list.resetRows(std::move(rows));
    } else {
        clearInfoColumn(*grid, n);
    }

    grid->setColWidth(ColInfo, infoWidth);
    QApplication::restoreOverrideCursor();
    services().msgBox(QStringLiteral("排序结束！"), vb::OKOnly | vb::Information, QStringLiteral("消息"));
    SSTab1->setEnabled(true);
    ProgressBar1->setValue(0);
    grid->setRow(1);
    grid->setColSel(grid->cols() - 1);
    grid->setTopRow(1);
    IsBusy = false;
    Dialog.accept();
}
