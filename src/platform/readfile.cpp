#include "platform/readfile.h"

#include <QFile>

#include <algorithm>

namespace {

// At most `limit` bytes of file from where it stands: as many as it tells it holds are read into
// a buffer of that size, then any more in steps.
std::optional<QByteArray> readUpTo(QFile& file, qint64 limit) {
    const qint64 told = std::clamp<qint64>(file.size() - file.pos(), 0, limit);
    QByteArray bytes(qsizetype(told), Qt::Uninitialized);
    qint64 have = 0;
    while (have < told) {
        const qint64 got = file.read(bytes.data() + have, told - have);
        if (got < 0) return std::nullopt;
        if (got == 0) break; // the file shrank
        have += got;
    }
    if (have < told) {
        bytes.truncate(qsizetype(have));
        return bytes;
    }
    char step[16384];
    while (have < limit) {
        const qint64 got = file.read(step, std::min<qint64>(qint64(sizeof step), limit - have));
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        bytes.append(step, qsizetype(got));
        have += got;
    }
    return bytes;
}

} // namespace

std::optional<QByteArray> ReadWholeFile(QFile& file, qint64 most, FileReadError* error) {
    FileReadError outcome = FileReadError::TooLarge;
    std::optional<QByteArray> bytes;
    if (file.size() - file.pos() <= most) {
        bytes = readUpTo(file, most + 1);
        if (!bytes)
            outcome = FileReadError::Unreadable;
        else if (bytes->size() <= most)
            outcome = FileReadError::None;
        else
            bytes.reset();
    }
    if (error) *error = outcome;
    return bytes;
}

std::optional<QByteArray> ReadFileStart(QFile& file, qint64 most) {
    return readUpTo(file, most);
}
