// Undo of a kept run: of every row (last row first, the inverse of the run) and of the selected
// rows (also the double-click's way in). A file that cannot get its name back is never replaced
// onto another file: its row keeps the name the file has, turns red with the reason, and the run
// stays undoable. Each test compares the whole folder tree with what it must be.
#include "engine/enginepart.h"
#include "listedit/listeditpart.h"
#include "undofixture.h"

#include "fakeservices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <cerrno>

using namespace Qt::StringLiterals;
using namespace undofixture;

struct RunRow {
    QString file;    // listed file name
    QString newName; // its new name after the run; empty: failed in the run
    QString newExt;  // "*." form
};
Q_DECLARE_METATYPE(RunRow)

namespace {

// A run over the files "1.jpg" to "n.jpg" (their names into names) that renamed "i.jpg" to "ni.jpg".
QList<RunRow> numberedRun(int n, QStringList& names) {
    QList<RunRow> rows;
    for (int i = 1; i <= n; ++i) {
        names << QString::number(i) + u".jpg"_s;
        rows.append({names.last(), u"n"_s + QString::number(i), u"*.jpg"_s});
    }
    return rows;
}

} // namespace

class TestUndo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(sandboxHome(m_sandbox)); }

    void undoEveryRow_data();
    void undoEveryRow();
    void blockedRow_data();
    void blockedRow();
    void selectedRows();
    void undoAllBoxWithoutExtension();
    void afterRealRun();
    void lastRowOfALongRun();
    void wholeUndoOfALongList();
    void listedFileTurnedFolder();
    void overwriteThenUndo_data();
    void overwriteThenUndo();

private:
    // A window on the add tab listing these *.jpg files of folder, set to add "x" at the end.
    void listOnAddTab(FRename& w, const QString& folder, const QStringList& files);
    // A window on the replace tab listing `rows` of folder, after a kept run that renamed them.
    void setUpRun(FRename& w, const QString& folder, const QList<RunRow>& rows);
    // The closing of a complete undo: message, idle buttons and the folder read again.
    void verifyCompleteUndo(FRename& w, FakeServices& services, const QString& folder);

    QTemporaryDir m_sandbox;
};

void TestUndo::setUpRun(FRename& w, const QString& folder, const QList<RunRow>& rows) {
    w.show();
    w.LDir->setCaption(folder);
    w.CmbFileFilter->setEditText(u"*.jpg"_s);
    w.SSTab1->setCurrentIndex(2);
    QList<std::pair<QString, QString>> files;
    for (const RunRow& r : rows)
        files.append({folder, r.file});
    fillGrid(w, files);
    int renamed = 0;
    for (int i = 0; i < rows.size(); ++i) {
        QVERIFY2(applyRun(w, i + 1, rows[i].newName, rows[i].newExt), qPrintable(rows[i].file));
        if (!rows[i].newName.isEmpty()) ++renamed;
    }
    enterRenamedState(w, int(rows.size()), renamed);
}

void TestUndo::listOnAddTab(FRename& w, const QString& folder, const QStringList& files) {
    w.show();
    w.LDir->setCaption(folder);
    w.CmbFileFilter->setEditText(u"*.jpg"_s);
    w.SSTab1->setCurrentIndex(0);
    QList<std::pair<QString, QString>> rows;
    for (const QString& file : files)
        rows.append({folder, file});
    fillGrid(w, rows);
    w.ChchAddEnd->setChecked(true);
    w.TAdd->setText(u"x"_s);
    w.CmdReName->setEnabled(true);
}

void TestUndo::verifyCompleteUndo(FRename& w, FakeServices& services, const QString& folder) {
    const int done = int(services.msgPrompts().indexOf(u"已全部撤销更名！"_s));
    QVERIFY2(done >= 0, qPrintable(services.msgPrompts().join(u" | "_s)));
    QCOMPARE(services.msgCalls[done].title, u"消息——撤销所有更名"_s);
    QCOMPARE(services.msgCalls[done].style, vb::OKOnly | vb::Information);
    QCOMPARE(services.msgPrompts().count(u"已全部撤销更名！"_s), 1);
    // The folder is really read again after the message.
    QVERIFY2(
        services.msgPrompts().indexOf(u"刷新完毕！"_s) == done + 1,
        qPrintable(services.msgPrompts().join(u" | "_s) + u" beeps "_s + QString::number(services.beeps)));
    QVERIFY(!w.inRenamedState());
    QVERIFY(!w.CmdUndo->isEnabled() && !w.UndoAll->isEnabled() && !w.UndoAll->isChecked());
    QVERIFY(!w.CmdSnap->isEnabled() && !w.TMod->isEnabled());
    QVERIFY(w.CmdReName->isEnabled() && w.SSTab1->isEnabled());
    QCOMPARE(controlTag(w.CmdUndo), u"0"_s);
    QVERIFY(!w.Refreshing && !w.IsBusy);
    // Row 1 selected and in view at the top.
    QCOMPARE(w.MSFlexGrid1->row(), 1);
    QCOMPARE(w.MSFlexGrid1->topRow(), 1);
    // The list shows the disk: every row white, pairs equal, the count from the read.
    const QStringList onDisk =
        QDir(folder).entryList({u"*.jpg"_s}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    QCOMPARE(w.LFilesR->caption(), QString::number(onDisk.size()));
    for (int i = 1; i <= int(onDisk.size()); ++i) {
        QCOMPARE(w.MSFlexGrid1->textMatrix(i, ColOrgName) + w.MSFlexGrid1->textMatrix(i, ColOrgExt).mid(1),
                 onDisk[i - 1]);
        QCOMPARE(w.MSFlexGrid1->textMatrix(i, ColCurName), w.MSFlexGrid1->textMatrix(i, ColOrgName));
        QCOMPARE(w.MSFlexGrid1->list().backColor(i, ColOrgName), ColorWhite);
    }
}

void TestUndo::undoEveryRow_data() {
    QTest::addColumn<QList<RunRow>>("rows");
    QTest::addColumn<QStringList>("others"); // files not in the list

    // Row 1's new name is row 2's old name: the run renamed b→c first, then a→b. Undoing row 1
    // first would find b taken; the inverse order gives every file its name back.
    QTest::newRow("new names are later rows' old names") << QList<RunRow>{{u"b.jpg"_s, u"c"_s, u"*.jpg"_s},
                                                                          {u"a.jpg"_s, u"b"_s, u"*.jpg"_s},
                                                                          {u"x.jpg"_s, QString(), QString()},
                                                                          {u"c0.jpg"_s, u"a"_s, u"*.jpg"_s}}
                                                         << QStringList{u"notes.txt"_s, u"sub/b.jpg"_s};
    QTest::newRow("extensions and a case-only change")
        << QList<RunRow>{{u"p.jpg"_s, u"p"_s, u"*.png"_s},
                         {u"Q.jpg"_s, u"q"_s, u"*.jpg"_s},
                         {u"照片 1.jpg"_s, u"照片 2"_s, u"*.jpg"_s}}
        << QStringList{u"p.png.bak"_s};
}

// Undo of every row after a run restores every file under its old name with its own contents,
// clears the marks of the run's failed rows, says "已全部撤销更名！" once and reads the folder again.
void TestUndo::undoEveryRow() {
    QFETCH(QList<RunRow>, rows);
    QFETCH(QStringList, others);
    QTemporaryDir dir;
    QStringList names;
    for (const RunRow& r : rows)
        names << r.file;
    QVERIFY(makeFiles(dir.path(), names + others));
    const Snapshot before = snapshot(dir.path());

    FakeServices services;
    FRename w(services);
    setUpRun(w, dir.path(), rows);
    QVERIFY(snapshot(dir.path()) != before);
    services.clearRecords();

    w.UndoAll->setChecked(true);
    QVERIFY(w.CmdUndo->isEnabled());
    w.CmdUndo->click();

    QCOMPARE(snapshot(dir.path()), before);
    verifyCompleteUndo(w, services, dir.path());
    QCOMPARE(w.ProgressBar1->value(), 0);
}

void TestUndo::blockedRow_data() {
    QTest::addColumn<bool>("undoAll");
    QTest::newRow("undo of every row") << true;
    QTest::newRow("undo of the selected rows") << false;
}

// A file created under a renamed row's old name blocks that row's undo: both files stay as they
// are, the row keeps its current name, turns red with the reason and does not count as undone,
// the other rows come back, and the renamed state goes on. Once the obstacle is gone, the undo
// finishes the job.
void TestUndo::blockedRow() {
    QFETCH(bool, undoAll);
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), {u"a.jpg"_s, u"c.jpg"_s, u"keep.txt"_s}));

    FakeServices services;
    FRename w(services);
    setUpRun(w, dir.path(), {{u"a.jpg"_s, u"b"_s, u"*.jpg"_s}, {u"c.jpg"_s, u"d"_s, u"*.jpg"_s}});
    // A new file made meanwhile under row 1's old name, told apart by its contents.
    {
        QFile f(dir.filePath(u"a.jpg"_s));
        QVERIFY(f.open(QIODevice::NewOnly));
        f.write("made meanwhile");
    }
    Snapshot expected = snapshot(dir.path());
    expected.remove(u"d.jpg"_s);
    expected.insert(u"c.jpg"_s, contentsOf(u"c.jpg"_s));
    services.clearRecords();

    if (undoAll) {
        w.UndoAll->setChecked(true);
    } else {
        w.MSFlexGrid1->setRow(1);
        w.MSFlexGrid1->setRowSel(2);
    }
    w.engine().CmdUndo_Click();

    QCOMPARE(snapshot(dir.path()), expected);
    FileGrid* g = w.MSFlexGrid1;
    QCOMPARE(g->textMatrix(1, ColCurName), u"b"_s);
    QCOMPARE(g->textMatrix(1, ColInfo), u"撤销失败(同名)"_s);
    QCOMPARE(g->list().backColor(1, ColPath), ColorFailed);
    QCOMPARE(g->textMatrix(2, ColCurName), u"c"_s);
    QCOMPARE(g->list().backColor(2, ColPath), ColorWhite);
    QVERIFY(w.inRenamedState());
    QVERIFY(w.CmdUndo->isEnabled());
    QCOMPARE(w.SuccessCount, 1);
    QVERIFY(!services.msgPrompts().contains(u"已全部撤销更名！"_s));
    QVERIFY(!services.msgPrompts().contains(u"刷新完毕！"_s));
    if (undoAll) {
        QCOMPARE(services.msgCalls.size(), 1);
        QCOMPARE(services.msgCalls[0].title, u"消息——撤销所有更名"_s);
        QVERIFY2(services.msgCalls[0].prompt.contains(u"失败1个"_s), qPrintable(services.msgCalls[0].prompt));
        QVERIFY(services.msgCalls[0].prompt.contains(u"已成功撤销1个"_s));
    } else {
        QVERIFY(services.msgCalls.isEmpty());
        QCOMPARE(services.beeps, 1);
        QCOMPARE(controlTag(w.CmdUndo), u"1"_s);
    }

    // The newcomer goes away; the undo now brings row 1 back and ends the renamed state.
    QVERIFY(FileOps::renameFile(dir.filePath(u"a.jpg"_s), dir.filePath(u"a.txt"_s)) == FileOps::NoError);
    expected.remove(u"a.jpg"_s);
    expected.insert(u"a.txt"_s, "made meanwhile");
    expected.remove(u"b.jpg"_s);
    expected.insert(u"a.jpg"_s, contentsOf(u"a.jpg"_s));
    services.clearRecords();
    if (!undoAll) w.MSFlexGrid1->setRow(1);
    w.engine().CmdUndo_Click();
    QCOMPARE(snapshot(dir.path()), expected);
    verifyCompleteUndo(w, services, dir.path());
}

// Undo of the selected rows, then of the last renamed row by itself (as a double-click on it does).
void TestUndo::selectedRows() {
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), {u"1.jpg"_s, u"2.jpg"_s, u"3.jpg"_s, u"4.jpg"_s, u"other.jpg"_s}));
    const Snapshot before = snapshot(dir.path());

    FakeServices services;
    FRename w(services);
    setUpRun(w, dir.path(),
             {{u"1.jpg"_s, u"one"_s, u"*.jpg"_s},
              {u"2.jpg"_s, QString(), QString()},
              {u"3.jpg"_s, u"three"_s, u"*.jpg"_s},
              {u"4.jpg"_s, u"four"_s, u"*.jpg"_s}});
    const Snapshot renamed = snapshot(dir.path());
    FileGrid* g = w.MSFlexGrid1;
    services.clearRecords();

    // A selection dragged upwards undoes nothing.
    g->setRow(3);
    g->setRowSel(1);
    w.engine().CmdUndo_Click();
    QCOMPARE(snapshot(dir.path()), renamed);
    QCOMPARE(services.beeps, 0);

    // Rows 1 to 3: two files come back, the failed row 2 beeps; all three end white and clear.
    g->setRow(1);
    g->setRowSel(3);
    w.engine().CmdUndo_Click();
    Snapshot expected = renamed;
    expected.remove(u"one.jpg"_s);
    expected.remove(u"three.jpg"_s);
    expected.insert(u"1.jpg"_s, contentsOf(u"1.jpg"_s));
    expected.insert(u"3.jpg"_s, contentsOf(u"3.jpg"_s));
    QCOMPARE(snapshot(dir.path()), expected);
    QCOMPARE(services.beeps, 1);
    for (int row = 1; row <= 3; ++row) {
        QCOMPARE(g->list().backColor(row, ColOrgName), ColorWhite);
        QCOMPARE(g->textMatrix(row, ColInfo), QString());
        QCOMPARE(g->textMatrix(row, ColCurName), g->textMatrix(row, ColOrgName));
    }
    QCOMPARE(controlTag(w.CmdUndo), u"2"_s);
    QCOMPARE(w.SuccessCount, 1);
    QCOMPARE(w.ProgressBar1->value(), 34); // (3 - 2) / 3 of the run still renamed, rounded up
    QVERIFY(w.inRenamedState());
    QVERIFY(services.msgCalls.isEmpty());

    // The last renamed row: everything is undone.
    g->setRow(4);
    w.engine().CmdUndo_Click();
    QCOMPARE(snapshot(dir.path()), before);
    verifyCompleteUndo(w, services, dir.path());

    // Outside the renamed state the button changes no file.
    services.clearRecords();
    w.engine().CmdUndo_Click();
    QCOMPARE(snapshot(dir.path()), before);
    QVERIFY(services.msgCalls.isEmpty());
}

// Unticking the undo-all box over a blank row disables the undo button; over a file row it stays.
void TestUndo::undoAllBoxWithoutExtension() {
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), {u"a.jpg"_s}));
    FakeServices services;
    FRename w(services);
    setUpRun(w, dir.path(), {{u"a.jpg"_s, u"b"_s, u"*.jpg"_s}});
    w.UndoAll->setChecked(true);
    w.MSFlexGrid1->setRow(1);
    w.UndoAll->setChecked(false);
    QVERIFY(w.CmdUndo->isEnabled());
    w.UndoAll->setChecked(true);
    w.MSFlexGrid1->setRow(5);
    w.UndoAll->setChecked(false);
    QVERIFY(!w.CmdUndo->isEnabled());
}

// A real add run kept by answering No, in which row 2's file took the name row 1's file had before
// the run: undo of every row gives each file its own name back.
void TestUndo::afterRealRun() {
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), {u"ax.jpg"_s, u"a.jpg"_s, u"c.jpg"_s, u"c.txt"_s}));
    const Snapshot before = snapshot(dir.path());

    FakeServices services;
    FRename w(services);
    // The run's order: ax→axx frees "ax" for a→ax.
    listOnAddTab(w, dir.path(), {u"ax.jpg"_s, u"a.jpg"_s, u"c.jpg"_s});
    services.clearRecords();
    services.answerMsg(vb::No); // keep the run: the renamed state
    w.engine().CmdReName_Click();
    QCOMPARE(snapshot(dir.path()).keys(), (QStringList{u"ax.jpg"_s, u"axx.jpg"_s, u"c.txt"_s, u"cx.jpg"_s}));
    QVERIFY(w.inRenamedState());
    QCOMPARE(w.SuccessCount, 3);

    w.UndoAll->setChecked(true);
    services.clearRecords();
    w.CmdUndo->click();
    QCOMPARE(snapshot(dir.path()), before);
    verifyCompleteUndo(w, services, dir.path());
}

// With less than one percent of a long run left to undo, the run is not taken for undone: a click on
// a row that is back already beeps and keeps the renamed state; the last row ends it.
void TestUndo::lastRowOfALongRun() {
    QTemporaryDir dir;
    QStringList names;
    const QList<RunRow> rows = numberedRun(150, names);
    QVERIFY(makeFiles(dir.path(), names));
    const Snapshot before = snapshot(dir.path());
    FakeServices services;
    FRename w(services);
    setUpRun(w, dir.path(), rows);
    services.clearRecords();

    w.MSFlexGrid1->setRow(1);
    w.MSFlexGrid1->setRowSel(149);
    w.engine().CmdUndo_Click();
    QCOMPARE(w.SuccessCount, 1);
    w.MSFlexGrid1->setRow(1);
    w.engine().CmdUndo_Click(); // back already: a beep
    QCOMPARE(services.beeps, 1);
    QVERIFY(w.inRenamedState());
    QVERIFY(services.msgCalls.isEmpty());

    w.MSFlexGrid1->setRow(150);
    w.engine().CmdUndo_Click();
    QCOMPARE(snapshot(dir.path()), before);
    verifyCompleteUndo(w, services, dir.path());
}

// The undo of every row of a long run, with the view where the run left it (at the end): the list
// read again shows row 1 at the top.
void TestUndo::wholeUndoOfALongList() {
    QTemporaryDir dir;
    QStringList names;
    const QList<RunRow> rows = numberedRun(100, names);
    QVERIFY(makeFiles(dir.path(), names));
    const Snapshot before = snapshot(dir.path());
    FakeServices services;
    FRename w(services);
    setUpRun(w, dir.path(), rows);
    w.ProcCount = 100;
    w.MSFlexGrid1->setTopRow(95);
    QVERIFY(w.MSFlexGrid1->topRow() > 50);
    services.clearRecords();

    w.UndoAll->setChecked(true);
    w.CmdUndo->click();

    QCOMPARE(snapshot(dir.path()), before);
    verifyCompleteUndo(w, services, dir.path());
}

// A listed file that became a folder after the read is neither renamed by the run nor by the undo:
// the row fails, the folder keeps its name and contents, and the other rows are renamed and undone.
void TestUndo::listedFileTurnedFolder() {
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), {u"a.jpg"_s, u"c.jpg"_s, u"e.jpg"_s}));
    FakeServices services;
    FRename w(services);
    listOnAddTab(w, dir.path(), {u"a.jpg"_s, u"c.jpg"_s, u"e.jpg"_s});
    // Between the read and the run, c.jpg is replaced by a folder of the same name.
    QVERIFY(QFile::remove(dir.filePath(u"c.jpg"_s)));
    QVERIFY(makeFiles(dir.path(), {u"c.jpg/inside.txt"_s}));
    const Snapshot before = snapshot(dir.path());

    services.answerMsg(vb::No); // keep the run: the renamed state
    w.engine().CmdReName_Click();
    Snapshot expected = before;
    expected.insert(u"ax.jpg"_s, expected.take(u"a.jpg"_s));
    expected.insert(u"ex.jpg"_s, expected.take(u"e.jpg"_s));
    QCOMPARE(snapshot(dir.path()), expected);
    FileGrid* g = w.MSFlexGrid1;
    QCOMPARE(g->textMatrix(2, ColCurName), u"c"_s);
    QCOMPARE(g->list().backColor(2, ColPath), ColorFailed);
    QCOMPARE(w.SuccessCount, 2);

    // Between the run and the undo, ax.jpg is replaced by a folder: its undo fails, e's goes on.
    QVERIFY(QFile::remove(dir.filePath(u"ax.jpg"_s)));
    QVERIFY(makeFiles(dir.path(), {u"ax.jpg/inside.txt"_s}));
    expected = snapshot(dir.path());
    expected.insert(u"e.jpg"_s, expected.take(u"ex.jpg"_s));
    w.UndoAll->setChecked(true);
    services.clearRecords();
    w.engine().CmdUndo_Click();
    QCOMPARE(snapshot(dir.path()), expected);
    QCOMPARE(g->textMatrix(1, ColInfo), u"撤销失败"_s);
    QCOMPARE(g->list().backColor(1, ColPath), ColorFailed);
    QVERIFY(!services.msgPrompts().contains(u"已全部撤销更名！"_s));
    QVERIFY(w.inRenamedState());
}

void TestUndo::overwriteThenUndo_data() {
    // "kept", "moved" (kept, and the rows moved before the undo), "none" (no trash can be made),
    // "restore fails"
    QTest::addColumn<QString>("trash");
    QTest::addColumn<QStringList>("lost"); // the displaced files not back after the undo
    QTest::addColumn<QString>("note");     // what the closing box says after its text
    QTest::newRow("the trash keeps both") << u"kept"_s << QStringList() << QString();
    QTest::newRow("rows moved after the run") << u"moved"_s << QStringList() << QString();
    QTest::newRow("no trash can keep them")
        << u"none"_s << QStringList{u"a_.jpg"_s, u"b_.jpg"_s}
        << u"\r\n注意：以下被覆盖的文件未能恢复：\r\n%1/a_.jpg（已无法找回）\r\n%1/b_.jpg（已无法找回）"_s;
    // The undo goes last row first: row 2's rename back, then its restore, which fails.
    QTest::newRow("a restore fails")
        << u"restore fails"_s << QStringList{u"b_.jpg"_s}
        << u"\r\n注意：以下被覆盖的文件未能恢复：\r\n%1/b_.jpg（仍在回收站中）"_s;
}

// A user overwrites two files with a wildcard run (the overwrite choice confirmed, the run kept
// undoable), then undoes every rename. The files the run displaced come back from the trash byte for
// byte and the box says everything is undone; a file that could not come back is named after that
// text, still in the trash or gone for good, and nothing else in the folder changed.
void TestUndo::overwriteThenUndo() {
    QFETCH(QString, trash);
    QFETCH(QStringList, lost);
    QFETCH(QString, note);
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), {u"a-1.jpg"_s, u"b-2.jpg"_s, u"notes.txt"_s}));
    // The displaced files hold bytes no text conversion would keep.
    for (const QString& name : {u"a_.jpg"_s, u"b_.jpg"_s}) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::NewOnly));
        f.write(QByteArray("\0\xff\xfe\r\n", 5) + name.toUtf8());
    }
    const Snapshot before = snapshot(dir.path());
    const QString trashFolder = qEnvironmentVariable("XDG_DATA_HOME") + u"/Trash"_s;
    QDir(trashFolder).removeRecursively();
    if (trash == u"none"_s) {
        QFile blocker(trashFolder);
        QVERIFY(blocker.open(QIODevice::NewOnly)); // a file where the trash would be
    }

    FakeServices services;
    FRename w(services);
    w.show();
    w.LDir->setCaption(dir.path());
    w.CmbFileFilter->setEditText(u"*.jpg"_s);
    w.SSTab1->setCurrentIndex(7);
    fillGrid(w, {{dir.path(), u"a-1.jpg"_s}, {dir.path(), u"b-2.jpg"_s}});
    w.ChSame->setText(u"覆盖同名"_s);
    services.answerMsg(vb::OK); // "确实需要覆盖同名文件？请谨慎使用！"
    w.ChSame->setChecked(true);
    w.TReplace2->setText(u"-?"_s);
    w.TReplaceNew2->setText(u"_"_s);
    services.answerMsgs({vb::Yes, vb::Yes});
    w.CmdTPFPre->click();
    services.answerMsg(vb::No); // keep the run undoable
    w.CmdRename2->click();
    Snapshot overwritten = before;
    overwritten.insert(u"a_.jpg"_s, overwritten.take(u"a-1.jpg"_s));
    overwritten.insert(u"b_.jpg"_s, overwritten.take(u"b-2.jpg"_s));
    QCOMPARE(snapshot(dir.path()), overwritten);
    QVERIFY(w.inRenamedState());
    if (trash == u"moved"_s) {
        // Row 2 moved up: row 1 is carried below it, each with the file its rename displaced.
        w.MSFlexGrid1->setRow(2);
        w.MSFlexGrid1->setRowSel(2);
        w.listEdit().CmdUp_Click();
        QCOMPARE(w.MSFlexGrid1->textMatrix(1, ColOrgName), u"b-2"_s);
        QCOMPARE(w.MSFlexGrid1->textMatrix(2, ColOrgName), u"a-1"_s);
    }

    services.clearRecords();
    if (trash == u"restore fails"_s) FileOps::FaultInjection::failNth(2, EIO);
    w.UndoAll->setChecked(true);
    w.CmdUndo->click();
    FileOps::FaultInjection::failNth(0, 0);

    Snapshot expected = before;
    for (const QString& name : lost)
        expected.remove(name);
    QCOMPARE(snapshot(dir.path()), expected);
    QVERIFY(!w.inRenamedState());
    QCOMPARE(services.msgCalls.value(0).prompt,
             u"已全部撤销更名！"_s + (lost.isEmpty() ? note : note.arg(dir.path())));
    QCOMPARE(services.msgCalls.value(0).title, u"消息——撤销所有更名"_s);
    // The trash gave back what it kept; what it still holds is the file named in the box.
    QStringList inTrash = QDir(trashFolder + u"/files"_s).entryList(QDir::Files);
    if (trash == u"restore fails"_s) {
        QCOMPARE(inTrash, QStringList{u"b_.jpg"_s});
        QCOMPARE(testfixture::snapshot(trashFolder + u"/files"_s).value(u"b_.jpg"_s),
                 before.value(u"b_.jpg"_s));
    } else {
        QCOMPARE(inTrash, QStringList());
    }
    QFile::remove(trashFolder);
    QDir(trashFolder).removeRecursively();
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
