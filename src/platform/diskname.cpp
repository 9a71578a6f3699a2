/*
 * Carries file names between raw bytes and QString, and reaches files through those bytes.
 * fromBytes marks each byte outside valid UTF-8 with a code unit that isEscapeAt recognises;
 * toBytes, shown, shownPath and isLegalListedName all rest on that test. The file queries and
 * openForReading send a path through toBytes before the system call that looks it up. No state is
 * kept between calls.
 */
#include "platform/diskname.h"

#include "platform/fileops.h"
#include "platform/textcodec.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DiskName {

namespace {

constexpr char16_t EscapeBase = 0xDC00;

// A low surrogate right after a high one is the second half of a real character, not an escaped
// byte, so the unit before it decides.
bool isEscapeAt(QStringView text, qsizetype i) {
    const char16_t u = text[i].unicode();
    return u >= 0xDC80 && u <= 0xDCFF && (i == 0 || !text[i - 1].isHighSurrogate());
}

// The length of the well-formed UTF-8 sequence at p[i] (no overlong forms, surrogates or values
// past U+10FFFF), or 0.
qsizetype utf8SequenceAt(const unsigned char* p, qsizetype i, qsizetype n) {
    const unsigned char c = p[i];
    if (c < 0x80) return 1;
    int extra = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        extra = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
        extra = 2;
        // Some lead bytes narrow the second byte's range: after E0, 80..9F would be an overlong
        // form, and after ED, A0..BF would encode a surrogate.
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        extra = 3;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // The length test comes first, so a sequence cut off by the end is refused before p[i + 1] is
    // read.
    if (i + extra >= n || p[i + 1] < lo || p[i + 1] > hi) return 0;
    for (int k = 2; k <= extra; ++k)
        if ((p[i + k] & 0xC0) != 0x80) return 0;
    return extra + 1;
}

} // namespace

QString fromBytes(QByteArrayView bytes) {
    if (TextCodec::isValidUtf8(bytes)) return QString::fromUtf8(bytes);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    QString text;
    text.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        const qsizetype len = utf8SequenceAt(p, i, n);
        if (len == 0) {
            // The GBK bytes D6 D0 come here one at a time: D0 cannot follow D6 in UTF-8, so they
            // become U+DCD6 and U+DCD0.
            text += QChar(char16_t(EscapeBase + p[i]));
            ++i;
        } else {
            text += QString::fromUtf8(bytes.sliced(i, len));
            i += len;
        }
    }
    return text;
}

QByteArray toBytes(QStringView text) {
    if (!hasEscapes(text)) return text.toUtf8();
    QByteArray bytes;
    bytes.reserve(text.size() * 3);
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isEscapeAt(text, i)) continue;
        // Text between escapes is encoded in whole runs, so that both halves of a surrogate pair
        // reach toUtf8 together.
        bytes += text.sliced(start, i - start).toUtf8();
        bytes += char(text[i].unicode() - EscapeBase);
        start = i + 1;
    }
    bytes += text.sliced(start).toUtf8();
    return bytes;
}

bool hasEscapes(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (isEscapeAt(text, i)) return true;
    return false;
}

QString shown(const QString& name) {
    if (!hasEscapes(name)) return name;
    return TextCodec::decodeGb18030(toBytes(name));
}

QString shownPath(const QString& path) {
    if (!hasEscapes(path)) return path;
    QStringList parts = path.split(u'/');
    // Each component is decoded apart, so a UTF-8 folder name stays readable beside a GBK file
    // name.
    for (QString& part : parts)
        part = shown(part);
    return parts.join(u'/');
}

bool isLegalListedName(const QString& name) {
    if (!hasEscapes(name)) return FileOps::isLegalFileName(name);
    // Each escaped byte stands in as one byte of the same length that no rule refuses.
    QString plain = name;
    for (qsizetype i = 0; i < plain.size(); ++i)
        if (isEscapeAt(plain, i)) plain[i] = u'_';
    return FileOps::isLegalFileName(plain);
}

bool entryExists(const QString& path) {
    struct stat st;
    return !path.isEmpty() && ::lstat(toBytes(path).constData(), &st) == 0;
}

bool isRegularFile(const QString& path) {
    struct stat st;
    return !path.isEmpty() && ::stat(toBytes(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isHiddenName(QStringView path) {
    return path.sliced(path.lastIndexOf(u'/') + 1).startsWith(u'.');
}

QDateTime lastModified(const QString& path) {
    struct stat st;
    if (path.isEmpty() || ::stat(toBytes(path).constData(), &st) != 0) return {};
    return QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
}

bool openForReading(QFile& file, const QString& path) {
    if (path.isEmpty()) {
        errno = ENOENT;
        return false;
    }
    // Without blocking, so that a FIFO put in the file's place does not wait for a writer.
    const int fd = ::open(toBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    // Once fstat has shown a regular file, F_SETFL with 0 takes O_NONBLOCK off again.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0) {
        ::close(fd);
        // Set after close, which may itself change errno.
        errno = EISDIR;
        return false;
    }
    // On success file owns fd and closes it; on failure it is closed here.
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
    ::close(fd);
    errno = EIO;
    return false;
}

} // namespace DiskName
