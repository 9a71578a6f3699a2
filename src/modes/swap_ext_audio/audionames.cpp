#include "modes/swap_ext_audio/audionames.h"

#include "modes/swap_ext_audio/id3tags.h"
#include "platform/outsidename.h"

#include <algorithm>

namespace {

const QString RunSeparator = QStringLiteral("—");

// The joined text holds at least one of artist, title and album beyond its two markers.
bool mediaTextKnowsSomething(const QString& text) {
    return text.size() > 6;
}

AudioDetails detailsFromTags(const QString& artist, const QString& title, const QString& album) {
    return {CleanOutsideName(artist), CleanOutsideName(title), CleanOutsideName(album), AudioSource::Tags};
}

bool hasArtistOrTitle(const AudioDetails& d) {
    return !d.artist.isEmpty() || !d.title.isEmpty();
}

// The tags of one file, each read at most once, and only when a field is still missing.
class FileTags {
public:
    explicit FileTags(const QString& path) : m_path(path) {}

    // A field the media details left empty, from the first tag that has it: ID3v1, then ID3v2.
    void fill(QString& field, QString Id3v1Tag::*v1Field, QString Id3v2Tag::*v2Field) {
        if (field.isEmpty()) field = CleanOutsideName(v1().*v1Field);
        if (field.isEmpty()) field = CleanOutsideName(v2().*v2Field);
    }
    // The track number of the first tag that has one; 0 when none has.
    unsigned int track() {
        const unsigned int fromV1 = v1().Track.toUInt();
        return fromV1 != 0 ? fromV1 : v2().Track.toUInt();
    }

private:
    const Id3v1Tag& v1() {
        if (!m_v1) m_v1 = ReadId3v1Tag(m_path);
        return *m_v1;
    }
    const Id3v2Tag& v2() {
        if (!m_v2) m_v2 = ReadId3v2Tag(m_path);
        return *m_v2;
    }

    QString m_path;
    std::optional<Id3v1Tag> m_v1;
    std::optional<Id3v2Tag> m_v2;
};

} // namespace

SplitPathParts SplitFilePath(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0) return {path, QString()};
    return {path.mid(slash + 1), slash == 0 ? QStringLiteral("/") : path.left(slash)};
}

QString MediaArtistTitleAlbum(const QString& path, MediaDetailsProvider& media) {
    const MediaDetails d = media.detailsOf(path);
    return d.artist + QStringLiteral("@@@") + d.title + QStringLiteral("###") + d.album;
}

QString MediaTrackTitle(const QString& path, MediaDetailsProvider& media) {
    const MediaDetails d = media.detailsOf(path);
    return QStringLiteral("%1").arg(d.track, 2, 10, QLatin1Char('0')) + RunSeparator + d.title;
}

AudioDetails SplitMediaText(const QString& text) {
    // 1-based positions of the first markers, 0 when missing.
    const qsizetype p = text.indexOf(QLatin1String("@@@")) + 1;
    const qsizetype q = text.indexOf(QLatin1String("###")) + 1;
    AudioDetails d;
    if (p > 1) d.artist = text.left(p - 1);
    if (q > 4) d.title = text.mid(p + 2, std::max<qsizetype>(0, q - p - 3));
    d.album = text.mid(q + 2);
    d.artist = CleanOutsideName(d.artist);
    d.title = CleanOutsideName(d.title);
    d.album = CleanOutsideName(d.album);
    return d;
}

std::optional<QString> ComputeAudioName(const QString& path, SingerFirstBox box, AudioStyle style,
                                        MediaDetailsProvider& media) {
    FileTags tags(path);
    if (style == AudioStyle::TrackTitle) {
        // The digits never hold the separator: what follows its first occurrence is the title.
        const QString text = MediaTrackTitle(path, media);
        const qsizetype dash = text.indexOf(RunSeparator);
        unsigned int track = text.left(dash).toUInt();
        QString title = CleanOutsideName(text.mid(dash + 1));
        if (track == 0) track = tags.track();
        tags.fill(title, &Id3v1Tag::Title, &Id3v2Tag::Title);
        if (track == 0 && title.isEmpty()) return std::nullopt;
        return QStringLiteral("%1").arg(track, 2, 10, QLatin1Char('0')) + RunSeparator + title;
    }

    AudioDetails d;
    if (const QString text = MediaArtistTitleAlbum(path, media); mediaTextKnowsSomething(text))
        d = SplitMediaText(text);
    // The order of artist and title follows the source that gave either first.
    d.source = hasArtistOrTitle(d) ? AudioSource::Shell : AudioSource::Tags;
    tags.fill(d.artist, &Id3v1Tag::Artist, &Id3v2Tag::Artist);
    tags.fill(d.title, &Id3v1Tag::Title, &Id3v2Tag::Title);
    if (style == AudioStyle::ArtistTitleAlbum) tags.fill(d.album, &Id3v1Tag::Album, &Id3v2Tag::Album);
    if (!hasArtistOrTitle(d)) return std::nullopt;

    // Media details put the artist first when the box is ticked, tags the title.
    const bool artistFirst = (box == SingerFirstBox::Ticked) == (d.source == AudioSource::Shell);
    QString name = artistFirst ? d.artist + RunSeparator + d.title : d.title + RunSeparator + d.artist;
    if (style == AudioStyle::ArtistTitleAlbum) name += RunSeparator + d.album;
    return name;
}

std::optional<QString> ComputeAudioPreviewName(const QString& path, SingerFirstBox box,
                                               const QString& separator, MediaDetailsProvider& media) {
    AudioDetails d;
    if (const QString text = MediaArtistTitleAlbum(path, media); mediaTextKnowsSomething(text)) {
        d = SplitMediaText(text);
        if (d.artist.isEmpty() || d.title.isEmpty()) {
            // Details with only an album show nothing; a missing artist or title comes from ID3v1.
            if (!hasArtistOrTitle(d)) return QString();
            const AudioDetails v1 = [&path] {
                const Id3v1Tag tag = ReadId3v1Tag(path);
                return detailsFromTags(tag.Artist, tag.Title, tag.Album);
            }();
            if (d.artist.isEmpty()) d.artist = v1.artist;
            if (d.title.isEmpty()) d.title = v1.title;
        }
    } else {
        const Id3v1Tag tag = ReadId3v1Tag(path);
        d = detailsFromTags(tag.Artist, tag.Title, tag.Album);
        if (!hasArtistOrTitle(d)) return std::nullopt;
    }
    return box == SingerFirstBox::Ticked ? d.artist + separator + d.title : d.title + separator + d.artist;
}
