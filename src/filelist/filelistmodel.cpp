/*
 * Stores the data rows in a vector and keeps attached views in step with it. Callers use grid
 * rows, and the methods subtract one to reach the vector and Qt's model rows. Changes in row or
 * column count happen between Qt's begin and end calls, so a view is told of the new size in step
 * with the storage; changes inside cells are stored first and signalled afterwards. Setters ignore
 * a cell out of range, while insert positions and sizes are clamped into it.
 */
#include "filelist/filelistmodel.h"

#include <algorithm>
#include <iterator>

FileListModel::FileListModel(QObject* parent) : GridModel(parent) {}

// A table has no child rows, so a valid parent answers 0.
int FileListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int FileListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_cols;
}

QVariant FileListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_rows.size()) || index.column() >= m_cols) return {};
    const FileEntry& e = m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        // A folder whose name on disk is not UTF-8 is held as escaped bytes and shown decoded.
        if (index.column() == ColPath) return DiskName::shownPath(e.cells[ColPath]);
        return e.cells[size_t(index.column())];
    case BackColorRole:
        return e.back[size_t(index.column())];
    default:
        return {};
    }
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_cols)
        return m_header.cells[size_t(section)];
    // The label is the grid row number: section 0 shows 1.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole) return section + 1;
    return {};
}

void FileListModel::setRows(int n) {
    n = std::max(n, 1);
    const int current = rows();
    if (n > current) {
        // Going from 4 to 6 grid rows inserts model rows 3 and 4 and leaves 5 data rows.
        beginInsertRows(QModelIndex(), current - 1, n - 2);
        m_rows.resize(size_t(n - 1));
        endInsertRows();
    } else if (n < current) {
        // Going from 6 back to 4 removes model rows 3 and 4.
        beginRemoveRows(QModelIndex(), n - 1, current - 2);
        m_rows.resize(size_t(n - 1));
        endRemoveRows();
    }
}

void FileListModel::setCols(int n) {
    n = std::clamp(n, 1, int(GridColumnCount));
    if (n == m_cols) return;
    // An entry already has room for seven cells, so growing needs no new storage: 6 to 7 only
    // announces column 6.
    if (n > m_cols) {
        beginInsertColumns(QModelIndex(), m_cols, n - 1);
        m_cols = n;
        endInsertColumns();
        return;
    }
    beginRemoveColumns(QModelIndex(), n, m_cols - 1);
    // A dropped column takes its content with it.
    auto clear = [n](FileEntry& e) {
        for (size_t c = size_t(n); c < GridColumnCount; ++c) {
            e.cells[c].clear();
            e.back[c] = ColorWhite;
        }
    };
    clear(m_header);
    for (FileEntry& e : m_rows)
        clear(e);
    m_cols = n;
    endRemoveColumns();
}

// Returns the cell as stored. A folder held as escaped bytes comes back that way here, while
// data() decodes it for display.
QString FileListModel::text(int gridRow, int col) const {
    if (!validCell(gridRow, col)) return QString();
    return gridRow == 0 ? m_header.cells[size_t(col)] : m_rows[size_t(gridRow - 1)].cells[size_t(col)];
}

void FileListModel::setText(int gridRow, int col, const QString& text) {
    if (!validCell(gridRow, col)) return;
    if (gridRow == 0) {
        m_header.cells[size_t(col)] = text;
        emit headerDataChanged(Qt::Horizontal, col, col);
        return;
    }
    m_rows[size_t(gridRow - 1)].cells[size_t(col)] = text;
    const QModelIndex i = index(gridRow - 1, col);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

quint32 FileListModel::backColor(int gridRow, int col) const {
    if (!validCell(gridRow, col)) return ColorWhite;
    return gridRow == 0 ? m_header.back[size_t(col)] : m_rows[size_t(gridRow - 1)].back[size_t(col)];
}

void FileListModel::setBackColor(int gridRow, int col, quint32 color) {
    if (!validCell(gridRow, col)) return;
    // headerData gives out no colours, so a header colour is stored without a signal.
    if (gridRow == 0) {
        m_header.back[size_t(col)] = color;
        return;
    }
    m_rows[size_t(gridRow - 1)].back[size_t(col)] = color;
    const QModelIndex i = index(gridRow - 1, col);
    emit dataChanged(i, i, {BackColorRole, Qt::BackgroundRole});
}

void FileListModel::setRowsBackColor(int firstGridRow, int lastGridRow, quint32 color) {
    firstGridRow = std::max(firstGridRow, 1);
    lastGridRow = std::min(lastGridRow, rows() - 1);
    if (firstGridRow > lastGridRow) return;
    // fill colours all seven cells, also one past m_cols, while the signal names only the columns
    // that exist for the view.
    for (int r = firstGridRow; r <= lastGridRow; ++r)
        m_rows[size_t(r - 1)].back.fill(color);
    emit dataChanged(index(firstGridRow - 1, 0), index(lastGridRow - 1, m_cols - 1),
                     {BackColorRole, Qt::BackgroundRole});
}

void FileListModel::setEntry(int gridRow, FileEntry entry) {
    if (gridRow < 1 || gridRow >= rows()) return;
    m_rows[size_t(gridRow - 1)] = std::move(entry);
    emit dataChanged(index(gridRow - 1, 0), index(gridRow - 1, m_cols - 1));
}

void FileListModel::rowsChanged(int firstGridRow, int lastGridRow) {
    firstGridRow = std::max(firstGridRow, 1);
    lastGridRow = std::min(lastGridRow, rows() - 1);
    if (firstGridRow > lastGridRow) return;
    emit dataChanged(index(firstGridRow - 1, 0), index(lastGridRow - 1, m_cols - 1));
}

void FileListModel::insertEntries(int gridRow, std::vector<FileEntry> entries) {
    if (entries.empty()) return;
    gridRow = std::clamp(gridRow, 1, rows());
    // gridRow equal to rows() appends. Two entries put before grid row 3 become model rows 2 and
    // 3.
    const int first = gridRow - 1;
    beginInsertRows(QModelIndex(), first, first + int(entries.size()) - 1);
    m_rows.insert(m_rows.begin() + first, std::make_move_iterator(entries.begin()),
                  std::make_move_iterator(entries.end()));
    endInsertRows();
}

void FileListModel::removeGridRows(int firstGridRow, int count) {
    const int first = std::max(firstGridRow, 1);
    // The end counts from the unclamped start: asking for 3 rows from grid row 0 removes rows 1
    // and 2, since the header cannot go.
    const int last = std::min(firstGridRow + count - 1, rows() - 1);
    if (count <= 0 || first > last) return;
    beginRemoveRows(QModelIndex(), first - 1, last - 1);
    m_rows.erase(m_rows.begin() + (first - 1), m_rows.begin() + last);
    endRemoveRows();
}

void FileListModel::clearCells() {
    m_header = FileEntry();
    // A fresh entry also drops diskName and the displaced file's record, not just text and
    // colours.
    for (FileEntry& e : m_rows)
        e = FileEntry();
    emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
    // Without data rows, index(0, 0) would be invalid.
    if (!m_rows.empty()) emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, m_cols - 1));
}

void FileListModel::resetRows(std::vector<FileEntry> entries) {
    // A reset makes views drop their selection and current cell, so it suits a wholly new list;
    // the header and column count stay.
    beginResetModel();
    m_rows = std::move(entries);
    endResetModel();
}

bool FileListModel::holdsFile(int gridRow) const {
    // The header row never counts as a file, whatever its cells hold.
    if (gridRow < 1 || gridRow >= rows()) return false;
    const FileEntry& e = m_rows[size_t(gridRow - 1)];
    return !e.cells[ColOrgName].isEmpty() || !e.cells[ColOrgExt].isEmpty();
}
