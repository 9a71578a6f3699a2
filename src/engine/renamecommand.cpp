// The rename command.

#include "app/frename.h"

void FRename::CmdReName_Click() {}
