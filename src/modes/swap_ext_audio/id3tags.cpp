#include "modes/swap_ext_audio/id3tags.h"

#include "platform/diskname.h"
#include "platform/numbertext.h"
#include "platform/outsidename.h"
#include "platform/textcodec.h"

#include <QFile>
#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <optional>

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

// The bytes of an unsynchronised tag given back their original form: each 0xFF 0x00 is 0xFF.
QByteArray resynchronised(const QByteArray& bytes) {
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
    if (const double number = ReadLeadingNumber(text); number != 0) return GetGenreName(QString::number(number));
    if (text.startsWith(u'(') && text.endsWith(u')') && text.size() >= 2) {
        text = text.mid(1, text.size() - 2);
        if (const double inner = ReadLeadingNumber(text); inner != 0) text = GetGenreName(QString::number(inner));
    }
    if (text.startsWith(u'(') && text.contains(u')')) text = text.mid(text.indexOf(u')') + 1);
    return text;
}

QString decodeUtf16(QByteArrayView bytes, QStringDecoder::Encoding encoding) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes.first(bytes.size() & ~qsizetype(1)));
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
        return CutToByteLength(TextCodec::decodeTagField(QByteArrayView(tag).sliced(offset, width)), 1, width);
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
    const qint64 fileSize = device.size();
    const std::optional<QByteArray> header = readAt(device, 0, 10);
    if (!header || header->first(3).toUpper() != "ID3") return {};
    const auto byteAt = [](const QByteArray& bytes, int i) { return quint32(uchar(bytes[i])); };
    const qint64 size = qint64((byteAt(*header, 6) & 127) << 21 | (byteAt(*header, 7) & 127) << 14 |
                               (byteAt(*header, 8) & 127) << 7 | (byteAt(*header, 9) & 127));
    if (size == 0 || fileSize < size + 4) return {};
    const bool unsynchronised = (byteAt(*header, 5) & 0x80) != 0;

    Id3v2Tag tag;
    qint64 offset = 10;
    while (offset < size - 1) {
        const std::optional<QByteArray> id = readAt(device, offset, 4);
        if (!id) return {};
        const QString frameId = TrimBlanks(TextCodec::decodeGb18030(*id));
        if (CleanTagText(frameId).isEmpty()) break; // padding
        const std::optional<QByteArray> sizeBytes = readAt(device, offset + 4, 6);
        if (!sizeBytes) return {}; // the frame header passes the end
        const qint64 dataSize = qint64(byteAt(*sizeBytes, 0) << 24 | byteAt(*sizeBytes, 1) << 16 |
                                       byteAt(*sizeBytes, 2) << 8 | byteAt(*sizeBytes, 3));
        const std::optional<QByteArray> data = readAt(device, offset + 10, dataSize);
        if (!data) return {}; // the frame's data passes the end
        offset += 10 + dataSize;

        const QString upperId = frameId.toUpper();
        QString text = TextCodec::decodeGb18030(*data);
        if (upperId == QLatin1String("COMM") && text.startsWith(QStringView(u"\0chi\0", 5)))
            text = CutToByteLength(text.mid(5), 1, dataSize - 5);
        else
            text = CutToByteLength(text, 1, dataSize);
        if (text.contains(QChar(0))) text = CleanTagText(text);

        const auto nameBytes = [&data, unsynchronised] {
            return unsynchronised ? resynchronised(*data) : *data;
        };
        QString listText = text;
        if (upperId == QLatin1String("TIT1") || upperId == QLatin1String("TIT2") ||
            upperId == QLatin1String("TIT3") || upperId == QLatin1String("TIT4")) {
            tag.Title = text;
            tag.TitleBytes = nameBytes();
        } else if (upperId == QLatin1String("TPUB")) {
            tag.Publisher = text;
        } else if (upperId == QLatin1String("TRCK")) {
            tag.Track = QString::number(ReadLeadingNumber(text));
        } else if (upperId == QLatin1String("TCON")) {
            tag.Genre = listText = tconGenre(text);
        } else if (upperId == QLatin1String("TDRC") || upperId == QLatin1String("TYER")) {
            if (tag.Year.isEmpty()) tag.Year = text;
        } else if (upperId == QLatin1String("WCOP") || upperId == QLatin1String("TCOP")) {
            tag.Rights = text;
        } else if (upperId == QLatin1String("COMM")) {
            tag.Comment = startsWithNoCase(text, QLatin1StringView("ENG")) ? text.mid(3) : text;
        } else if (upperId == QLatin1String("TALB")) {
            if (tag.Album.isEmpty()) {
                tag.Album = text;
                tag.AlbumBytes = nameBytes();
            }
        } else if (upperId == QLatin1String("USLT")) {
            if (tag.Lyrics.isEmpty()) tag.Lyrics = text;
            if (startsWithNoCase(listText, QLatin1StringView("CHI "))) listText = listText.mid(4);
        }
        // TPE2 and TPE3 fill their own fields as well as the artist.
        if (upperId == QLatin1String("TPE2") && tag.Band.isEmpty()) tag.Band = text;
        if (upperId == QLatin1String("TPE3") && tag.Conductor.isEmpty()) tag.Conductor = text;
        if ((upperId == QLatin1String("TPE1") || upperId == QLatin1String("TPE2") ||
             upperId == QLatin1String("TPE3") || upperId == QLatin1String("TPE4")) &&
            tag.Artist.isEmpty()) {
            tag.Artist = text;
            tag.ArtistBytes = nameBytes();
        }
        tag.FrameList << frameId + QStringLiteral(" - ") + listText;
    }
    return tag;
}

QString CutToByteLength(const QString& text, int start, qint64 bytes) {
    qint64 total = 0;
    qsizetype i = std::max(start, 1) - 1;
    while (i < text.size()) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t codePoint = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        total += TextCodec::isDoubleByteChar(codePoint) ? 2 : 1;
        const qsizetype next = i + (pair ? 2 : 1);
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

QString Id3v2NameText(QByteArrayView frameData) {
    if (frameData.isEmpty()) return {};
    const QByteArrayView rest = frameData.sliced(1);
    QString text;
    switch (uchar(frameData[0])) {
    case 0:
        text = TextCodec::decodeGb18030(rest);
        break;
    case 1:
        if (rest.startsWith("\xFF\xFE"))
            text = decodeUtf16(rest.sliced(2), QStringDecoder::Utf16LE);
        else if (rest.startsWith("\xFE\xFF"))
            text = decodeUtf16(rest.sliced(2), QStringDecoder::Utf16BE);
        else
            text = decodeUtf16(rest, QStringDecoder::Utf16LE);
        break;
    case 2:
        text = decodeUtf16(rest, QStringDecoder::Utf16BE);
        break;
    case 3:
        text = QString::fromUtf8(rest);
        break;
    default: // no encoding byte
        text = TextCodec::decodeGb18030(frameData);
        break;
    }
    text.remove(QChar(0xFEFF));
    return CleanTagText(text);
}
