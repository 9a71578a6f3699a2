// The preview of the selected row, shared by the simple modes.

#include "app/frename.h"

// Refreshes the preview panel with the selected row's new name under the current tab's rule. The
// rules and the preview come with the add, delete and replace modes; until then the panel keeps
// what the caller wrote into it.
void FRename::MSFlexGrid1_SelChange() {}
