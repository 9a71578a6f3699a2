// Undo of the last run: the undo button and the "undo every rename" box. The undo itself comes
// with its own subsystem step; until then the button does nothing.

#include "app/frename.h"

#include <QCheckBox>
#include <QPushButton>

void FRename::CmdUndo_Click() {}

// Ticked, the undo button is enabled; unticked, it is disabled when the current row has no
// extension cell, and otherwise left as it is.
void FRename::UndoAll_Click() {
    if (ticked(UndoAll))
        CmdUndo->setEnabled(true);
    else if (MSFlexGrid1->textMatrix(MSFlexGrid1->row(), ColOrgExt).isEmpty())
        CmdUndo->setEnabled(false);
}
