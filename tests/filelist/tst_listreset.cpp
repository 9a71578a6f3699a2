// The file-type filter box: every change of its text resets the list (not while the window loads
// or a batch runs), its key filter keeps typed text in the form "*.ext", its validation reports
// malformed filters, and CmdDefault stores the filter as the default type.
#include "app/frename.h"
#include "app/programvalues.h"
#include "fakeservices.h"
#include "filelist/fileentry.h"
#include "filelist/filelistpart.h"
#include "platform/settingsstore.h"
#include "testfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// n listed files in rows 1..n, filler rows up to 16 grid rows, the count caption written.
void fillList(FRename& w, int n) {
    // With n = 5 the loop builds 15 entries, five filled and ten blank, which with the header row
    // make 16 grid rows. With n = 20 nothing is padded and the grid has 21.
    std::vector<FileEntry> rows;
    for (int i = 1; i <= std::max(n, 15); ++i) {
        FileEntry e;
        if (i <= n) {
            // Original and current name start out equal, as in a list where nothing has been
            // renamed yet.
            e[ColOrgName] = e[ColCurName] = u"照片%1"_s.arg(i);
            e[ColOrgExt] = e[ColCurExt] = u"*.jpg"_s;
            e[ColPath] = u"/tmp/work"_s;
        }
        rows.push_back(e);
    }
    // The caption and FileCount are written by hand after the rows, so that all three agree on n
    // before a test starts.
    w.MSFlexGrid1->list().resetRows(std::move(rows));
    w.LFilesR->setCaption(QString::number(n));
    w.FileCount = n;
}

// One key that types text into the widget (QTest::keyClicks takes Latin-1 only).
void typeKey(QWidget* w, const QString& text) {
    // Backspace needs its real key code, so it goes through keyClick. The early return keeps it
    // from being sent a second time as text.
    if (text == u"\b"_s) {
        QTest::keyClick(w, Qt::Key_Backspace);
        return;
    }
    // The key code is 0, so a handler can go by the text alone. sendEvent delivers at once and
    // does not take ownership, so the event can live on the stack and the widget has reacted by
    // the time this returns.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

// The state a reset changes, as flags that the reset clears and tests can read back.
struct ArmedState {
    // Puts the controls into the opposite of the state a reset leaves them in. Without that, a
    // test could not tell "the reset set this" from "it was like this before". Call it after the
    // window is built and the list is filled, directly before the change under test.
    static void arm(FRename& w) {
        for (QWidget* b :
             std::initializer_list<QWidget*>{w.CmdRefresh, w.CmdSnap, w.CmdUndo, w.UndoAll, w.TMod,
                                             w.CmdAssign, w.CmdInPut, w.CmdRecover, w.CmdUp, w.CmdDown})
            b->setEnabled(true);
        // These five run the other way round: a reset that empties the list enables them, so they
        // start disabled.
        for (QWidget* b :
             std::initializer_list<QWidget*>{w.OptTxt, w.OptXls, w.OptDbf, w.OptAccess, w.Frame4})
            b->setEnabled(false);
        {
            // Signals are blocked so that ticking the box does not run its handlers and disturb
            // the state being set up.
            const QSignalBlocker quiet(w.UndoAll);
            w.UndoAll->setChecked(true);
        }
        {
            // The folder-mode box of tab 7, the tab the window shows after loading.
            const QSignalBlocker quiet(w.ChFold[4]);
            w.ChFold[4]->setChecked(true);
        }
        setControlTag(w.CmdUndo, u"5"_s);
        w.ProgressBar1->setValue(50);
        // The 7 matches none of the list sizes used in reset(), so a caption that still reads 7
        // was not rewritten.
        w.LFiles->setCaption(u"7"_s);
        w.LFSource->setCaption(u"来源.txt"_s);
        w.ShowHint(u"别的提示"_s);
        w.setPreviewText(u"样例"_s);
    }
};

} // namespace

// Each test builds its own FakeServices and its own window, so window state does not pass from one
// test to the next. The settings file in the sandbox would, which is why init() deletes it.
class TestListReset : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void reset_data();
    void reset();
    void selectionAndTab3();
    void pickFromList();
    void keyFilter_data();
    void keyFilter();
    void pasteRefused();
    void validation_data();
    void validation();
    void focusCycle();
    void leavingWithABadFilter();
    void defaultType();

private:
    // A member rather than a local of initTestCase(), because the directory is deleted with its
    // QTemporaryDir and has to last until the final test has run.
    QTemporaryDir m_sandbox;
};

void TestListReset::initTestCase() {
    // If this check fails, Qt Test skips all the test functions, so none of them runs outside the
    // sandbox.
    QVERIFY(testfixture::sandboxHome(m_sandbox));
}

void TestListReset::init() {
    // Qt Test calls init() before each test function and each data row, so a default type stored
    // by defaultType() is gone before another window is built. A file that does not exist is no
    // problem, as the result is ignored.
    QFile::remove(SettingsStore::fileName());
}

// "runs" and "emptied" are separate because a reset has two parts. The extension box and the
// captions follow the filter whenever the reset runs. The list is cleared when row 1 holds a file
// or FilterResetDone is still false.
void TestListReset::reset_data() {
    QTest::addColumn<int>("files");      // listed files; -1: a row 1 holding ".htaccess" only
    QTest::addColumn<bool>("resetDone"); // FilterResetDone before the write
    QTest::addColumn<bool>("loading");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("runs");    // the reset runs at all
    QTest::addColumn<bool>("emptied"); // and empties the list

    QTest::newRow("loaded list") << 20 << true << false << false << true << true;
    QTest::newRow(".htaccess in row 1 is a file") << -1 << true << false << false << true << true;
    QTest::newRow("empty list, first change of the edit") << 0 << false << false << false << true << true;
    // No file in row 1 and FilterResetDone already true: the texts follow the filter, but rows,
    // counters and buttons are left alone.
    QTest::newRow("empty list, already reset") << 0 << true << false << false << true << false;
    // This row and the next have a full list and FilterResetDone false, either of which would
    // empty the list. Only the loading or busy flag can hold the reset back.
    QTest::newRow("while the window loads") << 20 << false << true << false << false << false;
    QTest::newRow("while a batch runs") << 20 << false << false << true << false << false;
}

void TestListReset::reset() {
    QFETCH(int, files);
    QFETCH(bool, resetDone);
    QFETCH(bool, loading);
    QFETCH(bool, busy);
    QFETCH(bool, runs);
    QFETCH(bool, emptied);

    FakeServices services;
    FRename w(services);
    w.show();
    // A file such as ".htaccess" has an empty name cell and its whole name in the extension cell.
    // Row 1 therefore counts as a file although its name column is blank.
    if (files < 0) {
        fillList(w, 1);
        w.MSFlexGrid1->setTextMatrix(1, ColOrgName, QString());
        w.MSFlexGrid1->setTextMatrix(1, ColOrgExt, u"*.htaccess"_s);
    } else {
        fillList(w, files);
    }
    ArmedState::arm(w);
    // Read after arming, so the values compared later are the armed ones.
    const int rowsBefore = w.MSFlexGrid1->rows();
    const int countBefore = w.FileCount;
    const QString extBefore = w.TNewExt->text();
    const QString label3Before = w.Label3->caption();
    // The three flags are set last, so that nothing done during the setup can change them before
    // the write.
    w.fileList().FilterResetDone = resetDone;
    w.IsLoading = loading;
    w.IsBusy = busy;

    // The change signal is handled inside this call, so the results can be checked on the next
    // line without waiting.
    w.CmbFileFilter->setEditText(u"*.png"_s);

    QCOMPARE(w.CmbFileFilter->currentText(), u"*.png"_s);
    // TMod is checked here and left out of the button list further down, because it is disabled by
    // any reset that runs, even one that does not empty the list.
    if (runs) {
        QCOMPARE(w.TNewExt->text(), u"*.png"_s);
        QCOMPARE(w.ChDelAllFiles->text(), u"从列表和硬盘中删除所有对应的*.png文件"_s);
        QCOMPARE(w.Label3->caption(), u"注意：该目录下有*.png类文件共："_s);
        QCOMPARE(w.Label7->caption(), u"个供批量自动更名！"_s);
        QVERIFY(!w.TMod->isEnabled());
    } else {
        QCOMPARE(w.TNewExt->text(), extBefore);
        QCOMPARE(w.Label3->caption(), label3Before);
        QVERIFY(w.TMod->isEnabled());
    }

    if (emptied) {
        // The header plus 15 blank rows. The list of 20 files had 21 rows, so the grid has to
        // shrink as well as lose its contents.
        QCOMPARE(w.MSFlexGrid1->rows(), 16);
        for (int r = 1; r < 16; ++r)
            QVERIFY(!w.MSFlexGrid1->holdsFile(r));
        const QStringList header{u"原文件名"_s, u"原扩展名"_s, u"现文件名"_s,
                                 u"现扩展名"_s, u"文件路径"_s, u"其他信息"_s};
        for (int c = 0; c < 6; ++c)
            QCOMPARE(w.MSFlexGrid1->textMatrix(0, c), header[c]);
        QCOMPARE(w.MSFlexGrid1->row(), 1);
        QCOMPARE(w.FileCount, 0);
        QCOMPARE(w.LFiles->caption(), QString());
        QCOMPARE(w.LFilesR->caption(), QString());
        QCOMPARE(w.ProgressBar1->value(), 0);
        // Emptying the list sets the flag, also when it was false before the write. That is what
        // lets the following keystrokes of the same edit pass without another clearing.
        QVERIFY(w.fileList().FilterResetDone);
        QCOMPARE(controlTag(w.CmdUndo), u"0"_s);
        QVERIFY(!w.UndoAll->isChecked());
        QVERIFY(!w.ChFold[4]->isChecked());
        // QVERIFY2 prints the object name, since a failure inside the loop would otherwise not say
        // which control it was.
        for (QWidget* b :
             std::initializer_list<QWidget*>{w.CmdRefresh, w.CmdSnap, w.CmdUndo, w.UndoAll, w.CmdAssign,
                                             w.CmdInPut, w.CmdRecover, w.CmdUp, w.CmdDown})
            QVERIFY2(!enabledFlag(b), qPrintable(b->objectName()));
        for (QWidget* b :
             std::initializer_list<QWidget*>{w.OptTxt, w.OptXls, w.OptDbf, w.OptAccess, w.Frame4})
            QVERIFY2(enabledFlag(b), qPrintable(b->objectName()));
        QVERIFY(w.SSTab1->isEnabled());
        QCOMPARE(w.LFSource->caption(), u"未指定，切记须指定文件名来源"_s);
        QCOMPARE(w.StatusBar2->panelText(1), u"QuilloraV1.0—操作提示"_s);
        QCOMPARE(w.StatusBar2Text->text(), u"QuilloraV1.0—操作提示"_s);
        // (The preview panel is the extension box's afterwards: TNewExt_Change runs last.)
    } else {
        // Rows, counters, buttons and status texts stay as they were.
        QCOMPARE(w.MSFlexGrid1->rows(), rowsBefore);
        QCOMPARE(w.FileCount, countBefore);
        // The two blocked rows still hold their 20 files, while the row that was already reset had
        // none to begin with.
        QCOMPARE(w.MSFlexGrid1->holdsFile(1), files != 0);
        QCOMPARE(w.ProgressBar1->value(), 50);
        QCOMPARE(w.LFiles->caption(), u"7"_s);
        QVERIFY(enabledFlag(w.CmdRefresh));
        QVERIFY(enabledFlag(w.CmdUndo));
        QCOMPARE(controlTag(w.CmdUndo), u"5"_s);
        QCOMPARE(w.StatusBar2->panelText(1), u"别的提示"_s);
        // The flag must keep the value it was given: false while loading or busy, true for the
        // list that was already reset.
        QCOMPARE(w.fileList().FilterResetDone, resetDone);
    }
    // Holds for all the data rows: neither a reset nor a suppressed one beeps or shows a message.
    QCOMPARE(services.beeps, 0);
    QVERIFY(services.msgCalls.isEmpty());
}

// A code write selects the extension part unless the user is typing; on the audio tab every reset
// disables the box.
void TestListReset::selectionAndTab3() {
    FakeServices services;
    FRename w(services);
    w.show();
    QLineEdit* edit = w.CmbFileFilter->lineEdit();

    // The box's tag tells who is writing: "1" while the user types, "0" after the edit has ended.
    // With "0" the text after "*." is selected, here "tiff" from position 2.
    setControlTag(w.CmbFileFilter, u"0"_s);
    w.CmbFileFilter->setEditText(u"*.tiff"_s);
    QCOMPARE(edit->selectedText(), u"tiff"_s);

    setControlTag(w.CmbFileFilter, u"1"_s);
    // The selection left by the previous write is removed first, so a selection found below could
    // only come from the new write.
    edit->deselect();
    w.CmbFileFilter->setEditText(u"*.gif"_s);
    QVERIFY(!edit->hasSelectedText());

    {
        const QSignalBlocker quiet(w.SSTab1); // only the current tab matters here
        w.SSTab1->setCurrentIndex(3);
    }
    // Enabled beforehand, so that the check below sees the reset disable the box.
    w.CmbFileFilter->setEnabled(true);
    setControlTag(w.CmbFileFilter, QString());
    w.CmbFileFilter->setEditText(u"*.mp3"_s);
    QVERIFY(!enabledFlag(w.CmbFileFilter));
    QVERIFY(!edit->hasSelectedText());
}

// Picking an entry shows the hint and resets the list; while a batch runs it only beeps.
void TestListReset::pickFromList() {
    // The test emits activated() itself, which does not change the box's text. The list is
    // therefore emptied by the pick handler and not by way of a text change.
    FakeServices services;
    FRename w(services);
    w.show();
    w.CmbFileFilter->setEnabled(true);
    const QString hint =
        u"下拉列表选择文件类型，如手工输入文件类型，须符合扩展名规则，否则出错，禁止</\":?\\|>*等字符。"_s;

    fillList(w, 5);
    // The flag is already true, yet the second pick still empties the list, because a file in row
    // 1 is reason enough.
    w.fileList().FilterResetDone = true;
    w.IsBusy = true;
    emit w.CmbFileFilter->activated(3);
    QCOMPARE(services.beeps, 1);
    QVERIFY(w.MSFlexGrid1->holdsFile(1));
    QVERIFY(w.StatusBar2->panelText(1) != hint);

    // A loaded list is emptied (the reset writes its own hint last) ...
    w.IsBusy = false;
    emit w.CmbFileFilter->activated(3);
    QVERIFY(!w.MSFlexGrid1->holdsFile(1));
    QCOMPARE(w.LFilesR->caption(), QString());
    QCOMPARE(w.StatusBar2->panelText(1), u"QuilloraV1.0—操作提示"_s);
    // ... an empty one keeps the box's hint.
    emit w.CmbFileFilter->activated(4);
    // The pick before this one emptied the list and left FilterResetDone true, so this reset has
    // nothing to clear and does not write its own hint over the box's.
    QCOMPARE(w.StatusBar2->panelText(1), hint);
    QCOMPARE(services.beeps, 1);
}

// What a key does depends on the text already there. In an empty box it gives "*", after one
// character it gives ".", from the third position on it is checked, and at twelve characters just
// Backspace passes. A replaced key does not beep, a refused one beeps once.
void TestListReset::keyFilter_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QStringList>("keys"); // "\b" is Backspace
    QTest::addColumn<bool>("inputMethod"); // the keys come as one input-method commit
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("beeps");

    // "*" is not in this list because it has its own rule: accepted as the third character,
    // refused later. The space and the dot are refused like the other punctuation.
    const QStringList refusedKeys{u"~"_s,  u"`"_s, u"!"_s, u"@"_s, u"#"_s,  u"$"_s, u"%"_s, u"^"_s,
                                  u"&"_s,  u"("_s, u")"_s, u"-"_s, u"+"_s,  u"="_s, u"{"_s, u" "_s,
                                  u"}"_s,  u"["_s, u"]"_s, u"|"_s, u"\\"_s, u":"_s, u";"_s, u"'"_s,
                                  u"\""_s, u"<"_s, u">"_s, u"?"_s, u","_s,  u"/"_s, u"."_s};
    QTest::newRow("empty: any key is *") << QString() << false << QStringList{u"a"_s} << false << u"*"_s << 0;
    QTest::newRow("empty: Backspace is *")
        << QString() << false << QStringList{u"\b"_s} << false << u"*"_s << 0;
    QTest::newRow("one character: any key is .")
        << u"*"_s << false << QStringList{u"x"_s} << false << u"*."_s << 0;
    // The first j becomes "*", the second becomes ".", and from the third on the keys are taken as
    // they are: "*.j", "*.jp", "*.jpg".
    QTest::newRow("typed from nothing")
        << QString() << false << QStringList{u"j"_s, u"j"_s, u"j"_s, u"p"_s, u"g"_s} << false << u"*.jpg"_s
        << 0;
    QTest::newRow("* as the third character")
        << u"*."_s << false << QStringList{u"*"_s} << false << u"*.*"_s << 0;
    QTest::newRow("* later is refused") << u"*.j"_s << false << QStringList{u"*"_s} << false << u"*.j"_s << 1;
    QTest::newRow("punctuation refused")
        << u"*.j"_s << false << refusedKeys << false << u"*.j"_s << int(refusedKeys.size());
    QTest::newRow("letters, digits, Chinese pass")
        << u"*."_s << false << QStringList{u"m"_s, u"4"_s, u"文"_s} << false << u"*.m4文"_s << 0;
    QTest::newRow("Backspace passes")
        << u"*.jpg"_s << false << QStringList{u"\b"_s} << false << u"*.jp"_s << 0;
    // Twelve characters are "*." and ten more, the same maximum that the validation accepts.
    QTest::newRow("twelve: keys refused")
        << u"*.abcdefghij"_s << false << QStringList{u"k"_s} << false << u"*.abcdefghij"_s << 1;
    QTest::newRow("twelve: Backspace passes")
        << u"*.abcdefghij"_s << false << QStringList{u"\b"_s} << false << u"*.abcdefghi"_s << 0;
    // With the full text selected the box counts as starting over, so Backspace gives "*" here and
    // does not shorten the text by one.
    QTest::newRow("twelve all selected: Backspace is *")
        << u"*.abcdefghij"_s << true << QStringList{u"\b"_s} << false << u"*"_s << 0;
    // The j brings the text from eleven to twelve characters, then the k meets the limit and
    // beeps.
    QTest::newRow("eleven: one more, then no more")
        << u"*.abcdefghi"_s << false << QStringList{u"j"_s, u"k"_s} << false << u"*.abcdefghij"_s << 1;
    // The commit "j.p*" is taken apart: j passes, "." is refused, p passes, "*" is refused behind
    // "*.jp". That makes two beeps.
    QTest::newRow("input method: character by character")
        << u"*."_s << false << QStringList{u"j"_s, u"."_s, u"p"_s, u"*"_s} << true << u"*.jp"_s << 2;
    // The two committed characters are replaced just like typed keys, the first by "*" and the
    // second by ".".
    QTest::newRow("input method into an empty box")
        << QString() << false << QStringList{u"文"_s, u"件"_s} << true << u"*."_s << 0;
}

void TestListReset::keyFilter() {
    QFETCH(QString, before);
    QFETCH(bool, selectAll);
    QFETCH(QStringList, keys);
    QFETCH(bool, inputMethod);
    QFETCH(QString, after);
    QFETCH(int, beeps);

    FakeServices services;
    FRename w(services);
    w.show();
    w.CmbFileFilter->setEnabled(true);
    w.CmbFileFilter->setEditText(before);
    QLineEdit* edit = w.CmbFileFilter->lineEdit();
    // Setting the text from code may leave the extension selected, and the next key would then
    // replace it. end(false) drops the selection and puts the cursor behind the last character.
    edit->end(false);
    if (selectAll) edit->selectAll();
    // A different hint is written first, so the hint checked at the end must come from the key
    // handling.
    w.ShowHint(u"别的提示"_s);
    w.fileList().FilterResetDone = true; // the list is already empty: the reset leaves the hint alone

    if (inputMethod) {
        // All keys arrive in a single event, as an input method delivers them, so the filter has
        // to check the characters inside the commit one by one.
        QInputMethodEvent commit;
        commit.setCommitString(keys.join(QString()));
        QApplication::sendEvent(w.CmbFileFilter, &commit);
    } else {
        for (const QString& key : keys)
            typeKey(w.CmbFileFilter, key);
    }

    QCOMPARE(w.CmbFileFilter->currentText(), after);
    QCOMPARE(services.beeps, beeps);
    // Any key marks the box as being typed in, including a key that was refused.
    QCOMPARE(controlTag(w.CmbFileFilter), u"1"_s);
    QCOMPARE(
        w.StatusBar2->panelText(1),
        u"下拉列表选择文件类型，如手工输入文件类型，须符合扩展名规则，否则出错，禁止</\":?\\|>*等字符。"_s);
}

// Nothing is pasted into the filter by key; the next key types again.
void TestListReset::pasteRefused() {
    // Ctrl+V and Shift+Insert are both tried, as Qt treats either as paste on some platforms. A
    // paste that got through would turn "*.j" into "*.jpg.exe".
    FakeServices services;
    FRename w(services);
    w.show();
    w.CmbFileFilter->setEnabled(true);
    w.CmbFileFilter->setEditText(u"*.j"_s);
    w.CmbFileFilter->lineEdit()->end(false);
    QApplication::clipboard()->setText(u"pg.exe"_s);

    QTest::keyClick(w.CmbFileFilter, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(w.CmbFileFilter, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(w.CmbFileFilter->currentText(), u"*.j"_s);
    QCOMPARE(services.beeps, 2);

    // Refusing the two shortcuts must not leave anything behind that also swallows an ordinary
    // key.
    typeKey(w.CmbFileFilter, u"p"_s);
    QCOMPARE(w.CmbFileFilter->currentText(), u"*.jp"_s);
}

// The rows also fix the order of the checks. An empty text is reported as empty although it is
// also too short, and "jpg" has the three characters needed to get as far as the prefix check.
void TestListReset::validation_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty: valid
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("selected"); // the selection after the message

    QTest::newRow("valid") << u"*.jpg"_s << QString() << u"*.jpg"_s << QString();
    // The single "*" as third character is the exception to the rule that the extension may hold
    // neither "." nor "*".
    QTest::newRow("all files") << u"*.*"_s << QString() << u"*.*"_s << QString();
    QTest::newRow("ten letters") << u"*.abcdefghij"_s << QString() << u"*.abcdefghij"_s << QString();
    QTest::newRow("empty") << QString() << u"错误：文件类型过滤标识不能为空！重新检查输入！"_s << u"*."_s
                           << QString();
    QTest::newRow("bare prefix") << u"*."_s << u"错误：文件类型过滤标识字符长度少于3个！重新检查输入！"_s
                                 << u"*."_s << QString();
    QTest::newRow("no prefix") << u"jpg"_s << u"错误：文件类型过滤标识必须以 “*.”开头！重新检查输入！"_s
                               << u"*."_s << QString();
    // Eleven letters make 13 characters, one more than the "ten letters" row that passes.
    QTest::newRow("too long") << u"*.abcdefghijk"_s
                              << u"错误：文件类型过滤标识太长，超出10个字符限制！重新检查输入！"_s << u"*."_s
                              << QString();
    // Unlike the errors above, this one keeps the text and selects everything from the third
    // character on, so the user can correct it.
    QTest::newRow("second dot")
        << u"*.tar.gz"_s << u"错误：文件类型过滤标识从第3个字符起，不允许出现“.”或“*”！重新检查输入！"_s
        << u"*.tar.gz"_s << u"tar.gz"_s;
    QTest::newRow("star after the extension")
        << u"*.j*"_s << u"错误：文件类型过滤标识从第3个字符起，不允许出现“.”或“*”！重新检查输入！"_s
        << u"*.j*"_s << u"j*"_s;
}

void TestListReset::validation() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, after);
    QFETCH(QString, selected);

    FakeServices services;
    FRename w(services);
    w.show();
    w.CmbFileFilter->setEnabled(true);
    // Tagged as typing, so that setting the text selects nothing and a selection found later comes
    // from the validation.
    setControlTag(w.CmbFileFilter, u"1"_s);
    w.CmbFileFilter->setEditText(text);
    // Filled after the text is set, because that write resets the list and would empty it again.
    fillList(w, 3);

    bool cancel = false;
    w.fileList().CmbFileFilter_Validate(cancel);

    QCOMPARE(cancel, !message.isEmpty());
    QCOMPARE(w.CmbFileFilter->currentText(), after);
    if (message.isEmpty()) {
        QVERIFY(services.msgCalls.isEmpty());
        QVERIFY(w.MSFlexGrid1->holdsFile(1));
        return;
    }
    QCOMPARE(services.msgCalls.size(), 1);
    QCOMPARE(services.msgCalls[0].prompt, message);
    QCOMPARE(services.msgCalls[0].title, u"错误——非法文件类型"_s);
    QCOMPARE(services.msgCalls[0].style, vb::OKOnly | vb::Critical);
    const QLineEdit* edit = w.CmbFileFilter->lineEdit();
    QCOMPARE(edit->selectedText(), selected);
    // Position 2 is right behind "*.". Without a selection the cursor stands there, otherwise the
    // selection begins there; selectionStart() would return -1 if nothing were selected.
    QCOMPARE(selected.isEmpty() ? edit->cursorPosition() : edit->selectionStart(), 2);
    // Putting "*." back resets the list; a report alone does not.
    QCOMPARE(w.MSFlexGrid1->holdsFile(1), text == after);
}

// Focus in selects the extension; the first keystroke resets a loaded list, the next ones leave
// the emptied list alone; leaving ends the edit.
void TestListReset::focusCycle() {
    FakeServices services;
    FRename w(services);
    w.show();
    // Keyboard focus is given only within an active window, so the focus checks below need this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.CmbFileFilter->setEnabled(true);
    w.CmbFileFilter->setEditText(u"*.jpg"_s);
    fillList(w, 4);
    // Set to true so that the check after focus-in shows the flag being cleared, which is how a
    // new edit begins.
    w.fileList().FilterResetDone = true;
    // The focus goes elsewhere first, so that moving it to the box really produces a focus-in
    // event.
    w.CmdReadFiles->setFocus();
    QTRY_VERIFY(w.CmdReadFiles->hasFocus());

    w.CmbFileFilter->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(w.CmbFileFilter->hasFocus());
    QVERIFY(!w.fileList().FilterResetDone);
    QCOMPARE(w.CmbFileFilter->lineEdit()->selectedText(), u"jpg"_s);

    // The extension is still selected from the focus-in, so "p" replaces "jpg" and the text
    // becomes "*.p".
    typeKey(w.CmbFileFilter, u"p"_s);
    QCOMPARE(w.CmbFileFilter->currentText(), u"*.p"_s);
    QVERIFY(!w.MSFlexGrid1->holdsFile(1));
    QVERIFY(w.fileList().FilterResetDone);
    // The bar and the button are set again after the first reset. If they survive the next two
    // keys, those keys did not clear the list a second time, while the extension box still
    // followed the filter.
    w.ProgressBar1->setValue(50);
    w.CmdRefresh->setEnabled(true);
    typeKey(w.CmbFileFilter, u"n"_s);
    typeKey(w.CmbFileFilter, u"g"_s);
    QCOMPARE(w.CmbFileFilter->currentText(), u"*.png"_s);
    QCOMPARE(w.TNewExt->text(), u"*.png"_s);
    QCOMPARE(w.ProgressBar1->value(), 50);
    QVERIFY(enabledFlag(w.CmdRefresh));

    w.CmdReadFiles->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(w.CmdReadFiles->hasFocus());
    // Leaving clears the flag and sets the tag back to "0", so the next change counts as the first
    // of a new edit.
    QVERIFY(!w.fileList().FilterResetDone);
    QCOMPARE(controlTag(w.CmbFileFilter), u"0"_s);
    QVERIFY(services.msgCalls.isEmpty());
}

// Leaving the box with a malformed filter reports once, puts "*." back and keeps the focus there.
void TestListReset::leavingWithABadFilter() {
    FakeServices services;
    FRename w(services);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.CmbFileFilter->setEnabled(true);
    w.CmbFileFilter->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(w.CmbFileFilter->hasFocus());
    // With everything selected, Backspace leaves the box empty, the filter that the validation
    // reports first.
    w.CmbFileFilter->lineEdit()->selectAll();
    typeKey(w.CmbFileFilter, u"\b"_s);
    QCOMPARE(w.CmbFileFilter->currentText(), QString());

    w.CmdReadFiles->setFocus(Qt::TabFocusReason);
    // The focus change is polled, since the return to the box may need the event loop to run.
    QTRY_VERIFY(w.CmbFileFilter->hasFocus());
    QCOMPARE(services.msgPrompts(), QStringList{u"错误：文件类型过滤标识不能为空！重新检查输入！"_s});
    QCOMPARE(w.CmbFileFilter->currentText(), u"*."_s);
    QCOMPARE(controlTag(w.CmbFileFilter), u"1"_s); // the edit goes on

    // The key lands behind the restored "*." and gives "*.t", three characters and thus the
    // shortest valid filter, so the second attempt to leave succeeds.
    typeKey(w.CmbFileFilter, u"t"_s);
    w.CmdReadFiles->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(w.CmdReadFiles->hasFocus());
    QCOMPARE(services.msgCalls.size(), 1);
    QCOMPARE(w.CmbFileFilter->currentText(), u"*.t"_s);
}

// The filter is stored as it stands, without validation, and confirmed.
void TestListReset::defaultType() {
    FakeServices services;
    FRename w(services);
    w.show();
    // The validation would report the second dot in this text, so storing it unchanged shows that
    // the button does not validate.
    w.CmbFileFilter->setEditText(u"*.a.b"_s);

    w.CmdDefault->click();

    QCOMPARE(SettingsStore::getSetting(u"FileTypeDefault"_s), u"*.a.b"_s);
    QCOMPARE(services.msgCalls.size(), 1);
    QCOMPARE(services.msgCalls[0].prompt, u"已成功将*.a.b设为默认文件类型！"_s);
    QCOMPARE(services.msgCalls[0].title, u"QuilloraV1.0——默认类型"_s);
    QCOMPARE(services.msgCalls[0].style, vb::OKOnly | vb::Information);
    QCOMPARE(w.CmbFileFilter->currentText(), u"*.a.b"_s);
}

// Supplies main() with a QApplication, which the widgets need. The moc include below it is
// required because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(TestListReset)
#include "tst_listreset.moc"
