/*
 * Creates the list model first, so CellGrid and m_list share it.
 */
#include "filelist/filegrid.h"

FileGrid::FileGrid(QWidget* parent) : FileGrid(new ShownGridModel<FileListModel>, parent) {}

FileGrid::FileGrid(FileListModel* list, QWidget* parent) : CellGrid(list, parent), m_list(list) {}
