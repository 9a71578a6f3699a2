// The working folder: every write of LDir's caption refuses system folders and install prefixes
// (whole path components, links followed) and drops a trailing separator; the browse command asks
// for a folder through the folder dialog or the program's own chooser, refuses system folders and
// clears the grid for the new folder.
#include "app/frename.h"
#include "app/programvalues.h"
#include "fakeservices.h"
#include "filelist/fileentry.h"
#include "platform/captionlabel.h"
#include "platform/settingsstore.h"
#include "testfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Compared whole, \r\n included. The handlers in chooserGlue and browseClearsTheGrid also match on
// it to recognise the question among other message boxes, so a changed wording would stop them
// from filling the list.
const QString AskText = u"选择“否”后，如果您的系统报告Run-time error 429错误，请用替代方式。\r\n"
                        u"是——使用替代方式来指定目录\r\n"
                        u"取消——我的系统正常，使用默认方式，以后不再出现本提示"_s;
// The browse command's own refusal, offering Retry and Cancel. The caption's guard refuses with a
// different text, so the prompt tells which of the two checks stopped a folder.
const QString SystemRefusal = u"不允许操作系统目录，请重新指定其他目录！"_s;

// n listed files, row 2 failed (red with a reason), and the count caption written.
void fillList(FRename& w, int n) {
    // At least 15 rows are built, the ones past n left blank: n = 3 gives three files and 12 empty
    // rows, n = 20 gives 20 files and none empty. Row 2 is marked as failed in any case, so n
    // should be at least 2 for that mark to fall on a file.
    std::vector<FileEntry> rows;
    for (int i = 1; i <= std::max(n, 15); ++i) {
        FileEntry e;
        if (i <= n) {
            e[ColOrgName] = e[ColCurName] = u"文件%1"_s.arg(i);
            e[ColOrgExt] = e[ColCurExt] = u"*.jpg"_s;
            // The path comes from the working folder, so LDir must have its caption before the
            // list is filled.
            e[ColPath] = w.LDir->caption();
        }
        rows.push_back(e);
    }
    // The rows go in first, since the colour and the reason below are written onto row 2 of the
    // new list.
    w.MSFlexGrid1->list().resetRows(std::move(rows));
    w.MSFlexGrid1->list().setRowsBackColor(2, 2, ColorFailed);
    w.MSFlexGrid1->setTextMatrix(2, ColInfo, u"失败(同名)"_s);
    w.LFilesR->setCaption(QString::number(n));
    // The list is put in directly and not read from disk, so the count has to be set by hand to
    // agree with the rows.
    w.FileCount = n;
}

// Answers the program's own folder chooser: optionally puts a folder into its label (as a click on
// that folder does), then closes it with the named button.
void answerChooser(FakeServices& services, const QString& folder, const QString& button = u"CmdOK"_s) {
    // The lambda runs later, when the chooser opens, by which time this function has returned;
    // folder and button are therefore captured by value.
    services.answerDialog([folder, button](QDialog& dialog) {
        // The search stays within the dialog, so this finds the chooser's label and not the main
        // window's label of the same name.
        auto* label = dialog.findChild<CaptionLabel*>(u"LDir"_s);
        auto* close = dialog.findChild<QPushButton*>(button);
        // An empty folder leaves the label as the chooser set it up, which is how browseQuestion
        // presses OK at once.
        if (label && !folder.isEmpty()) label->setCaption(folder);
        // Clicking the real button lets the chooser's own handler set the result that is returned
        // next.
        if (close) close->click();
        return dialog.result();
    });
}

// The one dialog shown was the program's own folder chooser.
bool chooserShown(const FakeServices& services, bool scripted = true) {
    // The size is checked first, so dialogCalls[0] is not touched when no dialog was shown. Pass
    // scripted = false when no answer was queued with answerChooser.
    return services.dialogCalls.size() == 1 && services.dialogCalls[0].className == u"FDir"_s &&
           services.dialogCalls[0].objectName == u"FDir"_s &&
           services.dialogCalls[0].title == u"指定目录"_s && services.dialogCalls[0].scripted == scripted;
}

} // namespace

// Each test builds its own FakeServices and FRename, queues the answers, sets the state and then
// writes the caption or clicks CmdBrowse. What the tests share is the folders made once in
// initTestCase and the settings file, which init removes. The data rows use tokens such as <work>
// for the sandbox folders, and the test functions expand them.
class TestWorkingFolder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void captionGuard_data();
    void captionGuard();
    void captionGuardIdle();
    void browseRefused_data();
    void browseRefused();
    void browseQuestion_data();
    void browseQuestion();
    void chooserGlue_data();
    void chooserGlue();
    void browseFolders_data();
    void browseFolders();
    void browseClearsTheGrid();
    void browseCancelledKeepsTheFolder();

private:
    QTemporaryDir m_sandbox;
    QString m_work;    // an ordinary folder
    QString m_other;   // another one
    QString m_data;    // DataFolder
    QString m_appData; // the program's folder below the data home
};

void TestWorkingFolder::initTestCase() {
    // A failed QVERIFY in initTestCase keeps the test functions from running, so none of them
    // works with a missing sandbox.
    QVERIFY(testfixture::sandboxHome(m_sandbox));
    m_data = m_sandbox.path() + u"/程序"_s;
    programValues().DataFolder = m_data;
    // This folder is not created in the loop below; the tests just expect its path as the caption
    // after a refusal.
    m_appData = programValues().ProgramDataDir + u"/Quillora"_s;
    // The name has a space and non-ASCII characters, so the ordinary cases also cover such paths.
    m_work = m_sandbox.path() + u"/工作 目录"_s;
    m_other = m_sandbox.path() + u"/other"_s;
    // {x} must exist, so that the brace row in browseFolders is turned down for its name and not
    // for being missing. The folder "gone" used there is left out on purpose.
    for (const QString& dir : {m_data, m_work, m_other, m_sandbox.path() + u"/{x}"_s})
        QVERIFY(QDir().mkpath(dir));
    // The link lies in the sandbox but leads into an install prefix, so a check of the written
    // path alone would let it pass.
    QVERIFY(QFile::link(u"/usr/share"_s, m_sandbox.path() + u"/share-link"_s));
}

void TestWorkingFolder::init() {
    // Runs before each data row too. Without it a DefaultDirAss saved by one row would suppress
    // the question in the next. The result is ignored because there may be no file yet.
    QFile::remove(SettingsStore::fileName());
}

void TestWorkingFolder::captionGuard_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("caption"); // "<app>": the program's folder below the data home
    QTest::addColumn<bool>("refused");

    QTest::newRow("ordinary folder") << u"<work>"_s << u"<work>"_s << false;
    QTest::newRow("trailing separators dropped") << u"<work>//"_s << u"<work>"_s << false;
    // Here the separator is the whole path; dropping it would leave an empty caption.
    QTest::newRow("the root stays") << u"/"_s << u"/"_s << false;
    QTest::newRow("below an install prefix") << u"/usr/share"_s << u"<app>"_s << true;
    QTest::newRow("the prefix itself") << u"/opt"_s << u"<app>"_s << true;
    QTest::newRow("a system folder") << u"/etc/ssl"_s << u"<app>"_s << true;
    QTest::newRow("nested prefix") << u"/usr/local/bin"_s << u"<app>"_s << true;
    QTest::newRow("prefix with a separator") << u"/usr/"_s << u"<app>"_s << true;
    // "/usrx" begins with the text "/usr" but is a different path component, so a plain startsWith
    // check would fail this row.
    QTest::newRow("a longer name is no prefix") << u"/usrx"_s << u"/usrx"_s << false;
    QTest::newRow("optional is not /opt") << u"/optional/data"_s << u"/optional/data"_s << false;
    QTest::newRow("a link into a prefix") << u"<sandbox>/share-link"_s << u"<app>"_s << true;
    QTest::newRow("nothing") << QString() << QString() << false;
}

void TestWorkingFolder::captionGuard() {
    QFETCH(QString, written);
    QFETCH(QString, caption);
    QFETCH(bool, refused);
    // Takes its string by value because QString::replace changes it in place.
    const auto expand = [this](QString s) {
        return s.replace(u"<work>"_s, m_work)
            .replace(u"<app>"_s, m_appData)
            .replace(u"<sandbox>"_s, m_sandbox.path());
    };

    FakeServices services;
    FRename w(services);
    w.show();
    {
        // The starting caption is written with signals blocked and differs from the values in the
        // rows, so each write below is a real change, including the one to an empty caption.
        const QSignalBlocker quiet(w.LDir);
        w.LDir->setCaption(m_other);
    }

    w.LDir->setCaption(expand(written));

    QCOMPARE(w.LDir->caption(), expand(caption));
    if (refused) {
        // Exactly one message, although the refusal puts another folder into the same label: that
        // second write must not raise a message of its own.
        QCOMPARE(services.msgCalls.size(), 1);
        QCOMPARE(services.msgCalls[0].prompt, u"你无权操作系统目录！"_s);
        QCOMPARE(services.msgCalls[0].title, u"消息"_s);
        QCOMPARE(services.msgCalls[0].style, vb::OKOnly | vb::Critical);
    } else {
        QVERIFY(services.msgCalls.isEmpty());
    }
}

// While the window loads and in the text-file state the caption is taken as written.
void TestWorkingFolder::captionGuardIdle() {
    FakeServices services;
    FRename w(services);
    w.show();
    w.IsLoading = true;
    // An install prefix with a trailing separator would trip both rules, so an unchanged caption
    // shows that neither was applied.
    w.LDir->setCaption(u"/usr/share/"_s);
    QCOMPARE(w.LDir->caption(), u"/usr/share/"_s);
    // Loading is switched off again so that the second half depends on the text-file state alone.
    w.IsLoading = false;

    // The text-file state is set up as refresh enabled together with ChTxt checked; the box is
    // ticked with signals blocked so that its handlers do not run.
    w.CmdRefresh->setEnabled(true);
    {
        const QSignalBlocker quiet(w.ChTxt);
        w.ChTxt->setChecked(true);
    }
    w.LDir->setCaption(u"/opt/"_s);
    QCOMPARE(w.LDir->caption(), u"/opt/"_s);
    QVERIFY(services.msgCalls.isEmpty());
}

void TestWorkingFolder::browseRefused_data() {
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("renamed");
    // Each row sets one of the two conditions and clears the other, so each has to stop the
    // command by itself.
    QTest::newRow("a batch runs") << true << false;
    QTest::newRow("renamed state") << false << true;
}

void TestWorkingFolder::browseRefused() {
    QFETCH(bool, busy);
    QFETCH(bool, renamed);

    FakeServices services;
    FRename w(services);
    w.show();
    w.LDir->setCaption(m_work);
    fillList(w, 3);
    w.IsBusy = busy;
    w.CmdRefresh->setEnabled(renamed);
    // Serves as a marker: a browse that goes ahead enables the tabs again, as
    // browseCancelledKeepsTheFolder shows, so tabs still disabled afterwards mean the command
    // stopped before that step.
    w.SSTab1->setEnabled(false);

    w.CmdBrowse->click();

    QCOMPARE(services.beeps, 1);
    QVERIFY(services.msgCalls.isEmpty());
    QVERIFY(services.folderCalls.isEmpty());
    QVERIFY(!enabledFlag(w.SSTab1));
    QCOMPARE(w.LDir->caption(), m_work);
    QVERIFY(w.MSFlexGrid1->holdsFile(1));
}

void TestWorkingFolder::browseQuestion_data() {
    QTest::addColumn<QString>("stored"); // DefaultDirAss before
    QTest::addColumn<int>("answer");     // 0: no question expected
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<bool>("dialog"); // the folder dialog was shown

    QTest::newRow("No: the dialog") << QString() << int(vb::No) << QString() << true;
    // The stored "Yes" comes from the Cancel button. It means that the folder dialog is used
    // without asking, not that the user answered Yes.
    QTest::newRow("Cancel: the dialog, never asked again")
        << QString() << int(vb::Cancel) << u"Yes"_s << true;
    QTest::newRow("already answered") << u"Yes"_s << 0 << u"Yes"_s << true;
    // Choosing the own chooser stores nothing, so the question comes up again next time.
    QTest::newRow("Yes: the own chooser") << QString() << int(vb::Yes) << QString() << false;
}

void TestWorkingFolder::browseQuestion() {
    QFETCH(QString, stored);
    QFETCH(int, answer);
    QFETCH(QString, storedAfter);
    QFETCH(bool, dialog);

    if (!stored.isEmpty()) SettingsStore::saveSetting(u"DefaultDirAss"_s, stored);
    FakeServices services;
    FRename w(services);
    w.show();
    w.LDir->setCaption(m_other);
    if (answer) services.answerMsg(answer);
    // Queued even for the Yes row, where the check on folderCalls proves that the folder dialog
    // was not opened. The added separator must be gone from the caption afterwards.
    services.answerFolder(m_work + u'/');
    if (answer == vb::Yes) answerChooser(services, QString()); // OK at once

    w.CmdBrowse->click();

    if (answer) {
        QVERIFY(!services.msgCalls.isEmpty());
        QCOMPARE(services.msgCalls[0].prompt, AskText);
        QCOMPARE(services.msgCalls[0].title, u"消息"_s);
        QCOMPARE(services.msgCalls[0].style, vb::YesNoCancel | vb::Information | vb::DefaultButton2);
    } else {
        QVERIFY(services.msgCalls.isEmpty());
    }
    QCOMPARE(SettingsStore::getSetting(u"DefaultDirAss"_s), storedAfter);
    QCOMPARE(services.folderCalls.size(), dialog ? 1 : 0);
    if (dialog) {
        QCOMPARE(services.folderCalls[0].title, u"请指定输入目录："_s);
        QCOMPARE(services.folderCalls[0].startFolder, u"/"_s);
        QCOMPARE(w.LDir->caption(), m_work);
        QVERIFY(services.dialogCalls.isEmpty());
    } else {
        QVERIFY(chooserShown(services));
        // Pressing OK at once in the own chooser makes the data folder the working folder.
        QCOMPARE(w.LDir->caption(), m_data);
    }
    // The tag holds the folder that was current when the command started, whichever way the new
    // one was chosen.
    QCOMPARE(controlTag(w.LDir), m_other);
}

void TestWorkingFolder::chooserGlue_data() {
    QTest::addColumn<QString>("folder"); // put into the chooser's label
    QTest::addColumn<QString>("button"); // "": the chooser is not answered
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("messages"); // after the question

    QTest::newRow("OK: the folder") << u"<work>"_s << u"CmdOK"_s << u"<work>"_s << QStringList{};
    // The chooser itself accepts this folder; it is the write to LDir that refuses it, hence the
    // guard's message and the program's folder as caption.
    QTest::newRow("OK: a system folder is refused")
        << u"/usr/share/doc"_s << u"CmdOK"_s << u"<app>"_s << QStringList{u"你无权操作系统目录！"_s};
    QTest::newRow("Cancel applies nothing") << u"<work>"_s << u"CmdCancel"_s << u"<other>"_s << QStringList{};
    // With no answer queued the chooser counts as cancelled, and its call is recorded as not
    // scripted.
    QTest::newRow("not answered: cancelled") << QString() << QString() << u"<other>"_s << QStringList{};
}

// On OK the own chooser's folder goes through the caption's guard, otherwise the working folder
// stays; either way the grid stays as it was.
void TestWorkingFolder::chooserGlue() {
    QFETCH(QString, folder);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QStringList, messages);
    const auto expand = [this](QString s) {
        return s.replace(u"<work>"_s, m_work).replace(u"<other>"_s, m_other).replace(u"<app>"_s, m_appData);
    };

    FakeServices services;
    FRename w(services);
    w.show();
    w.LDir->setCaption(m_other);
    // The list as the browse command's tab set-up leaves it, just before the question.
    services.onMsgBox = [&](const FakeServices::MsgCall& call) {
        // Reacts to the question alone, so the guard's later message neither refills the list nor
        // gets Yes as its answer.
        if (call.prompt != AskText) return 0;
        fillList(w, 2);
        return int(vb::Yes);
    };
    if (!button.isEmpty()) answerChooser(services, expand(folder), button);

    w.CmdBrowse->click();

    QCOMPARE(w.LDir->caption(), expand(caption));
    // The question comes first and the guard's message, if there is one, after it; nothing else
    // may be shown.
    QCOMPARE(services.msgPrompts(), QStringList{AskText} + messages);
    QVERIFY(chooserShown(services, !button.isEmpty()));
    QVERIFY(services.folderCalls.isEmpty());
    // The own chooser keeps the list even when the folder changes, unlike the folder dialog, which
    // clears it in browseClearsTheGrid.
    QVERIFY(w.MSFlexGrid1->holdsFile(1));
}

void TestWorkingFolder::browseFolders_data() {
    QTest::addColumn<QStringList>("dialog"); // the folders the dialog returns, in turn ("" = cancel)
    QTest::addColumn<QList<int>>("answers"); // answers to the refusals
    QTest::addColumn<QString>("caption");    // LDir afterwards
    QTest::addColumn<QStringList>("messages");

    const QString other = u"<other>"_s;
    QTest::newRow("ordinary folder, trailing separator dropped")
        << QStringList{u"<work>/"_s} << QList<int>{} << u"<work>"_s << QStringList{};
    QTest::newRow("the root") << QStringList{u"/"_s} << QList<int>{} << u"/"_s << QStringList{};
    QTest::newRow("cancelled") << QStringList{QString()} << QList<int>{} << other << QStringList{};
    // A folder that does not exist is replaced without a message and without asking again.
    QTest::newRow("a missing folder becomes the data folder")
        << QStringList{u"<sandbox>/gone"_s} << QList<int>{} << u"<data>"_s << QStringList{};
    QTest::newRow("install prefix: Cancel")
        << QStringList{u"/usr/share"_s} << QList<int>{vb::Cancel} << other << QStringList{SystemRefusal};
    // Retry opens the folder dialog a second time: two folders and one answer are used up, and a
    // single refusal is shown.
    QTest::newRow("system folder: Retry, then another")
        << QStringList{u"/etc"_s, u"<work>"_s} << QList<int>{vb::Retry} << u"<work>"_s
        << QStringList{SystemRefusal};
    QTest::newRow("a link into a prefix") << QStringList{u"<sandbox>/share-link"_s} << QList<int>{vb::Cancel}
                                          << other << QStringList{SystemRefusal};
    // This message has just an OK button, so no answer is queued for it. The dialog then opens
    // again, and its empty second result cancels the command.
    QTest::newRow("a brace: asked again") << QStringList{u"<sandbox>/{x}"_s, QString()} << QList<int>{}
                                          << other << QStringList{u"该目录不可用，请重新指定。"_s};
}

void TestWorkingFolder::browseFolders() {
    QFETCH(QStringList, dialog);
    QFETCH(QList<int>, answers);
    QFETCH(QString, caption);
    QFETCH(QStringList, messages);
    const auto expand = [this](QString s) {
        return s.replace(u"<work>"_s, m_work)
            .replace(u"<other>"_s, m_other)
            .replace(u"<data>"_s, m_data)
            .replace(u"<sandbox>"_s, m_sandbox.path());
    };

    // With the question already answered, msgPrompts holds nothing but what the chosen folders
    // caused.
    SettingsStore::saveSetting(u"DefaultDirAss"_s, u"Yes"_s);
    FakeServices services;
    FRename w(services);
    w.show();
    w.LDir->setCaption(m_other);
    for (const QString& folder : dialog)
        services.answerFolder(expand(folder));
    for (int a : answers)
        services.answerMsg(a);

    w.CmdBrowse->click();

    QCOMPARE(w.LDir->caption(), expand(caption));
    QCOMPARE(services.msgPrompts(), messages);
    // Each queued folder must have been asked for, no more and no fewer, which shows that a Retry
    // really reopened the dialog.
    QCOMPARE(services.folderCalls.size(), dialog.size());
    if (!messages.isEmpty() && messages[0] == SystemRefusal) {
        QCOMPARE(services.msgCalls[0].title, u"提醒"_s);
        QCOMPARE(services.msgCalls[0].style, vb::RetryCancel | vb::Exclamation);
    } else if (!messages.isEmpty()) {
        QCOMPARE(services.msgCalls[0].title, u"警告"_s);
        QCOMPARE(services.msgCalls[0].style, vb::OKOnly | vb::Critical);
    }
    // A leftover answer would mean that an expected refusal did not take place.
    QCOMPARE(services.pendingMsgAnswers(), 0);
}

// A new folder empties every cell (red rows white again) and keeps the row count; the tab's
// drop and filter restrictions apply.
void TestWorkingFolder::browseClearsTheGrid() {
    FakeServices services;
    FRename w(services);
    w.show();
    w.LDir->setCaption(m_other);
    // Leftovers of an earlier undo, which the command must reset: the box unchecked and the tag
    // back to "0".
    w.UndoAll->setEnabled(true);
    w.UndoAll->setChecked(true);
    setControlTag(w.CmdUndo, u"4"_s);
    // The drop and filter checks at the end hold for tab 7, so the window has to start there.
    QCOMPARE(w.SSTab1->currentIndex(), 7);
    // The list as the browse command's tab set-up leaves it, just before the question: 20 files.
    services.onMsgBox = [&](const FakeServices::MsgCall& call) {
        if (call.prompt != AskText) return 0;
        fillList(w, 20);
        w.LFiles->setCaption(u"20"_s);
        // Filter and drop mode are set to the opposite of what tab 7 allows, after the tab set-up
        // has run. The final checks therefore pass only if the restrictions are applied again when
        // the grid is cleared.
        w.CmbFileFilter->setEnabled(true);
        w.MSFlexGrid1->setOleDropMode(1);
        return int(vb::No);
    };
    services.answerFolder(m_work);

    w.CmdBrowse->click();

    QCOMPARE(w.LDir->caption(), m_work);
    QCOMPARE(controlTag(w.LDir), m_other);
    // The header row plus the 20 rows from fillList; the grid does not shrink to its 15-row
    // minimum.
    QCOMPARE(w.MSFlexGrid1->rows(), 21);
    for (int r = 1; r < 21; ++r) {
        QVERIFY(!w.MSFlexGrid1->holdsFile(r));
        for (int c = 0; c < w.MSFlexGrid1->cols(); ++c) {
            QCOMPARE(w.MSFlexGrid1->textMatrix(r, c), QString());
            // Row 2 is the one that matters here, since fillList had coloured it as failed.
            QCOMPARE(w.MSFlexGrid1->list().backColor(r, c), ColorWhite);
        }
    }
    const QStringList header{u"原文件名"_s, u"原扩展名"_s, u"现文件名"_s,
                             u"现扩展名"_s, u"文件路径"_s, u"其他信息"_s};
    for (int c = 0; c < 6; ++c)
        QCOMPARE(w.MSFlexGrid1->textMatrix(0, c), header[c]);
    QCOMPARE(w.MSFlexGrid1->row(), 1);
    QCOMPARE(w.FileCount, 0);
    QCOMPARE(w.LFiles->caption(), QString());
    QCOMPARE(w.LFilesR->caption(), QString());
    QCOMPARE(controlTag(w.CmdUndo), u"0"_s);
    QVERIFY(!w.UndoAll->isChecked());
    QCOMPARE(w.PreviewText(), PreviewPlaceholder);
    // Tab 7 takes no dropped files and no other filter.
    QCOMPARE(w.MSFlexGrid1->oleDropMode(), 0);
    QVERIFY(!enabledFlag(w.CmbFileFilter));
}

// A cancelled dialog leaves the working folder as it was; what came before the question stays done.
void TestWorkingFolder::browseCancelledKeepsTheFolder() {
    SettingsStore::saveSetting(u"DefaultDirAss"_s, u"Yes"_s);
    FakeServices services;
    FRename w(services);
    w.show();
    w.LDir->setCaption(m_other);
    // Disabled beforehand so that the check below shows the command enabling the tabs even though
    // the dialog is then cancelled.
    w.SSTab1->setEnabled(false);
    w.UndoAll->setEnabled(true);
    w.UndoAll->setChecked(true);
    setControlTag(w.CmdUndo, u"4"_s);

    // No folder answer is queued, so the dialog returns as cancelled.
    w.CmdBrowse->click();

    QCOMPARE(services.folderCalls.size(), 1);
    QCOMPARE(w.LDir->caption(), m_other);
    QCOMPARE(controlTag(w.LDir), m_other);
    QVERIFY(enabledFlag(w.SSTab1));
    QVERIFY(!w.UndoAll->isChecked());
    QCOMPARE(controlTag(w.CmdUndo), u"0"_s);
    QVERIFY(services.msgCalls.isEmpty());
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(TestWorkingFolder)
#include "tst_workingfolder.moc"
