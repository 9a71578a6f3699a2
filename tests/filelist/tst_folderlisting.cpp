/*
 * Checks the listing of one folder, the walks through its subfolders and the name matching behind
 * them, for the most part on real files in temporary folders. A disk test builds its tree with
 * makeTree, runs a listing directly or through runWalk, and for walks turns the rows into short
 * texts with rowTexts, so that one comparison covers both content and order. Names with raw bytes
 * and paths beyond the system's limit are made with POSIX calls instead, and the tests that make
 * them clear them away before the temporary folder goes.
 */
#include "filelist/folderlisting.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates files and folders below root: "a/b.txt" a file (parents made), "a/" a folder,
// "name -> target" a symbolic link.
void makeTree(const QString& root, const QStringList& entries) {
    for (const QString& e : entries) {
        // Without an arrow, section() returns the whole entry; with one, only the link's own name
        // in front of it.
        const QString path = root + QLatin1Char('/') + e.section(QStringLiteral(" -> "), 0, 0);
        QDir().mkpath(QFileInfo(path).path());
        if (e.contains(QStringLiteral(" -> "))) {
            const QByteArray target = QFile::encodeName(e.section(QStringLiteral(" -> "), 1));
            // The target is written into the link as it stands, so a relative one is resolved from
            // the link's folder, and it need not exist: "broken.txt -> missing" makes a dangling
            // link.
            QVERIFY(::symlink(target.constData(), QFile::encodeName(path).constData()) == 0);
        } else if (e.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile f(path);
            // Opening for writing is enough to create an empty file; the QFile closes it when it
            // goes out of scope.
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }
}

// Each row as "folder below root|name|extension"; the current pair must copy the original one.
QStringList rowTexts(const WalkResult& result, const QString& root) {
    QStringList out;
    for (const FileEntry& row : result.rows) {
        // The folder is cut down to its part below root: root itself gives "", root + "/sub" gives
        // "sub". Anything outside root keeps its full path behind a "?", so it cannot pass for an
        // expected row.
        QString folder = row[ColPath];
        if (folder == root)
            folder.clear();
        else if (folder.startsWith(root + QLatin1Char('/')))
            folder = folder.mid(root.size() + 1);
        else
            folder = QLatin1Char('?') + folder;
        QString text = folder + QLatin1Char('|') + row[ColOrgName] + QLatin1Char('|') + row[ColOrgExt];
        // The info cell has to be empty as well. A row that breaks either rule gets an extra part
        // and so fails the comparison in the caller, which has no check of its own for it.
        if (row[ColCurName] != row[ColOrgName] || row[ColCurExt] != row[ColOrgExt] || !row[ColInfo].isEmpty())
            text += QStringLiteral("|cur differs");
        out << text;
    }
    return out;
}

// Removes a tree too deep for full paths, one level at a time relative to its parent.
void removeDeep(int parentFd, const char* name) {
    // Opening by name relative to the parent keeps each path one name long, whatever the depth.
    // O_NOFOLLOW keeps a symbolic link from being entered, so nothing outside the tree is deleted.
    const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        // The DIR takes over fd, so closedir() closes it and no separate close() may follow.
        DIR* dir = ::fdopendir(fd);
        while (const dirent* e = ::readdir(dir)) {
            // Going into "." would recurse without end, and ".." would lead out of the tree.
            if (!qstrcmp(e->d_name, ".") || !qstrcmp(e->d_name, "..")) continue;
            if (e->d_type == DT_DIR)
                removeDeep(::dirfd(dir), e->d_name);
            else
                ::unlinkat(::dirfd(dir), e->d_name, 0);
        }
        ::closedir(dir);
    }
    ::unlinkat(parentFd, name, AT_REMOVEDIR);
}

// The ways to walk a tree, as values a data table can hold. NoExt and NoExtDeep run the same scan
// and differ only in the flag for subfolders.
enum class Walk { Sub, NoExt, NoExtDeep, Copy };

WalkResult runWalk(Walk kind, const QString& folder, const QString& filter) {
    switch (kind) {
    case Walk::Sub:
        return FolderListing::walkSubFolders(folder, filter);
    case Walk::NoExt:
        return FolderListing::scanFolderFiles(folder, ScanMode::NoExtension, filter, false);
    case Walk::NoExtDeep:
        return FolderListing::scanFolderFiles(folder, ScanMode::NoExtension, filter, true);
    case Walk::Copy:
        // The subfolder flag is false here, yet the expected rows of the copy scan include files
        // of subfolders: this mode goes down regardless of it.
        return FolderListing::scanFolderFiles(folder, ScanMode::CopyTool, filter, false);
    }
    // Each Walk value returns inside the switch; this only gives the function an end. Its default
    // result would be taken as a walk without rows.
    return {};
}

// One tree for several filters: extensions in mixed case, jpg beside jpeg, two dots in a name,
// names without a dot, a dot-file, folders with a dot in their name and a folder chain without
// files.
const QStringList mixedTree{"PHOTO.JPG",    "photo.jpeg",      "notes.txt",      "archive.tar.gz",
                            "README",       ".htaccess",       "b.jpg",          "sub/c.Jpg",
                            "sub/LICENSE",  "old.docs/README", "old.docs/x.txt", "x.jpg/inner.jpg",
                            "empty/deeper/"};

} // namespace

// Lets Walk be a column of a data table. The macro specialises a Qt template, so it has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Walk)

class TstFolderListing : public QObject {
    Q_OBJECT
private slots:
    void splitName_data();
    void splitName();
    void matchesPattern_data();
    void matchesPattern();
    void plainListing_data();
    void plainListing();
    void walks_data();
    void walks();
    void walkPutsFolderFilesBeforeSubfolders();
    void unlistableFoldersAddNothing_data();
    void unlistableFoldersAddNothing();
    void linkLoopsAreNotFollowed();
};

void TstFolderListing::splitName_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ext");
    QTest::newRow("last dot") << "a.b.c.jpg"
                              << "a.b.c"
                              << "*.jpg";
    QTest::newRow("case kept") << "photo.final.JPG"
                               << "photo.final"
                               << "*.JPG";
    // The only dot is the first character, so everything goes to the extension and the name stays
    // empty.
    QTest::newRow("dot-file") << ".htaccess"
                              << ""
                              << "*.htaccess";
    QTest::newRow("no dot") << "README"
                            << "README"
                            << "";
    // A trailing dot gives "*." and not "", which keeps "draft." apart from a file named "draft"
    // when the path is put together again.
    QTest::newRow("trailing dot") << "draft."
                                  << "draft"
                                  << "*.";
    // The four bytes before ".jpg" are the GBK form of the two characters. The row shows the
    // decoded name, while diskName keeps the form that still stands for the bytes on disk.
    QTest::newRow("GBK bytes") << DiskName::fromBytes("\xD6\xD0\xCE\xC4.jpg") << QStringLiteral("中文")
                               << "*.jpg";
}

void TstFolderListing::splitName() {
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(QString, ext);
    const FileEntry row = FolderListing::listedEntry(QStringLiteral("/data"), file);
    QCOMPARE(row[ColOrgName], name);
    QCOMPARE(row[ColOrgExt], ext);
    QCOMPARE(row[ColCurName], name);
    QCOMPARE(row[ColCurExt], ext);
    QCOMPARE(row[ColPath], QStringLiteral("/data"));
    QVERIFY(row[ColInfo].isEmpty());
    // The name as the disk holds it, kept only when it is not the shown one.
    QCOMPARE(row.diskName, DiskName::hasEscapes(file) ? file : QString());
}

void TstFolderListing::matchesPattern_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("matches");
    // "*.*" takes every name, even one without a dot such as "a"; it is not read as "something, a
    // dot, something".
    QTest::newRow("every name") << "a"
                                << "*.*" << true;
    QTest::newRow("suffix ignoring case") << "PHOTO.JPG"
                                          << "*.jpg" << true;
    QTest::newRow("jpg is not jpeg") << "photo.jpeg"
                                     << "*.jpg" << false;
    QTest::newRow("question mark") << "photo.jpeg"
                                   << "*.jp?g" << true;
    // The pattern's star must be tried as a wildcard before the two stars are compared as equal
    // characters: here it covers "*a", then "b.t" matches, "?" takes "x" and "t" ends both.
    QTest::newRow("star facing a star in the name") << "*ab.txt"
                                                    << "*b.t?t" << true;
    // The first star covers "*x" and the second one the star after the dot, which leaves "y" for
    // "y".
    QTest::newRow("star then dot facing a star in the name") << "*x.*y"
                                                             << "*.*y" << true;
    // The counterpart to the two rows above: before the dot the name has "b" where the pattern
    // wants "c", so no reach of the star can make it fit.
    QTest::newRow("star does not make the rest literal") << "*ab.txt"
                                                         << "*c.t?t" << false;
}

void TstFolderListing::matchesPattern() {
    QFETCH(QString, name);
    QFETCH(QString, pattern);
    QFETCH(bool, matches);
    QCOMPARE(FolderListing::matchesPattern(name, pattern), matches);
}

void TstFolderListing::plainListing_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("expected");
    // Left out although their names would match: the folder dir.txt, the link dirlink.txt to it
    // and broken.txt, whose target is missing. link.txt leads to a file and is listed under its
    // own name.
    QTest::newRow("all, dot-files and no-dot names, case-blind order")
        << "*.*" << QStringList{".hidden", "A.txt", "b.txt", "c.TXT", "link.txt", "photo.jpeg", "Zeta"};
    QTest::newRow("extension ignoring case") << "*.TXT" << QStringList{"A.txt", "b.txt", "c.TXT", "link.txt"};
    QTest::newRow("jpg is not jpeg") << "*.jpg" << QStringList{};
    QTest::newRow("jpeg") << "*.jpeg" << QStringList{"photo.jpeg"};
}

void TstFolderListing::plainListing() {
    QFETCH(QString, pattern);
    QFETCH(QStringList, expected);
    QTemporaryDir tmp;
    makeTree(tmp.path(), {"b.txt", "Zeta", "A.txt", "c.TXT", ".hidden", "photo.jpeg", "dir.txt/inner.txt",
                          "link.txt -> A.txt", "broken.txt -> missing", "dirlink.txt -> dir.txt"});
    // A name that is not UTF-8 is listed as the disk holds it, after the others: it sorts by the text
    // it shows, "\uFFFD\uFFFD.txt".
    const QByteArray badName = QFile::encodeName(tmp.path()) + "/\xff\xfe.txt";
    // Made with open() because the name's first two bytes are not valid UTF-8, so the name is
    // handed over as raw bytes and does not pass through a QString.
    const int fd = ::open(badName.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    ::close(fd);
    // Runs on each way out, a failed check included. It is declared after tmp and so destroyed
    // before it: the file is gone by the time the temporary folder is deleted.
    const auto removeBadName = qScopeGuard([&] { ::unlink(badName.constData()); });

    const FolderFiles files = FolderListing::listFiles(tmp.path(), pattern);
    QVERIFY(files.ok);
    // The pattern is tested against the shown text, so the extra row is expected for "*.*" and
    // "*.TXT" but not for "*.jpg" or "*.jpeg".
    if (FolderListing::matchesPattern(QStringLiteral("\uFFFD\uFFFD.txt"), pattern))
        expected.append(DiskName::fromBytes("\xff\xfe.txt"));
    QCOMPARE(files.names, expected);

    // A vanished folder, or a file given as folder, is an error the caller can test.
    for (const QString& gone :
         {tmp.path() + QStringLiteral("/gone"), tmp.path() + QStringLiteral("/A.txt")}) {
        const FolderFiles none = FolderListing::listFiles(gone, pattern);
        QVERIFY(!none.ok);
        QVERIFY(none.names.isEmpty());
        // The walks report the same error through ok. Rows alone would not tell it apart from an
        // empty tree, which gives no rows either but ok true.
        for (Walk kind : {Walk::Sub, Walk::NoExtDeep, Walk::Copy}) {
            const WalkResult w = runWalk(kind, gone, pattern);
            QVERIFY(!w.ok);
            QVERIFY(w.rows.empty());
        }
    }
}

void TstFolderListing::walks_data() {
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<Walk>("kind");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");

    // A folder's own files come first, ordered without regard to case (b before PHOTO), then its
    // subfolders in order. The extension keeps the case it has on disk.
    QTest::newRow("subfolders, *.jpg: JPG yes, jpeg never, folder named x.jpg no")
        << mixedTree << Walk::Sub << "*.jpg"
        << QStringList{"|b|*.jpg", "|PHOTO|*.JPG", "sub|c|*.Jpg", "x.jpg|inner|*.jpg"};
    // photo.jpeg stands before PHOTO.JPG because the whole file names are compared without case,
    // and "e" comes before "g" after "photo.jp". README and LICENSE are the names left out.
    QTest::newRow("subfolders, *.*: split at last dot, no-dot names left out")
        << mixedTree << Walk::Sub << "*.*"
        << QStringList{"||*.htaccess",     "|archive.tar|*.gz", "|b|*.jpg",
                       "|notes|*.txt",     "|photo|*.jpeg",     "|PHOTO|*.JPG",
                       "old.docs|x|*.txt", "sub|c|*.Jpg",       "x.jpg|inner|*.jpg"};
    // The filter does not count in this mode: README is found although "*.jpg" is passed. The
    // dot-file .htaccess has an extension in the sense of a row and is no match.
    QTest::newRow("no-extension scan, this folder only")
        << mixedTree << Walk::NoExt << "*.jpg" << QStringList{"|README|"};
    QTest::newRow("no-extension scan with subfolders: dot in folder name does not count")
        << mixedTree << Walk::NoExtDeep << "*.jpg"
        << QStringList{"|README|", "old.docs|README|", "sub|LICENSE|"};
    QTest::newRow("copy scan always descends, type ignoring case")
        << mixedTree << Walk::Copy << "*.JPG"
        << QStringList{"|b|*.jpg", "|PHOTO|*.JPG", "sub|c|*.Jpg", "x.jpg|inner|*.jpg"};
    QTest::newRow("copy scan, *.*: every file, a no-dot name whole")
        << mixedTree << Walk::Copy << "*.*"
        << QStringList{"||*.htaccess",     "|archive.tar|*.gz", "|b|*.jpg",     "|notes|*.txt",
                       "|photo|*.jpeg",    "|PHOTO|*.JPG",      "|README|",     "old.docs|README|",
                       "old.docs|x|*.txt", "sub|c|*.Jpg",       "sub|LICENSE|", "x.jpg|inner|*.jpg"};
    // Folders without files are a success with no rows. The number in the row's name keeps the
    // three rows apart in the test output.
    for (Walk kind : {Walk::Sub, Walk::NoExtDeep, Walk::Copy}) {
        QTest::addRow("empty tree %d", int(kind))
            << QStringList{"a/", "a/b/", "c/"} << kind << "*.*" << QStringList{};
    }
}

void TstFolderListing::walks() {
    QFETCH(QStringList, tree);
    QFETCH(Walk, kind);
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QTemporaryDir tmp;
    makeTree(tmp.path(), tree);
    const WalkResult result = runWalk(kind, tmp.path(), filter);
    QVERIFY(result.ok);
    QCOMPARE(result.unlistedFolders, 0);
    QCOMPARE(rowTexts(result, tmp.path()), expected);
}

void TstFolderListing::walkPutsFolderFilesBeforeSubfolders() {
    QTemporaryDir tmp;
    // The subfolder "a" sorts before "x1.jpg", so a list ordered by path alone would start with
    // the forty files of "a". Expected are the three files of the top folder first.
    QStringList tree{"x1.jpg", "x2.jpg", "x3.jpg"};
    QStringList expected{"|x1|*.jpg", "|x2|*.jpg", "|x3|*.jpg"};
    for (int i = 1; i <= 40; ++i) {
        // Padding to two digits (f01 to f40) makes the order by text the same as the order by
        // number.
        const QString name = QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0'));
        tree << QStringLiteral("a/%1.jpg").arg(name);
        expected << QStringLiteral("a|%1|*.jpg").arg(name);
    }
    makeTree(tmp.path(), tree);
    // The folder is passed with a trailing slash, which must not show up in the rows' paths. The
    // callback ignores the rows it is handed; the result still has to hold all 43, 3 from the top
    // and 40 from "a".
    const WalkResult result = FolderListing::walkSubFolders(
        tmp.path() + QLatin1Char('/'), QStringLiteral("*.jpg"), [](const std::vector<FileEntry>&) {});
    QVERIFY(result.ok);
    QCOMPARE(int(result.rows.size()), 43);
    QCOMPARE(rowTexts(result, tmp.path()), expected);
    QCOMPARE(result.rows.front()[ColPath], tmp.path()); // no trailing separator
}

void TstFolderListing::unlistableFoldersAddNothing_data() {
    QTest::addColumn<bool>("byPermission");
    QTest::newRow("no read permission") << true;
    QTest::newRow("path too long to open") << false;
}

void TstFolderListing::unlistableFoldersAddNothing() {
    QFETCH(bool, byPermission);
    QTemporaryDir tmp;
    makeTree(tmp.path(), {"a.txt", "m/b.txt", "n/c.txt", "z/d.txt"});
    const QString n = tmp.path() + QStringLiteral("/n");
    if (byPermission) {
        // Permission bits do not keep root from reading a folder, so the case would test nothing
        // there.
        if (::geteuid() == 0) QSKIP("root reads every folder");
        QVERIFY(::chmod(QFile::encodeName(n).constData(), 0) == 0);
    } else {
        // A chain below n whose full path passes the system's path limit; its file is unreachable.
        int fd = ::open(QFile::encodeName(n).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        // 24 levels of 200 characters and a slash each make 4824 characters, more than Linux's
        // limit of 4096 for a path, while each single name stays below the 255 a name may have.
        const QByteArray part(200, 'd');
        for (int depth = 0; depth < 24; ++depth) {
            QVERIFY(::mkdirat(fd, part.constData(), 0755) == 0);
            // Each level is made and opened relative to the one above, since the full path could
            // no longer be passed to the system. The parent is closed as soon as its child is
            // open, so one descriptor is held at a time.
            const int next = ::openat(fd, part.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(fd);
            QVERIFY(next >= 0);
            fd = next;
        }
        const int file = ::openat(fd, "deep.txt", O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        QVERIFY(file >= 0);
        ::close(file);
        ::close(fd);
    }
    const WalkResult sub = FolderListing::walkSubFolders(tmp.path(), QStringLiteral("*.*"));
    const WalkResult copy =
        FolderListing::scanFolderFiles(tmp.path(), ScanMode::CopyTool, QStringLiteral("*.txt"), false);
    // Undone before the checks below, because a failed QVERIFY or QCOMPARE leaves the function at
    // once and the temporary folder would still hold something that is hard to delete.
    if (byPermission) {
        ::chmod(QFile::encodeName(n).constData(), 0755);
    } else {
        const int nfd = ::open(QFile::encodeName(n).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Starts at the first link of the chain, inside n. The folder n and its c.txt stay and go
        // with the temporary folder.
        removeDeep(nfd, QByteArray(200, 'd').constData());
        ::close(nfd);
    }
    // The folder that cannot be listed adds nothing (never another folder's files again); the
    // walk goes on with the next folder.
    const QStringList expected = byPermission
                                     ? QStringList{"|a|*.txt", "m|b|*.txt", "z|d|*.txt"}
                                     : QStringList{"|a|*.txt", "m|b|*.txt", "n|c|*.txt", "z|d|*.txt"};
    for (const WalkResult* r : {&sub, &copy}) {
        QVERIFY(r->ok);
        // Only the folder at which the walk is turned away counts. The levels below it in the long
        // chain are never reached and so not counted, and ok stays true because the top folder
        // could be read.
        QCOMPARE(r->unlistedFolders, 1);
        QCOMPARE(rowTexts(*r, tmp.path()), expected);
    }
}

void TstFolderListing::linkLoopsAreNotFollowed() {
    QTemporaryDir tmp;
    QTemporaryDir outside;
    // The target lies in a second temporary folder, so "ext" leads truly out of the walked tree.
    makeTree(outside.path(), {"o.txt"});
    // s/up leads back to the top, s/again to s itself, t to s a second time, ext out of the tree.
    makeTree(tmp.path(),
             {"a.txt", "s/b.txt", "s/up -> ..", "s/again -> ../s", "t -> s", "ext -> " + outside.path()});
    // A folder is listed once, however many links lead to it: "s" comes before "t" in order, so
    // b.txt appears under "s" and "t" adds nothing. "ext" is followed, and its file is listed
    // under the link's path and not the target's.
    const QStringList expected{"|a|*.txt", "ext|o|*.txt", "s|b|*.txt"};
    for (Walk kind : {Walk::Sub, Walk::Copy}) {
        const WalkResult result = runWalk(kind, tmp.path(), QStringLiteral("*.txt"));
        QVERIFY(result.ok);
        // A link passed over because its folder was already walked is no failure and must not
        // raise this count.
        QCOMPARE(result.unlistedFolders, 0);
        QCOMPARE(rowTexts(result, tmp.path()), expected);
    }
}

QTEST_GUILESS_MAIN(TstFolderListing)
#include "tst_folderlisting.moc"
