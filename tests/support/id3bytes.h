#pragma once
// Builders of ID3 tag bytes and of a playable-looking MPEG stream, for tests and benchmarks that
// make their own audio files.

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

namespace id3bytes {

inline QByteArray gbk(const QString& text) {
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

// A 28-bit number as four 7-bit groups, most significant first.
inline QByteArray syncSafe(quint32 n) {
    const char bytes[4] = {char((n >> 21) & 127), char((n >> 14) & 127), char((n >> 7) & 127), char(n & 127)};
    return QByteArray(bytes, 4);
}
inline QByteArray bigEndian(quint32 n) {
    const char bytes[4] = {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
    return QByteArray(bytes, 4);
}

// One frame: the ID, its data size (big-endian, or sync-safe for version 4 tags), two flag bytes
// (the second, the format flags, given).
inline QByteArray frame(const QByteArray& id, const QByteArray& data, bool syncSafeSize = false,
                        char formatFlags = 0) {
    return id + (syncSafeSize ? syncSafe(quint32(data.size())) : bigEndian(quint32(data.size()))) + '\0' +
           formatFlags + data;
}

// A version 2.2 frame: the three-letter ID and its data size in three bytes, big-endian.
inline QByteArray frame22(const QByteArray& id, const QByteArray& data) {
    return id + bigEndian(quint32(data.size())).mid(1) + data;
}

// The bytes unsynchronised as ID3v2 writers do: a zero byte after every 0xFF that a byte of
// 0xE0 or above, a zero byte or the end follows.
inline QByteArray unsynchronised(const QByteArray& bytes) {
    QByteArray out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        out += bytes[i];
        if (uchar(bytes[i]) == 0xFF &&
            (i + 1 == bytes.size() || uchar(bytes[i + 1]) >= 0xE0 || bytes[i + 1] == '\0'))
            out += '\0';
    }
    return out;
}

// Text-frame data: the encoding byte and the text in that encoding (1 with a little-endian
// byte-order mark).
inline QByteArray text(int encoding, const QString& value) {
    QByteArray body;
    switch (encoding) {
    case 0:
        body = gbk(value);
        break;
    case 1:
        body = QByteArray("\xFF\xFE") +
               QByteArray(reinterpret_cast<const char*>(value.utf16()), value.size() * 2);
        break;
    case 2: {
        QStringEncoder be(QStringEncoder::Utf16BE);
        body = be.encode(value);
        break;
    }
    default:
        body = value.toUtf8();
        break;
    }
    return char(encoding) + body;
}

// A tag header (major version, flags) whose size covers the frames and padding zero bytes.
inline QByteArray v2Tag(const QByteArray& frames, int padding = 0, char version = 3, char flags = 0) {
    return QByteArray("ID3") + version + '\0' + flags + syncSafe(quint32(frames.size() + padding)) + frames +
           QByteArray(padding, '\0');
}

// The footer that ends a version 2.4 tag whose header has the footer flag (0x10): the header's
// fields after "3DI".
inline QByteArray v24Footer(const QByteArray& tag) {
    return "3DI" + tag.mid(3, 7);
}

// The 128-byte ID3v1 tag; track >= 0 gives the 1.1 form.
inline QByteArray v1Tag(const QByteArray& title, const QByteArray& artist, const QByteArray& album,
                        int track = -1, int genre = 12, const QByteArray& comment = {}) {
    const auto field = [](const QByteArray& bytes, int width) {
        return bytes.left(width).leftJustified(width, '\0');
    };
    QByteArray tag = "TAG" + field(title, 30) + field(artist, 30) + field(album, 30) + field("2013", 4);
    if (track >= 0)
        tag += field(comment, 28) + '\0' + char(track);
    else
        tag += field(comment, 30);
    return tag + char(genre);
}

// Silent MPEG-1 Layer III frames (128 kbit/s, 44.1 kHz), 417 bytes each.
inline QByteArray mpegFrames(int count) {
    QByteArray one("\xFF\xFB\x90\x64", 4);
    one += QByteArray(417 - 4, '\0');
    return one.repeated(count);
}

} // namespace id3bytes
