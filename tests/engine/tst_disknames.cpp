// Files whose names on disk are not UTF-8 (GBK from Windows, bytes no charset decodes), through the
// real window: the read lists them shown as GB18030, the dump writes the shown names, a run renames
// them from their bytes to UTF-8 names, the manual correction renames one the run left alone, and
// undo gives every file its bytes back; the copy, extension-less and delete tools find them by
// their bytes, and folder mode and the size marking rename such folders to UTF-8 names. Each step compares
// the folders byte for byte; a UTF-8 file that shows the same name as a GBK one is never touched in its
// place.
#include "engine/enginepart.h"
#include "filelist/filelistpart.h"
#include "undofixture.h"

#include "fakeservices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using testfixture::rawSnapshot;
using testfixture::Snapshot;

using Setup = std::function<void(FRename&)>;
Q_DECLARE_METATYPE(Setup)

namespace {

// The files on disk, by their bytes; each one's contents is its bytes.
const QByteArray Zhongwen = "\xD6\xD0\xCE\xC4.jpg"; // "中文.jpg" in GBK
const QByteArray Ceshi = "\xB2\xE2\xCA\xD4.jpg";    // "测试.jpg" in GBK
const QByteArray NoCharset = "\xFF\xFE.jpg";        // GB18030 cannot decode it either
const QByteArray Utf8Twin = "中文.txt";             // UTF-8, shows as the GBK name but for the type
const QByteArray ZhongwenBare = "\xD6\xD0\xCE\xC4"; // "中文" in GBK, no extension
const QByteArray Biji = "\xB1\xCA\xBC\xC7";         // "笔记" in GBK, no extension
const QList<QByteArray> Files{Zhongwen, Ceshi, NoCharset, "ok.jpg", Utf8Twin, ZhongwenBare, Biji};

const QString Bad = u"\uFFFD\uFFFD"_s;

// The folder's expected state: the files as made, with these renamed (from bytes, to a UTF-8 name).
Snapshot folderWith(const QList<std::pair<QByteArray, QString>>& renamed = {}) {
    Snapshot s;
    for (const QByteArray& f : Files)
        s.insert(DiskName::fromBytes(f), f);
    for (const auto& [from, to] : renamed)
        s.insert(to, s.take(DiskName::fromBytes(from)));
    return s;
}

// The name cells of the file rows as "name|ext|current name", and the folder cell as shown.
QStringList nameRows(const FRename& w) {
    QStringList rows;
    const FileGrid* g = w.MSFlexGrid1;
    for (int r = 1; r < g->rows() && g->holdsFile(r); ++r)
        rows << g->textMatrix(r, ColOrgName) + u'|' + g->textMatrix(r, ColOrgExt) + u'|' +
                    g->textMatrix(r, ColCurName);
    return rows;
}

} // namespace

class TestDiskNames : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(undofixture::sandboxHome(m_sandbox)); }
    void init();
    void cleanup() {
        testfixture::removeRawFiles(m_dir->path());
        testfixture::removeRawFiles(m_out->path());
    }

    void readAndDump();
    void runAndUndo_data();
    void runAndUndo();
    void tools_data();
    void tools();
    void folders_data();
    void folders();

private:
    // The window on tab, its folder read through the read command.
    void read(FRename& w, int tab);

    QTemporaryDir m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_out; // the copy tool's output folder
};

void TestDiskNames::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_out = std::make_unique<QTemporaryDir>();
    for (const QByteArray& f : Files)
        QVERIFY(testfixture::makeRawFile(m_dir->path(), f, f));
    QCOMPARE(rawSnapshot(m_dir->path()), folderWith());
}

void TestDiskNames::read(FRename& w, int tab) {
    w.show();
    w.SSTab1->setCurrentIndex(tab);
    w.LDir->setCaption(m_dir->path());
    w.CmbFileFilter->setEditText(u"*.jpg"_s);
    QVERIFY(w.CmdReadFiles->isEnabled());
    w.CmdReadFiles->click();
    // Sorted by the shown names ignoring case.
    QCOMPARE(nameRows(w), (QStringList{u"ok|*.jpg|ok"_s, u"中文|*.jpg|中文"_s, u"测试|*.jpg|测试"_s,
                                       Bad + u"|*.jpg|"_s + Bad}));
    QCOMPARE(w.LFilesR->caption(), u"4"_s);
    QCOMPARE(
        w.MSFlexGrid1->list().data(w.MSFlexGrid1->list().index(1, ColOrgName), Qt::DisplayRole).toString(),
        u"中文"_s);
}

void TestDiskNames::readAndDump() {
    FakeServices services;
    FRename w(services);
    read(w, 2);
    QCOMPARE(rawSnapshot(m_dir->path()), folderWith());

    w.ChFileNameDat->setChecked(true);
    w.IsBusy = true;
    services.answerMsg(vb::No);
    w.fileList().DumpFileNames();
    Snapshot expected = folderWith();
    expected.insert(u"文件名列表.txt"_s,
                    (u"ok.jpg\r\n中文.jpg\r\n测试.jpg\r\n"_s + Bad + u".jpg\r\n"_s).toUtf8());
    QCOMPARE(rawSnapshot(m_dir->path()), expected);
}

void TestDiskNames::runAndUndo_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("curNames"); // rows as read: ok, 中文, 测试, the undecodable one
    QTest::addColumn<int>("corrected");        // the row the manual correction renames afterwards
    QTest::addColumn<Snapshot>("afterRun");

    QTest::newRow("add at the end") << 0 << Setup([](FRename& w) {
        w.ChchAddEnd->setChecked(true);
        w.TAdd->setText(u"x"_s);
    }) << QStringList{u"okx"_s, u"中文x"_s, u"测试x"_s, Bad + u'x'}
                                    << 0
                                    << folderWith({{"ok.jpg", u"okx.jpg"_s},
                                                   {Zhongwen, u"中文x.jpg"_s},
                                                   {Ceshi, u"测试x.jpg"_s},
                                                   {NoCharset, Bad + u"x.jpg"_s}});
    // Rows 1 and 3 get their own names: their files stay as they are, in their bytes.
    QTest::newRow("replace, two names unchanged") << 2 << Setup([](FRename& w) {
        w.TReplace->setText(u"文"_s);
        w.TReplaceNew->setText(u"字"_s);
        w.ChckTReplaceAll->setChecked(true);
    }) << QStringList{u"ok"_s, u"中字"_s, u"测试"_s, Bad}
                                                  << 3 << folderWith({{Zhongwen, u"中字.jpg"_s}});
    QTest::newRow("delete a character") << 1 << Setup([](FRename& w) {
        w.ChchTDeleteAll->setChecked(true);
        w.TDelete->setText(u"测"_s);
    }) << QStringList{u"ok"_s, u"中文"_s, u"试"_s, Bad}
                                        << 4 << folderWith({{Ceshi, u"试.jpg"_s}});
}

void TestDiskNames::runAndUndo() {
    QFETCH(int, tab);
    QFETCH(Setup, setup);
    QFETCH(QStringList, curNames);
    QFETCH(int, corrected);
    QFETCH(Snapshot, afterRun);

    FakeServices services;
    FRename w(services);
    read(w, tab);
    setup(w);
    services.clearRecords();
    services.answerMsg(vb::No); // keep the run: the renamed state
    w.engine().CmdReName_Click();
    QVERIFY2(w.inRenamedState(), qPrintable(services.msgPrompts().join(u" | "_s)));
    QCOMPARE(rawSnapshot(m_dir->path()), afterRun);
    for (int i = 0; i < curNames.size(); ++i)
        QCOMPARE(w.MSFlexGrid1->textMatrix(i + 1, ColCurName), curNames[i]);

    // A row the run left alone still names its file by its bytes.
    if (corrected > 0) {
        w.MSFlexGrid1->setRow(corrected);
        services.clearRecords();
        w.TMod->setText(u"改"_s);
        QTest::keyClick(w.TMod, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(services.msgPrompts(), QStringList{u"异常结果更名纠正成功！"_s});
        const QByteArray bytes = corrected == 3 ? Ceshi : NoCharset;
        afterRun.insert(u"改.jpg"_s, afterRun.take(DiskName::fromBytes(bytes)));
        QCOMPARE(rawSnapshot(m_dir->path()), afterRun);
    }

    w.UndoAll->setChecked(true);
    services.clearRecords();
    w.CmdUndo->click();
    QVERIFY2(services.msgPrompts().contains(u"已全部撤销更名！"_s),
             qPrintable(services.msgPrompts().join(u" | "_s)));
    QCOMPARE(rawSnapshot(m_dir->path()), folderWith());
}

void TestDiskNames::tools_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<Setup>("arm"); // the tool's switch, set without its own questions
    QTest::addColumn<QList<QByteArray>>("listed");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<Snapshot>("work"); // the working folder afterwards
    QTest::addColumn<Snapshot>("output");

    // Copies take the shown names, in UTF-8.
    QTest::newRow("copy") << 6 << Setup([](FRename& w) {
        const QSignalBlocker quiet(w.ChPlaceTop[4]);
        w.ChPlaceTop[4]->setChecked(true);
    }) << QList<QByteArray>{Zhongwen, Ceshi, NoCharset}
                          << QList<int>{vb::No} << folderWith()
                          << Snapshot{{u"中文.jpg"_s, Zhongwen},
                                      {u"测试.jpg"_s, Ceshi},
                                      {Bad + u".jpg"_s, NoCharset}};
    // "中文.txt" is taken by the UTF-8 file: that row fails and neither file changes.
    QTest::newRow("extension-less") << 6 << Setup([](FRename& w) {
        const QSignalBlocker quiet(w.ChPlaceTop[2]);
        w.ChPlaceTop[2]->setChecked(true);
        w.TNewExt->setText(u"*.txt"_s);
    }) << QList<QByteArray>{ZhongwenBare, Biji}
                                    << QList<int>{} << folderWith({{Biji, u"笔记.txt"_s}}) << Snapshot{};
    QTest::newRow("delete by type") << 1 << Setup([](FRename& w) {
        const QSignalBlocker quiet(w.ChDelAllFiles);
        w.ChDelAllFiles->setChecked(true);
        w.CmdReName->setText(u"删除(&R)"_s);
    }) << QList<QByteArray>{Zhongwen, NoCharset}
                                    << QList<int>{} <<
        [] {
            Snapshot s = folderWith();
            s.remove(DiskName::fromBytes(Zhongwen));
            s.remove(DiskName::fromBytes(NoCharset));
            return s;
        }() << Snapshot{};
}

void TestDiskNames::tools() {
    QFETCH(int, tab);
    QFETCH(Setup, arm);
    QFETCH(QList<QByteArray>, listed);
    QFETCH(QList<int>, answers);
    QFETCH(Snapshot, work);
    QFETCH(Snapshot, output);

    FakeServices services;
    FRename w(services);
    w.show();
    w.LDir->setCaption(m_dir->path());
    w.CmbFileFilter->setEditText(u"*.jpg"_s);
    w.SSTab1->setCurrentIndex(tab);
    w.Label2[2]->setCaption(u"输出文件夹："_s + m_out->path() + u'/');
    arm(w);
    // The rows as the read makes them.
    QList<std::pair<QString, QString>> rows;
    for (const QByteArray& name : listed)
        rows.append({m_dir->path(), DiskName::fromBytes(name)});
    undofixture::fillGrid(w, rows);
    services.clearRecords();
    for (int answer : answers)
        services.answerMsg(answer);

    w.engine().CmdReName_Click();

    QCOMPARE(rawSnapshot(m_dir->path()), work);
    QCOMPARE(rawSnapshot(m_out->path()), output);
    QCOMPARE(services.pendingMsgAnswers(), 0);
}

void TestDiskNames::folders_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<Setup>("start"); // ticks the tool's box; its question is answered OK
    QTest::addColumn<Snapshot>("after");

    QTest::newRow("folder mode, add at the end") << 0 << Setup([](FRename& w) {
        w.ChchAddEnd->setChecked(true);
        w.TAdd->setText(u"X"_s);
        w.ChFold[0]->setChecked(true);
    }) << Snapshot{{u"中文X/"_s, {}}, {u"测试X/"_s, {}}};
    QTest::newRow("size marking") << 1 << Setup([](FRename& w) { w.ChDelFold->setChecked(true); })
                                  << Snapshot{{u"可删除_中文/"_s, {}}, {u"可删除_测试/"_s, {}}};
}

// Two empty subfolders named in GBK ("中文", "测试") in a folder of their own.
void TestDiskNames::folders() {
    QFETCH(int, tab);
    QFETCH(Setup, start);
    QFETCH(Snapshot, after);
    const QString folder = m_out->path();
    for (const QByteArray& name : {QByteArray("\xD6\xD0\xCE\xC4"), QByteArray("\xB2\xE2\xCA\xD4")})
        QCOMPARE(::mkdir((DiskName::toBytes(folder) + '/' + name).constData(), 0755), 0);

    FakeServices services;
    FRename w(services);
    w.show();
    w.LDir->setCaption(folder);
    w.SSTab1->setCurrentIndex(tab);
    services.clearRecords();
    services.answerMsg(vb::OK);
    start(w);

    QCOMPARE(services.pendingMsgAnswers(), 0);
    QCOMPARE(rawSnapshot(folder), after);
    for (const QString& name : after.keys())
        QVERIFY(::rmdir(DiskName::toBytes(folder + u'/' + name).constData()) == 0);
}

QTEST_MAIN(TestDiskNames)
#include "tst_disknames.moc"
