#pragma once
// A grid of text cells: the grid API the handlers use, over a GridModel (platform/gridmodel.h) and
// a QTableView. The file list's grid (filelist/filegrid.h) is one. The handlers read and write the grid
// through Rows(), TextMatrix, Row/Col/RowSel/ColSel/TopRow and CellBackColor, in grid rows: row 0 is the
// header (shown as the view's horizontal header), rows 1.. are model rows.
//
// Selection: Row/Col is the anchor cell (where a selection starts), RowSel/ColSel its other end.
// Writing Row or Col collapses the selection onto the new current cell (RowSel = Row,
// ColSel = Col); writing RowSel or ColSel moves the other end. Writes out of range are ignored.
// selChange() is emitted whenever the selection changes, by the user or by code, at once (nested
// in the writer) and only when it changes. Code writes never scroll; TopRow does. The view shows
// the same selection; when rows or columns go, the selection is kept in range (signalling if that
// changes it). The numbers stay as they are when rows are inserted or removed elsewhere.
// setRedraw(false) stops view updates until setRedraw(true).
//
// Mouse and keys: click()/dblClick() for the left button (the second release of a double-click is
// no click), mouseUp() for every button, on the cells and on the header row alike; a right or middle
// press does not move the selection. keyDown() comes before the grid moves; the grid has no
// select-all or type-to-search of its own. Up/Down/PageUp/PageDown without Shift move from the
// anchor cell (Row, Col); with Shift they move the RowSel end.
//
// Wheel: while handleWheel is on and the grid has the focus, one notch (±120, no button, no
// modifier) emits wheelNotch(+1 away from the user, -1 towards) instead of scrolling; all other
// wheel input scrolls as usual. postKey() queues a keystroke to the grid, as a wheel handler
// sends {UP}/{DOWN}/{PGUP}/{PGDN}.
//
// Drops: with oleDropMode 1 any drag is accepted and a drop emits oleDragDrop() with the local
// paths of the dropped URLs (files or folders, in the data's order; empty when none).

#include "platform/clickrule.h"
#include "platform/gridmodel.h"

#include <QStringList>
#include <QTableView>

class CellGrid : public QTableView {
    Q_OBJECT
    Q_PROPERTY(bool handleWheel READ handleWheel WRITE setHandleWheel)
public:
    // The grid shows model and takes it as its child.
    explicit CellGrid(GridModel* model, QWidget* parent = nullptr);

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
    // Colour of the current cell (Row, Col). Setting it colours the selected rows (Row..RowSel)
    // whole, every column: a row is marked or reset as one.
    quint32 cellBackColor() const { return m_model->backColor(m_row, m_col); }
    void setCellBackColor(quint32 color);

    int colWidth(int col) const;          // twips; 0 when hidden
    void setColWidth(int col, int twips); // 15 twips = 1 pixel; 0 hides the column; < 0 default
    bool redraw() const { return m_redraw; }
    void setRedraw(bool on);
    int oleDropMode() const { return m_oleDropMode; }
    void setOleDropMode(int mode); // 0 none, 1 files may be dropped

    bool handleWheel() const { return m_handleWheel; }
    void setHandleWheel(bool on) { m_handleWheel = on; }
    void postKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    void keyboardSearch(const QString& search) override;

signals:
    void selChange();
    void click();
    void dblClick();
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void keyUp(int key, Qt::KeyboardModifiers modifiers);
    void wheelNotch(int notches); // > 0 away from the user; emitted instead of scrolling
    void oleDragDrop(const QStringList& paths);
    void mouseMoved(QPoint pos); // pixels in the grid's coordinates (header included)
    void gotFocus();             // the focus moved to / away from the grid inside the
    void lostFocus();            // window (not on window activation changes)

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sets the selection from code; shows it and signals when it changed.
    void setSelectionState(int r, int c, int rs, int cs);
    // Shows the selection in the view without scrolling.
    void applySelection();
    // Takes the selection from the view after the user changed it; signals when it changed.
    void syncFromView();
    // Keeps the selection in range after rows or columns changed.
    void afterStructureChange();
    void releaseClick(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

    GridModel* m_model;
    int m_row = 1, m_col = 0, m_rowSel = 1, m_colSel = 0;
    int m_oleDropMode = 1;
    bool m_redraw = true;
    bool m_handleWheel = false;
    bool m_hasFocus = false;
    ClickRule m_clicks;
    int m_applying = 0;
    int m_userEvent = 0;
    int m_structural = 0;
};

// The background colour a view paints for a BGR colour that a GridModel gives under BackColorRole;
// nothing for an invalid one.
QVariant ShownBackColor(const QVariant& bgr);

// A grid model as the grid shows it: the colours Model holds become Qt::BackgroundRole colours.
template <class Model> class ShownGridModel final : public Model {
public:
    using Model::Model;
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::BackgroundRole) return Model::data(index, role);
        return ShownBackColor(Model::data(index, GridModel::BackColorRole));
    }
};
