// Wires the controls of this subsystem to their handlers.

#include "engine/enginepart.h"

#include <QCheckBox>
#include <QPushButton>

void EnginePart::connectControls() {
    connect(ChSame, &QCheckBox::toggled, this, &EnginePart::ChSame_Click);
    connect(CmdReName, &QPushButton::clicked, this, &EnginePart::CmdReName_Click);
    connect(UndoAll, &QCheckBox::toggled, this, &EnginePart::UndoAll_Click, Qt::UniqueConnection);
    connectUndoHandlers();
}
