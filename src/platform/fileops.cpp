#include "platform/fileops.h"

#include "platform/diskname.h"
#include "platform/envfolders.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace FileOps {

namespace {

QString lastComponent(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString folderPart(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash);
}

// Where an operation finds an entry: a name inside an open folder, or a whole path (dir is
// AT_FDCWD then). prefix is what leads from dir to the entry's folder, with its "/" ("" inside an
// open folder); a temporary name beside the entry is prefix + the temporary name.
struct At {
    int dir = AT_FDCWD;
    QByteArray prefix;
    QByteArray name; // prefix included: the argument of the *at() calls
};

// While a FolderBatch lives on this thread, the last folder a rename went through stays open, and
// the next rename inside it finds its names relative to that folder instead of walking the whole
// path again.
thread_local int t_batches = 0;
thread_local QString t_openPath;
thread_local int t_openFd = -1;

void closeOpenFolder() {
    if (t_openFd >= 0) ::close(t_openFd);
    t_openFd = -1;
    t_openPath.clear();
}

// The open folder for a rename inside folder, or AT_FDCWD (no batch, or it cannot be opened: the
// whole path then reports the error as it always did).
int batchFolder(const QString& folder) {
    if (t_batches == 0) return AT_FDCWD;
    if (t_openFd >= 0 && t_openPath == folder) return t_openFd;
    closeOpenFolder();
    const int fd = ::open(DiskName::toBytes(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return AT_FDCWD;
    t_openFd = fd;
    t_openPath = folder;
    return fd;
}

// Both paths of a rename, relative to their common folder when a batch keeps it open.
void locate(const QString& oldPath, const QString& newPath, At* from, At* to) {
    const qsizetype slash = oldPath.lastIndexOf(u'/');
    // A file in the root ("/x") or a bare name keeps the whole path.
    if (slash > 0 && newPath.size() > slash && newPath[slash] == u'/' &&
        newPath.indexOf(u'/', slash + 1) < 0 &&
        QStringView(newPath).left(slash) == QStringView(oldPath).left(slash)) {
        const int fd = batchFolder(oldPath.left(slash));
        if (fd != AT_FDCWD) {
            *from = At{fd, {}, DiskName::toBytes(oldPath.mid(slash + 1))};
            *to = At{fd, {}, DiskName::toBytes(newPath.mid(slash + 1))};
            return;
        }
    }
    const QByteArray prefix = DiskName::toBytes(oldPath.left(slash + 1));
    *from = At{AT_FDCWD, prefix, DiskName::toBytes(oldPath)};
    *to = At{AT_FDCWD, prefix, DiskName::toBytes(newPath)};
}

// 0 or errno.
int lstatErrno(const QByteArray& path, struct stat* st) {
    return ::lstat(path.constData(), st) == 0 ? 0 : errno;
}

int lstatAt(const At& at, struct stat* st) {
    return ::fstatat(at.dir, at.name.constData(), st, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

// A rename that never replaces, as an errno (0 = done). Uses RENAME_NOREPLACE; a file system
// that does not know the flag gets an lstat check, then a plain rename.
int moveNoReplace(const At& from, const At& to) {
    if (::renameat2(from.dir, from.name.constData(), to.dir, to.name.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    const int err = errno;
    if (err != EINVAL && err != ENOSYS && err != EOPNOTSUPP) return err;
    struct stat st;
    const int probe = lstatAt(to, &st);
    if (probe == 0) return EEXIST;
    if (probe != ENOENT) return probe;
    return ::renameat(from.dir, from.name.constData(), to.dir, to.name.constData()) == 0 ? 0 : errno;
}

// On ENOENT: the source missing is "file not found", a missing target folder "path not found".
int renameError(int err, const At& from) {
    if (err == ENOENT) {
        struct stat st;
        return lstatAt(from, &st) == 0 ? PathNotFound : FileNotFound;
    }
    return errorFromErrno(err);
}

// Both names lead to the same file and differ only in letter case: the file system ignores case.
// Goes through a temporary name in the same folder so that the new spelling is stored.
int renameCaseOnly(const At& from, const At& to) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const At temp{from.dir, from.prefix,
                      from.prefix +
                          QStringLiteral(".quillora-case-%1-%2").arg(::getpid()).arg(attempt).toLatin1()};
        int err = moveNoReplace(from, temp);
        if (err == EEXIST) continue;
        if (err != 0) return renameError(err, from);
        err = moveNoReplace(temp, to);
        if (err == 0) return NoError;
        // Put the file back under its old name; the temporary name was free, so this cannot clash.
        moveNoReplace(temp, from);
        return errorFromErrno(err);
    }
    return FileAlreadyExists;
}

#ifdef QUILLORA_FAULT_INJECTION
int g_failAt = 0;
int g_failErrno = 0;
int g_operations = 0;

// The errno the current operation is to fail with, 0 to go on.
int injectedFault() {
    ++g_operations;
    return g_operations == g_failAt ? g_failErrno : 0;
}
#else
constexpr int injectedFault() {
    return 0;
}
#endif

bool isFileOrLink(const struct stat& st) {
    return S_ISREG(st.st_mode) || S_ISLNK(st.st_mode);
}

// 0 when the entry is of the kind a rename may move, else the layer's error number.
int checkEntryKind(const At& at, Entry kind) {
    if (kind == Entry::Any) return NoError;
    struct stat st;
    if (int err = lstatAt(at, &st)) return err == ENOENT ? FileNotFound : errorFromErrno(err);
    if (kind == Entry::FileOrLink) return isFileOrLink(st) ? NoError : PathFileAccessError;
    // A folder, or a link that leads to one (listed among the subfolders; the link itself moves).
    struct stat target;
    const bool folder = S_ISDIR(st.st_mode) ||
                        (S_ISLNK(st.st_mode) && ::fstatat(at.dir, at.name.constData(), &target, 0) == 0 &&
                         S_ISDIR(target.st_mode));
    return folder ? NoError : PathFileAccessError;
}

int fileDeviceError(int err) {
    if (err == ENOSPC || err == EDQUOT) return DiskFull;
    if (err == ENOENT || err == ENOTDIR) return PathNotFound;
    return PathFileAccessError;
}

} // namespace

bool isForbiddenNameChar(QChar c) {
    switch (c.unicode()) {
    case u'\\':
    case u'/':
    case u':':
    case u'*':
    case u'?':
    case u'"':
    case u'<':
    case u'>':
    case u'|':
        return true;
    default:
        return false;
    }
}

bool isLegalFileName(const QString& name) {
    if (name.isEmpty() || name == u"." || name == u"..") return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f) || isForbiddenNameChar(c)) return false;
    }
    if (!name.isValidUtf16()) return false;
    return name.toUtf8().size() <= 255;
}

int errorFromErrno(int errnoValue) {
    switch (errnoValue) {
    case 0:
        return NoError;
    case EEXIST:
    case ENOTEMPTY:
        return FileAlreadyExists;
    case ENOENT:
        return FileNotFound;
    case ENOTDIR:
        return PathNotFound;
    case ENAMETOOLONG:
    case EILSEQ:
        return BadFileName;
    case ENOSPC:
    case EDQUOT:
        return DiskFull;
    case EMFILE:
    case ENFILE:
        return TooManyFiles;
    case EBUSY:
    case ETXTBSY:
        return PermissionDenied;
    case EXDEV:
        return OtherDevice;
    case EIO:
        return DeviceIoError;
    default:
        return PathFileAccessError;
    }
}

namespace {

// Whether the new name was made by the program (and may hold no escaped byte) or is a name the
// file had when it was listed.
enum class NewName { Made, Listed };

int renameEntry(const QString& oldPath, const QString& newPath, Entry kind, NewName made) {
    if (int err = injectedFault()) return errorFromErrno(err);
    At from, to;
    locate(oldPath, newPath, &from, &to);
    if (oldPath == newPath) {
        struct stat st;
        return lstatAt(from, &st) == 0 ? NoError : FileNotFound;
    }
    const QString name = lastComponent(newPath);
    if (!(made == NewName::Listed ? DiskName::isLegalListedName(name) : isLegalFileName(name)))
        return BadFileName;
    // A folder moves in one call: with a "/" after the old name the system moves nothing but a
    // real folder (ENOTDIR otherwise), and anything else gets the full check below, which also
    // lets a link to a folder move.
    int err = ENOTDIR;
    if (kind == Entry::Folder) err = moveNoReplace(At{from.dir, from.prefix, from.name + '/'}, to);
    if (err == ENOTDIR) {
        if (int error = checkEntryKind(from, kind)) return error;
        err = moveNoReplace(from, to);
    }
    if (err == 0) return NoError;
    if (err == EEXIST && folderPart(oldPath) == folderPart(newPath) &&
        lastComponent(oldPath).compare(lastComponent(newPath), Qt::CaseInsensitive) == 0) {
        struct stat a, b;
        if (lstatAt(from, &a) == 0 && lstatAt(to, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino)
            return renameCaseOnly(from, to);
    }
    return renameError(err, from);
}

} // namespace

int renameFile(const QString& oldPath, const QString& newPath, Entry kind) {
    return renameEntry(oldPath, newPath, kind, NewName::Made);
}

int renameToListedName(const QString& oldPath, const QString& listedPath, Entry kind) {
    return renameEntry(oldPath, listedPath, kind, NewName::Listed);
}

int renameInFolder(const QString& folder, const QString& oldName, const QString& newName, Entry kind) {
    if (!isLegalFileName(newName)) return BadFileName;
    const QString base = folder.endsWith(u'/') ? folder : folder + u'/';
    return renameFile(base + oldName, base + newName, kind);
}

namespace {

// The errno of creating each missing folder of path from the top, mode for the new ones (0 = all
// there).
int makeFolderChain(const QByteArray& path, mode_t mode) {
    for (qsizetype i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/') continue;
        if (::mkdir(path.left(i).constData(), mode) != 0 && errno != EEXIST) return errno;
    }
    return 0;
}

// Creates the new regular file path with contents, never opening anything that already has the
// name and never following a link; a file it could not write in full is removed again. 0 or errno.
int writeNewFile(const QByteArray& path, const QByteArray& contents, mode_t mode) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) return errno;
    int err = 0;
    qsizetype done = 0;
    while (done < contents.size()) {
        const ssize_t put = ::write(fd, contents.constData() + done, size_t(contents.size() - done));
        if (put < 0) {
            if (errno == EINTR) continue;
            err = errno;
            break;
        }
        done += put;
    }
    if (::close(fd) != 0 && !err) err = errno;
    // The file was created by this call (O_EXCL), so removing it loses nothing of the user's.
    if (err) ::unlink(path.constData());
    return err;
}

// ---- The desktop trash, laid out as freedesktop.org's desktops share it -------------------------

QByteArray parentOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

// A folder of this user's own, not a link; made (owner only) when missing.
bool ownFolder(const QByteArray& path) {
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

// A trash folder and how its entries name where a file came from.
struct TrashFolder {
    QByteArray path;   // holds files/ and info/; empty: no trash can be used
    QByteArray topDir; // a trash at the top of a mount names paths below it; empty: the home trash
};

// The trash of the file system device for a file in the folder realFolder (links resolved).
TrashFolder trashFor(const QByteArray& realFolder, dev_t device) {
    // The home trash, when the data home lies on that file system; no other trash then.
    const QByteArray dataHome = DiskName::toBytes(EnvFolders::ProgramDataDir());
    struct stat st;
    if (dataHome.startsWith('/') && ::stat(dataHome.constData(), &st) == 0 && st.st_dev == device) {
        const QByteArray home = dataHome + "/Trash";
        if (makeFolderChain(home + "/files", 0700) != 0 || makeFolderChain(home + "/info", 0700) != 0)
            return {};
        return {home, {}};
    }
    // The top folder of the mount: the highest folder above the file on the same device.
    QByteArray top = realFolder;
    while (top != "/") {
        const QByteArray parent = parentOf(top);
        if (::stat(parent.constData(), &st) != 0 || st.st_dev != device) break;
        top = parent;
    }
    const QByteArray base = top == "/" ? QByteArray() : top;
    const QByteArray uid = QByteArray::number(::getuid());
    QByteArray trash;
    // $topdir/.Trash, set up by an administrator: a real folder with the sticky bit, else unused.
    const QByteArray shared = base + "/.Trash";
    if (::lstat(shared.constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX) &&
        ownFolder(shared + '/' + uid))
        trash = shared + '/' + uid;
    else if (ownFolder(base + "/.Trash-" + uid))
        trash = base + "/.Trash-" + uid;
    if (trash.isEmpty() || !ownFolder(trash + "/files") || !ownFolder(trash + "/info")) return {};
    return {trash, top};
}

// The name of a trash entry for a file called base: base itself, then base.2, base.3, ...; each
// short enough that its info file's name (".trashinfo" added) fits 255 bytes, cut between two
// UTF-8 characters.
QByteArray trashName(const QByteArray& base, int attempt) {
    const QByteArray suffix = attempt == 0 ? QByteArray() : '.' + QByteArray::number(attempt + 1);
    qsizetype keep = std::min(base.size(), 255 - qsizetype(sizeof(".trashinfo") - 1) - suffix.size());
    while (keep > 0 && keep < base.size() && (uchar(base[keep]) & 0xC0) == 0x80)
        --keep;
    return base.left(keep) + suffix;
}

// When the file's status last changed, in nanoseconds: with its inode it tells the file apart
// from a later one that got the same inode number.
qint64 changeTime(const struct stat& st) {
    return qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
}

// The info file of a trashed file (trash/files/name → trash/info/name.trashinfo).
QByteArray trashInfoOf(const QByteArray& trashedFile) {
    const qsizetype slash = trashedFile.lastIndexOf('/');
    return parentOf(trashedFile.left(slash)) + "/info/" + trashedFile.mid(slash + 1) + ".trashinfo";
}

// A file the trash keeps: its second name in files/ and its entry in info/; both empty when the
// trash keeps nothing.
struct TrashEntry {
    QByteArray file;
    QByteArray info;
    bool kept() const { return !file.isEmpty(); }
    // Takes the entry out of the trash again, while the file has its own name elsewhere.
    void discard() const {
        if (!kept()) return;
        ::unlink(file.constData());
        ::unlink(info.constData());
    }
};

// Keeps the regular file target (a path as bytes) in the trash of its file system under a second,
// hard-linked name; nothing is copied. Nothing is left in the trash when it cannot.
TrashEntry keepInTrash(const QByteArray& target, dev_t device) {
    const qsizetype slash = target.lastIndexOf('/');
    char* resolved = ::realpath(slash < 0 ? "." : slash == 0 ? "/" : target.left(slash).constData(), nullptr);
    if (!resolved) return {};
    const QByteArray realFolder(resolved);
    std::free(resolved);
    const QByteArray base = target.mid(slash + 1);
    const QByteArray realPath = (realFolder == "/" ? QByteArray() : realFolder) + '/' + base;
    const TrashFolder trash = trashFor(realFolder, device);
    if (trash.path.isEmpty()) return {};

    // Path= is absolute in the home trash and relative to the top folder in a trash there.
    const QByteArray named =
        trash.topDir.isEmpty() ? realPath : realPath.mid(trash.topDir == "/" ? 1 : trash.topDir.size() + 1);
    const QByteArray info =
        "[Trash Info]\nPath=" + named.toPercentEncoding("/") + "\nDeletionDate=" +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")).toLatin1() + '\n';

    if (injectedFault()) return {}; // the entry in info/
    bool linkStep = false;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QByteArray name = trashName(base, attempt);
        const TrashEntry entry{trash.path + "/files/" + name, trash.path + "/info/" + name + ".trashinfo"};
        // The info file reserves the name, as the desktops expect: made exclusively, first.
        int err = writeNewFile(entry.info, info, 0600);
        if (err == EEXIST) continue;
        if (err != 0) return {};
        if (!linkStep) {
            linkStep = true;
            err = injectedFault(); // the link in files/
        }
        if (err == 0 && ::link(target.constData(), entry.file.constData()) != 0) err = errno;
        if (err == 0) return entry;
        ::unlink(entry.info.constData()); // made by this call above
        if (err != EEXIST) return {};
    }
    return {};
}

} // namespace

int replaceFile(const QString& sourcePath, const QString& targetPath, DisplacedFile* displaced) {
    const QByteArray from = DiskName::toBytes(sourcePath);
    struct stat src;
    if (int err = lstatErrno(from, &src)) return err == ENOENT ? FileNotFound : errorFromErrno(err);
    if (sourcePath == targetPath) return NoError;
    if (!isLegalFileName(lastComponent(targetPath))) return BadFileName;
    if (!isFileOrLink(src)) return PathFileAccessError;
    const QByteArray to = DiskName::toBytes(targetPath);
    struct stat dst;
    if (int err = lstatErrno(to, &dst)) {
        if (err == ENOENT) return renameFile(sourcePath, targetPath);
        return errorFromErrno(err);
    }
    // Only a regular file is replaced, and never by itself (a second hard link or the same file
    // under another case would make rename(2) succeed without doing anything).
    if (!S_ISREG(dst.st_mode) || (src.st_dev == dst.st_dev && src.st_ino == dst.st_ino))
        return PathFileAccessError;
    // A link that leads (through any chain) to the target would replace it by a link to itself.
    struct stat followed;
    if (S_ISLNK(src.st_mode) && ::stat(from.constData(), &followed) == 0 && followed.st_dev == dst.st_dev &&
        followed.st_ino == dst.st_ino)
        return PathFileAccessError;

    const TrashEntry kept = keepInTrash(to, dst.st_dev);
    int err = injectedFault();
    if (err == 0 && ::rename(from.constData(), to.constData()) != 0) err = errno;
    if (err != 0) {
        // The target is still in its place: the trash gives up its second name of it.
        kept.discard();
        return renameError(err, At{AT_FDCWD, {}, from});
    }
    if (displaced) {
        *displaced = DisplacedFile{targetPath, QString(), 0, 0, 0};
        struct stat st;
        if (kept.kept() && lstatErrno(kept.file, &st) == 0)
            *displaced = DisplacedFile{targetPath, DiskName::fromBytes(kept.file), quint64(st.st_dev),
                                       quint64(st.st_ino), changeTime(st)};
    }
    return NoError;
}

int restoreDisplaced(const DisplacedFile& displaced) {
    if (displaced.trashedPath.isEmpty()) return FileNotFound;
    if (int err = injectedFault()) return errorFromErrno(err);
    const QByteArray trashed = DiskName::toBytes(displaced.trashedPath);
    struct stat st;
    if (int err = lstatErrno(trashed, &st)) return err == ENOENT ? FileNotFound : errorFromErrno(err);
    // Another file under that name (the trash was emptied and used again) is not brought here.
    if (quint64(st.st_dev) != displaced.device || quint64(st.st_ino) != displaced.inode ||
        changeTime(st) != displaced.changed)
        return FileNotFound;
    const At from{AT_FDCWD, {}, trashed};
    if (int err = moveNoReplace(from, At{AT_FDCWD, {}, DiskName::toBytes(displaced.path)}))
        return renameError(err, from);
    ::unlink(trashInfoOf(trashed).constData());
    return NoError;
}

int copyFile(const QString& sourcePath, const QString& targetPath) {
    if (int err = injectedFault()) return errorFromErrno(err);
    if (!isLegalFileName(lastComponent(targetPath))) return BadFileName;
    const int in = ::open(DiskName::toBytes(sourcePath).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return errorFromErrno(errno);
    struct stat st;
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return PathFileAccessError;
    }
    const QByteArray to = DiskName::toBytes(targetPath);
    const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777);
    if (out < 0) {
        const int err = errno;
        ::close(in);
        return err == ENOENT ? PathNotFound : errorFromErrno(err);
    }

    int err = 0;
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            err = errno;
            break;
        }
        if (got == 0) break;
        ssize_t done = 0;
        while (done < got) {
            const ssize_t put = ::write(out, buffer.data() + done, size_t(got - done));
            if (put < 0) {
                if (errno == EINTR) continue;
                err = errno;
                break;
            }
            done += put;
        }
        if (err) break;
    }
    if (!err) {
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::futimens(out, times);
    }
    if (::close(out) != 0 && !err) err = errno;
    ::close(in);
    if (err) {
        // The target was created by this call (O_EXCL), so removing it loses nothing of the user's.
        ::unlink(to.constData());
        return errorFromErrno(err);
    }
    return NoError;
}

int deleteFile(const QString& path) {
    if (int err = injectedFault()) return errorFromErrno(err);
    const QByteArray p = DiskName::toBytes(path);
    struct stat st;
    if (int err = lstatErrno(p, &st)) return err == ENOENT ? FileNotFound : errorFromErrno(err);
    if (!isFileOrLink(st)) return PathFileAccessError;
    return ::unlink(p.constData()) == 0 ? NoError : errorFromErrno(errno);
}

int deleteEmptyFolder(const QString& path) {
    if (int err = injectedFault()) return errorFromErrno(err);
    const QByteArray p = DiskName::toBytes(path);
    struct stat st;
    if (int err = lstatErrno(p, &st)) return err == ENOENT ? PathNotFound : errorFromErrno(err);
    if (!S_ISDIR(st.st_mode)) return PathFileAccessError;
    if (::rmdir(p.constData()) == 0) return NoError;
    const int err = errno;
    return (err == ENOTEMPTY || err == EEXIST) ? PathFileAccessError : errorFromErrno(err);
}

namespace {

int failWith(int err, QString* reason) {
    if (reason) *reason = QString::fromLocal8Bit(std::strerror(err));
    return errorFromErrno(err);
}

} // namespace

int makeFolders(const QString& path, QString* reason) {
    if (int err = injectedFault()) return failWith(err, reason);
    const QByteArray p = DiskName::toBytes(path);
    // Each ancestor from the top, then the folder itself.
    if (int err = makeFolderChain(p, 0777)) return failWith(err, reason);
    struct stat st;
    if (int err = lstatErrno(p, &st)) return failWith(err, reason);
    if (!S_ISDIR(st.st_mode)) {
        failWith(ENOTDIR, reason);
        return PathFileAccessError;
    }
    return NoError;
}

int createNewFile(const QString& path, const QByteArray& contents, QString* reason) {
    if (int err = injectedFault()) return failWith(err, reason);
    if (int err = writeNewFile(DiskName::toBytes(path), contents, 0666)) return failWith(err, reason);
    return NoError;
}

namespace {

// rewriteFile for a path that QSaveFile cannot name (a name that is not UTF-8): the same steps
// through the path's bytes, a new temporary file beside it that then atomically replaces it and
// takes its permissions.
int rewriteByBytes(const QString& path, const QByteArray& contents, const struct stat* old) {
    const QByteArray target = DiskName::toBytes(path);
    const QString folder = path.left(path.lastIndexOf(u'/') + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString temp = folder + QStringLiteral(".quillora-save-%1-%2").arg(::getpid()).arg(attempt);
        const int error = createNewFile(temp, contents);
        if (error == FileAlreadyExists) continue;
        if (error != NoError)
            return error == DiskFull                                ? DiskFull
                   : error == PathNotFound || error == FileNotFound ? PathNotFound
                                                                    : PathFileAccessError;
        const QByteArray t = DiskName::toBytes(temp);
        if (old) ::chmod(t.constData(), old->st_mode & 07777);
        if (::rename(t.constData(), target.constData()) == 0) return NoError;
        const int err = errno;
        ::unlink(t.constData()); // made by this call, so nothing of the user's
        return fileDeviceError(err);
    }
    return PathFileAccessError;
}

} // namespace

int rewriteFile(const QString& path, const QByteArray& contents) {
    if (int err = injectedFault()) return fileDeviceError(err);
    struct stat st;
    const int found = lstatErrno(DiskName::toBytes(path), &st);
    if (found == 0 && S_ISLNK(st.st_mode)) return PathFileAccessError;
    if (DiskName::hasEscapes(path)) return rewriteByBytes(path, contents, found == 0 ? &st : nullptr);
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) return fileDeviceError(errno);
    errno = 0;
    if (file.write(contents) != contents.size())
        return fileDeviceError(errno); // the temporary file is discarded, the old file stays
    errno = 0;
    if (!file.commit()) return fileDeviceError(errno);
    return NoError;
}

FolderBatch::FolderBatch() {
    ++t_batches;
}

FolderBatch::~FolderBatch() {
    if (--t_batches == 0) closeOpenFolder();
}

#ifdef QUILLORA_FAULT_INJECTION
void FaultInjection::failNth(int n, int errnoValue) {
    g_failAt = n;
    g_failErrno = errnoValue;
    g_operations = 0;
}

int FaultInjection::operationCount() {
    return g_operations;
}
#endif

} // namespace FileOps
