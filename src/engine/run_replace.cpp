// The replace run of the rename command (tab 2).

#include "engine/enginepart.h"

#include "engine/rowbatch.h"
#include "filelist/fileentry.h"

#include <QCheckBox>
#include <algorithm>
#include <climits>

bool EnginePart::ReplaceRun() {
    SameNameCounter = 1;
    if (!ConfirmOverwriteRun()) return false;

    // The window is disabled during the run, so the tab's parameters cannot change between rows.
    const ReplaceSettings settings = ReplaceSettingsFromControls();
    const QString tooLong = QStringLiteral("新文件名总长度超出260个字符的限制！超出部分将被截掉，");
    RowBatch batch(MSFlexGrid1->list(), ProcCount); // the view learns of the rows before each paint
    for (int row = 1; row <= ProcCount; ++row) {
        const QString newName = ComputeReplaceName(MSFlexGrid1->textMatrix(row, ColOrgName), settings);
        const QString ext = MSFlexGrid1->textMatrix(row, ColCurExt).mid(1);
        const QString folder = MSFlexGrid1->textMatrix(row, ColPath);
        if (newName.isEmpty()) {
            MarkRowFailed(row, QStringLiteral("失败(文件名不能为空)"));
        } else {
            // The new full path: folder, separator, name and extension. A name left as it was
            // goes through the rename too: onto its own name, which succeeds and counts.
            const qsizetype length = FullPathOf(folder, newName, ext).size();
            if (PathLengthGuard(row, int(std::min<qsizetype>(length, INT_MAX)), tooLong))
                RenameRowOnDisk(row, newName, ext, ConflictTrigger::TargetExists);
        }
        batch.rowDone(row);
        AdvanceRunProgress(row);
    }
    ChSame->setEnabled(true);
    return true;
}
