#include "modes/swap_ext_audio/id3tags.h"

#include "platform/bytes.h"
#include "platform/codepoints.h"
#include "platform/diskname.h"
#include "platform/numbertext.h"
#include "platform/outsidename.h"
#include "platform/textcodec.h"

#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QStringTokenizer>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The genre names by number, 0 to 147.
const QStringList& genreList() {
    static const QStringList list =
        QStringLiteral(
            "Blues|Classic Rock|Country|Dance|Disco|Funk|Grunge|Hip-Hop|Jazz|Metal|New Age|Oldies|"
            "Other|Pop|R&B|Rap|Reggae|Rock|Techno|Industrial|Alternative|Ska|Death Metal|Pranks|"
            "Soundtrack|Euro-Techno|Ambient|Trip Hop|Vocal|Jazz+Funk|Fusion|Trance|Classical|"
            "Instrumental|Acid|House|Game|Sound Clip|Gospel|Noise|Alt. Rock|Bass|Soul|Punk|Space|"
            "Meditative|Instrumental Pop|Instrumental Rock|Ethnic|Gothic|Darkwave|Techno-Industrial|"
            "Electronic|Pop-Folk|Eurodance|Dream|Southern Rock|Comedy|Cult|Gangsta Rap|Top 40|"
            "Christian Rap|Pop/Punk|Jungle|Native American|Cabaret|New Wave|Phychedelic|Rave|"
            "Showtunes|Trailer|Lo-Fi|Tribal|Acid Punk|Acid Jazz|Polka|Retro|Musical|Rock & Roll|"
            "Hard Rock|Folk|Folk/Rock|National Folk|Swing|Fast-Fusion|Bebob|Latin|Revival|Celtic|"
            "Blue Grass|Avantegarde|Gothic Rock|Progressive Rock|Psychedelic Rock|Symphonic Rock|"
            "Slow Rock|Big Band|Chorus|Easy Listening|Acoustic|Humour|Speech|Chanson|Opera|"
            "Chamber Music|Sonata|Symphony|Booty Bass|Primus|Porn Groove|Satire|Slow Jam|Club|Tango|"
            "Samba|Folklore|Ballad|power Ballad|Rhythmic Soul|Freestyle|Duet|Punk Rock|Drum Solo|"
            "A Capella|Euro-House|Dance Hall|Goa|Drum & Bass|Club-House|Hardcore|Terror|indie|"
            "Brit Pop|Negerpunk|Polsk Punk|Beat|Christian Gangsta Rap|Heavy Metal|Black Metal|"
            "Crossover|Comteporary Christian|Christian Rock|Merengue|Salsa|Trash Metal|Anime|JPop|"
            "Synth Pop")
            .split(u'|');
    return list;
}

// length bytes at offset of the device, or nothing when they are not all there.
std::optional<QByteArray> readAt(QIODevice& device, qint64 offset, qint64 length) {
    if (offset < 0 || length < 0 || offset > device.size() || length > device.size() - offset)
        return std::nullopt;
    if (!device.seek(offset)) return std::nullopt;
    QByteArray bytes = device.read(length);
    if (bytes.size() != length) return std::nullopt;
    return bytes;
}

bool startsWithNoCase(const QString& text, QLatin1StringView prefix) {
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

// The bytes of unsynchronised data given back their original form: each 0xFF 0x00 is 0xFF.
QByteArray resynchronised(QByteArrayView bytes) {
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        out += bytes[i];
        if (uchar(bytes[i]) == 0xFF && i + 1 < bytes.size() && bytes[i + 1] == '\0') ++i;
    }
    return out;
}

// The genre of a TCON text.
QString tconGenre(QString text) {
    if (const double number = ReadLeadingNumber(text); number != 0)
        return GetGenreName(QString::number(number));
    if (text.startsWith(u'(') && text.endsWith(u')') && text.size() >= 2) {
        text = text.mid(1, text.size() - 2);
        if (const double inner = ReadLeadingNumber(text); inner != 0)
            text = GetGenreName(QString::number(inner));
    }
    if (text.startsWith(u'(') && text.contains(u')')) text = text.mid(text.indexOf(u')') + 1);
    return text;
}

// Four 7-bit groups, most significant first; nothing when a byte has its top bit set.
std::optional<quint32> syncSafe(QByteArrayView bytes) {
    quint32 n = 0;
    for (const char c : bytes) {
        if (uchar(c) & 0x80) return std::nullopt;
        n = n << 7 | uchar(c);
    }
    return n;
}

// The text of UTF-16 values, each ended by a zero unit. encoding 1: a value's byte-order mark sets
// its order, a value without one keeps the order of the value before (little-endian for the first);
// encoding 2: big-endian. The values are joined by NULs; a last odd byte is dropped, and so are
// byte-order marks and surrogates that are not one of a pair.
QString decodeUtf16Values(QByteArrayView bytes, uchar encoding) {
    QString text;
    text.reserve(bytes.size() / 2);
    bool big = encoding == 2;
    bool valueStart = true;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const uchar a = uchar(bytes[i]), b = uchar(bytes[i + 1]);
        if (encoding == 1 && valueStart && ((a == 0xFF && b == 0xFE) || (a == 0xFE && b == 0xFF))) {
            big = a == 0xFE;
            valueStart = false;
            continue;
        }
        const char16_t unit = big ? Bytes::readBE16(bytes.data() + i) : Bytes::readLE16(bytes.data() + i);
        valueStart = unit == 0;
        text += QChar(unit);
    }
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype from = i;
        const char32_t c = nextCodePoint(text, i);
        if (!QChar::isSurrogate(c) && c != 0xFEFF) kept += QStringView(text).sliced(from, i - from);
    }
    return kept;
}

// The values of an ID3v2 text in the given encoding (0 legacy text, 1 UTF-16 with byte-order mark,
// 2 UTF-16BE, 3 UTF-8), each ended by its encoding's zero, joined by NULs. A value marked UTF-8 whose
// bytes are not UTF-8 is read as legacy text too, never as U+FFFD.
QString decodeValues(QByteArrayView bytes, uchar encoding) {
    if (encoding == 1 || encoding == 2) return decodeUtf16Values(bytes, encoding);
    QString text;
    qsizetype from = 0;
    while (from <= bytes.size()) {
        const qsizetype nul = bytes.indexOf('\0', from);
        const QByteArrayView value = bytes.sliced(from, (nul < 0 ? bytes.size() : nul) - from);
        if (from > 0) text += QChar(0);
        text += TextCodec::decodeTagText(value);
        if (nul < 0) break;
        from = nul + 1;
    }
    text.remove(QChar(0xFEFF));
    return text;
}

// The first value of a frame's text that is not blank, trimmed: a number is read from it alone,
// since values joined by blanks would read as one number.
QString firstValue(const QString& values) {
    for (const QStringView value : QStringTokenizer(values, QChar(0))) {
        if (const QString trimmed = TrimBlanks(value.toString()); !trimmed.isEmpty()) return trimmed;
    }
    return {};
}

bool hasEncodingByte(QByteArrayView data) {
    return !data.isEmpty() && uchar(data[0]) <= 3;
}

// A text frame's data as text: a NUL for the encoding byte, then its values decoded by it and
// joined by NULs. Data that does not start with an encoding byte is legacy text as a whole.
QString textFrameText(QByteArrayView data) {
    if (!hasEncodingByte(data)) return TextCodec::decodeTagText(data);
    return QChar(0) + decodeValues(data.sliced(1), uchar(data[0]));
}

// A frame's data as the text its ID gives it, with a NUL in the place of every encoding byte and
// every value's end, so that the record's rules read every encoding alike: text frames by their
// encoding; comments and lyrics as the encoding byte, the language and the description and text in
// that encoding; any other frame as legacy text.
QString frameText(const QString& upperId, QByteArrayView data) {
    if (upperId.startsWith(u'T')) return textFrameText(data);
    if ((upperId == QLatin1String("COMM") || upperId == QLatin1String("USLT")) && hasEncodingByte(data)) {
        const QByteArrayView language = data.sliced(1, std::min<qsizetype>(3, data.size() - 1));
        return QChar(0) + QString::fromLatin1(language) +
               decodeValues(data.sliced(1 + language.size()), uchar(data[0]));
    }
    return TextCodec::decodeTagText(data);
}

// Version 2.2 frame IDs by the ID of the same frame in the later versions.
QString laterFrameId(const QString& upperId) {
    static const QHash<QString, QString> ids{
        {u"TT1"_s, u"TIT1"_s}, {u"TT2"_s, u"TIT2"_s}, {u"TT3"_s, u"TIT3"_s}, {u"TP1"_s, u"TPE1"_s},
        {u"TP2"_s, u"TPE2"_s}, {u"TP3"_s, u"TPE3"_s}, {u"TP4"_s, u"TPE4"_s}, {u"TAL"_s, u"TALB"_s},
        {u"TRK"_s, u"TRCK"_s}, {u"TCO"_s, u"TCON"_s}, {u"TYE"_s, u"TYER"_s}, {u"TCR"_s, u"TCOP"_s},
        {u"TPB"_s, u"TPUB"_s}, {u"COM"_s, u"COMM"_s}, {u"ULT"_s, u"USLT"_s}, {u"WCP"_s, u"WCOP"_s}};
    return ids.value(upperId, upperId);
}

bool isFrameId(QByteArrayView id) {
    return std::all_of(id.begin(), id.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// A tag's body: its bytes after the header, whole-tag unsynchronisation undone in versions 2.2 and
// 2.3, with the layout of its frames.
struct TagBody {
    QByteArray bytes;
    int version = 0;             // the major version, 2 to 4
    bool unsynchronised = false; // the header's flag; in version 2.4 it holds for every frame
    qsizetype firstFrame = 0;    // past the extended header
};

// The body of the tag whose header lies at offset, or nothing when the tag cannot be read: a size
// of 0, a body past the end of the device, a version other than 2.2 to 2.4, a compressed version
// 2.2 tag, an extended header that does not fit.
std::optional<TagBody> readTagBody(QIODevice& device, qint64 offset) {
    const std::optional<QByteArray> header = readAt(device, offset, 10);
    if (!header || header->first(3).toUpper() != "ID3") return std::nullopt;
    const auto byteAt = [&header](int i) { return quint32(uchar((*header)[i])); };
    const qint64 size = qint64((byteAt(6) & 127) << 21 | (byteAt(7) & 127) << 14 | (byteAt(8) & 127) << 7 |
                               (byteAt(9) & 127));
    TagBody body;
    body.version = int(byteAt(3));
    const quint32 flags = byteAt(5);
    body.unsynchronised = (flags & 0x80) != 0;
    if (size == 0 || body.version < 2 || body.version > 4) return std::nullopt;
    if (body.version == 2 && (flags & 0x40)) return std::nullopt; // no compression scheme was ever defined
    std::optional<QByteArray> bytes = readAt(device, offset + 10, size);
    if (!bytes) return std::nullopt;
    body.bytes = body.unsynchronised && body.version < 4 ? resynchronised(*bytes) : *std::move(bytes);
    if (body.version >= 3 && (flags & 0x40)) {
        // Version 2.3 gives the extended header's size after its four size bytes, version 2.4
        // sync-safe and with them (at least the size, the flag count and one flag byte).
        if (body.bytes.size() < 4) return std::nullopt;
        const QByteArrayView sizeBytes = QByteArrayView(body.bytes).first(4);
        const std::optional<quint32> safe = syncSafe(sizeBytes);
        const qint64 length = body.version == 3 ? 4 + qint64(Bytes::readBE32(sizeBytes.data()))
                              : safe            ? qint64(*safe)
                                                : -1;
        const bool plausible = length >= 6 && length <= body.bytes.size();
        // Some taggers set the flag over a tag that holds no extended header: the would-be size is
        // the first frame's ID, and the frames start right after the tag header.
        if (!plausible && !isFrameId(sizeBytes)) return std::nullopt;
        body.firstFrame = plausible ? length : 0;
    }
    return body;
}

// Where the header of the tag lies: at the device's start, or for a tag appended after the audio
// (version 2.4), found by the footer at the end or before an ID3v1 tag. Nothing when neither.
std::optional<qint64> findTagHeader(QIODevice& device) {
    if (const std::optional<QByteArray> start = readAt(device, 0, 3); start && start->toUpper() == "ID3")
        return 0;
    const qint64 size = device.size();
    const std::optional<QByteArray> v1 = readAt(device, size - 128, 3);
    for (const qint64 end : {size, v1 && *v1 == "TAG" ? size - 128 : qint64(-1)}) {
        const std::optional<QByteArray> footer = readAt(device, end - 10, 10);
        if (!footer || !footer->startsWith("3DI")) continue;
        const std::optional<quint32> tagSize = syncSafe(QByteArrayView(*footer).sliced(6, 4));
        const qint64 headerAt = end - 20 - qint64(tagSize.value_or(0));
        const std::optional<QByteArray> header = readAt(device, headerAt, 10);
        // The header repeats the footer's version, flags and size.
        if (tagSize && header && header->mid(3) == footer->mid(3)) return headerAt;
    }
    return std::nullopt;
}

// The data size of the version 2.4 frame at pos: sync-safe as published; a size that writers
// wrote as a plain number (a byte with its top bit set, or a sync-safe reading after which no frame
// follows where the plain one is followed by one) is taken as that number.
qint64 v24FrameSize(QByteArrayView body, qsizetype pos, qsizetype paddingStart) {
    const QByteArrayView bytes = body.sliced(pos + 4, 4);
    const qint64 plain = Bytes::readBE32(bytes.data());
    const std::optional<quint32> safe = syncSafe(bytes);
    if (!safe) return plain;
    const auto frameFollows = [&body, paddingStart](qint64 next) {
        if (next == body.size() || (next >= paddingStart && next <= body.size())) return true;
        return next + 10 <= body.size() && isFrameId(body.sliced(next, 4));
    };
    if (*safe == plain || frameFollows(pos + 10 + qint64(*safe)) || !frameFollows(pos + 10 + plain))
        return *safe;
    return plain;
}

// The data of a frame with its format flags undone, or nothing for a frame that cannot be read
// (compressed or encrypted, or shorter than what its flags add).
std::optional<QByteArray> frameData(QByteArrayView data, const TagBody& body, uchar format) {
    qsizetype skip = 0;
    QByteArray bytes;
    if (body.version == 3) {
        if (format & 0xC0) return std::nullopt; // compressed, encrypted
        skip = (format & 0x20) ? 1 : 0;         // group byte
        bytes = data.toByteArray();
    } else if (body.version == 4) {
        bytes = (body.unsynchronised || (format & 0x02)) ? resynchronised(data) : data.toByteArray();
        if (format & 0x0C) return std::nullopt;                       // compressed, encrypted
        skip = ((format & 0x40) ? 1 : 0) + ((format & 0x01) ? 4 : 0); // group byte, data length
    } else {
        bytes = data.toByteArray();
    }
    if (skip > bytes.size()) return std::nullopt;
    return skip ? bytes.sliced(skip) : bytes;
}

} // namespace

Id3v1Tag ReadId3v1Tag(const QString& path) {
    QFile file;
    if (!DiskName::openForReading(file, path)) return {};
    return ReadId3v1Tag(file); // the file closes as it goes out of scope, on every path
}

Id3v1Tag ReadId3v1Tag(QIODevice& device) {
    if (device.isSequential()) return {};
    const qint64 size = device.size();
    if (size < 128) return {};
    const std::optional<QByteArray> read = readAt(device, size - 128, 128);
    if (!read || !read->startsWith("TAG")) return {};
    const QByteArray& tag = *read;

    const auto field = [&tag](int offset, int width) {
        return CutToByteLength(TextCodec::decodeTagField(QByteArrayView(tag).sliced(offset, width)), 1,
                               width);
    };
    Id3v1Tag result;
    result.Title = CleanTagText(field(3, 30));
    result.Artist = CleanTagText(field(33, 30));
    result.Album = CleanTagText(field(63, 30));
    result.Year = CleanTagText(field(93, 4));
    // The 1.1 form: 28 bytes of comment, a zero byte, the track number.
    const bool withTrack = tag[125] == '\0';
    if (const int track = uchar(tag[126]); withTrack && track >= 1) result.Track = QString::number(track);
    result.Comment = CleanTagText(field(97, withTrack ? 28 : 30));
    int genre = uchar(tag[127]);
    if (genre > 254) genre = 12;
    result.Genre = GetGenreName(QString::number(genre));
    return result;
}

Id3v2Tag ReadId3v2Tag(const QString& path) {
    QFile file;
    if (!DiskName::openForReading(file, path)) return {};
    return ReadId3v2Tag(file); // the file closes as it goes out of scope, on every path
}

Id3v2Tag ReadId3v2Tag(QIODevice& device) {
    if (device.isSequential()) return {};
    const std::optional<qint64> headerAt = findTagHeader(device);
    const std::optional<TagBody> body = headerAt ? readTagBody(device, *headerAt) : std::nullopt;
    if (!body) return {};
    const QByteArrayView bytes(body->bytes);
    const qsizetype idLength = body->version == 2 ? 3 : 4;
    const qsizetype headerLength = body->version == 2 ? 6 : 10;
    // Where the zero bytes that end the body begin: a size that lands there lands in the padding.
    qsizetype paddingStart = bytes.size();
    while (paddingStart > body->firstFrame && bytes[paddingStart - 1] == '\0')
        --paddingStart;

    Id3v2Tag tag;
    qsizetype pos = body->firstFrame;
    // A frame holds at least one byte after its header.
    while (bytes.size() - pos > headerLength) {
        QByteArrayView idBytes = bytes.sliced(pos, idLength);
        // A version 2.2 ID padded with a NUL ("TP1\0"), as a widespread player writes it into
        // version 2.3 tags, keeps its version 2.2 meaning.
        if (idLength == 4 && idBytes.back() == '\0' && isFrameId(idBytes.first(3)))
            idBytes = idBytes.first(3);
        const QString frameId = TrimBlanks(TextCodec::decodeTagText(idBytes));
        if (CleanTagText(frameId).isEmpty()) break; // padding
        const char* sizeBytes = bytes.data() + pos + idLength;
        const qint64 dataSize = body->version == 4   ? v24FrameSize(bytes, pos, paddingStart)
                                : body->version == 2 ? qint64(Bytes::readBE24(sizeBytes))
                                                     : qint64(Bytes::readBE32(sizeBytes));
        if (dataSize > bytes.size() - pos - headerLength) return {}; // the frame passes the tag's end
        const uchar format = body->version == 2 ? 0 : uchar(bytes[pos + 9]);
        const std::optional<QByteArray> data =
            frameData(bytes.sliced(pos + headerLength, dataSize), *body, format);
        pos += headerLength + dataSize;
        if (!data) continue; // a frame that cannot be read gives nothing

        const QString upperId = laterFrameId(frameId.toUpper());
        QString text = frameText(upperId, *data);
        if (upperId == QLatin1String("COMM") && text.startsWith(QStringView(u"\0chi\0", 5)))
            text = CutToByteLength(text.mid(5), 1, data->size() - 5);
        else
            text = CutToByteLength(text, 1, data->size());
        const QString values = text; // the values still apart
        if (text.contains(QChar(0))) text = CleanTagText(text);

        QString listText = text;
        if (upperId == QLatin1String("TIT1") || upperId == QLatin1String("TIT2") ||
            upperId == QLatin1String("TIT3") || upperId == QLatin1String("TIT4")) {
            tag.Title = text;
        } else if (upperId == QLatin1String("TPUB")) {
            tag.Publisher = text;
        } else if (upperId == QLatin1String("TRCK")) {
            tag.Track = QString::number(ReadLeadingNumber(firstValue(values)));
        } else if (upperId == QLatin1String("TCON")) {
            tag.Genre = listText = tconGenre(text);
        } else if (upperId == QLatin1String("TDRC") || upperId == QLatin1String("TYER")) {
            if (tag.Year.isEmpty()) tag.Year = text;
        } else if (upperId == QLatin1String("WCOP") || upperId == QLatin1String("TCOP")) {
            tag.Rights = text;
        } else if (upperId == QLatin1String("COMM")) {
            tag.Comment = startsWithNoCase(text, QLatin1StringView("ENG")) ? text.mid(3) : text;
        } else if (upperId == QLatin1String("TALB")) {
            if (tag.Album.isEmpty()) tag.Album = text;
        } else if (upperId == QLatin1String("USLT")) {
            if (tag.Lyrics.isEmpty()) tag.Lyrics = text;
            if (startsWithNoCase(listText, QLatin1StringView("CHI "))) listText = listText.mid(4);
        }
        // TPE2 and TPE3 fill their own fields as well as the artist.
        if (upperId == QLatin1String("TPE2") && tag.Band.isEmpty()) tag.Band = text;
        if (upperId == QLatin1String("TPE3") && tag.Conductor.isEmpty()) tag.Conductor = text;
        if ((upperId == QLatin1String("TPE1") || upperId == QLatin1String("TPE2") ||
             upperId == QLatin1String("TPE3") || upperId == QLatin1String("TPE4")) &&
            tag.Artist.isEmpty())
            tag.Artist = text;
        tag.FrameList << frameId + QStringLiteral(" - ") + listText;
    }
    return tag;
}

QString CutToByteLength(const QString& text, int start, qint64 bytes) {
    qint64 total = 0;
    qsizetype i = std::max(start, 1) - 1;
    while (i < text.size()) {
        qsizetype next = i;
        total += TextCodec::isDoubleByteChar(nextCodePoint(text, next)) ? 2 : 1;
        if (total > bytes) return text.left(i) + QChar(0);
        if (total == bytes) return text.left(next);
        i = next;
    }
    return text;
}

QString CleanTagText(const QString& text) {
    QString blanked = text;
    blanked.replace(QChar(0), QChar(u' '));
    return TrimBlanks(blanked);
}

QString GetGenreName(const QString& text) {
    const double number = ReadLeadingNumber(text);
    if (number >= 0 && number <= 254) {
        const double rounded = std::nearbyint(number); // half to even
        if (rounded < double(genreList().size())) return genreList().at(qsizetype(rounded));
    }
    return TrimBlanks(text);
}
