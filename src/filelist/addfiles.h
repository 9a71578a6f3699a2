#pragma once
// What the add, the drop and the sample pick share: the parts of a chosen path, the original full
// path of a row, the duplicate test over the whole list and the folder guards.

#include "filelist/filelistmodel.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace AddFiles {

// The file dialog's filters of the audio tab and the extract tab ("|" separates descriptions and
// patterns), shared by the add and the sample pick.
inline const QString AudioDialogFilter = QStringLiteral(
    "音频文件(*.mp3,*.wma,*.wav)|*.mp3;*.wma;*.wav|其他音频文件(慎用，可能出错或无结果)(*.*)|*.*");
inline const QString TextDialogFilter = QStringLiteral("文本文件(*.txt)|*.txt");

// The folder of a path: the text before its last "/", or "/" for a file in the root.
QString folderOf(const QString& path);
// The file name of a path: the text after its last "/".
QString fileNameOf(const QString& path);

// A row's path as listed: FullPathOf its folder, original name and original extension (the name
// as the disk holds it, FileEntry::onDisk).
QString originalPathOf(const FileListModel& list, int gridRow);

// The listed paths of rows 1..fileCount, for the duplicate test (letter case counts). Built once
// per add or drop, so that the test stays linear in the size of the list.
QSet<QString> listedPaths(const FileListModel& list, int fileCount);

// The add's refusal: the folder lies in an operating-system folder, or in an install prefix on the
// current system generation. Compared as written and after following symbolic links.
bool isSystemFolderForAdd(const QString& folder, const QStringList& systemFolders,
                          const QStringList& installPrefixes, bool currentGeneration);

// The sample pick's refusal: the folder lies in an operating-system folder (install prefixes pass
// here; the working-folder guard deals with them).
bool isSystemFolderForSample(const QString& folder, const QStringList& systemFolders);

} // namespace AddFiles
