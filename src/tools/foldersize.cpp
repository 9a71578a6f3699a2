/*
 * Adds up file sizes below a subfolder with an explicit stack of directory streams in place of
 * recursion. The constructor opens the parent folder once, and each lookup starts from a
 * descriptor that is already open, so no full path is ever rebuilt. A check ends early on an
 * unreadable entry or a passed limit.
 */
#include "tools/foldersize.h"

#include "platform/diskname.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Opens a folder below parentFd for reading without following a link in its last component.
DIR* openFolder(int parentFd, const char* name) {
    const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return nullptr;
    DIR* dir = ::fdopendir(fd);
    // fdopendir takes over fd only when it succeeds; on failure it is still ours to close.
    if (!dir) ::close(fd);
    return dir;
}

// Closes whatever is still on the stack at an early return. A stream closed inside the walk must
// therefore be popped at once, or it would be closed twice.
struct Closer {
    std::vector<DIR*>& open;
    ~Closer() {
        for (DIR* d : open)
            ::closedir(d);
    }
};

} // namespace

SubfolderSizer::SubfolderSizer(const QString& folder) {
    // O_NOFOLLOW is absent here, so the working folder itself may be a link, unlike the names
    // checked inside it.
    m_fd = ::open(DiskName::toBytes(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

SubfolderSizer::~SubfolderSizer() {
    if (m_fd >= 0) ::close(m_fd);
}

FolderSizeCheck SubfolderSizer::check(const QString& name, qint64 limitBytes) const {
    if (m_fd < 0) return FolderSizeCheck::NotMeasured;
    std::vector<DIR*> stack;
    Closer closer{stack};
    DIR* top = openFolder(m_fd, DiskName::toBytes(name).constData());
    if (!top) return FolderSizeCheck::NotMeasured;
    stack.push_back(top);

    qint64 total = 0;
    // Depth first: the innermost open folder is read until its end, then closed.
    while (!stack.empty()) {
        DIR* dir = stack.back();
        // readdir returns null both at the end and on an error; only an errno cleared beforehand
        // tells them apart.
        errno = 0;
        const dirent* e = ::readdir(dir);
        if (!e) {
            if (errno != 0) return FolderSizeCheck::NotMeasured;
            ::closedir(dir);
            stack.pop_back();
            continue;
        }
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0'))) continue;
        unsigned char type = e->d_type;
        struct stat st {};
        bool haveStat = false;
        if (type == DT_UNKNOWN || type == DT_REG) {
            if (::fstatat(::dirfd(dir), n, &st, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno == ENOENT) continue; // gone since the listing: it adds nothing
                return FolderSizeCheck::NotMeasured;
            }
            haveStat = true;
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (type == DT_DIR) {
            DIR* sub = openFolder(::dirfd(dir), n);
            if (!sub) {
                if (errno == ENOENT) continue;
                return FolderSizeCheck::NotMeasured;
            }
            stack.push_back(sub);
        } else if (type == DT_REG && haveStat) {
            // With a limit of 1000, 600 + 400 still passes and 600 + 401 does not; a sum too large
            // for 64 bits counts as over.
            if (__builtin_add_overflow(total, qint64(st.st_size), &total) || total > limitBytes)
                return FolderSizeCheck::OverLimit;
        }
        // Links, devices, pipes and sockets add nothing.
    }
    return FolderSizeCheck::WithinLimit;
}
