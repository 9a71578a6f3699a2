// The overwrite choice keeps the file it displaces in the desktop trash, and the undo gives it back:
// on real files, with the data home (and so the home trash) in a sandbox on the same file system.
// Each case compares the whole folder and the whole trash (names and bytes) with what they must
// hold; fault injection fails each step in turn.
#include "platform/fileops.h"
#include "testfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using testfixture::snapshot;
using testfixture::Snapshot;

namespace {

// Bytes no text conversion would keep: a NUL, bytes that are not UTF-8, a CR LF.
const QByteArray OldBytes("old\0\xff\xfe contents\r\n", 19);
const QByteArray NewBytes("new contents");

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString& path, const QByteArray& contents) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::NewOnly) && f.write(contents) == contents.size();
}

// What a trash holds: files/ and info/ by relative path, with contents.
Snapshot trashOf(const QString& trash) {
    return QDir(trash).exists() ? snapshot(trash, testfixture::Folders::Excluded) : Snapshot();
}

// The contents of a trash entry's info file for a file at path (Path= as written, percent-encoded).
QRegularExpression infoFor(const QByteArray& encodedPath) {
    return QRegularExpression(u"^\\[Trash Info\\]\nPath="_s +
                              QRegularExpression::escape(QString::fromLatin1(encodedPath)) +
                              u"\nDeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n$"_s);
}

} // namespace

class TestOverwriteTrash : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void displacedFileComesBack_data();
    void displacedFileComesBack();
    void restoreLeavesTheTrashAlone_data();
    void restoreLeavesTheTrashAlone();
    void noTrashCanKeepIt();
    void faultInEachStep_data();
    void faultInEachStep();
    void trashAtTheTopOfAnotherMount();

private:
    QString path(const QString& name) const { return m_dir->path() + u'/' + name; }
    QString trash() const { return m_sandbox.path() + u"/data/Trash"_s; }

    QTemporaryDir m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestOverwriteTrash::initTestCase() {
    QVERIFY(m_sandbox.isValid());
    QVERIFY(QDir().mkpath(m_sandbox.path() + u"/data"_s));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_sandbox.path() + u"/data"_s));
}

// A folder beside the data home, on its file system: new.txt, and keep.txt that nothing may touch.
void TestOverwriteTrash::init() {
    m_dir = std::make_unique<QTemporaryDir>(m_sandbox.path() + u"/folder-XXXXXX"_s);
    QVERIFY(m_dir->isValid());
    QVERIFY(writeFile(path(u"new.txt"_s), NewBytes));
    QVERIFY(writeFile(path(u"keep.txt"_s), "keep"));
}

void TestOverwriteTrash::cleanup() {
    FileOps::FaultInjection::failNth(0, 0);
    m_dir.reset();
    QFile::remove(trash()); // a trash made a file by a case
    QDir(trash()).removeRecursively();
}

void TestOverwriteTrash::displacedFileComesBack_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("encoded");  // the target's name as Path= ends
    QTest::addColumn<QString>("entry");       // the entry's name in files/
    QTest::addColumn<QStringList>("inTrash"); // entries of another file already in the trash
    QTest::newRow("plain name") << u"old.txt"_s << QByteArray("old.txt") << u"old.txt"_s << QStringList();
    QTest::newRow("Chinese with a space and a percent sign")
        << u"照片 1%.jpg"_s << QByteArray("%E7%85%A7%E7%89%87%201%25.jpg") << u"照片 1%.jpg"_s
        << QStringList();
    QTest::newRow("the name taken in the trash") << u"old.txt"_s << QByteArray("old.txt") << u"old.txt.3"_s
                                                 << QStringList{u"old.txt"_s, u"old.txt.2"_s};
    // 85 Han characters: 255 bytes, more than an info file's name may hold with ".trashinfo".
    QTest::newRow("longest name") << QString(85, QChar(0x4E2D))
                                  << QString(85, QChar(0x4E2D)).toUtf8().toPercentEncoding("/")
                                  << QString(81, QChar(0x4E2D)) << QStringList();
}

// The replace keeps the target in the home trash (a second name of the same file, its info entry
// telling where it was); the rename back and restoreDisplaced give the folder back byte for byte
// and take the entry out of the trash again, leaving the trash's other entries alone.
void TestOverwriteTrash::displacedFileComesBack() {
    QFETCH(QString, target);
    QFETCH(QByteArray, encoded);
    QFETCH(QString, entry);
    QFETCH(QStringList, inTrash);
    QVERIFY(writeFile(path(target), OldBytes));
    QVERIFY(QDir().mkpath(trash() + u"/files"_s) && QDir().mkpath(trash() + u"/info"_s));
    for (const QString& name : inTrash) {
        QVERIFY(writeFile(trash() + u"/files/"_s + name, "another file"));
        QVERIFY(writeFile(trash() + u"/info/"_s + name + u".trashinfo"_s, "[Trash Info]\n"));
    }
    const Snapshot before = snapshot(m_dir->path());
    const Snapshot trashBefore = trashOf(trash());
    struct stat old;
    QCOMPARE(::lstat(QFile::encodeName(path(target)).constData(), &old), 0);

    FileOps::DisplacedFile displaced;
    QCOMPARE(FileOps::replaceFile(path(u"new.txt"_s), path(target), &displaced), 0);

    Snapshot expected = before;
    expected.insert(target, expected.take(u"new.txt"_s));
    QCOMPARE(snapshot(m_dir->path()), expected);
    QCOMPARE(displaced.path, path(target));
    QCOMPARE(displaced.trashedPath, trash() + u"/files/"_s + entry);
    QCOMPARE(displaced.inode, quint64(old.st_ino)); // the very file, not a copy
    Snapshot trashed = trashOf(trash());
    QCOMPARE(trashed.take(u"files/"_s + entry), OldBytes);
    const QString info = QString::fromUtf8(trashed.take(u"info/"_s + entry + u".trashinfo"_s));
    const QByteArray folder = QFile::encodeName(QDir(m_dir->path()).canonicalPath()).toPercentEncoding("/");
    QVERIFY2(infoFor(folder + '/' + encoded).match(info).hasMatch(), qPrintable(info));
    QCOMPARE(trashed, trashBefore);

    QCOMPARE(FileOps::renameFile(path(target), path(u"new.txt"_s)), 0);
    QCOMPARE(FileOps::restoreDisplaced(displaced), 0);
    QCOMPARE(snapshot(m_dir->path()), before);
    QCOMPARE(trashOf(trash()), trashBefore);
}

void TestOverwriteTrash::restoreLeavesTheTrashAlone_data() {
    QTest::addColumn<QString>("meanwhile"); // what happens between the replace and the restore
    QTest::addColumn<int>("error");
    QTest::newRow("name taken since") << u"taken"_s << 58;
    QTest::newRow("entry removed from the trash") << u"emptied"_s << 53;
    QTest::newRow("another file under the entry's name") << u"reused"_s << 53;
}

// A restore that cannot give the displaced file its name back changes nothing: not the folder, and
// not the trash, which keeps the file (or whatever it holds now) where the user finds it.
void TestOverwriteTrash::restoreLeavesTheTrashAlone() {
    QFETCH(QString, meanwhile);
    QFETCH(int, error);
    QVERIFY(writeFile(path(u"old.txt"_s), OldBytes));
    FileOps::DisplacedFile displaced;
    QCOMPARE(FileOps::replaceFile(path(u"new.txt"_s), path(u"old.txt"_s), &displaced), 0);
    QCOMPARE(FileOps::renameFile(path(u"old.txt"_s), path(u"new.txt"_s)), 0);
    if (meanwhile == u"taken")
        QVERIFY(writeFile(path(u"old.txt"_s), "made meanwhile"));
    else
        QVERIFY(QFile::remove(displaced.trashedPath));
    if (meanwhile == u"reused") QVERIFY(writeFile(displaced.trashedPath, "trashed later"));
    const Snapshot folder = snapshot(m_dir->path());
    const Snapshot trashed = trashOf(trash());

    QCOMPARE(FileOps::restoreDisplaced(displaced), error);
    QCOMPARE(snapshot(m_dir->path()), folder);
    QCOMPARE(trashOf(trash()), trashed);
}

// The trash cannot be made (a file holds its name): the replace goes ahead as the user chose, the
// trash gets nothing, and the note says that nothing keeps the displaced file.
void TestOverwriteTrash::noTrashCanKeepIt() {
    QVERIFY(writeFile(path(u"old.txt"_s), OldBytes));
    QVERIFY(writeFile(trash(), "not a folder"));
    Snapshot expected = snapshot(m_dir->path());
    expected.insert(u"old.txt"_s, expected.take(u"new.txt"_s));
    FileOps::DisplacedFile displaced;
    QCOMPARE(FileOps::replaceFile(path(u"new.txt"_s), path(u"old.txt"_s), &displaced), 0);
    QCOMPARE(snapshot(m_dir->path()), expected);
    QCOMPARE(displaced.path, path(u"old.txt"_s));
    QVERIFY(displaced.trashedPath.isEmpty());
    QCOMPARE(readAll(trash()), QByteArray("not a folder"));
    QCOMPARE(FileOps::restoreDisplaced(displaced), 53);
    QCOMPARE(snapshot(m_dir->path()), expected);
}

void TestOverwriteTrash::faultInEachStep_data() {
    QTest::addColumn<int>("n"); // the failing operation, counted from the replace
    QTest::addColumn<int>("err");
    QTest::addColumn<bool>("replaced");     // the replace went ahead
    QTest::addColumn<bool>("kept");         // the trash keeps the displaced file
    QTest::addColumn<bool>("restoreFails"); // n counts from the restore instead
    for (const auto& [name, err] : {std::pair{"EIO", EIO}, std::pair{"ENOSPC", ENOSPC}}) {
        QTest::addRow("trash entry, %s", name) << 1 << err << true << false << false;
        QTest::addRow("trash link, %s", name) << 2 << err << true << false << false;
        QTest::addRow("replace, %s", name) << 3 << err << false << false << false;
        QTest::addRow("restore, %s", name) << 1 << err << true << true << true;
    }
}

// Each step failing in turn: the trash write (its entry, then its link) leaves nothing half-made in
// the trash and the replace goes ahead without it; a failed replace leaves both files as they were
// and the trash as it was; a failed restore leaves the file in the trash, where a second restore
// finds it.
void TestOverwriteTrash::faultInEachStep() {
    QFETCH(int, n);
    QFETCH(int, err);
    QFETCH(bool, replaced);
    QFETCH(bool, kept);
    QFETCH(bool, restoreFails);
    QVERIFY(writeFile(path(u"old.txt"_s), OldBytes));
    const Snapshot before = snapshot(m_dir->path());
    Snapshot after = before;
    after.insert(u"old.txt"_s, after.take(u"new.txt"_s));

    if (!restoreFails) FileOps::FaultInjection::failNth(n, err);
    FileOps::DisplacedFile displaced;
    QCOMPARE(FileOps::replaceFile(path(u"new.txt"_s), path(u"old.txt"_s), &displaced),
             replaced ? 0 : FileOps::errorFromErrno(err));
    FileOps::FaultInjection::failNth(0, 0);
    QCOMPARE(snapshot(m_dir->path()), replaced ? after : before);
    QCOMPARE(displaced.trashedPath.isEmpty(), !kept);
    const Snapshot trashed = trashOf(trash());
    QCOMPARE(trashed.isEmpty(), !kept);
    if (!replaced) return;

    QCOMPARE(FileOps::renameFile(path(u"old.txt"_s), path(u"new.txt"_s)), 0);
    Snapshot renamedBack = before;
    renamedBack.remove(u"old.txt"_s);
    if (restoreFails) {
        FileOps::FaultInjection::failNth(n, err);
        QCOMPARE(FileOps::restoreDisplaced(displaced), FileOps::errorFromErrno(err));
        FileOps::FaultInjection::failNth(0, 0);
        QCOMPARE(snapshot(m_dir->path()), renamedBack);
        QCOMPARE(trashOf(trash()), trashed);
        QCOMPARE(readAll(displaced.trashedPath), OldBytes);
    }
    QCOMPARE(FileOps::restoreDisplaced(displaced), kept ? 0 : 53);
    QCOMPARE(snapshot(m_dir->path()), kept ? before : renamedBack);
    QCOMPARE(trashOf(trash()), Snapshot());
}

// A file on another file system than the data home goes to the trash at the top of its own mount
// ($topdir/.Trash-$uid, or $topdir/.Trash/$uid where an administrator made .Trash with the sticky
// bit), whose entry names it relative to that top folder. Shown on /dev/shm, where it is a mount of
// its own; the case removes its own entry and leaves the trash folder as a desktop would.
void TestOverwriteTrash::trashAtTheTopOfAnotherMount() {
    struct stat shm, home;
    if (::stat("/dev/shm", &shm) != 0 ||
        ::stat(QFile::encodeName(m_sandbox.path()).constData(), &home) != 0 || shm.st_dev == home.st_dev ||
        ::access("/dev/shm", W_OK) != 0)
        QSKIP("/dev/shm is no writable file system of its own here");
    QTemporaryDir other(u"/dev/shm/tst_overwritetrash-XXXXXX"_s);
    QVERIFY(other.isValid());
    QVERIFY(writeFile(other.filePath(u"old.txt"_s), OldBytes));
    QVERIFY(writeFile(other.filePath(u"new.txt"_s), NewBytes));
    const Snapshot before = snapshot(other.path());

    FileOps::DisplacedFile displaced;
    QCOMPARE(FileOps::replaceFile(other.filePath(u"new.txt"_s), other.filePath(u"old.txt"_s), &displaced), 0);
    const QString uid = QString::number(::getuid());
    QVERIFY2(displaced.trashedPath.startsWith(u"/dev/shm/.Trash-"_s + uid + u"/files/"_s) ||
                 displaced.trashedPath.startsWith(u"/dev/shm/.Trash/"_s + uid + u"/files/"_s),
             qPrintable(displaced.trashedPath));
    QVERIFY(!QDir(trash()).exists()); // the home trash is not on that file system
    QCOMPARE(readAll(displaced.trashedPath), OldBytes);
    const QString entry = displaced.trashedPath.mid(displaced.trashedPath.lastIndexOf(u'/') + 1);
    const QString infoPath =
        displaced.trashedPath.section(u'/', 0, -3) + u"/info/"_s + entry + u".trashinfo"_s;
    const QString info = QString::fromUtf8(readAll(infoPath));
    const QByteArray relative = QFile::encodeName(QFileInfo(other.path()).fileName()) + "/old.txt";
    QVERIFY2(infoFor(relative).match(info).hasMatch(), qPrintable(info));

    QCOMPARE(FileOps::renameFile(other.filePath(u"old.txt"_s), other.filePath(u"new.txt"_s)), 0);
    QCOMPARE(FileOps::restoreDisplaced(displaced), 0);
    QCOMPARE(snapshot(other.path()), before);
    QVERIFY(!QFile::exists(displaced.trashedPath));
    QVERIFY(!QFile::exists(infoPath));
}

QTEST_GUILESS_MAIN(TestOverwriteTrash)
#include "tst_overwritetrash.moc"
