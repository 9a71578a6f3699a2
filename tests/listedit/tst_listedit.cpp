// List editing in the window: the remove command with the reset of an emptied list and the row-1
// preview rebuild, the hold-to-repeat removal, moving rows, the row double-click (removal, undo,
// the audio-name swap) and the table of old and new names. The files on disk change only where a
// double-click renames; every test compares the whole folder afterwards.
#include "../engine/undofixture.h"
#include "../filelist/gridfixture.h"
#include "listedit/listeditpart.h"
#include "listedit/nametable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace gridfixture;
using testfixture::Snapshot;

namespace {

// The new-name column of rows 1..n.
QStringList currentNames(const FRename& w, int n) {
    QStringList names;
    for (int r = 1; r <= n; ++r)
        names << w.MSFlexGrid1->textMatrix(r, ColCurName);
    return names;
}

QStringList originalNames(const FRename& w, int n) {
    QStringList names;
    for (int r = 1; r <= n; ++r)
        names << w.MSFlexGrid1->textMatrix(r, ColOrgName);
    return names;
}

// The names f01..f10 (without extension) picked by 1-based numbers.
QStringList pick(const QList<int>& numbers, const QString& prefix = u"f"_s) {
    QStringList names;
    for (int i : numbers)
        names << prefix + QString::number(i).rightJustified(2, u'0');
    return names;
}

} // namespace

class TestListEdit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void emptiedList_data();
    void emptiedList();
    void rebuildFollowsRenameMode();
    void holdToRepeat_data();
    void holdToRepeat();
    void moves_data();
    void moves();
    void moveCarriesNeighbourBare();
    void moveScrolls();
    void doubleClickUndo_data();
    void doubleClickUndo();
    void audioSwap();
    void nameTable_data();
    void nameTable();
    void nameTableUnwritable();

private:
    QTemporaryDir m_sandbox;
    QString m_folder;
};

void TestListEdit::initTestCase() {
    QVERIFY(gridfixture::sandboxHome(m_sandbox));
    m_folder = m_sandbox.path() + u"/文件"_s;
    QVERIFY(gridfixture::makeFiles(m_folder, numberedNames(40)));
}

// Removing the last files, by the button or by a double-click, resets the list's controls; the
// filter box follows the tab.
void TestListEdit::emptiedList_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("byDoubleClick");
    QTest::addColumn<bool>("filterEnabled");
    QTest::addColumn<QString>("panel");
    const QString placeholder = PreviewPlaceholder;
    QTest::newRow("tab 0, button") << 0 << false << true << placeholder;
    QTest::newRow("tab 3, button") << 3 << false << false << placeholder;
    // The boxes' own change handlers write the panel last: tab 7 has no preview.
    QTest::newRow("tab 7, button") << 7 << false << false << u"本功能下不提供预览！"_s;
    // Tab 8 leaves the box as the count caption's handler left it: enabled at "0".
    QTest::newRow("tab 8, button") << 8 << false << true << u"本功能下不提供预览！"_s;
    QTest::newRow("tab 0, double-click") << 0 << true << true << placeholder;
    QTest::newRow("tab 7, double-click") << 7 << true << false << u"本功能下不提供预览！"_s;
}

void TestListEdit::emptiedList() {
    QFETCH(int, tab);
    QFETCH(bool, byDoubleClick);
    QFETCH(bool, filterEnabled);
    QFETCH(QString, panel);
    const Snapshot disk = snapshot(m_sandbox.path());
    FakeServices services;
    auto w = openWindow(services, tab);
    QVERIFY(w);
    // Taking the focus from the filter box ends its edit; the list is filled afterwards.
    w->CmbFileFilter->setEnabled(tab != 8);
    w->TS->setText(u"模式"_s);
    w->OptXls->setChecked(true);
    w->LFSource->setCaption(u"/data/源.xls"_s);
    fillList(*w, m_folder, numberedNames(1));
    w->CmdSnap->setEnabled(true);

    if (byDoubleClick)
        QTest::mouseDClick(w->MSFlexGrid1->viewport(), Qt::LeftButton, {}, rowPoint(w->MSFlexGrid1, 1));
    else
        w->CmdRomoveSelectedFiles->click();

    QCOMPARE(fileRowCount(*w), 0);
    QCOMPARE(w->MSFlexGrid1->rows(), 16);
    QCOMPARE(w->FileCount, 0);
    QCOMPARE(w->LFilesR->caption(), u"0"_s);
    for (QWidget* b : std::initializer_list<QWidget*>{w->CmdRomoveSelectedFiles, w->CmdRefresh, w->CmdSnap,
                                                      w->CmdReName, w->CmdAssign, w->CmdInPut, w->CmdRecover})
        QVERIFY2(!enabledFlag(b), qPrintable(b->objectName()));
    QVERIFY(w->OptTxt->isChecked());
    QCOMPARE(w->LFSource->caption(), u"未指定，切记须指定文件名来源"_s);
    QCOMPARE(w->MSFlexGrid1->oleDropMode(), 0);
    QCOMPARE(w->TAdd->text(), u"在此处输入待添加的内容"_s);
    QCOMPARE(w->TDelete->text(), u"在此处输入待删除的内容"_s);
    QCOMPARE(w->TReplace->text(), u"在此处输入待替换的内容"_s);
    QCOMPARE(w->TReplaceNew->text(), u"在此处输入替换成的新内容"_s);
    QCOMPARE(w->TExToken->text(), u"_"_s);
    QCOMPARE(w->TNewFile->text(), u"在此输入新文件名的基准"_s);
    QCOMPARE(w->UpDownNoBits->value(), 1);
    QCOMPARE(enabledFlag(w->CmbFileFilter), filterEnabled);
    QCOMPARE(w->PreviewText(), panel);
    QCOMPARE(w->TS->text(), u"模式"_s);
    QCOMPARE(services.beeps, 0);
    QCOMPARE(snapshot(m_sandbox.path()), disk);
}

// The rebuild goes by RenameMode, not by the tab: with the replace mode prepared on tab 2 and tab 8
// shown, the remove command re-seeds the replace find box; on tab 7 the double-click also shows the
// replace preview of the new row 1.
void TestListEdit::rebuildFollowsRenameMode() {
    const Snapshot disk = snapshot(m_sandbox.path());
    FakeServices services;
    auto w = openWindow(services, 2);
    QVERIFY(w);
    w->SSTab1->setCurrentIndex(8);
    fillList(*w, m_folder, numberedNames(4));
    QCOMPARE(w->RenameMode, int(ModeReplace));
    w->CmdRomoveSelectedFiles->click();
    QCOMPARE(w->TReplace->text(), u"f0"_s);
    QCOMPARE(w->PreviewText(), u"本功能下不提供预览！"_s);

    w->SSTab1->setCurrentIndex(7);
    fillList(*w, m_folder, numberedNames(4));
    QCOMPARE(w->RenameMode, int(ModeReplace));
    w->TReplaceNew->setText(u"X"_s);
    QTest::mouseDClick(w->MSFlexGrid1->viewport(), Qt::LeftButton, {}, rowPoint(w->MSFlexGrid1, 1));
    QCOMPARE(originalNames(*w, 1), pick({2}));
    QCOMPARE(w->TReplace->text(), u"f0"_s);
    QCOMPARE(w->PreviewText(), u"X2"_s);
    QCOMPARE(snapshot(m_sandbox.path()), disk);
}

// Holding the remove button: nothing before the delay, then the top row of the selection at every
// beat; the release's click removes the then selected rows once more. Refused in the renamed state;
// a repetition that empties the list ends with the emptied-list reset. TS is never written.
void TestListEdit::holdToRepeat_data() {
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("renamed");
    QTest::addColumn<int>("beats");
    QTest::addColumn<QList<int>>("left");
    QTest::addColumn<int>("beeps");
    QTest::newRow("two beats, then the click") << 10 << false << 2 << QList<int>{1, 2, 7, 8, 9, 10} << 0;
    QTest::newRow("renamed: only the click's beep")
        << 10 << true << 3 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 1;
    // The emptied list disables the button: the release is no click.
    QTest::newRow("empties the list") << 3 << false << 5 << QList<int>{1, 2} << 0;
}

void TestListEdit::holdToRepeat() {
    QFETCH(int, files);
    QFETCH(bool, renamed);
    QFETCH(int, beats);
    QFETCH(QList<int>, left);
    QFETCH(int, beeps);
    const Snapshot disk = snapshot(m_sandbox.path());
    FakeServices services;
    auto w = openWindow(services, 0);
    QVERIFY(w);
    const QStringList names = numberedNames(files);
    fillList(*w, m_folder, names);
    w->TS->setText(u"模式"_s);
    if (renamed) w->CmdRefresh->setEnabled(true);
    const bool empties = left.size() < 3 && files == 3;
    w->MSFlexGrid1->setRow(empties ? 1 : 3);
    w->MSFlexGrid1->setRowSel(empties ? 3 : 4);
    ListEditPart& part = w->listEdit();

    QTest::mousePress(w->CmdRomoveSelectedFiles, Qt::LeftButton);
    QVERIFY(part.holdTimer().isActive());
    QCOMPARE(part.holdTimer().interval(), 1500);
    QCOMPARE(fileRowCount(*w), files);
    for (int i = 0; i < beats && part.holdTimer().isActive(); ++i) {
        part.HoldTimerBeat();
        if (i == 0 && !renamed) QCOMPARE(part.holdTimer().interval(), 20);
    }
    if (empties) {
        QVERIFY(!part.holdTimer().isActive());
        QCOMPARE(w->LFilesR->caption(), u"0"_s);
        QVERIFY(w->OptTxt->isChecked());
        QCOMPARE(w->TAdd->text(), u"在此处输入待添加的内容"_s);
        left.clear();
    } else {
        QCOMPARE(w->LFilesR->caption(), QString::number(files - (renamed ? 0 : beats)));
    }
    QTest::mouseRelease(w->CmdRomoveSelectedFiles, Qt::LeftButton);
    QVERIFY(!part.holdTimer().isActive());

    QStringList expected;
    for (int i : left)
        expected << names[i - 1];
    QCOMPARE(listedNames(*w), expected);
    QCOMPARE(w->FileCount, int(expected.size()));
    QCOMPARE(w->LFilesR->caption(), QString::number(expected.size()));
    QCOMPARE(w->MSFlexGrid1->rows(), 16);
    QCOMPARE(w->TS->text(), u"模式"_s);
    QCOMPARE(services.beeps, beeps);
    QCOMPARE(snapshot(m_sandbox.path()), disk);
}

// One move of a block: the order of the files (whole rows) or of the new names only (tab 9 with
// ChNew), the selection on the moved block, the buttons; the ends refuse with a beep.
void TestListEdit::moves_data() {
    QTest::addColumn<bool>("namesOnly");
    QTest::addColumn<bool>("renamed");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("rowSel");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QList<int>>("files");    // the files of rows 1..6 afterwards
    QTest::addColumn<QList<int>>("newNames"); // the new names of rows 1..6 afterwards
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<bool>("upEnabled");
    QTest::addColumn<bool>("downEnabled");
    QTest::addColumn<int>("beeps");
    using L = QList<int>;
    const L same{1, 2, 3, 4, 5, 6};
    QTest::newRow("down 3-4") << false << false << 3 << 4 << true << L{1, 2, 5, 3, 4, 6}
                              << L{1, 2, 5, 3, 4, 6} << L{4, 5} << true << true << 0;
    QTest::newRow("down 4 up to 3") << false << false << 4 << 3 << true << L{1, 2, 5, 3, 4, 6}
                                    << L{1, 2, 5, 3, 4, 6} << L{4, 5} << true << true << 0;
    QTest::newRow("up 2-3") << false << false << 2 << 3 << false << L{2, 3, 1, 4, 5, 6} << L{2, 3, 1, 4, 5, 6}
                            << L{1, 2} << false << true << 0;
    QTest::newRow("down to the last")
        << false << false << 8 << 9 << true << same << same << L{9, 10} << true << false << 0;
    QTest::newRow("up at row 1") << false << false << 1 << 2 << false << same << same << L{1, 2} << false
                                 << true << 1;
    QTest::newRow("down at the last")
        << false << false << 9 << 10 << true << same << same << L{9, 10} << true << true << 1;
    QTest::newRow("names only, down 2-4")
        << true << false << 2 << 4 << true << same << L{1, 5, 2, 3, 4, 6} << L{3, 5} << true << true << 0;
    QTest::newRow("names only, up 3-4")
        << true << false << 3 << 4 << false << same << L{1, 3, 4, 2, 5, 6} << L{2, 3} << true << true << 0;
    QTest::newRow("names only, up at row 1")
        << true << false << 1 << 2 << false << same << same << L{1, 2} << false << true << 1;
    QTest::newRow("names only, down at the last")
        << true << false << 9 << 10 << true << same << same << L{9, 10} << true << true << 1;
    QTest::newRow("names only, renamed")
        << true << true << 2 << 3 << true << same << same << L{2, 3} << false << false << 1;
}

void TestListEdit::moves() {
    QFETCH(bool, namesOnly);
    QFETCH(bool, renamed);
    QFETCH(int, row);
    QFETCH(int, rowSel);
    QFETCH(bool, down);
    QFETCH(QList<int>, files);
    QFETCH(QList<int>, newNames);
    QFETCH(QList<int>, selection);
    QFETCH(bool, upEnabled);
    QFETCH(bool, downEnabled);
    QFETCH(int, beeps);
    const Snapshot disk = snapshot(m_sandbox.path());
    FakeServices services;
    auto w = openWindow(services, namesOnly ? 9 : 5);
    QVERIFY(w);
    fillList(*w, m_folder, numberedNames(10));
    FileGrid* grid = w->MSFlexGrid1;
    for (int r = 1; r <= 10; ++r)
        grid->setTextMatrix(r, ColCurName, pick({r}, u"n"_s).first());
    if (namesOnly) setTicked(w->ChNew, true);
    if (renamed) w->CmdRefresh->setEnabled(true);
    w->CmdUp->setEnabled(false);
    w->CmdDown->setEnabled(false);
    grid->setRow(row);
    grid->setRowSel(rowSel);
    services.beeps = 0;

    if (down)
        w->listEdit().CmdDown_Click();
    else
        w->listEdit().CmdUp_Click();

    QCOMPARE(originalNames(*w, 6), pick(files));
    QCOMPARE(currentNames(*w, 6), pick(newNames, u"n"_s));
    for (int r = 1; r <= 10; ++r) // the extensions and folders stay with their files
        QCOMPARE(grid->textMatrix(r, ColCurExt), grid->textMatrix(r, ColOrgExt));
    QCOMPARE((QList<int>{grid->row(), grid->rowSel()}), selection);
    if (beeps == 0) {
        QCOMPARE(grid->colSel(), grid->cols() - 1);
        QCOMPARE(enabledFlag(w->CmdUp), upEnabled);
        QCOMPARE(enabledFlag(w->CmdDown), downEnabled);
    }
    QCOMPARE(services.beeps, beeps);
    QCOMPARE(snapshot(m_sandbox.path()), disk);
}

// The neighbour a block moves past keeps its names but loses its reason and its red mark; the
// block keeps both.
void TestListEdit::moveCarriesNeighbourBare() {
    FakeServices services;
    auto w = openWindow(services, 5);
    QVERIFY(w);
    fillList(*w, m_folder, numberedNames(6));
    FileListModel& list = w->MSFlexGrid1->list();
    for (int r : {3, 5}) {
        list.setRowsBackColor(r, r, ColorFailed);
        list.setText(r, ColInfo, u"失败"_s);
    }
    w->MSFlexGrid1->setRow(3);
    w->MSFlexGrid1->setRowSel(4);
    w->listEdit().CmdDown_Click();
    QCOMPARE(originalNames(*w, 5), pick({1, 2, 5, 3, 4}));
    QCOMPARE(list.text(3, ColInfo), QString());
    QCOMPARE(list.backColor(3, ColOrgName), ColorWhite);
    QCOMPARE(list.text(4, ColInfo), u"失败"_s);
    QCOMPARE(list.backColor(4, ColPath), ColorFailed);
}

// Down onto row 16 pages the grid to row 16; up onto the top visible row pages back by 15 rows.
void TestListEdit::moveScrolls() {
    FakeServices services;
    auto w = openWindow(services, 5);
    QVERIFY(w);
    fillList(*w, m_folder, numberedNames(40));
    FileGrid* grid = w->MSFlexGrid1;
    grid->setRow(15);
    w->listEdit().CmdDown_Click();
    QCOMPARE(grid->row(), 16);
    QCOMPARE(grid->topRow(), 16);
    grid->setTopRow(20);
    grid->setRow(21);
    w->listEdit().CmdUp_Click();
    QCOMPARE(grid->row(), 20);
    QCOMPARE(grid->topRow(), 5);
}

// After a kept add run a double-click undoes the selected row, or the whole run with UndoAll.
void TestListEdit::doubleClickUndo_data() {
    QTest::addColumn<bool>("all");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("one row") << false << QStringList{u"a.txt"_s, u"新_b.txt"_s, u"新_c.txt"_s};
    QTest::newRow("whole run") << true << QStringList{u"a.txt"_s, u"b.txt"_s, u"c.txt"_s};
}

void TestListEdit::doubleClickUndo() {
    QFETCH(bool, all);
    QFETCH(QStringList, after);
    QTemporaryDir folder;
    QVERIFY(undofixture::makeFiles(folder.path(), {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s}));
    FakeServices services;
    auto w = openWindow(services, 0);
    QVERIFY(w);
    undofixture::fillGrid(
        *w, {{folder.path(), u"a.txt"_s}, {folder.path(), u"b.txt"_s}, {folder.path(), u"c.txt"_s}});
    for (int r = 1; r <= 3; ++r)
        QVERIFY(
            undofixture::applyRun(*w, r, u"新_"_s + w->MSFlexGrid1->textMatrix(r, ColOrgName), u"*.txt"_s));
    undofixture::enterRenamedState(*w, 3, 3);
    w->SSTab1->setEnabled(true);
    setTicked(w->UndoAll, all);

    QTest::mouseDClick(w->MSFlexGrid1->viewport(), Qt::LeftButton, {}, rowPoint(w->MSFlexGrid1, 1));
    Snapshot expected;
    for (const QString& name : after)
        expected.insert(name, undofixture::contentsOf(QString(name).remove(u"新_"_s)));
    QCOMPARE(snapshot(folder.path()), expected);
}

// After an audio run a double-click swaps the name parts around the first "—" on disk: back to the
// original name (marked, one fewer renamed row), and again (mark cleared); a taken target or a name
// without "—" only beeps.
void TestListEdit::audioSwap() {
    QTemporaryDir folder;
    const QStringList files{u"歌手—歌名.mp3"_s, u"曲目.mp3"_s, u"乙—甲.mp3"_s, u"甲—乙.mp3"_s,
                            u"x—y—z.mp3"_s};
    QVERIFY(undofixture::makeFiles(folder.path(), files));
    FakeServices services;
    auto w = openWindow(services, 3);
    QVERIFY(w);
    QCOMPARE(w->RenameMode, int(ModeAudio));
    QCOMPARE(w->MSFlexGrid1->cols(), 7);
    undofixture::fillGrid(*w, {{folder.path(), files[0]},
                               {folder.path(), files[1]},
                               {folder.path(), files[2]},
                               {folder.path(), files[4]}});
    QVERIFY(undofixture::applyRun(*w, 1, u"歌名—歌手"_s, u"*.mp3"_s));
    undofixture::enterRenamedState(*w, 4, 2);
    const Snapshot renamedDisk = snapshot(folder.path());
    FileGrid* grid = w->MSFlexGrid1;
    const auto doubleClick = [&](int row) {
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, rowPoint(grid, row));
    };

    doubleClick(1);
    QCOMPARE(grid->textMatrix(1, ColCurName), u"歌手—歌名"_s);
    QCOMPARE(grid->textMatrix(1, ColClicked), u"已单击"_s);
    QCOMPARE(w->SuccessCount, 1);
    QCOMPARE(controlTag(w->CmdUndo), u"1"_s);
    QCOMPARE(w->ProgressBar1->value(), 50);
    QVERIFY(QFile::exists(folder.path() + u"/歌手—歌名.mp3"_s));

    doubleClick(1);
    QCOMPARE(grid->textMatrix(1, ColCurName), u"歌名—歌手"_s);
    QCOMPARE(grid->textMatrix(1, ColClicked), QString());
    QCOMPARE(w->SuccessCount, 2);
    QCOMPARE(controlTag(w->CmdUndo), u"0"_s);
    QCOMPARE(snapshot(folder.path()), renamedDisk);

    services.beeps = 0;
    doubleClick(2); // no "—"
    doubleClick(3); // the swapped name 甲—乙 is taken
    QCOMPARE(services.beeps, 2);
    QCOMPARE(grid->textMatrix(3, ColCurName), u"乙—甲"_s);
    QCOMPARE(snapshot(folder.path()), renamedDisk);

    doubleClick(4); // split at the first "—"; not the original name, so no bookkeeping
    QCOMPARE(grid->textMatrix(4, ColCurName), u"y—z—x"_s);
    QCOMPARE(w->SuccessCount, 2);
    Snapshot expected = renamedDisk;
    expected.insert(u"y—z—x.mp3"_s, expected.take(u"x—y—z.mp3"_s));
    QCOMPARE(snapshot(folder.path()), expected);
}

// The four forms of the table, from the answers to the two questions; a failed row has the same
// name on both sides. Each save replaces the whole file and disables the button.
void TestListEdit::nameTable_data() {
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<bool>("opens"); // the desktop opens the folder and the table
    QTest::newRow("full path") << QList<int>{vb::Yes, vb::Yes}
                               << u"%F/01.mp3 → Song.mp3\r\n%F/02.mp3 → 02.mp3\r\n"_s << true;
    QTest::newRow("names") << QList<int>{vb::No, vb::No} << u"01.mp3 → Song.mp3\r\n02.mp3 → 02.mp3\r\n"_s
                           << true;
    QTest::newRow("new names with ext")
        << QList<int>{vb::Cancel, vb::Yes, vb::No} << u"Song.mp3\r\n02.mp3\r\n"_s << true;
    QTest::newRow("new names only") << QList<int>{vb::Cancel, vb::No, vb::No} << u"Song\r\n02\r\n"_s << true;
    QTest::newRow("nothing opens them")
        << QList<int>{vb::No, vb::Yes} << u"01.mp3 → Song.mp3\r\n02.mp3 → 02.mp3\r\n"_s << false;
}

void TestListEdit::nameTable() {
    QFETCH(QList<int>, answers);
    QFETCH(QString, lines);
    QFETCH(bool, opens);
    QTemporaryDir data, folder;
    QVERIFY(undofixture::makeFiles(folder.path(), {u"01.mp3"_s, u"02.mp3"_s}));
    QVERIFY(undofixture::makeFiles(data.path(), {NameTableFileName}));
    FakeServices services;
    auto w = openWindow(services, 3);
    QVERIFY(w);
    undofixture::fillGrid(*w, {{folder.path(), u"01.mp3"_s}, {folder.path(), u"02.mp3"_s}});
    QVERIFY(undofixture::applyRun(*w, 1, u"Song"_s, u"*.mp3"_s));
    QVERIFY(undofixture::applyRun(*w, 2, QString(), QString()));
    undofixture::enterRenamedState(*w, 2, 1);
    w->ProcCount = 2;
    const Snapshot disk = snapshot(folder.path());
    for (int a : answers)
        services.answerMsg(a);

    // Set after the window's load, which makes the working folder below the data folder.
    const QString savedData = programValues().DataFolder;
    programValues().DataFolder = data.path();
    services.openUrlResult = opens;
    w->CmdSnap->click();
    programValues().DataFolder = savedData;

    QCOMPARE(services.pendingMsgAnswers(), 0);
    const QString table = data.path() + u'/' + NameTableFileName;
    if (!opens) {
        // Each path the desktop did not open is named in a notice, for the user to open by hand.
        QTRY_COMPARE(services.msgCalls.size(), 4);
        QCOMPARE(services.msgPrompts().mid(2),
                 (QStringList{u"无法打开文件夹：本机没有可打开它的文件管理器或程序。\r\n请手动打开：\r\n"_s +
                                  data.path(),
                              u"无法打开文件：本机没有可打开它的程序。\r\n请手动打开：\r\n"_s + table}));
        QCOMPARE(services.msgCalls[3].title, u"提醒"_s);
        services.msgCalls.resize(2);
    }
    QCOMPARE(services.msgCalls.constLast().prompt, u"保存完毕！要打开结果文件夹吗？"_s);
    QFile file(table);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), QString(lines).replace(u"%F"_s, folder.path()));
    const QList<QUrl> opened{QUrl::fromLocalFile(data.path()), QUrl::fromLocalFile(table)};
    QCOMPARE(services.openedUrls, answers.constLast() == vb::Yes ? opened : QList<QUrl>());
    QVERIFY(!enabledFlag(w->CmdSnap));
    QVERIFY(!w->IsBusy);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(w->MSFlexGrid1->row(), 1);
    QCOMPARE(w->ProgressBar1->value(), 0);
    QVERIFY(w->inRenamedState());
    QCOMPARE(snapshot(folder.path()), disk);
    QCOMPARE(snapshot(data.path()).keys(), QStringList{NameTableFileName});
}

// A data folder that cannot take the file: one message, no file, the button still enabled, the
// busy flag and the pointer back.
void TestListEdit::nameTableUnwritable() {
    QTemporaryDir data;
    FakeServices services;
    auto w = openWindow(services, 0);
    QVERIFY(w);
    fillList(*w, m_folder, numberedNames(3));
    w->CmdSnap->setEnabled(true);
    w->ProcCount = 3;
    services.answerMsg(vb::No);
    const QString savedData = programValues().DataFolder;
    programValues().DataFolder = data.path() + u"/不存在"_s;
    w->CmdSnap->click();
    programValues().DataFolder = savedData;

    QCOMPARE(services.msgCalls.size(), 2);
    QCOMPARE(services.msgCalls.constLast().title, u"错误"_s);
    QVERIFY(enabledFlag(w->CmdSnap));
    QVERIFY(!w->IsBusy);
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(snapshot(data.path()).isEmpty());
}

QTEST_MAIN(TestListEdit)
#include "tst_listedit.moc"
