// The folder guards and the data-folder rule, as tables over their inputs.
#include "platform/envfolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Checks which paths count as lying in guarded folders, and how that decides where data is kept.
// liesIn compares a path with a given list, isSystemFolder answers for a built-in set, and
// dataFolderFor picks between the program's own folder and one under the data home. Most cases are
// plain strings in tables. The link and ensureFolder tests work on the real file system, inside a
// temporary folder that is removed when each test ends.
class TestEnvFolders : public QObject {
    Q_OBJECT

private slots:
    void liesIn_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<bool>("inside");
        const QStringList usr{QStringLiteral("/usr")};
        QTest::newRow("the folder itself") << "/usr" << usr << true;
        QTest::newRow("below it") << "/usr/share/doc" << usr << true;
        QTest::newRow("trailing slash") << "/usr/" << usr << true;
        // Whole path components must match: /usrx begins with the letters of /usr but is another
        // folder.
        QTest::newRow("longer component") << "/usrx/share" << usr << false;
        QTest::newRow("component elsewhere") << "/home/u/usr/x" << usr << false;
        QTest::newRow("other case") << "/USR/share" << usr << false;
        // The path has to be resolved before it is compared: it starts with /usr/ but names
        // /home/u.
        QTest::newRow("dot dot leaves it") << "/usr/../home/u" << usr << false;
        QTest::newRow("empty path") << "" << usr << false;
        // An empty string is a prefix of every path, so a bare prefix test would put /home/u
        // inside it.
        QTest::newRow("empty folder never contains")
            << "/home/u" << QStringList{QString(), QStringLiteral("/opt")} << false;
        QTest::newRow("second folder") << "/opt/tool/bin" << QStringList{"/usr", "/opt"} << true;
        // Root already ends in a slash. Adding another before comparing would give //, which /home
        // does not start with.
        QTest::newRow("root holds all") << "/home" << QStringList{"/"} << true;
    }
    void liesIn() {
        QFETCH(QString, path);
        QFETCH(QStringList, folders);
        QFETCH(bool, inside);
        QCOMPARE(EnvFolders::liesIn(path, folders), inside);
    }

    void systemFolders_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("system");
        // Each path is also its row's name, so a failure shows which one it was. Qt Test stores a
        // char pointer as a QString, which fits the column type.
        for (const char* p :
             {"/etc", "/etc/ssh", "/bin", "/boot", "/dev", "/lib", "/lib64/x", "/proc/1", "/run/user",
              "/sbin", "/sys", "/usr/share/pixmaps", "/usr/local/bin", "/opt/app"})
            QTest::newRow(p) << p << true;
        // /etcetera and /optical only share letters with /etc and /opt. Root is not a system
        // folder itself, though it holds them all. The empty path needs a name of its own for its
        // row.
        for (const char* p : {"/home/u/照片", "/tmp", "/media/u/disk", "/etcetera", "/optical", "/", ""})
            QTest::newRow(*p ? p : "empty") << p << false;
    }
    void systemFolders() {
        QFETCH(QString, path);
        QFETCH(bool, system);
        QCOMPARE(EnvFolders::isSystemFolder(path), system);
    }

    // The link's own path lies in the temporary folder, so the answer can be true only if its
    // target /etc is followed. The last check shows that the folder around it is not guarded,
    // which needs a temporary location outside the system folders.
    void linkIntoSystemFolderIsGuarded() {
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("etc-link"));
        QVERIFY(QFile::link(QStringLiteral("/etc"), link));
        QVERIFY(EnvFolders::isSystemFolder(link));
        QVERIFY(!EnvFolders::isSystemFolder(dir.path()));
    }

    // A program inside a system folder gets dataHome plus /Quillora. Elsewhere the data folder is
    // the program folder itself and dataHome is not used.
    void dataFolderRule_data() {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("dataFolder");
        QTest::newRow("installed in /usr/bin") << "/usr/bin"
                                               << "/home/u/.local/share"
                                               << "/home/u/.local/share/Quillora";
        QTest::newRow("installed in /usr/local/bin") << "/usr/local/bin"
                                                     << "/d"
                                                     << "/d/Quillora";
        QTest::newRow("installed in /opt") << "/opt/quillora/bin"
                                           << "/d"
                                           << "/d/Quillora";
        QTest::newRow("own folder") << "/home/u/tools/Quillora"
                                    << "/d"
                                    << "/home/u/tools/Quillora";
        // Not below /opt, so /optional/q keeps its data beside the program.
        QTest::newRow("prefix-like name") << "/optional/q"
                                          << "/d"
                                          << "/optional/q";
        QTest::newRow("root") << "/"
                              << "/d"
                              << "/";
    }
    void dataFolderRule() {
        QFETCH(QString, programFolder);
        QFETCH(QString, dataHome);
        QFETCH(QString, dataFolder);
        QCOMPARE(EnvFolders::dataFolderFor(programFolder, dataHome), dataFolder);
    }

    void ensureFolderMakesEveryLevel() {
        QTemporaryDir dir;
        // None of the three levels exists yet, so making only the last one would fail.
        const QString folder = dir.filePath(QStringLiteral("数据/Quillora/ReName"));
        QVERIFY(EnvFolders::ensureFolder(folder));
        QVERIFY(QFileInfo(folder).isDir());
        // True means that the folder is there afterwards, not that this call made it.
        QVERIFY(EnvFolders::ensureFolder(folder)); // already there
        QVERIFY(!EnvFolders::ensureFolder(QString()));
        // A regular file stands where a parent folder would be needed, so the call must fail and
        // leave the file as it is.
        QFile file(dir.filePath(QStringLiteral("plain")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(!EnvFolders::ensureFolder(file.fileName() + QStringLiteral("/sub")));
        QCOMPARE(QFileInfo(file.fileName()).isFile(), true);
    }
};

QTEST_GUILESS_MAIN(TestEnvFolders)
#include "tst_envfolders.moc"
