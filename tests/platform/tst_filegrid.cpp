// The file grid: selection semantics (code and user), keys and wheel, colours, widths, drops, and
// a list of 100,000 rows.
#include "filelist/filegrid.h"
#include "platform/kit.h"

#include <QHeaderView>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <memory>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
std::vector<FileEntry> files(int n, const QString& folder = QStringLiteral("/home/用户/照片")) {
    std::vector<FileEntry> out(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        FileEntry& e = out[size_t(i)];
        e[ColOrgName] = QStringLiteral("IMG_%1_假期照片").arg(i, 6, 10, QLatin1Char('0'));
        e[ColOrgExt] = QStringLiteral("*.jpg");
        e[ColCurName] = e[ColOrgName];
        e[ColCurExt] = e[ColOrgExt];
        e[ColPath] = folder; // shared, as a read of one folder shares it
    }
    return out;
}

// A shown grid with 6 columns and n listed files among at least 16 rows.
std::unique_ptr<FileGrid> makeGrid(int n) {
    auto grid = std::make_unique<FileGrid>();
    grid->setRows(16);
    grid->list().insertEntries(1, files(n));
    grid->setRows(std::max(16, n + 1));
    grid->resize(800, 400);
    grid->show();
    return grid;
}

QPoint cellCentre(FileGrid& grid, int gridRow, int col) {
    return grid.visualRect(grid.list().index(gridRow - 1, col)).center();
}

QList<int> selection(const FileGrid& g) {
    return {g.row(), g.col(), g.rowSel(), g.colSel()};
}
} // namespace

class TestFileGrid : public QObject {
    Q_OBJECT
private slots:
    void codeWritesSignalOnlyChanges();
    void userSelectionReachesTheGrid();
    void keysMoveFromTheAnchorAndWheelNotches();
    void structureKeepsSelectionInRange();
    void rowColourAndWidths();
    void dropsLocalFiles();
    void hundredThousandRows();
};

void TestFileGrid::codeWritesSignalOnlyChanges() {
    auto grid = makeGrid(10);
    grid->setRow(1);
    QSignalSpy sel(grid.get(), &FileGrid::selChange);
    QList<int> seenInHandler;
    connect(grid.get(), &FileGrid::selChange, grid.get(), [&] { seenInHandler = selection(*grid); });

    grid->setRow(3);
    QCOMPARE(sel.count(), 1);
    QCOMPARE(seenInHandler, QList<int>({3, 0, 3, 0})); // nested in the write, already current
    grid->setRow(3);
    QCOMPARE(sel.count(), 1); // same value: nothing

    grid->setColSel(grid->cols() - 1); // select the whole row
    QCOMPARE(sel.count(), 2);
    grid->setColSel(5);
    QCOMPARE(sel.count(), 2);
    QCOMPARE(grid->selectionModel()->selectedIndexes().size(), 6);
    QVERIFY(grid->selectionModel()->isRowSelected(2, QModelIndex()));

    grid->setRowSel(6); // block 3..6
    QCOMPARE(sel.count(), 3);
    QCOMPARE(grid->selectionModel()->selectedIndexes().size(), 4 * 6);

    grid->setRow(3); // collapses the block onto the current cell: a change
    QCOMPARE(sel.count(), 4);
    QCOMPARE(selection(*grid), QList<int>({3, 0, 3, 0}));
    QCOMPARE(grid->selectionModel()->selectedIndexes().size(), 1);

    grid->setRow(16); // out of range: ignored
    grid->setColSel(6);
    QCOMPARE(sel.count(), 4);
    QCOMPARE(selection(*grid), QList<int>({3, 0, 3, 0}));
}

void TestFileGrid::userSelectionReachesTheGrid() {
    auto grid = makeGrid(10);
    QSignalSpy sel(grid.get(), &FileGrid::selChange);
    QSignalSpy click(grid.get(), &FileGrid::click);
    QSignalSpy up(grid.get(), &FileGrid::mouseUp);
    QSignalSpy dbl(grid.get(), &FileGrid::dblClick);

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(*grid, 5, 2));
    QCOMPARE(selection(*grid), QList<int>({5, 2, 5, 2}));
    QCOMPARE(sel.count(), 1);
    QCOMPARE(click.count(), 1);
    QCOMPARE(up.count(), 1);

    // Extending upwards: Row stays the anchor (first clicked), RowSel is the moved end.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCentre(*grid, 2, 4));
    QCOMPARE(selection(*grid), QList<int>({5, 2, 2, 4}));
    QCOMPARE(sel.count(), 2);

    // A right click reports its release but leaves the selection.
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cellCentre(*grid, 8, 0));
    QCOMPARE(selection(*grid), QList<int>({5, 2, 2, 4}));
    QCOMPARE(up.count(), 3);
    QCOMPARE(up.last().at(0).value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(click.count(), 2);

    const QPoint seventh = cellCentre(*grid, 7, 1); // a double-click as the window system delivers it
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, seventh);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, seventh);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, seventh);
    QCOMPARE(dbl.count(), 1);
    QCOMPARE(grid->row(), 7);
    QCOMPARE(click.count(), 3); // one click for the double-click: its second release is no click
}

void TestFileGrid::keysMoveFromTheAnchorAndWheelNotches() {
    auto grid = makeGrid(40);
    grid->setFocus();
    QTRY_VERIFY(grid->hasFocus());
    QSignalSpy keyDown(grid.get(), &FileGrid::keyDown);

    // Ctrl+A as a handler does it: Row 1, RowSel N, last column. The grid has no select-all.
    grid->setRow(1);
    grid->setRowSel(40);
    grid->setColSel(5);
    QTest::keyClick(grid.get(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(selection(*grid), QList<int>({1, 0, 40, 5}));
    QCOMPARE(keyDown.last().at(0).toInt(), int(Qt::Key_A));
    QCOMPARE(keyDown.last().at(1).value<Qt::KeyboardModifiers>(), Qt::ControlModifier);

    // A queued {DOWN} moves from the current cell (Row, Col), not from the far end of the block.
    grid->postKey(Qt::Key_Down);
    QTRY_COMPARE(selection(*grid), QList<int>({2, 0, 2, 0}));

    // One notch turns into wheelNotch instead of scrolling, while the grid has the focus.
    QSignalSpy notch(grid.get(), &FileGrid::wheelNotch);
    grid->setHandleWheel(true);
    const int top = grid->topRow();
    auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF pos = cellCentre(*grid, 3, 0);
        QWheelEvent event(pos, grid->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &event);
    };
    wheel(-120, Qt::NoModifier);
    wheel(120, Qt::NoModifier);
    QCOMPARE(notch.count(), 2);
    QCOMPARE(notch.at(0).at(0).toInt(), -1);
    QCOMPARE(notch.at(1).at(0).toInt(), 1);
    QCOMPARE(grid->topRow(), top);
    wheel(-120, Qt::ControlModifier); // with a modifier: left to the view
    wheel(-240, Qt::NoModifier);      // several notches at once: left to the view
    QCOMPARE(notch.count(), 2);
}

void TestFileGrid::structureKeepsSelectionInRange() {
    auto grid = makeGrid(20);
    grid->setRow(18);
    grid->setColSel(5);
    QSignalSpy sel(grid.get(), &FileGrid::selChange);

    grid->list().insertEntries(1, files(2)); // numbers stay: no change
    QCOMPARE(sel.count(), 0);
    QCOMPARE(grid->row(), 18);

    grid->setRows(10);
    QCOMPARE(selection(*grid), QList<int>({9, 0, 9, 5}));
    QCOMPARE(sel.count(), 1);
    QVERIFY(grid->selectionModel()->isRowSelected(8, QModelIndex()));

    grid->setCols(7);
    grid->setColSel(6);
    grid->setCols(6);
    QCOMPARE(grid->colSel(), 5);

    grid->setRows(1); // the list reset: header only, then 16 rows, then Row 1
    grid->setRows(16);
    grid->setRow(1);
    grid->setColSel(grid->cols() - 1);
    QCOMPARE(selection(*grid), QList<int>({1, 0, 1, 5}));
}

void TestFileGrid::rowColourAndWidths() {
    auto grid = makeGrid(6);
    grid->setRow(4);
    grid->setCol(2);
    grid->setColSel(5);
    grid->setCellBackColor(ColorFailed);
    QCOMPARE(grid->cellBackColor(), ColorFailed);
    for (int c = 0; c < grid->cols(); ++c) { // the whole row is marked
        QCOMPARE(grid->list().backColor(4, c), ColorFailed);
        QCOMPARE(grid->list().backColor(3, c), ColorWhite);
    }
    QCOMPARE(grid->list().data(grid->list().index(3, 0), Qt::BackgroundRole).value<QColor>(),
             QColor(Qt::red));
    QCOMPARE(grid->list().data(grid->list().index(2, 0), Qt::BackgroundRole).value<QColor>(),
             QColor(Qt::white));
    grid->setCellBackColor(ColorWhite);
    QCOMPARE(grid->list().backColor(4, 0), ColorWhite);

    grid->setColWidth(ColOrgName, 2700);
    QCOMPARE(grid->columnWidth(ColOrgName), 180);
    QCOMPARE(grid->colWidth(ColOrgName), 2700);
    grid->setColWidth(ColInfo, 0); // hidden while sorting
    QVERIFY(grid->isColumnHidden(ColInfo));
    QCOMPARE(grid->colWidth(ColInfo), 0);
    grid->setColWidth(ColInfo, 1350);
    QVERIFY(!grid->isColumnHidden(ColInfo));
    QCOMPARE(grid->columnWidth(ColInfo), 90);
}

void TestFileGrid::dropsLocalFiles() {
    auto grid = makeGrid(0);
    QSignalSpy drop(grid.get(), &FileGrid::oleDragDrop);
    auto dropUrls = [&](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QPoint pos = grid->viewport()->rect().center();
        QDragEnterEvent enter(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &enter);
        if (!enter.isAccepted()) return;
        QDropEvent event(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &event);
    };
    const QList<QUrl> urls = {QUrl::fromLocalFile(QStringLiteral("/tmp/照片/a.jpg")),
                              QUrl(QStringLiteral("https://example.org/b.jpg")),
                              QUrl::fromLocalFile(QStringLiteral("/tmp/照片/c d.jpg"))};
    dropUrls(urls);
    QCOMPARE(drop.count(), 1);
    QCOMPARE(drop.at(0).at(0).toStringList(), QStringList({"/tmp/照片/a.jpg", "/tmp/照片/c d.jpg"}));

    grid->setOleDropMode(0);
    dropUrls(urls);
    QCOMPARE(drop.count(), 1);
}

void TestFileGrid::hundredThousandRows() {
    constexpr int n = 100000;
    FileGrid grid;
    grid.setRows(16);
    grid.resize(800, 400);
    grid.show();
    QSignalSpy inserted(&grid.list(), &QAbstractItemModel::rowsInserted);
    QSignalSpy sel(&grid, &FileGrid::selChange);
#if defined(__GLIBC__)
    const size_t before = mallinfo2().uordblks + mallinfo2().hblkhd; // small blocks + mapped ones
#endif
    grid.list().insertEntries(1, files(n));
    grid.setTopRow(n / 2);
    QCoreApplication::processEvents();
#if defined(__GLIBC__)
    // The rows with their texts, the list and the view: under 1 KiB a row.
    const size_t after = mallinfo2().uordblks + mallinfo2().hblkhd;
    if (after > before)
        QVERIFY2((after - before) / n < 1024, qPrintable(QString::number((after - before) / n)));
#endif
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(grid.rows(), n + 16);
    QCOMPARE(grid.textMatrix(n, ColOrgName), QStringLiteral("IMG_099999_假期照片"));
    QCOMPARE(grid.topRow(), n / 2);
    QCOMPARE(sel.count(), 0);

    grid.setRow(1); // Ctrl+A over the whole list is one range
    grid.setRowSel(n);
    grid.setColSel(5);
    QCOMPARE(grid.selectionModel()->selection().size(), 1);
    QSignalSpy removed(&grid.list(), &QAbstractItemModel::rowsRemoved);
    grid.list().removeGridRows(1, n);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(grid.rows(), 16);
}

QTEST_MAIN(TestFileGrid)
#include "tst_filegrid.moc"
