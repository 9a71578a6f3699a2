// The manual correction: Ctrl+Q in TMod renames the selected row's file to the typed name with its
// current extension, never onto an existing file; empty and forbidden names are refused. Each test
// compares the whole folder with what it must be.
#include "undofixture.h"

#include "fakeservices.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace undofixture;

class TestManualCorrection : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(sandboxHome(m_sandbox)); }

    void correction_data();
    void correction();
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
