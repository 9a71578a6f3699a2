// Reading the working folder into the grid: the plain read, its refusals, the limits it sets, the
// read that includes subfolders and the scans of the tab-6 tools.
#include "filelist/filelistpart.h"
#include "readfixture.h"

#include "modes/number_series/numberseries.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace readfixture;

namespace {

// The two texts differ only in their beginning: the plain read uses the first, the read that walks
// the subfolders the second. The tests thereby also show which kind of read ran.
const QString NothingFound = u"文件搜索完毕！请检查目录或文件类型的指定是否正确。"_s;
const QString WalkNothingFound = u"搜索完毕！请检查目录或文件类型的指定是否正确。"_s;

// The read's closing message, asked once, with its title and icon.
void verifyOnlyMessage(const FakeServices& s, const QString& text) {
    // Comparing the whole list of prompts makes an extra message fail as well as a wrong one.
    // Callers clear the records right before the read, otherwise messages from the setup would be
    // counted. A failing check returns from this helper and not from the test that called it.
    QCOMPARE(s.msgPrompts(), QStringList{text});
    QCOMPARE(s.msgCalls.first().title, u"消息"_s);
    QCOMPARE(s.msgCalls.first().style, int(vb::OKOnly | vb::Information));
}

// What every read leaves, whatever it found: nothing busy, no busy pointer, the window usable.
void verifySettled(const FRename& w, const QString& title) {
    QVERIFY(!w.IsBusy);
    // Qt returns null here once no override pointer is left, so a read that sets the busy pointer
    // and does not restore it is caught.
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(w.isEnabled());
    QVERIFY(w.SSTab1->isEnabled());
    QCOMPARE(w.windowTitle(), title);
    QCOMPARE(w.ProgressBar1->value(), 0);
    QCOMPARE(w.MSFlexGrid1->row(), 1);
    // Even an empty list keeps the header and 15 blank rows.
    QVERIFY(w.MSFlexGrid1->rows() >= 16);
}

} // namespace

// Each test makes its own folder, fake services and window. The reads take the folder, the tab and
// the filter from openWindow(), and their effect is checked in the grid, in the recorded messages
// and, where it matters, on disk.
class TestReadFolder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void plainRead_data();
    void plainRead();
    void unlistableFolder_data();
    void unlistableFolder();
    void refusals_data();
    void refusals();
    void limits_data();
    void limits();
    void numberTabLimit();
    void rereadAfterWholeUndo();
    void firstRowInView_data();
    void firstRowInView();
    void fileNameDumpFirst_data();
    void fileNameDumpFirst();
    void subfolders_data();
    void subfolders();
    void subfoldersOnExtensionTab_data();
    void subfoldersOnExtensionTab();
    void toolScans_data();
    void toolScans();

private:
    // Kept as a member so that the sandbox outlives all the tests; it is deleted together with
    // this object.
    QTemporaryDir m_sandbox;
};

void TestReadFolder::initTestCase() {
    // A failure here makes Qt Test skip the tests altogether, so none of them runs with the real
    // home folder.
    QVERIFY(sandboxHome(m_sandbox));
}

void TestReadFolder::plainRead_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected"); // "name|ext", in list order
    QTest::addColumn<int>("gridRows");

    // The names are chosen as near misses for "*.jpg": another case, a second dot, the longer
    // "jpeg", no dot at all, a name that is all extension, and a match in a subfolder, which the
    // plain read does not enter.
    const QStringList mixed{u"b.jpg"_s,  u"A.JPG"_s,     u"c.final.jpg"_s, u"d.png"_s,
                            u"README"_s, u".htaccess"_s, u"photo.jpeg"_s,  u"sub/x.jpg"_s};
    // The type matches in either case, while the cell keeps the file's own spelling. "c.final.jpg"
    // is split at its last dot.
    QTest::newRow("jpg of a mixed folder")
        << mixed << u"*.jpg"_s << QStringList{u"A|*.JPG"_s, u"b|*.jpg"_s, u"c.final|*.jpg"_s} << 16;
    // Every file, also one whose name is all extension (an empty name cell) and one without any.
    QTest::newRow("every file") << mixed << u"*.*"_s
                                << QStringList{u"|*.htaccess"_s,   u"A|*.JPG"_s, u"b|*.jpg"_s,
                                               u"c.final|*.jpg"_s, u"d|*.png"_s, u"photo|*.jpeg"_s,
                                               u"README|"_s}
                                << 16;
    QTest::newRow("nothing of the type") << mixed << u"*.gif"_s << QStringList{} << 16;

    // Three sizes around the point where the grid starts to grow. Fifteen files just fill the
    // smallest grid of 16 rows, the sixteenth needs row 17, and twenty give 21.
    QStringList fifteen, sixteen, twenty;
    for (int i = 1; i <= 20; ++i) {
        // Padded to two digits so that name order is the same as number order; otherwise f10 would
        // come before f2.
        const QString name = u"f%1.jpg"_s.arg(i, 2, 10, QLatin1Char('0'));
        if (i <= 15) fifteen << name;
        if (i <= 16) sixteen << name;
        twenty << name;
    }
    const auto asRows = [](const QStringList& names) {
        QStringList rows;
        // Cuts the four characters of ".jpg" and appends the extension in the form the grid shows,
        // so "f01.jpg" becomes "f01|*.jpg".
        for (const QString& n : names)
            rows << n.chopped(4) + u"|*.jpg"_s;
        return rows;
    };
    QTest::newRow("15 files") << fifteen << u"*.jpg"_s << asRows(fifteen) << 16;
    QTest::newRow("16 files") << sixteen << u"*.jpg"_s << asRows(sixteen) << 17;
    QTest::newRow("20 files") << twenty << u"*.jpg"_s << asRows(twenty) << 21;
}

void TestReadFolder::plainRead() {
    QFETCH(QStringList, files);
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QFETCH(int, gridRows);

    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), files));
    // Taken before the window exists, so that the comparison at the end covers everything the two
    // reads could have done to the folder.
    const auto before = snapshot(dir.path());
    FakeServices s;
    auto w = openWindow(s, 2, dir.path(), filter);
    const QString title = w->windowTitle();

    // Reading twice lists every file once.
    for (int pass = 0; pass < 2; ++pass) {
        // Cleared in each pass, because the closing message is expected once per read.
        s.clearRecords();
        QVERIFY(w->CmdReadFiles->isEnabled());
        w->CmdReadFiles->click();

        QStringList rows;
        for (const QString& e : expected) {
            const QString name = e.section(u'|', 0, 0), ext = e.section(u'|', 1, 1);
            // Name and extension appear twice, first as original and then as current, since a
            // fresh read has no renamed files. The folder and an empty info column follow.
            rows << QStringList{name, ext, name, ext, dir.path(), QString()}.join(u'|');
        }
        QCOMPARE(fileRows(*w), rows);
        const int n = int(expected.size());
        QCOMPARE(w->MSFlexGrid1->rows(), gridRows);
        // The header is subtracted as well: three files in 16 rows leave 16 - 1 - 3 = 12 blank
        // ones.
        QCOMPARE(emptyRows(*w), gridRows - 1 - n);
        QCOMPARE(w->FileCount, n);
        QCOMPARE(w->LFiles->caption(), QString::number(n));
        QCOMPARE(w->LFilesR->caption(), QString::number(n));
        QCOMPARE(w->CmdReName->isEnabled(), n > 0);
        QCOMPARE(w->CmdRomoveSelectedFiles->isEnabled(), n > 0);
        QCOMPARE(w->TNewExt->text(), filter);
        QCOMPARE(controlTag(w->CmdUndo), u"0"_s);
        // An enabled CmdRefresh belongs to the renamed state, in which a further read is refused.
        // It has to stay disabled, or the second pass could not read.
        QVERIFY(!w->CmdRefresh->isEnabled());
        verifyOnlyMessage(s, n > 0 ? u"文件加载完毕！"_s : NothingFound);
        verifySettled(*w, title);
        QCOMPARE(s.beeps, 0);
    }
    QCOMPARE(snapshot(dir.path()), before);
}

void TestReadFolder::unlistableFolder_data() {
    QTest::addColumn<bool>("removed"); // the folder is gone; else it cannot be read
    QTest::newRow("vanished") << true;
    // The superuser can list a folder whatever its permission bits say, so this row would fail
    // under root and is left out there.
    if (::geteuid() != 0) QTest::newRow("no permission") << false;
}

void TestReadFolder::unlistableFolder() {
    QFETCH(bool, removed);
    QTemporaryDir dir;
    // The folder lies one level below the temporary directory, so it can be removed without taking
    // away the directory that QTemporaryDir cleans up.
    const QString folder = dir.path() + u"/work"_s;
    QVERIFY(makeFiles(folder, {u"a.jpg"_s, u"b.jpg"_s}));
    FakeServices s;
    auto w = openWindow(s, 2, folder, u"*.jpg"_s);
    const QString title = w->windowTitle();
    w->fileList().CmdReadFiles_Click();
    QCOMPARE(w->FileCount, 2);

    // The folder goes after the list was read; reading it again ends with an empty list.
    if (removed)
        QVERIFY(QDir(folder).removeRecursively());
    else
        QVERIFY(QFile::setPermissions(folder, QFile::WriteOwner));
    s.clearRecords();
    w->fileList().CmdReadFiles_Click();
    // Restored before the checks, because a failing check leaves the function at once and the
    // temporary directory could then not be cleaned up.
    if (!removed) QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    verifyOnlyMessage(s, NothingFound);
    verifySettled(*w, title);
    QCOMPARE(w->MSFlexGrid1->rows(), 16);
    QCOMPARE(emptyRows(*w), 15);
    // The two files of the first read must not linger: the count goes to 0 and the caption says
    // "0", as after a read that found nothing.
    QCOMPARE(w->FileCount, 0);
    QCOMPARE(w->LFilesR->caption(), u"0"_s);
    QVERIFY(!w->CmdReName->isEnabled());
    QVERIFY(w->CmdReadFiles->isEnabled());
}

void TestReadFolder::refusals_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("renamed state") << u"renamed"_s;
    QTest::newRow("busy") << u"busy"_s;
    QTest::newRow("numbered text files") << u"text files"_s;
}

// Each state is set up after a successful read, so there is a list that a refused read must leave
// untouched.
void TestReadFolder::refusals() {
    QFETCH(QString, state);
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), {u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s}));
    FakeServices s;
    auto w = openWindow(s, state == u"text files"_s ? 5 : 2, dir.path(), u"*.jpg"_s);
    w->fileList().CmdReadFiles_Click();
    // Changes the folder behind the list. A read that was carried out after all would no longer
    // find c.jpg.
    QVERIFY(QFile::remove(dir.path() + u"/c.jpg"_s));
    if (state == u"renamed"_s) {
        // The renamed state is recognised by these two controls: refresh possible, tabs locked.
        w->CmdRefresh->setEnabled(true);
        w->SSTab1->setEnabled(false);
    } else if (state == u"busy"_s) {
        w->IsBusy = true;
    } else {
        // The replies are queued before the box is ticked, so that questions raised by ticking it
        // find an answer.
        s.answerMsgs({vb::OK, vb::OK, vb::OK});
        w->ChTxt->setChecked(true);
    }
    // Taken after the state has been set up, so that changes made by the setup are not blamed on
    // the read.
    const QStringList rows = fileRows(*w);
    const QString caption = w->LFilesR->caption();
    s.clearRecords();

    // Called directly, since a click on a disabled button would do nothing and the refusal inside
    // the handler would not be reached.
    w->fileList().CmdReadFiles_Click();

    QCOMPARE(s.beeps, 1);
    QVERIFY(s.msgCalls.isEmpty());
    QCOMPARE(fileRows(*w), rows);
    QCOMPARE(w->LFilesR->caption(), caption);
    QVERIFY(!QApplication::overrideCursor());
}

void TestReadFolder::limits_data() {
    QTest::addColumn<int>("nameLength"); // of the longest file name, with ".jpg"; 0: no file
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("longNameMessage");

    QTest::newRow("empty folder") << 0 << 0 << false;
    QTest::newRow("7 files") << 40 << 7 << false;
    QTest::newRow("150 files") << 40 << 150 << false;
    // Full paths of exactly 255, 256 and (over the add limit) 262 characters.
    QTest::newRow("path of 255") << -255 << 3 << false;
    QTest::newRow("path of 256") << -256 << 3 << true;
    QTest::newRow("path of 262") << -262 << 3 << true;
}

void TestReadFolder::limits() {
    QFETCH(int, nameLength);
    QFETCH(int, files);
    QFETCH(bool, longNameMessage);

    QTemporaryDir dir;
    const QString folder = dir.path();
    const int D = int(folder.size());
    // A negative length gives the full path's length instead.
    const int longest = nameLength < 0 ? -nameLength - D - 1 : nameLength;
    // Common file systems allow 255 bytes per file name. Longer paths are reached through the
    // folder part, so the name itself has to stay within that.
    QVERIFY(longest <= 255);
    QStringList names;
    for (int i = 0; i < files; ++i) {
        const QString stem = u"n%1"_s.arg(i, 3, 10, QLatin1Char('0'));
        // Only the first file is stretched, and the others stay short, so the limits must follow
        // the longest name and not the last one. For a length of 40 it is "n000", 32 times x and
        // ".jpg".
        names << (i == 0 ? stem + QString(longest - 4 - int(stem.size()), u'x') : stem) + u".jpg"_s;
    }
    QVERIFY(makeFiles(folder, names));

    FakeServices s;
    auto w = openWindow(s, 2, folder, u"*.jpg"_s);
    // 77 is a marker that the read has to replace, or leave alone where no limit applies.
    w->TAdd->setMaxChars(77);
    w->TNewFile->setMaxChars(77);
    w->fileList().CmdReadFiles_Click();

    // The length of the longest full path; 20 for the folder, the slash and a name of 40 give 61.
    // It is 0 for an empty folder, which has no longest file.
    const int L = files > 0 ? D + 1 + longest : 0;
    const int F = 5;
    // An empty list keeps the limits it had; a negative limit is never applied.
    QCOMPARE(w->TAdd->maxChars(), L > 0 ? std::max(258 - L, 0) : 77);
    // Depends on the folder and not on its files, so it is set for the empty folder too.
    QCOMPARE(w->TNewFile->maxChars(), 258 - D - F);
    // Each spinner's upper end is the longest path less a fixed amount. For a path of 61,
    // UpDownTAdd ends at 59 and UpDownExEnd at 60.
    const QList<std::pair<UpDown*, int>> spinners{{w->UpDownTAdd, L - 2},      {w->UpDownTDelete, L - 3},
                                                  {w->UpDownTDelete2, L - 2},  {w->UpDownTReplace, L - 3},
                                                  {w->UpDownTReplace2, L - 2}, {w->UpDownLExSN, L - F},
                                                  {w->UpDownBeginEx, L - 4},   {w->UpDownEndEx, L - 3},
                                                  {w->UpDownExBegin, L - 2},   {w->UpDownExEnd, L - 1}};
    for (const auto& [spinner, max] : spinners) {
        // With an empty list the differences are negative. A negative maximum must not reach a
        // spinner, so just the sign is checked there.
        if (L > 0 && max >= 0)
            QCOMPARE(spinner->max(), max);
        else
            QVERIFY(spinner->max() >= 0);
    }
    QCOMPARE(w->UpDownNoBits->min(), DigitsOf(files) - 1);
    // The highest start plus the number of files is exactly the largest signed 32-bit integer.
    // With 150 files the start ends at 2147483497.
    QCOMPARE(w->UpDownNoStart->max(), 2147483647 - files);
    QCOMPARE(w->UpDownNoStartLargeChange->max(), 2147483647 - files);
    QVERIFY(w->SSTab1->isTabEnabled(5));

    QStringList messages;
    // The warning comes before the closing message, and it is given once for the whole list.
    if (longNameMessage)
        messages << u"存在文件名长度超过255个字符限制的文件，\r\n在随后使用添加或系列编号更名方式时，\r\n"
                    u"某些过长文件名的超限部分文字将被系统自动截掉或被忽略，特此提醒!"_s;
    messages << (files > 0 ? u"文件加载完毕！"_s : NothingFound);
    QCOMPARE(s.msgPrompts(), messages);
    if (longNameMessage) QCOMPARE(s.msgCalls.first().title, u"提醒——存在过长文件名！"_s);
}

// A list longer than 32,767 files is numbered like any other: the number tab stays available and
// the start range reaches up to the 31-bit ceiling less the count.
void TestReadFolder::numberTabLimit() {
    QTemporaryDir dir;
    // The many files go into a subfolder, so that the parent can serve later as a folder with a
    // single file; the plain read does not look into "big".
    const QString big = dir.path() + u"/big"_s;
    QVERIFY(QDir().mkpath(big));
    // 32768 is one more than a signed 16-bit number can hold.
    for (int i = 0; i < 32768; ++i) {
        QFile f(big + u"/f%1.jpg"_s.arg(i, 5, 10, QLatin1Char('0')));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::NewOnly));
    }
    FakeServices s;
    auto w = openWindow(s, 5, big, u"*.jpg"_s);
    int tabChanges = 0;
    // Counts the changes as they happen. A read that left the tab and came back would still end on
    // index 5, and only the counter would show it.
    connect(w->SSTab1, &QTabWidget::currentChanged, this, [&] { ++tabChanges; });
    w->fileList().CmdReadFiles_Click();

    QCOMPARE(w->FileCount, 32768);
    QCOMPARE(w->MSFlexGrid1->rows(), 32769);
    QVERIFY(w->SSTab1->isTabEnabled(5));
    QCOMPARE(w->SSTab1->currentIndex(), 5);
    QCOMPARE(tabChanges, 0);
    QCOMPARE(w->UpDownNoStart->max(), 2147483647 - 32768);

    // The next read takes its folder from this caption, so changing it is enough to switch
    // folders.
    w->LDir->setCaption(dir.path());
    QVERIFY(makeFiles(dir.path(), {u"a.jpg"_s}));
    w->fileList().CmdReadFiles_Click();
    QCOMPARE(w->FileCount, 1);
    QVERIFY(w->SSTab1->isTabEnabled(5));
    // The range must widen again with the shorter list, from 2147450879 back up to 2147483646.
    QCOMPARE(w->UpDownNoStart->max(), 2147483646);
}

// After an undo of a whole run the folder is read again: the caller leaves the renamed state and
// marks the re-read; the read lists the folder anew and says so.
void TestReadFolder::rereadAfterWholeUndo() {
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), {u"a.jpg"_s, u"b.jpg"_s}));
    FakeServices s;
    auto w = openWindow(s, 2, dir.path(), u"*.jpg"_s);
    w->fileList().CmdReadFiles_Click();
    // Added after the first read, so that a count of 3 shows the folder was really listed anew and
    // the old rows were not just kept.
    QVERIFY(makeFiles(dir.path(), {u"c.jpg"_s}));
    s.clearRecords();

    // The test plays the caller from here on. The tag and Refreshing mark the re-read, and the
    // disabled CmdRefresh keeps the read from being refused as in the renamed state.
    setControlTag(w->CmdUndo, u"-1"_s);
    w->CmdRefresh->setEnabled(false);
    w->Refreshing = true;
    w->ProcCount = 2;
    w->fileList().CmdReadFiles_Click();
    // Refreshing is cleared here by the caller, as a later read would otherwise still count as a
    // re-read.
    w->Refreshing = false;

    QCOMPARE(s.beeps, 0);
    QCOMPARE(w->FileCount, 3);
    QCOMPARE(fileRows(*w).size(), 3);
    verifyOnlyMessage(s, u"刷新完毕！"_s);
    // The read replaces the marker "-1", leaving the tag as after an ordinary read.
    QCOMPARE(controlTag(w->CmdUndo), u"0"_s);
}

// A long list scrolled down, then a read of a short folder, a list reset or a read of the same
// folder: the list ends with row 1 selected and at the top, never with the view below its rows.
void TestReadFolder::firstRowInView_data() {
    QTest::addColumn<QString>("then");
    QTest::newRow("a shorter folder read") << u"read short"_s;
    QTest::newRow("the filter changed") << u"filter"_s;
    QTest::newRow("the same folder read again") << u"read again"_s;
}

void TestReadFolder::firstRowInView() {
    QFETCH(QString, then);
    QTemporaryDir longDir, shortDir;
    QStringList names;
    for (int i = 1; i <= 60; ++i)
        names << u"f%1.jpg"_s.arg(i, 2, 10, QLatin1Char('0'));
    QVERIFY(makeFiles(longDir.path(), names));
    QVERIFY(makeFiles(shortDir.path(), names.mid(0, 5)));
    FakeServices s;
    auto w = openWindow(s, 2, longDir.path(), u"*.jpg"_s);
    // A short grid, so that even 16 rows scroll.
    w->MSFlexGrid1->setFixedHeight(w->MSFlexGrid1->horizontalHeader()->height() +
                                   3 * w->MSFlexGrid1->rowHeight(1));
    w->fileList().CmdReadFiles_Click();
    QCOMPARE(w->FileCount, 60);
    w->MSFlexGrid1->setTopRow(50);
    w->MSFlexGrid1->setRow(55);
    // Makes sure that the view really is scrolled down; otherwise the final checks would hold
    // without the list having moved.
    QVERIFY(w->MSFlexGrid1->topRow() > 40);

    if (then == u"read short") {
        w->LDir->setCaption(shortDir.path());
        w->fileList().CmdReadFiles_Click();
        QCOMPARE(w->FileCount, 5);
    } else if (then == u"filter") {
        // No read takes place here. The change of filter alone shrinks the grid from 61 rows to
        // 16, while the view still stands near row 50.
        w->CmbFileFilter->setEditText(u"*.png"_s);
        QCOMPARE(w->MSFlexGrid1->rows(), 16);
    } else {
        w->fileList().CmdReadFiles_Click();
        QCOMPARE(w->FileCount, 60);
    }
    // Checked for all three ways, including the same folder, where the old position would still be
    // a valid row.
    QCOMPARE(w->MSFlexGrid1->topRow(), 1);
    QCOMPARE(w->MSFlexGrid1->row(), 1);
}

void TestReadFolder::fileNameDumpFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("No ends the read") << int(vb::No);
    QTest::newRow("Cancel lists the folder") << int(vb::Cancel);
}

// With the dump ticked the read writes the names first; only Cancel goes on to list the files.
void TestReadFolder::fileNameDumpFirst() {
    // The dump asks its question inside the read, so the answer is queued beforehand and decides
    // how the read goes on.
    QFETCH(int, answer);
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), {u"a.jpg"_s, u"b.jpg"_s, u"c.png"_s}));
    const auto before = snapshot(dir.path());
    FakeServices s;
    auto w = openWindow(s, 0, dir.path(), u"*.jpg"_s);
    const QString title = w->windowTitle();
    w->ChFileNameDat->setChecked(true);
    s.clearRecords();
    s.answerMsg(answer);

    w->fileList().CmdReadFiles_Click();

    QVERIFY(s.msgPrompts().first().startsWith(u"该文件下指定文件类型的文件名全部被提取保存在："_s));
    // The tick is used up with either answer, so a further read would not write the list again.
    QVERIFY(!w->ChFileNameDat->isChecked());
    if (answer == vb::No) {
        QCOMPARE(s.msgCalls.size(), 1);
        QVERIFY(fileRows(*w).isEmpty());
        // The read that ends early has to release the busy flag and the pointer just like one that
        // runs to its end.
        QVERIFY(!w->IsBusy);
        QVERIFY(!QApplication::overrideCursor());
    } else {
        QCOMPARE(fileRows(*w).size(), 2);
        QCOMPARE(s.msgPrompts().last(), u"文件加载完毕！"_s);
        verifySettled(*w, title);
    }
    // The dump adds its list and changes nothing else.
    auto after = snapshot(dir.path());
    // Taking the entry out does two jobs: the result 1 shows that the list file was written, and
    // the remaining entries can then be compared with the state before.
    QVERIFY(after.remove(u"文件名列表.txt"_s) == 1);
    QCOMPARE(after, before);
}

void TestReadFolder::subfolders_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected"); // "name|ext|subfolder", in list order

    QStringList files{u"p1.jpg"_s, u"p2.JPG"_s, u"p3.jpg"_s, u"skip.jpeg"_s, u"skip.png"_s};
    QStringList expected{u"p1|*.jpg|"_s, u"p2|*.JPG|"_s, u"p3|*.jpg|"_s};
    // Forty files in one subfolder, together with the three at the top, take the list well past
    // the 15 rows of an empty grid.
    for (int i = 1; i <= 40; ++i) {
        const QString name = u"s%1"_s.arg(i, 2, 10, QLatin1Char('0'));
        files << u"deep/"_s + name + u".jpg"_s;
        expected << name + u"|*.jpg|/deep"_s;
    }
    QTest::newRow("3 + 40 files") << files << u"*.jpg"_s << expected;
    // A file whose name is all extension comes first and still counts; names without a "." never.
    QTest::newRow("every type") << QStringList{u".htaccess"_s, u"b.txt"_s, u"README"_s,
                                               u"sub/archive.tar.gz"_s, u"sub/NOTES"_s}
                                << u"*.*"_s
                                << QStringList{u"|*.htaccess|"_s, u"b|*.txt|"_s, u"archive.tar|*.gz|/sub"_s};
    // Shows the order of the walk: a folder's own files first, then its subfolders, each to its
    // full depth before the next one. So a/b comes before c.
    QTest::newRow("files only in subfolders")
        << QStringList{u"a/x.jpg"_s, u"a/b/y.jpg"_s, u"c/z.jpg"_s} << u"*.jpg"_s
        << QStringList{u"x|*.jpg|/a"_s, u"y|*.jpg|/a/b"_s, u"z|*.jpg|/c"_s};
    QTest::newRow("nothing found") << QStringList{u"a/x.png"_s} << u"*.jpg"_s << QStringList{};
}

void TestReadFolder::subfolders() {
    QFETCH(QStringList, files);
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), files));
    FakeServices s;
    auto w = openWindow(s, 2, dir.path(), filter);
    const QString title = w->windowTitle();
    // Ticking the box asks for confirmation, so the reply has to be waiting before the box is
    // ticked.
    s.answerMsg(vb::OK); // really walk the subfolders
    w->ChPlaceTop[1]->setChecked(true);
    QVERIFY(w->ChPlaceTop[1]->isChecked());
    s.clearRecords();

    w->fileList().CmdReadFiles_Click();

    QStringList rows;
    for (const QString& e : expected) {
        const QString name = e.section(u'|', 0, 0), ext = e.section(u'|', 1, 1);
        // The third field is empty or begins with a slash and is appended to the working folder:
        // "/deep" gives the path column of the forty files.
        rows << QStringList{name, ext, name, ext, dir.path() + e.section(u'|', 2, 2), QString()}.join(u'|');
    }
    const int n = int(expected.size());
    QCOMPARE(fileRows(*w), rows);
    QCOMPARE(w->MSFlexGrid1->rows(), std::max(16, n + 1));
    // For 43 files the grid has 44 rows and none is blank; for no files it has 16, of which 15 are
    // blank.
    QCOMPARE(emptyRows(*w), std::max(16, n + 1) - 1 - n);
    QCOMPARE(w->FileCount, n);
    QCOMPARE(w->LFilesR->caption(), QString::number(n));
    // The box clears itself after the read, also when nothing was found, so the next read is a
    // plain one again.
    QVERIFY(!w->ChPlaceTop[1]->isChecked());
    QCOMPARE(w->CmdReName->isEnabled(), n > 0);
    QCOMPARE(w->CmdRomoveSelectedFiles->isEnabled(), n > 0);
    verifyOnlyMessage(s, n > 0 ? u"搜索加载完毕！"_s : WalkNothingFound);
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(w->isEnabled());
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(w->MSFlexGrid1->row(), 1);
}

void TestReadFolder::subfoldersOnExtensionTab_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("OK") << int(vb::OK);
    QTest::newRow("Cancel") << int(vb::Cancel);
}

// On this tab the read ends with a second question, whether extensions may really be changed. The
// list is loaded with either answer; the answer decides just whether the extension box is opened
// for editing.
void TestReadFolder::subfoldersOnExtensionTab() {
    QFETCH(int, answer);
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), {u"a.jpg"_s, u"sub/b.jpg"_s}));
    FakeServices s;
    auto w = openWindow(s, 6, dir.path(), u"*.jpg"_s);
    s.answerMsg(vb::OK);
    w->ChPlaceTop[1]->setChecked(true);
    const bool enabledBefore = w->TNewExt->isEnabled();
    s.clearRecords();
    // Used up in order: the first reply closes the loading message, the second answers the
    // question about extensions.
    s.answerMsgs({vb::OK, answer});

    w->fileList().CmdReadFiles_Click();

    QCOMPARE(w->FileCount, 2);
    QCOMPARE(
        s.msgPrompts(),
        (QStringList{u"搜索加载完毕！"_s,
                     u"更改文件扩展名可能导致文件无法打开或不可用，请谨慎使用。\r\n请确定要更改吗？"_s}));
    QCOMPARE(s.msgCalls.last().title, u"提醒"_s);
    QCOMPARE(s.msgCalls.last().style, int(vb::OKCancel | vb::Exclamation | vb::DefaultButton2));
    if (answer == vb::OK) {
        QVERIFY(w->TNewExt->isEnabled());
        QVERIFY(!w->TNewExt->locked());
        QCOMPARE(w->TNewExt->selectedText(), u"pg"_s);
        // focusWidget() names the widget that holds the focus within the window, even if the
        // window is not active, so no wait for activation is needed.
        QCOMPARE(w->focusWidget(), w->TNewExt);
    } else {
        QCOMPARE(w->TNewExt->isEnabled(), enabledBefore);
    }
}

void TestReadFolder::toolScans_data() {
    QTest::addColumn<int>("tool"); // ChPlaceTop index: 2 files without an extension, 4 gather
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("caption");

    // INSTALL in old.docs is not expected, as this scan stays in the working folder. Its caption
    // has a space before the number, the one of the gather tool does not.
    QTest::newRow("without an extension") << 2 << QStringList{u"LICENSE||"_s, u"README||"_s} << u" 2"_s;
    // This scan does go down through the subfolders. The dot in the folder name "old.docs" must
    // not be taken for an extension.
    QTest::newRow("gather the type") << 4
                                     << QStringList{u"a|*.jpg|"_s, u"b|*.JPG|/old.docs"_s,
                                                    u"c|*.jpg|/old.docs/deeper"_s}
                                     << u"3"_s;
}

void TestReadFolder::toolScans() {
    QFETCH(int, tool);
    QFETCH(QStringList, expected);
    QFETCH(QString, caption);

    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), {u"a.jpg"_s, u"README"_s, u"LICENSE"_s, u"notes.txt"_s, u"old.docs/b.JPG"_s,
                                   u"old.docs/INSTALL"_s, u"old.docs/deeper/c.jpg"_s}));
    const auto before = snapshot(dir.path());
    FakeServices s;
    auto w = openWindow(s, 6, dir.path(), u"*.jpg"_s);
    s.answerMsgs({vb::OK, vb::OK});
    // A separate directory, so that nothing the gather tool does there can show up in the snapshot
    // of the working folder.
    QTemporaryDir output; // the gather tool's output folder, asked for when it is set up
    s.answerFolder(output.path());
    // Ticking the no-extension tool scans at once; the gather tool scans on the read.
    w->ChPlaceTop[size_t(tool)]->setChecked(true);
    if (tool == 4) {
        QVERIFY(w->ChPlaceTop[4]->isChecked());
        w->fileList().CmdReadFiles_Click();
        // After the gather scan the read button is disabled, unlike after the plain read, where it
        // stays available.
        QVERIFY(!w->CmdReadFiles->isEnabled());
        QCOMPARE(s.msgPrompts().last(), u"搜索加载完毕！"_s);
    }

    QStringList rows;
    for (const QString& e : expected) {
        const QString name = e.section(u'|', 0, 0), ext = e.section(u'|', 1, 1);
        rows << QStringList{name, ext, name, ext, dir.path() + e.section(u'|', 2, 2), QString()}.join(u'|');
    }
    QCOMPARE(fileRows(*w), rows);
    QCOMPARE(w->FileCount, int(expected.size()));
    QCOMPARE(w->LFilesR->caption(), caption);
    QVERIFY(w->CmdReName->isEnabled());
    QVERIFY(w->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
    // Both tools just list at this stage; the files stay where they are, with their names
    // unchanged.
    QCOMPARE(snapshot(dir.path()), before);
}

// Supplies main() with the QApplication that the windows need. The moc include has to follow,
// because the test class is defined in this .cpp.
QTEST_MAIN(TestReadFolder)
#include "tst_readfolder.moc"
