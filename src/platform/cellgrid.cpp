/*
 * Keeps a cell selection as four numbers in grid rows and mirrors it to and from a table view,
 * whose model rows count one lower. A code write goes through setSelectionState() to
 * applySelection(); user input goes to the view first, and syncFromView() then reads the result
 * back. Three counters keep the two directions apart: m_applying while the view is being written,
 * m_structural while rows or columns change, m_userEvent while the view handles an input event.
 * selChange() is emitted only after the four numbers are stored, so a handler may read or write
 * the selection.
 */
#include "platform/cellgrid.h"

#include "platform/kit.h"

#include <QApplication>
#include <QColor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>

namespace {
// True when the focus leaves or returns only because the window was switched or a popup opened,
// which does not count as a focus change inside the window.
bool leavesWindowOnly(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}
} // namespace

// The lowest byte is red, the next green, the third blue; higher bits are dropped. 0xFF8000 gives
// red 0, green 128, blue 255.
QVariant ShownBackColor(const QVariant& bgr) {
    if (!bgr.isValid()) return {};
    const quint32 c = bgr.toUInt();
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

CellGrid::CellGrid(GridModel* model, QWidget* parent) : QTableView(parent), m_model(model) {
    m_model->setParent(this);
    // Structure changes: ours must run before the view's own handlers on "about to" and after them
    // on "done", so these connections are made around setModel().
    auto begin = [this] { ++m_structural; };
    connect(m_model, &QAbstractItemModel::rowsAboutToBeInserted, this, begin);
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this, begin);
    connect(m_model, &QAbstractItemModel::columnsAboutToBeInserted, this, begin);
    connect(m_model, &QAbstractItemModel::columnsAboutToBeRemoved, this, begin);
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, begin);
    connect(m_model, &QAbstractItemModel::layoutAboutToBeChanged, this, begin);
    setModel(m_model);
    auto end = [this] {
        // The counter goes down first because afterStructureChange() does nothing while it is
        // above zero; with nested changes only the last one to finish adjusts the selection.
        --m_structural;
        afterStructureChange();
    };
    connect(m_model, &QAbstractItemModel::rowsInserted, this, end);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, end);
    connect(m_model, &QAbstractItemModel::columnsInserted, this, end);
    connect(m_model, &QAbstractItemModel::columnsRemoved, this, end);
    connect(m_model, &QAbstractItemModel::modelReset, this, end);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, end);
    // Catches selection changes made outside the input handlers below, such as a press on the
    // header. The handlers that raise m_userEvent read the view back themselves.
    auto viewChanged = [this] {
        if (m_userEvent == 0) syncFromView();
    };
    // The selection model exists only since setModel() above, so these connections cannot be made
    // earlier.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, viewChanged);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, viewChanged);

    // One rectangular block is all that Row, Col, RowSel and ColSel can describe.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // With scrolling per item the scroll bar's value is a row index, which topRow() and
    // setTopRow() rely on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Compact rows like a classic grid: text height plus a small margin (255 twips at 96 dpi).
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    setDragEnabled(false);
    setDropIndicatorShown(false);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    horizontalHeader()->viewport()->setMouseTracking(true);
    horizontalHeader()->viewport()->installEventFilter(this);

    // The fields start at Row 1, Col 0; this brings them into the range of the model as given and
    // shows them.
    afterStructureChange();
}

void CellGrid::setRows(int n) {
    m_model->setRows(n);
}

void CellGrid::setCols(int n) {
    m_model->setCols(n);
}

// Writing the row already held is not always without effect: it still collapses a selection that
// spans several cells.
void CellGrid::setRow(int r) {
    if (r < 0 || r >= rows()) return;
    setSelectionState(r, m_col, r, m_col);
}

void CellGrid::setCol(int c) {
    if (c < 0 || c >= cols()) return;
    setSelectionState(m_row, c, m_row, c);
}

void CellGrid::setRowSel(int r) {
    if (r < 0 || r >= rows()) return;
    setSelectionState(m_row, m_col, r, m_colSel);
}

void CellGrid::setColSel(int c) {
    if (c < 0 || c >= cols()) return;
    setSelectionState(m_row, m_col, m_rowSel, c);
}

void CellGrid::setSelectionState(int r, int c, int rs, int cs) {
    if (r == m_row && c == m_col && rs == m_rowSel && cs == m_colSel) return;
    m_row = r;
    m_col = c;
    m_rowSel = rs;
    m_colSel = cs;
    applySelection();
    emit selChange();
}

// Raises m_applying so that the view's change signals from the steps below are not read back as
// user input. The end cell is made current last, because syncFromView() takes the current index as
// the moving end.
void CellGrid::applySelection() {
    QItemSelectionModel* sm = selectionModel();
    ++m_applying;
    const bool scroll = hasAutoScroll();
    setAutoScroll(false); // a code write never scrolls
    // Row 0 has no cell in the view, so the shown part starts at row 1: Row 0 with RowSel 3
    // selects model rows 0 to 2, and both at 0 select nothing.
    const int top = std::max(std::min(m_row, m_rowSel), 1);
    const int bottom = std::max(m_row, m_rowSel);
    if (rows() <= 1 || bottom < 1) {
        sm->clearSelection();
        sm->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else {
        const QModelIndex anchor = m_model->index(std::max(m_row, 1) - 1, m_col);
        const QModelIndex end = m_model->index(std::max(m_rowSel, 1) - 1, m_colSel);
        // Through the view first, so that Shift+arrow keys extend from the anchor.
        QTableView::setCurrentIndex(anchor);
        sm->setCurrentIndex(end, QItemSelectionModel::NoUpdate);
        // Either end may be the upper or left one: Row 5 with RowSel 2 gives model rows 1 to 4,
        // while the anchor stays at model row 4.
        const QItemSelection range(m_model->index(top - 1, std::min(m_col, m_colSel)),
                                   m_model->index(bottom - 1, std::max(m_col, m_colSel)));
        sm->select(range, QItemSelectionModel::ClearAndSelect);
    }
    setAutoScroll(scroll);
    --m_applying;
}

// Rebuilds the four numbers from the view's selected block and its current index. It does nothing
// while code writes the view or the structure changes, when the view passes through states that
// are not the user's.
void CellGrid::syncFromView() {
    if (m_applying || m_structural) return;
    const QModelIndex current = currentIndex();
    const QItemSelection selection = selectionModel()->selection();
    int r, c, rs, cs;
    if (selection.isEmpty()) {
        // With nothing selected and no current cell the last known numbers stay.
        if (!current.isValid()) return;
        r = rs = current.row() + 1;
        c = cs = current.column();
    } else {
        int top = INT_MAX, bottom = -1, left = INT_MAX, right = -1;
        for (const QItemSelectionRange& range : selection) {
            top = std::min(top, range.top());
            bottom = std::max(bottom, range.bottom());
            left = std::min(left, range.left());
            right = std::max(right, range.right());
        }
        // The current index is the end the user moved; the anchor is the opposite corner.
        const bool inside = current.isValid() && current.row() >= top && current.row() <= bottom &&
                            current.column() >= left && current.column() <= right;
        if (inside) {
            rs = current.row();
            // Model rows 1 to 4 with the current index in row 1 give rs = 1 and r = 4, which
            // become RowSel 2 and Row 5 below. In a single row both ends are the same.
            r = rs == top ? bottom : top;
            cs = current.column();
            c = cs == left ? right : left;
        } else {
            // Without a usable current index the direction is unknown, so the top left corner is
            // taken as the anchor.
            r = top;
            rs = bottom;
            c = left;
            cs = right;
        }
        ++r;
        ++rs;
    }
    if (r == m_row && c == m_col && rs == m_rowSel && cs == m_colSel) return;
    m_row = r;
    m_col = c;
    m_rowSel = rs;
    m_colSel = cs;
    emit selChange();
}

// Clamps each number by itself: with Row 7 and five grid rows left, Row becomes 4. The view is
// written even when no number changed, since its own handlers may have moved its selection.
// Clamping needs at least one column.
void CellGrid::afterStructureChange() {
    if (m_structural) return;
    const int lastRow = rows() - 1;
    // With only the header row left the selection falls to row 0; once there are data rows again,
    // the lower bound of 1 lifts it back to the first of them.
    const int firstRow = std::min(1, lastRow);
    const int lastCol = cols() - 1;
    const int r = std::clamp(m_row, firstRow, lastRow);
    const int rs = std::clamp(m_rowSel, firstRow, lastRow);
    const int c = std::clamp(m_col, 0, lastCol);
    const int cs = std::clamp(m_colSel, 0, lastCol);
    const bool changed = r != m_row || rs != m_rowSel || c != m_col || cs != m_colSel;
    m_row = r;
    m_rowSel = rs;
    m_col = c;
    m_colSel = cs;
    applySelection();
    if (changed) emit selChange();
}

int CellGrid::topRow() const {
    if (rows() <= 1) return 1;
    // The view lays out new rows late; until then the scroll bar can still hold the old range and
    // value.
    const_cast<CellGrid*>(this)->executeDelayedItemsLayout();
    return verticalScrollBar()->value() + 1;
}

void CellGrid::setTopRow(int r) {
    if (r < 1 || r >= rows()) return;
    executeDelayedItemsLayout();
    // The scroll bar limits the value to its range, so a row near the end may be shown below the
    // top instead of at it.
    verticalScrollBar()->setValue(r - 1);
}

// RowSel may lie above Row, so the two are put in order before the model gets them.
void CellGrid::setCellBackColor(quint32 color) {
    m_model->setRowsBackColor(std::min(m_row, m_rowSel), std::max(m_row, m_rowSel), color);
}

int CellGrid::colWidth(int col) const {
    if (col < 0 || col >= cols()) return 0;
    return isColumnHidden(col) ? 0 : pxToTwips(columnWidth(col));
}

void CellGrid::setColWidth(int col, int twips) {
    if (col < 0 || col >= cols()) return;
    if (twips == 0) {
        hideColumn(col);
        return;
    }
    showColumn(col);
    // A small positive width gets at least one pixel, because only 0 is meant to make the column
    // vanish.
    setColumnWidth(col, twips < 0 ? horizontalHeader()->defaultSectionSize() : std::max(1, twipsToPx(twips)));
}

// Calls do not nest: one setRedraw(true) ends any number of setRedraw(false) calls.
void CellGrid::setRedraw(bool on) {
    if (on == m_redraw) return;
    m_redraw = on;
    setUpdatesEnabled(on);
    if (on) viewport()->update();
}

void CellGrid::setOleDropMode(int mode) {
    m_oleDropMode = mode;
}

// The event queue takes ownership of both events and delivers them after the running handler
// returns, press before release. They pass through keyPressEvent() and keyReleaseEvent() like real
// keys, so keyDown() and keyUp() are emitted.
void CellGrid::postKey(int key, Qt::KeyboardModifiers modifiers) {
    QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, key, modifiers));
    QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyRelease, key, modifiers));
}

// The view passes typed characters here; the empty body keeps them from moving the current cell.
void CellGrid::keyboardSearch(const QString&) {}

QModelIndex CellGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Without Shift the grid moves from its current cell, the anchor (Row, Col); the view's own
    // current index is the other end of the selection.
    if (!(modifiers & Qt::ShiftModifier) && m_row >= 1) {
        // After a selection from Row 5 up to RowSel 2, Down must go to row 6, not 3. The current
        // index is put on the anchor under m_applying, so that this step itself does not change
        // the four numbers.
        const QModelIndex anchor = m_model->index(m_row - 1, m_col);
        if (anchor.isValid() && anchor != currentIndex()) {
            ++m_applying;
            const bool scroll = hasAutoScroll();
            setAutoScroll(false);
            selectionModel()->setCurrentIndex(anchor, QItemSelectionModel::NoUpdate);
            setAutoScroll(scroll);
            --m_applying;
        }
    }
    return QTableView::moveCursor(action, modifiers);
}

void CellGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        // Right and middle presses leave the selection alone.
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    // The view may change its current index and its selection in separate steps. While m_userEvent
    // is up these are not read back singly, so selChange() comes at most once, from the call at
    // the end.
    ++m_userEvent;
    QTableView::mousePressEvent(event);
    --m_userEvent;
    syncFromView();
}

void CellGrid::mouseMoveEvent(QMouseEvent* event) {
    ++m_userEvent;
    QTableView::mouseMoveEvent(event);
    --m_userEvent;
    syncFromView();
    // The event's position counts from the viewport, which begins below the header; mapping it
    // gives the coordinates the signal promises.
    emit mouseMoved(viewport()->mapTo(this, event->position().toPoint()));
}

// The click rule is told of every release, whatever the button, and before any handler runs.
// mouseUp() always comes before click().
void CellGrid::releaseClick(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    const bool isClick = m_clicks.released(button);
    emit mouseUp(button, modifiers);
    if (isClick) emit click();
}

void CellGrid::mouseReleaseEvent(QMouseEvent* event) {
    ++m_userEvent;
    QTableView::mouseReleaseEvent(event);
    --m_userEvent;
    // Read back before the signals, so that mouseUp() and click() handlers find the final
    // selection.
    syncFromView();
    releaseClick(event->button(), event->modifiers());
}

void CellGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double-click that the rule refuses ends here: the view does not see it and the selection
    // stays.
    if (!m_clicks.doubleClicked(event->button())) {
        event->accept();
        return;
    }
    ++m_userEvent;
    QTableView::mouseDoubleClickEvent(event);
    --m_userEvent;
    syncFromView();
    emit dblClick();
}

void CellGrid::keyPressEvent(QKeyEvent* event) {
    // Emitted before the view acts, so a handler that writes Row changes where the key then moves
    // from.
    emit keyDown(event->key(), event->modifiers());
    if (event->matches(QKeySequence::SelectAll)) {
        event->accept();
        return;
    }
    ++m_userEvent;
    QTableView::keyPressEvent(event);
    --m_userEvent;
    syncFromView();
}

void CellGrid::keyReleaseEvent(QKeyEvent* event) {
    QTableView::keyReleaseEvent(event);
    emit keyUp(event->key(), event->modifiers());
}

void CellGrid::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    // Only an exact single notch counts. Finer steps, as touchpads send, and several notches in
    // one event, such as 240, go on to normal scrolling.
    if (m_handleWheel && hasFocus() && event->buttons() == Qt::NoButton &&
        event->modifiers() == Qt::NoModifier && delta.x() == 0 && (delta.y() == 120 || delta.y() == -120)) {
        event->accept();
        emit wheelNotch(delta.y() > 0 ? 1 : -1);
        return;
    }
    QTableView::wheelEvent(event);
}

// m_hasFocus remembers the focus across a window switch: focusOutEvent() leaves it set then, so
// coming back emits no second gotFocus().
void CellGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    if (m_hasFocus) return;
    m_hasFocus = true;
    emit gotFocus();
}

void CellGrid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    if (leavesWindowOnly(event->reason()) || !m_hasFocus) return;
    m_hasFocus = false;
    emit lostFocus();
}

// The view's own handler is not called, as it would judge the drag by what the view and model
// take; here the mode alone decides.
void CellGrid::dragEnterEvent(QDragEnterEvent* event) {
    if (m_oleDropMode == 1)
        event->acceptProposedAction();
    else
        event->ignore();
}

void CellGrid::dragMoveEvent(QDragMoveEvent* event) {
    if (m_oleDropMode == 1)
        event->acceptProposedAction();
    else
        event->ignore();
}

void CellGrid::dropEvent(QDropEvent* event) {
    if (m_oleDropMode != 1) {
        event->ignore();
        return;
    }
    QStringList paths;
    if (const QMimeData* data = event->mimeData(); data && data->hasUrls()) {
        // URLs that are not local files are left out, so the list can be shorter than what was
        // dropped.
        for (const QUrl& url : data->urls())
            if (url.isLocalFile()) paths << url.toLocalFile();
    }
    event->acceptProposedAction();
    emit oleDragDrop(paths);
}

bool CellGrid::viewportEvent(QEvent* event) {
    // The grid's tooltip is one text for the whole grid (the cells have none of their own).
    if (event->type() == QEvent::ToolTip) {
        if (!toolTip().isEmpty())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), toolTip(), viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QTableView::viewportEvent(event);
}

// Watches the header's viewport, whose mouse events do not reach the grid's own handlers. Nothing
// is consumed here, so the header still does its own work with each event.
bool CellGrid::eventFilter(QObject* watched, QEvent* event) {
    if (QHeaderView* h = horizontalHeader(); h && watched == h->viewport()) {
        auto* header = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::MouseMove) {
            emit mouseMoved(header->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint()));
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // The header row is part of the grid: its releases are the grid's too. (The header
            // selects a column on the press, so the selection is complete here.)
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Brings the numbers up to date before mouseUp() and click() go out, in the same order
            // as for a release on the cells.
            syncFromView();
            releaseClick(mouse->button(), mouse->modifiers());
        }
    }
    return QTableView::eventFilter(watched, event);
}
