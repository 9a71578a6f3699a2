// The audio tab through the window: the run of the rename command with its two questions, over
// files made here whose details come from the injected media double or from their own tags, and
// the preview of the selected row. Every run compares the whole folder, names and contents.
#include "engine/enginepart.h"
#include <QCheckBox> // before the fixture, whose helpers use it

#include "fakemediadetails.h"
#include "fakeservices.h"
#include "id3bytes.h"
#include "runfixture.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace runfixture;

namespace {

const QString NoDetails = u"失败(无效匹配)"_s;
const QString SameName = u"失败(同名)"_s;
const QString TwoButtons = u"要更名为【歌手-歌名-专辑】样式吗？"_s;
const QString ThreeButtons =
    u"是——【歌名-歌手-专辑】样式\r\n否——【音轨-标题】样式\r\n取消——【歌名-歌手样式】"_s;

// A window on tab 3 over a folder of audio files.
struct AudioWindow {
    QTemporaryDir dir;
    FakeServices services;
    FakeMediaDetails media;
    FRename w{services, media};

    // Files "name.mp3" with their bytes; an entry "name|artist|title|album|track" adds media details,
    // "name|v1|artist|title" an ID3v1 tag instead.
    explicit AudioWindow(const QStringList& entries, bool singerFirst) {
        w.show();
        w.LDir->setCaption(dir.path());
        w.SSTab1->setCurrentIndex(3);
        w.ChchMP3->setChecked(singerFirst);
        QStringList names;
        for (const QString& entry : entries) {
            const QStringList f = entry.split(u'|');
            QByteArray bytes = id3bytes::mpegFrames(1) + f[0].toUtf8();
            if (f.value(1) == u"v1")
                bytes += id3bytes::v1Tag(id3bytes::gbk(f[3]), id3bytes::gbk(f[2]), "Album");
            else if (f.size() > 1)
                media.set(dir.filePath(f[0]), {f[1], f[2], f[3], f[4].toUInt()});
            QFile file(dir.filePath(f[0]));
            if (file.open(QIODevice::WriteOnly)) file.write(bytes);
            names << f[0];
        }
        fillList(w, dir.path(), names);
        w.CmdReName->setEnabled(true);
        services.clearRecords();
    }

    // The folder as it was, with the files renamed as renames (old name -> new name) says.
    Snapshot renamed(const Snapshot& before, const QMap<QString, QString>& renames) const {
        Snapshot after;
        for (auto it = before.begin(); it != before.end(); ++it)
            after.insert(renames.value(it.key(), it.key()), it.value());
        return after;
    }
    QStringList column(int col) const {
        QStringList cells;
        for (int row = 1; row <= w.FileCount; ++row)
            cells << w.MSFlexGrid1->textMatrix(row, col);
        return cells;
    }
};

} // namespace

class TestAudioRun : public QObject {
    Q_OBJECT
    QTemporaryDir m_sandbox;

private slots:
    void initTestCase() { QVERIFY(m_sandbox.isValid() && sandboxHome(m_sandbox)); }

    void run_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("singerFirst");  // ChchMP3; ChchMP3Default follows as its opposite
        QTest::addColumn<int>("style");         // the answer to the style question
        QTest::addColumn<QStringList>("names"); // ColCurName per row after the run
        QTest::addColumn<QStringList>("info");  // ColInfo per row
        QTest::addColumn<QString>("counts");    // the closing message's numbers: untagged, renamed
        const QString m1 = u"a.mp3|A|T|L|7"_s;
        QTest::newRow("media, ticked, three-part")
            << QStringList{m1} << true << int(vb::Yes) << QStringList{u"A—T—L"_s} << QStringList{QString()}
            << u" 0| 1"_s;
        QTest::newRow("media, ticked, two-part")
            << QStringList{m1} << true << int(vb::Cancel) << QStringList{u"A—T"_s} << QStringList{QString()}
            << u" 0| 1"_s;
        QTest::newRow("media, unticked: two-button question, No is the track style")
            << QStringList{m1, u"b.mp3"_s, u"c.mp3|||L|0"_s} << false << int(vb::No)
            << QStringList{u"07—T"_s, u"b"_s, u"c"_s} << QStringList{QString(), NoDetails, NoDetails}
            << u" 2| 1"_s;
        QTest::newRow("media, unticked: two-button Yes")
            << QStringList{m1} << false << int(vb::Yes) << QStringList{u"T—A—L"_s} << QStringList{QString()}
            << u" 0| 1"_s;
        QTest::newRow("ID3v1 tag, ticked: title first")
            << QStringList{u"a.mp3|v1|A|T"_s} << true << int(vb::Cancel) << QStringList{u"T—A"_s}
            << QStringList{QString()} << u" 0| 1"_s;
        QTest::newRow("album only and no details fail, counted")
            << QStringList{u"a.mp3|||L|0"_s, u"b.mp3"_s, u"c.mp3|A|T|L|7"_s} << true << int(vb::Yes)
            << QStringList{u"a"_s, u"b"_s, u"A—T—L"_s} << QStringList{NoDetails, NoDetails, QString()}
            << u" 2| 1"_s;
        QTest::newRow("unchanged name counted")
            << QStringList{u"A—T.mp3|A|T||0"_s} << true << int(vb::Cancel) << QStringList{u"A—T"_s}
            << QStringList{QString()} << u" 0| 1"_s;
        QTest::newRow("equal details: the second fails")
            << QStringList{u"a.mp3|A|T|L|1"_s, u"b.mp3|A|T|L|1"_s} << true << int(vb::Cancel)
            << QStringList{u"A—T"_s, u"b"_s} << QStringList{QString(), SameName} << u" 0| 1"_s;
        QTest::newRow("a name too long fails as any error")
            << QStringList{u"a.mp3|"_s + QString(200, u'歌') + u"|T||0"_s} << true << int(vb::Cancel)
            << QStringList{u"a"_s} << QStringList{SameName} << u" 0| 0"_s;
        QTest::newRow("forbidden characters dropped")
            << QStringList{u"a.mp3|A/B|T?\u0001||0"_s} << true << int(vb::Cancel) << QStringList{u"AB—T"_s}
            << QStringList{QString()} << u" 0| 1"_s;
    }
    void run() {
        QFETCH(QStringList, files);
        QFETCH(bool, singerFirst);
        QFETCH(int, style);
        QFETCH(QStringList, names);
        QFETCH(QStringList, info);
        QFETCH(QString, counts);
        AudioWindow a(files, singerFirst);
        const Snapshot before = snapshot(a.dir.path());
        a.services.answerMsgs({style, vb::No});

        a.w.CmdReName->click();

        QCOMPARE(a.services.msgCalls.size(), 2);
        QCOMPARE(a.services.msgCalls[0].prompt, singerFirst ? ThreeButtons : TwoButtons);
        const QStringList n = counts.split(u'|');
        QVERIFY2(a.services.msgCalls[1].prompt.startsWith(u"更名完毕！共有"_s + n[0] +
                                                          u"个音频文件未含有版权信息无法更名，已成功更名"_s +
                                                          n[1] + u"个！\r\n"_s),
                 qPrintable(a.services.msgCalls[1].prompt));
        QCOMPARE(a.column(ColCurName), names);
        QCOMPARE(a.column(ColInfo), info);
        QMap<QString, QString> renames;
        for (int row = 1; row <= a.w.FileCount; ++row)
            renames.insert(a.w.MSFlexGrid1->textMatrix(row, ColOrgName) + u".mp3"_s,
                           names[row - 1] + u".mp3"_s);
        QCOMPARE(snapshot(a.dir.path()), a.renamed(before, renames));
    }

    // Yes takes the new names over in place: no red row, undo off, the tab strip usable.
    void answerYesAdoptsNames() {
        AudioWindow a({u"a.mp3|A|T|L|1"_s, u"b.mp3"_s}, true);
        a.services.answerMsgs({vb::Cancel, vb::Yes});
        a.w.CmdReName->click();
        QCOMPARE(a.column(ColOrgName), (QStringList{u"A—T"_s, u"b"_s}));
        QCOMPARE(a.column(ColInfo), (QStringList{QString(), QString()}));
        QCOMPARE(a.w.MSFlexGrid1->list().backColor(2, ColOrgName), ColorWhite);
        QVERIFY(!a.w.inRenamedState());
        QVERIFY(!enabledFlag(a.w.CmdUndo));
        QVERIFY(enabledFlag(a.w.SSTab1));
        QVERIFY(!ticked(a.w.ChchMP3));
        QVERIFY(!a.w.IsBusy);
    }

    // No with nothing renamed: idle, rename usable again, the tab strip enabled.
    void answerNoWithNothingRenamedIsIdle() {
        AudioWindow a({u"a.mp3"_s, u"b.mp3"_s}, true);
        const Snapshot before = snapshot(a.dir.path());
        a.services.answerMsgs({vb::Yes, vb::No});
        a.w.CmdReName->click();
        QCOMPARE(snapshot(a.dir.path()), before);
        QVERIFY(!a.w.inRenamedState());
        QVERIFY(enabledFlag(a.w.CmdReName));
        QVERIFY(!enabledFlag(a.w.CmdUndo));
        QVERIFY(enabledFlag(a.w.SSTab1));
        QVERIFY(!ticked(a.w.ChchMP3));
    }

    // No keeps the run undoable over every row it walked: undo reaches the row after a failed one.
    void undoReachesRowsAfterAFailedOne() {
        AudioWindow a({u"a.mp3|A|T||1"_s, u"b.mp3"_s, u"c.mp3|C|U||2"_s}, true);
        const Snapshot before = snapshot(a.dir.path());
        a.services.answerMsgs({vb::Cancel, vb::No});
        a.w.CmdReName->click();
        QVERIFY(a.w.inRenamedState());
        QCOMPARE(a.w.RunBound, 3);
        QCOMPARE(a.w.LastRunTotal, 2);
        QVERIFY(!enabledFlag(a.w.SSTab1));
        QCOMPARE(a.w.MSFlexGrid1->toolTip(),
                 u"双击当前行则对调歌手歌名；人工修改当前行后按Ctrl+Q确认修改。"_s);

        a.w.UndoAll->setChecked(true);
        a.w.CmdUndo->click();
        QCOMPARE(snapshot(a.dir.path()), before);
    }

    void preview_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("singerFirst");
        QTest::addColumn<QString>("expected");
        QTest::newRow("media ticked") << u"a.mp3|A|T|L|1"_s << true << u"A-T"_s;
        QTest::newRow("media unticked") << u"a.mp3|A|T|L|1"_s << false << u"T-A"_s;
        QTest::newRow("ID3v1 ticked: artist first") << u"a.mp3|v1|A|T"_s << true << u"A-T"_s;
        QTest::newRow("album only") << u"a.mp3|||L|0"_s << true << QString();
        QTest::newRow("nothing: the name") << u"a.mp3"_s << true << u"a"_s;
    }
    void preview() {
        QFETCH(QString, file);
        QFETCH(bool, singerFirst);
        AudioWindow a({file}, !singerFirst);
        a.w.MSFlexGrid1->setRow(1);
        a.w.ChchMP3->setChecked(singerFirst); // its handler runs the row preview
        QTEST(a.w.PreviewText(), "expected");
    }
};

QTEST_MAIN(TestAudioRun)
#include "tst_audiorun.moc"
