#pragma once
// What the rename of one row does on disk under the name-conflict policy, decided without a window:
// the rename to the new name and, when that fails with an error the trigger hands to the policy,
// the policy's one second attempt. Every change goes through the file-operations layer
// (platform/fileops.h).
//
// What never happens:
//   - a file is replaced except under ConflictPolicy::Overwrite, and then only by one atomic replace
//     of a different regular file that holds the (legal) new name, which is first kept in the desktop
//     trash where one can keep it (FileOps::replaceFile); when the replace fails both files are as
//     they were;
//   - a folder is replaced, or a separator in the new name moves the file into another folder;
//   - a rename onto the file's own name touches the disk or reaches the policy;
//   - any file of the folder other than the renamed one and, under Overwrite, the replaced one changes.

#include "platform/fileops.h"

#include <QString>
#include <memory>

// The name-conflict policy of the rename, as the box ChSame sets it.
enum class ConflictPolicy {
    None,           // ChSame unticked: every error fails the row
    Overwrite,      // ChSame ticked, Tag "f": replace the file that holds the new name
    SameNameSuffix, // ChSame ticked, any other Tag: the new name + "_同名" + the counter
};

// Which rename errors go to the policy.
enum class ConflictTrigger {
    NoPolicy,        // add, swap and the other runs without a policy: every error fails the row
    NoPolicyByCause, // the number series: no policy; a taken name fails as "失败(同名)", any
                     // other error as "失败"
    TargetExists,    // delete and replace runs: error 58 only
    AnyError,        // extension run: every rename error
};

// The outcome of one row's rename.
struct RowRenameOutcome {
    // Renamed: the base name (without extension) the file now has. Empty when not renamed.
    QString finalName;
    // Not renamed: "失败(同名)" when the first rename failed and the policy did not take the
    // error (no policy, or the trigger does not cover it; under NoPolicyByCause only when the
    // name was taken, "失败" for any other error); "失败" when the policy's second
    // attempt failed (also when Overwrite refuses an illegal new name without touching the
    // disk). Empty when renamed.
    QString failureReason;
    // Renamed over another file under Overwrite: that file, and where the trash keeps it. Null
    // when no file was displaced.
    std::shared_ptr<const FileOps::DisplacedFile> displaced = nullptr;

    bool renamed() const { return failureReason.isEmpty(); }
};

// Renames the file oldName (the whole name with extension) in folder to newName + newExt (newExt
// with its dot, ".jpg", or "" for none); the new name is checked whole, so a separator in it is
// refused. Under a policy whose trigger covers the first error:
//   Overwrite:      the file replaces the one named newName + newExt (FileOps::replaceFile), only
//                   when that whole name is legal; the outcome records the file it displaced;
//   SameNameSuffix: the file is renamed to newName + "_同名" + sameNameCounter + newExt, and
//                   sameNameCounter goes up by one only when that rename succeeds.
// sameNameCounter is read and changed only by the suffix attempt.
RowRenameOutcome renameUnderConflictPolicy(const QString& folder, const QString& oldName,
                                           const QString& newName, const QString& newExt,
                                           ConflictPolicy policy, ConflictTrigger trigger,
                                           int& sameNameCounter);
