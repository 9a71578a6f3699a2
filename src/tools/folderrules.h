#pragma once
// The rules of the batch folder tools that need no window: what folder mode does with one
// subfolder name on each of its four tabs, and the size box of the mark-by-size tool.
//
// Folder mode renames the working folder's subfolders with the add, delete, replace or swap
// settings. Each name gets one of three outcomes: renamed to a new name (which may equal the old
// one: the rename is then a no-op), left as listed, or failed before the disk is touched (a
// position that cannot be formed). Positions are 1-based and count UTF-16 code units.

#include "modes/add_delete_replace/addrule.h"
#include "modes/add_delete_replace/deleterule.h"
#include "modes/add_delete_replace/replacerule.h"
#include "modes/swap_ext_audio/swaprule.h"

#include <QString>

enum class FolderOutcome {
    Rename, // rename the subfolder to name (an equal name changes nothing)
    Leave,  // the rule leaves this subfolder as listed
    Fail,   // the new name cannot be formed: the row fails, nothing moves
};

struct FolderNameResult {
    FolderOutcome outcome = FolderOutcome::Leave;
    QString name; // the new name when outcome is Rename
};

// Add: the plain-text form of ComputeAddName (the text at the end, or before the character at the
// position; a position past the end appends). Every subfolder is renamed.
FolderNameResult FolderAddName(const QString& name, const AddSettings& settings);

// Delete (the class deletion never reaches folder mode): every occurrence, the first occurrence
// from the start position, or the range start..end removed. A start below 1 (and, for a range, an
// end below 0) cannot be formed. The subfolder is renamed only when the result differs from the
// name and is not the empty result of deleting the whole name as the delete text; otherwise it is
// left. An empty result of any other kind is passed on (and refused by the file layer).
FolderNameResult FolderDeleteName(const QString& name, const DeleteSettings& settings);

// Replace: every occurrence, the first occurrence from the start position, or the range start..end
// replaced by the new text, with the same forming limits as delete. Every subfolder is renamed,
// also when the result equals the name or is empty.
FolderNameResult FolderReplaceName(const QString& name, const ReplaceSettings& settings);

// Swap, searching the token from position 1. Token form: only for a token shorter than the name
// less 2 that occurs in it; otherwise the subfolder is left. Position form: ranges that do not cut
// the name into five consecutive slices cannot be formed; otherwise every subfolder is renamed.
FolderNameResult FolderSwapName(const QString& name, const SwapSettings& settings);

// ---- The size box TSize of the mark-by-size tool ------------------------------------------------

// Whether a typed character reaches the box: the digits, Backspace (U+0008) and "." while the
// text holds no "." yet. Everything else, control characters included, is refused with a beep.
bool SizeKeyAccepted(QChar key, const QString& text);

// The number the text begins with: leading blanks skipped, digits with at most one "." and
// fraction digits; 0 when the text begins with no number.
double SizeValue(const QString& text);

// The text the box holds after the focus leaves it: its value as a plain decimal number ("007"
// gives "7", ".5" "0.5", "1." "1"), and "1" in place of 0 (an empty text included).
QString NormalizedSizeText(const QString& text);

// The limit in bytes for a size box value in megabytes (1 MB = 1,048,576 bytes): a folder is small
// enough when its size in bytes is at most this. Values too large for 64 bits give the largest.
qint64 SizeLimitBytes(double megabytes);
