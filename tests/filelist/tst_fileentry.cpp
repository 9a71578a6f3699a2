// A row's full path: its folder, one "/" (none after the root's), its name and its extension.
#include "filelist/fileentry.h"
#include "filelist/folderlisting.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestFileEntry : public QObject {
    Q_OBJECT

private slots:
    void fullPathOf_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("path");
        QTest::newRow("root") << u"/"_s << u"a"_s << u".txt"_s << u"/a.txt"_s;
        QTest::newRow("ordinary folder") << u"/home/u"_s << u"a"_s << u".txt"_s << u"/home/u/a.txt"_s;
        // The folder's own slash counts as the one separator, so "/home/u/" and "/home/u" both
        // lead to "/home/u/a.txt".
        QTest::newRow("folder with trailing slash")
            << u"/home/u/"_s << u"a"_s << u".txt"_s << u"/home/u/a.txt"_s;
        QTest::newRow("empty extension") << u"/home/u"_s << u"README"_s << QString() << u"/home/u/README"_s;
        QTest::newRow("empty name, dot-file") << u"/"_s << QString() << u".htaccess"_s << u"/.htaccess"_s;
        // An empty folder counts as the root: "" with "a" and ".txt" gives the absolute "/a.txt",
        // not the relative "a.txt".
        QTest::newRow("added from the root: empty folder") << QString() << u"a"_s << u".txt"_s << u"/a.txt"_s;
        QTest::newRow("dots and blanks kept") << u"/a.b"_s << u" c.d "_s << u".e"_s << u"/a.b/ c.d .e"_s;
        QTest::newRow("Chinese") << u"/照片 2024"_s << u"图"_s << u".JPG"_s << u"/照片 2024/图.JPG"_s;
    }
    void fullPathOf() {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, ext);
        QFETCH(QString, path);
        QCOMPARE(FullPathOf(folder, name, ext), path);
        // The two-argument form takes name and extension already joined ("a.txt") and must build
        // the same path as the three-argument one.
        QCOMPARE(FullPathOf(folder, name + ext), path);
    }

    // A row as a listing makes it gives back the path of the file it was listed from.
    void listedRowPath_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("path");
        QTest::newRow("root") << u"/"_s << u"a.b.c"_s << u"/a.b.c"_s;
        QTest::newRow("root dot-file") << u"/"_s << u".htaccess"_s << u"/.htaccess"_s;
        QTest::newRow("no extension") << u"/srv/x"_s << u"README"_s << u"/srv/x/README"_s;
        QTest::newRow("ordinary") << u"/srv/x"_s << u"IMG_0001.JPG"_s << u"/srv/x/IMG_0001.JPG"_s;
    }
    void listedRowPath() {
        QFETCH(QString, folder);
        QFETCH(QString, fileName);
        QFETCH(QString, path);
        const FileEntry row = FolderListing::listedEntry(folder, fileName);
        // A listed row holds its extension with a star before the dot, so mid(1) cuts the star
        // off: "a.b.c" is listed as "a.b" and "*.c", and "/", "a.b" and ".c" give "/a.b.c" again.
        // For "README" the extension is empty and mid(1) leaves it empty.
        QCOMPARE(FullPathOf(row[ColPath], row[ColOrgName], row[ColOrgExt].mid(1)), path);
        // A fresh listing has renamed nothing yet, so the current pair must lead to the same path
        // as the original pair.
        QCOMPARE(FullPathOf(row[ColPath], row[ColCurName], row[ColCurExt].mid(1)), path);
    }
};

QTEST_GUILESS_MAIN(TestFileEntry)
#include "tst_fileentry.moc"
