/*
 * Runs one named benchmark step and prints a single line of outcome for it. runStep sends the
 * known "-base" names to loops of plain system calls and any other name to guiStep, which opens
 * the window in a sandboxed home, sets its controls and times the handler the user would trigger.
 * The GUI steps depend on order: environment, window, folder and filter, tab, list reading,
 * scripted answers, then the clock. Both sides take the expected count from the caller and leave
 * through report or failed, whose return value becomes the step's own.
 */
#include "benchcases.h"

#include "app/frename.h"
#include "app/programvalues.h"
#include "benchkit.h"
#include "dbfbytes.h"
#include "engine/enginepart.h"
#include "fakeservices.h"
#include "filelist/fileentry.h"
#include "filelist/filelistpart.h"
#include "modes/number_series/numberseries.h"
#include "sources/sourcespart.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace bench {

// The line is flushed at once because standard output is fully buffered when it goes to a pipe.
// report(0.0123456, 51200, 0) prints "RESULT 0.012346 51200 0.000".
int report(double seconds, long peakKiB, double extra) {
    std::printf("RESULT %.6f %ld %.3f\n", seconds, peakKiB, extra);
    std::fflush(stdout);
    return 0;
}

// Returning 1 lets a caller print the reason and leave in one statement, `return failed(...)`. The
// reason goes out as UTF-8 since it may quote Chinese file names.
int failed(const QString& why) {
    std::printf("FAILED %s\n", why.toUtf8().constData());
    std::fflush(stdout);
    return 1;
}

namespace {

// Upper case counts too, so "A.JPG" passes, and so does a name that is nothing but ".jpg". The
// length test keeps substr from starting before the name.
bool isJpg(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    // The lambda takes unsigned char because the bytes of UTF-8 names can be negative as plain
    // char, and std::tolower is undefined for such values.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".jpg";
}

// The names in folder (regular files only) for which keep() holds, unsorted.
template <class Keep> std::vector<std::string> namesIn(const QString& folder, Keep keep) {
    std::vector<std::string> names;
    DIR* d = opendir(QFile::encodeName(folder).constData());
    // A folder that cannot be opened gives an empty list; the callers notice it when they compare
    // the count with the expected one.
    if (!d) return names;
    while (const dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        // d_type describes the entry itself, so a symbolic link to a file is left out.
        if (e->d_type == DT_REG && keep(name)) names.push_back(name);
    }
    closedir(d);
    return names;
}

// The window's settings and data folder live in a sandbox of their own, fresh for every step.
bool sandboxHome(const QTemporaryDir& sandbox) {
    if (!sandbox.isValid()) return false;
    for (const char* name :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString dir = sandbox.path() + u'/' + QString::fromLatin1(name);
        if (!QDir().mkpath(dir)) return false;
        // The runtime directory has to be accessible to its owner only, whereas mkpath follows the
        // umask; all five get the same mode.
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(name, QFile::encodeName(dir));
    }
    // This must come after the loop has set the variables and before the window is opened, so that
    // whatever is taken from the environment comes from the sandbox.
    programValues() = settleProgramValues(StartupEnvironment::current());
    return true;
}

// The window as the user finds it after start, on the add tab.
std::unique_ptr<FRename> openWindow(FakeServices& services) {
    auto w = std::make_unique<FRename>(services);
    w->show();
    w->SSTab1->setCurrentIndex(0);
    // The first show and paint are worked off here, so that they do not fall into the time of the
    // step.
    QApplication::processEvents();
    return w;
}

// The user picks the folder and the filter, then presses the read button.
void chooseFolder(FRename& w, const QString& folder) {
    w.LDir->setCaption(folder);
    w.CmbFileFilter->setEnabled(true);
    w.CmbFileFilter->setEditText(u"*.jpg"_s);
}

// The events are processed as part of the read, so a caller whose clock is running also measures
// the work the command left in the queue, such as the repaint.
void readFolder(FRename& w) {
    w.fileList().CmdReadFiles_Click();
    QApplication::processEvents();
}

// The add run with AddedText in front, answered "No" to the refresh question so that the renamed
// state (and with it the undo) stays.
void addRun(FRename& w, FakeServices& services) {
    // This only prepares the run. The caller presses the rename button itself, so the typing and
    // the preview it causes are done before the clock starts.
    w.TAdd->setText(AddedText);
    QApplication::processEvents();
    // Only the refresh question gets a real answer; any other message box gets 0. The handler
    // stays installed in services for the runs that follow.
    services.onMsgBox = [](const FakeServices::MsgCall& call) {
        return call.title == u"提醒——更名完毕，需刷新列表"_s ? int(vb::No) : 0;
    };
}

double secondsOf(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e9;
}

// The number tab's runs over the listed folder, answered as addRun answers: the kept names
// numbered without a separator, or the second digit run padded.
int numberTabStep(FRename& w, FakeServices& services, const QString& step, int expected) {
    if (step == u"number") {
        w.ChckNewFileName->setChecked(false);
    } else {
        w.ChNum->setChecked(true); // its notice is answered OK; LStep "2", TNoBits "3", TNewFile "400"
    }
    QApplication::processEvents();
    // Installed after the box above was ticked, so it answers only what the run itself asks, not
    // the notice that the tick brings up.
    services.onMsgBox = [](const FakeServices::MsgCall& call) {
        return call.title == u"提醒——更名完毕，需刷新列表"_s ? int(vb::No) : 0;
    };
    QElapsedTimer t;
    t.start();
    w.engine().CmdReName_Click();
    QApplication::processEvents();
    const double s = secondsOf(t);
    // paddedName can return the name it was given, and numberTabLoop skips such names. The padding
    // step is therefore checked against the total of the run and not against the number of
    // successes.
    const int done = step == u"number" ? w.SuccessCount : w.LastRunTotal;
    if (done != expected || !w.inRenamedState()) return failed(u"renamed %1 of %2"_s.arg(done).arg(expected));
    return report(s, peakResidentKiB(), 0);
}

// The creation of expected numbered text files (each holding its own name) in folder.
int textFilesStep(FRename& w, FakeServices& services, int expected) {
    w.SSTab1->setCurrentIndex(5);
    w.ChTxt->setChecked(true);
    w.TxtNo->setText(QString::number(expected));
    QApplication::processEvents();
    // The answers are chosen by how the prompt begins, not by the title: Yes for the first kind,
    // Cancel for the second, and OK for everything else.
    services.onMsgBox = [](const FakeServices::MsgCall& call) {
        if (call.prompt.startsWith(u"是——"_s)) return int(vb::Yes);
        return call.prompt.startsWith(u"批量新建"_s) ? int(vb::Cancel) : int(vb::OK);
    };
    QElapsedTimer t;
    t.start();
    w.engine().CmdReName_Click();
    QApplication::processEvents();
    return report(secondsOf(t), peakResidentKiB(), 0);
}

// The import command timed, with the dialog answers already scripted: rows 1 and `expected` must
// hold the first and the last imported names afterwards.
int timedImport(FRename& w, int expected) {
    // Events left over from the setup are handled before the clock starts, so that only the import
    // command and its own repaint are timed.
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    w.sources().CmdInPut_Click();
    QApplication::processEvents();
    const double s = secondsOf(t);
    // Grid rows count from 1 and importedName from 0. With 1000 files, row 1 must hold
    // importedName(0) and row 1000 importedName(999).
    if (w.MSFlexGrid1->textMatrix(1, ColCurName) != importedName(0) ||
        w.MSFlexGrid1->textMatrix(expected, ColCurName) != importedName(expected - 1) ||
        !w.CmdRecover->isEnabled())
        return failed(u"the names were not imported"_s);
    return report(s, peakResidentKiB(), 0);
}

// The text import of the name list source onto the expected listed files of tab 9, answered
// "否" in its option dialog; only the import command is timed.
int importStep(FRename& w, FakeServices& services, int expected, const QString& source) {
    w.SSTab1->setCurrentIndex(9);
    readFolder(w);
    if (w.FileCount != expected) return failed(u"read listed %1 of %2"_s.arg(w.FileCount).arg(expected));
    // Both answers are queued before the command that uses them: the file choice for
    // CmdAssign_Click, the dialog script for the import command that timedImport presses later.
    services.answerFiles({source});
    w.sources().CmdAssign_Click();
    services.answerDialog([](QDialog& d) {
        d.findChild<QPushButton*>(u"ComdNo"_s)->click();
        return d.result();
    });
    return timedImport(w, expected);
}

// The dBase import through its dialog: the table opened, its preview shown, the name field imported
// from record 1. The dialog is answered by the script; the time covers the whole import command.
int dbfImportStep(FRename& w, FakeServices& services, int expected, const QString& source) {
    w.SSTab1->setCurrentIndex(9);
    readFolder(w);
    if (w.FileCount != expected) return failed(u"read listed %1 of %2"_s.arg(w.FileCount).arg(expected));
    w.OptDbf->setChecked(true);
    // The path goes straight into its label and the import button is enabled by hand, so this step
    // has no file question to answer.
    w.LFSource->setCaption(source);
    w.CmdInPut->setEnabled(true);
    // Without a preview of every record nothing is imported, which fails the step.
    services.answerDialog([expected](QDialog& d) {
        d.findChild<QPushButton*>(u"CmdOK"_s)->click();
        // The script runs inside the import command, so opening the table and painting the preview
        // both count towards the measured time.
        QApplication::processEvents(); // the preview paints
        if (d.findChild<QTableView*>(u"DataGrid1"_s)->model()->rowCount() == expected)
            d.findChild<QPushButton*>(u"CmdPut"_s)->click();
        return d.result();
    });
    return timedImport(w, expected);
}

// The extract run of tab 10 over the expected listed text files, kept undoable.
int extractStep(FRename& w, FakeServices& services, int expected) {
    w.SSTab1->setCurrentIndex(10);
    readFolder(w);
    if (w.FileCount != expected) return failed(u"read listed %1 of %2"_s.arg(w.FileCount).arg(expected));
    services.onMsgBox = [](const FakeServices::MsgCall&) { return int(vb::No); };
    QElapsedTimer t;
    t.start();
    w.engine().CmdReName_Click();
    QApplication::processEvents();
    const double s = secondsOf(t);
    if (w.SuccessCount != expected) return failed(u"renamed %1 of %2"_s.arg(w.SuccessCount).arg(expected));
    return report(s, peakResidentKiB(), 0);
}

// Steps that list things themselves, time the reading or need no list return before the shared
// readFolder; the later ones rely on that untimed read. `more` carries the extra argument of a
// step, a source path or a checksum tag, and more.value(0) is an empty string when there is none.
int guiStep(const QString& step, const QString& folder, int expected, const QStringList& more) {
    QTemporaryDir sandbox;
    if (!sandboxHome(sandbox)) return failed(u"no sandbox"_s);
    // Locals are destroyed in reverse order, so the window goes first, then the services it refers
    // to, and last the sandbox directory that holds its settings.
    FakeServices services;
    auto w = openWindow(services);
    chooseFolder(*w, folder);
    if (step == u"audio" || step == u"audio-preview") return audioGuiStep(*w, services, step, expected);

    QElapsedTimer t;
    if (step == u"folders" || step == u"marking") {
        // Folder mode on the add tab, or the mark-by-size tool with 1 MB; both answered OK.
        const bool folderMode = step == u"folders";
        if (folderMode) {
            // The text goes in at position 1 instead of at the end, which gives the same prefix as
            // folderRenameLoop.
            w->ChchAddEnd->setChecked(false);
            w->TAddStartNo->setText(u"1"_s);
            w->TAdd->setText(AddedText);
        } else {
            w->SSTab1->setCurrentIndex(1);
        }
        QApplication::processEvents();
        services.onMsgBox = [](const FakeServices::MsgCall&) { return int(vb::OK); };
        // Ticking the box is itself the measured command, so the tab, the text and the answers
        // must all be in place before this point.
        t.start();
        if (folderMode)
            w->ChFold[0]->setChecked(true);
        else
            w->ChDelFold->setChecked(true);
        QApplication::processEvents();
        const double s = secondsOf(t);
        if (folderMode && w->ProcCount != expected)
            return failed(u"listed %1 of %2 subfolders"_s.arg(w->ProcCount).arg(expected));
        return report(s, peakResidentKiB(), 0);
    }
    if (step == u"read") {
        t.start();
        readFolder(*w);
        const double s = secondsOf(t);
        if (w->FileCount != expected)
            return failed(u"read listed %1 of %2"_s.arg(w->FileCount).arg(expected));
        return report(s, peakResidentKiB(), 0);
    }
    if (step == u"memory") {
        // Taken with the window already open, so the memory of Qt and of the empty window is not
        // charged to the files.
        const long before = residentKiB();
        readFolder(*w);
        if (w->FileCount != expected)
            return failed(u"read listed %1 of %2"_s.arg(w->FileCount).arg(expected));
        const long peak = peakResidentKiB();
        // The extra value is bytes per listed file: a peak of 90000 KiB over 50000 KiB before,
        // with 10000 files, gives 40000 * 1024 / 10000 = 4096. The time field is 0 because this
        // step measures no time, and an expected count of 0 avoids the division.
        return report(0, peak, expected > 0 ? double(peak - before) * 1024.0 / expected : 0.0);
    }

    if (step == u"textfiles") return textFilesStep(*w, services, expected);
    if (step == u"import") return importStep(*w, services, expected, more.value(0));
    if (step == u"dbf-import") return dbfImportStep(*w, services, expected, more.value(0));
    if (step == u"extract") return extractStep(*w, services, expected);
    // The user chooses the number tab before reading the folder (choosing a tab resets the list).
    if (step == u"number" || step == u"padding") w->SSTab1->setCurrentIndex(5);

    readFolder(*w);
    if (w->FileCount != expected) return failed(u"read listed %1 of %2"_s.arg(w->FileCount).arg(expected));

    if (step == u"preview") {
        // One keystroke in the text box, with the row preview it brings, up to the repaint.
        std::vector<double> times;
        for (int i = 0; i < 9; ++i) {
            t.start();
            QTest::keyClick(w->TAdd, Qt::Key_A);
            QApplication::processEvents();
            times.push_back(secondsOf(t));
        }
        // Nine lower-case letters show that every key press reached the box and that it was empty
        // at the start.
        if (w->TAdd->text() != QString(9, u'a'))
            return failed(u"typed text is \"%1\""_s.arg(w->TAdd->text()));
        // The median is reported, index 9 / 2 = 4 of the sorted times, so a slow first repaint or
        // one interruption does not shift the result.
        std::sort(times.begin(), times.end());
        return report(times[times.size() / 2], peakResidentKiB(), 0);
    }
    if (step == u"checksum") {
        w->ChFold[6]->setChecked(true);
        // Set after the tick, so that the requested checksum kind stands whatever the handler of
        // the tick does to the tag.
        setControlTag(w->ChFold[6], more.value(0));
        QApplication::processEvents();
        t.start();
        w->engine().CmdReName_Click();
        QApplication::processEvents();
        const double s = secondsOf(t);
        if (w->SuccessCount != expected)
            return failed(u"renamed %1 of %2"_s.arg(w->SuccessCount).arg(expected));
        return report(s, peakResidentKiB(), 0);
    }

    if (step == u"number" || step == u"padding") return numberTabStep(*w, services, step, expected);

    addRun(*w, services);
    if (step == u"rename") {
        t.start();
        w->engine().CmdReName_Click();
        QApplication::processEvents();
        const double s = secondsOf(t);
        if (w->SuccessCount != expected || !w->inRenamedState())
            return failed(u"renamed %1 of %2"_s.arg(w->SuccessCount).arg(expected));
        return report(s, peakResidentKiB(), 0);
    }
    if (step == u"undo") {
        // The rename that the undo needs runs before the clock starts. It takes place in the same
        // process, so the reported peak memory covers both runs.
        w->engine().CmdReName_Click();
        QApplication::processEvents();
        if (w->SuccessCount != expected || !w->inRenamedState())
            return failed(u"renamed %1 of %2"_s.arg(w->SuccessCount).arg(expected));
        t.start();
        w->UndoAll->setChecked(true);
        w->engine().CmdUndo_Click();
        QApplication::processEvents();
        const double s = secondsOf(t);
        if (w->inRenamedState()) return failed(u"still renamed after undoing all"_s);
        return report(s, peakResidentKiB(), 0);
    }
    // An unknown name gets here only after the folder was read with the expected count; otherwise
    // the listing message comes first.
    return failed(u"unknown step "_s + step);
}

// The reverse or forward loop of renameat2 over the listed names.
int renameLoop(const QString& folder, int expected, bool forward) {
    const std::string added = AddedText.toStdString();
    std::vector<std::string> names =
        namesIn(folder, [&](const std::string& n) { return isJpg(n) && (forward || n.starts_with(added)); });
    if (int(names.size()) != expected) return failed(u"found %1 of %2"_s.arg(names.size()).arg(expected));
    const int dfd = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    QElapsedTimer t;
    t.start();
    for (const std::string& n : names) {
        // Sizes are in bytes here: "新版_" is 3 + 3 + 1 = 7 bytes in UTF-8, so the way back cuts the
        // first 7 bytes.
        const std::string to = forward ? added + n : n.substr(added.size());
        // Names are resolved relative to dfd, so the folder path is not walked again for each
        // file. RENAME_NOREPLACE turns an existing target into an error instead of overwriting
        // that file.
        if (renameat2(dfd, n.c_str(), dfd, to.c_str(), RENAME_NOREPLACE) != 0) {
            close(dfd);
            return failed(u"renameat2 failed"_s);
        }
    }
    const double s = secondsOf(t);
    close(dfd);
    return report(s, peakResidentKiB(), 0);
}

// The renameat2 loop doing the renames of the number tab's runs, the new names made beforehand.
int numberTabLoop(const QString& folder, int expected, const std::function<QString(const QString&)>& rule) {
    std::vector<std::string> names = namesIn(folder, isJpg);
    if (int(names.size()) != expected) return failed(u"found %1 of %2"_s.arg(names.size()).arg(expected));
    std::vector<std::pair<std::string, std::string>> renames;
    for (const std::string& n : names) {
        const std::string to = rule(QString::fromStdString(n)).toStdString();
        // Unchanged names must be dropped: with RENAME_NOREPLACE, renaming a file to its own name
        // fails because the target exists.
        if (to != n) renames.emplace_back(n, to);
    }
    const int dfd = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    QElapsedTimer t;
    t.start();
    for (const auto& [from, to] : renames) {
        if (renameat2(dfd, from.c_str(), dfd, to.c_str(), RENAME_NOREPLACE) != 0) {
            close(dfd);
            return failed(u"renameat2 failed"_s);
        }
    }
    const double s = secondsOf(t);
    close(dfd);
    return report(s, peakResidentKiB(), 0);
}

// The subfolders of folder, unsorted.
std::vector<std::string> subfoldersIn(const QString& folder) {
    std::vector<std::string> names;
    DIR* d = opendir(QFile::encodeName(folder).constData());
    if (!d) return names;
    while (const dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        // "." and ".." are reported as directories too and would otherwise be renamed or walked;
        // other hidden folders stay in.
        if (e->d_type == DT_DIR && name != "." && name != "..") names.push_back(name);
    }
    closedir(d);
    return names;
}

// What a user would run instead of folder mode: a renameat2 loop giving every subfolder the prefix.
int folderRenameLoop(const QString& folder, int expected) {
    const std::string added = AddedText.toStdString();
    // The names are collected before the first rename, because a readdir loop that renames as it
    // goes may meet the renamed entries again.
    const std::vector<std::string> names = subfoldersIn(folder);
    if (int(names.size()) != expected) return failed(u"found %1 of %2"_s.arg(names.size()).arg(expected));
    const int dfd = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    QElapsedTimer t;
    t.start();
    for (const std::string& n : names) {
        if (renameat2(dfd, n.c_str(), dfd, (added + n).c_str(), RENAME_NOREPLACE) != 0) {
            close(dfd);
            return failed(u"renameat2 failed"_s);
        }
    }
    const double s = secondsOf(t);
    close(dfd);
    return report(s, peakResidentKiB(), 0);
}

// A plain create-write-close loop making the same text files as a creation of count files.
int textFilesLoop(const QString& folder, int count) {
    const QString out = folder + u"/新建文本文件"_s;
    QElapsedTimer t;
    t.start();
    // mkdir belongs to the measured work and fails if the subfolder exists, so each run needs a
    // folder without it.
    if (mkdir(QFile::encodeName(out).constData(), 0777) != 0) return failed(u"mkdir failed"_s);
    for (int n = 1; n <= count; ++n) {
        const QString name = TextFileBase + QString::number(n);
        // Each file holds its base name and a line break: for number 7 that is 18 + 1 + 2 = 21
        // bytes.
        const QByteArray contents = name.toUtf8() + "\r\n";
        const int fd = open(QFile::encodeName(out + u'/' + name + u".txt"_s).constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL makes an existing file an error, and a short write counts as a failure like a
        // failed one. write is not tried when open failed, hence the test before close below.
        if (fd < 0 || write(fd, contents.constData(), size_t(contents.size())) != contents.size()) {
            if (fd >= 0) close(fd);
            return failed(u"create failed"_s);
        }
        close(fd);
    }
    return report(secondsOf(t), peakResidentKiB(), 0);
}

// A plain lstat walk summing the file sizes below every subfolder (one level of files, as made).
int sizeWalk(const QString& folder, int expected) {
    QElapsedTimer t;
    t.start();
    // The listing is inside the timed part, because finding the subfolders belongs to the work
    // being compared.
    const std::vector<std::string> names = subfoldersIn(folder);
    const int dfd = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    long long total = 0;
    for (const std::string& n : names) {
        const int fd = openat(dfd, n.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
        // fdopendir takes over fd, so closedir below closes it as well; a separate close would hit
        // a descriptor that is no longer ours.
        DIR* d = fd < 0 ? nullptr : fdopendir(fd);
        if (!d) continue;
        while (const dirent* e = readdir(d)) {
            struct stat st {};
            // Skipping names with a leading dot also drops "." and "..", whose own sizes must not
            // enter the sum.
            if (e->d_name[0] != '.' && fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0)
                total += st.st_size;
        }
        closedir(d);
    }
    const double s = secondsOf(t);
    close(dfd);
    if (int(names.size()) != expected || total <= 0)
        return failed(u"walked %1 of %2"_s.arg(names.size()).arg(expected));
    return report(s, peakResidentKiB(), 0);
}

// The whole stat result is kept with the name, so the memory of the baseline includes the metadata
// of every listed file.
struct Listed {
    std::string name;
    struct stat st;
};

int readBaseline(const QString& folder, int expected) {
    QElapsedTimer t;
    t.start();
    std::vector<Listed> files;
    const QByteArray path = QFile::encodeName(folder);
    DIR* d = opendir(path.constData());
    if (!d) return failed(u"cannot open the folder"_s);
    // The descriptor belongs to d and ends with closedir, so it is not closed separately.
    const int dfd = dirfd(d);
    while (const dirent* e = readdir(d)) {
        Listed l{e->d_name, {}};
        // The type comes from fstatat and not from d_type, and links are not followed, so a link
        // to a picture is no regular file here. The stat is made before the extension test, so
        // other entries cost one too.
        if (fstatat(dfd, e->d_name, &l.st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(l.st.st_mode) &&
            isJpg(l.name))
            files.push_back(std::move(l));
    }
    closedir(d);
    std::sort(files.begin(), files.end(), [](const Listed& a, const Listed& b) { return a.name < b.name; });
    const double s = secondsOf(t);
    if (int(files.size()) != expected) return failed(u"found %1 of %2"_s.arg(files.size()).arg(expected));
    return report(s, peakResidentKiB(), 0);
}

// md5sum / sha1sum over every file of the folder, started through xargs.
int sumBaseline(const QString& folder, int expected, const QString& tool) {
    // No extension filter applies here: every regular file in the folder counts towards expected
    // and is summed.
    std::vector<std::string> names = namesIn(folder, [](const std::string&) { return true; });
    if (int(names.size()) != expected) return failed(u"found %1 of %2"_s.arg(names.size()).arg(expected));
    QByteArray input;
    for (const std::string& n : names)
        input += QByteArray::fromStdString(n) + '\0';
    QProcess p;
    p.setWorkingDirectory(folder);
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(u"xargs"_s, {u"-0"_s, tool});
    p.write(input);
    // Closing the channel gives xargs its end of input. Without it xargs would keep waiting for
    // names and waitForFinished(-1), which has no time limit, would not return.
    p.closeWriteChannel();
    if (!p.waitForFinished(-1) || p.exitCode() != 0) return failed(tool + u" failed"_s);
    const double s = secondsOf(t);
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    // The summing happens in child processes, so their peak matters more than that of this
    // process. On Linux ru_maxrss is in KiB and gives the largest single descendant that was
    // waited for, not a sum.
    return report(s, std::max(peakResidentKiB(), long(children.ru_maxrss)), 0);
}

} // namespace

// The six digits after the first character are the index from 0, and index + 1 is appended without
// padding: "第000123张…照片45.jpg" becomes "第000123张…照片45124.jpg".
QString numberedName(const QString& made) {
    const qsizetype dot = made.lastIndexOf(u'.');
    return made.left(dot) + QString::number(made.mid(1, 6).toLongLong() + 1) + made.mid(dot);
}

// The extension is cut off first, so only digit runs of the base name are counted. The index is
// the first run and stays; the second is padded, "45" to "045". The arguments match the fields the
// window uses in the padding step.
QString paddedName(const QString& made) {
    const qsizetype dot = made.lastIndexOf(u'.');
    return ComputePaddedName(made.left(dot), 2, 3, u"400"_s) + made.mid(dot);
}

// This is the high-water mark since the process started and does not fall when memory is freed, so
// work done before the clock started is in it.
long peakResidentKiB() {
    return benchkit::statusKiB("VmHWM");
}

long residentKiB() {
    return benchkit::statusKiB("VmRSS");
}

// Reading the name list and splitting it into lines in plain C++.
int importBaseline(const QString& source, int expected) {
    QElapsedTimer t;
    t.start();
    const int fd = open(QFile::encodeName(source).constData(), O_RDONLY);
    if (fd < 0) return failed(u"cannot open the name list"_s);
    std::string bytes;
    char buffer[1 << 16];
    // Both the end of the file (0) and a read error (-1) end the loop.
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, size_t(got));
    close(fd);
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        lines.emplace_back(bytes, start, i - start);
        // A "\r\n" pair is one line break: without this skip, "a\r\nb" would give an empty line
        // between "a" and "b". Lone "\r" and "\n" also end a line, and empty lines are kept.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // A last line without a break still counts, while a file that ends in a break gets no extra
    // empty line.
    if (start < bytes.size()) lines.emplace_back(bytes, start);
    const double s = secondsOf(t);
    if (int(lines.size()) != expected)
        return failed(u"split %1 of %2 lines"_s.arg(lines.size()).arg(expected));
    return report(s, peakResidentKiB(), 0);
}

// Each text file renamed after its first line: open, read, cut at the line break, renameat2.
int extractLoop(const QString& folder, int expected) {
    std::vector<std::string> names =
        namesIn(folder, [](const std::string& n) { return n.ends_with(".txt"); });
    if (int(names.size()) != expected) return failed(u"found %1 of %2"_s.arg(names.size()).arg(expected));
    const int dfd = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    QElapsedTimer t;
    t.start();
    char buffer[4096];
    for (const std::string& n : names) {
        const int fd = openat(dfd, n.c_str(), O_RDONLY);
        const ssize_t got = fd < 0 ? -1 : read(fd, buffer, sizeof buffer);
        if (fd >= 0) close(fd);
        if (got <= 0) break;
        // If the buffer holds no '\n', std::find returns its end and all the bytes read become the
        // name.
        const std::string line(buffer, std::find(buffer, buffer + got, '\n'));
        if (renameat2(dfd, n.c_str(), dfd, (line + ".txt").c_str(), RENAME_NOREPLACE) != 0) break;
    }
    const double s = secondsOf(t);
    close(dfd);
    return report(s, peakResidentKiB(), 0);
}

QByteArray nameTable(int n) {
    DbfBytes table(0x30, 0x00);
    // The width is in bytes: importedName takes 15 + 6 + 3 = 24 bytes in UTF-8 for a six-digit
    // index, which fits into 40.
    table.field("NAME", 'C', 40);
    for (int i = 0; i < n; ++i)
        table.record({importedName(i).toUtf8()});
    return table.bytes();
}

// The index is padded with zeros to six digits, so importedName(7) is "导入的新名000007号". A longer
// index widens the name and is not cut.
QString importedName(int i) {
    return u"导入的新名%1号"_s.arg(i, 6, 10, QLatin1Char('0'));
}

// The folder must already be in the state the step needs: "undo-base", for one, finds its files
// only after a run has put AddedText in front of them.
int runStep(const QString& step, const QString& folder, int expected, const QStringList& more) {
    if (step == u"import-base") return importBaseline(more.value(0), expected);
    if (step == u"extract-base") return extractLoop(folder, expected);
    if (step == u"read-base") return readBaseline(folder, expected);
    if (step == u"rename-base") return renameLoop(folder, expected, true);
    if (step == u"undo-base") return renameLoop(folder, expected, false);
    if (step == u"sum-base") return sumBaseline(folder, expected, more.value(0));
    if (step == u"number-base") return numberTabLoop(folder, expected, numberedName);
    if (step == u"padding-base") return numberTabLoop(folder, expected, paddedName);
    if (step == u"textfiles-base") return textFilesLoop(folder, expected);
    if (step == u"folders-base") return folderRenameLoop(folder, expected);
    if (step == u"marking-base") return sizeWalk(folder, expected);
    if (step == u"audio-base") return audioBaseline(folder, expected);
    return guiStep(step, folder, expected, more);
}

} // namespace bench
