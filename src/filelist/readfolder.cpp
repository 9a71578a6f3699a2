// Reading the working folder into the grid.

#include "app/frename.h"

void FRename::CmdReadFiles_Click() {}
