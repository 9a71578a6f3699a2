// The main window's start-up and lifecycle: the single-instance question, the state Form_Load
// leaves, the exit question, the two status bars, and the program's icon.
#include "app/frename.h"
#include "app/programvalues.h"
#include "app/startup.h"
#include "fakeservices.h"
#include "filelist/filelistpart.h"
#include "platform/settingsstore.h"
#include "testfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Replaces the real process check so that Main can be run with or without a second instance. Set
// running before calling Main; ended counts the requests to close the other instance, so a test
// can tell none from one.
class FakeInstances : public InstanceControl {
public:
    bool running = false;
    int ended = 0;
    bool otherInstanceRunning() override { return running; }
    void endOtherInstance() override { ++ended; }
};

// Adds 0 or 1 per top-level widget. Qt lists hidden top-level windows as well, so a start that was
// given up must leave no window object behind, not merely an invisible one.
int frenameWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<FRename*>(w) != nullptr;
    return n;
}

} // namespace

// Tests that need a window declare their FakeServices before it. The window keeps using that
// object, and locals are destroyed in reverse order, so the double outlives the window.
class TestFRename : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void singleInstance_data();
    void singleInstance();
    void stateAfterLoad_data();
    void stateAfterLoad();
    void exitQuestion_data();
    void exitQuestion();
    void regionHints_data();
    void regionHints();
    void panelClicks();
    void helpPageTellsWhatCanBeUndone();
    void keepOnTop();
    void programIconSizes();

private:
    QTemporaryDir m_sandbox;
};

// When this check fails, Qt Test runs none of the test functions, so no test can reach the real
// home folder's settings.
void TestFRename::initTestCase() {
    QVERIFY(testfixture::sandboxHome(m_sandbox, testfixture::RuntimeDir::Sandboxed));
}

// Runs before each data row too, so the type saved by one row of stateAfterLoad cannot seed the
// next. It is no error if the file does not exist yet.
void TestFRename::init() {
    QFile::remove(SettingsStore::fileName());
}

// An answer of 0 means that no question is expected. "No" still runs: the other instance is ended
// and this one gets its window.
void TestFRename::singleInstance_data() {
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("runs");

    QTest::newRow("alone") << false << 0 << true;
    QTest::newRow("Yes gives up") << true << int(vb::Yes) << false;
    QTest::newRow("No ends the other") << true << int(vb::No) << true;
}

void TestFRename::singleInstance() {
    QFETCH(bool, running);
    QFETCH(int, answer);
    QFETCH(bool, runs);

    FakeServices services;
    // The row without a question queues no answer, and the msgCalls check further down confirms
    // that none was asked for.
    if (answer) services.answerMsg(answer);
    FakeInstances instances;
    instances.running = running;

    const std::unique_ptr<FRename> window = Main(services, instances);
    QCOMPARE(window != nullptr, runs);
    QCOMPARE(frenameWindows(), runs ? 1 : 0);
    if (runs) QVERIFY(window->isVisible());
    // Only the answer No may end the other instance, and just once. The row "alone" has answer 0
    // and so expects 0 as well.
    QCOMPARE(instances.ended, answer == vb::No ? 1 : 0);
    if (running) {
        QCOMPARE(services.msgCalls.size(), 1);
        const FakeServices::MsgCall& q = services.msgCalls.first();
        QCOMPARE(q.title, u"消息"_s);
        QCOMPARE(q.style, vb::YesNo | vb::Critical | vb::DefaultButton2);
        QCOMPARE(q.prompt, u"QuilloraV1.0已在运行中或尚未成功关闭！\r\n"
                           u"是——正在运行中，放弃重复运行！\r\n"
                           u"否——尚未成功关闭，强制关闭(然后请重启程序)！"_s);
    } else {
        QVERIFY(services.msgCalls.isEmpty());
    }
    // Start-up without Word writes nothing into the settings store.
    QVERIFY(!QFile::exists(SettingsStore::fileName()));
}

// A null savedType skips the save altogether, which tests the fallback "*.JPG". An empty string
// would not do, because it would be stored as a value.
void TestFRename::stateAfterLoad_data() {
    QTest::addColumn<QString>("savedType"); // null = no saved default
    QTest::addColumn<QString>("seededType");
    QTest::newRow("no saved default") << QString() << u"*.JPG"_s;
    QTest::newRow("saved *.png") << u"*.png"_s << u"*.png"_s;
}

void TestFRename::stateAfterLoad() {
    QFETCH(QString, savedType);
    QFETCH(QString, seededType);
    if (!savedType.isNull()) SettingsStore::saveSetting(u"FileTypeDefault"_s, savedType);
    // A saved working folder that is gone is replaced; this system always starts in the program's
    // folder below the data home.
    SettingsStore::saveSetting(u"DirDefault"_s, u"/no/such/folder"_s);

    FakeServices services;
    FRename w(services);
    // These two values are checked before show(), so they must be set by the constructor already.
    QCOMPARE(w.OfficeVer, u"1"_s);
    QVERIFY(w.WordInstalled.isEmpty());
    w.show();

    QCOMPARE(w.SSTab1->currentIndex(), 7);
    QVERIFY(w.SSTab1->isEnabled());
    QCOMPARE(w.RenameMode, int(ModeStart));
    QCOMPARE(w.WalkMode, 1);
    QVERIFY(!w.IsLoading && !w.IsBusy && !w.fileList().FilterResetDone && !w.TabSyncCall);
    // The start-up tab's row preview does not replace the placeholder of the preview panel.
    QCOMPARE(w.PreviewText(), PreviewPlaceholder);
    QCOMPARE(w.LDir->caption(), programValues().ProgramDataDir + u"/Quillora"_s);
    QVERIFY(QFileInfo(programValues().DataFolder + u"/ReName"_s).isDir());

    auto* filter = w.findChild<QComboBox*>(u"CmbFileFilter"_s);
    // The filter box shows "*.jpg" in both rows, even with "*.png" saved. The saved type goes into
    // TNewExt and the two captions below instead.
    QCOMPARE(filter->currentText(), u"*.jpg"_s);
    QVERIFY(!filter->isEnabled());
    QCOMPARE(w.TNewExt->text(), seededType);
    QCOMPARE(w.Label3->caption(), u"注意：该目录下有"_s + seededType + u"类文件共："_s);
    // Loading rewrites this text and the two MP3 captions. The untouched widget tree, tested in
    // tst_frenameui.cpp, has a fixed jpg text and long dashes there.
    QCOMPARE(w.ChDelAllFiles->text(), u"从列表和硬盘中删除所有对应的"_s + seededType + u"文件"_s);
    QCOMPARE(w.ChchMP3->text(), u"歌手-歌名 样式"_s);
    QCOMPARE(w.ChchMP3Default->text(), u"歌名-歌手 样式"_s);
    // The bare widget tree has no tag on CmdUndo; the "0" appears only with the loaded window.
    QCOMPARE(controlTag(w.CmdUndo), u"0"_s);

    FileGrid* grid = w.MSFlexGrid1;
    // One header row and 15 empty rows, the same size that TabFixture::listFiles pads a short list
    // to.
    QCOMPARE(grid->rows(), 16);
    QCOMPARE(grid->cols(), 6);
    const QStringList header{u"原文件名"_s, u"原扩展名"_s, u"现文件名"_s,
                             u"现扩展名"_s, u"文件路径"_s, u"其他信息"_s};
    const int widths[] = {2700, 800, 2700, 800, 4300, 1350};
    for (int c = 0; c < 6; ++c) {
        QCOMPARE(grid->textMatrix(0, c), header[c]);
        // Going to pixels and back drops the fraction the grid cannot keep. If 15 twips make a
        // pixel, 2700 is exactly 180 pixels, but 800 is 53.3 and does not come back as 800.
        QCOMPARE(grid->colWidth(c), pxToTwips(twipsToPx(widths[c]))); // whole pixels
        for (int r = 1; r < 16; ++r)
            QVERIFY(grid->textMatrix(r, c).isEmpty());
    }
    // Row 1 with the selection reaching column 5, the last one, means that the whole first file
    // row is selected.
    QCOMPARE(grid->row(), 1);
    QCOMPARE(grid->colSel(), 5);
    // Loading asked nothing and, without Word, recorded no Word version.
    QVERIFY(services.msgCalls.isEmpty());
    // The default "absent" comes back only if the key was not stored, so even a stored empty
    // version would fail here.
    QCOMPARE(SettingsStore::getSetting(u"WordVersion"_s, u"absent"_s), u"absent"_s);
}

void TestFRename::exitQuestion_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Yes") << int(vb::Yes) << true;
    QTest::newRow("No") << int(vb::No) << false;
}

// close() asks its question before it returns, so the answer has to be queued first. The caption
// "3" is a marker that shows whether answering No changed the window.
void TestFRename::exitQuestion() {
    QFETCH(int, answer);
    QFETCH(bool, closes);
    FakeServices services;
    FRename w(services);
    w.show();
    w.LFilesR->setCaption(u"3"_s);
    services.answerMsg(answer);

    QCOMPARE(w.close(), closes);
    QCOMPARE(w.isVisible(), !closes);
    QCOMPARE(services.msgCalls.size(), 1);
    QCOMPARE(services.msgCalls[0].prompt, u"确定要退出程序？"_s);
    QCOMPARE(services.msgCalls[0].title, u"消息"_s);
    QCOMPARE(services.msgCalls[0].style, vb::YesNo | vb::Information | vb::DefaultButton2);
    // No leaves everything as it was.
    QCOMPARE(w.LFilesR->caption(), u"3"_s);
}

// The rows sit on both sides of each bound. On bar 1 the preview region leaves out its x bounds,
// 5050 and 10600, but includes y from 0 to 360; on bar 2 the region starts at 8000 itself.
void TestFRename::regionHints_data() {
    QTest::addColumn<int>("bar");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("hint");

    const QString preview =
        u"此处显示文件列表中第一个文件名的处理/更名后的样式预览，供借鉴以选择合适的更名方式或参数。 "_s;
    const QString page = u"双击之，当列表获得焦点时，用于切换鼠标是按行滚动(默认)或翻页。 "_s;
    const QString bar1Default = u"QuilloraV1.0——操作提示"_s;
    const QString ad = u"网络资讯/网络广告位，诚招入驻。"_s;
    QTest::newRow("1: on the left bound") << 1 << 5050.0 << 100.0 << bar1Default;
    QTest::newRow("1: just inside") << 1 << 5050.5 << 100.0 << preview;
    QTest::newRow("1: right bound") << 1 << 10600.0 << 100.0 << bar1Default;
    QTest::newRow("1: y on 360") << 1 << 8000.0 << 360.0 << preview;
    QTest::newRow("1: y past 360") << 1 << 8000.0 << 361.0 << bar1Default;
    QTest::newRow("1: y on 0") << 1 << 8000.0 << 0.0 << preview;
    QTest::newRow("1: page toggle") << 1 << 12356.0 << 10.0 << page;
    QTest::newRow("1: page toggle bound") << 1 << 12900.0 << 10.0 << bar1Default;
    QTest::newRow("1: link") << 1 << 100.0 << 10.0 << bar1Default;
    QTest::newRow("2: 7999") << 2 << 7999.0 << 10.0 << DefaultHint;
    QTest::newRow("2: 8000") << 2 << 8000.0 << 10.0 << ad;
    QTest::newRow("2: past the bar") << 2 << 1.0e7 << 10.0 << DefaultHint;
}

// Calling the handlers directly gives exact coordinates, such as 5050.5, which a real mouse move
// in whole pixels could not. Hints of both bars end up in StatusBar2 and in the text box over it.
void TestFRename::regionHints() {
    QFETCH(int, bar);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, hint);
    FakeServices services;
    FRename w(services);
    w.show();
    if (bar == 1)
        w.StatusBar1_MouseMove(0, 0, x, y);
    else
        w.StatusBar2_MouseMove(0, 0, x, y);
    QCOMPARE(w.StatusBar2->panelText(1), hint);
    QCOMPARE(w.StatusBar2Text->text(), hint);
}

// The help page says which runs can be undone and which cannot, pinyin and content conversions among
// the latter, rather than that every rename can be undone.
void TestFRename::helpPageTellsWhatCanBeUndone() {
    FakeServices services;
    FRename w(services);
    QFile page(QUrl(programValues().SiteUrl).toLocalFile());
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    // indexOf gives -1 for a missing heading, so the check for more than 0 also stops the slicing
    // below from working with a bad start.
    const qsizetype undo = text.indexOf(u"<h2>撤销</h2>"_s);
    QVERIFY(undo > 0);
    // The search for the next heading starts one character later so that it does not find this one
    // again. With headings at 900 and 1500 the section is the 600 characters from 900.
    const QString section = text.mid(undo, text.indexOf(u"<h2>"_s, undo + 1) - undo);
    const qsizetype cannot = section.indexOf(u"以下操作不能撤销"_s);
    QVERIFY(cannot > 0);
    // Searching from the "cannot be undone" sentence onwards makes sure each run is listed after
    // it; a mention earlier in the section does not count.
    for (const QString& run : {u"汉字转拼音"_s, u"文本文件内容的样式转换"_s, u"修改无扩展名的文件"_s})
        QVERIFY2(section.indexOf(run, cannot) > cannot, qPrintable(run));
    QVERIFY(section.contains(u"同名智能更名"_s));
}

void TestFRename::panelClicks() {
    FakeServices services;
    FRename w(services);
    w.show();
    PanelBar* bar = w.StatusBar1;

    // Only panel 1 opens the product page; double-clicks on panels 1 to 5 do nothing.
    for (int panel = 1; panel <= 7; ++panel) {
        // The signals are emitted by hand, so the window's handlers run without real mouse
        // positions. Panels 6 and 7 get no double-click here because that would toggle them.
        emit bar->panelClick(panel);
        if (panel <= 5) emit bar->panelDblClick(panel);
    }
    // Comparing the whole list shows that the clicks on panels 2 to 7 opened nothing.
    QCOMPARE(services.openedUrls, QList<QUrl>{QUrl(programValues().SiteUrl)});
    QVERIFY(services.openedUrls[0].isLocalFile());
    QVERIFY(QFileInfo::exists(services.openedUrls[0].toLocalFile()));
    QVERIFY(services.msgCalls.isEmpty());
    QVERIFY(!bar->panelEnabled(6) && !bar->panelEnabled(7) && !ticked(w.ChPlaceTop[0]));

    // Nothing opens the page: the user is told so, with the page's path.
    services.openUrlResult = false;
    emit bar->panelClick(1);
    QCOMPARE(services.openedUrls.size(), 2);
    // The message may come after the click handler has returned, so the check keeps the event loop
    // running until it appears or the wait times out.
    QTRY_COMPARE(services.msgCalls.size(), 1);
    QCOMPARE(services.msgPrompts(), QStringList{u"无法打开帮助页面：本机没有可打开网页的浏览器或程序。\r\n"
                                                u"请用浏览器打开帮助页面：\r\n"_s +
                                                services.openedUrls[0].toLocalFile()});
    QCOMPARE(services.msgCalls[0].title, u"提醒"_s);
    QCOMPARE(services.msgCalls[0].style, int(vb::OKOnly | vb::Exclamation));
    services.openUrlResult = true;

    // Page mode toggles with each double-click on panel 6.
    emit bar->panelDblClick(6);
    QVERIFY(bar->panelEnabled(6));
    emit bar->panelDblClick(6);
    QVERIFY(!bar->panelEnabled(6));
    QVERIFY(!bar->panelEnabled(7));
}

void TestFRename::keepOnTop() {
    FakeServices services;
    FRename w(services);
    w.show();
    PanelBar* bar = w.StatusBar1;
    QCheckBox* top = w.findChild<QCheckBox*>(u"ChPlaceTop_0"_s);

    emit bar->panelDblClick(7);
    QVERIFY(bar->panelEnabled(7));
    QVERIFY(top->isChecked());
    QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
    // Qt hides a window when its flags change, so the window must have been shown again after the
    // switch.
    QVERIFY(w.isVisible());
    emit bar->panelDblClick(7);
    QVERIFY(!bar->panelEnabled(7));
    QVERIFY(!top->isChecked());
    QVERIFY(!(w.windowFlags() & Qt::WindowStaysOnTopHint));

    // Ticked by hand first: the panel follows on the next double-click, the box stays ticked.
    top->setChecked(true);
    QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
    // Ticking the box by hand left the panel off. The double-click turns the panel on and brings
    // the box to the same state, which here means that it stays ticked.
    emit bar->panelDblClick(7);
    QVERIFY(bar->panelEnabled(7));
    QVERIFY(top->isChecked());
    QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(services.beeps, 0);

    // In the renamed state with subfolders ticked the box refuses with a beep instead.
    top->setChecked(false);
    // An enabled CmdRefresh stands for the renamed state. The subfolder box is ticked with its
    // signals blocked so that its own handler cannot react before the box under test does.
    w.CmdRefresh->setEnabled(true);
    w.ChPlaceTop[1]->blockSignals(true);
    w.ChPlaceTop[1]->setChecked(true);
    w.ChPlaceTop[1]->blockSignals(false);
    top->setChecked(true);
    QCOMPARE(services.beeps, 1);
    QVERIFY(!w.ChPlaceTop[1]->isChecked());
    QVERIFY(!(w.windowFlags() & Qt::WindowStaysOnTopHint));
}

// The program's icon is built into it at every size it is rendered in.
void TestFRename::programIconSizes() {
    QList<QSize> sizes;
    // The build supplies the sizes as one string separated by spaces: "16 32" would give 16x16 and
    // 32x32. They must be in ascending order, because the icon's sizes are sorted by width before
    // the comparison.
    for (const QString& size : QStringLiteral(QUILLORA_ICON_SIZES).split(u' '))
        sizes << QSize(size.toInt(), size.toInt());
    const QIcon icon = programIcon();
    QList<QSize> available = icon.availableSizes();
    std::sort(available.begin(), available.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(available, sizes);
    for (const QSize& size : sizes)
        QCOMPARE(icon.pixmap(size).size(), size);
}

// Creates the QApplication that widgets need and runs the slots. The moc file is included below
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestFRename)
#include "tst_frename.moc"
