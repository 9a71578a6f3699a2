// Dropping files on the list: every dropped file with a short extension is appended below the
// listed ones, each in its own folder; folders and files listed already are skipped silently.
// The filler rows stay, so every appended file adds a grid row.

#include "filelist/filelistpart.h"

#include "filelist/addfiles.h"
#include "filelist/fileentry.h"
#include "filelist/folderlisting.h"

#include <QFileInfo>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace {

// Extensions of up to six characters are taken; a name without a "." is not.
constexpr int LongestDropExtension = 6;

bool hasShortExtension(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot >= 0 && fileName.size() - dot - 1 <= LongestDropExtension;
}

} // namespace

void FileListPart::MSFlexGrid1_OLEDragDrop(const QStringList& Paths) {
    FileGrid* grid = MSFlexGrid1;
    QSet<QString> listed = AddFiles::listedPaths(grid->list(), FileCount);
    std::vector<FileEntry> rows;
    int longestPath = 0;
    for (const QString& path : Paths) {
        // Only files: a folder is never a row of the list, whatever its name looks like.
        if (!QFileInfo(path).isFile()) continue;
        const QString folder = AddFiles::folderOf(path);
        const QString fileName = AddFiles::fileNameOf(path);
        if (!hasShortExtension(fileName)) continue;
        const QString fullPath = FullPathOf(folder, fileName);
        if (listed.contains(fullPath)) continue;
        listed.insert(fullPath);
        rows.push_back(FolderListing::listedEntry(folder, fileName));
        longestPath = std::max(longestPath, int(fullPath.size()));
    }

    if (!rows.empty()) {
        // The count is settled before the selection moves: the row preview reads it back from
        // the count caption.
        const int total = FileCount + int(rows.size());
        grid->list().insertEntries(FileCount + 1, std::move(rows));
        FileCount = total;
        LFilesR->setCaption(QString::number(total));
        grid->setRow(total);
    }

    if (FileCount != 0) CmdRomoveSelectedFiles->setEnabled(true);
    if (inRenamedState()) {
        if (grid->row() > RunBound)
            CmdUndo->setEnabled(false);
        else if (grid->rowSel() <= RunBound)
            CmdUndo->setEnabled(true);
    }
    SetLengthLimits(longestPath);
}
