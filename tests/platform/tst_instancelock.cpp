// The single-instance lock. The "other instance" is this test program started again with
// --hold-lock <path>: it takes the lock, says "locked" and sleeps, so it is the same program as
// far as the lock's check is concerned.
#include "platform/instancelock.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

int holdLock(int argc, char** argv, const char* path) {
    QCoreApplication app(argc, argv);
    InstanceLock lock(QString::fromLocal8Bit(path));
    if (!lock.tryLock()) return 2;
    std::puts("locked");
    std::fflush(stdout);
    QThread::sleep(60);
    return 0;
}

// A lock file naming pid as its holder, in the form QLockFile writes.
void writeLockFile(const QString& path, qint64 pid, const QString& appname) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray::number(pid) + '\n' + appname.toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() +
            '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n');
}

} // namespace

class TestInstanceLock : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString lockPath_;

    // Starts another instance holding the lock at lockPath_.
    bool startHolder(QProcess& holder) {
        holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold-lock"), lockPath_});
        return holder.waitForReadyRead(10000) && holder.readAllStandardOutput().startsWith("locked");
    }

private slots:
    void init() {
        QVERIFY(dir_.isValid());
        lockPath_ = dir_.filePath(QStringLiteral("quillora.lock"));
        QFile::remove(lockPath_);
    }

    void defaultLockLivesInRuntimeFolder() {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty()) QSKIP("XDG_RUNTIME_DIR is not set");
        QCOMPARE(InstanceLock::defaultLockFilePath(), QFile::decodeName(runtime) + "/quillora.lock");
    }

    void secondInstanceIsRefusedUntilFirstEnds() {
        QProcess holder;
        QVERIFY(startHolder(holder));
        InstanceLock second(lockPath_);
        QVERIFY(!second.tryLock());
        QCOMPARE(second.otherPid(), holder.processId());

        holder.kill(); // ends without releasing: the lock it leaves behind is stale
        QVERIFY(holder.waitForFinished(10000));
        QVERIFY(second.tryLock());
        QCOMPARE(second.otherPid(), qint64(::getpid()));
    }

    void releasedLockIsFree() {
        InstanceLock first(lockPath_);
        QVERIFY(first.tryLock());
        InstanceLock second(lockPath_);
        QVERIFY(!second.tryLock());
        first.unlock();
        QVERIFY(second.tryLock());
    }

    // The answer "No": the other instance is ended and this one goes on holding the lock.
    void endOtherInstanceTakesTheLock() {
        QProcess holder;
        QVERIFY(startHolder(holder));
        InstanceLock second(lockPath_);
        QVERIFY(!second.tryLock());
        QVERIFY(second.endOtherInstance());
        QVERIFY(second.isLocked());
        QVERIFY(holder.waitForFinished(10000));
        QCOMPARE(holder.exitStatus(), QProcess::CrashExit);
        QVERIFY(!InstanceLock(lockPath_).tryLock());
    }

    // A lock that names this process, or a live process of another program, ends nobody.
    void endOtherInstanceSparesOthers() {
        writeLockFile(lockPath_, ::getpid(), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        InstanceLock self(lockPath_);
        QVERIFY(!self.tryLock());
        QVERIFY(!InstanceLock::isThisProgram(::getpid()));
        QVERIFY(!self.endOtherInstance(200));

        QProcess stranger;
        stranger.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(stranger.waitForStarted());
        writeLockFile(lockPath_, stranger.processId(), QStringLiteral("sleep"));
        InstanceLock lock(lockPath_);
        QVERIFY(!lock.tryLock());
        QVERIFY(!InstanceLock::isThisProgram(stranger.processId()));
        QVERIFY(!lock.endOtherInstance(200));
        QVERIFY(!stranger.waitForFinished(300));
        QCOMPARE(stranger.state(), QProcess::Running);
        stranger.kill();
        stranger.waitForFinished();
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--hold-lock") == 0) return holdLock(argc, argv, argv[2]);
    QCoreApplication app(argc, argv);
    TestInstanceLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_instancelock.moc"
