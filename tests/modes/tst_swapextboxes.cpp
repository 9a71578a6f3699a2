// The swap and extension tabs driven as a user does: the position option, spinner clicks, keys
// typed into the token, position and extension boxes, the focus leaving them, and whole runs
// through the rename command, each checked against the folder on disk.
#include "engine/enginepart.h"
#include "modes/add_delete_replace/adddeletereplacepart.h"
#include <QCheckBox> // before the fixture, whose helpers use it

#include "../engine/runfixture.h"
#include "fakeservices.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace runfixture;

namespace {

// The texts here are compared character for character with what the window shows, so a change of
// wording or punctuation in the program has to be made here too. This one is the preview while no
// file is listed.
const QString Placeholder = u"此处显示文件列表中第一个文件名的更名样式预览。"_s;
const QString EmptyTokenWarning = u"对调标记模式下必须指定对调标记，不能为空！"_s;
const QString ExtTooShort = u"错误：文件类型过滤标识字符长度少于3个！重新检查输入！"_s;
const QString ExtNoPrefix = u"错误：文件类型过滤标识必须以 “*.”开头！重新检查输入！"_s;
const QString ExtTooLong = u"错误：文件类型过滤标识太长，超出10个字符限制！重新检查输入！"_s;
const QString ExtDotOrStar = u"错误：文件类型过滤标识从第3个字符起，不允许出现“.”或“*”！重新检查输入！"_s;
const QString RefreshTitle = u"提醒——更名完毕，需刷新列表"_s;

// A shown, active main window on the tab, with its files listed (in folder, "/nowhere" when the
// test renames nothing) and the tab set up again as a folder read does.
struct Window {
    // Declared before w because w is built from it; members are destroyed in reverse order, so the
    // services also outlive the window.
    FakeServices services;
    FRename w{services};

    // Gives false only when the window does not become active, without which the focus tests could
    // not work. With no files it returns early, leaving the tab as the switch to it set it up,
    // with nothing listed.
    bool open(int tab, const QStringList& files, const QString& folder = u"/nowhere"_s) {
        w.show();
        if (!QTest::qWaitForWindowActive(&w)) return false;
        w.LDir->setCaption(folder);
        w.SSTab1->setCurrentIndex(tab); // empties the list
        services.clearRecords();
        services.beeps = 0;
        if (files.isEmpty()) return true;
        // The list is filled after the tab is chosen, since choosing it would empty the list
        // again.
        fillList(w, folder, files);
        // The answer has to be queued before SSTab1_Click, which asks the question while it runs.
        if (tab == 6) services.answerMsg(vb::OK); // the warning before extensions are changed
        // The three flags are up just for this direct call of the handler. They must be down again
        // before a test sends clicks or keys, so that those are handled as a user's.
        w.IsBusy = w.ReReading = w.TabSyncCall = true;
        w.SSTab1_Click(tab);
        w.IsBusy = w.ReReading = w.TabSyncCall = false;
        // Messages and beeps of the set-up are dropped, so a test can compare exact counts and
        // take msgCalls[0] as the first message it caused itself.
        services.clearRecords();
        services.beeps = 0;
        return true;
    }
    // The order is s1, e1, s2, e2: first and last position of the first range, then of the second.
    // Text that is not a number would read as 0.
    QList<int> ranges() const {
        return {w.TEx1StartNo->text().toInt(), w.TEx1EndNo->text().toInt(), w.TEx2StartNo->text().toInt(),
                w.TEx2EndNo->text().toInt()};
    }
    // The same order as ranges(), so one index means the same box in both lists and in the data
    // columns.
    QList<UpDown*> positionSpinners() const {
        return {w.UpDownBeginEx, w.UpDownEndEx, w.UpDownExBegin, w.UpDownExEnd};
    }
};

// Keys typed into a box: plain characters, '\b' Backspace, '\x7f' Delete, '\x16' Ctrl+V.
void press(QWidget* box, const QString& keys) {
    // Keys go one at a time because the three control characters stand for real key presses, which
    // a call with the whole string would not produce.
    for (const QChar c : keys) {
        if (c == u'\b')
            QTest::keyClick(box, Qt::Key_Backspace);
        else if (c == u'\x7f')
            QTest::keyClick(box, Qt::Key_Delete);
        else if (c == u'\x16')
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClicks(box, QString(c));
    }
}

// The Tab reason matters: tokenKeys expects the box to have its whole text selected after such a
// focus change. The wait gives false if the control does not hold the focus in time, for instance
// because another handler took it back.
bool giveFocus(QWidget* control) {
    control->setFocus(Qt::TabFocusReason);
    return QTest::qWaitFor([control] { return control->hasFocus(); });
}

} // namespace

// Each test builds its own Window, so no text, spinner value or message carries over from one to
// the next; the temporary folder is the one thing they share.
class TestSwapExtBoxes : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other tests, so the folder is handed to sandboxHome before any window
    // is built. If this fails, Qt Test runs none of the others.
    void initTestCase() { QVERIFY(m_sandbox.isValid() && sandboxHome(m_sandbox)); }

    void positionVariant();
    void positionSpinners_data();
    void positionSpinners();
    void positionBoxesTakeNoKeys();
    void tokenKeys_data();
    void tokenKeys();
    void tokenLeave_data();
    void tokenLeave();
    void tokenStartSpinner();
    void runFromSteppedStart();
    void extensionTyping_data();
    void extensionTyping();
    void extensionLeave_data();
    void extensionLeave();
    void extensionTypedThenRun();

private:
    QTemporaryDir m_sandbox;
};

// Choosing the position variant: defaults, spinners on, the token side off, and its sample.
void TestSwapExtBoxes::positionVariant() {
    Window f;
    QVERIFY(f.open(4, {u"abcdef.txt"_s}));
    // In the token variant the default for "abcdef" is the name without its first and last
    // characters.
    QCOMPARE(f.w.TExToken->text(), u"bcde"_s);
    // A token unlike either default shows below that choosing the option writes its own text and
    // does not keep what was there.
    f.w.TExToken->setText(u"_"_s);
    QTest::mouseClick(f.w.OptExchangePlace, Qt::LeftButton);
    QVERIFY(f.w.OptExchangePlace->isChecked());

    // Both ranges are one character long, so the sample swaps characters 1 and 2 and "abcdef"
    // gives "bacdef".
    QCOMPARE(f.ranges(), (QList<int>{1, 1, 2, 2}));
    const QList<int> values{1, 1, 2, 2};
    for (int i = 0; i < 4; ++i) {
        QVERIFY(enabledFlag(f.positionSpinners()[i]));
        // Each spinner starts at its own minimum, so none can go down before another has moved.
        QCOMPARE(f.positionSpinners()[i]->min(), values[i]);
        QCOMPARE(f.positionSpinners()[i]->value(), values[i]);
    }
    QVERIFY(!enabledFlag(f.w.UpDownLExSN));
    QCOMPARE(f.w.LExStartNo->caption(), u"1"_s);
    // The check box is switched off but stays ticked, so both states are checked.
    QVERIFY(!enabledFlag(f.w.ChckTokenReserved) && ticked(f.w.ChckTokenReserved));
    QVERIFY(f.w.TExToken->locked());
    // The default token of the option: the first name less its first character.
    QCOMPARE(f.w.TExToken->text(), u"bcdef"_s);
    QCOMPARE(f.w.PreviewText(), u"bacdef"_s);
    // The focus may arrive only after the click has been handled, so this polls instead of
    // comparing once.
    QTRY_VERIFY(f.w.UpDownBeginEx->hasFocus());

    // Back to the token variant: spinners off, the token box open again.
    QTest::mouseClick(f.w.OptExchangeToken, Qt::LeftButton);
    for (UpDown* spinner : f.positionSpinners())
        QVERIFY(!enabledFlag(spinner));
    QVERIFY(!f.w.TExToken->locked() && enabledFlag(f.w.ChckTokenReserved));
}

void TestSwapExtBoxes::positionSpinners_data() {
    QTest::addColumn<QString>("name");      // the first listed name ("" lists nothing)
    QTest::addColumn<QList<int>>("maxima"); // of the four spinners as a list read sets them; {} 255
    QTest::addColumn<QString>("clicks");    // "s1+" up on s1's spinner, "e1-" down on e1's, ...
    QTest::addColumn<QList<int>>("ranges"); // s1, e1, s2, e2 afterwards
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QList<int>>("mins");     // of the four spinners afterwards; {} not checked
    QTest::addColumn<QList<int>>("maxAfter"); // likewise

    const QString twelve = u"abcdefghijkl"_s;
    // Four steps of e1 give 1, 5, 6, 6, because s2 and e2 are pushed ahead of it. Then s2 goes to
    // 7, taking e2 along, and e2 goes on to 9.
    const QString toNine = u"e1+ e1+ e1+ e1+ s2+ e2+ e2+ "_s; // 1, 1, 2, 2 to 1, 5, 7, 9
    // The minimums follow the values: e1 may not go below s1 (2), s2 not below e1 + 1 (3), e2 not
    // below s2 (3). Characters 2 and 3 change places.
    QTest::newRow("s1 up drags e1, s2 and e2")
        << u"abcdef"_s << QList<int>{} << u"s1+"_s << QList<int>{2, 2, 3, 3} << 0 << u"acbdef"_s
        << QList<int>{1, 2, 3, 3} << QList<int>{};
    // Characters 1 to 5 (abcde) and 7 to 9 (ghi) change places around the f between them, and jkl
    // stays at the end. The ranges may differ in length.
    QTest::newRow("steps up to 1, 5, 7, 9") << twelve << QList<int>{} << toNine << QList<int>{1, 5, 7, 9} << 0
                                            << u"ghifabcdejkl"_s << QList<int>{1, 1, 6, 7} << QList<int>{};
    // One click takes e1 from 5 to 3, while a click up moves it by one. s2 and e2 stay at 7 and 9,
    // so a gap opens that the swap leaves in place.
    QTest::newRow("e1 down goes two steps")
        << twelve << QList<int>{} << toNine + u"e1-"_s << QList<int>{1, 3, 7, 9} << 0 << u"ghidefabcjkl"_s
        << QList<int>{} << QList<int>{};
    // e1 goes 5, 3, 1 and the third click is held. Arriving at s1 is silent; the beep belongs to
    // the click that could not move.
    QTest::newRow("e1 down to s1, then held with a beep")
        << twelve << QList<int>{} << toNine + u"e1- e1- e1-"_s << QList<int>{1, 1, 7, 9} << 1
        << u"ghibcdefajkl"_s << QList<int>{} << QList<int>{};
    QTest::newRow("e1 down at s1 beeps") << u"abcdef"_s << QList<int>{} << u"e1-"_s << QList<int>{1, 1, 2, 2}
                                         << 1 << u"bacdef"_s << QList<int>{} << QList<int>{};
    QTest::newRow("e1 up pushes s2 and e2")
        << u"abcdef"_s << QList<int>{} << u"e1+"_s << QList<int>{1, 2, 3, 3} << 0 << u"cabdef"_s
        << QList<int>{} << QList<int>{};
    // s2 already stands at its minimum, e1 + 1 = 2, so the click down beeps and moves nothing. The
    // click up then raises s2 to 3 and takes e2 with it.
    QTest::newRow("s2 down onto e1 refused; up still raises")
        << u"abcdef"_s << QList<int>{} << u"s2- s2+"_s << QList<int>{1, 1, 3, 3} << 1 << u"cbadef"_s
        << QList<int>{1, 1, 2, 3} << QList<int>{};
    // Here the step is taken and still beeps, since it lands on e2's minimum of 2. For e1 above,
    // landing on the minimum is silent.
    QTest::newRow("e2 down back to 2")
        << u"abcdef"_s << QList<int>{} << u"e2+ e2-"_s << QList<int>{1, 1, 2, 2} << 1 << u"bacdef"_s
        << QList<int>{1, 1, 2, 2} << QList<int>{};
    // The steps are 2, 2, 3, 3, then 3, 3, 4, 4, then 3, 4, 5, 5. The beeps come once a box
    // reaches the name's length of 3, but the values still rise. The second range then lies wholly
    // past the name, so nothing is swapped.
    QTest::newRow("s1 and e1 up beep from the name's end")
        << u"abc"_s << QList<int>{} << u"s1+ s1+ e1+"_s << QList<int>{3, 4, 5, 5} << 2 << u"abc"_s
        << QList<int>{} << QList<int>{};
    // e2 goes to 4 although the name has 3 characters; the part past the end is ignored and c
    // alone changes places with a.
    QTest::newRow("s2 and e2 up beep from the name's end")
        << u"abc"_s << QList<int>{} << u"s2+ e2+"_s << QList<int>{1, 1, 3, 4} << 2 << u"cba"_s << QList<int>{}
        << QList<int>{};
    // s1 reaches its maximum of 2, so e1 cannot move on. Both clicks on e1 leave it at 2 and its
    // maximum drops from 3 to 2; with s1's own click that makes three beeps.
    QTest::newRow("e1 held where s1 stands at its maximum")
        << u"abcdefgh"_s << QList<int>{2, 3, 4, 5} << u"s1+ e1+ e1+"_s << QList<int>{2, 2, 3, 3} << 3
        << u"acbdefgh"_s << QList<int>{} << QList<int>{2, 2, 4, 5};
    QTest::newRow("s2 held where s1 stands at its maximum")
        << u"abcdefgh"_s << QList<int>{2, 3, 4, 5} << u"s1+ s2+"_s << QList<int>{2, 2, 3, 3} << 2
        << u"acbdefgh"_s << QList<int>{} << QList<int>{2, 3, 3, 5};
    // With no name to measure against, both clicks beep, yet the values move and push each other
    // as usual: 2, 2, 3, 3, then e2 to 4.
    QTest::newRow("nothing listed: every up click beeps")
        << u""_s << QList<int>{} << u"s1+ e2+"_s << QList<int>{2, 2, 3, 4} << 2 << Placeholder << QList<int>{}
        << QList<int>{};
}

void TestSwapExtBoxes::positionSpinners() {
    QFETCH(QString, name);
    QFETCH(QList<int>, maxima);
    QFETCH(QString, clicks);
    QFETCH(QList<int>, ranges);
    QFETCH(int, beeps);
    QFETCH(QString, preview);
    QFETCH(QList<int>, mins);
    QFETCH(QList<int>, maxAfter);

    Window f;
    // The extension is added here because the preview shows the name without it. An empty name
    // lists nothing at all.
    QVERIFY(f.open(4, name.isEmpty() ? QStringList() : QStringList{name + u".txt"_s}));
    QTest::mouseClick(f.w.OptExchangePlace, Qt::LeftButton);
    // The maximums go in after the option is chosen, and the beeps are zeroed last, so the count
    // covers the clicks alone.
    for (int i = 0; i < maxima.size(); ++i)
        f.positionSpinners()[i]->setMax(maxima[i]);
    f.services.beeps = 0;

    const QStringList boxes{u"s1"_s, u"e1"_s, u"s2"_s, u"e2"_s};
    for (const QString& click : clicks.split(u' ', Qt::SkipEmptyParts)) {
        // The first two letters pick the spinner. A row must use one of the four names, as an
        // unknown one gives index -1, outside the list.
        UpDown* spinner = f.positionSpinners()[boxes.indexOf(click.left(2))];
        if (click.endsWith(u'+'))
            spinner->clickUp();
        else
            spinner->clickDown();
    }
    QCOMPARE(f.ranges(), ranges);
    QCOMPARE(f.services.beeps, beeps);
    QCOMPARE(f.w.PreviewText(), preview);
    // An empty list runs the loop zero times, which is how a row leaves these values unchecked.
    for (int i = 0; i < mins.size(); ++i)
        QCOMPARE(f.positionSpinners()[i]->min(), mins[i]);
    for (int i = 0; i < maxAfter.size(); ++i)
        QCOMPARE(f.positionSpinners()[i]->max(), maxAfter[i]);
}

// The four boxes are driven by their spinners only: typed keys beep and change nothing.
void TestSwapExtBoxes::positionBoxesTakeNoKeys() {
    Window f;
    QVERIFY(f.open(4, {u"abcdef.txt"_s}));
    QTest::mouseClick(f.w.OptExchangePlace, Qt::LeftButton);
    f.services.beeps = 0;
    for (TextBox* box : {f.w.TEx1StartNo, f.w.TEx1EndNo, f.w.TEx2StartNo, f.w.TEx2EndNo}) {
        QVERIFY(giveFocus(box));
        press(box, u"7\b"_s);
    }
    QCOMPARE(f.ranges(), (QList<int>{1, 1, 2, 2}));
    // Two refused keys, a digit and Backspace, in each of four boxes.
    QCOMPARE(f.services.beeps, 8);
}

void TestSwapExtBoxes::tokenKeys_data() {
    QTest::addColumn<bool>("positions"); // the position variant chosen
    QTest::addColumn<QString>("keys");   // typed over the whole text
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("locked");

    QTest::newRow("token: typed") << false << u"X:y"_s << u"X:y"_s << 0 << false;
    // The clipboard holds "zz", but the paste is refused with a beep and the box is left locked.
    QTest::newRow("token: Ctrl+V locks") << false << u"ab\x16"_s << u"ab"_s << 1 << true;
    // The key after the refused paste unlocks the box and is also typed, so c is not lost. The
    // literal is split because c is a hex digit and "\x16c" would be read as one escape.
    QTest::newRow("token: the next key unlocks") << false
                                                 << u"ab\x16"
                                                    "c"_s
                                                 << u"abc"_s << 1 << false;
    QTest::newRow("positions: typing refused") << true << u"x\b"_s << u"bcdef"_s << 2 << true;
    // Delete does not clear the text in this variant but puts "_" there; it still beeps, and the
    // box stays locked.
    QTest::newRow("positions: Delete puts the default back") << true << u"\x7f"_s << u"_"_s << 1 << true;
}

void TestSwapExtBoxes::tokenKeys() {
    QFETCH(bool, positions);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    QFETCH(bool, locked);

    Window f;
    QVERIFY(f.open(4, {u"abcdef.txt"_s}));
    f.w.TExToken->setText(u"_"_s);
    if (positions) QTest::mouseClick(f.w.OptExchangePlace, Qt::LeftButton);
    // The focus is first sent elsewhere so that the box receives it anew and selects its text. The
    // first typed key then replaces "_", giving "X:y" and not "_X:y".
    QVERIFY(giveFocus(f.w.CmdReadFiles));
    QVERIFY(giveFocus(f.w.TExToken));
    QCOMPARE(f.w.TExToken->selectedText(), f.w.TExToken->text());
    f.services.beeps = 0;
    // Text that occurs in no expected result, so a paste that got through would show.
    QApplication::clipboard()->setText(u"zz"_s);
    press(f.w.TExToken, keys);
    QCOMPARE(f.w.TExToken->text(), text);
    QCOMPARE(f.services.beeps, beeps);
    QCOMPARE(f.w.TExToken->locked(), locked);
}

void TestSwapExtBoxes::tokenLeave_data() {
    QTest::addColumn<bool>("positions");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("kept"); // the focus stays in the box

    QTest::newRow("token variant: warned, kept") << false << true << true << u"_"_s << true;
    QTest::newRow("position variant: quietly reset") << true << true << false << u"_"_s << false;
    QTest::newRow("nothing listed: no check") << false << false << false << u""_s << false;
}

void TestSwapExtBoxes::tokenLeave() {
    QFETCH(bool, positions);
    QFETCH(bool, listed);
    QFETCH(bool, warned);
    QFETCH(QString, after);
    QFETCH(bool, kept);

    Window f;
    QVERIFY(f.open(4, listed ? QStringList{u"abcdef.txt"_s} : QStringList()));
    if (positions) QTest::mouseClick(f.w.OptExchangePlace, Qt::LeftButton);
    QVERIFY(giveFocus(f.w.TExToken));
    // Set from code, as the box is locked against typing in the position variant.
    f.w.TExToken->setText(QString());
    f.w.CmdReadFiles->setFocus(Qt::TabFocusReason);

    // There is no wait here: the box's leave handling must have replaced the text and shown its
    // message by the time setFocus returns.
    QCOMPARE(f.w.TExToken->text(), after);
    QCOMPARE(f.services.msgPrompts(), warned ? QStringList{EmptyTokenWarning} : QStringList());
    if (warned) {
        QCOMPARE(f.services.msgCalls[0].title, u"警告"_s);
        QCOMPARE(f.services.msgCalls[0].style, int(vb::OKOnly | vb::Critical));
    }
    // After a warning the focus has to come back to the box, which may take a turn of the event
    // loop, so both outcomes are polled.
    if (kept)
        QTRY_VERIFY(f.w.TExToken->hasFocus());
    else
        QTRY_VERIFY(f.w.CmdReadFiles->hasFocus());
}

// The token's start steps between its occurrences in the first name, with beeps at both ends; a
// spinner switched off while it has the focus goes back to the start.
void TestSwapExtBoxes::tokenStartSpinner() {
    Window f;
    QVERIFY(f.open(4, {u"aXbXc.txt"_s}));
    f.w.TExToken->setText(u"X"_s);
    QVERIFY(enabledFlag(f.w.UpDownLExSN));
    // The last X of "aXbXc" is character 4, and that caps the start; a later start would find no
    // token.
    QCOMPARE(f.w.UpDownLExSN->max(), 4);
    // From start 1 the first X is found at 2, so "a" and "bXc" change places around it.
    QCOMPARE(f.w.PreviewText(), u"bXcXa"_s);

    f.services.beeps = 0;
    for (int i = 0; i < 3; ++i)
        f.w.UpDownLExSN->clickUp();
    QCOMPARE(f.w.LExStartNo->caption(), u"4"_s);
    // From start 4 the second X is used: "aXb" and "c" change places.
    QCOMPARE(f.w.PreviewText(), u"cXaXb"_s);
    QCOMPARE(f.services.beeps, 1); // the click onto the maximum
    f.w.UpDownLExSN->clickUp();
    QCOMPARE(f.w.LExStartNo->caption(), u"4"_s);
    // A click held at the maximum beeps again without changing the caption.
    QCOMPARE(f.services.beeps, 2);
    for (int i = 0; i < 3; ++i)
        f.w.UpDownLExSN->clickDown();
    QCOMPARE(f.w.LExStartNo->caption(), u"1"_s);
    // Three clicks down add a single beep, for the one that lands on 1.
    QCOMPARE(f.services.beeps, 3);

    // The start is moved off 1 first, or the reset below could not be told from no change.
    f.w.UpDownLExSN->clickUp();
    f.w.UpDownLExSN->clickUp();
    QVERIFY(giveFocus(f.w.UpDownLExSN));
    // Qt takes the focus from a widget that is disabled while holding it; by the next line both
    // value and caption must be back at 1.
    f.w.UpDownLExSN->setEnabled(false);
    QCOMPARE(f.w.UpDownLExSN->value(), 1);
    QCOMPARE(f.w.LExStartNo->caption(), u"1"_s);
}

// A run from a stepped start renames each row to the name its preview showed; a row whose token
// lies only before the start, and a name too short for the token, are left alone.
void TestSwapExtBoxes::runFromSteppedStart() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The mark after "=" stays with its file, so the snapshot shows which file took which name,
    // not just that the names exist. other.png is not listed and must stay untouched.
    const QStringList before{u"aXbXc.jpg=1"_s, u"abXcdefg.jpg=2"_s, u"abXcXde.jpg=3"_s, u"aXb.jpg=4"_s,
                             u"other.png=5"_s};
    QVERIFY(makeFiles(dir.path(), before));
    Window f;
    QVERIFY(f.open(4, {u"aXbXc.jpg"_s, u"abXcdefg.jpg"_s, u"abXcXde.jpg"_s, u"aXb.jpg"_s}, dir.path()));
    f.w.TExToken->setText(u"X"_s);
    for (int i = 0; i < 3; ++i)
        f.w.UpDownLExSN->clickUp();
    QCOMPARE(f.w.LExStartNo->caption(), u"4"_s);

    QStringList previews;
    for (int row = 1; row <= 4; ++row) {
        // The row is set from code and the selection handler called directly, so that the preview
        // belongs to this row before it is read.
        f.w.MSFlexGrid1->setRow(row);
        f.w.addDeleteReplace().MSFlexGrid1_SelChange();
        previews << f.w.PreviewText();
    }
    // With start 4, "abXcXde" skips the X at 3 and swaps around the one at 5. "abXcdefg" has its
    // only X at 3, and "aXb" is shorter than the start, so both stay as they are.
    QCOMPARE(previews, (QStringList{u"cXaXb"_s, u"abXcdefg"_s, u"deXabXc"_s, u"aXb"_s}));

    // Qt's click() does nothing on a disabled button, so it is switched on first.
    f.w.CmdReName->setEnabled(true);
    // Both answers are queued before the click because the messages appear during it: OK for the
    // result, then No to refreshing the list, which leaves the grid as the run wrote it for the
    // checks below.
    f.services.answerMsgs({vb::OK, vb::No});
    f.w.CmdReName->click();

    QCOMPARE(snapshot(dir.path()), expected({u"cXaXb.jpg=1"_s, u"abXcdefg.jpg=2"_s, u"deXabXc.jpg=3"_s,
                                             u"aXb.jpg=4"_s, u"other.png=5"_s}));
    QCOMPARE(f.services.msgPrompts().first(), u"对调完毕！ 成功对调 2个，无效 2个！"_s);
    QCOMPARE(f.services.msgCalls[1].title, RefreshTitle);
    for (int row = 1; row <= 4; ++row) {
        // Rows that were not renamed are checked as well: they keep their name and get no failure
        // note, although the result message counts them as invalid.
        QCOMPARE(f.w.MSFlexGrid1->textMatrix(row, ColCurName), previews[row - 1]);
        QCOMPARE(f.w.MSFlexGrid1->textMatrix(row, ColInfo), QString());
    }
    QCOMPARE(f.w.SuccessCount, 2);
}

void TestSwapExtBoxes::extensionTyping_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("selectFrom"); // the selection runs from here to the end
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");

    // Into an empty box the first two keys, whatever they are, put "*" and ".", so t and x are
    // used up and the last three give the extension.
    QTest::newRow("the first two keys give \"*.\"") << u""_s << 0 << u"txtxt"_s << u"*.txt"_s << 0;
    // Typing over a full selection is an ordinary replacement and adds no prefix; the check on
    // leaving the box deals with that.
    QTest::newRow("the whole text selected") << u"*.mp3"_s << 0 << u"a"_s << u"a"_s << 0;
    QTest::newRow("the extension selected") << u"*.mp3"_s << 2 << u"doc"_s << u"*.doc"_s << 0;
    QTest::newRow("punctuation and blanks refused") << u"*.mp3"_s << 2 << u"a-b c"_s << u"*.abc"_s << 2;
    QTest::newRow("no dot or star in the extension") << u"*."_s << 2 << u"a*.b"_s << u"*.ab"_s << 2;
    // Ten characters follow the "*." here, so k is refused with a beep, while Backspace still
    // works and removes j.
    QTest::newRow("ten characters at most; Backspace passes")
        << u"*.abcdefghij"_s << 12 << u"k\b"_s << u"*.abcdefghi"_s << 1;
    // Behind a lone star even Backspace produces the dot and deletes nothing.
    QTest::newRow("Backspace after the star types the dot") << u"*"_s << 1 << u"\b"_s << u"*."_s << 0;
    // The literal is split for the same reason as in the token rows: c would otherwise join the
    // hex escape.
    QTest::newRow("Ctrl+V pastes nothing") << u"*.ab"_s << 4
                                           << u"\x16"
                                              "c"_s
                                           << u"*.abc"_s << 1;
}

void TestSwapExtBoxes::extensionTyping() {
    QFETCH(QString, start);
    QFETCH(int, selectFrom);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, beeps);

    Window f;
    QVERIFY(f.open(6, {u"报告.doc"_s}));
    // Opening the tab puts the focus in the box with the part after "*." selected, so a user can
    // type a new extension at once.
    QVERIFY(f.w.TNewExt->hasFocus());
    QCOMPARE(f.w.TNewExt->selectedText(), u"jpg"_s);
    f.w.TNewExt->setText(start);
    // Where selectFrom equals the length nothing is selected and the keys are added at the end, as
    // with "*.ab" and 4.
    f.w.TNewExt->setSelection(selectFrom, int(start.size()) - selectFrom);
    f.services.beeps = 0;
    QApplication::clipboard()->setText(u"zz"_s);
    press(f.w.TNewExt, keys);
    QCOMPARE(f.w.TNewExt->text(), text);
    QCOMPARE(f.services.beeps, beeps);
    QVERIFY(!f.w.TNewExt->locked());
}

void TestSwapExtBoxes::extensionLeave_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("to"); // the control the focus is moved to

    const QString read = u"CmdReadFiles"_s;
    QTest::newRow("valid") << u"*.txt"_s << QStringList() << u"*.txt"_s << read;
    // A refused move runs nothing of the filter box: the list stays, the box keeps its reset.
    QTest::newRow("too short, for the filter box")
        << u"a"_s << QStringList{ExtTooShort} << u"*."_s << u"CmbFileFilter"_s;
    QTest::newRow("valid, for the filter box")
        << u"*.txt"_s << QStringList() << u"*.txt"_s << u"CmbFileFilter"_s;
    QTest::newRow("a star, for the rename button")
        << u"*.a*b"_s << QStringList{ExtDotOrStar} << u"*.a*b"_s << u"CmdReName"_s;
    // "a" lacks the prefix too, but only the length is reported, and the box is reset to "*.".
    QTest::newRow("too short") << u"a"_s << QStringList{ExtTooShort} << u"*."_s << read;
    QTest::newRow("just the prefix") << u"*."_s << QStringList{ExtTooShort} << u"*."_s << read;
    QTest::newRow("no prefix") << u"x.mp3"_s << QStringList{ExtNoPrefix} << u"*."_s << read;
    // Text that is too long or holds a star or dot is left for the user to correct; text that is
    // too short or has no prefix is reset.
    QTest::newRow("eleven characters")
        << u"*.abcdefghijk"_s << QStringList{ExtTooLong} << u"*.abcdefghijk"_s << read;
    // "abc.defghij" has 11 characters and a dot, and the two checks report one after the other,
    // length first.
    QTest::newRow("too long, with a dot")
        << u"*.abc.defghij"_s << QStringList{ExtTooLong, ExtDotOrStar} << u"*.abc.defghij"_s << read;
    QTest::newRow("a star") << u"*.a*b"_s << QStringList{ExtDotOrStar} << u"*.a*b"_s << read;
}

void TestSwapExtBoxes::extensionLeave() {
    QFETCH(QString, text);
    QFETCH(QStringList, messages);
    QFETCH(QString, after);
    QFETCH(QString, to);

    Window f;
    QVERIFY(f.open(6, {u"报告.doc"_s}));
    QVERIFY(f.w.TNewExt->hasFocus());
    // Found by object name, so the names in the "to" column must match those set on the controls.
    QWidget* target = f.w.findChild<QWidget*>(to);
    QVERIFY(target);
    f.w.TNewExt->setText(text);
    target->setFocus(Qt::TabFocusReason);

    QCOMPARE(f.w.TNewExt->text(), after);
    QCOMPARE(f.services.msgPrompts(), messages);
    for (const FakeServices::MsgCall& call : f.services.msgCalls) {
        QCOMPARE(call.title, u"错误"_s);
        QCOMPARE(call.style, int(vb::OKOnly | vb::Critical));
    }
    // The list stays as it was, whichever way the move went.
    QCOMPARE(f.w.FileCount, 1);
    QCOMPARE(f.w.LFilesR->caption(), u"1"_s);
    QCOMPARE(f.w.MSFlexGrid1->textMatrix(1, ColOrgName), u"报告"_s);
    if (messages.isEmpty()) {
        QTRY_VERIFY(target->hasFocus());
        return;
    }
    QTRY_VERIFY(f.w.TNewExt->hasFocus());
    // What follows the "*." is selected again, ready to be typed over; after a reset to "*." that
    // is nothing.
    QCOMPARE(f.w.TNewExt->selectedText(), after.mid(2));
}

// The extension typed over the selection the tab leaves, then the run: every listed file gets it,
// a taken name fails its row, nothing else on disk changes.
void TestSwapExtBoxes::extensionTypedThenRun() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // b.txt already holds the name b.doc would take, and c.doc is on disk but not listed, so it
    // must keep its extension.
    QVERIFY(makeFiles(dir.path(), {u"报告.doc=1"_s, u"b.doc=2"_s, u"b.txt=3"_s, u"c.doc=4"_s}));
    Window f;
    QVERIFY(f.open(6, {u"报告.doc"_s, u"b.doc"_s}, dir.path()));
    QCOMPARE(f.w.TNewExt->selectedText(), u"jpg"_s);
    press(f.w.TNewExt, u"txt"_s);
    QCOMPARE(f.w.TNewExt->text(), u"*.txt"_s);
    // Leaving the box runs its check before the rename; no message means that the typed text was
    // accepted.
    f.w.CmdReadFiles->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(f.w.CmdReadFiles->hasFocus());
    QVERIFY(f.services.msgCalls.isEmpty());

    // One answer is enough: this run shows no result message first, just the question about
    // refreshing.
    f.services.answerMsg(vb::No);
    f.w.CmdReName->click();

    QCOMPARE(snapshot(dir.path()), expected({u"报告.txt=1"_s, u"b.doc=2"_s, u"b.txt=3"_s, u"c.doc=4"_s}));
    QCOMPARE(f.w.MSFlexGrid1->textMatrix(1, ColCurExt), u"*.txt"_s);
    // The failure is noted in the row itself and does not stop the run or count as a success;
    // b.doc keeps its name and b.txt its content.
    QCOMPARE(f.w.MSFlexGrid1->textMatrix(2, ColInfo), u"失败(同名)"_s);
    QCOMPARE(f.w.SuccessCount, 1);
    QCOMPARE(f.services.msgCalls.size(), 1);
    QCOMPARE(f.services.msgCalls[0].title, RefreshTitle);
}

QTEST_MAIN(TestSwapExtBoxes)
#include "tst_swapextboxes.moc"
