// Tab switching: the set-up of the current tab when SSTab1's tab changes.

#include "app/frename.h"

// The set-up of each tab (rename mode, the other tabs' tools switched off, the tab's controls
// reset and pre-filled from the first listed file) comes with the tab-switching subsystem; until
// then a tab change sets nothing up.
void FRename::SSTab1_Click(int /*PreviousTab*/) {}

void FRename::connectTabHandlers() {}
