// The three tool runs of the rename command, started by the command: gathering copies into an output folder
// (exclusive copies, numbered names that never overwrite, no partial file after a failure, the disk-full
// question), giving files without an extension an extension (never onto an existing file), and
// deleting the listed files of the filter's type (one literal path each, rows removed in one
// block). Each test compares the whole folder trees with what they must be.
#include "../engine/undofixture.h"
#include "engine/enginepart.h"

#include "fakeservices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTest>
#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

using namespace Qt::StringLiterals;
using namespace undofixture;

namespace {

// Output files a copy test expects: name → the source path (relative to the working folder) whose
// contents it must hold, or "=" + contents for a file that was there before.
using Expected = QMap<QString, QString>;

Snapshot expectedOutput(const Expected& expected) {
    Snapshot out;
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (it.key().endsWith(u'/'))
            out.insert(it.key(), QByteArray());
        else if (it.value().startsWith(u'='))
            out.insert(it.key(), it.value().mid(1).toUtf8());
        else
            out.insert(it.key(), contentsOf(it.value()));
    }
    return out;
}

bool writeFile(const QString& path, const QByteArray& contents) {
    QFile f(path);
    return f.open(QIODevice::NewOnly) && f.write(contents) == contents.size() && f.flush();
}

// The files of a working folder as rows: each relative path split into its folder and name.
QList<std::pair<QString, QString>> rowsOf(const QString& folder, const QStringList& relPaths) {
    QList<std::pair<QString, QString>> rows;
    for (const QString& rel : relPaths) {
        const QFileInfo info(folder + u'/' + rel);
        rows.append({info.path(), info.fileName()});
    }
    return rows;
}

} // namespace

class TestToolRuns : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(sandboxHome(m_sandbox)); }

    void searchCopy_data();
    void searchCopy();
    void searchCopyFailure();
    void searchCopyDiskFull_data();
    void searchCopyDiskFull();
    void extensionless();
    void deleteByType_data();
    void deleteByType();
    void deleteByTypeManyRows();

private:
    // The extension tab with the gather tool armed for output (ending with "/").
    void armCopy(FRename& w, const QString& work, const QString& output);

    QTemporaryDir m_sandbox;
};

void TestToolRuns::armCopy(FRename& w, const QString& work, const QString& output) {
    w.show();
    w.LDir->setCaption(work);
    w.CmbFileFilter->setEditText(u"*.jpg"_s);
    w.SSTab1->setCurrentIndex(6);
    const QSignalBlocker quiet(w.ChPlaceTop[4]); // armed without the tool's own questions
    w.ChPlaceTop[4]->setChecked(true);
    w.Label2[2]->setCaption(u"输出文件夹："_s + output + u'/');
}

void TestToolRuns::searchCopy_data() {
    QTest::addColumn<QStringList>("sources");  // listed, relative to the working folder
    QTest::addColumn<QStringList>("existing"); // in the output folder before
    QTest::addColumn<Expected>("output");

    QTest::newRow("one name from three folders")
        << QStringList{u"d1/a.jpg"_s, u"d2/a.jpg"_s, u"d2/sub/a.jpg"_s} << QStringList{}
        << Expected{{u"a.jpg"_s, u"d1/a.jpg"_s},
                    {u"a_副本1.jpg"_s, u"d2/a.jpg"_s},
                    {u"a_副本2.jpg"_s, u"d2/sub/a.jpg"_s}};
    QTest::newRow("one counter for the run")
        << QStringList{u"a.jpg"_s, u"b.jpg"_s} << QStringList{u"a.jpg"_s, u"b.jpg"_s}
        << Expected{{u"a.jpg"_s, u"=old a.jpg"_s},
                    {u"b.jpg"_s, u"=old b.jpg"_s},
                    {u"a_副本1.jpg"_s, u"a.jpg"_s},
                    {u"b_副本2.jpg"_s, u"b.jpg"_s}};
    // An earlier run's numbered copies are never overwritten: the next free number is taken.
    QTest::newRow("numbered names taken") << QStringList{u"d1/a.jpg"_s, u"d2/a.jpg"_s}
                                          << QStringList{u"a.jpg"_s, u"a_副本1.jpg"_s, u"a_副本3.jpg"_s}
                                          << Expected{{u"a.jpg"_s, u"=old a.jpg"_s},
                                                      {u"a_副本1.jpg"_s, u"=old a_副本1.jpg"_s},
                                                      {u"a_副本3.jpg"_s, u"=old a_副本3.jpg"_s},
                                                      {u"a_副本2.jpg"_s, u"d1/a.jpg"_s},
                                                      {u"a_副本4.jpg"_s, u"d2/a.jpg"_s}};
    QTest::newRow("a folder of the same name")
        << QStringList{u"a.jpg"_s} << QStringList{u"a.jpg/"_s}
        << Expected{{u"a.jpg/"_s, QString()}, {u"a_副本1.jpg"_s, u"a.jpg"_s}};
}

void TestToolRuns::searchCopy() {
    QFETCH(QStringList, sources);
    QFETCH(QStringList, existing);
    QFETCH(Expected, output);

    QTemporaryDir work;
    QTemporaryDir out;
    QVERIFY(makeFiles(work.path(), sources + QStringList{u"notes.txt"_s}));
    for (const QString& name : existing)
        QVERIFY(name.endsWith(u'/') ? QDir().mkpath(out.filePath(name))
                                    : writeFile(out.filePath(name), "old " + name.toUtf8()));
    const Snapshot workBefore = snapshot(work.path());

    FakeServices services;
    FRename w(services);
    armCopy(w, work.path(), out.path());
    fillGrid(w, rowsOf(work.path(), sources));
    const auto rowsBefore = w.MSFlexGrid1->list().entry(1).cells;
    services.clearRecords();
    services.answerMsg(vb::Yes);

    w.engine().CmdReName_Click();

    QCOMPARE(snapshot(out.path()), expectedOutput(output));
    QCOMPARE(snapshot(work.path()), workBefore);
    QCOMPARE(services.msgPrompts(), QStringList{u"处理结束!要打开输出文件件吗？"_s});
    QCOMPARE(services.msgCalls[0].style, vb::YesNo | vb::Information | vb::DefaultButton2);
    QCOMPARE(services.openedUrls, QList<QUrl>{QUrl::fromLocalFile(out.path() + u'/')});
    QVERIFY(!w.ChPlaceTop[4]->isChecked());
    QVERIFY(w.isEnabled() && w.CmdAddNewFiles->isEnabled());
    QCOMPARE(w.ProgressBar1->value(), 0);
    QCOMPARE(w.MSFlexGrid1->list().entry(1).cells, rowsBefore); // the list is not changed
    QVERIFY(!w.inRenamedState());
}

// A copy that fails part-way (here the file-size limit stops the writes) leaves no partial file and
// still moves the counter on; a listed file gone meanwhile is skipped too; the other files are
// copied, and the closing question comes after a message counting the files not copied.
void TestToolRuns::searchCopyFailure() {
    QTemporaryDir work;
    QTemporaryDir out;
    QVERIFY(writeFile(work.filePath(u"big.jpg"_s), QByteArray(256 * 1024, 'b')));
    QVERIFY(makeFiles(work.path(), {u"small.jpg"_s, u"gone.jpg"_s}));
    QVERIFY(writeFile(out.filePath(u"big.jpg"_s), "old big"));
    QVERIFY(writeFile(out.filePath(u"small.jpg"_s), "old small"));

    FakeServices services;
    FRename w(services);
    armCopy(w, work.path(), out.path());
    fillGrid(w, rowsOf(work.path(), {u"big.jpg"_s, u"gone.jpg"_s, u"small.jpg"_s}));
    QVERIFY(QFile::remove(work.filePath(u"gone.jpg"_s)));
    const Snapshot workBefore = snapshot(work.path());
    services.clearRecords();

    struct rlimit old {};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &old) == 0);
    struct rlimit small = old;
    small.rlim_cur = 64 * 1024;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    w.engine().CmdReName_Click();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(snapshot(out.path()), (Snapshot{{u"big.jpg"_s, "old big"},
                                             {u"small.jpg"_s, "old small"},
                                             {u"small_副本2.jpg"_s, contentsOf(u"small.jpg"_s)}}));
    QCOMPARE(snapshot(work.path()), workBefore);
    const QString notCopied =
        u"有2个文件无法复制（源文件已不存在、文件过大或输出文件夹无法写入），已跳过！"_s;
    QCOMPARE(services.msgPrompts(), (QStringList{notCopied, u"处理结束!要打开输出文件件吗？"_s}));
    QCOMPARE(services.msgCalls[0].style, vb::OKOnly | vb::Exclamation);
    QVERIFY(services.openedUrls.isEmpty()); // No, the default
}

void TestToolRuns::searchCopyDiskFull_data() {
    QTest::addColumn<bool>("freeSpace"); // the first Retry comes after space was freed
    QTest::newRow("Retry after freeing space") << true;
    QTest::newRow("Retry, then Cancel") << false;
}

// A full disk asks Retry or Cancel. Retry copies the same file under the same name again; Cancel
// ends the run at once without the closing question. No partial file is left either way.
void TestToolRuns::searchCopyDiskFull() {
    QFETCH(bool, freeSpace);
    QTemporaryDir work;
    QTemporaryDir out;
    // A small file system of its own for the output folder, in a mount namespace of this process.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", QFile::encodeName(out.path()).constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP("no small file system can be mounted here");
    const QByteArray big(40 * 1024, 'x');
    QVERIFY(writeFile(work.filePath(u"a.jpg"_s), big));
    QVERIFY(makeFiles(work.path(), {u"b.jpg"_s}));
    QVERIFY(writeFile(out.filePath(u"filler"_s), QByteArray(40 * 1024, 'f')));
    const Snapshot workBefore = snapshot(work.path());

    FakeServices services;
    FRename w(services);
    armCopy(w, work.path(), out.path());
    fillGrid(w, rowsOf(work.path(), {u"a.jpg"_s, u"b.jpg"_s}));
    services.clearRecords();
    const QString full = u"磁盘空间已满，请释放或清理空间后重试！"_s;
    services.onMsgBox = [&](const FakeServices::MsgCall& call) {
        if (call.prompt != full) return 0;
        // While the question is asked, no partial copy lies in the output folder.
        if (QFileInfo::exists(out.filePath(u"a.jpg"_s))) return int(vb::Abort);
        if (freeSpace) {
            QFile::remove(out.filePath(u"filler"_s));
            return int(vb::Retry);
        }
        return services.msgPrompts().count(full) == 0 ? int(vb::Retry) : int(vb::Cancel);
    };

    w.engine().CmdReName_Click();

    Snapshot expected;
    if (freeSpace) {
        expected = {{u"a.jpg"_s, big}, {u"b.jpg"_s, contentsOf(u"b.jpg"_s)}};
        QCOMPARE(services.msgPrompts(), (QStringList{full, u"处理结束!要打开输出文件件吗？"_s}));
    } else {
        expected = {{u"filler"_s, QByteArray(40 * 1024, 'f')}};
        QCOMPARE(services.msgPrompts(), (QStringList{full, full}));
    }
    QCOMPARE(services.msgCalls[0].style, vb::RetryCancel | vb::Information | vb::DefaultButton1);
    QCOMPARE(services.msgCalls[0].title, u"消息"_s);
    QCOMPARE(snapshot(out.path()), expected);
    QCOMPARE(snapshot(work.path()), workBefore);
    QVERIFY(!w.ChPlaceTop[4]->isChecked());
    QCOMPARE(w.ProgressBar1->value(), 0);
    QVERIFY(w.isEnabled());
    ::umount2(QFile::encodeName(out.path()).constData(), MNT_DETACH);
}

// Files without an extension get the new one; a file of the new name beside one is never replaced,
// that row says "更名失败" (without the red mark) and the run goes on.
void TestToolRuns::extensionless() {
    QTemporaryDir work;
    QVERIFY(makeFiles(work.path(), {u"README"_s, u"LICENSE"_s, u"README.txt"_s, u"sub/NOTES"_s}));
    const Snapshot before = snapshot(work.path());

    FakeServices services;
    FRename w(services);
    w.show();
    w.LDir->setCaption(work.path());
    w.SSTab1->setCurrentIndex(6);
    {
        const QSignalBlocker quiet(w.ChPlaceTop[2]);
        w.ChPlaceTop[2]->setChecked(true);
    }
    w.TNewExt->setText(u"*.txt"_s);
    fillGrid(w, rowsOf(work.path(), {u"README"_s, u"LICENSE"_s, u"gone"_s, u"sub/NOTES"_s}));
    services.clearRecords();

    w.engine().CmdReName_Click();

    Snapshot expected = before;
    expected.insert(u"LICENSE.txt"_s, expected.take(u"LICENSE"_s));
    expected.insert(u"sub/NOTES.txt"_s, expected.take(u"sub/NOTES"_s));
    QCOMPARE(snapshot(work.path()), expected);
    FileGrid* g = w.MSFlexGrid1;
    for (int row : {1, 3}) {
        QCOMPARE(g->textMatrix(row, ColInfo), u"更名失败"_s);
        QCOMPARE(g->textMatrix(row, ColOrgExt), QString());
        QCOMPARE(g->list().backColor(row, ColOrgName), ColorWhite);
    }
    for (int row : {2, 4}) {
        QCOMPARE(g->textMatrix(row, ColOrgExt), u"*.txt"_s);
        QCOMPARE(g->textMatrix(row, ColCurExt), u"*.txt"_s);
        QCOMPARE(g->textMatrix(row, ColInfo), QString());
    }
    QCOMPARE(services.msgPrompts(), QStringList{u"处理结束"_s});
    QVERIFY(!w.ChPlaceTop[2]->isChecked());
    QCOMPARE(w.ProgressBar1->value(), 100);
    QVERIFY(w.isEnabled() && !w.inRenamedState());
}

void TestToolRuns::deleteByType_data() {
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("caption"); // of the rename button: the switch's confirmation
    QTest::addColumn<QStringList>("deleted");
    QTest::addColumn<QStringList>("rowsAfter");
    QTest::addColumn<QString>("report");

    const QString armed = u"删除(&R)"_s;
    // "*.jpg" is a file's literal name here: it is deleted, not expanded. A folder named like a
    // file of the type is never deleted and counts as failed.
    QTest::newRow("types, a literal star, a folder")
        << QStringList{u"a.jpg"_s, u"b.JPG"_s, u"c.png"_s, u"e.jpg"_s, u"*.jpg"_s, u"sub/f.jpg"_s} << armed
        << QStringList{u"a.jpg"_s, u"b.JPG"_s, u"*.jpg"_s, u"sub/f.jpg"_s}
        << QStringList{u"c.png"_s, u"e.jpg"_s} << u"处理完毕，已成功删除4个，失败1个，因文件正在使用中。"_s;
    QTest::newRow("all deleted") << QStringList{u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s} << armed
                                 << QStringList{u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s} << QStringList{}
                                 << u"删除完毕。"_s;
    QTest::newRow("not confirmed") << QStringList{u"a.jpg"_s, u"b.jpg"_s} << u"更名(&R)"_s << QStringList{}
                                   << QStringList{u"a.jpg"_s, u"b.jpg"_s} << QString();
}

// Exactly the listed files of the type are deleted, each by its own path; their rows go, the
// others stay in order, the count follows and the grid keeps 16 rows.
void TestToolRuns::deleteByType() {
    QFETCH(QStringList, listed);
    QFETCH(QString, caption);
    QFETCH(QStringList, deleted);
    QFETCH(QStringList, rowsAfter);
    QFETCH(QString, report);

    QTemporaryDir work;
    QStringList files{u"z.jpg"_s, u"sub/g.jpg"_s}; // of the type, not listed
    for (const QString& rel : listed)
        files << (rel == u"e.jpg"_s ? u"e.jpg/"_s : rel);
    QVERIFY(makeFiles(work.path(), files));
    Snapshot expected = snapshot(work.path());
    for (const QString& rel : deleted)
        QVERIFY(expected.remove(rel) == 1);

    FakeServices services;
    FRename w(services);
    w.show();
    w.LDir->setCaption(work.path());
    w.SSTab1->setCurrentIndex(1);
    w.CmbFileFilter->setEditText(u"*.jpg"_s);
    fillGrid(w, rowsOf(work.path(), listed));
    {
        const QSignalBlocker quiet(w.ChDelAllFiles);
        w.ChDelAllFiles->setChecked(true);
    }
    w.CmdReName->setText(caption);
    services.clearRecords();

    w.engine().CmdReName_Click();

    QCOMPARE(snapshot(work.path()), expected);
    FileGrid* g = w.MSFlexGrid1;
    QCOMPARE(g->rows(), 16);
    for (int i = 0; i < int(rowsAfter.size()); ++i)
        QCOMPARE(g->textMatrix(i + 1, ColOrgName) + g->textMatrix(i + 1, ColOrgExt).mid(1), rowsAfter[i]);
    QVERIFY(!g->holdsFile(int(rowsAfter.size()) + 1));
    QCOMPARE(w.LFilesR->caption(), QString::number(rowsAfter.size()));
    QCOMPARE(w.FileCount, int(rowsAfter.size()));
    if (report.isEmpty()) {
        QVERIFY(services.msgCalls.isEmpty());
        QCOMPARE(services.beeps, 1);
    } else {
        QCOMPARE(services.msgPrompts(), QStringList{report});
        QCOMPARE(services.msgCalls[0].style, vb::OKOnly | vb::Information);
        QCOMPARE(services.msgCalls[0].title, u"消息"_s);
    }
    QVERIFY(!w.ChDelAllFiles->isChecked());
    QVERIFY(!w.IsBusy);
    QVERIFY(w.isEnabled() && w.SSTab1->isEnabled());
    QVERIFY(w.cursor().shape() != Qt::WaitCursor);
}

// A long list: every other row is deleted and the rest keep their order.
void TestToolRuns::deleteByTypeManyRows() {
    QTemporaryDir work;
    QStringList names;
    for (int i = 0; i < 2000; ++i)
        names << QStringLiteral("%1.%2").arg(i, 4, 10, QLatin1Char('0')).arg(i % 2 ? u"png"_s : u"jpg"_s);
    QVERIFY(makeFiles(work.path(), names));
    Snapshot expected = snapshot(work.path());
    QStringList kept;
    for (const QString& n : names) {
        if (n.endsWith(u".jpg"_s))
            expected.remove(n);
        else
            kept << n;
    }

    FakeServices services;
    FRename w(services);
    w.LDir->setCaption(work.path());
    w.SSTab1->setCurrentIndex(1);
    w.CmbFileFilter->setEditText(u"*.jpg"_s);
    fillGrid(w, rowsOf(work.path(), names));
    {
        const QSignalBlocker quiet(w.ChDelAllFiles);
        w.ChDelAllFiles->setChecked(true);
    }
    w.CmdReName->setText(u"删除(&R)"_s);
    services.clearRecords();

    w.engine().CmdReName_Click();

    QCOMPARE(snapshot(work.path()), expected);
    FileGrid* g = w.MSFlexGrid1;
    QCOMPARE(g->rows(), int(kept.size()) + 1);
    for (int i = 0; i < int(kept.size()); ++i)
        QCOMPARE(g->textMatrix(i + 1, ColOrgName) + g->textMatrix(i + 1, ColOrgExt).mid(1), kept[i]);
    QCOMPARE(w.LFilesR->caption(), u"1000"_s);
    QCOMPARE(services.msgPrompts(), QStringList{u"删除完毕。"_s});
}

QTEST_MAIN(TestToolRuns)
#include "tst_toolruns.moc"
