// The control kit and the services: text-box typing rules and focus validation, the spinner,
// the status bar, caption labels, and the message boxes of the real and the fake services.
#include "fakeservices.h"
#include "filelist/filegrid.h"
#include "platform/clickrule.h"
#include "platform/kit.h"
#include "platform/qtservices.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
// Closes the message box once it is up and active, as a person would, by the key given
// (Escape = the close button's answer, Enter = the default button).
void closeBoxWhenActive(int key) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || QApplication::activeWindow() != box) return;
        timer->stop();
        timer->deleteLater();
        if (key == Qt::Key_Escape)
            box->close();
        else
            QTest::keyClick(box, Qt::Key(key));
    });
    timer->start();
}

// Asks the real services for a box of a kind: "message", "input", "files" (the file picker),
// "folder" or "dialog" (one of the program's own, over the window the person is looking at);
// returns when it is answered.
void askBox(QtServices& services, const QString& box) {
    if (box == u"dialog") {
        QDialog dialog(services.boxOwner());
        services.execDialog(dialog);
    } else if (box == u"input") {
        services.inputBox(u"p"_s, u"t"_s, u"d"_s);
    } else if (box == u"files") {
        FileDialogRequest request;
        request.title = u"t"_s;
        request.filter = u"文本文件(*.txt)|*.txt"_s;
        services.openFileNames(request);
    } else if (box == u"folder") {
        services.chooseFolder(u"t"_s, QDir::tempPath());
    } else {
        services.msgBox(u"p"_s, vb::OKOnly, u"t"_s);
    }
}

// One key that types the text (several UTF-16 units for a character outside the BMP).
void typeText(QWidget* w, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

// Types character by character (QTest::keyClicks takes Latin-1 only).
void typeChars(QWidget* w, const QString& text) {
    for (const QChar c : text)
        typeText(w, QString(c));
}

// A double-click in the order the window system delivers it.
void doubleClick(QWidget* w, QPoint pos) {
    QTest::mouseClick(w, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(w, Qt::LeftButton, {}, pos); // press + double-click
    QTest::mouseRelease(w, Qt::LeftButton, {}, pos);
}
} // namespace

class TestKit : public QObject {
    Q_OBJECT
private slots:
    void keyFilters_data();
    void keyFilters();
    void pasteAndLimits();
    void pasteFromEveryPath_data();
    void pasteFromEveryPath();
    void validateRunsOnceAroundAMessageBox_data();
    void validateRunsOnceAroundAMessageBox();
    void upDownClicks_data();
    void upDownClicks();
    void codeWritesDoNotSignal();
    void panelBarClicks();
    void clickRule_data();
    void clickRule();
    void doubleClickEndsInNoClick_data();
    void doubleClickEndsInNoClick();
    void messageBoxes_data();
    void messageBoxes();
    void boxesBelongToTheOpenDialog_data();
    void boxesBelongToTheOpenDialog();
    void boxesStandAboveTheActiveWindow_data();
    void boxesStandAboveTheActiveWindow();
    void openBoxesCounted_data();
    void openBoxesCounted();
    void fakeServicesDefaults();
    void fileDialogFilters();
    void desktopOpener_data();
    void desktopOpener();
};

void TestKit::keyFilters_data() {
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("beeps");
    QTest::newRow("file name: the nine refused") << int(TextBox::FileNameChars) << "a\\/:*?\"<>|b"
                                                 << "ab" << 9;
    QTest::newRow("file name: others pass") << int(TextBox::FileNameChars) << "报告 v1.0_(终)"
                                            << "报告 v1.0_(终)" << 0;
    QTest::newRow("digits") << int(TextBox::Digits) << "1a2.3-"
                            << "123" << 3;
    QTest::newRow("extension") << int(TextBox::ExtensionChars) << "mp3 .*,jpg"
                               << "mp3jpg" << 4;
    QTest::newRow("no filter") << int(TextBox::NoFilter) << "a:b"
                               << "a:b" << 0;
}

void TestKit::keyFilters() {
    QFETCH(int, filter);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(int, beeps);
    FakeServices services;
    TextBox box;
    box.setKeyFilter(TextBox::KeyFilter(filter));
    box.setBeeper([&] { services.beep(); });
    typeChars(&box, typed);
    QCOMPARE(box.text(), result);
    QCOMPARE(services.beeps, beeps);
    // Editing keys are no characters: they pass every filter.
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), result.chopped(1));
    QCOMPARE(services.beeps, beeps);

    // Text committed by an input method goes through the same filter (one beep per commit).
    TextBox ime;
    ime.setKeyFilter(TextBox::KeyFilter(filter));
    ime.setBeeper([&] { services.beep(); });
    services.beeps = 0;
    QInputMethodEvent commit;
    commit.setCommitString(typed);
    QApplication::sendEvent(&ime, &commit);
    QCOMPARE(ime.text(), result);
    QCOMPARE(services.beeps, beeps > 0 ? 1 : 0);
}

void TestKit::pasteAndLimits() {
    FakeServices services;
    TextBox box;
    box.setBeeper([&] { services.beep(); });
    QApplication::clipboard()->setText(QStringLiteral("abc\ndef"));

    // Ctrl+V and Shift+Insert refused with a beep when pasting is not allowed.
    box.setPasteAllowed(false);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(box.text(), QString());
    QCOMPARE(services.beeps, 2);

    // Allowed: the first line, cut to the room left.
    box.setPasteAllowed(true);
    box.setMaxChars(5);
    box.setText(QStringLiteral("xy"));
    box.end(false);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("xyabc"));
    QTest::keyClicks(&box, QStringLiteral("z"));
    QCOMPARE(box.text(), QStringLiteral("xyabc")); // full: typing stops, silently
    QCOMPARE(services.beeps, 2);

    // Counted in UTF-16 units: a character outside the BMP takes two.
    box.setMaxChars(3);
    box.setText(QStringLiteral("中a"));
    box.end(false);
    typeText(&box, QStringLiteral("😀"));
    QCOMPARE(box.text(), QStringLiteral("中a"));
    box.setText(QStringLiteral("中"));
    box.end(false);
    typeText(&box, QStringLiteral("😀"));
    QCOMPARE(box.text(), QStringLiteral("中😀"));

    // Code writes are never cut; typing over a selection frees its room.
    box.setText(QStringLiteral("0123456789"));
    QCOMPARE(box.text(), QStringLiteral("0123456789"));
    QCOMPARE(box.maxLength(), 32767);
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("ab"));
    QCOMPARE(box.text(), QStringLiteral("ab"));

    // 0 means no limit.
    box.setMaxChars(0);
    box.clear();
    QTest::keyClicks(&box, QString(300, QLatin1Char('x')));
    QCOMPARE(box.text().size(), 300);
}

// How a paste reaches the box: the two keys and the context menu.
enum class PastePath { CtrlV, ShiftInsert, Menu };

void pasteThrough(TextBox& box, PastePath path) {
    if (path == PastePath::CtrlV) {
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    } else if (path == PastePath::ShiftInsert) {
        QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), box.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&box, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().startsWith(u"&Paste")) paste = action;
        QVERIFY(paste);
        if (paste->isEnabled()) paste->trigger();
        menu->close();
    }
}

void TestKit::pasteFromEveryPath_data() {
    QTest::addColumn<int>("path");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("beeps");
    const std::pair<const char*, PastePath> paths[] = {
        {"Ctrl+V", PastePath::CtrlV}, {"Shift+Insert", PastePath::ShiftInsert}, {"menu", PastePath::Menu}};
    for (const auto& [name, path] : paths) {
        const int p = int(path);
        // A locked box takes nothing; the menu's item is greyed instead of beeping.
        QTest::addRow("%s, locked", name) << p << false << int(TextBox::NoFilter) << 0 << u"abc"_s << u""_s
                                          << (path == PastePath::Menu ? 0 : 1);
        QTest::addRow("%s, name filter", name)
            << p << true << int(TextBox::FileNameChars) << 0 << u"x/y:z"_s << u"xyz"_s << 1;
        QTest::addRow("%s, digits", name)
            << p << true << int(TextBox::Digits) << 0 << u"1a2"_s << u"12"_s << 1;
        QTest::addRow("%s, limit", name)
            << p << true << int(TextBox::NoFilter) << 4 << u"abcdef"_s << u"abcd"_s << 0;
        // A character outside the BMP that does not fit whole is left out whole.
        QTest::addRow("%s, limit inside a pair", name)
            << p << true << int(TextBox::NoFilter) << 3 << u"ab😀c"_s << u"ab"_s << 0;
    }
}

// Every way of pasting obeys the box's lock, its character filter and its typing limit.
void TestKit::pasteFromEveryPath() {
    QFETCH(int, path);
    QFETCH(bool, allowed);
    QFETCH(int, filter);
    QFETCH(int, limit);
    QFETCH(QString, clip);
    QFETCH(QString, result);
    QFETCH(int, beeps);
    FakeServices services;
    TextBox box;
    box.setBeeper([&] { services.beep(); });
    box.setPasteAllowed(allowed);
    box.setKeyFilter(TextBox::KeyFilter(filter));
    box.setMaxChars(limit);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QApplication::clipboard()->setText(clip);
    pasteThrough(box, PastePath(path));
    QCOMPARE(box.text(), result);
    QCOMPARE(services.beeps, beeps);
}

// The control the focus moves to (b) takes no part while a's check runs around its message box:
// a text box gets no gotFocus, an editable combo box does not take the loss of a focus it never
// had for the end of an edit (choosing the item its text names), a grid reports no focus.
void TestKit::validateRunsOnceAroundAMessageBox_data() {
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("receiver");
    for (const QString& receiver : {u"text box"_s, u"combo box"_s, u"grid"_s}) {
        QTest::addRow("kept: focus stays, %s", qPrintable(receiver)) << true << receiver;
        QTest::addRow("passed: focus moves on, %s", qPrintable(receiver)) << false << receiver;
    }
}

void TestKit::validateRunsOnceAroundAMessageBox() {
    QFETCH(bool, cancel);
    QFETCH(QString, receiver);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* a = new TextBox(QStringLiteral("a"));
    auto* b = new TextBox(QStringLiteral("b"));
    auto* combo = new QComboBox;
    combo->setEditable(true);
    combo->addItems({u"*.mp3"_s, u"*.jpg"_s});
    combo->setEditText(u"*.jpg"_s); // the current item stays "*.mp3"
    auto* grid = new FileGrid;
    layout->addWidget(a);
    layout->addWidget(b);
    layout->addWidget(combo);
    layout->addWidget(grid);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    a->setFocus();
    QTRY_VERIFY(a->hasFocus());

    QtServices services(&window);
    int validations = 0;
    connect(a, &TextBox::validate, a, [&](bool* keep) {
        ++validations;
        // As the handlers do: take the focus back, then report in a (real, modal) message box.
        if (cancel) a->setFocus();
        closeBoxWhenActive(Qt::Key_Enter);
        QCOMPARE(services.msgBox(QStringLiteral("错误"), vb::OKOnly | vb::Critical, QStringLiteral("错误")),
                 int(vb::OK));
        *keep = cancel;
    });
    QSignalSpy aLost(a, &TextBox::lostFocus);
    QSignalSpy aGot(a, &TextBox::gotFocus);
    QSignalSpy bValidate(b, &TextBox::validate);
    QSignalSpy bGot(b, &TextBox::gotFocus);
    QSignalSpy comboChosen(combo, &QComboBox::activated);
    QSignalSpy gridGot(grid, &FileGrid::gotFocus);
    QSignalSpy gridLost(grid, &FileGrid::lostFocus);

    QWidget* to = receiver == u"grid"        ? static_cast<QWidget*>(grid)
                  : receiver == u"combo box" ? static_cast<QWidget*>(combo)
                                             : static_cast<QWidget*>(b);
    to->setFocus(Qt::MouseFocusReason);
    // The window manager gives the activation back once the box is gone.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(validations, 1);
    QCOMPARE(bValidate.count(), 0);
    QCOMPARE(aGot.count(), 0);
    QCOMPARE(comboChosen.count(), 0);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(gridLost.count(), 0);
    if (cancel) {
        QTRY_VERIFY(a->hasFocus());
        QCOMPARE(aLost.count(), 0);
        QCOMPARE(bGot.count(), 0);
        QCOMPARE(gridGot.count(), 0);
    } else {
        QTRY_VERIFY(to->hasFocus());
        QCOMPARE(aLost.count(), 1);
        QCOMPARE(bGot.count(), to == b ? 1 : 0);
        QCOMPARE(gridGot.count(), to == grid ? 1 : 0);
    }
}

void TestKit::upDownClicks_data() {
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("increment");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("expected");
    QTest::newRow("up") << 0 << 10 << 3 << 1 << true << 4;
    QTest::newRow("down") << 0 << 10 << 3 << 1 << false << 2;
    QTest::newRow("up at max stays") << 0 << 10 << 10 << 1 << true << 10;
    QTest::newRow("down at min stays") << -5 << 10 << -5 << 1 << false << -5;
    QTest::newRow("step clamped to max") << 0 << 10 << 8 << 5 << true << 10;
    QTest::newRow("reversed: up goes towards max") << 10 << 0 << 5 << 1 << true << 4;
    QTest::newRow("reversed: down goes towards min") << 10 << 0 << 5 << 1 << false << 6;
    QTest::newRow("reversed: at max stays") << 10 << 0 << 0 << 1 << true << 0;
    QTest::newRow("value above a lowered max") << 0 << 10 << 50 << 1 << true << 10;
}

void TestKit::upDownClicks() {
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, value);
    QFETCH(int, increment);
    QFETCH(bool, up);
    QFETCH(int, expected);
    UpDown spin;
    spin.setMin(min);
    spin.setMax(max);
    spin.setValue(value);
    spin.setIncrement(increment);
    QSignalSpy upClick(&spin, &UpDown::upClick);
    QSignalSpy downClick(&spin, &UpDown::downClick);
    QSignalSpy change(&spin, &UpDown::change);
    spin.show();
    QTest::mouseClick(up ? spin.upButton() : spin.downButton(), Qt::LeftButton);
    QCOMPARE(spin.value(), expected);
    QCOMPARE(upClick.count(), up ? 1 : 0); // a click at a limit still signals
    QCOMPARE(downClick.count(), up ? 0 : 1);
    QCOMPARE(change.count(), expected != value ? 1 : 0);
    QCOMPARE(spin.min(), min); // bounds never move
    QCOMPARE(spin.max(), max);
}

void TestKit::codeWritesDoNotSignal() {
    UpDown spin;
    QSignalSpy change(&spin, &UpDown::change);
    QSignalSpy upClick(&spin, &UpDown::upClick);
    spin.setMax(-3); // below Min: Min stays
    spin.setValue(-2);
    spin.setMin(5);
    QCOMPARE(spin.min(), 5);
    QCOMPARE(spin.max(), -3);
    QCOMPARE(spin.value(), -2);
    QCOMPARE(change.count() + upClick.count(), 0);

    // The buddy label follows user clicks only, and its handler runs when the caption changes.
    CaptionLabel label(QStringLiteral("1"));
    QSignalSpy caption(&label, &CaptionLabel::captionChanged);
    spin.setBuddyCaption(&label);
    spin.setValue(0);
    QCOMPARE(label.caption(), QStringLiteral("1"));
    spin.clickUp(); // reversed range 5..-3: up goes towards -3
    QCOMPARE(label.caption(), QStringLiteral("-1"));
    QCOMPARE(caption.count(), 1);
    label.setCaption(QStringLiteral("-1"));
    QCOMPARE(caption.count(), 1);
    label.setCaption(QStringLiteral("<b>x</b>"));
    QCOMPARE(caption.count(), 2);
    QCOMPARE(label.textFormat(), Qt::PlainText);
}

// The click rule alone, answering each mouse event: only the left button clicks; the release after
// a left double-click is none, and any release ends that double-click.
void TestKit::clickRule_data() {
    QTest::addColumn<QString>("events");  // p press, d double-click, r release; L left, R right, M middle
    QTest::addColumn<QString>("answers"); // the rule's answer to each: 1 yes, 0 no
    QTest::newRow("left click") << u"pL rL"_s << u"1 1"_s;
    QTest::newRow("right and middle clicks") << u"pR rR pM rM"_s << u"0 0 0 0"_s;
    QTest::newRow("left double-click, then a click") << u"pL rL dL rL pL rL"_s << u"1 1 1 0 1 1"_s;
    QTest::newRow("right double-click") << u"pR rR dR rR pL rL"_s << u"0 0 0 0 1 1"_s;
    QTest::newRow("a right double-click before a left release") << u"dR rL"_s << u"0 1"_s;
    QTest::newRow("another button's release ends the double-click") << u"dL rR rL"_s << u"1 0 1"_s;
}

void TestKit::clickRule() {
    QFETCH(QString, events);
    QFETCH(QString, answers);
    ClickRule rule;
    QStringList given;
    for (const QString& event : events.split(u' ')) {
        const Qt::MouseButton button = event[1] == u'L'   ? Qt::LeftButton
                                       : event[1] == u'R' ? Qt::RightButton
                                                          : Qt::MiddleButton;
        const bool answer = event[0] == u'p'   ? ClickRule::pressed(button)
                            : event[0] == u'd' ? rule.doubleClicked(button)
                                               : rule.released(button);
        given << QString::number(answer);
    }
    QCOMPARE(given.join(u' '), answers);
}

// The click rule every clicking control shares: the release that ends a left double-click is no
// click, and the next click is one again.
void TestKit::doubleClickEndsInNoClick_data() {
    QTest::addColumn<QString>("control");
    for (const char* control : {"caption label", "text box", "cell grid", "panel bar"})
        QTest::newRow(control) << QString::fromLatin1(control);
}

void TestKit::doubleClickEndsInNoClick() {
    QFETCH(QString, control);
    std::unique_ptr<QWidget> owner;
    const char* clickSignal = SIGNAL(clicked());
    const char* doubleClickSignal = SIGNAL(doubleClicked());
    if (control == u"caption label") {
        owner = std::make_unique<CaptionLabel>(u"标题"_s);
    } else if (control == u"text box") {
        owner = std::make_unique<TextBox>(u"文字"_s);
    } else if (control == u"cell grid") {
        auto grid = std::make_unique<FileGrid>();
        grid->setRows(4);
        owner = std::move(grid);
        clickSignal = SIGNAL(click());
        doubleClickSignal = SIGNAL(dblClick());
    } else {
        auto bar = std::make_unique<PanelBar>();
        bar->addPanel(PanelBar::Text, u"详情"_s, 1);
        owner = std::move(bar);
        clickSignal = SIGNAL(panelClick(int));
        doubleClickSignal = SIGNAL(panelDblClick(int));
    }
    owner->resize(400, 120);
    owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
    QWidget* target = owner.get(); // where the mouse goes
    QPoint at = owner->rect().center();
    if (auto* grid = qobject_cast<FileGrid*>(owner.get())) {
        target = grid->viewport();
        at = grid->visualRect(grid->list().index(1, 1)).center();
    } else if (auto* bar = qobject_cast<PanelBar*>(owner.get())) {
        at = bar->panelWidget(1)->geometry().center();
    }
    QSignalSpy clicks(owner.get(), clickSignal);
    QSignalSpy doubleClicks(owner.get(), doubleClickSignal);
    QVERIFY(clicks.isValid() && doubleClicks.isValid());

    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    QCOMPARE(clicks.count(), 1);
    doubleClick(target, at); // its first release is a click, its last none
    QCOMPARE(doubleClicks.count(), 1);
    QCOMPARE(clicks.count(), 2);
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    QCOMPARE(clicks.count(), 3);
}

void TestKit::panelBarClicks() {
    PanelBar bar;
    bar.addPanel(PanelBar::Text, QStringLiteral("详情"), 1);
    bar.addPanel(PanelBar::Date);
    bar.addPanel(PanelBar::Text, QStringLiteral("翻页"));
    bar.setPanelEnabled(3, false);
    bar.resize(600, 25);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QCOMPARE(bar.panelCount(), 3);
    QVERIFY(!bar.panelText(2).isEmpty()); // the date keeps itself
    QVERIFY(!bar.panelWidget(3)->isEnabled());

    QSignalSpy click(&bar, &PanelBar::panelClick);
    QSignalSpy dbl(&bar, &PanelBar::panelDblClick);
    const QPoint first = bar.panelWidget(1)->geometry().center();
    const QPoint third = bar.panelWidget(3)->geometry().center();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, first);
    QCOMPARE(click.count(), 1);
    QCOMPARE(click.at(0).at(0).toInt(), 1);

    // A greyed panel still reports; a double-click gives one click and one double-click.
    doubleClick(&bar, third);
    QCOMPARE(dbl.count(), 1);
    QCOMPARE(dbl.at(0).at(0).toInt(), 3);
    QCOMPARE(click.count(), 2);
    QCOMPARE(click.at(1).at(0).toInt(), 3);
    bar.setPanelEnabled(3, !bar.panelEnabled(3));
    QVERIFY(bar.panelEnabled(3));

    QCOMPARE(bar.panelText(9), QString()); // no such panel
    bar.setPanelWidth(1, 1500);
    QCOMPARE(bar.panelWidget(1)->maximumWidth(), 100);
}

void TestKit::messageBoxes_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<int>("result");
    const QStringList yesNo{"是(&Y)", "否(&N)"};
    const QStringList yesNoCancel{"是(&Y)", "否(&N)", "取消"};
    QTest::newRow("Enter on default No")
        << (vb::YesNo | vb::Exclamation | vb::DefaultButton2) << int(Qt::Key_Enter) << yesNo << int(vb::No);
    QTest::newRow("closing YesNoCancel = Cancel")
        << (vb::YesNoCancel | vb::Question) << int(Qt::Key_Escape) << yesNoCancel << int(vb::Cancel);
    QTest::newRow("closing YesNo = the last button")
        << int(vb::YesNo) << int(Qt::Key_Escape) << yesNo << int(vb::No);
    QTest::newRow("Enter on OK") << int(vb::OKOnly) << int(Qt::Key_Enter) << QStringList{"确定"}
                                 << int(vb::OK);
    QTest::newRow("abort retry ignore") << (vb::AbortRetryIgnore | vb::DefaultButton3) << int(Qt::Key_Enter)
                                        << QStringList{"终止", "重试", "忽略"} << int(vb::Ignore);
}

void TestKit::messageBoxes() {
    QFETCH(int, style);
    QFETCH(int, key);
    QFETCH(QStringList, buttons);
    QFETCH(int, result);
    QtServices services;
    QStringList seen;
    QString text;
    auto* timer = new QTimer;
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, [&, timer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || QApplication::activeWindow() != box) return;
        timer->stop();
        timer->deleteLater();
        for (QAbstractButton* b : box->buttons())
            seen << b->text();
        text = box->text();
        if (key == Qt::Key_Escape)
            box->close();
        else
            QTest::keyClick(box, Qt::Key(key));
    });
    timer->start();
    QCOMPARE(services.msgBox(QStringLiteral("<b>a.txt</b>"), style, QStringLiteral("消息")), result);
    seen.sort();
    buttons.sort();
    QCOMPARE(seen, buttons);
    QCOMPARE(text, QStringLiteral("<b>a.txt</b>"));
}

void TestKit::boxesBelongToTheOpenDialog_data() {
    QTest::addColumn<QString>("box"); // "message", "input", "files" (the file picker), "folder"
    QTest::addColumn<bool>("hidden"); // the dialog hides itself while it works
    QTest::newRow("message box") << u"message"_s << false;
    QTest::newRow("input box") << u"input"_s << false;
    QTest::newRow("message box of a hidden dialog") << u"message"_s << true;
    QTest::newRow("file picker") << u"files"_s << false;
    QTest::newRow("folder picker") << u"folder"_s << false;
    QTest::newRow("file picker of a hidden dialog") << u"files"_s << true;
}

// A box, or a file or folder picker, asked while one of the program's dialogs is shown belongs to
// that dialog: its child window, modal to it and kept on top like it, so that no window manager
// stacks it beneath the dialog. Once the dialog is closed, or while it hides itself, the main window
// owns the boxes.
void TestKit::boxesBelongToTheOpenDialog() {
    QFETCH(QString, box);
    QFETCH(bool, hidden);
    QWidget window;
    window.setObjectName(u"window"_s);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QtServices services(&window);
    QDialog dialog(&window, Qt::Dialog | Qt::WindowStaysOnTopHint);
    dialog.setObjectName(u"dialog"_s);

    // What the box was, noted while it was up. Its owner is noted by identity and by name, never
    // looked at again: a comparison must not read through a pointer to a window that may be gone.
    struct Seen {
        QString owner; // the owner's class and objectName
        const void* parent = nullptr;
        Qt::WindowModality modality = Qt::NonModal;
        bool onTop = false;
    };
    const auto nameOf = [](const QWidget* owner) {
        return owner ? QString::fromLatin1(owner->metaObject()->className()) + u' ' + owner->objectName()
                     : QString();
    };
    // Asks the box and notes what it was while it was up; then closes it.
    const auto ask = [&] {
        Seen seen;
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [&seen, timer, nameOf] {
            auto* asked = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!asked || !(qobject_cast<QMessageBox*>(asked) || qobject_cast<QInputDialog*>(asked) ||
                            qobject_cast<QFileDialog*>(asked)))
                return;
            timer->stop();
            timer->deleteLater();
            seen = {nameOf(asked->parentWidget()), asked->parentWidget(), asked->windowModality(),
                    asked->windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
            asked->reject();
        });
        timer->start();
        askBox(services, box);
        return seen;
    };
    Seen inDialog;
    QTimer::singleShot(0, &dialog, [&] {
        if (hidden) dialog.hide();
        inDialog = ask();
        dialog.accept();
    });
    QCOMPARE(services.execDialog(dialog), int(QDialog::Accepted));
    QCOMPARE(inDialog.owner, hidden ? u"QWidget window"_s : u"QDialog dialog"_s);
    QCOMPARE(inDialog.parent, hidden ? static_cast<const void*>(&window) : &dialog);
    QCOMPARE(inDialog.modality, Qt::WindowModal);
    QCOMPARE(inDialog.onTop, !hidden);

    const Seen afterwards = ask();
    QCOMPARE(afterwards.owner, u"QWidget window"_s);
    QCOMPARE(afterwards.parent, static_cast<const void*>(&window));
    QVERIFY(!afterwards.onTop);
}

void TestKit::boxesStandAboveTheActiveWindow_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("the main window") << u"window"_s;
    QTest::newRow("the main window disabled by a run") << u"window disabled"_s;
    QTest::newRow("the main window kept on top") << u"window on top"_s;
    QTest::newRow("a dialog of the program") << u"dialog"_s;
    QTest::newRow("a dialog disabled while it works") << u"dialog disabled"_s;
    QTest::newRow("a dialog opened over the window kept on top") << u"dialog on top"_s;
    QTest::newRow("a box asked from a timer while a box is up") << u"box"_s;
}

// Whatever the person is looking at when a box is asked (the main window, also while a run has
// disabled it, one of the program's dialogs, or another box still waiting for its answer), the box
// opens as that window's child window, transient for it, kept on top where it is, enabled, and it
// is the active window: the keyboard reaches it. A dialog of the program opened over the main
// window kept on top is kept on top too.
void TestKit::boxesStandAboveTheActiveWindow() {
    QFETCH(QString, state);
    QWidget window;
    if (state.endsWith(u"on top")) window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QtServices services(&window);

    // What a box was, noted while it was up. Its owner is noted by identity and by name, never
    // looked at again: the owner may be a box that has been answered and destroyed since, and the
    // check must then fail, not read through a pointer to it.
    struct Seen {
        QString text;
        QString owner; // the owner's class, and its text when it is a box
        const void* parent = nullptr;
        const void* transientParent = nullptr;
        bool active = false, enabled = false, onTop = false;
    };
    const auto nameOf = [](const QWidget* owner) {
        if (!owner) return QString();
        const QString name = QString::fromLatin1(owner->metaObject()->className());
        const auto* box = qobject_cast<const QMessageBox*>(owner);
        return box ? name + u' ' + box->text() : name;
    };
    // Asks a box and notes what it was once it was up; then closes it with Enter. A box that never
    // becomes the active window is closed after a while all the same, so that the test ends.
    const auto ask = [&services, nameOf](const QString& text) {
        Seen seen;
        int ticks = 0;
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [&seen, &ticks, timer, text, nameOf] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->text() != text) return;
            if (QApplication::activeWindow() != box && ++ticks < 200) return;
            timer->stop();
            timer->deleteLater();
            seen = {box->text(),
                    nameOf(box->parentWidget()),
                    box->parentWidget(),
                    box->windowHandle()->transientParent(),
                    QApplication::activeWindow() == box,
                    box->isEnabled(),
                    box->windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
            box->done(0);
        });
        timer->start();
        services.msgBox(text, vb::OKOnly, u"t"_s);
        return seen;
    };
    // owner: the window the box must belong to, as it was while the box was up.
    const auto check = [](const Seen& seen, const QString& text, const Seen& owner) {
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.owner, owner.owner);
        QCOMPARE(seen.parent, owner.parent);
        QCOMPARE(seen.transientParent, owner.transientParent);
        QVERIFY(seen.active);
        QVERIFY(seen.enabled);
        QCOMPARE(seen.onTop, owner.onTop);
    };
    const auto ownerSeen = [nameOf](QWidget* owner) {
        Seen seen;
        seen.owner = nameOf(owner);
        seen.parent = owner;
        seen.transientParent = owner->windowHandle();
        seen.onTop = owner->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        return seen;
    };

    if (state.startsWith(u"window")) {
        if (state == u"window disabled") window.setEnabled(false);
        check(ask(u"窗口"_s), u"窗口"_s, ownerSeen(&window));
    } else if (state.startsWith(u"dialog")) {
        QDialog dialog(&window);
        Seen seen, owner;
        QTimer::singleShot(0, &dialog, [&] {
            owner = ownerSeen(&dialog);
            if (state == u"dialog disabled") dialog.setEnabled(false);
            seen = ask(u"对话框"_s);
            dialog.accept();
        });
        QCOMPARE(services.execDialog(dialog), int(QDialog::Accepted));
        QCOMPARE(owner.onTop, state == u"dialog on top");
        check(seen, u"对话框"_s, owner);
    } else {
        // The second box comes from a timer that fires while the first one waits for its answer.
        Seen second, first;
        QTimer::singleShot(0, &window, [&] {
            if (QWidget* up = QApplication::activeModalWidget()) first = ownerSeen(up);
            second = ask(u"第二个"_s);
        });
        ask(u"第一个"_s);
        QVERIFY(first.parent);
        check(second, u"第二个"_s, first);
    }
    if (QTest::currentTestFailed()) return;
    // Once nothing else is shown, the main window owns the boxes again.
    check(ask(u"之后"_s), u"之后"_s, ownerSeen(&window));
}

void TestKit::openBoxesCounted_data() {
    QTest::addColumn<QString>("box"); // as askBox names it
    QTest::newRow("message box") << u"message"_s;
    QTest::newRow("input box") << u"input"_s;
    QTest::newRow("file picker") << u"files"_s;
    QTest::newRow("folder picker") << u"folder"_s;
    QTest::newRow("a dialog of the program") << u"dialog"_s;
}

// The real services count a box as open from the moment it is asked until it is answered, a message
// box asked over it (from the event loop, while it waits) too, and the program's own dialog it
// stands over as well: every dialog shown through execDialog is a box.
void TestKit::openBoxesCounted() {
    QFETCH(QString, box);
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QtServices services(&window);
    QDialog dialog(&window);
    QList<int> counted;
    // Closes the box the person is answering now.
    const auto answerTheTopBox = [] {
        if (auto* up = qobject_cast<QDialog*>(QApplication::activeModalWidget())) up->reject();
    };
    QTimer::singleShot(0, &dialog, [&] {
        counted << services.openBoxes(); // the dialog alone
        QTimer::singleShot(0, &dialog, [&] {
            counted << services.openBoxes(); // the row's box waits over it
            QTimer::singleShot(0, &dialog, [&] {
                counted << services.openBoxes(); // the message box over it waits too
                answerTheTopBox();
            });
            services.msgBox(u"上面的框"_s, vb::OKOnly, u"t"_s);
            counted << services.openBoxes(); // the one over it answered
            answerTheTopBox();
        });
        askBox(services, box);
        counted << services.openBoxes();
        dialog.accept();
    });
    QCOMPARE(services.execDialog(dialog), int(QDialog::Accepted));
    QCOMPARE(counted, (QList<int>{1, 2, 3, 2, 1}));
    QCOMPARE(services.openBoxes(), 0);
}

void TestKit::fakeServicesDefaults() {
    FakeServices fake;
    // Unscripted: the default button.
    QCOMPARE(fake.msgBox("a", vb::YesNo | vb::DefaultButton2, "t"), int(vb::No));
    QCOMPARE(fake.msgBox("b", vb::YesNoCancel | vb::DefaultButton3, "t"), int(vb::Cancel));
    QCOMPARE(fake.msgBox("c", vb::YesNo | vb::DefaultButton3, "t"), int(vb::Yes)); // past the last: the first
    // Scripted answers first in, first out.
    fake.answerMsgs({vb::Retry, vb::Abort});
    QCOMPARE(fake.msgBox("d", vb::AbortRetryIgnore, "t"), int(vb::Retry));
    QCOMPARE(fake.msgBox("e", vb::AbortRetryIgnore, "t"), int(vb::Abort));
    QCOMPARE(fake.msgPrompts(), QStringList({"a", "b", "c", "d", "e"}));
    QVERIFY(!fake.msgCalls.at(0).scripted);
    QVERIFY(fake.msgCalls.at(3).scripted);
    QCOMPARE(fake.inputBox("p", "t", "默认"), QStringLiteral("默认"));
    QCOMPARE(fake.openFileNames(FileDialogRequest{}), QStringList());
    // What is asked while a dialog is answered is that dialog's, the innermost shown one's when
    // nested; a dialog that hides itself passes its boxes on. Each dialog is an open box while it
    // is answered, as with the real services, also while it hides itself.
    QList<int> openAtBox; // the boxes open as each message box below is asked, itself included
    fake.onMsgBox = [&](const FakeServices::MsgCall&) {
        openAtBox << fake.openBoxes();
        return 0;
    };
    QDialog outer, inner;
    outer.setObjectName(u"Outer"_s);
    inner.setObjectName(u"Inner"_s);
    fake.answerDialog([&](QDialog&) {
        fake.msgBox(u"f"_s, vb::OKOnly, u"t"_s);
        fake.execDialog(inner);
        fake.inputBox(u"g"_s, u"t"_s, {});
        return int(QDialog::Accepted);
    });
    fake.answerDialog([&](QDialog& dialog) {
        fake.msgBox(u"h"_s, vb::OKOnly, u"t"_s);
        dialog.hide();
        fake.msgBox(u"i"_s, vb::OKOnly, u"t"_s);
        return int(QDialog::Accepted);
    });
    fake.execDialog(outer);
    fake.msgBox(u"j"_s, vb::OKOnly, u"t"_s);
    QStringList owners;
    for (const FakeServices::MsgCall& call : fake.msgCalls.mid(5))
        owners << call.owner;
    QCOMPARE(owners, QStringList({u"Outer"_s, u"Inner"_s, u"Outer"_s, QString()}));
    QCOMPARE(openAtBox, (QList<int>{2, 3, 3, 1}));
    QCOMPARE(fake.openBoxes(), 0);
    QCOMPARE(fake.inputCalls.constLast().owner, u"Outer"_s);
    fake.queueRnd(0.25);
    QCOMPARE(fake.rnd(), 0.25);
    const double r = fake.rnd();
    QVERIFY(r >= 0.0 && r < 1.0);
}

void TestKit::fileDialogFilters() {
    QCOMPARE(QtServices::nameFilters(
                 QStringLiteral("音频文件(*.mp3,*.wma,*.wav)|*.mp3;*.wma;*.wav|所有文件(*.*)|*.*")),
             QStringList({"音频文件(*.mp3,*.wma,*.wav) (*.[mM][pP]3 *.[wW][mM][aA] *.[wW][aA][vV])",
                          "所有文件(*.*) (*)"}));
    QCOMPARE(QtServices::nameFilters(QStringLiteral("文本文件(*.txt)|*.txt")),
             QStringList({"文本文件(*.txt) (*.[tT][xX][tT])"}));
}

namespace {
// The processes whose parent is this test, each as "pid state" (Z: ended and not reaped).
QStringList childProcesses() {
    QStringList children;
    const QString self = QString::number(::getpid());
    QDirIterator it(u"/proc"_s, QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        QFile stat(it.next() + u"/stat"_s);
        if (!stat.open(QIODevice::ReadOnly)) continue;
        // pid (comm) state ppid …: the name may hold blanks and parentheses, the rest follows the last ")".
        const QString line = QString::fromLocal8Bit(stat.readAll());
        const QStringList rest = line.mid(line.lastIndexOf(u')') + 2).split(u' ');
        if (rest.size() > 1 && rest[1] == self) children << it.fileName() + u' ' + rest[0];
    }
    return children;
}
} // namespace

// The desktop's opener as the real services run it: an xdg-open found on PATH (here a script that
// notes its arguments and ends with the status of the row), judged by how it ends; an xdg-open that
// cannot be started; no xdg-open at all (nothing on PATH), where Qt's own way finds nothing either.
// The call returns before anything is reported; a failure is reported once, from the event loop,
// while its context lives; and no opener is left behind, neither unreaped nor undeleted.
void TestKit::desktopOpener_data() {
    // The script's last command; "" for no xdg-open, "!" for one that cannot start.
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("failure");
    QTest::addColumn<bool>("contextGone"); // the context is deleted before the opener ends
    QTest::newRow("opened") << u"exit 0"_s << false << false;
    QTest::newRow("no handler (status 3)") << u"exit 3"_s << true << false;
    QTest::newRow("action failed (status 4)") << u"exit 4"_s << true << false;
    QTest::newRow("killed") << u"kill -9 $$"_s << true << false;
    QTest::newRow("failed, context gone") << u"exit 3"_s << false << true;
    QTest::newRow("opener cannot start") << u"!"_s << true << false;
    QTest::newRow("no opener, nothing else opens it") << QString() << true << false;
}

void TestKit::desktopOpener() {
    QFETCH(QString, ending);
    QFETCH(bool, failure);
    QFETCH(bool, contextGone);
    const bool runs = !ending.isEmpty() && ending != u"!";
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    if (!ending.isEmpty()) {
        QFile script(bin.filePath(u"xdg-open"_s));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // It waits for its go-ahead file, so that the test sees the call return while it still runs.
        // One that cannot start names an interpreter that does not exist.
        script.write(runs ? ("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args\"\n"
                             "while [ ! -e \"$(dirname \"$0\")/go\" ]; do sleep 0.01; done\n" +
                             ending + u'\n')
                                .toUtf8()
                          : QByteArray("#!/nonexistent/quillora-shell\nexit 0\n"));
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // Without an opener PATH holds only the empty folder, so that no program of this machine opens
    // the page in its place.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH",
            ending.isEmpty() ? QFile::encodeName(bin.path()) : QFile::encodeName(bin.path()) + ':' + path);
    const auto restorePath = qScopeGuard([&path] { qputenv("PATH", path); });

    QtServices services;
    const auto openers = [&services] {
        return services.openers().findChildren<QProcess*>(Qt::FindDirectChildrenOnly).size();
    };
    auto context = std::make_unique<QObject>();
    int failures = 0;
    const QString page = u"/没有/帮助 页面.html"_s;
    services.openUrl(QUrl::fromLocalFile(page), context.get(), [&failures] { ++failures; });
    QCOMPARE(failures, 0);
    QCOMPARE(openers(), ending.isEmpty() ? 0 : 1);
    if (runs) {
        QTRY_VERIFY(QFile::exists(bin.filePath(u"args"_s)));
        QCOMPARE(childProcesses().size(), 1);
    }
    if (contextGone) context.reset();
    QVERIFY(QFile(bin.filePath(u"go"_s)).open(QIODevice::WriteOnly));

    // The opener ends, is reaped and deleted; a failure is reported after it.
    QTRY_COMPARE(childProcesses(), QStringList());
    QTRY_COMPARE(openers(), 0);
    if (failure) QTRY_COMPARE(failures, 1);
    QTest::qWait(20);
    QCOMPARE(failures, failure ? 1 : 0);
    if (runs) {
        QFile args(bin.filePath(u"args"_s));
        QVERIFY(args.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(args.readAll()), page + u'\n');
    }
}

QTEST_MAIN(TestKit)
#include "tst_kit.moc"
