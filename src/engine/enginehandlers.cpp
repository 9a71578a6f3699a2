// Wires the controls of this subsystem to their handlers.

#include "app/frename.h"

#include <QCheckBox>
#include <QPushButton>

void FRename::connectEngineHandlers() {
    connect(CmdReName, &QPushButton::clicked, this, &FRename::CmdReName_Click);
    connect(UndoAll, &QCheckBox::toggled, this, &FRename::UndoAll_Click, Qt::UniqueConnection);
}
