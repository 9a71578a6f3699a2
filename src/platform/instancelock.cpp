#include "platform/instancelock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

// The executable of a process as /proc reports it, without the mark of a replaced binary.
QString executableOf(qint64 pid) {
    QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    const QString deleted = QStringLiteral(" (deleted)");
    if (exe.endsWith(deleted)) exe.chop(deleted.size());
    return exe;
}

// True while the process exists and has not yet ended (a zombie has ended).
bool isRunning(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0 || close + 2 >= line.size()) return false;
    const char state = line.at(close + 2);
    return state != 'Z' && state != 'X';
}

} // namespace

InstanceLock::InstanceLock(const QString& lockFilePath) : lock_(lockFilePath) {
    // The lock is held for the whole run; it must never be taken as stale because of its age.
    lock_.setStaleLockTime(0);
}

QString InstanceLock::defaultLockFilePath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder + QStringLiteral("/quillora.lock");
}

bool InstanceLock::tryLock() {
    return lock_.isLocked() || lock_.tryLock(0);
}

bool InstanceLock::isLocked() const {
    return lock_.isLocked();
}

void InstanceLock::unlock() {
    lock_.unlock();
}

qint64 InstanceLock::otherPid() const {
    qint64 pid = 0;
    QString hostname, appname;
    if (!lock_.getLockInfo(&pid, &hostname, &appname)) return 0;
    return pid;
}

bool InstanceLock::isThisProgram(qint64 pid) {
    if (pid <= 0 || pid == ::getpid()) return false;
    const QString other = executableOf(pid);
    const QString self = executableOf(::getpid());
    if (other.isEmpty() || self.isEmpty()) return false;
    return other == self || QFileInfo(other).fileName() == QFileInfo(self).fileName();
}

bool InstanceLock::endOtherInstance(int waitMs) {
    if (tryLock()) return true;
    qint64 pid = 0;
    QString hostname, appname;
    if (!lock_.getLockInfo(&pid, &hostname, &appname)) return false;
    if (hostname != QSysInfo::machineHostName() || !isThisProgram(pid)) return false;
    if (::kill(pid_t(pid), SIGTERM) != 0 && errno != ESRCH) return false;

    QDeadlineTimer deadline(waitMs);
    for (;;) {
        // A process that has ended but is not yet reaped still answers kill(pid, 0), so QLockFile
        // would keep taking its lock as alive; remove the lock once the process has ended.
        if (!isRunning(pid) && otherPid() == pid) lock_.removeStaleLockFile();
        if (tryLock()) return true;
        if (deadline.hasExpired()) return false;
        QThread::msleep(20);
    }
}
