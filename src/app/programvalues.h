#pragma once
// Program-wide values that start-up settles once, before the main window exists, and that keep
// their values until the program ends.

#include <QString>
#include <QStringList>

struct ProgramValues {
    bool IsWin7OrAbove = false;  // the system is of the current generation
    QStringList ProgramFilesDir; // the install prefixes
    QStringList WinDir;          // the operating system's folders
    QString ProgramDataDir;      // the per-user data home; empty on an older system generation
    QString AppFolderName;       // the program's folder name below ProgramDataDir; empty likewise
    QString DataFolder;          // where the program keeps its own files
    QString SiteUrl;             // the product page: the help page installed with the program
};

// The values of the running program (all empty until start-up has settled them).
ProgramValues& programValues();

// What start-up reads of the machine it runs on.
struct StartupEnvironment {
    QString versionName;         // WindowsVersionName()
    QString programFolder;       // the folder of the running executable
    QString dataHome;            // the per-user data home
    QStringList installPrefixes; // ProgramFilesDir
    QStringList systemFolders;   // WinDir
    QString sourceDataFolder;    // the source tree's data folder, for a program run from its build

    static StartupEnvironment current();
};

// Settles the program-wide values for env: the system generation, the environment folders, the
// data folder, and the product page. On the current generation it makes sure the folder
// ProgramDataDir/AppFolderName/ReName exists, whichever data folder the rule then picks.
ProgramValues settleProgramValues(const StartupEnvironment& env);

// The help page "帮助.html": beside the program, else in ../share/quillora, else in the source
// tree's data folder; the last candidate when none exists.
QString helpPagePath(const QString& programFolder, const QString& sourceDataFolder);
