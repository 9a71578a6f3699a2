#pragma once
// Readers of the ID3 tags of audio files and their text helpers. The readers parse a device opened
// for reading (a read-only QFile, a QBuffer); they never write, never read or allocate past the
// device's end (offsets are 64-bit), and give the empty record on every failure. ID3v1 fields are
// legacy tag text (TextCodec::decodeTagField): GB18030, or UTF-8 where the bytes are UTF-8 with a
// multi-byte sequence; a field ends at its first NUL. ID3v2 texts are the tag's bytes decoded as
// GB18030.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

class QIODevice;

// The 128-byte ID3v1 tag at a file's end (also its 1.1 form with a track number).
struct Id3v1Tag {
    QString Artist;
    QString Album;
    QString Title;
    QString Year;
    QString Comment;
    QString Genre; // the genre's name
    QString Track; // decimal, empty when the tag holds no track number

    bool operator==(const Id3v1Tag&) const = default;
};

// The ID3v2 tag at a file's start, walked frame by frame. Every text is the frame's whole data
// (its text-encoding byte included) decoded as GB18030, cut to the frame's size and, when it holds
// a NUL, cleaned by CleanTagText.
struct Id3v2Tag {
    QString Title;         // TIT1..TIT4, the last one read
    QString Publisher;     // TPUB, the last one read
    QString Track;         // TRCK read as a number, in decimal ("3/12" gives 3, no number 0)
    QString Band;          // TPE2, the first not empty
    QString Genre;         // TCON after the genre conversion, the last one read
    QString Year;          // TDRC, TYER, the first not empty
    QString Rights;        // WCOP, TCOP, the last one read
    QString Conductor;     // TPE3, the first not empty
    QString Comment;       // COMM without a leading "ENG" (any case), the last one read
    QString Album;         // TALB, the first not empty
    QString Artist;        // TPE1..TPE4, the first not empty
    QString Lyrics;        // USLT, the first not empty
    QStringList FrameList; // every frame read, in file order: "ID - text"
    // The data bytes (text-encoding byte first) of the frames that gave Title, Artist and Album, for
    // names that decode them by their encoding byte (Id3v2NameText). In a tag whose header says it
    // is unsynchronised these are given back their original bytes (each 0xFF 0x00 becomes 0xFF).
    QByteArray TitleBytes;
    QByteArray ArtistBytes;
    QByteArray AlbumBytes;

    bool operator==(const Id3v2Tag&) const = default;
};

// The readers of a file: the empty record for an empty path, a missing file or anything that is not
// a regular file, and for a file that cannot be opened. The file is closed on every path.
Id3v1Tag ReadId3v1Tag(const QString& path);
Id3v2Tag ReadId3v2Tag(const QString& path);
// The readers of an open device, from its start (ID3v2) or its last 128 bytes (ID3v1).
Id3v1Tag ReadId3v1Tag(QIODevice& device);
Id3v2Tag ReadId3v2Tag(QIODevice& device);

// The text from character start (1-based) on, cut where its byte length counted from the text's
// first character (2 for a character that takes two bytes in GBK, 1 for any other) reaches bytes:
// a character that would pass the limit is left out and one NUL takes its place. A character
// beyond the BMP is never split.
QString CutToByteLength(const QString& text, int start, qint64 bytes);
// Every NUL becomes a blank, then blanks are trimmed from both ends; other control characters stay.
QString CleanTagText(const QString& text);
// The genre list's name of the number the text starts with (ReadLeadingNumber; no number is 0), rounded
// half to even; a number outside 0..254, or one that rounds to 148..254 (no entry in the list),
// gives the text trimmed of blanks.
QString GetGenreName(const QString& text);

// A name text of an ID3v2 text frame, decoded by the frame's encoding byte: 0 GB18030, 1 UTF-16
// after its byte-order mark (little-endian without one), 2 UTF-16BE, 3 UTF-8; data that does not
// start with one of these bytes is GB18030 as a whole. NULs become blanks, byte-order marks inside
// the text are dropped, and the text is trimmed of blanks.
QString Id3v2NameText(QByteArrayView frameData);
