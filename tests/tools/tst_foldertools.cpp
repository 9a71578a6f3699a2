// The folder tools in temporary folders: folder mode on the add, delete, replace and swap tabs,
// marking small subfolders, the delete-by-type switch beside it, the gather tool's output folder
// and the three notices. Every test compares the whole tree with what it must be afterwards.
#include "app/frename.h"
#include "app/programvalues.h"
#include "engine/enginepart.h"
#include "fakeservices.h"
#include "filelist/filelistpart.h"
#include "testfixture.h"
#include "tools/toolspart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace Qt::StringLiterals;
using testfixture::Snapshot;

namespace {

const QString FolderQuestion =
    u"本功能将作用于文件夹！请单击“浏览...”指定主目录，并设置好相关操作参数选项。\r\n"
    u"已设置完毕需立即执行请单击“确定”，返回重新设置或者取消请单击“取消”。\r\n"
    u"注意：操作处理文件夹时不提供撤销操作功能，请谨慎使用。"_s;
const QString FolderDone = u"处理完毕！稍候请单击“刷新”按钮。\r\n确定后将打开目标文件夹。"_s;
const QString SizeQuestion = u"请单击“浏览...”指定主目录，并指定待删除的文件夹大小，\r\n"
                             u"已设置完毕需立即执行请单击“确定”，返回重新设置或者取消请单击“取消”。"_s;
const QString SizeDone = u"检测完毕！\r\n已在可删除文件夹前面打上“可删除_”标记，\r\n"
                         u"稍候请排序后人工统一删除。确定后将打开目标文件夹。"_s;

// The folder box of a tab.
int folderBoxOf(int tab) {
    return tab == 4 ? 3 : tab;
}

// Writes "Name=value" settings into the window's text boxes, check boxes and option buttons
// (value "1" ticks or selects, "0" clears).
void applySettings(FRename& w, const QStringList& settings) {
    for (const QString& s : settings) {
        const QString name = s.section(u'=', 0, 0);
        const QString value = s.section(u'=', 1);
        if (auto* box = w.findChild<QCheckBox*>(name))
            box->setChecked(value == u"1");
        else if (auto* option = w.findChild<QRadioButton*>(name))
            option->setChecked(value == u"1");
        else if (auto* edit = w.findChild<QLineEdit*>(name))
            edit->setText(value);
        else
            QFAIL(qPrintable(u"no control "_s + name));
    }
}

// The grid's data rows as "original>current>info", up to the first empty row.
QStringList gridRows(const FRename& w) {
    QStringList rows;
    for (int i = 1; i < w.MSFlexGrid1->rows() && !w.MSFlexGrid1->textMatrix(i, ColOrgName).isEmpty(); ++i)
        rows << w.MSFlexGrid1->textMatrix(i, ColOrgName) + u'>' + w.MSFlexGrid1->textMatrix(i, ColCurName) +
                    u'>' + w.MSFlexGrid1->textMatrix(i, ColInfo);
    return rows;
}

// The snapshot with the folders named in moves ("old>new") under their new names, contents kept.
Snapshot moved(const Snapshot& before, const QStringList& moves) {
    Snapshot out;
    for (auto it = before.begin(); it != before.end(); ++it) {
        QString key = it.key();
        for (const QString& m : moves) {
            const QString from = m.section(u'>', 0, 0) + u'/';
            if (key.startsWith(from)) key = m.section(u'>', 1) + u'/' + key.mid(from.size());
        }
        out.insert(key, it.value());
    }
    return out;
}

bool resizeFile(const QString& path, qint64 size) {
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && f.resize(size);
}

} // namespace

class TestFolderTools : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(testfixture::sandboxHome(m_sandbox)); }

    void folderMode_data();
    void folderMode();
    void folderModeManySubfolders();
    void folderModeRefusals_data();
    void folderModeRefusals();
    void sizeMarking_data();
    void sizeMarking();
    void sizeMarkingCancelAndSwitch();
    void sizeBox();
    void gatherOutput_data();
    void gatherOutput();
    void notices_data();
    void notices();

private:
    // A shown window working in folder, on tab.
    static void open(FRename& w, const QString& folder, int tab) {
        w.show();
        w.LDir->setCaption(folder);
        w.SSTab1->setCurrentIndex(tab);
    }

    QTemporaryDir m_sandbox;
};

void TestFolderTools::folderMode_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("before"); // specs of the working folder
    QTest::addColumn<QStringList>("moves");  // folders renamed: "old>new"
    QTest::addColumn<QStringList>("rows");   // the grid afterwards

    // A taken name (an empty folder too) fails the row; both folders keep names and contents. A
    // file of the user's named Fld.txt is left alone; files are never renamed.
    QTest::newRow("add at the end") << 0 << QStringList{u"ChchAddEnd=1"_s, u"TAdd=X"_s}
                                    << QStringList{u"a/f=1"_s, u"c/g=2"_s,        u"cX/h=3"_s, u"d/"_s,
                                                   u"dX/"_s,   u"Fld.txt=mine"_s, u"e.txt=e"_s}
                                    << QStringList{u"a>aX"_s, u"cX>cXX"_s, u"dX>dXX"_s}
                                    << QStringList{u"a>aX>"_s, u"c>c>失败"_s, u"cX>cXX>"_s, u"d>d>失败"_s,
                                                   u"dX>dXX>"_s};
    // The whole name as the delete text is left; any other empty result, and a name the layer
    // refuses, fails before the disk is touched; no effect leaves the row.
    QTest::newRow("delete every occurrence")
        << 1 << QStringList{u"ChchTDeleteAll=1"_s, u"TDelete=ab"_s}
        << QStringList{u"ab/"_s, u"abab/x=1"_s, u"q/"_s, u"xAby/"_s} << QStringList{u"xAby>xy"_s}
        << QStringList{u"ab>ab>"_s, u"abab>abab>失败"_s, u"q>q>"_s, u"xAby>xy>"_s};
    // An unchanged name is renamed onto itself: nothing happens and the row does not fail.
    QTest::newRow("replace: empty, '.', '/', taken, unchanged")
        << 2 << QStringList{u"ChckTReplaceAll=1"_s, u"TReplace=x"_s, u"TReplaceNew="_s}
        << QStringList{u"a/"_s, u"ax/k=1"_s, u"b/"_s, u"x/"_s, u"xy/"_s} << QStringList{u"xy>y"_s}
        << QStringList{u"a>a>"_s, u"ax>ax>失败"_s, u"b>b>"_s, u"x>x>失败"_s, u"xy>y>"_s};
    QTest::newRow("replace by a separator")
        << 2 << QStringList{u"ChckTReplaceAll=1"_s, u"TReplace=q"_s, u"TReplaceNew=/"_s}
        << QStringList{u"q1/"_s, u"q/"_s} << QStringList{} << QStringList{u"q>q>失败"_s, u"q1>q1>失败"_s};
    // The token guard and a missing token leave the row; the token is searched from position 1.
    QTest::newRow("swap around a token")
        << 4 << QStringList{u"OptExchangeToken=1"_s, u"TExToken=_"_s, u"ChckTokenReserved=1"_s}
        << QStringList{u"a_b/"_s, u"ab_cd/f=1"_s, u"abcd/"_s} << QStringList{u"ab_cd>cd_ab"_s}
        << QStringList{u"a_b>a_b>"_s, u"ab_cd>cd_ab>"_s, u"abcd>abcd>"_s};
}

void TestFolderTools::folderMode() {
    QFETCH(int, tab);
    QFETCH(QStringList, settings);
    QFETCH(QStringList, before);
    QFETCH(QStringList, moves);
    QFETCH(QStringList, rows);
    QTemporaryDir dir;
    QVERIFY(testfixture::makeSpecFiles(dir.path(), before));
    const Snapshot start = testfixture::snapshot(dir.path());
    FakeServices services;
    FRename w(services);
    open(w, dir.path(), tab);
    applySettings(w, settings);
    services.clearRecords();
    services.answerMsg(vb::OK);

    QCheckBox* box = w.ChFold[size_t(folderBoxOf(tab))];
    box->setChecked(true);

    QCOMPARE(services.msgPrompts(), (QStringList{FolderQuestion, FolderDone}));
    QCOMPARE(services.msgCalls[0].style, vb::OKCancel | vb::Information | vb::DefaultButton2);
    QCOMPARE(gridRows(w), rows);
    QCOMPARE(w.MSFlexGrid1->textMatrix(0, ColOrgName), u"原文件夹名"_s);
    QCOMPARE(w.MSFlexGrid1->textMatrix(0, ColCurName), u"现文件夹名"_s);
    QCOMPARE(w.MSFlexGrid1->rows(), 16);
    QCOMPARE(w.MSFlexGrid1->cellBackColor(), ColorWhite); // "失败" without colour
    QCOMPARE(testfixture::snapshot(dir.path()), moved(start, moves));
    QCOMPARE(services.openedUrls, QList<QUrl>{QUrl::fromLocalFile(dir.path())});
    QVERIFY(box->isChecked() && w.IsBusy && w.CmdRefresh->isEnabled() && !w.SSTab1->isEnabled());
    QCOMPARE(w.StatusBar2Text->text(), u"QuilloraV1.0——操作提示。"_s);

    // No undo for folders; refresh leaves folder mode without reading anything.
    w.engine().CmdUndo_Click();
    w.fileList().CmdRefresh_Click();
    QCOMPARE(testfixture::snapshot(dir.path()), moved(start, moves));
    QVERIFY(!box->isChecked() && !w.IsBusy && w.SSTab1->isEnabled());
    QCOMPARE(w.MSFlexGrid1->textMatrix(0, ColOrgName), u"原文件名"_s);
    QVERIFY(gridRows(w).isEmpty());
}

// More than 15 subfolders: rows 1 to 15 are filled in place and the rest appended; a link to a
// folder is renamed itself, its target keeps its name.
void TestFolderTools::folderModeManySubfolders() {
    QTemporaryDir dir;
    QStringList specs;
    for (int i = 1; i <= 19; ++i)
        specs << u"d%1/"_s.arg(i, 2, 10, QChar(u'0'));
    QVERIFY(testfixture::makeSpecFiles(dir.path(), specs));
    QTemporaryDir elsewhere;
    QVERIFY(QFile::link(elsewhere.path(), dir.path() + u"/d20"_s));
    FakeServices services;
    FRename w(services);
    open(w, dir.path(), 0);
    applySettings(w, {u"ChchAddEnd=0"_s, u"TAddStartNo=1"_s, u"TAdd=新_"_s});
    services.answerMsg(vb::OK);
    w.ChFold[0]->setChecked(true);

    QCOMPARE(w.ProcCount, 20);
    QCOMPARE(w.MSFlexGrid1->rows(), 21);
    QStringList expectedRows, expectedTree;
    for (int i = 1; i <= 20; ++i) {
        const QString n = u"d%1"_s.arg(i, 2, 10, QChar(u'0'));
        expectedRows << n + u">新_"_s + n + u'>';
        expectedTree << u"新_"_s + n + u'/';
    }
    QCOMPARE(gridRows(w), expectedRows);
    QCOMPARE(testfixture::snapshot(dir.path()), testfixture::expected(expectedTree));
    QCOMPARE(QFileInfo(dir.path() + u"/新_d20"_s).symLinkTarget(), elsewhere.path());
}

void TestFolderTools::folderModeRefusals_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("message"); // empty: Cancel at the question
    QTest::addColumn<QString>("focus");
    QTest::newRow("Cancel") << 1 << QStringList{u"TDelete=a"_s} << int(vb::Cancel) << QString()
                            << u"CmdBrowse"_s;
    QTest::newRow("add text empty") << 0 << QStringList{u"TAdd="_s} << int(vb::OK)
                                    << u"待添加内容不能为空！"_s << u"TAdd"_s;
    QTest::newRow("delete text empty, range set")
        << 1 << QStringList{u"TDelete="_s, u"TDeleteStartNo=1"_s, u"TDeleteEndNo=2"_s} << int(vb::OK)
        << u"待删除内容不能为空！"_s << u"TDelete"_s;
    QTest::newRow("replace text empty")
        << 2 << QStringList{u"TReplace="_s} << int(vb::OK) << u"待替换内容不能为空！"_s << u"TReplace"_s;
    QTest::newRow("swap token empty") << 4 << QStringList{u"OptExchangeToken=1"_s, u"TExToken="_s}
                                      << int(vb::OK) << u"指定对调标记不能为空！"_s << u"TExToken"_s;
}

void TestFolderTools::folderModeRefusals() {
    QFETCH(int, tab);
    QFETCH(QStringList, settings);
    QFETCH(int, answer);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QTemporaryDir dir;
    QVERIFY(testfixture::makeSpecFiles(dir.path(), {u"a/"_s, u"ab/"_s, u"a.txt=1"_s}));
    const Snapshot start = testfixture::snapshot(dir.path());
    FakeServices services;
    FRename w(services);
    open(w, dir.path(), tab);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    applySettings(w, settings);
    w.MSFlexGrid1->setTextMatrix(1, ColOrgName, u"listed"_s);
    services.clearRecords();
    services.answerMsg(answer);

    QCheckBox* box = w.ChFold[size_t(folderBoxOf(tab))];
    box->setChecked(true);

    const bool cancelled = message.isEmpty();
    const QStringList asked = cancelled ? QStringList{FolderQuestion} : QStringList{FolderQuestion, message};
    QCOMPARE(services.msgPrompts(), asked);
    QCOMPARE(box->isChecked(), !cancelled);
    // Cancel leaves the grid; a refused input leaves the folder header over empty rows.
    QCOMPARE(w.MSFlexGrid1->textMatrix(1, ColOrgName), cancelled ? u"listed"_s : QString());
    QCOMPARE(w.MSFlexGrid1->textMatrix(0, ColOrgName), cancelled ? u"原文件名"_s : u"原文件夹名"_s);
    auto* focused = w.findChild<QWidget*>(focus);
    QVERIFY(focused);
    QTRY_VERIFY(focused->hasFocus());
    QVERIFY(!w.IsBusy && !w.CmdRefresh->isEnabled() && w.isEnabled());
    QCOMPARE(testfixture::snapshot(dir.path()), start);
}

void TestFolderTools::sizeMarking_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("sizes"); // "path:bytes"
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<int>("notMarked"); // told in one message before the closing one

    QTest::newRow("1 MiB and one byte over, empty, files and Fld.txt left")
        << QStringList{u"small/a"_s, u"small/deep/b"_s, u"big/a"_s,
                       u"empty/"_s,  u"Fld.txt=mine"_s, u"loose=1"_s}
        << QStringList{u"small/a:1048000"_s, u"small/deep/b:576"_s, u"big/a:1048577"_s, u"loose:5"_s}
        << QStringList{u"small>可删除_small"_s, u"empty>可删除_empty"_s} << 0;
    // The marker is not tested; a taken marked name leaves the folder as it is, and the folder is
    // counted with the others that could not be marked; hidden folders count.
    QTest::newRow("marked again, clash, hidden")
        << QStringList{u"可删除_x/"_s, u"y/f=1"_s, u"可删除_y/big"_s, u".hid/"_s}
        << QStringList{u"可删除_y/big:2000000"_s}
        << QStringList{u"可删除_x>可删除_可删除_x"_s, u".hid>可删除_.hid"_s} << 1;
}

void TestFolderTools::sizeMarking() {
    QFETCH(QStringList, before);
    QFETCH(QStringList, sizes);
    QFETCH(QStringList, moves);
    QFETCH(int, notMarked);
    QTemporaryDir dir;
    QVERIFY(testfixture::makeSpecFiles(dir.path(), before));
    for (const QString& s : sizes)
        QVERIFY(resizeFile(dir.path() + u'/' + s.section(u':', 0, 0), s.section(u':', 1).toLongLong()));
    const Snapshot start = testfixture::snapshot(dir.path());
    FakeServices services;
    FRename w(services);
    open(w, dir.path(), 1);
    services.clearRecords();
    services.answerMsg(vb::OK);

    w.ChDelFold->setChecked(true);

    QStringList prompts{SizeQuestion, SizeDone};
    if (notMarked > 0)
        prompts.insert(
            1,
            u"有%1个文件夹无法打上“可删除_”标记（已有同名文件夹、文件夹已不存在、正在使用或无法写入），已跳过！"_s
                .arg(notMarked));
    QCOMPARE(services.msgPrompts(), prompts);
    QCOMPARE(services.msgCalls[0].style, vb::OKCancel | vb::Information | vb::DefaultButton2);
    QCOMPARE(testfixture::snapshot(dir.path()), moved(start, moves));
    QCOMPARE(services.openedUrls, QList<QUrl>{QUrl::fromLocalFile(dir.path())});
    QVERIFY(!w.ChDelFold->isChecked() && w.isEnabled());
    QCOMPARE(w.TSize->text(), u"1"_s);
    QCOMPARE(w.ProgressBar1->value(), 0);
}

// Cancel, the renamed state, a link loop and a link, an unreadable subtree, and the delete-by-type
// switch going off (and its caption back) before the question.
void TestFolderTools::sizeMarkingCancelAndSwitch() {
    QTemporaryDir dir;
    QTemporaryDir elsewhere; // an empty folder outside the tree, reached through a link
    QVERIFY(testfixture::makeSpecFiles(dir.path(),
                                       {u"loop/"_s, u"target/"_s, u"locked/inner/f=1"_s, u"a.mp3=1"_s}));
    QVERIFY(QFile::link(dir.path(), dir.path() + u"/loop/up"_s));
    QVERIFY(QFile::link(elsewhere.path(), dir.path() + u"/link"_s));
    const bool canLock = ::geteuid() != 0;
    QVERIFY(QFile(dir.path() + u"/locked/inner"_s).setPermissions(QFileDevice::ExeOwner));
    const Snapshot start = testfixture::snapshot(dir.path());
    FakeServices services;
    FRename w(services);
    open(w, dir.path(), 1);
    w.CmbFileFilter->setEditText(u"*.mp3"_s);
    w.fileList().CmdReadFiles_Click();
    services.answerMsg(vb::Yes);
    w.ChDelAllFiles->setChecked(true);
    QCOMPARE(w.CmdReName->text(), u"删除(&R)"_s);

    // The switch is off, and says so, before the size question; Cancel changes nothing.
    QString captionAtQuestion;
    services.onMsgBox = [&](const FakeServices::MsgCall&) {
        captionAtQuestion = w.CmdReName->text();
        return 0;
    };
    services.clearRecords();
    w.TSize->setText(u"3"_s);
    services.answerMsg(vb::Cancel);
    w.ChDelFold->setChecked(true);
    QCOMPARE(captionAtQuestion, u"更名(&R)"_s);
    QVERIFY(!w.ChDelAllFiles->isChecked() && !w.ChDelFold->isChecked());
    QCOMPARE(w.TSize->text(), u"1"_s);
    QCOMPARE(testfixture::snapshot(dir.path()), start);
    services.onMsgBox = nullptr;

    // The renamed state refuses with a beep.
    w.CmdRefresh->setEnabled(true);
    services.clearRecords();
    w.ChDelFold->setChecked(true);
    QVERIFY(!w.ChDelFold->isChecked() && services.msgCalls.isEmpty());
    QCOMPARE(services.beeps, 1);
    w.CmdRefresh->setEnabled(false);

    services.answerMsg(vb::OK);
    w.ChDelFold->setChecked(true);
    const QString inner = dir.path() + (canLock ? u"/locked/inner"_s : u"/可删除_locked/inner"_s);
    QVERIFY(QFile(inner).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner));
    // Only the loop's folder is marked (its link adds nothing); the link is neither measured nor
    // marked; the unreadable subtree stays unmarked.
    QStringList moves{u"loop>可删除_loop"_s, u"target>可删除_target"_s};
    if (!canLock) moves << u"locked>可删除_locked"_s;
    QCOMPARE(testfixture::snapshot(dir.path()), moved(start, moves));
    QVERIFY(QFileInfo(dir.path() + u"/link"_s).isSymLink());
}

void TestFolderTools::sizeBox() {
    FakeServices services;
    FRename w(services);
    open(w, QDir::tempPath(), 1);
    w.TSize->clear();
    QTest::keyClicks(w.TSize, u"1.2.5a"_s);
    QCOMPARE(w.TSize->text(), u"1.25"_s);
    QCOMPARE(services.beeps, 2);
    QTest::keyClick(w.TSize, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(services.beeps, 3);
    QTest::keyClick(w.TSize, Qt::Key_Backspace);
    QCOMPARE(w.TSize->text(), u"1.2"_s);

    bool cancel = false;
    using Pair = std::pair<QString, QString>;
    for (const auto& [typed, normalized] :
         {Pair{u"007"_s, u"7"_s}, Pair{u".5"_s, u"0.5"_s}, Pair{u"0.0"_s, u"1"_s}}) {
        w.TSize->setText(typed);
        emit w.TSize->validate(&cancel);
        QCOMPARE(w.TSize->text(), normalized);
    }
    QVERIFY(!cancel);
}

void TestFolderTools::gatherOutput_data() {
    QTest::addColumn<QStringList>("folders"); // answers of the folder dialog, below the temp folder
    QTest::addColumn<QList<int>>("answers");  // to the questions after the first
    QTest::addColumn<QStringList>("prompts"); // after the first
    QTest::addColumn<bool>("accepted");
    const QString windows = u"不允许操作系统目录，请重新指定其他目录！"_s;
    const QString unusable = u"该目录不可用，请重新指定。"_s;
    QTest::newRow("Retry, '{', unlistable, then accepted")
        << QStringList{u"My WINDOWS copy"_s, u"a{b"_s, u"locked"_s, u"out"_s} << QList<int>{vb::Retry}
        << QStringList{windows, unusable, unusable} << true;
    QTest::newRow("Cancel at the system-folder question")
        << QStringList{u"windows"_s} << QList<int>{vb::Cancel} << QStringList{windows} << false;
    QTest::newRow("dialog cancelled") << QStringList{QString()} << QList<int>{} << QStringList{} << false;
}

void TestFolderTools::gatherOutput() {
    QFETCH(QStringList, folders);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, prompts);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    const QString root = dir.path();
    QVERIFY(testfixture::makeSpecFiles(root, {u"work/a.jpg=a"_s, u"work/sub/b.jpg=b"_s, u"work/c.txt=c"_s,
                                              u"My WINDOWS copy/"_s, u"windows/"_s, u"a{b/"_s, u"locked/"_s,
                                              u"out/"_s}));
    const bool canLock = ::geteuid() != 0;
    QVERIFY(QFile(root + u"/locked"_s).setPermissions(QFileDevice::WriteOwner));
    if (!canLock && folders.contains(u"locked"_s)) prompts.removeLast(); // root lists any folder
    const Snapshot start = testfixture::snapshot(root);
    FakeServices services;
    FRename w(services);
    open(w, root + u"/work"_s, 6);
    w.CmbFileFilter->setEditText(u"*.jpg"_s);
    services.clearRecords();
    services.answerMsg(vb::OK);
    for (int a : answers)
        services.answerMsg(a);
    for (const QString& f : folders) {
        if (f == u"locked" && !canLock) continue;
        services.answerFolder(f.isEmpty() ? f : root + u'/' + f);
    }

    w.ChPlaceTop[4]->setChecked(true);

    QCOMPARE(services.msgPrompts().mid(1), prompts);
    QCOMPARE(services.folderCalls.first().title, u"请指定输出目录(请勿指定只读目录)："_s);
    QCOMPARE(QDir::cleanPath(services.folderCalls.first().startFolder), QDir::homePath());
    const QString resultFolder = programValues().DataFolder + u"/搜索结果输出"_s;
    QCOMPARE(controlTag(w.Label2[2]), resultFolder);
    QVERIFY(QFileInfo(resultFolder).isDir());
    QCOMPARE(w.ChPlaceTop[4]->isChecked(), accepted);
    QCOMPARE(w.Label2[2]->isVisible(), accepted);
    QCOMPARE(w.ChPlaceTop[1]->isChecked(), accepted);
    QCOMPARE(w.ChPlaceTop[1]->isEnabled(), !accepted);
    QVERIFY(!w.ChPlaceTop[2]->isChecked());
    QVERIFY(QFile(root + u"/locked"_s)
                .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    if (!accepted) {
        QCOMPARE(testfixture::snapshot(root), start);
        return;
    }
    QCOMPARE(w.Label2[2]->caption(), u"输出文件夹："_s + root + u"/out/"_s);

    // The read lists the type below the working folder; the rename command copies.
    w.fileList().CmdReadFiles_Click();
    w.engine().CmdReName_Click();
    Snapshot after = start;
    after.insert(u"out/a.jpg"_s, "a");
    after.insert(u"out/b.jpg"_s, "b");
    QCOMPARE(testfixture::snapshot(root), after);
    QVERIFY(!w.ChPlaceTop[4]->isChecked() && !w.Label2[2]->isVisible());
}

void TestFolderTools::notices_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("byKeyboard");
    const QString shortNotice = u"本功能不开通，请使用《BoxwellV8.0》及以上版本。"_s;
    QTest::newRow("ChNumPhoto") << u"ChNumPhoto"_s << 3 << shortNotice << false;
    QTest::newRow("ChOutTime by keyboard") << u"ChOutTime"_s << 3 << shortNotice << true;
    QTest::newRow("ChMult")
        << u"ChMult"_s << 9
        << u"当批量更名为其他国家的语言时，发生乱码现象，方启用【多国语言版】！否则，请勿启用！\r\n"
           u"因为Win7以下系统的安装非常费劲！(Win7及以上系统已自动安装)。\r\n"
           u"本功能不开通，请使用安装集成版《BoxwellV8.0》及以上版本"_s
        << false;
}

void TestFolderTools::notices() {
    QFETCH(QString, box);
    QFETCH(int, tab);
    QFETCH(QString, notice);
    QFETCH(bool, byKeyboard);
    QTemporaryDir dir;
    QVERIFY(testfixture::makeSpecFiles(dir.path(), {u"a.mp3=1"_s}));
    const Snapshot start = testfixture::snapshot(dir.path());
    FakeServices services;
    FRename w(services);
    open(w, dir.path(), tab);
    auto* check = w.findChild<QCheckBox*>(box);
    QVERIFY(check);
    services.clearRecords();
    if (byKeyboard)
        QTest::keyClick(check, Qt::Key_Space);
    else
        check->setChecked(true);
    QCOMPARE(services.msgPrompts(), QStringList{notice});
    QCOMPARE(services.msgCalls[0].style, vb::OKOnly | vb::Information);
    QCOMPARE(services.msgCalls[0].title, u"消息"_s);
    QVERIFY(!check->isChecked());
    QCOMPARE(testfixture::snapshot(dir.path()), start);
}

QTEST_MAIN(TestFolderTools)
#include "tst_foldertools.moc"
