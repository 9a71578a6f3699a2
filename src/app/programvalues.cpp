/*
 * Works out the program-wide values from a snapshot of the machine. StartupEnvironment::current()
 * gathers the inputs, settleProgramValues() derives the values from them, and Main stores the
 * result in the one object behind programValues(). Code that runs before that assignment sees the
 * defaults.
 */
#include "app/programvalues.h"

#include "app/systemhelpers.h"
#include "platform/envfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#ifndef QUILLORA_SOURCE_DATA_DIR
#define QUILLORA_SOURCE_DATA_DIR ""
#endif

ProgramValues& programValues() {
    static ProgramValues values;
    return values;
}

StartupEnvironment StartupEnvironment::current() {
    StartupEnvironment env;
    env.versionName = WindowsVersionName();
    env.programFolder = EnvFolders::programFolder();
    env.dataHome = EnvFolders::ProgramDataDir();
    env.installPrefixes = EnvFolders::ProgramFilesDir();
    env.systemFolders = EnvFolders::WinDir();
    env.sourceDataFolder = QString::fromUtf8(QUILLORA_SOURCE_DATA_DIR);
    return env;
}

QString helpPagePath(const QString& programFolder, const QString& sourceDataFolder) {
    const QString name = QStringLiteral("帮助.html");
    // cleanPath resolves the "..": a program folder /opt/q/bin gives
    // /opt/q/share/quillora/帮助.html.
    QStringList candidates{programFolder + u'/' + name,
                           QDir::cleanPath(programFolder + QStringLiteral("/../share/quillora/") + name)};
    // With an empty folder the candidate would be "/帮助.html", at the file system's root.
    if (!sourceDataFolder.isEmpty()) candidates << sourceDataFolder + u'/' + name;
    for (const QString& candidate : candidates)
        if (QFileInfo(candidate).isFile()) return candidate;
    // The list has at least the two entries above, so last() is valid; the path returned here
    // names no existing file.
    return candidates.last();
}

ProgramValues settleProgramValues(const StartupEnvironment& env) {
    ProgramValues v;
    // An exact match with the text windowsVersionNameFor() returns; a change of spelling on one
    // side alone selects the older branch.
    v.IsWin7OrAbove = env.versionName == QStringLiteral("Win7OrAbove");
    v.ProgramFilesDir = env.installPrefixes;
    v.WinDir = env.systemFolders;
    if (v.IsWin7OrAbove) {
        v.ProgramDataDir = env.dataHome;
        // Both names must be set before the ReName path below is put together from them.
        v.AppFolderName = EnvFolders::AppFolderName();
        // Made whatever the data-folder rule decides; a failure shows where the folder is used.
        EnvFolders::ensureFolder(v.ProgramDataDir + u'/' + v.AppFolderName + QStringLiteral("/ReName"));
        v.DataFolder = EnvFolders::dataFolderFor(env.programFolder, v.ProgramDataDir, v.ProgramFilesDir);
    } else {
        v.DataFolder = env.programFolder;
    }
    v.SiteUrl = QUrl::fromLocalFile(helpPagePath(env.programFolder, env.sourceDataFolder)).toString();
    return v;
}
