// The grid's own handling: the move and undo buttons follow the selection, Ctrl+A, the Delete key
// and the remove button take rows out of the list in one block (never below 16 grid rows, the
// files untouched on disk), the double-click removal, the clear-list question of a right click
// and the mouse wheel by line or by page.
#include "filelist/filelistpart.h"
#include "gridfixture.h"
#include "modes/add_delete_replace/adddeletereplacepart.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QWheelEvent>

using namespace Qt::StringLiterals;
using namespace gridfixture;

// Each test opens a window of its own on fresh FakeServices, which record beeps and message boxes;
// shared are only the files initTestCase makes. Input comes mostly as real mouse, key and wheel
// events, so that the grid's own handling is tested along with the window's answer to it.
class TestGridInteraction : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void moveButtons_data();
    void moveButtons();
    void undoFollowsRunRows();
    void oneClickPerRelease();
    void selectAll_data();
    void selectAll();
    void removeRows_data();
    void removeRows();
    void doubleClickRemovesRow();
    void clearListQuestion_data();
    void clearListQuestion();
    void wheel_data();
    void wheel();

private:
    // Deleted with the test object. The files in it are only ever listed, and tests that take rows
    // out compare a snapshot of it before and after.
    QTemporaryDir m_sandbox;
    QString m_folder;
};

void TestGridInteraction::initTestCase() {
    QVERIFY(sandboxHome(m_sandbox));
    m_folder = m_sandbox.path() + u"/文件"_s;
    // Forty files are enough for the longest list, the one of the wheel test; the other tests list
    // the first few.
    QVERIFY(makeFiles(m_folder, numberedNames(40)));
}

using Rows = QList<int>;

void TestGridInteraction::moveButtons_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("ordered"); // ChckNewFileName ticked (tab 5)
    QTest::addColumn<Rows>("gesture"); // row clicked, then (optional) row shift-clicked
    QTest::addColumn<int>("row");      // Row after the release
    QTest::addColumn<int>("rowSel");   // RowSel after the release
    QTest::addColumn<bool>("upBefore");
    QTest::addColumn<bool>("downBefore");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");

    // Five files; on the other tabs the grid leaves the buttons alone.
    QTest::newRow("filler row") << 5 << true << Rows{8} << 8 << 8 << true << true << false << false;
    // The last file can go up but not further down.
    QTest::newRow("last file") << 5 << true << Rows{5} << 5 << 5 << false << true << true << false;
    QTest::newRow("rows 2 to 4") << 5 << true << Rows{2, 4} << 2 << 4 << false << false << true << true;
    // The block is the whole list and has no file above or below to change places with.
    QTest::newRow("rows 1 to 5") << 5 << true << Rows{1, 5} << 1 << 5 << true << true << false << false;
    // Selected from below, the block is turned round: row 1, rowSel 3. It touches the top of the
    // list, so only down is left.
    QTest::newRow("3 up to 1") << 5 << true << Rows{3, 1} << 1 << 3 << true << false << false << true;
    // The end of the block is drawn back from filler row 9 to the last file, row 5, and the
    // buttons then follow rows 2 to 5.
    QTest::newRow("2 into filler") << 5 << true << Rows{2, 9} << 2 << 5 << false << true << true << false;
    QTest::newRow("tab 10") << 10 << false << Rows{2} << 2 << 2 << true << true << false << false;
    QTest::newRow("tab 0 leaves them") << 0 << false << Rows{8} << 8 << 8 << true << true << true << true;
    // Rows 2 to 4 would switch both buttons on if the series were ticked; without the tick they
    // keep the state they had.
    QTest::newRow("tab 5 series off") << 5 << false << Rows{2, 4} << 2 << 4 << false << true << false << true;
}

void TestGridInteraction::moveButtons() {
    QFETCH(int, tab);
    QFETCH(bool, ordered);
    QFETCH(Rows, gesture);
    QFETCH(int, row);
    QFETCH(int, rowSel);
    QFETCH(bool, upBefore);
    QFETCH(bool, downBefore);
    QFETCH(bool, up);
    QFETCH(bool, down);

    FakeServices services;
    auto w = openWindow(services, tab);
    QVERIFY(w);
    if (tab == 5) setTicked(w->ChckNewFileName, ordered);
    fillList(*w, m_folder, numberedNames(5));
    // Where the grid should set the buttons, they start in the opposite state, so a click that
    // does nothing cannot pass. In the two rows where it should leave them alone, the state before
    // and after is the same.
    w->CmdUp->setEnabled(upBefore);
    w->CmdDown->setEnabled(downBefore);

    FileGrid* grid = w->MSFlexGrid1;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowPoint(grid, gesture[0]));
    if (gesture.size() > 1)
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowPoint(grid, gesture[1]));

    QCOMPARE(grid->row(), row);
    QCOMPARE(grid->rowSel(), rowSel);
    // Turning an upward block round must not narrow it to one cell in width: the selection has to
    // reach the last column.
    if (gesture.size() > 1 && gesture[1] < gesture[0] && ordered) QCOMPARE(grid->colSel(), grid->cols() - 1);
    QCOMPARE(enabledFlag(w->CmdUp), up);
    QCOMPARE(enabledFlag(w->CmdDown), down);
    QCOMPARE(services.beeps, 0);
}

// In the renamed state a click beyond the last run's rows disables undo; a selection within them
// enables it again.
void TestGridInteraction::undoFollowsRunRows() {
    FakeServices services;
    auto w = openWindow(services, 0);
    QVERIFY(w);
    fillList(*w, m_folder, numberedNames(5));
    // The renamed state is set up by hand: an enabled CmdRefresh marks it, and RunBound = 3 says
    // that the last run covered rows 1 to 3.
    w->RunBound = 3;
    w->CmdRefresh->setEnabled(true);
    w->CmdUndo->setEnabled(true);

    FileGrid* grid = w->MSFlexGrid1;
    // Row 5 is beyond 3, so undo goes off; row 2 below is within and brings it back.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowPoint(grid, 5));
    QVERIFY(!enabledFlag(w->CmdUndo));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowPoint(grid, 2));
    QVERIFY(enabledFlag(w->CmdUndo));
    // The block 2 to 4 begins inside the run and ends outside it. Undo was on before and stays on.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowPoint(grid, 4));
    QVERIFY(enabledFlag(w->CmdUndo)); // a block that runs past the run leaves undo as it is
}

// One release of the mouse runs the row-button routine once: while busy it beeps once, not once
// for the mouse release and again for the click.
void TestGridInteraction::oneClickPerRelease() {
    FakeServices services;
    auto w = openWindow(services, 5);
    QVERIFY(w);
    setTicked(w->ChckNewFileName, true);
    fillList(*w, m_folder, numberedNames(5));
    FileGrid* grid = w->MSFlexGrid1;
    grid->setRow(2);
    // While busy the routine does nothing but beep, which makes the beeps a count of how often it
    // ran.
    w->IsBusy = true;
    services.beeps = 0;

    emit grid->mouseUp(Qt::LeftButton, {}); // the release as the grid reports it: MouseUp, Click
    emit grid->click();
    // Two signals, one run: the click that follows a release must be recognised as part of it. The
    // mark has to be used up by that click, or the separate one below would be swallowed too.
    QCOMPARE(services.beeps, 1);
    emit grid->click(); // the next click on its own runs it again
    QCOMPARE(services.beeps, 2);
    // Being turned away while busy must not clear the flag, which belongs to the work still going
    // on.
    QVERIFY(w->IsBusy);

    // The row preview and the row buttons call each other on tabs 3 and 8; one call is one pass.
    w->IsBusy = false;
    w->SSTab1->setCurrentIndex(8);
    fillList(*w, m_folder, numberedNames(5));
    w->fileList().MSFlexGrid1_Click();
    // Both flags guard against the two routines calling each other in circles, so both must be
    // down again when the outer call returns.
    QVERIFY(!w->fileList().GridClickRunning);
    QVERIFY(!w->addDeleteReplace().RowPreviewRunning);
}

void TestGridInteraction::selectAll_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("selects");
    QTest::addColumn<int>("beeps");

    QTest::newRow("five files") << 0 << 5 << int(Qt::ControlModifier) << true << 0;
    QTest::newRow("twenty files") << 2 << 20 << int(Qt::ControlModifier) << true << 0;
    // Without files there is nothing to select: the selection stays where it was and no beep is
    // given.
    QTest::newRow("empty list") << 0 << 0 << int(Qt::ControlModifier) << false << 0;
    QTest::newRow("tab 8 beeps") << 8 << 5 << int(Qt::ControlModifier) << false << 1;
    // The shortcut is Ctrl+A alone; with Shift added the key is ignored silently.
    QTest::newRow("Ctrl+Shift+A") << 0 << 5 << int(Qt::ControlModifier | Qt::ShiftModifier) << false << 0;
}

void TestGridInteraction::selectAll() {
    QFETCH(int, tab);
    QFETCH(int, files);
    QFETCH(int, modifiers);
    QFETCH(bool, selects);
    QFETCH(int, beeps);

    FakeServices services;
    auto w = openWindow(services, tab);
    QVERIFY(w);
    if (files > 0) fillList(*w, m_folder, numberedNames(files));
    FileGrid* grid = w->MSFlexGrid1;
    // A start away from row 1 and column 0 shows what the shortcut moves and what it leaves.
    // Setting the row also brings rowSel to 3, as the cases that select nothing expect.
    grid->setRow(3);
    grid->setCol(2);
    w->CmdUp->setEnabled(true);
    w->CmdDown->setEnabled(true);
    services.beeps = 0;

    QTest::keyClick(grid, Qt::Key_A, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(services.beeps, beeps);
    QCOMPARE(grid->row(), selects ? 1 : 3);
    // The selection ends at the last file, not at the last grid row: 5 with five files, although
    // the grid has filler rows down to row 15.
    QCOMPARE(grid->rowSel(), selects ? files : 3);
    QCOMPARE(grid->col(), 2); // the start column stays
    QCOMPARE(grid->colSel(), selects ? grid->cols() - 1 : 2);
    // The buttons were switched on beforehand, so finding them off shows that selecting everything
    // did it; when nothing is selected they must still be on.
    QCOMPARE(enabledFlag(w->CmdUp), !selects);
    QCOMPARE(enabledFlag(w->CmdDown), !selects);
}

void TestGridInteraction::removeRows_data() {
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("rowSel");
    QTest::addColumn<bool>("byKey"); // the Delete key, else the remove button
    QTest::addColumn<QString>("state");
    QTest::addColumn<QList<int>>("left"); // numbers of the files still listed
    QTest::addColumn<int>("gridRows");
    QTest::addColumn<int>("beeps");

    // Both ends are included: range(1, 3) gives 1, 2, 3.
    const auto range = [](int from, int to) {
        QList<int> n;
        for (int i = from; i <= to; ++i)
            n << i;
        return n;
    };
    QTest::newRow("key, 2 to 4 of 5") << 5 << 2 << 4 << true << u""_s << QList<int>{1, 5} << 16 << 0;
    QTest::newRow("button, 4 up to 2") << 5 << 4 << 2 << false << u""_s << QList<int>{1, 5} << 16 << 0;
    // Two files and the header would need 3 rows; the grid is filled up to its minimum of 16.
    QTest::newRow("key, 3 to 20 of 20") << 20 << 3 << 20 << true << u""_s << QList<int>{1, 2} << 16 << 0;
    // 18 files and the header make 19 rows, above the minimum, so no filler rows are added.
    QTest::newRow("button, 19 to 20 of 20") << 20 << 19 << 20 << false << u""_s << range(1, 18) << 19 << 0;
    // Of rows 4 to 9 only 4 and 5 hold files; the filler rows in the block are passed over without
    // a beep.
    QTest::newRow("key, into filler rows") << 5 << 4 << 9 << true << u""_s << range(1, 3) << 16 << 0;
    QTest::newRow("button, every file") << 5 << 1 << 5 << false << u""_s << QList<int>{} << 16 << 0;
    // With no file in the block the button removes nothing and beeps.
    QTest::newRow("button, filler rows only") << 5 << 7 << 9 << false << u""_s << range(1, 5) << 16 << 1;
    QTest::newRow("button, renamed") << 5 << 2 << 3 << false << u"renamed"_s << range(1, 5) << 16 << 1;
    // In the renamed state both ways are refused, but only the button beeps; the key stays silent.
    QTest::newRow("key, renamed") << 5 << 2 << 3 << true << u"renamed"_s << range(1, 5) << 16 << 0;
    QTest::newRow("button, busy") << 5 << 2 << 3 << false << u"busy"_s << range(1, 5) << 16 << 1;
}

void TestGridInteraction::removeRows() {
    QFETCH(int, files);
    QFETCH(int, row);
    QFETCH(int, rowSel);
    QFETCH(bool, byKey);
    QFETCH(QString, state);
    QFETCH(QList<int>, left);
    QFETCH(int, gridRows);
    QFETCH(int, beeps);

    // Taken before the window opens and compared at the end: removing rows changes the list, never
    // the files.
    const auto disk = snapshot(m_sandbox.path());
    FakeServices services;
    auto w = openWindow(services, 0);
    QVERIFY(w);
    const QStringList names = numberedNames(files);
    fillList(*w, m_folder, names);
    QVERIFY(enabledFlag(w->CmdRomoveSelectedFiles));
    if (state == u"renamed"_s) w->CmdRefresh->setEnabled(true);
    if (state == u"busy"_s) w->IsBusy = true;
    FileGrid* grid = w->MSFlexGrid1;
    // The row has to be set first because it takes rowSel along; the other way round the block
    // would shrink to one row. In the case "4 up to 2" rowSel lies above row.
    grid->setRow(row);
    grid->setRowSel(rowSel);
    services.beeps = 0;

    if (byKey)
        QTest::keyClick(grid, Qt::Key_Delete);
    else
        w->CmdRomoveSelectedFiles->click();

    QStringList expected;
    // The numbers in the table count from 1, the list of names from 0.
    for (int i : left)
        expected << names[i - 1];
    QCOMPARE(listedNames(*w), expected);
    // The file rows in the grid, the window's own count and the number shown in the label are kept
    // separately, so each is checked against the same size.
    QCOMPARE(fileRowCount(*w), int(expected.size()));
    QCOMPARE(w->FileCount, int(expected.size()));
    QCOMPARE(w->LFilesR->caption(), QString::number(expected.size()));
    QCOMPARE(grid->rows(), gridRows);
    QCOMPARE(services.beeps, beeps);
    if (expected.isEmpty()) QVERIFY(!enabledFlag(w->CmdRomoveSelectedFiles));
    // Looked at only when something was removed and the current row still stands on a file; after
    // a refusal the selection is as the test set it.
    if (expected.size() < files && grid->row() <= w->FileCount) {
        // The selection is put in order and ends at the last file at most.
        QVERIFY(grid->row() <= grid->rowSel());
        QVERIFY(grid->rowSel() <= w->FileCount);
    }
    QCOMPARE(snapshot(m_sandbox.path()), disk);
}

// A double-click outside the renamed state takes the row out of the list without a question; on a
// filler row it takes nothing; on tab 10 it only beeps.
void TestGridInteraction::doubleClickRemovesRow() {
    const auto disk = snapshot(m_sandbox.path());
    FakeServices services;
    auto w = openWindow(services, 0);
    QVERIFY(w);
    const QStringList names = numberedNames(5);
    fillList(*w, m_folder, names);
    FileGrid* grid = w->MSFlexGrid1;

    // Row 2 holds names[1], which is the one missing from the list below.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, rowPoint(grid, 2));
    QCOMPARE(listedNames(*w), (QStringList{names[0], names[2], names[3], names[4]}));
    QCOMPARE(w->LFilesR->caption(), u"4"_s);
    QCOMPARE(grid->rows(), 16);

    // Four files are left, so row 9 is a filler row: nothing is taken, nothing beeps and no
    // question is asked.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, rowPoint(grid, 9));
    QCOMPARE(fileRowCount(*w), 4);
    QCOMPARE(services.beeps, 0);
    QVERIFY(services.msgCalls.isEmpty());

    w->SSTab1->setCurrentIndex(10);
    // The list is filled with five files again, so a count of 5 after the double-click shows that
    // tab 10 took none.
    fillList(*w, m_folder, names);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, rowPoint(grid, 2));
    QCOMPARE(fileRowCount(*w), 5);
    QCOMPARE(services.beeps, 1);
    QCOMPARE(snapshot(m_sandbox.path()), disk);
}

void TestGridInteraction::clearListQuestion_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("emptied");

    QTest::newRow("No keeps the list") << int(vb::No) << false << true << false;
    QTest::newRow("Yes empties it") << int(vb::Yes) << false << true << true;
    QTest::newRow("busy: no question") << int(vb::Yes) << true << false << false;
}

void TestGridInteraction::clearListQuestion() {
    QFETCH(int, answer);
    QFETCH(bool, busy);
    QFETCH(bool, asked);
    QFETCH(bool, emptied);

    const auto disk = snapshot(m_sandbox.path());
    FakeServices services;
    auto w = openWindow(services, 0);
    QVERIFY(w);
    fillList(*w, m_folder, numberedNames(5));
    w->IsBusy = busy;
    // The answer has to be ready before the click, since the question is asked while the click is
    // being handled.
    services.answerMsg(answer);
    services.clearRecords();

    FileGrid* grid = w->MSFlexGrid1;
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, rowPoint(grid, 2));

    QCOMPARE(services.msgCalls.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(services.msgCalls[0].prompt, u"的确要清空列表？"_s);
        QCOMPARE(services.msgCalls[0].title, u"消息"_s);
        // DefaultButton2 makes No the preselected answer, so that pressing Enter without reading
        // keeps the list.
        QCOMPARE(services.msgCalls[0].style, vb::YesNo | vb::Exclamation | vb::DefaultButton2);
    }
    QCOMPARE(fileRowCount(*w), emptied ? 0 : 5);
    // 16 either way: an emptied list keeps the header and 15 filler rows.
    QCOMPARE(grid->rows(), 16);
    QCOMPARE(snapshot(m_sandbox.path()), disk);
}

void TestGridInteraction::wheel_data() {
    QTest::addColumn<bool>("pageMode");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("move"); // rows the current row moves; -2 a page up, 2 a page down

    // 120 is the angle Qt reports for one notch of a usual wheel; a negative value turns towards
    // the user and moves down.
    QTest::newRow("line down") << false << -120 << 0 << 1;
    QTest::newRow("line up") << false << 120 << 0 << -1;
    QTest::newRow("page down") << true << -120 << 0 << 2;
    QTest::newRow("page up") << true << 120 << 0 << -2;
    QTest::newRow("Ctrl held") << false << -120 << int(Qt::ControlModifier) << 0;
    // Two notches in one event move nothing; only an angle of exactly one notch is turned into a
    // key.
    QTest::newRow("two notches") << false << -240 << 0 << 0;
}

void TestGridInteraction::wheel() {
    QFETCH(bool, pageMode);
    QFETCH(int, delta);
    QFETCH(int, modifiers);
    QFETCH(int, move);

    FakeServices services;
    auto w = openWindow(services, 0);
    QVERIFY(w);
    fillList(*w, m_folder, numberedNames(40));
    // Panel 6 of the status bar decides the mode: enabled means by page, disabled by line.
    w->StatusBar1->setPanelEnabled(6, pageMode);
    FileGrid* grid = w->MSFlexGrid1;
    w->activateWindow();
    // A widget gets the keyboard focus only in an active window, and the grid answers the wheel
    // only while it has the focus, so both are waited for.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    grid->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(grid->hasFocus());
    // The middle of the forty files leaves room for a page in either direction.
    grid->setRow(20);

    const QPoint pos = rowPoint(grid, grid->topRow() + 1);
    QWheelEvent event(pos, grid->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &event);
    QApplication::processEvents(); // the key the wheel sent to the grid

    const int moved = grid->row() - 20;
    // How many rows make a page depends on the height of the grid, so only the direction and a
    // move of more than one row are checked. Line moves have to be exact.
    if (move == 2 || move == -2) {
        QVERIFY2(move > 0 ? moved > 1 : moved < -1, qPrintable(QString::number(moved)));
    } else {
        QCOMPARE(moved, move);
    }

    // Without the focus the wheel sends no key.
    grid->clearFocus();
    QVERIFY(!grid->hasFocus());
    const int before = grid->row();
    // The same notch down that moved a row in line mode and a page in page mode, so a row that
    // stays put is due to the missing focus.
    QWheelEvent again(pos, grid->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &again);
    QApplication::processEvents();
    QCOMPARE(grid->row(), before);
}

// The window and its grid are widgets and need a QApplication, which QTEST_GUILESS_MAIN would not
// create.
QTEST_MAIN(TestGridInteraction)
#include "tst_gridinteraction.moc"
