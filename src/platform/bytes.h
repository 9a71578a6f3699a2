#pragma once
// The one way the readers of outside bytes (tables, workbooks, databases, tags, text files) take a
// number from stored bytes: little-endian (LE) or big-endian (BE), unsigned whole numbers of 2, 3
// (BE), 4 and 8 bytes and IEEE floating-point values. A signed number is the unsigned one cast to
// its signed type (two's complement). No read checks a length: the caller has checked that the bytes
// are there.

#include <QByteArrayView>
#include <QtEndian>

#include <bit>

namespace Bytes {

inline quint16 readLE16(const void* p) {
    return qFromLittleEndian<quint16>(p);
}
inline quint32 readLE32(const void* p) {
    return qFromLittleEndian<quint32>(p);
}
inline quint64 readLE64(const void* p) {
    return qFromLittleEndian<quint64>(p);
}
inline float readLEFloat(const void* p) {
    return std::bit_cast<float>(readLE32(p));
}
inline double readLEDouble(const void* p) {
    return std::bit_cast<double>(readLE64(p));
}

inline quint16 readBE16(const void* p) {
    return qFromBigEndian<quint16>(p);
}
inline quint32 readBE24(const void* p) {
    const auto* b = static_cast<const uchar*>(p);
    return quint32(b[0]) << 16 | quint32(b[1]) << 8 | quint32(b[2]);
}
inline quint32 readBE32(const void* p) {
    return qFromBigEndian<quint32>(p);
}
inline quint64 readBE64(const void* p) {
    return qFromBigEndian<quint64>(p);
}
inline double readBEDouble(const void* p) {
    return std::bit_cast<double>(readBE64(p));
}

// The same at an offset of a view.
inline quint16 readLE16(QByteArrayView bytes, qsizetype at) {
    return readLE16(bytes.data() + at);
}
inline quint32 readLE32(QByteArrayView bytes, qsizetype at) {
    return readLE32(bytes.data() + at);
}
inline double readLEDouble(QByteArrayView bytes, qsizetype at) {
    return readLEDouble(bytes.data() + at);
}

} // namespace Bytes
