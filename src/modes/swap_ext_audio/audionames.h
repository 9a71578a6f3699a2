#pragma once
// The audio tab's new names: a file named after its artist, title and album, or its track and title,
// from the file's media details or, failing those, its ID3v1 and then its ID3v2 tag. Every part
// taken from a file is an outside name (CleanOutsideName) before it is tested or joined.

#include "platform/mediadetails.h"

#include <QString>
#include <optional>

// A path's file name (with extension) and its folder without a trailing "/" (the root stays "/").
struct SplitPathParts {
    QString name;
    QString folder;
};
SplitPathParts SplitFilePath(const QString& path);

// The media details of the file joined as artist "@@@" title "###" album; a part nothing knows is
// empty, so the text is never shorter than the two markers.
QString MediaArtistTitleAlbum(const QString& path, MediaDetailsProvider& media);
// The track number with at least two digits ("00" when none), "—" (U+2014) and the title.
QString MediaTrackTitle(const QString& path, MediaDetailsProvider& media);

// Where a file's artist, title and album came from.
enum class AudioSource { Shell, Tags };
struct AudioDetails {
    QString artist;
    QString title;
    QString album;
    AudioSource source = AudioSource::Shell;
};

// The parts of an artist "@@@" title "###" album text, each cleaned as an outside name: the artist
// before the first "@@@", the title between it and the first "###", the album after that "###". A
// marker that comes before the other gives lengths that are clamped at 0.
AudioDetails SplitMediaText(const QString& text);

// The style the run's question chose: Yes, No or Cancel.
enum class AudioStyle { ArtistTitleAlbum, TrackTitle, ArtistTitle };
// The box "歌手—歌名 样式" (ChchMP3). Ticked puts the artist first for media details but the title first
// for tag details; the preview puts the artist first for both.
enum class SingerFirstBox { Unticked, Ticked };

// The run form: the new name of the file at path (without extension), or nothing when no source
// gives an artist or a title (the track style: neither a track number nor a title). Each field the
// style names (artist, title, album; track and title) comes from the first source that has it: the
// media details, the ID3v1 tag, the ID3v2 tag; a tag is read only when a field is still missing.
// Parts are joined with "—" and an empty part keeps its separators; the track has at least two
// digits. The order of artist and title is the media details' when they gave either, else the tags'.
std::optional<QString> ComputeAudioName(const QString& path, SingerFirstBox box, AudioStyle style,
                                        MediaDetailsProvider& media);

// The preview form: artist and title only, joined with separator. Media details that lack one of
// them take it from the ID3v1 tag; details with only an album give the empty text. Nothing from
// the details or the ID3v1 tag: nothing (the caller shows the name unchanged).
std::optional<QString> ComputeAudioPreviewName(const QString& path, SingerFirstBox box,
                                               const QString& separator, MediaDetailsProvider& media);
