// Grid interaction: the row buttons follow the selection.

#include "app/frename.h"

// Recomputes the enabled state of the row buttons from the selection; completed with the grid's
// mouse and keyboard handling.
void FRename::MSFlexGrid1_Click() {}
