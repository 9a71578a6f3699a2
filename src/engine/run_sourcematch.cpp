// The source-match run of the rename command (tab 9): each file takes the name that the import
// wrote into its row's current-name cell.

#include "engine/enginepart.h"

#include "filelist/fileentry.h"

#include "platform/diskname.h"

namespace {

// Something lies at path (a dangling link included).
bool pathTaken(const QString& path) {
    return DiskName::entryExists(path);
}

} // namespace

bool EnginePart::SourceMatchRun() {
    const bool retryDuplicates = services().msgBox(QStringLiteral("要开通重名文件重新更名功能吗？"),
                                                   vb::YesNo | vb::Information | vb::DefaultButton2,
                                                   QStringLiteral("消息")) == vb::Yes;
    int duplicateSuffixCounter = 1;

    // A row is unchanged while its current name equals its original name; rows past the grid's
    // end count as unchanged. Two unchanged rows in a row end the imported block.
    const auto unchanged = [this](int row) {
        return row >= MSFlexGrid1->rows() ||
               MSFlexGrid1->textMatrix(row, ColCurName) == MSFlexGrid1->textMatrix(row, ColOrgName);
    };

    for (int row = 1; row <= ProcCount; ++row) {
        if (unchanged(row) && unchanged(row + 1)) break;
        const QString name = MSFlexGrid1->textMatrix(row, ColCurName);
        const QString ext = MSFlexGrid1->textMatrix(row, ColOrgExt).mid(1);
        if (name.isEmpty() && !MSFlexGrid1->textMatrix(row, ColOrgName).isEmpty()) {
            // An empty imported name would leave the file without a name, or turn it into a hidden
            // dot-file.
            MarkRowFailed(row, QStringLiteral("失败(文件名不能为空)"));
        } else if (!RenameRowOnDisk(row, name, ext, ConflictTrigger::NoPolicy) && retryDuplicates) {
            // The rename failed. When the file is still there and the new name is taken (a clash),
            // try once more with "_重名" and the run's counter, which moves on either way.
            const QString folder = MSFlexGrid1->textMatrix(row, ColPath);
            const QString oldPath = FullPathOf(
                folder, MSFlexGrid1->list().onDisk(row, MSFlexGrid1->textMatrix(row, ColOrgName) + ext));
            if (pathTaken(oldPath) && pathTaken(FullPathOf(folder, name, ext))) {
                const QString suffixed =
                    name + QStringLiteral("_重名") + QString::number(duplicateSuffixCounter++);
                MSFlexGrid1->list().setRowsBackColor(row, row, ColorWhite);
                MSFlexGrid1->setTextMatrix(row, ColInfo, QString());
                if (!RenameRowOnDisk(row, suffixed, ext, ConflictTrigger::NoPolicy))
                    MarkRowFailed(row, QStringLiteral("失败"));
            }
        }
        AdvanceRunProgress(row);
    }
    return true;
}
