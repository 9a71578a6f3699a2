// The rules start-up settles before the window exists: the program-wide folders and data folder,
// the help page behind the product link, and the Word probe with its settings.
#include "app/programvalues.h"
#include "app/wordprobe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

class TestStartupRules : public QObject {
    Q_OBJECT

private slots:
    void settleProgramValues_data();
    void settleProgramValues();
    void helpPage();
    void wordProbe_data();
    void wordProbe();
};

// The rows pin down when the data folder moves to the data home: the program folder must lie below
// an install prefix and the version must be the current generation. /usr/bin lies below /usr and
// gives "@/Quillora"; /home/u/build/src lies below neither prefix and is expected back unchanged.
void TestStartupRules::settleProgramValues_data() {
    QTest::addColumn<QString>("versionName");
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QStringList>("installPrefixes");
    QTest::addColumn<QString>("dataFolder"); // "@" stands for the data home
    QTest::addColumn<bool>("currentGeneration");

    const QStringList prefixes{u"/usr"_s, u"/opt"_s};
    QTest::newRow("installed under /usr")
        << u"Win7OrAbove"_s << u"/usr/bin"_s << prefixes << u"@/Quillora"_s << true;
    QTest::newRow("installed under /opt")
        << u"Win7OrAbove"_s << u"/opt/quillora/bin"_s << prefixes << u"@/Quillora"_s << true;
    QTest::newRow("build tree") << u"Win7OrAbove"_s << u"/home/u/build/src"_s << prefixes
                                << u"/home/u/build/src"_s << true;
    // "/usrx/bin" begins with the text "/usr" but is not inside that folder. A bare text
    // comparison would send it to the data home and break this row.
    QTest::newRow("prefix only as text")
        << u"Win7OrAbove"_s << u"/usrx/bin"_s << prefixes << u"/usrx/bin"_s << true;
    // Prefixes are matched with case, so "/USR/bin" does not count as being below "/usr".
    QTest::newRow("prefix in other case")
        << u"Win7OrAbove"_s << u"/USR/bin"_s << prefixes << u"/USR/bin"_s << true;
    // Every string starts with the empty string, so an empty prefix has to be ruled out
    // explicitly, or each program folder would count as installed.
    QTest::newRow("empty prefix never contains")
        << u"Win7OrAbove"_s << u"/home/u/app"_s << QStringList{QString()} << u"/home/u/app"_s << true;
    // The folder is below /usr here, yet the program folder stays the data folder: an older
    // version name outweighs the prefix match.
    QTest::newRow("older generation")
        << u"Windows XP"_s << u"/usr/bin"_s << prefixes << u"/usr/bin"_s << false;
}

void TestStartupRules::settleProgramValues() {
    QFETCH(QString, versionName);
    QFETCH(QString, programFolder);
    QFETCH(QStringList, installPrefixes);
    QFETCH(QString, dataFolder);
    QFETCH(bool, currentGeneration);

    // A new folder for each row keeps the ReName check below from seeing a directory that an
    // earlier row created.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    StartupEnvironment env;
    env.versionName = versionName;
    env.programFolder = programFolder;
    env.dataHome = home.path();
    env.installPrefixes = installPrefixes;
    env.systemFolders = {u"/etc"_s};

    // The leading :: is needed because inside this class the bare name finds the test slot, which
    // takes no arguments and hides the free function.
    const ProgramValues v = ::settleProgramValues(env);
    QCOMPARE(v.IsWin7OrAbove, currentGeneration);
    // With a home of /tmp/x, "@/Quillora" becomes "/tmp/x/Quillora"; rows without "@" are compared
    // as written.
    QCOMPARE(v.DataFolder, QString(dataFolder).replace(u"@"_s, home.path()));
    QCOMPARE(v.ProgramFilesDir, installPrefixes);
    QCOMPARE(v.WinDir, env.systemFolders);
    // On the current generation the ReName folder below the data home exists whatever the rule
    // chose; an older generation creates nothing.
    QCOMPARE(v.ProgramDataDir, currentGeneration ? home.path() : QString());
    QCOMPARE(v.AppFolderName, currentGeneration ? u"Quillora"_s : QString());
    QCOMPARE(QFileInfo(home.path() + u"/Quillora/ReName"_s).isDir(), currentGeneration);
    // Holds for the older generation too. Only the file scheme is checked, not whether the page
    // exists.
    QVERIFY(QUrl(v.SiteUrl).isLocalFile());
}

// Pages are added from the lowest priority to the highest, so each new one must win over those
// already there. In the reverse order the page in bin would win from the start and the other two
// places would go untested.
void TestStartupRules::helpPage() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Only bin and source are passed to helpPagePath, so the share folder has to be found from its
    // place next to bin. The tree copies that layout.
    const QString bin = root.path() + u"/bin"_s;
    const QString share = root.path() + u"/share/quillora"_s;
    const QString source = root.path() + u"/src/data"_s;
    for (const QString& d : {bin, share, source})
        QVERIFY(QDir().mkpath(d));
    // Opening for writing creates an empty file, and f closes it on leaving the lambda. An empty
    // page is enough for the search.
    const auto touch = [](const QString& path) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    };

    // Nothing installed: the source tree's page is the last resort.
    QCOMPARE(helpPagePath(bin, source), source + u"/帮助.html"_s);
    touch(source + u"/帮助.html"_s);
    QCOMPARE(helpPagePath(bin, source), source + u"/帮助.html"_s);
    touch(share + u"/帮助.html"_s);
    QCOMPARE(helpPagePath(bin, source), share + u"/帮助.html"_s);
    touch(bin + u"/帮助.html"_s);
    QCOMPARE(helpPagePath(bin, source), bin + u"/帮助.html"_s);
}

// Each row gives the Word keys present and the version stored by an earlier run, then what the
// probe must return and leave behind. With neither a key nor a stored version, "1" is returned and
// nothing is stored.
void TestStartupRules::wordProbe_data() {
    QTest::addColumn<QList<int>>("versions");   // Word keys present
    QTest::addColumn<QString>("storedVersion"); // "WordVersion" before the run; null = absent
    QTest::addColumn<QString>("officeVer");
    QTest::addColumn<QString>("wordInstalled");
    QTest::addColumn<QString>("wordVersionAfter"); // null = still absent

    const QString none = u"没有安装 Microsoft Office"_s;
    const QString newer = u"高于 Office 2010版本"_s;
    QTest::newRow("never found") << QList<int>{} << QString() << u"1"_s << QString() << QString();
    QTest::newRow("Word 2000") << QList<int>{9} << QString() << u"Office 2000"_s << u"Yes"_s
                               << u"Office 2000"_s;
    QTest::newRow("Word XP") << QList<int>{10} << QString() << u"Office XP 2002"_s << u"Yes"_s
                             << u"Office XP 2002"_s;
    QTest::newRow("Word 2003") << QList<int>{11} << QString() << u"Office 2003"_s << u"Yes"_s
                               << u"Office 2003"_s;
    QTest::newRow("13 is 2010") << QList<int>{13} << QString() << u"Office 2010"_s << u"Yes"_s
                                << u"Office 2010"_s;
    QTest::newRow("14 is newer") << QList<int>{14} << QString() << newer << u"Yes"_s << newer;
    QTest::newRow("20 is newer") << QList<int>{20} << QString() << newer << u"Yes"_s << newer;
    // Both 11 and 12 are present; 12 decides, so the answer is Office 2007 and not Office 2003.
    QTest::newRow("highest wins") << QList<int>{11, 12} << QString() << u"Office 2007"_s << u"Yes"_s
                                  << u"Office 2007"_s;
    // A stored version without any key means Word has gone since: the stored text is overwritten
    // with the "not installed" message, whereas "never found" leaves the entry absent.
    QTest::newRow("gone since a run that found it")
        << QList<int>{} << u"Office 2007"_s << none << QString() << none;
}

void TestStartupRules::wordProbe() {
    QFETCH(QList<int>, versions);
    QFETCH(QString, storedVersion);
    QFETCH(QString, officeVer);
    QFETCH(QString, wordInstalled);
    QFETCH(QString, wordVersionAfter);

    QStringList keys;
    for (int n : versions)
        keys << u"Software\\Microsoft\\Office\\%1.0\\Word"_s.arg(n);
    QMap<QString, QString> store;
    // A null string leaves the entry out entirely, so the probe's read returns its own default, as
    // on a first run.
    if (!storedVersion.isNull()) store[u"WordVersion"_s] = storedVersion;

    // The lambdas capture by reference, so what the probe writes lands in store and can be checked
    // afterwards.
    const WordProbeResult r =
        probeWord([&](const QString& key) { return keys.contains(key); },
                  [&](const QString& key, const QString& def) { return store.value(key, def); },
                  [&](const QString& key, const QString& value) { store[key] = value; });
    QCOMPARE(r.OfficeVer, officeVer);
    QCOMPARE(r.WordInstalled, wordInstalled);
    QCOMPARE(store.value(u"WordVersion"_s), wordVersionAfter);
    // A null and an empty QString compare equal, so the value check above cannot tell a missing
    // entry from an empty one; this line can.
    QCOMPARE(store.contains(u"WordVersion"_s), !wordVersionAfter.isNull());
    QCOMPARE(store.value(u"WordInstall"_s), wordInstalled);
}

QTEST_GUILESS_MAIN(TestStartupRules)
#include "tst_startuprules.moc"
