// Folder walks that fill the grid: the subfolder read of "包含子文件夹" and the folder scan of the
// two tab-6 tools (files without an extension, search and copy).
//
// The walking itself is FolderListing's (one pass per folder, sorted, link loops not followed, a
// folder that cannot be listed adds nothing). This glue writes the rows it finds into the grid
// after the rows already counted (from row FileCount + 1 on, growing the grid as needed) and keeps
// FileCount and the count caption in step. Rows go in as blocks: whatever the walk found since the
// last progress tick (at most one tick per 50 ms), then the rest at the end. The caption is written
// in the walks' form with a leading space (" 43") once per tick that found rows and once at the end,
// not once per file: every write runs LFilesR_Change, and per file that is 100,000 runs of the
// count handler for nothing, since only the final count stays.

#include "filelist/filelistpart.h"

#include "filelist/folderlisting.h"
#include "platform/paintduringrun.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Writes entries into grid rows firstRow, firstRow + 1, ... as a block, replacing the rows there
// (filler rows after the counted ones) and appending rows past the grid's end.
void placeRows(FileGrid* grid, int firstRow, std::vector<FileEntry> entries) {
    if (entries.empty()) return;
    FileListModel& list = grid->list();
    const int replaced = std::min(int(entries.size()), list.rows() - firstRow);
    if (replaced > 0) list.removeGridRows(firstRow, replaced);
    list.insertEntries(firstRow, std::move(entries));
}

// Takes a walk's rows as they come: at each progress tick the new ones go into the grid, FileCount
// grows and, for the walks that show it, the count caption follows; the window repaints meanwhile
// (paint events only, so no click reaches a handler during the walk).
class WalkRowSink {
public:
    WalkRowSink(FileListPart& window, bool showCount) : m_w(window), m_showCount(showCount) {}

    FolderListing::Progress progress() {
        return [this](const std::vector<FileEntry>& rowsSoFar) {
            take(rowsSoFar);
            PaintNowDuringRun();
        };
    }

    // The rows the walk returned: what no tick took yet goes in now.
    void finish(std::vector<FileEntry>& rows) {
        if (rows.size() <= m_taken) return;
        append(std::vector<FileEntry>(std::make_move_iterator(rows.begin() + qsizetype(m_taken)),
                                      std::make_move_iterator(rows.end())));
        m_taken = rows.size();
    }

private:
    void take(const std::vector<FileEntry>& rowsSoFar) {
        if (rowsSoFar.size() <= m_taken) return;
        append(std::vector<FileEntry>(rowsSoFar.begin() + qsizetype(m_taken), rowsSoFar.end()));
        m_taken = rowsSoFar.size();
    }

    void append(std::vector<FileEntry> block) {
        const int added = int(block.size());
        placeRows(m_w.MSFlexGrid1, m_w.FileCount + 1, std::move(block));
        m_w.FileCount += added;
        if (m_showCount) m_w.LFilesR->setCaption(QLatin1Char(' ') + QString::number(m_w.FileCount));
    }

    FileListPart& m_w;
    bool m_showCount;
    size_t m_taken = 0;
};

// The busy pointer for the length of one walk.
struct BusyPointer {
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace

// The folder scan of the tab-6 tools. With the search-and-copy option (ChPlaceTop(4)) it takes the
// files of the filter's type (every file under "*.*") from the whole tree and leaves the count
// caption to its caller; otherwise it takes the files without an extension, from the subfolders
// too only while "包含子文件夹" is ticked, and shows the running count.
void FileListPart::ScanFolderFiles(const QString& folder) {
    const BusyPointer busy;
    const bool copyTool = ticked(ChPlaceTop[4]);
    WalkRowSink sink(*this, !copyTool);
    WalkResult result =
        FolderListing::scanFolderFiles(folder, copyTool ? ScanMode::CopyTool : ScanMode::NoExtension,
                                       CmbFileFilter->currentText(), ticked(ChPlaceTop[1]), sink.progress());
    sink.finish(result.rows);
}

// The subfolder read: a folder's files first, then each subfolder completely, in name order. A file
// is taken when its extension ("*" + the name's last "." and what follows) equals the filter
// ignoring case, or any extension under "*.*"; names without a "." never. Lists nothing unless
// WalkMode is 1.
void FileListPart::WalkSubFolders(const QString& folder) {
    if (WalkMode != 1) return;
    const BusyPointer busy;
    WalkRowSink sink(*this, true);
    WalkResult result = FolderListing::walkSubFolders(folder, CmbFileFilter->currentText(), sink.progress());
    sink.finish(result.rows);
}
