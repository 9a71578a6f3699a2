// The set-ups of the eleven tabs: pre-fills and samples from the first listed file after a folder
// read, the extension warning, the audio tab's filter, the style and Word tabs' options, and the
// handlers of the swap, Word, style and source tabs that the set-ups set off.
#include "modes/word_style_regex_pinyin/wordstyleregexpinyinpart.h"
#include "tabfixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace TabFixture;

// Builds a new Window in each test, picks a tab, lists files and runs the set-up as it happens
// after a folder read, then reads the controls back. Tests of single handlers change a box or
// button on such a window and check what the handler does to the other controls and to the preview
// text. Before a set-up is checked, controls are often moved away from their defaults, so that a
// set-up which does nothing fails. The sandbox folder is the only thing the tests share, and it is
// prepared once before the first window.
class TestTabSetup : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this slot first and skips the others if it fails, so no window is built without
    // the sandbox.
    void initTestCase() { QVERIFY(sandboxHome(m_sandbox)); }
    void prefillAfterRead_data();
    void prefillAfterRead();
    void numberWidth_data();
    void numberWidth();
    void extensionWarning_data();
    void extensionWarning();
    void audioFilter_data();
    void audioFilter();
    void styleTab_data();
    void styleTab();
    void wordTab();
    void wildcardBoxes_data();
    void wildcardBoxes();
    void styleModes();
    void swapTokenSearch();
    void swapRanges();
    void textSource();

private:
    // A member and not a local, so the folder lasts for the whole run and is removed with the test
    // object.
    QTemporaryDir m_sandbox;
};

// Each row names a tab, the first listed file, and the control whose text the set-up fills in. The
// preview column is what the name becomes with that text.
void TestTabSetup::prefillAfterRead_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<int>("mode");

    QTest::newRow("add abc") << 0 << u"abc"_s << u"TAdd"_s << u"在此输入待添加的内容"_s
                             << u"在此输入待添加的内容abc"_s << int(ModeAdd);
    // The first two characters are offered for deletion: "ab" goes and "c" remains.
    QTest::newRow("delete abc") << 1 << u"abc"_s << u"TDelete"_s << u"ab"_s << u"c"_s << int(ModeDelete);
    // Taking characters from a one-letter name would leave nothing, so the prompt stays in the box
    // and the preview shows the name unchanged.
    QTest::newRow("delete a") << 1 << u"a"_s << u"TDelete"_s << u"在此输入待删除的内容"_s << u"a"_s
                              << int(ModeDelete);
    QTest::newRow("delete ignores case")
        << 1 << u"AbC"_s << u"TDelete"_s << u"Ab"_s << u"C"_s << int(ModeDelete);
    QTest::newRow("replace abc") << 2 << u"abc"_s << u"TReplace"_s << u"ab"_s << u"在此输入替换成的新内容c"_s
                                 << int(ModeReplace);
    // Unlike deletion, replacement accepts a one-letter name: the whole "a" is replaced, so the
    // preview is the new text alone.
    QTest::newRow("replace a") << 2 << u"a"_s << u"TReplace"_s << u"a"_s << u"在此输入替换成的新内容"_s
                               << int(ModeReplace);
    // The preview is a fixed sample and is not built from the listed name "song".
    QTest::newRow("audio") << 3 << u"song"_s << u"CmbFileFilter"_s << u"*.mp3"_s << u"曲名乙-歌手甲"_s
                           << int(ModeAudio);
    // The token is the name without its first and last character. Around "bcd" the sides "a" and
    // "e" change places, giving "ebcda".
    QTest::newRow("swap abcde") << 4 << u"abcde"_s << u"TExToken"_s << u"bcd"_s << u"ebcda"_s
                                << int(ModeSwap);
    // Two letters leave no middle, so "_" is used. It does not occur in "ab", and the name stays
    // as it is.
    QTest::newRow("swap ab") << 4 << u"ab"_s << u"TExToken"_s << u"_"_s << u"ab"_s << int(ModeSwap);
    QTest::newRow("number") << 5 << u"abc"_s << u"TNewFile"_s << u"在此输入新文件名的基准"_s
                            << u"在此输入新文件名的基准_1"_s << int(ModeNumber);
    QTest::newRow("extension") << 6 << u"photo"_s << u"TNewExt"_s << u"*.jpg"_s << u"photo.jpg"_s
                               << int(ModeExtension);
    QTest::newRow("source") << 9 << u"abc"_s << u"LFSource"_s << u"未指定，切记须指定文件名来源"_s
                            << PreviewPlaceholder << int(ModeSource);
}

void TestTabSetup::prefillAfterRead() {
    QFETCH(int, tab);
    QFETCH(QString, first);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QString, preview);
    QFETCH(int, mode);

    Window w;
    chooseTab(*w.w, tab);
    listFiles(*w.w, {first, u"zzz"_s});
    // The set-up of the extension tab asks a question, so the answer has to be queued before it
    // runs.
    if (tab == 6) w.services.answerMsg(vb::OK);
    setUpAfterRead(*w.w);

    QCOMPARE(w->RenameMode, mode);
    // The control is looked up by name because the rows name different kinds: text boxes, a combo
    // box and a label.
    QCOMPARE(shownText(*w.w, control), text);
    QCOMPARE(w->PreviewText(), preview);
    // The main box's text is selected, so that typing replaces it (the swap token is written again
    // after the selection, the extension box selects the extension only).
    if (auto* box = w->findChild<TextBox*>(control); box && tab != 4 && tab != 6)
        QCOMPARE(box->selectedText(), text);
    // The list stays as read.
    QCOMPARE(w->MSFlexGrid1->textMatrix(1, ColOrgName), first);
    QCOMPARE(w->FileCount, 2);
}

// The smallest number width is the count of digits in the number of files: 9 files need 1, 10 need
// 2, 120 need 3. An empty list still gives 1.
void TestTabSetup::numberWidth_data() {
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("minWidth");
    QTest::newRow("none") << 0 << 1;
    QTest::newRow("9") << 9 << 1;
    QTest::newRow("10") << 10 << 2;
    QTest::newRow("120") << 120 << 3;
}

void TestTabSetup::numberWidth() {
    QFETCH(int, files);
    QFETCH(int, minWidth);

    Window w;
    // 7 is expected by none of the rows, so a set-up that leaves the minimum alone fails in all of
    // them.
    w->UpDownNoBits->setMin(7);
    chooseTab(*w.w, 5);
    // Without files, choosing the tab alone has to produce the defaults.
    if (files > 0) {
        QStringList names;
        for (int i = 0; i < files; ++i)
            names << u"f%1"_s.arg(i);
        listFiles(*w.w, names);
        setUpAfterRead(*w.w);
    }
    QCOMPARE(w->UpDownNoBits->min(), minWidth);
    QCOMPARE(w->TNoBits->text(), u"0"_s);
    QCOMPARE(w->TSeries->text(), u"1"_s);
    QCOMPARE(w->LStep->caption(), u"1"_s);
    QVERIFY(ticked(w->ChckNewFileName));
    for (UpDown* spinner : {w->UpDownNoStart, w->UpDownNoStartLargeChange, w->UpDownStep, w->UpDownLargeStep})
        QCOMPARE(spinner->value(), 1);
}

// An answer of 0 means that none is queued, for the rows in which no question may be asked. The
// last two columns are separate because the text box and the "no extension" box do not always open
// together.
void TestTabSetup::extensionWarning_data() {
    QTest::addColumn<bool>("refreshing");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("extChanged"); // row 1's current extension differs from its original
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("boxOpen"); // TNewExt enabled and unlocked
    QTest::addColumn<bool>("noExtEnabled");

    QTest::newRow("OK") << false << int(vb::OK) << false << true << true << true;
    // Refusing the warning closes both ways of changing the extension.
    QTest::newRow("Cancel") << false << int(vb::Cancel) << false << true << false << false;
    // A refresh reads the folder again without a new choice by the user, so the question is not
    // repeated and the box stays open.
    QTest::newRow("re-read of a refresh") << true << 0 << false << false << true << true;
    // With the extension already changed there is no question either, but here the text box is
    // locked while the "no extension" box stays enabled.
    QTest::newRow("extension already changed") << false << 0 << true << false << false << true;
}

void TestTabSetup::extensionWarning() {
    QFETCH(bool, refreshing);
    QFETCH(int, answer);
    QFETCH(bool, extChanged);
    QFETCH(bool, asked);
    QFETCH(bool, boxOpen);
    QFETCH(bool, noExtEnabled);

    Window w;
    chooseTab(*w.w, 6);
    listFiles(*w.w, {u"photo"_s});
    // Only the current extension is changed, which makes row 1 differ from the extension it was
    // listed with.
    if (extChanged) w->MSFlexGrid1->setTextMatrix(1, ColCurExt, u"*.png"_s);
    setTicked(w->ChPlaceTop[2], false);
    if (answer) w.services.answerMsg(answer);
    // The flag is raised just for this one set-up and lowered again before the checks.
    w->Refreshing = refreshing;
    setUpAfterRead(*w.w);
    w->Refreshing = false;

    // The recorded calls are counted, so an unexpected question fails the test as surely as a
    // missing one.
    QCOMPARE(w.services.msgCalls.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(w.services.msgCalls[0].prompt,
                 u"警告：更改文件扩展名有可能导致文件无法打开，您确定要更改？"_s);
        QCOMPARE(w.services.msgCalls[0].title, u"警告"_s);
        // The second button is Cancel, so pressing Enter without reading does not accept the
        // change.
        QCOMPARE(w.services.msgCalls[0].style, vb::OKCancel | vb::Exclamation | vb::DefaultButton2);
    }
    QCOMPARE(enabledFlag(w->TNewExt), boxOpen);
    QCOMPARE(w->TNewExt->locked(), !boxOpen);
    if (boxOpen) QCOMPARE(w->TNewExt->selectedText(), u"jpg"_s);
    QCOMPARE(enabledFlag(w->ChPlaceTop[2]), noExtEnabled);
    QVERIFY(!ticked(w->ChPlaceTop[2]));
    // Whatever the answer, the listed files can be renamed.
    QVERIFY(enabledFlag(w->CmdReName));
    // The sample is the same in all rows, after Cancel and with "*.png" in the grid as well.
    QCOMPARE(w->PreviewText(), u"photo.jpg"_s);
}

// Outside the renamed state the list is expected to be empty afterwards, even for "*.MP3", where
// the filter text itself does not change. In the renamed state both the filter and the listed file
// are kept.
void TestTabSetup::audioFilter_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("renamedState"); // the set-up runs while the list is in the renamed state
    QTest::addColumn<QString>("filterAfter");
    QTest::addColumn<bool>("addEnabled");

    QTest::newRow("*.jpg becomes *.mp3") << u"*.jpg"_s << false << u"*.mp3"_s << true;
    // The filter is compared without regard to case, so it keeps the spelling it had.
    QTest::newRow("*.MP3 stays") << u"*.MP3"_s << false << u"*.MP3"_s << true;
    QTest::newRow("renamed state keeps the filter") << u"*.jpg"_s << true << u"*.jpg"_s << false;
}

void TestTabSetup::audioFilter() {
    QFETCH(QString, filter);
    QFETCH(bool, renamedState);
    QFETCH(QString, filterAfter);
    QFETCH(bool, addEnabled);

    Window w;
    // Starting on another tab makes the later switch to index 3 a real change, which is what sets
    // off the tab's handler.
    chooseTab(*w.w, 0);
    w->CmbFileFilter->setEditText(filter);
    listFiles(*w.w, {u"song"_s});
    if (renamedState) {
        // A list handler sets the tab up after a run (the reset then leaves the list alone).
        w->CmdRefresh->setEnabled(true);
        // Busy only while the tab is switched; together with the enabled refresh button it makes
        // the set-up see the renamed state.
        w->IsBusy = true;
    }
    w->SSTab1->setCurrentIndex(3);
    w->IsBusy = false;

    QCOMPARE(w->CmbFileFilter->currentText(), filterAfter);
    QVERIFY(!enabledFlag(w->CmbFileFilter));
    // The filter box is locked in each row, but adding files is barred only in the renamed state.
    QCOMPARE(enabledFlag(w->CmdAddNewFiles), addEnabled);
    QCOMPARE(w->MSFlexGrid1->cols(), 7);
    QCOMPARE(w->MSFlexGrid1->oleDropMode(), 0);
    QCOMPARE(w->PreviewText(), u"曲名乙-歌手甲"_s);
    QVERIFY(!ticked(w->ChchMP3));
    QVERIFY(ticked(w->ChchMP3Default));
    // A filter that changes resets the list.
    QCOMPARE(w->MSFlexGrid1->textMatrix(1, ColOrgName).isEmpty(), !renamedState);
}

// The conversions are written as one digit per box, counted from index 0: "00100" means that only
// ChBJ[2] is ticked.
void TestTabSetup::styleTab_data() {
    QTest::addColumn<bool>("afterRead");
    QTest::addColumn<QString>("conversions"); // ChBJ(0..4), 1 = ticked
    QTest::addColumn<bool>("regexKept");

    QTest::newRow("by hand") << false << u"00100"_s << false;
    // After a read the tick on ChBJ[4] and the regular expression mode survive, while ChBJ[3] is
    // cleared. Choosing the tab by hand clears both boxes and ticks ChBJ[2] instead.
    QTest::newRow("after a read") << true << u"00001"_s << true;
}

void TestTabSetup::styleTab() {
    QFETCH(bool, afterRead);
    QFETCH(QString, conversions);
    QFETCH(bool, regexKept);

    Window w;
    chooseTab(*w.w, 8);
    // These settings differ from what the set-up leaves: another style, two ticked conversions
    // and, further down, a regular expression with a pattern. Whatever is reset or kept can then
    // be told apart.
    w->OptFStyle[1]->setChecked(true);
    setTicked(w->ChBJ[3], true);
    setTicked(w->ChBJ[4], true);
    // On first choosing the tab with no files listed the filter is locked; the last check of this
    // test expects it open again.
    QCOMPARE(w->CmbFileFilter->currentText(), u"*.Txt"_s);
    QVERIFY(!enabledFlag(w->CmbFileFilter));
    QCOMPARE(w->OptFStyle[0]->text(), u"段落首字母大写"_s);
    setTicked(w->ChRex, true);
    w->TS->setText(u"\\d+"_s);
    listFiles(*w.w, {u"abc"_s});

    if (afterRead)
        setUpAfterRead(*w.w);
    else
        chooseTab(*w.w, 8);

    QString ticks;
    for (QCheckBox* box : w->ChBJ)
        ticks += ticked(box) ? u'1' : u'0';
    QCOMPARE(ticks, conversions);
    // Style 5 is selected in both cases, even when the regular expression mode is kept.
    QVERIFY(w->OptFStyle[5]->isChecked());
    QCOMPARE(ticked(w->ChRex), regexKept);
    // isVisibleTo asks about visibility relative to the window, so it also works while the window
    // itself is hidden. Exactly one of the two frames may show.
    QCOMPARE(w->Frame6->isVisibleTo(w.w.get()), regexKept);
    QCOMPARE(w->Frame8->isVisibleTo(w.w.get()), !regexKept);
    // The pattern goes even when its mode is kept. That is why the CmdRex button has to be
    // disabled below: there is nothing to run.
    QVERIFY(w->TS->text().isEmpty() && w->TR->text().isEmpty());
    QCOMPARE(w->TS->locked(), !regexKept);
    QCOMPARE(controlTag(w->CmdRex), u"0"_s);
    QVERIFY(!enabledFlag(w->CmdRex));
    QCOMPARE(w->OptFStyle[0]->text(), regexKept ? u"段落首字母大写"_s : u"文件名首字母大写"_s);
    // The common tail gives the filter box back on this tab either way.
    QVERIFY(enabledFlag(w->CmbFileFilter));
}

void TestTabSetup::wordTab() {
    Window w;
    // Begins on tab 0 so that moving to index 7 is a real change of tab.
    chooseTab(*w.w, 0);
    w->SSTab1->setCurrentIndex(7);
    // Plain conversion first (boxes locked), then the Word conversion, then an expression.
    setTicked(w->ChJtoF, true);
    QVERIFY(w->TReplace2->locked());
    // Ticking this box unticks ChJtoF, and that in turn unlocks the replace boxes, so text can be
    // entered below.
    setTicked(w->ChFtoJ, true);
    QVERIFY(!ticked(w->ChJtoF));
    QCOMPARE(w->ChJtoF->text(), u"繁→简"_s);
    QVERIFY(!w->TReplace2->locked());
    QCOMPARE(w->ChFtoJ->text(), u"繁→简"_s);
    w->TReplace2->setText(u"a?c"_s);
    w->TReplaceNew2->setText(u"x"_s);
    // The caption and the two frames are put in the state of a finished preview, so that the
    // set-up has something to undo.
    w->CmdTPFPre->setText(u"全预览"_s);
    w->FrmRep->setVisible(true);
    w->FrmFind->setVisible(false);

    chooseTab(*w.w, 7);
    QVERIFY(!ticked(w->ChFtoJ) && !ticked(w->ChFJ) && !ticked(w->ChJtoF));
    // Each untick reverses the direction a box names.
    QCOMPARE(w->ChFtoJ->text(), u"简→繁"_s);
    // This box was unticked earlier, when ChFtoJ was ticked. Its caption must not be reversed a
    // second time by the set-up.
    QCOMPARE(w->ChJtoF->text(), u"繁→简"_s);
    QCOMPARE(w->ChFJ->text(), u"繁→简"_s);
    QVERIFY(w->TReplace2->text().isEmpty() && w->TReplaceNew2->text().isEmpty());
    // The expression "a?c" had made this true; emptying the boxes has to clear it.
    QVERIFY(!w->wordStyleRegexPinyin().WildcardOK);
    QVERIFY(!enabledFlag(w->CmdTPFPre));
    QVERIFY(enabledFlag(w->CmdTPFHelp));
    QCOMPARE(w->CmdTPFPre->text(), u"试预览"_s);
    QVERIFY(w->FrmFind->isVisibleTo(w.w.get()) && !w->FrmRep->isVisibleTo(w.w.get()));
}

// A wildcard in either box counts, but the preview button also needs listed files. "a?c" with an
// empty list therefore sets the flag and leaves the button disabled.
void TestTabSetup::wildcardBoxes_data() {
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<bool>("files");
    QTest::addColumn<bool>("wildcard");
    QTest::addColumn<bool>("previewEnabled");

    QTest::newRow("no wildcard") << u"abc"_s << u"x"_s << true << false << false;
    QTest::newRow("find with ?") << u"a?c"_s << QString() << true << true << true;
    // "^&" makes the pair an expression although the find text is plain, so both boxes have to be
    // examined.
    QTest::newRow("wildcard in the replace box") << u"abc"_s << u"^&"_s << true << true << true;
    QTest::newRow("no files listed") << u"a?c"_s << QString() << false << true << false;
}

void TestTabSetup::wildcardBoxes() {
    QFETCH(QString, find);
    QFETCH(QString, replace);
    QFETCH(bool, files);
    QFETCH(bool, wildcard);
    QFETCH(bool, previewEnabled);

    Window w;
    if (files) {
        listFiles(*w.w, {u"abc"_s});
        setUpAfterRead(*w.w);
    }
    // A caption other than the default shows that editing the boxes takes the button back to its
    // trial state.
    w->CmdTPFPre->setText(u"全预览"_s);
    w->TReplace2->setText(find);
    w->TReplaceNew2->setText(replace);
    QCOMPARE(w->wordStyleRegexPinyin().WildcardOK, wildcard);
    QCOMPARE(enabledFlag(w->CmdTPFPre), previewEnabled);
    QCOMPARE(w->CmdTPFPre->text(), u"试预览"_s);

    // Plain script conversion empties and locks both boxes and needs no expression.
    setTicked(w->ChJtoF, true);
    QVERIFY(w->TReplace2->text().isEmpty() && w->TReplaceNew2->text().isEmpty());
    QVERIFY(w->TReplace2->locked() && w->TReplaceNew2->locked());
    QVERIFY(!w->wordStyleRegexPinyin().WildcardOK);
    // Script conversion enables the preview without a wildcard, and in the row without listed
    // files too.
    QVERIFY(enabledFlag(w->CmdTPFPre));
    QVERIFY(!enabledFlag(w->CmdTPFHelp));
    // Unticking opens the boxes but does not bring their text back. With both empty there is
    // nothing to preview, so the button is disabled again and the help button returns.
    setTicked(w->ChJtoF, false);
    QVERIFY(!w->TReplace2->locked());
    QVERIFY(!enabledFlag(w->CmdTPFPre));
    QVERIFY(enabledFlag(w->CmdTPFHelp));
}

// One window goes through the modes in turn, so each step starts from what the step before left.
// Moving or removing a step changes what the later ones test.
void TestTabSetup::styleModes() {
    Window w;
    chooseTab(*w.w, 0);
    w->SSTab1->setCurrentIndex(8);
    // The name holds the numeral 五, which gives the numeral style something to convert.
    listFiles(*w.w, {u"第五章"_s});
    setUpAfterRead(*w.w);

    // Chinese numerals to digits: no width or script conversion, the numeral preview allowed.
    w->OptFStyle[6]->setChecked(true);
    // Boxes 0 to 3 must be both disabled and unticked; a tick left on a disabled box could not be
    // removed by the user.
    for (int i = 0; i <= 3; ++i)
        QVERIFY(!enabledFlag(w->ChBJ[size_t(i)]) && !ticked(w->ChBJ[size_t(i)]));
    QVERIFY(!w->ChRen->isVisibleTo(w.w.get()));
    QVERIFY(enabledFlag(w->CmdRex));
    QVERIFY(enabledFlag(w->CmdRename2));
    // Going back to style 5 has to restore what style 6 took away, including the default tick on
    // ChBJ[2].
    w->OptFStyle[5]->setChecked(true);
    QVERIFY(ticked(w->ChBJ[2]) && enabledFlag(w->ChBJ[2]));
    QVERIFY(w->ChRen->isVisibleTo(w.w.get()));
    // Half and full width exclude each other.
    setTicked(w->ChBJ[0], true);
    // The later tick wins: box 1 clears box 0.
    setTicked(w->ChBJ[1], true);
    QVERIFY(!ticked(w->ChBJ[0]));

    // Regular expressions: their frame instead of the styles, the pattern boxes open.
    setTicked(w->ChRnd[0], true);
    // ChRnd[0] was ticked just before so that this tick has something to clear.
    setTicked(w->ChRex, true);
    QVERIFY(!ticked(w->ChRnd[0]));
    QVERIFY(w->Frame6->isVisibleTo(w.w.get()) && !w->Frame8->isVisibleTo(w.w.get()));
    QVERIFY(!w->TS->locked() && !w->TR->locked());
    QVERIFY(!enabledFlag(w->CmdRex));
    // The button follows the pattern text: it opens with the first pattern and closes when the box
    // is emptied.
    w->TS->setText(u"\\d"_s);
    QVERIFY(enabledFlag(w->CmdRex));
    w->TS->setText(QString());
    QVERIFY(!enabledFlag(w->CmdRex));

    // Pinyin takes the place of both; leaving it shows the regular-expression frame again.
    setTicked(w->ChHanToPY, true);
    QVERIFY(!ticked(w->ChRex));
    QVERIFY(w->FrmHtoPy->isVisibleTo(w.w.get()));
    QVERIFY(!w->Frame6->isVisibleTo(w.w.get()) && !w->Frame8->isVisibleTo(w.w.get()));
    QCOMPARE(w->CmbSeparator->currentIndex(), 0);
    setTicked(w->ChRex, true);
    QVERIFY(!ticked(w->ChHanToPY));
    QVERIFY(w->Frame6->isVisibleTo(w.w.get()) && !w->FrmHtoPy->isVisibleTo(w.w.get()));

    // While a batch runs the regex box refuses with a beep.
    w->IsBusy = true;
    // Earlier steps may have beeped already, so only the increase is compared.
    const int beeps = w.services.beeps;
    // The refusal shows in two ways: one more beep, and the regular expression frame still in
    // place.
    setTicked(w->ChRex, false);
    QCOMPARE(w.services.beeps, beeps + 1);
    QVERIFY(w->Frame6->isVisibleTo(w.w.get()));
    w->IsBusy = false;
}

// Positions count from 1. In "a_b_c" the middle part "_b_" is the pre-filled token; the test then
// uses "_", which occurs at 2 and at 4.
void TestTabSetup::swapTokenSearch() {
    Window w;
    chooseTab(*w.w, 4);
    listFiles(*w.w, {u"a_b_c"_s});
    setUpAfterRead(*w.w);
    QCOMPARE(w->TExToken->text(), u"_b_"_s);

    // The first "_" splits the name into "a" and "b_c", which change places around it.
    w->TExToken->setText(u"_"_s);
    QCOMPARE(w->PreviewText(), u"b_c_a"_s);
    // Two occurrences: the start can be stepped up to the last one.
    QVERIFY(enabledFlag(w->UpDownLExSN));
    // 4 is the position of the last "_"; a start beyond it could find nothing.
    QCOMPARE(w->UpDownLExSN->max(), 4);
    // Searching from 3 finds the "_" at 4, so "a_b" and "c" change places.
    w->LExStartNo->setCaption(u"3"_s);
    QCOMPARE(w->PreviewText(), u"c_a_b"_s);
    // No occurrence from the start: the search starts at the beginning again.
    w->LExStartNo->setCaption(u"5"_s);
    // 5 lies past the last occurrence, so the caption is set back to 1 and the split at 2 is used
    // again.
    QCOMPARE(w->LExStartNo->caption(), u"1"_s);
    QCOMPARE(w->PreviewText(), u"b_c_a"_s);
    // Without the token the sides are joined directly: "b_c" and "a" give "b_ca". The "_" within
    // the right side is not the token found and stays.
    setTicked(w->ChckTokenReserved, false);
    QCOMPARE(w->PreviewText(), u"b_ca"_s);
    // A token that does not occur leaves the name as it is.
    setTicked(w->ChckTokenReserved, true);
    w->TExToken->setText(u"z"_s);
    QCOMPARE(w->PreviewText(), u"a_b_c"_s);
    QVERIFY(!enabledFlag(w->UpDownLExSN));
}

// The four boxes hold the first and last position of two ranges, counted from 1. They must stay in
// order, with the second range starting after the first one ends, and the minimums of the spinners
// are moved along to keep it so.
void TestTabSetup::swapRanges() {
    Window w;
    chooseTab(*w.w, 4);
    listFiles(*w.w, {u"abcdef"_s});
    setUpAfterRead(*w.w);
    w->OptExchangePlace->setChecked(true);

    // Moving the first start past the ranges drags the others along.
    w->TEx1StartNo->setText(u"2"_s);
    QCOMPARE(w->TEx1EndNo->text(), u"2"_s);
    QCOMPARE(w->TEx2StartNo->text(), u"3"_s);
    QCOMPARE(w->TEx2EndNo->text(), u"3"_s);
    // An end may not go below its start, and the second start may not go below the first end plus
    // one. With the first range at 2 to 2 this gives 2, 3 and 3.
    QCOMPARE(w->UpDownEndEx->min(), 2);
    QCOMPARE(w->UpDownExBegin->min(), 3);
    QCOMPARE(w->UpDownExEnd->min(), 3);
    QCOMPARE(w->UpDownEndEx->value(), 2);
    QCOMPARE(w->UpDownExBegin->value(), 3);
    QCOMPARE(w->UpDownExEnd->value(), 3);
    // Characters 2 and 3 change places: "b" and "c" in "abcdef".
    QCOMPARE(w->PreviewText(), u"acbdef"_s);
    // The second start never meets the first end.
    w->TEx1EndNo->setText(u"4"_s);
    QCOMPARE(w->TEx2StartNo->text(), u"5"_s);
    QCOMPARE(w->TEx2EndNo->text(), u"5"_s);
    QCOMPARE(w->PreviewText(), u"aebcdf"_s);

    // Setting the tab up again brings the token variant and the ranges back.
    chooseTab(*w.w, 4);
    QVERIFY(w->OptExchangeToken->isChecked());
    const QStringList ranges{w->TEx1StartNo->text(), w->TEx1EndNo->text(), w->TEx2StartNo->text(),
                             w->TEx2EndNo->text()};
    QCOMPARE(ranges, (QStringList{u"1"_s, u"1"_s, u"2"_s, u"2"_s}));
    // The ranges play no part in the token variant, so their spinners are disabled.
    for (UpDown* spinner : {w->UpDownBeginEx, w->UpDownEndEx, w->UpDownExBegin, w->UpDownExEnd})
        QVERIFY(!enabledFlag(spinner));
    // The minimum returns with the values: the first range ends at 1 again, so the second may
    // start at 2.
    QCOMPARE(w->UpDownExBegin->min(), 2);
    QVERIFY(!w->TExToken->locked());
    QVERIFY(ticked(w->ChckTokenReserved) && enabledFlag(w->ChckTokenReserved));
}

// Changing the kind of source must drop everything tied to the file chosen before, or names from
// the old file could still be applied.
void TestTabSetup::textSource() {
    Window w;
    chooseTab(*w.w, 9);
    listFiles(*w.w, {u"abc"_s});
    setUpAfterRead(*w.w);
    // A source chosen and imported.
    w->OptXls->setChecked(true);
    // The state after an import is set by hand, so no workbook has to exist.
    w->LFSource->setCaption(u"/data/names.xls"_s);
    w->CmdInPut->setEnabled(true);
    w->CmdRecover->setEnabled(true);
    setTicked(w->ChNew, true);
    setTicked(w->ChFtoJ2, true);
    // Ticked and disabled at once, so the switch has to undo both; the last checks look at each
    // separately.
    w->ChFtoJ2->setEnabled(false);

    w->OptTxt->setChecked(true);
    // The label returns to the same prompt that a folder read shows on this tab.
    QCOMPARE(w->LFSource->caption(), u"未指定，切记须指定文件名来源"_s);
    QVERIFY(!enabledFlag(w->CmdInPut) && !enabledFlag(w->CmdRecover));
    QVERIFY(!ticked(w->ChNew) && !ticked(w->ChFtoJ2));
    QVERIFY(enabledFlag(w->ChFtoJ2));
}

QTEST_MAIN(TestTabSetup)
#include "tst_tabsetup.moc"
