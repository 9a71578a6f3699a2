// Adding files by dialog: the chosen files are appended below the listed ones, each with its own
// folder; files already listed are skipped, files in system folders refused. Then the length
// limits, the list buttons, the drop mode and the preview follow the new list.

#include "filelist/addfiles.h"

#include "app/programvalues.h"
#include "filelist/fileentry.h"
#include "filelist/filelistpart.h"
#include "filelist/folderlisting.h"
#include "modes/add_delete_replace/adddeletereplacepart.h"
#include "platform/envfolders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <vector>

namespace AddFiles {

QString folderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0) return QString();
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString fileNameOf(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString originalPathOf(const FileListModel& list, int gridRow) {
    return FullPathOf(
        list.text(gridRow, ColPath),
        list.onDisk(gridRow, list.text(gridRow, ColOrgName) + list.text(gridRow, ColOrgExt).mid(1)));
}

QSet<QString> listedPaths(const FileListModel& list, int fileCount) {
    const int last = std::min(fileCount, list.rows() - 1);
    QSet<QString> paths;
    paths.reserve(std::max(last, 0));
    for (int row = 1; row <= last; ++row)
        paths.insert(originalPathOf(list, row));
    return paths;
}

namespace {
// The test on the folder as written and, when it is a link or lies below one, on its target.
template <typename Test> bool asWrittenOrResolved(const QString& folder, Test test) {
    if (test(folder)) return true;
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    return !resolved.isEmpty() && resolved != folder && test(resolved);
}
} // namespace

bool isSystemFolderForAdd(const QString& folder, const QStringList& systemFolders,
                          const QStringList& installPrefixes, bool currentGeneration) {
    return asWrittenOrResolved(folder, [&](const QString& f) {
        return EnvFolders::liesIn(f, systemFolders) ||
               (currentGeneration && EnvFolders::liesIn(f, installPrefixes));
    });
}

bool isSystemFolderForSample(const QString& folder, const QStringList& systemFolders) {
    return asWrittenOrResolved(folder,
                               [&](const QString& f) { return EnvFolders::liesIn(f, systemFolders); });
}

} // namespace AddFiles

namespace {

bool systemFolder(const QString& folder) {
    const ProgramValues& pv = programValues();
    return AddFiles::isSystemFolderForAdd(folder, pv.WinDir, pv.ProgramFilesDir, pv.IsWin7OrAbove);
}

// Appends the rows below the last file in one block. While the list holds 15 files or fewer each
// new row takes the place of a blank filler row, so the grid keeps its 16 rows until then.
void appendRows(FileListPart& w, std::vector<FileEntry> entries) {
    if (entries.empty()) return;
    FileGrid* grid = w.MSFlexGrid1;
    const int before = w.FileCount;
    const int total = before + int(entries.size());
    grid->list().insertEntries(before + 1, std::move(entries));
    const int usedFillers = std::max(0, std::min(total, 15) - before);
    const int below = total + 1;
    int blanks = 0;
    while (blanks < usedFillers && below + blanks < grid->rows() && !grid->holdsFile(below + blanks))
        ++blanks;
    grid->list().removeGridRows(below, blanks);
    if (grid->rows() < 16) grid->setRows(16);
    // Set last: a selection kept in range by the row changes runs the row preview, which reads
    // the count back from the count caption.
    w.FileCount = total;
}

// The last grid row that holds a file; 0 when none does. Walks up over the blank rows only.
int lastFileRow(const FileGrid* grid) {
    int row = grid->rows() - 1;
    while (row >= 1 && !grid->holdsFile(row))
        --row;
    return row;
}

// The closing steps of the add, also after a cancel: limits, selection, drop mode, blank rows,
// preview and the buttons that follow the list.
void finishAdd(FileListPart& w, int longestPath) {
    FileGrid* grid = w.MSFlexGrid1;
    const int tab = w.SSTab1->currentIndex();
    w.SetLengthLimits(longestPath);
    grid->setRow(1);
    grid->setColSel(grid->cols() - 1);
    if (tab == 3) grid->setOleDropMode(0);

    // Blank rows above the first file go; a list with no file row left is left alone.
    if (!grid->holdsFile(1) && w.FileCount > 0) {
        int first = 1;
        while (first < grid->rows() && !grid->holdsFile(first))
            ++first;
        if (first < grid->rows()) grid->list().removeGridRows(1, first - 1);
        if (grid->rows() < 16) grid->setRows(16);
    }

    if (tab != 7 && tab != 8 && w.FileCount > 0) w.addDeleteReplace().MSFlexGrid1_SelChange();

    // Blank rows at the end: a short list keeps 16 rows; a long one up to ten blank rows.
    if (grid->rows() > 16 && w.FileCount < 15) grid->setRows(std::max(16, lastFileRow(grid) + 1));
    if (grid->rows() > 16) {
        const int rows = grid->rows();
        const int trailing = rows - 1 - std::max(lastFileRow(grid), w.FileCount);
        if (trailing > 0) {
            const int cut = std::min(trailing, std::max(1, rows - 26));
            grid->list().removeGridRows(rows - cut, cut);
        }
    }

    w.IsBusy = false;
    if (tab == 3) w.CmbFileFilter->setEnabled(false);
    w.CmdAssign->setEnabled(tab == 9 && w.FileCount != 0);
    if (w.ListedFileCount() != 0) w.CmdRomoveSelectedFiles->setEnabled(true);
    if (tab == 10 && w.FileCount != 0) {
        w.CmdReName->setVisible(true);
        w.CmdReName->setEnabled(true);
        w.CmdRename2->setVisible(false);
    }
}

} // namespace

void FileListPart::SetLengthLimits(int LongestPath) {
    const int filterLength = int(CmbFileFilter->currentText().size());
    const int folderLength = int(LDir->caption().size());
    // A text box refuses a negative limit and keeps the one it has.
    // A computed length of 0 or less leaves no room to compare against: the box gets no limit
    // (never a negative one).
    const auto limitBox = [](TextBox* box, int chars) { box->setMaxChars(std::max(chars, 0)); };
    limitBox(TNewFile, 258 - folderLength - filterLength);
    if (LongestPath <= 0) return; // nothing taken in: the limits of the list stay
    const int L = LongestPath;
    limitBox(TAdd, 258 - L);
    const auto limitSpinner = [](UpDown* spinner, int max) {
        if (max >= 0) spinner->setMax(max);
    };
    limitSpinner(UpDownLExSN, L - filterLength);
    limitSpinner(UpDownTAdd, L - 2);
    limitSpinner(UpDownTDelete, L - 3);
    limitSpinner(UpDownTDelete2, L - 2);
    limitSpinner(UpDownTReplace, L - 3);
    limitSpinner(UpDownTReplace2, L - 2);
    limitSpinner(UpDownBeginEx, L - 4);
    limitSpinner(UpDownEndEx, L - 3);
    limitSpinner(UpDownExBegin, L - 2);
    limitSpinner(UpDownExEnd, L - 1);
}

void FileListPart::CmdAddNewFiles_Click() {
    const int tab = SSTab1->currentIndex();
    if (IsBusy || (tab == 5 && ticked(ChTxt))) {
        services().beep();
        return;
    }
    TMod->setEnabled(false);

    const QString filter = CmbFileFilter->currentText();
    FileDialogRequest request;
    request.title = QStringLiteral("添加文件");
    request.multiSelect = true;
    if (tab == 3)
        request.filter = AddFiles::AudioDialogFilter;
    else if (tab == 10)
        request.filter = AddFiles::TextDialogFilter;
    else
        request.filter = QStringLiteral("当前类型(") + filter + QStringLiteral(")|") + filter +
                         QStringLiteral("|所有文件类型(*.*)|*.*");

    // The dialog again for as long as the user retries after choosing in a system folder. Several
    // files are tested here by the folder above theirs, and each by its own folder below.
    QStringList chosen;
    for (;;) {
        chosen = services().openFileNames(request);
        if (chosen.isEmpty()) break;
        const QString folder = AddFiles::folderOf(chosen.first());
        const QString testFolder = chosen.size() == 1 ? folder : AddFiles::folderOf(folder);
        if (!systemFolder(testFolder)) break;
        const int answer =
            services().msgBox(QStringLiteral("不允许操作系统目录，请重新指定其他目录中的同类文件！"),
                              vb::RetryCancel | vb::Exclamation, QStringLiteral("提醒"));
        if (answer != vb::Retry) return;
    }
    if (chosen.isEmpty()) {
        finishAdd(*this, 0);
        return;
    }

    CmdReName->setEnabled(tab != 8 && tab != 9);
    MSFlexGrid1->setOleDropMode(1);
    IsBusy = true;

    QSet<QString> listed = AddFiles::listedPaths(MSFlexGrid1->list(), FileCount);
    int longestPath = 0;

    if (chosen.size() == 1) {
        const QString& path = chosen.first();
        longestPath = int(path.size());
        const QString folder = AddFiles::folderOf(path);
        const QString fileName = AddFiles::fileNameOf(path);
        if (!fileName.contains(u'.')) {
            services().msgBox(QStringLiteral("获取文件类型失败！\r\n异常的文件名已引起系统错误，请重试。"),
                              vb::Critical, QStringLiteral("出错了"));
            IsBusy = false;
            return;
        }
        if (!listed.contains(FullPathOf(folder, fileName))) {
            std::vector<FileEntry> rows;
            rows.push_back(FolderListing::listedEntry(folder, fileName));
            appendRows(*this, std::move(rows));
            LFilesR->setCaption(QString::number(FileCount));
            CmdRomoveSelectedFiles->setEnabled(true);
        }
        finishAdd(*this, longestPath);
        return;
    }

    // Several files: every one in a system folder cancels the whole choice.
    for (const QString& path : chosen) {
        if (systemFolder(AddFiles::folderOf(path))) {
            services().msgBox(QStringLiteral("您无权操作系统目录中的文件！操作被取消！"), vb::Information,
                              QStringLiteral("消息"));
            IsBusy = false;
            return;
        }
    }
    std::vector<FileEntry> rows;
    rows.reserve(size_t(chosen.size()));
    for (const QString& path : chosen) {
        const QString folder = AddFiles::folderOf(path);
        const QString fileName = AddFiles::fileNameOf(path);
        if (!fileName.contains(u'.')) {
            // The files before this one stay in the list.
            appendRows(*this, std::move(rows));
            services().msgBox(QStringLiteral("获取文件类型失败！\r\n文件名异常已引起系统错误，请重试。"),
                              vb::Critical, QStringLiteral("出错了"));
            IsBusy = false;
            LFilesR->setCaption(QString::number(FileCount));
            return;
        }
        const QString fullPath = FullPathOf(folder, fileName);
        if (listed.contains(fullPath)) continue;
        listed.insert(fullPath);
        rows.push_back(FolderListing::listedEntry(folder, fileName));
        longestPath = std::max(longestPath, int(fullPath.size()));
    }
    appendRows(*this, std::move(rows));
    LFilesR->setCaption(QString::number(FileCount));
    if (FileCount != 0) CmdRomoveSelectedFiles->setEnabled(true);
    finishAdd(*this, longestPath);
}
