// The add run of the rename command (tab 0) and the two tools of the add tab that take over its
// rows: checksum names and the folder-name prefix.

#include "engine/enginepart.h"

#include "engine/rowbatch.h"
#include "filelist/fileentry.h"
#include "platform/hashfile.h"

#include <QCheckBox>
#include <algorithm>
#include <climits>

namespace {

const QString FailedSameName = QStringLiteral("失败(同名)");

} // namespace

bool EnginePart::AddRun() {
    // The prefix question is asked once, before the first row, and holds for the whole run.
    bool folderNameOnly = true;
    if (ticked(ChPlaceTop[3]))
        folderNameOnly = services().msgBox(QStringLiteral("是——仅附加当前文件夹名\r\n否——附加整个目录名"),
                                           vb::YesNo | vb::Information | vb::DefaultButton1,
                                           QStringLiteral("消息")) == vb::Yes;

    // The window is disabled during the run, so the tab's parameters cannot change between rows.
    const AddSettings settings = AddSettingsFromControls();
    const AddSources sources = AddSourcesForRules();
    const qsizetype addedLength = TAdd->text().size();
    const QString tooLong =
        QStringLiteral("添加内容过长，使文件名总长度超出260个字符的限制！超出部分将被截掉，");

    RowBatch batch(MSFlexGrid1->list(), ProcCount); // the view learns of the rows before each paint
    for (int row = 1; row <= ProcCount; ++row) {
        if (ticked(ChFold[6])) {
            ChecksumNameRowStep(row);
        } else if (ticked(ChPlaceTop[3])) {
            FolderPrefixRowStep(row, folderNameOnly);
        } else {
            const QString name = MSFlexGrid1->textMatrix(row, ColOrgName);
            const QString oldPath = FullPathOf(
                MSFlexGrid1->textMatrix(row, ColPath),
                MSFlexGrid1->list().onDisk(row, name + MSFlexGrid1->textMatrix(row, ColOrgExt).mid(1)));
            // The old path's length plus the text of TAdd, whatever the kind adds.
            const qsizetype length = oldPath.size() + addedLength;
            if (!PathLengthGuard(row, int(std::min<qsizetype>(length, INT_MAX)), tooLong)) {
                MarkRowFailed(row, FailedSameName);
            } else {
                const std::optional<QString> newName = ComputeAddName(name, oldPath, settings, sources);
                // No name when the file's last-write time cannot be read: the file is not there
                // (or not readable), so the row fails as a missing file does, without a rename.
                if (newName)
                    RenameRowOnDisk(row, *newName, MSFlexGrid1->textMatrix(row, ColCurExt).mid(1),
                                    ConflictTrigger::NoPolicy);
                else
                    MarkRowFailed(row, FailedSameName);
            }
        }
        batch.rowDone(row);
        AdvanceRunProgress(row);
    }
    setTicked(ChFold[6], false);
    return true;
}

void EnginePart::ChecksumNameRowStep(int Row) {
    const QString name = MSFlexGrid1->textMatrix(Row, ColOrgName);
    const QString ext = MSFlexGrid1->textMatrix(Row, ColOrgExt).mid(1);
    const QString oldPath =
        FullPathOf(MSFlexGrid1->textMatrix(Row, ColPath), MSFlexGrid1->list().onDisk(Row, name + ext));
    const quint32 algorithm = controlTag(ChFold[6]).contains(QStringLiteral("MD5")) ? CalgMd5 : CalgSha1;
    const HashFileResult hash = HashFile(oldPath, algorithm);
    if (!hash.ok()) {
        // No digest, no name: the file is left as it is and the row fails like any rename.
        MarkRowFailed(Row, FailedSameName);
        return;
    }
    const QString newName = ticked(ChDelOri) ? name + u'_' + hash.digest : hash.digest;
    RenameRowOnDisk(Row, newName, ext, ConflictTrigger::NoPolicy);
}

void EnginePart::FolderPrefixRowStep(int Row, bool FolderNameOnly) {
    const QString name = MSFlexGrid1->textMatrix(Row, ColOrgName);
    const QString ext = MSFlexGrid1->textMatrix(Row, ColOrgExt).mid(1);
    // A folder whose name on disk is not UTF-8 gives the text it is shown as.
    const QString folder = DiskName::shownPath(MSFlexGrid1->textMatrix(Row, ColPath));
    QString prefix;
    if (FolderNameOnly) {
        // The folder's own name; a row whose name already begins with it is passed over, and so
        // is a file in the root (no folder name).
        const qsizetype slash = folder.lastIndexOf(u'/');
        if (slash < 0) return;
        prefix = folder.mid(slash + 1);
        if ((name + ext).startsWith(prefix, Qt::CaseSensitive)) return;
    } else {
        // The whole folder path below the root, its separators left out.
        prefix = folder.startsWith(u'/') ? folder.mid(1) : folder;
        prefix.remove(u'/');
        if (prefix.isEmpty()) return;
    }
    // The current-name cell takes the name the file then has on disk.
    RenameRowOnDisk(Row, prefix + u'_' + name, ext, ConflictTrigger::NoPolicy);
}
