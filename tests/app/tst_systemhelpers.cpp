// The small system helpers: the version table, the wait that lets events run, the short path and
// the registry stand-in.
#include "app/systemhelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// Calls the system helpers directly and compares their results with fixed values. The version
// table is driven by rows, and the other slots each set up what they need: a timer, a temporary
// folder or a list of registry keys. The slots are independent except that the registry keys live
// outside the test object, so the slot that sets them also empties them again.
class TestSystemHelpers : public QObject {
    Q_OBJECT

private slots:
    // Platform 1 is told apart by its minor number, platform 2 by major and then minor, and the
    // other platform numbers tried give "Failed".
    void versionTable_data() {
        QTest::addColumn<int>("platformId");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("name");
        QTest::newRow("95") << 1 << 4 << 0 << "Windows 95";
        QTest::newRow("98") << 1 << 4 << 10 << "Windows 98";
        QTest::newRow("Me") << 1 << 4 << 90 << "Windows Mellinnium";
        // A known platform with an unknown minor gives an empty name, not "Failed".
        QTest::newRow("9x, other minor") << 1 << 4 << 3 << "";
        QTest::newRow("NT 3.51") << 2 << 3 << 51 << "Windows NT 3.51";
        QTest::newRow("NT 4.0") << 2 << 4 << 0 << "Windows NT 4.0";
        QTest::newRow("2000") << 2 << 5 << 0 << "Windows 2000";
        QTest::newRow("XP") << 2 << 5 << 1 << "Windows XP";
        QTest::newRow("XP x64") << 2 << 5 << 2 << "Windows XP";
        // From major 6 on, the rows share one name, Vista included.
        QTest::newRow("Vista") << 2 << 6 << 0 << "Win7OrAbove";
        QTest::newRow("7") << 2 << 6 << 1 << "Win7OrAbove";
        QTest::newRow("10") << 2 << 10 << 0 << "Win7OrAbove";
        QTest::newRow("zeroed record") << 0 << 0 << 0 << "Failed";
        QTest::newRow("unknown platform") << 3 << 6 << 1 << "Failed";
    }
    void versionTable() {
        QFETCH(int, platformId);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, name);
        QCOMPARE(windowsVersionNameFor(platformId, major, minor), name);
    }

    void runningSystemIsCurrentGeneration() { QCOMPARE(WindowsVersionName(), QStringLiteral("Win7OrAbove")); }

    void waitPumpsEventsAtLeastOnce() {
        bool ran = false;
        QTimer::singleShot(0, this, [&ran] { ran = true; });
        // A negative time has already passed at the first check, so the loop body never runs and
        // the queued timer stays pending.
        WaitSeconds(-1.0f); // the test comes first: no pumping
        QVERIFY(!ran);
        // 50 microseconds are enough for one round of event processing, which fires the zero
        // timer.
        WaitSeconds(0.00005f);
        QVERIFY(ran);
    }

    void waitLastsAtLeastTheRequestedTime() {
        // Started before the call, so it covers the whole wait. 0.05 s is 50,000,000 ns; only a
        // lower bound is checked, since a busy machine may take longer.
        QElapsedTimer timer;
        timer.start();
        WaitSeconds(0.05f);
        QVERIFY(timer.nsecsElapsed() >= 50'000'000);
    }

    // An existing path comes back unchanged, however long and with its spaces; a missing or empty
    // one gives an empty string.
    void shortPath() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("很长的中文文件夹名称 with spaces"));
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(ShortPathOf(folder), folder);
        QCOMPARE(ShortPathOf(folder + QStringLiteral("/missing")), QString());
        QCOMPARE(ShortPathOf(QString()), QString());
    }

    void registryStandIn() {
        const QString word12 = QStringLiteral("Software\\Microsoft\\Office\\12.0\\Word");
        QVERIFY(!RegKeyExists(true, word12)); // no registry: no key

        // Only the deeper Options key is listed, so finding Word shows that the parents of a
        // listed key count as present.
        setRegistryKeys({QStringLiteral("Software\\Microsoft\\Office\\12.0\\Word\\Options")});
        QVERIFY(RegKeyExists(true, word12));
        // Neither letter case nor a trailing backslash may matter.
        QVERIFY(RegKeyExists(true, word12.toUpper() + u'\\'));
        QVERIFY(!RegKeyExists(false, word12));
        // "Wor" is the beginning of a listed path as text but not a whole key name, so it must not
        // match.
        QVERIFY(!RegKeyExists(true, QStringLiteral("Software\\Microsoft\\Office\\12.0\\Wor")));
        QVERIFY(!RegKeyExists(true, QStringLiteral("Software\\Microsoft\\Office\\14.0\\Word")));

        setRegistryKeys({});
        QVERIFY(!RegKeyExists(true, word12));
    }
};

QTEST_GUILESS_MAIN(TestSystemHelpers)
#include "tst_systemhelpers.moc"
