// The delete-by-type run: deletes from disk every listed file whose extension is the filter's type
// and removes its row. Each deletion takes the row's one literal path (never a pattern, never a
// folder). The rows go in one block at the end, so that a list of 100,000 files is not shifted
// once per deleted file; rows of files that could not be deleted, and rows of other types, stay
// in their order.

#include "tools/toolspart.h"

#include "filelist/fileentry.h"
#include "platform/fileops.h"
#include "platform/paintduringrun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <vector>

namespace {

// The rename button's caption while the delete switch is armed; the switch gives it only after the
// user confirmed the deletion.
const QString DeleteCaption = QStringLiteral("删除(&R)");

// The grid never shows fewer than 16 rows (the header and 15 rows).
constexpr int MinGridRows = 16;

} // namespace

void ToolsPart::DeleteByTypeRun() {
    if (CmdReName->text() != DeleteCaption) {
        // Not confirmed: nothing is deleted.
        services().beep();
        setTicked(ChDelAllFiles, false);
        form().unsetCursor();
        form().setEnabled(true);
        return;
    }

    SSTab1->setEnabled(false);
    IsBusy = true;
    CmdReName->setEnabled(false);
    FileCount = ListedFileCount();
    int deleted = 0;
    int failed = 0;

    FileListModel& list = MSFlexGrid1->list();
    const QString filter = CmbFileFilter->currentText().toLower();
    const int fileRows = std::min(FileCount, list.rows() - 1);
    std::vector<bool> gone(size_t(std::max(fileRows, 0)), false);
    PaintDuringRun(true);
    for (int i = 1; i <= fileRows; ++i) {
        const FileEntry& entry = list.entry(i);
        const QString ext = entry[ColOrgExt];
        if (list.holdsFile(i) && (u'*' + ext.mid(1).trimmed()).toLower() == filter) {
            const QString path = FullPathOf(entry[ColPath], entry.onDisk(entry[ColOrgName] + ext.mid(1)));
            if (FileOps::deleteFile(path) == FileOps::NoError) {
                gone[size_t(i - 1)] = true;
                ++deleted;
            } else {
                ++failed;
            }
        }
        PaintDuringRun();
    }

    if (deleted > 0) {
        // One block: the kept rows in their order, then the blank filler rows after the files.
        std::vector<FileEntry> kept;
        kept.reserve(size_t(list.rows() - 1 - deleted));
        for (int i = 1; i < list.rows(); ++i)
            if (i > fileRows || !gone[size_t(i - 1)]) kept.push_back(std::move(list.entry(i)));
        list.resetRows(std::move(kept));
        if (MSFlexGrid1->rows() < MinGridRows + 1) MSFlexGrid1->setRows(MinGridRows);
        FileCount -= deleted;
        LFilesR->setCaption(QString::number(FileCount));
    }

    const QString report = failed > 0 ? QStringLiteral("处理完毕，已成功删除") + QString::number(deleted) +
                                            QStringLiteral("个，失败") + QString::number(failed) +
                                            QStringLiteral("个，因文件正在使用中。")
                                      : QStringLiteral("删除完毕。");
    services().msgBox(report, vb::OKOnly | vb::Information, QStringLiteral("消息"));

    MSFlexGrid1->setRow(1);
    MSFlexGrid1->setColSel(MSFlexGrid1->cols() - 1);
    MSFlexGrid1->setTopRow(1);
    IsBusy = false;
    CmdReName->setEnabled(true);
    SSTab1->setEnabled(true);
    setTicked(ChDelAllFiles, false);
    form().unsetCursor();
    form().setEnabled(true);
}
