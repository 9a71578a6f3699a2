#pragma once
// What the read command and the folder walks need of the file system, as plain data.
//
// Every listing reads each folder once (readdir, a stat only for links and entries of unknown
// type) and sorts once: files and subfolders are ordered by name ignoring case (Unicode case
// folding), names equal but for case by their exact text. Dot-files are ordinary files here.
// A file is a regular file or a link to one; folders, links to folders, broken links, devices,
// pipes and sockets are never files. A name whose bytes are not UTF-8 is listed too: names come
// back as the disk holds them (platform/diskname.h), and patterns, sorting and the name cells
// use the text they are shown as; such a row keeps its disk name in FileEntry::diskName, and a
// folder of that kind stays escaped in ColPath.
//
// Paths use "/" and carry no trailing separator, except the root "/" itself.
//
// The walks never wait per file. A caller on the GUI thread passes a progress function instead;
// the walk calls it at most once per ProgressIntervalMs with the rows found so far, so that the
// caller can pump paint events (processEvents(ExcludeUserInputEvents)), show the running count
// and append the new rows to the grid in one block. The vector may grow between calls: keep a
// count, never a reference into it.

#include "filelist/fileentry.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// One folder's files matching a pattern, in listing order.
struct FolderFiles {
    QStringList names; // file names only, without the folder, as the disk holds them
    bool ok = false;   // false: the folder does not exist or cannot be listed (names empty)
};

// The rows of a walk, in walk order: a folder's files first, then each subfolder completely.
struct WalkResult {
    std::vector<FileEntry> rows;
    bool ok = false;         // false: the start folder does not exist or cannot be listed (rows empty)
    int unlistedFolders = 0; // subfolders that could not be listed; they add nothing and are not entered
};

// The two tools the folder scan serves.
enum class ScanMode {
    NoExtension, // files whose name has no "."
    CopyTool,    // files of the filter's type ("*.*": every file)
};

class FolderListing {
public:
    static constexpr int ProgressIntervalMs = 50;
    using Progress = std::function<void(const std::vector<FileEntry>& rowsSoFar)>;

    // The file box's pattern test: "*.*", "*" or an empty pattern match every name; otherwise
    // "*" and "?" are wildcards and letter case is ignored ("*.jpg" matches PHOTO.JPG and
    // .jpg, not photo.jpeg).
    static bool matchesPattern(const QString& fileName, const QString& pattern);

    // Splits a file name at its last ".": the name before it and "*" + "." + the text after it.
    // "a.b.c.jpg" -> "a.b.c", "*.jpg"; ".htaccess" -> "", "*.htaccess"; "README" -> "README", "".
    static void splitName(const QString& fileName, QString& name, QString& ext);

    // A listed row: original and current pairs from the split of the shown name, ColPath the
    // folder, diskName the name as the disk holds it when that differs, the rest empty.
    static FileEntry listedEntry(const QString& folder, const QString& fileName);

    // The plain read's listing of one folder: its files matching the pattern, sorted.
    static FolderFiles listFiles(const QString& folder, const QString& pattern);

    // The subfolders of one folder (links to folders included), sorted; names only.
    static FolderFiles listSubfolders(const QString& folder);

    // The subfolder read: the files of the folder and of all its subfolders that the pattern lists
    // and whose extension ("*" + last "." + rest) equals the filter ignoring case ("*.*": any
    // extension); names without a "." are never taken. Rows: split name, ColPath the folder.
    static WalkResult walkSubFolders(const QString& folder, const QString& filter,
                                     const Progress& progress = {});

    // The folder scan. NoExtension takes files without a "." (the whole name in the name cells,
    // empty extension cells) and enters subfolders only when includeSubfolders is set; CopyTool
    // takes files whose extension equals the filter ignoring case, or every file under "*.*",
    // and always enters subfolders.
    static WalkResult scanFolderFiles(const QString& folder, ScanMode mode, const QString& filter,
                                      bool includeSubfolders, const Progress& progress = {});
};
