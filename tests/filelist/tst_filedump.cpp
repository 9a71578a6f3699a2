// The file-name dump: the option's click rules, and the dump the read runs first while the option
// is ticked: "文件名列表.txt" in the working folder (UTF-8, CR LF, one matching name a line), the
// question with its three answers, and a list file that cannot be written reported with the list
// and every other file left as they were.
#include "app/frename.h"
#include "app/programvalues.h"
#include "fakeservices.h"
#include "filelist/fileentry.h"
#include "filelist/filelistpart.h"
#include "testfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString ListName = u"文件名列表.txt"_s;

// What stands in the way of the list file in notWritten.
enum class Obstacle { Folder, Link, FolderGone };

// Every entry below folder (hidden ones too): relative path -> contents, "<dir>" for folders.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(folder).relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            out.insert(rel, "<dir>");
        } else {
            QFile f(path);
            out.insert(rel, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
        }
    }
    return out;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Two rows listed earlier, as the read would have left them, with the count caption.
void listTwoRows(FRename& w, const QString& folder) {
    std::vector<FileEntry> rows(15);
    for (int i = 0; i < 2; ++i) {
        rows[size_t(i)][ColOrgName] = rows[size_t(i)][ColCurName] = u"旧%1"_s.arg(i + 1);
        rows[size_t(i)][ColOrgExt] = rows[size_t(i)][ColCurExt] = u"*.jpg"_s;
        rows[size_t(i)][ColPath] = folder;
    }
    w.MSFlexGrid1->list().resetRows(std::move(rows));
    w.LFilesR->setCaption(u"2"_s);
}

QStringList gridNames(const FRename& w) {
    QStringList out;
    for (int r = 1; r < w.MSFlexGrid1->rows(); ++r)
        out << w.MSFlexGrid1->textMatrix(r, ColOrgName) + w.MSFlexGrid1->textMatrix(r, ColOrgExt);
    return out;
}

} // namespace

class TestFileDump : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void optionRules_data();
    void optionRules();
    void answers_data();
    void answers();
    void emptyFolder();
    void notWritten_data();
    void notWritten();
    void optionOff();
    void throughTheRead();

private:
    // A window showing folder with the filter "*.jpg", two rows listed and the option ticked,
    // IsBusy set and the hourglass up, as the read leaves it before the dump.
    void prepare(FRename& w, const QString& folder);

    QTemporaryDir m_sandbox;
};

void TestFileDump::initTestCase() {
    QVERIFY(testfixture::sandboxHome(m_sandbox));
}

void TestFileDump::prepare(FRename& w, const QString& folder) {
    w.show();
    w.LDir->setCaption(folder);
    w.CmbFileFilter->setEditText(u"*.jpg"_s);
    listTwoRows(w, folder);
    w.ChFileNameDat->setChecked(true);
    QVERIFY(w.ChFileNameDat->isChecked());
    w.IsBusy = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TestFileDump::optionRules_data() {
    QTest::addColumn<bool>("renamed");
    QTest::addColumn<bool>("subfolders"); // "包含子文件夹" ticked
    QTest::addColumn<bool>("ticked");     // the option after the click
    QTest::addColumn<bool>("beeped");

    QTest::newRow("plain") << false << false << true << false;
    QTest::newRow("renamed state") << true << false << false << true;
    QTest::newRow("with subfolders") << false << true << false << true;
}

void TestFileDump::optionRules() {
    QFETCH(bool, renamed);
    QFETCH(bool, subfolders);
    QFETCH(bool, ticked);
    QFETCH(bool, beeped);

    FakeServices services;
    FRename w(services);
    w.show();
    w.CmdRefresh->setEnabled(renamed);
    for (QCheckBox* box : {w.ChchAddEnd, w.ChPlaceTop[3]}) {
        const QSignalBlocker quiet(box);
        box->setChecked(true);
    }
    {
        const QSignalBlocker quiet(w.ChPlaceTop[1]);
        w.ChPlaceTop[1]->setChecked(subfolders);
    }

    w.ChFileNameDat->click();

    QCOMPARE(w.ChFileNameDat->isChecked(), ticked);
    QCOMPARE(services.beeps > 0, beeped);
    // Only a tick that stays takes "添加在末尾" and the folder-name prefix off.
    QCOMPARE(w.ChchAddEnd->isChecked(), !ticked);
    QCOMPARE(w.ChPlaceTop[3]->isChecked(), !ticked);
    if (ticked) {
        w.ChFileNameDat->click();
        QVERIFY(!w.ChFileNameDat->isChecked());
        QCOMPARE(services.beeps, 0);
    }
}

void TestFileDump::answers_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goesOn"); // the read lists the folder next

    QTest::newRow("Yes: open the result") << int(vb::Yes) << false;
    QTest::newRow("No: stop") << int(vb::No) << false;
    QTest::newRow("Cancel: list the files") << int(vb::Cancel) << true;
}

void TestFileDump::answers() {
    QFETCH(int, answer);
    QFETCH(bool, goesOn);

    const QString folder = m_sandbox.path() + u"/照片 夹"_s;
    QVERIFY(QDir().mkpath(folder + u"/子目录.jpg"_s)); // a folder is no file
    QVERIFY(writeFile(folder + u"/b.jpg"_s, "b"));
    QVERIFY(writeFile(folder + u"/a.JPG"_s, "a"));
    QVERIFY(writeFile(folder + u"/海边.jpg"_s, "sea"));
    QVERIFY(writeFile(folder + u"/c.png"_s, "c"));
    QVERIFY(writeFile(folder + u"/子目录.jpg/d.jpg"_s, "d"));
    QVERIFY(writeFile(folder + u'/' + ListName, "an earlier list, longer than the new one\r\n"));
    const QMap<QString, QByteArray> before = snapshot(folder);

    FakeServices services;
    FRename w(services);
    prepare(w, folder);
    const QStringList listBefore = gridNames(w);
    services.answerMsg(answer);

    const bool result = w.fileList().DumpFileNames();

    QCOMPARE(result, goesOn);
    // The names of the folder's own files of the type, in listing order, UTF-8, CR LF.
    QFile list(folder + u'/' + ListName);
    QVERIFY(list.open(QIODevice::ReadOnly));
    QCOMPARE(list.readAll(), u"a.JPG\r\nb.jpg\r\n海边.jpg\r\n"_s.toUtf8());
    QMap<QString, QByteArray> after = snapshot(folder);
    after.remove(ListName);
    QMap<QString, QByteArray> expected = before;
    expected.remove(ListName);
    QCOMPARE(after, expected);

    QCOMPARE(services.msgCalls.size(), 1);
    QCOMPARE(services.msgCalls[0].prompt, u"该文件下指定文件类型的文件名全部被提取保存在：\r\n"_s + folder +
                                              u"/文件名列表.txt中\r\n要打开该文件夹并查看结果吗？ \r\n"
                                              u"“取消”则为继续执行“添加”更名操作。"_s);
    QCOMPARE(services.msgCalls[0].title, u"消息"_s);
    QCOMPARE(services.msgCalls[0].style, vb::YesNoCancel | vb::Information);

    // One-shot option; the list itself is the read's business.
    QVERIFY(!w.ChFileNameDat->isChecked());
    QCOMPARE(w.LFiles->caption(), QString());
    QCOMPARE(w.ProgressBar1->value(), 0);
    QCOMPARE(gridNames(w), listBefore);
    QCOMPARE(w.LFilesR->caption(), u"2"_s);
    QCOMPARE(w.IsBusy, goesOn);
    QCOMPARE(QApplication::overrideCursor() != nullptr, goesOn);
    if (answer == vb::Yes) {
        QCOMPARE(services.openedUrls,
                 (QList<QUrl>{QUrl::fromLocalFile(folder), QUrl::fromLocalFile(folder + u'/' + ListName)}));
    } else {
        QVERIFY(services.openedUrls.isEmpty());
    }
    if (answer == vb::No) QVERIFY(enabledFlag(w.CmdRomoveSelectedFiles));
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// An empty folder gives an empty list file.
void TestFileDump::emptyFolder() {
    const QString folder = m_sandbox.path() + u"/空"_s;
    QVERIFY(QDir().mkpath(folder));
    FakeServices services;
    FRename w(services);
    prepare(w, folder);
    services.answerMsg(vb::No);

    QVERIFY(!w.fileList().DumpFileNames());

    QFile list(folder + u'/' + ListName);
    QVERIFY(list.open(QIODevice::ReadOnly));
    QCOMPARE(list.size(), 0);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{ListName});
}

void TestFileDump::notWritten_data() {
    QTest::addColumn<int>("obstacle");
    QTest::newRow("a folder named like the list") << int(Obstacle::Folder);
    QTest::newRow("a link named like the list, to a file elsewhere") << int(Obstacle::Link);
    QTest::newRow("the working folder has gone") << int(Obstacle::FolderGone);
}

// A list that cannot be written is reported; nothing on disk changes and the read ends with the
// list as it was. A link under the list's name is never written through.
void TestFileDump::notWritten() {
    QFETCH(int, obstacle);
    const bool folderGone = obstacle == int(Obstacle::FolderGone);

    const QString folder = m_sandbox.path() + u"/挡住"_s + QString::number(obstacle);
    if (!folderGone) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(folder + u"/a.jpg"_s, "a"));
    }
    if (obstacle == int(Obstacle::Folder)) {
        QVERIFY(QDir().mkpath(folder + u'/' + ListName));
        QVERIFY(writeFile(folder + u'/' + ListName + u"/里面.txt"_s, "inside"));
    } else if (obstacle == int(Obstacle::Link)) {
        QVERIFY(writeFile(m_sandbox.path() + u"/别处.txt"_s, "the user's own text"));
        QVERIFY(QFile::link(m_sandbox.path() + u"/别处.txt"_s, folder + u'/' + ListName));
    }
    const QMap<QString, QByteArray> before = snapshot(m_sandbox.path());

    FakeServices services;
    FRename w(services);
    prepare(w, folder);
    if (folderGone) QVERIFY(QDir(folder).removeRecursively());
    const QStringList listBefore = gridNames(w);
    w.CmdRomoveSelectedFiles->setEnabled(false);

    QVERIFY(!w.fileList().DumpFileNames());

    QCOMPARE(services.msgCalls.size(), 1);
    QCOMPARE(services.msgCalls[0].title, u"错误"_s);
    QCOMPARE(services.msgCalls[0].style, vb::OKOnly | vb::Critical);
    QVERIFY(services.msgCalls[0].prompt.contains(folder + u'/' + ListName));
    QCOMPARE(snapshot(m_sandbox.path()), before);
    QVERIFY(!w.IsBusy);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(gridNames(w), listBefore);
    QCOMPARE(w.LFilesR->caption(), u"2"_s);
    QCOMPARE(w.LFiles->caption(), QString());
    QVERIFY(!enabledFlag(w.CmdRomoveSelectedFiles));
    QVERIFY(services.openedUrls.isEmpty());
}

// Without the option the read goes straight on and nothing is written.
void TestFileDump::optionOff() {
    const QString folder = m_sandbox.path() + u"/不导出"_s;
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFile(folder + u"/a.jpg"_s, "a"));
    FakeServices services;
    FRename w(services);
    prepare(w, folder);
    w.ChFileNameDat->setChecked(false);

    QVERIFY(w.fileList().DumpFileNames());

    QVERIFY(services.msgCalls.isEmpty());
    QVERIFY(!QFile::exists(folder + u'/' + ListName));
    QVERIFY(w.IsBusy);
    QApplication::restoreOverrideCursor();
}

// The read button with the option ticked: Cancel writes the list, then lists the folder as usual.
void TestFileDump::throughTheRead() {
    const QString folder = m_sandbox.path() + u"/读入"_s;
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFile(folder + u"/b.jpg"_s, "b"));
    QVERIFY(writeFile(folder + u"/a.jpg"_s, "a"));
    FakeServices services;
    FRename w(services);
    w.show();
    w.LDir->setCaption(folder);
    w.CmbFileFilter->setEditText(u"*.jpg"_s);
    w.ChFileNameDat->setChecked(true);
    services.answerMsg(vb::Cancel);

    w.CmdReadFiles->click();

    QFile list(folder + u'/' + ListName);
    QVERIFY(list.open(QIODevice::ReadOnly));
    QCOMPARE(list.readAll(), QByteArray("a.jpg\r\nb.jpg\r\n"));
    QCOMPARE(services.msgPrompts().last(), u"文件加载完毕！"_s);
    QCOMPARE(w.LFilesR->caption(), u"2"_s);
    QCOMPARE(w.MSFlexGrid1->textMatrix(1, ColOrgName), u"a"_s);
    QVERIFY(!w.ChFileNameDat->isChecked());
    QVERIFY(!w.IsBusy);
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(TestFileDump)
#include "tst_filedump.moc"
