// The swap run of the rename command (tab 4).

#include "engine/enginepart.h"

#include "filelist/fileentry.h"

bool EnginePart::SwapRun() {
    // The same settings as the previews: the token is looked for from LExStartNo.
    const SwapSettings settings = SwapSettingsFromControls();

    int swapped = 0;
    for (int row = 1; row <= ProcCount; ++row) {
        const QString name = MSFlexGrid1->textMatrix(row, ColOrgName);
        std::optional<QString> newName;
        if (!settings.tokenMode)
            newName = ComputeSwapName(name, settings);
        else if (!settings.token.isEmpty() && settings.token.size() < name.size() - 2)
            newName = ComputeSwapName(name, settings);
        // No swap (no token in the name, ranges that do not split it): the row is left untouched
        // and counts as invalid.
        if (newName && RenameRowOnDisk(row, *newName, MSFlexGrid1->textMatrix(row, ColCurExt).mid(1),
                                       ConflictTrigger::NoPolicy))
            ++swapped;
        AdvanceRunProgress(row);
    }

    // Each number after one blank, where a sign would stand.
    services().msgBox(
        QStringLiteral("对调完毕！ 成功对调 %1个，无效 %2个！").arg(swapped).arg(ProcCount - swapped),
        vb::OKOnly | vb::Information, QStringLiteral("消息——对调完毕！"));
    return true;
}
