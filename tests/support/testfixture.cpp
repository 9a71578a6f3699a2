/*
 * Builds throwaway file trees for tests and reads them back as maps from relative path to
 * contents, so that a test can compare what is on disk with what it expects. A key ending in "/"
 * stands for a folder and has empty contents; the functions that make, read and remove files all
 * keep to this form. One group works through Qt's file classes on whole trees, the other through
 * POSIX calls on a single folder, for names handled as raw bytes. The environment can also be
 * pointed into a temporary folder first.
 */
#include "testfixture.h"

#include "app/programvalues.h"
#include "platform/diskname.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testfixture {

bool sandboxHome(const QTemporaryDir& sandbox, RuntimeDir runtime) {
    if (!sandbox.isValid()) return false;
    QList<const char*> names{"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"};
    if (runtime == RuntimeDir::Sandboxed) names << "XDG_RUNTIME_DIR";
    for (const char* name : names) {
        const QString dir = sandbox.path() + u'/' + QString::fromLatin1(name);
        if (!QDir().mkpath(dir)) return false;
        qputenv(name, QFile::encodeName(dir));
    }
    // XDG requires the runtime folder to be accessible to its owner alone (mode 0700), which
    // mkpath does not ensure.
    if (runtime == RuntimeDir::Sandboxed)
        QFile::setPermissions(sandbox.path() + QStringLiteral("/XDG_RUNTIME_DIR"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Must follow the qputenv calls, since the values are settled from the environment as it
    // stands now.
    programValues() = settleProgramValues(StartupEnvironment::current());
    return true;
}

QByteArray pathAsContents(const QString& relPath) {
    return relPath.toUtf8();
}

bool makeFiles(const QString& root, const QStringList& relPaths,
               const std::function<QByteArray(const QString&)>& contentsOf) {
    for (const QString& rel : relPaths) {
        const QString path = root + u'/' + rel;
        if (rel.endsWith(u'/')) {
            if (!QDir().mkpath(path)) return false;
            continue;
        }
        if (!QDir().mkpath(QFileInfo(path).path())) return false;
        QFile f(path);
        // NewOnly makes an existing file a failure, so a path listed twice returns false instead
        // of being overwritten.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(contentsOf(rel)) < 0) return false;
    }
    return true;
}

Snapshot snapshot(const QString& root, Folders folders) {
    Snapshot out;
    const QDir::Filters kinds = folders == Folders::Included ? QDir::AllEntries : QDir::Files;
    QDirIterator it(root, kinds | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = base.relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            out.insert(rel + u'/', QByteArray());
        } else {
            QFile f(path);
            // A file that cannot be opened stays in the map under a marker, so it differs from an
            // empty one.
            out.insert(rel, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
        }
    }
    return out;
}

Snapshot expected(const QStringList& specs) {
    Snapshot out;
    for (const QString& spec : specs) {
        if (spec.endsWith(u'/')) {
            out.insert(spec, QByteArray());
            continue;
        }
        // Only the first "=" splits: "a/b=x=y" gives the key "a/b" with contents "x=y", and "a/b"
        // alone gives an empty file.
        const qsizetype eq = spec.indexOf(u'=');
        out.insert(eq < 0 ? spec : spec.left(eq), eq < 0 ? QByteArray() : spec.mid(eq + 1).toUtf8());
    }
    return out;
}

bool makeSpecFiles(const QString& root, const QStringList& specs) {
    const Snapshot files = expected(specs);
    return makeFiles(root, files.keys(), [&files](const QString& relPath) { return files.value(relPath); });
}

// Lists one level only, without descending; a folder that cannot be opened gives an empty map,
// just as an empty one does.
Snapshot rawSnapshot(const QString& folder) {
    Snapshot out;
    const QByteArray base = DiskName::toBytes(folder) + '/';
    DIR* dir = ::opendir(base.constData());
    if (!dir) return out;
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (name == "." || name == "..") continue;
        const QString key = DiskName::fromBytes(name);
        struct stat st;
        // stat follows links, so a link to a folder counts as a folder.
        if (::stat((base + name).constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
            out.insert(key + u'/', QByteArray());
            continue;
        }
        QFile file;
        out.insert(key, DiskName::openForReading(file, DiskName::fromBytes(base + name))
                            ? file.readAll()
                            : QByteArray("<unreadable>"));
    }
    ::closedir(dir);
    return out;
}

bool makeRawFile(const QString& folder, const QByteArray& name, const QByteArray& contents) {
    const QByteArray path = DiskName::toBytes(folder) + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = ::write(fd, contents.constData(), size_t(contents.size())) == contents.size();
    // close comes first in the condition so that the descriptor is released even after a failed
    // write.
    return ::close(fd) == 0 && written;
}

void removeRawFiles(const QString& folder) {
    // The listing is complete before the first unlink, so nothing is removed while the folder is
    // being read; subfolders stay.
    for (const QString& name : rawSnapshot(folder).keys())
        if (!name.endsWith(u'/')) ::unlink(DiskName::toBytes(folder + u'/' + name).constData());
}

} // namespace testfixture
