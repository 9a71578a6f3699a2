#pragma once
// Small procedures over platform services: a wait that keeps the window alive, the short form of a
// path, the name of the running system version, and the registry-key test.

#include <QEventLoop>
#include <QString>
#include <QStringList>

// Waits until more than seconds have passed (monotonic clock, compared in single precision),
// processing pending events meanwhile. The test comes before the first pass: a negative wait
// returns at once, a wait of 0 processes events at least once. Events run nested in the caller.
void WaitSeconds(float seconds, QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

// The short form of a path: here the path itself when something exists there, else "".
QString ShortPathOf(const QString& path);

// The version name for a platform id (1 = 9x family, 2 = NT family), major and minor version.
QString windowsVersionNameFor(int platformId, int major, int minor);

// The name for the running system: this system belongs to the current generation, "Win7OrAbove".
QString WindowsVersionName();

// True when the key opens under the current user's (inCurrentUser) or the machine's hive. There is
// no registry here: the keys are those given to setRegistryKeys (none by default). Key names ignore
// letter case, and a key exists when a key below it was given.
bool RegKeyExists(bool inCurrentUser, const QString& key);

// The keys RegKeyExists finds, e.g. for tests ("Software\\Microsoft\\Office\\12.0\\Word").
void setRegistryKeys(const QStringList& currentUserKeys, const QStringList& localMachineKeys = {});
