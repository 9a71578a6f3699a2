/*
 * Tells from the first bytes of a file whether its header carries a database password. hasPassword
 * checks length and signature, copies the page, takes off the keystream that headerMask builds,
 * and then looks for nonzero bytes in the password field. The order matters: the creation date and
 * the encoding key lie inside the masked block and can be read only once the keystream is off.
 */
#include "sources/accessheader.h"

#include "platform/bytes.h"

#include <QFile>
#include <QtEndian>

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace AccessHeader {

namespace {

constexpr qsizetype MaskedAt = 0x18;
constexpr qsizetype VersionAt = 0x14;
constexpr qsizetype KeyAt = 0x3e;
constexpr qsizetype PasswordAt = 0x42;
constexpr qsizetype CreatedAt = 0x72;
constexpr int Jet3 = 0, Jet4 = 1;

// The keystream of RC4 under the header's fixed key, as long as the masked block.
std::array<unsigned char, Size - MaskedAt> headerMask() {
    constexpr unsigned char Key[] = {0xc7, 0xda, 0x39, 0x6b};
    std::array<unsigned char, 256> s{};
    for (int i = 0; i < 256; ++i)
        s[size_t(i)] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[size_t(i)] + Key[i % 4]) & 0xff;
        std::swap(s[size_t(i)], s[size_t(j)]);
    }
    std::array<unsigned char, Size - MaskedAt> mask{};
    for (int n = 0, i = 0, j = 0; n < int(mask.size()); ++n) {
        i = (i + 1) & 0xff;
        j = (j + s[size_t(i)]) & 0xff;
        std::swap(s[size_t(i)], s[size_t(j)]);
        mask[size_t(n)] = s[size_t((s[size_t(i)] + s[size_t(j)]) & 0xff)];
    }
    return mask;
}

// The whole days of the creation date as a 32-bit number, saturated; 0 for what is no number.
qint32 wholeDays(double days) {
    // Converting NaN or a double outside the range of qint32 is undefined in C++, so those cases
    // are settled first. The cast cuts towards zero: 36500.75 gives 36500.
    if (std::isnan(days)) return 0;
    if (days >= double(std::numeric_limits<qint32>::max())) return std::numeric_limits<qint32>::max();
    if (days <= double(std::numeric_limits<qint32>::min())) return std::numeric_limits<qint32>::min();
    return qint32(days);
}

} // namespace

bool hasPassword(QByteArrayView firstBytes) {
    if (firstBytes.size() < Size) return false;
    const QByteArrayView signature = firstBytes.sliced(4, 16);
    if (signature != QByteArrayView("Standard Jet DB\0", 16) &&
        signature != QByteArrayView("Standard ACE DB\0", 16))
        return false;
    std::array<unsigned char, Size> page{};
    for (qsizetype i = 0; i < Size; ++i)
        page[size_t(i)] = static_cast<unsigned char>(firstBytes[i]);
    static const std::array<unsigned char, Size - MaskedAt> mask = headerMask();
    // The version lies before the masked block, so it can be read first and decide how far the
    // mask reaches.
    const int version = page[VersionAt];
    for (qsizetype i = MaskedAt; i < (version == Jet3 ? Size - 2 : Size); ++i)
        page[size_t(i)] ^= mask[size_t(i - MaskedAt)];
    if (version == Jet3) {
        for (qsizetype i = PasswordAt; i < PasswordAt + 20; ++i)
            if (page[size_t(i)] != 0) return true;
        return false;
    }
    unsigned char dateMask[4];
    qToLittleEndian<qint32>(wholeDays(Bytes::readLEDouble(page.data() + CreatedAt)), dateMask);
    for (qsizetype i = 0; i < 40; ++i)
        if ((page[size_t(PasswordAt + i)] ^ dateMask[i % 4]) != 0) return true;
    // Reached only when the password field came out as zeros. A Jet 4 file with a nonzero key
    // still answers false.
    return version > Jet4 && Bytes::readLE32(page.data() + KeyAt) != 0;
}

bool fileHasPassword(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // A file shorter than the header gives fewer bytes, which hasPassword answers with false.
    return hasPassword(file.read(Size));
}

} // namespace AccessHeader
