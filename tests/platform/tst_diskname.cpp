// Names as the disk holds them: the bytes come back exactly, a name that is not UTF-8 shows as
// GB18030 (U+FFFD where that fails too), and the file layer finds such a file by its escaped path:
// reads it, copies it, renames it to a UTF-8 name and back, and deletes it. Every step compares
// the whole folder byte for byte, beside a UTF-8 file that shows the same name.
#include "platform/diskname.h"
#include "platform/fileops.h"
#include "testfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using testfixture::Snapshot;

namespace {

const QByteArray GbkName = "\xD6\xD0\xCE\xC4.txt"; // "中文.txt" in GBK

} // namespace

class TestDiskName : public QObject {
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void fileLayer();
};

void TestDiskName::names_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("escaped");
    QTest::newRow("UTF-8") << u"中文.txt"_s.toUtf8() << u"中文.txt"_s << false;
    QTest::newRow("GBK") << GbkName << u"中文.txt"_s << true;
    QTest::newRow("GB18030 four bytes") << QByteArray("\x81\x30\x81\x30x") << u"\u0080x"_s << true;
    QTest::newRow("no charset") << QByteArray("\xFF\xFE.txt") << u"\uFFFD\uFFFD.txt"_s << true;
    QTest::newRow("cut UTF-8 sequence") << QByteArray("a\xE4\xB8") << u"a涓"_s << true;
}

void TestDiskName::names() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QFETCH(bool, escaped);
    const QString name = DiskName::fromBytes(bytes);
    QCOMPARE(DiskName::toBytes(name), bytes);
    QCOMPARE(DiskName::hasEscapes(name), escaped);
    QCOMPARE(DiskName::shown(name), shown);
    QCOMPARE(DiskName::shownPath(u"/a/"_s + name + u'/' + name), u"/a/"_s + shown + u'/' + shown);
    // A name as listed may be given back; as a new name an escaped one is refused.
    QVERIFY(DiskName::isLegalListedName(name));
    QCOMPARE(FileOps::isLegalFileName(name), !escaped);
}

void TestDiskName::fileLayer() {
    QTemporaryDir dir;
    const QString folder = dir.path();
    QVERIFY(testfixture::makeRawFile(folder, GbkName, "gbk"));
    QVERIFY(testfixture::makeRawFile(folder, u"中文.txt"_s.toUtf8(), "utf-8"));
    const QString gbk = DiskName::fromBytes(GbkName);
    const QString path = folder + u'/' + gbk;
    Snapshot expected{{gbk, "gbk"}, {u"中文.txt"_s, "utf-8"}};
    QCOMPARE(testfixture::rawSnapshot(folder), expected);

    QVERIFY(DiskName::entryExists(path) && DiskName::isRegularFile(path));
    QVERIFY(DiskName::lastModified(path).isValid());
    QFile file;
    QVERIFY(DiskName::openForReading(file, path));
    QCOMPARE(file.readAll(), QByteArray("gbk"));
    file.close();

    QCOMPARE(FileOps::copyFile(path, folder + u"/副本.txt"_s), int(FileOps::NoError));
    expected.insert(u"副本.txt"_s, "gbk");
    QCOMPARE(testfixture::rawSnapshot(folder), expected);

    QCOMPARE(FileOps::renameFile(path, folder + u"/新.txt"_s, FileOps::Entry::FileOrLink),
             int(FileOps::NoError));
    expected.insert(u"新.txt"_s, expected.take(gbk));
    QCOMPARE(testfixture::rawSnapshot(folder), expected);

    // Back to the bytes only as the name the file was listed with.
    QCOMPARE(FileOps::renameFile(folder + u"/新.txt"_s, path), int(FileOps::BadFileName));
    QCOMPARE(testfixture::rawSnapshot(folder), expected);
    QCOMPARE(FileOps::renameToListedName(folder + u"/新.txt"_s, path, FileOps::Entry::FileOrLink),
             int(FileOps::NoError));
    expected.insert(gbk, expected.take(u"新.txt"_s));
    QCOMPARE(testfixture::rawSnapshot(folder), expected);

    // Rewritten in place through its bytes, keeping its permissions; nothing else is left behind.
    QCOMPARE(::chmod(DiskName::toBytes(path).constData(), 0600), 0);
    QCOMPARE(FileOps::rewriteFile(path, "rewritten"), int(FileOps::NoError));
    expected.insert(gbk, "rewritten");
    QCOMPARE(testfixture::rawSnapshot(folder), expected);
    struct stat st;
    QCOMPARE(::stat(DiskName::toBytes(path).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0600));

    QCOMPARE(FileOps::deleteFile(path), int(FileOps::NoError));
    expected.remove(gbk);
    QCOMPARE(testfixture::rawSnapshot(folder), expected);
    QVERIFY(!DiskName::entryExists(path));
}

QTEST_GUILESS_MAIN(TestDiskName)
#include "tst_diskname.moc"
