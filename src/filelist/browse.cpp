// Choosing the working folder.

#include "app/frename.h"

void FRename::CmdBrowse_Click() {}
