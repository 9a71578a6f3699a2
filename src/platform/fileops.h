#pragma once
// The one layer through which the program changes files on disk. Nothing else renames, copies,
// replaces or deletes a user's file.
//
// Every operation returns an error number in the numbering the handlers test (0 = success):
//   52 bad file name      the new name is one the program refuses (see isLegalFileName), or too long
//   53 file not found     the source is missing
//   57 device I/O error   EIO
//   58 file exists        the target exists (EEXIST, ENOTEMPTY on rename); the conflict policy starts here
//   61 disk full          ENOSPC, EDQUOT
//   67 too many files     EMFILE, ENFILE
//   70 permission denied  EBUSY, ETXTBSY (file in use)
//   74 other device       EXDEV (rename across file systems)
//   75 path/file access   EACCES, EPERM, EROFS, a folder where a file is expected, and anything else
//   76 path not found     ENOTDIR, or the target's folder is missing
//
// Paths are QStrings with "/" separators; they are encoded for the disk with DiskName::toBytes
// (platform/diskname.h): UTF-8, and a name read from the disk whose bytes are not UTF-8 as exactly
// those bytes. A new name never holds such escaped bytes: isLegalFileName refuses them.

#include <QByteArray>
#include <QString>

namespace FileOps {

enum Error : int {
    NoError = 0,
    BadFileName = 52,
    FileNotFound = 53,
    DeviceIoError = 57,
    FileAlreadyExists = 58,
    DiskFull = 61,
    TooManyFiles = 67,
    PermissionDenied = 70,
    OtherDevice = 74,
    PathFileAccessError = 75,
    PathNotFound = 76,
};

// True when name may be given to a file: not empty, not "." or "..", none of \ / : * ? " < > |,
// no control character (U+0000–U+001F, U+007F–U+009F), no broken UTF-16 and at most 255 bytes
// in UTF-8.
bool isLegalFileName(const QString& name);
// One of the nine characters no file name may hold: \ / : * ? " < > |
bool isForbiddenNameChar(QChar c);

// The error number for an errno value, by the table above.
int errorFromErrno(int errnoValue);

// What a rename may move. Runs over listed files move only a regular file or a symbolic link (the
// link itself, never what it points at); runs over listed folders move only folders, or a link to a
// folder (listed among them; the link itself moves). Anything else found under the old name, such
// as a folder, FIFO, socket or device put there after the list was read, is refused with 75 and
// left alone.
enum class Entry { Any, FileOrLink, Folder };

// Renames what oldPath names, if it is of the kind given; never replaces an existing target (58). The same
// path succeeds without changing anything (53 when nothing is there). A change of letter case only goes
// through also on a file system that ignores case. The last component of newPath is checked by
// isLegalFileName before the disk is touched (52).
int renameFile(const QString& oldPath, const QString& newPath, Entry kind = Entry::Any);

// renameFile back to the name the file had when it was listed (an undo): the last component of
// listedPath may hold the escaped bytes of a name that is not UTF-8, and is checked by
// DiskName::isLegalListedName instead.
int renameToListedName(const QString& oldPath, const QString& listedPath, Entry kind = Entry::Any);

// renameFile for a name inside folder; newName is checked whole, so "a/b" is refused (52).
int renameInFolder(const QString& folder, const QString& oldName, const QString& newName,
                   Entry kind = Entry::Any);

// A file the overwrite choice displaced, and where the desktop trash keeps it.
struct DisplacedFile {
    QString path;        // the name it had: the target of the replace
    QString trashedPath; // its hard link in the files/ folder of a trash; empty: no trash kept it
    // Which file the trash keeps (its device, inode and status-change time in nanoseconds), so
    // that only that very file comes back, not another one the trash took under that name since.
    quint64 device = 0;
    quint64 inode = 0;
    qint64 changed = 0;
};

// The overwrite choice: moves sourcePath over targetPath in one atomic step. Only when the source
// exists (53) and is a regular file or a symbolic link, and the target is a different regular file
// (75 otherwise; a missing target is a plain renameFile). A link that leads to the target is
// refused too (75): the move would leave the link pointing at itself and the target's contents
// nowhere. On failure both files are as they were.
//
// Before the replace the target is kept in the desktop trash of its file system, laid out as
// freedesktop.org's desktops share it: the home trash ($XDG_DATA_HOME/Trash) when the data
// home lies on that file system, else $topdir/.Trash/$uid (a real folder with the sticky bit) or
// $topdir/.Trash-$uid in the top folder of its mount. Its entry in info/ (Path=, DeletionDate=) is
// created exclusively first, then the target is hard-linked into files/ under the same name, so
// the replace itself stays one atomic rename and the old contents are never copied. Where no
// trash can keep it (none on that file system, no room, hard links refused) the replace goes ahead
// all the same. When the target was replaced, *displaced (when given) says where it lies now;
// when the replace fails, what it put in the trash is removed again.
int replaceFile(const QString& sourcePath, const QString& targetPath, DisplacedFile* displaced = nullptr);

// Gives the file a replace displaced its name back from the trash, never replacing anything (58
// when the name has been taken since), and removes its entry from the trash. 53 when no trash kept
// it, or the trash no longer holds that very file. On failure the file stays in the trash.
int restoreDisplaced(const DisplacedFile& displaced);

// Copies a regular file to a new file; never overwrites (58). The copy keeps the source's
// permissions and modification time. On any failure the partly written target is removed.
int copyFile(const QString& sourcePath, const QString& targetPath);

// Deletes the one regular file or symbolic link at this literal path (no pattern is expanded);
// refuses a folder or any other kind of entry (75).
int deleteFile(const QString& path);

// Deletes the folder at this literal path when it is empty (75 when it is not, or not a folder).
int deleteEmptyFolder(const QString& path);

// Creates the folder at path with every missing parent; an existing folder is used as it is. The
// folder at path itself must be a real folder, not a link (75 otherwise). On failure *reason, when
// given, receives the system's text for the error.
int makeFolders(const QString& path, QString* reason = nullptr);

// Creates a new regular file at path holding contents. It never opens anything that already has
// that name (a file, a folder or a link, dangling or not: 58) and never follows a link; a file it
// created and could not write in full is removed again. On failure *reason, when given, receives
// the system's text for the error.
int createNewFile(const QString& path, const QByteArray& contents, QString* reason = nullptr);

// Writes contents as the whole file at path, through a temporary file that atomically replaces
// the old one (or creates it). A symbolic link at path is refused (75), so that nothing is ever
// written through a link into a file elsewhere. On failure the old file is unchanged.
int rewriteFile(const QString& path, const QByteArray& contents);

// A run of many renames in one folder: while one lives on this thread, renameFile and
// renameInFolder keep the folder of their last rename open and find the next names relative to
// it, instead of walking the whole path for every call. A run holds one for its whole loop, so a
// folder is never kept open past the run.
class FolderBatch {
public:
    FolderBatch();
    ~FolderBatch();
    FolderBatch(const FolderBatch&) = delete;
    FolderBatch& operator=(const FolderBatch&) = delete;
};

#ifdef QUILLORA_FAULT_INJECTION
// Test builds only: the n-th operation of this layer from now on (renameFile, copyFile,
// deleteFile, deleteEmptyFolder, makeFolders, createNewFile, rewriteFile, restoreDisplaced; 1 = the
// next) fails as if the system had answered errnoValue, before it touches the disk. replaceFile
// over an existing target counts up to three steps: where a trash can be used, the trash's entry in
// info/ (failing, the trash keeps nothing) and its link in files/ (failing after the entry is
// written, which is then removed); then the replace itself (failing after the trash took the
// target, which the trash then gives up again). n = 0 fails nothing. operationCount() tells how
// many operations ran since the last failNth.
namespace FaultInjection {
void failNth(int n, int errnoValue);
int operationCount();
} // namespace FaultInjection
#endif

} // namespace FileOps
