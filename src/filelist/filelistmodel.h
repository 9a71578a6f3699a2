#pragma once
// The list's data: the header row and one FileEntry per grid row below it, as the file grid shows
// them (a GridModel: grid row 0 is the header; model row r is grid row r + 1; cells out of range
// read as "" and white; colours are BGR). Filler rows are real empty rows. Batches insert and remove
// rows in blocks and signal once. Columns at or past cols() do not exist: dropping a column empties
// its cells.

#include "filelist/fileentry.h"
#include "platform/gridmodel.h"

#include <vector>

class FileListModel : public GridModel {
    Q_OBJECT
public:
    explicit FileListModel(QObject* parent = nullptr);

    // Qt model interface (the view shows the data rows; the header row is the horizontal header).
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Grid view of the data: rows() counts the header row too.
    int rows() const final { return int(m_rows.size()) + 1; }
    void setRows(int n) final; // grows with empty rows or cuts at the end; at least 1
    int cols() const final { return m_cols; }
    void setCols(int n) final; // 6 or 7 in this program (1 .. GridColumnCount)
    QString text(int gridRow, int col) const final;
    void setText(int gridRow, int col, const QString& text) final;
    quint32 backColor(int gridRow, int col) const final;
    void setBackColor(int gridRow, int col, quint32 color);
    // Every cell of the data rows first..last (grid rows, inclusive) takes the colour; one signal.
    void setRowsBackColor(int firstGridRow, int lastGridRow, quint32 color) final;

    // Direct access to a data row (1 <= gridRow < rows()). Writes through the non-const reference
    // do not signal: follow them with setEntry or use the setters.
    const FileEntry& entry(int gridRow) const { return m_rows[size_t(gridRow - 1)]; }
    FileEntry& entry(int gridRow) { return m_rows[size_t(gridRow - 1)]; }
    void setEntry(int gridRow, FileEntry entry); // signals the row changed
    // Signals once that the data rows first..last (grid rows) changed after writes through entry().
    void rowsChanged(int firstGridRow, int lastGridRow);

    // Block operations, one signal each.
    void insertEntries(int gridRow, std::vector<FileEntry> entries); // before gridRow (1..rows())
    void appendEntries(std::vector<FileEntry> entries) { insertEntries(rows(), std::move(entries)); }
    void removeGridRows(int firstGridRow, int count);
    void clearCells(); // every cell empty and white, header included; row count kept
    void resetRows(std::vector<FileEntry> entries); // replaces every data row at once

    // The name the disk knows for wholeName in this data row (FileEntry::onDisk); wholeName itself
    // out of range.
    QString onDisk(int gridRow, const QString& wholeName) const {
        return gridRow >= 1 && gridRow < rows() ? entry(gridRow).onDisk(wholeName) : wholeName;
    }

    // Row holds a file: its original extension cell or name cell is not empty (a name that starts
    // with its only dot, ".htaccess", has an empty name cell but an extension).
    bool holdsFile(int gridRow) const;

private:
    bool validCell(int gridRow, int col) const {
        return gridRow >= 0 && gridRow < rows() && col >= 0 && col < m_cols;
    }
    std::vector<FileEntry> m_rows;
    FileEntry m_header;
    int m_cols = 6;
};
