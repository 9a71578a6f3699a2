#pragma once
// The media details of a file (artist, title, album, track number) that the audio tab names files
// after. The window is handed a provider at construction, as it is handed Services: the program's
// own reads the file's tags through TagLib; tests hand in a double that answers per path.

#include <QString>

struct MediaDetails {
    QString artist;
    QString title;
    QString album;
    unsigned int track = 0; // 0: no track number
};

class MediaDetailsProvider {
public:
    virtual ~MediaDetailsProvider() = default;
    // What is known of the file at path. Nothing known (no such file, not a regular file, a file
    // that cannot be read or holds no tag): every text empty and track 0. Never writes the file.
    virtual MediaDetails detailsOf(const QString& path) = 0;
};

// The program's provider: TagLib over a read-only stream, without audio properties, tag debug
// output silenced. Texts that tags store as Latin-1 (ID3v1; ID3v2 encoding 0) are legacy tag text
// (TextCodec::decodeTagText): GB18030, as the taggers of Chinese users write them, or UTF-8 where
// the bytes are UTF-8 with a multi-byte sequence; an ID3v1 field ends at its first NUL.
MediaDetailsProvider& SystemMediaDetails();
