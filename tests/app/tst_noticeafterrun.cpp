// A desktop opener's failure that arrives while a run lets the window paint: the run goes on
// untouched, with no box of the notice in it, and the notice comes once the run has ended (also
// after a box the run keeps open for a while, as a real box does with its own event loop).
#include "app/frename.h"
#include "engine/enginepart.h"
#include "fakemediadetails.h"
#include "fakeservices.h"
#include "filelist/fileentry.h"
#include "platform/panelbar.h"

#include "../engine/runfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace runfixture;

namespace {

// The media double, with one file whose tags take a while to read: the run lets the window paint
// after that row.
class SlowTags final : public MediaDetailsProvider {
public:
    FakeMediaDetails tags;
    QString slowPath;
    MediaDetails detailsOf(const QString& path) override {
        if (path == slowPath) QTest::qSleep(80); // past the paint interval
        return tags.detailsOf(path);
    }
};

const QString HelpNoticeStart = u"无法打开帮助页面"_s;
const QString ClosingTitle = u"提醒——更名完毕，需刷新列表"_s;

} // namespace

class TestNoticeAfterRun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(sandboxHome(m_sandbox)); }
    void openFailureWaitsForTheRun_data();
    void openFailureWaitsForTheRun();

private:
    QTemporaryDir m_sandbox;
};

void TestNoticeAfterRun::openFailureWaitsForTheRun_data() {
    QTest::addColumn<QString>("run");
    QTest::addColumn<int>("boxOpenMs"); // how long the run's closing box keeps its own loop running
    QTest::newRow("rename run") << u"rename"_s << 0;
    QTest::newRow("rename run, its closing box open a while") << u"rename"_s << 300;
    QTest::newRow("folder read with the file-name list") << u"read"_s << 0;
}

void TestNoticeAfterRun::openFailureWaitsForTheRun() {
    QFETCH(QString, run);
    QFETCH(int, boxOpenMs);
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), {u"a.mp3=a"_s, u"b.mp3=b"_s, u"c.jpg=c"_s}));
    FakeServices services;
    SlowTags media;
    media.tags.set(dir.filePath(u"a.mp3"_s), {u"A"_s, u"One"_s, QString(), 0});
    media.tags.set(dir.filePath(u"b.mp3"_s), {u"B"_s, u"Two"_s, QString(), 0});
    FRename w(services, media);
    w.show();
    w.LDir->setCaption(dir.path());
    const bool rename = run == u"rename";
    if (rename) {
        w.SSTab1->setCurrentIndex(3);
        w.ChchMP3->setChecked(true);
        fillList(w, dir.path(), {u"a.mp3"_s, u"b.mp3"_s});
        w.CmdReName->setEnabled(true);
        media.slowPath = dir.filePath(u"b.mp3"_s);
        services.answerMsgs({vb::Cancel, vb::No}); // the singer-and-title style; the run stays undoable
        // The closing box runs its own loop meanwhile, as a real one does.
        services.onMsgBox = [boxOpenMs](const FakeServices::MsgCall& call) {
            if (call.title == ClosingTitle && boxOpenMs > 0) {
                QEventLoop box;
                QTimer::singleShot(boxOpenMs, &box, &QEventLoop::quit);
                box.exec();
            }
            return 0;
        };
    } else {
        // The read lets the window paint while it writes the list of names, then goes on.
        w.CmbFileFilter->setEditText(u"*.mp3"_s);
        w.ChFileNameDat->setChecked(true);
        services.answerMsg(vb::Cancel);
    }
    services.clearRecords();

    // The help page does not open; its failure is on its way when the run starts.
    services.openUrlResult = false;
    emit w.StatusBar1->panelClick(1);
    QCOMPARE(services.openedUrls.size(), 1);
    if (rename)
        w.CmdReName->click();
    else
        w.CmdReadFiles->click();

    // The run went its whole way with only its own boxes.
    const QStringList prompts = services.msgPrompts();
    QCOMPARE(prompts.size(), 2);
    for (const QString& prompt : prompts)
        QVERIFY2(!prompt.startsWith(HelpNoticeStart), qPrintable(prompt));
    if (rename) {
        QCOMPARE(snapshot(dir.path()), expected({u"A—One.mp3=a"_s, u"B—Two.mp3=b"_s, u"c.jpg=c"_s}));
        QCOMPARE(services.msgCalls[1].title, ClosingTitle);
    } else {
        QCOMPARE(prompts[1], u"文件加载完毕！"_s);
        QCOMPARE(w.FileCount, 2);
        QCOMPARE(w.MSFlexGrid1->textMatrix(1, ColOrgName) + u'/' + w.MSFlexGrid1->textMatrix(2, ColOrgName),
                 u"a/b"_s);
        QCOMPARE(snapshot(dir.path()), expected({u"a.mp3=a"_s, u"b.mp3=b"_s, u"c.jpg=c"_s,
                                                 u"文件名列表.txt=a.mp3\r\nb.mp3\r\n"_s}));
    }

    // Then the notice comes, once.
    QTRY_COMPARE(services.msgCalls.size(), int(prompts.size()) + 1);
    QVERIFY(services.msgCalls.last().prompt.startsWith(HelpNoticeStart));
    QCOMPARE(services.msgCalls.last().title, u"提醒"_s);
    QTest::qWait(150);
    QCOMPARE(services.msgCalls.size(), int(prompts.size()) + 1);
}

QTEST_MAIN(TestNoticeAfterRun)
#include "tst_noticeafterrun.moc"
