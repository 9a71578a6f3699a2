// Folder walks that fill the grid.

#include "app/frename.h"

// Appends the files of folder (and of its subfolders when asked) that the tool in force wants.
// The walk comes with the folder walks of the file list; until then it lists nothing.
void FRename::ScanFolderFiles(const QString& /*folder*/) {}
