// The working folder: the caption of LDir.

#include "app/frename.h"

// Run by every write of LDir's caption. Its checks (the system-folder refusal, pointing the
// directory lister at the folder) come with the working-folder choice of the file list; until
// then a new working folder is taken as it is written.
void FRename::LDir_Change() {}
