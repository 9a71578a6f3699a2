// Files into the list from outside the folder read: adding by dialog (duplicates skipped, system
// folders refused, filler rows used up, limits and buttons after), dropping (each file with its
// own folder, folders and long extensions skipped, filler rows kept) and picking a sample file
// (working folder and filter from it, the list emptied).
#include "filelist/filelistpart.h"
#include "gridfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace gridfixture;

namespace {
// The add tests compare the dialog's filter with these strings whole, so a changed description,
// pattern or order of the pairs fails them.
const QString CurrentTypeFilter = u"当前类型(*.jpg)|*.jpg|所有文件类型(*.*)|*.*"_s;
const QString AudioFilter =
    u"音频文件(*.mp3,*.wma,*.wav)|*.mp3;*.wma;*.wav|其他音频文件(慎用，可能出错或无结果)(*.*)|*.*"_s;
// Shown with Retry and Cancel. Besides being an expected prompt, it tells addRefusesSystemFolders
// which title and style to expect.
const QString SystemRetry = u"不允许操作系统目录，请重新指定其他目录中的同类文件！"_s;
} // namespace

// Qt Test runs each private slot as a test, and a slot named X_data supplies the rows that X
// fetches by column name. All tests share the one folder tree that initTestCase builds, so none
// may change it; several compare a snapshot from before and after to prove that. Each test
// declares its FakeServices before its window: locals go in reverse order, so the window, which is
// built on the services, is destroyed first.
class TestAddFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void addFiles_data();
    void addFiles();
    void addRootFiles_data();
    void addRootFiles();
    void addRefusesSystemFolders_data();
    void addRefusesSystemFolders();
    void addNameWithoutDot();
    void addRefusedWhileBusy();
    void addSetsLengthLimits();
    void addRepairsLeadingBlankRows();
    void addOnTabs_data();
    void addOnTabs();
    void dropFiles();
    void dropInRenamedState();
    void samplePick();
    void sampleRefusals_data();
    void sampleRefusals();

private:
    // Paths below the sandbox.
    QString at(const QString& relative) const { return m_sandbox.path() + u'/' + relative; }
    // Exists from the construction of the test object, before initTestCase points HOME into it,
    // and takes its whole content along when the object is destroyed.
    QTemporaryDir m_sandbox;
    QString m_list;  // the folder of the listed files
    QString m_other; // a second folder
};

// Runs once before the other tests; when a check in it fails, Qt Test runs none of them.
void TestAddFiles::initTestCase() {
    QVERIFY(sandboxHome(m_sandbox));
    m_list = at(u"列表"_s);
    m_other = at(u"其他 目录"_s);
    // Gives f01.txt to f20.txt and three special names: F01.txt differs from f01.txt by letter
    // case only, so the file system must tell case apart, .htaccess has nothing before its dot,
    // and README has no dot at all.
    QVERIFY(makeFiles(m_list, numberedNames(20) + QStringList{u"F01.txt"_s, u".htaccess"_s, u"README"_s}));
    // The names sit on the edges of the rules: x.abcdef has six characters after the dot and
    // x.abcdefg seven, pics.d is a folder that looks like a file, and f01.txt repeats a name of
    // the list folder under another path.
    QVERIFY(makeFiles(m_other, {u"f01.txt"_s, u"a1.jpg"_s, u"a2.jpg"_s, u"a3.jpg"_s, u"tune.mp3"_s,
                                u"x.abcdef"_s, u"x.abcdefg"_s, u"noext"_s, u"pics.d/inner.jpg"_s,
                                u"plain/inner.jpg"_s, u"相册/IMG_0001.JPG"_s, u"相册/long.abcdefghijkl"_s}));
    // A link that leads into an operating-system folder.
    QVERIFY(QFile::link(u"/etc"_s, at(u"etclink"_s)));
}

void TestAddFiles::addFiles_data() {
    QTest::addColumn<int>("listed");           // f01.txt .. in the list folder
    QTest::addColumn<QStringList>("chosen");   // relative to the sandbox
    QTest::addColumn<QStringList>("appended"); // relative to the sandbox, in order
    QTest::addColumn<int>("gridRows");

    const QStringList three{u"其他 目录/a1.jpg"_s, u"其他 目录/a2.jpg"_s, u"其他 目录/a3.jpg"_s};
    // The grid has one header row and at least 15 rows below it. Three files use up three of the
    // 15 blank ones, so the total stays 16.
    QTest::newRow("3 to an empty list") << 0 << three << three << 16;
    // 13 files leave two blank rows; three more make 16 files, and with the header 17 rows.
    QTest::newRow("3 to 13") << 13 << three << three << 17;
    // No blank row is left at 15 files, so both new ones lengthen the grid: 17 files and the
    // header make 18.
    QTest::newRow("2 to 15") << 15 << three.mid(0, 2) << three.mid(0, 2) << 18;
    // f02.txt is listed already and the second f01.txt of the other folder repeats the one just
    // before it, so two of the four are appended. The same file name in another folder is no
    // duplicate, because whole paths are compared.
    QTest::newRow("duplicates skipped, letter case counts")
        << 2
        << QStringList{u"列表/f02.txt"_s, u"列表/F01.txt"_s, u"其他 目录/f01.txt"_s, u"其他 目录/f01.txt"_s}
        << QStringList{u"列表/F01.txt"_s, u"其他 目录/f01.txt"_s} << 16;
    QTest::newRow("one file listed already") << 2 << QStringList{u"列表/f01.txt"_s} << QStringList{} << 16;
    QTest::newRow("one new file") << 2 << QStringList{u"列表/.htaccess"_s} << QStringList{u"列表/.htaccess"_s}
                                  << 16;
}

void TestAddFiles::addFiles() {
    QFETCH(int, listed);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, appended);
    QFETCH(int, gridRows);

    const auto disk = snapshot(m_sandbox.path());
    FakeServices services;
    auto w = openWindow(services, 0);
    QVERIFY(w);
    // With 0 the grid stays as the window set it up, so that row also covers the first add after
    // the start.
    if (listed > 0) fillList(*w, m_list, numberedNames(listed));
    QStringList answer;
    for (const QString& rel : chosen)
        answer << at(rel);
    // The answer has to be queued before the click, since the dialog is asked for and answered
    // within that one call.
    services.answerFiles(answer);
    const QStringList before = listedPaths(*w);

    // Calls the handler itself and not the button, so the result does not depend on whether the
    // button is enabled.
    w->fileList().CmdAddNewFiles_Click();

    QCOMPARE(services.fileRequests.size(), 1);
    const FileDialogRequest& request = services.fileRequests[0];
    QCOMPARE(request.title, u"添加文件"_s);
    QCOMPARE(request.filter, CurrentTypeFilter);
    QVERIFY(request.multiSelect);
    QVERIFY(services.msgCalls.isEmpty());

    QStringList expected = before;
    for (const QString& rel : appended)
        expected << at(rel);
    // listedPaths stops at the first row without a file, while fileRowCount goes through the whole
    // grid. Only both checks together show that the files are complete, in order and without a gap
    // or a stray row further down.
    QCOMPARE(listedPaths(*w), expected);
    QCOMPARE(fileRowCount(*w), int(expected.size()));
    QCOMPARE(w->FileCount, int(expected.size()));
    QCOMPARE(w->LFilesR->caption(), QString::number(expected.size()));
    QCOMPARE(w->MSFlexGrid1->rows(), gridRows);
    // The selection is expected on row 1 across its columns even when nothing was appended.
    QCOMPARE(w->MSFlexGrid1->row(), 1);
    QCOMPARE(w->MSFlexGrid1->colSel(), w->MSFlexGrid1->cols() - 1);
    QVERIFY(!w->IsBusy);
    QVERIFY(enabledFlag(w->CmdRomoveSelectedFiles));
    QVERIFY(!enabledFlag(w->TMod));
    QCOMPARE(w->MSFlexGrid1->oleDropMode(), 1);
    // Row 0 is the header, so with 13 files listed before, the first appended one is in row 14.
    if (!appended.isEmpty()) {
        // An appended row: name, "*." + extension twice, its own folder, nothing else.
        const int r = int(before.size()) + 1;
        const QFileInfo file(at(appended[0]));
        // Splits at the last dot: "a1.jpg" gives "a1" and "*.jpg". For ".htaccess" the name is
        // empty and the extension "*.htaccess".
        const QString name = file.fileName().section(u'.', 0, -2);
        const QString ext = u"*."_s + file.fileName().section(u'.', -1);
        const FileGrid* g = w->MSFlexGrid1;
        // The current name and extension equal the original pair because nothing has been renamed
        // yet; the last of the six cells, the info column, is still empty.
        QCOMPARE((QStringList{g->textMatrix(r, 0), g->textMatrix(r, 1), g->textMatrix(r, 2),
                              g->textMatrix(r, 3), g->textMatrix(r, 4), g->textMatrix(r, 5)}),
                 (QStringList{name, ext, name, ext, file.path(), QString()}));
    }
    QCOMPARE(snapshot(m_sandbox.path()), disk);
}

// Files of the root folder: a row read from "/" and a file chosen there have the one path "/name",
// so the chosen file counts as listed. Nothing on disk is touched: the add only lists paths.
void TestAddFiles::addRootFiles_data() {
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("appended");
    // No test creates these two files, so the paths serve as plain text to be listed and compared.
    const QString listed = u"/quillora-listed.txt"_s;
    const QString other = u"/quillora-other.txt"_s;
    QTest::newRow("one file listed already") << QStringList{listed} << QStringList{};
    QTest::newRow("several, one listed already") << QStringList{other, listed} << QStringList{other};
}

void TestAddFiles::addRootFiles() {
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, appended);

    const auto disk = snapshot(m_sandbox.path());
    FakeServices services;
    auto w = openWindow(services, 0);
    QVERIFY(w);
    fillList(*w, u"/"_s, {u"quillora-listed.txt"_s});
    // Checks the starting point: joining the folder "/" and the name must give one slash, not two.
    // Otherwise the chosen path could not match the listed one and the duplicate would be
    // appended.
    QCOMPARE(listedPaths(*w), QStringList{u"/quillora-listed.txt"_s});
    services.answerFiles(chosen);

    w->fileList().CmdAddNewFiles_Click();

    QVERIFY(services.msgCalls.isEmpty());
    QCOMPARE(listedPaths(*w), QStringList{u"/quillora-listed.txt"_s} + appended);
    QCOMPARE(fileRowCount(*w), 1 + int(appended.size()));
    // A row added from the root shows the root as its folder, as a read of the root does.
    for (int row = 2; row <= fileRowCount(*w); ++row)
        QCOMPARE(w->MSFlexGrid1->textMatrix(row, ColPath), u"/"_s);
    QCOMPARE(w->FileCount, 1 + int(appended.size()));
    QCOMPARE(snapshot(m_sandbox.path()), disk);
}

void TestAddFiles::addRefusesSystemFolders_data() {
    // One list per showing of the dialog, so the number of lists is also the number of requests
    // expected. "@" stands for the sandbox path, which is known only at run time.
    QTest::addColumn<QList<QStringList>>("answers"); // the dialog's answers, in turn
    QTest::addColumn<QList<int>>("buttons");         // the message boxes' answers
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<int>("appended");

    QTest::newRow("one file, Cancel")
        << QList<QStringList>{{u"/etc/hosts"_s}} << QList<int>{vb::Cancel} << QStringList{SystemRetry} << 0;
    // The first answer is refused, Retry brings the dialog up again, and the second answer is
    // taken: two requests, one message, one new row.
    QTest::newRow("one file, Retry then a good one")
        << QList<QStringList>{{u"/usr/share/x.jpg"_s}, {u"@/其他 目录/a1.jpg"_s}} << QList<int>{vb::Retry}
        << QStringList{SystemRetry} << 1;
    // The path begins inside the sandbox and leads to /etc only through the link, so comparing the
    // start of the path as written would not be enough to refuse it.
    QTest::newRow("one file through a link") << QList<QStringList>{{u"@/etclink/hosts"_s}}
                                             << QList<int>{vb::Cancel} << QStringList{SystemRetry} << 0;
    QTest::newRow("several in a system folder")
        << QList<QStringList>{{u"/etc/hosts.a"_s, u"/etc/hosts.b"_s}} << QList<int>{}
        << QStringList{u"您无权操作系统目录中的文件！操作被取消！"_s} << 0;
    // The good file comes first and is still not appended: one file from a system folder cancels
    // the whole choice.
    QTest::newRow("several, one of them in a system folder")
        << QList<QStringList>{{u"@/其他 目录/a1.jpg"_s, u"/etc/hosts.b"_s}} << QList<int>{}
        << QStringList{u"您无权操作系统目录中的文件！操作被取消！"_s} << 0;
    // Several files from /usr/share, a folder below a system folder, bring the box with Retry,
    // unlike several from /etc itself, which end with a plain message.
    QTest::newRow("several below a system folder")
        << QList<QStringList>{{u"/usr/share/a.jpg"_s, u"/usr/share/b.jpg"_s}} << QList<int>{vb::Cancel}
        << QStringList{SystemRetry} << 0;
}

void TestAddFiles::addRefusesSystemFolders() {
    QFETCH(QList<QStringList>, answers);
    QFETCH(QList<int>, buttons);
    QFETCH(QStringList, prompts);
    QFETCH(int, appended);

    FakeServices services;
    auto w = openWindow(services, 0);
    QVERIFY(w);
    fillList(*w, m_list, numberedNames(2));
    // Taken by value because the placeholder is replaced in the copy, while the fetched list stays
    // as it was for the count of requests below.
    for (QStringList answer : answers) {
        for (QString& path : answer)
            path.replace(u"@"_s, m_sandbox.path());
        services.answerFiles(answer);
    }
    for (int b : buttons)
        services.answerMsg(b);

    w->fileList().CmdAddNewFiles_Click();

    QCOMPARE(services.msgPrompts(), prompts);
    // Each data row holds at least one prompt, so index 0 exists here.
    if (prompts[0] == SystemRetry) {
        QCOMPARE(services.msgCalls[0].title, u"提醒"_s);
        QCOMPARE(services.msgCalls[0].style, vb::RetryCancel | vb::Exclamation);
    } else {
        QCOMPARE(services.msgCalls[0].title, u"消息"_s);
    }
    QCOMPARE(services.fileRequests.size(), int(answers.size()));
    // The count also covers the linked file, whose path begins with the sandbox and would pass the
    // prefix check below.
    QCOMPARE(fileRowCount(*w), 2 + appended);
    QCOMPARE(w->LFilesR->caption(), QString::number(2 + appended));
    for (const QString& path : listedPaths(*w))
        QVERIFY2(path.startsWith(m_sandbox.path()), qPrintable(path));
    QVERIFY(!w->IsBusy);
    QVERIFY(!enabledFlag(w->TMod));
}

// A file without a "." cannot be listed by the add: alone it appends nothing; among several the
// files before it stay and the count follows them.
void TestAddFiles::addNameWithoutDot() {
    FakeServices services;
    auto w = openWindow(services, 0);
    QVERIFY(w);
    services.answerFiles({m_list + u"/README"_s});
    w->fileList().CmdAddNewFiles_Click();
    // A single file and a choice of several have differently worded messages, so the two halves of
    // this test compare different texts.
    QCOMPARE(services.msgPrompts(),
             QStringList{u"获取文件类型失败！\r\n异常的文件名已引起系统错误，请重试。"_s});
    QCOMPARE(services.msgCalls[0].title, u"出错了"_s);
    QCOMPARE(services.msgCalls[0].style, int(vb::Critical));
    QCOMPARE(fileRowCount(*w), 0);
    QVERIFY(!w->IsBusy);

    // Drops the messages of the first half, so that the next comparison sees just those of the
    // second.
    services.clearRecords();
    // README stands in the middle to show where the add stops: f01.txt before it is kept, f02.txt
    // after it is not reached although its name is fine.
    services.answerFiles({m_list + u"/f01.txt"_s, m_list + u"/README"_s, m_list + u"/f02.txt"_s});
    w->fileList().CmdAddNewFiles_Click();
    QCOMPARE(services.msgPrompts(),
             QStringList{u"获取文件类型失败！\r\n文件名异常已引起系统错误，请重试。"_s});
    QCOMPARE(listedPaths(*w), QStringList{m_list + u"/f01.txt"_s});
    QCOMPARE(w->LFilesR->caption(), u"1"_s);
    QCOMPARE(w->MSFlexGrid1->rows(), 16);
    QVERIFY(!w->IsBusy);
}

void TestAddFiles::addRefusedWhileBusy() {
    FakeServices services;
    auto w = openWindow(services, 5);
    QVERIFY(w);
    // Two separate reasons for a refusal are tried in turn on tab 5: first the busy flag, then,
    // with the flag cleared, the ticked ChTxt. Each gives one beep.
    w->IsBusy = true;
    w->fileList().CmdAddNewFiles_Click();
    QCOMPARE(services.beeps, 1);
    w->IsBusy = false;
    setTicked(w->ChTxt, true);
    // An answer is ready, so a dialog opened by mistake would add a row; the empty request list
    // and the row count both rule that out.
    services.answerFiles({m_other + u"/a1.jpg"_s});
    w->fileList().CmdAddNewFiles_Click();
    QCOMPARE(services.beeps, 2);
    QVERIFY(services.fileRequests.isEmpty());
    QCOMPARE(fileRowCount(*w), 0);
}

// The limits come from the longest path this add took in; an add that takes nothing in leaves the
// limits of the list as they were.
void TestAddFiles::addSetsLengthLimits() {
    FakeServices services;
    auto w = openWindow(services, 0);
    QVERIFY(w);
    const QString path = m_other + u"/a1.jpg"_s;
    // L is the length of the whole path, F that of the filter text and D that of the working
    // folder. F and D are read before the add, so the expected values rest on the state it starts
    // from.
    const int L = int(path.size());
    const int F = int(w->CmbFileFilter->currentText().size());
    const int D = int(w->LDir->caption().size());
    services.answerFiles({path});
    w->fileList().CmdAddNewFiles_Click();
    // With L = 60 and F = 5, TAdd takes 198 characters, and the maxima are 55 for UpDownLExSN, 58
    // for UpDownTAdd, 57 for UpDownTDelete, 56 for UpDownBeginEx and 59 for UpDownExEnd. TNewFile
    // alone depends on the working folder and not on the added path.
    QCOMPARE(w->TAdd->maxChars(), 258 - L);
    QCOMPARE(w->TNewFile->maxChars(), 258 - D - F);
    QCOMPARE(w->UpDownLExSN->max(), L - F);
    QCOMPARE(w->UpDownTAdd->max(), L - 2);
    QCOMPARE(w->UpDownTDelete->max(), L - 3);
    QCOMPARE(w->UpDownBeginEx->max(), L - 4);
    QCOMPARE(w->UpDownExEnd->max(), L - 1);

    // Cancelled, then a file listed already: nothing taken in.
    w->fileList().CmdAddNewFiles_Click();
    // Both entries are the path listed above, so a choice of several takes nothing in. Limits
    // worked out from a longest path of 0 would put TAdd at 258 instead of 258 - L.
    services.answerFiles({path, path});
    w->fileList().CmdAddNewFiles_Click();
    QCOMPARE(w->TAdd->maxChars(), 258 - L);
    QCOMPARE(w->UpDownTAdd->max(), L - 2);
    QCOMPARE(w->UpDownExEnd->max(), L - 1);
    QCOMPARE(fileRowCount(*w), 1);
}

// Blank rows above the first file go, a ".htaccess" row is a file row, and a list whose count
// names files that no row holds is left alone rather than emptied row by row for ever.
void TestAddFiles::addRepairsLeadingBlankRows() {
    FakeServices services;
    auto w = openWindow(services, 0);
    QVERIFY(w);
    FileGrid* g = w->MSFlexGrid1;

    std::vector<FileEntry> rows(15);
    // Index 2 of the vector is grid row 3, so grid rows 1 and 2 are blank above the files.
    rows[2] = FolderListing::listedEntry(m_list, u"f01.txt"_s);
    rows[3] = FolderListing::listedEntry(m_list, u"f02.txt"_s);
    g->list().resetRows(std::move(rows));
    w->FileCount = 2;
    w->LFilesR->setCaption(u"2"_s);
    // No answer is queued, which counts as a cancelled dialog. The repair is expected all the
    // same, so it must not depend on a file being chosen.
    w->fileList().CmdAddNewFiles_Click(); // cancelled
    // Reads from row 1 and stops at a blank row, so it would return an empty list if one were left
    // on top.
    QCOMPARE(listedPaths(*w), (QStringList{m_list + u"/f01.txt"_s, m_list + u"/f02.txt"_s}));
    // Two blank rows left the top, yet the grid must not shrink to 14 rows.
    QCOMPARE(g->rows(), 16);

    // The name cell of .htaccess is empty and just its extension cell is filled, so a row may not
    // be taken for blank by its name alone.
    fillList(*w, m_list, {u".htaccess"_s, u"f01.txt"_s});
    w->fileList().CmdAddNewFiles_Click();
    QCOMPARE(listedNames(*w), (QStringList{u".htaccess"_s, u"f01.txt"_s}));

    // The count says three files while all 15 rows are blank. Removing blank rows until a file
    // comes up would never end here; the call has to return with the 16 rows in place.
    g->list().resetRows(std::vector<FileEntry>(15));
    w->FileCount = 3;
    w->fileList().CmdAddNewFiles_Click();
    QCOMPARE(g->rows(), 16);
    QCOMPARE(fileRowCount(*w), 0);
    QVERIFY(!w->IsBusy);
}

void TestAddFiles::addOnTabs_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("filter"); // the dialog's filter
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("dropMode");
    QTest::addColumn<bool>("filterBoxEnabled");
    QTest::addColumn<bool>("assign");
    QTest::addColumn<bool>("rename");

    // Tab 3 is the one case here where drops are off and the filter box ends up disabled.
    QTest::newRow("tab 3") << 3 << AudioFilter << u"tune.mp3"_s << 0 << false << false << true;
    QTest::newRow("tab 8") << 8 << CurrentTypeFilter << u"a1.jpg"_s << 1 << true << false << false;
    // CmdAssign is expected enabled on tab 9 alone; tabs 8 and 9 both leave CmdReName disabled.
    QTest::newRow("tab 9") << 9 << CurrentTypeFilter << u"a1.jpg"_s << 1 << true << true << false;
    QTest::newRow("tab 10") << 10 << u"文本文件(*.txt)|*.txt"_s << u"f01.txt"_s << 1 << true << false << true;
}

void TestAddFiles::addOnTabs() {
    QFETCH(int, tab);
    QFETCH(QString, filter);
    QFETCH(QString, file);
    QFETCH(int, dropMode);
    QFETCH(bool, filterBoxEnabled);
    QFETCH(bool, assign);
    QFETCH(bool, rename);

    FakeServices services;
    auto w = openWindow(services, tab);
    QVERIFY(w);
    // Enabled beforehand, so that a disabled box afterwards is the work of the add.
    w->CmbFileFilter->setEnabled(true);
    // On tab 10 the two buttons start the opposite way round from what is checked at the end, so
    // the add itself has to swap them.
    w->CmdReName->setVisible(tab != 10);
    w->CmdRename2->setVisible(tab == 10);
    services.answerFiles({m_other + u'/' + file});
    w->fileList().CmdAddNewFiles_Click();

    QCOMPARE(services.fileRequests.size(), 1);
    QCOMPARE(services.fileRequests[0].filter, filter);
    QCOMPARE(fileRowCount(*w), 1);
    QCOMPARE(w->MSFlexGrid1->oleDropMode(), dropMode);
    QCOMPARE(enabledFlag(w->CmbFileFilter), filterBoxEnabled);
    QCOMPARE(enabledFlag(w->CmdAssign), assign);
    QCOMPARE(enabledFlag(w->CmdReName), rename);
    if (tab == 10) {
        // isHidden looks at the button's own hidden flag, so the result does not depend on whether
        // its parents are on screen, as isVisible would.
        QVERIFY(!w->CmdReName->isHidden());
        QVERIFY(w->CmdRename2->isHidden());
    }
}

namespace {
// Drops the paths on the grid as the shell does: a drop of file URLs on its cells.
void dropOnGrid(FileGrid* grid, const QStringList& paths) {
    // The events keep just a pointer to this object. That works because sendEvent returns after
    // the event has been handled, while the object still exists.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    const QPoint pos = grid->viewport()->rect().center();
    // A drop is preceded by a drag entering the widget, so both events are sent in that order and
    // to the viewport, where an item view receives its drag and drop events.
    QDragEnterEvent enter(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &enter);
    QDropEvent drop(QPointF(pos), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &drop);
}
} // namespace

// Each dropped file in its own folder; folders (also one whose name looks like a file's),
// extensions longer than six characters, names without a "." and listed files are skipped; the
// filler rows stay. With drops switched off nothing is taken.
void TestAddFiles::dropFiles() {
    const auto disk = snapshot(m_sandbox.path());
    FakeServices services;
    auto w = openWindow(services, 0);
    QVERIFY(w);
    fillList(*w, m_list, numberedNames(2));
    FileGrid* grid = w->MSFlexGrid1;
    grid->setOleDropMode(1);

    // The accepted paths in the order of the drop, which is also the order of the new rows.
    const QStringList taken{m_other + u"/a1.jpg"_s, m_list + u"/f05.txt"_s, m_other + u"/x.abcdef"_s,
                            m_list + u"/F01.txt"_s};
    // Six of the ten are skipped: the two folders, the extension of seven characters, the name
    // without a dot, f01.txt, which is listed, and the second a1.jpg, which this same drop has
    // already added.
    dropOnGrid(grid,
               {m_other + u"/a1.jpg"_s, m_list + u"/f05.txt"_s, m_other + u"/pics.d"_s, m_other + u"/plain"_s,
                m_other + u"/x.abcdef"_s, m_other + u"/x.abcdefg"_s, m_other + u"/noext"_s,
                m_list + u"/f01.txt"_s, m_list + u"/F01.txt"_s, m_other + u"/a1.jpg"_s});

    QCOMPARE(listedPaths(*w), (QStringList{m_list + u"/f01.txt"_s, m_list + u"/f02.txt"_s} + taken));
    QCOMPARE(w->FileCount, 6);
    QCOMPARE(w->LFilesR->caption(), u"6"_s);
    // Unlike the add, a drop puts in new rows and leaves the blank ones: the header, 6 files and
    // 13 blank rows make 20.
    QCOMPARE(grid->rows(), 16 + 4);
    // The last dropped file becomes the current row, where the add goes back to row 1.
    QCOMPARE(grid->row(), 6);
    QVERIFY(enabledFlag(w->CmdRomoveSelectedFiles));
    QVERIFY(services.msgCalls.isEmpty());
    // x.abcdef has the longest path among the files taken. x.abcdefg is one character longer but
    // was skipped, so it must not count.
    const int L = int((m_other + u"/x.abcdef"_s).size());
    QCOMPARE(w->TAdd->maxChars(), 258 - L);
    QCOMPARE(w->UpDownTAdd->max(), L - 2);

    grid->setOleDropMode(0);
    dropOnGrid(grid, {m_other + u"/a2.jpg"_s});
    QCOMPARE(w->FileCount, 6);
    QCOMPARE(snapshot(m_sandbox.path()), disk);
}

// Files dropped after a run lie below the run's rows: undo no longer covers the current row.
void TestAddFiles::dropInRenamedState() {
    FakeServices services;
    auto w = openWindow(services, 0);
    QVERIFY(w);
    fillList(*w, m_list, numberedNames(3));
    // Rows 1 to 3 belong to the run and the enabled CmdRefresh marks the renamed state. The
    // dropped file lands in row 4, past this bound, which is why CmdUndo must end up disabled.
    w->RunBound = 3;
    w->CmdRefresh->setEnabled(true);
    w->CmdUndo->setEnabled(true);
    w->MSFlexGrid1->setOleDropMode(1);
    dropOnGrid(w->MSFlexGrid1, {m_other + u"/a2.jpg"_s});
    QCOMPARE(w->FileCount, 4);
    QCOMPARE(w->MSFlexGrid1->row(), 4);
    QVERIFY(!enabledFlag(w->CmdUndo));
}

// The sample's folder becomes the working folder and its extension, letter case kept, the
// filter; the list is emptied and the read button is next.
void TestAddFiles::samplePick() {
    const auto disk = snapshot(m_sandbox.path());
    FakeServices services;
    auto w = openWindow(services, 0);
    QVERIFY(w);
    fillList(*w, m_list, numberedNames(5));
    // The tick and the tag "3" are leftovers put there on purpose, so that the resets checked at
    // the end can be told from a fresh window.
    w->UndoAll->setEnabled(true);
    setTicked(w->UndoAll, true);
    setControlTag(w->CmdUndo, u"3"_s);
    services.answerFiles({m_other + u"/相册/IMG_0001.JPG"_s});

    // click() does nothing on a disabled button, so it is enabled first.
    w->CmdFileExt->setEnabled(true);
    w->CmdFileExt->click();

    QCOMPARE(services.fileRequests.size(), 1);
    QCOMPARE(services.fileRequests[0].title, u"选择文件类型"_s);
    QCOMPARE(services.fileRequests[0].filter, u"所有文件(*.*)|*.*"_s);
    QVERIFY(!services.fileRequests[0].multiSelect);
    QCOMPARE(w->LDir->caption(), m_other + u"/相册"_s);
    QCOMPARE(w->CmbFileFilter->currentText(), u"*.JPG"_s);
    QCOMPARE(fileRowCount(*w), 0);
    QCOMPARE(w->MSFlexGrid1->rows(), 16);
    QCOMPARE(w->MSFlexGrid1->textMatrix(0, ColOrgName), u"原文件名"_s);
    QCOMPARE(w->FileCount, 0);
    QCOMPARE(w->LFiles->caption(), QString());
    QCOMPARE(w->LFilesR->caption(), QString());
    // focusWidget gives the child that last got the focus within this window, so the check does
    // not need the window to be the active one.
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->CmdReadFiles));
    QVERIFY(!enabledFlag(w->CmdRomoveSelectedFiles));
    QCOMPARE(w->PreviewText(), PreviewPlaceholder);
    QCOMPARE(controlTag(w->CmdUndo), u"0"_s);
    QVERIFY(!ticked(w->UndoAll));
    QVERIFY(!enabledFlag(w->TMod));
    QVERIFY(!w->IsBusy);
    QVERIFY(services.msgCalls.isEmpty());
    QCOMPARE(snapshot(m_sandbox.path()), disk);
}

void TestAddFiles::sampleRefusals_data() {
    QTest::addColumn<QString>("state");  // "", "renamed", "text files"
    QTest::addColumn<QString>("sample"); // "@" stands for the sandbox; "" cancels
    QTest::addColumn<int>("button");     // the answer to a message
    QTest::addColumn<QString>("prompt"); // the message shown, if any
    QTest::addColumn<bool>("asked");     // the dialog was shown
    QTest::addColumn<bool>("folderChanged");
    QTest::addColumn<bool>("placeholder"); // the end steps ran

    QTest::newRow("cancel") << u""_s << u""_s << 0 << QString() << true << false << true;
    // After Cancel the preview text is not checked, since the placeholder is expected just for a
    // dialog cancelled without a choice.
    QTest::newRow("system folder, Cancel")
        << u""_s << u"/etc/hosts"_s << int(vb::Cancel) << SystemRetry << true << false << false;
    // The folder is taken over before the extension is examined, so it has changed although the
    // sample is refused; the filter keeps its old text.
    QTest::newRow("extension of 12") << u""_s << u"@/其他 目录/相册/long.abcdefghijkl"_s << 0
                                     << u"文件名异常导致获取文件类型失败！\r\n请换名重新指定。"_s << true
                                     << true << false;
    QTest::newRow("renamed state") << u"renamed"_s << u"@/其他 目录/a1.jpg"_s << 0 << QString() << false
                                   << false << false;
    QTest::newRow("text files of tab 5")
        << u"text files"_s << u"@/其他 目录/a1.jpg"_s << 0 << QString() << false << false << false;
}

void TestAddFiles::sampleRefusals() {
    QFETCH(QString, state);
    QFETCH(QString, sample);
    QFETCH(int, button);
    QFETCH(QString, prompt);
    QFETCH(bool, asked);
    QFETCH(bool, folderChanged);
    QFETCH(bool, placeholder);

    FakeServices services;
    auto w = openWindow(services, state == u"text files"_s ? 5 : 0);
    QVERIFY(w);
    fillList(*w, m_list, numberedNames(3));
    if (state == u"renamed"_s) w->CmdRefresh->setEnabled(true);
    if (state == u"text files"_s) {
        // The list is filled again after the tick, so that the three rows counted at the end are
        // there whatever the tick does to the grid.
        setTicked(w->ChTxt, true);
        fillList(*w, m_list, numberedNames(3));
    }
    const QString folder = w->LDir->caption();
    const QString filter = w->CmbFileFilter->currentText();
    if (!sample.isEmpty()) services.answerFiles({QString(sample).replace(u"@"_s, m_sandbox.path())});
    // 0 in the data means that no button answer is queued.
    if (button) services.answerMsg(button);
    // Wipes what the set-up recorded, so that the beeps and requests below come from the call
    // under test. The answers queued above have to survive this, as the dialog still needs them.
    services.clearRecords();
    // A text other than the placeholder, so that both a reset and an untouched preview can be
    // recognised.
    w->setPreviewText(u"样例"_s);

    w->fileList().CmdFileExt_Click();

    QCOMPARE(services.fileRequests.size(), asked ? 1 : 0);
    // A refusal before the dialog beeps once; after the dialog has been shown there is no beep,
    // whatever the outcome.
    QCOMPARE(services.beeps, asked ? 0 : 1);
    const QStringList prompts = prompt.isEmpty() ? QStringList() : QStringList(prompt);
    QCOMPARE(services.msgPrompts(), prompts);
    if (folderChanged)
        QCOMPARE(w->LDir->caption(), m_other + u"/相册"_s);
    else
        QCOMPARE(w->LDir->caption(), folder);
    QCOMPARE(w->CmbFileFilter->currentText(), filter);
    if (placeholder) QCOMPARE(w->PreviewText(), PreviewPlaceholder);
    if (!asked) {
        QCOMPARE(w->PreviewText(), u"样例"_s);
        QCOMPARE(fileRowCount(*w), 3);
    }
}

// Supplies main with the application object that widgets need. The include below it is required
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestAddFiles)
#include "tst_addfiles.moc"
