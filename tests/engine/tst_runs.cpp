// The runs of the rename command, one table per run: each case lays out a folder, lists files in
// the grid, sets the tab's controls, runs the run as the command does (IsBusy set, counters reset)
// and then compares the whole folder (names and contents), every listed row's outcome, the count
// of renamed rows and the questions asked.
#include "engine/enginepart.h"
#include <QCheckBox> // before the fixture, whose helpers use it

#include "fakeservices.h"
#include "runfixture.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;
using namespace runfixture;

using Setup = std::function<void(FRename&)>;
using Run = bool (EnginePart::*)();
// Registers the std::function type with the metatype system, which addColumn<Setup> and
// QFETCH(Setup, ...) need to store a set-up as table data.
Q_DECLARE_METATYPE(Setup)

namespace {

// The marks are compared whole with the text in ColInfo, so a changed character there fails the
// cases. The tables expect SameName for more than a taken name: a missing file, a hidden file
// under the checksum and a name the file system refuses get the same mark.
const QString SameName = u"失败(同名)"_s;
const QString EmptyName = u"失败(文件名不能为空)"_s;
// The prompt is matched whole, line breaks included. Its three answers drive the overwrite cases:
// Abort gives up the run, Retry drops the overwriting and goes on, Ignore overwrites.
const QString OverwriteQuestion = u"确实要覆盖同名文件？\r\n终止=放弃本次操作，\r\n重试=撤销覆盖同名并继续"_s;
const QString PrefixQuestion = u"是——仅附加当前文件夹名\r\n否——附加整个目录名"_s;
const QString RetryQuestion = u"要开通重名文件重新更名功能吗？"_s;

// The cast holds only because each FRename in these tests is built on a FakeServices; a form built
// on any other services object must not be passed here.
FakeServices& fake(FRename& w) {
    return static_cast<FakeServices&>(w.services());
}

// Upper-case hex, because the digest becomes a file name and the folder is compared with its exact
// spelling.
QString hexDigest(const QByteArray& data, QCryptographicHash::Algorithm algorithm) {
    return QString::fromLatin1(QCryptographicHash::hash(data, algorithm).toHex().toUpper());
}

// Lists the files in this order; a name may lie in a subfolder ("Photos/2013/x.jpg").
void listFiles(FRename& w, const QString& folder, const QStringList& names) {
    // Builds the list as a read of the folder would leave it: one entry per name, blank rows
    // below, and the counts set to the number of files. A name needs no file on disk, which is how
    // the "file gone" cases are made.
    std::vector<FileEntry> rows;
    for (const QString& name : names) {
        // Splits at the last slash, so for "Photos/2013/x.jpg" the slash is at index 11, the row's
        // folder gets "/Photos/2013" appended and its name is "x.jpg".
        const qsizetype slash = name.lastIndexOf(u'/');
        rows.push_back(
            slash < 0 ? FolderListing::listedEntry(folder, name)
                      : FolderListing::listedEntry(folder + u'/' + name.left(slash), name.mid(slash + 1)));
    }
    // Short lists are padded with blank rows to 15. A list of 15 files or more gets none, so the
    // 20-file case has no blank row after its last file.
    while (rows.size() < 15)
        rows.emplace_back();
    w.MSFlexGrid1->list().resetRows(std::move(rows));
    // The caption and both counters carry the number of files, not of rows: the blank padding must
    // not count as files.
    w.LFilesR->setCaption(QString::number(names.size()));
    w.FileCount = int(names.size());
    w.ProcCount = int(names.size());
}

// Set-ups of the tabs.
Setup addText(const QString& text, const QString& start, bool atEnd = false) {
    // The lambda captures by copy because it is stored in the table and called much later, in
    // check, when the arguments of this call are gone. The other set-ups do the same.
    return [=](FRename& w) {
        w.CombAdd->setCurrentIndex(int(AddKind::Text));
        w.ChchAddEnd->setChecked(atEnd);
        w.TAdd->setText(text);
        // With atEnd the start position is left at the form's own value, so the start argument has
        // no effect in that case.
        if (!atEnd) w.TAddStartNo->setText(start);
    };
}
// For the random kinds the start box holds the number of characters to draw, not a position: "3"
// gives tokens such as "AMY". The date cases pass "1".
Setup addKind(AddKind kind, const QString& start, bool atEnd, QList<double> draws = {}) {
    return [=](FRename& w) {
        // A fixed day, so that the date cases can spell out the expected name: 2013-03-16 gives
        // "2013-03-16" or "03162013".
        fake(w).clock = QDateTime(QDate(2013, 3, 16), QTime(9, 0));
        w.CombAdd->setCurrentIndex(int(kind));
        w.ChchAddEnd->setChecked(atEnd);
        w.TAddStartNo->setText(start);
        for (double r : draws) // queued last: the previews above draw too
            fake(w).queueRnd(r);
    };
}
// Ticks the checksum box of the add tab. The tag on that box picks the digest ("MD5" or "Sha1" in
// the cases), and keepName decides between "a_<digest>" and the digest alone.
Setup checksum(const QString& tag, bool keepName, bool prefixToo = false) {
    return [=](FRename& w) {
        w.CombAdd->setCurrentIndex(int(AddKind::Text));
        w.ChFold[6]->setChecked(true); // ticking the checksum box unticks the prefix box
        // Must come after the checksum box, whose ticking would take this tick away again.
        if (prefixToo) w.ChPlaceTop[3]->setChecked(true);
        setControlTag(w.ChFold[6], tag);
        w.ChDelOri->setChecked(keepName);
    };
}
Setup prefix() {
    return [](FRename& w) {
        w.CombAdd->setCurrentIndex(int(AddKind::Text));
        w.ChPlaceTop[3]->setChecked(true);
    };
}
// ChSpe switches the delete run from text or range to a class of characters, and the index of
// CombDel says which class goes or stays.
Setup deleteClass(DeleteClass chosen) {
    return [=](FRename& w) {
        w.ChSpe->setChecked(true);
        w.CombDel->setCurrentIndex(int(chosen));
    };
}
// Deletes by text. Without "all" only the first match at or after the start position goes;
// positions count from 1.
Setup deleteText(const QString& text, bool all, bool caseSensitive = false, const QString& start = u"1"_s) {
    return [=](FRename& w) {
        w.ChchTDeleteAll->setChecked(all); // fills the text box: set the text after it
        w.TDelete->setText(text);
        w.TDeleteStartNo->setText(start);
        w.ChULCase[0]->setChecked(caseSensitive);
    };
}
// Deletes by position, both ends included and counted from 1: 5 to 10 on "abcdef" takes "ef" and
// leaves "abcd". The text box is not touched.
Setup deleteRange(const QString& start, const QString& end) {
    return [=](FRename& w) {
        w.TDeleteStartNo->setText(start);
        w.TDeleteEndNo->setText(end);
    };
}
Setup replaceText(const QString& find, const QString& with, bool all, bool caseSensitive = false,
                  const QString& start = u"1"_s) {
    return [=](FRename& w) {
        w.TReplace->setText(find);
        w.TReplaceNew->setText(with);
        w.ChckTReplaceAll->setChecked(all);
        w.TReplaceStartNo->setText(start);
        w.ChULCase[1]->setChecked(caseSensitive);
    };
}
// Replaces by position, both ends included: 2 to 2 with an empty text turns "x1" into "x". The
// find box is left as the form has it, since the positions alone choose what goes.
Setup replaceRange(const QString& start, const QString& end, const QString& with) {
    return [=](FRename& w) {
        w.TReplaceNew->setText(with);
        w.TReplaceStartNo->setText(start);
        w.TReplaceEndNo->setText(end);
    };
}
// The extension is given in the form "*.txt". The optional second set-up runs after it and can
// change the list as well.
Setup newExtension(const QString& ext, Setup more = {}) {
    return [=](FRename& w) {
        w.TNewExt->setText(ext);
        // Calling an empty std::function throws, and empty is the default here.
        if (more) more(w);
    };
}
// Swaps the parts on either side of a token; keep decides whether the token stays between them.
// The start position goes into the caption that the preview uses, and the run searches from that
// same place.
Setup swapToken(const QString& token, bool keep, const QString& previewStart = u"1"_s) {
    return [=](FRename& w) {
        w.OptExchangeToken->setChecked(true);
        w.TExToken->setText(token);
        w.ChckTokenReserved->setChecked(keep);
        w.LExStartNo->setCaption(previewStart);
    };
}
// Swaps two ranges of positions, counted from 1 with both ends included: 1-2 and 5-6 turn
// "abcdefgh" into "efcdabgh".
Setup swapRanges(int s1, int e1, int s2, int e2) {
    return [=](FRename& w) {
        w.OptExchangePlace->setChecked(true);
        w.TEx1StartNo->setText(QString::number(s1));
        w.TEx1EndNo->setText(QString::number(e1));
        w.TEx2StartNo->setText(QString::number(s2));
        w.TEx2EndNo->setText(QString::number(e2));
    };
}
// The import of the source tab: new names for the first rows ("*" keeps the row's old name).
Setup imported(const QStringList& names) {
    // Only ColCurName is written, so the old name stays in the row and the run can tell an
    // imported name from an unchanged one. Grid rows count from 1, hence i + 1. An empty string is
    // written as it is and does not mean "keep".
    return [=](FRename& w) {
        for (int i = 0; i < names.size(); ++i)
            if (names[i] != u"*"_s) w.MSFlexGrid1->setTextMatrix(i + 1, ColCurName, names[i]);
    };
}

// The swap run's closing message. Its second number takes in rows that could not be swapped as
// well as those whose new name was taken, though only the latter get a failure mark.
QString swapDone(int swapped, int invalid) {
    return u"对调完毕！ 成功对调 %1个，无效 %2个！"_s.arg(swapped).arg(invalid);
}

} // namespace

// Qt Test calls each private slot once per row of the table that the slot of the same name with
// _data builds. Six of the pairs share columns() and check() and differ only in the run they pass;
// the last three have tables of their own. A new run needs its table, a one-line slot and, if it
// leaves special control states behind, a branch at the end of check().
class TestRuns : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before the other slots, so the zone is set before a time is formatted.
    void initTestCase() {
        // The last-write time is shown in the system's zone: a fixed one, UTC+8 without summer time.
        qputenv("TZ", "Asia/Shanghai");
        // The sandbox is a member so that its folder lasts until the last test; QTemporaryDir
        // removes the folder when it is destroyed.
        QVERIFY(m_sandbox.isValid() && sandboxHome(m_sandbox));
    }

    void addRun_data();
    void addRun() { check(&EnginePart::AddRun); }
    void checksumAndPrefix_data();
    // The same run as addRun, with a table for the checksum and prefix boxes.
    void checksumAndPrefix() { check(&EnginePart::AddRun); }
    void deleteRun_data();
    void deleteRun() { check(&EnginePart::DeleteRun); }
    void replaceRun_data();
    void replaceRun() { check(&EnginePart::ReplaceRun); }
    void extensionRun_data();
    void extensionRun() { check(&EnginePart::ExtensionRun); }
    void swapRun_data();
    void swapRun() { check(&EnginePart::SwapRun); }
    void sourceMatchRun_data();
    void sourceMatchRun() { check(&EnginePart::SourceMatchRun); }

    // These three do not fit the shared columns: one goes through the command itself, one lists
    // files in the root, and one needs a folder path of a given length.
    void throughTheCommand_data();
    void throughTheCommand();
    void prefixPassesOverRootFiles_data();
    void prefixPassesOverRootFiles();
    void lengthQuestion_data();
    void lengthQuestion();

private:
    static void columns();
    void check(Run run);
    QTemporaryDir m_sandbox;
};

// Each table row must stream its eleven values in this order and with these types. The column
// names are those that check() fetches, so a renamed column has to change in both places.
void TestRuns::columns() {
    QTest::addColumn<QStringList>("before");   // the folder: "name=contents", "dir/"
    QTest::addColumn<QStringList>("listed");   // the rows, in list order
    QTest::addColumn<Setup>("setup");          // the tab's controls
    QTest::addColumn<char>("policy");          // ChSame: 'f' overwrite, 'g' smart, '-' none
    QTest::addColumn<QList<int>>("answers");   // to the run's questions, in order
    QTest::addColumn<QStringList>("after");    // the whole folder afterwards; "{P}" = the test folder's
                                               // path without its separators
    QTest::addColumn<QStringList>("reasons");  // per listed row: "" = no failure mark
    QTest::addColumn<QStringList>("curNames"); // per listed row: ColCurName afterwards
    QTest::addColumn<int>("renamed");          // SuccessCount
    QTest::addColumn<QStringList>("prompts");  // the questions and messages of the run
    QTest::addColumn<bool>("goesOn");          // the command goes on with its closing step
}

// Runs one case: it builds a fresh folder, proves that it looks as the table says, fills the form,
// calls the run directly and compares folder, rows, counter and questions. The run is a member
// pointer, which also selects the checks at the end that hold for some runs only.
void TestRuns::check(Run run) {
    QFETCH(QStringList, before);
    QFETCH(QStringList, listed);
    QFETCH(Setup, setup);
    QFETCH(char, policy);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, after);
    QFETCH(QStringList, reasons);
    QFETCH(QStringList, curNames);
    QFETCH(int, renamed);
    QFETCH(QStringList, prompts);
    QFETCH(bool, goesOn);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path();
    // The folder's name differs from run to run, so the tables write "{P}" for it. For "/tmp/abc"
    // flat is "tmpabc", which is what the prefix of the whole path starts with.
    const QString flat = folder.mid(1).remove(u'/');
    for (QString& spec : after)
        spec.replace(u"{P}"_s, flat);
    for (QString& name : curNames)
        name.replace(u"{P}"_s, flat);
    QVERIFY(makeFiles(folder, before));
    // Checks the starting point too, so that a wrong result later cannot come from files that were
    // never written as listed.
    QCOMPARE(snapshot(folder), expected(before));

    // Declared before the form, which holds on to it: locals are destroyed in reverse order, so
    // the services outlive the form.
    FakeServices services;
    FRename w(services);
    listFiles(w, folder, listed);
    setup(w);
    armPolicy(w, services, policy);
    // Forgets what the set-up itself has caused, so that the prompts compared below are those of
    // the run alone.
    services.clearRecords();
    // Answers are used in the order they are queued, so a table row must list them in the order in
    // which the run asks.
    for (int answer : answers)
        services.answerMsg(answer);

    // As the rename command starts a run.
    w.IsBusy = true;
    w.SuccessCount = 0;
    // The numbering of the smart policy starts here: the first clash of a run becomes "photo_同名1"
    // and the next "photo_同名2".
    w.engine().SameNameCounter = 1;
    w.engine().RunAborted = false;
    // The tables expect false in the Abort cases alone; a run in which rows failed still returns
    // true.
    QCOMPARE((w.engine().*run)(), goesOn);

    // Compares the whole folder, so a file that was not listed but got lost, overwritten or
    // renamed fails the case as well.
    QCOMPARE(snapshot(folder), expected(after));
    // The table gives one reason and one name per listed file, in list order; a shorter list would
    // be read past its end.
    for (int i = 0; i < listed.size(); ++i) {
        const int row = i + 1;
        QCOMPARE(w.MSFlexGrid1->textMatrix(row, ColInfo), reasons[i]);
        // The colour must agree with the text: a row with a reason shows ColorFailed and a row
        // without one shows white, even if it was passed over and not renamed.
        QCOMPARE(w.MSFlexGrid1->list().backColor(row, ColOrgName),
                 reasons[i].isEmpty() ? ColorWhite : ColorFailed);
        QCOMPARE(w.MSFlexGrid1->textMatrix(row, ColCurName), curNames[i]);
    }
    QCOMPARE(w.SuccessCount, renamed);
    QCOMPARE(services.msgPrompts(), prompts);
    // A queued answer left over means that a question the case expects was never asked.
    QCOMPARE(services.pendingMsgAnswers(), 0);

    // The add run must leave the checksum box unticked, whether or not the case had ticked it.
    if (run == &EnginePart::AddRun) QVERIFY(!w.ChFold[6]->isChecked());
    // After this run the extension box is disabled. A renamed row shows the text of that box, such
    // as "*.txt", while a failed row still shows the extension it was listed with.
    if (run == &EnginePart::ExtensionRun) {
        QVERIFY(!enabledFlag(w.TNewExt));
        for (int i = 0; i < listed.size(); ++i)
            QCOMPARE(w.MSFlexGrid1->textMatrix(i + 1, ColCurExt),
                     reasons[i].isEmpty() ? w.TNewExt->text()
                                          : FolderListing::listedEntry(folder, listed[i])[ColOrgExt]);
    }
    if (run == &EnginePart::DeleteRun || run == &EnginePart::ReplaceRun || run == &EnginePart::ExtensionRun) {
        // Enabled again after the loop; unticked after Abort or Retry.
        QVERIFY(enabledFlag(w.ChSame));
        // Both answers take the overwriting back, so the box must not stay ticked; after Ignore
        // nothing is asserted about it.
        if (answers.contains(vb::Abort) || answers.contains(vb::Retry)) QVERIFY(!w.ChSame->isChecked());
    }
}

void TestRuns::addRun_data() {
    columns();
    const QStringList none;
    // Rows are handled in list order against what is on the disk at that moment. "b" wants "ab"
    // while ab.jpg still exists and fails; then "ab" becomes "aab", too late for the first row. No
    // second pass picks it up.
    QTest::newRow("clash with a later row's old name")
        << QStringList{u"b.jpg=B"_s, u"ab.jpg=AB"_s} << QStringList{u"b.jpg"_s, u"ab.jpg"_s}
        << addText(u"a"_s, u"1"_s) << '-' << QList<int>{} << QStringList{u"b.jpg=B"_s, u"aab.jpg=AB"_s}
        << QStringList{SameName, u""_s} << QStringList{u"b"_s, u"aab"_s} << 1 << none << true;
    // With "ab" first, its move to "aab" frees the name "ab" before "b" asks for it, so both rows
    // succeed.
    QTest::newRow("same rows in the other order")
        << QStringList{u"b.jpg=B"_s, u"ab.jpg=AB"_s} << QStringList{u"ab.jpg"_s, u"b.jpg"_s}
        << addText(u"a"_s, u"1"_s) << '-' << QList<int>{} << QStringList{u"aab.jpg=AB"_s, u"ab.jpg=B"_s}
        << QStringList{u""_s, u""_s} << QStringList{u"aab"_s, u"ab"_s} << 2 << none << true;
    // Position 2 puts the text before the second character: 照片 becomes 照新片. Positions count
    // characters, not bytes, and x.txt, which is not listed, must stay.
    QTest::newRow("inside the name, Chinese")
        << QStringList{u"照片.jpg=P"_s, u"x.txt=X"_s} << QStringList{u"照片.jpg"_s}
        << addText(u"新"_s, u"2"_s) << '-' << QList<int>{} << QStringList{u"照新片.jpg=P"_s, u"x.txt=X"_s}
        << QStringList{u""_s} << QStringList{u"照新片"_s} << 1 << none << true;
    // Position 9 in a name of three characters is no error: the text goes to the end.
    QTest::newRow("position past the end appends")
        << QStringList{u"abc.txt=A"_s} << QStringList{u"abc.txt"_s} << addText(u"X"_s, u"9"_s) << '-'
        << QList<int>{} << QStringList{u"abcX.txt=A"_s} << QStringList{u""_s} << QStringList{u"abcX"_s} << 1
        << none << true;
    QTest::newRow("at the end, file without extension")
        << QStringList{u"abc=A"_s} << QStringList{u"abc"_s} << addText(u"_1"_s, u"1"_s, true) << '-'
        << QList<int>{} << QStringList{u"abc_1=A"_s} << QStringList{u""_s} << QStringList{u"abc_1"_s} << 1
        << none << true;
    // The date comes with a space on either side, so a name it is put in front of starts with a
    // space.
    QTest::newRow("date YYYY-MM-DD in front (fixed clock)")
        << QStringList{u"abc.jpg=A"_s} << QStringList{u"abc.jpg"_s}
        << addKind(AddKind::DateIso, u"1"_s, false) << '-' << QList<int>{}
        << QStringList{u" 2013-03-16 abc.jpg=A"_s} << QStringList{u""_s} << QStringList{u" 2013-03-16 abc"_s}
        << 1 << none << true;
    QTest::newRow("date MMDDYYYY at the end")
        << QStringList{u"abc.jpg=A"_s} << QStringList{u"abc.jpg"_s}
        << addKind(AddKind::DateUsCompact, u"1"_s, true) << '-' << QList<int>{}
        << QStringList{u"abc 03162013 .jpg=A"_s} << QStringList{u""_s} << QStringList{u"abc 03162013 "_s} << 1
        << none << true;
    // Three draws per row, taken in order. The letters fit int(25 * draw) counted from A: 0.5
    // gives 12, which is M, and 0.99 gives 24, which is Y. The second row gets B, C and D from the
    // next three draws, so a token reused for all rows would fail here.
    QTest::newRow("capitals: each row draws its own")
        << QStringList{u"abc.jpg=A"_s, u"def.jpg=D"_s} << QStringList{u"abc.jpg"_s, u"def.jpg"_s}
        << addKind(AddKind::RandomUpper, u"3"_s, false, {0.0, 0.5, 0.99, 0.05, 0.09, 0.13}) << '-'
        << QList<int>{} << QStringList{u"AMY abc.jpg=A"_s, u"BCD def.jpg=D"_s} << QStringList{u""_s, u""_s}
        << QStringList{u"AMY abc"_s, u"BCD def"_s} << 2 << none << true;
    // One queued draw stands behind the whole number, unlike the capitals with a draw for each
    // letter. At the end of the name the space goes before the digits and none follows.
    QTest::newRow("digits after the name")
        << QStringList{u"abc.jpg=A"_s} << QStringList{u"abc.jpg"_s}
        << addKind(AddKind::RandomDigits, u"3"_s, true, {0.5}) << '-' << QList<int>{}
        << QStringList{u"abc 877.jpg=A"_s} << QStringList{u""_s} << QStringList{u"abc 877"_s} << 1 << none
        << true;
    // 20:30:15 UTC on the 16th is 4:30:15 on the 17th at UTC+8, so the case catches a wrong zone
    // by the day as well as by the hour. The hour has no leading zero, and full-width colons
    // separate the parts.
    QTest::newRow("last-write time (UTC+8)")
        << QStringList{u"abc.jpg=A"_s} << QStringList{u"abc.jpg"_s} << Setup([](FRename& w) {
               // The test folder is made in check(), after this table, so the set-up reads its
               // path from the listed row.
               QFile f(w.MSFlexGrid1->textMatrix(1, ColPath) + u"/abc.jpg"_s);
               QVERIFY(f.open(QIODevice::ReadWrite));
               // setFileTime works on an open file only, hence the open() before it.
               QVERIFY(f.setFileTime(QDateTime(QDate(2013, 3, 16), QTime(20, 30, 15), Qt::UTC),
                                     QFileDevice::FileModificationTime));
               addKind(AddKind::LastWriteTime, u"1"_s, false)(w);
           })
        << '-' << QList<int>{} << QStringList{u"2013-03-17 4：30：15 abc.jpg=A"_s} << QStringList{u""_s}
        << QStringList{u"2013-03-17 4：30：15 abc"_s} << 1 << none << true;
    QTest::newRow("file gone since the read")
        << QStringList{u"other.jpg=O"_s} << QStringList{u"gone.jpg"_s} << addText(u"a"_s, u"1"_s) << '-'
        << QList<int>{} << QStringList{u"other.jpg=O"_s} << QStringList{SameName} << QStringList{u"gone"_s}
        << 0 << none << true;
    // Here the name depends on the file's own time, which cannot be read any more; the row is
    // marked like any other missing file and the run goes on.
    QTest::newRow("last-write time of a file gone")
        << QStringList{u"other.jpg=O"_s} << QStringList{u"gone.jpg"_s}
        << addKind(AddKind::LastWriteTime, u"1"_s, false) << '-' << QList<int>{}
        << QStringList{u"other.jpg=O"_s} << QStringList{SameName} << QStringList{u"gone"_s} << 0 << none
        << true;
    // The slash makes the target "a/babc.jpg", in a folder "a" that does not exist, so the rename
    // fails. The row gets the usual mark and shows its old name again.
    QTest::newRow("a name the file system refuses")
        << QStringList{u"abc.jpg=A"_s} << QStringList{u"abc.jpg"_s} << addText(u"a/b"_s, u"1"_s) << '-'
        << QList<int>{} << QStringList{u"abc.jpg=A"_s} << QStringList{SameName} << QStringList{u"abc"_s} << 0
        << none << true;
    // The add run applies no policy, whatever ChSame holds.
    QTest::newRow("no policy even when ticked")
        << QStringList{u"b.jpg=B"_s, u"ab.jpg=AB"_s} << QStringList{u"b.jpg"_s} << addText(u"a"_s, u"1"_s)
        << 'f' << QList<int>{} << QStringList{u"b.jpg=B"_s, u"ab.jpg=AB"_s} << QStringList{SameName}
        << QStringList{u"b"_s} << 0 << none << true;
}

void TestRuns::checksumAndPrefix_data() {
    columns();
    // The contents after "=" in the folder lists are hashed here, so the digests below must use
    // the same text as the files: "same" for the twins and "x" for c.txt.
    const QString md5 = hexDigest("same", QCryptographicHash::Md5);
    const QString sha1 = hexDigest("same", QCryptographicHash::Sha1);
    const QStringList none;
    const QStringList twins{u"a.jpg=same"_s, u"b.jpg=same"_s, u"c.txt=x"_s};

    // Equal contents give equal names. The first row takes the digest as its name, the second
    // finds it taken and keeps "b".
    QTest::newRow("MD5: identical contents clash")
        << twins << QStringList{u"a.jpg"_s, u"b.jpg"_s} << checksum(u"MD5"_s, false) << '-' << QList<int>{}
        << QStringList{md5 + u".jpg=same"_s, u"b.jpg=same"_s, u"c.txt=x"_s} << QStringList{u""_s, SameName}
        << QStringList{md5, u"b"_s} << 1 << none << true;
    // The old name in front keeps the two apart, so the same twins both succeed.
    QTest::newRow("MD5 keeping the name")
        << twins << QStringList{u"a.jpg"_s, u"b.jpg"_s} << checksum(u"MD5"_s, true) << '-' << QList<int>{}
        << QStringList{u"a_"_s + md5 + u".jpg=same"_s, u"b_"_s + md5 + u".jpg=same"_s, u"c.txt=x"_s}
        << QStringList{u""_s, u""_s} << QStringList{u"a_"_s + md5, u"b_"_s + md5} << 2 << none << true;
    QTest::newRow("SHA-1 by the tag")
        << twins << QStringList{u"b.jpg"_s} << checksum(u"Sha1"_s, false) << '-' << QList<int>{}
        << QStringList{u"a.jpg=same"_s, sha1 + u".jpg=same"_s, u"c.txt=x"_s} << QStringList{u""_s}
        << QStringList{sha1} << 1 << none << true;
    // A file that cannot be read fails its own row only; c.txt after it is still hashed and
    // renamed.
    QTest::newRow("no digest of a file gone")
        << twins << QStringList{u"gone.jpg"_s, u"c.txt"_s} << checksum(u"MD5"_s, false) << '-' << QList<int>{}
        << QStringList{u"a.jpg=same"_s, u"b.jpg=same"_s,
                       hexDigest("x", QCryptographicHash::Md5) + u".txt=x"_s}
        << QStringList{SameName, u""_s} << QStringList{u"gone"_s, hexDigest("x", QCryptographicHash::Md5)}
        << 1 << none << true;
    // A dot-name is the hidden file: it counts as not found and keeps its name.
    QTest::newRow("no digest of a hidden file")
        << QStringList{u".h.dat=x"_s, u"c.txt=x"_s} << QStringList{u".h.dat"_s, u"c.txt"_s}
        << checksum(u"MD5"_s, false) << '-' << QList<int>{}
        << QStringList{u".h.dat=x"_s, hexDigest("x", QCryptographicHash::Md5) + u".txt=x"_s}
        << QStringList{SameName, u""_s} << QStringList{u".h"_s, hexDigest("x", QCryptographicHash::Md5)} << 1
        << none << true;
    // With both boxes ticked the checksum sets the name, and the Yes to the prefix question puts
    // no folder name in front of it. The question must still be answered, or the queued answer
    // would remain.
    QTest::newRow("checksum before prefix; the prefix question still comes")
        << twins << QStringList{u"a.jpg"_s} << checksum(u"MD5"_s, false, true) << '-' << QList<int>{vb::Yes}
        << QStringList{md5 + u".jpg=same"_s, u"b.jpg=same"_s, u"c.txt=x"_s} << QStringList{u""_s}
        << QStringList{md5} << 1 << QStringList{PrefixQuestion} << true;

    // Two files in a nested folder, one of which already starts with the name of its folder.
    const QStringList photos{u"Photos/"_s, u"Photos/2013/"_s, u"Photos/2013/x.jpg=X"_s,
                             u"Photos/2013/2013_y.jpg=Y"_s};
    const QStringList photoRows{u"Photos/2013/x.jpg"_s, u"Photos/2013/2013_y.jpg"_s};
    // Yes takes the innermost folder alone: "x" becomes "2013_x". "2013_y" already has that prefix
    // and is passed over without a mark, so the count is 1.
    QTest::newRow("prefix: folder name only")
        << photos << photoRows << prefix() << '-' << QList<int>{vb::Yes}
        << QStringList{u"Photos/"_s, u"Photos/2013/"_s, u"Photos/2013/2013_x.jpg=X"_s,
                       u"Photos/2013/2013_y.jpg=Y"_s}
        << QStringList{u""_s, u""_s} << QStringList{u"2013_x"_s, u"2013_y"_s} << 1
        << QStringList{PrefixQuestion} << true;
    // No joins all folders of the path without separators. "2013_y" does not start with that
    // longer prefix, so it is renamed too and the count is 2.
    QTest::newRow("prefix: whole folder path")
        << photos << photoRows << prefix() << '-' << QList<int>{vb::No}
        << QStringList{u"Photos/"_s, u"Photos/2013/"_s, u"Photos/2013/{P}Photos2013_x.jpg=X"_s,
                       u"Photos/2013/{P}Photos2013_2013_y.jpg=Y"_s}
        << QStringList{u""_s, u""_s} << QStringList{u"{P}Photos2013_x"_s, u"{P}Photos2013_2013_y"_s} << 2
        << QStringList{PrefixQuestion} << true;
    // P_x.jpg exists already, so the row fails, although that file is not in the list.
    QTest::newRow("prefix: clash marks the row")
        << QStringList{u"P/"_s, u"P/x.jpg=X"_s, u"P/P_x.jpg=old"_s} << QStringList{u"P/x.jpg"_s} << prefix()
        << '-' << QList<int>{vb::Yes} << QStringList{u"P/"_s, u"P/x.jpg=X"_s, u"P/P_x.jpg=old"_s}
        << QStringList{SameName} << QStringList{u"x"_s} << 0 << QStringList{PrefixQuestion} << true;
}

void TestRuns::deleteRun_data() {
    columns();
    const QStringList none;
    const QStringList photos{u"photo1.jpg=1"_s, u"photo2.jpg=2"_s, u"photo3.jpg=3"_s};
    const QStringList photoRows{u"photo1.jpg"_s, u"photo2.jpg"_s, u"photo3.jpg"_s};

    // A row in which the delete run finds nothing is passed over: no mark and no count. The
    // replace run counts such a row, see its first case.
    QTest::newRow("text absent: nothing renamed, nothing marked")
        << QStringList{u"a.jpg=A"_s, u"b.jpg=B"_s} << QStringList{u"a.jpg"_s, u"b.jpg"_s}
        << deleteText(u"zz"_s, false) << '-' << QList<int>{} << QStringList{u"a.jpg=A"_s, u"b.jpg=B"_s}
        << QStringList{u""_s, u""_s} << QStringList{u"a"_s, u"b"_s} << 0 << none << true;
    // All three names shrink to "photo". The first row gets it and the other two clash with the
    // file just renamed.
    QTest::newRow("digits, no policy")
        << photos << photoRows << deleteClass(DeleteClass::DeleteDigits) << '-' << QList<int>{}
        << QStringList{u"photo.jpg=1"_s, u"photo2.jpg=2"_s, u"photo3.jpg=3"_s}
        << QStringList{u""_s, SameName, SameName} << QStringList{u"photo"_s, u"photo2"_s, u"photo3"_s} << 1
        << none << true;
    // The same clashes with numbered names instead of failures. The number runs on across rows, so
    // the third file gets 2 without trying 1 again.
    QTest::newRow("digits, smart policy")
        << photos << photoRows << deleteClass(DeleteClass::DeleteDigits) << 'g' << QList<int>{}
        << QStringList{u"photo.jpg=1"_s, u"photo_同名1.jpg=2"_s, u"photo_同名2.jpg=3"_s}
        << QStringList{u""_s, u""_s, u""_s} << QStringList{u"photo"_s, u"photo_同名1"_s, u"photo_同名2"_s}
        << 3 << none << true;
    // The second file replaces the first one's result: photo.jpg ends up with the contents "2",
    // and both rows count as renamed. One file is lost, as the answer allowed.
    QTest::newRow("digits, overwrite confirmed by Ignore")
        << photos << QStringList{u"photo1.jpg"_s, u"photo2.jpg"_s} << deleteClass(DeleteClass::DeleteDigits)
        << 'f' << QList<int>{vb::Ignore} << QStringList{u"photo.jpg=2"_s, u"photo3.jpg=3"_s}
        << QStringList{u""_s, u""_s} << QStringList{u"photo"_s, u"photo"_s} << 2
        << QStringList{OverwriteQuestion} << true;
    // Even photo1, which clashes with nothing, keeps its name, so the question comes before the
    // first rename and not at the first clash.
    QTest::newRow("overwrite, Abort: nothing changes")
        << photos << photoRows << deleteClass(DeleteClass::DeleteDigits) << 'f' << QList<int>{vb::Abort}
        << photos << QStringList{u""_s, u""_s, u""_s} << QStringList{u"photo1"_s, u"photo2"_s, u"photo3"_s}
        << 0 << QStringList{OverwriteQuestion} << false;
    // Retry goes on as if no policy were set: the first row succeeds and the second is marked,
    // with no second question.
    QTest::newRow("overwrite, Retry: clashes fail")
        << photos << QStringList{u"photo1.jpg"_s, u"photo2.jpg"_s} << deleteClass(DeleteClass::DeleteDigits)
        << 'f' << QList<int>{vb::Retry} << QStringList{u"photo.jpg=1"_s, u"photo2.jpg=2"_s, u"photo3.jpg=3"_s}
        << QStringList{u""_s, SameName} << QStringList{u"photo"_s, u"photo2"_s} << 1
        << QStringList{OverwriteQuestion} << true;
    // Latin names hold no Chinese character, so nothing is left of them. A name may not become
    // empty, and the mark says so instead of SameName.
    QTest::newRow("keep Chinese only, Latin names: empty names fail")
        << QStringList{u"ab.jpg=A"_s, u"cd.jpg=C"_s} << QStringList{u"ab.jpg"_s, u"cd.jpg"_s}
        << deleteClass(DeleteClass::KeepChineseOnly) << '-' << QList<int>{}
        << QStringList{u"ab.jpg=A"_s, u"cd.jpg=C"_s} << QStringList{EmptyName, EmptyName}
        << QStringList{u"ab"_s, u"cd"_s} << 0 << none << true;
    // Only the name is filtered: "a1" becomes "1", while the letters of "mp3" stay.
    QTest::newRow("keep digits: the extension plays no part")
        << QStringList{u"a1.mp3=A"_s} << QStringList{u"a1.mp3"_s} << deleteClass(DeleteClass::KeepDigitsOnly)
        << '-' << QList<int>{} << QStringList{u"1.mp3=A"_s} << QStringList{u""_s} << QStringList{u"1"_s} << 1
        << none << true;
    QTest::newRow("delete Chinese, full-width counts as Chinese")
        << QStringList{u"a（副本）b.txt=A"_s} << QStringList{u"a（副本）b.txt"_s}
        << deleteClass(DeleteClass::DeleteChinese) << '-' << QList<int>{} << QStringList{u"ab.txt=A"_s}
        << QStringList{u""_s} << QStringList{u"ab"_s} << 1 << none << true;
    QTest::newRow("range past the end")
        << QStringList{u"abcdef.jpg=A"_s} << QStringList{u"abcdef.jpg"_s} << deleteRange(u"5"_s, u"10"_s)
        << '-' << QList<int>{} << QStringList{u"abcd.jpg=A"_s} << QStringList{u""_s} << QStringList{u"abcd"_s}
        << 1 << none << true;
    // The range covers all six characters, which leaves an empty name and is refused as such.
    QTest::newRow("range over the whole name")
        << QStringList{u"abcdef.jpg=A"_s} << QStringList{u"abcdef.jpg"_s} << deleteRange(u"1"_s, u"6"_s)
        << '-' << QList<int>{} << QStringList{u"abcdef.jpg=A"_s} << QStringList{EmptyName}
        << QStringList{u"abcdef"_s} << 0 << none << true;
    // "ab", "AB" and "ab" all go when case is ignored, which leaves "c". The next case has the
    // same name with case respected and keeps "AB".
    QTest::newRow("all occurrences, either case")
        << QStringList{u"abcABab.txt=A"_s} << QStringList{u"abcABab.txt"_s} << deleteText(u"ab"_s, true)
        << '-' << QList<int>{} << QStringList{u"c.txt=A"_s} << QStringList{u""_s} << QStringList{u"c"_s} << 1
        << none << true;
    QTest::newRow("all occurrences, case-sensitive")
        << QStringList{u"abcABab.txt=A"_s} << QStringList{u"abcABab.txt"_s} << deleteText(u"ab"_s, true, true)
        << '-' << QList<int>{} << QStringList{u"cAB.txt=A"_s} << QStringList{u""_s} << QStringList{u"cAB"_s}
        << 1 << none << true;
    // The "a" at position 2 lies before the start. The first one from position 3 on is at 4, so
    // "banana" becomes "banna" and the last "a" stays.
    QTest::newRow("first occurrence from a position")
        << QStringList{u"banana.txt=A"_s} << QStringList{u"banana.txt"_s}
        << deleteText(u"a"_s, false, false, u"3"_s) << '-' << QList<int>{} << QStringList{u"banna.txt=A"_s}
        << QStringList{u""_s} << QStringList{u"banna"_s} << 1 << none << true;
    // The smart policy does not turn a missing file into a numbered name; it still fails.
    QTest::newRow("file gone since the read")
        << QStringList{u"other.jpg=O"_s} << QStringList{u"photo1.jpg"_s}
        << deleteClass(DeleteClass::DeleteDigits) << 'g' << QList<int>{} << QStringList{u"other.jpg=O"_s}
        << QStringList{SameName} << QStringList{u"photo1"_s} << 0 << none << true;
}

void TestRuns::replaceRun_data() {
    columns();
    const QStringList none;
    const QStringList ab{u"a.jpg=A"_s, u"b.jpg=B"_s};
    const QStringList xs{u"x1.jpg=1"_s, u"x2.jpg=2"_s, u"x3.jpg=3"_s};
    const QStringList xRows{u"x1.jpg"_s, u"x2.jpg"_s, u"x3.jpg"_s};

    // With nothing to replace, the new name equals the old one. The run treats this as a
    // successful rename, so both rows count.
    QTest::newRow("find text absent: renamed onto themselves, counted")
        << ab << QStringList{u"a.jpg"_s, u"b.jpg"_s} << replaceText(u"zz"_s, u"Q"_s, true) << '-'
        << QList<int>{} << ab << QStringList{u""_s, u""_s} << QStringList{u"a"_s, u"b"_s} << 2 << none
        << true;
    // Under overwrite the target is the file itself. It must not be removed to make room for its
    // own rename: both files have to survive with their contents.
    QTest::newRow("find text absent under overwrite: nothing lost")
        << ab << QStringList{u"a.jpg"_s, u"b.jpg"_s} << replaceText(u"zz"_s, u"Q"_s, true) << 'f'
        << QList<int>{vb::Ignore} << ab << QStringList{u""_s, u""_s} << QStringList{u"a"_s, u"b"_s} << 2
        << QStringList{OverwriteQuestion} << true;
    // Cutting position 2 turns x1, x2 and x3 into "x". This and the next cases repeat the policy
    // cases of the delete run, since the replace run must treat clashes in the same way.
    QTest::newRow("same new name, no policy")
        << xs << xRows << replaceRange(u"2"_s, u"2"_s, u""_s) << '-' << QList<int>{}
        << QStringList{u"x.jpg=1"_s, u"x2.jpg=2"_s, u"x3.jpg=3"_s} << QStringList{u""_s, SameName, SameName}
        << QStringList{u"x"_s, u"x2"_s, u"x3"_s} << 1 << none << true;
    QTest::newRow("same new name, smart policy")
        << xs << xRows << replaceRange(u"2"_s, u"2"_s, u""_s) << 'g' << QList<int>{}
        << QStringList{u"x.jpg=1"_s, u"x_同名1.jpg=2"_s, u"x_同名2.jpg=3"_s}
        << QStringList{u""_s, u""_s, u""_s} << QStringList{u"x"_s, u"x_同名1"_s, u"x_同名2"_s} << 3 << none
        << true;
    QTest::newRow("same new name, overwrite by Ignore")
        << xs << QStringList{u"x1.jpg"_s, u"x2.jpg"_s} << replaceRange(u"2"_s, u"2"_s, u""_s) << 'f'
        << QList<int>{vb::Ignore} << QStringList{u"x.jpg=2"_s, u"x3.jpg=3"_s} << QStringList{u""_s, u""_s}
        << QStringList{u"x"_s, u"x"_s} << 2 << QStringList{OverwriteQuestion} << true;
    QTest::newRow("overwrite, Abort")
        << xs << xRows << replaceRange(u"2"_s, u"2"_s, u""_s) << 'f' << QList<int>{vb::Abort} << xs
        << QStringList{u""_s, u""_s, u""_s} << QStringList{u"x1"_s, u"x2"_s, u"x3"_s} << 0
        << QStringList{OverwriteQuestion} << false;
    QTest::newRow("overwrite, Retry")
        << xs << QStringList{u"x1.jpg"_s, u"x2.jpg"_s} << replaceRange(u"2"_s, u"2"_s, u""_s) << 'f'
        << QList<int>{vb::Retry} << QStringList{u"x.jpg=1"_s, u"x2.jpg=2"_s, u"x3.jpg=3"_s}
        << QStringList{u""_s, SameName} << QStringList{u"x"_s, u"x2"_s} << 1 << QStringList{OverwriteQuestion}
        << true;
    QTest::newRow("replace all empties the name")
        << QStringList{u"aa.jpg=A"_s} << QStringList{u"aa.jpg"_s} << replaceText(u"a"_s, u""_s, true) << '-'
        << QList<int>{} << QStringList{u"aa.jpg=A"_s} << QStringList{EmptyName} << QStringList{u"aa"_s} << 0
        << none << true;
    // The search ignores case, so "B" finds each "b"; the new text goes in as typed.
    QTest::newRow("all occurrences, either case")
        << QStringList{u"abcabc.txt=A"_s} << QStringList{u"abcabc.txt"_s} << replaceText(u"B"_s, u"X"_s, true)
        << '-' << QList<int>{} << QStringList{u"aXcaXc.txt=A"_s} << QStringList{u""_s}
        << QStringList{u"aXcaXc"_s} << 1 << none << true;
    // The "b" at position 2 lies before the start 3, so only the one at 5 is replaced.
    QTest::newRow("first occurrence from a position")
        << QStringList{u"abcabc.txt=A"_s} << QStringList{u"abcabc.txt"_s}
        << replaceText(u"b"_s, u"X"_s, false, false, u"3"_s) << '-' << QList<int>{}
        << QStringList{u"abcaXc.txt=A"_s} << QStringList{u""_s} << QStringList{u"abcaXc"_s} << 1 << none
        << true;
    // Each Chinese character counts as one position, so 2 to 2 is exactly 二.
    QTest::newRow("range on Chinese characters")
        << QStringList{u"一二三.txt=A"_s} << QStringList{u"一二三.txt"_s}
        << replaceRange(u"2"_s, u"2"_s, u"X"_s) << '-' << QList<int>{} << QStringList{u"一X三.txt=A"_s}
        << QStringList{u""_s} << QStringList{u"一X三"_s} << 1 << none << true;
    QTest::newRow("file gone since the read")
        << QStringList{u"y.jpg=Y"_s} << QStringList{u"x1.jpg"_s} << replaceRange(u"2"_s, u"2"_s, u""_s) << 'g'
        << QList<int>{} << QStringList{u"y.jpg=Y"_s} << QStringList{SameName} << QStringList{u"x1"_s} << 0
        << none << true;
}

void TestRuns::extensionRun_data() {
    columns();
    const QStringList none;
    QTest::newRow("new extension") << QStringList{u"a.jpg=A"_s, u"b.jpg=B"_s, u"c.png=C"_s}
                                   << QStringList{u"a.jpg"_s, u"b.jpg"_s} << newExtension(u"*.txt"_s) << '-'
                                   << QList<int>{} << QStringList{u"a.txt=A"_s, u"b.txt=B"_s, u"c.png=C"_s}
                                   << QStringList{u""_s, u""_s} << QStringList{u"a"_s, u"b"_s} << 2 << none
                                   << true;
    QTest::newRow("clash, no policy")
        << QStringList{u"a.jpg=A"_s, u"a.txt=T"_s} << QStringList{u"a.jpg"_s} << newExtension(u"*.txt"_s)
        << '-' << QList<int>{} << QStringList{u"a.jpg=A"_s, u"a.txt=T"_s} << QStringList{SameName}
        << QStringList{u"a"_s} << 0 << none << true;
    // The number goes to the name and not to the extension: a_同名1.txt. The existing a.txt keeps
    // its contents.
    QTest::newRow("clash, smart policy")
        << QStringList{u"a.jpg=A"_s, u"a.txt=T"_s} << QStringList{u"a.jpg"_s} << newExtension(u"*.txt"_s)
        << 'g' << QList<int>{} << QStringList{u"a_同名1.txt=A"_s, u"a.txt=T"_s} << QStringList{u""_s}
        << QStringList{u"a_同名1"_s} << 1 << none << true;
    // The new extension is the old one, so each file is its own target. Overwriting must not
    // delete it first; the rows count as renamed.
    QTest::newRow("own extension under overwrite: nothing touched")
        << QStringList{u"a.jpg=A"_s, u"b.jpg=B"_s} << QStringList{u"a.jpg"_s, u"b.jpg"_s}
        << newExtension(u"*.jpg"_s) << 'f' << QList<int>{vb::Ignore}
        << QStringList{u"a.jpg=A"_s, u"b.jpg=B"_s} << QStringList{u""_s, u""_s} << QStringList{u"a"_s, u"b"_s}
        << 2 << QStringList{OverwriteQuestion} << true;
    // The source is gone while a.txt exists and overwriting is allowed. The target must not be
    // deleted for a rename that cannot happen. The mark is the bare 失败 here, not SameName.
    QTest::newRow("overwrite, file gone: the other file stays")
        << QStringList{u"a.txt=T"_s} << QStringList{u"a.jpg"_s} << newExtension(u"*.txt"_s) << 'f'
        << QList<int>{vb::Ignore} << QStringList{u"a.txt=T"_s} << QStringList{u"失败"_s}
        << QStringList{u"a"_s} << 0 << QStringList{OverwriteQuestion} << true;
    // The row's current name is changed in the grid before the run. The new file name is built
    // from it and not from the old name on disk: a.jpg becomes z.txt.
    QTest::newRow("the current name goes with the new extension")
        << QStringList{u"a.jpg=A"_s} << QStringList{u"a.jpg"_s}
        << newExtension(u"*.txt"_s, [](FRename& w) { w.MSFlexGrid1->setTextMatrix(1, ColCurName, u"z"_s); })
        << '-' << QList<int>{} << QStringList{u"z.txt=A"_s} << QStringList{u""_s} << QStringList{u"z"_s} << 1
        << none << true;
}

void TestRuns::swapRun_data() {
    columns();
    // "abXcd" splits at the X into "ab" and "cd". "aXb" has the token as well but counts as
    // invalid; it stays as it is, without a failure mark.
    QTest::newRow("token kept; too short a name is invalid")
        << QStringList{u"abXcd.jpg=1"_s, u"aXb.jpg=2"_s} << QStringList{u"abXcd.jpg"_s, u"aXb.jpg"_s}
        << swapToken(u"X"_s, true) << '-' << QList<int>{} << QStringList{u"cdXab.jpg=1"_s, u"aXb.jpg=2"_s}
        << QStringList{u""_s, u""_s} << QStringList{u"cdXab"_s, u"aXb"_s} << 1 << QStringList{swapDone(1, 1)}
        << true;
    QTest::newRow("token dropped") << QStringList{u"abXcd.jpg=1"_s} << QStringList{u"abXcd.jpg"_s}
                                   << swapToken(u"X"_s, false) << '-' << QList<int>{}
                                   << QStringList{u"cdab.jpg=1"_s} << QStringList{u""_s}
                                   << QStringList{u"cdab"_s} << 1 << QStringList{swapDone(1, 0)} << true;
    // The search starts at position 4. In "aXbXc" it passes the X at 2 and takes the one at 4, so
    // "aXb" and "c" change places. In "abXcdef" the only X is at 3, so nothing is found and the
    // row is invalid.
    QTest::newRow("token searched from the start position, as in the preview")
        << QStringList{u"aXbXc.jpg=1"_s, u"abXcdef.jpg=2"_s} << QStringList{u"aXbXc.jpg"_s, u"abXcdef.jpg"_s}
        << swapToken(u"X"_s, true, u"4"_s) << '-' << QList<int>{}
        << QStringList{u"cXaXb.jpg=1"_s, u"abXcdef.jpg=2"_s} << QStringList{u""_s, u""_s}
        << QStringList{u"cXaXb"_s, u"abXcdef"_s} << 1 << QStringList{swapDone(1, 1)} << true;
    QTest::newRow("no token in the name, empty token")
        << QStringList{u"abcde.jpg=1"_s, u"fghij.jpg=2"_s} << QStringList{u"abcde.jpg"_s, u"fghij.jpg"_s}
        << swapToken(u""_s, true) << '-' << QList<int>{} << QStringList{u"abcde.jpg=1"_s, u"fghij.jpg=2"_s}
        << QStringList{u""_s, u""_s} << QStringList{u"abcde"_s, u"fghij"_s} << 0
        << QStringList{swapDone(0, 2)} << true;
    // The part between the ranges keeps its place: "ab", "cd", "ef" become "ef", "cd", "ab". In
    // the second name the last range ends exactly at the end of the name.
    QTest::newRow("positions") << QStringList{u"abcdefgh.jpg=1"_s, u"abcdef.jpg=2"_s}
                               << QStringList{u"abcdefgh.jpg"_s, u"abcdef.jpg"_s} << swapRanges(1, 2, 5, 6)
                               << '-' << QList<int>{} << QStringList{u"efcdabgh.jpg=1"_s, u"efcdab.jpg=2"_s}
                               << QStringList{u""_s, u""_s} << QStringList{u"efcdabgh"_s, u"efcdab"_s} << 2
                               << QStringList{swapDone(2, 0)} << true;
    // Positions 8 and 9 do not exist in a name of six characters, so the second range is empty and
    // "ab" moves behind "cdef".
    QTest::newRow("second range past the end")
        << QStringList{u"abcdef.jpg=1"_s} << QStringList{u"abcdef.jpg"_s} << swapRanges(1, 2, 8, 9) << '-'
        << QList<int>{} << QStringList{u"cdefab.jpg=1"_s} << QStringList{u""_s} << QStringList{u"cdefab"_s}
        << 1 << QStringList{swapDone(1, 0)} << true;
    QTest::newRow("ranges out of order: left as it is, not failed")
        << QStringList{u"abcdef.jpg=1"_s} << QStringList{u"abcdef.jpg"_s} << swapRanges(1, 3, 2, 4) << '-'
        << QList<int>{} << QStringList{u"abcdef.jpg=1"_s} << QStringList{u""_s} << QStringList{u"abcdef"_s}
        << 0 << QStringList{swapDone(0, 1)} << true;
    // Both ranges are written in full though they share characters: "a", then "cde" (3-5), then
    // "bcd" (2-4), then "f". The name grows from six to eight characters.
    QTest::newRow("ranges overlapping by one: the preview's fallback")
        << QStringList{u"abcdef.jpg=1"_s} << QStringList{u"abcdef.jpg"_s} << swapRanges(2, 4, 3, 5) << '-'
        << QList<int>{} << QStringList{u"acdebcdf.jpg=1"_s} << QStringList{u""_s}
        << QStringList{u"acdebcdf"_s} << 1 << QStringList{swapDone(1, 0)} << true;
    // The smart policy is on, yet the swap run makes no numbered name: the row is marked and also
    // counted as invalid in the closing message.
    QTest::newRow("new name taken") << QStringList{u"abXcd.jpg=1"_s, u"cdXab.jpg=2"_s}
                                    << QStringList{u"abXcd.jpg"_s} << swapToken(u"X"_s, true) << 'g'
                                    << QList<int>{} << QStringList{u"abXcd.jpg=1"_s, u"cdXab.jpg=2"_s}
                                    << QStringList{SameName} << QStringList{u"abXcd"_s} << 0
                                    << QStringList{swapDone(0, 1)} << true;
}

void TestRuns::sourceMatchRun_data() {
    columns();
    // Eight files with contents equal to their numbers, so a rename that hits the wrong row shows
    // in the folder.
    QStringList eight, eightRows;
    for (int i = 1; i <= 8; ++i) {
        eight << u"f%1.jpg=%1"_s.arg(i);
        eightRows << u"f%1.jpg"_s.arg(i);
    }
    // Rows 6 and 7 still have their old names, and two such rows in succession end the block. The
    // count is 5: the rows that end it are not renamed onto themselves. The question about the
    // retry comes although no name is taken.
    QTest::newRow("the imported block ends at two unchanged rows")
        << eight << eightRows << imported({u"n1"_s, u"n2"_s, u"n3"_s, u"n4"_s, u"n5"_s}) << '-'
        << QList<int>{vb::No} << QStringList{u"n1.jpg=1"_s, u"n2.jpg=2"_s, u"n3.jpg=3"_s, u"n4.jpg=4"_s,
                                             u"n5.jpg=5"_s, u"f6.jpg=6"_s, u"f7.jpg=7"_s, u"f8.jpg=8"_s}
        << QStringList(8, u""_s)
        << QStringList{u"n1"_s, u"n2"_s, u"n3"_s, u"n4"_s, u"n5"_s, u"f6"_s, u"f7"_s, u"f8"_s} << 5
        << QStringList{RetryQuestion} << true;
    // Rows 2 and 3 end the block, so row 4 is never reached: the grid still shows "n4" while the
    // file remains f4.jpg, with no mark.
    QTest::newRow("two unchanged rows inside the block end it")
        << eight << eightRows << imported({u"n1"_s, u"*"_s, u"*"_s, u"n4"_s}) << '-' << QList<int>{vb::No}
        << QStringList{u"n1.jpg=1"_s, u"f2.jpg=2"_s, u"f3.jpg=3"_s, u"f4.jpg=4"_s,
                       u"f5.jpg=5"_s, u"f6.jpg=6"_s, u"f7.jpg=7"_s, u"f8.jpg=8"_s}
        << QStringList(8, u""_s)
        << QStringList{u"n1"_s, u"f2"_s, u"f3"_s, u"n4"_s, u"f5"_s, u"f6"_s, u"f7"_s, u"f8"_s} << 1
        << QStringList{RetryQuestion} << true;
    // One unchanged row does not end the block. It is renamed onto its own name and counted, which
    // makes 3; rows 4 and 5 then end it.
    QTest::newRow("one unchanged row inside the block: onto its own name")
        << eight << eightRows << imported({u"n1"_s, u"*"_s, u"n3"_s}) << '-' << QList<int>{vb::No}
        << QStringList{u"n1.jpg=1"_s, u"f2.jpg=2"_s, u"n3.jpg=3"_s, u"f4.jpg=4"_s,
                       u"f5.jpg=5"_s, u"f6.jpg=6"_s, u"f7.jpg=7"_s, u"f8.jpg=8"_s}
        << QStringList(8, u""_s)
        << QStringList{u"n1"_s, u"f2"_s, u"n3"_s, u"f4"_s, u"f5"_s, u"f6"_s, u"f7"_s, u"f8"_s} << 3
        << QStringList{RetryQuestion} << true;

    // Twenty files, more than the 15 rows that listFiles pads to, so neither blank nor unchanged
    // rows end the block and the run has to stop at the last row by itself.
    QStringList twenty, twentyRows, twentyAfter, twentyNames;
    for (int i = 1; i <= 20; ++i) {
        twenty << u"f%1.jpg=%1"_s.arg(i);
        twentyRows << u"f%1.jpg"_s.arg(i);
        twentyAfter << u"n%1.jpg=%1"_s.arg(i);
        twentyNames << u"n%1"_s.arg(i);
    }
    QTest::newRow("every row of a full list")
        << twenty << twentyRows << imported(twentyNames) << '-' << QList<int>{vb::No} << twentyAfter
        << QStringList(20, u""_s) << twentyNames << 20 << QStringList{RetryQuestion} << true;

    const QStringList clash{u"a.jpg=A"_s, u"b.jpg=B"_s, u"taken.jpg=T"_s};
    // Yes to the question gives taken names a numbered ending. The number runs on across rows: 1
    // for the first clash, 2 for the second.
    QTest::newRow("clashes with the retry")
        << clash << QStringList{u"a.jpg"_s, u"b.jpg"_s} << imported({u"taken"_s, u"taken"_s}) << '-'
        << QList<int>{vb::Yes}
        << QStringList{u"taken_重名1.jpg=A"_s, u"taken_重名2.jpg=B"_s, u"taken.jpg=T"_s}
        << QStringList{u""_s, u""_s} << QStringList{u"taken_重名1"_s, u"taken_重名2"_s} << 2
        << QStringList{RetryQuestion} << true;
    // The failed row keeps the imported name "taken" in the grid, unlike the add, delete and
    // replace runs, which show the old name again.
    QTest::newRow("clashes without the retry")
        << clash << QStringList{u"a.jpg"_s, u"b.jpg"_s} << imported({u"taken"_s, u"n"_s}) << '-'
        << QList<int>{vb::No} << QStringList{u"a.jpg=A"_s, u"n.jpg=B"_s, u"taken.jpg=T"_s}
        << QStringList{SameName, u""_s} << QStringList{u"taken"_s, u"n"_s} << 1 << QStringList{RetryQuestion}
        << true;
    // The clash arises within the run: the first row takes "n", so only the second one needs a
    // number.
    QTest::newRow("two rows with one imported name, retry")
        << clash << QStringList{u"a.jpg"_s, u"b.jpg"_s} << imported({u"n"_s, u"n"_s}) << '-'
        << QList<int>{vb::Yes} << QStringList{u"n.jpg=A"_s, u"n_重名1.jpg=B"_s, u"taken.jpg=T"_s}
        << QStringList{u""_s, u""_s} << QStringList{u"n"_s, u"n_重名1"_s} << 2 << QStringList{RetryQuestion}
        << true;
    // The retry is for taken names. With no source file there is nothing to rename, so the row
    // fails although the answer was Yes.
    QTest::newRow("file gone: no retry")
        << clash << QStringList{u"gone.jpg"_s, u"a.jpg"_s} << imported({u"taken"_s, u"n"_s}) << '-'
        << QList<int>{vb::Yes} << QStringList{u"n.jpg=A"_s, u"b.jpg=B"_s, u"taken.jpg=T"_s}
        << QStringList{SameName, u""_s} << QStringList{u"taken"_s, u"n"_s} << 1 << QStringList{RetryQuestion}
        << true;
    // An empty name is refused before a rename and the retry does not apply to it. The row's name
    // stays empty in the grid, and the next row is still handled.
    QTest::newRow("an empty imported name is refused")
        << clash << QStringList{u"a.jpg"_s, u"b.jpg"_s} << imported({u""_s, u"n"_s}) << '-'
        << QList<int>{vb::Yes} << QStringList{u"a.jpg=A"_s, u"n.jpg=B"_s, u"taken.jpg=T"_s}
        << QStringList{EmptyName, u""_s} << QStringList{u""_s, u"n"_s} << 1 << QStringList{RetryQuestion}
        << true;
}

void TestRuns::throughTheCommand_data() {
    // The index of the tab that is open when the command is clicked. It alone chooses the run
    // here, where check() names the run itself.
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QList<int>>("answers"); // the run's questions, then No to the refresh question
    QTest::addColumn<QStringList>("after");

    const QStringList two{u"abXcd.jpg=1"_s, u"photo1.jpg=2"_s};
    QTest::newRow("add") << 0 << two << QStringList{u"abXcd.jpg"_s} << addText(u"Q"_s, u"1"_s)
                         << QList<int>{vb::No} << QStringList{u"QabXcd.jpg=1"_s, u"photo1.jpg=2"_s};
    // Only photo1.jpg is listed: a name without digits would be passed over and not counted, and
    // the test expects every listed row to count.
    QTest::newRow("delete") << 1 << two << QStringList{u"photo1.jpg"_s}
                            << deleteClass(DeleteClass::DeleteDigits) << QList<int>{vb::No}
                            << QStringList{u"abXcd.jpg=1"_s, u"photo.jpg=2"_s};
    // "abXcd" has no "o" but still counts, since the replace run renames such a row onto itself.
    QTest::newRow("replace") << 2 << two << QStringList{u"abXcd.jpg"_s, u"photo1.jpg"_s}
                             << replaceText(u"o"_s, u"0"_s, true) << QList<int>{vb::No}
                             << QStringList{u"abXcd.jpg=1"_s, u"ph0t01.jpg=2"_s};
    // The swap run shows its closing message first, which takes the OK; the No then answers the
    // refresh question.
    QTest::newRow("swap") << 4 << two << QStringList{u"abXcd.jpg"_s} << swapToken(u"X"_s, true)
                          << QList<int>{vb::OK, vb::No} << QStringList{u"cdXab.jpg=1"_s, u"photo1.jpg=2"_s};
    QTest::newRow("extension") << 6 << two << QStringList{u"abXcd.jpg"_s, u"photo1.jpg"_s}
                               << newExtension(u"*.txt"_s) << QList<int>{vb::No}
                               << QStringList{u"abXcd.txt=1"_s, u"photo1.txt=2"_s};
    // Two answers again: the first No declines the retry for taken names and the second declines
    // the refresh.
    QTest::newRow("source match") << 9 << two << QStringList{u"abXcd.jpg"_s, u"photo1.jpg"_s}
                                  << Setup([](FRename& w) {
                                         imported({u"n1"_s, u"n2"_s})(w);
                                         w.CmdRecover->setEnabled(true); // names were imported
                                     })
                                  << QList<int>{vb::No, vb::No} << QStringList{u"n1.jpg=1"_s, u"n2.jpg=2"_s};
}

// The rename command hands each tab's run the list and ends in the renamed state on No.
void TestRuns::throughTheCommand() {
    QFETCH(int, tab);
    QFETCH(QStringList, before);
    QFETCH(QStringList, listed);
    QFETCH(Setup, setup);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, after);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(makeFiles(dir.path(), before));
    FakeServices services;
    FRename w(services);
    w.LDir->setCaption(dir.path());
    w.SSTab1->setCurrentIndex(tab);
    listFiles(w, dir.path(), listed);
    setup(w);
    services.clearRecords();
    for (int answer : answers)
        services.answerMsg(answer);
    // The command sets the busy flag and the counters by itself, so the test leaves them alone
    // here.
    w.engine().CmdReName_Click();

    QCOMPARE(snapshot(dir.path()), expected(after));
    // Holds because the table lists only files that the run renames, or counts as renamed.
    QCOMPARE(w.SuccessCount, int(listed.size()));
    QCOMPARE(services.pendingMsgAnswers(), 0);
    // The refresh question must be the last message, after any message of the run itself.
    QCOMPARE(services.msgCalls.last().title, u"提醒——更名完毕，需刷新列表"_s);
    QVERIFY(w.inRenamedState());
    QVERIFY(!w.IsBusy);
    // The bound must be the number of files and not of grid rows, which include the blank padding.
    QCOMPARE(w.RunBound, int(listed.size()));
}

void TestRuns::prefixPassesOverRootFiles_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("folder name only") << int(vb::Yes);
    QTest::newRow("whole path") << int(vb::No);
}

// A file straight in the root has no folder name to put in front: its row is passed over, with no
// mark and nothing renamed.
void TestRuns::prefixPassesOverRootFiles() {
    QFETCH(int, answer);
    FakeServices services;
    FRename w(services);
    // The root may be listed as an empty folder or as "/". Both must be recognised, so one form
    // goes through both in turn, with list and counters set anew each time.
    for (const QString& root : {u""_s, u"/"_s}) {
        FileEntry e = FolderListing::listedEntry(root, u"x.jpg"_s);
        w.MSFlexGrid1->list().resetRows({e});
        w.LFilesR->setCaption(u"1"_s);
        w.FileCount = w.ProcCount = 1;
        prefix()(w);
        services.answerMsg(answer);
        w.IsBusy = true;
        w.SuccessCount = 0;
        QVERIFY(w.engine().AddRun());
        QCOMPARE(w.SuccessCount, 0);
        // The test creates no x.jpg, and a rename of a missing file would leave a mark. An empty
        // mark therefore shows that the row was passed over before a rename was tried.
        QCOMPARE(w.MSFlexGrid1->textMatrix(1, ColInfo), QString());
        QCOMPARE(w.MSFlexGrid1->textMatrix(1, ColCurName), u"x"_s);
    }
}

// Cases on both sides of the length limit: 258 characters pass without a question, 260 and 261
// raise it. The folder length is chosen so that the sum comes out at the number in the case's
// name.
void TestRuns::lengthQuestion_data() {
    QTest::addColumn<bool>("addRun");
    QTest::addColumn<int>("folderLength");
    QTest::addColumn<int>("answer"); // 0 = no question expected
    QTest::addColumn<bool>("renamed");
    QTest::addColumn<QString>("reason");

    // Add: folder + 1 + "photo.jpg" (9) + the text of TAdd (10 characters).
    QTest::newRow("add, 258: no question") << true << 238 << 0 << true << QString();
    // 240 + 1 + 9 + 10 is 260. Yes gives up the rename and the add run marks the row as failed;
    // the replace run below leaves such a row without a mark.
    QTest::newRow("add, 260, Yes: failed") << true << 240 << int(vb::Yes) << false << SameName;
    QTest::newRow("add, 260, No: renamed in full") << true << 240 << int(vb::No) << true << QString();
    // Replace: folder + 1 + "abcdef" (6) + ".jpg" (4).
    QTest::newRow("replace, 258: no question") << false << 247 << 0 << true << QString();
    QTest::newRow("replace, 261, Yes: passed over") << false << 250 << int(vb::Yes) << false << QString();
    QTest::newRow("replace, 261, No: renamed") << false << 250 << int(vb::No) << true << QString();
}

void TestRuns::lengthQuestion() {
    QFETCH(bool, addRun);
    QFETCH(int, folderLength);
    QFETCH(int, answer);
    QFETCH(bool, renamed);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // One character goes to the slash: with a temporary path of 20 characters and a wanted length
    // of 238, the subfolder's name has 217.
    const int pad = folderLength - int(dir.path().size()) - 1;
    // Common file systems allow at most 255 bytes for one folder name, so the padding has to fit
    // in a single one.
    QVERIFY(pad > 0 && pad < 250);
    const QString folder = dir.path() + u'/' + QString(pad, u'd');
    QCOMPARE(folder.size(), folderLength);
    QVERIFY(QDir().mkpath(folder));
    // "abcdeX" becomes "abcdef" through X to f, so the replace case keeps its length and the sums
    // in the table hold for the old name too.
    const QString oldName = addRun ? u"photo.jpg"_s : u"abcdeX.jpg"_s;
    QVERIFY(makeFiles(folder, {oldName + u"=P"_s, u"other.txt=O"_s}));

    FakeServices services;
    FRename w(services);
    listFiles(w, folder, {oldName});
    if (addRun) {
        // A random kind: its token is not the text of TAdd, yet the text's length counts.
        w.CombAdd->setCurrentIndex(int(AddKind::RandomUpper));
        // Ten characters, the number that the table adds for the add run. The token itself, "AA ",
        // is only three long.
        w.TAdd->setText(u"在此输入待添加的内容"_s);
        // For a random kind this is the number of letters, so two draws follow; 0.0 gives A each
        // time.
        w.TAddStartNo->setText(u"2"_s);
        services.queueRnd(0.0);
        services.queueRnd(0.0);
    } else {
        replaceText(u"X"_s, u"f"_s, true)(w);
    }
    services.clearRecords();
    // 0 stands for no question. vb::Yes and vb::No are not zero, so the test of the number is
    // enough.
    if (answer) services.answerMsg(answer);
    w.IsBusy = true;
    w.SuccessCount = 0;
    QVERIFY(addRun ? w.engine().AddRun() : w.engine().ReplaceRun());

    const QString newName = addRun ? u"AA photo.jpg"_s : u"abcdef.jpg"_s;
    // After No the file has its full new name: nothing is cut off, although the prompt speaks of
    // it.
    QCOMPARE(snapshot(folder), expected({(renamed ? newName : oldName) + u"=P"_s, u"other.txt=O"_s}));
    QCOMPARE(w.SuccessCount, renamed ? 1 : 0);
    QCOMPARE(w.MSFlexGrid1->textMatrix(1, ColInfo), reason);
    QCOMPARE(w.MSFlexGrid1->list().backColor(1, ColOrgName), reason.isEmpty() ? ColorWhite : ColorFailed);
    if (answer) {
        QCOMPARE(services.msgCalls.size(), 1);
        const FakeServices::MsgCall& q = services.msgCalls[0];
        QCOMPARE(q.title, u"消息提醒——文件名太长"_s);
        // The first button, Yes, is the default, so pressing Enter gives up the rename.
        QCOMPARE(q.style, vb::YesNo | vb::Exclamation | vb::DefaultButton1);
        // The two runs differ in the first sentence and share the ending. The brackets are needed,
        // since + binds tighter than ?: and the ending would otherwise join the second text alone.
        QCOMPARE(q.prompt, (addRun ? u"添加内容过长，使文件名总长度超出260个字符的限制！超出部分将被截掉，"_s
                                   : u"新文件名总长度超出260个字符的限制！超出部分将被截掉，"_s) +
                               u"\r\n放弃重命名或忽略请选“是”，继续更名选“否”。"_s);
    } else {
        QVERIFY(services.msgCalls.isEmpty());
    }
}

// Supplies main() with the application object that the form's widgets need. The .moc include after
// it is required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestRuns)
#include "tst_runs.moc"
