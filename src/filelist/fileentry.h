#pragma once
// One data row of the file grid (all cells are text, as the grid shows them) and the full path
// of the file a row names.

#include "platform/diskname.h"
#include "platform/fileops.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <memory>

enum GridColumn : int {
    ColOrgName = 0, // name without extension as read from disk
    ColOrgExt = 1,  // "*." + extension, or "" for a name without one
    ColCurName = 2, // current or new name without extension
    ColCurExt = 3,  // current or new extension, "*." form
    ColPath = 4,    // the file's folder, no trailing separator
    ColInfo = 5,    // failure reason after a run, sort key while sorting
    ColClicked = 6, // "已单击" marker of tab 3 (the seventh column exists only there)
    GridColumnCount = 7
};

// Background colours as the handlers write them, packed as 0xBBGGRR (255 = red).
inline constexpr quint32 ColorWhite = 0xFFFFFF;
inline constexpr quint32 ColorFailed = 255;

// The full path of a row's file: its folder (ColPath), its name and its extension as the file
// name holds it (".jpg", or "" for none: an extension cell less its "*"). One "/" goes between
// folder and name, none when the folder ends with one: the root "/" gives "/name", "/home/a" gives
// "/home/a/name". A file added from the root, whose folder cell is empty, gives "/name" too.
// Every run, preview, tool and duplicate test builds a row's path here.
inline QString FullPathOf(const QString& folder, const QString& name, const QString& ext = QString()) {
    const bool separated = folder.endsWith(u'/');
    QString path;
    path.reserve(folder.size() + (separated ? 0 : 1) + name.size() + ext.size());
    path += folder;
    if (!separated) path += u'/';
    path += name;
    path += ext;
    return path;
}

struct FileEntry {
    std::array<QString, GridColumnCount> cells;
    std::array<quint32, GridColumnCount> back{ColorWhite, ColorWhite, ColorWhite, ColorWhite,
                                              ColorWhite, ColorWhite, ColorWhite};

    // Only for a file or folder whose name on disk is not UTF-8: that name with its extension, as
    // escaped bytes (platform/diskname.h); the name cells hold it as it is shown. It travels with
    // the row's names and folder. Empty for every other row.
    QString diskName;

    // The file the overwrite choice displaced when the last run renamed this row's file, and where
    // the trash keeps it, so that the undo of the row can give it its name back. Null when the
    // rename displaced nothing, or when that file is back. It travels with the row's names.
    std::shared_ptr<const FileOps::DisplacedFile> displaced;

    const QString& operator[](int col) const { return cells[size_t(col)]; }
    QString& operator[](int col) { return cells[size_t(col)]; }

    // The name the disk knows for wholeName, a name of this row with its extension: diskName when
    // wholeName is the text diskName is shown as (the name as listed), else wholeName itself (a
    // new name, written in UTF-8).
    QString onDisk(const QString& wholeName) const {
        return !diskName.isEmpty() && wholeName == DiskName::shown(diskName) ? diskName : wholeName;
    }
};
