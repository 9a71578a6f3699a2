#pragma once
// The natural sort of the list: the key each name gives under the sort dialog's position mode,
// and the stable order of the rows by their keys' values.

#include <QString>
#include <QStringList>
#include <vector>

// The position options of the sort dialog.
enum class SortPosition {
    Head,        // OptHead "文件名首"
    End,         // OptEnd "文件名尾"
    Middle,      // OptMiddle "文件名中"
    First,       // OptFirst "首组数值"
    Last,        // OptLast "末组数值"
    BeforeToken, // OptToken "唯一标记之前"
    AfterToken,  // OptTokenE "唯一标记之后"
};

// The dialog's choices as the key rule sees them. The numbers are the values of LLen, LStart and
// LNo as ReadLeadingNumber reads their captions.
struct SortKeySettings {
    SortPosition position = SortPosition::Head;
    bool spaceDot = false;      // ChSpaceDot: Head and AfterToken read a number (blanks, point, sign)
    bool fixedLength = false;   // ChLen: End reads the number in the last `length` characters
    bool startAndGroup = false; // ChPostAndNo: Middle takes the `group`-th run from `start` on
    double length = 0;          // LLen
    double start = 1;           // LStart, 1-based; below 1 counts as 1
    double group = 1;           // LNo, 1-based; below 1 counts as 1
    QString token;              // TToken, the whole text, blanks included
};

struct SortKey {
    QString key;          // a digit run copied from the name, a number's key text, or "0"
    qsizetype tokenCount; // occurrences of the token in the name, from the left without overlap
                          // (an empty token counts once); 1 in the modes without a token
};

// The key of one name. A digit run is a maximal run of the ASCII digits 0 to 9. A name (or part)
// without a digit run gives "0"; in the token modes a name without the token gives "0", and the
// first occurrence of the token counts. The caller asks the user when tokenCount is not 1.
SortKey ExtractSortKey(const QString& name, const SortKeySettings& settings);

// The stable order of rows by the values of their keys, each read once: a key of ASCII digits only
// by its exact value at any length (leading zeros aside, the longer run is larger, runs of equal
// length compare digit by digit), any other key by its ReadLeadingNumber value.
struct SortOrder {
    std::vector<qsizetype> rows; // rows[j]: the index in keys of the row that goes to place j
    bool moved = false;          // some row changed its place
};
SortOrder SortRowsByKey(const QStringList& keys);
