#pragma once
// What the GUI tests share: a sandboxed HOME with the program values settled there, files made
// in a folder from a list, and a snapshot of a folder tree to prove what changed on disk.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace testfixture {

// Whether XDG_RUNTIME_DIR moves into the sandbox too (owner-only, as Qt wants it) or stays as the
// test was started with.
enum class RuntimeDir { Inherited, Sandboxed };

// Points HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_CACHE_HOME into the sandbox, so that
// settings and the data folder stay there, and settles the program values there.
bool sandboxHome(const QTemporaryDir& sandbox, RuntimeDir runtime = RuntimeDir::Inherited);

// The contents a file is made with by default: its own relative path.
QByteArray pathAsContents(const QString& relPath);

// Creates the files (paths relative to root, "/" for subfolders; a path ending in "/" is a
// folder), each new, with the contents contentsOf gives for its path.
bool makeFiles(const QString& root, const QStringList& relPaths,
               const std::function<QByteArray(const QString&)>& contentsOf = pathAsContents);

// Every file below root by relative path with its contents; with folders, every folder too as
// "name/" with no contents.
using Snapshot = QMap<QString, QByteArray>;
enum class Folders { Excluded, Included };
Snapshot snapshot(const QString& root, Folders folders = Folders::Included);

// The snapshot that "name=contents" specs describe (a name ending in "/" is a folder; a name
// without "=" has empty contents).
Snapshot expected(const QStringList& specs);
// Creates what the specs describe below root, each file new.
bool makeSpecFiles(const QString& root, const QStringList& specs);

// The entries of one folder (not below), each by its name as the disk holds it (DiskName::fromBytes:
// bytes that are not UTF-8 stay escaped, so two names that read alike stay two), files with their
// contents, folders as "name/". For names in any encoding.
Snapshot rawSnapshot(const QString& folder);
// Creates a new file in folder whose name is exactly these bytes.
bool makeRawFile(const QString& folder, const QByteArray& name, const QByteArray& contents);
// Deletes the files of one folder (not below) by their bytes: QTemporaryDir cannot remove a file
// whose name is not UTF-8.
void removeRawFiles(const QString& folder);

} // namespace testfixture
