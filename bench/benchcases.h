#pragma once
// One measured step of the benchmark, run in a process of its own so that its peak memory is its
// own: either the program's handler as the user triggers it (window offscreen, answers scripted) or
// the plain system calls that do the same work.

#include <QString>
#include <QStringList>

class FRename;
class FakeServices;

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
// A table file (.dbf) of n records whose one field holds importedName(0), importedName(1), ...
QByteArray nameTable(int n);

// Peak and current resident memory of this process in KiB (VmHWM, VmRSS).
long peakResidentKiB();
long residentKiB();

// The step's one line of outcome on standard output: "RESULT <seconds> <peak KiB> <extra>"
// (returns 0) or "FAILED <why>" (returns 1).
int report(double seconds, long peakKiB, double extra);
int failed(const QString& why);

// Runs the step named by args ("read", "read-base", "rename", "rename-base", "undo", "undo-base",
// "number", "number-base", "padding", "padding-base", "textfiles", "textfiles-base",
// "checksum <MD5|Sha1>", "sum-base <md5sum|sha1sum>", "preview", "memory", "folders",
// "folders-base", "marking", "marking-base", "import <list>", "import-base <list>", "extract",
// "extract-base") on folder, where expected files match "*.jpg" (for the
// folder steps: expected subfolders). Prints one line "RESULT <seconds> <peak KiB> <extra>" and returns 0,
// or prints "FAILED <why>" and returns 1.
int runStep(const QString& step, const QString& folder, int expected, const QStringList& more);

// The audio cases (benchaudio.cpp): a folder of n mp3 files with their artist and title in tags
// (half ID3v2 in UTF-16, half ID3v1 in GBK); its check, before or after the audio run names each
// file title "—" artist; the TagLib-and-renameat2 loop that makes the same names ("audio-base").
bool makeAudioFolder(const QString& path, int n);
QString checkAudioFolder(const QString& path, int n, bool renamed);
int audioBaseline(const QString& folder, int expected);
// The audio run ("audio") or the audio tab's row preview ("audio-preview") in the window w, whose
// folder is chosen; the tab reads it.
int audioGuiStep(FRename& w, FakeServices& services, const QString& step, int expected);

} // namespace bench
