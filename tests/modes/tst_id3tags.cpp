// The ID3 readers and their text helpers: tables of tag bytes made here, read through a QBuffer,
// and the file forms of the readers (missing files, size edges).
#include "modes/swap_ext_audio/id3tags.h"

#include "id3bytes.h"
#include "platform/diskname.h"
#include "testfixture.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace id3bytes;

namespace {

// QBuffer works on a pointer to the array, so the parameter is taken by value: the local copy
// outlives the buffer and a row's bytes stay untouched. The buffer opens at position 0, so the
// reader has to find the end of the data itself.
Id3v1Tag readV1(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadId3v1Tag(buffer);
}
Id3v2Tag readV2(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadId3v2Tag(buffer);
}

// One real U+0000 character, so its length is 1 and appending it lengthens a string. Rows use it
// where a NUL must be visible in the comparison.
const QString Nul = QString(QChar(0));

} // namespace

// Qt Test runs each slot named with _data first, then calls the slot of the same name once per
// row. For the tag tables an empty expected list is a signal: the reader must return a
// default-constructed record, with nothing kept from the bytes.
class TestId3Tags : public QObject {
    Q_OBJECT
private slots:
    // The limit counts bytes, with ASCII as one and a Chinese character as two. With limit 3, the
    // first character of the two-character row uses bytes 1 and 2, and byte 3 would be half of the
    // second, so a NUL stands in its place.
    void cutToByteLength_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ascii cut") << u"abcdef"_s << 3 << u"abc"_s;
        QTest::newRow("shorter than the limit") << u"ab"_s << 5 << u"ab"_s;
        QTest::newRow("two-byte characters whole") << u"中文字"_s << 4 << u"中文"_s;
        QTest::newRow("straddling character gives a NUL") << u"中文"_s << 3 << u"中"_s + Nul;
        QTest::newRow("mixed") << u"a中"_s << 2 << u"a"_s + Nul;
        QTest::newRow("fifteen Chinese characters in 30 bytes")
            << u"一二三四五六七八九十一二三四五"_s << 30 << u"一二三四五六七八九十一二三四五"_s;
        // After "a" only one byte of the limit is left, yet the expected text holds the whole
        // surrogate pair. Half a pair would not be a valid character.
        QTest::newRow("a character past the BMP is never split") << u"a😀b"_s << 2 << u"a😀"_s;
    }
    void cutToByteLength() {
        QFETCH(QString, text);
        QFETCH(int, bytes);
        // The start position is 1 in each row and the results begin with the first character, so
        // positions count from 1, not 0.
        QTEST(CutToByteLength(text, 1, bytes), "expected");
    }

    // Blanks and NULs go at the ends, and a NUL between letters turns into a blank. The last row
    // rules out QString::trimmed() as a replacement, because that would also strip the leading
    // tab.
    void cleanTagText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero padding") << u"Song"_s + Nul + Nul << u"Song"_s;
        QTest::newRow("blank padding") << u"  Song   "_s << u"Song"_s;
        QTest::newRow("NUL inside becomes a blank") << u"A"_s + Nul + u"B"_s << u"A B"_s;
        QTest::newRow("other control characters stay") << u"\tA\x03"_s << u"\tA\x03"_s;
    }
    void cleanTagText() {
        QFETCH(QString, text);
        QTEST(CleanTagText(text), "expected");
    }

    // The text is read as a number, rounded, and looked up in names 0 to 147. Outside that range
    // the text itself comes back without its outer blanks.
    void getGenreName_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << u"0"_s << u"Blues"_s;
        QTest::newRow("17") << u"17"_s << u"Rock"_s;
        QTest::newRow("67 as spelt") << u"67"_s << u"Phychedelic"_s;
        QTest::newRow("140 as spelt") << u"140"_s << u"Comteporary Christian"_s;
        QTest::newRow("147 last") << u"147"_s << u"Synth Pop"_s;
        QTest::newRow("148 past the list") << u"148"_s << u"148"_s;
        QTest::newRow("254 past the list") << u" 254 "_s << u"254"_s;
        QTest::newRow("300 outside") << u"300 "_s << u"300"_s;
        QTest::newRow("negative") << u"-1"_s << u"-1"_s;
        QTest::newRow("fraction rounds down") << u"17.4"_s << u"Rock"_s;
        // A tie goes to the even neighbour: 17.5 becomes 18 (Techno) while 16.5 becomes 16
        // (Reggae). Rounding halves upwards would turn 16.5 into 17 and give Rock.
        QTest::newRow("half to even up") << u"17.5"_s << u"Techno"_s;
        QTest::newRow("half to even down") << u"16.5"_s << u"Reggae"_s;
        // 147.5 rounds to 148, which is past the list. The result is the text as given, not the
        // rounded number.
        QTest::newRow("rounds to 148") << u"147.5"_s << u"147.5"_s;
        // Text without a number counts as 0, so a genre already given by name must not be sent
        // through this function. The TCON rows below expect "Rock" to stay "Rock".
        QTest::newRow("no number reads as 0") << u"Rock"_s << u"Blues"_s;
    }
    void getGenreName() {
        QFETCH(QString, text);
        QTEST(GetGenreName(text), "expected");
    }

    void id3v1_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>(
            "expected"); // title, artist, album, comment, track, genre; empty: empty record
        const QByteArray audio = mpegFrames(1);
        // The tag is the last 128 bytes, so the audio in front must not matter. Track 7 and genre
        // byte 17 come back as text, the genre by its name.
        QTest::newRow("1.1 form") << audio + v1Tag("Song", "Singer", "Album", 7, 17, "note")
                                  << QStringList{u"Song"_s, u"Singer"_s, u"Album"_s,
                                                 u"note"_s, u"7"_s,      u"Rock"_s};
        // Genre byte 0 is a real genre here and gives Blues, unlike a "0" in a TCON frame, which
        // stays "0". A track of -1 makes a tag without a track number, which leaves the comment
        // all 30 bytes.
        QTest::newRow("blank padding")
            << v1Tag("Song      ", "  Singer", "Album", -1, 0, QByteArray(30, ' '))
            << QStringList{u"Song"_s, u"Singer"_s, u"Album"_s, QString(), QString(), u"Blues"_s};
        // Fifteen characters of two bytes fill the 30-byte artist field exactly, so no NUL ends it
        // and the reader must stop at the field's width. Genre byte 255 gives Other, while 200 in
        // the next row stays a number.
        QTest::newRow("two-byte characters fill the field")
            << v1Tag(gbk(u"晴川谣"_s), gbk(u"一二三四五六七八九十一二三四五"_s), "", -1, 255)
            << QStringList{u"晴川谣"_s, u"一二三四五六七八九十一二三四五"_s, QString(), QString(), QString(),
                           u"Other"_s};
        // The comment is 28 bytes long and the track byte is 0. Zero means no track, so the field
        // is empty and not "0".
        QTest::newRow("track byte 0 in the 1.1 form")
            << v1Tag("S", "A", "L", 0, 200, QByteArray(28, 'c'))
            << QStringList{u"S"_s, u"A"_s, u"L"_s, QString(28, u'c'), QString(), u"200"_s};
        // With a comment of 30 bytes the last two are text. They must not be taken for the zero
        // byte and track number of the 1.1 form.
        QTest::newRow("30-byte comment, no track")
            << v1Tag("S", "A", "L", -1, 12, QByteArray(30, 'c'))
            << QStringList{u"S"_s, u"A"_s, u"L"_s, QString(30, u'c'), QString(), u"Other"_s};
        QTest::newRow("exactly 128 bytes")
            << v1Tag("S", "A", "L") << QStringList{u"S"_s, u"A"_s, u"L"_s, QString(), QString(), u"Other"_s};
        // Dropping the first byte leaves a file too short to hold a tag; the reader must not look
        // for a start before the file's beginning.
        QTest::newRow("127 bytes") << v1Tag("S", "A", "L").mid(1) << QStringList();
        // This marker is matched by case, whereas the ID3v2 reader accepts "id3" in lower case.
        QTest::newRow("lower-case marker") << "tag" + v1Tag("S", "A", "L").mid(3) << QStringList();
        // One byte after the tag moves the last 128 bytes along by one, so they begin with "AG"
        // and not "TAG".
        QTest::newRow("marker not at the end") << v1Tag("S", "A", "L") + "x" << QStringList();
        QTest::newRow("empty") << QByteArray() << QStringList();
        // As real taggers leave them: junk after a field's NUL, a field cut through a character,
        // UTF-8 bytes written into the fields.
        QTest::newRow("a field ends at its first NUL")
            << v1Tag("12345\0junk"_ba, "A\0old artist"_ba, "L", 3, 17, "note\0old note"_ba)
            << QStringList{u"12345"_s, u"A"_s, u"L"_s, u"note"_s, u"3"_s, u"Rock"_s};
        // 29 letters and one two-byte character make 31 bytes, one more than the field holds. The
        // lone lead byte left at the end must vanish and not become a replacement character.
        QTest::newRow("half a double-byte character at the field's end dropped")
            << v1Tag(QByteArray(29, 'a') + gbk(u"中"_s), "A", "L")
            << QStringList{QString(29, u'a'), u"A"_s, u"L"_s, QString(), QString(), u"Other"_s};
        // Title and artist are UTF-8 while the album is GBK, so the encoding has to be decided for
        // each field and not once for the tag.
        QTest::newRow("UTF-8 bytes") << v1Tag(u"晴川谣"_s.toUtf8(), u"澜音 Band"_s.toUtf8(), gbk(u"专辑"_s))
                                     << QStringList{u"晴川谣"_s, u"澜音 Band"_s, u"专辑"_s,
                                                    QString(),   QString(),      u"Other"_s};
        // One letter and ten three-byte characters make 31 bytes. The field's 30 hold the letter,
        // nine whole characters (28 bytes) and two bytes of the tenth. That broken tail is dropped
        // and must not stop the field from being taken as UTF-8.
        QTest::newRow("UTF-8 cut at the field's width")
            << v1Tag("T", (u"a"_s + QString(10, u'歌')).toUtf8(), "L")
            << QStringList{u"T"_s, u"a"_s + QString(9, u'歌'), u"L"_s, QString(), QString(), u"Other"_s};
    }
    void id3v1() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        const Id3v1Tag tag = readV1(bytes);
        if (expected.isEmpty()) {
            QCOMPARE(tag, Id3v1Tag());
            return;
        }
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QStringList{tag.Title, tag.Artist, tag.Album, tag.Comment, tag.Track, tag.Genre}),
                 expected);
        // The year has no column because it is the same in each row that holds a tag.
        QCOMPARE(tag.Year, u"2013"_s);
    }

    void id3v2_data() {
        QTest::addColumn<QByteArray>("bytes");
        // Title, Artist, Band, Album, Genre, Track, Comment; then the frame list. Empty: empty record.
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("frames");
        const QByteArray audio = mpegFrames(2);
        // A later title frame replaces an earlier one, so TIT3 wins. The artist is the first TPE
        // value that is not empty: the empty TPE1 is passed over, X is taken from TPE2, and the
        // later Y changes nothing. The empty frame still has its entry in the frame list.
        QTest::newRow("last title, first non-empty artist")
            << v2Tag(frame("TIT2", text(0, u"A"_s)) + frame("TIT3", text(0, u"B"_s)) +
                     frame("TPE1", "\0"_ba) + frame("TPE2", text(0, u"X"_s)) +
                     frame("TPE1", text(0, u"Y"_s))) +
                   audio
            << QStringList{u"B"_s, u"X"_s, u"X"_s, QString(), QString(), QString(), QString()}
            << QStringList{u"TIT2 - A"_s, u"TIT3 - B"_s, u"TPE1 - "_s, u"TPE2 - X"_s, u"TPE1 - Y"_s};
        // The zero bytes after the frames cannot begin a frame ID, so the walk stops there without
        // an error. Track is cut at the slash, while the frame list keeps "3/12".
        QTest::newRow("lower-case marker, padding ends the walk")
            << "id3" +
                   v2Tag(frame("TALB", text(0, u"专辑"_s)) + frame("TRCK", text(0, u"3/12"_s)), 100).mid(3)
            << QStringList{QString(), QString(), QString(), u"专辑"_s, QString(), u"3"_s, QString()}
            << QStringList{u"TALB - 专辑"_s, u"TRCK - 3/12"_s};
        // A number is looked up with or without brackets, but 0 stays "0" and 200, past the list,
        // only loses its brackets. The frame list shows the resolved name. Spelling out std::pair
        // in the first entry fixes the element type for the other braces.
        for (const auto& [form, genre] : {std::pair{"(17)", "Rock"},
                                          {"17", "Rock"},
                                          {"(17)Rock", "Rock"},
                                          {"0", "0"},
                                          {"(0)", "0"},
                                          {"Rock", "Rock"},
                                          {"(200)", "200"}})
            QTest::addRow("TCON %s", form)
                << v2Tag(frame("TCON", text(0, QString::fromLatin1(form))))
                << QStringList{QString(), QString(), QString(), QString(), QString::fromLatin1(genre),
                               QString(), QString()}
                << QStringList{u"TCON - "_s + QString::fromLatin1(genre)};
        // The frame list drops the language "chi" but keeps "eng". The NUL of the empty
        // description after "eng" shows up there as a blank.
        QTest::newRow("COMM and USLT")
            << v2Tag(frame("COMM", "\0eng\0hello"_ba) + frame("USLT", "\0chi\0la la"_ba) +
                     frame("COMM", "\0chi\0ABC"_ba))
            << QStringList{QString(), QString(), QString(), QString(), QString(), QString(), u"ABC"_s}
            << QStringList{u"COMM - eng hello"_s, u"USLT - la la"_s, u"COMM - ABC"_s};
        // Comment loses the three language letters, but the NUL behind them has already become a
        // blank and stays, hence the leading space.
        QTest::newRow("English comment keeps its blank")
            << v2Tag(frame("COMM", "\0eng\0hello"_ba))
            << QStringList{QString(), QString(), QString(), QString(), QString(), QString(), u" hello"_s}
            << QStringList{u"COMM - eng hello"_s};
        const QByteArray big(40000, 'x');
        // 40000 is 0x9C40, which a signed 16-bit number would read as -25536. TIT2 lies behind the
        // big frame, so its title is found only if that size is read right.
        QTest::newRow("sizes above 32767")
            << v2Tag(frame("PRIV", big) + frame("TIT2", text(0, u"After"_s)), 40000) + audio
            << QStringList{u"After"_s, QString(), QString(), QString(), QString(), QString(), QString()}
            << QStringList{u"PRIV - "_s + QString::fromLatin1(big), u"TIT2 - After"_s};
        // Corrupt tags: the empty record.
        const QByteArray good = v2Tag(frame("TIT2", text(0, u"Song"_s)) + frame("TPE1", text(0, u"A"_s)));
        // The tag header is ten bytes long; eight of them do not reach the whole size field.
        QTest::newRow("truncated header") << good.left(8) << QStringList() << QStringList();
        QTest::newRow("tag size 0") << good.left(6) + QByteArray(4, '\0') + good.mid(10) << QStringList()
                                    << QStringList();
        QTest::newRow("file shorter than the tag")
            << good.left(good.size() - 5) << QStringList() << QStringList();
        // Size bytes carry seven bits each, so 0xFF, with its top bit set, cannot occur in a valid
        // size.
        QTest::newRow("0xFF size bytes")
            << good.left(6) + QByteArray(4, '\xFF') + good.mid(10) << QStringList() << QStringList();
        // TIT2 is intact and comes first, yet the result is empty: a frame that overruns discards
        // what was read before it.
        QTest::newRow("frame data past the end")
            << v2Tag(frame("TIT2", text(0, u"Song"_s)) + "TPE1" + bigEndian(5000) + "\0\0A"_ba, 20) +
                   audio.left(40)
            << QStringList() << QStringList();
        // The header promises 27 bytes, but after the 15 of TIT2 only six follow, fewer than the
        // ten of a frame header.
        QTest::newRow("frame header past the end")
            << "ID3\3\0\0"_ba + syncSafe(27) + frame("TIT2", "\0Song"_ba) + "TPE1\0\0"_ba << QStringList()
            << QStringList();
        // This is the largest signed 32-bit value, so adding it to a position in 32 bits would
        // overflow. The bounds check has to work without such a sum.
        QTest::newRow("frame size 0x7FFFFFFF")
            << v2Tag(frame("TIT2", "\0A"_ba).left(4) + bigEndian(0x7FFFFFFF) + "\0\0"_ba + "\0A"_ba, 20)
            << QStringList() << QStringList();
        QTest::newRow("no marker") << "XYZ" + good.mid(3) << QStringList() << QStringList();
    }
    void id3v2() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, frames);
        const Id3v2Tag tag = readV2(bytes);
        if (fields.isEmpty()) {
            QCOMPARE(tag, Id3v2Tag());
            return;
        }
        QCOMPARE((QStringList{tag.Title, tag.Artist, tag.Band, tag.Album, tag.Genre, tag.Track, tag.Comment}),
                 fields);
        QCOMPARE(tag.FrameList, frames);
    }

    // The published layouts of versions 2.2, 2.3 and 2.4 as taggers write them.
    void id3v2Layouts_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("fields"); // Title, Artist, Album, Track; empty: empty record
        const QByteArray audio = mpegFrames(1);
        const QString odd = u"ÿ歌"_s; // U+00FF is 0xFF 0x00 in UTF-16LE: unsynchronisation changes it
        const QByteArray v23Frames = frame("TIT2", text(0, u"晴川谣"_s)) + frame("TALB", text(0, u"专辑"_s)) +
                                     frame("TPE1", text(1, u"澜音"_s));
        const QStringList v23Fields{u"晴川谣"_s, u"澜音"_s, u"专辑"_s, QString()};
        // Builds a 2.4 frame: the true asks for a sync-safe size, and format is the frame's second
        // flag byte.
        const auto v24 = [](const QByteArray& id, const QByteArray& data, char format = 0) {
            return frame(id, data, true, format);
        };
        const QByteArray v24Frames = v24("TIT2", text(3, u"晴川谣"_s)) + v24("TALB", text(2, u"专辑"_s)) +
                                     v24("TPE1", text(1, u"澜音"_s));

        QTest::newRow("2.2 three-letter frames")
            << v2Tag(frame22("TT2", text(0, u"Song"_s)) + frame22("TP1", text(1, u"澜音"_s)) +
                         frame22("TAL", text(0, u"专辑"_s)) + frame22("TRK", text(0, u"5/9"_s)),
                     20, 2) +
                   audio
            << QStringList{u"Song"_s, u"澜音"_s, u"专辑"_s, u"5"_s};
        // All frames are changed together after their sizes were set, so the bytes must be
        // restored before the walk. In TT2, FF FE becomes FF 00 FE and FF 00 becomes FF 00 00, two
        // bytes more than its size says.
        QTest::newRow("2.2 unsynchronised")
            << v2Tag(unsynchronised(frame22("TT2", text(1, odd)) + frame22("TP1", text(0, u"A"_s))), 0, 2,
                     char(0x80))
            << QStringList{odd, u"A"_s, QString(), QString()};
        // In version 2.2 the header bit 0x40 means compression; in 2.3 and 2.4 the same bit
        // announces an extended header. The reader must check the version before it acts on the
        // bit.
        QTest::newRow("2.2 compressed tag ignored")
            << v2Tag(frame22("TT2", text(0, u"Song"_s)), 0, 2, 0x40) << QStringList();
        // The size 6 leaves out its own four bytes: two flag bytes and four of padding size
        // follow, so the frames start ten bytes in.
        QTest::newRow("2.3 extended header")
            << v2Tag("\0\0\0\6\0\0\0\0\0\0"_ba + v23Frames, 0, 3, 0x40) << v23Fields;
        // Ten bytes follow the size here: two flag bytes, four for the padding size (0x1E, the 30
        // bytes of padding) and four for the CRC.
        QTest::newRow("2.3 extended header with CRC")
            << v2Tag("\0\0\0\x0A\x80\0\0\0\0\x1E\x12\x34\x56\x78"_ba + v23Frames, 30, 3, 0x40) << v23Fields;
        QTest::newRow("2.3 unsynchronised, sizes of the original bytes")
            << v2Tag(unsynchronised(frame("TIT2", text(1, odd)) + frame("TPE1", text(1, odd))), 0, 3,
                     char(0x80))
            << QStringList{odd, odd, QString(), QString()};
        // The group byte 5 stands before the encoding byte and must be skipped, or it would be
        // taken for the encoding. TPE1 is compressed and TPE2 encrypted, so the artist comes from
        // TPE3.
        QTest::newRow("2.3 group byte kept out, compressed and encrypted frames skipped")
            << v2Tag(frame("TIT2", "\x05"_ba + text(0, u"T"_s), false, 0x20) +
                     frame("TPE1", "\0\0\0\x10x\x9C"_ba, false, char(0x80)) +
                     frame("TPE2", "\x81"_ba + text(0, u"Secret"_s), false, 0x40) +
                     frame("TPE3", text(0, u"Conductor"_s)))
            << QStringList{u"T"_s, u"Conductor"_s, QString(), QString()};
        // Unlike 2.3, the 2.4 size counts itself: four size bytes, a flag count of 1 and one flag
        // byte make 6.
        QTest::newRow("2.4 extended header, the artist last")
            << v2Tag("\0\0\0\6\1\0"_ba + v24Frames, 0, 4, 0x40) << v23Fields;
        // The flag set over a tag without an extended header: the would-be size is the first frame's ID.
        QTest::newRow("2.4 extended-header flag, no extended header")
            << v2Tag(v24Frames, 0, 4, 0x40) + audio << v23Fields;
        QTest::newRow("2.3 extended-header flag, no extended header")
            << v2Tag(v23Frames, 10, 3, 0x40) + audio << v23Fields;
        // The frames have ten-byte headers although the IDs have three letters. The NUL as fourth
        // ID byte must not be taken for padding.
        QTest::newRow("2.3 tag of 2.2 IDs padded with a NUL")
            << v2Tag(frame("TT2\0"_ba, text(0, u"Song"_s)) + frame("TP1\0"_ba, text(1, u"澜音"_s)) +
                         frame("TAL\0"_ba, text(0, u"专辑"_s)) + frame("TRK\0"_ba, text(0, u"5/9"_s)),
                     20, 3) +
                   audio
            << QStringList{u"Song"_s, u"澜音"_s, u"专辑"_s, u"5"_s};
        // The 14 bytes are four of size, the flag count, the flags 0x30, a CRC of five bytes
        // behind its length byte, and one restriction byte behind its own.
        QTest::newRow("2.4 extended header with CRC and restrictions")
            << v2Tag(syncSafe(14) + "\1\x30\5\1\2\3\4\5\1\x40"_ba + v24Frames, 0, 4, 0x40) << v23Fields;
        // The title frame holds 301 bytes, written sync-safe as 00 00 02 2D. Read as a plain
        // number that would be 557.
        QTest::newRow("2.4 sync-safe sizes above 127")
            << v2Tag(v24("TIT2", text(3, QString(300, u'a'))) + v24("TPE1", text(3, u"A"_s)), 100, 4)
            << QStringList{QString(300, u'a'), u"A"_s, QString(), QString()};
        // The title frame holds 256 bytes, written plainly as 00 00 01 00. Read as sync-safe that
        // is 128, which would land the walk amid the letters, so the reader has to tell which kind
        // of size it has.
        QTest::newRow("2.4 written with plain sizes")
            << v2Tag(frame("TIT2", text(3, QString(255, u'a'))) + frame("TPE1", text(3, u"A"_s)) +
                         frame("TALB", text(0, QString(200, u'b'))),
                     0, 4)
            << QStringList{QString(255, u'a'), u"A"_s, QString(200, u'b'), QString()};
        // The flag 0x02 belongs to one frame. TPE1 lacks it and holds a genuine FF 00, which would
        // lose its zero if it were restored as well.
        QTest::newRow("2.4 frames unsynchronised")
            << v2Tag(v24("TIT2", unsynchronised(text(1, odd)), 0x02) + v24("TPE1", text(1, odd)), 0, 4)
            << QStringList{odd, odd, QString(), QString()};
        // Here each size counts the bytes as stored, so the frames are cut out first and restored
        // one by one, the reverse of the 2.3 order.
        QTest::newRow("2.4 unsynchronisation flagged in the tag header only")
            << v2Tag(v24("TIT2", unsynchronised(text(1, odd))) + v24("TPE1", unsynchronised(text(1, odd))), 0,
                     4, char(0x80))
            << QStringList{odd, odd, QString(), QString()};
        // 0x41 joins the group bit 0x40 and the length bit 0x01. Five bytes come before the text:
        // the group byte, then a length of 4 for the encoding byte and three UTF-8 bytes.
        QTest::newRow("2.4 data length indicator and group byte")
            << v2Tag(v24("TIT2", "\x07"_ba + syncSafe(4) + text(3, u"歌"_s), 0x41) +
                         v24("TPE1", text(3, u"A"_s)),
                     0, 4)
            << QStringList{u"歌"_s, u"A"_s, QString(), QString()};
        QTest::newRow("2.4 four text encodings") << v2Tag(v24Frames, 0, 4) << v23Fields;
        QTest::newRow("UTF-16 track")
            << v2Tag(frame("TRCK", text(1, u"3/12"_s)) + frame("TIT2", text(1, u"T"_s))) + audio
            << QStringList{u"T"_s, QString(), QString(), u"3"_s};
        // NULs between values become blanks and the second byte order mark disappears, but Track
        // keeps only the first value. The literal is split because "\x03" would swallow the digits
        // after it, and "\0" followed by 13 would read as one octal escape.
        QTest::newRow("several values")
            << v2Tag(v24("TPE1", "\3A\0B\0"_ba) + v24("TIT2", "\1\xFF\xFEX\0\0\0\xFF\xFEY\0"_ba) +
                         v24("TALB", "\0L1\0L2"_ba) +
                         v24("TRCK", "\x03"
                                     "12\0"
                                     "13"_ba),
                     0, 4)
            << QStringList{u"X Y"_s, u"A B"_s, u"L1 L2"_s, u"12"_s};
        // Flag 0x10 announces a footer. It is made from the finished tag and appended afterwards,
        // so a reader can find the tag from the end of the file.
        QByteArray appended = v2Tag(v24Frames, 10, 4, 0x10);
        appended += v24Footer(appended);
        QTest::newRow("tag appended at the end") << audio + appended << v23Fields;
        // The ID3v1 tag takes the last 128 bytes, so the footer has to be looked for in front of
        // it.
        QTest::newRow("tag appended before an ID3v1 tag")
            << audio + appended + v1Tag("S", "A", "L") << v23Fields;
        // Without the "I" of the header, the footer's size leads back to the last audio byte and
        // no marker is found there.
        QTest::newRow("footer whose header is missing") << audio + appended.mid(1) << QStringList();
        // The file is ten bytes long and the footer claims 100 more plus a header, so the computed
        // start lies before the file.
        QTest::newRow("footer larger than the file") << "3DI\4\0\x10"_ba + syncSafe(100) << QStringList();
        QTest::newRow("version 5 ignored") << v2Tag(v23Frames, 0, 5) << QStringList();
        // The size 256 reaches past the tag, and its bytes are no frame ID. That sets this row
        // apart from the one above whose flag is merely wrong, so the tag is refused.
        QTest::newRow("2.3 extended header past the tag")
            << v2Tag("\0\0\1\0\0\0"_ba + v23Frames, 0, 3, 0x40) << QStringList();
        // A size that counts itself cannot be 2, since its own four bytes already exceed that.
        QTest::newRow("2.4 extended header shorter than its fields")
            << v2Tag("\0\0\0\2\1\0"_ba + v24Frames, 0, 4, 0x40) << QStringList();
        // The frame claims 50 bytes, but the tag has two left. Audio follows, so the limit must be
        // the end of the tag and not the end of the file.
        QTest::newRow("2.4 frame past the tag")
            << v2Tag(v24("TIT2", text(3, u"T"_s)).left(4) + syncSafe(50) + "\0\0\3T"_ba, 0, 4) + audio
            << QStringList();
    }
    void id3v2Layouts() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, fields);
        const Id3v2Tag tag = readV2(bytes);
        if (fields.isEmpty()) {
            QCOMPARE(tag, Id3v2Tag());
            return;
        }
        QCOMPARE((QStringList{tag.Title, tag.Artist, tag.Album, tag.Track}), fields);
    }

    // Corrupt or unusual tags never crash and never give a name that is not in the tag.
    void oddTagsGiveNoGarbageNames_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("title");
        // The tag size 30 is the six-byte frame header, five bytes of data and 19 zero bytes. The
        // walk has to stop at those zeros.
        QTest::newRow("v2.2") << "ID3\2\0\0"_ba + syncSafe(30) + "TT2\0\0\5\0Song"_ba + QByteArray(19, '\0')
                              << u"Song"_s;
        QTest::newRow("v2.4 small frames")
            << v2Tag(frame("TIT2", text(3, u"歌"_s), true) + frame("TPE1", text(3, u"A"_s), true), 10, 4)
            << u"歌"_s;
        // The frame size 6 includes the inserted zero, unlike the 2.3 row above that counts the
        // original bytes. Both ways of counting must give the title. "A" has its own literal
        // because it is a hex digit and would join "\xFE".
        QTest::newRow("unsynchronised UTF-16")
            << v2Tag(frame("TIT2", "\1\xFF\0\xFE"_ba + "A\0"_ba), 4, 3, char(0x80)) << u"A"_s;
    }
    void oddTagsGiveNoGarbageNames() {
        QFETCH(QByteArray, bytes);
        QTEST(readV2(bytes).Title, "title");
    }

    // Each row is the data of one TIT2 frame in a 2.3 tag. Encodings 2 and 3 belong to version 2.4
    // but must be read here too, and encoding 0 is decoded as GB18030, not Latin-1.
    void nameTextByEncodingByte_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0 GB18030") << text(0, u"晴川谣"_s) << u"晴川谣"_s;
        QTest::newRow("1 with LE mark") << text(1, u"澜音"_s) << u"澜音"_s;
        QTest::newRow("1 with BE mark") << "\1\xFE\xFF"_ba + QByteArray("\x6F\x9C\x97\xF3", 4) << u"澜音"_s;
        QTest::newRow("1 without mark is LE") << "\1"_ba + QByteArray("\x9C\x6F\xF3\x97", 4) << u"澜音"_s;
        QTest::newRow("2 UTF-16BE") << text(2, u"澜音"_s) << u"澜音"_s;
        QTest::newRow("3 UTF-8") << text(3, u"专辑"_s) << u"专辑"_s;
        QTest::newRow("3 with terminator and second value") << "\3A\0B\0"_ba << u"A B"_s;
        // "S" is not one of the encoding values 0 to 3, so it counts as text and must not be cut
        // off.
        QTest::newRow("no encoding byte") << "Song"_ba << u"Song"_s;
        QTest::newRow("two UTF-16 values each with a mark") << "\1\xFF\xFE"
                                                               "A\0\0\0\xFF\xFE"
                                                               "B\0"_ba
                                                            << u"A B"_s;
        // After the encoding byte come 00 41 and a lone 00. The pair gives "A" and the half unit
        // is left out.
        QTest::newRow("odd byte dropped") << "\2\0A\0"_ba << u"A"_s;
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void nameTextByEncodingByte() {
        QFETCH(QByteArray, data);
        QTEST(readV2(v2Tag(frame("TIT2", data))).Title, "expected");
    }

    void fileForms() {
        QTemporaryDir dir;
        // The file closes when the lambda ends, so its bytes are on disk before a reader opens it.
        // QVERIFY returns from the lambda and not from the test, so the lambda must return void.
        const auto make = [&dir](const QString& name, const QByteArray& bytes) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        // The two tags hold different values, so title T can only come from the ID3v2 tag and
        // artist A only from the ID3v1 tag.
        make(u"a.mp3"_s, v2Tag(frame("TIT2", text(0, u"T"_s))) + mpegFrames(1) + v1Tag("S", "A", "L"));
        QCOMPARE(ReadId3v2Tag(dir.filePath(u"a.mp3"_s)).Title, u"T"_s);
        QCOMPARE(ReadId3v1Tag(dir.filePath(u"a.mp3"_s)).Artist, u"A"_s);
        QCOMPARE(ReadId3v1Tag(dir.filePath(u"missing.mp3"_s)), Id3v1Tag());
        // A directory exists but cannot be read as a file; like a missing file or an empty path,
        // it gives the empty record.
        QCOMPARE(ReadId3v2Tag(dir.path()), Id3v2Tag());
        QCOMPARE(ReadId3v1Tag(QString()), Id3v1Tag());

        // A file whose name is GBK ("歌.mp3"), read by its escaped path.
        const QByteArray gbk = "\xB8\xE8.mp3";
        QVERIFY(testfixture::makeRawFile(dir.path(), gbk,
                                         v2Tag(frame("TIT2", text(0, u"T"_s))) + v1Tag("S", "A", "L")));
        // The name's bytes are not valid UTF-8, so the path is built from the form that DiskName
        // makes of them, and both readers must accept it.
        const QString path = dir.path() + u'/' + DiskName::fromBytes(gbk);
        QCOMPARE(ReadId3v2Tag(path).Title, u"T"_s);
        QCOMPARE(ReadId3v1Tag(path).Artist, u"A"_s);
        // Needs dir's path, so it runs before the temporary directory goes out of scope.
        testfixture::removeRawFiles(dir.path());
    }
};

// Creates a QCoreApplication without any GUI. The moc output is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestId3Tags)
#include "tst_id3tags.moc"
