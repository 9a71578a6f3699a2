#pragma once
// One measured step of the benchmark, run in a process of its own so that its peak memory is its
// own: either the program's handler as the user triggers it (window offscreen, answers scripted) or
// the plain system calls that do the same work.

#include <QString>
#include <QStringList>

namespace bench {

// The text the add run puts in front of every listed name.
inline const QString AddedText = QStringLiteral("新版_");

// The new names of the number tab's two runs over the made names "第000123张…照片45.jpg" (listed in
// the order of their six-digit index): the number run of the kept names without a separator (the
// dialog closed by its close box) and the padding of the second digit run to 3 digits ("400" for 0).
QString numberedName(const QString& made);
QString paddedName(const QString& made);
// The base name of the numbered text files and the files of one creation (names with ".txt").
inline const QString TextFileBase = QStringLiteral("新建文本文件");

// The i-th name (from 0) of the name list the import reads, one per line.
QString importedName(int i);

// Peak and current resident memory of this process in KiB (VmHWM, VmRSS).
long peakResidentKiB();
long residentKiB();

// Runs the step named by args ("read", "read-base", "rename", "rename-base", "undo", "undo-base",
// "number", "number-base", "padding", "padding-base", "textfiles", "textfiles-base",
// "checksum <MD5|Sha1>", "sum-base <md5sum|sha1sum>", "preview", "memory", "folders",
// "folders-base", "marking", "marking-base", "import <list>", "import-base <list>", "extract",
// "extract-base") on folder, where expected files match "*.jpg" (for the
// folder steps: expected subfolders). Prints one line "RESULT <seconds> <peak KiB> <extra>" and returns 0,
// or prints "FAILED <why>" and returns 1.
int runStep(const QString& step, const QString& folder, int expected, const QStringList& more);

} // namespace bench
