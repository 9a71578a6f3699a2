// The audio names: the outside-name cleaning, the split of the joined media text, the run's join
// table over the three sources, both orders and the three styles, and the preview form. Media
// details come from the test double; tags from files made here.
#include "modes/swap_ext_audio/audionames.h"

#include "platform/outsidename.h"

#include "fakemediadetails.h"
#include "id3bytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace id3bytes;

namespace {

// Where a test file's details are: the double's media details, an ID3v1 tag, an ID3v2 tag (the
// artist and title frames as the tagger wrote them, in UTF-16 with a byte-order mark).
enum class Where { Media, Id3v1, Id3v2, Nowhere };

} // namespace
// These let the enums travel as table columns, through addColumn and QFETCH.
Q_DECLARE_METATYPE(Where)
Q_DECLARE_METATYPE(AudioStyle)
Q_DECLARE_METATYPE(SingerFirstBox)

class TestAudioNames : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Shared by the tests of this object and keyed by path. Entries stay between rows, so a test
    // that reused a path would inherit the details of an earlier one.
    FakeMediaDetails m_media;

    // A file holding artist A, title T and album L where asked.
    QString fileWith(Where where, const QString& artist = u"A"_s, const QString& title = u"T"_s,
                     const QString& album = u"L"_s) {
        // Counts on over all calls, which gives each file a path of its own in the shared folder
        // and keeps old media entries from matching.
        static int serial = 0;
        const QString path = m_dir.filePath(QString::number(++serial) + u".mp3"_s);
        QByteArray bytes = mpegFrames(1);
        // An ID3v1 tag is the closing block of a file and an ID3v2 tag stands in front of the
        // audio, so one is appended and the other prepended. The v1 helper takes the title before
        // the artist, the reverse of this function's parameters.
        if (where == Where::Id3v1) bytes += v1Tag(gbk(title), gbk(artist), gbk(album));
        if (where == Where::Id3v2)
            bytes = v2Tag(frame("TIT2", text(1, title)) + frame("TPE1", text(1, artist)) +
                          frame("TALB", text(3, album))) +
                    bytes;
        QFile file(path);
        // An empty path reports a failed or short write, which the caller can check. Otherwise the
        // file is closed, and its buffer written out, when it goes out of scope on return.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
        // Only in this case does the double know the path. The track number 7 is fixed, which is
        // where the "07" in the expected names comes from.
        if (where == Where::Media) m_media.set(path, {artist, title, album, 7});
        return path;
    }

private slots:
    void cleanOutsideName_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nine characters") << u"a\\b/c:d*e?f\"g<h>i|j"_s << u"abcdefghij"_s;
        // Control characters are removed rather than replaced by blanks, including the tab, DEL
        // and U+0085 from the range above ASCII.
        QTest::newRow("control characters") << u"\x01T\tA\x7F\u0085B"_s << u"TAB"_s;
        // Trimming has to follow the removal. Done first, it would stop at the "?" and the "*",
        // and their removal would leave " Song " with blanks at both ends.
        QTest::newRow("blanks trimmed after the removal") << u" ? Song * "_s << u"Song"_s;
        QTest::newRow("inner blanks stay") << u"A  B"_s << u"A  B"_s;
        QTest::newRow("nothing left") << u"<>"_s << QString();
    }
    void cleanOutsideName() {
        QFETCH(QString, text);
        QTEST(CleanOutsideName(text), "expected");
    }

    // The joined text is artist, "@@@", title, "###", album. The split looks for the first of each
    // marker, so a marker inside a field shifts the parts; these rows fix what comes out then.
    void splitMediaText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("all three") << u"A@@@T###L"_s << QStringList{u"A"_s, u"T"_s, u"L"_s};
        QTest::newRow("title only") << u"@@@T###"_s << QStringList{QString(), u"T"_s, QString()};
        QTest::newRow("album only") << u"@@@###L"_s << QStringList{QString(), QString(), u"L"_s};
        // The split is at the first "@@@", so the rest of the artist, with the second marker, goes
        // to the title.
        QTest::newRow("artist holding @@@ shifts the split")
            << u"A@@@B@@@T###L"_s << QStringList{u"A"_s, u"B@@@T"_s, u"L"_s};
        // The first "###" is at index 2, before the "@@@" at 7. The title would get a negative
        // length, so it is empty, and the album is all that follows that first "###".
        QTest::newRow("artist holding ### clamps the title at 0")
            << u"ab###cd@@@T###L"_s << QStringList{u"ab###cd"_s, QString(), u"cd@@@T###L"_s};
        QTest::newRow("artist ending in ### past position 4")
            << u"abcd###@@@T###L"_s << QStringList{u"abcd###"_s, QString(), u"@@@T###L"_s};
        // Cleaning comes after the split and is done for each part, so blanks next to a marker go
        // as well.
        QTest::newRow("parts cleaned") << u" A/B @@@T?###L:"_s << QStringList{u"AB"_s, u"T"_s, u"L"_s};
    }
    void splitMediaText() {
        QFETCH(QString, text);
        const AudioDetails d = SplitMediaText(text);
        // The extra parentheses keep the commas of the list from being read as separate macro
        // arguments.
        QTEST((QStringList{d.artist, d.title, d.album}), "expected");
    }

    void splitFilePath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        QTest::newRow("file") << u"/music/a/x.mp3"_s << u"x.mp3"_s << u"/music/a"_s;
        // A file in the root keeps "/" as its folder, which sets it apart from a path without any
        // folder, whose folder is empty.
        QTest::newRow("root") << u"/x.mp3"_s << u"x.mp3"_s << u"/"_s;
        QTest::newRow("no folder") << u"x.mp3"_s << u"x.mp3"_s << QString();
    }
    void splitFilePath() {
        QFETCH(QString, path);
        const SplitPathParts parts = SplitFilePath(path);
        QTEST(parts.name, "name");
        QTEST(parts.folder, "folder");
    }

    // Missing fields leave the separators in place, so an unknown file gives "@@@###" and not an
    // empty text. The track is padded to two digits but not cut: 7 gives 07, 123 stays, and none
    // gives 00.
    void mediaTexts() {
        FakeMediaDetails media;
        media.set(u"/a"_s, {u"A"_s, u"T"_s, u"L"_s, 7});
        media.set(u"/b"_s, {QString(), u"T"_s, QString(), 123});
        QCOMPARE(MediaArtistTitleAlbum(u"/a"_s, media), u"A@@@T###L"_s);
        QCOMPARE(MediaArtistTitleAlbum(u"/none"_s, media), u"@@@###"_s);
        QCOMPARE(MediaTrackTitle(u"/a"_s, media), u"07—T"_s);
        QCOMPARE(MediaTrackTitle(u"/b"_s, media), u"123—T"_s);
        QCOMPARE(MediaTrackTitle(u"/none"_s, media), u"00—"_s);
    }

    // The tick has opposite effects by source: ticked puts the artist first for media details but
    // the title first for tags of either version. The track style ignores it.
    void runJoinTable_data() {
        QTest::addColumn<Where>("where");
        QTest::addColumn<SingerFirstBox>("box");
        QTest::addColumn<AudioStyle>("style");
        QTest::addColumn<QString>("expected");
        const auto T = SingerFirstBox::Ticked;
        const auto U = SingerFirstBox::Unticked;
        const auto Yes = AudioStyle::ArtistTitleAlbum;
        const auto Cancel = AudioStyle::ArtistTitle;
        const auto No = AudioStyle::TrackTitle;
        QTest::newRow("media ticked yes") << Where::Media << T << Yes << u"A—T—L"_s;
        QTest::newRow("media ticked cancel") << Where::Media << T << Cancel << u"A—T"_s;
        QTest::newRow("media unticked yes") << Where::Media << U << Yes << u"T—A—L"_s;
        QTest::newRow("media unticked cancel") << Where::Media << U << Cancel << u"T—A"_s;
        QTest::newRow("media track") << Where::Media << U << No << u"07—T"_s;
        // The same tick that gave "A—T—L" from the media details gives "T—A—L" here.
        QTest::newRow("v1 ticked yes") << Where::Id3v1 << T << Yes << u"T—A—L"_s;
        QTest::newRow("v1 ticked cancel") << Where::Id3v1 << T << Cancel << u"T—A"_s;
        QTest::newRow("v1 unticked yes") << Where::Id3v1 << U << Yes << u"A—T—L"_s;
        QTest::newRow("v1 unticked cancel") << Where::Id3v1 << U << Cancel << u"A—T"_s;
        QTest::newRow("v2 ticked yes") << Where::Id3v2 << T << Yes << u"T—A—L"_s;
        QTest::newRow("v2 unticked cancel") << Where::Id3v2 << U << Cancel << u"A—T"_s;
        // The tag made here has no track number, so 00 stands in for it; the title alone is enough
        // to give a name.
        QTest::newRow("tags give the title, no track") << Where::Id3v1 << T << No << u"00—T"_s;
        QTest::newRow("nothing, track style") << Where::Nowhere << T << No << u"<none>"_s;
    }
    void runJoinTable() {
        QFETCH(Where, where);
        QFETCH(SingerFirstBox, box);
        QFETCH(AudioStyle, style);
        const QString path = fileWith(where);
        QVERIFY(!path.isEmpty());
        QTEST(ComputeAudioName(path, box, style, m_media).value_or(u"<none>"_s), "expected");
    }

    void runEdgeCases() {
        const auto T = SingerFirstBox::Ticked;
        // Media details with a title only keep their separators.
        QCOMPARE(
            ComputeAudioName(fileWith(Where::Media, {}, u"T"_s, {}), T, AudioStyle::ArtistTitle, m_media),
            u"—T"_s);
        // The empty title keeps its place, so the two separators meet as "A——B".
        QCOMPARE(ComputeAudioName(fileWith(Where::Media, u"A"_s, {}, u"B"_s), T, AudioStyle::ArtistTitleAlbum,
                                  m_media),
                 u"A——B"_s);
        // Media details with only an album fall through to the tags, and without tags to nothing.
        const QString albumOnly = fileWith(Where::Media, {}, {}, u"L"_s);
        // An album alone does not make a name in this style, and this file has no tag to supply an
        // artist or title.
        QCOMPARE(ComputeAudioName(albumOnly, T, AudioStyle::ArtistTitleAlbum, m_media), std::nullopt);
        QCOMPARE(ComputeAudioName(fileWith(Where::Nowhere), T, AudioStyle::ArtistTitle, m_media),
                 std::nullopt);
        // Forbidden characters and control characters never reach the name, in any source.
        QCOMPARE(ComputeAudioName(fileWith(Where::Media, u"A/C"_s, u"T:\x01"_s, {}), T,
                                  AudioStyle::ArtistTitle, m_media),
                 u"AC—T"_s);
        // The title comes first because the details are from a tag and the box is ticked.
        QCOMPARE(ComputeAudioName(fileWith(Where::Id3v2, u" *A "_s, u"T?"_s, {}), T, AudioStyle::ArtistTitle,
                                  m_media),
                 u"T—A"_s);
        // A title frame whose text begins with an ordinary letter keeps it.
        QTemporaryDir dir;
        const QString plain = dir.filePath(u"p.mp3"_s);
        QFile file(plain);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The frame has no encoding byte in front. A reader that dropped the first byte unseen
        // would give "ong".
        file.write(v2Tag(frame("TIT2", "Song"_ba)));
        file.close();
        // Tag order with the box ticked is title first, so the missing artist leaves the separator
        // at the end.
        QCOMPARE(ComputeAudioName(plain, T, AudioStyle::ArtistTitle, m_media), u"Song—"_s);
        // The track style reads no tag and cleans the title.
        QCOMPARE(
            ComputeAudioName(fileWith(Where::Media, {}, u"a|b "_s, {}), T, AudioStyle::TrackTitle, m_media),
            u"07—ab"_s);
    }

    // Each field comes from the first source that has it: media details, ID3v1, ID3v2. The order
    // of artist and title follows the media details when they gave either, else the tags.
    void fieldsFromFirstSource_data() {
        // The fourth entry is the track as text, and "0" stands for no track. An empty list means
        // that the double is not told about the file at all.
        QTest::addColumn<QStringList>("media"); // artist, title, album, track; empty: none
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<AudioStyle>("style");
        QTest::addColumn<QString>("expected"); // ChchMP3 ticked
        const QByteArray audio = mpegFrames(1);
        // The extended header lies between the tag header and the first frame, so a reader has to
        // skip it to find the title. The _ba literal keeps its zero bytes, where a plain char
        // pointer would end at the first.
        const QByteArray v24ExtendedHeader =
            v2Tag("\0\0\0\6\1\0"_ba + frame("TIT2", text(3, u"T2"_s), true) +
                      frame("TALB", text(3, u"L2"_s), true) + frame("TPE1", text(3, u"A2"_s), true),
                  0, 4, 0x40) +
            audio;
        // The media details gave the title, so their order holds and a ticked box puts the artist
        // first, although the artist comes from the tag.
        QTest::newRow("media title only, artist from a 2.4 tag with an extended header")
            << QStringList{{}, u"T"_s, {}, u"0"_s} << v24ExtendedHeader << AudioStyle::ArtistTitle
            << u"A2—T"_s;
        QTest::newRow("media artist and title, album from ID3v1")
            << QStringList{u"A"_s, u"T"_s, {}, u"0"_s} << audio + v1Tag("T1", "A1", "L1")
            << AudioStyle::ArtistTitleAlbum << u"A—T—L1"_s;
        // Without media details the tag order applies: title first, though the fields come from
        // two tag versions. Empty ID3v1 fields count as missing and let ID3v2 fill them.
        QTest::newRow("ID3v1 title, artist and album from ID3v2")
            << QStringList() << v24ExtendedHeader + v1Tag("T1", "", "") << AudioStyle::ArtistTitleAlbum
            << u"T1—A2—L2"_s;
        // A media track of 0 counts as missing, so the 7 of the ID3v1 tag is used with the media
        // title.
        QTest::newRow("track from ID3v1, title from the media")
            << QStringList{{}, u"T"_s, {}, u"0"_s} << audio + v1Tag("T1", "A1", "L1", 7)
            << AudioStyle::TrackTitle << u"07—T"_s;
        // Of "3/12", track and total, the part before the slash is used and padded to 03.
        QTest::newRow("track and title from ID3v2 in UTF-16")
            << QStringList()
            << v2Tag(frame("TRCK", text(1, u"3/12"_s)) + frame("TIT2", text(1, u"T2"_s))) + audio
            << AudioStyle::TrackTitle << u"03—T2"_s;
        QTest::newRow("a track alone names the file")
            << QStringList{{}, {}, {}, u"5"_s} << audio << AudioStyle::TrackTitle << u"05—"_s;
        // Artist and album do not help the track style: without a track and a title it gives no
        // name instead of "00—".
        QTest::newRow("neither track nor title: no name")
            << QStringList{u"A"_s, {}, u"L"_s, u"0"_s} << audio + v1Tag("", "A1", "L1")
            << AudioStyle::TrackTitle << u"<none>"_s;
    }
    void fieldsFromFirstSource() {
        QFETCH(QStringList, media);
        QFETCH(QByteArray, bytes);
        QFETCH(AudioStyle, style);
        static int serial = 0;
        // The "merge" prefix keeps these files apart from the numbered ones of fileWith, which has
        // a counter of its own.
        const QString path = m_dir.filePath(u"merge%1.mp3"_s.arg(++serial));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        // Closed before the name is computed, so that the reader finds all the bytes on disk.
        file.close();
        if (!media.isEmpty()) m_media.set(path, {media[0], media[1], media[2], media[3].toUInt()});
        QTEST(ComputeAudioName(path, SingerFirstBox::Ticked, style, m_media).value_or(u"<none>"_s),
              "expected");
    }

    void preview_data() {
        QTest::addColumn<Where>("where");
        QTest::addColumn<QStringList>("media"); // artist, title, album the double adds; empty: none
        QTest::addColumn<SingerFirstBox>("box");
        QTest::addColumn<QString>("expected");
        const auto T = SingerFirstBox::Ticked;
        const auto U = SingerFirstBox::Unticked;
        QTest::newRow("media ticked") << Where::Media << QStringList() << T << u"A-T"_s;
        QTest::newRow("media unticked") << Where::Media << QStringList() << U << u"T-A"_s;
        // Here the preview differs from the run: with the box ticked an ID3v1 tag gives the artist
        // first, where ComputeAudioName puts the title first.
        QTest::newRow("v1 ticked, artist first too") << Where::Id3v1 << QStringList() << T << u"A-T"_s;
        // No result means that the row keeps its name, written "<name>" in this table. The preview
        // finds nothing in a file whose details are in ID3v2 alone.
        QTest::newRow("v2 is not read") << Where::Id3v2 << QStringList() << T << u"<name>"_s;
        QTest::newRow("nothing") << Where::Nowhere << QStringList() << T << u"<name>"_s;
        QTest::newRow("media title only, artist from v1")
            << Where::Id3v1 << QStringList{QString(), u"M"_s, QString()} << T << u"A-M"_s;
        // The result is a present but empty text, not a missing one, so "<name>" is not
        // substituted. The artist and title in the ID3v1 tag are not used.
        QTest::newRow("media album only")
            << Where::Id3v1 << QStringList{QString(), QString(), u"X"_s} << T << QString();
    }
    void preview() {
        QFETCH(Where, where);
        QFETCH(QStringList, media);
        QFETCH(SingerFirstBox, box);
        const QString path = fileWith(where);
        // Added after the file is made, so a row can combine media details with a tag in the same
        // file.
        if (!media.isEmpty()) m_media.set(path, {media[0], media[1], media[2], 0});
        // The joiner is a parameter of the preview, here "-", while the run's names in the tables
        // above use "—".
        QTEST(ComputeAudioPreviewName(path, box, u"-"_s, m_media).value_or(u"<name>"_s), "expected");
    }

    // One media question per row and name; tags are read only when needed (checked by the double).
    void oneMediaQuestionPerName() {
        // A new path starts with no questions counted, and fileWith itself only stores details.
        const QString path = fileWith(Where::Media);
        ComputeAudioName(path, SingerFirstBox::Ticked, AudioStyle::ArtistTitleAlbum, m_media);
        // Artist, title and album all have to come from one answer; a separate question for each
        // would count 3.
        QCOMPARE(m_media.asked.value(path), 1);
    }
};

QTEST_GUILESS_MAIN(TestAudioNames)
#include "tst_audionames.moc"
