// The extract tab over real widgets: the rename command on tab 10 renames each listed text file
// after one of its lines. Every test compares the whole folder (and the data folder) with what it
// must be afterwards.

#include "../engine/runfixture.h"
#include "engine/enginepart.h"
#include "sources/extractrule.h"
#include "sources/sourcespart.h"
#include "sources/textencoding.h"

#include "fakeservices.h"
#include "platform/fileops.h"
#include "platform/readfile.h"

#include <cerrno>

#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace runfixture;

namespace {

// Drives the extract tab through a real FRename window, with FakeServices answering the message
// boxes and temporary folders holding the files. Most tests write files, list them, run the rename
// command through runExtract, then compare the folder, the reason shown in each row and the
// success count. The signature tests build their files from raw bytes with writeFile, because
// there the encoding itself is under test. The last two tests rename nothing and check only the
// controls that feed the rule: the append checkbox, the line number boxes and the numbered
// options.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Runs the rename command on tab 10 over the listed files of folder, keeping the run undoable.
void runExtract(FRename& w, FakeServices& services, const QString& folder, const QStringList& listed,
                const std::function<void(FRename&)>& setup = {}) {
    // The order matters: setup runs after the list is filled, so a test can change options or even
    // delete a file that is already listed. The records are cleared after that, so what the
    // services have recorded afterwards comes from the run alone.
    w.show();
    w.LDir->setCaption(folder);
    w.SSTab1->setCurrentIndex(10);
    fillList(w, folder, listed);
    if (setup) setup(w);
    services.clearRecords();
    services.answerMsg(vb::No);
    w.engine().CmdReName_Click();
}

// Grid rows are counted from 1 and follow the listed order, so entry 0 of the result belongs to
// the first listed file. An empty text means that no failure was reported, either because the file
// was renamed or because its name already matched.
QStringList infos(FRename& w, int n) {
    QStringList out;
    for (int r = 1; r <= n; ++r)
        out << w.MSFlexGrid1->textMatrix(r, ColInfo);
    return out;
}

bool anyRowColoured(FRename& w, int n) {
    for (int r = 1; r <= n; ++r)
        for (int c = 0; c < 6; ++c)
            if (w.MSFlexGrid1->list().backColor(r, c) != ColorWhite) return true;
    return false;
}

} // namespace

class TestExtractTab : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the other slots, so no window is built until the sandbox home is in place.
    // If it fails, QTest skips the rest.
    void initTestCase() { QVERIFY(sandboxHome(m_sandbox)); }
    void extractRun_data();
    void extractRun();
    void signatureAndUnreadableFiles();
    void signatureRewriteFails();
    void filePastTheCeiling();
    void longFolderPath();
    void appendCycle();
    void numberBoxes();

private:
    // A member rather than a local, so that the sandbox directory outlives each single test;
    // QTemporaryDir deletes its directory when destroyed.
    QTemporaryDir m_sandbox;
};

void TestExtractTab::extractRun_data() {
    // Each entry is "name=contents". The choice column indexes OptName, and n is typed into a box
    // only for choices 2 and 3.
    QTest::addColumn<QStringList>("files"); // listed in this order
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("n");
    QTest::addColumn<int>("appendClicks");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("reasons");

    const QString invalid = ExtractFailInvalid;
    // Only a.txt counts as a success. The line in c.txt equals its present name, so it is left
    // alone with no reason and no count, while the empty file and the one that cleans to nothing
    // are Invalid.
    QTest::newRow("first non-blank") << QStringList{u"a.txt=\n  \nTitle One\nx"_s, u"b.txt="_s,
                                                    u"c.txt=c\n"_s, u"d.txt=::\n"_s}
                                     << 0 << u"3"_s << 0
                                     << QStringList{u"Title One.txt=\n  \nTitle One\nx"_s, u"b.txt="_s,
                                                    u"c.txt=c\n"_s, u"d.txt=::\n"_s}
                                     << QStringList{QString(), invalid, QString(), invalid};
    // A lone "\n" is one empty line, hence Empty for c.txt, while the file without any bytes has
    // no line and is Invalid.
    QTest::newRow("last non-blank") << QStringList{u"a.txt=x\r\nlast\r\n\r\n"_s, u"b.txt="_s, u"c.txt=\n"_s}
                                    << 1 << u"3"_s << 0
                                    << QStringList{u"last.txt=x\r\nlast\r\n\r\n"_s, u"b.txt="_s,
                                                   u"c.txt=\n"_s}
                                    << QStringList{QString(), invalid, ExtractFailEmpty};
    QTest::newRow("second non-blank")
        << QStringList{u"a.txt=1\n\n2\n3"_s, u"b.txt=1\n"_s} << 2 << u"2"_s << 0
        << QStringList{u"2.txt=1\n\n2\n3"_s, u"b.txt=1\n"_s} << QStringList{QString(), invalid};
    // A bare "\r" ends a line as well, so a.txt holds "1", "" and "3"; the third from the bottom
    // is "1". In b.txt the final break starts no further line: of its four lines the third from
    // the bottom is empty, and so is the one above it.
    QTest::newRow("third from the bottom")
        << QStringList{u"a.txt=1\r\r3\r"_s, u"b.txt=\n\nx\n\n"_s} << 3 << u"3"_s << 0
        << QStringList{u"1.txt=1\r\r3\r"_s, u"b.txt=\n\nx\n\n"_s}
        << QStringList{QString(), ExtractFailNoUsable};
    // One click leaves the box checked with the caption for appending after the old name. Three
    // clicks leave it checked with the other caption; after two it would be unchecked and nothing
    // would be joined.
    QTest::newRow("joined after the old name") << QStringList{u"a.txt=line"_s} << 0 << u"3"_s << 1
                                               << QStringList{u"a line.txt=line"_s} << QStringList{QString()};
    QTest::newRow("joined before the old name")
        << QStringList{u"a.txt=line"_s} << 0 << u"3"_s << 3 << QStringList{u"line a.txt=line"_s}
        << QStringList{QString()};
    // Files are handled in listed order. When a.txt wants the name b.txt, that file is still
    // there, so the rename fails; b.txt moves to zz.txt only afterwards, and a.txt is not tried
    // again.
    QTest::newRow("existing target is kept")
        << QStringList{u"a.txt=b"_s, u"b.txt=zz"_s} << 0 << u"3"_s << 0
        << QStringList{u"a.txt=b"_s, u"zz.txt=zz"_s} << QStringList{ExtractFailRename, QString()};
}

void TestExtractTab::extractRun() {
    QFETCH(QStringList, files);
    QFETCH(int, choice);
    QFETCH(QString, n);
    QFETCH(int, appendClicks);
    QFETCH(QStringList, after);
    QFETCH(QStringList, reasons);

    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), files));
    QStringList listed;
    for (const QString& spec : files)
        listed << spec.section(u'=', 0, 0);
    FakeServices services;
    FRename w(services);
    runExtract(w, services, dir.path(), listed, [&](FRename& f) {
        // The option must be chosen before its number is typed, because choosing a numbered option
        // resets its box to "3". The boxes start at choice 2, so choice 3 uses box 1.
        f.OptName[size_t(choice)]->setChecked(true);
        if (choice >= 2) f.TNameLineNo[size_t(choice - 2)]->setText(n);
        for (int i = 0; i < appendClicks; ++i)
            f.ChAppend->click();
    });

    QCOMPARE(snapshot(dir.path()), expected(after));
    QCOMPARE(infos(w, int(listed.size())), reasons);
    QCOMPARE(w.sources().ExtractSuccess, 1); // each case renames one file
    // The tab keeps its own success count, and the window's general count must agree with it after
    // the run.
    QCOMPARE(w.SuccessCount, w.sources().ExtractSuccess);
    QCOMPARE(w.RenameMode, int(ModeExtract));
    QVERIFY(!anyRowColoured(w, int(listed.size())));
    QVERIFY(!QFileInfo::exists(TextWorkFilePath(programValues().DataFolder)));
}

void TestExtractTab::signatureAndUnreadableFiles() {
    QTemporaryDir dir;
    // A big-endian UTF-16 signature, then "名字" and a line break. The length is passed explicitly
    // because the bytes contain zeros, at which a plain C string would end.
    QVERIFY(writeFile(dir.filePath(u"be.txt"_s), QByteArray("\xFE\xFF\x54\x0D\x5B\x57\x00\x0D\x00\x0A", 10)));
    QVERIFY(writeFile(dir.filePath(u"bom.txt"_s), "\xEF\xBB\xBF ::  "_ba)); // converted, then fails
    QVERIFY(writeFile(dir.filePath(u"gone.txt"_s), "x"_ba));
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here. The run
    // must therefore report the row as failed without blocking on it.
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(u"p.txt"_s)).constData(), 0600) == 0);
    QVERIFY(QDir(dir.path()).mkdir(u"d.txt"_s));
    FakeServices services;
    FRename w(services);
    // Deleting gone.txt in the setup step makes it vanish between listing and renaming, so its row
    // meets a missing file.
    runExtract(w, services, dir.path(), {u"be.txt"_s, u"bom.txt"_s, u"gone.txt"_s, u"p.txt"_s, u"d.txt"_s},
               [&](FRename&) { QVERIFY(QFile::remove(dir.filePath(u"gone.txt"_s))); });

    QCOMPARE(infos(w, 5), (QStringList{QString(), ExtractFailInvalid, ExtractFailRename, ExtractFailRename,
                                       ExtractFailRename}));
    QCOMPARE(w.sources().ExtractSuccess, 1);
    QVERIFY(QFileInfo(dir.filePath(u"p.txt"_s)).exists());
    QVERIFY(QFile::remove(dir.filePath(u"p.txt"_s))); // a FIFO cannot be snapshotted
    // Conversion is separate from renaming: bom.txt keeps its name, yet its contents have lost the
    // signature and the spaces around "::". The directory d.txt is untouched.
    QCOMPARE(snapshot(dir.path()), expected({u"名字.txt=名字\r\n"_s, u"bom.txt=::"_s, u"d.txt/"_s}));
    QVERIFY(!QFileInfo::exists(TextWorkFilePath(programValues().DataFolder))); // no work file left
}

// A file with a signature that cannot be rewritten (the disk full) is still renamed after its line,
// its contents stay as they were, and one message before the closing question counts such files;
// a file whose contents are never converted (GBK bytes after a UTF-8 signature) is not counted.
void TestExtractTab::signatureRewriteFails() {
    QTemporaryDir dir;
    const QByteArray signed8 = "\xEF\xBB\xBF\xE6\x96\xB0\xE5\x90\x8D\r\n"_ba; // "新名"
    QVERIFY(writeFile(dir.filePath(u"u.txt"_s), signed8));
    // After the signature comes A1, which cannot begin a UTF-8 character, so the file is not taken
    // as UTF-8. Its six bytes, signature included, pair up into three characters, and those become
    // the name.
    const QByteArray signedGbk = "\xEF\xBB\xBF\xA1\xD0\xC2"_ba; // read whole as GB18030: "锘俊新"
    QVERIFY(writeFile(dir.filePath(u"g.txt"_s), signedGbk));
    QVERIFY(writeFile(dir.filePath(u"plain.txt"_s), "p2"_ba));
    FakeServices services;
    FRename w(services);
    // The steps of runExtract are spelled out here because this run needs two answers, OK for the
    // warning and No for the closing question, and because the fault has to be set just before the
    // click.
    w.show();
    w.LDir->setCaption(dir.path());
    w.SSTab1->setCurrentIndex(10);
    fillList(w, dir.path(), {u"u.txt"_s, u"g.txt"_s, u"plain.txt"_s});
    services.clearRecords();
    services.answerMsgs({vb::OK, vb::No});
    FileOps::FaultInjection::failNth(1, ENOSPC); // the rewrite of u.txt
    w.engine().CmdReName_Click();
    // Cleared straight after the run, so that the injected fault cannot reach later file
    // operations or the tests that follow.
    FileOps::FaultInjection::failNth(0, 0);

    QCOMPARE(snapshot(dir.path()),
             (Snapshot{{u"新名.txt"_s, signed8}, {u"锘俊新.txt"_s, signedGbk}, {u"p2.txt"_s, "p2"_ba}}));
    QCOMPARE(infos(w, 3), (QStringList{QString(), QString(), QString()}));
    QCOMPARE(w.sources().ExtractSuccess, 3);
    const QStringList prompts = services.msgPrompts();
    // Checked before the indexing below, since a failed QCOMPARE leaves the test and so keeps
    // prompts[0] and msgCalls[1] from reading past the end.
    QCOMPARE(prompts.size(), 2);
    QCOMPARE(prompts[0], u"有1个文本文件未能转换为本机编码（磁盘已满或文件无法写入），其内容保持原样！"_s);
    QCOMPARE(services.msgCalls[0].title, u"提醒"_s);
    QCOMPARE(services.msgCalls[0].style, int(vb::OKOnly | vb::Exclamation));
    QCOMPARE(services.msgCalls[1].title, u"提醒——更名完毕，需刷新列表"_s);
}

// A text file past the largest one read whole gives no name and is never read nor rewritten, even
// with a signature; its row says why. The other files are renamed.
void TestExtractTab::filePastTheCeiling() {
    QTemporaryDir dir;
    const QString big = dir.filePath(u"big.txt"_s);
    // The first line would give a usable name if the file were read, so the size alone can explain
    // the failure.
    const QByteArray head = "\xEF\xBB\xBF\xE6\x96\xB0\xE5\x90\x8D\r\n"_ba; // a signature, "新名"
    QVERIFY(writeFile(big, head));
    QVERIFY(QFile::resize(big, MaxTextFileBytes + 1)); // sparse: nothing more is written
    QVERIFY(writeFile(dir.filePath(u"a.txt"_s), "line"_ba));
    FakeServices services;
    FRename w(services);
    runExtract(w, services, dir.path(), {u"big.txt"_s, u"a.txt"_s});

    QCOMPARE(infos(w, 2), (QStringList{u"更名失败(文件超过256 MiB)"_s, QString()}));
    QCOMPARE(w.sources().ExtractSuccess, 1);
    // An unchanged size and an intact signature together show that the file was not rewritten, as
    // a conversion would have dropped the signature. Only the head is read back, because the file
    // is huge.
    QCOMPARE(QFileInfo(big).size(), MaxTextFileBytes + 1);
    QFile bigFile(big);
    QVERIFY(bigFile.open(QIODevice::ReadOnly));
    QCOMPARE(bigFile.read(head.size()), head);
    bigFile.close();
    QVERIFY(QFile::remove(big)); // too large to snapshot
    QCOMPARE(snapshot(dir.path()), expected({u"line.txt=line"_s}));
    QVERIFY(!QFileInfo::exists(TextWorkFilePath(programValues().DataFolder)));
}

void TestExtractTab::longFolderPath() {
    QTemporaryDir dir;
    QString folder = dir.path();
    // Each round adds 101 characters, keeping single directory names short enough for common file
    // systems. From a 20-character temporary path the lengths run 121, 222, 323. At 250 or more no
    // room is left for a name, so the row must be Invalid and the tree unchanged.
    while (folder.size() < 250)
        folder += u'/' + QString(100, u'f');
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(makeFiles(folder, {u"a.txt=new"_s}));
    const Snapshot before = snapshot(dir.path());
    FakeServices services;
    FRename w(services);
    runExtract(w, services, folder, {u"a.txt"_s});
    QCOMPARE(infos(w, 1), QStringList{ExtractFailInvalid});
    QCOMPARE(snapshot(dir.path()), before);
}

void TestExtractTab::appendCycle() {
    FakeServices services;
    FRename w(services);
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        w.ChAppend->click();
        // The captions follow the same cycle as in the rule's own test; the tag follows the check
        // state, 1 after a click that checks the box and 2 after one that clears it.
        seen << w.ChAppend->text() + u'/' + controlTag(w.ChAppend);
    }
    QCOMPARE(seen, (QStringList{u"附加在后/1"_s, u"附加在前/2"_s, u"附加在前/1"_s, u"附加在后/2"_s}));
}

void TestExtractTab::numberBoxes() {
    FakeServices services;
    FRename w(services);
    w.show();
    w.SSTab1->setCurrentIndex(10);
    TextBox* box = w.TNameLineNo[0];
    box->setFocus();
    box->setText(u"12"_s);
    // Puts the cursor after "12" without selecting anything, so that the later "7" is appended and
    // gives "127" rather than replacing text.
    box->end(false);
    QTest::keyClicks(box, u"a-"_s);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), u"12"_s);
    // One beep for each refused key: the "a", the "-" and the Backspace. Refusing Backspace is why
    // the text is still "12".
    QCOMPARE(services.beeps, 3);
    QTest::keyClicks(box, u"7"_s);
    QCOMPARE(box->text(), u"127"_s);

    // Leaving either box puts "3" into each box that is empty or 0.
    box->setText(u"0"_s);
    w.TNameLineNo[1]->setText(QString());
    bool cancel = false;
    // The signal is emitted by hand from the first box only, yet the empty second box must be
    // filled as well. cancel stays false, so focus may leave.
    emit box->validate(&cancel);
    QCOMPARE(box->text() + u'/' + w.TNameLineNo[1]->text(), u"3/3"_s);
    QVERIFY(!cancel);

    // Choosing a numbered option resets its box to "3", selected.
    w.TNameLineNo[1]->setText(u"42"_s);
    // Option 3 belongs to box 1, so the 42 set just before must give way to "3". Having it
    // selected means that typing a digit replaces it.
    w.OptName[3]->setChecked(true);
    QCOMPARE(w.TNameLineNo[1]->text(), u"3"_s);
    QCOMPARE(w.TNameLineNo[1]->selectedText(), u"3"_s);
}

// Unlike the guiless rule test, this one creates real widgets and so needs the full QApplication
// that QTEST_MAIN sets up.
QTEST_MAIN(TestExtractTab)
#include "tst_extracttab.moc"
