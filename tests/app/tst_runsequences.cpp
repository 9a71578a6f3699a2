// What a user meets in sequence: every run a user can start (each tab's rename, the tools, the
// imports, undo), followed by what a user does next: read the folder again (plainly or with its
// subfolders), choose another folder and read it, choose another tab and read, preview, rename again,
// refresh. After each pair the buttons a user reaches next are compared with what the state the run
// leaves gives: in the renamed state refresh and undo are offered, the rename command and the tab
// strip are not; outside it the tab strip is usable, nothing is busy, and the tab's rename command
// is offered when files are listed (on the source tab once names are imported; on the wildcard tab
// by its preview; on the style tab exactly when files are listed, also after a pinyin or
// regular-expression run once the list is read afresh). Every sequence compares the folders with
// what they must hold: no other file is lost or changed.
#include <QCheckBox> // before the fixtures, whose helpers use it

#include "../engine/runfixture.h"
#include "../sources/dbfbytes.h"
#include "fakeservices.h"
#include "id3bytes.h"
#include "mdbfile.h"
#include "platform/settingsstore.h"
#include "workbookfiles.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace runfixture;

namespace {

// One sequence: the window, the folder of the run (A), another folder (B) and a folder of name
// sources (S), and the answers a user gives to the questions asked by their opening words.
struct Sequence {
    FakeServices services;
    std::unique_ptr<FRename> w;
    QTemporaryDir a, b, s;
    QList<QPair<QString, int>> answers;
    Sequence() {
        services.onMsgBox = [this](const FakeServices::MsgCall& call) {
            for (const auto& [opening, answer] : answers)
                if (call.prompt.startsWith(opening)) return answer;
            return 0; // the default button
        };
        w = std::make_unique<FRename>(services);
        w->show();
    }
};

using Step = std::function<void(Sequence&)>;

// The buttons a user reaches next, as "name=0/1" words; "-" where the tab has no such button.
QString buttons(const FRename& w) {
    const int tab = w.SSTab1->currentIndex();
    const QPushButton* rename = tab == 7 || tab == 8 ? w.CmdRename2 : w.CmdReName;
    const QPushButton* preview = tab == 7                          ? w.CmdTPFPre
                                 : tab == 8 && ticked(w.ChHanToPY) ? w.CmdHtoPYPre
                                 : tab == 8                        ? w.CmdRex
                                                                   : nullptr;
    const auto flag = [](const QWidget* b) { return b ? QString::number(b->isEnabled()) : u"-"_s; };
    return u"rename=%1 preview=%2 undo=%3 refresh=%4 browse=%5 read=%6 tabs=%7 busy=%8"_s.arg(
        flag(rename), flag(preview), flag(w.CmdUndo), flag(w.CmdRefresh), flag(w.CmdBrowse),
        flag(w.CmdReadFiles), QString::number(w.SSTab1->isEnabled()), QString::number(w.IsBusy));
}

// What a run leaves: the list in the renamed state (refresh and undo offered, the tab
// strip locked until a refresh); folder mode's renamed state, which has no undo and keeps IsBusy
// until the refresh; a list to work on; after a pinyin run, a list whose rows still hold the names
// from before the run, with the rename command off until the list is read again; names imported on
// the source tab, with the rename command offered; numbered text files made, with the rename
// command offered again.
enum class Leaves { Renamed, FolderRenamed, Listed, RenameOff, Imported, Created };

struct Run {
    QString name;
    int tab = 0;
    QStringList files; // folder A, "name=contents"
    QString filter;    // the filter A is read with; empty: the tab's own
    Step before;       // before the read (switches that empty the list)
    Step start;        // after the read: the tab's settings and the clicks that run it
    QList<QPair<QString, int>> answers;
    QStringList after; // folder A after the run
    Leaves leaves = Leaves::Listed;
    Leaves again = Leaves::Listed; // what the same run leaves when its button is pressed again
    bool pinyin = false;           // the style tab's pinyin mode
    bool documents = false;        // its document mode
    bool regex = false;            // the style tab's regular-expression mode
};

// A song with an ID3v1 tag ("Song" by "Singer"): the contents "@mp3" of a "name=contents" file.
QByteArray mp3() {
    return id3bytes::mpegFrames(1) + id3bytes::v1Tag("Song", "Singer", "Album");
}

// The snapshot the specs describe, "@mp3" standing for the song's bytes.
Snapshot expectedFiles(const QStringList& specs) {
    QStringList plain;
    Snapshot songs;
    for (const QString& spec : specs) {
        if (spec.endsWith(u"=@mp3"_s))
            songs.insert(spec.chopped(5), mp3());
        else
            plain << spec;
    }
    Snapshot all = expected(plain);
    all.insert(songs);
    return all;
}

// Files as specs, in name order: "name=contents", the song's bytes as "@mp3", a folder as "name/".
QStringList specsOf(const Snapshot& files) {
    QStringList specs;
    for (auto it = files.begin(); it != files.end(); ++it)
        specs << (it.key().endsWith(u'/') ? it.key()
                  : it.value() == mp3()   ? it.key() + u"=@mp3"_s
                                          : it.key() + u'=' + QString::fromUtf8(it.value()));
    return specs;
}

QStringList filesIn(const QString& folder) {
    return specsOf(snapshot(folder));
}

// The specs in the order filesIn gives them.
QStringList sortedSpecs(const QStringList& specs) {
    return specsOf(expectedFiles(specs));
}

// What the files of specs hold, in order, without their names; a folder counts as "/".
QStringList contentsOf(const QStringList& specs) {
    QStringList contents;
    for (const QString& spec : specs)
        contents << (spec.endsWith(u'/') ? u"/"_s : spec.section(u'=', 1));
    contents.sort();
    return contents;
}

// Makes what the specs describe in folder.
bool makeRunFiles(const QString& folder, const QStringList& specs) {
    const Snapshot files = expectedFiles(specs);
    for (auto it = files.begin(); it != files.end(); ++it) {
        if (it.key().endsWith(u'/')) {
            if (!QDir(folder).mkpath(it.key())) return false;
            continue;
        }
        QFile f(folder + u'/' + it.key());
        if (!f.open(QIODevice::NewOnly) || f.write(it.value()) != it.value().size()) return false;
    }
    return true;
}

// Folder A of most runs: two pictures, a song, a text and a subfolder, so that the filter of every
// tab lists files.
const QStringList Others{u"歌.mp3=@mp3"_s, u"名.txt=new"_s, u"子/"_s};
QStringList folderA(const QStringList& pictures = {u"甲a_1.jpg=1"_s, u"乙b_2.jpg=2"_s}) {
    return pictures + Others;
}

void readFolder(Sequence& q) {
    q.w->CmdReadFiles->click();
}

QList<Run> runs() {
    const QString refresh = u"更名完毕！需刷新文件列表"_s; // the engine's closing question
    QList<Run> list;
    // The add, delete, replace, swap, number and extension runs, each kept undoable and refreshed.
    struct Engine {
        QString name;
        int tab;
        Step settings;
        QStringList after;
    };
    const QList<Engine> engineRuns{
        {u"add"_s,
         0,
         [](Sequence& q) { q.w->TAdd->setText(u"新"_s); },
         {u"新甲a_1.jpg=1"_s, u"新乙b_2.jpg=2"_s}},
        // The set-up offers the first name less its last character, which only that name holds.
        {u"delete"_s, 1, [](Sequence&) {}, {u"2.jpg=2"_s, u"甲a_1.jpg=1"_s}},
        {u"replace"_s,
         2,
         [](Sequence& q) {
             q.w->TReplace->setText(u"_"_s);
             q.w->TReplaceNew->setText(u"-"_s);
             q.w->ChckTReplaceAll->setChecked(true);
         },
         {u"甲a-1.jpg=1"_s, u"乙b-2.jpg=2"_s}},
        {u"swap"_s,
         4,
         [](Sequence& q) { q.w->TExToken->setText(u"_"_s); },
         {u"1_甲a.jpg=1"_s, u"2_乙b.jpg=2"_s}},
        {u"number"_s,
         5,
         [](Sequence& q) { q.w->TNewFile->setText(u"图"_s); },
         {u"图1.jpg=2"_s, u"图2.jpg=1"_s}},
        {u"extension"_s,
         6,
         [](Sequence& q) { q.w->TNewExt->setText(u"*.png"_s); },
         {u"甲a_1.png=1"_s, u"乙b_2.png=2"_s}},
    };
    for (const Engine& e : engineRuns) {
        for (const bool kept : {true, false}) {
            Run r;
            r.name = e.name + (kept ? u", kept"_s : u", refreshed"_s);
            r.tab = e.tab;
            r.files = folderA();
            r.filter = u"*.jpg"_s;
            r.start = [settings = e.settings](Sequence& q) {
                settings(q);
                q.w->CmdReName->click();
            };
            r.answers = {{refresh, kept ? int(vb::No) : int(vb::Yes)}};
            r.after = folderA(e.after);
            r.leaves = r.again = kept ? Leaves::Renamed : Leaves::Listed;
            list << r;
        }
    }

    const auto run = [&list](const QString& name, int tab, const QString& filter, Step before, Step start,
                             QList<QPair<QString, int>> answers, const QStringList& after, Leaves leaves,
                             Leaves again) -> Run& {
        Run r;
        r.name = name;
        r.tab = tab;
        r.files = folderA();
        r.filter = filter;
        r.before = std::move(before);
        r.start = std::move(start);
        r.answers = std::move(answers);
        r.after = after;
        r.leaves = leaves;
        r.again = again;
        list << r;
        return list.last();
    };
    const auto rename2 = [](Sequence& q) { q.w->CmdRename2->click(); };
    const auto renameButton = [](Sequence& q) { q.w->CmdReName->click(); };
    const QStringList pictures{u"甲a_1.jpg=1"_s, u"乙b_2.jpg=2"_s};

    // The audio names from the song's tag, kept undoable and taken over into the list.
    for (const bool kept : {true, false}) {
        run(kept ? u"audio, kept"_s : u"audio, names taken over"_s, 3, QString(), {}, renameButton,
            {{u"要更名为【歌手-歌名-专辑】样式吗？"_s, int(vb::No)},
             {u"更名完毕！共有"_s, kept ? int(vb::No) : int(vb::Yes)}},
            pictures + QStringList{u"00—Song.mp3=@mp3"_s, u"名.txt=new"_s, u"子/"_s},
            kept ? Leaves::Renamed : Leaves::Listed, kept ? Leaves::Renamed : Leaves::Listed);
    }

    // Tab 7: a wildcard expression previewed, then renamed; kept undoable or taken over.
    for (const bool kept : {true, false}) {
        run(
            kept ? u"wildcard, kept"_s : u"wildcard, taken over"_s, 7, u"*.jpg"_s, {},
            [](Sequence& q) {
                q.w->TReplace2->setText(u"_[0-9]"_s);
                q.w->TReplaceNew2->setText(u"x"_s);
                q.w->CmdTPFPre->click();
                q.w->CmdRename2->click();
            },
            {{u"注意：预览文件名时要花费时间"_s, int(vb::Yes)},
             {u"试预览完毕"_s, int(vb::Yes)},
             {u"更名完毕！"_s, kept ? int(vb::No) : int(vb::Yes)}},
            folderA({u"甲ax.jpg=1"_s, u"乙bx.jpg=2"_s}), kept ? Leaves::Renamed : Leaves::Listed,
            kept ? Leaves::Renamed : Leaves::Listed);
    }

    // Tab 8: the regular-expression run (always undoable), the style run, the style of text
    // contents, the pinyin runs over names and over text files.
    const Step regex = [](Sequence& q) {
        q.w->ChRex->click();
        q.w->TS->setText(u"_"_s);
        q.w->TR->setText(u"-"_s);
        q.w->CmdRex->click();
        q.w->CmdRename2->click();
    };
    run(u"regex"_s, 8, u"*.jpg"_s, {}, regex, {}, folderA({u"甲a-1.jpg=1"_s, u"乙b-2.jpg=2"_s}),
        Leaves::Renamed, Leaves::Renamed)
        .regex = true;
    for (const bool kept : {true, false}) {
        run(
            kept ? u"style, kept"_s : u"style, refreshed"_s, 8, u"*.jpg"_s, {},
            [rename2](Sequence& q) {
                q.w->OptFStyle[4]->click();
                rename2(q);
            },
            {{u"处理完毕，需要马上刷新列表吗？"_s, kept ? int(vb::No) : int(vb::Yes)}},
            folderA({u"甲A_1.jpg=1"_s, u"乙B_2.jpg=2"_s}), kept ? Leaves::Renamed : Leaves::Listed,
            kept ? Leaves::Renamed : Leaves::Listed);
    }
    // The list keeps the contents box through the read; "繁→简" is then ticked for the contents.
    Run& contents = run(
        u"style of text contents"_s, 8, QString(), [](Sequence& q) { q.w->ChBJ[4]->click(); },
        [rename2](Sequence& q) {
            q.w->ChBJ[2]->click();
            rename2(q);
        },
        {}, pictures + QStringList{u"歌.mp3=@mp3"_s, u"名.txt=后来"_s, u"子/"_s}, Leaves::Listed,
        Leaves::Listed);
    contents.files = pictures + QStringList{u"歌.mp3=@mp3"_s, u"名.txt=後來"_s, u"子/"_s};
    Run& pinyinNames = run(
        u"pinyin names"_s, 8, u"*.jpg"_s, [](Sequence& q) { q.w->ChHanToPY->click(); },
        [rename2](Sequence& q) {
            q.w->CmdHtoPYPre->click();
            rename2(q);
        },
        {}, folderA({u"jiaa_1.jpg=1"_s, u"yib_2.jpg=2"_s}), Leaves::RenameOff, Leaves::RenameOff);
    pinyinNames.pinyin = true;
    Run& pinyinTexts = run(
        u"pinyin text files"_s, 8, QString(),
        [](Sequence& q) {
            q.w->ChHanToPY->click();
            q.w->OptDocument->click();
        },
        rename2, {}, folderA() + QStringList{u"名_转换.txt=n e w"_s}, Leaves::RenameOff, Leaves::RenameOff);
    pinyinTexts.pinyin = pinyinTexts.documents = true;

    // Tab 5: numbered text files made in a folder of their own.
    run(
        u"numbered text files"_s, 5, u"*.jpg"_s, {},
        [renameButton](Sequence& q) {
            q.w->ChTxt->click();
            q.w->TxtNo->setText(u"2"_s);
            renameButton(q);
        },
        {},
        folderA() + QStringList{u"新建文本文件/"_s, u"新建文本文件/新建文本文件1.txt="_s,
                                u"新建文本文件/新建文本文件2.txt="_s},
        Leaves::Created, Leaves::Created);

    // The same in the renamed state of a number run: the text files go to the data folder, and the
    // buttons of the renamed state come back.
    run(
        u"numbered text files after a kept number run"_s, 5, u"*.jpg"_s, {},
        [renameButton](Sequence& q) {
            q.w->TNewFile->setText(u"图"_s);
            renameButton(q);
            q.w->ChTxt->click();
            q.w->TxtNo->setText(u"2"_s);
            renameButton(q);
        },
        {{refresh, int(vb::No)}}, folderA({u"图1.jpg=2"_s, u"图2.jpg=1"_s}), Leaves::Renamed,
        Leaves::Renamed);

    // Tab 10: a text file named after its first line; kept undoable or refreshed.
    for (const bool kept : {true, false}) {
        run(kept ? u"extract, kept"_s : u"extract, refreshed"_s, 10, QString(), {}, renameButton,
            {{refresh, kept ? int(vb::No) : int(vb::Yes)}},
            QStringList{u"甲a_1.jpg=1"_s, u"乙b_2.jpg=2"_s, u"歌.mp3=@mp3"_s, u"new.txt=new"_s, u"子/"_s},
            kept ? Leaves::Renamed : Leaves::Listed, kept ? Leaves::Renamed : Leaves::Listed);
    }

    // Tab 9: each kind of name source imported (the rename command is then offered), and the
    // rename by the imported names, kept undoable and refreshed.
    struct Import {
        QString name;
        QString option;
        QString file;
        QByteArray bytes;
        FakeServices::DialogAnswer answer;
    };
    const auto database = [](const QString& connect, const QString& fields) {
        return FakeServices::DialogAnswer([connect, fields](QDialog& d) {
            d.findChild<QPushButton*>(connect)->click();
            d.findChild<QComboBox*>(fields)->setCurrentIndex(0);
            d.findChild<QPushButton*>(u"CmdPut"_s)->click();
            if (d.isVisible()) d.reject();
            return d.result();
        });
    };
    QFile book(QStringLiteral(QUILLORA_WORKBOOK_DATA "/book.xls"));
    const QByteArray xls = book.open(QIODevice::ReadOnly) ? book.readAll() : QByteArray();
    DbfBytes dbf(0x03, 0x00);
    dbf.field("NAME", 'C', 12).record({"名一"}).record({"名二"});
    const QList<Import> imports{
        {u"text"_s, u"OptTxt"_s, u"names.txt"_s, "名一\r\n名二\r\n",
         [](QDialog& d) {
             d.findChild<QPushButton*>(u"ComdNo"_s)->click();
             return d.result();
         }},
        {u"workbook"_s, u"OptXls"_s, u"book.xls"_s, xls,
         [](QDialog& d) {
             QTest::mouseClick(d.findChild<QLabel*>(u"Label5"_s), Qt::LeftButton);
             d.findChild<QPushButton*>(u"CmdDone"_s)->click();
             return d.result();
         }},
        {u"dBase"_s, u"OptDbf"_s, u"names.dbf"_s, dbf.bytes(), database(u"CmdOK"_s, u"Combo1"_s)},
        {u"Access"_s, u"OptAccess"_s, u"names.mdb"_s, mdbfile::database(mdbfile::sampleTables()),
         database(u"CmdCon"_s, u"Combo2"_s)},
    };
    const auto importFrom = [](const Import& source) {
        return [source](Sequence& q) {
            const QString path = q.s.filePath(source.file);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(source.bytes) == source.bytes.size());
            file.close();
            q.w->findChild<QRadioButton*>(source.option)->click();
            q.services.answerFiles({path});
            q.w->CmdAssign->click();
            q.services.answerDialog(source.answer);
            q.w->CmdInPut->click();
        };
    };
    for (const Import& source : imports)
        run(u"import of a "_s + source.name + u" source"_s, 9, u"*.jpg"_s, {}, importFrom(source), {},
            folderA(), Leaves::Imported, Leaves::Renamed);
    for (const bool kept : {true, false}) {
        run(
            kept ? u"names from the source, kept"_s : u"names from the source, refreshed"_s, 9, u"*.jpg"_s,
            {},
            [importFrom, text = imports.first()](Sequence& q) {
                importFrom(text)(q);
                q.w->CmdReName->click();
            },
            {{u"要开通重名文件重新更名功能吗？"_s, int(vb::No)},
             {refresh, kept ? int(vb::No) : int(vb::Yes)}},
            folderA({u"名一.jpg=2"_s, u"名二.jpg=1"_s}), kept ? Leaves::Renamed : Leaves::Listed,
            kept ? Leaves::Renamed : Leaves::Listed);
    }

    // The batch tools.
    run(
        u"folder mode"_s, 0, u"*.jpg"_s, {},
        [](Sequence& q) {
            q.w->TAdd->setText(u"新"_s);
            q.w->ChFold[0]->click();
        },
        {{u"本功能将作用于文件夹！"_s, int(vb::OK)}},
        pictures + QStringList{u"歌.mp3=@mp3"_s, u"名.txt=new"_s, u"新子/"_s}, Leaves::FolderRenamed,
        Leaves::FolderRenamed);
    run(
        u"checksum names"_s, 0, u"*.jpg"_s, {},
        [renameButton](Sequence& q) {
            q.w->ChFold[6]->click();
            renameButton(q);
        },
        {{refresh, int(vb::Yes)}},
        // The names become the MD5 of the contents, as published for "1" and "2".
        folderA({u"C4CA4238A0B923820DCC509A6F75849B.jpg=1"_s, u"C81E728D9D4C2F636F067F89CC14862C.jpg=2"_s}),
        Leaves::Listed, Leaves::Listed);
    run(
        u"folder name before the names"_s, 0, u"*.jpg"_s, {},
        [renameButton](Sequence& q) {
            q.w->ChPlaceTop[3]->click();
            renameButton(q);
        },
        {{u"是——仅附加当前文件夹名"_s, int(vb::Yes)}, {refresh, int(vb::Yes)}},
        folderA({u"%A_甲a_1.jpg=1"_s, u"%A_乙b_2.jpg=2"_s}), Leaves::Listed, Leaves::Listed);
    run(
        u"delete by type"_s, 1, u"*.jpg"_s, {},
        [renameButton](Sequence& q) {
            q.w->ChDelAllFiles->click();
            renameButton(q);
        },
        {{u"您确定要从硬盘上删除列表中所有的"_s, int(vb::Yes)}}, Others, Leaves::Listed, Leaves::Listed);
    run(
        u"subfolders marked by size"_s, 1, u"*.jpg"_s, {},
        [](Sequence& q) {
            q.w->TSize->setText(u"1"_s);
            q.w->ChDelFold->click();
        },
        {{u"请单击“浏览...”指定主目录，并指定待删除的文件夹大小"_s, int(vb::OK)}},
        pictures + QStringList{u"歌.mp3=@mp3"_s, u"名.txt=new"_s, u"可删除_子/"_s}, Leaves::Listed,
        Leaves::Renamed);
    run(
        u"files gathered"_s, 6, u"*.jpg"_s,
        [](Sequence& q) {
            q.services.answerFolder(q.s.path());
            q.w->ChPlaceTop[4]->click();
        },
        renameButton, {{u"确定要执行本操作吗？"_s, int(vb::OK)}}, folderA(), Leaves::Listed, Leaves::Renamed);
    // Ticking the tool lists the files without an extension at once.
    Run& extensionless = run(
        u"files without an extension"_s, 6, u"*.jpg"_s, {},
        [renameButton](Sequence& q) {
            q.w->ChPlaceTop[2]->click();
            q.w->TNewExt->setText(u"*.dat"_s);
            renameButton(q);
        },
        {{u"本功能仅针对无扩展名的文件类型"_s, int(vb::OK)}, {refresh, int(vb::Yes)}},
        folderA() + QStringList{u"无扩展.dat=x"_s}, Leaves::Listed, Leaves::Listed);
    extensionless.files << u"无扩展=x"_s;

    // Undo of a whole run, of the add tab and of the regular expressions.
    const auto undone = [](Step run) {
        return [run](Sequence& q) {
            run(q);
            q.w->UndoAll->click();
            q.w->CmdUndo->click();
        };
    };
    const Step add = [renameButton](Sequence& q) {
        q.w->TAdd->setText(u"新"_s);
        renameButton(q);
    };
    run(u"add, undone"_s, 0, u"*.jpg"_s, {}, undone(add), {{refresh, int(vb::No)}}, folderA(), Leaves::Listed,
        Leaves::Renamed);
    run(u"regex, undone"_s, 8, u"*.jpg"_s, {}, undone(regex), {}, folderA(), Leaves::Listed, Leaves::Listed)
        .regex = true;
    return list;
}

// What a user does next.
enum class Next { Read, ReadWithSubfolders, Browse, Tab, Preview, Rename, Refresh };

// Folder B, which the user chooses next: a file of every type the runs list.
const QStringList FolderB{u"丙c_3.jpg=3"_s, u"丁d_4.png=4"_s, u"曲.mp3=@mp3"_s, u"丙.txt=text"_s};

// Where the sequence ends: the tab, the state and the tab's modes.
struct Situation {
    int tab = 0;
    Leaves state = Leaves::Listed;
    bool pinyin = false, documents = false, regex = false;
    bool expressions = false; // the wildcard tab's find box holds a wildcard
    bool undoLeftOn = false;  // the undo button left enabled outside the renamed state
    bool walked = false;      // the list was read by the walk through the subfolders
    // The wildcard tab's rename command, which only its runs and its preview set: "?" when a tab
    // change brings the command of another tab along.
    QString wildcardRename = u"?"_s;
};

Situation afterRun(const Run& run) {
    Situation s{run.tab, run.leaves, run.pinyin, run.documents, run.regex};
    // A wildcard run taken over into the list offers the command again; kept undoable, it is off.
    if (run.tab == 7) s.wildcardRename = run.leaves == Leaves::Listed ? u"1"_s : u"0"_s;
    return s;
}

bool renamedState(Leaves state) {
    return state == Leaves::Renamed || state == Leaves::FolderRenamed;
}

// In the renamed states the read, the folder choice, the tab strip and the rename command refuse;
// a refresh leaves them and reads the list again (the tab set-up keeps the style tab's mode).
Situation afterNext(const Run& run, Next next, int tab) {
    const Situation s = afterRun(run);
    const bool renamed = renamedState(s.state);
    Situation listed = s;
    listed.state = Leaves::Listed;
    switch (next) {
    case Next::Read:
    case Next::Browse:
        return renamed ? s : listed;
    case Next::ReadWithSubfolders:
        listed.walked = true;
        return renamed ? s : listed;
    case Next::Tab:
        return renamed ? s : Situation{tab, Leaves::Listed};
    case Next::Preview:
        return s;
    case Next::Rename:
        if (renamed || s.state == Leaves::RenameOff) return s;
        listed.state = run.again;
        // On the wildcard tab the command refuses boxes without a wildcard and appends "*" to the
        // find box, which offers the preview.
        listed.expressions = s.tab == 7;
        return listed;
    case Next::Refresh:
        if (!renamed) return s;
        // The wildcard tab's refresh keeps its rows (taken over as renamed) and its expressions
        // with their preview; nothing is left to undo.
        listed.expressions = s.tab == 7;
        return listed;
    }
    return s;
}

// The buttons' states in a situation, as the runs, the tab set-ups and the reads leave them; "?"
// where they leave a button as it was. listed: the grid lists files.
QString expectedButtons(const Situation& s, bool listed) {
    const bool renamed = renamedState(s.state);
    QString rename, preview = u"-"_s;
    if (renamed)
        rename = s.state == Leaves::Renamed ? u"0"_s : u"?"_s;
    else if (s.state == Leaves::RenameOff)
        rename = u"0"_s;
    else if (s.state == Leaves::Imported || s.state == Leaves::Created)
        rename = u"1"_s;
    else if (s.tab == 7)
        rename = s.wildcardRename; // the set-ups and reads leave it as it was
    else if (s.tab == 9 && !s.walked)
        rename = u"0"_s; // offered by the import (the walk, which runs no tab set-up, offers it too:
                         // the command then refuses with a beep until names are imported)
    else if (s.tab == 8)
        rename = QString::number(listed);
    else
        rename = listed ? u"1"_s : u"?"_s; // with no file listed the set-up leaves it as it was
    if (s.tab == 7) preview = QString::number(!renamed && s.expressions && listed);
    if (s.tab == 8) preview = QString::number(!renamed && s.pinyin && !s.documents);
    // Folder mode keeps IsBusy set until the refresh.
    return u"rename=%1 preview=%2 undo=%3 refresh=%4 browse=1 read=1 tabs=%5 busy=%6"_s.arg(
        rename, preview, QString::number(s.state == Leaves::Renamed || s.undoLeftOn),
        QString::number(renamed), QString::number(!renamed),
        QString::number(s.state == Leaves::FolderRenamed));
}

// Whether the buttons shown match the expected ones, "?" matching anything.
bool matches(const QString& shown, const QString& expected) {
    const QStringList a = shown.split(u' '), b = expected.split(u' ');
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && !b[i].endsWith(u'?')) return false;
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Next)

class TestRunSequences : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void runThenNext_data();
    void runThenNext();
    void pinyinRunThenAnotherFolder();
    void wildcardRunRefreshedThenAgain();

private:
    QTemporaryDir m_sandbox;
};

void TestRunSequences::initTestCase() {
    QVERIFY(sandboxHome(m_sandbox));
    // The folder dialog is the one the user asked for before: no question about the other chooser.
    SettingsStore::saveSetting(u"DefaultDirAss"_s, u"Yes"_s);
}

void TestRunSequences::runThenNext_data() {
    QTest::addColumn<int>("run"); // index into runs()
    QTest::addColumn<Next>("next");
    QTest::addColumn<int>("tab"); // the tab chosen next
    const QList<Run> all = runs();
    for (int r = 0; r < all.size(); ++r) {
        const Run& run = all[r];
        const auto row = [&](const QString& what, Next next, int tab = -1) {
            QTest::addRow("%s → %s", qPrintable(run.name), qPrintable(what)) << r << next << tab;
        };
        row(u"read again"_s, Next::Read);
        row(u"read again with subfolders"_s, Next::ReadWithSubfolders);
        row(u"another folder"_s, Next::Browse);
        for (int tab = 0; tab <= 10; ++tab)
            if (tab != run.tab) row(u"tab %1 and read"_s.arg(tab), Next::Tab, tab);
        if (run.tab == 7 || run.tab == 8) row(u"preview"_s, Next::Preview);
        row(u"rename"_s, Next::Rename);
        row(u"refresh"_s, Next::Refresh);
    }
}

void TestRunSequences::runThenNext() {
    QFETCH(int, run);
    QFETCH(Next, next);
    QFETCH(int, tab);
    const Run r = runs().at(run);
    Sequence q;
    FRename& w = *q.w;
    QVERIFY(makeRunFiles(q.a.path(), r.files) && makeRunFiles(q.b.path(), FolderB));

    // The user works in folder A on the run's tab, reads it and runs the run.
    w.LDir->setCaption(q.a.path());
    w.SSTab1->setCurrentIndex(r.tab);
    if (!r.filter.isEmpty()) w.CmbFileFilter->setEditText(r.filter);
    q.answers = r.answers;
    // The user saves no name table on refreshing, and means to change extensions on tab 6.
    q.answers << qMakePair(u"需要保存更名后的新旧文件名对照吗？"_s, int(vb::No))
              << qMakePair(u"警告：更改文件扩展名有可能导致文件无法打开"_s, int(vb::OK));
    if (r.before) r.before(q);
    readFolder(q);
    QVERIFY2(w.MSFlexGrid1->holdsFile(1), "folder A lists no file");
    r.start(q);
    // "%A" in a name stands for folder A's own name.
    const QStringList after =
        QStringList(r.after).replaceInStrings(u"%A"_s, QFileInfo(q.a.path()).fileName());
    const Snapshot sources = snapshot(q.s.path());
    QCOMPARE(filesIn(q.a.path()), sortedSpecs(after));
    QVERIFY2(matches(buttons(w), expectedButtons(afterRun(r), true)),
             qPrintable(u"after the run: "_s + buttons(w) + u"\nexpected: "_s +
                        expectedButtons(afterRun(r), true)));

    // What the user does next.
    switch (next) {
    case Next::Read:
        readFolder(q);
        break;
    case Next::ReadWithSubfolders:
        q.answers << qMakePair(u"真地需要遍历子文件夹？"_s, int(vb::OK));
        w.ChPlaceTop[1]->click();
        readFolder(q);
        break;
    case Next::Browse:
        q.services.answerFolder(q.b.path());
        w.CmdBrowse->click();
        readFolder(q);
        break;
    case Next::Tab: {
        // The tab chosen by hand empties the list; the user reads the folder again for the tab.
        QTabBar* bar = w.SSTab1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        const QString shown = buttons(w);
        const QString expected = expectedButtons(afterNext(r, next, tab), w.MSFlexGrid1->holdsFile(1));
        QVERIFY2(matches(shown, expected),
                 qPrintable(u"chosen:   "_s + shown + u"\nexpected: "_s + expected));
        readFolder(q);
        break;
    }
    case Next::Preview:
        if (w.SSTab1->currentIndex() == 7)
            w.CmdTPFPre->click();
        else if (ticked(w.ChHanToPY))
            w.CmdHtoPYPre->click();
        else
            w.CmdRex->click();
        break;
    case Next::Rename:
        (w.CmdReName->isVisible() ? w.CmdReName : w.CmdRename2)->click();
        break;
    case Next::Refresh:
        w.CmdRefresh->click();
        break;
    }

    const QString shown = buttons(w);
    const QString expected = expectedButtons(afterNext(r, next, tab), w.MSFlexGrid1->holdsFile(1));
    QVERIFY2(matches(shown, expected), qPrintable(u"shown:    "_s + shown + u"\nexpected: "_s + expected));
    QVERIFY(w.isEnabled());
    QCOMPARE(filesIn(q.b.path()), sortedSpecs(FolderB));
    if (next != Next::Rename) {
        QCOMPARE(filesIn(q.a.path()), sortedSpecs(after));
    } else {
        // A second run may rename, but loses and changes no file.
        QCOMPARE(contentsOf(filesIn(q.a.path())), contentsOf(sortedSpecs(after)));
    }
    QCOMPARE(snapshot(q.s.path()), sources);
}

// The pinyin names of one folder, then of another: right after the run the rename command is off
// (the rows still name the files as they were), and the other folder, read and previewed, is renamed.
void TestRunSequences::pinyinRunThenAnotherFolder() {
    Sequence q;
    FRename& w = *q.w;
    QVERIFY(makeRunFiles(q.a.path(), {u"中.jpg=1"_s, u"文.jpg=2"_s}) &&
            makeRunFiles(q.b.path(), {u"银行.jpg=3"_s}));
    w.LDir->setCaption(q.a.path());
    w.SSTab1->setCurrentIndex(8);
    w.CmbFileFilter->setEditText(u"*.jpg"_s);
    w.ChHanToPY->click();
    readFolder(q);
    w.CmdHtoPYPre->click();
    w.CmdRename2->click();
    QCOMPARE(filesIn(q.a.path()), (QStringList{u"wen.jpg=2"_s, u"zhong.jpg=1"_s}));
    QVERIFY(!w.CmdRename2->isEnabled());

    q.services.answerFolder(q.b.path());
    w.CmdBrowse->click();
    readFolder(q);
    w.CmdHtoPYPre->click();
    QCOMPARE(w.MSFlexGrid1->textMatrix(1, ColCurName), u"yinhang"_s);
    QVERIFY(w.CmdRename2->isEnabled());
    w.CmdRename2->click();
    QCOMPARE(filesIn(q.b.path()), QStringList{u"yinhang.jpg=3"_s});
    QCOMPARE(filesIn(q.a.path()), (QStringList{u"wen.jpg=2"_s, u"zhong.jpg=1"_s}));
}

// A wildcard run kept undoable, the refresh, then another preview and run on the same list: the
// refresh keeps the rows, which now name the files as renamed, so the second run renames them again
// and undo is no longer offered.
void TestRunSequences::wildcardRunRefreshedThenAgain() {
    Sequence q;
    FRename& w = *q.w;
    QVERIFY(makeRunFiles(q.a.path(), {u"甲a_1.jpg=1"_s, u"乙b_2.jpg=2"_s, u"丙.txt=text"_s}));
    q.answers = {{u"注意：预览文件名时要花费时间"_s, int(vb::Yes)},
                 {u"试预览完毕"_s, int(vb::Yes)},
                 {u"更名完毕！"_s, int(vb::No)},
                 {u"需要保存更名后的新旧文件名对照吗？"_s, int(vb::No)}};
    w.LDir->setCaption(q.a.path());
    w.SSTab1->setCurrentIndex(7);
    w.CmbFileFilter->setEditText(u"*.jpg"_s);
    readFolder(q);
    w.TReplace2->setText(u"_[0-9]"_s);
    w.TReplaceNew2->setText(u"x"_s);
    w.CmdTPFPre->click();
    w.CmdRename2->click();
    QCOMPARE(filesIn(q.a.path()), (QStringList{u"丙.txt=text"_s, u"乙bx.jpg=2"_s, u"甲ax.jpg=1"_s}));
    QVERIFY(w.CmdUndo->isEnabled());

    w.CmdRefresh->click();
    QVERIFY(!w.CmdUndo->isEnabled());
    QVERIFY(!w.UndoAll->isEnabled());
    QCOMPARE(w.MSFlexGrid1->textMatrix(1, ColOrgName), u"乙bx"_s);
    QCOMPARE(w.MSFlexGrid1->textMatrix(2, ColOrgName), u"甲ax"_s);

    w.TReplace2->setText(u"[x]"_s);
    w.TReplaceNew2->setText(u"y"_s);
    w.CmdTPFPre->click();
    w.CmdRename2->click();
    QCOMPARE(filesIn(q.a.path()), (QStringList{u"丙.txt=text"_s, u"乙by.jpg=2"_s, u"甲ay.jpg=1"_s}));
    QVERIFY(w.MSFlexGrid1->textMatrix(1, ColInfo).isEmpty());
    QVERIFY(w.MSFlexGrid1->textMatrix(2, ColInfo).isEmpty());
}

QTEST_MAIN(TestRunSequences)
#include "tst_runsequences.moc"
