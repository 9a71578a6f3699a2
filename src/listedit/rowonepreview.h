#pragma once
// The preview the list commands rebuild for row 1 after they took rows out of the list: the
// remove command and the row double-click re-seed the current mode's find or token box from the
// new first name and show a short preview of that name in the preview panel. It goes by
// RenameMode, not by the tab shown. The preview is a reduced form of each mode's new-name rule (no
// add kinds, case ignored in delete and replace, no special delete, the start value of a number
// series as typed), so the panel may differ from what the mode's run would give.

#include <QString>
#include <optional>

// Which command rebuilds: they differ in how a position past the end of the name is taken.
enum class RebuildVariant {
    RemoveCommand, // a position past the end is lowered to the name's length
    DoubleClick,   // the add position goes after the last character; delete and replace starts stay
};

// The box the rebuild writes before it previews (the box's own change handler runs on the write).
enum class RewrittenBox { None, TReplace, TDelete, TExToken };

struct BoxRewrite {
    RewrittenBox box = RewrittenBox::None;
    QString text;
};

// The texts and ticks the preview reads, as the controls show them after the box rewrite.
struct RowOneBoxes {
    // Add tab.
    QString TAdd, TAddStartNo;
    bool ChchAddEnd = false;
    // Delete tab.
    QString TDelete, TDeleteStartNo, TDeleteEndNo;
    bool ChchTDeleteAll = false;
    // Replace tab.
    QString TReplace, TReplaceNew, TReplaceStartNo, TReplaceEndNo;
    bool ChckTReplaceAll = false;
    // Extension tab.
    QString TNewExt;
    // Number tab.
    bool ChckNewFileName = false, ChckBegin = false;
    QString TNewFile, TSeries;
    // Swap tab.
    bool OptExchangeToken = true;
    QString TExToken;
    bool ChckTokenReserved = false;
    QString TEx1StartNo, TEx1EndNo, TEx2StartNo, TEx2EndNo;
};

// The box the rebuild re-seeds from row 1's name n: the replace or delete find box gets n less its
// last character, the swap token n less its first and last characters ("_" for n of 2 characters
// or fewer). Other modes rewrite nothing.
BoxRewrite RowOneBoxRewrite(int renameMode, const QString& n);

// The preview panel's text for row 1's name n; none for the modes without a rebuild (audio,
// source match, start, extract), whose panel keeps its text. Position boxes are read with
// ReadLeadingNumber; a range that reaches outside the name takes only the part inside it.
std::optional<QString> RowOnePreviewText(int renameMode, const QString& n, const RowOneBoxes& boxes,
                                         RebuildVariant variant);
