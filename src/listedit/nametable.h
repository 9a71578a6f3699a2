#pragma once
// The table of old and new names of the last run: one line per row, in one of four forms, as the
// bytes of the text file "新旧文件名对照.txt" (UTF-8 without signature, every line ended by CR LF).

#include <QByteArray>
#include <QString>

class FileListModel;

// The file name of the table in the data folder.
inline const QString NameTableFileName = QStringLiteral("新旧文件名对照.txt");

enum class NameTableForm {
    FullPath,        // folder/old name.ext → new name.ext
    Names,           // old name.ext → new name.ext
    NewNamesWithExt, // new name.ext
    NewNames,        // new name
};

// The table of grid rows 1 to RowCount (at most the rows the list has), whatever their state: a
// failed row shows the same name on both sides. An extension is written as its cell less the "*".
QByteArray NameTableText(const FileListModel& list, int RowCount, NameTableForm form);
