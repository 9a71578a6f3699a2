#include "engine/renamedecision.h"

#include "filelist/fileentry.h"
#include "platform/diskname.h"
#include "platform/fileops.h"

RowRenameOutcome renameUnderConflictPolicy(const QString& folder, const QString& oldName,
                                           const QString& newName, const QString& newExt,
                                           ConflictPolicy policy, ConflictTrigger trigger,
                                           int& sameNameCounter) {
    const QString wholeName = newName + newExt;

    // A rename onto the file's own name succeeds here without touching the disk, so it never
    // reaches the policy below. A name on disk that is not UTF-8 is its own name under the text
    // it is shown as.
    if (DiskName::hasEscapes(oldName) && DiskName::shown(oldName) == wholeName) return {newName, QString()};
    int error = FileOps::renameInFolder(folder, oldName, wholeName, FileOps::Entry::FileOrLink);
    if (error == FileOps::NoError) return {newName, QString()};

    const bool covered = policy != ConflictPolicy::None &&
                         (trigger == ConflictTrigger::AnyError ||
                          (trigger == ConflictTrigger::TargetExists && error == FileOps::FileAlreadyExists));
    if (!covered) {
        const bool otherCause =
            trigger == ConflictTrigger::NoPolicyByCause && error != FileOps::FileAlreadyExists;
        return {QString(), otherCause ? QStringLiteral("失败") : QStringLiteral("失败(同名)")};
    }

    QString finalName = newName;
    FileOps::DisplacedFile displaced;
    if (policy == ConflictPolicy::Overwrite) {
        // One atomic replace, and only of a different regular file, which the trash keeps first;
        // when it fails both files are as they were. An illegal name is never handed on as a path:
        // "sub/x" would reach into another folder.
        if (FileOps::isLegalFileName(wholeName))
            error =
                FileOps::replaceFile(FullPathOf(folder, oldName), FullPathOf(folder, wholeName), &displaced);
    } else {
        finalName = newName + QStringLiteral("_同名") + QString::number(sameNameCounter);
        error = FileOps::renameInFolder(folder, oldName, finalName + newExt, FileOps::Entry::FileOrLink);
        if (error == FileOps::NoError) ++sameNameCounter;
    }
    if (error != FileOps::NoError) return {QString(), QStringLiteral("失败")};
    if (displaced.path.isEmpty()) return {finalName, QString()};
    return {finalName, QString(), std::make_shared<const FileOps::DisplacedFile>(std::move(displaced))};
}
