// Refreshing the list after a run.

#include "app/frename.h"

void FRename::CmdRefresh_Click() {}
