#pragma once
// Readers of the ID3 tags of audio files and their text helpers. The readers parse a device opened
// for reading (a read-only QFile, a QBuffer); they never write, never read or allocate past the
// device's end (offsets are 64-bit, every size read is checked against the bytes there), and give
// the empty record on every failure. Legacy text (ID3v1 fields, ID3v2 text in encoding 0) is
// GB18030, or UTF-8 where the bytes are UTF-8 with a multi-byte sequence (TextCodec::decodeTagText).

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

// The ID3v2 tag, walked frame by frame as the published layouts of versions 2.2, 2.3 and 2.4 have
// it: at the file's start, or appended after the audio with a footer (at the end, or before an
// ID3v1 tag); extended headers skipped (a tag whose flag announces one where its first frame stands
// is read as without one); unsynchronisation undone for the whole tag (2.2, 2.3) or per
// frame (2.4); sync-safe frame sizes in 2.4, and plain ones where a writer wrote them so (told by
// the frame that follows); version 2.2 frames filling the fields of their later IDs, also where a
// later tag holds them padded with a NUL ("TP1\0"). A frame's text
// is its data decoded by its text-encoding byte (0 legacy text, 1 UTF-16 with byte-order mark, 2
// UTF-16BE, 3 UTF-8), the encoding byte and the end of every value standing as NULs, which
// CleanTagText turns into blanks: several values read joined by blanks. Compressed and encrypted
// frames are left out. Frames other than text, comment and lyrics frames are legacy text as a whole.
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
    QStringList FrameList; // every frame read, in file order: "ID - text", the ID as read

    bool operator==(const Id3v2Tag&) const = default;
};

// The readers of a file: the empty record for an empty path, a missing file or anything that is not
// a regular file, and for a file that cannot be opened. The file is closed on every path.
Id3v1Tag ReadId3v1Tag(const QString& path);
Id3v2Tag ReadId3v2Tag(const QString& path);
// The readers of an open device: its last 128 bytes (ID3v1); the tag at its start or appended at
// its end (ID3v2).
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
