// The parameter boxes of the add, delete and replace tabs driven as a user does: keys typed into
// the focused box, Ctrl+V, the focus leaving the name boxes, spinner clicks; checked are the texts
// the boxes settle on, the beeps, the messages and the first file's preview in the panel.
#include "filelist/filelistpart.h"
#include <QCheckBox> // before the fixture, whose helpers use it

#include "../engine/runfixture.h"
#include "fakeservices.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace runfixture;

namespace {

// Drives the real main window with fake services and checks what its parameter boxes settle on. A
// test builds its own Window, which opens one tab with at most one listed file, then sends keys,
// focus changes or spinner clicks and reads back texts, spinner limits, beeps, messages and the
// preview. Rows come from the matching _data slot, often shared by the delete and replace tabs.
// Typed keys need an active window and a focused box, whereas setText writes go past the key
// filters. The preview is read after IsBusy is set, which keeps the first file's preview in the
// panel.
const QString ErrorTitle = u"错误"_s;
// The messages are compared word for word, line breaks included, so a change of wording in the
// program must be repeated here.
const QString ForbiddenMessage = u"含有禁用字符如/\\:*?\"<>|等，请检查更正！"_s;
const QString AddEmptyMessage = u"老大，您行行好吧，不要让我做无用功哟！\r\n必须指定待添加内容。"_s;
const QString DeleteEmptyMessage = u"老大，您行行好，别让我做无用功！\r\n必须指定待删除内容。"_s;
const QString ReplaceEmptyMessage = u"老大，您行行好，别让我做无用功！\r\n必须指定待替换内容。"_s;

// A main window on the given tab, shown and active, with one listed file (none for an empty name).
struct Window {
    // Declared before the window, which is constructed from it, so that it also outlives the
    // window on destruction.
    FakeServices services;
    FRename w{services};

    // Returns false instead of asserting, because a QVERIFY inside a helper would leave the helper
    // but not the calling test. Callers wrap the call in QVERIFY.
    bool open(int tab, const QString& name) {
        w.show();
        // A widget reports focus only while its window is active, so typing and focus checks
        // depend on this wait.
        if (!QTest::qWaitForWindowActive(&w)) return false;
        w.SSTab1->setCurrentIndex(tab); // resets the list
        // The list is filled after the tab switch, which would otherwise clear it again. The name
        // is given without its extension, as the preview texts are.
        if (!name.isEmpty()) fillList(w, u"/nowhere"_s, {name + u".txt"_s});
        return true;
    }
    // Looks the box up by object name so that table rows can name it as text; a name that matches
    // nothing gives a null pointer.
    TextBox* box(const QString& name) { return w.findChild<TextBox*>(name); }
    UpDown* spinner(const QString& name) { return w.findChild<UpDown*>(name); }
};

// The spinner maxima that a list of longest full path L gives, set as they are, below 1 too: the
// handlers must settle whatever maximum they meet.
void setMaxima(FRename& w, int L) {
    // The end spinners get one position more than the start spinners: L = 43 gives 40 and 41, and
    // L = 0 gives -3 and -2.
    w.UpDownTAdd->setMax(L - 2);
    w.UpDownTDelete->setMax(L - 3);
    w.UpDownTDelete2->setMax(L - 2);
    w.UpDownTReplace->setMax(L - 3);
    w.UpDownTReplace2->setMax(L - 2);
}

// Gives the box the focus, selects its text and types keys over it.
bool typeOver(TextBox* box, const QString& keys) {
    // Focus can arrive late, so it is awaited; keys sent earlier would test a box without focus.
    box->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([box] { return box->hasFocus(); })) return false;
    // With empty keys the old text merely stays selected, so a following Ctrl+V or Backspace acts
    // on the whole of it. The position tests rely on that.
    box->selectAll();
    QTest::keyClicks(box, keys);
    return true;
}

} // namespace

class TestParamBoxes : public QObject {
    Q_OBJECT

private slots:
    // Runs before the other tests, so the home directory is redirected before a window exists. If
    // it fails, Qt Test skips the tests.
    void initTestCase() { QVERIFY(m_sandbox.isValid() && sandboxHome(m_sandbox)); }

    void typedKeys_data();
    void typedKeys();
    void ctrlVLocksOnce_data();
    void ctrlVLocksOnce();
    void leavingNameBox_data();
    void leavingNameBox();
    void addStartSettles_data();
    void addStartSettles();
    void positionsTyped_data();
    void positionsTyped();
    void spinnerClicks_data();
    void spinnerClicks();
    void rowOnePreview_data();
    void rowOnePreview();
    void noEndKeepsPanel_data();
    void noEndKeepsPanel();
    void addLengthLimitTypingOnly_data();
    void addLengthLimitTypingOnly();

private:
    // Lives as long as the test object, hence through all tests, and removes its directory when
    // destroyed.
    QTemporaryDir m_sandbox;
};

void TestParamBoxes::typedKeys_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");

    // A refused key beeps once and leaves no trace while its neighbours pass: a:b"c loses the
    // colon and the quote, which makes abc and two beeps.
    QTest::newRow("add: colon and quote refused") << 0 << u"TAdd"_s << u"a:b\"c"_s << u"abc"_s << 2;
    QTest::newRow("add: blanks and dots pass") << 0 << u"TAdd"_s << u"x .y"_s << u"x .y"_s << 0;
    QTest::newRow("delete: bar refused") << 1 << u"TDelete"_s << u"x|y"_s << u"xy"_s << 1;
    QTest::newRow("replace find: ? and * refused") << 2 << u"TReplace"_s << u"a?*b"_s << u"ab"_s << 2;
    QTest::newRow("replace with: < > / \\ refused") << 2 << u"TReplaceNew"_s << u"<a>/\\"_s << u"a"_s << 4;
    // The position boxes accept digits, so a letter, a blank or a minus costs one beep: 3a7 leaves
    // 37.
    QTest::newRow("delete start: letters refused") << 1 << u"TDeleteStartNo"_s << u"3a7"_s << u"37"_s << 1;
    QTest::newRow("delete end: blank refused") << 1 << u"TDeleteEndNo"_s << u" 5"_s << u"5"_s << 1;
    QTest::newRow("replace start: minus refused") << 2 << u"TReplaceStartNo"_s << u"-2"_s << u"2"_s << 1;
    QTest::newRow("replace end: letters refused") << 2 << u"TReplaceEndNo"_s << u"x5"_s << u"5"_s << 1;
}

void TestParamBoxes::typedKeys() {
    QFETCH(int, tab);
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, beeps);

    Window f;
    // The name has 46 characters, so the largest position typed here, 37, still lies inside it.
    QVERIFY(f.open(tab, u"abcdefghijklmnopqrstuvwxyz0123456789abcdefghij"_s));
    // Cleared after opening, so that the count covers the typing alone.
    f.services.beeps = 0;
    QVERIFY(typeOver(f.box(box), keys));
    QCOMPARE(f.box(box)->text(), text);
    QCOMPARE(f.services.beeps, beeps);

    // Backspace passes every filter.
    QTest::keyClick(f.box(box), Qt::Key_End);
    QTest::keyClick(f.box(box), Qt::Key_Backspace);
    // A position box may correct itself once a digit is gone: an emptied end box shows 0 again.
    // There just the length is bounded, while a name box must lose exactly its last character.
    if (box.endsWith(u"No"_s))
        QVERIFY(f.box(box)->text().size() <= text.size());
    else
        QCOMPARE(f.box(box)->text(), text.chopped(1));
    QCOMPARE(f.services.beeps, beeps);
}

void TestParamBoxes::ctrlVLocksOnce_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("beeps"); // of one Ctrl+V

    QTest::newRow("add") << 0 << u"TAdd"_s << 1;
    QTest::newRow("delete") << 1 << u"TDelete"_s << 1;
    // This box beeps twice for one Ctrl+V, the others once, so the expected count is kept per row.
    QTest::newRow("replace find (also the locked key press)") << 2 << u"TReplace"_s << 2;
    QTest::newRow("replace with") << 2 << u"TReplaceNew"_s << 1;
}

void TestParamBoxes::ctrlVLocksOnce() {
    QFETCH(int, tab);
    QFETCH(QString, box);
    QFETCH(int, beeps);

    Window f;
    QVERIFY(f.open(tab, u"abc"_s));
    // The clipboard holds a forbidden colon; none of it may reach the box.
    QApplication::clipboard()->setText(u"x:y"_s);
    TextBox* b = f.box(box);
    QVERIFY(typeOver(b, u"ab"_s));
    // The typing of ab is done by now, so the counts below belong to the key presses that follow.
    f.services.beeps = 0;

    QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(b->text(), u"ab"_s);
    QCOMPARE(f.services.beeps, beeps);
    QVERIFY(b->locked());
    // Ctrl+Shift+V on the already locked box is refused in the same way and adds the same number
    // of beeps: for the find box 2, then 4 in total.
    QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(b->text(), u"ab"_s);
    QCOMPARE(f.services.beeps, 2 * beeps);

    // The next key unlocks the box and is typed normally.
    QTest::keyClicks(b, u"c"_s);
    QCOMPARE(b->text(), u"abc"_s);
    QVERIFY(!b->locked());
    // The key that unlocks the box adds no beep of its own.
    QCOMPARE(f.services.beeps, 2 * beeps);
}

void TestParamBoxes::leavingNameBox_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text"); // written by the program (as a context-menu paste would)
    QTest::addColumn<bool>("all");     // the tab's "all" option ticked
    QTest::addColumn<QString>("end");  // the tab's end box before leaving
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("after"); // the box's text afterwards
    QTest::addColumn<bool>("kept");     // the focus stays in the box

    const QString addPh = u"在此输入待添加的内容"_s;
    const QString delPh = u"在此输入待删除的内容"_s;
    const QString repPh = u"在此输入待替换的内容"_s;
    // An empty name box gets its placeholder back and keeps the focus. The add tab reports it in
    // its one such row; on the other tabs the message depends on the options below.
    QTest::newRow("add empty") << 0 << u"TAdd"_s << u""_s << false << u""_s << AddEmptyMessage << addPh
                               << true;
    QTest::newRow("add forbidden") << 0 << u"TAdd"_s << u"a|b"_s << false << u""_s << ForbiddenMessage
                                   << u"a|b"_s << true;
    QTest::newRow("add text passes") << 0 << u"TAdd"_s << u"ab"_s << false << u""_s << QString() << u"ab"_s
                                     << false;
    // Silent without the option for all, yet the placeholder still returns. The next row ticks the
    // option and expects the message.
    QTest::newRow("delete empty") << 1 << u"TDelete"_s << u""_s << false << u"0"_s << QString() << delPh
                                  << true;
    QTest::newRow("delete empty, all")
        << 1 << u"TDelete"_s << u""_s << true << u"0"_s << DeleteEmptyMessage << delPh << true;
    QTest::newRow("delete forbidden")
        << 1 << u"TDelete"_s << u"x:y"_s << false << u"0"_s << ForbiddenMessage << u"x:y"_s << true;
    QTest::newRow("replace empty, no end")
        << 2 << u"TReplace"_s << u""_s << false << u"0"_s << ReplaceEmptyMessage << repPh << true;
    // A given end makes the replacement a range, so the empty search text goes unreported, unless
    // the option for all is ticked as in the next row.
    QTest::newRow("replace empty, end given")
        << 2 << u"TReplace"_s << u""_s << false << u"3"_s << QString() << repPh << true;
    QTest::newRow("replace empty, end given, all")
        << 2 << u"TReplace"_s << u""_s << true << u"3"_s << ReplaceEmptyMessage << repPh << true;
    QTest::newRow("replace forbidden")
        << 2 << u"TReplace"_s << u"a\\b"_s << false << u"0"_s << ForbiddenMessage << u"a\\b"_s << true;
    // An empty replacement is valid input, so this box lets the focus go and stays empty.
    QTest::newRow("replace-with has no check")
        << 2 << u"TReplaceNew"_s << u""_s << false << u"0"_s << QString() << u""_s << false;
}

void TestParamBoxes::leavingNameBox() {
    QFETCH(int, tab);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(bool, all);
    QFETCH(QString, end);
    QFETCH(QString, message);
    QFETCH(QString, after);
    QFETCH(bool, kept);

    Window f;
    QVERIFY(f.open(tab, u"abcdef"_s));
    // Every add row passes false here and an empty end below, so the choice between the delete and
    // replace controls is not reached for tab 0.
    if (all) (tab == 1 ? f.w.ChchTDeleteAll : f.w.ChckTReplaceAll)->setChecked(true);
    if (!end.isEmpty()) (tab == 1 ? f.w.TDeleteEndNo : f.w.TReplaceEndNo)->setText(end);
    TextBox* b = f.box(box);
    b->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(b->hasFocus());
    // Written by the program and not typed, since the key filter would refuse the forbidden
    // characters before the leave check could see them.
    b->setText(text);

    f.w.CmdReadFiles->setFocus(Qt::TabFocusReason);
    // Read without waiting: the text must already be settled when the focus call returns. Where
    // the focus ends up is awaited further down.
    QCOMPARE(b->text(), after);
    if (message.isEmpty()) {
        QVERIFY(f.services.msgCalls.isEmpty());
    } else {
        // Exactly one message, as taking the focus back must not start the check a second time.
        QCOMPARE(f.services.msgCalls.size(), 1);
        QCOMPARE(f.services.msgCalls[0].prompt, message);
        QCOMPARE(f.services.msgCalls[0].title, ErrorTitle);
        QCOMPARE(f.services.msgCalls[0].style, int(vb::OKOnly | vb::Critical));
    }
    // Rows that let the focus go are finished here; what follows concerns a box that took it back.
    if (!kept) {
        QTRY_VERIFY(f.w.CmdReadFiles->hasFocus());
        return;
    }
    QTRY_VERIFY(b->hasFocus());
    // The whole text is selected, so the user's next key replaces the placeholder or the rejected
    // text.
    QCOMPARE(b->selectedText(), after);

    // A restored placeholder passes the next leave; a forbidden character is reported again.
    const qsizetype reports = f.services.msgCalls.size();
    f.w.CmdReadFiles->setFocus(Qt::TabFocusReason);
    // An unchanged text means a forbidden character, because empty boxes came back with a
    // placeholder. So a|b holds the focus again and raises the count from 1 to 2.
    if (after == text) {
        QTRY_VERIFY(b->hasFocus());
        QCOMPARE(f.services.msgCalls.size(), reports + 1);
    } else {
        QTRY_VERIFY(f.w.CmdReadFiles->hasFocus());
        QCOMPARE(f.services.msgCalls.size(), reports);
        QCOMPARE(b->text(), after);
    }
}

void TestParamBoxes::addStartSettles_data() {
    QTest::addColumn<int>("longestPath"); // of the last read; -1: no read (spinner maximum 255)
    QTest::addColumn<QString>("name");    // row 1, "" for an empty list
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("panel");

    // Leading zeros go, and 7 is the place right after a six-character name, so XY is appended.
    QTest::newRow("007") << -1 << u"abcdef"_s << u"007"_s << u"7"_s << u"abcdefXY"_s;
    QTest::newRow("0") << -1 << u"abcdef"_s << u"0"_s << u"1"_s << u"XYabcdef"_s;
    QTest::newRow("empty") << -1 << u"abcdef"_s << u""_s << u"1"_s << u"XYabcdef"_s;
    // The position is where the added text begins: at 3, XY goes in front of the third character.
    QTest::newRow("3") << -1 << u"abcdef"_s << u"3"_s << u"3"_s << u"abXYcdef"_s;
    // Clamped to the spinner maximum of 255, which still lies past the name, so the text is
    // appended.
    QTest::newRow("above the maximum") << -1 << u"abcdef"_s << u"300"_s << u"255"_s << u"abcdefXY"_s;
    // A longest path of 42 gives a maximum of 40, so 8 stands although the name has six
    // characters. Its length does not limit the box.
    QTest::newRow("random length within a maximum of 40")
        << 42 << u"abcdef"_s << u"8"_s << u"8"_s << u"abcdefXY"_s;
    // A maximum of -2 (the longest path 0): the box settles on 1, no endless alternation
    // between 1 and -2.
    QTest::newRow("maximum below 1 settles on 1") << 0 << QString() << u"5"_s << u"1"_s << PreviewPlaceholder;
}

void TestParamBoxes::addStartSettles() {
    QFETCH(int, longestPath);
    QFETCH(QString, name);
    QFETCH(QString, written);
    QFETCH(QString, start);
    QFETCH(QString, panel);

    Window f;
    QVERIFY(f.open(0, name));
    if (longestPath >= 0) setMaxima(f.w, longestPath);
    // Written before the start position, so that the later writes produce the preview with this
    // text.
    f.w.TAdd->setText(u"XY"_s);
    f.w.IsBusy = true; // keeps the first file's preview in the panel
    // No row writes 2, so the next write is always a change of text, even for a row that asks for
    // the 1 the box may already hold.
    f.w.TAddStartNo->setText(u"2"_s);
    f.w.TAddStartNo->setText(written);
    QCOMPARE(f.w.TAddStartNo->text(), start);
    QCOMPARE(f.w.PreviewText(), panel);
    // Corrections of a written value are silent; beeps belong to refused keys and spinner clicks.
    QCOMPARE(f.services.beeps, 0);
}

void TestParamBoxes::positionsTyped_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("longestPath"); // -1: no read (maxima 255)
    // "S:keys" typed into the start box, "E:keys" into the end box, "P:text" pasted into the start.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("startMax");
    QTest::addColumn<bool>("caseUsable"); // the case box enabled (else unticked too)

    // Both tabs must settle on the same values, so one set of rows serves them. The helper fills
    // in the tab column, and a row goes on with the longest path.
    for (int tab : {1, 2}) {
        const auto row = [tab](const char* name) -> QTestData& {
            return QTest::addRow("%s: %s", tab == 1 ? "delete" : "replace", name) << tab;
        };
        row("start 007 pasted") << -1 << QStringList{u"P:007"_s} << u"7"_s << u"0"_s << 255 << true;
        row("start 0") << -1 << QStringList{u"S:0"_s} << u"1"_s << u"0"_s << 255 << true;
        // 55 arrives key by key: 5 is accepted, then 55 exceeds the maximum of 40 (43 - 3) and
        // becomes 40.
        row("start above a maximum of 40") << 43 << QStringList{u"S:55"_s} << u"40"_s << u"0"_s << 40 << true;
        // The start maximum is -3 here. Typing 9 settles on 1 and leaves the maximum lifted to
        // 150.
        row("start with a maximum below 1") << 0 << QStringList{u"S:9"_s} << u"1"_s << u"0"_s << 150 << true;
        row("end emptied") << -1 << QStringList{u"E:4"_s, u"E:"_s} << u"1"_s << u"0"_s << 255 << true;
        // An end in front of the start is pulled up to it: 5 becomes 8. With an end set the case
        // box is unusable, since a range is not searched for.
        row("end below the start") << -1 << QStringList{u"S:8"_s, u"E:5"_s} << u"8"_s << u"8"_s << 255
                                   << false;
        // The other direction: moving the start to 9 takes the end of 5 along, so the range is not
        // reversed.
        row("start raises the end") << -1 << QStringList{u"E:5"_s, u"S:9"_s} << u"9"_s << u"9"_s << 255
                                    << false;
        // The end has its own maximum, 43 - 2 = 41, one above that of the start.
        row("end above a maximum of 41") << 43 << QStringList{u"E:99"_s} << u"1"_s << u"41"_s << 40 << false;
        row("end back to 0") << -1 << QStringList{u"E:6"_s, u"E:0"_s} << u"1"_s << u"0"_s << 255 << true;
        // The end maximum of -2 allows no position, so the end falls back to 0. The start maximum
        // stays at -3 because the start box was not touched.
        row("end with a maximum below 1") << 0 << QStringList{u"E:5"_s} << u"1"_s << u"0"_s << -3 << true;
        // A 3-character longest path: the start maximum 0 is lifted to 150, the end maximum is 1. An end that
        // no position after the start satisfies settles on "no end" instead of alternating between the
        // maximum and the start.
        row("end with no room after the start")
            << 3 << QStringList{u"S:5"_s, u"S:5"_s, u"E:3"_s} << u"5"_s << u"0"_s << 150 << true;
    }
}

void TestParamBoxes::positionsTyped() {
    QFETCH(int, tab);
    QFETCH(int, longestPath);
    QFETCH(QStringList, steps);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(int, startMax);
    QFETCH(bool, caseUsable);

    Window f;
    QVERIFY(f.open(tab, u"abcdefghij"_s));
    TextBox* startBox = tab == 1 ? f.w.TDeleteStartNo : f.w.TReplaceStartNo;
    TextBox* endBox = tab == 1 ? f.w.TDeleteEndNo : f.w.TReplaceEndNo;
    UpDown* startSpin = tab == 1 ? f.w.UpDownTDelete : f.w.UpDownTReplace;
    UpDown* endSpin = tab == 1 ? f.w.UpDownTDelete2 : f.w.UpDownTReplace2;
    // The array holds the box of the delete tab at 0 and that of the replace tab at 1.
    QCheckBox* caseBox = f.w.ChULCase[size_t(tab - 1)];
    // Ticked first, so that the check further down can tell that an end unticks the box as well as
    // disabling it.
    caseBox->setChecked(true);
    if (longestPath >= 0) setMaxima(f.w, longestPath);
    // Steps run in order and build on each other. In the last row the first 5 meets a start
    // maximum of 0 and lifts it to 150, so the second 5 can stand before the end is typed.
    for (const QString& step : steps) {
        TextBox* b = step.startsWith(u'E') ? endBox : startBox;
        const QString keys = step.mid(2);
        if (step.startsWith(u'P')) {
            QApplication::clipboard()->setText(keys);
            QVERIFY(typeOver(b, QString()));
            // A real key press on the selected text, so the paste replaces the old position and
            // passes through the key handling.
            QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
        } else if (keys.isEmpty()) {
            QVERIFY(typeOver(b, QString()));
            // Backspace on the selection empties the box in one key press, which is what the
            // emptied end row needs.
            QTest::keyClick(b, Qt::Key_Backspace);
        } else {
            QVERIFY(typeOver(b, keys));
        }
    }
    QCOMPARE(startBox->text(), start);
    QCOMPARE(endBox->text(), end);
    QCOMPARE(startSpin->max(), startMax);
    // The start handler sets the lower limit of the end spinner, so this is checked when a step
    // wrote to the start box; rows that touch just the end skip it.
    if (!steps.filter(QRegularExpression(u"^[SP]:"_s)).isEmpty()) QCOMPARE(endSpin->min(), start.toInt());
    QCOMPARE(enabledFlag(caseBox), caseUsable);
    if (!caseUsable) QVERIFY(!caseBox->isChecked());
    // Out-of-range digits are corrected without a beep, unlike refused characters.
    QCOMPARE(f.services.beeps, 0);
}

void TestParamBoxes::spinnerClicks_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");    // row 1 ("" for an empty list)
    QTest::addColumn<int>("longestPath"); // -1: no read
    QTest::addColumn<int>("start");       // written into the start box and its spinner
    QTest::addColumn<int>("end");         // likewise (0: no end)
    QTest::addColumn<QString>("clicks");  // u/d start spinner up/down, U/D end spinner
    QTest::addColumn<QString>("startAfter");
    QTest::addColumn<QString>("endAfter");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("panel"); // "" = not checked

    // Add: "XY" added; an empty list makes every up click beep.
    QTest::newRow("add up within the name")
        << 0 << u"abcdef"_s << -1 << 2 << 0 << u"u"_s << u"3"_s << u""_s << 0 << u"abXYcdef"_s;
    // Position 7 follows the last of six characters. The spinner still goes there but beeps once.
    QTest::newRow("add up past the name")
        << 0 << u"abcdef"_s << -1 << 6 << 0 << u"u"_s << u"7"_s << u""_s << 1 << u"abcdefXY"_s;
    // A longest path of 9 gives a maximum of 7, so this click both passes the name and reaches the
    // maximum: two beeps.
    QTest::newRow("add up onto the maximum past the name")
        << 0 << u"abcdef"_s << 9 << 6 << 0 << u"u"_s << u"7"_s << u""_s << 2 << u"abcdefXY"_s;
    // The value cannot fall below 1; the click changes nothing but still beeps.
    QTest::newRow("add down at the minimum")
        << 0 << u"abcdef"_s << -1 << 1 << 0 << u"d"_s << u"1"_s << u""_s << 1 << u"XYabcdef"_s;
    QTest::newRow("add up, empty list")
        << 0 << QString() << -1 << 1 << 0 << u"u"_s << u"2"_s << u""_s << 1 << PreviewPlaceholder;
    for (int tab : {1, 2}) {
        const auto row = [tab](const char* name) -> QTestData& {
            return QTest::addRow("%s: %s", tab == 1 ? "delete" : "replace", name) << tab;
        };
        // The start spinner onto the name's last character: the delete tab beeps there, the
        // replace tab only one past it.
        row("start up onto the last character")
            << u"abcdef"_s << -1 << 5 << 0 << u"u"_s << u"6"_s << u"0"_s << (tab == 1 ? 1 : 0) << QString();
        row("start up past the name")
            << u"abcdef"_s << -1 << 6 << 0 << u"u"_s << u"7"_s << u"0"_s << 1 << QString();
        row("start down at the minimum")
            << u"abcdef"_s << -1 << 1 << 0 << u"d"_s << u"1"_s << u"0"_s << 1 << QString();
        // Going below the start means giving up the end: 3 becomes 0, not 2, with two beeps.
        row("end down from end = start: no end")
            << u"abcdef"_s << -1 << 3 << 3 << u"D"_s << u"3"_s << u"0"_s << 2 << QString();
        row("end down while no end") << u"abcdef"_s << -1 << 3 << 0 << u"D"_s << u"3"_s << u"0"_s << 2
                                     << QString();
        // The first click up from 0 jumps to the start instead of 1. The range 2 to 2 covers the
        // b, so deleting gives acdef and replacing gives aXYcdef.
        row("end up from no end starts at the start")
            << u"abcdef"_s << -1 << 2 << 0 << u"U"_s << u"2"_s << u"2"_s << 0
            << (tab == 1 ? u"acdef"_s : u"aXYcdef"_s);
        row("end up then up") << u"abcdef"_s << -1 << 2 << 0 << u"UU"_s << u"2"_s << u"3"_s << 0
                              << (tab == 1 ? u"adef"_s : u"aXYdef"_s);
        // Reaching the sixth and last character beeps once, and the range 2 to 6 leaves the a.
        row("end up onto the name's length") << u"abcdef"_s << -1 << 2 << 5 << u"U"_s << u"2"_s << u"6"_s << 1
                                             << (tab == 1 ? u"a"_s : u"aXY"_s);
        // With start and end both at 2, raising the start moves the end to 3 too, so the c is
        // affected.
        row("start up raises the end") << u"abcdef"_s << -1 << 2 << 2 << u"u"_s << u"3"_s << u"3"_s << 0
                                       << (tab == 1 ? u"abdef"_s : u"abXYdef"_s);
        // Both spinners still move on an empty list, with one beep per click, and the panel shows
        // its placeholder.
        row("up, empty list") << QString() << -1 << 1 << 0 << u"uU"_s << u"2"_s << u"2"_s << 2
                              << PreviewPlaceholder;
    }
}

void TestParamBoxes::spinnerClicks() {
    QFETCH(int, tab);
    QFETCH(QString, name);
    QFETCH(int, longestPath);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, clicks);
    QFETCH(QString, startAfter);
    QFETCH(QString, endAfter);
    QFETCH(int, beeps);
    QFETCH(QString, panel);

    Window f;
    QVERIFY(f.open(tab, name));
    if (longestPath >= 0) setMaxima(f.w, longestPath);
    TextBox* startBox = f.box(QStringList{u"TAddStartNo"_s, u"TDeleteStartNo"_s, u"TReplaceStartNo"_s}[tab]);
    UpDown* startSpin = f.spinner(QStringList{u"UpDownTAdd"_s, u"UpDownTDelete"_s, u"UpDownTReplace"_s}[tab]);
    // For the add tab these two point at controls of the replace tab; the tests for tab 0 keep
    // them from being used.
    TextBox* endBox = tab == 1 ? f.w.TDeleteEndNo : f.w.TReplaceEndNo;
    UpDown* endSpin = tab == 1 ? f.w.UpDownTDelete2 : f.w.UpDownTReplace2;
    // Add "XY" at the position; delete or replace "zz" by "XY", so only a range changes the name.
    f.w.TAdd->setText(u"XY"_s);
    f.w.TDelete->setText(u"zz"_s);
    f.w.TReplace->setText(u"zz"_s);
    f.w.TReplaceNew->setText(u"XY"_s);
    startBox->setText(u"9"_s); // the start handler runs for every start below
    startBox->setText(QString::number(start));
    // Box and spinner are both given the position, so that a click counts from the number shown.
    startSpin->setValue(start);
    if (tab != 0 && end != 0) {
        endBox->setText(QString::number(end));
        endSpin->setValue(end);
    }
    f.w.IsBusy = true; // keeps the first file's preview in the panel
    // Cleared after the setup writes, so that just the clicks are counted.
    f.services.beeps = 0;

    for (const QChar c : clicks) {
        if (c == u'u') startSpin->clickUp();
        if (c == u'd') startSpin->clickDown();
        if (c == u'U') endSpin->clickUp();
        if (c == u'D') endSpin->clickDown();
    }
    QCOMPARE(startBox->text(), startAfter);
    if (tab != 0) {
        QCOMPARE(endBox->text(), endAfter);
        // Without an end the spinner's lower limit is normally the start, as after D with start 3
        // and no end. When D took the end away from start = end, the limit is 0, which lets the
        // spinner hold the value for no end.
        if (endAfter == u"0"_s)
            QCOMPARE(endSpin->min(), clicks.contains(u'D') && start == end ? 0 : startAfter.toInt());
        else
            QCOMPARE(endSpin->value(), endAfter.toInt());
    }
    QCOMPARE(f.services.beeps, beeps);
    if (!panel.isEmpty()) QCOMPARE(f.w.PreviewText(), panel);
}

void TestParamBoxes::rowOnePreview_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text"); // TAdd, TDelete or TReplace
    QTest::addColumn<QString>("with"); // TReplaceNew
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("all");
    QTest::addColumn<bool>("exactCase");
    QTest::addColumn<QString>("panel");

    QTest::newRow("add at 1") << 0 << u"abcdef"_s << u"XY"_s << u""_s << u"1"_s << u"0"_s << false << false
                              << u"XYabcdef"_s;
    // A position far past the name is no error: the text is simply appended.
    QTest::newRow("add at 50") << 0 << u"abcdef"_s << u"XY"_s << u""_s << u"50"_s << u"0"_s << false << false
                               << u"abcdefXY"_s;
    QTest::newRow("delete 2-3") << 1 << u"abcdef"_s << u"zz"_s << u""_s << u"2"_s << u"3"_s << false << false
                                << u"adef"_s;
    // Deleting the whole name would leave nothing, so the preview shows the old name.
    QTest::newRow("delete 1-6 keeps the name")
        << 1 << u"abcdef"_s << u"zz"_s << u""_s << u"1"_s << u"6"_s << false << false << u"abcdef"_s;
    // A range that runs past the name deletes nothing, not even the part inside it. The replace
    // tab differs: there 4-9 turns abcdef into abcXY.
    QTest::newRow("delete 4-9 keeps the name")
        << 1 << u"abcdef"_s << u"zz"_s << u""_s << u"4"_s << u"9"_s << false << false << u"abcdef"_s;
    // The search begins at the start position, so the bc at 2 is passed over and the one at 5 is
    // removed.
    QTest::newRow("delete bc from 3")
        << 1 << u"abcabc"_s << u"bc"_s << u""_s << u"3"_s << u"0"_s << false << false << u"abca"_s;
    QTest::newRow("delete bc from 9")
        << 1 << u"abcabc"_s << u"bc"_s << u""_s << u"9"_s << u"0"_s << false << false << u"abcabc"_s;
    // Ignoring case, both halves match and nothing is left, so the old name is shown. With exact
    // case the next row keeps ABC.
    QTest::newRow("delete all, any case: empty shows the name")
        << 1 << u"abcABC"_s << u"abc"_s << u""_s << u"1"_s << u"0"_s << true << false << u"abcABC"_s;
    QTest::newRow("delete all, exact case")
        << 1 << u"abcABC"_s << u"abc"_s << u""_s << u"1"_s << u"0"_s << true << true << u"ABC"_s;
    QTest::newRow("replace 2-3") << 2 << u"abcdef"_s << u"zz"_s << u"XY"_s << u"2"_s << u"3"_s << false
                                 << false << u"aXYdef"_s;
    // Replacing the whole name is allowed, as XY remains.
    QTest::newRow("replace 1-6") << 2 << u"abcdef"_s << u"zz"_s << u"XY"_s << u"1"_s << u"6"_s << false
                                 << false << u"XY"_s;
    QTest::newRow("replace 4-9") << 2 << u"abcdef"_s << u"zz"_s << u"XY"_s << u"4"_s << u"9"_s << false
                                 << false << u"abcXY"_s;
    // A one-character name is the exception: the range 1 to 1 covers it whole and yet it stays as
    // it is.
    QTest::newRow("replace range on one character keeps it")
        << 2 << u"a"_s << u"zz"_s << u"XY"_s << u"1"_s << u"1"_s << false << false << u"a"_s;
    QTest::newRow("replace bc from 3")
        << 2 << u"abcabc"_s << u"bc"_s << u"X"_s << u"3"_s << u"0"_s << false << false << u"abcaX"_s;
    // Without the option for all, the first match at or after the start is replaced and the later
    // one stays: abcabc gives aXabc.
    QTest::newRow("replace bc from 1")
        << 2 << u"abcabc"_s << u"bc"_s << u"X"_s << u"1"_s << u"0"_s << false << false << u"aXabc"_s;
    QTest::newRow("replace bc from 9")
        << 2 << u"abcabc"_s << u"bc"_s << u"X"_s << u"9"_s << u"0"_s << false << false << u"abcabc"_s;
    QTest::newRow("replace all, any case: empty shows the name")
        << 2 << u"abcABC"_s << u"abc"_s << u""_s << u"1"_s << u"0"_s << true << false << u"abcABC"_s;
    QTest::newRow("replace all, exact case")
        << 2 << u"abcABC"_s << u"abc"_s << u""_s << u"1"_s << u"0"_s << true << true << u"ABC"_s;
}

void TestParamBoxes::rowOnePreview() {
    QFETCH(int, tab);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, with);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(bool, all);
    QFETCH(bool, exactCase);
    QFETCH(QString, panel);

    Window f;
    QVERIFY(f.open(tab, name));
    f.w.IsBusy = true; // keeps the first file's preview in the panel
    if (tab == 0) {
        f.w.TAdd->setText(text);
        f.w.TAddStartNo->setText(start);
    } else if (tab == 1) {
        // Options and positions come first and the text last, so the final write builds the
        // preview from the complete set of inputs.
        f.w.ChchTDeleteAll->setChecked(all);
        f.w.ChULCase[0]->setChecked(exactCase);
        f.w.TDeleteStartNo->setText(start);
        f.w.TDeleteEndNo->setText(end);
        f.w.TDelete->setText(text);
    } else {
        f.w.ChckTReplaceAll->setChecked(all);
        f.w.ChULCase[1]->setChecked(exactCase);
        f.w.TReplaceStartNo->setText(start);
        f.w.TReplaceEndNo->setText(end);
        f.w.TReplace->setText(text);
        // A throwaway value, so that the next write changes the text even when the row wants an
        // empty replacement.
        f.w.TReplaceNew->setText(u"#"_s);
        f.w.TReplaceNew->setText(with);
    }
    QCOMPARE(f.w.PreviewText(), panel);
}

void TestParamBoxes::noEndKeepsPanel_data() {
    QTest::addColumn<int>("tab");
    QTest::newRow("delete") << 1;
    QTest::newRow("replace") << 2;
}

// Returning the end to "0" re-enables the case box and writes no preview.
void TestParamBoxes::noEndKeepsPanel() {
    QFETCH(int, tab);
    Window f;
    QVERIFY(f.open(tab, u"abcdef"_s));
    TextBox* endBox = tab == 1 ? f.w.TDeleteEndNo : f.w.TReplaceEndNo;
    QCheckBox* caseBox = f.w.ChULCase[size_t(tab - 1)];
    // Set before the typing, so that the panel keeps whatever preview was last written to it.
    f.w.IsBusy = true;
    QVERIFY(typeOver(endBox, u"3"_s));
    // Confirms that an end of 3 really disabled the case box; otherwise finding it enabled later
    // would prove nothing.
    QVERIFY(!enabledFlag(caseBox));
    // A marker no preview of abcdef would produce. Had the return to 0 written a preview, the
    // marker would be gone.
    f.w.setPreviewText(u"last"_s);
    QVERIFY(typeOver(endBox, u"0"_s));
    QCOMPARE(endBox->text(), u"0"_s);
    QVERIFY(enabledFlag(caseBox));
    QCOMPARE(f.w.PreviewText(), u"last"_s);
}

void TestParamBoxes::addLengthLimitTypingOnly_data() {
    QTest::addColumn<int>("longestPath");
    QTest::addColumn<QString>("typed"); // what ten typed characters leave in TAdd

    // 258 - 250 leaves eight characters, so the last two of the ten typed are dropped.
    QTest::newRow("250: eight characters") << 250 << u"abcdefgh"_s;
    QTest::newRow("258: a limit of 0 is none") << 258 << u"abcdefghij"_s;
    // 258 - 300 is -42, which must mean no limit and not a box that takes nothing.
    QTest::newRow("300: a negative limit is none") << 300 << u"abcdefghij"_s;
}

// The length limit of TAdd (258 less the longest path) cuts typing only; the program's own writes
// are kept whole and previewed.
void TestParamBoxes::addLengthLimitTypingOnly() {
    QFETCH(int, longestPath);
    QFETCH(QString, typed);

    Window f;
    QVERIFY(f.open(0, u"name"_s));
    // Sets the limit directly from the row's path length, so no file with such a long path has to
    // exist.
    f.w.fileList().SetLengthLimits(longestPath);
    QVERIFY(typeOver(f.w.TAdd, u"abcdefghij"_s));
    QCOMPARE(f.w.TAdd->text(), typed);
    f.w.IsBusy = true;
    // 300 characters are far beyond the limit of eight in the first row, so a cut of the written
    // text would show in the comparison.
    const QString longText(300, u'x');
    f.w.TAdd->setText(longText);
    QCOMPARE(f.w.TAdd->text(), longText);
    // The start position was left alone, so the text goes in front of the name, at its full
    // length.
    QCOMPARE(f.w.PreviewText(), longText + u"name"_s);
}

// Unlike the number series tests, these need an application object for widgets, focus and the
// clipboard, and this macro creates it.
QTEST_MAIN(TestParamBoxes)
#include "tst_paramboxes.moc"
