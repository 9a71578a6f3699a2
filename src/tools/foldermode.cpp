// Folder mode: a ticked "改文件夹" box renames the working folder's immediate subfolders with the
// rule of its tab (add, delete, replace, swap) instead of the listed files. The subfolders are
// listed in memory and renamed one by one through the file layer, which never replaces or merges
// a folder: a taken name, an empty or refused name fails the row ("失败", no colour) and moves
// nothing. There is no undo; the list stays busy with the tab strip disabled until refresh.

#include "app/desktopopen.h"
#include "engine/enginepart.h"
#include "tools/toolspart.h"

#include "filelist/fileentry.h"
#include "filelist/folderlisting.h"
#include "platform/fileops.h"
#include "platform/textbox.h"
#include "tools/folderrules.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The grid never shows fewer than 15 data rows.
constexpr int FillerRows = 15;

const QString Failed = QStringLiteral("失败");

} // namespace

FolderFiles ToolsPart::ListSubfolders(const QString& Folder) {
    return FolderListing::listSubfolders(Folder);
}

bool ToolsPart::FolderModeOn() const {
    return std::any_of(ChFold.begin(), ChFold.begin() + 5,
                       [](const QCheckBox* box) { return box && ticked(box); });
}

void ToolsPart::FolderModeRun(int Index) {
    const FileOps::FolderBatch batch; // the run renames name after name in the same folders
    QCheckBox* box = ChFold[size_t(Index)];
    const int answer = services().msgBox(
        QStringLiteral("本功能将作用于文件夹！请单击“浏览...”指定主目录，并设置好相关操作参数选项。\r\n"
                       "已设置完毕需立即执行请单击“确定”，返回重新设置或者取消请单击“取消”。\r\n"
                       "注意：操作处理文件夹时不提供撤销操作功能，请谨慎使用。"),
        vb::OKCancel | vb::Information | vb::DefaultButton2, QStringLiteral("消息"));
    if (answer != vb::OK) {
        setTicked(box, false);
        CmdBrowse->setFocus();
        return;
    }

    // The grid takes the folder layout: header and fifteen empty rows.
    setTicked(ChFileNameDat, false);
    FileListModel& list = MSFlexGrid1->list();
    list.resetRows(std::vector<FileEntry>(FillerRows));
    static const char16_t* const header[] = {u"原文件夹名", u"原扩展名", u"现文件夹名",
                                             u"现扩展名",   u"文件路径", u"其他信息"};
    for (int col = 0; col < 6; ++col)
        MSFlexGrid1->setTextMatrix(0, col, QString::fromUtf16(header[col]));
    MSFlexGrid1->setTopRow(1);
    MSFlexGrid1->setRow(1);
    MSFlexGrid1->setColSel(MSFlexGrid1->cols() - 1);

    // The tab's main input must not be empty (the delete and replace texts also for a range).
    struct Required {
        int tab;
        TextBox* input;
        const char16_t* message;
    };
    const Required required[] = {
        {0, TAdd, u"待添加内容不能为空！"},
        {1, TDelete, u"待删除内容不能为空！"},
        {2, TReplace, u"待替换内容不能为空！"},
        {4, TExToken, u"指定对调标记不能为空！"},
    };
    const int tab = SSTab1->currentIndex();
    for (const Required& r : required) {
        if (r.tab != tab || !r.input->text().isEmpty()) continue;
        if (tab == 4 && !OptExchangeToken->isChecked()) break;
        services().msgBox(QString::fromUtf16(r.message), vb::OKOnly | vb::Information,
                          QStringLiteral("消息"));
        r.input->setFocus();
        return;
    }

    // The rule of the box's tab, with its settings read once.
    std::function<FolderNameResult(const QString&)> rule;
    switch (Index) {
    case 0:
        rule = [s = engine().AddSettingsFromControls()](const QString& n) { return FolderAddName(n, s); };
        break;
    case 1:
        rule = [s = engine().DeleteSettingsFromControls()](const QString& n) {
            return FolderDeleteName(n, s);
        };
        break;
    case 2:
        rule = [s = engine().ReplaceSettingsFromControls()](const QString& n) {
            return FolderReplaceName(n, s);
        };
        break;
    default:
        rule = [s = engine().SwapSettingsFromControls()](const QString& n) { return FolderSwapName(n, s); };
        break;
    }

    form().setEnabled(false);
    form().setCursor(Qt::WaitCursor);
    StatusBar2Text->setText(QStringLiteral("正在提取指定主目录下的所有文件夹名(不含子文件夹)，请稍候...."));
    const QString folder = LDir->caption();

    const FolderFiles listed = ListSubfolders(folder);
    if (!listed.ok) {
        // The folder cannot be listed: the run ends without a message, the folder grid stays.
        form().setEnabled(true);
        form().unsetCursor();
        return;
    }
    IsBusy = true;
    // Folder rows are never undone: the last file run's rows are gone from the grid.
    SuccessCount = 0;
    RunBound = 0;
    LastRunTotal = 0;
    CmdUndo->setEnabled(false);
    setTicked(UndoAll, false);
    UndoAll->setEnabled(false);

    const int count = int(listed.names.size());
    std::vector<FileEntry> rows(size_t(std::max(count, FillerRows)));
    for (int i = 0; i < count; ++i) {
        // A name whose bytes are not UTF-8 shows as its decoded text; the row keeps the bytes.
        FileEntry& row = rows[size_t(i)];
        row[ColOrgName] = row[ColCurName] = DiskName::shown(listed.names[i]);
        if (row[ColOrgName] != listed.names[i]) row.diskName = listed.names[i];
    }
    list.resetRows(std::move(rows));
    ProcCount = count;

    // The renames. The rows are written in place and the grid is told once at the end, so that a
    // folder of 100,000 subfolders is not repainted row by row.
    for (int i = 1; i <= ProcCount; ++i) {
        FileEntry& row = list.entry(i);
        const FolderNameResult result = rule(row[ColOrgName]);
        if (result.outcome == FolderOutcome::Rename &&
            FileOps::renameInFolder(folder, row.onDisk(row[ColOrgName]), result.name,
                                    FileOps::Entry::Folder) == FileOps::NoError) {
            row[ColCurName] = result.name;
        } else if (result.outcome != FolderOutcome::Leave) {
            row[ColCurName] = row[ColOrgName];
            row[ColInfo] = Failed;
        }
        engine().AdvanceRunProgress(i);
    }
    std::vector<FileEntry> done;
    done.reserve(size_t(list.rows() - 1));
    for (int i = 1; i < list.rows(); ++i)
        done.push_back(std::move(list.entry(i)));
    list.resetRows(std::move(done));

    StatusBar2Text->setText(QStringLiteral("处理结束。"));
    form().setEnabled(true);
    form().unsetCursor();
    services().msgBox(QStringLiteral("处理完毕！稍候请单击“刷新”按钮。\r\n确定后将打开目标文件夹。"),
                      vb::OKOnly | vb::Information, QStringLiteral("消息"));
    CmdRefresh->setEnabled(true);
    MSFlexGrid1->setTopRow(1);
    MSFlexGrid1->setRow(1);
    MSFlexGrid1->setColSel(MSFlexGrid1->cols() - 1);
    OpenOnDesktop(services(), &form(), folder);
    SSTab1->setEnabled(false);
    StatusBar2Text->setText(QStringLiteral("QuilloraV1.0——操作提示。"));
}
