/*
 * Names the guarded folders and decides where the program keeps its data. liesIn is the comparison
 * behind both isSystemFolder and dataFolderFor; DataFolder feeds the latter the running program's
 * folder and the data home. Choosing a folder does not create it: that is left to ensureFolder.
 */
#include "platform/envfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace EnvFolders {

QStringList ProgramFilesDir() {
    return {QStringLiteral("/usr"), QStringLiteral("/opt"), QStringLiteral("/usr/local")};
}

QStringList WinDir() {
    return {QStringLiteral("/bin"),   QStringLiteral("/boot"),   QStringLiteral("/dev"),
            QStringLiteral("/etc"),   QStringLiteral("/lib"),    QStringLiteral("/lib32"),
            QStringLiteral("/lib64"), QStringLiteral("/libx32"), QStringLiteral("/proc"),
            QStringLiteral("/run"),   QStringLiteral("/sbin"),   QStringLiteral("/sys"),
            QStringLiteral("/usr")};
}

QString AppFolderName() {
    return QStringLiteral("Quillora");
}

QString ProgramDataDir() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString programFolder() {
    return QCoreApplication::applicationDirPath();
}

bool liesIn(const QString& path, const QStringList& folders) {
    if (path.isEmpty()) return false;
    const QString p = QDir::cleanPath(path);
    for (const QString& folder : folders) {
        if (folder.isEmpty()) continue;
        const QString f = QDir::cleanPath(folder);
        if (p == f) return true;
        // p is longer than f here, since equality returned above, so p.at(f.size()) is in range.
        // For f "/usr", the path "/usrx" has 'x' at index 4 and fails; the root "/" already ends
        // in its separator.
        if (p.startsWith(f) && (f.endsWith(u'/') || p.at(f.size()) == u'/')) return true;
    }
    return false;
}

bool isSystemFolder(const QString& path) {
    const QStringList system = WinDir() + ProgramFilesDir();
    if (liesIn(path, system)) return true;
    // canonicalFilePath is empty for a path that does not exist; such a path counts as a system
    // folder only by its written form, tested above.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && liesIn(canonical, system);
}

QString dataFolderFor(const QString& programFolder, const QString& dataHome,
                      const QStringList& installPrefixes) {
    if (liesIn(programFolder, installPrefixes)) return dataHome + u'/' + AppFolderName();
    return programFolder;
}

QString DataFolder() {
    return dataFolderFor(programFolder(), ProgramDataDir());
}

bool ensureFolder(const QString& path) {
    return !path.isEmpty() && QDir().mkpath(path);
}

} // namespace EnvFolders
