#pragma once
// The extract tab's rule: which line of a text file becomes the file's new name, and how it is
// joined to the old name. Lines are the file's lines as SplitTextLines gives them.
//
// A line is blank when it is empty or only spaces; the forward choices skip blank lines. A line
// is usable when it is not empty and something is left of it after cutting and cleaning (a line
// of spaces is usable); the backward choices pass over lines that are not usable. Cutting keeps
// the first 250 - (length of the folder) characters, never splitting a surrogate pair; cleaning
// removes the nine characters no file name may hold. Lengths count UTF-16 units.

#include "platform/readfile.h"

#include <QString>
#include <QStringList>

enum class ExtractChoice {
    FirstNonBlank = 0,      // "最首非空行"
    LastNonBlank = 1,       // "末尾非空行"
    NthNonBlankFromTop = 2, // "从首起第" N "非空行"
    NthFromBottom = 3,      // "从尾起倒数第" N: N counts every line from the bottom
};

// How the picked line makes the new name.
enum class ExtractJoin { LineAlone, OldNameFirst, LineFirst };

struct ExtractSettings {
    ExtractChoice choice = ExtractChoice::FirstNonBlank;
    qint64 n = 3; // N of the two numbered choices
    ExtractJoin join = ExtractJoin::LineAlone;
};

// The outcome of one file: a new name, the row left alone (the line equals the old name), or a
// failure whose text goes into the row's information cell.
struct ExtractOutcome {
    enum Kind { NewName, Leave, Fail } kind = Fail;
    QString text; // the new name, or the failure text
};

inline const QString ExtractFailInvalid = QStringLiteral("更名失败(新文件名无效或为空)");
inline const QString ExtractFailEmpty = QStringLiteral("更名失败(新文件名为空)");
inline const QString ExtractFailNoUsable = QStringLiteral("更名失败(无效或为空)");
inline const QString ExtractFailRename = QStringLiteral("更名失败(同名或文件访问错误)");
// A file larger than the largest text file read whole: no line is taken from it.
inline const QString ExtractFailTooLarge =
    QStringLiteral("更名失败(文件超过%1 MiB)").arg(MaxTextFileBytes >> 20);

// The first maxLength UTF-16 units of text, one less when the cut would split a surrogate pair
// (codePointCut); nothing for a length of 0 or less.
QString CutText(const QString& text, qint64 maxLength);

// The new name of the file oldName in folder whose lines are given. A cut length of 0 or less (a
// folder path of 250 characters or more; when joining, folder and old name together) fails with
// ExtractFailInvalid.
ExtractOutcome ExtractNewName(const QStringList& lines, const ExtractSettings& settings,
                              const QString& folder, const QString& oldName);

// The caption of ChAppend after its value changed to checked or unchecked: a checked box keeps
// "附加在前" and otherwise shows "附加在后"; unchecking offers the other side.
QString AppendCaptionAfterClick(bool checked, const QString& caption);
