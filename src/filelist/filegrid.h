#pragma once
// The file grid: the grid of text cells (platform/cellgrid.h) over the list's FileListModel, the
// list's rows in grid rows 1.. under the header row 0.

#include "filelist/filelistmodel.h"
#include "platform/cellgrid.h"

class FileGrid : public CellGrid {
    Q_OBJECT
public:
    explicit FileGrid(QWidget* parent = nullptr);

    FileListModel& list() { return *m_list; }
    const FileListModel& list() const { return *m_list; }

    bool holdsFile(int row) const { return m_list->holdsFile(row); }

private:
    FileGrid(FileListModel* list, QWidget* parent);

    FileListModel* m_list;
};
