// The option and box handlers of the add, delete and replace tabs: what each does to the tab's
// controls, and the quick preview of the first file it writes into the preview panel. Panel checks
// run with IsBusy set, where the row preview that every handler ends with leaves the panel alone.
#include <QCheckBox> // before the fixture, whose helpers use it

#include "../engine/runfixture.h"
#include "fakeservices.h"

#include <QApplication>
#include <QComboBox>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace runfixture;

namespace {

// Captions that combAdd expects on Label14. A random kind switches the caption to the length
// wording, because TAddStartNo then holds a length instead of a position.
const QString PositionLabel = u"待添加内容：            添加起始位："_s;
const QString RandomLabel = u"待添加内容：            随机长度："_s;
// Both placeholders are compared with text(), so they are real content of TAdd and TDelete, not a
// Qt placeholder property that would leave text() empty.
const QString AddPlaceholder = u"在此输入待添加的内容"_s;
const QString DeletePlaceholder = u"在此输入待删除的内容"_s;

// One listed file (name plus ".txt"), or an empty list for an empty name.
void listOne(FRename& w, const QString& name) {
    // An empty name leaves the list as the new window has it, which is how the tests get their
    // "empty list" rows. The folder is not created by the tests.
    if (!name.isEmpty()) fillList(w, u"/nowhere"_s, {name + u".txt"_s});
}

// Sets the tick without running the box's handler: the blocker holds back its signals until the
// function returns. Used to prepare a starting state free of side effects.
void quietTick(QCheckBox* box, bool on = true) {
    const QSignalBlocker quiet(box);
    box->setChecked(on);
}

// Finds a text box by its object name, so data rows can name their target as a string. A name that
// matches nothing gives a null pointer, and the callers use the result at once.
TextBox* box(FRename& w, const QString& name) {
    return w.findChild<TextBox*>(name);
}

} // namespace

// Qt Test runs a test once for each row of its _data function. Each run builds its own
// FakeServices and FRename, so no control state passes from row to row. The services are declared
// before the window and are therefore destroyed after it.
class TestModeHandlers : public QObject {
    Q_OBJECT

private slots:
    // Runs before the other tests; if it fails, Qt Test skips them. The && makes sure the home
    // folder is moved only into a directory that was really created.
    void initTestCase() { QVERIFY(m_sandbox.isValid() && sandboxHome(m_sandbox)); }

    void combAdd_data();
    void combAdd();
    void chchAddEnd_data();
    void chchAddEnd();
    void deleteAllTick_data();
    void deleteAllTick();
    void deleteAllUntick_data();
    void deleteAllUntick();
    void specialDelete();
    void replaceAllTick_data();
    void replaceAllTick();
    void replaceAllUntick_data();
    void replaceAllUntick();
    void positionBoxes_data();
    void positionBoxes();
    void caseBoxes();
    void quickPreviews_data();
    void quickPreviews();
    void focusSelectsAll_data();
    void focusSelectsAll();

private:
    // A member, not a local of initTestCase, because the directory is deleted with this object and
    // must last for the whole run.
    QTemporaryDir m_sandbox;
};

// Rows with two kinds check what the first choice leaves behind for the second; only the state
// after the last one is compared.
void TestModeHandlers::combAdd_data() {
    QTest::addColumn<QList<int>>("kinds"); // chosen one after the other
    QTest::addColumn<int>("spinMax");      // UpDownTAdd's maximum
    QTest::addColumn<QString>("text");     // TAdd afterwards
    QTest::addColumn<bool>("textEnabled");
    QTest::addColumn<QString>("start");     // TAddStartNo afterwards
    QTest::addColumn<QString>("label");     // Label14 afterwards
    QTest::addColumn<bool>("toolsEnabled"); // the three tool boxes (ticked before)
    QTest::addColumn<bool>("toolsTicked");

    QTest::newRow("plain text") << QList<int>{0} << 255 << AddPlaceholder << true << u"1"_s << PositionLabel
                                << true << true;
    // The fixed clock of 2013-03-16 makes the expected text constant. A date text carries a space
    // on both sides, and the box that holds it is locked.
    QTest::newRow("date YYYY-MM-DD") << QList<int>{1} << 255 << u" 2013-03-16 "_s << false << u"1"_s
                                     << PositionLabel << false << false;
    // Ends with "8" and the random caption, while a date chosen first (the rows for kinds 1 and 4)
    // ends with "1" and the position caption. A date therefore leaves the position box and its
    // caption as it finds them.
    QTest::newRow("random, then date MM-DD-YYYY")
        << QList<int>{7, 2} << 255 << u" 03-16-2013 "_s << false << u"8"_s << RandomLabel << false << false;
    // Going back to plain text restores "1" and the position caption and enables the tool boxes
    // again, but the ticks they lost do not come back.
    QTest::newRow("random, then plain text")
        << QList<int>{7, 0} << 255 << AddPlaceholder << true << u"1"_s << PositionLabel << true << false;
    // Plain text unlocks the box without clearing it, so the generated date becomes ordinary text
    // that can be edited.
    QTest::newRow("a date text stays for plain text")
        << QList<int>{3, 0} << 255 << u" 20130316 "_s << true << u"1"_s << PositionLabel << true << false;
    QTest::newRow("date MMDDYYYY") << QList<int>{4} << 255 << u" 03162013 "_s << false << u"1"_s
                                   << PositionLabel << false << false;
    QTest::newRow("last-write time") << QList<int>{5} << 255 << AddPlaceholder << false << u"1"_s
                                     << PositionLabel << false << false;
    // The spinner's maximum of 5 wins over the length that kind 12 would otherwise set, so the box
    // shows "5".
    QTest::newRow("random length capped by the spinner")
        << QList<int>{12} << 5 << AddPlaceholder << false << u"5"_s << RandomLabel << false << false;
}

void TestModeHandlers::combAdd() {
    QFETCH(QList<int>, kinds);
    QFETCH(int, spinMax);
    QFETCH(QString, text);
    QFETCH(bool, textEnabled);
    QFETCH(QString, start);
    QFETCH(QString, label);
    QFETCH(bool, toolsEnabled);
    QFETCH(bool, toolsTicked);

    FakeServices services;
    // Set before the window exists, so whatever reads the clock gets the same day.
    services.clock = QDateTime(QDate(2013, 3, 16), QTime(23, 59));
    FRename w(services);
    listOne(w, u"abc"_s);
    // Must come before a kind is chosen, since the random length is limited by this maximum at
    // that moment.
    w.UpDownTAdd->setMax(spinMax);
    // These are ticked quietly so that a cleared tick afterwards can only come from the kind
    // handler under test.
    const std::array<QCheckBox*, 3> tools{w.ChFold[0], w.ChPlaceTop[3], w.ChFold[6]};
    for (QCheckBox* tool : tools)
        quietTick(tool);
    // Each change of index runs the handler, so the kinds take effect one after the other as if
    // picked by hand.
    for (int kind : kinds)
        w.CombAdd->setCurrentIndex(kind);

    QCOMPARE(w.TAdd->text(), text);
    QCOMPARE(enabledFlag(w.TAdd), textEnabled);
    QCOMPARE(w.TAddStartNo->text(), start);
    QCOMPARE(w.Label14->caption(), label);
    for (QCheckBox* tool : tools) {
        QCOMPARE(enabledFlag(tool), toolsEnabled);
        QCOMPARE(tool->isChecked(), toolsTicked);
    }
}

void TestModeHandlers::chchAddEnd_data() {
    QTest::addColumn<QString>("name");     // "" = empty list
    QTest::addColumn<QString>("untickAt"); // "" = stay ticked; else untick with this position
    QTest::addColumn<bool>("spinEnabled");
    QTest::addColumn<int>("spinValue");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("panel");

    // Ticking sets the position from "3" to "1", sets the spinner from 4 to 1 and disables it. "X"
    // goes to the end whatever the position says.
    QTest::newRow("ticked") << u"abc"_s << QString() << false << 1 << u"1"_s << u"abcX"_s;
    // The spinner keeps the 1 that the tick gave it although the box says "2": writing the box
    // does not move the spinner. "X" lands before the second character, "a" + "X" + "bc".
    QTest::newRow("unticked, position 2") << u"abc"_s << u"2"_s << true << 1 << u"2"_s << u"aXbc"_s;
    // Position 9 lies beyond the three characters, so the text is appended, yet the box keeps "9".
    QTest::newRow("unticked, past the end") << u"abc"_s << u"9"_s << true << 1 << u"9"_s << u"abcX"_s;
    // Without a file the tick changes neither position nor spinner: "3" and 4 stay as prepared,
    // and the panel shows its placeholder.
    QTest::newRow("ticked, empty list")
        << QString() << QString() << true << 4 << u"3"_s << PreviewPlaceholder;
}

void TestModeHandlers::chchAddEnd() {
    QFETCH(QString, name);
    QFETCH(QString, untickAt);
    QFETCH(bool, spinEnabled);
    QFETCH(int, spinValue);
    QFETCH(QString, start);
    QFETCH(QString, panel);

    FakeServices services;
    FRename w(services);
    listOne(w, name);
    w.CombAdd->setCurrentIndex(0);
    w.TAdd->setText(u"X"_s);
    // The position and the spinner get different values, 3 and 4, so that a reset of either one
    // shows up by itself.
    w.TAddStartNo->setText(u"3"_s);
    w.UpDownTAdd->setValue(4);
    w.IsBusy = true;
    w.ChchAddEnd->setChecked(true);
    if (!untickAt.isEmpty()) {
        // Written while the box is still ticked, because the tick has just reset the position to
        // "1"; the untick then works with this value.
        w.TAddStartNo->setText(untickAt);
        w.ChchAddEnd->setChecked(false);
    }
    QCOMPARE(enabledFlag(w.UpDownTAdd), spinEnabled);
    QCOMPARE(w.UpDownTAdd->value(), spinValue);
    QCOMPARE(w.TAddStartNo->text(), start);
    QCOMPARE(w.PreviewText(), panel);
}

void TestModeHandlers::deleteAllTick_data() {
    QTest::addColumn<QString>("name"); // "" = empty list
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");  // TDelete afterwards
    QTest::addColumn<QString>("start"); // TDeleteStartNo afterwards (before: "3", end "5")
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("spinsEnabled");
    QTest::addColumn<QString>("panel");

    // The tick overwrites "zz" with the first name less its last character, "photo12". Deleting
    // that from "photo123" leaves "3" in the panel.
    QTest::newRow("first name less its last character")
        << u"photo123"_s << u"zz"_s << u"photo12"_s << u"1"_s << u"0"_s << false << u"3"_s;
    // Two characters are too few to propose a text, so the placeholder goes in. It does not occur
    // in the name, and the panel shows "ab" whole.
    QTest::newRow("a short first name")
        << u"ab"_s << u"zz"_s << DeletePlaceholder << u"1"_s << u"0"_s << false << u"ab"_s;
    // An empty box gets the placeholder even though the name is long enough for a proposal.
    QTest::newRow("an empty text box")
        << u"photo123"_s << u""_s << DeletePlaceholder << u"1"_s << u"0"_s << false << u"photo123"_s;
    // The text is reset to the placeholder even without a file, but the positions "3" and "5" and
    // the spinners are left alone.
    QTest::newRow("empty list") << QString() << u"zz"_s << DeletePlaceholder << u"3"_s << u"5"_s << true
                                << PreviewPlaceholder;
}

void TestModeHandlers::deleteAllTick() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(bool, spinsEnabled);
    QFETCH(QString, panel);

    FakeServices services;
    FRename w(services);
    listOne(w, name);
    // Values other than the expected "1" and "0", so the reset made by the tick is visible.
    w.TDeleteStartNo->setText(u"3"_s);
    w.TDeleteEndNo->setText(u"5"_s);
    w.TDelete->setText(typed);
    w.IsBusy = true;
    w.ChchTDeleteAll->setChecked(true);

    QCOMPARE(w.TDelete->text(), text);
    QCOMPARE(w.TDeleteStartNo->text(), start);
    QCOMPARE(w.TDeleteEndNo->text(), end);
    QCOMPARE(enabledFlag(w.UpDownTDelete), spinsEnabled);
    QCOMPARE(enabledFlag(w.UpDownTDelete2), spinsEnabled);
    if (!spinsEnabled) QCOMPARE(w.UpDownTDelete->value(), 1);
    QCOMPARE(w.PreviewText(), panel);
    // With the end back at "0" the case box is usable.
    if (end == u"0"_s) QVERIFY(enabledFlag(w.ChULCase[0]));
}

void TestModeHandlers::deleteAllUntick_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("panel");

    // Positions count from 1. The first "a" at or after position 3 in "banana" is the fourth
    // character; removing it gives "banna", and the later "a" stays.
    QTest::newRow("first occurrence from 3") << u"banana"_s << u"a"_s << u"3"_s << u"0"_s << u"banna"_s;
    // With an end set, the range decides and the text "x" is ignored. Both ends are included:
    // characters 2 to 3, "bc", are removed.
    QTest::newRow("range") << u"abcdef"_s << u"x"_s << u"2"_s << u"3"_s << u"adef"_s;
    // Removing all six characters would leave nothing, so the panel shows the name unchanged. The
    // replace tab differs here: its range may cover the whole name.
    QTest::newRow("range as long as the name") << u"abcdef"_s << u"x"_s << u"1"_s << u"6"_s << u"abcdef"_s;
}

void TestModeHandlers::deleteAllUntick() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, panel);

    FakeServices services;
    FRename w(services);
    listOne(w, name);
    w.IsBusy = true;
    // Ticked before the fields are filled, because the tick itself rewrites the text and both
    // positions and would wipe out the row's values.
    w.ChchTDeleteAll->setChecked(true);
    w.TDelete->setText(text);
    w.TDeleteStartNo->setText(start);
    w.TDeleteEndNo->setText(end);
    w.ChchTDeleteAll->setChecked(false);

    QVERIFY(enabledFlag(w.UpDownTDelete));
    QVERIFY(enabledFlag(w.UpDownTDelete2));
    QCOMPARE(w.TDelete->text(), text);
    QCOMPARE(w.PreviewText(), panel);
}

// Follows ChSpe through a tick and an untick. Both directions put CombDel back to index 0, so it
// is moved to another index before each of them.
void TestModeHandlers::specialDelete() {
    FakeServices services;
    FRename w(services);
    listOne(w, u"abc"_s);
    w.CombDel->setCurrentIndex(3);
    quietTick(w.ChFold[1]);
    w.ChULCase[0]->setChecked(true);
    w.ChchTDeleteAll->setChecked(true);

    // Swaps the usable controls: CombDel becomes available, while the ordinary options, the text
    // box and both spinners are switched off. The position boxes stay enabled.
    w.ChSpe->setChecked(true);
    QCOMPARE(w.CombDel->currentIndex(), 0);
    QVERIFY(enabledFlag(w.CombDel));
    for (QCheckBox* b : {w.ChFold[1], w.ChULCase[0], w.ChchTDeleteAll}) {
        // The object name goes into the failure message, since the boxes in the loop share one
        // source line.
        QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
        QVERIFY2(!enabledFlag(b), qPrintable(b->objectName()));
    }
    for (QWidget* c : std::initializer_list<QWidget*>{w.TDelete, w.UpDownTDelete, w.UpDownTDelete2})
        QVERIFY2(!enabledFlag(c), qPrintable(c->objectName()));
    QVERIFY(enabledFlag(w.TDeleteStartNo) && enabledFlag(w.TDeleteEndNo));

    // Moves off 0 again; otherwise the check after the untick would pass without any reset.
    w.CombDel->setCurrentIndex(5);
    w.ChSpe->setChecked(false);
    QCOMPARE(w.CombDel->currentIndex(), 0);
    QVERIFY(!enabledFlag(w.CombDel));
    for (QWidget* c : std::initializer_list<QWidget*>{w.ChFold[1], w.ChULCase[0], w.ChchTDeleteAll, w.TDelete,
                                                      w.UpDownTDelete, w.UpDownTDelete2})
        QVERIFY2(enabledFlag(c), qPrintable(c->objectName()));
    // Values are not restored.
    QVERIFY(!w.ChchTDeleteAll->isChecked() && !w.ChULCase[0]->isChecked());
}

void TestModeHandlers::replaceAllTick_data() {
    QTest::addColumn<QString>("name"); // "" = empty list
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("panel");

    // Both "b" are replaced although the start is "3", so the tick ignores the start position.
    QTest::newRow("every occurrence") << u"abcabc"_s << u"b"_s << u"X"_s << u"aXcaXc"_s;
    // Replacing each "a" with nothing empties the name, and the panel falls back to "aa".
    QTest::newRow("an empty result shows the name") << u"aa"_s << u"a"_s << u""_s << u"aa"_s;
    QTest::newRow("empty list") << QString() << u"b"_s << u"X"_s << PreviewPlaceholder;
}

void TestModeHandlers::replaceAllTick() {
    QFETCH(QString, name);
    QFETCH(QString, find);
    QFETCH(QString, with);
    QFETCH(QString, panel);

    FakeServices services;
    FRename w(services);
    listOne(w, name);
    w.TReplace->setText(find);
    w.TReplaceNew->setText(with);
    w.TReplaceStartNo->setText(u"3"_s);
    w.TReplaceEndNo->setText(u"4"_s);
    // Away from 1, so that the spinner's return to 1 can be seen.
    w.UpDownTReplace->setValue(3);
    w.IsBusy = true;
    w.ChckTReplaceAll->setChecked(true);

    QCOMPARE(w.PreviewText(), panel);
    // Unlike the tick on the delete tab, which sets its start box back to "1".
    QCOMPARE(w.TReplaceStartNo->text(), u"3"_s); // never changed
    if (name.isEmpty()) {
        QCOMPARE(w.TReplaceEndNo->text(), u"4"_s);
        QVERIFY(enabledFlag(w.UpDownTReplace) && enabledFlag(w.UpDownTReplace2));
    } else {
        QCOMPARE(w.TReplaceEndNo->text(), u"0"_s);
        QVERIFY(!enabledFlag(w.UpDownTReplace) && !enabledFlag(w.UpDownTReplace2));
        QCOMPARE(w.UpDownTReplace->value(), 1);
        QCOMPARE(w.UpDownTReplace2->value(), 1);
        QVERIFY(enabledFlag(w.ChULCase[1])); // the end is "0" again
    }
}

void TestModeHandlers::replaceAllUntick_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("panel");

    // Find "b", replace with "XY".
    QTest::newRow("first occurrence from 3") << u"abcabc"_s << u"3"_s << u"0"_s << u"abcaXYc"_s;
    // Characters 2 to 3, "bc", give way to "XY"; the find text "b" plays no part once an end is
    // set.
    QTest::newRow("range") << u"abcdef"_s << u"2"_s << u"3"_s << u"aXYdef"_s;
    // A range replaces even the whole name; only a one-character name is shown unchanged.
    QTest::newRow("range over the whole name") << u"abcdef"_s << u"1"_s << u"6"_s << u"XY"_s;
    // An end beyond the sixth character counts as the end of the name, so everything from "b" on
    // is replaced.
    QTest::newRow("range past the end") << u"abcdef"_s << u"2"_s << u"10"_s << u"aXY"_s;
    QTest::newRow("range on one character") << u"a"_s << u"1"_s << u"1"_s << u"a"_s;
}

void TestModeHandlers::replaceAllUntick() {
    QFETCH(QString, name);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, panel);

    FakeServices services;
    FRename w(services);
    listOne(w, name);
    w.TReplace->setText(u"b"_s);
    w.TReplaceNew->setText(u"XY"_s);
    w.IsBusy = true;
    // The tick sets the end back to "0", so the positions of the row have to be written after it.
    w.ChckTReplaceAll->setChecked(true);
    w.TReplaceStartNo->setText(start);
    w.TReplaceEndNo->setText(end);
    w.ChckTReplaceAll->setChecked(false);

    QVERIFY(enabledFlag(w.UpDownTReplace) && enabledFlag(w.UpDownTReplace2));
    QCOMPARE(w.TReplaceStartNo->text(), start);
    QCOMPARE(w.TReplaceEndNo->text(), end);
    QCOMPARE(w.PreviewText(), panel);
}

// Rules for a position pair: the start is at least 1, the end is either 0 (no range) or not below
// the start, and both stop at 255. A case box is usable only while the end is 0.
void TestModeHandlers::positionBoxes_data() {
    QTest::addColumn<int>("tab"); // 1 delete, 2 replace
    QTest::addColumn<QString>("startBefore");
    QTest::addColumn<QString>("endBefore");
    QTest::addColumn<bool>("writeStart"); // else the end box
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("caseUsable"); // the tab's case box enabled (else also unticked)

    for (int tab : {1, 2}) {
        // Starts a row with the tab number already filled in and hands it back, so each call below
        // adds just the remaining seven columns.
        const auto row = [tab](const char* name) -> QTestData& {
            return QTest::addRow("%s %s", tab == 1 ? "delete" : "replace", name) << tab;
        };
        row("start 0") << u"1"_s << u"0"_s << true << u"0"_s << u"1"_s << u"0"_s << true;
        row("start empty") << u"1"_s << u"0"_s << true << u""_s << u"1"_s << u"0"_s << true;
        row("start with blanks") << u"1"_s << u"0"_s << true << u" 7"_s << u"7"_s << u"0"_s << true;
        // Cut to 255. The end stays "0": it means no range, so it is not raised to the start.
        row("start above the spinner") << u"1"_s << u"0"_s << true << u"300"_s << u"255"_s << u"0"_s << true;
        // A start of 5 would pass the end of 3, so the end is pulled up to 5 rather than the start
        // being refused.
        row("start raises a smaller end") << u"2"_s << u"3"_s << true << u"5"_s << u"5"_s << u"5"_s << false;
        row("start below the end") << u"2"_s << u"9"_s << true << u"5"_s << u"5"_s << u"9"_s << false;
        row("end empty") << u"4"_s << u"0"_s << false << u""_s << u"4"_s << u"0"_s << true;
        row("end negative") << u"4"_s << u"0"_s << false << u"-3"_s << u"4"_s << u"0"_s << true;
        // Here the end is the box being written, so it is the end that gives way: 2 becomes 4, and
        // the start stays.
        row("end below the start") << u"4"_s << u"0"_s << false << u"2"_s << u"4"_s << u"4"_s << false;
        row("end above the spinner") << u"4"_s << u"0"_s << false << u"300"_s << u"4"_s << u"255"_s << false;
        // 0 is accepted although it is below the start of 4, because it switches the range off;
        // that makes the case box usable again.
        row("end back to 0") << u"4"_s << u"6"_s << false << u"0"_s << u"4"_s << u"0"_s << true;
    }
}

void TestModeHandlers::positionBoxes() {
    QFETCH(int, tab);
    QFETCH(QString, startBefore);
    QFETCH(QString, endBefore);
    QFETCH(bool, writeStart);
    QFETCH(QString, input);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(bool, caseUsable);

    FakeServices services;
    FRename w(services);
    listOne(w, u"abcdefghij"_s);
    TextBox* startBox = tab == 1 ? w.TDeleteStartNo : w.TReplaceStartNo;
    TextBox* endBox = tab == 1 ? w.TDeleteEndNo : w.TReplaceEndNo;
    UpDown* endSpin = tab == 1 ? w.UpDownTDelete2 : w.UpDownTReplace2;
    // Tab 1 uses index 0 and tab 2 uses index 1.
    QCheckBox* caseBox = w.ChULCase[size_t(tab - 1)];
    caseBox->setChecked(true); // stays ticked only while no end is set
    startBox->setText(startBefore);
    endBox->setText(endBefore);

    (writeStart ? startBox : endBox)->setText(input);
    QCOMPARE(startBox->text(), start);
    QCOMPARE(endBox->text(), end);
    QCOMPARE(enabledFlag(caseBox), caseUsable);
    // The tick is compared only for unusable boxes. In "end back to 0" the earlier end of "6" has
    // already affected the box, so its tick says nothing about the last write.
    if (!caseUsable) QVERIFY(!caseBox->isChecked());
    if (writeStart) {
        // The end spinner may not go below the start, so its minimum follows each write there.
        // With no end set, its value rests on that minimum.
        QCOMPARE(endSpin->min(), start.toInt());
        if (end == u"0"_s) QCOMPARE(endSpin->value(), endSpin->min());
    }
}

void TestModeHandlers::caseBoxes() {
    FakeServices services;
    FRename w(services);
    listOne(w, u"abc"_s);
    // Without an end the case boxes tick and stay usable.
    w.ChULCase[0]->setChecked(true);
    w.ChULCase[1]->setChecked(true);
    QVERIFY(w.ChULCase[0]->isChecked() && enabledFlag(w.ChULCase[0]));
    QVERIFY(w.ChULCase[1]->isChecked() && enabledFlag(w.ChULCase[1]));
    // With an end set on the replace tab a tick from code is taken back.
    w.TReplaceEndNo->setText(u"2"_s);
    // Disabling a box stops only the user; setChecked still works on it. The handler itself has to
    // undo the tick.
    w.ChULCase[1]->setChecked(true);
    QVERIFY(!w.ChULCase[1]->isChecked());
    QVERIFY(!enabledFlag(w.ChULCase[1]));
}

void TestModeHandlers::quickPreviews_data() {
    QTest::addColumn<QString>("name"); // "" = empty list
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("panel");

    // Before the write: add "X" at 2, delete "b", replace "b" with "X", no ends.
    QTest::newRow("add text") << u"abc"_s << u"TAdd"_s << u"Q"_s << u"aQbc"_s;
    QTest::newRow("add position past the end") << u"abc"_s << u"TAddStartNo"_s << u"9"_s << u"abcX"_s;
    // Position 4 in a name of three characters gives the same result as 9: any position past the
    // last character appends.
    QTest::newRow("add position just past the end") << u"abc"_s << u"TAddStartNo"_s << u"4"_s << u"abcX"_s;
    // Text goes in front of the character at the position, so 3 puts "X" before "c" and not after
    // it.
    QTest::newRow("add position on the last character")
        << u"abc"_s << u"TAddStartNo"_s << u"3"_s << u"abXc"_s;
    QTest::newRow("add position 1") << u"abc"_s << u"TAddStartNo"_s << u"1"_s << u"Xabc"_s;
    // A fraction stays in the box; the position is its whole part, and below 1 counts as 1.
    QTest::newRow("add position with a fraction") << u"abc"_s << u"TAddStartNo"_s << u"2.7"_s << u"aXbc"_s;
    QTest::newRow("add position below 1") << u"abc"_s << u"TAddStartNo"_s << u"0.5"_s << u"Xabc"_s;
    QTest::newRow("add, empty list") << QString() << u"TAdd"_s << u"Q"_s << PreviewPlaceholder;
    // Without the tick for all, only the first match from the start position goes: "abcabc" loses
    // its first "c".
    QTest::newRow("delete text") << u"abcabc"_s << u"TDelete"_s << u"c"_s << u"ababc"_s;
    QTest::newRow("delete everything shows the name") << u"abc"_s << u"TDelete"_s << u"abc"_s << u"abc"_s;
    QTest::newRow("delete from 3") << u"abcabc"_s << u"TDeleteStartNo"_s << u"3"_s << u"abcac"_s;
    // The start is still 1, so an end of "2" removes characters 1 to 2, "ab", and no longer looks
    // for "b".
    QTest::newRow("delete range") << u"abcabc"_s << u"TDeleteEndNo"_s << u"2"_s << u"cabc"_s;
    QTest::newRow("replace find") << u"abcabc"_s << u"TReplace"_s << u"c"_s << u"abXabc"_s;
    QTest::newRow("replace with") << u"abcabc"_s << u"TReplaceNew"_s << u"Z"_s << u"aZcabc"_s;
    QTest::newRow("replace from 3") << u"abcabc"_s << u"TReplaceStartNo"_s << u"3"_s << u"abcaXc"_s;
    // The range 1 to 2, "ab", becomes "X" as a whole, where a search would have changed just the
    // "b".
    QTest::newRow("replace range") << u"abcabc"_s << u"TReplaceEndNo"_s << u"2"_s << u"Xcabc"_s;
    QTest::newRow("replace, empty list") << QString() << u"TReplace"_s << u"c"_s << PreviewPlaceholder;
}

void TestModeHandlers::quickPreviews() {
    QFETCH(QString, name);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, panel);

    FakeServices services;
    FRename w(services);
    listOne(w, name);
    w.CombAdd->setCurrentIndex(0);
    w.TAdd->setText(u"X"_s);
    w.TAddStartNo->setText(u"2"_s);
    w.TDelete->setText(u"b"_s);
    w.TReplace->setText(u"b"_s);
    w.TReplaceNew->setText(u"X"_s);
    w.IsBusy = true;
    // Empties the panel so that a preview left by the set-up above cannot pass for the result.
    w.setPreviewText(QString());
    // While ticked, the text would go to the end and the add positions in the rows would have no
    // effect.
    setTicked(w.ChchAddEnd, false);
    ::box(w, box)->setText(text);
    QCOMPARE(w.PreviewText(), panel);
}

void TestModeHandlers::focusSelectsAll_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("box");
    QTest::newRow("add") << 0 << u"TAdd"_s;
    QTest::newRow("delete") << 1 << u"TDelete"_s;
    QTest::newRow("replace") << 2 << u"TReplace"_s;
}

void TestModeHandlers::focusSelectsAll() {
    QFETCH(int, tab);
    QFETCH(QString, box);

    FakeServices services;
    FRename w(services);
    w.show();
    // A widget gets keyboard focus only in an active window, so the focus checks below depend on
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The box sits on a tab page, and a widget on a hidden page cannot take the focus.
    w.SSTab1->setCurrentIndex(tab);
    TextBox* edit = ::box(w, box);
    // A disabled box would refuse the focus.
    edit->setEnabled(true);
    edit->setText(u"待处理内容"_s);
    edit->deselect();
    // Focus must start elsewhere: setting it on a box that already has it sends no focus event,
    // and the handler would not run.
    w.MSFlexGrid1->setFocus();
    QVERIFY(!edit->hasFocus());
    // A click does not select by itself; the focus handler does.
    edit->setFocus(Qt::MouseFocusReason);
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->selectedText(), u"待处理内容"_s);
}

// Provides main() with a QApplication, which the widgets need. The include after it brings in the
// meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(TestModeHandlers)
#include "tst_modehandlers.moc"
