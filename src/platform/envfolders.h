#pragma once
// The folders the program guards and keeps its own files in, as they are on Linux:
//   ProgramFilesDir  the install prefixes /usr, /opt and /usr/local; a program installed below one
//                    keeps its data in the XDG data home
//   WinDir           the operating system's own folders (/bin, /boot, /dev, /etc, /lib*, /proc,
//                    /run, /sbin, /sys, /usr)
//   ProgramDataDir   the XDG data home (XDG_DATA_HOME, else ~/.local/share)
//   AppFolderName    "Quillora", the name of the program's folder in the data home
// Neither an install prefix nor an operating-system folder, nor anything below them, is taken as
// a working folder or a folder to add files from.
// The pure functions take their inputs as parameters; the others read the running environment.

#include <QString>
#include <QStringList>

namespace EnvFolders {

QStringList ProgramFilesDir();
QStringList WinDir();
QString AppFolderName();

// The XDG data home (XDG_DATA_HOME, else ~/.local/share).
QString ProgramDataDir();

// The folder that holds the running executable.
QString programFolder();

// True when path is one of folders or lies below one of them, comparing whole path components
// ("/usr" holds "/usr/share" but not "/usrx") with exact letter case. An empty path or an empty
// folder never matches.
bool liesIn(const QString& path, const QStringList& folders);

// True when path lies in a system folder (WinDir) or an install prefix (ProgramFilesDir), as
// written or after following symbolic links.
bool isSystemFolder(const QString& path);

// The data folder rule: a program under an install prefix keeps its files in
// dataHome + "/Quillora"; any other keeps them in its own folder.
QString dataFolderFor(const QString& programFolder, const QString& dataHome,
                      const QStringList& installPrefixes = ProgramFilesDir());

// dataFolderFor over the running program and environment.
QString DataFolder();

// Makes sure the folder exists, creating every missing folder on the way. True when it exists.
bool ensureFolder(const QString& path);

} // namespace EnvFolders
