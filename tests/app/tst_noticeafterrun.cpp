// A desktop opener's failure that arrives while a run lets the window paint: the run goes on
// untouched, with no box of the notice in it, and the notice comes once the run has ended (also
// after a box the run keeps open for a while, as a real box does with its own event loop). One that
// arrives while any box of the program is open waits until the box is answered, whoever asked it:
// the boxes every run closes with (the renames, the previews, undo, the tools, the folder reads and
// the Access reader's requests), a question asked in the middle of a run or before it starts, a
// check's error box, a preview's message, and a box asked over another one, which holds the notice
// until the last of them is answered. The program's own dialogs are boxes as well, each of the seven:
// the notice waits until the dialog is closed, also after a box asked over the dialog has been
// answered. The real services hold it back for their real boxes too.
#include "app/desktopopen.h"
#include "app/frename.h"
#include "engine/enginepart.h"
#include "fakemediadetails.h"
#include "fakeservices.h"
#include "filelist/fileentry.h"
#include "mdbfile.h"
#include "platform/captionlabel.h"
#include "platform/fileops.h"
#include "platform/panelbar.h"
#include "platform/qtservices.h"
#include "platform/textbox.h"

#include "../engine/runfixture.h"
#include "../sources/dbfbytes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace runfixture;

namespace {

// The media double, with one file whose tags take a while to read: the run lets the window paint
// after that row.
class SlowTags final : public MediaDetailsProvider {
public:
    FakeMediaDetails tags;
    QString slowPath;
    MediaDetails detailsOf(const QString& path) override {
        if (path == slowPath) QTest::qSleep(80); // past the paint interval
        return tags.detailsOf(path);
    }
};

const QString HelpNoticeStart = u"无法打开帮助页面"_s;
const QString ClosingTitle = u"提醒——更名完毕，需刷新列表"_s;

// After a run that asked `asked` boxes: the help page's notice comes, once.
void noticeComesOnce(const FakeServices& services, int asked) {
    QTRY_COMPARE(services.msgCalls.size(), asked + 1);
    QVERIFY(services.msgCalls.last().prompt.startsWith(HelpNoticeStart));
    QCOMPARE(services.msgCalls.last().title, u"提醒"_s);
    QTest::qWait(150);
    QCOMPARE(services.msgCalls.size(), asked + 1);
}

// A box waiting for its answer for a while: it runs its own event loop meanwhile, as a real one does.
void waitInBox(int ms) {
    QEventLoop box;
    QTimer::singleShot(ms, &box, &QEventLoop::quit);
    box.exec();
}

// What a row does to the window over the folder of its files: arranges the list and the switches,
// or starts the run.
using Step = std::function<void(FRename&, FakeServices&, const QString& folder)>;

// Reads the pictures of the folder on a tab.
Step readPictures(int tab) {
    return [tab](FRename& w, FakeServices&, const QString&) {
        w.SSTab1->setCurrentIndex(tab);
        w.CmbFileFilter->setEditText(u"*.jpg"_s);
        w.CmdReadFiles->click();
        QVERIFY(w.MSFlexGrid1->holdsFile(2));
    };
}

// Lists the files on a tab as the read would have, with the rename button usable.
Step listFiles(int tab, const QStringList& names) {
    return [tab, names](FRename& w, FakeServices&, const QString& folder) {
        w.SSTab1->setCurrentIndex(tab);
        fillList(w, folder, names);
        w.CmdReName->setEnabled(true);
    };
}

// Steps one after the other.
Step then(const Step& first, const Step& second) {
    return [first, second](FRename& w, FakeServices& services, const QString& folder) {
        first(w, services, folder);
        second(w, services, folder);
    };
}

void renameButton(FRename& w, FakeServices&, const QString&) {
    w.CmdReName->click();
}

void rename2Button(FRename& w, FakeServices&, const QString&) {
    w.CmdRename2->click();
}

void readButton(FRename& w, FakeServices&, const QString&) {
    w.CmdReadFiles->click();
}

// Sets the filter on a tab without reading the folder.
Step pictureFilter(int tab) {
    return [tab](FRename& w, FakeServices&, const QString&) {
        w.SSTab1->setCurrentIndex(tab);
        w.CmbFileFilter->setEditText(u"*.jpg"_s);
    };
}

// The pictures read on the extension tab, the new extension's box opened for typing and focused.
Step extensionTyping() {
    return [](FRename& w, FakeServices& services, const QString& folder) {
        services.answerMsgs({vb::OK, vb::OK}); // the read's closing message; the extensions are to change
        readPictures(6)(w, services, folder);
        QVERIFY(w.TNewExt->isEnabled());
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.TNewExt->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w.TNewExt->hasFocus());
    };
}

// Names the file `name` of the given bytes as the name source of the type `option`, kept in a folder
// of its own beside the listed one; the choice checks what it holds, and may refuse it.
Step assignSource(const QString& option, const QString& name, const QByteArray& bytes) {
    auto sources = std::make_shared<QTemporaryDir>();
    return [sources, option, name, bytes](FRename& w, FakeServices& services, const QString&) {
        const QString path = sources->filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        w.findChild<QRadioButton*>(option)->click();
        services.answerFiles({path});
        w.CmdAssign->click();
    };
}

Step assignAccessSource(const QByteArray& bytes) {
    return assignSource(u"OptAccess"_s, u"名单.mdb"_s, bytes);
}

// Opens the Access import dialog, connects, and imports the first field or closes the dialog.
Step accessImport(bool import) {
    return [import](FRename& w, FakeServices& services, const QString&) {
        services.answerDialog([import](QDialog& d) {
            d.findChild<QPushButton*>(u"CmdCon"_s)->click();
            if (import) {
                d.findChild<QComboBox*>(u"Combo2"_s)->setCurrentIndex(0);
                d.findChild<QPushButton*>(u"CmdPut"_s)->click();
            }
            if (d.isVisible()) d.reject();
            return d.result();
        });
        w.CmdInPut->click();
    };
}

// A workbook of a header and 12 names, written by a spreadsheet program.
QByteArray workbookFile() {
    QFile file(QStringLiteral(QUILLORA_WORKBOOK_DATA "/names12.xlsx"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the person does in one of the program's dialogs before closing it.
using InDialog = std::function<void(QDialog&)>;

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(InDialog)

class TestNoticeAfterRun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(sandboxHome(m_sandbox)); }
    void openFailureWaitsForTheRun_data();
    void openFailureWaitsForTheRun();
    void openFailureWaitsForTheBox_data();
    void openFailureWaitsForTheBox();
    void openFailureWaitsForTheDialog_data();
    void openFailureWaitsForTheDialog();
    void openFailureWaitsForTheLastOfTwoBoxes();
    void openFailureWaitsForARealBox();

private:
    QTemporaryDir m_sandbox;
};

void TestNoticeAfterRun::openFailureWaitsForTheRun_data() {
    QTest::addColumn<QString>("run");
    QTest::addColumn<int>("boxOpenMs"); // how long the run's closing box keeps its own loop running
    QTest::newRow("rename run") << u"rename"_s << 0;
    QTest::newRow("rename run, its closing box open a while") << u"rename"_s << 300;
    QTest::newRow("folder read with the file-name list") << u"read"_s << 0;
}

void TestNoticeAfterRun::openFailureWaitsForTheRun() {
    QFETCH(QString, run);
    QFETCH(int, boxOpenMs);
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), {u"a.mp3=a"_s, u"b.mp3=b"_s, u"c.jpg=c"_s}));
    FakeServices services;
    SlowTags media;
    media.tags.set(dir.filePath(u"a.mp3"_s), {u"A"_s, u"One"_s, QString(), 0});
    media.tags.set(dir.filePath(u"b.mp3"_s), {u"B"_s, u"Two"_s, QString(), 0});
    FRename w(services, media);
    w.show();
    w.LDir->setCaption(dir.path());
    const bool rename = run == u"rename";
    if (rename) {
        w.SSTab1->setCurrentIndex(3);
        w.ChchMP3->setChecked(true);
        fillList(w, dir.path(), {u"a.mp3"_s, u"b.mp3"_s});
        w.CmdReName->setEnabled(true);
        media.slowPath = dir.filePath(u"b.mp3"_s);
        services.answerMsgs({vb::Cancel, vb::No}); // the singer-and-title style; the run stays undoable
        // The closing box runs its own loop meanwhile, as a real one does.
        services.onMsgBox = [boxOpenMs](const FakeServices::MsgCall& call) {
            if (call.title == ClosingTitle && boxOpenMs > 0) {
                QEventLoop box;
                QTimer::singleShot(boxOpenMs, &box, &QEventLoop::quit);
                box.exec();
            }
            return 0;
        };
    } else {
        // The read lets the window paint while it writes the list of names, then goes on.
        w.CmbFileFilter->setEditText(u"*.mp3"_s);
        w.ChFileNameDat->setChecked(true);
        services.answerMsg(vb::Cancel);
    }
    services.clearRecords();

    // The help page does not open; its failure is on its way when the run starts.
    services.openUrlResult = false;
    emit w.StatusBar1->panelClick(1);
    QCOMPARE(services.openedUrls.size(), 1);
    if (rename)
        w.CmdReName->click();
    else
        w.CmdReadFiles->click();

    // The run went its whole way with only its own boxes.
    const QStringList prompts = services.msgPrompts();
    QCOMPARE(prompts.size(), 2);
    for (const QString& prompt : prompts)
        QVERIFY2(!prompt.startsWith(HelpNoticeStart), qPrintable(prompt));
    if (rename) {
        QCOMPARE(snapshot(dir.path()), expected({u"A—One.mp3=a"_s, u"B—Two.mp3=b"_s, u"c.jpg=c"_s}));
        QCOMPARE(services.msgCalls[1].title, ClosingTitle);
    } else {
        QCOMPARE(prompts[1], u"文件加载完毕！"_s);
        QCOMPARE(w.FileCount, 2);
        QCOMPARE(w.MSFlexGrid1->textMatrix(1, ColOrgName) + u'/' + w.MSFlexGrid1->textMatrix(2, ColOrgName),
                 u"a/b"_s);
        QCOMPARE(snapshot(dir.path()), expected({u"a.mp3=a"_s, u"b.mp3=b"_s, u"c.jpg=c"_s,
                                                 u"文件名列表.txt=a.mp3\r\nb.mp3\r\n"_s}));
    }

    noticeComesOnce(services, int(prompts.size()));
}

void TestNoticeAfterRun::openFailureWaitsForTheBox_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<Step>("arrange");    // before the opener starts
    QTest::addColumn<Step>("start");      // starts the run
    QTest::addColumn<QString>("closing"); // the opening words of the box the opener fails under
    QTest::addColumn<int>("answer");      // the button that box is closed with
    QTest::addColumn<int>("boxesAfter");  // the boxes the run asks after it
    QTest::addColumn<QStringList>("after");

    const QStringList songs{u"a.mp3=a"_s, u"b.mp3=b"_s, u"c.jpg=c"_s};
    const QStringList pictures{u"甲a_1.jpg=1"_s, u"乙b_2.jpg=2"_s, u"名.txt=text"_s};

    // The rename runs.
    QTest::newRow("audio run") << songs << Step([](FRename& w, FakeServices&, const QString& folder) {
        w.SSTab1->setCurrentIndex(3);
        w.ChchMP3->setChecked(true);
        fillList(w, folder, {u"a.mp3"_s, u"b.mp3"_s});
        w.CmdReName->setEnabled(true);
    }) << Step(renameButton) << u"更名完毕！共有"_s
                               << int(vb::No) << 0
                               << QStringList{u"A—One.mp3=a"_s, u"B—Two.mp3=b"_s, u"c.jpg=c"_s};
    QTest::newRow("add run") << pictures << readPictures(0)
                             << Step([](FRename& w, FakeServices&, const QString&) {
                                    w.TAdd->setText(u"新"_s);
                                    w.CmdReName->click();
                                })
                             << u"更名完毕！需刷新文件列表"_s << int(vb::No) << 0
                             << QStringList{u"新甲a_1.jpg=1"_s, u"新乙b_2.jpg=2"_s, u"名.txt=text"_s};
    QTest::newRow("wildcard run") << pictures << readPictures(7)
                                  << Step([](FRename& w, FakeServices&, const QString&) {
                                         w.TReplace2->setText(u"_[0-9]"_s);
                                         w.TReplaceNew2->setText(u"x"_s);
                                         w.CmdTPFPre->click();
                                         w.CmdRename2->click();
                                     })
                                  << u"更名完毕！全部成功！"_s << int(vb::No) << 0
                                  << QStringList{u"甲ax.jpg=1"_s, u"乙bx.jpg=2"_s, u"名.txt=text"_s};
    QTest::newRow("style run") << pictures << readPictures(8)
                               << Step([](FRename& w, FakeServices&, const QString&) {
                                      w.OptFStyle[4]->click();
                                      w.CmdRename2->click();
                                  })
                               << u"处理完毕，需要马上刷新列表吗？"_s << int(vb::No) << 0
                               << QStringList{u"甲A_1.jpg=1"_s, u"乙B_2.jpg=2"_s, u"名.txt=text"_s};
    // The count of names swapped comes before the rename command's closing question.
    QTest::newRow("swap run") << pictures
                              << then(readPictures(4),
                                      [](FRename& w, FakeServices&, const QString&) {
                                          w.OptExchangeToken->setChecked(true);
                                          w.TExToken->setText(u"_"_s);
                                      })
                              << Step(renameButton) << u"对调完毕！"_s << int(vb::OK) << 1
                              << QStringList{u"1_甲a.jpg=1"_s, u"2_乙b.jpg=2"_s, u"名.txt=text"_s};
    const Step regexRule = [](FRename& w, FakeServices&, const QString&) {
        w.ChRex->click();
        w.TS->setText(u"_"_s);
        w.TR->setText(u"-"_s);
    };
    QTest::newRow("regular-expression run")
        << pictures
        << then(readPictures(8),
                then(regexRule, [](FRename& w, FakeServices&, const QString&) { w.CmdRex->click(); }))
        << Step(rename2Button) << u"处理完毕！稍候请单击刷新按钮！"_s << int(vb::OK) << 0
        << QStringList{u"甲a-1.jpg=1"_s, u"乙b-2.jpg=2"_s, u"名.txt=text"_s};
    // The pinyin mode is chosen before the read, which offers the tab's rename command for it.
    QTest::newRow("pinyin run") << pictures
                                << then(pictureFilter(8),
                                        [](FRename& w, FakeServices&, const QString&) {
                                            w.ChHanToPY->click();
                                            w.CmdReadFiles->click();
                                            w.CmdHtoPYPre->click();
                                        })
                                << Step(rename2Button) << u"处理完毕！"_s << int(vb::OK) << 0
                                << QStringList{u"jiaa_1.jpg=1"_s, u"yib_2.jpg=2"_s, u"名.txt=text"_s};

    // The previews that let the window paint: the new names are only shown.
    QTest::newRow("regular-expression preview")
        << pictures << then(readPictures(8), regexRule)
        << Step([](FRename& w, FakeServices&, const QString&) { w.CmdRex->click(); })
        << u"预览完毕！如果预览结果符合预期"_s << int(vb::OK) << 0 << pictures;
    QTest::newRow("wildcard preview")
        << pictures
        << then(readPictures(7),
                [](FRename& w, FakeServices&, const QString&) {
                    w.TReplace2->setText(u"_[0-9]"_s);
                    w.TReplaceNew2->setText(u"x"_s);
                })
        << Step([](FRename& w, FakeServices&, const QString&) { w.CmdTPFPre->click(); }) << u"试预览完毕！"_s
        << int(vb::Yes) << 0 << pictures;

    // Undo of a whole run: its closing message is held through the read that follows it.
    const Step addKept = then(readPictures(0), [](FRename& w, FakeServices&, const QString&) {
        w.TAdd->setText(u"新"_s);
        w.CmdReName->click(); // kept undoable: the refresh question's default
        w.UndoAll->click();
    });
    const Step undoButton = [](FRename& w, FakeServices&, const QString&) { w.CmdUndo->click(); };
    QTest::newRow("undo of a whole run")
        << pictures << addKept << undoButton << u"已全部撤销更名！"_s << int(vb::OK) << 1 << pictures;
    // A file has taken an old name since the run: that row is not undone, and the count says so.
    QTest::newRow("undo of a whole run, a name taken")
        << pictures
        << then(addKept, [](FRename&, FakeServices&,
                            const QString& folder) { QVERIFY(makeFiles(folder, {u"甲a_1.jpg=taken"_s})); })
        << undoButton << u"撤销完毕，已成功撤销1个，失败1个"_s << int(vb::OK) << 0
        << QStringList{u"新甲a_1.jpg=1"_s, u"甲a_1.jpg=taken"_s, u"乙b_2.jpg=2"_s, u"名.txt=text"_s};

    // The tools' runs.
    QTest::newRow("delete-by-type run")
        << pictures
        << then(readPictures(1),
                [](FRename& w, FakeServices&, const QString&) {
                    w.ChDelAllFiles->click(); // confirmed: the rename button deletes
                    QCOMPARE(w.CmdReName->text(), u"删除(&R)"_s);
                })
        << Step(renameButton) << u"删除完毕。"_s << int(vb::OK) << 0 << QStringList{u"名.txt=text"_s};
    const Step markBySize = [](FRename& w, FakeServices&, const QString&) {
        w.TSize->setText(u"1"_s);
        w.ChDelFold->click();
    };
    QTest::newRow("size marking") << pictures + QStringList{u"子/"_s} << readPictures(1) << markBySize
                                  << u"检测完毕！"_s << int(vb::OK) << 0
                                  << pictures + QStringList{u"可删除_子/"_s};
    // The marked name is taken by a file: the count of folders not marked comes before the closing
    // message.
    QTest::newRow("size marking, a folder not marked")
        << pictures + QStringList{u"子/"_s, u"可删除_子=taken"_s} << readPictures(1) << markBySize
        << u"有1个文件夹无法打上“可删除_”标记"_s << int(vb::OK) << 1
        << pictures + QStringList{u"子/"_s, u"可删除_子=taken"_s};
    const Step numberedTextFiles = [](FRename& w, FakeServices&, const QString&) {
        w.ChTxt->click();
        w.TxtNo->setText(u"2"_s);
    };
    const Step textFilesReady = then(readPictures(5), numberedTextFiles);
    const QStringList textFilesMade =
        pictures + QStringList{u"新建文本文件/"_s, u"新建文本文件/新建文本文件1.txt="_s,
                               u"新建文本文件/新建文本文件2.txt="_s};
    QTest::newRow("numbered text files")
        << pictures << textFilesReady << Step(renameButton) << u"批量新建文本文件操作完毕！"_s
        << int(vb::Cancel) << 0 << textFilesMade;
    // A base text that is no single file name stops the creation with an error box.
    QTest::newRow("numbered text files, stopped")
        << pictures
        << then(readPictures(5),
                then(numberedTextFiles,
                     [](FRename& w, FakeServices&, const QString&) { w.TNewFile->setText(u"甲/乙"_s); }))
        << Step(renameButton) << u"无法创建："_s << int(vb::OK) << 0
        << pictures + QStringList{u"新建文本文件/"_s};
    // The gather tool: the folder tree's pictures are copied into the output folder "out".
    const Step gatherTool = [](FRename& w, FakeServices& services, const QString& folder) {
        w.SSTab1->setCurrentIndex(6);
        w.CmbFileFilter->setEditText(u"*.jpg"_s);
        services.answerFolder(folder + u"/out"_s);
        w.ChPlaceTop[4]->click();
    };
    const Step gather = then(gatherTool, [](FRename& w, FakeServices&, const QString&) {
        w.CmdReadFiles->click();
        QVERIFY(w.MSFlexGrid1->holdsFile(2));
    });
    QTest::newRow("search and copy") << pictures + QStringList{u"out/"_s} << gather << Step(renameButton)
                                     << u"处理结束!要打开输出文件件吗？"_s << int(vb::No) << 0
                                     << pictures + QStringList{u"out/"_s, u"out/甲a_1.jpg=1"_s,
                                                               u"out/乙b_2.jpg=2"_s};
    // A listed picture is gone when the run starts: the count of files not copied comes before the
    // closing question.
    QTest::newRow("search and copy, a file not copied")
        << pictures + QStringList{u"out/"_s}
        << then(gather, [](FRename&, FakeServices&,
                           const QString& folder) { QVERIFY(QFile::remove(folder + u"/乙b_2.jpg"_s)); })
        << Step(renameButton) << u"有1个文件无法复制"_s << int(vb::OK) << 1
        << QStringList{u"甲a_1.jpg=1"_s, u"名.txt=text"_s, u"out/"_s, u"out/甲a_1.jpg=1"_s};
    QTest::newRow("extension-less run")
        << pictures + QStringList{u"无扩展=x"_s}
        << then(listFiles(6, {u"无扩展"_s}),
                [](FRename& w, FakeServices&, const QString&) {
                    const QSignalBlocker quiet(w.ChPlaceTop[2]); // armed without its question and scan
                    w.ChPlaceTop[2]->setChecked(true);
                    w.TNewExt->setText(u"*.dat"_s);
                })
        << Step(renameButton) << u"处理结束"_s << int(vb::OK) << 0
        << pictures + QStringList{u"无扩展.dat=x"_s};
    // Folder mode renames the working folder's subfolders and opens the folder after its message.
    QTest::newRow("folder mode")
        << pictures + QStringList{u"子/"_s}
        << then(readPictures(0), [](FRename& w, FakeServices&, const QString&) { w.TAdd->setText(u"新"_s); })
        << Step([](FRename& w, FakeServices&, const QString&) { w.ChFold[0]->click(); })
        << u"处理完毕！稍候请单击“刷新”按钮。"_s << int(vb::OK) << 0 << pictures + QStringList{u"新子/"_s};

    // The folder reads: the plain read, a name past the length limit told before its closing
    // message, the file-name list written first, the read with the subfolders and the gather
    // tool's walk.
    QTest::newRow("folder read") << pictures << pictureFilter(0) << Step(readButton) << u"文件加载完毕！"_s
                                 << int(vb::OK) << 0 << pictures;
    const QString longName = QString(250, u'x') + u".jpg=long"_s;
    QTest::newRow("folder read, a name over the length limit")
        << pictures + QStringList{longName} << pictureFilter(0) << Step(readButton)
        << u"存在文件名长度超过255个字符限制的文件"_s << int(vb::OK) << 1 << pictures + QStringList{longName};
    const Step nameList =
        then(pictureFilter(0), [](FRename& w, FakeServices&, const QString&) { w.ChFileNameDat->click(); });
    QTest::newRow("folder read, the file-name list's question")
        << pictures << nameList << Step(readButton) << u"该文件下指定文件类型的文件名全部被提取保存在"_s
        << int(vb::No) << 0 << pictures + QStringList{u"文件名列表.txt=乙b_2.jpg\r\n甲a_1.jpg\r\n"_s};
    QTest::newRow("folder read, the file-name list not written")
        << pictures << nameList << Step([](FRename& w, FakeServices&, const QString&) {
               FileOps::FaultInjection::failNth(1, ENOSPC); // the list's file
               w.CmdReadFiles->click();
               FileOps::FaultInjection::failNth(0, 0);
           })
        << u"无法在该目录下保存文件名列表"_s << int(vb::OK) << 0 << pictures;
    const Step withSubfolders = [](FRename& w, FakeServices&, const QString&) { w.ChPlaceTop[1]->click(); };
    const QStringList nested = pictures + QStringList{u"子/"_s, u"子/丙c_3.jpg=3"_s};
    QTest::newRow("folder read with the subfolders")
        << nested << then(pictureFilter(0), withSubfolders) << Step(readButton) << u"搜索加载完毕！"_s
        << int(vb::OK) << 0 << nested;
    // On the extension tab the read asks about changing extensions after its closing message.
    QTest::newRow("folder read with the subfolders, the extension question")
        << nested << then(pictureFilter(6), withSubfolders) << Step(readButton)
        << u"更改文件扩展名可能导致文件无法打开或不可用"_s << int(vb::Cancel) << 0 << nested;
    QTest::newRow("gather tool's walk")
        << pictures + QStringList{u"out/"_s} << gatherTool << Step(readButton) << u"搜索加载完毕！"_s
        << int(vb::OK) << 0 << pictures + QStringList{u"out/"_s};

    // The Access reader lets the window paint while it answers: the refusal of a damaged source,
    // the connection that fails, and the import walk each close with a box.
    QTest::newRow("Access source refused")
        << pictures << readPictures(9) << assignAccessSource(QByteArray(8192, '\x5A'))
        << u"指定的文件已损坏，或者不是Access数据库。"_s << int(vb::OK) << 0 << pictures;
    const mdbfile::Header encrypted{44000.5, QString(), 0x5a5a5a5au};
    QTest::newRow("Access connection failed")
        << pictures
        << then(readPictures(9), assignAccessSource(mdbfile::database(
                                     mdbfile::sampleTables(), mdbfile::Format::Access2010, 1252, encrypted)))
        << accessImport(false) << u"数据库连接未成功！"_s << int(vb::OK) << 0 << pictures;
    QTest::newRow("Access import") << pictures
                                   << then(readPictures(9),
                                           assignAccessSource(mdbfile::database(mdbfile::sampleTables())))
                                   << accessImport(true) << u"数据源导入完毕。"_s << int(vb::OK) << 0
                                   << pictures;

    // The extract tab: a file's signature cannot be rewritten (the disk is full), and the box that
    // says so comes before the rename command's closing question.
    QTest::newRow("extract tab, contents left unconverted")
        << QStringList{u"u.txt=\uFEFF新名\r\n"_s, u"c.jpg=c"_s} << listFiles(10, {u"u.txt"_s})
        << Step([](FRename& w, FakeServices&, const QString&) {
               FileOps::FaultInjection::failNth(1, ENOSPC); // the rewrite of u.txt
               w.CmdReName->click();
               FileOps::FaultInjection::failNth(0, 0);
           })
        << u"有1个文本文件未能转换为本机编码"_s << int(vb::OK) << 1
        << QStringList{u"新名.txt=\uFEFF新名\r\n"_s, u"c.jpg=c"_s};

    // Boxes that close no run hold the notice back as well: whoever asks a box, the notice waits.
    // The pinyin preview's closing message, with the window painting under it.
    QTest::newRow("pinyin preview") << pictures
                                    << then(pictureFilter(8),
                                            [](FRename& w, FakeServices&, const QString&) {
                                                w.ChHanToPY->click();
                                                w.CmdReadFiles->click();
                                            })
                                    << Step([](FRename& w, FakeServices&, const QString&) {
                                           w.CmdHtoPYPre->click();
                                       })
                                    << u"汉字转拼音更名预览完毕！"_s << int(vb::OK) << 0 << pictures;
    // The numbered text files' opening question, before anything is made: empty files are made,
    // and the closing message comes after it.
    QTest::newRow("numbered text files, the opening question")
        << pictures << textFilesReady << Step(renameButton) << u"是——将文件名作为新建txt文件的内容"_s
        << int(vb::Cancel) << 1 << textFilesMade;
    // The check of the new extension as the focus moves to the rename button.
    QTest::newRow("the new extension's check")
        << pictures << extensionTyping() << Step([](FRename& w, FakeServices&, const QString&) {
               w.TNewExt->setText(u"x.mp3"_s);
               w.CmdReName->setFocus(Qt::TabFocusReason);
           })
        << u"错误：文件类型过滤标识必须以 “*.”开头！"_s << int(vb::OK) << 0 << pictures;
    // A question in the middle of a run: a name the added text makes longer than the path limit.
    // That row is left as it is; the run renames the others and closes with its question.
    const QString longPicture = QString(250, u'x') + u".jpg=long"_s;
    QTest::newRow("add run, the path-length question")
        << pictures + QStringList{longPicture} << readPictures(0)
        << Step([](FRename& w, FakeServices&, const QString&) {
               w.TAdd->setText(u"新"_s);
               w.CmdReName->click();
           })
        << u"添加内容过长，使文件名总长度超出260个字符的限制！"_s << int(vb::Yes) << 1
        << QStringList{u"新甲a_1.jpg=1"_s, u"新乙b_2.jpg=2"_s, u"名.txt=text"_s, longPicture};
    // The disk is full when search and copy copies its first file: the run asks whether to retry,
    // copies it on the retry and closes with its question.
    QTest::newRow("search and copy, the disk full")
        << pictures + QStringList{u"out/"_s} << gather << Step([](FRename& w, FakeServices&, const QString&) {
               FileOps::FaultInjection::failNth(1, ENOSPC);
               w.CmdReName->click();
               FileOps::FaultInjection::failNth(0, 0);
           })
        << u"磁盘空间已满，请释放或清理空间后重试！"_s << int(vb::Retry) << 1
        << pictures + QStringList{u"out/"_s, u"out/甲a_1.jpg=1"_s, u"out/乙b_2.jpg=2"_s};
}

// The help page's opener is still running when the run or the handler starts and fails only while
// the row's box is open (for a box a run closes with, after the run's last file operation): the box
// is answered with no notice over it, and the notice comes after the run, once.
void TestNoticeAfterRun::openFailureWaitsForTheBox() {
    QFETCH(QStringList, files);
    QFETCH(Step, arrange);
    QFETCH(Step, start);
    QFETCH(QString, closing);
    QFETCH(int, answer);
    QFETCH(int, boxesAfter);
    QFETCH(QStringList, after);
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), files));
    FakeServices services;
    FakeMediaDetails media;
    media.set(dir.filePath(u"a.mp3"_s), {u"A"_s, u"One"_s, QString(), 0});
    media.set(dir.filePath(u"b.mp3"_s), {u"B"_s, u"Two"_s, QString(), 0});
    FRename w(services, media);
    w.show();
    w.LDir->setCaption(dir.path());
    // The other questions on the way, answered as a user who goes on does.
    const QList<QPair<QString, int>> answers{{u"要更名为【歌手-歌名-专辑】样式吗？"_s, int(vb::Cancel)},
                                             {u"注意：预览文件名时要花费时间"_s, int(vb::Yes)},
                                             {u"试预览完毕"_s, int(vb::Yes)},
                                             {u"您确定要从硬盘上删除列表中所有的"_s, int(vb::Yes)},
                                             {u"请单击“浏览...”指定主目录"_s, int(vb::OK)},
                                             {u"确定要执行本操作吗？"_s, int(vb::OK)},
                                             {u"本功能将作用于文件夹！"_s, int(vb::OK)},
                                             {u"真地需要遍历子文件夹？"_s, int(vb::OK)},
                                             {u"批量新建文本文件操作完毕！"_s, int(vb::Cancel)}};
    bool runStarted = false;
    int askedDuringQuestion = -1; // the boxes asked while the closing box was open
    services.onMsgBox = [&](const FakeServices::MsgCall& call) {
        if (runStarted && call.prompt.startsWith(closing)) {
            // The opener fails now; the box runs its own loop meanwhile, as a real one does.
            const qsizetype asked = services.msgCalls.size();
            services.endOpeners();
            waitInBox(300);
            askedDuringQuestion = int(services.msgCalls.size() - asked);
            return answer;
        }
        for (const auto& [opening, scripted] : answers)
            if (call.prompt.startsWith(opening)) return scripted;
        return 0;
    };
    arrange(w, services, dir.path());
    if (QTest::currentTestFailed()) return;
    services.clearRecords();

    // The help page's opener starts before the run and is still running when the run starts.
    services.openUrlResult = false;
    services.openersRunOn = true;
    emit w.StatusBar1->panelClick(1);
    QCOMPARE(services.openedUrls.size(), 1);
    runStarted = true;
    start(w, services, dir.path());

    // The box was answered with no box over it, and the run asked only the boxes it closes with
    // after it.
    QCOMPARE(askedDuringQuestion, 0);
    const QStringList prompts = services.msgPrompts();
    for (const QString& prompt : prompts)
        QVERIFY2(!prompt.startsWith(HelpNoticeStart), qPrintable(prompt));
    QVERIFY(prompts.size() > boxesAfter);
    QVERIFY2(prompts[prompts.size() - 1 - boxesAfter].startsWith(closing),
             qPrintable(prompts.join(u" | "_s)));
    QCOMPARE(snapshot(dir.path()), expected(after));

    noticeComesOnce(services, int(prompts.size()));
}

void TestNoticeAfterRun::openFailureWaitsForTheDialog_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<Step>("arrange");   // before the opener starts
    QTest::addColumn<Step>("start");     // opens the dialog
    QTest::addColumn<QString>("dialog"); // the objectName of the dialog
    QTest::addColumn<InDialog>("inDialog");
    QTest::addColumn<QString>("box"); // the opening words of the box over the dialog the opener fails
                                      // under; empty: it fails under the dialog itself
    QTest::addColumn<int>("answer");  // the button that box is closed with
    QTest::addColumn<QStringList>("after");

    const QStringList pictures{u"甲a_1.jpg=1"_s, u"乙b_2.jpg=2"_s, u"名.txt=text"_s};
    // The number run on the listed pictures (乙 before 甲), a new base name "图" with the serial
    // after it. Its separator dialog comes first; closed with no separator stored, the names get
    // none.
    const Step numberRun = then(readPictures(5), [](FRename& w, FakeServices&, const QString&) {
        w.ChckNewFileName->setChecked(true);
        w.TNewFile->setText(u"图"_s);
        w.ChckBegin->setChecked(false);
        w.TNoBits->setText(u"0"_s);
    });
    const InDialog nothing = [](QDialog&) {};
    QTest::newRow("separator dialog")
        << pictures << numberRun << Step(renameButton) << u"FNumbSplit"_s << nothing << QString() << 0
        << QStringList{u"图1.jpg=2"_s, u"图2.jpg=1"_s, u"名.txt=text"_s};
    // A separator of four characters: leaving the box asks over the dialog whether to keep it. No
    // cuts it to three; "指定" stores it.
    QTest::newRow("separator dialog, the long separator's question over it")
        << pictures << numberRun << Step(renameButton) << u"FNumbSplit"_s << InDialog([](QDialog& d) {
               auto* spacer = d.findChild<TextBox*>(u"TSpacer"_s);
               spacer->setText(u"----"_s);
               bool cancel = false;
               emit spacer->validate(&cancel); // the focus leaves the box
               d.findChild<QPushButton*>(u"CmdOK"_s)->click();
           })
        << u"分隔符一般不超过3个字符"_s << int(vb::No)
        << QStringList{u"图---1.jpg=2"_s, u"图---2.jpg=1"_s, u"名.txt=text"_s};
    // The sort dialog, after its advice is taken.
    QTest::newRow("sort dialog") << pictures << readPictures(9)
                                 << Step([](FRename& w, FakeServices& services, const QString&) {
                                        services.answerMsg(vb::Yes); // the advice is followed
                                        w.CmdSort[0]->click();
                                    })
                                 << u"FSortR"_s << nothing << QString() << 0 << pictures;
    // The program's own folder chooser, offered in place of the folder dialog.
    QTest::newRow("folder chooser") << pictures << readPictures(0)
                                    << Step([](FRename& w, FakeServices& services, const QString&) {
                                           services.answerMsg(vb::Yes); // the chooser in place of the dialog
                                           w.CmdBrowse->click();
                                       })
                                    << u"FDir"_s << nothing << QString() << 0 << pictures;
    // The import dialogs of each source type, closed without importing.
    const Step import = [](FRename& w, FakeServices&, const QString&) { w.CmdInPut->click(); };
    QTest::newRow("text import options")
        << pictures << then(readPictures(9), assignSource(u"OptTxt"_s, u"名单.txt"_s, "甲\r\n乙\r\n"))
        << import << u"FInputTxt"_s << nothing << QString() << 0 << pictures;
    QTest::newRow("Access import dialog")
        << pictures << then(readPictures(9), assignAccessSource(mdbfile::database(mdbfile::sampleTables())))
        << import << u"FInputMdb"_s << nothing << QString() << 0 << pictures;
    QTest::newRow("dBase import dialog")
        << pictures
        << then(readPictures(9),
                assignSource(u"OptDbf"_s, u"名单.dbf"_s,
                             DbfBytes().field("NAME", 'C', 8).record({"甲"}).record({"乙"}).bytes()))
        << import << u"FInputDBF"_s << nothing << QString() << 0 << pictures;
    const Step workbook = then(readPictures(9), assignSource(u"OptXls"_s, u"名单.xlsx"_s, workbookFile()));
    QTest::newRow("workbook import dialog")
        << pictures << workbook << import << u"FInputXls"_s << nothing << QString() << 0 << pictures;
    // The names are imported: the first of the dialog's two boxes is asked over it.
    QTest::newRow("workbook import dialog, its first box over it")
        << pictures << workbook << import << u"FInputXls"_s << InDialog([](QDialog& d) {
               emit d.findChild<CaptionLabel*>(u"Label5"_s)->clicked(); // read: the import button is enabled
               d.findChild<QPushButton*>(u"CmdDone"_s)->click();
           })
        << u"如果每一文件名由同一行不连续多列"_s << int(vb::OK) << pictures;
}

// The help page's opener is still running when the dialog opens and fails while the dialog is open,
// or while a box asked over it waits: the dialog stays open a while after that, with no notice over
// it or over the box, and the notice comes once the dialog is closed, once.
void TestNoticeAfterRun::openFailureWaitsForTheDialog() {
    QFETCH(QStringList, files);
    QFETCH(Step, arrange);
    QFETCH(Step, start);
    QFETCH(QString, dialog);
    QFETCH(InDialog, inDialog);
    QFETCH(QString, box);
    QFETCH(int, answer);
    QFETCH(QStringList, after);
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir.path(), files));
    FakeServices services;
    FRename w(services);
    w.show();
    w.LDir->setCaption(dir.path());
    arrange(w, services, dir.path());
    if (QTest::currentTestFailed()) return;

    int openInDialog = -1; // the boxes counted open while the dialog was
    int openUnderBox = -1; // and while the box over it was
    QString shown;
    services.onMsgBox = [&](const FakeServices::MsgCall& call) {
        if (box.isEmpty() || !call.prompt.startsWith(box)) return 0;
        openUnderBox = services.openBoxes();
        services.endOpeners();
        waitInBox(300);
        return answer;
    };
    services.answerDialog([&](QDialog& d) {
        shown = d.objectName();
        openInDialog = services.openBoxes();
        if (box.isEmpty()) services.endOpeners();
        waitInBox(300);
        inDialog(d);
        waitInBox(300); // everything over the dialog is answered; the dialog is still open
        d.reject();
        return d.result();
    });
    services.clearRecords();

    services.openUrlResult = false;
    services.openersRunOn = true;
    emit w.StatusBar1->panelClick(1);
    QCOMPARE(services.openedUrls.size(), 1);
    start(w, services, dir.path());

    // No notice while the dialog was open, nor over the box asked over it.
    QCOMPARE(shown, dialog);
    const QStringList prompts = services.msgPrompts();
    for (const QString& prompt : prompts)
        QVERIFY2(!prompt.startsWith(HelpNoticeStart), qPrintable(prompts.join(u" | "_s)));
    if (!box.isEmpty())
        QVERIFY2(std::any_of(prompts.begin(), prompts.end(),
                             [&box](const QString& prompt) { return prompt.startsWith(box); }),
                 qPrintable(prompts.join(u" | "_s)));
    QCOMPARE(openInDialog, 1);
    QCOMPARE(openUnderBox, box.isEmpty() ? -1 : 2);
    QCOMPARE(services.openBoxes(), 0);
    QCOMPARE(snapshot(dir.path()), expected(after));

    noticeComesOnce(services, int(prompts.size()));
}

// A box asked over another one while that one waits (a check on a focus change, from the event
// loop): the opener fails while the upper box is open. The notice waits for it, then for the box
// still open beneath it, and comes once both are answered.
void TestNoticeAfterRun::openFailureWaitsForTheLastOfTwoBoxes() {
    QTemporaryDir dir;
    const QStringList pictures{u"甲a_1.jpg=1"_s, u"乙b_2.jpg=2"_s, u"名.txt=text"_s};
    QVERIFY(makeFiles(dir.path(), pictures));
    FakeServices services;
    FRename w(services);
    w.show();
    w.LDir->setCaption(dir.path());
    extensionTyping()(w, services, dir.path());
    if (QTest::currentTestFailed()) return;
    w.TNewExt->setText(u"x.mp3"_s);

    const QString lower = u"已成功将*.jpg设为默认文件类型！"_s;
    const QString upper = u"错误：文件类型过滤标识必须以 “*.”开头！"_s;
    int openUnderLower = -1; // the boxes counted open while each box was asked
    int openUnderUpper = -1;
    qsizetype askedUnderUpper = -1;     // boxes asked while the upper box was open
    qsizetype askedUnderLowerOnly = -1; // boxes asked after it, while the lower one was still open
    services.onMsgBox = [&](const FakeServices::MsgCall& call) {
        if (call.prompt.startsWith(upper)) {
            openUnderUpper = services.openBoxes();
            const qsizetype asked = services.msgCalls.size();
            services.endOpeners();
            waitInBox(300);
            askedUnderUpper = services.msgCalls.size() - asked;
            return int(vb::OK);
        }
        if (call.prompt != lower) return 0;
        openUnderLower = services.openBoxes();
        QEventLoop box;
        qsizetype asked = 0;
        QTimer::singleShot(0, &box, [&] {
            // The focus leaves the new extension, whose check refuses it: its box opens over this one.
            w.CmdReName->setFocus(Qt::TabFocusReason);
            asked = services.msgCalls.size();
            // Answered, the check has put the focus back; a valid extension is typed there.
            w.TNewExt->setText(u"*.mp3"_s);
            QTimer::singleShot(300, &box, &QEventLoop::quit);
        });
        box.exec();
        askedUnderLowerOnly = services.msgCalls.size() - asked;
        return int(vb::OK);
    };
    services.clearRecords();

    services.openUrlResult = false;
    services.openersRunOn = true;
    emit w.StatusBar1->panelClick(1);
    QCOMPARE(services.openedUrls.size(), 1);
    w.CmdDefault->click();

    QCOMPARE(openUnderLower, 1);
    QCOMPARE(openUnderUpper, 2);
    QCOMPARE(askedUnderUpper, 0);
    QCOMPARE(askedUnderLowerOnly, 0);
    const QStringList prompts = services.msgPrompts();
    QCOMPARE(prompts.size(), 2);
    QVERIFY(prompts[0].startsWith(upper));
    QCOMPARE(prompts[1], lower);
    QCOMPARE(services.openBoxes(), 0);
    QCOMPARE(snapshot(dir.path()), expected(pictures));

    noticeComesOnce(services, 2);
}

// The real services and the desktop's opener: the opener ends reporting a failure while a real
// message box waits for its answer. No notice opens over the box; it comes once the box is
// answered, once.
void TestNoticeAfterRun::openFailureWaitsForARealBox() {
    if (QStandardPaths::findExecutable(u"false"_s).isEmpty()) QSKIP("no 'false' program on PATH");
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QtServices services(&window);
    services.setOpener(u"false"_s); // ends at once with status 1
    QObject context;

    const QString waiting = u"一个等待回答的框"_s;
    QPointer<QMessageBox> first; // the box that waits
    bool openerStarted = false;
    QElapsedTimer sinceOpenerEnded;
    QElapsedTimer sinceStart;
    sinceStart.start();
    QStringList answered;              // the other boxes, answered as soon as they are up
    qsizetype answeredUnderFirst = -1; // how many of them came while the first one was open
    int openUnderFirst = -1;
    QTimer person;
    person.setInterval(10);
    connect(&person, &QTimer::timeout, &context, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (!box || !box->isVisible() || box == first) continue;
            if (!first && box->text() == waiting) {
                first = box;
                continue;
            }
            answered << box->text();
            box->reject();
        }
        if (!first || answeredUnderFirst >= 0) return;
        if (!openerStarted) {
            // The help page is asked for while the box waits; its opener ends while it still waits.
            openerStarted = true;
            openUnderFirst = services.openBoxes();
            OpenHelpPage(services, &context);
            return;
        }
        const QList<QProcess*> openers = services.openers().findChildren<QProcess*>();
        const bool openerRuns = std::any_of(openers.begin(), openers.end(), [](const QProcess* opener) {
            return opener->state() != QProcess::NotRunning;
        });
        if (openerRuns && sinceStart.elapsed() < 10000) return;
        if (!sinceOpenerEnded.isValid()) sinceOpenerEnded.start();
        if (sinceOpenerEnded.elapsed() < 300) return;
        answeredUnderFirst = answered.size();
        first->reject();
    });
    person.start();

    QCOMPARE(services.msgBox(waiting, vb::OKOnly | vb::Information, u"消息"_s), int(vb::OK));
    QCOMPARE(openUnderFirst, 1);
    QCOMPARE(answeredUnderFirst, 0);
    QCOMPARE(services.openBoxes(), 0);
    QTRY_COMPARE(answered.size(), 1);
    QVERIFY2(answered[0].startsWith(u"无法打开帮助页面"_s), qPrintable(answered[0]));
    QTest::qWait(150);
    QCOMPARE(answered.size(), 1);
    QCOMPARE(services.openBoxes(), 0);
}

QTEST_MAIN(TestNoticeAfterRun)
#include "tst_noticeafterrun.moc"
