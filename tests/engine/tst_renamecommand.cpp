// The rename command's frame: the refusals before anything is locked, the hand-over to a run, the
// closing question (refresh now or keep the run undoable) and the state each answer leaves, and
// the overwrite question's Abort. Every case that can rename checks the whole folder afterwards.
#include "engine/enginepart.h"
#include "fakeservices.h"
#include "runfixture.h"

#include "platform/settingsstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace runfixture;

namespace {

const QString RefreshTitle = u"提醒——更名完毕，需刷新列表"_s;

// The window as the interface lock leaves it, after a run that renamed `renamed` rows.
void lockAsAfterRun(FRename& w, int renamed) {
    w.setCursor(Qt::WaitCursor);
    w.setEnabled(false);
    w.IsBusy = true;
    w.SSTab1->setEnabled(false);
    w.SuccessCount = renamed;
    w.CmdReName->setEnabled(true);
}

} // namespace

class TestRenameCommand : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_sandbox.isValid() && sandboxHome(m_sandbox)); }

    void keepPath_data();
    void keepPath();
    void refreshPath();
    void noQuestion_data();
    void noQuestion();
    void questionText_data();
    void questionText();
    void refusals_data();
    void refusals();
    void swapRunThenKeep();
    void overwriteAbortChangesNothing();
    void ownNamesUnderOverwrite();

private:
    QTemporaryDir m_sandbox;
};

// Answer No: with something renamed the list enters the renamed state; with nothing renamed it
// goes back to idle.
void TestRenameCommand::keepPath_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("renamed");
    QTest::addColumn<bool>("renamedState");
    QTest::addColumn<QString>("tip");

    const QString undoTip = u"双击当前行则还原文件名；人工修改当前行后按Ctrl+Q确认修改。"_s;
    const QString deleteTip = u"在允许下双击当前行可删除当前行。"_s;
    QTest::newRow("tab 2, renamed") << 2 << 3 << true << undoTip;
    QTest::newRow("tab 4, renamed") << 4 << 1 << true << undoTip;
    QTest::newRow("tab 2, nothing renamed") << 2 << 0 << false << deleteTip;
}

void TestRenameCommand::keepPath() {
    QFETCH(int, tab);
    QFETCH(int, renamed);
    QFETCH(bool, renamedState);
    QFETCH(QString, tip);

    FakeServices services;
    FRename w(services);
    w.show();
    w.SSTab1->setCurrentIndex(tab);
    fillList(w, u"/nowhere"_s, {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s});
    setTicked(w.UndoAll, false);
    lockAsAfterRun(w, renamed);
    services.clearRecords();
    services.answerMsg(vb::No);

    w.engine().FinishRenameRun();

    QCOMPARE(services.msgCalls.size(), 1);
    QCOMPARE(services.msgCalls[0].title, RefreshTitle);
    QCOMPARE(services.msgCalls[0].style, vb::YesNo | vb::Exclamation | vb::DefaultButton2);
    // Both states: the window usable, nothing busy.
    QVERIFY(!w.IsBusy);
    QVERIFY(enabledFlag(&w));
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(w.LastRunTotal, renamed);
    QCOMPARE(w.MSFlexGrid1->toolTip(), tip);
    QCOMPARE(w.MSFlexGrid1->row(), 1);
    // The renamed state: refresh and undo on, the tab strip and the rename button off.
    QCOMPARE(w.inRenamedState(), renamedState);
    QCOMPARE(enabledFlag(w.SSTab1), !renamedState);
    QCOMPARE(enabledFlag(w.CmdReName), !renamedState);
    QCOMPARE(enabledFlag(w.CmdUndo), renamedState);
    QCOMPARE(enabledFlag(w.UndoAll), renamedState);
    QCOMPARE(enabledFlag(w.CmdSnap), renamedState);
    QCOMPARE(w.MSFlexGrid1->oleDropMode(), renamedState ? 0 : 1);
    QVERIFY(enabledFlag(w.TMod));
    if (renamedState) {
        QCOMPARE(w.RunBound, 3);
        QVERIFY(!enabledFlag(w.CmdAddNewFiles));
    }
}

// Answer Yes: the list is re-read at once and nothing of the run stays undoable.
void TestRenameCommand::refreshPath() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(makeFiles(dir.path(), {u"a.txt=A"_s, u"b.txt=B"_s, u"c.jpg=C"_s}));
    FakeServices services;
    FRename w(services);
    w.show();
    w.SSTab1->setCurrentIndex(2);
    w.LDir->setCaption(dir.path());
    w.TNewExt->setText(u"*.txt"_s);
    fillList(w, dir.path(), {u"a.txt"_s, u"b.txt"_s});
    w.UndoAll->setEnabled(true);
    w.CmdRefresh->setEnabled(true);
    w.ProgressBar1->setValue(100);
    lockAsAfterRun(w, 2);
    services.clearRecords();
    services.answerMsg(vb::Yes);

    w.engine().FinishRenameRun();

    QCOMPARE(services.msgCalls.value(0).title, RefreshTitle);
    QCOMPARE(w.CmbFileFilter->currentText(), u"*.txt"_s);
    QVERIFY(!w.IsBusy);
    QVERIFY(!w.Refreshing);
    QVERIFY(!w.inRenamedState());
    QVERIFY(enabledFlag(w.SSTab1));
    QVERIFY(enabledFlag(&w));
    QVERIFY(!enabledFlag(w.CmdUndo));
    QVERIFY(!enabledFlag(w.UndoAll));
    QVERIFY(!w.UndoAll->isChecked());
    QCOMPARE(w.ProgressBar1->value(), 0);
    QCOMPARE(snapshot(dir.path()), expected({u"a.txt=A"_s, u"b.txt=B"_s, u"c.jpg=C"_s}));
}

// With a policy still ticked, or an empty list, there is no question: "更名完毕！" and the re-read.
void TestRenameCommand::noQuestion_data() {
    QTest::addColumn<char>("policy");
    QTest::addColumn<QStringList>("files"); // listed
    QTest::addColumn<QString>("captionAfter");

    QTest::newRow("overwrite ticked") << 'f' << QStringList{u"a.txt"_s} << u"同名智能更名"_s;
    QTest::newRow("smart ticked") << 'g' << QStringList{u"a.txt"_s} << u"覆盖同名"_s;
    QTest::newRow("empty list") << '-' << QStringList{} << u"覆盖同名"_s;
}

void TestRenameCommand::noQuestion() {
    QFETCH(char, policy);
    QFETCH(QStringList, files);
    QFETCH(QString, captionAfter);

    FakeServices services;
    FRename w(services);
    w.show();
    w.SSTab1->setCurrentIndex(2);
    fillList(w, u"/nowhere"_s, files);
    armPolicy(w, services, policy);
    lockAsAfterRun(w, int(files.size()));
    services.clearRecords();

    w.engine().FinishRenameRun();

    QVERIFY(!services.msgCalls.isEmpty());
    QCOMPARE(services.msgCalls[0].prompt, u"更名完毕！"_s);
    QCOMPARE(services.msgCalls[0].title, u"消息"_s);
    for (const auto& call : services.msgCalls)
        QVERIFY(call.title != RefreshTitle);
    QVERIFY(!w.ChSame->isChecked());
    QCOMPARE(w.ChSame->text(), captionAfter);
    QVERIFY(!w.IsBusy);
    QVERIFY(!w.inRenamedState());
}

// A list whose first file has no extension is not an empty list: the question is asked.
void TestRenameCommand::questionText_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("firstFile");
    QTest::addColumn<QString>("text");

    const QString head = u"更名完毕！需刷新文件列表后方能立即进行再次更名操作。\r\n"
                         u"注意：刷新后无法撤销已更名的操作，无法保存新旧文件名对照。\r\n"_s;
    QTest::newRow("tab 1") << 1 << u"a.txt"_s
                           << head + u"提醒：单击【否】，则稍后可对选中的当前行单独手工修改，\r\n"
                                     u" 修改完毕后按Ctrl+Q确认修改。\r\n\r\n马上刷新？"_s;
    QTest::newRow("tab 1, no extension")
        << 1 << u"README"_s
        << head + u"提醒：单击【否】，则稍后可对选中的当前行单独手工修改，\r\n"
                  u" 修改完毕后按Ctrl+Q确认修改。\r\n\r\n马上刷新？"_s;
    QTest::newRow("tab 5")
        << 5 << u"a.txt"_s
        << head + u"提醒：单击【否】，则稍后可对选中的当前行单独手工修改，按Ctrl+Q确认修改。\r\n"
                  u"如果只保留数字系列，请稍后再使用删除操作来删除文件名基准；\r\n"
                  u"如果要更改文件名与数字系列之间的连接字符，稍后请再执行替换操作。\r\n"
                  u"\r\n马上刷新？"_s;
}

void TestRenameCommand::questionText() {
    QFETCH(int, tab);
    QFETCH(QString, firstFile);
    QFETCH(QString, text);

    FakeServices services;
    FRename w(services);
    w.show();
    w.SSTab1->setCurrentIndex(tab);
    fillList(w, u"/nowhere"_s, {firstFile});
    lockAsAfterRun(w, 1);
    services.clearRecords();
    services.answerMsg(vb::No);
    w.engine().FinishRenameRun();
    QCOMPARE(services.msgCalls.value(0).prompt, text);
}

// Refused starts change nothing on disk and leave the window usable.
void TestRenameCommand::refusals_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("message");

    QTest::newRow("tab 9 before an import") << u"source"_s << 1 << QString();
    QTest::newRow("busy") << u"busy"_s << 1 << QString();
    QTest::newRow("copy into the working folder")
        << u"copy"_s << 0 << u"输出目录不能跟主目录相同，请重新操作！"_s;
}

void TestRenameCommand::refusals() {
    QFETCH(QString, kind);
    QFETCH(int, beeps);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(makeFiles(dir.path(), {u"a_b.txt=A"_s, u"c.txt=C"_s}));
    FakeServices services;
    FRename w(services);
    w.show();
    w.LDir->setCaption(dir.path());
    if (kind == u"source") {
        w.SSTab1->setCurrentIndex(9);
        w.CmdRecover->setEnabled(false);
    } else if (kind == u"copy") {
        w.SSTab1->setCurrentIndex(6);
        const QSignalBlocker quiet(w.ChPlaceTop[4]);
        w.ChPlaceTop[4]->setChecked(true);
        w.Label2[2]->setCaption(u"输出文件夹："_s + dir.path() + u'/');
    } else {
        w.SSTab1->setCurrentIndex(4);
        w.RenameMode = ModeSwap;
        w.TExToken->setText(u"_"_s);
        w.IsBusy = true;
        w.setEnabled(false);
    }
    fillList(w, dir.path(), {u"a_b.txt"_s, u"c.txt"_s});
    services.clearRecords();

    w.engine().CmdReName_Click();

    QCOMPARE(services.beeps, beeps);
    QCOMPARE(services.msgPrompts(), message.isEmpty() ? QStringList() : QStringList{message});
    QVERIFY(enabledFlag(&w));
    QCOMPARE(w.IsBusy, kind == u"busy");
    QCOMPARE(snapshot(dir.path()), expected({u"a_b.txt=A"_s, u"c.txt=C"_s}));
}

// A whole command on the swap tab: the files are swapped, the working folder saved, and answering
// No keeps the run undoable.
void TestRenameCommand::swapRunThenKeep() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(makeFiles(dir.path(), {u"ab_cd.txt=1"_s, u"xy_zw.txt=2"_s, u"a_b.txt=3"_s, u"other.jpg=4"_s}));
    FakeServices services;
    FRename w(services);
    w.show();
    w.LDir->setCaption(dir.path());
    w.SSTab1->setCurrentIndex(4);
    w.RenameMode = ModeSwap;
    w.OptExchangeToken->setChecked(true);
    w.TExToken->setText(u"_"_s);
    w.ChckTokenReserved->setChecked(true);
    fillList(w, dir.path(), {u"ab_cd.txt"_s, u"xy_zw.txt"_s, u"a_b.txt"_s});
    w.CmdReName->setEnabled(true);
    services.clearRecords();
    services.answerMsgs({vb::OK, vb::No});

    w.CmdReName->click();

    QCOMPARE(snapshot(dir.path()),
             expected({u"cd_ab.txt=1"_s, u"zw_xy.txt=2"_s, u"a_b.txt=3"_s, u"other.jpg=4"_s}));
    QCOMPARE(services.msgCalls.size(), 2);
    QCOMPARE(services.msgCalls[1].title, RefreshTitle);
    QCOMPARE(SettingsStore::getSetting(u"DirDefault"_s), dir.path());
    QCOMPARE(w.SuccessCount, 2);
    QCOMPARE(w.LastRunTotal, 2);
    QVERIFY(w.inRenamedState());
    QVERIFY(!enabledFlag(w.SSTab1));
    QVERIFY(!w.IsBusy);
    QVERIFY(enabledFlag(&w));
    QCOMPARE(w.MSFlexGrid1->textMatrix(1, ColCurName), u"cd_ab"_s);
    QCOMPARE(w.MSFlexGrid1->textMatrix(3, ColCurName), u"a_b"_s); // too short for the token: untouched
}

// Abort at the overwrite question: nothing renamed, the window usable at once, no closing question.
void TestRenameCommand::overwriteAbortChangesNothing() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList files{u"ab.txt=1"_s, u"xb.txt=2"_s, u"x.txt=3"_s};
    QVERIFY(makeFiles(dir.path(), files));
    FakeServices services;
    FRename w(services);
    w.show();
    w.LDir->setCaption(dir.path());
    w.SSTab1->setCurrentIndex(2);
    w.RenameMode = ModeReplace;
    fillList(w, dir.path(), {u"ab.txt"_s, u"xb.txt"_s});
    w.TReplace->setText(u"b"_s);
    w.TReplaceNew->setText(QString());
    setTicked(w.ChckTReplaceAll, true);
    armPolicy(w, services, 'f');
    w.CmdReName->setEnabled(true);
    services.clearRecords();
    services.answerMsg(vb::Abort);

    w.engine().CmdReName_Click();

    QCOMPARE(snapshot(dir.path()), expected(files));
    QCOMPARE(services.msgCalls.size(), 1); // the overwrite question only
    QVERIFY(!w.IsBusy);
    QVERIFY(enabledFlag(&w));
    QVERIFY(enabledFlag(w.SSTab1));
    QVERIFY(!w.ChSame->isChecked());
    QVERIFY(!w.inRenamedState());
    QCOMPARE(w.SuccessCount, 0);
}

// A replace whose find text occurs nowhere renames every file onto its own name under the
// overwrite policy: each row counts, no file is touched and none is replaced.
void TestRenameCommand::ownNamesUnderOverwrite() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList files{u"a.txt=1"_s, u"b.txt=2"_s, u"c.jpg=3"_s};
    QVERIFY(makeFiles(dir.path(), files));
    FakeServices services;
    FRename w(services);
    w.show();
    w.LDir->setCaption(dir.path());
    w.SSTab1->setCurrentIndex(2);
    w.RenameMode = ModeReplace;
    fillList(w, dir.path(), {u"a.txt"_s, u"b.txt"_s});
    w.TReplace->setText(u"zzz"_s);
    w.TReplaceNew->setText(u"a"_s);
    setTicked(w.ChckTReplaceAll, true);
    armPolicy(w, services, 'f');
    w.CmdReName->setEnabled(true);
    services.clearRecords();
    services.answerMsgs({vb::Ignore, vb::OK});

    w.engine().CmdReName_Click();

    QCOMPARE(snapshot(dir.path()), expected(files));
    QCOMPARE(w.SuccessCount, 2);
    QCOMPARE(services.msgCalls.value(1).prompt, u"更名完毕！"_s);
    QVERIFY(!w.IsBusy);
    QVERIFY(enabledFlag(&w));
}

QTEST_MAIN(TestRenameCommand)
#include "tst_renamecommand.moc"
