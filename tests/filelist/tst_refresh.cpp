// Refreshing the list after a run: the question about the old/new table, the re-read under the new
// names, the Word wildcard tab that keeps its list, and the way out of folder mode.
#include "filelist/filelistpart.h"
#include "readfixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace readfixture;

namespace {

const QString SaveQuestion = u"需要保存更名后的新旧文件名对照吗？"_s;

// The list after a run: its rows still name the files as they were listed, while on disk b.jpg
// has become b2.jpg; refresh and the table's save button are enabled.
void enterRenamedState(FRename& w, const QString& folder, bool tableUnsaved) {
    QVERIFY(QFile::rename(folder + u"/b.jpg"_s, folder + u"/b2.jpg"_s));
    w.MSFlexGrid1->setTextMatrix(2, ColCurName, u"b2"_s);
    w.SSTab1->setEnabled(false);
    w.CmdRefresh->setEnabled(true);
    w.CmdSnap->setEnabled(tableUnsaved);
    w.CmdUndo->setEnabled(true);
    w.UndoAll->setEnabled(true);
    w.UndoAll->setChecked(true);
    w.ChPlaceTop[3]->setChecked(true);
    w.ProcCount = 3;
}

QString row(const QString& folder, const QString& name) {
    return QStringList{name, u"*.jpg"_s, name, u"*.jpg"_s, folder, QString()}.join(u'|');
}

} // namespace

class TestRefresh : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void saveQuestion_data();
    void saveQuestion();
    void newExtensionBecomesTheFilter();
    void wordWildcardTabKeepsTheList();
    void reReadShowsTheFirstRow();
    void leavesFolderMode();

private:
    QTemporaryDir m_sandbox;
};

void TestRefresh::initTestCase() {
    QVERIFY(sandboxHome(m_sandbox));
}

void TestRefresh::saveQuestion_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("tableUnsaved"); // CmdSnap enabled
    QTest::addColumn<int>("answer");        // 0: no question expected
    QTest::addColumn<bool>("reread");

    QTest::newRow("tab 2, save first") << 2 << true << int(vb::Yes) << false;
    QTest::newRow("tab 2, do not save") << 2 << true << int(vb::No) << true;
    QTest::newRow("tab 2, table saved") << 2 << false << 0 << true;
    QTest::newRow("tab 10, save first") << 10 << true << int(vb::Yes) << false;
    QTest::newRow("tab 8 never asks") << 8 << true << 0 << true;
    QTest::newRow("tab 9 never asks") << 9 << true << 0 << true;
}

void TestRefresh::saveQuestion() {
    QFETCH(int, tab);
    QFETCH(bool, tableUnsaved);
    QFETCH(int, answer);
    QFETCH(bool, reread);

    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), {u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s}));
    FakeServices s;
    auto w = openWindow(s, tab, dir.path(), u"*.jpg"_s);
    w->fileList().CmdReadFiles_Click();
    QCOMPARE(w->FileCount, 3);
    enterRenamedState(*w, dir.path(), tableUnsaved);
    const QStringList renamedRows = fileRows(*w);
    const auto before = snapshot(dir.path());
    s.clearRecords();
    if (answer) s.answerMsg(answer);

    w->CmdRefresh->click();

    if (answer) {
        QCOMPARE(s.msgCalls.first().prompt, SaveQuestion);
        QCOMPARE(s.msgCalls.first().title, u"消息"_s);
        QCOMPARE(s.msgCalls.first().style, int(vb::YesNo | vb::Information | vb::DefaultButton1));
    } else {
        QVERIFY(!s.msgPrompts().contains(SaveQuestion));
    }
    QVERIFY(!w->TMod->isEnabled());
    QVERIFY(!w->ChPlaceTop[3]->isChecked());
    QVERIFY(!w->IsBusy);
    QVERIFY(!w->Refreshing);
    if (!reread) {
        // Still the renamed state: the user saves the table, then refreshes again.
        QCOMPARE(s.msgCalls.size(), 1);
        QCOMPARE(fileRows(*w), renamedRows);
        QVERIFY(w->CmdRefresh->isEnabled());
        QVERIFY(w->CmdSnap->isEnabled());
        QVERIFY(!w->SSTab1->isEnabled());
        QCOMPARE(w->focusWidget(), w->CmdSnap);
    } else {
        QCOMPARE(fileRows(*w),
                 (QStringList{row(dir.path(), u"a"_s), row(dir.path(), u"b2"_s), row(dir.path(), u"c"_s)}));
        QCOMPARE(s.msgPrompts().last(), u"刷新完毕！"_s);
        QVERIFY(!w->CmdRefresh->isEnabled());
        QVERIFY(!w->CmdSnap->isEnabled());
        QVERIFY(!w->CmdUndo->isEnabled());
        QVERIFY(!w->UndoAll->isEnabled());
        QVERIFY(!w->UndoAll->isChecked());
        QVERIFY(w->SSTab1->isEnabled());
        QVERIFY(w->Frame4->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
    }
    QCOMPARE(s.beeps, 0);
    QCOMPARE(snapshot(dir.path()), before);
}

// After an extension run the list is read again under the new extension.
void TestRefresh::newExtensionBecomesTheFilter() {
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), {u"a.jpg"_s, u"b.jpg"_s}));
    FakeServices s;
    auto w = openWindow(s, 6, dir.path(), u"*.jpg"_s);
    w->fileList().CmdReadFiles_Click();
    QCOMPARE(w->FileCount, 2);
    // The run gave both files the new extension.
    QVERIFY(QFile::rename(dir.path() + u"/a.jpg"_s, dir.path() + u"/a.png"_s));
    QVERIFY(QFile::rename(dir.path() + u"/b.jpg"_s, dir.path() + u"/b.png"_s));
    {
        const QSignalBlocker quiet(w->TNewExt);
        w->TNewExt->setText(u"*.png"_s);
    }
    w->CmdRefresh->setEnabled(true);
    w->CmdSnap->setEnabled(false);
    s.clearRecords();

    w->fileList().CmdRefresh_Click();

    QCOMPARE(w->CmbFileFilter->currentText(), u"*.png"_s);
    QCOMPARE(fileRows(*w).size(), 2);
    QCOMPARE(w->MSFlexGrid1->textMatrix(1, ColOrgExt), u"*.png"_s);
    QCOMPARE(s.msgPrompts().last(), u"刷新完毕！"_s);
}

// On the Word wildcard tab the refresh re-arms the list commands and reads nothing: the rows it
// keeps name the files as renamed, and nothing is left to undo.
void TestRefresh::wordWildcardTabKeepsTheList() {
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), {u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s}));
    FakeServices s;
    auto w = openWindow(s, 7, dir.path(), u"*.jpg"_s);
    w->fileList().CmdReadFiles_Click();
    enterRenamedState(*w, dir.path(), true);
    for (QWidget* b :
         std::initializer_list<QWidget*>{w->CmdReadFiles, w->CmdAddNewFiles, w->CmdRomoveSelectedFiles,
                                         w->CmdFileExt, w->CmdBrowse, w->CmdReName})
        b->setEnabled(false);
    QStringList rows = fileRows(*w);
    for (QString& row : rows) {
        QStringList cells = row.split(u'|');
        cells[ColOrgName] = cells[ColCurName];
        row = cells.join(u'|');
    }
    s.clearRecords();

    w->fileList().CmdRefresh_Click();

    QVERIFY(s.msgCalls.isEmpty());
    QCOMPARE(fileRows(*w), rows);
    QVERIFY(!w->CmdUndo->isEnabled());
    QVERIFY(!w->UndoAll->isEnabled());
    for (QWidget* b :
         std::initializer_list<QWidget*>{w->CmdReadFiles, w->CmdAddNewFiles, w->CmdRomoveSelectedFiles,
                                         w->CmdFileExt, w->CmdBrowse, w->CmdReName, w->SSTab1})
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    QVERIFY(!w->CmdRefresh->isEnabled());
    QVERIFY(!w->CmdSnap->isEnabled());
}

// Re-reading after a run of 40 rows, with the view scrolled to the end of the run: the list ends
// with row 1 selected and at the top, as every read does.
void TestRefresh::reReadShowsTheFirstRow() {
    QTemporaryDir dir;
    QStringList names;
    for (int i = 1; i <= 40; ++i)
        names << u"f%1.jpg"_s.arg(i, 2, 10, QLatin1Char('0'));
    names.replace(1, u"b.jpg"_s);
    QVERIFY(makeFiles(dir.path(), names));
    FakeServices s;
    auto w = openWindow(s, 2, dir.path(), u"*.jpg"_s);
    w->fileList().CmdReadFiles_Click();
    // A short grid, so that the view can scroll that far.
    w->MSFlexGrid1->setFixedHeight(w->MSFlexGrid1->horizontalHeader()->height() +
                                   3 * w->MSFlexGrid1->rowHeight(1));
    enterRenamedState(*w, dir.path(), false);
    w->ProcCount = 40;
    w->MSFlexGrid1->setTopRow(38);
    QVERIFY(w->MSFlexGrid1->topRow() > 1);

    w->fileList().CmdRefresh_Click();

    QCOMPARE(w->FileCount, 40);
    QCOMPARE(w->MSFlexGrid1->topRow(), 1);
    QCOMPARE(w->MSFlexGrid1->row(), 1);
}

void TestRefresh::leavesFolderMode() {
    QTemporaryDir dir;
    FakeServices s;
    auto w = openWindow(s, 0, dir.path(), u"*.jpg"_s);
    // The folder tool left its subfolders in the grid, IsBusy set and refresh enabled.
    w->MSFlexGrid1->setRows(20);
    w->MSFlexGrid1->setTextMatrix(0, ColOrgName, u"原文件夹名"_s);
    w->MSFlexGrid1->setTextMatrix(0, ColCurName, u"现文件夹名"_s);
    for (int r = 1; r < 20; ++r) {
        w->MSFlexGrid1->setTextMatrix(r, ColOrgName, u"folder%1"_s.arg(r));
        w->MSFlexGrid1->setTextMatrix(r, ColCurName, u"new%1"_s.arg(r));
    }
    {
        const QSignalBlocker quiet(w->ChFold[0]);
        w->ChFold[0]->setChecked(true);
    }
    w->LFilesR->setCaption(u"19"_s);
    w->IsBusy = true;
    w->SSTab1->setEnabled(false);
    w->CmdRefresh->setEnabled(true);
    w->CmdSnap->setEnabled(true);
    s.clearRecords();

    w->fileList().CmdRefresh_Click();

    QVERIFY(s.msgCalls.isEmpty());
    QCOMPARE(w->MSFlexGrid1->rows(), 16);
    QCOMPARE(emptyRows(*w), 15);
    const QStringList header{u"原文件名"_s, u"原扩展名"_s, u"现文件名"_s,
                             u"现扩展名"_s, u"文件路径"_s, u"其他信息"_s};
    for (int c = 0; c < 6; ++c)
        QCOMPARE(w->MSFlexGrid1->textMatrix(0, c), header[c]);
    for (int i = 0; i < 5; ++i)
        QVERIFY(!w->ChFold[size_t(i)]->isChecked());
    QVERIFY(!w->IsBusy);
    QVERIFY(w->SSTab1->isEnabled());
    QVERIFY(!w->CmdRefresh->isEnabled());
    QVERIFY(!w->CmdSnap->isEnabled());
    QCOMPARE(w->LFilesR->caption(), QString());
    QCOMPARE(w->FileCount, 0);
}

QTEST_MAIN(TestRefresh)
#include "tst_refresh.moc"
