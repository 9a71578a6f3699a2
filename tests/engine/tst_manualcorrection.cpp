// The manual correction: Ctrl+Q in TMod renames the selected row's file to the typed name with its
// current extension, never onto an existing file; empty and forbidden names are refused. Each test
// compares the whole folder with what it must be.
#include "undofixture.h"

#include "fakeservices.h"
#include "platform/qtservices.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cerrno>

using namespace Qt::StringLiterals;
using namespace undofixture;

class TestManualCorrection : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(sandboxHome(m_sandbox)); }
    void cleanup() { FileOps::FaultInjection::failNth(0, 0); }

    void correction_data();
    void correction();
    void failureReason_data();
    void failureReason();
    void failureBoxAboveTheWindow();
    void keysThatDoNotCorrect();
    void typingRules();

private:
    // A kept run over a.jpg (renamed to b.jpg) and c.jpg (failed in the run, red); other.jpg and
    // sub/b.jpg are not listed.
    void setUp(FRename& w, const QString& folder);

    QTemporaryDir m_sandbox;
};

void TestManualCorrection::setUp(FRename& w, const QString& folder) {
    QVERIFY(makeFiles(folder, {u"a.jpg"_s, u"c.jpg"_s, u"other.jpg"_s, u"sub/b.jpg"_s}));
    w.show();
    w.LDir->setCaption(folder);
    w.CmbFileFilter->setEditText(u"*.jpg"_s);
    w.SSTab1->setCurrentIndex(2);
    fillGrid(w, {{folder, u"a.jpg"_s}, {folder, u"c.jpg"_s}});
    QVERIFY(applyRun(w, 1, u"b"_s, u"*.jpg"_s));
    QVERIFY(applyRun(w, 2, QString(), QString()));
    enterRenamedState(w, 2, 1);
}

void TestManualCorrection::correction_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("from"); // the file renamed; empty: nothing renamed
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("boxAfter");

    const QString ok = u"异常结果更名纠正成功！"_s;
    const QString failed = u"文件在使用中或同名或文件未找到，更名失败！"_s;
    const int info = vb::OKOnly | vb::Information;
    const int critical = vb::OKOnly | vb::Critical;
    QTest::newRow("renamed row") << 1 << u"新 名 "_s << ok << u"消息"_s << info << u"b.jpg"_s
                                 << u"新 名 .jpg"_s << u"新 名 "_s;
    QTest::newRow("failed row keeps its mark")
        << 2 << u"c2"_s << ok << u"消息"_s << info << u"c.jpg"_s << u"c2.jpg"_s << u"c2"_s;
    QTest::newRow("typed extension stays in the name")
        << 1 << u"a.txt"_s << ok << u"消息"_s << info << u"b.jpg"_s << u"a.txt.jpg"_s << u"a.txt"_s;
    QTest::newRow("name of another file: never overwritten")
        << 1 << u"other"_s << failed << u"消息"_s << critical << QString() << QString() << u"other"_s;
    QTest::newRow("name of the failed row's file")
        << 1 << u"c"_s << failed << u"消息"_s << critical << QString() << QString() << u"c"_s;
    QTest::newRow("empty") << 1 << QString() << u"新文件名不能为空"_s << u"错误"_s << critical << QString()
                           << QString() << u"我的新文件名"_s;
    QTest::newRow("forbidden character") << 1 << u"a?b"_s << u"含有禁用字符如/\\:*?\"<>|等，请检查更正！"_s
                                         << u"错误"_s << critical << QString() << QString() << u"a?b"_s;
}

void TestManualCorrection::correction() {
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    QFETCH(int, style);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, boxAfter);

    QTemporaryDir dir;
    FakeServices services;
    FRename w(services);
    setUp(w, dir.path());
    FileGrid* g = w.MSFlexGrid1;
    g->setRow(row);
    const FileEntry rowBefore = g->list().entry(row);
    Snapshot expected = snapshot(dir.path());
    if (!from.isEmpty()) expected.insert(to, expected.take(from));
    services.clearRecords();

    w.TMod->setText(typed); // as a paste through the context menu could leave it
    QTest::keyClick(w.TMod, Qt::Key_Q, Qt::ControlModifier);

    QCOMPARE(services.msgPrompts(), QStringList{prompt});
    QCOMPARE(services.msgCalls[0].title, title);
    QCOMPARE(services.msgCalls[0].style, style);
    QCOMPARE(snapshot(dir.path()), expected);
    QCOMPARE(w.TMod->text(), boxAfter);
    FileEntry rowAfter = rowBefore;
    if (!from.isEmpty()) rowAfter[ColCurName] = typed;
    QCOMPARE(g->list().entry(row).cells, rowAfter.cells);
    QCOMPARE(g->list().entry(row).back, rowBefore.back);
    if (title == u"错误"_s) QCOMPARE(w.TMod->selectedText(), boxAfter);
}

void TestManualCorrection::failureReason_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("injected");   // the system's answer to the rename (errno); 0: the real one
    QTest::addColumn<QString>("onDisk"); // what became of the row's file b.jpg before Ctrl+Q
    QTest::addColumn<QString>("prompt");

    const QString inUseSameNameNotFound = u"文件在使用中或同名或文件未找到，更名失败！"_s;
    // 100 Chinese characters: 300 bytes, more than a name may hold.
    const QString longName = QString(100, QChar(u'文'));
    QTest::newRow("name too long") << longName << 0 << QString() << u"文件名过长，更名失败！"_s;
    QTest::newRow("255 bytes with the extension: renamed")
        << QString(251, u'a') << 0 << QString() << u"异常结果更名纠正成功！"_s;
    QTest::newRow("256 bytes with the extension")
        << QString(252, u'a') << 0 << QString() << u"文件名过长，更名失败！"_s;
    QTest::newRow("name refused by the file system")
        << u"新"_s << EILSEQ << QString() << u"文件名无效，更名失败！"_s;
    QTest::newRow("same name") << u"other"_s << 0 << QString() << inUseSameNameNotFound;
    QTest::newRow("file in use") << u"新"_s << EBUSY << QString() << inUseSameNameNotFound;
    QTest::newRow("file gone") << u"新"_s << 0 << u"gone"_s << inUseSameNameNotFound;
    QTest::newRow("a folder in the file's place") << u"新"_s << 0 << u"folder"_s << inUseSameNameNotFound;
    QTest::newRow("no permission") << u"新"_s << EACCES << QString() << u"没有权限，更名失败！"_s;
    QTest::newRow("operation not permitted") << u"新"_s << EPERM << QString() << u"没有权限，更名失败！"_s;
    QTest::newRow("read-only file system") << u"新"_s << EROFS << QString() << u"没有权限，更名失败！"_s;
    QTest::newRow("disk full") << u"新"_s << ENOSPC << QString() << u"磁盘空间已满，更名失败！"_s;
    QTest::newRow("device error") << u"新"_s << EIO << QString() << u"文件访问出错，更名失败！"_s;
}

// A failed correction names its cause: the one text for a file in use, a name taken and a file
// not found, a text of its own for every other cause. Nothing on disk changes but the success.
void TestManualCorrection::failureReason() {
    QFETCH(QString, typed);
    QFETCH(int, injected);
    QFETCH(QString, onDisk);
    QFETCH(QString, prompt);

    QTemporaryDir dir;
    FakeServices services;
    FRename w(services);
    setUp(w, dir.path());
    const QString file = dir.path() + u"/b.jpg"_s;
    if (onDisk == u"gone") QVERIFY(QFile::remove(file));
    if (onDisk == u"folder") QVERIFY(QFile::remove(file) && QDir(dir.path()).mkdir(u"b.jpg"_s));
    Snapshot expected = snapshot(dir.path());
    const bool renamed = prompt == u"异常结果更名纠正成功！";
    if (renamed) expected.insert(typed + u".jpg"_s, expected.take(u"b.jpg"_s));
    services.clearRecords();

    w.MSFlexGrid1->setRow(1);
    w.TMod->setText(typed);
    if (injected) FileOps::FaultInjection::failNth(1, injected);
    QTest::keyClick(w.TMod, Qt::Key_Q, Qt::ControlModifier);

    QCOMPARE(services.msgPrompts(), QStringList{prompt});
    QCOMPARE(services.msgCalls[0].style, renamed ? vb::OKOnly | vb::Information : vb::OKOnly | vb::Critical);
    QCOMPARE(services.msgCalls[0].title, u"消息"_s);
    QCOMPARE(snapshot(dir.path()), expected);
    QCOMPARE(w.MSFlexGrid1->textMatrix(1, ColCurName), renamed ? typed : u"b"_s);
}

// With the real services the failure's box opens as the main window's own window, transient for
// it, and takes the keyboard: the main window never stands above it. The window makes itself the
// owner of the boxes as it is built, before anything is shown.
void TestManualCorrection::failureBoxAboveTheWindow() {
    QTemporaryDir dir;
    QtServices services;
    // Every box is noted once it is up (and active, or after a while all the same) and answered
    // with Enter, so that no box can hold the test.
    struct Seen {
        QString text;
        QWidget* parent = nullptr;
        QWindow* transientParent = nullptr;
        bool active = false;
    };
    QList<Seen> seen;
    int ticks = 0;
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || (QApplication::activeWindow() != box && ++ticks < 200)) return;
        ticks = 0;
        seen.append({box->text(), box->parentWidget(), box->windowHandle()->transientParent(),
                     QApplication::activeWindow() == box});
        QTest::keyClick(box, Qt::Key_Enter);
    });
    answer.start();

    FRename w(services);
    QCOMPARE(services.dialogParent(), &w);
    setUp(w, dir.path());
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const Snapshot before = snapshot(dir.path());
    seen.clear();

    w.MSFlexGrid1->setRow(1);
    w.TMod->setFocus();
    w.TMod->setText(QString(100, QChar(u'文')));
    QTest::keyClick(w.TMod, Qt::Key_Q, Qt::ControlModifier);

    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, u"文件名过长，更名失败！"_s);
    QCOMPARE(seen[0].parent, &w);
    QCOMPARE(seen[0].transientParent, w.windowHandle());
    QVERIFY(seen[0].active);
    QCOMPARE(snapshot(dir.path()), before);
}

// Ctrl+Q over a blank row, and Q released after Ctrl, rename nothing and say nothing; a key released
// without Ctrl over a blank row beeps.
void TestManualCorrection::keysThatDoNotCorrect() {
    QTemporaryDir dir;
    FakeServices services;
    FRename w(services);
    setUp(w, dir.path());
    const Snapshot before = snapshot(dir.path());
    services.clearRecords();
    w.TMod->setText(u"x"_s);

    w.MSFlexGrid1->setRow(1);
    QTest::keyRelease(w.TMod, Qt::Key_Q, Qt::NoModifier); // Ctrl went up first
    QTest::keyClick(w.TMod, Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(services.beeps, 0);

    w.MSFlexGrid1->setRow(7);
    w.TMod->setText(u"x"_s);
    QTest::keyClick(w.TMod, Qt::Key_Q, Qt::ControlModifier);
    const int beeps = services.beeps; // whether Ctrl's own release counts as one depends on the platform
    QTest::keyRelease(w.TMod, Qt::Key_A, Qt::NoModifier);
    QCOMPARE(services.beeps, beeps + 1);

    QVERIFY(services.msgCalls.isEmpty());
    QCOMPARE(snapshot(dir.path()), before);
}

// The box takes none of the nine forbidden characters and no Ctrl+V paste; each refusal beeps.
void TestManualCorrection::typingRules() {
    QTemporaryDir dir;
    FakeServices services;
    FRename w(services);
    setUp(w, dir.path());
    w.TMod->clear();
    services.clearRecords();

    QTest::keyClicks(w.TMod, u"a\\/:*?\"<>|b"_s);
    QCOMPARE(w.TMod->text(), u"ab"_s);
    QCOMPARE(services.beeps, 9);

    QGuiApplication::clipboard()->setText(u"pasted"_s);
    QTest::keyClick(w.TMod, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.TMod->text(), u"ab"_s);
    QCOMPARE(services.beeps, 10);
    QTest::keyClicks(w.TMod, u"c"_s);
    QCOMPARE(w.TMod->text(), u"abc"_s);
}

QTEST_MAIN(TestManualCorrection)
#include "tst_manualcorrection.moc"
