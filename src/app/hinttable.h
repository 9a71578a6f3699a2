#pragma once
// The hover hints of the main window's controls: for every control that explains itself on the
// hint line, how its hint shows and the texts it shows. The control is named by its objectName
// (an element of a control array as "Name_i"). The rename button CmdReName and the tab strip
// SSTab1 have handlers of their own (src/app/hoverhints.cpp); their texts are here as well.

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class FRename;

enum class HintKind {
    // Keeps the pointer: shows the text at every move; a move that finds the point outside the
    // control (edges count as inside) then shows the restore text.
    Capturing,
    // The left or the right button held alone: shows the second text and nothing else. Any other
    // set of buttons: Capturing with the text.
    TwoText,
    // Any button held: shows the text and nothing else (a drag selects text). Else Capturing.
    HeldShows,
    // Labels: no pointer kept. The text while the point is inside (edges included), else the
    // restore text.
    Label,
    // As Label, but the top and bottom edge rows count as outside.
    LabelStrict,
    // The frame Frame4: inside only in the top third of its height (whole twips, divided by 3).
    TopThird,
    // Shows the text at every move and never restores the default.
    NoRestore,
};

struct HintSpec {
    HintKind kind = HintKind::Capturing;
    QString text;
    QString second;  // TwoText: the text while the left or the right button is held alone
    QString restore; // what a move outside shows
    // The text composed at each move, for the few hints that depend on the window's state.
    std::function<QString(const FRename&)> textOf;
    // A step of its own after the hint, whether the point is inside or outside.
    std::function<void(FRename&)> after;
};

namespace Hints {

// The table: objectName -> hint.
const std::map<QString, HintSpec>& table();

// The two other forms of the default hint some controls restore.
extern const QString DefaultNoSpace; // "QuilloraV1.0——操作提示。"
extern const QString DefaultOneDash; // "QuilloraV1.0—操作提示。 "

// The rename button's hint on tab Tab (0 to 10), with BatchDelete the tab-1 form while
// ChDelAllFiles is ticked; a null string for the tabs where it shows none (7 and 8).
QString renameButton(int Tab, bool BatchDelete);
// The hint of tab header Tab (0 to 10).
QString tabHeader(int Tab);
// The hint of the type-input region of tab 6.
extern const QString TypeInputRegion;

} // namespace Hints
