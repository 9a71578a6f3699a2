// Wires the controls of this subsystem to their handlers.

#include "app/frename.h"

void FRename::connectHintHandlers() {}
