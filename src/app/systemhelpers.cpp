/*
 * Stands in for a few system services with plain Qt code. The version name comes from fixed
 * numbers passed through a lookup, and the registry test searches two key lists held in memory,
 * which setRegistryKeys() fills and RegKeyExists() reads. WaitSeconds() and ShortPathOf() share no
 * state with the rest.
 */
#include "app/systemhelpers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

namespace {

struct RegistryKeys {
    QStringList currentUser;
    QStringList localMachine;
};

RegistryKeys& registryKeys() {
    static RegistryKeys keys;
    return keys;
}

// Drops trailing backslashes so that "Soft\Editor\" and "Soft\Editor" compare equal; a key made
// only of backslashes becomes empty.
QString normalisedKey(const QString& key) {
    QString k = key;
    while (k.endsWith(u'\\'))
        k.chop(1);
    return k;
}

} // namespace

void WaitSeconds(float seconds, QEventLoop::ProcessEventsFlags flags) {
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const float elapsed = float(timer.nsecsElapsed()) / 1e9f;
        if (elapsed > seconds) return;
        // With the default flags this returns once nothing is pending, so the loop spins rather
        // than sleeps. A slow event handler delays the next test, and the wait then runs longer
        // than asked.
        QCoreApplication::processEvents(flags);
    }
}

QString ShortPathOf(const QString& path) {
    if (path.isEmpty()) return QString();
    const QFileInfo info(path);
    // exists() follows links and is false for a link whose target is gone; isSymLink() keeps such
    // a path.
    return (info.exists() || info.isSymLink()) ? path : QString();
}

QString windowsVersionNameFor(int platformId, int major, int minor) {
    if (platformId == 1) {
        switch (minor) {
        case 0:
            return QStringLiteral("Windows 95");
        case 10:
            return QStringLiteral("Windows 98");
        case 90:
            return QStringLiteral("Windows Mellinnium");
        default:
            return QString();
        }
    }
    if (platformId == 2) {
        switch (major) {
        case 3:
            return QStringLiteral("Windows NT 3.51");
        case 4:
            return QStringLiteral("Windows NT 4.0");
        case 5:
            return minor == 0 ? QStringLiteral("Windows 2000") : QStringLiteral("Windows XP");
        default:
            // Takes every major version not listed above: the 10 that WindowsVersionName() passes
            // ends here.
            return QStringLiteral("Win7OrAbove");
        }
    }
    return QStringLiteral("Failed");
}

QString WindowsVersionName() {
    // Linux stands for the current generation of the system: NT family, version 10.0.
    return windowsVersionNameFor(2, 10, 0);
}

bool RegKeyExists(bool inCurrentUser, const QString& key) {
    const QString wanted = normalisedKey(key);
    if (wanted.isEmpty()) return false;
    const RegistryKeys& keys = registryKeys();
    for (const QString& given : inCurrentUser ? keys.currentUser : keys.localMachine) {
        const QString k = normalisedKey(given);
        if (k.compare(wanted, Qt::CaseInsensitive) == 0) return true;
        // The backslash test keeps matches to whole key names: "Soft\Ed" is not found through
        // "Soft\Editor", whose character at index 7 is "i", while "Soft" is. The size test comes
        // first to keep at() in range.
        if (k.size() > wanted.size() && k.at(wanted.size()) == u'\\' &&
            k.startsWith(wanted, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void setRegistryKeys(const QStringList& currentUserKeys, const QStringList& localMachineKeys) {
    // Replaces both lists, so a call that leaves out the machine keys clears the earlier ones.
    registryKeys() = {currentUserKeys, localMachineKeys};
}
