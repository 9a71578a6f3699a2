// The delete run of the rename command (tab 1).

#include "engine/enginepart.h"

#include "engine/rowbatch.h"
#include "filelist/fileentry.h"
#include "platform/textcodec.h"

#include <QCheckBox>

bool EnginePart::DeleteRun() {
    SameNameCounter = 1;
    if (!ConfirmOverwriteRun()) return false;

    // The window is disabled during the run, so the tab's parameters cannot change between rows.
    const DeleteSettings settings = DeleteSettingsFromControls();
    const IsDoubleByteChar chinese = [](char32_t c) { return TextCodec::isDoubleByteChar(c); };
    RowBatch batch(MSFlexGrid1->list(), ProcCount); // the view learns of the rows before each paint
    for (int row = 1; row <= ProcCount; ++row) {
        const QString name = MSFlexGrid1->textMatrix(row, ColOrgName);
        const QString newName =
            ComputeDeleteName(name, settings, RangeGuard::Run, chinese).value_or(QString());
        if (newName.isEmpty())
            MarkRowFailed(row, QStringLiteral("失败(文件名不能为空)"));
        else if (newName != name) // an unchanged name is passed over: no rename, no mark, not counted
            RenameRowOnDisk(row, newName, MSFlexGrid1->textMatrix(row, ColCurExt).mid(1),
                            ConflictTrigger::TargetExists);
        batch.rowDone(row);
        AdvanceRunProgress(row);
    }
    ChSame->setEnabled(true);
    return true;
}
