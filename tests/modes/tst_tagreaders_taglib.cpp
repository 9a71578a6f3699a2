// Our tag readers against TagLib on files as common taggers write them: files tagged by TagLib
// itself (ID3v2.3 and 2.4 in each text encoding, APE with ID3v1) and tags made byte by byte where
// TagLib does not write that form (ID3v2.2, extended headers, footers, unsynchronisation, padding,
// Latin-1 text in GBK and in UTF-8, UTF-16 without a byte-order mark). What TagLib reads, our
// readers read the same way (where the case says they must) or not at all: never another text.
// Where TagLib reads nothing (UTF-16 without a mark; a version 2.3 extended header, whose size it
// takes in the 2.4 form), ours reads the tagged text or nothing. The program's TagLib provider
// reads them too.
#include "modes/swap_ext_audio/id3tags.h"

#include "platform/mediadetails.h"

#include "id3bytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <taglib/id3v1tag.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tfilestream.h>

using namespace Qt::StringLiterals;
using namespace id3bytes;

namespace {

const QString Title = u"晴川谣 Song"_s;
const QString Artist = u"澜音"_s;
const QString Album = u"专辑"_s;

QString q(const TagLib::String& s) {
    return QString::fromStdWString(s.toWString());
}
TagLib::String t(const QString& s) {
    return TagLib::String(s.toStdWString());
}

// How a case's file is made: by TagLib, or from bytes.
struct Making {
    int tags = 0; // TagLib::MPEG::File::TagTypes to save; 0: write bytes
    int version = 4;
    TagLib::String::Type encoding = TagLib::String::UTF16;
    QByteArray bytes;
};

} // namespace
Q_DECLARE_METATYPE(Making)

class TestTagReadersTagLib : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString make(const Making& how) {
        static int serial = 0;
        const QString path = m_dir.filePath(QString::number(++serial) + u".mp3"_s);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write(how.tags ? mpegFrames(4) : how.bytes);
        file.close();
        if (how.tags) {
            TagLib::ID3v2::FrameFactory::instance()->setDefaultTextEncoding(how.encoding);
            TagLib::MPEG::File mpeg(QFile::encodeName(path).constData(), false);
            TagLib::ID3v2::Tag* tag = mpeg.ID3v2Tag(true);
            tag->setTitle(t(Title));
            tag->setArtist(t(Artist));
            tag->setAlbum(t(Album));
            if (!mpeg.save(how.tags, TagLib::File::StripOthers,
                           how.version == 3 ? TagLib::ID3v2::v3 : TagLib::ID3v2::v4))
                return {};
            TagLib::ID3v2::FrameFactory::instance()->setDefaultTextEncoding(TagLib::String::Latin1);
        }
        return path;
    }

private slots:
    void initTestCase() {
        SystemMediaDetails(); // installs the legacy-text handlers; TagLib's ID3v1 writer encodes GB18030
    }

    void sameAsTagLib_data() {
        QTest::addColumn<Making>("how");
        QTest::addColumn<bool>("mustRead"); // our ID3v2 reader must give TagLib's texts, not nothing
        using MP = TagLib::MPEG::File;
        QTest::newRow("v2.4 UTF-8") << Making{MP::ID3v2, 4, TagLib::String::UTF8, {}} << true;
        QTest::newRow("v2.4 UTF-16") << Making{MP::ID3v2, 4, TagLib::String::UTF16, {}} << true;
        QTest::newRow("v2.4 UTF-16BE") << Making{MP::ID3v2, 4, TagLib::String::UTF16BE, {}} << true;
        QTest::newRow("v2.3 UTF-16") << Making{MP::ID3v2, 3, TagLib::String::UTF16, {}} << true;
        QTest::newRow("APE and ID3v1") << Making{MP::APE | MP::ID3v1, 4, TagLib::String::UTF16, {}} << false;
        QTest::newRow("all three") << Making{MP::AllTags, 3, TagLib::String::UTF16, {}} << true;

        const QByteArray frames =
            frame("TIT2", text(0, Title)) + frame("TPE1", text(0, Artist)) + frame("TALB", text(0, Album));
        const QByteArray audio = mpegFrames(4);
        QTest::newRow("v2.3 Latin-1 in GBK, padding") << Making{0, 3, {}, v2Tag(frames, 512) + audio} << true;
        QTest::newRow("UTF-16 without a byte-order mark")
            << Making{0,
                      3,
                      {},
                      v2Tag(frame("TIT2", "\1"_ba + QByteArray(reinterpret_cast<const char*>(Title.utf16()),
                                                               Title.size() * 2))) +
                          audio}
            << false;
        QTest::newRow("v2.2") << Making{0,
                                        2,
                                        {},
                                        "ID3\2\0\0"_ba + syncSafe(30) + "TT2\0\0\6\0Song\0"_ba +
                                            QByteArray(18, '\0') + audio}
                              << true;
        QTest::newRow("v2.3 extended header")
            << Making{0, 3, {}, v2Tag("\0\0\0\6\0\0\0\0\0\0"_ba + frames, 0, 3, char(0x40)) + audio} << false;
        QTest::newRow("v2.4 footer") << Making{0,
                                               4,
                                               {},
                                               v2Tag(frame("TIT2", text(3, Title), true), 0, 4, char(0x10)) +
                                                   "3DI\4\0\x10"_ba +
                                                   syncSafe(quint32(10 + text(3, Title).size())) + audio}
                                     << true;
        QTest::newRow("v2.3 unsynchronised")
            << Making{0,
                      3,
                      {},
                      v2Tag(frame("TIT2", "\1\xFF\0\xFE"_ba + "A\0B\0"_ba), 4, 3, char(0x80)) + audio}
            << true;
        const auto v24 = [](const QByteArray& id, const QByteArray& data, char format = 0) {
            return frame(id, data, true, format);
        };
        QTest::newRow("v2.4 extended header, the artist last")
            << Making{0,
                      4,
                      {},
                      v2Tag("\0\0\0\6\1\0"_ba + v24("TIT2", text(1, Title)) + v24("TALB", text(3, Album)) +
                                v24("TPE1", text(1, Artist)),
                            0, 4, 0x40) +
                          audio}
            << true;
        QTest::newRow("v2.4 frames unsynchronised, a UTF-16 track")
            << Making{0,
                      4,
                      {},
                      v2Tag(v24("TIT2", unsynchronised(text(1, u"ÿ"_s + Title)), 0x02) +
                                v24("TPE1", text(1, Artist)) + v24("TRCK", text(1, u"3/12"_s)),
                            0, 4) +
                          audio}
            << true;
        QTest::newRow("ID3v1 in GBK")
            << Making{0, 0, {}, audio + v1Tag(gbk(Title), gbk(Artist), gbk(Album))} << false;
    }
    void sameAsTagLib() {
        QFETCH(Making, how);
        QFETCH(bool, mustRead);
        const QString path = make(how);
        QVERIFY(!path.isEmpty());

        TagLib::FileStream stream(QFile::encodeName(path).constData(), true);
        TagLib::MPEG::File mpeg(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
        const Id3v2Tag v2 = ReadId3v2Tag(path);
        const QStringList ours{v2.Title, v2.Artist, v2.Album};
        if (TagLib::ID3v2::Tag* tag = mpeg.ID3v2Tag()) {
            const QStringList theirs{q(tag->title()), q(tag->artist()), q(tag->album())};
            // Where TagLib reads nothing (a tag it cannot parse), ours may only be the text the case
            // was tagged with.
            const QStringList tagged{Title, Artist, Album};
            for (int i = 0; i < 3; ++i)
                QVERIFY2(ours[i].isEmpty() || ours[i] == theirs[i] ||
                             (theirs[i].isEmpty() && ours[i] == tagged[i]),
                         qPrintable(ours[i] + u" / "_s + theirs[i]));
            if (mustRead) {
                QCOMPARE(ours, theirs);
                QCOMPARE(v2.Track.toUInt(), tag->track());
            }
        } else {
            QCOMPARE(ours, QStringList(3));
        }

        const Id3v1Tag v1 = ReadId3v1Tag(path);
        const QStringList ours1{v1.Title, v1.Artist, v1.Album};
        if (TagLib::ID3v1::Tag* tag = mpeg.ID3v1Tag())
            QCOMPARE(ours1, (QStringList{q(tag->title()), q(tag->artist()), q(tag->album())}));
        else
            QCOMPARE(ours1, QStringList(3));

        // The program's provider reads what TagLib's merged tag holds, legacy text for Latin-1.
        const MediaDetails details = SystemMediaDetails().detailsOf(path);
        if (mustRead) QCOMPARE(details.title, ours[0]);
    }

    // Legacy text as taggers write it, read alike by the program's provider and our readers:
    // GB18030, or UTF-8 where the bytes are UTF-8; an ID3v1 field ends at its NUL and never in half
    // a character.
    void legacyText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("title");
        const QByteArray audio = mpegFrames(4);
        const QString cutTitle = u"a"_s + QString(9, u'歌');
        QTest::newRow("ID3v1 in GBK") << audio + v1Tag(gbk(Title), "A", "L") << Title;
        QTest::newRow("ID3v1 in UTF-8, junk after the NUL")
            << audio + v1Tag(Title.toUtf8() + "\0junk"_ba, "A", "L") << Title;
        QTest::newRow("ID3v1 in UTF-8 cut at the field's width")
            << audio + v1Tag((u"a"_s + QString(10, u'歌')).toUtf8(), "A", "L") << cutTitle;
        QTest::newRow("ID3v1 ending in half a double-byte character")
            << audio + v1Tag(QByteArray(29, 'a') + gbk(u"中"_s), "A", "L") << QString(29, u'a');
        QTest::newRow("ID3v2 Latin-1 frame in GBK") << v2Tag(frame("TIT2", text(0, Title))) + audio << Title;
        QTest::newRow("ID3v2 Latin-1 frame in UTF-8")
            << v2Tag(frame("TIT2", "\0"_ba + Title.toUtf8())) + audio << Title;
    }
    void legacyText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, title);
        const QString path = make(Making{0, 0, {}, bytes});
        QVERIFY(!path.isEmpty());
        QCOMPARE(SystemMediaDetails().detailsOf(path).title, title);
        const QString ours = bytes.startsWith("ID3") ? ReadId3v2Tag(path).Title : ReadId3v1Tag(path).Title;
        QCOMPARE(ours, title);
    }

    void providerKnowsNothing() {
        QCOMPARE(SystemMediaDetails().detailsOf(m_dir.filePath(u"missing.mp3"_s)).title, QString());
        QCOMPARE(SystemMediaDetails().detailsOf(m_dir.path()).title, QString());
        QCOMPARE(SystemMediaDetails().detailsOf(QString()).track, 0u);
    }
};

QTEST_GUILESS_MAIN(TestTagReadersTagLib)
#include "tst_tagreaders_taglib.moc"
