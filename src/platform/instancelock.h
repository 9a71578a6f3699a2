#pragma once
// Single instance: a QLockFile in the user's runtime folder. The first instance holds it for its
// whole run; a second start finds it taken, asks the user and may end the first instance.

#include <QLockFile>
#include <QString>

class InstanceLock {
public:
    // lockFilePath defaults to defaultLockFilePath().
    explicit InstanceLock(const QString& lockFilePath = defaultLockFilePath());

    // "quillora.lock" in the runtime folder (XDG_RUNTIME_DIR), else in the temporary folder.
    static QString defaultLockFilePath();

    // Takes the lock when no running instance holds it (a lock left by a process that has ended is
    // taken over). True when this process holds the lock afterwards.
    bool tryLock();
    bool isLocked() const;
    void unlock();

    // The process id named in the lock file, 0 when there is none.
    qint64 otherPid() const;

    // Ends the instance that holds the lock: SIGTERM to the pid in the lock file, but only when
    // that process runs this program on this machine and is not this process. Then waits up to
    // waitMs for it to end and takes the lock. True when this process holds the lock afterwards.
    // This process itself is never ended.
    bool endOtherInstance(int waitMs = 5000);

    // True when pid is another process running this program (same executable path or name).
    static bool isThisProgram(qint64 pid);

private:
    QLockFile lock_;
};
