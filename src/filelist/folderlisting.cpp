/*
 * Reads folders straight from the POSIX directory calls and turns what it finds into sorted name
 * lists or grid rows. One reader serves both uses: the single-folder listings call it once, while
 * the tree walk calls it per folder with a shared set of device and inode pairs, so that link
 * loops end. The two tree walks differ only in the accept function they hand to the walk, which
 * fills a row's name cells or refuses the file. Names travel in their disk form for opening and
 * joining paths, and in their shown form for matching, sorting and splitting.
 */
#include "filelist/folderlisting.h"

#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A compiled file-box pattern: one run of work per listing, not per name.
class Pattern {
public:
    explicit Pattern(const QString& pattern) {
        // These spellings take every name, also one without a dot: as a glob, "*.*" would refuse
        // "README".
        if (pattern.isEmpty() || pattern == QLatin1String("*.*") || pattern == QLatin1String("*")) {
            m_kind = All;
        } else if (pattern.startsWith(QLatin1String("*.")) && pattern.indexOf(QLatin1Char('*'), 1) < 0 &&
                   !pattern.contains(QLatin1Char('?'))) {
            m_kind = Suffix;
            // Dropping only the star keeps the dot in the suffix, so "photojpg" does not match
            // "*.jpg".
            m_text = pattern.mid(1); // ".jpg"
        } else {
            m_kind = Glob;
            // Folded once here; matches() folds each name the same way, so glob() can compare
            // characters exactly.
            m_text = pattern.toCaseFolded();
        }
    }

    bool matches(const QString& name) const {
        switch (m_kind) {
        case All:
            return true;
        case Suffix:
            return name.endsWith(m_text, Qt::CaseInsensitive);
        case Glob:
            return glob(name.toCaseFolded(), m_text);
        }
        return false;
    }

private:
    // "*" any run, "?" one character; iterative with one backtrack point.
    static bool glob(QStringView s, QStringView p) {
        qsizetype si = 0, pi = 0, starP = -1, starS = 0;
        while (si < s.size()) {
            // A "*" of the pattern is always the wildcard, also facing a "*" in the name.
            if (pi < p.size() && p[pi] == QLatin1Char('*')) {
                // Remember the star and let it take nothing at first; a later mismatch comes back
                // here. A newer star replaces the older one, which never needs another try.
                starP = pi++;
                starS = si;
            } else if (pi < p.size() && (p[pi] == QLatin1Char('?') || p[pi] == s[si])) {
                ++si;
                ++pi;
            } else if (starP >= 0) {
                // Let the last star swallow one more character and retry what follows it. With
                // "*.j?g" on "a.b.jpg", the dot at 1 matches but "b" is not "j", so the star grows
                // until the dot at 3 fits and the rest matches.
                pi = starP + 1;
                si = ++starS;
            } else {
                return false;
            }
        }
        // The name is used up, so only stars, which may stand for nothing, can be left over: "abc"
        // matches "abc**", not "abc?".
        while (pi < p.size() && p[pi] == QLatin1Char('*'))
            ++pi;
        return pi == p.size();
    }

    enum Kind { All, Suffix, Glob } m_kind = All;
    QString m_text;
};

// "*" + the name's last "." and what follows, or "" when the name has no ".".
QString extensionCell(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // The star makes the result comparable with a filter text: "a.tar.gz" gives "*.gz", and "a."
    // gives "*.".
    return dot < 0 ? QString() : QLatin1Char('*') + fileName.mid(dot);
}

QString normalizedFolder(const QString& folder) {
    // Empty input stays empty so that callers can refuse it before any folder is opened. Otherwise
    // the path is tidied as text: "/a//b/../c/" becomes "/a/c".
    return folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}

void sortByNameIgnoringCase(QStringList& names) {
    struct Keyed {
        QString key;
        QString name;
    };
    // The folded key is built once per name instead of in every comparison. Within the braces the
    // key is evaluated before the name is moved out, so the member order of Keyed matters.
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(names.size()));
    for (QString& n : names)
        keyed.push_back({DiskName::shown(n).toCaseFolded(), std::move(n)});
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (const int c = a.key.compare(b.key); c != 0) return c < 0;
        // std::sort does not keep the order of equal elements; the exact text decides between
        // "A.txt" and "a.txt", so the listing comes out the same each time.
        return a.name < b.name;
    });
    names.clear();
    names.reserve(qsizetype(keyed.size()));
    for (Keyed& k : keyed)
        names.append(std::move(k.name));
}

using FolderId = std::pair<dev_t, ino_t>;

enum class ReadStatus { Ok, Failed, AlreadyVisited };

// Names as the disk holds them (platform/diskname.h), sorted by the text they are shown as.
struct FolderContent {
    QStringList files;
    QStringList folders;
};

// Reads one folder in one pass. Subfolders are collected only when wanted. With a visited set,
// a folder already read in this walk (a link loop, or the same folder reached twice) is not read
// again. A read error part way counts as a folder that cannot be listed: nothing of it is kept.
ReadStatus readFolder(const QString& folder, bool wantFolders, std::set<FolderId>* visited,
                      FolderContent& out) {
    // The walk passes the same object for every folder, so old names must go before any early
    // return.
    out = FolderContent();
    const QByteArray path = DiskName::toBytes(folder);
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return ReadStatus::Failed;
    struct stat self {};
    if (::fstat(fd, &self) != 0) {
        ::close(fd);
        return ReadStatus::Failed;
    }
    // The device belongs in the key because inode numbers are unique only within one file system.
    // The folder is entered before it is read, so one whose read then fails is not tried or
    // counted again through another link.
    if (visited && !visited->insert({self.st_dev, self.st_ino}).second) {
        ::close(fd);
        return ReadStatus::AlreadyVisited;
    }
    // On success the stream owns the descriptor and closedir() closes it; only the failure paths
    // up to here close it themselves.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return ReadStatus::Failed;
    }
    bool failed = false;
    for (;;) {
        // readdir() returns null both at the end and on an error, and only errno tells them apart.
        // It is cleared on every round because the fstatat() below may have set it.
        errno = 0;
        const dirent* e = ::readdir(dir);
        if (!e) {
            failed = errno != 0;
            break;
        }
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0'))) continue;
        bool isFile = e->d_type == DT_REG;
        bool isFolder = e->d_type == DT_DIR;
        // Flag 0 makes fstatat() follow a link, so the target's type counts. When it fails, as for
        // a broken link, both flags stay false and the entry is skipped.
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            struct stat st {};
            if (::fstatat(::dirfd(dir), n, &st, 0) == 0) {
                isFile = S_ISREG(st.st_mode);
                isFolder = S_ISDIR(st.st_mode);
            }
        }
        if (!isFile && !(isFolder && wantFolders)) continue;
        (isFile ? out.files : out.folders).append(DiskName::fromBytes(n));
    }
    ::closedir(dir);
    if (failed) {
        out = FolderContent();
        return ReadStatus::Failed;
    }
    sortByNameIgnoringCase(out.files);
    sortByNameIgnoringCase(out.folders);
    return ReadStatus::Ok;
}

// Calls the caller's progress function at most once per interval.
class ProgressPacer {
public:
    explicit ProgressPacer(const FolderListing::Progress& progress) : m_progress(progress) {
        if (m_progress) m_timer.start();
    }
    void tick(const std::vector<FileEntry>& rows) {
        if (m_progress && m_timer.elapsed() >= FolderListing::ProgressIntervalMs) {
            m_progress(rows);
            // Restarted after the callback returns, so a slow repaint does not make the next tick
            // due at once.
            m_timer.restart();
        }
    }

private:
    // Held by reference: the function must outlive the pacer, as the walk's own parameter does.
    const FolderListing::Progress& m_progress;
    QElapsedTimer m_timer;
};

// Depth-first, pre-order walk over the tree below start: each folder's accepted files, then each
// subfolder completely, subfolders in name order. An explicit stack keeps deep trees off the
// call stack. accept(name, row) fills the row's name and extension cells and says whether the
// file is taken.
template <typename Accept>
WalkResult walk(const QString& start, bool descend, const FolderListing::Progress& progress, Accept accept) {
    WalkResult result;
    const QString root = normalizedFolder(start);
    if (root.isEmpty()) return result;
    std::set<FolderId> visited;
    std::vector<QString> pending{root};
    ProgressPacer pacer(progress);
    FolderContent content;
    bool first = true;
    while (!pending.empty()) {
        const QString folder = std::move(pending.back());
        pending.pop_back();
        const ReadStatus status = readFolder(folder, descend, &visited, content);
        if (first) {
            first = false;
            // A start folder that cannot be read is reported through ok alone and does not count
            // in unlistedFolders.
            if (status != ReadStatus::Ok) return result;
            result.ok = true;
        }
        if (status == ReadStatus::Failed) ++result.unlistedFolders;
        // A folder already visited is passed over silently; only a failed one was counted above.
        if (status != ReadStatus::Ok) continue;
        for (qsizetype i = 0; i < content.files.size(); ++i) {
            FileEntry row;
            const QString shown = DiskName::shown(content.files[i]);
            if (accept(shown, row)) {
                row[ColCurName] = row[ColOrgName];
                row[ColCurExt] = row[ColOrgExt];
                row[ColPath] = folder;
                if (shown != content.files[i]) row.diskName = content.files[i];
                result.rows.push_back(std::move(row));
            }
            // Looks at the clock after every 256th file (i = 255, 511, ...), so that one huge
            // folder still reports progress.
            if ((i & 255) == 255) pacer.tick(result.rows);
        }
        // Pushed last to first because the stack pops from the back: of a, b, c, folder a comes
        // off first, and its own subfolders then land above b, so a is finished before b starts.
        for (qsizetype i = content.folders.size() - 1; i >= 0; --i)
            pending.push_back(FullPathOf(folder, content.folders[i]));
        pacer.tick(result.rows);
    }
    return result;
}

} // namespace

bool FolderListing::matchesPattern(const QString& fileName, const QString& pattern) {
    return Pattern(pattern).matches(fileName);
}

void FolderListing::splitName(const QString& fileName, QString& name, QString& ext) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        name = fileName;
        ext.clear();
    } else {
        name = fileName.left(dot);
        ext = QLatin1Char('*') + fileName.mid(dot);
    }
}

FileEntry FolderListing::listedEntry(const QString& folder, const QString& fileName) {
    FileEntry row;
    const QString shown = DiskName::shown(fileName);
    splitName(shown, row[ColOrgName], row[ColOrgExt]);
    if (shown != fileName) row.diskName = fileName;
    row[ColCurName] = row[ColOrgName];
    row[ColCurExt] = row[ColOrgExt];
    row[ColPath] = folder;
    return row;
}

FolderFiles FolderListing::listFiles(const QString& folder, const QString& pattern) {
    FolderFiles result;
    const QString path = normalizedFolder(folder);
    FolderContent content;
    if (path.isEmpty() || readFolder(path, false, nullptr, content) != ReadStatus::Ok) return result;
    result.ok = true;
    const Pattern compiled(pattern);
    result.names.reserve(content.files.size());
    for (QString& name : content.files) {
        if (compiled.matches(DiskName::shown(name))) result.names.append(std::move(name));
    }
    return result;
}

FolderFiles FolderListing::listSubfolders(const QString& folder) {
    FolderFiles result;
    const QString path = normalizedFolder(folder);
    FolderContent content;
    if (path.isEmpty() || readFolder(path, true, nullptr, content) != ReadStatus::Ok) return result;
    result.ok = true;
    result.names = std::move(content.folders);
    return result;
}

WalkResult FolderListing::walkSubFolders(const QString& folder, const QString& filter,
                                         const Progress& progress) {
    const Pattern listed(filter);
    const bool everyType = filter == QLatin1String("*.*");
    return walk(folder, true, progress, [&](const QString& fileName, FileEntry& row) {
        // Both tests must pass. Under "*.jp*" the pattern accepts "photo.jpg", but its extension
        // "*.jpg" is not the text "*.jp*", so the file is refused.
        if (!listed.matches(fileName)) return false;
        QString ext = extensionCell(fileName);
        if (ext.isEmpty()) return false;
        if (!everyType && ext.compare(filter, Qt::CaseInsensitive) != 0) return false;
        // The added 1 makes up for the star, which is not part of the name: "photo.jpg" has 9
        // characters and "*.jpg" 5, so 9 - 5 + 1 = 5 leaves "photo". This must run before ext is
        // moved away.
        row[ColOrgName] = fileName.left(fileName.size() - ext.size() + 1);
        row[ColOrgExt] = std::move(ext);
        return true;
    });
}

WalkResult FolderListing::scanFolderFiles(const QString& folder, ScanMode mode, const QString& filter,
                                          bool includeSubfolders, const Progress& progress) {
    // The filter plays no part in this mode.
    if (mode == ScanMode::NoExtension) {
        return walk(folder, includeSubfolders, progress, [](const QString& fileName, FileEntry& row) {
            if (fileName.contains(QLatin1Char('.'))) return false;
            row[ColOrgName] = fileName;
            return true;
        });
    }
    const bool everyFile = filter == QLatin1String("*.*");
    return walk(folder, true, progress, [&](const QString& fileName, FileEntry& row) {
        QString ext = extensionCell(fileName);
        // Without the isEmpty() test, an empty filter would equal the empty extension and take
        // names without a dot. Under "*.*" those names are taken too, unlike in walkSubFolders().
        if (!everyFile && (ext.isEmpty() || ext.compare(filter, Qt::CaseInsensitive) != 0)) return false;
        splitName(fileName, row[ColOrgName], row[ColOrgExt]);
        return true;
    });
}
