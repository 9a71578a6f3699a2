#include "benchcases.h"

#include "app/frename.h"
#include "engine/enginepart.h"
#include "filelist/filelistpart.h"
#include "app/programvalues.h"
#include "fakeservices.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace bench {

namespace {

long statusKiB(const char* key) {
    QFile f(u"/proc/self/status"_s);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

bool isJpg(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".jpg";
}

// The names in folder (regular files only) for which keep() holds, unsorted.
template <class Keep> std::vector<std::string> namesIn(const QString& folder, Keep keep) {
    std::vector<std::string> names;
    DIR* d = opendir(QFile::encodeName(folder).constData());
    if (!d) return names;
    while (const dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (e->d_type == DT_REG && keep(name)) names.push_back(name);
    }
    closedir(d);
    return names;
}

int report(double seconds, long peakKiB, double extra) {
    std::printf("RESULT %.6f %ld %.3f\n", seconds, peakKiB, extra);
    std::fflush(stdout);
    return 0;
}

int failed(const QString& why) {
    std::printf("FAILED %s\n", why.toUtf8().constData());
    std::fflush(stdout);
    return 1;
}

// The window's settings and data folder live in a sandbox of their own, fresh for every step.
bool sandboxHome(const QTemporaryDir& sandbox) {
    if (!sandbox.isValid()) return false;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString dir = sandbox.path() + u'/' + QString::fromLatin1(name);
        if (!QDir().mkpath(dir)) return false;
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(name, QFile::encodeName(dir));
    }
    programValues() = settleProgramValues(StartupEnvironment::current());
    return true;
}

// The window as the user finds it after start, on the add tab.
std::unique_ptr<FRename> openWindow(FakeServices& services) {
    auto w = std::make_unique<FRename>(services);
    w->show();
    w->SSTab1->setCurrentIndex(0);
    QApplication::processEvents();
    return w;
}

// The user picks the folder and the filter, then presses the read button.
void chooseFolder(FRename& w, const QString& folder) {
    w.LDir->setCaption(folder);
    w.CmbFileFilter->setEnabled(true);
    w.CmbFileFilter->setEditText(u"*.jpg"_s);
}

void readFolder(FRename& w) {
    w.fileList().CmdReadFiles_Click();
    QApplication::processEvents();
}

// The add run with AddedText in front, answered "No" to the refresh question so that the renamed
// state (and with it the undo) stays.
void addRun(FRename& w, FakeServices& services) {
    w.TAdd->setText(AddedText);
    QApplication::processEvents();
    services.onMsgBox = [](const FakeServices::MsgCall& call) {
        return call.title == u"提醒——更名完毕，需刷新列表"_s ? int(vb::No) : 0;
    };
}

double secondsOf(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e9;
}

int guiStep(const QString& step, const QString& folder, int expected, const QStringList& more) {
    QTemporaryDir sandbox;
    if (!sandboxHome(sandbox)) return failed(u"no sandbox"_s);
    FakeServices services;
    auto w = openWindow(services);
    chooseFolder(*w, folder);
    if (step == u"audio" || step == u"audio-preview") return audioGuiStep(*w, services, step, expected);

    QElapsedTimer t;
    if (step == u"read") {
        t.start();
        readFolder(*w);
        const double s = secondsOf(t);
        if (w->FileCount != expected) return failed(u"read listed %1 of %2"_s.arg(w->FileCount).arg(expected));
        return report(s, peakResidentKiB(), 0);
    }
    if (step == u"memory") {
        const long before = residentKiB();
        readFolder(*w);
        if (w->FileCount != expected) return failed(u"read listed %1 of %2"_s.arg(w->FileCount).arg(expected));
        const long peak = peakResidentKiB();
        return report(0, peak, expected > 0 ? double(peak - before) * 1024.0 / expected : 0.0);
    }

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
        if (w->TAdd->text() != QString(9, u'a')) return failed(u"typed text is \"%1\""_s.arg(w->TAdd->text()));
        std::sort(times.begin(), times.end());
        return report(times[times.size() / 2], peakResidentKiB(), 0);
    }
    if (step == u"checksum") {
        w->ChFold[6]->setChecked(true);
        setControlTag(w->ChFold[6], more.value(0));
        QApplication::processEvents();
        t.start();
        w->engine().CmdReName_Click();
        QApplication::processEvents();
        const double s = secondsOf(t);
        if (w->SuccessCount != expected) return failed(u"renamed %1 of %2"_s.arg(w->SuccessCount).arg(expected));
        return report(s, peakResidentKiB(), 0);
    }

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
    return failed(u"unknown step "_s + step);
}

// The reverse or forward loop of renameat2 over the listed names.
int renameLoop(const QString& folder, int expected, bool forward) {
    const std::string added = AddedText.toStdString();
    std::vector<std::string> names = namesIn(folder, [&](const std::string& n) {
        return isJpg(n) && (forward || n.starts_with(added));
    });
    if (int(names.size()) != expected) return failed(u"found %1 of %2"_s.arg(names.size()).arg(expected));
    const int dfd = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    QElapsedTimer t;
    t.start();
    for (const std::string& n : names) {
        const std::string to = forward ? added + n : n.substr(added.size());
        if (renameat2(dfd, n.c_str(), dfd, to.c_str(), RENAME_NOREPLACE) != 0) {
            close(dfd);
            return failed(u"renameat2 failed"_s);
        }
    }
    const double s = secondsOf(t);
    close(dfd);
    return report(s, peakResidentKiB(), 0);
}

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
    const int dfd = dirfd(d);
    while (const dirent* e = readdir(d)) {
        Listed l{e->d_name, {}};
        if (fstatat(dfd, e->d_name, &l.st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(l.st.st_mode) && isJpg(l.name))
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
    p.closeWriteChannel();
    if (!p.waitForFinished(-1) || p.exitCode() != 0) return failed(tool + u" failed"_s);
    const double s = secondsOf(t);
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    return report(s, std::max(peakResidentKiB(), long(children.ru_maxrss)), 0);
}

} // namespace

long peakResidentKiB() {
    return statusKiB("VmHWM");
}

long residentKiB() {
    return statusKiB("VmRSS");
}

int runStep(const QString& step, const QString& folder, int expected, const QStringList& more) {
    if (step == u"read-base") return readBaseline(folder, expected);
    if (step == u"rename-base") return renameLoop(folder, expected, true);
    if (step == u"undo-base") return renameLoop(folder, expected, false);
    if (step == u"sum-base") return sumBaseline(folder, expected, more.value(0));
    if (step == u"audio-base") return audioBaseline(folder, expected);
    return guiStep(step, folder, expected, more);
}

} // namespace bench
