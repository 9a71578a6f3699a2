// The list reset: run by every write of the filter text and called by several subsystems.

#include "app/frename.h"

// The reset itself (the grid back to its header and empty rows, the count cleared, the tab's
// controls re-armed) comes with the file-type filter of the file list; until then it resets
// nothing.
void FRename::CmbFileFilter_Change() {}
