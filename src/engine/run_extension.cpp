// The extension run of the rename command (tab 6): every listed file gets the extension of TNewExt.

#include "engine/enginepart.h"

#include "filelist/fileentry.h"
#include "modes/swap_ext_audio/extensionrule.h"

#include <QCheckBox>

bool EnginePart::ExtensionRun() {
    // TNewExt stays disabled until the tab is set up again.
    TNewExt->setEnabled(false);
    SameNameCounter = 1;
    if (!ConfirmOverwriteRun()) return false;

    const QString newExt = TNewExt->text();
    for (int row = 1; row <= ProcCount; ++row) {
        // The current name keeps its value; only the extension changes. Every rename error goes
        // to the policy while ChSame is ticked.
        const QString name = MSFlexGrid1->textMatrix(row, ColCurName);
        const ExtensionName target = ComputeExtensionName(name, newExt);
        if (RenameRowOnDisk(row, name, target.extCell.mid(1), ConflictTrigger::AnyError))
            MSFlexGrid1->setTextMatrix(row, ColCurExt, target.extCell);
        AdvanceRunProgress(row);
    }
    ChSame->setEnabled(true);
    return true;
}
