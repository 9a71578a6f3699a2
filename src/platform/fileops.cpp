#include "platform/fileops.h"

#include "platform/diskname.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

int replaceFile(const QString& sourcePath, const QString& targetPath) {
    if (int err = injectedFault()) return errorFromErrno(err);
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
    return ::rename(from.constData(), to.constData()) == 0 ? NoError
                                                           : renameError(errno, At{AT_FDCWD, {}, from});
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
    for (qsizetype i = 1; i <= p.size(); ++i) {
        if (i < p.size() && p[i] != '/') continue;
        const QByteArray prefix = p.left(i);
        if (::mkdir(prefix.constData(), 0777) != 0 && errno != EEXIST) return failWith(errno, reason);
    }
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
    const QByteArray p = DiskName::toBytes(path);
    const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return failWith(errno, reason);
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
    if (err) {
        // The file was created by this call (O_EXCL), so removing it loses nothing of the user's.
        ::unlink(p.constData());
        return failWith(err, reason);
    }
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
