// The hover hints of the main window: what the hint line (panel 1 of StatusBar2 and the box
// StatusBar2Text) shows while the pointer enters, moves over, drags across and leaves the
// controls, the rename button by tab, the tab headers, and the steps some hints take besides.
#include "app/frename.h"
#include "app/hinttable.h"
#include "app/programvalues.h"
#include "fakeservices.h"
#include "testfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What the line shows before each case, so that "unchanged" can be seen.
const QString Before = u"（提示行原有内容）"_s;
const QString DefaultNoSpace = u"QuilloraV1.0——操作提示。"_s;
const QString DefaultOneDash = u"QuilloraV1.0—操作提示。 "_s;

// The widget the platform gives a mouse event at point p of c (c's coordinates): the innermost
// widget there, or c itself for a point outside it (c holds the pointer while a button is held).
QWidget* receiverAt(QWidget* c, QPoint p) {
    if (!c->rect().contains(p)) return c;
    QWidget* child = c->childAt(p);
    return child ? child : c;
}

void sendMove(QWidget* c, QPoint p, Qt::MouseButtons buttons = Qt::NoButton) {
    QWidget* r = receiverAt(c, p);
    const QPointF local = r->mapFrom(c, QPointF(p));
    QMouseEvent e(QEvent::MouseMove, local, r->mapToGlobal(local), Qt::NoButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(r, &e);
}

// The widgets from c down to the one under p, outermost first.
QList<QWidget*> chainTo(QWidget* c, QPoint p) {
    QList<QWidget*> chain;
    for (QWidget* w = receiverAt(c, p); w; w = w == c ? nullptr : w->parentWidget())
        chain.prepend(w);
    return chain;
}

// The pointer comes onto c at p: every widget from c down to the innermost one is entered.
void sendEnter(QWidget* c, QPoint p) {
    for (QWidget* w : chainTo(c, p)) {
        const QPointF local = w->mapFrom(c, QPointF(p));
        QEnterEvent e(local, local, w->mapToGlobal(local));
        QCoreApplication::sendEvent(w, &e);
    }
}

// The pointer goes from p on c to a place outside c: the innermost widget is left first.
void sendLeave(QWidget* c, QPoint p) {
    const QList<QWidget*> chain = chainTo(c, p);
    for (auto it = chain.crbegin(); it != chain.crend(); ++it) {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(*it, &e);
    }
}

QPoint centreOf(const QWidget* c) {
    return QPoint(c->width() / 2, c->height() / 2);
}

// A point of c named as the cases name it.
QPoint pointOf(const QWidget* c, const QString& where) {
    const QPoint m = centreOf(c);
    if (where == u"right edge") return QPoint(c->width(), m.y());
    if (where == u"past right") return QPoint(c->width() + 1, m.y());
    if (where == u"top row") return QPoint(m.x(), 0);
    if (where == u"bottom edge") return QPoint(m.x(), c->height());
    // In the frame's left margin, beside the boxes it holds.
    if (where == u"top third") return QPoint(2, 1);
    // The first pixel row whose twips lie below a third of the height in whole twips.
    if (where == u"below third") return QPoint(2, pxToTwips(c->height()) / 3 / TwipsPerPixel + 1);
    return m;
}

class Window {
public:
    FakeServices services;
    FRename w{services};

    Window() {
        w.resize(1700, 900);
        w.show();
        QCoreApplication::processEvents();
    }
    QWidget* control(const QString& name) { return w.findChild<QWidget*>(name); }

    // Shows the tab that holds c, and c with the frames it lies in; enables c (the tab set-ups
    // leave many controls disabled).
    void bringUp(QWidget* c) {
        for (QWidget* p = c; p && p != &w; p = p->parentWidget()) {
            const int tab = w.SSTab1->indexOf(p);
            if (tab >= 0) w.SSTab1->setCurrentIndex(tab);
        }
        for (QWidget* p = c; p && p != &w; p = p->parentWidget())
            if (p->isHidden() && w.SSTab1->indexOf(p) < 0) p->show();
        c->setEnabled(true);
        QCoreApplication::processEvents();
    }
    void markLine() { w.ShowHint(Before); }
    QString panel() const { return w.StatusBar2->panelText(1); }
    QString box() const { return w.StatusBar2Text->text(); }
};

void tickQuietly(QCheckBox* box, bool on) {
    const QSignalBlocker quiet(box);
    box->setChecked(on);
}

} // namespace

class TestHoverHints : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void controlHints_data();
    void controlHints();
    void renameButton_data();
    void renameButton();
    void tabStrip_data();
    void tabStrip();
    void fileGrid_data();
    void fileGrid();
    void stepsBesideTheHint();
    void everyTableControlExists();
    void everyTableControlShowsAndRestores();
    void platformPointer();

private:
    QTemporaryDir m_sandbox;
};

void TestHoverHints::initTestCase() {
    QVERIFY(testfixture::sandboxHome(m_sandbox, testfixture::RuntimeDir::Sandboxed));
}

void TestHoverHints::controlHints_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("setup");   // "", "disabled", "ChNum", "base name", "prefix"
    QTest::addColumn<QString>("gesture"); // "hover": enter at the centre, move to the point; "leave"
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("expected");

    const int none = Qt::NoButton;
    const int left = Qt::LeftButton;
    const int right = Qt::RightButton;
    const int both = Qt::LeftButton | Qt::RightButton;
    const QString chchAddEnd = u"勾选则忽略添加起始位的指定。 "_s;
    const QString lFiles = u"如果从列表中删除某些文件，不影响此目录下该类型文件的个数且保持不变。"_s;
    const QString label8 = u"由于添加或者删除文件后，最终参与更名的有效文件数。 "_s;
    const QString frame4 = u"先后台自动读入文件后方可根据类型指定源文件。 "_s;
    const QString tAdd = u"禁止出现文件名中禁止出现的字符且禁止录入该类字符，如|*/\\:?<>\"，否则出错！"_s;
    const QString tAddHeld =
        u"禁止出现文件名中禁止出现的字符，如|*/\\:?<>\"，否则出错！ 不过本软件禁止录入该类字符。"_s;
    const QString lStepDigits =
        u"作用于文件名中的第几个数字，应根据文件名中存在的最大数字个数来确定合适值，过大则默认为最后一个数字。"_s;
    const QString lStep =
        u"系列变化增量/步长默认为1(建议勿改动)，应根据列表中文件数来确定合适的值，最大编号不能超限32767。"_s;
    const QString addNew =
        u"在允许的前提下手工添加任何目录下允许的文件类型的文件，允许全选、框选、连续或非连续多选。禁止操作系统目录下任何文件。"_s;

    // Controls that keep the pointer: the edge counts as inside; leaving restores the default.
    QTest::newRow("check box inside") << u"ChchAddEnd"_s << ""
                                      << "hover"
                                      << "centre" << none << chchAddEnd;
    QTest::newRow("check box on its right edge") << u"ChchAddEnd"_s << ""
                                                 << "hover"
                                                 << "right edge" << none << chchAddEnd;
    QTest::newRow("check box past its right edge") << u"ChchAddEnd"_s << ""
                                                   << "hover"
                                                   << "past right" << none << DefaultHint;
    QTest::newRow("check box left") << u"ChchAddEnd"_s << ""
                                    << "leave"
                                    << "centre" << none << DefaultHint;
    // A disabled control lets the move through to the control it lies on: on a tab page the
    // strip, which shows the default below its headers; beside the grid nothing.
    QTest::newRow("disabled check box on a page") << u"ChchAddEnd"_s << "disabled"
                                                  << "hover"
                                                  << "centre" << none << DefaultHint;
    QTest::newRow("disabled button beside the grid") << u"CmdUndo"_s << "disabled"
                                                     << "hover"
                                                     << "centre" << none << Before;
    QTest::newRow("spinner, through its arrow")
        << u"UpDownLExSN"_s << ""
        << "hover"
        << "centre" << none << u"当对调标记不唯一时才建议更改默认起始位，通常下请勿改动。  "_s;
    QTest::newRow("two trailing spaces")
        << u"CmdTPFPre"_s << ""
        << "hover"
        << "centre" << none
        << u"按照通配符的使用规则设定好查找和替换规则后，须先预览新文件名(符合预期)后方能执行更名操作。  "_s;
    QTest::newRow("no trailing space")
        << u"ChckTokenReserved"_s << ""
        << "hover"
        << "centre" << none << u"默认为保留，不保留则删除之，指定对调标记下有效。"_s;
    QTest::newRow("ideographic spaces")
        << u"ChBJ_1"_s << ""
        << "hover"
        << "centre" << none << u"文件名：“my file 1”转换后形如“ｍｙ\u3000ｆｉｌｅ\u3000１”。 "_s;
    QTest::newRow("data folder") << u"CmdSnap"_s << ""
                                 << "hover"
                                 << "centre" << none
                                 << u"更名后未刷新前将新旧文件名对照保存在："_s + programValues().DataFolder +
                                        u"/新旧文件名对照.txt中。"_s;

    // The other forms of the default.
    QTest::newRow("CmdUndo left") << u"CmdUndo"_s << ""
                                  << "leave"
                                  << "centre" << none << DefaultNoSpace;
    QTest::newRow("CmdRomoveSelectedFiles left") << u"CmdRomoveSelectedFiles"_s << ""
                                                 << "leave"
                                                 << "centre" << none << DefaultNoSpace;
    QTest::newRow("CmdRepl_0 left") << u"CmdRepl_0"_s << ""
                                    << "leave"
                                    << "centre" << none << DefaultNoSpace;
    QTest::newRow("UpDownStep left") << u"UpDownStep"_s << ""
                                     << "leave"
                                     << "centre" << none << DefaultNoSpace;
    QTest::newRow("OptFStyle_3 inside")
        << u"OptFStyle_3"_s << ""
        << "hover"
        << "centre" << none << u"文件名：“My File 1”转换后形如“my file 1”。 "_s;
    QTest::newRow("OptFStyle_3 left") << u"OptFStyle_3"_s << ""
                                      << "leave"
                                      << "centre" << none << DefaultOneDash;

    // Control arrays: an element without a text does nothing.
    QTest::newRow("CmdRepl_1") << u"CmdRepl_1"_s << ""
                               << "hover"
                               << "centre" << none
                               << u"对文件名只进行简单繁简互转而不做其他更改时很适合使用本通配符。"_s;
    QTest::newRow("CmdRepl_2 changes nothing") << u"CmdRepl_2"_s << ""
                                               << "hover"
                                               << "centre" << none << Before;
    QTest::newRow("CmdRepl_2 left") << u"CmdRepl_2"_s << ""
                                    << "leave"
                                    << "centre" << none << Before;
    QTest::newRow("ChFold_0 changes nothing") << u"ChFold_0"_s << ""
                                              << "hover"
                                              << "centre" << none << Before;

    // Labels: bounds only, some with strict top and bottom rows; leaving keeps the text.
    QTest::newRow("Label7 inside") << u"Label7"_s << ""
                                   << "hover"
                                   << "centre" << none << lFiles;
    QTest::newRow("Label7 top row") << u"Label7"_s << ""
                                    << "hover"
                                    << "top row" << none << DefaultHint;
    QTest::newRow("Label8 top row") << u"Label8"_s << ""
                                    << "hover"
                                    << "top row" << none << label8;
    QTest::newRow("Label8 left for the background") << u"Label8"_s << ""
                                                    << "leave"
                                                    << "centre" << none << label8;
    QTest::newRow("LFilesR shares Label8's text") << u"LFilesR"_s << ""
                                                  << "hover"
                                                  << "centre" << none << label8;
    QTest::newRow("Label13 shares Label4's text")
        << u"Label4"_s << ""
        << "hover"
        << "centre" << none
        << u"选择下拉列表中的文件类型，或人工输入文件类型，必须符合扩展名规则，否则出错。"_s;
    QTest::newRow("Label11 bottom edge") << u"Label11"_s << ""
                                         << "hover"
                                         << "bottom edge" << none << DefaultHint;
    QTest::newRow("Label50")
        << u"Label50"_s << ""
        << "hover"
        << "centre" << none
        << u"txt类型源最易处理，xls可直接另存为txt，dbf/mdb等数据表可将目标字段导出为xls再另存为txt。"_s;
    QTest::newRow("Frame4 top third") << u"Frame4"_s << ""
                                      << "hover"
                                      << "top third" << none << frame4;
    QTest::newRow("Frame4 below its top third") << u"Frame4"_s << ""
                                                << "hover"
                                                << "below third" << none << DefaultHint;

    // Two-text boxes: the left or the right button held alone shows the second text, even
    // outside; any other set of buttons the first, with the bounds test.
    QTest::newRow("TAdd no button") << u"TAdd"_s << ""
                                    << "hover"
                                    << "centre" << none << tAdd;
    QTest::newRow("TAdd left held") << u"TAdd"_s << ""
                                    << "hover"
                                    << "centre" << left << tAddHeld;
    QTest::newRow("TAdd left held outside") << u"TAdd"_s << ""
                                            << "hover"
                                            << "past right" << left << tAddHeld;
    QTest::newRow("TAdd both held") << u"TAdd"_s << ""
                                    << "hover"
                                    << "centre" << both << tAdd;
    QTest::newRow("TAdd both held outside") << u"TAdd"_s << ""
                                            << "hover"
                                            << "past right" << both << DefaultHint;
    QTest::newRow("TAdd left") << u"TAdd"_s << ""
                               << "leave"
                               << "centre" << none << DefaultHint;
    QTest::newRow("TExToken right held")
        << u"TExToken"_s << ""
        << "hover"
        << "centre" << right << u"对调标记多为一或几个字符且应存在于大多数文件名中。"_s;
    QTest::newRow("TNewExt no button")
        << u"TNewExt"_s << ""
        << "hover"
        << "centre" << none
        << u"须符合扩展名规则，禁止|/\\:?<>\"等字符！该扩展名可实现部分文件类型转换如txt转ini/html/dll/reg/bat等。 "_s;
    QTest::newRow("TNewExt left held")
        << u"TNewExt"_s << ""
        << "hover"
        << "centre" << left << u"须符合扩展名的规则，禁止出现的字符，如|/\\:?<>\"，否则出错！ "_s;

    // Hints that follow the window's state.
    QTest::newRow("LStep, zero-padding") << u"LStep"_s << "ChNum"
                                         << "hover"
                                         << "centre" << none << lStepDigits;
    QTest::newRow("LStep, series") << u"LStep"_s << "prefix"
                                   << "hover"
                                   << "centre" << none << lStep;
    QTest::newRow("LStep top row") << u"LStep"_s << "prefix"
                                   << "hover"
                                   << "top row" << none << DefaultHint;
    QTest::newRow("TNewFile, zero-padding example") << u"TNewFile"_s << "ChNum"
                                                    << "hover"
                                                    << "centre" << none << u"如123-0.txt改为123-abc.txt"_s;
    QTest::newRow("TNewFile, base name")
        << u"TNewFile"_s << "base name"
        << "hover"
        << "centre" << none
        << u"禁用字符如|*/\\:?<>\"，如确实不需此基准只想保留纯数字系列，请先更名后再执行删除此基准的操作。"_s;
    QTest::newRow("TNewFile, prefix")
        << u"TNewFile"_s << "prefix"
        << "hover"
        << "centre" << none
        << u"禁用字符如|*/\\:?<>\"，在此输入的内容将附加到文件名首，20字符以内，等效于“添加”操作，如不需要请保持不变或留空。"_s;
    QTest::newRow("TNewFile, drag outside keeps the hint")
        << u"TNewFile"_s << "ChNum"
        << "hover"
        << "past right" << right << u"如123-0.txt改为123-abc.txt"_s;
    QTest::newRow("TNewFile left") << u"TNewFile"_s << "ChNum"
                                   << "leave"
                                   << "centre" << none << DefaultHint;

    // The add button shows its text and never restores the default.
    QTest::newRow("CmdAddNewFiles outside") << u"CmdAddNewFiles"_s << ""
                                            << "hover"
                                            << "past right" << none << addNew;
    QTest::newRow("CmdAddNewFiles left") << u"CmdAddNewFiles"_s << ""
                                         << "leave"
                                         << "centre" << none << addNew;
}

void TestHoverHints::controlHints() {
    QFETCH(QString, control);
    QFETCH(QString, setup);
    QFETCH(QString, gesture);
    QFETCH(QString, where);
    QFETCH(int, buttons);
    QFETCH(QString, expected);

    Window win;
    FRename& w = win.w;
    QWidget* c = win.control(control);
    QVERIFY(c);
    win.bringUp(c);
    if (setup == u"disabled") c->setEnabled(false);
    if (setup == u"ChNum") {
        tickQuietly(w.ChNum, true);
        const QSignalBlocker quiet(w.TNewFile);
        w.TNewFile->setText(u"abc"_s);
    } else if (setup == u"base name" || setup == u"prefix") {
        tickQuietly(w.ChNum, false);
        tickQuietly(w.ChckNewFileName, setup == u"base name");
    }
    win.markLine();

    const QPoint centre = centreOf(c);
    sendEnter(c, centre);
    sendMove(c, centre);
    if (gesture == u"leave")
        sendLeave(c, centre);
    else
        sendMove(c, pointOf(c, where), Qt::MouseButtons(buttons));

    QCOMPARE(win.panel(), expected);
    QCOMPARE(win.box(), expected);
}

void TestHoverHints::renameButton_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("batchDelete");
    QTest::addColumn<bool>("leave");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("panel");

    // The per-tab texts go to the box alone; the panel keeps what it had.
    QTest::newRow("0 add") << 0 << false << false
                           << u"执行所选的更名处理操作——添加操作！更名后同名或者其他异常错误将标红。"_s
                           << Before;
    QTest::newRow("1 delete") << 1 << false << false
                              << u"执行所选的更名处理操作——删除操作！更名后同名或者其他异常错误将标红。"_s
                              << Before;
    QTest::newRow("1 delete by type")
        << 1 << true << false << u"执行所选的批量处理操作——删除操作！正在使用中的目标文件将被忽略不删除。"_s
        << Before;
    QTest::newRow("2 replace") << 2 << false << false
                               << u"执行所选的更名处理操作——替换操作！更名后同名或者其他异常错误将标红。"_s
                               << Before;
    QTest::newRow("3 audio")
        << 3 << false << false
        << u"执行所选的更名处理操作——自动读取MP3音频文件的Tag信息来重命名为“歌名—歌手”样式的新文件！更名后同名或者其他异常错误将标红。"_s
        << Before;
    QTest::newRow("4 swap") << 4 << false << false
                            << u"执行所选的更名处理操作——对调操作！更名后同名或者其他异常错误将标红。"_s
                            << Before;
    QTest::newRow("5 number series")
        << 5 << false << false
        << u"执行所选的更名处理操作——数字系列重命名操作！特适合于同批数码照片的更名。更名后同名或者其他异常错误将标红。"_s
        << Before;
    QTest::newRow("6 extension")
        << 6 << false << false
        << u"执行所选的更名处理操作——变更文件类型！谨慎使用，变更文件类型可能导致文件打不开。"_s << Before;
    QTest::newRow("9 name source")
        << 9 << false << false << u"执行所选的更名处理操作——源匹配操作！更名后同名或者其他异常错误将标红。"_s
        << Before;
    QTest::newRow("10 extract: the default, through the panel")
        << 10 << false << false << DefaultHint << DefaultHint;
    QTest::newRow("1 delete, left") << 1 << false << true << DefaultHint << DefaultHint;
    QTest::newRow("1 delete by type, left") << 1 << true << true << DefaultHint << DefaultHint;
}

void TestHoverHints::renameButton() {
    QFETCH(int, tab);
    QFETCH(bool, batchDelete);
    QFETCH(bool, leave);
    QFETCH(QString, box);
    QFETCH(QString, panel);

    Window win;
    FRename& w = win.w;
    w.SSTab1->setCurrentIndex(tab);
    w.CmdReName->show();
    w.CmdReName->setEnabled(true);
    tickQuietly(w.ChDelAllFiles, batchDelete);
    // A long list scrolled down: every move over the button scrolls it back to its first row.
    w.MSFlexGrid1->setRows(500);
    w.MSFlexGrid1->setTopRow(300);
    QCoreApplication::processEvents();
    QVERIFY(w.MSFlexGrid1->topRow() > 1);
    win.markLine();

    const QPoint centre = centreOf(w.CmdReName);
    sendEnter(w.CmdReName, centre);
    sendMove(w.CmdReName, centre);
    if (leave) {
        w.MSFlexGrid1->setTopRow(300);
        QVERIFY(w.MSFlexGrid1->topRow() > 1);
        sendLeave(w.CmdReName, centre);
    }
    QCOMPARE(win.box(), box);
    QCOMPARE(win.panel(), panel);
    QCOMPARE(w.MSFlexGrid1->topRow(), 1);
}

void TestHoverHints::tabStrip_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("expected");

    const QString header0 =
        u"针对文件名批量更名，默认加在开头，可指定起始位或勾选加在末尾(则忽略起始位的指定)。"_s;
    const QString typeInput =
        u"手工输入的文件类型，须符合扩展名规则，否则出错，禁止</\":?\\|>*等字符以及汉字等。"_s;
    QTest::newRow("header 0") << 7 << "header 0" << header0;
    QTest::newRow("header 3")
        << 7 << "header 3"
        << u"主要针对常见的mp3/wma/wav等音频文件自动读取Tag信息来更名，仅提供2种常用样式，需要其他样式的请定制。"_s;
    QTest::newRow("header 6")
        << 7 << "header 6"
        << u"更改文件扩展名可能会导致文件无法打开或质量变化，强烈建议谨慎使用。特适用于更改扩展名以对文件进行加密。"_s;
    QTest::newRow("header 9, with quote, bar and backslash")
        << 2 << "header 9"
        << u"当文件名的真实全称保存在数据文档中(最好是保存在txt文本文件中)时适用；源数据不能含禁用字符|*/\\:?<>\"。内含重名文件是否换名另存功能。"_s;
    QTest::newRow("header 10") << 10 << "header 10" << u"抽提txt文本中某行内容作为该文件的新文件名。"_s;
    QTest::newRow("border of headers 0 and 1") << 7 << "border 0|1" << Before;
    QTest::newRow("top edge of the band") << 7 << "band top" << Before;
    QTest::newRow("bottom edge of the band") << 7 << "band bottom" << Before;
    QTest::newRow("just below the band") << 7 << "below band" << DefaultHint;
    QTest::newRow("past the strip's right") << 7 << "past right" << DefaultHint;
    QTest::newRow("strip left") << 7 << "leave" << DefaultHint;
    QTest::newRow("disabled type box on tab 6") << 6 << "type box disabled" << typeInput;
    QTest::newRow("enabled type box shows its own hint")
        << 6 << "type box enabled"
        << u"须符合扩展名规则，禁止|/\\:?<>\"等字符！该扩展名可实现部分文件类型转换如txt转ini/html/dll/reg/bat等。 "_s;
    QTest::newRow("the type box's place on tab 5") << 5 << "type box place" << DefaultHint;
}

void TestHoverHints::tabStrip() {
    QFETCH(int, tab);
    QFETCH(QString, where);
    QFETCH(QString, expected);

    Window win;
    FRename& w = win.w;
    QTabWidget* strip = w.SSTab1;
    const QTabBar* bar = strip->tabBar();
    // The type box as it lies on tab 6.
    strip->setCurrentIndex(6);
    QCoreApplication::processEvents();
    const QPoint typeBox = w.TNewExt->mapTo(strip, centreOf(w.TNewExt));
    strip->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    QVERIFY(bar->tabRect(10).right() < bar->width()); // every header in view

    const QPoint origin = bar->mapTo(strip, QPoint(0, 0));
    const auto headerRect = [&](int k) { return bar->tabRect(k).translated(origin); };
    const int top = headerRect(0).top();
    const int h = headerRect(0).height();
    win.markLine();

    if (where.startsWith(u"header ")) {
        sendMove(strip, headerRect(where.mid(7).toInt()).center());
    } else if (where == u"border 0|1") {
        sendMove(strip, QPoint(headerRect(1).left(), top + h / 2));
    } else if (where == u"band top") {
        sendMove(strip, QPoint(headerRect(2).center().x(), top));
    } else if (where == u"band bottom") {
        sendMove(strip, QPoint(headerRect(2).center().x(), top + h));
    } else if (where == u"below band") {
        sendMove(strip, QPoint(headerRect(2).center().x(), top + h + 1));
    } else if (where == u"past right") {
        sendMove(strip, QPoint(strip->width() + 1, top + h / 2));
    } else if (where == u"leave") {
        sendEnter(strip, headerRect(4).center());
        sendMove(strip, headerRect(4).center());
        sendLeave(strip, headerRect(4).center());
    } else if (where == u"type box disabled" || where == u"type box enabled") {
        w.TNewExt->setEnabled(where == u"type box enabled");
        sendMove(strip, typeBox);
    } else if (where == u"type box place") {
        // What lies there on tab 5 is no matter: the strip itself shows the default there.
        w.SSTab1_MouseMove(0, 0, pxToTwips(typeBox.x()), pxToTwips(typeBox.y()));
    }
    QCOMPARE(win.panel(), expected);
    QCOMPARE(win.box(), expected);
}

void TestHoverHints::fileGrid_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("renamed"); // CmdRefresh enabled
    QTest::addColumn<bool>("undo");    // CmdUndo enabled
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("tip");

    const QString swapHint = u"双击当前行可将歌手歌名位置对调。 "_s;
    const QString swapTip = u"双击当前行可将歌手歌名位置对调；在允许下右键清空列表。支持文件拖放。"_s;
    const QString hint =
        u"Ctrl+A全选；双击可删除当前行；更名后未刷新列表前双击当前行则更正MP3的歌手/歌名信息错位或撤销更名。 "_s;
    const QString undoTip = u"在允许下双击可撤销当前行的更名；在允许下右键清空列表。支持文件拖放。"_s;
    const QString removeTip = u"在允许下双击可删除当前行；在允许下右键清空列表。支持文件拖放。"_s;

    QTest::newRow("audio tab, renamed") << 3 << true << true << "cells" << swapHint << swapTip;
    QTest::newRow("audio tab, not renamed") << 3 << false << false << "cells" << hint << removeTip;
    QTest::newRow("undo enabled") << 0 << true << true << "cells" << hint << undoTip;
    QTest::newRow("undo disabled, renamed") << 2 << true << false << "cells" << hint << removeTip;
    QTest::newRow("header row") << 5 << false << false << "header" << hint << removeTip;
    QTest::newRow("scroll bar") << 0 << false << true << "scroll bar" << hint << undoTip;
    // A drag that leaves the grid ends on the default hint; the tooltip still follows the state.
    QTest::newRow("drag past the right edge")
        << 0 << false << false << "drag out" << DefaultHint << removeTip;
    QTest::newRow("audio tab, drag out") << 3 << true << true << "drag out" << DefaultHint << swapTip;
    // A point exactly on the right or bottom edge still counts as inside the grid.
    QTest::newRow("drag onto the right edge") << 0 << false << false << "right edge" << hint << removeTip;
    QTest::newRow("drag onto the bottom edge") << 0 << false << true << "bottom edge" << hint << undoTip;
    QTest::newRow("drag past the bottom edge")
        << 0 << false << false << "past the bottom" << DefaultHint << removeTip;
    QTest::newRow("audio tab, drag onto the bottom edge")
        << 3 << true << true << "bottom edge" << swapHint << swapTip;
    // The grid does not keep the pointer: leaving it without a button keeps its hint.
    QTest::newRow("left without a button") << 0 << false << false << "leave" << hint << removeTip;
}

void TestHoverHints::fileGrid() {
    QFETCH(int, tab);
    QFETCH(bool, renamed);
    QFETCH(bool, undo);
    QFETCH(QString, gesture);
    QFETCH(QString, hint);
    QFETCH(QString, tip);

    Window win;
    FRename& w = win.w;
    FileGrid* grid = w.MSFlexGrid1;
    w.SSTab1->setCurrentIndex(tab);
    w.MSFlexGrid1->setRows(200); // a scroll bar
    w.CmdRefresh->setEnabled(renamed);
    w.CmdUndo->setEnabled(undo);
    grid->setToolTip(u"（原有提示）"_s);
    QCoreApplication::processEvents();
    win.markLine();

    const QPoint cells = grid->viewport()->geometry().center();
    QPoint at = cells;
    if (gesture == u"header") at = grid->horizontalHeader()->geometry().center();
    if (gesture == u"scroll bar") {
        QVERIFY(grid->verticalScrollBar()->isVisible());
        at = grid->verticalScrollBar()->mapTo(grid, grid->verticalScrollBar()->rect().center());
    }
    sendEnter(grid, at);
    sendMove(grid, at);
    if (gesture == u"drag out")
        sendMove(grid, QPoint(grid->width() + 1, cells.y()), Qt::LeftButton);
    else if (gesture == u"right edge")
        sendMove(grid, QPoint(grid->width(), cells.y()), Qt::LeftButton);
    else if (gesture == u"bottom edge")
        sendMove(grid, QPoint(cells.x(), grid->height()), Qt::LeftButton);
    else if (gesture == u"past the bottom")
        sendMove(grid, QPoint(cells.x(), grid->height() + 1), Qt::LeftButton);
    else if (gesture == u"leave")
        sendLeave(grid, at);

    QCOMPARE(win.panel(), hint);
    QCOMPARE(win.box(), hint);
    QCOMPARE(grid->toolTip(), tip);
}

void TestHoverHints::stepsBesideTheHint() {
    Window win;
    FRename& w = win.w;

    // The read button enables the move-down button on tab 10 with files listed, on every move,
    // the leaving one included; with an empty list it leaves it alone.
    w.SSTab1->setCurrentIndex(10);
    w.CmdReadFiles->setEnabled(true);
    w.CmdDown->setEnabled(false);
    w.FileCount = 0;
    const QPoint read = centreOf(w.CmdReadFiles);
    sendEnter(w.CmdReadFiles, read);
    sendMove(w.CmdReadFiles, read);
    QVERIFY(!enabledFlag(w.CmdDown));
    w.FileCount = 3;
    sendMove(w.CmdReadFiles, read);
    QVERIFY(enabledFlag(w.CmdDown));
    w.CmdDown->setEnabled(false);
    sendLeave(w.CmdReadFiles, read);
    QVERIFY(enabledFlag(w.CmdDown));
    QCOMPARE(win.panel(), DefaultHint);
    // On another tab it does not.
    w.SSTab1->setCurrentIndex(9);
    w.CmdReadFiles->setEnabled(true);
    w.CmdDown->setEnabled(false);
    sendEnter(w.CmdReadFiles, read);
    QVERIFY(!enabledFlag(w.CmdDown));
    w.FileCount = 0;

    // The token box puts the pointer back to the arrow.
    win.bringUp(w.ChckTokenReserved);
    w.setCursor(Qt::WaitCursor);
    sendEnter(w.ChckTokenReserved, centreOf(w.ChckTokenReserved));
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);

    // The last swap position box, with an empty list, puts the placeholder into the preview.
    win.bringUp(w.TEx2EndNo);
    w.setPreviewText(u"a.jpg"_s);
    sendEnter(w.TEx2EndNo, centreOf(w.TEx2EndNo));
    QCOMPARE(w.PreviewText(), PreviewPlaceholder);
    w.setPreviewText(u"a.jpg"_s);
    sendLeave(w.TEx2EndNo, centreOf(w.TEx2EndNo));
    QCOMPARE(w.PreviewText(), PreviewPlaceholder);
}

void TestHoverHints::everyTableControlExists() {
    Window win;
    for (const auto& [name, hint] : Hints::table())
        QVERIFY2(win.w.findChildren<QWidget*>(name).size() == 1, qPrintable(name));
}

// Every control of the table is watched: the pointer over it shows its text, and leaving it
// restores the default where the control keeps the pointer and keeps the text where not.
void TestHoverHints::everyTableControlShowsAndRestores() {
    Window win;
    FRename& w = win.w;
    for (const auto& [name, hint] : Hints::table()) {
        QWidget* c = win.control(name);
        QVERIFY2(c, qPrintable(name));
        win.bringUp(c);
        QVERIFY2(!c->size().isEmpty(), qPrintable(name));
        const QPoint p = hint.kind == HintKind::TopThird ? pointOf(c, u"top third"_s) : centreOf(c);
        const QString text = hint.textOf ? hint.textOf(w) : hint.text;
        QVERIFY2(!text.isEmpty(), qPrintable(name));

        win.markLine();
        sendEnter(c, p);
        QVERIFY2(win.panel() == text && win.box() == text, qPrintable(name));
        sendMove(c, p);
        QVERIFY2(win.panel() == text && win.box() == text, qPrintable(name));
        sendLeave(c, p);
        const QString after = w.HintKeepsPointer(c) ? hint.restore : text;
        QVERIFY2(win.panel() == after && win.box() == after, qPrintable(name));
    }
}

// The same through the platform's own pointer handling, which picks the receiver, enters and
// leaves the widgets itself.
void TestHoverHints::platformPointer() {
    Window win;
    FRename& w = win.w;
    win.bringUp(w.TNewExt);
    w.TNewExt->setEnabled(false);
    win.bringUp(w.ChPlaceTop[2]);
    win.markLine();

    QTest::mouseMove(w.ChPlaceTop[2], centreOf(w.ChPlaceTop[2]));
    QCOMPARE(win.box(), u"只针对无扩展名的文件类型进行更改扩展名的操作，非此需求请无勾选。 "_s);
    // Over the disabled type box the strip explains the type input.
    QTest::mouseMove(w.TNewExt, centreOf(w.TNewExt));
    QCOMPARE(win.box(),
             u"手工输入的文件类型，须符合扩展名规则，否则出错，禁止</\":?\\|>*等字符以及汉字等。"_s);
    // A header of the strip.
    const QTabBar* bar = w.SSTab1->tabBar();
    QTest::mouseMove(w.SSTab1, bar->mapTo(w.SSTab1, bar->tabRect(10).center()));
    QCOMPARE(win.box(), u"抽提txt文本中某行内容作为该文件的新文件名。"_s);
    // Straight from the strip onto a label, then to the window's background: the label keeps
    // its text.
    QTest::mouseMove(w.Label8, centreOf(w.Label8));
    QCOMPARE(win.box(), u"由于添加或者删除文件后，最终参与更名的有效文件数。 "_s);
    QTest::mouseMove(&w, QPoint(w.width() - 2, w.height() - 2));
    QCOMPARE(win.box(), u"由于添加或者删除文件后，最终参与更名的有效文件数。 "_s);
    // A button, then the background: the default comes back.
    w.CmdUndo->setEnabled(true);
    QTest::mouseMove(w.CmdUndo, centreOf(w.CmdUndo));
    QCOMPARE(win.box(), u"对刚更名且未刷新的选中的行撤销更名，可勾选撤销所有更名。"_s);
    QTest::mouseMove(&w, QPoint(w.width() - 2, w.height() - 2));
    QCOMPARE(win.box(), DefaultNoSpace);
    // The grid's cells.
    QTest::mouseMove(w.MSFlexGrid1->viewport(), w.MSFlexGrid1->viewport()->rect().center());
    QCOMPARE(
        win.box(),
        u"Ctrl+A全选；双击可删除当前行；更名后未刷新列表前双击当前行则更正MP3的歌手/歌名信息错位或撤销更名。 "_s);
    QCOMPARE(w.MSFlexGrid1->toolTip(),
             u"在允许下双击可撤销当前行的更名；在允许下右键清空列表。支持文件拖放。"_s);
}

QTEST_MAIN(TestHoverHints)
#include "tst_hoverhints.moc"
