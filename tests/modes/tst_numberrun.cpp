// The number tab driven as a user does, in temporary folders with real files: the number run with
// its separator dialog (both variants, restart per folder, clashes and other failures, the length
// question), the dialog's own controls, the spinners at their limits, the tab's previews, the
// zero-padding run, the numbered text files and undo after a number run. Every case that renames
// or creates compares the whole folder afterwards.
#include "engine/enginepart.h"
#include "modes/add_delete_replace/adddeletereplacepart.h"
#include "modes/number_series/numberseriespart.h"
#include <QCheckBox> // before the fixture, whose helpers use it

#include "../engine/runfixture.h"
#include "fakeservices.h"
#include "filelist/folderlisting.h"
#include "modes/number_series/fnumbsplit.h"
#include "modes/number_series/numberseries.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;
using namespace runfixture;

using Setup = std::function<void(FRename&)>;
// The metatype lets a Setup travel as a test column, because addColumn and QFETCH find a type
// through Qt's metatype system. The macro specialises a Qt template, so it has to stay at global
// scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Setup)

namespace {

// outcomes() appends this word; the expected rows spell it out literally, so both must change
// together.
const QString Red = u"red"_s;

// Lists the files in this order; a name may lie in a subfolder ("A/x.jpg").
void listFiles(FRename& w, const QString& root, const QStringList& names) {
    // The entries are built in the order of names, and the list position decides which number a
    // file gets.
    std::vector<FileEntry> rows;
    for (const QString& name : names) {
        // The split is at the last slash: "A/x.jpg" gives the folder root/A and the name "x.jpg",
        // while a name without a slash lies in root itself.
        const qsizetype slash = name.lastIndexOf(u'/');
        rows.push_back(slash < 0
                           ? FolderListing::listedEntry(root, name)
                           : FolderListing::listedEntry(root + u'/' + name.left(slash), name.mid(slash + 1)));
    }
    // Short lists are filled up to 15 rows with empty entries; the 150 files of a spinner case get
    // none.
    while (rows.size() < 15)
        rows.emplace_back();
    // The rows are moved into the list and must not be read afterwards. The counts below come from
    // names, which also leaves out the padding rows: four files give 4, not 15.
    w.MSFlexGrid1->list().resetRows(std::move(rows));
    w.LFilesR->setCaption(QString::number(names.size()));
    w.FileCount = int(names.size());
}

// The separator dialog answered: the separator typed and "指定" pressed, then the close box.
void answerSeparator(FakeServices& services, const QString& separator) {
    // The separator is captured by value because the answer runs only when the dialog opens, long
    // after this function has returned. Although the dialog ends as Rejected, the separator typed
    // here is expected in the new names: what "指定" stored counts, not the dialog's result.
    services.answerDialog([separator](QDialog& d) {
        d.findChild<TextBox*>(u"TSpacer"_s)->setText(separator);
        d.findChild<QPushButton*>(u"CmdOK"_s)->click();
        return int(QDialog::Rejected);
    });
}

// Each row's outcome: its current name, and its reason with "red" when it is coloured.
QStringList outcomes(const FRename& w, int rows) {
    // Builds lines such as "b 失败(同名) red". Names appear as the grid shows them, without their
    // extension, so the folder snapshot has to check the rest.
    QStringList out;
    for (int row = 1; row <= rows; ++row) {
        QString line = w.MSFlexGrid1->textMatrix(row, ColCurName);
        const QString info = w.MSFlexGrid1->textMatrix(row, ColInfo);
        if (!info.isEmpty()) line += u' ' + info;
        // Colour is tested apart from the reason, since a padding failure has a reason and no
        // colour while a number run's failure has both.
        if (w.MSFlexGrid1->list().backColor(row, 0) == ColorFailed) line += u' ' + Red;
        out << line;
    }
    return out;
}

// The renaming variant that replaces the old name: base, separator and serial, or the serial first
// when first is set. Width "0" means natural width, so 5 is written as 5 and not 005. Nothing here
// touches ChckDown; a case that needs it ticked adds that through also().
Setup baseName(const QString& base, const QString& width = u"0"_s, bool first = false) {
    // Captured by copy, since the data function has ended by the time the test runs the Setup on
    // its own window.
    return [=](FRename& w) {
        w.ChckNewFileName->setChecked(true); // emptying the list before the read unticked it
        w.TNewFile->setText(base);
        w.ChckBegin->setChecked(first);
        w.TNoBits->setText(width);
    };
}
// The variant that keeps the old name and adds prefix and serial to it; down makes the numbers
// fall along the list. Passing PrefixPlaceholder stands for no prefix: a.jpg becomes "a_4.jpg" in
// the descending case.
Setup keptName(const QString& prefix, bool down, const QString& width = u"0"_s, bool first = false) {
    return [=](FRename& w) {
        w.ChckNewFileName->setChecked(false);
        w.ChckDown->setChecked(down);
        w.TNewFile->setText(prefix);
        w.ChckBegin->setChecked(first);
        w.TNoBits->setText(width);
    };
}
// Runs both setups in order on the same window, so the second sees, and may override, what the
// first has set. Calls nest to combine three or more.
Setup also(Setup first, Setup then) {
    return [=](FRename& w) {
        first(w);
        then(w);
    };
}
// Starts the series anew for each folder: A gets 001 and 002, and B again 001 and 002.
Setup restart() {
    return [](FRename& w) { w.ChReset->setChecked(true); };
}
// Start and step are written straight into their displays, bypassing the spinners and their
// limits. Start "3" with step "5" gives 3, 8 and so on.
Setup series(const QString& start, const QString& step) {
    return [=](FRename& w) {
        w.TSeries->setText(start);
        w.LStep->setCaption(step);
    };
}

// A window on tab 5 over a temporary folder.
struct Tab5 {
    // Declaration order matters: the window is built from the services, so they must be
    // constructed before it and destroyed after it.
    FakeServices services;
    FRename w{services};
    QTemporaryDir dir;
    QString root() const { return dir.path(); }
    // A spec "name=content" makes a file and "name/" a folder; listed names only what goes into
    // the grid. A file in specs alone lies on the disk unseen by the list, which is how clashes
    // are set up. The result must be checked, as the window is left without a list on failure.
    bool open(const QStringList& specs, const QStringList& listed) {
        w.show();
        w.LDir->setCaption(dir.path());
        w.SSTab1->setCurrentIndex(5);
        if (!dir.isValid() || !makeFiles(dir.path(), specs)) return false;
        listFiles(w, dir.path(), listed);
        return true;
    }
    // The rename button, answering No to the closing question (the run stays undoable).
    void rename() {
        // Answers are used in the order they were queued. A test whose run asks something earlier
        // has to queue that answer before calling rename(), so that this No reaches the closing
        // question.
        services.answerMsg(vb::No);
        w.engine().CmdReName_Click();
    }
};

// Each content names the original file, so the snapshot after a run proves which file got which
// name, and not merely that the names exist. Two folders are needed to show the restart.
const QStringList FourFiles{u"A/a.jpg=a"_s, u"A/b.jpg=b"_s, u"B/c.jpg=c"_s, u"B/d.jpg=d"_s};
const QStringList FourListed{u"A/a.jpg"_s, u"A/b.jpg"_s, u"B/c.jpg"_s, u"B/d.jpg"_s};

} // namespace

// Each slot ending in _data fills the table for the test of the same name, which Qt Test then
// calls once per row. Tests build their own window and fake services, so a row starts from fresh
// controls; only the sandbox folder lives as long as the whole object.
class TestNumberRun : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test and runs none of the tests if it fails, so no
    // case works without the sandbox.
    void initTestCase() { QVERIFY(m_sandbox.isValid() && sandboxHome(m_sandbox)); }

    void numberRun_data();
    void numberRun();
    void lengthQuestion_data();
    void lengthQuestion();
    void dialogButtons_data();
    void dialogButtons();
    void dialogConfirmWaits();
    void dialogLengthCheck_data();
    void dialogLengthCheck();
    void dialogQuestionBelongsToIt();
    void spinnerLimits_data();
    void spinnerLimits();
    void previews_data();
    void previews();
    void paddingRun();
    void textFiles_data();
    void textFiles();
    void textFilesSecondCreation();
    void textFilesInRenamedState();
    void textFilesFolderNotMade();
    void undoAfterNumberRun();
    void leavingTheNameBox_data();
    void leavingTheNameBox();
    void leavingTheVariantSwitch_data();
    void leavingTheVariantSwitch();
    void leavingTheCountBox_data();
    void leavingTheCountBox();

private:
    // A member and not a local of initTestCase(), because the folder is deleted together with this
    // object and must outlast the last test.
    QTemporaryDir m_sandbox;
};

void TestNumberRun::numberRun_data() {
    QTest::addColumn<QStringList>("extra"); // files besides the four listed ones
    QTest::addColumn<QString>("separator"); // typed in the dialog; "<close>": the close box only
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("after"); // the folder afterwards (besides the extra files)
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("renamed");

    // Without the restart the series runs on across folders: c.jpg, the first file of B, gets 3.
    QTest::newRow("base, one series")
        << QStringList() << u"-"_s << baseName(u"Trip"_s)
        << QStringList{u"A/Trip-1.jpg=a"_s, u"A/Trip-2.jpg=b"_s, u"B/Trip-3.jpg=c"_s, u"B/Trip-4.jpg=d"_s}
        << QStringList{u"Trip-1"_s, u"Trip-2"_s, u"Trip-3"_s, u"Trip-4"_s} << 4;
    // Width 3 pads 1 to 001, and the same names in A and B do not clash because the folders
    // differ.
    QTest::newRow("base, restart per folder, width 3")
        << QStringList() << u"_"_s << also(baseName(u"Trip"_s, u"3"_s), restart())
        << QStringList{u"A/Trip_001.jpg=a"_s, u"A/Trip_002.jpg=b"_s, u"B/Trip_001.jpg=c"_s,
                       u"B/Trip_002.jpg=d"_s}
        << QStringList{u"Trip_001"_s, u"Trip_002"_s, u"Trip_001"_s, u"Trip_002"_s} << 4;
    // With only the close box there is no separator, giving T1 and not T_1. The ticked ChckDown
    // has no effect on a base name: the numbers still rise from 1 to 4.
    QTest::newRow("base, close box: no separator, down ignored")
        << QStringList() << u"<close>"_s
        << also(baseName(u"T"_s), [](FRename& w) { w.ChckDown->setChecked(true); })
        << QStringList{u"A/T1.jpg=a"_s, u"A/T2.jpg=b"_s, u"B/T3.jpg=c"_s, u"B/T4.jpg=d"_s}
        << QStringList{u"T1"_s, u"T2"_s, u"T3"_s, u"T4"_s} << 4;
    // The start is left alone, and four files count down from 4 to 1, the first listed file
    // getting the highest number.
    QTest::newRow("kept, descending from the count")
        << QStringList() << u"_"_s << keptName(PrefixPlaceholder, true)
        << QStringList{u"A/a_4.jpg=a"_s, u"A/b_3.jpg=b"_s, u"B/c_2.jpg=c"_s, u"B/d_1.jpg=d"_s}
        << QStringList{u"a_4"_s, u"b_3"_s, u"c_2"_s, u"d_1"_s} << 4;
    // Start 3 and step 5 give 3 and 8, written 03 and 08 by width 2. With the serial first the
    // order is prefix, serial, separator, old name: P, 03, #, a. Folder B begins at 3 again.
    QTest::newRow("kept, prefix, serial first, restart, step 5")
        << QStringList() << u"#"_s
        << also(also(keptName(u"P"_s, false, u"2"_s, true), restart()), series(u"3"_s, u"5"_s))
        << QStringList{u"A/P03#a.jpg=a"_s, u"A/P08#b.jpg=b"_s, u"B/P03#c.jpg=c"_s, u"B/P08#d.jpg=d"_s}
        << QStringList{u"P03#a"_s, u"P08#b"_s, u"P03#c"_s, u"P08#d"_s} << 4;
    // The clash keeps its number for the next row; the file that holds the name stays as it was.
    QTest::newRow("clash mid-list") << QStringList{u"A/Trip_2.jpg=mine"_s} << u"_"_s << baseName(u"Trip"_s)
                                    << QStringList{u"A/Trip_1.jpg=a"_s, u"A/b.jpg=b"_s, u"B/Trip_2.jpg=c"_s,
                                                   u"B/Trip_3.jpg=d"_s}
                                    << QStringList{u"Trip_1"_s, u"b 失败(同名) red"_s, u"Trip_2"_s,
                                                   u"Trip_3"_s}
                                    << 3;
    // A name the file system refuses (over 255 bytes) is a plain failure, and no number is spent.
    QTest::newRow("name too long") << QStringList() << u"_"_s << baseName(u"x"_s.repeated(250))
                                   << QStringList{u"A/a.jpg=a"_s, u"A/b.jpg=b"_s, u"B/c.jpg=c"_s,
                                                  u"B/d.jpg=d"_s}
                                   << QStringList{u"a 失败 red"_s, u"b 失败 red"_s, u"c 失败 red"_s,
                                                  u"d 失败 red"_s}
                                   << 0;
}

void TestNumberRun::numberRun() {
    QFETCH(QStringList, extra);
    QFETCH(QString, separator);
    QFETCH(Setup, setup);
    QFETCH(QStringList, after);
    QFETCH(QStringList, rows);
    QFETCH(int, renamed);

    Tab5 f;
    // The extra files are on disk but not in the list, so the run meets them only as names already
    // taken.
    QVERIFY(f.open(FourFiles + extra, FourListed));
    setup(f.w);
    // For "<close>" no answer is queued, and the fake services' default stands for closing the
    // dialog untouched.
    if (separator != u"<close>"_s) answerSeparator(f.services, separator);
    // Drops what opening the window and the setup have recorded, so the counts below belong to the
    // run alone. The queued separator has to survive this call, or the dialog would go unanswered.
    f.services.clearRecords();
    f.rename();

    QCOMPARE(f.services.dialogCalls.size(), 1);
    QCOMPARE(f.services.dialogCalls[0].title, u"修改数字与文件名间的分隔符"_s);
    // Folders are left out, so the rows need not name A and B. The extra files are part of the
    // comparison: "A/Trip_2.jpg=mine" must keep its content, which shows that it was not
    // overwritten.
    QCOMPARE(snapshot(f.root(), testfixture::Folders::Excluded), expected(after + extra));
    QCOMPARE(outcomes(f.w, 4), rows);
    QCOMPARE(f.w.SuccessCount, renamed);
    // One renamed file is enough for the renamed state; a run in which every row failed must not
    // enter it, as there is nothing to undo.
    QCOMPARE(f.w.inRenamedState(), renamed > 0);
    QVERIFY(!f.w.IsBusy && f.w.isEnabled());
}

// A too long path asks before its row; a file gone before the run is a plain failure.
void TestNumberRun::lengthQuestion_data() {
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("secondLine");
    QTest::addColumn<QStringList>("rows");

    // A skipped row spends no number: the long name stays and a.jpg, the next row, gets T_1.
    QTest::newRow("base, Yes skips") << false << int(vb::Yes) << u"出错了"_s
                                     << u"忽略选择“是”，继续重命名选择“否”。"_s
                                     << QStringList{u"L"_s, u"T_1"_s, u"b 失败 red"_s};
    // The question comes even though the new name, T_1, is short; after No the long file takes 1
    // and a.jpg takes 2.
    QTest::newRow("base, No renames")
        << false << int(vb::No) << u"出错了"_s << u"忽略选择“是”，继续重命名选择“否”。"_s
        << QStringList{u"T_1"_s, u"T_2"_s, u"b 失败 red"_s};
    // In this variant the title ends with a blank. The prompt speaks of cutting, yet the long name
    // arrives whole with "_1" behind it.
    QTest::newRow("kept, No renames, nothing cut")
        << true << int(vb::No) << u"出错了 "_s << u"忽略选择“是”，继续重命名选择“否”。"_s
        << QStringList{u"L_1"_s, u"a_2"_s, u"b 失败 red"_s};
}

void TestNumberRun::lengthQuestion() {
    QFETCH(bool, kept);
    QFETCH(int, answer);
    QFETCH(QString, title);
    QFETCH(QString, secondLine);
    QFETCH(QStringList, rows);

    // With "_1" and ".jpg" the name has 251 characters: below the usual limit of 255 bytes for a
    // name, so the rename itself can succeed, but over 260 once the temporary folder's path stands
    // before it.
    const QString longName = u"n"_s.repeated(245);
    Tab5 f;
    QVERIFY(f.open({longName + u".jpg=L"_s, u"a.jpg=a"_s, u"b.jpg=b"_s},
                   {longName + u".jpg"_s, u"a.jpg"_s, u"b.jpg"_s}));
    // Deleted only after open(), so that the list entry is made while the file still exists.
    QVERIFY(QFile::remove(f.root() + u"/b.jpg"_s)); // gone before the run: a plain failure
    if (kept)
        keptName(PrefixPlaceholder, false)(f.w);
    else
        baseName(u"T"_s)(f.w);
    answerSeparator(f.services, u"_"_s);
    f.services.clearRecords();
    // Queued before rename(), which adds the closing question's No behind it; swapped, the length
    // question would get the wrong answer.
    f.services.answerMsg(answer);
    f.rename();

    const QString head = u"添加内容后导致文件名长度超出260个字符的限制！超出部分将被截掉！\r\n"_s;
    QCOMPARE(f.services.msgCalls.size(), 2); // the length question, then the closing question
    QCOMPARE(f.services.msgCalls[0].prompt, head + secondLine);
    QCOMPARE(f.services.msgCalls[0].title, title);
    QCOMPARE(f.services.msgCalls[0].style, vb::YesNo | vb::Exclamation | vb::DefaultButton1);
    QStringList shown = outcomes(f.w, 3);
    // Shortens the 245 characters to "L" so that the rows stay readable; "L" must therefore not
    // occur in the other expected names.
    shown[0].replace(longName, u"L"_s);
    QCOMPARE(shown, rows);
    QStringList after;
    // Turns the shown names back into real ones: "L" is the untouched file, "L_1" becomes the long
    // name with _1, and "T_1" holds no L and stays. The replace changes shown[0] in place, so it
    // has to come after the comparison with rows.
    const QStringList names{shown[0] == u"L"_s ? longName : shown[0].replace(u"L"_s, longName), shown[1]};
    // b.jpg is absent on purpose: a failed row must not bring the deleted file back.
    after << names[0] + u".jpg=L"_s << names[1] + u".jpg=a"_s;
    QCOMPARE(snapshot(f.root()), expected(after));
}

void TestNumberRun::dialogButtons_data() {
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("actions"); // p<index>: pick from the list, t<text>: type, then buttons
    QTest::addColumn<QString>("spacer");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("stored"); // "<none>": nothing stored

    // No action at all: the box and the preview start with "_", but nothing counts as stored yet.
    QTest::newRow("load shows _") << false << QString() << u"_"_s << u"Trip_5"_s << u"<none>"_s;
    // Picking fills the box only. The preview keeps "_" and nothing is stored until "指定" is
    // pressed, as the next row shows.
    QTest::newRow("pick ★, close box") << false << u"p6"_s << u"★"_s << u"Trip_5"_s << u"<none>"_s;
    QTest::newRow("pick ★, 指定") << false << u"p6 CmdOK"_s << u"★"_s << u"Trip★5"_s << u"★"_s;
    // For a base name the default is "_": the button throws the typed "#" away, shows the default
    // and stores it.
    QTest::newRow("默认, base name") << false << u"t# CmdCancel"_s << u"_"_s << u"Trip_5"_s << u"_"_s;
    // For a kept name the default is no separator, and that is stored as an empty string, which is
    // different from having stored nothing.
    QTest::newRow("默认, kept name") << true << u"CmdCancel"_s << QString() << u"P1st5"_s << QString();
    // Entry 1 of the list is a single blank; it has to come through untrimmed in the box, the
    // preview and the stored value.
    QTest::newRow("kept, one blank") << true << u"p1 CmdOK"_s << u" "_s << u"P1st 5"_s << u" "_s;
}

void TestNumberRun::dialogButtons() {
    QFETCH(bool, kept);
    QFETCH(QString, actions);
    QFETCH(QString, spacer);
    QFETCH(QString, preview);
    QFETCH(QString, stored);

    FakeServices services;
    // The last two values are the sample serial and the sample old name. A kept name previews
    // prefix, old name, separator, serial, as in "P1st 5"; a base name leaves "1st" out and shows
    // "Trip_5".
    FNumbSplit d(services, {kept ? NumberNaming::KeptName : NumberNaming::BaseName, SerialPlace::Last,
                            kept ? u"P"_s : u"Trip"_s, u"5"_s, u"1st"_s});
    d.show();
    // Skipping empty parts lets an empty action string mean no action. Since actions are split at
    // blanks, a typed text cannot contain one; the blank separator is picked from the list
    // instead.
    for (const QString& a : actions.split(u' ', Qt::SkipEmptyParts)) {
        if (a.startsWith(u'p'))
            d.Combo1->activated(a.mid(1).toInt());
        else if (a.startsWith(u't'))
            d.TSpacer->setText(a.mid(1));
        else
            d.findChild<QPushButton*>(a)->click();
    }
    QCOMPARE(d.TSpacer->text(), spacer);
    QCOMPARE(d.Label3->caption(), preview);
    // Checked by presence first, so that an empty stored separator is not mistaken for none.
    QCOMPARE(d.storedSeparator().has_value(), stored != u"<none>"_s);
    if (d.storedSeparator()) QCOMPARE(*d.storedSeparator(), stored);
    // "指定" and "默认" store without closing; the dialog stays open for further changes.
    QVERIFY(d.isVisible());
}

// "确定" stores, shows, waits and closes by itself; presses and the close box meanwhile do nothing.
void TestNumberRun::dialogConfirmWaits() {
    FakeServices services;
    FNumbSplit d(services, {NumberNaming::BaseName, SerialPlace::First, u"Trip"_s, u"007"_s, u"x"_s});
    // Attached before anything is pressed, so an early finish cannot go unnoticed.
    QSignalSpy finished(&d, &QDialog::finished);
    d.show();
    d.TSpacer->setText(u"-"_s);
    d.CmdSet->click();
    QCOMPARE(d.Label3->caption(), u"007-Trip"_s);
    // From here the dialog is in its wait. The new text, both other buttons, close() and reject()
    // are tried in turn, and none may change the stored value or end the dialog.
    d.TSpacer->setText(u"@"_s);
    d.CmdCancel->click();
    d.CmdOK->click();
    d.close();
    d.reject();
    QVERIFY(d.isVisible());
    // Needed before the wait below as well: wait() looks for a new signal, so one already sent
    // would be missed.
    QVERIFY(finished.isEmpty());
    // Returns as soon as the dialog finishes; three times the wait is only the upper bound for a
    // slow machine.
    QVERIFY(finished.wait(FNumbSplit::ConfirmWaitMs * 3));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The value at the moment "确定" was pressed, "-", and not the "@" typed while waiting.
    QCOMPARE(d.storedSeparator().value_or(u"<none>"_s), u"-"_s);
}

void TestNumberRun::dialogLengthCheck_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("kept");
    QTest::newRow("three, no question") << u"abc"_s << 0 << u"abc"_s;
    QTest::newRow("four, No cuts") << u"abcd"_s << int(vb::No) << u"abc"_s;
    // Length is a matter for the user, not a rule: Yes keeps the fourth character.
    QTest::newRow("four, Yes keeps") << u"abcd"_s << int(vb::Yes) << u"abcd"_s;
    // Fifteen keys are pressed. The slash, colon and quote are refused, leaving twelve characters,
    // of which the box takes the first ten, a to j. Those are still more than three, so the
    // question comes too, and Yes keeps all ten.
    QTest::newRow("forbidden and eleven") << u"a/b:c\"defghijkl"_s << int(vb::Yes) << u"abcdefghij"_s;
}

void TestNumberRun::dialogLengthCheck() {
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QString, kept);

    FakeServices services;
    FNumbSplit d(services, {NumberNaming::BaseName, SerialPlace::Last, u"Trip"_s, u"1"_s, u"x"_s});
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // The dialog puts the focus into the box itself; only a focused box can lose the focus later
    // and run its check.
    QTRY_VERIFY(d.TSpacer->hasFocus());
    // Selects the "_" shown on loading, so that the first key replaces it.
    d.TSpacer->selectAll();
    // Real key presses, because setText would pass by the key handling that refuses characters and
    // beeps.
    QTest::keyClicks(d.TSpacer, typed);
    // Queued before the focus moves, as the question is asked while setFocus is still running.
    if (answer != 0) services.answerMsg(answer);
    d.CmdCancel->setFocus(Qt::TabFocusReason); // leaving the box runs its check
    QCOMPARE(d.TSpacer->text(), kept);
    QCOMPARE(services.msgCalls.size(), answer != 0 ? 1 : 0);
    if (answer != 0) {
        QCOMPARE(services.msgCalls[0].prompt,
                 u"分隔符一般不超过3个字符，您确定需要超长分隔符？\r\n选择“否”将截掉只保留前3个字符。"_s);
        QCOMPARE(services.msgCalls[0].style, vb::YesNo | vb::Information | vb::DefaultButton2);
    }
    // The focus was sent to CmdCancel but ends on CmdOK, which settles only once events are
    // processed, hence the retry.
    QTRY_VERIFY(d.CmdOK->hasFocus());
    // One beep for each forbidden key; the keys beyond the tenth character make no sound.
    QCOMPARE(services.beeps, typed.count(u'/') + typed.count(u':') + typed.count(u'"'));
    // Leaving the box may shorten the text but does not store it; that takes a button.
    QVERIFY(!d.storedSeparator());
}

// The dialog belongs to the window, and its own question to the dialog (so that each stands above
// its owner); the run's closing question belongs to the window.
void TestNumberRun::dialogQuestionBelongsToIt() {
    Tab5 f;
    QVERIFY(f.open({u"a.jpg=a"_s}, {u"a.jpg"_s}));
    baseName(u"T"_s)(f.w);
    const QWidget* dialogOwner = nullptr;
    // Capturing by reference is sound here because the answer runs inside rename(), while the
    // local still exists. The pointer is only compared later, never followed.
    f.services.answerDialog([&dialogOwner](QDialog& d) {
        dialogOwner = d.parentWidget();
        auto* spacer = d.findChild<TextBox*>(u"TSpacer"_s);
        // Four characters, one more than passes without a question.
        spacer->setText(u"----"_s);
        bool cancel = false;
        // The signal is sent by hand in place of moving the focus. It must come before the click,
        // so that "指定" stores the text already cut to three.
        emit spacer->validate(&cancel); // the focus leaves the box
        d.findChild<QPushButton*>(u"CmdOK"_s)->click();
        return int(QDialog::Rejected);
    });
    f.services.clearRecords();
    // This No goes to the dialog's question; rename() queues a second one for the closing
    // question.
    f.services.answerMsg(vb::No); // three characters are kept
    f.rename();

    QCOMPARE(dialogOwner, &f.w);
    QCOMPARE(f.services.msgCalls.size(), 2);
    QCOMPARE(f.services.msgCalls[0].owner, u"FNumbSplit"_s);
    QCOMPARE(f.services.msgCalls[1].owner, QString());
    // The whole name is T, the three dashes left after the cut, and 1.
    QCOMPARE(snapshot(f.root()), expected({u"T---1.jpg=a"_s}));
}

// Spinner clicks at and near their limits: the box they write, the beeps and the new maximum.
void TestNumberRun::spinnerLimits_data() {
    QTest::addColumn<int>("files");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("spinner");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<int>("beeps");

    const Setup none = [](FRename&) {};
    // Zero is the floor of the start; the click that ends there gives a beep.
    QTest::newRow("start down at 0") << 10 << none << u"UpDownNoStart"_s << false << u"TSeries"_s << u"0"_s
                                     << 1;
    // The ceiling leaves room for the files: 2147483647 less 10 is 2147483637. The click changes
    // nothing and beeps.
    QTest::newRow("start up at the ceiling")
        << 10 << Setup([](FRename& w) { w.UpDownNoStart->setValue(2147483647 - 10); }) << u"UpDownNoStart"_s
        << true << u"TSeries"_s << u"2147483637"_s << 1;
    // Counting down, the floor is the number of files and not 0: ten files from 10 with step 1 end
    // at 1. The click from 510 lands on that floor and beeps.
    QTest::newRow("quick start down to the count, descending") << 10 << Setup([](FRename& w) {
        keptName(PrefixPlaceholder, true)(w);
        w.UpDownNoStartLargeChange->setValue(510);
    }) << u"UpDownNoStartLargeChange"_s << false << u"TSeries"_s
                                                               << u"10"_s << 1;
    // From natural width the first click goes straight to 3, the digits of 150, since 1 and 2
    // could not hold every number.
    QTest::newRow("width up from natural")
        << 150 << none << u"UpDownNoBits"_s << true << u"TNoBits"_s << u"3"_s << 0;
    // The way back skips 2 and 1 too: one click from 3 returns to natural width, shown as 0.
    QTest::newRow("width down to natural") << 150 << Setup([](FRename& w) { w.UpDownNoBits->clickUp(); })
                                           << u"UpDownNoBits"_s << false << u"TNoBits"_s << u"0"_s << 0;
    QTest::newRow("width down at natural")
        << 150 << none << u"UpDownNoBits"_s << false << u"TNoBits"_s << u"0"_s << 1;
    // Box and spinner are both put to 9, so that one click reaches the limit of 10, where it
    // beeps.
    QTest::newRow("width up at 10") << 1 << Setup([](FRename& w) {
        w.TNoBits->setText(u"9"_s);
        w.UpDownNoBits->setValue(9);
    }) << u"UpDownNoBits"_s << true << u"TNoBits"_s
                                    << u"10"_s << 1;
    // Start 25, descending over 10 files: the step maximum 2, reached at the second click.
    QTest::newRow("step up to its maximum, descending") << 10 << Setup([](FRename& w) {
        // Ten files take nine steps: 25 less 9 times 2 leaves 7, while step 3 would end at -2. So
        // 2 is the largest step.
        keptName(PrefixPlaceholder, true)(w);
        w.TSeries->setText(u"25"_s);
        w.UpDownStep->clickUp();
    }) << u"UpDownStep"_s << true << u"LStep"_s << u"2"_s
                                                        << 1;
    QTest::newRow("step down at 1") << 10 << none << u"UpDownStep"_s << false << u"LStep"_s << u"1"_s << 1;
    // With the fine spinner's maximum at only 50, the quick click leaves the step at 1 and makes
    // no sound.
    QTest::newRow("quick step up past the fine range")
        << 10 << Setup([](FRename& w) { w.UpDownStep->setMax(50); }) << u"UpDownLargeStep"_s << true
        << u"LStep"_s << u"1"_s << 0;
}

void TestNumberRun::spinnerLimits() {
    QFETCH(int, files);
    QFETCH(Setup, setup);
    QFETCH(QString, spinner);
    QFETCH(bool, up);
    QFETCH(QString, box);
    QFETCH(QString, shows);
    QFETCH(int, beeps);

    FakeServices services;
    FRename w(services);
    w.show();
    w.SSTab1->setCurrentIndex(5);
    QStringList names;
    for (int i = 0; i < files; ++i)
        names << u"f%1.jpg"_s.arg(i);
    // The folder does not exist and need not: these cases use only the number of files, and
    // nothing is renamed.
    listFiles(w, u"/nowhere"_s, names);
    // The list as a read leaves it: the ascending start range.
    w.UpDownNoStart->setMax(2147483647 - files);
    w.UpDownNoStartLargeChange->setMax(2147483647 - files);
    setup(w);
    // Setups tick boxes and click spinners, which may beep themselves; only the click under test
    // is to be counted.
    services.beeps = 0;
    auto* s = w.findChild<UpDown*>(spinner);
    up ? s->clickUp() : s->clickDown();
    // The step is displayed by a label and the other values by text boxes, so it is read in a
    // different way.
    const QString text = box == u"LStep"_s ? w.LStep->caption() : w.findChild<TextBox*>(box)->text();
    QCOMPARE(text, shows);
    QCOMPARE(services.beeps, beeps);
}

void TestNumberRun::previews_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("preview");
    QTest::newRow("base, width 3, row 5") << baseName(u"Photo"_s, u"3"_s) << 5 << u"Photo_005"_s;
    QTest::newRow("base, serial first") << baseName(u"Photo"_s, u"3"_s, true) << 5 << u"005_Photo"_s;
    // Row 3 is two steps past the start: 10 plus 2 times 2 is 14.
    QTest::newRow("kept, start 10 step 2, row 3")
        << also(keptName(PrefixPlaceholder, false), series(u"10"_s, u"2"_s)) << 3 << u"abc_14"_s;
    // Row 4 is three steps down from 3: 3 less 3 times 2 is -3. The preview shows the negative
    // number as it is.
    QTest::newRow("kept, descending, row 4")
        << also(keptName(PrefixPlaceholder, true), series(u"3"_s, u"2"_s)) << 4 << u"x00y_-3"_s;
    // The preview counts through the list without regard to folders: row 5 is 1 plus 4 times 2, so
    // 9.
    QTest::newRow("base, restart ignored")
        << also(also(baseName(u"T"_s), restart()), series(u"1"_s, u"2"_s)) << 5 << u"T_9"_s;
    // In "a7b12c3" the digit runs are 7, 12 and 3. The second is padded to width 4, so 12 becomes
    // 0012 and the others stay.
    QTest::newRow("padding, second run") << Setup([](FRename& w) {
        w.ChNum->setChecked(true);
        w.TNoBits->setText(u"4"_s);
    }) << 2 << u"a7b0012c3"_s;
    // The caption "1" selects the first digit run. A run made only of zeros is replaced by 400 and
    // not padded. The 4 is not the row number: in paddingRun() row 2, "b0", becomes "b400" as
    // well.
    QTest::newRow("padding, zero run") << Setup([](FRename& w) {
        w.ChNum->setChecked(true);
        w.LStep->setCaption(u"1"_s);
    }) << 4 << u"x400y"_s;
}

void TestNumberRun::previews() {
    QFETCH(Setup, setup);
    QFETCH(int, row);
    QFETCH(QString, preview);

    FakeServices services;
    FRename w(services);
    w.show();
    w.SSTab1->setCurrentIndex(5);
    // Rows 2 and 4 carry names of their own, so a preview taken from the wrong row shows up.
    listFiles(w, u"/nowhere"_s, {u"abc.jpg"_s, u"a7b12c3.jpg"_s, u"abc.jpg"_s, u"x00y.jpg"_s, u"abc.jpg"_s});
    setup(w);
    w.MSFlexGrid1->setRow(row);
    // Called directly, so the preview is computed for the row just set.
    w.addDeleteReplace().MSFlexGrid1_SelChange();
    QCOMPARE(w.PreviewText(), preview);
}

// The padding run: a row whose padded name is taken fails without colour and nothing is counted.
void TestNumberRun::paddingRun() {
    Tab5 f;
    // e005.jpg is on disk but not listed: it holds the name that e5.jpg would get, which makes the
    // last row fail.
    QVERIFY(
        f.open({u"a1.jpg=1"_s, u"b0.jpg=2"_s, u"c12.jpg=3"_s, u"d.jpg=4"_s, u"e5.jpg=5"_s, u"e005.jpg=6"_s},
               {u"a1.jpg"_s, u"b0.jpg"_s, u"c12.jpg"_s, u"d.jpg"_s, u"e5.jpg"_s}));
    f.w.ChNum->setChecked(true); // its message is answered OK
    f.w.LStep->setCaption(u"1"_s);
    f.services.clearRecords();
    f.rename();

    // Padding adds no separator, so the dialog must not appear.
    QCOMPARE(f.services.dialogCalls.size(), 0);
    QCOMPARE(snapshot(f.root()), expected({u"a001.jpg=1"_s, u"b400.jpg=2"_s, u"c012.jpg=3"_s, u"d.jpg=4"_s,
                                           u"e5.jpg=5"_s, u"e005.jpg=6"_s}));
    // d has no digits and stays without a reason, so it is not reported as a failure; e5 carries
    // its reason but no "red".
    QCOMPARE(outcomes(f.w, 5), (QStringList{u"a001"_s, u"b400"_s, u"c012"_s, u"d"_s, u"e5 更名失败"_s}));
    // Three files have new names and still SuccessCount is 0. In this run the renamed state does
    // not depend on that count, unlike after a number run.
    QCOMPARE(f.w.SuccessCount, 0);
    QCOMPARE(f.w.LastRunTotal, 5);
    QVERIFY(f.w.inRenamedState());
}

void TestNumberRun::textFiles_data() {
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("content");
    QTest::addColumn<QString>("input"); // the input box's answer; "<cancel>": its Cancel
    QTest::addColumn<QStringList>("files");

    // Yes writes each file's own name, without extension, as its content, followed by a line end.
    QTest::newRow("names as contents")
        << u"0"_s << u"3"_s << int(vb::Yes) << QString()
        << QStringList{u"T1.txt=T1\r\n"_s, u"T2.txt=T2\r\n"_s, u"T3.txt=T3\r\n"_s};
    // No asks for one text that goes into all the files. The width applies to their names as it
    // does in a rename.
    QTest::newRow("width 3, fixed text") << u"3"_s << u"2"_s << int(vb::No) << u"固定"_s
                                         << QStringList{u"T001.txt=固定\r\n"_s, u"T002.txt=固定\r\n"_s};
    // Cancelling the input box does not stop the creation: the files are made with a line end
    // only.
    QTest::newRow("input box cancelled") << u"0"_s << u"2"_s << int(vb::No) << u"<cancel>"_s
                                         << QStringList{u"T1.txt=\r\n"_s, u"T2.txt=\r\n"_s};
    // Cancel on the content question means files of zero length, not giving up; a name without "="
    // expects just that. The count "002" is read as 2.
    QTest::newRow("empty files, count corrected")
        << u"0"_s << u"002"_s << int(vb::Cancel) << QString() << QStringList{u"T1.txt"_s, u"T2.txt"_s};
}

void TestNumberRun::textFiles() {
    QFETCH(QString, width);
    QFETCH(QString, count);
    QFETCH(int, content);
    QFETCH(QString, input);
    QFETCH(QStringList, files);

    Tab5 f;
    QVERIFY(f.open({u"keep.jpg=k"_s}, {}));
    f.w.ChTxt->setChecked(true);
    f.w.TNewFile->setText(u"T"_s);
    f.w.TNoBits->setText(width);
    f.w.TxtNo->setText(count);
    f.services.clearRecords();
    // The first answer chooses the content, the second agrees to open the result folder.
    f.services.answerMsgs({content, vb::OK});
    if (content == vb::No) f.services.answerInput(input == u"<cancel>"_s ? QString() : input);
    // Called directly and not through rename(), which would queue a further No that nobody asks
    // for.
    f.w.engine().CmdReName_Click();

    QStringList after{u"keep.jpg=k"_s, u"新建文本文件/"_s};
    for (const QString& file : files)
        after << u"新建文本文件/"_s + file;
    QCOMPARE(snapshot(f.root()), expected(after));
    QCOMPARE(f.services.msgCalls.last().prompt, u"批量新建文本文件操作完毕！\r\n要打开结果文件夹吗？"_s);
    QCOMPARE(f.services.openedUrls, QList<QUrl>{QUrl::fromLocalFile(f.root() + u"/新建文本文件"_s)});
    // Everything is back to normal for a next run. Creating files is not a rename, so there is no
    // renamed state and nothing to undo.
    QVERIFY(!f.w.ChTxt->isChecked() && !f.w.IsBusy && f.w.isEnabled() && f.w.SSTab1->isEnabled());
    QVERIFY(f.w.CmdReName->isEnabled() && !f.w.inRenamedState());
    // The width returns to natural even in the row that used 3.
    QCOMPARE(f.w.TNoBits->text(), u"0"_s);
}

// A second creation leaves every file of the first as it is and says how many names were taken.
void TestNumberRun::textFilesSecondCreation() {
    Tab5 f;
    // Names 2 and 3 are taken in different ways: by a file with content and by a folder.
    QVERIFY(f.open(
        {u"新建文本文件/新建文本文件2.txt=typed by the user"_s, u"新建文本文件/新建文本文件3.txt/"_s}, {}));
    // A link to a missing target takes the fourth name. Qt's exists() reports false for such a
    // link, so a check relying on it alone would believe the name free and could write through the
    // link.
    QVERIFY(QFile::link(u"/nowhere"_s, f.root() + u"/新建文本文件/新建文本文件4.txt"_s));
    f.w.ChTxt->setChecked(true);
    f.w.TxtNo->setText(u"5"_s);
    f.services.answerMsgs({vb::Yes, vb::Cancel});
    f.w.engine().CmdReName_Click();
    // Numbers 2, 3 and 4 are taken, hence three. They are passed over and not shifted: the last
    // file is still 5.
    QCOMPARE(
        f.services.msgCalls.last().prompt,
        u"批量新建文本文件操作完毕！\r\n其中 3个文件名已被占用，原有文件保持不变，未新建。\r\n要打开结果文件夹吗？"_s);
    QVERIFY(f.services.openedUrls.isEmpty());
    // The link is checked by its target, because the snapshot can only call it unreadable.
    QCOMPARE(QFile::symLinkTarget(f.root() + u"/新建文本文件/新建文本文件4.txt"_s), u"/nowhere"_s);
    QCOMPARE(snapshot(f.root()),
             expected({u"新建文本文件/"_s, u"新建文本文件/新建文本文件1.txt=新建文本文件1\r\n"_s,
                       u"新建文本文件/新建文本文件2.txt=typed by the user"_s,
                       u"新建文本文件/新建文本文件3.txt/"_s, u"新建文本文件/新建文本文件4.txt=<unreadable>"_s,
                       u"新建文本文件/新建文本文件5.txt=新建文本文件5\r\n"_s}));
}

// In the renamed state the list and its undo stay; the working folder comes back afterwards.
void TestNumberRun::textFilesInRenamedState() {
    Tab5 f;
    QVERIFY(f.open({u"a.jpg=a"_s}, {u"a.jpg"_s}));
    baseName(u"T"_s)(f.w);
    answerSeparator(f.services, u"_"_s);
    f.rename();
    QVERIFY(f.w.inRenamedState());
    QTemporaryDir data;
    // Has to be set before the tick, since ticking ChTxt in the renamed state switches the working
    // folder to this one, as the check below shows.
    programValues().DataFolder = data.path();
    f.w.ChTxt->setChecked(true);
    QCOMPARE(f.w.LDir->caption(), data.path());
    f.w.TxtNo->setText(u"1"_s);
    // The first Cancel asks for empty files, the second declines to open the folder.
    f.services.answerMsgs({vb::Cancel, vb::Cancel});
    f.w.engine().CmdReName_Click();

    QCOMPARE(snapshot(data.path()), expected({u"新建文本文件/"_s, u"新建文本文件/新建文本文件1.txt"_s}));
    QCOMPARE(snapshot(f.root()), expected({u"T_1.jpg=a"_s}));
    // The renamed files lie under this folder, so the window has to point to it again.
    QCOMPARE(f.w.LDir->caption(), f.root());
    // Unlike after a creation from the normal state, the tab stays disabled: the earlier rename
    // still waits to be undone.
    QVERIFY(f.w.inRenamedState() && f.w.CmdUndo->isEnabled() && !f.w.SSTab1->isEnabled());
    QCOMPARE(f.w.MSFlexGrid1->textMatrix(1, ColCurName), u"T_1"_s);
    QVERIFY(!f.w.IsBusy && f.w.isEnabled());
}

// The output folder cannot be made (a file holds its name): an error box, nothing else changes.
void TestNumberRun::textFilesFolderNotMade() {
    Tab5 f;
    QVERIFY(f.open({u"新建文本文件=not a folder"_s}, {}));
    f.w.ChTxt->setChecked(true);
    f.services.clearRecords();
    // No answer is queued: the only message expected is the error box, which offers nothing but
    // OK.
    f.w.engine().CmdReName_Click();
    QCOMPARE(f.services.msgCalls.size(), 1);
    QCOMPARE(f.services.msgCalls[0].title, u"错误"_s);
    QCOMPARE(f.services.msgCalls[0].style, vb::OKOnly | vb::Critical);
    QVERIFY(f.services.msgCalls[0].prompt.contains(f.root() + u"/新建文本文件"_s));
    QCOMPARE(snapshot(f.root()), expected({u"新建文本文件=not a folder"_s}));
    // The early exit has to clean up just as a finished creation does, or the window would stay
    // locked.
    QVERIFY(!f.w.ChTxt->isChecked() && !f.w.IsBusy && f.w.isEnabled() && f.w.SSTab1->isEnabled());
    QCOMPARE(f.w.cursor().shape(), Qt::ArrowCursor);
}

void TestNumberRun::undoAfterNumberRun() {
    Tab5 f;
    // The clash leaves b.jpg unrenamed in the middle of the run, so undo has to cope with a row
    // that has nothing to take back.
    QVERIFY(f.open(FourFiles + QStringList{u"A/Trip_2.jpg=mine"_s}, FourListed));
    baseName(u"Trip"_s)(f.w);
    answerSeparator(f.services, u"_"_s);
    f.rename();
    QCOMPARE(f.w.SuccessCount, 3);
    f.w.UndoAll->setChecked(true);
    f.w.engine().CmdUndo_Click();
    // Compared with the very specs the folder was made from: the three renamed files are back, and
    // b.jpg and the clashing file are untouched.
    QCOMPARE(snapshot(f.root(), testfixture::Folders::Excluded),
             expected(FourFiles + QStringList{u"A/Trip_2.jpg=mine"_s}));
}

namespace {

// The window active, with the focus in control.
bool focusIn(Tab5& f, QWidget* control) {
    // Without an active window setFocus gives no real focus, and then leaving a control later
    // would not run its check.
    if (!QTest::qWaitForWindowActive(&f.w)) return false;
    control->setFocus(Qt::TabFocusReason);
    return QTest::qWaitFor([control] { return control->hasFocus(); });
}

} // namespace

// Leaving the name box: an empty base name and a forbidden character are refused with their
// messages, keep the focus and select the whole text; an empty prefix is accepted.
void TestNumberRun::leavingTheNameBox_data() {
    QTest::addColumn<bool>("baseName"); // ChckNewFileName ticked
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // "" when accepted
    QTest::addColumn<QString>("after");

    const QString forbidden = u"含有禁用字符：/\\:*?\"<>|，请检查更正！"_s;
    // The refused empty box is filled with the placeholder, and that text is then the one
    // selected.
    QTest::newRow("empty base name") << true << QString() << u"应指定新文件名的基准。"_s
                                     << BaseNamePlaceholder;
    QTest::newRow("forbidden character") << true << u"a?b"_s << forbidden << u"a?b"_s;
    QTest::newRow("forbidden character in a prefix") << false << u"x|"_s << forbidden << u"x|"_s;
    // Without a base name the old name remains, so an empty prefix still yields a complete name.
    QTest::newRow("empty prefix") << false << QString() << QString() << QString();
    QTest::newRow("base name") << true << u"照片"_s << QString() << u"照片"_s;
}

void TestNumberRun::leavingTheNameBox() {
    QFETCH(bool, baseName);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, after);

    Tab5 f;
    QVERIFY(f.open({u"a.jpg=a"_s}, {u"a.jpg"_s}));
    f.w.ChckNewFileName->setChecked(baseName);
    QVERIFY(focusIn(f, f.w.TNewFile));
    // Set while the box has the focus, so the move below is the first moment the text can be
    // checked.
    f.w.TNewFile->setText(text);
    f.services.clearRecords();
    f.w.CmdReadFiles->setFocus(Qt::TabFocusReason);

    QCOMPARE(f.w.TNewFile->text(), after);
    if (message.isEmpty()) {
        QVERIFY(f.services.msgCalls.isEmpty());
        // The accepted text lets the focus go through to the button; it settles with the event
        // loop, so it is waited for.
        QTRY_VERIFY(f.w.CmdReadFiles->hasFocus());
        return;
    }
    QCOMPARE(f.services.msgPrompts(), QStringList{message});
    QCOMPARE(f.services.msgCalls[0].title, u"错误"_s);
    QCOMPARE(f.services.msgCalls[0].style, int(vb::OKOnly | vb::Critical));
    // The refusal brings the focus back to the box, and the selection lets the user type over the
    // wrong text at once.
    QTRY_VERIFY(f.w.TNewFile->hasFocus());
    QCOMPARE(f.w.TNewFile->selectedText(), after);
}

// Leaving the variant switch with a file listed puts the variant's placeholder into the name box
// and its sample into the preview; unticked, the move buttons go off, with or without files.
// moveButtons: CmdUp and CmdDown enabled afterwards (both are enabled before).
void TestNumberRun::leavingTheVariantSwitch_data() {
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("nameBox");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<bool>("moveButtons");

    // The placeholder's change follows the selection: with one file neither move is possible.
    QTest::newRow("base name") << true << true << BaseNamePlaceholder << BaseNamePlaceholder + u"_1"_s
                               << false;
    // The sample uses the listed file's own name, so a.jpg gives "a_1".
    QTest::newRow("kept name") << false << true << PrefixPlaceholder << u"a_1"_s << false;
    // Without files there is nothing to show a sample of: the typed text and the old preview must
    // both survive.
    QTest::newRow("kept name, no file") << false << false << u"typed"_s << u"(sample)"_s << false;
}

void TestNumberRun::leavingTheVariantSwitch() {
    QFETCH(bool, ticked);
    QFETCH(bool, listed);
    QFETCH(QString, nameBox);
    QFETCH(QString, preview);
    QFETCH(bool, moveButtons);

    Tab5 f;
    QVERIFY(f.open({u"a.jpg=a"_s}, listed ? QStringList{u"a.jpg"_s} : QStringList()));
    f.w.ChckNewFileName->setChecked(ticked);
    QVERIFY(focusIn(f, f.w.ChckNewFileName));
    // The box, the preview and the buttons get known values after the tick and the focus, so any
    // difference afterwards comes from leaving the switch.
    f.w.TNewFile->setText(u"typed"_s);
    f.w.setPreviewText(u"(sample)"_s);
    f.w.CmdUp->setEnabled(true);
    f.w.CmdDown->setEnabled(true);
    f.w.CmdReadFiles->setFocus(Qt::TabFocusReason);

    QTRY_VERIFY(f.w.CmdReadFiles->hasFocus());
    QCOMPARE(f.w.TNewFile->text(), nameBox);
    QCOMPARE(f.w.PreviewText(), preview);
    QCOMPARE(enabledFlag(f.w.CmdUp), moveButtons);
    QCOMPARE(enabledFlag(f.w.CmdDown), moveButtons);
    QVERIFY(f.services.msgCalls.isEmpty());
}

// Leaving the count of text files: the count is written plainly, 0 becomes 100, more than 32767
// becomes 32700, and more than 500 asks first; Cancel puts 100 back. The focus moves on.
void TestNumberRun::leavingTheCountBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer"); // 0: no question
    QTest::addColumn<QString>("after");

    // An answer of 0 also demands silence: the test then checks that no message came at all.
    QTest::newRow("leading zeros") << u"007"_s << 0 << u"7"_s;
    QTest::newRow("empty") << QString() << 0 << u"100"_s;
    // The boundary itself: the question begins above 500.
    QTest::newRow("500 asks nothing") << u"500"_s << 0 << u"500"_s;
    QTest::newRow("many, OK") << u"700"_s << int(vb::OK) << u"700"_s;
    QTest::newRow("many, Cancel") << u"700"_s << int(vb::Cancel) << u"100"_s;
    // The ceiling does not replace the question: 32700 is still more than 500, so OK is needed to
    // keep it.
    QTest::newRow("past the ceiling") << u"40000"_s << int(vb::OK) << u"32700"_s;
}

void TestNumberRun::leavingTheCountBox() {
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QString, after);

    Tab5 f;
    QVERIFY(f.open({u"a.jpg=a"_s}, {}));
    // The tick comes first, so that the count box is in use when it takes the focus.
    f.w.ChTxt->setChecked(true);
    QVERIFY(focusIn(f, f.w.TxtNo));
    f.w.TxtNo->setText(typed);
    f.services.clearRecords();
    if (answer != 0) f.services.answerMsg(answer);
    f.w.CmdReadFiles->setFocus(Qt::TabFocusReason);

    QCOMPARE(f.w.TxtNo->text(), after);
    if (answer == 0) {
        QVERIFY(f.services.msgCalls.isEmpty());
    } else {
        QCOMPARE(f.services.msgPrompts(), QStringList{u"需要产生这么多文本文档？"_s});
        QCOMPARE(f.services.msgCalls[0].title, u"消息"_s);
        QCOMPARE(f.services.msgCalls[0].style, int(vb::OKCancel | vb::Information | vb::DefaultButton2));
    }
    // The focus moves on after Cancel too, unlike in the name box, because the count has already
    // been put right.
    QTRY_VERIFY(f.w.CmdReadFiles->hasFocus());
    QVERIFY(!QFileInfo::exists(f.root() + u"/新建文本文件"_s)); // leaving the box creates nothing
}

// Generates main() with the application object that widgets need and runs the private slots. The
// moc file is included after it because the Q_OBJECT class is declared in this source file and not
// in a header.
QTEST_MAIN(TestNumberRun)
#include "tst_numberrun.moc"
