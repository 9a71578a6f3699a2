#pragma once
// The file grid: the grid API the handlers use, over FileListModel and a QTableView.
// Rows(), TextMatrix, Row/Col/RowSel/ColSel/TopRow and CellBackColor as the original grid has
// them; row 0 is the header (shown as the view's horizontal header), rows 1.. are model rows.
// Writing Row/RowSel/Col/ColSel in code emits selChange() when the selection changes, as a user
// selection does. setRedraw(false) stops view updates until setRedraw(true).

#include "filelist/filelistmodel.h"

#include <QStringList>
#include <QTableView>

class FileGrid : public QTableView {
    Q_OBJECT
public:
    explicit FileGrid(QWidget* parent = nullptr);

    FileListModel& list() { return *m_model; }
    const FileListModel& list() const { return *m_model; }

    int rows() const { return m_model->rows(); }
    void setRows(int n);
    int cols() const { return m_model->cols(); }
    void setCols(int n);
    QString textMatrix(int row, int col) const { return m_model->text(row, col); }
    void setTextMatrix(int row, int col, const QString& text) { m_model->setText(row, col, text); }

    // Current cell and selection (grid rows; a selection spans Row..RowSel, Col..ColSel).
    int row() const { return m_row; }
    void setRow(int r);
    int col() const { return m_col; }
    void setCol(int c);
    int rowSel() const { return m_rowSel; }
    void setRowSel(int r);
    int colSel() const { return m_colSel; }
    void setColSel(int c);
    int topRow() const;
    void setTopRow(int r);
    // Background of the current cell (Row, Col).
    quint32 cellBackColor() const { return m_model->backColor(m_row, m_col); }
    void setCellBackColor(quint32 color) { m_model->setBackColor(m_row, m_col, color); }

    int colWidth(int col) const;            // twips
    void setColWidth(int col, int twips);   // 15 twips = 1 pixel; 0 hides the column
    void setRedraw(bool on);
    int oleDropMode() const { return m_oleDropMode; }
    void setOleDropMode(int mode);          // 0 none, 1 files may be dropped

signals:
    void selChange();
    void click();
    void dblClick();
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void wheelNotch(int notches);           // > 0 away from the user; emitted instead of scrolling
    void oleDragDrop(const QStringList& paths);
    void mouseMoved(QPoint pos);

private:
    FileListModel* m_model;
    int m_row = 1, m_col = 0, m_rowSel = 1, m_colSel = 0;
    int m_oleDropMode = 1;
};
