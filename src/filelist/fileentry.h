#pragma once
// One data row of the file grid. All cells are text, as the grid shows them.

#include <QString>
#include <QtGlobal>
#include <array>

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

struct FileEntry {
    std::array<QString, GridColumnCount> cells;
    std::array<quint32, GridColumnCount> back{ColorWhite, ColorWhite, ColorWhite, ColorWhite,
                                              ColorWhite, ColorWhite, ColorWhite};

    const QString& operator[](int col) const { return cells[size_t(col)]; }
    QString& operator[](int col) { return cells[size_t(col)]; }
};
