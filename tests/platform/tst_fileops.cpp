// The file-operations layer, proven on a real folder. Every case compares the whole folder (names,
// file contents, link targets) before and after, so a lost or changed file fails the test.
#include "platform/fileops.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using Snapshot = QMap<QString, QByteArray>;

// Runs the FileOps calls against a small folder that init() builds anew for each case and each
// data row, and that cleanup() deletes. A case working on that folder takes a snapshot(), makes
// its calls, checks the returned numbers and compares a second snapshot with the expected one.
// After a refused call the two must be equal; a successful one is described by moved() or by
// editing a copy of the first. A slot ending in _data supplies the rows for the slot of the same
// name without that ending. Whatever a case adds to the folder for itself has to exist before its
// first snapshot.
class TestFileOps : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so one data home serves the whole run, while dir_ is
    // replaced for each case.
    QTemporaryDir dataHome_;
    QTemporaryDir* dir_ = nullptr;

    // Valid only between init() and cleanup(), while dir_ is set. The name is joined as it is:
    // "sub/c.txt" reaches into a subfolder, and an empty name gives the folder with a trailing
    // slash.
    QString path(const QString& name) const { return dir_->path() + u'/' + name; }

    // Creates the file or cuts an existing one to the new contents. The file closes when f goes
    // out of scope, so the bytes are on disk before the caller goes on.
    void write(const QString& name, const QByteArray& contents) {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }

    // Every entry below the folder: files by contents, folders as "<dir>", links by target.
    Snapshot snapshot() const {
        Snapshot s;
        // The trailing slash counts in root.size(), so cutting that many characters off an
        // absolute path leaves a relative key such as "sub/c.txt".
        const QString root = dir_->path() + u'/';
        // Folders still to be read. They are taken from the end, in no special order, which does
        // not matter because the map sorts its keys.
        QList<QString> pending{dir_->path()};
        while (!pending.isEmpty()) {
            const QDir d(pending.takeLast());
            // Hidden brings in dot-files, so a forgotten temporary file shows up too. System is
            // needed for FIFOs and dangling links, which Qt otherwise leaves out of the listing.
            const auto entries =
                d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QFileInfo& e : entries) {
                const QString rel = e.absoluteFilePath().mid(root.size());
                // Links have to be tested first, because isDir() and isFile() follow them: a link
                // to a folder would otherwise be recorded as a folder and walked a second time
                // under the link's name.
                if (e.isSymLink()) {
                    // Qt gives the target as an absolute path, worked out from the link's own
                    // folder. A link renamed within its folder therefore keeps the same value.
                    s[rel] = "-> " + QFile::encodeName(e.symLinkTarget());
                } else if (e.isDir()) {
                    s[rel] = "<dir>";
                    pending << e.absoluteFilePath();
                } else if (!e.isFile()) {
                    s[rel] = "<special>"; // a FIFO is never opened: that would wait for a writer
                } else {
                    QFile f(e.absoluteFilePath());
                    s[rel] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
                }
            }
        }
        return s;
    }

    // The snapshot after oldName (and everything below it) is renamed to newName.
    static Snapshot moved(const Snapshot& before, const QString& oldName, const QString& newName) {
        Snapshot s;
        for (auto it = before.begin(); it != before.end(); ++it) {
            QString key = it.key();
            // The added slash limits the match to what lies inside the folder. With "sub" renamed
            // to "sub2", "sub" becomes "sub2" and "sub/c.txt" becomes "sub2/c.txt", but a
            // neighbour called "subway" would keep its name. If both names are equal, the result
            // equals the input.
            if (key == oldName || key.startsWith(oldName + u'/')) key = newName + key.mid(oldName.size());
            s[key] = it.value();
        }
        return s;
    }

private slots:
    // The trash that keeps what the replace displaces lies in a data home of the test's own.
    void initTestCase() {
        QVERIFY(dataHome_.isValid());
        // Set before the first case runs, so that no FileOps call of this test sees the user's own
        // data home.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome_.path()));
    }

    void init() {
        // A new folder for each row means that a rename or delete in one row cannot affect the
        // next.
        dir_ = new QTemporaryDir;
        QVERIFY(dir_->isValid());
        write(QStringLiteral("a.txt"), "alpha");
        write(QStringLiteral("b.txt"), "beta");
        // The star is an ordinary character in this name. starX.txt is what the name would also
        // match if it were taken as a pattern, so its loss would show such a mistake.
        write(QStringLiteral("star*.txt"), "star");
        write(QStringLiteral("starX.txt"), "starx");
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("sub")));
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("empty")));
        write(QStringLiteral("sub/c.txt"), "gamma");
        // A hard link: a.txt and alink.txt are two names of one file, and writing into either
        // would change the contents the snapshot shows for both.
        QVERIFY(::link(QFile::encodeName(path("a.txt")), QFile::encodeName(path("alink.txt"))) == 0);
        // Symbolic links with relative targets. link.txt leads to b.txt, while dangling leads to a
        // name that does not exist, so a check that follows links would take "dangling" for a free
        // name.
        QVERIFY(QFile::link(QStringLiteral("b.txt"), path(QStringLiteral("link.txt"))));
        QVERIFY(QFile::link(QStringLiteral("nowhere.txt"), path(QStringLiteral("dangling"))));
    }

    void cleanup() {
        delete dir_;
        dir_ = nullptr;
    }

    // Every rename case runs twice: alone, and inside a FolderBatch that keeps the folder open
    // (after a rename in another folder, so that the batch has to switch).
    void renameNeverReplaces_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("batch");
        // Adds each row twice, without and with a batch, since both ways must give the same number
        // and the same folder.
        const auto row = [](const char* name, const char* from, const char* to, int error) {
            for (const bool batch : {false, true})
                QTest::addRow("%s%s", name, batch ? ", in a batch" : "")
                    << QString::fromUtf8(from) << QString::fromUtf8(to) << error << batch;
        };
        row("plain", "a.txt", "n.txt", 0);
        row("case only", "a.txt", "A.txt", 0);
        row("folder", "sub", "sub2", 0);
        row("the link itself", "link.txt", "l2.txt", 0);
        // Renaming a file to its own name succeeds and changes nothing, but the source must still
        // exist: the same request for zz.txt below gives 53.
        row("same path", "a.txt", "a.txt", 0);
        row("target exists", "a.txt", "b.txt", 58);
        // A plain POSIX rename() reports success and does nothing when both names belong to one
        // file, so this case has to be recognised separately.
        row("target is a hard link of the source", "a.txt", "alink.txt", 58);
        row("target is a dangling link", "a.txt", "dangling", 58);
        row("file onto folder", "a.txt", "empty", 58);
        // A plain POSIX rename() lets a folder take the place of an empty one, so success here
        // would mean that "empty" had been lost.
        row("folder onto empty folder", "sub", "empty", 58);
        row("folder onto file", "sub", "a.txt", 58);
        row("source missing", "zz.txt", "n.txt", 53);
        row("same path, missing", "zz.txt", "zz.txt", 53);
        row("target folder missing", "a.txt", "nofolder/n.txt", 76);
    }
    void renameNeverReplaces() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, error);
        QFETCH(bool, batch);
        const Snapshot before = snapshot();
        // Declared outside the if so that the batch is still open during the tested rename and the
        // final snapshot; the result must be visible on disk before the batch ends.
        std::optional<FileOps::FolderBatch> scope;
        if (batch) {
            scope.emplace();
            // The file goes to c2.txt and back, so the batch has worked in "sub" while the folder
            // again matches the snapshot taken before.
            QCOMPARE(FileOps::renameFile(path("sub/c.txt"), path("sub/c2.txt")), 0);
            QCOMPARE(FileOps::renameFile(path("sub/c2.txt"), path("sub/c.txt")), 0);
        }
        QCOMPARE(FileOps::renameFile(path(from), path(to)), error);
        QCOMPARE(snapshot(), error == 0 ? moved(before, from, to) : before);
    }

    // Runs over listed files move only a file or a link, folder mode only a folder: whatever else
    // was put under a listed name after the read stays where it is.
    void renameOnlyTheListedKind_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("batch");
        // The kinds travel through the data table as int and are cast back to FileOps::Entry for
        // the call.
        const int file = int(FileOps::Entry::FileOrLink), folder = int(FileOps::Entry::Folder);
        const auto row = [](const char* name, const char* from, int kind, int error) {
            for (const bool batch : {false, true})
                QTest::addRow("%s%s", name, batch ? ", in a batch" : "")
                    << QString::fromUtf8(from) << kind << error << batch;
        };
        row("file as file", "a.txt", file, 0);
        row("link as file", "link.txt", file, 0);
        row("dangling link as file", "dangling", file, 0);
        row("folder as file", "sub", file, 75);
        row("fifo as file", "fifo", file, 75);
        row("missing as file", "zz.txt", file, 53);
        row("folder as folder", "sub", folder, 0);
        row("file as folder", "a.txt", folder, 75);
        // In folder mode a link to a folder counts as a folder, but it is the link that gets the
        // new name: "sub" stays where it is.
        row("link to a folder as folder", "dirlink", folder, 0);
        row("link to a file as folder", "link.txt", folder, 75);
        row("fifo as folder", "fifo", folder, 75);
    }
    void renameOnlyTheListedKind() {
        QFETCH(QString, from);
        QFETCH(int, kind);
        QFETCH(int, error);
        QFETCH(bool, batch);
        std::optional<FileOps::FolderBatch> scope;
        if (batch) scope.emplace();
        // The FIFO and the link to "sub" are made for every row, so they also serve as bystanders
        // that must survive the other renames.
        QVERIFY(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600) == 0);
        QVERIFY(QFile::link(QStringLiteral("sub"), path(QStringLiteral("dirlink"))));
        const Snapshot before = snapshot();
        QCOMPARE(FileOps::renameInFolder(dir_->path(), from, QStringLiteral("new"), FileOps::Entry(kind)),
                 error);
        // For "sub" in folder mode, moved() expects "new" and "new/c.txt" in place of "sub" and
        // "sub/c.txt".
        QCOMPARE(snapshot(), error == 0 ? moved(before, from, QStringLiteral("new")) : before);
    }

    // A folder run never replaces what holds the new name, and a missing folder is "not found".
    void folderOntoTakenNames_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("error");
        QTest::newRow("onto an empty folder") << "sub"
                                              << "empty" << 58;
        QTest::newRow("onto a file") << "sub"
                                     << "a.txt" << 58;
        QTest::newRow("onto a dangling link") << "sub"
                                              << "dangling" << 58;
        QTest::newRow("missing folder") << "gone"
                                        << "new" << 53;
        // The second argument pair is a folder and bare names, so the slash makes "nofolder/new"
        // an illegal name and gives 52. renameFile(), which takes whole paths, gives 76 for a
        // missing target folder.
        QTest::newRow("into a missing folder") << "sub"
                                               << "nofolder/new" << 52;
    }
    void folderOntoTakenNames() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, error);
        const Snapshot before = snapshot();
        QCOMPARE(FileOps::renameInFolder(dir_->path(), from, to, FileOps::Entry::Folder), error);
        // Each row expects a refusal, so the folder is compared with its old state without
        // moved().
        QCOMPARE(snapshot(), before);
    }

    // Two names of one file that differ in case only, on a file system that keeps case: the
    // case-only path must not report success, and must put the file back under its old name.
    void caseOnlyOntoOtherLinkRestores() {
        // B.txt becomes a second name of the file b.txt, so comparing the files alone cannot tell
        // this from a change of case.
        QVERIFY(::link(QFile::encodeName(path("b.txt")), QFile::encodeName(path("B.txt"))) == 0);
        const Snapshot before = snapshot();
        QCOMPARE(FileOps::renameFile(path("b.txt"), path("B.txt")), 58);
        QCOMPARE(snapshot(), before);
    }

    void illegalNamesRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        for (const char* c : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"})
            QTest::addRow("contains %s", c) << QStringLiteral("x%1y.txt").arg(QLatin1String(c));
        QTest::newRow("tab") << "x\ty";
        QTest::newRow("line feed") << "x\ny";
        QTest::newRow("DEL") << "x\x7fy";
        QTest::newRow("C1 control") << QStringLiteral("x\u0085y");
        // Half of a surrogate pair is no character by itself and has no valid UTF-8 form.
        QTest::newRow("lone surrogate") << (QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y"));
        QTest::newRow("256 bytes") << QString(256, u'a');
        // The limit counts bytes, not characters: each of these takes three bytes in UTF-8, so 86
        // of them make 258 and exceed 255, though 86 characters look short.
        QTest::newRow("86 Han characters, 258 bytes") << QString(86, QChar(0x4E2D));
    }
    void illegalNamesRefused() {
        QFETCH(QString, name);
        QVERIFY(!FileOps::isLegalFileName(name));
        const Snapshot before = snapshot();
        QCOMPARE(FileOps::renameInFolder(dir_->path(), QStringLiteral("a.txt"), name), 52);
        // In a whole path a slash separates folders: "x/y.txt" would name y.txt in a folder "x",
        // not an illegal name. Only the call that takes a bare name can be tested with it.
        if (!name.contains(u'/')) {
            QCOMPARE(FileOps::renameFile(path("a.txt"), path(name)), 52);
            QCOMPARE(FileOps::replaceFile(path("a.txt"), path(name)), 52);
            QCOMPARE(FileOps::copyFile(path("a.txt"), path(name)), 52);
        }
        QCOMPARE(snapshot(), before);
    }

    void legalNamesRename_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("255 bytes") << QString(255, u'a');
        // The longest name that fits: 85 characters of three bytes each are exactly 255 bytes.
        QTest::newRow("85 Han characters, 255 bytes") << QString(85, QChar(0x4E2D));
        QTest::newRow("Chinese with spaces") << QStringLiteral("照片 01 (副本).jpg");
        QTest::newRow("leading dot") << ".hidden";
        QTest::newRow("trailing dot") << "name.";
        // The full-width forms are characters of their own and are not covered by the ban on the
        // ASCII ones.
        QTest::newRow("full-width punctuation") << QStringLiteral("问？答：是＊");
    }
    void legalNamesRename() {
        QFETCH(QString, name);
        QVERIFY(FileOps::isLegalFileName(name));
        const Snapshot before = snapshot();
        QCOMPARE(FileOps::renameInFolder(dir_->path(), QStringLiteral("a.txt"), name), 0);
        QCOMPARE(snapshot(), moved(before, QStringLiteral("a.txt"), name));
    }

    void replace_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("error");
        QTest::newRow("over a file") << "a.txt"
                                     << "b.txt" << 0;
        QTest::newRow("target missing") << "a.txt"
                                        << "n.txt" << 0;
        QTest::newRow("same path") << "a.txt"
                                   << "a.txt" << 0;
        QTest::newRow("target is a folder") << "a.txt"
                                            << "empty" << 75;
        QTest::newRow("target is a link") << "a.txt"
                                          << "link.txt" << 75;
        // Both names already lead to the same file, so replacing one by the other would only lose
        // a name; it is refused.
        QTest::newRow("target is the same file") << "a.txt"
                                                 << "alink.txt" << 75;
        QTest::newRow("source is a folder") << "sub"
                                            << "b.txt" << 75;
        QTest::newRow("source missing") << "zz.txt"
                                        << "b.txt" << 53;
        // If this were carried out, b.txt would become a link that points to itself and the
        // contents "beta" would be gone.
        QTest::newRow("source is a link to the target") << "link.txt"
                                                        << "b.txt" << 75;
        QTest::newRow("source is a link to another file") << "link.txt"
                                                          << "a.txt" << 0;
    }
    void replace() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, error);
        const Snapshot before = snapshot();
        QCOMPARE(FileOps::replaceFile(path(from), path(to)), error);
        Snapshot expected = before;
        // The source's entry moves to the target's key. For a.txt over b.txt, b.txt then holds
        // "alpha" and a.txt is gone. For link.txt over a.txt, a.txt becomes the link, while
        // alink.txt must keep "alpha", which shows that the old file was not written into.
        if (error == 0 && from != to) expected[to] = expected.take(from);
        QCOMPARE(snapshot(), expected);
    }

    void copy_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("error");
        QTest::newRow("new file") << "a.txt"
                                  << "n.txt" << 0;
        QTest::newRow("through a link") << "link.txt"
                                        << "n.txt" << 0;
        QTest::newRow("target exists") << "a.txt"
                                       << "b.txt" << 58;
        // Unlike rename and replace, where the same path succeeds, a copy onto itself is refused
        // because its target exists.
        QTest::newRow("onto itself") << "a.txt"
                                     << "a.txt" << 58;
        // Opening the target for writing would follow the link and create nowhere.txt; the
        // snapshot would show it.
        QTest::newRow("target is a dangling link") << "a.txt"
                                                   << "dangling" << 58;
        QTest::newRow("source is a folder") << "sub"
                                            << "n.txt" << 75;
        QTest::newRow("source missing") << "zz.txt"
                                        << "n.txt" << 53;
        QTest::newRow("target folder missing") << "a.txt"
                                               << "nofolder/n.txt" << 76;
    }
    void copy() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, error);
        const Snapshot before = snapshot();
        QCOMPARE(FileOps::copyFile(path(from), path(to)), error);
        Snapshot expected = before;
        if (error == 0) {
            // Opening the source follows a link, so for link.txt the expected copy is a regular
            // file holding "beta", not another link.
            QFile source(path(from));
            QVERIFY(source.open(QIODevice::ReadOnly));
            expected[to] = source.readAll();
            // A copy keeps the modification time. QFileInfo also follows the link here, so the
            // time compared is that of b.txt.
            QCOMPARE(QFileInfo(path(to)).lastModified(), QFileInfo(path(from)).lastModified());
        }
        QCOMPARE(snapshot(), expected);
    }

    // A write that fails half-way (the file-size limit stands in for a full disk) leaves no part of
    // the copy behind, and a failed rewrite leaves the old contents.
    void failedWritesLeaveNothingBehind() {
        write(QStringLiteral("big.bin"), QByteArray(256 * 1024, 'x'));
        const Snapshot before = snapshot();
        struct rlimit old;
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &old) == 0);
        struct rlimit small = old;
        // Only the soft limit is lowered, because a process may raise that again up to its hard
        // limit. Both writes, 256 KiB and 64 KiB, go well beyond 4096 bytes.
        small.rlim_cur = 4096;
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with an error that FileOps can report, so it has to be set before the
        // limit.
        auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
        // The results are kept and checked only after the limit and the handler are restored: a
        // failing QVERIFY returns at once and would leave the small limit in force for the cases
        // that follow.
        const int copyError = FileOps::copyFile(path("big.bin"), path("copy.bin"));
        const int rewriteError = FileOps::rewriteFile(path("b.txt"), QByteArray(64 * 1024, 'y'));
        ::setrlimit(RLIMIT_FSIZE, &old);
        ::signal(SIGXFSZ, oldHandler);
        QVERIFY(copyError != 0);
        QVERIFY(rewriteError != 0);
        QCOMPARE(snapshot(), before);
    }

    void rewrite_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("error");
        QTest::newRow("existing file") << "b.txt" << 0;
        QTest::newRow("new file") << "n.txt" << 0;
        QTest::newRow("a folder") << "empty" << 75;
        QTest::newRow("folder missing") << "nofolder/n.txt" << 76;
        // Writing through the link would change b.txt, so the refusal is checked on the link and
        // on its target alike.
        QTest::newRow("a link, not written through") << "link.txt" << 75;
        QTest::newRow("a dangling link") << "dangling" << 75;
    }
    void rewrite() {
        QFETCH(QString, name);
        QFETCH(int, error);
        const Snapshot before = snapshot();
        QCOMPARE(FileOps::rewriteFile(path(name), "new\r\ntext"), error);
        Snapshot expected = before;
        // The bytes must arrive unchanged, with no conversion of the line end.
        if (error == 0) expected[name] = "new\r\ntext";
        QCOMPARE(snapshot(), expected);
    }

    void deleteOneLiteralPath_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<int>("error");
        QTest::newRow("file") << "a.txt" << false << 0;
        QTest::newRow("name with a star is literal") << "star*.txt" << false << 0;
        QTest::newRow("link, not its target") << "link.txt" << false << 0;
        QTest::newRow("folder refused") << "empty" << false << 75;
        QTest::newRow("fifo refused") << "fifo" << false << 75;
        QTest::newRow("missing") << "zz.txt" << false << 53;
        // No file has this literal name, so the answer is "missing" although several names would
        // match it as a pattern.
        QTest::newRow("pattern matches nothing") << "*.txt" << false << 53;
        QTest::newRow("empty folder asked for") << "empty" << true << 0;
        QTest::newRow("folder with files asked for") << "sub" << true << 75;
        QTest::newRow("file asked for as folder") << "a.txt" << true << 75;
    }
    void deleteOneLiteralPath() {
        QFETCH(QString, name);
        QFETCH(bool, folder);
        QFETCH(int, error);
        QVERIFY(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600) == 0);
        const Snapshot before = snapshot();
        QCOMPARE(folder ? FileOps::deleteEmptyFolder(path(name)) : FileOps::deleteFile(path(name)), error);
        Snapshot expected = before;
        // Exactly one entry may go. Deleting link.txt leaves b.txt, and deleting star*.txt leaves
        // starX.txt.
        if (error == 0) expected.remove(name);
        QCOMPARE(snapshot(), expected);
    }

    // The numbers the handlers act on but no test folder can produce.
    void errnoMapping_data() {
        QTest::addColumn<int>("err");
        QTest::addColumn<int>("error");
        QTest::newRow("ENOSPC") << ENOSPC << 61;
        // A used-up quota gives the same number as a full disk, so a handler need not tell them
        // apart.
        QTest::newRow("EDQUOT") << EDQUOT << 61;
        QTest::newRow("EACCES") << EACCES << 75;
        QTest::newRow("EROFS") << EROFS << 75;
    }
    void errnoMapping() {
        QFETCH(int, err);
        QFETCH(int, error);
        QCOMPARE(FileOps::errorFromErrno(err), error);
    }
};

// Runs with a QCoreApplication only, so no display is needed.
QTEST_GUILESS_MAIN(TestFileOps)
#include "tst_fileops.moc"
